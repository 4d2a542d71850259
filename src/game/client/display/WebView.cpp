#include "game/client/display/WebView.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/webview/Browser.h"

namespace gorvane {

WebView::WebView() : Clip("WebView") {
    visible = false;
    onTap("btn_back", &WebView::goBack);
    onTap("btn_close", &WebView::close);
}

void WebView::show(const std::string& url, const std::string&, const Callback<>& done) {
    if (!browser_) {
        const Rect viewport = child("viewport").boundsInParent();
        browser_ = std::make_shared<Browser>(viewport.w, viewport.h);
        browser_->name = "browser";
        browser_->moveTo(viewport.x, viewport.y);
        addChild(browser_);
    }
    done_ = done;
    visible = true;
    browser_->clear();
    browser_->loadUrl(url);
}

bool WebView::onBackButton() {
    if (!visible) return false;
    close();
    return true;
}

void WebView::goBack() {
    if (browser_) browser_->historyBack();
}

void WebView::close() {
    visible = false;
    if (browser_) std::exchange(browser_, nullptr)->removeFromParent();
    std::exchange(done_, {})();
}

}  // namespace gorvane
