#include "standin/pages/Page.h"

namespace standin {
namespace {

void deviceLogin(Context& ctx) {
    ctx.answer.set({{"version", "1.0.0"}, {"chat_server", ctx.root + "chat/"}, {"link", ctx.root + "web/update.html"}});
    ctx.answer.set({{"notice_page", ctx.root + "web/notice.html"}, {"event_page", ctx.root + "event/List.html"}});
    const Xml list = ctx.answer.add("v_list");
    for (const Row& tunable : World::rows("tunable")) list.add("v").copy(tunable);
    for (const auto& add : ctx.site.on_device_login) add(ctx);
}

void userLogin(Context& ctx) {
    const Xml heroes = ctx.answer.add("hero_list"), equips = ctx.answer.add("equip_list");
    const Xml items = ctx.answer.add("cash_item_list");
    for (const auto& add : ctx.site.on_user_login) add(ctx);
    for (const Hero& hero : ctx.state.heroes) writeHero(heroes, hero);
    for (const Equip& equip : ctx.state.equips) writeEquip(equips, equip);
    for (const auto& [id, amount] : ctx.state.items) writeItem(ctx, items, toInt(id));
    writeCubes(ctx, ctx.answer);
    writeTownEffect(ctx);
    writePlayer(ctx);
}

}  // namespace

void addAuthPages(Site& site) {
    site.openPage("auth/DeviceLogin", {"uid1", "uid2", "version", "provider"}, deviceLogin);
    site.openPage("auth/DeviceLogin2", {"uid1", "uid2", "version", "provider"}, deviceLogin);
    site.openPage("auth/UserLogin", {"uid1", "uid2"}, userLogin);
    site.openPage("auth/UserLogin2", {"uid1", "uid2", "provider", "platform", "user_data"}, userLogin);
    site.page("player/Data", {}, writePlayer);
}

}  // namespace standin
