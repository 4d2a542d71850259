/*
 * Builds a table of the client's requests, in named groups, with the steps that make a running
 * game send them. A row holds the page requested, a lead-up step, the step that sends the request
 * and, where the default will not do, a Tells value. Steps are closures joined with + and call(),
 * so building the table sends nothing; they act once they are handed a Game. A row's lead-up and
 * sending step work together through the client's static data, such as GameData and TempData, and
 * through the patched state of the server, so the lead-up has to run first and in the same game.
 */
#include "robust/Senders.h"

#include "game/control/OptionControl.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/Equip.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/Player.h"
#include "game/data/TempData.h"
#include "game/data/base/BuildBase.h"
#include "game/data/model/EventModel.h"
#include "game/data/model/GuildMember.h"
#include "game/data/model/Mail.h"
#include "game/display/popup/RecomPopup.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/BattleLogic.h"
#include "game/logic/CashLogic.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/EquipLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/GameServer.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/MailLogic.h"
#include "game/logic/MarketLogic.h"
#include "game/logic/NewShrineLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/logic/RankingLogic.h"
#include "game/logic/TownLogic.h"
#include "game/logic/WarLogic.h"
#include "platform/services/PushService.h"

namespace gorvane {
namespace {

using Step = Sender::Step;
using enum Sender::Tells;
using enum SenderGroup::Start;

// The words in which the table is written.

Step operator+(Step first, Step second) {
    // Both steps are captured by copy, since the operands are often temporaries that are gone when
    // the joined step runs. The parameters are plain Steps, so a lambda or a member such as
    // &Game::back may stand on one side and is converted.
    return [=](Game& game) {
        first(game);
        second(game);
    };
}

/// Calls into the client as a screen's handler does.
template <class Function, class... Args>
Step call(Function function, Args... args) {
    // The arguments are evaluated and copied while the table is built, before there is a game.
    // Whatever has to be looked up in GameData therefore belongs inside a lambda, as in call([] {
    // TownLogic::build(*GameData::getBuild(6)); }), and not in the argument list. A text literal
    // is kept as a bare pointer, which is fine because literals live as long as the program.
    return [=](Game& game) { game.run([=] { function(args...); }); };
}

Step tap(const std::string& target) {
    return [=](Game& game) { game.press(target); };
}

Step wait(double duration) {
    // The duration is given in seconds and turned into whole frames, a fraction being cut off.
    // Settling comes after the frames, so that it also covers what they set going.
    return [=](Game& game) {
        game.frames(static_cast<int>(seconds(duration)));
        game.settle();
    };
}

/// For a request that follows an animation.
Step awaiting(const std::string& page) {
    // The count is taken when this step begins, so a request sent by an earlier step does not
    // satisfy it. Put it after a tap whose request goes out some frames later; if the tap sent the
    // request at once, this would wait for a second one.
    return [=](Game& game) {
        const int sent = game.countSent(page);
        game.runUntil([&] { return game.countSent(page) > sent; }, page);
    };
}

Step on(const std::string& key) {
    // The half second of frames lets the page come up before the next step presses or calls
    // anything on it.
    return call(&PageControl::load, key) + wait(0.5);
}

Step given(const std::string& state) {
    // The patch alone changes the server's side; the reload afterwards has the client ask for the
    // player again. The order matters, as a reload before the patch would fetch the old state.
    // Steps that call patchState() directly go without this reload.
    return Step([=](Game& game) { game.server().patchState(state); }) + call(&PlayerLogic::reloadPlayer);
}

// Stands in the lead-up place of rows whose request needs no preparation.
const Step STAY = [](Game&) {};

/// Of the veteran's heroes of one template.
HeroPtr hero(int model_id, int nth = 0) {
    // The countdown moves on just for heroes of the right template, because && skips it for the
    // others. With hero(14, 1) the first hero of template 14 takes nth from 1 to 0 and the second
    // is returned.
    for (const HeroPtr& owned : GameData::hero_list) {
        if (owned->model_id == model_id && nth-- == 0) return owned;
    }
    // Callers dereference the result straight away, so a missing hero ends the step with an error
    // that names the template instead of handing back null.
    throw std::runtime_error(cat("no hero of template ", model_id));
}

/// The unworn pieces of those templates.
EquipLogic::Picks pieces(const std::set<int>& model_ids) {
    // Several copies of one template are all taken, in the order of the equip list. The result is
    // empty when none is unworn.
    EquipLogic::Picks found;
    for (const EquipPtr& piece : GameData::equip_list) {
        if (piece->hero_id == 0 && model_ids.contains(piece->model_id)) found.push_back(piece);
    }
    return found;
}

int piece(int model_id) {
    // With several copies the first in the equip list is chosen. If none is unworn, at() throws
    // std::out_of_range.
    return pieces({model_id}).at(0)->id;
}

Step selecting(int model_id) {
    // The hero is looked up when the step runs, as the hero list belongs to the running game. The
    // rows put this before on(), so that the choice is already made when the page loads.
    return call([=] { TempData::selected_hero = hero(model_id); });
}

/// A step of the login, which comes by itself once the player has done what the title asks for.
Sender loginStep(const std::string& page, Sender::Tells tells = BOTH, const Step& lead_up = STAY) {
    // Any count above zero will do, unlike in awaiting(): the login runs on by itself, and the
    // page may have been requested before this step begins. The title's own taps go into the
    // sending step, ahead of the wait, and the row's lead-up stays empty.
    const Step arrive = [page](Game& game) { game.runUntil([&] { return game.countSent(page) > 0; }, page); };
    return {page, STAY, lead_up + arrive, tells};
}

std::vector<Sender> login() {
    return {loginStep("auth/DeviceLogin2"), loginStep("auth/UserLogin2"), loginStep("quest/QuestList")};
}

std::vector<Sender> referencePages(const std::vector<std::string>& names) {
    std::vector<Sender> senders;
    // The names come without their folder: "HeroModelList" waits for model/HeroModelList. No taps
    // are needed, since these tables are fetched as part of the login.
    for (const std::string& name : names) senders.push_back(loginStep("model/" + name));
    return senders;
}

std::vector<Sender> koreanLogin() {
    // The popup has to be there before its buttons can be pressed, and both consents are given
    // before the login goes on.
    const Step agree = Step([](Game& game) { game.expect("AgreePopup"); }) + tap("btn_agree1") + tap("btn_agree2");
    // Carries on from the consents until the provider's button shows, so that the tap added below
    // finds it.
    const Step portal = agree + [](Game& game) { game.expect("btn_naver"); };
    return {loginStep("auth/DeviceLogin"), loginStep("auth/registerAfreeca", BOTH, portal + tap("btn_naver")),
            loginStep("auth/UserLogin", BOTH, &Game::passKoreanTitle)};
}

std::vector<Sender> newPlayer() {
    // Registering repeats this check in its lead-up, with the same name that is then registered.
    // Both rows first let 14 seconds of the intro pass.
    const Step checkName = call(&GameServer::chkUserName, "Leon");
    return {
        {"auth/doChkName", wait(14), checkName},
        {"auth/doRegister", wait(14) + checkName, call(&GameServer::doRegister, "Leon", 2)},
    };
}

std::vector<Sender> account() {
    const Step options = tap("btn_option");
    const Step referrals = call([] { PopupControl::open<RecomPopup>(); });
    // Raises the signal by hand with a made-up token, so the registration does not depend on a
    // real push service answering.
    const Step grantToken = call([] { PushService::instance().token_granted.updateWithParam("push-token-1234"); });
    // The attendance row patches the server without a reload, so its lead-up sends no player/Data.
    // For player/doRecom the name must be filled in before the tap, and the popup must already be
    // open for both.
    return {
        {"auth/updateProp", options, tap("mc_push_war"), FAILURE},
        {"auth/registerPush", STAY, grantToken, NOTHING},
        {"auth/PlatformLogout", options, call(&GameServer::gotoLogout), NOTHING},
        {"auth/unregisterUser", options, call(&GameServer::unregister)},
        {"player/doUpdateName", STAY, call(&GameServer::updateName, "Leon")},
        {"player/Data", STAY, call(&PlayerLogic::reloadPlayer), NOTHING},
        {"player/doAttendance", [](Game& game) { game.server().patchState(R"({"attendance":{"last_day":0}})"); },
         tap("btn_attendance"), NOTHING},
        {"player/doExternalJob", STAY, call(&CashLogic::doChocolateChk), FAILURE},
        {"player/doReviewChk", STAY, call(&PlayerLogic::review_check, 0)},
        {"player/RecomList", referrals, call(&PlayerLogic::loadRecomList)},
        {"player/doRecom", referrals + [](Game& game) { game.fill("mc_req/text_name", "Solon"); },
         tap("RecomPopup/btn_recom")},
        {"player/doRecomReward", referrals, tap("row2/btn_get")},
    };
}

std::vector<Sender> quests() {
    // Wraps one quest into a patch and then opens the quest page, so that the page loads with the
    // quest already in that state. The quest {"id":22,"seq":2,"state":1} becomes
    // {"quests":[{"id":22,"seq":2,"state":1}]}.
    const auto at = [](const std::string& quest) { return given(cat(R"({"quests":[)", quest, "]}")) + on("quest"); };
    // Sets both sides by hand, as nothing here reloads the player: the server gets the list of
    // building levels, whose sixth number is 10, and the client's building 6 gets level 10 to
    // match. Change the two together.
    const Step fortressBuilt = [](Game& game) {
        game.server().patchState(R"({"town":{"build":[8,15,16,7,10,10]}})");
        GameData::getBuild(6)->level = 10;
    };
    // Quest 22 is put into state 1, 2 or 3 to suit the check that is called, and for the ready
    // check it also gets its counts. Completion uses quest 21 as the account already has it.
    return {
        {"quest/doCheckIntro", at(R"({"id":22,"seq":2,"state":1})"), call(&QuestLogic::checkIntro, 22), NOTHING},
        {"quest/doCheckAccept", at(R"({"id":22,"seq":2,"state":2})"), call(&QuestLogic::checkAccept, 22), FAILURE},
        {"quest/doCheckReach", fortressBuilt, call(&QuestLogic::questReachCheckFull), FAILURE},
        {"quest/doCheckReady", at(R"({"id":22,"seq":2,"state":3,"counts":[5,0,0,0]})"),
         call(&QuestLogic::checkReady, 22), FAILURE},
        {"quest/doCheckComplete", on("quest"), call(&QuestLogic::checkComplete, 21)},
    };
}

std::vector<Sender> town() {
    const Step build = call([] { TownLogic::build(*GameData::getBuild(6)); });
    const Step research = call([] { TownLogic::research(*GameData::getResearch(4)); });
    // The same slot, 4, is chosen here before the page loads and passed to deploy() later; keep
    // the two numbers equal.
    const Step deploying = call([] { TempData::selected_deploy_idx = 4; });
    // Cancelling and completing need work under way, so their lead-ups start it first. For
    // completion the patch must come after the start, so that it is the end of the new work that
    // is moved to 1, and given() then brings that to the client.
    return {
        {"town/doBuild", on("build"), build},
        {"town/doBuildCancel", on("build") + build, call(&TownLogic::buildCancel)},
        {"town/doBuildComp", build + given(R"({"town":{"build_end":1}})"), call(&TownLogic::buildComp)},
        {"town/doResearch", on("research"), research},
        {"town/doResearchCancel", on("research") + research, call(&TownLogic::researchCancel)},
        {"town/doResearchComp", research + given(R"({"town":{"research_end":1}})"), call(&TownLogic::researchComp)},
        {"town/doCollectGold", on("mine"), call(&TownLogic::collectGold)},
        {"town/doCollectMana", on("mine"), call(&TownLogic::collectMana)},
        {"town/doTgoldMax", on("mine"), call(&CashLogic::tGoldMax)},
        {"town/doTmanaMax", on("mine"), call(&CashLogic::tManaMax)},
        {"town/doDeploy", deploying + on("deploy"), call([] { TownLogic::deploy(hero(32), 4); })},
        {"town/doSetSupport", on("fort"), call(&TownLogic::setSupport, 2)},
    };
}

std::vector<Sender> heroes() {
    // heroComp() takes no arguments, so its materials are handed over in TempData, just before the
    // call. They are the second hero of template 14 and the first of template 44, while
    // selecting(15) in the lead-up sets the hero to be composed.
    const Step compose = call([] {
        TempData::selected_comp_material = {hero(14, 1), hero(44)};
        TownLogic::heroComp();
    });
    // Works the same way with one material: hero 21 goes into hero 20, which the lead-up selects.
    // The two must be different heroes.
    const Step fuse = call([] {
        TempData::selected_material_hero = hero(21);
        TownLogic::heroMix();
    });
    return {
        {"hero/doSell", on("hero"), call([] { TownLogic::heroSell(*hero(20)); })},
        {"hero/doMultiSell", on("hero"), call([] {
             // Both heroes are looked up before the sale begins, so neither search is affected by
             // the other hero being sold.
             TownLogic::hero_sell_multi({hero(20), hero(15)});
         })},
        {"hero/doComp", selecting(15) + on("hero_comp"), compose},
        {"town/doHeroMix", selecting(20) + on("hero_mix"), fuse, REFUSAL},
        {"hero/doEvolve", selecting(21) + on("hero_evolve"), call([] { TownLogic::heroEvolve(*hero(21)); })},
        {"hero/doEvolveFixed", selecting(20) + on("hero_evolve"), call([] { TownLogic::heroEvolveFixed(*hero(20)); })},
        {"town/doTradeCube", on("hero"), call(&TownLogic::tradeCube, 3)},
        {"player/doBuyHeroSlot", on("hero"), call(&TownLogic::heroSlot)},
    };
}

std::vector<Sender> equipment() {
    const Step wardrobe = selecting(38) + on("hero_equip");
    // Searches the pieces by the hero who wears them. Hero 38 must wear at least one, since the
    // result is dereferenced without a look at the end of the list; with several, the first in the
    // list is taken off.
    const Step takeOff = call([] {
        const auto& all = GameData::equip_list;
        EquipLogic::unequip((*std::ranges::find(all, hero(38)->id, &Equip::hero_id))->id);
    });
    return {
        {"equip/doEquip", wardrobe, call([] { EquipLogic::equip(piece(11), hero(38)->id); })},
        {"equip/doUnequip", wardrobe, takeOff},
        {"equip/doSell", on("equip"), call([] { EquipLogic::sell(piece(11)); })},
        {"equip/doSellMulti", on("equip"), call([] {
             // Sells all unworn copies of both templates, so the number of pieces follows from the
             // account and is not fixed at two.
             EquipLogic::sell_multi(pieces({11, 12}));
         })},
        {"equip/doEnhance", on("equip"), call([] { EquipLogic::enchan(piece(11), true); })},
        {"equip/doEquipMix", on("equip"), call([] {
             // As with selling, all unworn copies of the four templates go in, and the count
             // depends on what the account owns.
             EquipLogic::equip_mix(pieces({11, 12, 25, 26}), true);
         })},
        {"equip/doEquipMagic", on("equip"), call([] { EquipLogic::equip_magic(piece(32), 0); })},
    };
}

std::vector<Sender> shop() {
    // The item is read from the shop list when the step runs, and at(0) throws if that list is
    // empty. The half second afterwards leaves room for a request that does not go out within the
    // call itself.
    const Step buyRunes = call([] { MarketLogic::purchase(GameData::cash_item_shop_rune.at(0)); }) + wait(0.5);
    // For cash/doCashUse the player's ap is first set to 0 on the server and reloaded, so the item
    // is bought and used with none left.
    return {
        {"cash/doShop", on("shop"), call(&CashLogic::shop, 101)},
        {"cash/doUse", on("shop"), call(&CashLogic::cashUse, 301)},
        {"cash/doCashUse", given(R"({"player":{"ap":0}})"), call(&CashLogic::cashBuyAndUse, 4)},
        {"cash/doPurchase", on("shop"), buyRunes},
        {"cash/GambleList", on("gacha"), call(&GachaLogic::gameble_info)},
        {"cash/doGacha", on("gacha"), call(&GachaLogic::gacha, 2, 0)},
        {"cash/doEquipGacha", on("shrine_new"), call(&NewShrineLogic::equipGacha, 11, 0)},
    };
}

std::vector<Sender> battles() {
    // Together with the half second in on(), the map gets two and a half seconds before a target
    // is tapped or a call is made.
    const Step map = on("battle_map") + wait(2);
    const auto grudge = [map](int type) {
        // The id 7 and the rival 160 must agree with the arguments of counter() and revenge()
        // below. Type 1 is used for the counter and type 2 for the revenge. The patch comes before
        // the map, so that the map opens with the grudge in place.
        return given(cat(R"({"targets":{"grudges":[{"id":7,"rival":160,"until":2e9,"type":)", type, "}]}}")) + map;
    };
    // Goes the player's way through the map: choose the target, give its window a second to open,
    // then press the battle button. The last quarter second leaves time for the request to follow.
    const Step attackNpc = tap("targets/item1") + wait(1) + tap("mc_btn_battle") + wait(0.25);
    return {
        {"battle/BattleList", map, call(&BattleLogic::loadBattleList)},
        {"battle/doRefreshList", map, call(&BattleLogic::refreshListWithAp)},
        {"battle/RevengeList", map, call(&BattleLogic::loadRevengeList, 1), REFUSAL},
        {"battle/doBattle", map, call(&BattleLogic::pvp, 160)},
        {"battle/doCounter", grudge(1), call(&BattleLogic::counter, 160, 7)},
        {"battle/doRevenge", grudge(2), call(&BattleLogic::revenge, 160, 7)},
        {"battle/doNpcBattle", map, attackNpc},
        {"town/doSettle", map, tap("targets/item2")},
    };
}

std::vector<Sender> labyrinthAndRankings() {
    // The event's number is read inside the lambda, because it is known once a game has loaded its
    // data and not while the table is built.
    const Step eventBattle = call([] { BattleLogic::eventDungeon(1, GameData::event.id); });
    return {
        {"dungeon/doBattle", on("taros"), call(&BattleLogic::dungeon, 1)},
        {"event/doBattle", on("taros"), eventBattle},
        {"event/EventInfo", on("taros"), call(&EventLogic::reqEventInfo), NOTHING},
        {"event/RankList", on("taros"), call(&EventLogic::requestEventRankingPopup), FAILURE},
        {"event/doGacha", given(R"({"event":{"coin":9000}})") + on("taros"), call(&EventLogic::reqEventGacha)},
        {"player/RankList", STAY, call(&RankingLogic::requestRankingPopup), FAILURE},
        {"guild/RankingList", call(&RankingLogic::requestRankingPopup), call(&RankingLogic::requestGuildRanking),
         FAILURE},
    };
}

std::vector<Sender> raid() {
    const Step lair = on("raid");
    // The patches come before the page is opened, so that it already shows no rp left, or 9000
    // coins to spend.
    return {
        {"raid/RaidInfo", lair, call(&RaidLogic::raidMainInfo), NOTHING},
        {"raid/RaidPlayerData", lair, call(&RaidLogic::raidPlayerInfo), NOTHING},
        {"raid/RaidBossInfo", lair, call(&RaidLogic::raidBossInfo), NOTHING},
        {"raid/RankList", lair, call(&RaidLogic::requestRaidRankingPopup), FAILURE},
        {"raid/doBattle", lair, call(&BattleLogic::raid)},
        {"raid/doBuyRp", given(R"({"raid":{"rp":0}})") + lair, call(&RaidLogic::doBuyRp, 2)},
        {"raid/doGacha", given(R"({"raid":{"coin":9000}})") + lair, call(&RaidLogic::reqRaidGacha)},
    };
}

std::vector<Sender> arena() {
    // Joining is followed by a step back, so that the next tap meets the arena page and not
    // whatever the join has opened.
    const Step joined = on("arena") + call(&ArenaLogic::entryJoin) + &Game::back;
    // Waits for the choice to become ready, picks the first button, then keeps running frames
    // until the battle is requested, since that request follows the tap with a delay.
    const Step pick = wait(3.5) + tap("pick/btn_1") + awaiting("arena/doBattle");
    // Gives up a run that has two wins. The wins are patched in first, as giving up ends the run,
    // and reward() is called after it. It has to follow joined, without which there is no run to
    // give up.
    const Step gaveUp = given(R"({"arena":{"win":2}})") + call(&ArenaLogic::progressGiveup) + &Game::back;
    return {
        {"arena/ArenaData", on("arena"), call(&ArenaLogic::requestData), FAILURE},
        {"arena/doJoin", on("arena"), call(&ArenaLogic::entryJoin)},
        {"arena/doList", joined, tap("ArenaPage/btn_battle") + awaiting("arena/doList")},
        {"arena/doBattle", joined + call(&ArenaLogic::progressBattle), pick},
        {"arena/doGiveup", joined, call(&ArenaLogic::progressGiveup)},
        {"arena/doReward", joined + gaveUp, call(&ArenaLogic::reward)},
    };
}

std::vector<Sender> guildHome() {
    // The guild is requested after the page is opened, so that the roster is loaded before a row
    // picks a member from it.
    const Step home = on("guild") + call(&GuildLogic::requestGuild);
    // Makes a step that trades with the first member, other than the player, whose given field has
    // the given value: req_state 0 for asking, ack_state 1 for answering.
    const auto withMember = [](int GuildMember::*state, int value, void (*trade)(int)) {
        return call([=] {
            // The roster is kept in a local variable because the iterator found points into it. At
            // least one member must fit, as the iterator is dereferenced at once.
            const auto roster = GuildLogic::roster();
            const auto fits = [=](const auto& member) { return !member->isPlayer() && (*member).*state == value; };
            trade((*std::ranges::find_if(roster, fits))->player_id);
        });
    };
    return {
        {"guild/GuildData", home, call(&GuildLogic::requestGuild), FAILURE},
        {"guild/doGuildMod", home, call(&GuildLogic::modify, "open-sesame", "Row!", "We row.")},
        {"guild/doGuildReqTrade", home, withMember(&GuildMember::req_state, 0, &GuildLogic::reqTradeGuildMember)},
        {"guild/doGuildAckTrade", home, withMember(&GuildMember::ack_state, 1, &GuildLogic::ackTradeGuildMember)},
        {"guild/doGuildUpgrade", home, call(&GuildLogic::guildUpgrade, 142)},
        {"guild/doGuildDowngrade", home, call(&GuildLogic::guildDowngrade, 122)},
        {"guild/doGuildExile", home, call(&GuildLogic::guildExile, 142)},
        {"guild/doGuildAuth", home, call(&GuildLogic::guildAuth, 122)},
        {"guild/doInvite", home, call(&GuildLogic::guildInvite, "Solon")},
    };
}

std::vector<Sender> guildEntry() {
    const Step home = on("guild") + call(&GuildLogic::requestGuild);
    // With own_id 0 the player belongs to no guild, which listing, creating and joining start
    // from. The last two rows need the player's own guild and so use home instead.
    const Step outside = given(R"({"guilds":{"own_id":0}})") + on("guild_list");
    return {
        {"guild/GuildList", outside, call(&GuildLogic::requestGuildList)},
        {"guild/doGuildSearch", outside, call(&GuildLogic::requestGuildSearchList, "Delphi")},
        {"guild/doGuildCreate", outside, call(&GuildLogic::create, "Heroes", "HE", "open-sesame", "New")},
        {"guild/doGuildJoin", outside, call(&GuildLogic::join, 4, "7777")},
        {"guild/doSecGuild", given(R"({"guilds":{"grade":3}})") + home, call(&GuildLogic::reqGuildSec)},
        {"guild/doGuildBreak", home, call(&GuildLogic::reqGuildBreak)},
    };
}

std::vector<Sender> war() {
    // The lead-ups of the war build on one another: peace, then a declaration against guild 3,
    // then the map 32 seconds later, then a finished war. A change to an early one carries through
    // to all that follow it.
    const Step peace = on("guildwar_main");
    const Step declared = peace + call(&WarLogic::doDeclare, 3);
    const Step map = declared + wait(32) + on("guildwar_map");
    // Fights one battle and closes its result before the war's end is moved into the past. The
    // time is worked out when the step runs, for a time taken while the table is built would be
    // older than the war: epochNow() of 1700000000000 milliseconds gives end_at 1699999999.
    const Step over =
        map + call(&BattleLogic::guild_war) + call(&BattleLogic::battlePageEnded) + wait(1) + tap("ResultPage/btn") +
        [](Game& game) { game.server().patchState(cat(R"({"war":{"end_at":)", Loop::epochNow() / 1000 - 1, "}}")); };
    return {
        {"war/GuildWarStatus", STAY, call(&WarLogic::guildWarStatus), NOTHING},
        {"war/GuildList", peace, call(&WarLogic::warGuildList), FAILURE},
        {"war/doDeclare", peace, call(&WarLogic::doDeclare, 3)},
        {"war/WarData", declared, call(&WarLogic::reloadWar), NOTHING},
        {"war/WarBattlePlayer", map, call(&WarLogic::loadWarList)},
        {"war/War", map, call(&WarLogic::reloadOnWar), NOTHING},
        {"war/WarInfo", map, call(&WarLogic::warInfo), NOTHING},
        {"war/doBattle", map, call(&BattleLogic::guild_war)},
        {"war/getReward", over, call(&WarLogic::warReward), NOTHING},
    };
}

std::vector<Sender> mailAndChat() {
    const Step box = on("mail") + call(&MailLogic::requestList);
    // Finds the first mail with a reward still to claim. It needs the list that box has loaded,
    // with such a mail in it, so it is called inside the lambdas below and not while the table is
    // built.
    const auto gift = [] { return *std::ranges::find_if(*MailLogic::mail_list, &Mail::hasUnclaimedReward); };
    const Step readAll = call(&MailLogic::readAllMail, MailLogic::TYPE_MAIL);
    // Mails are read before they are deleted, and the step back leaves what reading them has
    // opened.
    const Step allRead = box + readAll + &Game::back;
    const Step deleteOne = call([] { MailLogic::deleteMail(MailLogic::TYPE_MAIL, MailLogic::mail_list->at(0)->id); });
    // Opening the page is itself what requests the list, so mail/MailList has on("mail") as its
    // sending step and no lead-up.
    return {
        {"mail/MailList", STAY, on("mail"), FAILURE},
        {"mail/MailDetail", box, call([=] { MailLogic::detail(gift()); })},
        {"mail/doReward", box, call([=] { MailLogic::rewardMail(*gift()); })},
        {"mail/doAllRead", box, readAll},
        {"mail/delMail", allRead, deleteOne},
        {"mail/delAllMail", allRead, call(&MailLogic::deleteAllMail, MailLogic::TYPE_MAIL)},
        {"mail/sendMail", box, call(&MailLogic::sendMail, "Laws", "Solon", "Send me yours.")},
        {"chat", on("chat"), call(&ChatLogic::chat, "Hail", "all"), NOTHING},
    };
}

}  // namespace

// Makes a fresh table on each call. A group gives its name, the point at which its senders start,
// the options of the game and the rows; a new group must be added here to be part of the table.
std::vector<SenderGroup> senderGroups() {
    const GameOptions korean{.lang = "ko", .provider = "afreeca"};
    // The server list comes first, so that not even the device login is sent before it can be spoiled.
    const GameOptions title{.pre_login = "/server_list.xml"};
    // Joins the two sets of options above: the Korean login needs the provider and also has to
    // stop before the server list.
    const GameOptions korean_title{.lang = "ko", .pre_login = "/server_list.xml", .provider = "afreeca"};
    return {
        {"Login", TITLE, title, login()},
        {"KoreanLogin", TITLE, korean_title, koreanLogin()},
        {"TownTables", TITLE, title,
         referencePages({"BuildModelList", "ResearchModelList", "ResearchNumModelList", "CashItemModelList",
                         "WarRewardModelList"})},
        {"HeroTables", TITLE, title,
         referencePages(
             {"CardLevelModelList", "HeroModelList", "EquipModelList", "DungeonModelList", "DungeonEventModel"})},
        {"NewPlayer", INTRO, {.account = "new"}, newPlayer()},
        {"Account", TOWN, korean, account()},
        {"Quests", TOWN, {}, quests()},
        {"Town", TOWN, {}, town()},
        {"Heroes", TOWN, {}, heroes()},
        {"Equipment", TOWN, korean, equipment()},
        {"Shop", TOWN, {}, shop()},
        {"Battles", TOWN, {}, battles()},
        {"LabyrinthAndRankings", TOWN, korean, labyrinthAndRankings()},
        {"Raid", TOWN, korean, raid()},
        {"Arena", TOWN, {}, arena()},
        {"GuildHome", TOWN, {}, guildHome()},
        {"GuildEntry", TOWN, {}, guildEntry()},
        {"War", TOWN, korean, war()},
        {"MailAndChat", TOWN, {}, mailAndChat()},
    };
}

}  // namespace gorvane
