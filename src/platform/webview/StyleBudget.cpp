#include "platform/webview/StyleBudget.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/webview/GumboTree.h"

namespace gorvane {
namespace {

// What litehtml makes of a style sheet is read here as litehtml reads it, quirks and all, so that the selectors judged
// are the ones it matches.

using namespace std::string_view_literals;

constexpr std::string_view SPACES = " \n\r\t";
/// litehtml reads a selector of more steps than this, and nests @media deeper, by recursion that copies the text.
constexpr std::size_t MOST_STEPS = 32;
constexpr int MOST_MEDIA_DEPTH = 4;
/// Rules with a "}" among their selectors, each of which has litehtml read the selectors up to the next "{" again.
constexpr int MOST_STRAYS = 4;
/// The work of judging the selectors, in compounds judged against an element, as a multiple of the budget.
constexpr double MOST_JUDGED = 4;
/// Reading a selector and keeping it takes litehtml as long as this many checks.
constexpr double CHECKS_PER_SELECTOR = 30;
/// litehtml keeps a copy of a rule's declarations with each of its selectors, and reads them anew for each element
/// that a selector matches: about 20 bytes copied, and half a byte read, take as long as checking a compound.
constexpr double BYTES_COPIED_PER_CHECK = 20;
constexpr double BYTES_READ_PER_CHECK = 0.5;
/// An attribute's value is compared with a selector's much faster.
constexpr double BYTES_COMPARED_PER_CHECK = 200;

/// As litehtml trims: a text of nothing but spaces keeps them.
std::string_view trimmed(std::string_view text) {
    const std::size_t from = text.find_first_not_of(SPACES);
    if (from == std::string_view::npos) return text;
    return text.substr(from, text.find_last_not_of(SPACES) + 1 - from);
}

std::string lower(std::string_view text) {
    std::string low(text);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

std::size_t closeBracket(std::string_view text, std::size_t from, char open, char close) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == open) {
            ++depth;
        } else if (text[i] == close && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

/// litehtml's own splitting: tokens between delimiters, the kept delimiters as tokens of their own, and no split inside
/// a quote or a bracket.
std::vector<std::string_view> splitString(std::string_view text, std::string_view delimiters, std::string_view kept,
                                          std::string_view quotes = "\"") {
    std::vector<std::string_view> tokens;
    if (text.empty()) return tokens;
    const std::string all = cat(delimiters, kept, quotes);
    std::size_t start = 0, end = text.find_first_of(all);
    while (true) {
        while (end != std::string_view::npos && quotes.find(text[end]) != std::string_view::npos) {
            const char c = text[end];
            end = c == '('   ? closeBracket(text, end, '(', ')')
                  : c == '[' ? closeBracket(text, end, '[', ']')
                  : c == '{' ? closeBracket(text, end, '{', '}')
                             : text.find(c, end + 1);
            if (end != std::string_view::npos) end = text.find_first_of(all, end + 1);
        }
        const std::string_view token = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!token.empty()) tokens.push_back(token);
        if (end != std::string_view::npos && kept.find(text[end]) != std::string_view::npos) {
            tokens.push_back(text.substr(end, 1));
        }
        if (end == std::string_view::npos || end + 1 == text.size()) break;
        start = end + 1;
        end = text.find_first_of(all, start);
    }
    return tokens;
}

/// The text as litehtml has it once it has taken the comments out.
std::string withoutComments(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const bool joined = text[at] == '*' && kept.ends_with('/');
        if (!joined && !text.substr(at).starts_with("/*")) {
            kept += text[at++];
            continue;
        }
        if (joined) kept.pop_back();
        const std::size_t end = text.find("*/", at + (joined ? 1 : 2));
        at = end == std::string_view::npos ? text.size() : end + 2;
    }
    return kept;
}

/// Names as the page's elements use them, each a number.
class Names {
public:
    static constexpr int NONE = -1;

    int add(std::string_view name) {
        return numbers_.try_emplace(lower(name), static_cast<int>(numbers_.size())).first->second;
    }
    /// NONE for a name that no element has.
    int find(std::string_view name) const {
        const auto found = numbers_.find(lower(name));
        return found == numbers_.end() ? NONE : found->second;
    }

private:
    std::unordered_map<std::string, int> numbers_;
};

/// What a compound asks of an element, so far as it is judged here.
struct Compound {
    /// Names::NONE for any.
    int tag = Names::NONE;
    std::vector<int> ids, classes, attributes;
    /// Asks for an attribute's value, which is not judged here, so that it may match where the rest does.
    bool uncertain = false;
    /// Never matches: a name that no element has, a pseudo-element litehtml does not know.
    bool never = false;
    /// litehtml matches a selector with a pseudo-class twice: first as if each pseudo-class held, then judging them.
    bool pseudo_class = false;
    /// Has a pseudo-class that the second time may hold, and is not judged here.
    bool pseudo_uncertain = false;
    /// Has one that never holds: the page is never hovered, focused or pressed.
    bool pseudo_never = false;
    /// Has one that counts its parent's children.
    bool structural = false;
    /// Conditions, each a step of work, and more for long ones.
    double conditions = 0;
};

enum class Combinator { descendant, child, adjacent, sibling };

struct Selector {
    std::size_t sheet = 0;
    /// The span that leaving it out blanks.
    std::size_t from = 0, to = 0;
    /// Left out whatever it costs.
    bool refused = false;
    /// Of its rule's declarations.
    std::size_t declarations = 0;
    /// From the left; combinators[i] joins compounds[i] and compounds[i + 1].
    std::vector<Compound> compounds;
    std::vector<Combinator> combinators;
    double cost = 0;
};

/// A compound as litehtml reads one: a tag, then classes, ids, attributes and pseudo-classes.
Compound compoundOf(std::string_view text, const Names& names) {
    Compound compound;
    const auto name = [&](std::string_view part) {
        const int number = names.find(part);
        compound.never |= number == Names::NONE;
        return number;
    };
    std::size_t end = text.find_first_of(".#[:");
    const std::string tag = lower(text.substr(0, end));
    if (!tag.empty() && tag != "*") compound.tag = name(tag);
    while (end != std::string_view::npos) {
        ++compound.conditions;
        const char kind = text[end];
        if (kind == '.' || kind == '#') {
            const std::size_t next = text.find_first_of(".#[:", end + 1);
            const std::string_view value = text.substr(end + 1, next == std::string_view::npos ? next : next - end - 1);
            if (kind == '#') {
                compound.ids.push_back(name(value));
            } else {
                for (const std::string_view each : splitString(value, " ", "")) compound.classes.push_back(name(each));
            }
            end = next;
        } else if (kind == ':') {
            const bool element = end + 1 < text.size() && text[end + 1] == ':';
            std::size_t next = text.find_first_of(element ? ".#[:" : ".#[:(", end + 1 + element);
            if (!element && next != std::string_view::npos && text[next] == '(') {
                next = closeBracket(text, next, '(', ')');
                if (next != std::string_view::npos) ++next;
            }
            const std::string value =
                lower(text.substr(end + 1 + element, next == std::string_view::npos ? next : next - end - 1 - element));
            if (element || value == "after" || value == "before") {
                compound.never |= value != "after" && value != "before";
            } else {
                compound.pseudo_class = true;
                const std::string_view name = std::string_view(value).substr(0, value.find('('));
                const bool structural =
                    name.find("child") != std::string::npos || name.find("type") != std::string::npos;
                const bool judged = structural || name == "not" || name == "lang" || name == "root" || name == "link";
                compound.structural |= structural;
                compound.pseudo_uncertain |= judged;
                compound.pseudo_never |= !judged;
                // ":not" reads its compound, and checks it.
                compound.conditions +=
                    static_cast<double>(std::ranges::count_if(
                        value, [](char c) { return c == '.' || c == '#' || c == '[' || c == ':'; })) +
                    static_cast<double>(value.size()) / BYTES_COPIED_PER_CHECK;
            }
            end = next;
        } else if (kind == '[') {
            std::size_t at = text.find_first_of("]~=|$*^", end + 1);
            compound.attributes.push_back(
                name(trimmed(text.substr(end + 1, at == std::string_view::npos ? at : at - end - 1))));
            const bool valued = at != std::string_view::npos && text[at] != ']';
            compound.uncertain |= valued;
            if (at != std::string_view::npos) {
                if (valued) {
                    at += text[at] == '=' || "~|^$*"sv.find(text[at]) == std::string_view::npos ? 1
                          : at + 1 < text.size() && text[at + 1] == '='                         ? 2
                                                                                                : 1;
                }
                at = text.find_first_not_of(" \t", at);
                if (at != std::string_view::npos) {
                    if (text[at] == '"') {
                        at = text.find('"', at + 1);
                        if (at != std::string_view::npos) ++at;
                    } else if (text[at] == ']') {
                        ++at;
                    } else {
                        at = text.find(']', at + 1);
                        if (at != std::string_view::npos) ++at;
                    }
                }
            }
            // A value is compared with the element's own.
            if (valued) {
                const std::size_t length = (at == std::string_view::npos ? text.size() : at) - end;
                compound.conditions += static_cast<double>(length) / BYTES_COPIED_PER_CHECK;
            }
            end = at;
        } else {
            ++end;
        }
        end = text.find_first_of(".#[:", end);
    }
    return compound;
}
}  // namespace

struct PageStyles::Tree {
    struct Node {
        /// Names::NONE for a comment, which litehtml only passes by.
        int tag = Names::NONE;
        int id = Names::NONE;
        std::vector<int> classes, attributes;
        int parent = -1;
        /// The sibling before it that is not text.
        int previous = -1;
        /// The steps that litehtml takes through its parent's children to reach it, and through all of them.
        double before = 0, siblings = 0;
        /// Of its attributes' values.
        double attribute_bytes = 0;
    };
    struct OwnSheet {
        std::size_t at = 0, length = 0;
    };

    Names names;
    std::vector<Node> nodes;
    std::vector<OwnSheet> own_sheets;
    std::size_t body_at = 0;
};

namespace {

/// litehtml splits a text into a box for each word and each space.
double stepsOf(const GumboNode& node) {
    if (node.type != GUMBO_NODE_TEXT && node.type != GUMBO_NODE_WHITESPACE) return 1;
    return static_cast<double>(std::string_view(node.v.text.text).size());
}

void addNodes(const GumboNode& parent, int parent_index, std::string_view html, PageStyles::Tree& tree) {
    const GumboVector& children = parent.v.element.children;
    double steps = 0;
    int previous = -1;
    const std::size_t first_child = tree.nodes.size();
    for (unsigned i = 0; i < children.length; ++i) {
        const auto& child = *static_cast<const GumboNode*>(children.data[i]);
        const double before = steps;
        steps += stepsOf(child);
        const bool element = child.type == GUMBO_NODE_ELEMENT || child.type == GUMBO_NODE_TEMPLATE;
        if (!element && child.type != GUMBO_NODE_COMMENT && child.type != GUMBO_NODE_CDATA) continue;

        const int index = static_cast<int>(tree.nodes.size());
        PageStyles::Tree::Node& node = tree.nodes.emplace_back();
        node.parent = parent_index;
        node.previous = previous;
        node.before = before;
        previous = index;
        if (!element) continue;

        const GumboElement& own = child.v.element;
        const std::string_view tag = tagOf(own);
        node.tag = tree.names.add(tag);
        for (unsigned a = 0; a < own.attributes.length; ++a) {
            const auto& attribute = *static_cast<const GumboAttribute*>(own.attributes.data[a]);
            const std::string_view name = attribute.name;
            node.attributes.push_back(tree.names.add(name));
            node.attribute_bytes += static_cast<double>(std::string_view(attribute.value).size());
            if (name == "id") node.id = tree.names.add(attribute.value);
            if (name == "class") {
                for (const std::string_view each : splitString(attribute.value, " ", "")) {
                    node.classes.push_back(tree.names.add(each));
                }
            }
        }
        if (tag == "body" && own.original_tag.data) {
            tree.body_at = static_cast<std::size_t>(own.original_tag.data - html.data()) + own.original_tag.length;
        }
        if (tag == "style" && own.children.length > 0) {
            const auto& text = *static_cast<const GumboNode*>(own.children.data[0]);
            if (text.type == GUMBO_NODE_TEXT && text.v.text.original_text.data) {
                tree.own_sheets.push_back({static_cast<std::size_t>(text.v.text.original_text.data - html.data()),
                                           text.v.text.original_text.length});
            }
        }
        addNodes(child, index, html, tree);
    }
    for (std::size_t i = first_child; i < tree.nodes.size(); ++i) {
        if (tree.nodes[i].parent == parent_index) tree.nodes[i].siblings = steps;
    }
}

/// A sheet as litehtml reads it, its selectors gathered.
class SheetReader {
public:
    SheetReader(std::string& text, std::size_t sheet, const Names& names, std::vector<Selector>& selectors)
        : text_(text), sheet_(sheet), names_(names), selectors_(selectors) {}

    void read() { readRules(0, text_.size(), 0); }

private:
    void readRules(std::size_t from, std::size_t to, int depth) {
        const std::string_view text = std::string_view(text_).substr(from, to - from);
        std::size_t at = text.find_first_not_of(SPACES);
        while (at != std::string_view::npos) {
            while (at != std::string_view::npos && text[at] == '@') {
                const std::size_t start = at;
                at = text.find_first_of("{;", at);
                if (at != std::string_view::npos && text[at] == '{') at = closeBracket(text, at, '{', '}');
                const std::string_view rule = text.substr(start, at == std::string_view::npos ? at : at - start + 1);
                if (rule.starts_with("@media")) readMedia(from + start, rule, to, depth);
                if (at != std::string_view::npos) at = text.find_first_not_of(SPACES, at + 1);
            }
            if (at == std::string_view::npos) break;
            const std::size_t open = text.find('{', at), close = text.find('}', at);
            if (open == std::string_view::npos || close == std::string_view::npos) break;
            // A "}" among the selectors makes litehtml read part of the sheet again; leaving such a rule out leaves
            // out all that follows it.
            if (close < open && ++strays_ > MOST_STRAYS) {
                selectors_.push_back({.sheet = sheet_, .from = from + at, .to = to, .refused = true});
                break;
            }
            readSelectors(from + at, from + open, close < open ? to : 0,
                          (close < open ? text.size() : close) - open - 1);
            at = text.find_first_not_of(SPACES, close + 1);
        }
    }

    void readMedia(std::size_t at, std::string_view rule, std::size_t to, int depth) {
        const std::size_t open = rule.find('{'), close = rule.rfind('}');
        if (open == std::string_view::npos) return;
        if (depth >= MOST_MEDIA_DEPTH) {
            selectors_.push_back({.sheet = sheet_, .from = at, .to = at + rule.size(), .refused = true});
            return;
        }
        readRules(at + open + 1, close == std::string_view::npos ? std::min(to, at + rule.size()) : at + close,
                  depth + 1);
    }

    void readSelectors(std::size_t from, std::size_t to, std::size_t blank_to, std::size_t declarations) {
        const std::string_view all = std::string_view(text_).substr(from, to - from);
        const std::string_view list = trimmed(all);
        const std::size_t list_at = from + static_cast<std::size_t>(list.data() - all.data());
        for (const std::string_view token : splitString(list, ",", "")) {
            const std::size_t token_at = list_at + static_cast<std::size_t>(token.data() - list.data());
            Selector selector{.sheet = sheet_,
                              .from = token_at,
                              .to = blank_to ? blank_to : token_at + token.size(),
                              .declarations = declarations};
            if (blank_to) selector.from = from;
            if (read(trimmed(token), selector)) selectors_.push_back(std::move(selector));
        }
    }

    /// False for what litehtml refuses as a selector, which costs nothing. Read from the right, as litehtml does.
    bool read(std::string_view text, Selector& selector) const {
        if (text.empty()) return false;
        std::vector<std::string_view> tokens = splitString(text, "", " \t>+~", "([");
        if (tokens.size() > 2 * MOST_STEPS) {
            selector.refused = true;
            return true;
        }
        if (tokens.empty()) return false;
        const std::string_view right = trimmed(tokens.back());
        tokens.pop_back();
        char combinator = 0;
        const auto joins = [](std::string_view token) {
            return token.size() == 1 && " \t+~>"sv.find(token[0]) != std::string_view::npos;
        };
        while (!tokens.empty() && joins(tokens.back())) {
            if (combinator == ' ' || combinator == 0) combinator = tokens.back()[0];
            tokens.pop_back();
        }
        if (right.empty()) return false;
        selector.compounds.insert(selector.compounds.begin(), compoundOf(right, names_));
        if (tokens.empty()) return true;
        const std::string_view left = trimmed(
            text.substr(0, static_cast<std::size_t>(tokens.back().data() - text.data()) + tokens.back().size()));
        selector.combinators.insert(selector.combinators.begin(), combinator == '>'   ? Combinator::child
                                                                  : combinator == '+' ? Combinator::adjacent
                                                                  : combinator == '~' ? Combinator::sibling
                                                                                      : Combinator::descendant);
        return read(left, selector);
    }

    std::string& text_;
    std::size_t sheet_;
    const Names& names_;
    std::vector<Selector>& selectors_;
    int strays_ = 0;
};

/// For each element: what matching a selector's first steps there costs, whether they may match, and whether they
/// surely do.
struct Step {
    double cost = 0;
    bool may = false, sure = false;
};

/// Where a compound matches: `may` where it might, `sure` where it must. The second pass judges pseudo-classes.
Step judge(const Compound& compound, const PageStyles::Tree::Node& node, bool second) {
    if (node.tag == Names::NONE) return {1, false, false};
    const auto has = [](const std::vector<int>& all, int name) { return std::ranges::find(all, name) != all.end(); };
    Step step{1 + compound.conditions + (compound.classes.empty() ? 0 : static_cast<double>(node.classes.size())) +
                  (second && compound.structural ? node.siblings : 0) +
                  (compound.uncertain ? node.attribute_bytes / BYTES_COMPARED_PER_CHECK : 0),
              true, true};
    const bool fits = !compound.never && !(second && compound.pseudo_never) &&
                      (compound.tag == Names::NONE || compound.tag == node.tag) &&
                      std::ranges::all_of(compound.ids, [&](int id) { return id == node.id; }) &&
                      std::ranges::all_of(compound.classes, [&](int name) { return has(node.classes, name); }) &&
                      std::ranges::all_of(compound.attributes, [&](int name) { return has(node.attributes, name); });
    if (compound.tag != Names::NONE && compound.tag != node.tag) step.cost = 1;
    step.may = fits;
    step.sure = fits && !compound.uncertain && !(second && compound.pseudo_uncertain);
    return step;
}

struct Pass {
    double checks = 0, matches = 0;
};

/// What litehtml's backtracking costs at most in a pass over all elements, by the steps from the left.
Pass passOf(const Selector& selector, const std::vector<PageStyles::Tree::Node>& nodes, bool second) {
    const std::size_t count = nodes.size();
    std::vector<Step> last(count), here(count);
    // Over an element's ancestors, or its siblings before it, up to the first that surely matches.
    std::vector<Step> chain(count);
    for (std::size_t s = 0; s < selector.compounds.size(); ++s) {
        const Compound& compound = selector.compounds[s];
        const Combinator combinator = s == 0 ? Combinator::child : selector.combinators[s - 1];
        if (s > 0 && (combinator == Combinator::descendant || combinator == Combinator::sibling)) {
            for (std::size_t i = 0; i < count; ++i) {
                const int from = combinator == Combinator::descendant ? nodes[i].parent : nodes[i].previous;
                if (from < 0) {
                    chain[i] = {};
                    continue;
                }
                const Step& before = chain[from];
                const Step& own = last[from];
                chain[i] = combinator == Combinator::descendant ? Step{own.cost + (own.sure ? 0 : before.cost),
                                                                       own.may || before.may, own.sure || before.sure}
                                                                : Step{before.cost + (before.sure ? 0 : own.cost),
                                                                       before.may || own.may, before.sure || own.sure};
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Step own = judge(compound, nodes[i], second);
            if (s == 0 || !own.may) {
                here[i] = own;
                continue;
            }
            const auto& node = nodes[i];
            Step left;
            switch (combinator) {
                case Combinator::descendant: left = chain[i]; break;
                case Combinator::child: left = node.parent < 0 ? Step{} : last[node.parent]; break;
                case Combinator::adjacent:
                    left = node.previous < 0 ? Step{} : last[node.previous];
                    left.cost += node.before;
                    break;
                case Combinator::sibling:
                    left = chain[i];
                    left.cost += node.before;
                    break;
            }
            if (node.parent < 0) left = {};
            here[i] = {own.cost + left.cost, left.may, own.sure && left.sure};
        }
        std::swap(last, here);
    }
    Pass pass;
    for (std::size_t i = 0; i < count; ++i) {
        if (nodes[i].tag == Names::NONE) continue;
        pass.checks += last[i].cost;
        pass.matches += last[i].may;
    }
    return pass;
}

/// What matching a selector costs at most, and reading its declarations where it matches.
double costOf(const Selector& selector, const std::vector<PageStyles::Tree::Node>& nodes) {
    const Pass first = passOf(selector, nodes, false);
    const bool twice = std::ranges::any_of(selector.compounds, &Compound::pseudo_class);
    const Pass second = twice ? passOf(selector, nodes, true) : Pass{};
    const auto bytes = static_cast<double>(selector.declarations);
    return CHECKS_PER_SELECTOR + first.checks + second.checks + bytes / BYTES_COPIED_PER_CHECK +
           (twice ? second.matches : first.matches) * bytes / BYTES_READ_PER_CHECK;
}

/// A linked sheet cut to its bytes, after the last rule that fits.
std::string_view cutSheet(std::string_view text, std::size_t bytes, bool& cut) {
    if (text.size() <= bytes) return text;
    cut = true;
    const std::size_t close = text.substr(0, bytes).rfind('}');
    return close == std::string_view::npos ? "" : text.substr(0, close + 1);
}

bool endsOwnSheet(std::string_view text) {
    return lower(text).find("</style") != std::string::npos;
}

}  // namespace

PageStyles::PageStyles(BoundedHtml page, const StyleBudget& budget)
    : page_(std::move(page)), budget_(budget), tree_(std::make_unique<Tree>()) {
    const GumboTree output = parseQuietly(page_.html);
    addNodes(*output->document, -1, page_.html, *tree_);
}

PageStyles::~PageStyles() = default;

PageStyles::Styled PageStyles::with(const std::map<std::string, std::string>& linked) const {
    bool cut = false;
    std::vector<std::string> texts;
    for (const auto& [at, length] : tree_->own_sheets) texts.push_back(withoutComments(page_.html.substr(at, length)));
    // litehtml reads every rule of every sheet, whatever is left out of its selectors.
    std::size_t bytes_left = budget_.bytes;
    for (const std::string& text : texts) bytes_left -= std::min(bytes_left, text.size());
    for (const auto& [url, text] : linked) {
        texts.push_back(withoutComments(cutSheet(text, bytes_left, cut)));
        bytes_left -= texts.back().size();
    }

    std::vector<Selector> selectors;
    for (std::size_t sheet = 0; sheet < texts.size(); ++sheet) {
        SheetReader(texts[sheet], sheet, tree_->names, selectors).read();
    }
    std::vector<Selector*> costliest;
    costliest.reserve(selectors.size());
    for (Selector& selector : selectors) costliest.push_back(&selector);
    // Judging costs some work for each compound of each selector at each element; past a few times the budget, the
    // page has more style than it can be shown with anyway, and the selectors of the most compounds are left out
    // unjudged.
    const auto judging = [this](const Selector* selector) {
        return selector->refused ? 0 : static_cast<double>(tree_->nodes.size() * selector->compounds.size());
    };
    double judged = 0, total = 0;
    for (const Selector* selector : costliest) judged += judging(selector);
    std::ranges::stable_sort(costliest, std::ranges::greater{}, [](const Selector* s) { return s->compounds.size(); });
    for (Selector* selector : costliest) {
        if (judged <= MOST_JUDGED * budget_.checks) break;
        judged -= judging(selector);
        selector->refused = true;
    }
    for (Selector& selector : selectors) {
        if (!selector.refused) total += selector.cost = costOf(selector, tree_->nodes);
    }
    std::ranges::stable_sort(costliest, [](const Selector* a, const Selector* b) { return a->cost > b->cost; });
    for (Selector* selector : costliest) {
        if (total <= budget_.checks) break;
        selector->refused = true;
        total -= selector->cost;
    }
    for (const Selector& selector : selectors) {
        if (!selector.refused) continue;
        cut = true;
        // litehtml makes no selector of an empty one between commas, while it would of spaces.
        std::fill(texts[selector.sheet].begin() + static_cast<std::ptrdiff_t>(selector.from),
                  texts[selector.sheet].begin() + static_cast<std::ptrdiff_t>(selector.to), ',');
    }

    const std::size_t own_sheets = tree_->own_sheets.size();
    for (std::size_t sheet = 0; sheet < own_sheets; ++sheet) {
        if (!endsOwnSheet(texts[sheet])) continue;
        texts[sheet].clear();
        cut = true;
    }

    Styled styled{.checks = total};
    std::size_t linked_sheet = own_sheets;
    for (const auto& [url, text] : linked) styled.sheets[url] = std::move(texts[linked_sheet++]);
    // From the end, so that each change leaves the places before it where they are.
    styled.html = page_.html;
    bool noticed = page_.cut || !cut;
    for (std::size_t sheet = own_sheets; sheet-- > 0;) {
        const auto [at, length] = tree_->own_sheets[sheet];
        if (at < tree_->body_at && !noticed) {
            styled.html.insert(tree_->body_at, cutNotice());
            noticed = true;
        }
        styled.html.replace(at, length, texts[sheet]);
    }
    if (!noticed) styled.html.insert(tree_->body_at, cutNotice());
    return styled;
}

}  // namespace gorvane
