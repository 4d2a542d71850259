/*
 * Turns reward codes into changes to the saved state and into XML. grant splits a code at spaces,
 * parses each piece as a Token, then credits and reports it through grantToken, piece by piece, so
 * an unknown kind throws after earlier pieces were credited. shownReward parses the same pieces
 * but credits nothing.
 */
#include "standin/core/Rewards.h"

#include <stdexcept>
#include <string>

#include "standin/core/Rules.h"
#include "standin/core/Text.h"
#include "standin/core/Writers.h"

namespace standin {
namespace {

struct Token {
    // "c101*2" gives kind c, id 101, amount 2, as toInt stops at the first character that is no
    // digit. For the same reason "h12_13-4*1" still reads as id 12. Without a '*', the search
    // position wraps to 0 and the amount becomes 0.
    explicit Token(const std::string& text)
        : kind(text[0]), id(toInt(text.substr(1))), amount(toInt(text.substr(text.find('*') + 1))) {}

    bool isEquip() const { return kind == 'e' || kind == 'T'; }

    char kind;
    int id, amount;
};

void grantToken(Context& ctx, const Token& token, Xml out) {
    const auto stock = [&](Stock which, const char* name) {
        gain(ctx, which, token.amount);
        out.add(name).text(token.amount);
    };
    switch (token.kind) {
        case 'g': return stock(Stock::GOLD, "gold");
        case 'm': return stock(Stock::MANA, "mana");
        case '$': return stock(Stock::CASH, "cash");
        case 'H': return stock(Stock::MEDAL, "medal");
        case 'a': return stock(Stock::AP, "ap");
        case 'M':
            ctx.town.tgold += token.amount;
            out.add("mine").text(token.amount);
            return;
        case 'c':
            itemAmount(ctx, token.id) += token.amount;
            writeItem(ctx, out, token.id);
            return;
        // Tiers start at 1; one outside 1 to 4 throws.
        case 'C': ctx.player.cubes.at(token.id - 1) += token.amount; return writeCubes(ctx, out);
        case 'h':
            for (int i = 0; i < token.amount; ++i) writeHero(out, addHero(ctx, token.id));
            return;
        default:
            if (!token.isEquip()) throw std::runtime_error(std::string("unknown reward kind ") + token.kind);
            for (int i = 0; i < token.amount; ++i) writeEquip(out, addEquip(ctx, token.id));
    }
}

}  // namespace

Xml grant(Context& ctx, const std::string& code, Xml parent) {
    const Xml out = parent.child("rewarded");
    for (const std::string& text : split(code, ' ')) grantToken(ctx, Token(text), out);
    return out;
}

Xml grant(Context& ctx, const std::string& code) {
    return grant(ctx, code, ctx.answer);
}

std::string shownReward(const std::string& code) {
    std::string shown;
    for (std::string text : split(code, ' ')) {
        const Token token(text);
        // The '_' test leaves a piece that already carries its image and grade unchanged.
        if ((token.kind == 'h' || token.isEquip()) && text.find('_') == std::string::npos) {
            const Row model = World::get(token.isEquip() ? "equip" : "hero", token.id);
            // The piece needs its '*': inserting at npos throws.
            text.insert(text.find('*'), "_" + model.text("image") + "-" + model.text("grade"));
        }
        shown += (shown.empty() ? "" : " ") + text;
    }
    return shown;
}

}  // namespace standin
