/*
 * Takes an XML answer apart and writes it anew, harming it on the way. Each child of the root goes
 * through a recursive writer, which lets the dice decide at every element and attribute whether
 * harm strikes, and which. All draws come from one generator, so an added or moved draw changes
 * what follows for the same seed.
 */
#include "robust/Spoiler.h"

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

/// Of the elements, by round; 0 stands for all those in one child of the root.
constexpr int PERCENTS[] = {33, 100, 0, 10};

const std::vector<std::string>& valuesOf(Spoiler::Harm harm) {
    static const std::map<Spoiler::Harm, std::vector<std::string>> VALUES = {
        {Spoiler::Harm::junk,
         {"", " ", "NaN", "abc", "1.5", "0x1F", "<b><font size='9999'>$1 %s &", "../../x", "*_-* _", "😀용",
          "\xff\xfe"}},
        {Spoiler::Harm::huge,
         {"2147483647", "2147483648", "4294967295", "1000000000", "99999999999999999999", "1e308", "Infinity",
          "C2147483647_2147483647-2147483647*2147483647", std::string(600, '9')}},
        {Spoiler::Harm::negative, {"-1", "-2", "-0.5", "-1000000", "-2147483648", "-1e308", "h-1_-1--1*-1"}},
        {Spoiler::Harm::unknown, {"0", "7", "19", "255", "98765", "Unheard", "Z9*9"}}};
    return VALUES.at(harm);
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '<' ? "&lt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

}  // namespace

Spoiler::Spoiler(Harm harm, int round, unsigned seed) : harm_(harm), round_(round), dice_(seed) {}

std::string Spoiler::spoil(const std::string& body) {
    const std::vector<Xml> parts = Xml::parse(body).children();
    const int percent = PERCENTS[round_ % std::size(PERCENTS)];
    // The modulo waits for the loop, which an answer without children never enters, so nothing is
    // divided by zero. In round 2, with 7 drawn and three parts, part 1 is harmed throughout and
    // the others stay whole.
    const std::size_t chosen = dice_();
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += write(parts[i], percent == 0 && i == chosen % parts.size() ? 100 : percent);
    }
    return cat("<result>", out, "</result>");
}

std::string Spoiler::write(const Xml& element, int percent) {
    const std::optional<Harm> harm = roll(percent);
    if (harm == Harm::removed) return "";
    // What is doubled is not doubled again within, or the answer would grow beyond measure.
    if (harm == Harm::doubled) return element.markup() + element.markup();

    std::string out = cat("<", element.name());
    for (const auto& [name, value] : element.attributes()) {
        // A doubled attribute keeps its value, since one name twice in a tag is not well-formed.
        const std::optional<Harm> its_harm = roll(percent);
        if (its_harm != Harm::removed) out += cat(" ", name, "=\"", valueFor(its_harm, std::string(value)), "\"");
    }
    out += ">";
    for (const Xml& child : element.children()) out += write(child, percent);
    if (!element.hasElements()) out += valueFor(harm, element.text());
    return cat(out, "</", element.name(), ">");
}

std::optional<Spoiler::Harm> Spoiler::roll(int percent) {
    if (static_cast<int>(dice_() % 100) >= percent) return std::nullopt;
    // Mixed is 6, the last of the enum, so a draw of 8 gives 8 % 6 = 2, junk. A harm listed after
    // it would never be rolled.
    return harm_ == Harm::mixed ? static_cast<Harm>(dice_() % static_cast<int>(Harm::mixed)) : harm_;
}

std::string Spoiler::valueFor(std::optional<Harm> harm, const std::string& real) {
    if (!harm || harm == Harm::doubled) return escaped(real);
    // Removed and mixed have no list here and at() would throw: write() leaves out what is
    // removed, and roll() never gives mixed.
    const std::vector<std::string>& values = valuesOf(*harm);
    return escaped(values[dice_() % values.size()]);
}

}  // namespace gorvane
