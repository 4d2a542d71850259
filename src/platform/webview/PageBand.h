#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Drawing.h"

namespace gorvane {

class WebPage;

/// A strip across a web page, in the page's coordinates. Strips are rasterised one by one, so that a long page costs
/// only what is in view, and scrolling only copies.
class PageBand : public Drawing {
public:
    static constexpr double HEIGHT = 320;

    /// Shows the page as it is now: when that changes, new bands are made.
    PageBand(std::shared_ptr<WebPage> page, const Rect& area);

    void paint(Canvas& canvas) const override;
    std::string_view text() const override { return text_; }

private:
    std::shared_ptr<WebPage> page_;
    std::string text_;
};

}  // namespace gorvane
