/*
 * Replaces the braces in an attribute's text with variables or worked-out numbers. Each pair of
 * braces is first looked up whole as a variable, and only otherwise given to a calculator, which
 * reads the formula once from left to right and computes as it goes. Its methods call one another
 * from the loosest operator to the tightest, all consuming the same remaining text.
 */
#include "platform/clips/Expression.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/base/Strings.h"
#include "platform/render/Hash.h"

namespace gorvane {
namespace {

class Calculator {
public:
    Calculator(std::string_view formula, const Attributes& scope) : formula_(formula), rest_(formula), scope_(scope) {}

    // Leftover text means a formula that was not understood. A result that is infinite or not a
    // number, as from 1/0, is refused here, not where it arises.
    double result() {
        const double value = comparison();
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    // Takes one comparison at most, so "1=1=1" leaves text over and fails unless bracketed. The 1
    // or 0 it gives can be used in further arithmetic.
    double comparison() {
        const double left = sum();
        if (take('=')) return left == sum() ? 1 : 0;
        if (take('>')) return left > sum() ? 1 : 0;
        return left;
    }

    // The loop groups from the left: 10-4-3 is 3, not 9.
    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The remainder keeps fractions and the sign of the left side: 5.5%2 is 1.5 and
                // -7%3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = comparison();
            if (!take(')')) fail();
            return value;
        }
        // The calls to `take` above have already dropped leading spaces, which `from_chars` would
        // not accept.
        if (!rest_.empty() && rest_[0] >= 'a') return named();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double named() {
        const std::string_view name = rest_.substr(0, rest_.find_first_of(" +-*/%()=>"));
        rest_.remove_prefix(name.size());
        // A variable hides a function of the same name. A function applies to the one factor after
        // it, so "floor(5)/2" is 2.5 and "floor(5/2)" is 2.
        if (const auto found = scope_.find(name); found != scope_.end()) return toReal(found->second);
        if (name == "floor") return std::floor(factor());
        if (name == "sin") return std::sin(factor() * std::numbers::pi / 180);
        if (name == "cos") return std::cos(factor() * std::numbers::pi / 180);
        if (name == "noise") return static_cast<double>(Hash(factor()).value() % 1000) / 1000;
        fail();
    }

    // Skips spaces even when the symbol does not match, so that none are left at the end for
    // `result` to reject.
    bool take(char symbol) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail() const { throw std::runtime_error(cat("cannot work out {", formula_, "}")); }

    std::string_view formula_;
    std::string_view rest_;
    const Attributes& scope_;
};

}  // namespace

// With i as 2, "x{i*10+5}" becomes "x25". A variable's text goes in unchanged, so it need not be a
// number, and is not searched for braces again. An opening brace that is never closed stays as it
// is.
std::string substitute(std::string_view text, const Attributes& scope) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const auto variable = scope.find(inside);
        result += text.substr(0, open);
        // Rounding to four decimals turns 2/3 into 0.6667 and hides small floating-point errors.
        result += variable != scope.end() ? variable->second
                                          : toPlain(std::round(Calculator(inside, scope).result() * 1e4) / 1e4);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace gorvane
