#include "platform/webview/HtmlBudget.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/text/WrittenText.h"
#include "platform/webview/GumboTree.h"

namespace gorvane {
namespace {

/// Of a kind of its own, so that the page's style sheets leave it as it is.
constexpr std::string_view NOTICE =
    "<page-notice style=\"display:block;margin:0;padding:12px 16px;border:none;background:#f2c14e;color:#1c1210;"
    "font-size:22px;font-weight:bold;line-height:30px;text-align:center\">This page is too large to show in "
    "full.</page-notice>";

using Names = std::set<std::string_view>;

const Names VOID_ELEMENTS = {"area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr", "image",
                             "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};
/// Their text is not markup, and is written back as it stands.
const Names RAW_TEXT = {"style", "script", "xmp", "iframe", "noembed", "noframes", "plaintext"};
/// Their text is not markup either, but holds character references.
const Names ESCAPABLE_RAW_TEXT = {"title", "textarea"};
const Names FORMATTING = {"a",    "b", "big",   "code",   "em",     "font", "i",
                          "nobr", "s", "small", "strike", "strong", "tt",   "u"};
/// An end tag does not close anything outside these.
const Names SCOPES = {"html", "table", "td", "th", "caption", "applet", "marquee", "object", "template"};

/// The open elements that a start tag closes when one of them is the current one.
const Names& closedBy(std::string_view tag) {
    static const Names none, paragraph = {"p"}, item = {"li", "p"}, term = {"dt", "dd", "p"},
                             heading = {"p", "h1", "h2", "h3", "h4", "h5", "h6"}, cell = {"td", "th"},
                             row = {"td", "th", "tr"}, section = {"td", "th", "tr", "tbody", "thead", "tfoot"},
                             option = {"option"}, group = {"option", "optgroup"};
    static const Names blocks = {"address", "article", "aside",  "blockquote", "center",     "details", "dialog",
                                 "dir",     "div",     "dl",     "fieldset",   "figcaption", "figure",  "footer",
                                 "form",    "header",  "hgroup", "listing",    "main",       "menu",    "nav",
                                 "ol",      "p",       "pre",    "section",    "summary",    "table",   "ul"};
    static const std::map<std::string_view, const Names*> closing = {
        {"li", &item},       {"dt", &term},       {"dd", &term},       {"h1", &heading},    {"h2", &heading},
        {"h3", &heading},    {"h4", &heading},    {"h5", &heading},    {"h6", &heading},    {"td", &cell},
        {"th", &cell},       {"tr", &row},        {"tbody", &section}, {"thead", &section}, {"tfoot", &section},
        {"option", &option}, {"optgroup", &group}};
    if (const auto entry = closing.find(tag); entry != closing.end()) return *entry->second;
    return blocks.contains(tag) ? paragraph : none;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Reads the tags of a page much as gumbo does, and counts generously what makes gumbo slow. For each tag gumbo scans
/// its open elements, and compares each attribute with the tag's others; before each text and tag it clones the
/// formatting elements that a block around them has closed, and no more of them than are not closed yet. So it takes
/// the square of the page's length where these counts grow, and the page is cut before the tag where one passes its
/// limit.
class TagScan {
public:
    static constexpr std::size_t MOST_OPEN = 256;
    static constexpr int MOST_ATTRIBUTES = 64;
    static constexpr long MOST_CLONES = 50000;

    /// How much of the page gumbo may read.
    static std::size_t safeLength(std::string_view html, const HtmlBudget& budget) {
        TagScan scan(html);
        // Each tag is a part at least, and parts past the budget are left out anyway.
        scan.most_tags_ = 2L * budget.parts;
        while (scan.at_ < html.size() && scan.step()) {
        }
        return std::min(scan.at_, html.size());
    }

private:
    explicit TagScan(std::string_view html) : html_(html) {}

    /// Reads up to the end of the next tag; false where the page must end.
    bool step() {
        at_ = html_.find('<', at_);
        if (at_ == std::string_view::npos) return false;
        const std::string_view rest = html_.substr(at_);
        if (rest.starts_with("<!--")) return skipPast("-->", 4);
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) return skipPast(">", 2);
        const bool end = rest.starts_with("</");
        if (rest.size() <= 1u + end || !isLetter(rest[1 + end])) return skipPast("", 1);

        const std::size_t start = at_;
        at_ += 1 + end;
        const std::string tag = readName();
        const auto [attributes, self_closing] = readAttributes();
        // Before this tag, and before the text after it, gumbo may clone each formatting element not yet closed.
        clones_ += 2L * unclosed_formatting_;
        if (end) {
            close(tag);
        } else {
            open(tag, self_closing);
        }
        if (++tags_ > most_tags_ || open_.size() > MOST_OPEN || attributes > MOST_ATTRIBUTES || clones_ > MOST_CLONES) {
            at_ = start;
            return false;
        }
        if (!end && (RAW_TEXT.contains(tag) || ESCAPABLE_RAW_TEXT.contains(tag))) at_ = endTagOf(tag);
        return end || tag != "plaintext";
    }

    bool skipPast(std::string_view end, std::size_t from) {
        const std::size_t found = html_.find(end, at_ + from);
        at_ = found == std::string_view::npos ? html_.size() : found + end.size();
        return true;
    }

    std::string readName() {
        std::string name;
        for (; at_ < html_.size() && !isSpace(html_[at_]) && html_[at_] != '/' && html_[at_] != '>'; ++at_) {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(html_[at_])));
        }
        return name;
    }

    /// Reads up to the tag's end: how many attributes it has at most, and whether it ends with "/>".
    std::pair<int, bool> readAttributes() {
        int attributes = 0;
        bool slash = false;
        for (bool in_word = false; at_ < html_.size() && html_[at_] != '>';) {
            const char c = html_[at_++];
            slash = c == '/';
            attributes += !in_word && !isSpace(c) && !slash;
            in_word = !isSpace(c) && !slash;
            if (c != '=') continue;
            while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
            if (at_ < html_.size() && (html_[at_] == '"' || html_[at_] == '\'')) {
                const std::size_t quote = html_.find(html_[at_], at_ + 1);
                at_ = quote == std::string_view::npos ? html_.size() : quote + 1;
            }
        }
        ++at_;
        return {attributes, slash};
    }

    std::size_t endTagOf(const std::string& tag) const {
        for (std::size_t at = html_.find("</", at_); at != std::string_view::npos; at = html_.find("</", at + 2)) {
            const std::string_view name = html_.substr(at + 2, tag.size());
            if (std::equal(name.begin(), name.end(), tag.begin(), tag.end(),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
                return at;
            }
        }
        return html_.size();
    }

    void open(const std::string& tag, bool self_closing) {
        const bool foreign =
            std::ranges::any_of(open_, [](const std::string& name) { return name == "svg" || name == "math"; });
        if (VOID_ELEMENTS.contains(tag) || (self_closing && foreign)) return;
        const Names& closed = closedBy(tag);
        while (!open_.empty() && closed.contains(open_.back())) open_.pop_back();
        open_.push_back(tag);
        if (!FORMATTING.contains(tag)) return;
        // A link or a "nobr" ends the one before it.
        if (tag == "a" || tag == "nobr") forget(tag);
        ++formatting_[tag];
        ++unclosed_formatting_;
    }

    void close(const std::string& tag) {
        if (FORMATTING.contains(tag)) {
            // Gumbo may leave the element open, and move what it holds, rather than close what it holds.
            forget(tag);
            if (!open_.empty() && open_.back() == tag) open_.pop_back();
            return;
        }
        for (std::size_t i = open_.size(); i-- > 0;) {
            if (open_[i] == tag) return open_.resize(i);
            if (SCOPES.contains(open_[i])) return;
        }
    }

    void forget(const std::string& formatting) {
        if (formatting_[formatting] == 0) return;
        --formatting_[formatting];
        --unclosed_formatting_;
    }

    std::string_view html_;
    std::size_t at_ = 0;
    std::vector<std::string> open_;
    std::map<std::string, int> formatting_;
    int unclosed_formatting_ = 0;
    long clones_ = 0;
    long tags_ = 0;
    long most_tags_ = 0;
};

/// How many parts litehtml makes of a text: a box for each space, each ideograph and each run of other characters.
class TextParts {
public:
    /// The length of the text's start that has at most `most` parts, and how many it has.
    static std::pair<std::size_t, int> prefix(std::string_view text, int most) {
        int parts = 0;
        bool in_word = false;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = characterLength(text[at]);
            const bool space = isSpace(text[at]), ideograph = isIdeograph(text.substr(at, length));
            if (space || ideograph || !in_word) {
                if (parts == most) return {at, parts};
                ++parts;
            }
            in_word = !space && !ideograph;
            at += length;
        }
        return {text.size(), parts};
    }

private:
    static std::size_t characterLength(char lead) {
        const auto byte = static_cast<unsigned char>(lead);
        return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    }

    /// U+4E00 to U+9FCC.
    static bool isIdeograph(std::string_view character) {
        return character.size() == 3 && character >= "\xE4\xB8\x80" && character <= "\xE9\xBF\x8C";
    }
};

std::string quoted(const char* text) {
    const std::string_view value = text ? text : "";
    const char quote = value.find('"') == std::string_view::npos ? '"' : '\'';
    return cat(quote, value, quote);
}

/// Writes a tree that gumbo made back as HTML that gumbo makes the same tree of.
class Writer {
public:
    explicit Writer(const HtmlBudget& budget)
        : budget_(budget), parts_left_(budget.parts), styled_left_(budget.styled) {}

    BoundedHtml write(const GumboOutput& output, bool cut) {
        cut_ = cut;
        const GumboDocument& document = output.document->v.document;
        if (document.has_doctype) {
            html_ += cat("<!DOCTYPE ", document.name);
            if (*document.public_identifier) html_ += cat(" PUBLIC ", quoted(document.public_identifier));
            if (*document.system_identifier) {
                html_ += cat(*document.public_identifier ? " " : " SYSTEM ", quoted(document.system_identifier));
            }
            html_ += '>';
        }
        children(*output.document, 0, false);
        if (cut_ && notice_at_) html_.insert(*notice_at_, NOTICE);
        return {std::move(html_), cut_};
    }

private:
    void children(const GumboNode& parent, int depth, bool raw) {
        const GumboVector& nodes = parent.v.element.children;
        for (unsigned i = 0; i < nodes.length && spend(); ++i) {
            node(*static_cast<const GumboNode*>(nodes.data[i]), depth, raw);
        }
    }

    /// Takes a part; false, and the page is cut, when there is none left.
    bool spend() {
        if (parts_left_ <= 0) {
            cut_ = true;
            return false;
        }
        --parts_left_;
        return true;
    }

    void node(const GumboNode& node, int depth, bool raw) {
        switch (node.type) {
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE: return element(node, depth + 1);
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE: return text(node.v.text.text, raw);
            case GUMBO_NODE_CDATA: html_ += cat("<![CDATA[", node.v.text.text, "]]>"); break;
            case GUMBO_NODE_COMMENT: html_ += cat("<!--", node.v.text.text, "-->"); break;
            case GUMBO_NODE_DOCUMENT: break;
        }
    }

    void text(std::string_view text, bool raw) {
        // Style sheets and scripts are not laid out, and the bytes bound them.
        if (raw) {
            html_ += text;
            return;
        }
        // The node's own part is the first of its text's.
        ++parts_left_;
        const std::string thinned = withFewMarks(text);
        const auto [length, parts] = TextParts::prefix(thinned, parts_left_);
        parts_left_ -= parts;
        // Marks thinned out leave it shorter too.
        if (length < text.size()) cut_ = true;
        html_ += escapeHtml(std::string_view(thinned).substr(0, length));
    }

    void element(const GumboNode& node, int depth) {
        if (depth > budget_.depth) {
            cut_ = true;
            return;
        }
        const GumboElement& element = node.v.element;
        if (gumbo_get_attribute(&element.attributes, "style") && --styled_left_ < 0) {
            // Nothing after it is written either.
            parts_left_ = 0;
            cut_ = true;
            return;
        }
        const std::string tag(tagOf(element));
        if (tag.empty()) return children(node, depth - 1, false);

        html_ += cat('<', tag);
        const GumboVector& attributes = element.attributes;
        for (unsigned i = 0; i < attributes.length; ++i) {
            const auto& attribute = *static_cast<const GumboAttribute*>(attributes.data[i]);
            html_ += cat(' ', prefixOf(attribute.attr_namespace, attribute.name), attribute.name, "=\"",
                         escapeHtml(valueOf(attribute)), '"');
        }
        const bool foreign = element.tag_namespace != GUMBO_NAMESPACE_HTML;
        if (foreign && element.children.length == 0) {
            html_ += "/>";
            return;
        }
        html_ += '>';
        if (tag == "body") notice_at_ = html_.size();
        if (foreign || !VOID_ELEMENTS.contains(tag)) {
            // The line break that follows these tags is dropped when read, so one that starts their text is doubled.
            if ((tag == "pre" || tag == "textarea" || tag == "listing") && startsWithLineBreak(element)) html_ += '\n';
            children(node, depth, !foreign && RAW_TEXT.contains(tag));
            if (tag != "plaintext") html_ += cat("</", tag, '>');
        }
    }

    /// litehtml makes a column for each that a cell spans, so it spans no more than a browser lets it.
    static std::string valueOf(const GumboAttribute& attribute) {
        constexpr long MOST_COLUMNS = 1000;
        const bool too_wide =
            std::string_view(attribute.name) == "colspan" && std::strtol(attribute.value, nullptr, 10) > MOST_COLUMNS;
        return too_wide ? std::to_string(MOST_COLUMNS) : attribute.value;
    }

    static std::string_view prefixOf(GumboAttributeNamespaceEnum space, std::string_view name) {
        switch (space) {
            case GUMBO_ATTR_NAMESPACE_XLINK: return "xlink:";
            case GUMBO_ATTR_NAMESPACE_XML: return "xml:";
            case GUMBO_ATTR_NAMESPACE_XMLNS: return name == "xmlns" ? "" : "xmlns:";
            case GUMBO_ATTR_NAMESPACE_NONE: return "";
        }
        return "";
    }

    static bool startsWithLineBreak(const GumboElement& element) {
        if (element.children.length == 0) return false;
        const auto& first = *static_cast<const GumboNode*>(element.children.data[0]);
        return (first.type == GUMBO_NODE_TEXT || first.type == GUMBO_NODE_WHITESPACE) && first.v.text.text[0] == '\n';
    }

    const HtmlBudget& budget_;
    int parts_left_;
    int styled_left_;
    bool cut_ = false;
    std::string html_;
    std::optional<std::size_t> notice_at_;
};

/// The longest start of whole characters that has at most `bytes` bytes.
std::string_view startOf(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

}  // namespace

std::string_view cutNotice() {
    return NOTICE;
}

BoundedHtml withinBudget(std::string_view html, const HtmlBudget& budget) {
    const std::string_view start = startOf(html, budget.bytes);
    const std::string text = validUtf8(start);
    const std::string_view safe = std::string_view(text).substr(0, TagScan::safeLength(text, budget));

    const GumboTree output = parseQuietly(safe);
    return Writer(budget).write(*output, start.size() < html.size() || safe.size() < text.size());
}

}  // namespace gorvane
