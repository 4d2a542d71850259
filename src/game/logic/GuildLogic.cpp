/*
 * Sends the guild requests and folds their answers into the shared statics. The public methods do
 * little but name the request and its parameters; the handlers above them do the work once the
 * answer arrives. A handler writes its data first and signals last, because listeners read the
 * statics when the signal comes. The roster is held twice, as a list and as a map by player id
 * that share their records, so whatever adds or removes a member has to change both.
 */
#include "game/logic/GuildLogic.h"

#include <set>
#include <string_view>

#include "game/common/net/Comm.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Lookup.h"
#include "game/data/TempData.h"
#include "game/display/page/bg/GuildPage.h"
#include "game/display/popup/base/SimplePopup.h"
#include "game/display/popup/guild/SupportPopup.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/QuestLogic.h"
#include "platform/base/Renew.h"
#include "platform/text/WrittenText.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

// The popup reads its text as HTML, so the name is escaped; otherwise a "<" in it would be taken
// as markup.
void tellAbout(std::string_view key, const std::string& player_name) {
    PopupControl::open<SimplePopup>(L::g(key, escapeHtml(player_name)), nullptr, TextKind::html);
}

// Serves the plain directory and the search alike, so a search result replaces the list held
// before.
void directoryLoaded(const Xml& answer) {
    GuildLogic::playerGuild.setData(answer.child("player_guild"));
    GuildLogic::guild_list = bindAll<Guild>(answer.rows("guild_list", "guild"));
    GuildLogic::list_updater.update();
}

/// Members keep their records, and so their places and their listeners, for as long as they are listed.
void mergeRoster(const std::vector<Xml>& elements) {
    auto& roster = GuildLogic::member_list;
    if (!roster) roster.emplace();
    // The ids in this answer; whoever is held but not among them is dropped at the end.
    std::set<int> listed;
    for (const Xml& element : elements) {
        const int player_id = element.integer("player_id");
        listed.insert(player_id);
        // For an unknown id this puts a null entry in the map, which the next line fills with the
        // record that also goes on the list. A player who appears twice in the answer is found the
        // second time and only bound again.
        auto& member = GuildLogic::member_map[player_id];
        if (!member) member = roster->emplace_back(std::make_shared<GuildMember>());
        member->setData(element);
    }
    // With 1, 2 and 3 held and 2 and 4 in the answer, 2 keeps its record, 4 has been appended, and
    // 1 and 3 go, here and from the map. The test reads the id from the record, so it has to
    // follow `setData`.
    std::erase_if(*roster, [&](const auto& member) { return !listed.contains(member->player_id); });
    std::erase_if(GuildLogic::member_map, [&](const auto& entry) { return !listed.contains(entry.first); });
}

// The one path by which the whole guild is loaded. `then` is copied into the handler, since the
// answer comes after this function has returned, and it runs when everything is in place.
void loadGuildData(Loading loading, Callback<> then = {}) {
    const auto loaded = [then](const Xml& answer) {
        // An answer without both parts changes nothing, and `then` does not run either.
        if (!answer.has("guild") || !answer.has("player_guild")) return;
        // Read before `setData` overwrites it; the chat logs in again only when the id has
        // changed, not at each reload.
        const int previous_id = GuildLogic::guild.id;
        GuildLogic::guild.setData(answer.child("guild"));
        // The ranking's own line shows this, and a guild joined or founded since login has a rank of its own.
        if (GuildLogic::guild.rank > 0) GameData::guild_rank = GuildLogic::guild.rank;
        if (GuildLogic::guild.id != previous_id) ChatLogic::login();
        GuildLogic::playerGuild.setData(answer.child("player_guild"));
        mergeRoster(answer.rows("member_list", "player_guild"));
        // The signal stands for the roster as well, so it waits until the members are merged.
        GuildLogic::guild.update();
        then();
    };
    Comm::request("guild/GuildData", loaded, {}, {.loading = loading});
}

// Founding and joining both end here. Guild and roster are not taken from this answer; the handler
// only updates the player and the quest and loads the guild page.
void entryLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    QuestLogic::progressUpdate(answer);
    PageControl::load("guild");
}

void modifyLoaded(const Xml& answer) {
    GuildLogic::guild.setData(answer.child("guild"));
    GameData::updatePlayer(answer);
    GuildLogic::guild.update();
}

// `earned` picks the player's value that the trade raises, gold for a request and ap for an
// acknowledgement. The reward is the difference across the update: gold going from 500 to 650
// stores 150. Reading `before` any later would make it 0.
void tradeLoaded(const Xml& answer, int Player::*earned, void (GuildPage::*play_effect)()) {
    const double before = GameData::player.*earned;
    GameData::updatePlayer(answer);
    TempData::guild_trade_reward = toInt(GameData::player.*earned - before);
    QuestLogic::progressUpdate(answer);
    PageControl::load("guild");
    // Looked up after the load, and null when there is no such page, in which case the effect is
    // left out.
    if (GuildPage* page = PageControl::getPage<GuildPage>("guild")) (page->*play_effect)();
}

// Shared by disbanding and leaving. The roster becomes present but empty, not absent, and the map
// is cleared with it so that no former member can still be found.
void departureLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    GuildLogic::member_list.emplace();
    GuildLogic::member_map.clear();
    PageControl::load("guild_list");
}

// Does nothing when the element is missing or the player is not on the roster. The signal is the
// member's own, apart from that of the guild.
void takeGrade(const Xml& element) {
    const auto member = element ? GuildLogic::findMember(element.integer("player_id")) : nullptr;
    if (!member) return;
    member->grade = element.integer("grade");
    member->update();
}

// Here `player_guild` is the member whose grade changed, so it goes to the roster and not to
// `playerGuild`.
void gradeLoaded(const Xml& answer) {
    takeGrade(answer.child("player_guild"));
    GameData::updatePlayer(answer);
    GuildLogic::guild.setData(answer.child("guild"));
    GuildLogic::guild.update();
}

void exileLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    // In this answer `player_guild` is the exiled member. Without it nobody is removed and no
    // popup opens, but the guild still signals.
    if (const Xml exiled = answer.child("player_guild")) {
        GuildLogic::removeGuildMember(exiled.integer("player_id"));
        tellAbout("UI_TEXT.POPUP_GUILD_MEMBER.EXILE_DONE", bounded(exiled.text("player_name"), Written::name));
    }
    GuildLogic::guild.update();
}

void transferLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    GuildLogic::guild.setData(answer.child("guild"));
    // Here `player_guild` is the player's own membership and `member_guild` the successor's. The
    // own grade is held in `playerGuild` and in the roster's record, so both are written.
    GuildLogic::playerGuild.setData(answer.child("player_guild"));
    takeGrade(answer.child("player_guild"));
    if (const Xml successor = answer.child("member_guild")) {
        takeGrade(successor);
        tellAbout("UI_TEXT.POPUP_GUILD_AUTH.AUTH_DONE", bounded(successor.text("player_name"), Written::name));
    }
    GuildLogic::guild.update();
}

void invitationLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    tellAbout("UI_TEXT.POPUP_GUILD_INVITE.INVITE_DONE", bounded(answer.text("user_name"), Written::name));
}

}  // namespace

void GuildLogic::requestGuildList() {
    Comm::action("guild/GuildList", &directoryLoaded);
}

void GuildLogic::requestGuildSearchList(const std::string& search_name) {
    Comm::action("guild/doGuildSearch", &directoryLoaded, {{"search_name", search_name}});
}

void GuildLogic::create(const std::string& name, const std::string& shortcut, const std::string& password,
                        const std::string& desc) {
    Comm::action("guild/doGuildCreate", &entryLoaded,
                 {{"name", name},
                  {"shortcut", shortcut},
                  {"password", password},
                  {"desc", desc},
                  {"quest", QuestLogic::progress("GuildJoin")}});
}

void GuildLogic::join(int guild_id, const std::string& password) {
    Comm::action("guild/doGuildJoin", &entryLoaded,
                 {{"guild_id", guild_id}, {"password", password}, {"quest", QuestLogic::progress("GuildJoin")}});
}

void GuildLogic::modify(const std::string& password, const std::string& notice, const std::string& desc) {
    Comm::action("guild/doGuildMod", &modifyLoaded, {{"notice", notice}, {"password", password}, {"desc", desc}});
}

void GuildLogic::requestGuild() {
    loadGuildData(Loading::shown);
}

void GuildLogic::reloadGuild() {
    loadGuildData(Loading::none);
}

// The popup opens from the handler, after the roster has been merged, and not at all if the answer
// lacks the guild.
void GuildLogic::requestGuildSupport() {
    loadGuildData(Loading::shown, [] { PopupControl::open<SupportPopup>(); });
}

void GuildLogic::reqTradeGuildMember(int recv_player_id) {
    // The lambda fixes which value and which effect belong to this side of the trade, as the
    // handler takes only the answer.
    const auto loaded = [](const Xml& answer) { tradeLoaded(answer, &Player::gold, &GuildPage::playReqEffect); };
    Comm::action("guild/doGuildReqTrade", loaded,
                 {{"recv_player_id", recv_player_id}, {"quest", QuestLogic::progress("GuildReqTrade")}});
}

void GuildLogic::ackTradeGuildMember(int send_player_id) {
    const auto loaded = [](const Xml& answer) { tradeLoaded(answer, &Player::ap, &GuildPage::playAckEffect); };
    Comm::action("guild/doGuildAckTrade", loaded,
                 {{"send_player_id", send_player_id}, {"quest", QuestLogic::progress("GuildAckTrade")}});
}

void GuildLogic::reqGuildBreak() {
    Comm::action("guild/doGuildBreak", &departureLoaded);
}

void GuildLogic::reqGuildSec() {
    Comm::action("guild/doSecGuild", &departureLoaded);
}

void GuildLogic::guildUpgrade(int member_id) {
    Comm::action("guild/doGuildUpgrade", &gradeLoaded, {{"member_id", member_id}});
}

void GuildLogic::guildDowngrade(int member_id) {
    Comm::action("guild/doGuildDowngrade", &gradeLoaded, {{"member_id", member_id}});
}

void GuildLogic::guildExile(int member_id) {
    Comm::action("guild/doGuildExile", &exileLoaded, {{"member_id", member_id}});
}

void GuildLogic::guildAuth(int member_id) {
    Comm::action("guild/doGuildAuth", &transferLoaded, {{"member_id", member_id}});
}

void GuildLogic::guildInvite(const std::string& user_name) {
    Comm::action("guild/doInvite", &invitationLoaded, {{"user_name", user_name}});
}

// Unlike a full load, this accepts an answer without a guild and leaves roster and chat alone.
void GuildLogic::updateGuildData(const Xml& answer) {
    if (const Xml element = answer.child("guild")) {
        guild.setData(element);
        // A rank of 0 does not overwrite the one already known.
        if (guild.rank > 0) GameData::guild_rank = guild.rank;
    }
    playerGuild.setData(answer.child("player_guild"));
    guild.update();
}

// An unknown id is harmless, and the list may still be absent.
void GuildLogic::removeGuildMember(int player_id) {
    member_map.erase(player_id);
    if (member_list) std::erase_if(*member_list, [&](const auto& member) { return member->player_id == player_id; });
}

// Returns a copy of the list, so a caller can walk it while members come and go; the records
// themselves are shared.
std::vector<std::shared_ptr<GuildMember>> GuildLogic::roster() {
    return member_list.value_or(std::vector<std::shared_ptr<GuildMember>>());
}

std::shared_ptr<GuildMember> GuildLogic::findMember(int player_id) {
    return lookUp(member_map, player_id);
}

void GuildLogic::reset() {
    renew(guild, playerGuild, member_list, member_map, guild_list, list_updater);
}

}  // namespace gorvane
