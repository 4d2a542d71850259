#pragma once

#include <optional>

#include "platform/render/Drawing.h"

namespace gorvane {

/// Many drawings that are rasterised as one, through a colour matrix if one is given.
class CompositeDrawing : public Drawing {
public:
    explicit CompositeDrawing(Scene items, const std::optional<ColorMatrix>& filter = {});

    void paint(Canvas& canvas) const override;
    bool paintsOnAnyThread() const override { return on_any_thread_; }

private:
    Scene items_;
    std::optional<ColorMatrix> filter_;
    bool on_any_thread_ = true;
};

}  // namespace gorvane
