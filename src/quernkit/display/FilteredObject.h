#pragma once

#include "platform/display/Bitmap.h"

namespace gorvane {

/// A grey or white copy of another object, which lines up with a source that stands at their container's origin.
class FilteredObject : public Bitmap {
public:
    /// The copy begins at this point of the source.
    explicit FilteredObject(double left = 0, double top = 0);

    /// These do nothing when the copy is of that kind already.
    void setGrayscale(const DisplayObject& source);
    void setWhite(const DisplayObject& source);
    void reset();

    /// Mirrors it left to right about the container's origin.
    void turnScaleX();

private:
    enum class State { none, gray, white };

    void copy(const DisplayObject& source, State state, const ColorMatrix& filter);

    Point offset_;
    State state_ = State::none;
};

}  // namespace gorvane
