#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/webview/HtmlPainter.h"
#include "platform/webview/StyleBudget.h"

namespace gorvane {

/// An HTML document laid out for a view. It fetches its pictures and style sheets, and runs no scripts.
class WebPage final : public Lifetime, private HtmlPainter {
public:
    /// `changed` is called whenever something that has arrived since has changed its look.
    WebPage(std::string url, std::string_view html, const Rect& view, Callback<> changed);

    double height() const;
    void paint(Canvas& canvas, const Rect& area) { HtmlPainter::paint(*document_, canvas, area); }
    std::string textIn(const Rect& area) { return read(*document_, area); }

    /// Where the link at a point of the page leads; "" when there is none.
    std::string linkAt(Point point) const;
    /// How far down the element that an address's fragment names lies.
    std::optional<double> placeOf(const std::string& fragment) const;

private:
    using Element = litehtml::element::ptr;
    using Document = litehtml::document::ptr;

    void parse();
    void layOut();
    std::string locate(const char* link, const char* base_url) const;
    void fetch(const std::string& url, Callback<const std::string&> arrived);

    DrawingPtr pictureAt(const char* src, const char* base_url) const override;
    void load_image(const char* src, const char* base_url, bool) override;
    void import_css(std::string& text, const std::string& link, std::string& base_url) override;
    void set_base_url(const char* base_url) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const Document&, const Element&) override {}
    void on_anchor_click(const char*, const Element&) override {}
    Element create_element(const char*, const litehtml::string_map&, const Document&) override { return nullptr; }

    std::string url_;
    std::string base_url_;
    PageStyles styles_;
    /// The page and its sheets as the last parse had them.
    PageStyles::Styled styled_;
    Rect view_;
    Callback<> changed_;
    /// By address; empty for what has been asked for and is not there.
    std::map<std::string, DrawingPtr> pictures_;
    /// What the pictures kept and being decoded take, at the size that they claim.
    double picture_bytes_ = 0;
    /// Those that have arrived, by address.
    std::map<std::string, std::string> style_sheets_;
    std::set<std::string> asked_sheets_;
    std::set<std::string> imported_;
    litehtml::context context_;
    Document document_;
};

}  // namespace gorvane
