#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/webview/HtmlBudget.h"

namespace gorvane {

/// How much matching of selectors a page may ask of litehtml. It tries each selector on each element, and meets a
/// descendant step by trying every ancestor in turn, each with all the steps to the left of it again: its work grows
/// as the page's depth raised to the number of steps. Beyond these the costliest selectors are left out.
struct StyleBudget {
    /// Of all a page's style sheets together, its own first and then those that it links or imports, by address; a
    /// sheet past them loses the rules past its end.
    std::size_t bytes = 64 * 1024;
    /// Sheets a page links or imports; those past them are not fetched.
    int sheets = 8;
    /// Compounds litehtml may check, each against one element, while it matches the page's selectors and reads their
    /// declarations: some milliseconds.
    double checks = 200'000;
};

/// A page's own style sheets and those it links or imports, trimmed so that matching their selectors against the page
/// keeps within a budget.
class PageStyles {
public:
    struct Styled {
        /// The page, its own sheets trimmed; it begins with the notice when anything was left out.
        std::string html;
        /// The trimmed linked sheets, by address.
        std::map<std::string, std::string> sheets;
        /// The most compounds that litehtml checks while it matches the selectors that are left.
        double checks = 0;
    };

    explicit PageStyles(BoundedHtml page, const StyleBudget& budget = {});
    ~PageStyles();

    const StyleBudget& budget() const { return budget_; }
    /// The page with the sheets that it links or imports, by address, as far as they have arrived.
    Styled with(const std::map<std::string, std::string>& linked) const;

    /// The page's elements, as litehtml holds them while it matches selectors.
    struct Tree;

private:
    BoundedHtml page_;
    StyleBudget budget_;
    std::unique_ptr<Tree> tree_;
};

}  // namespace gorvane
