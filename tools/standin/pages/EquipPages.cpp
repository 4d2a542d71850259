/*
 * Lets players wear, take off, sell, enhance, mix and enchant equipment. Wearing is recorded
 * twice, as hero_id on the piece and as the piece's id in the hero's slot, and both must change
 * together. Selling and mixing therefore accept only pieces that nobody wears, as removing a worn
 * one would leave its id behind in the hero's slot. The actions check the request, change the
 * pieces, and write the results and then the player into the answer.
 */
#include <string>
#include <vector>

#include "standin/pages/Page.h"
#include "standin/social/Armoury.h"
#include "standin/social/Store.h"

namespace standin {
namespace {

constexpr int MAX_GRADE = 7;
constexpr int MAX_MAGIC = 4;
constexpr size_t MIX_MATERIALS = 4;
constexpr int MIX_MEDALS = 200;
constexpr int MIX_ITEM = 50;
constexpr double MIX_RISE_CHANCE = 0.5;

// Any type other than Weapon and Armor lands in slot 2.
int slotOf(const Equip& equip) {
    const std::string type = equip.model().text("type");
    return type == "Weapon" ? 0 : type == "Armor" ? 1 : 2;
}

// A god_type of 0 fits heroes of every god. Only grades 5 and 6 ask for a hero of at least the
// same grade: a grade 4 hero is refused a grade 5 piece but may wear one of grade 4 or 7.
bool suits(const Equip& equip, const Hero& hero) {
    const int god = equip.model().integer("god_type"), grade = equip.grade();
    return (god == 0 || god == hero.model().integer("god")) && (hero.grade() >= grade || grade < 5 || grade > 6);
}

// Overwrites the slot without looking at what it held, so the caller must first release any piece
// there.
void putOn(Equip& equip, Hero& hero) {
    equip.hero_id = hero.id;
    hero.equip[slotOf(equip)] = equip.id;
}

Equip& unworn(Context& ctx, int id) {
    Equip& equip = ownedEquip(ctx, id);
    require(equip.hero_id == 0, "invalid_equip");
    return equip;
}

void modelList(Context& ctx) {
    const Xml list = ctx.answer.add("equip_model_list");
    for (const Row& row : World::rows("equip")) {
        list.add("equip_model").copy(row, {"id", "name", "desc", "type", "grade", "god_type", "image"});
    }
}

void wear(Context& ctx) {
    Equip& equip = unworn(ctx, ctx.integer("equip_id"));
    Hero& hero = ownedHero(ctx, ctx.integer("hero_id"));
    require(suits(equip, hero), "invalid_equip");
    // Slot value 0 means empty. The old piece must be released before putOn overwrites its id, or
    // it would go on naming a hero who no longer wears it.
    if (const int worn = hero.equip[slotOf(equip)]) {
        Equip& replaced = ownedEquip(ctx, worn);
        replaced.hero_id = 0;
        writeEquip(ctx.answer, replaced, "unequip");
    }
    putOn(equip, hero);
    writeHero(ctx.answer, hero);
    writeEquip(ctx.answer, equip);
    writePlayer(ctx);
}

void takeOff(Context& ctx) {
    Equip& equip = ownedEquip(ctx, ctx.integer("equip_id"));
    require(equip.hero_id != 0, "invalid_equip");
    require(hasRoomForEquip(ctx.state), "max_count_equip");
    // The hero has to be fetched while hero_id still names it, since the next line clears both
    // ends of the link.
    Hero& hero = ownedHero(ctx, equip.hero_id);
    equip.hero_id = hero.equip[slotOf(equip)] = 0;
    writeHero(ctx.answer, hero);
    writeEquip(ctx.answer, equip);
    writePlayer(ctx);
}

// The caller chooses the element that receives the sold pieces: the answer itself for a single
// sale, a list inside it for a multiple one.
void sell(Context& ctx, Xml sold) {
    require(ctx.has("equip_id"), "invalid_equip");
    for (const int id : ctx.integers("equip_id")) {
        // This refers to the owned piece itself, so its price and description are taken before it
        // is removed.
        const Equip& equip = unworn(ctx, id);
        gain(ctx, Stock::GOLD, sellPrice(equip));
        writeEquip(sold, equip);
        removeEquip(ctx, id);
    }
    writePlayer(ctx);
}

/// The shop item whose price a sure enhancement costs: the Korean edition has one for all the lower grades.
int sureEnhanceItem(Context& ctx, int grade) {
    // Grade 5 costs item 53 and higher grades item 54. Below that the Korean edition uses 51, and
    // otherwise grade 3 gives 54 + 3 = 57.
    if (grade >= 5) return grade == 5 ? 53 : 54;
    return ctx.section<Store>().korean ? 51 : 54 + grade;
}

void enhance(Context& ctx) {
    Equip& equip = ownedEquip(ctx, ctx.integer("equip_id"));
    // Equipment can catch up with the player but not pass: at player level 20 a piece goes from 19
    // to 20 and then stops.
    require(equip.level < ctx.player.level, "not_enough_level");
    const bool sure = ctx.text("use_cash") == "true";
    if (sure) {
        spend(ctx, Stock::CASH, itemCost(sureEnhanceItem(ctx, equip.grade())));
    } else {
        spend(ctx, Stock::MEDAL, enhanceCost(equip));
    }
    // A sure enhancement skips the roll. The price is already paid by now, so a failed try still
    // costs its medals.
    const bool success = sure || ctx.chance(enhanceRate(ctx.state));
    if (success) ++equip.level;
    writeEquip(ctx.answer.set("success", success), equip);
    writePlayer(ctx);
}

void mix(Context& ctx) {
    const std::vector<int> ids = ctx.integers("equip_id");
    require(ids.size() == MIX_MATERIALS, "invalid_mix_condition");
    // The first piece sets the grade for the rest. It is kept as a number because the pieces are
    // gone when the result is drawn.
    const int grade = unworn(ctx, ids[0]).grade();
    const Xml materials = ctx.answer.add("material_equip_list");
    for (const int id : ids) {
        const Equip& material = unworn(ctx, id);
        require(material.grade() == grade, "invalid_mix_condition");
        writeEquip(materials, material);
        removeEquip(ctx, id);
    }
    const bool sure = ctx.integer("cash") == 1;
    spend(ctx, sure ? Stock::CASH : Stock::MEDAL, sure ? itemCost(MIX_ITEM) : MIX_MEDALS);
    // Four grade 3 pieces become one of grade 4 on a rise, or else two of grade 3. Grade 7 cannot
    // rise, even when paid for with cash.
    const bool rises = grade < MAX_GRADE && (sure || ctx.chance(MIX_RISE_CHANCE));
    writeEquip(ctx.answer, addEquip(ctx, randomEquipModel(ctx, rises ? grade + 1 : grade)));
    if (!rises) writeEquip(ctx.answer.add("equip_list"), addEquip(ctx, randomEquipModel(ctx, grade)));
    writePlayer(ctx);
}

void addMagicStep(Equip& equip) {
    ++equip.magic;
    const bool armour = equip.model().text("type") == "Armor";
    // Recomputed from the total number of steps, not added to the old effect. Grade 4 at step 2
    // gives 2.5 * 4 * 2 = 20, with the prefix D* for armour and A* for the rest.
    equip.magic_effect = (armour ? "D*" : "A*") + Value(2.5 * equip.grade() * equip.magic).text;
}

void magic(Context& ctx) {
    Equip& equip = ownedEquip(ctx, ctx.integer("equip_id"));
    require(equip.grade() >= 3, "invalid_equip");
    require(equip.magic < MAX_MAGIC, "max_enhance");
    // The client sends the step it last saw, so a request repeated after a success no longer
    // matches and is not charged again.
    require(equip.magic == ctx.integer("equip_magic"), "invalid_data");
    // Comes before the payment because cubes and price go by the new step: a piece at step 1 pays
    // ValueMagic2.
    addMagicStep(equip);
    spendCubes(ctx, equip.magic, static_cast<int>(World::tunable("ValueMagic" + std::to_string(equip.magic))));
    writeEquip(ctx.answer, equip);
    writeCubes(ctx, ctx.answer);
    writePlayer(ctx);
}

void seed(Context& ctx, bool veteran) {
    if (!veteran) return;
    for (const Row& row : World::rows("veteran_equip")) {
        Equip& equip = addEquip(ctx, row.integer("model"), row.integer("level"));
        while (equip.magic < row.integer("magic")) addMagicStep(equip);
        // Slots count from 1 in the data. The heroes must already be deployed, so this seed has to
        // run after the one that deploys them.
        if (row.has("slot")) putOn(equip, ownedHero(ctx, ctx.player.deploy.at(row.integer("slot") - 1)));
    }
}

}  // namespace

void addEquipPages(Site& site) {
    site.on_seed.push_back(seed);
    site.openPage("model/EquipModelList", {}, modelList);
    site.page("equip/doEquip", {"equip_id", "hero_id"}, wear);
    site.page("equip/doUnequip", {"equip_id"}, takeOff);
    site.page("equip/doSell", {"equip_id"}, [](Context& ctx) { sell(ctx, ctx.answer); });
    site.page("equip/doSellMulti", {"equip_id"}, [](Context& ctx) { sell(ctx, ctx.answer.add("deleted_equip_list")); });
    site.page("equip/doEnhance", {"equip_id", "use_cash"}, enhance);
    site.page("equip/doEquipMix", {"equip_id", "cash"}, mix);
    site.page("equip/doEquipMagic", {"equip_id", "equip_magic"}, magic);
}

}  // namespace standin
