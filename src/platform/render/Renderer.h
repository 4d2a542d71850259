#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace gorvane {

class DisplayObject;

/// Keeps a picture of the stage at one scale. Each `render` compares the tree with what it drew last and redraws only
/// what differs, so display objects need not report their changes.
class Renderer {
public:
    explicit Renderer(double scale);
    ~Renderer();

    /// Gives the rectangles of the picture that changed.
    std::vector<Rect> render(const DisplayObject& root);

    /// Makes the next `render` draw everything.
    void invalidate();

    int width() const;
    int height() const;
    std::span<const std::uint32_t> pixels() const;
    std::string png() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gorvane
