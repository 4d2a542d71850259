/*
 * Fetches web pages, shows them through a scrolled window and keeps the visits. The last visit is
 * the page shown or on its way: `loadUrl` and `historyBack` change the history first, then `open`
 * either scrolls within the present page or fetches another. The answer reaches `show`, which
 * builds the page, and every change of offset or layout ends in `scrollTo`, which makes the bands
 * that the view needs.
 */
#include "platform/webview/Browser.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/base/Strings.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/services/Desktop.h"
#include "platform/webview/PageBand.h"
#include "platform/webview/WebPage.h"

namespace gorvane {
namespace {

constexpr double DRAG_THRESHOLD = 8;
constexpr double BAR_WIDTH = 6;
constexpr double SHORTEST_BAR = 48;

std::string withoutFragment(const std::string& url) {
    return url.substr(0, url.find('#'));
}

std::string fragmentOf(const std::string& url) {
    // Without a '#' the start would lie one past the end, where `substr` throws; the minimum makes
    // it an empty fragment.
    return url.substr(std::min(withoutFragment(url).size() + 1, url.size()));
}

std::string failurePage(const std::string& error) {
    return cat("<body style='margin:240px 60px;text-align:center;background:#1c1210;color:#f8ecd4'>",
               "<h2 style='color:#f2c14e'>This page could not be opened</h2><p>", escapeHtml(error), "</p>");
}

}  // namespace

Browser::Browser(double width, double height)
    : bar_(add<Box>(BAR_WIDTH, height, ShapeStyle{.fill = Color::rgb(0x9A8F80, 0.8)}, BAR_WIDTH / 2)) {
    // `bounds` dereferences this, so it must be set before anything asks for them.
    clip_rect = Rect{0, 0, width, height};
    bar_.visible = false;
    touch_down.register_({this, &Browser::onTouchDown});
    tapped.register_({this, &Browser::onTap});
    Stage::touch_move.register_({this, &Browser::onTouchMove});
    Stage::touch_up.register_({this, &Browser::onTouchUp});
}

void Browser::loadUrl(const std::string& url) {
    const std::string left_url = location();
    if (!history_.empty()) history_.back().scroll = scroll_;
    // Loading the present address again replaces its visit, so going back does not lead to the
    // same page. The new visit has no saved offset.
    if (url == left_url && !history_.empty()) history_.pop_back();
    history_.push_back({url});
    open(left_url);
}

void Browser::historyBack() {
    if (history_.size() < 2) return;
    const std::string left_url = location();
    history_.pop_back();
    open(left_url);
}

void Browser::clear() {
    // Makes an answer still under way out of date, as `show` needs a visit in the history.
    ++loads_begun_;
    history_.clear();
    page_.reset();
    onPageChanged();
}

void Browser::open(const std::string& left_url) {
    const std::string url = location();
    const bool has_fragment = url.find('#') != std::string::npos || left_url.find('#') != std::string::npos;
    // Going from "page#a" to "page#b", or back to "page", needs no fetch. An address without
    // fragments on either side is fetched anew.
    if (page_ && has_fragment && withoutFragment(url) == withoutFragment(left_url)) return scrollToStart();

    page_.reset();
    onPageChanged();
    const auto done = [this, load = ++loads_begun_](const HttpResult& result) {
        if (load == loads_begun_) show(result);
    };
    Http::get(withoutFragment(url), {this, done});
}

void Browser::show(const HttpResult& result) {
    std::string& url = history_.back().url;
    // Takes the address that answered but keeps the fragment asked for: "a#x" answered by "b"
    // becomes "b#x".
    if (result.ok) url = withoutFragment(result.url) + url.substr(withoutFragment(url).size());
    page_ = std::make_shared<WebPage>(url, result.ok ? result.body : failurePage(result.error), bounds(),
                                      Callback<>(this, &Browser::onPageChanged));
    scrollToStart();
}

void Browser::scrollToStart() {
    const auto& [url, left_at] = history_.back();
    // A visit returned to resumes where it was left; a new one starts at its fragment, or at the
    // top if the page has no such place.
    scrollTo(left_at ? *left_at : page_->placeOf(fragmentOf(url)).value_or(0));
}

void Browser::onPageChanged() {
    // The bands belong to the old page or layout. Scrolling to the same offset clamps it to the
    // new height and makes them afresh.
    bands_.clear();
    scrollTo(scroll_);
}

void Browser::scrollTo(double offset) {
    // The bands of the page that are shown, and where.
    lookChanged(*this);
    const Rect view = bounds();
    const double range = page_ ? std::max(0.0, page_->height() - view.h) : 0;
    scroll_ = std::clamp(std::round(offset), 0.0, range);

    bar_.visible = range > 0;
    // The bar takes the share of the page that is in view: a view of 1000 on a page of 4000 gives
    // 250.
    bar_.setHeight(std::max(SHORTEST_BAR, view.h * view.h / (view.h + range)));
    bar_.moveTo(view.w - BAR_WIDTH - 3, ratioOf(scroll_, range) * (view.h - bar_.height()));

    if (!page_) return;
    // From the band that holds the top of the view to the last that starts above its bottom. Bands
    // made earlier are kept for scrolling back.
    for (int band = toInt(scroll_ / PageBand::HEIGHT); band * PageBand::HEIGHT < scroll_ + view.h; ++band) {
        const Rect area{0, band * PageBand::HEIGHT, view.w, PageBand::HEIGHT};
        if (!bands_.contains(band)) bands_[band] = std::make_shared<PageBand>(page_, area);
    }
}

void Browser::collectContent(Scene& scene, const Placement& placement) const {
    Placement scrolled = placement;
    scrolled.matrix = placement.matrix * Matrix::translation(0, -scroll_);
    // Only the bands move with the page; the container's own children, such as the bar, keep the
    // unscrolled placement.
    for (const auto& [index, band] : bands_) addToScene(scene, band, scrolled, partKey(index));
    Container::collectContent(scene, placement);
}

void Browser::onTouchDown(TouchEvent& event) {
    drag_ = Drag{stageToLocal(event.point).y, scroll_};
}

void Browser::onTouchMove(TouchEvent& event) {
    if (!drag_) return;
    const double distance = stageToLocal(event.point).y - drag_->from_y;
    // Stays set once passed, so a drag that returns near its start still scrolls.
    drag_->moved |= std::abs(distance) > DRAG_THRESHOLD;
    if (!drag_->moved) return;
    Stage::cancelTap();
    // Measured from where the drag began: a finger moved from 500 up to 440 takes an offset of 200
    // to 260.
    scrollTo(drag_->from_scroll - distance);
}

void Browser::onTouchUp() {
    drag_.reset();
}

void Browser::onTap(TouchEvent& event) {
    const Point point = stageToLocal(event.point);
    const std::string link = page_ ? page_->linkAt({point.x, point.y + scroll_}) : "";
    // Web links open here, and other kinds go to the desktop.
    if (Url::isWeb(link)) return loadUrl(link);
    if (!link.empty()) Desktop::open(link);
}

}  // namespace gorvane
