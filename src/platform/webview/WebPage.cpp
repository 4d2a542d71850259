/*
 * Shows an HTML page through litehtml, which calls back into this object for style sheets,
 * pictures and the view's size. A parse trims the page with the sheets that have arrived, builds
 * the document and lays it out; while it runs, the callbacks start fetches for what is still
 * lacking. A sheet that arrives causes a whole new parse, a picture just a new layout. The records
 * of requested sheets and pictures outlive a parse, which keeps the repeated parses from fetching
 * them again.
 */
#include "platform/webview/WebPage.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Strings.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureDecoder.h"
#include "platform/webview/DefaultStyle.h"
#include "platform/webview/HtmlBudget.h"

namespace gorvane {
namespace {

/// A page's pictures are held as long as the page, outside the bounded cache of resource pictures: past these, the
/// rest are not fetched, or not kept. Far more than a notice or event page shows.
constexpr std::size_t MOST_PICTURES = 64;
constexpr double MOST_PICTURE_BYTES = 64.0 * 1024 * 1024;

// Searches depth first, an element before its children, so the first match in document order wins.
litehtml::element::ptr findNamed(const litehtml::element::ptr& element, const std::string& name) {
    if (name == element->get_attr("id", "") || name == element->get_attr("name", "")) return element;
    for (std::size_t i = 0; i < element->get_children_count(); ++i) {
        if (auto found = findNamed(element->get_child(static_cast<int>(i)), name)) return found;
    }
    return nullptr;
}

}  // namespace

WebPage::WebPage(std::string url, std::string_view html, const Rect& view, Callback<> changed)
    : url_(std::move(url)), styles_(withinBudget(html)), view_(view), changed_(std::move(changed)) {
    // Must come before the parse, which reads the default style from the context.
    context_.load_master_stylesheet(DEFAULT_STYLE);
    parse();
}

void WebPage::parse() {
    // A base address set during the last parse must not carry over into this one.
    base_url_ = url_;
    imported_.clear();
    // Has to precede the creation of the document, during which import_css reads the trimmed
    // sheets from here.
    styled_ = styles_.with(style_sheets_);
    document_ = litehtml::document::createFromUTF8(styled_.html.c_str(), this, &context_);
    layOut();
}

void WebPage::layOut() {
    document_->render(toInt(view_.w));
}

double WebPage::height() const {
    return document_->height();
}

std::string WebPage::linkAt(Point point) const {
    const int x = toInt(point.x), y = toInt(point.y);
    const Element root = document_->root();
    // Climbs from the element at the point to its ancestors, so that a press on a picture or bold
    // text inside a link still finds the link.
    for (Element element = root ? root->get_element_by_point(x, y, x, y) : root; element; element = element->parent()) {
        const char* href = element->get_attr("href");
        if (href && std::string_view(element->get_tagName()) == "a") return locate(href, nullptr);
    }
    return "";
}

std::optional<double> WebPage::placeOf(const std::string& fragment) const {
    // An empty fragment would match the first element without an id or a name, as both default to
    // an empty string.
    const Element found = fragment.empty() || !document_->root() ? nullptr : findNamed(document_->root(), fragment);
    return found ? std::optional<double>(found->get_placement().y) : std::nullopt;
}

std::string WebPage::locate(const char* link, const char* base_url) const {
    return Url::resolve(base_url && *base_url ? base_url : base_url_, link ? link : "");
}

// A failed request ends silently. On success the content is taken in first, so that whoever hears
// of the change sees the page already updated.
void WebPage::fetch(const std::string& url, Callback<const std::string&> arrived) {
    if (!Url::isWeb(url)) return;
    const auto done = [this, arrived = std::move(arrived)](const HttpResult& result) {
        if (!result.ok) return;
        arrived(result.body);
        changed_();
    };
    Http::get(url, {this, done});
}

DrawingPtr WebPage::pictureAt(const char* src, const char* base_url) const {
    const auto entry = pictures_.find(locate(src, base_url));
    return entry == pictures_.end() ? nullptr : entry->second;
}

void WebPage::load_image(const char* src, const char* base_url, bool) {
    const std::string url = locate(src, base_url);
    // The empty entry made here marks the address as requested. It stays if the fetch or the
    // decoding fails, so a failed picture still counts towards the limit and is not asked for
    // again.
    if (pictures_.size() >= MOST_PICTURES || !pictures_.try_emplace(url).second) return;
    fetch(url, [this, url](const std::string& bytes) {
        // The page's pictures are counted at the size that they claim before any is decoded, so that all those that
        // arrive together cannot pass the budget while they are being decoded.
        const auto claimed = Picture::measure(bytes);
        if (!claimed || !Picture::fits(*claimed)) return;
        // Four bytes a pixel: a picture of 1000 by 500 counts as 2,000,000 bytes, however small
        // its file is.
        const double size = 4.0 * static_cast<double>(claimed->width) * static_cast<double>(claimed->height);
        if (picture_bytes_ + size > MOST_PICTURE_BYTES) return;
        picture_bytes_ += size;
        PictureDecoder::decode(bytes, {this, [this, url, size](const DrawingPtr& picture) {
                                           if (!picture) {
                                               // Gives back the share reserved before decoding,
                                               // since nothing is kept.
                                               picture_bytes_ -= size;
                                               return;
                                           }
                                           pictures_[url] = picture;
                                           layOut();
                                           changed_();
                                       }});
    });
}

void WebPage::import_css(std::string& text, const std::string& link, std::string& base_url) {
    const std::string url = locate(link.c_str(), base_url.c_str());
    // Each sheet counts once in a parse, which also ends sheets that import each other.
    if (imported_.insert(url).second) text = styled_.sheets[url];
    // Links inside the sheet are relative to the sheet's own address, not to the page's.
    base_url = url;
    if (asked_sheets_.contains(url) || std::ssize(asked_sheets_) >= styles_.budget().sheets) return;
    asked_sheets_.insert(url);
    fetch(url, [this, url](const std::string& css) {
        style_sheets_[url] = validUtf8(css);
        parse();
    });
}

void WebPage::set_base_url(const char* base_url) {
    // Resolved against the page's own address, so a relative base works and a second call does not
    // build on the first.
    if (base_url) base_url_ = Url::resolve(url_, base_url);
}

void WebPage::get_client_rect(litehtml::position& client) const {
    client = {0, 0, toInt(view_.w), toInt(view_.h)};
}

void WebPage::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = toInt(view_.w);
    media.height = media.device_height = toInt(view_.h);
    media.color = 8;
    media.resolution = 96;
}

}  // namespace gorvane
