/*
 * Handles logging in, registering, naming and linking a portal account. The device login sends
 * addresses and tunables, and the user login sends the whole state; both also run hooks through
 * which other pages add their part. The portal link and the push flags live in a section of their
 * own, apart from the player. Handlers refuse bad input through require and write the player last,
 * so that the answer shows their changes.
 */
#include <string>

#include "standin/pages/Page.h"

namespace standin {
namespace {

/// What is known of the user beside the game.
struct User {
    static constexpr const char* KEY = "user";
    /// One flag each: unused, guild war, events.
    std::string push = "111";
    // An empty id means that no portal account is linked; the login page judges by this alone.
    std::string portal_id, portal_number;
    STANDIN_SAVED(User, push, portal_id, portal_number)
};

void deviceLogin(Context& ctx) {
    ctx.answer.set({{"version", "1.0.0"}, {"chat_server", ctx.root + "chat/"}, {"link", ctx.root + "web/update.html"}});
    ctx.answer.set({{"notice_page", ctx.root + "web/notice.html"}, {"event_page", ctx.root + "event/List.html"}});
    const Xml list = ctx.answer.add("v_list");
    // Each attribute of a tunable becomes a field of its v element, save the one that copy leaves
    // out.
    for (const Row& tunable : World::rows("tunable")) list.add("v").copy(tunable);
    for (const auto& add : ctx.site.on_device_login) add(ctx);
}

void writeUserProp(Context& ctx) {
    ctx.answer.add("user_prop", {{"push", ctx.section<User>().push}});
}

void writeBelongings(Context& ctx) {
    const Xml heroes = ctx.answer.add("hero_list"), equips = ctx.answer.add("equip_list");
    const Xml items = ctx.answer.add("cash_item_list");
    for (const Hero& hero : ctx.state.heroes) writeHero(heroes, hero);
    for (const Equip& equip : ctx.state.equips) writeEquip(equips, equip);
    // Items are keyed by their id as text, hence the conversion.
    for (const auto& [id, amount] : ctx.state.items) writeItem(ctx, items, toInt(id));
}

void userLogin(Context& ctx) {
    // The hooks run first, so what they change is already in the lists and the player written
    // below.
    for (const auto& add : ctx.site.on_user_login) add(ctx);
    const User& user = ctx.section<User>();
    ctx.answer.set("is_platform", !user.portal_id.empty());
    if (!user.portal_id.empty()) ctx.answer.set({{"afreeca_id", user.portal_id}, {"platform_uid", user.portal_number}});
    writeUserProp(ctx);
    writeBelongings(ctx);
    writeCubes(ctx, ctx.answer);
    writeTownEffect(ctx);
    writePlayer(ctx);
}

// Serves as a page of its own and as the first step of registering and renaming. It changes
// nothing: a name that passes simply adds nothing to the answer.
void checkName(Context& ctx) {
    const std::string name = ctx.text("name");
    // The length is in bytes, not letters: of letters that take three bytes in UTF-8, ten fit.
    require(!name.empty() && name.size() <= 32, "invalid_name");
    require(name.find_first_of("<>\\\r\n\t") == std::string::npos, "exist_special_char");
    // The comparison is exact, so names that differ only in case count as different.
    for (const Row& rival : World::rows("rival")) require(rival.text("name") != name, "exist_user_name");
}

void registerPlayer(Context& ctx) {
    const int god = ctx.integer("god_type");
    // A player who already has a name has registered, so this can't be used to draw starting
    // heroes again.
    require(ctx.player.name.empty(), "invalid_access");
    require(god >= 1 && god <= 3, "no_god_selected");
    // The last of the checks, all of which come before the first change.
    checkName(ctx);
    ctx.player.name = ctx.text("name");
    ctx.player.god = god;
    const Xml heroes = ctx.answer.add("hero_list");
    // One hero of each grade from 3 down to 1, drawn for the chosen god.
    for (const int grade : {3, 2, 1}) writeHero(heroes, addHero(ctx, randomHeroModel(ctx, grade, god)));
    constexpr int TROWEL = 101;
    // The function gives access to the stored amount itself, so this adds to the stock; writeItem
    // then reports the new total.
    itemAmount(ctx, TROWEL) += 2;
    writeItem(ctx, ctx.answer.add("cash_item_list"), TROWEL);
    writePlayer(ctx);
}

void updateName(Context& ctx) {
    checkName(ctx);
    ctx.player.name = ctx.text("name");
    writePlayer(ctx);
}

void registerPortal(Context& ctx) {
    // With exceptions off, text that isn't JSON gives a discarded value, which contains nothing,
    // so the check below refuses it as well.
    const Json login = Json::parse(ctx.text("data"), nullptr, false);
    require(login.contains("USER_ID"), "invalid_data");
    // Accepts a number as well as text: 42 and "42" both give 42, and an absent member gives empty
    // text.
    const auto member = [&](const char* name) {
        const Json value = login.value(name, Json(""));
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    User& user = ctx.section<User>();
    user.portal_id = member("USER_ID");
    user.portal_number = member("memberNo");
}

void leavePortal(Context& ctx) {
    User& user = ctx.section<User>();
    user.portal_id = user.portal_number = "";
}

void updateProp(Context& ctx) {
    const std::string topic = ctx.text("type2");
    require(ctx.text("type1") == "push" && (topic == "war" || topic == "event"), "invalid_type");
    // The flags are single characters counted from 0: turning war off makes 111 into 101. The
    // first flag is never touched here.
    ctx.section<User>().push.at(topic == "war" ? 1 : 2) = ctx.integer("value") ? '1' : '0';
    writeUserProp(ctx);
}

}  // namespace

void addAuthPages(Site& site) {
    site.openPage("auth/DeviceLogin", {"uid1", "uid2", "version", "provider"}, deviceLogin);
    site.openPage("auth/DeviceLogin2", {"uid1", "uid2", "version", "provider"}, deviceLogin);
    site.openPage("auth/UserLogin", {"uid1", "uid2"}, userLogin);
    site.openPage("auth/UserLogin2", {"uid1", "uid2", "provider", "platform", "user_data"}, userLogin);
    site.openPage("auth/registerAfreeca", {"uid1", "uid2", "data"}, registerPortal);
    site.page("auth/PlatformLogout", {}, leavePortal);
    site.page("auth/doChkName", {"name"}, checkName);
    site.page("auth/doRegister", {"name", "god_type"}, registerPlayer);
    site.page("auth/unregisterUser", {"uid1", "uid2"}, [](Context& ctx) { ctx.startOver(false); });
    site.page("auth/registerPush", {"token"}, [](Context& ctx) { require(ctx.has("token"), "invalid_data"); });
    site.page("auth/updateProp", {"type1", "type2", "value"}, updateProp);
    site.page("player/doUpdateName", {"name"}, updateName);
}

}  // namespace standin
