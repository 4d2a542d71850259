#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Container.h"

namespace gorvane {

class Box;
class WebPage;
struct HttpResult;

/// A window on the web: a drag scrolls the page, and a tap follows a link. A page that cannot be had says so.
class Browser : public Container {
public:
    Browser(double width, double height);

    void loadUrl(const std::string& url);
    /// Does nothing on the first page.
    void historyBack();
    /// Shows nothing, and forgets the history.
    void clear();

    /// The address of the page that is shown or on its way.
    std::string location() const { return history_.empty() ? "" : history_.back().url; }
    double scroll() const { return scroll_; }

    Rect bounds() const override { return *clip_rect; }
    void collectContent(Scene& scene, const Placement& placement) const override;

protected:
    DisplayObject* hitContent(Point) override { return this; }

private:
    struct Visit {
        std::string url;
        /// Where the page was left.
        std::optional<double> scroll;
    };
    struct Drag {
        double from_y = 0;
        double from_scroll = 0;
        bool moved = false;
    };

    void open(const std::string& left_url);
    void show(const HttpResult& result);
    void scrollToStart();
    void scrollTo(double offset);
    void onPageChanged();

    void onTouchDown(TouchEvent& event);
    void onTouchMove(TouchEvent& event);
    void onTouchUp();
    void onTap(TouchEvent& event);

    std::vector<Visit> history_;
    /// Tells the answer that is awaited from those that came too late.
    int loads_begun_ = 0;
    std::shared_ptr<WebPage> page_;
    std::map<int, DrawingPtr> bands_;
    double scroll_ = 0;
    std::optional<Drag> drag_;
    Box& bar_;
};

}  // namespace gorvane
