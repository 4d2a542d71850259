#include "platform/webview/PageBand.h"

#include <memory>
#include <string_view>
#include <utility>

#include "platform/render/Canvas.h"
#include "platform/render/Hash.h"
#include "platform/webview/WebPage.h"

namespace gorvane {

PageBand::PageBand(std::shared_ptr<WebPage> page, const Rect& area)
    : page_(std::move(page)), text_(page_->textIn(area)) {
    static int bands_made = 0;
    bounds_ = area;
    hash_ = Hash(std::string_view("web page"), ++bands_made).value();
}

void PageBand::paint(Canvas& canvas) const {
    // Painted past its edges, so that the pixels which two bands share are whole in both.
    const Rect area = bounds_.grown(16);
    const SavedState saved(canvas);
    canvas.clip(area);
    cairo_set_source_rgb(canvas.cr, 1, 1, 1);
    cairo_paint(canvas.cr);
    page_->paint(canvas, area);
}

}  // namespace gorvane
