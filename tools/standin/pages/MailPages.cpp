/*
 * Keeps the player's mailbox: lists letters, opens them, hands out their rewards, deletes them and
 * answers letters sent. The handlers work on the one list in the `Mailbox` section, and `heldMail`
 * turns a request's id into a reference to an entry or refuses it. `read` and `claimed` are
 * separate marks, so a letter can be read while its reward still waits, and `deleteFinished`
 * spares such letters. `seed` fills the box of an account, and `writeUnread` adds the unread count
 * to the player data.
 */
#include <algorithm>
#include <list>
#include <string>

#include "standin/battle/Rivals.h"
#include "standin/pages/Page.h"
#include "standin/social/Armoury.h"
#include "standin/social/Mailbox.h"

namespace standin {
namespace {

constexpr int ORDINARY_MAIL = 1;
constexpr size_t SUMMARY_BYTES = 54;

std::list<Mail>& mails(Context& ctx) {
    return ctx.section<Mailbox>().mails;
}

Mail& heldMail(Context& ctx, const char* parameter) {
    const auto found = std::ranges::find(mails(ctx), ctx.integer(parameter), &Mail::id);
    require(found != mails(ctx).end(), "invalid_id");
    return *found;
}

std::string summaryOf(const std::string& body) {
    // Cuts at the first line break or at 54 bytes, whichever comes first; with no break
    // `find_first_of` gives `npos`, which `min` replaces. A one-line body of up to 54 bytes comes
    // back whole.
    size_t end = std::min(body.find_first_of("\r\n"), SUMMARY_BYTES);
    if (end >= body.size()) return body;
    // Just the cut by length looks for a word's end: with blanks at 49 and 58, the summary keeps
    // bytes 0 to 48. Text without a blank is cut by length alone.
    if (const size_t blank = body.rfind(' ', end); end == SUMMARY_BYTES && blank != std::string::npos) end = blank;
    while (end > 0 && (body[end] & 0xC0) == 0x80) --end;  // never inside a UTF-8 sequence
    return body.substr(0, end) + "...";
}

Xml writeMail(Xml parent, const Mail& mail) {
    return parent.add("mail", {{"id", mail.id}, {"title", mail.title}, {"sender", mail.sender}})
        .set({{"summary", summaryOf(mail.body)}, {"mail_at", mail.sent_at}, {"is_read", mail.read}})
        .set({{"reward", shownReward(mail.reward)}, {"reward_etc", rewardName(mail.reward)}})
        .set(
            {{"reward_type", !mail.reward.empty()}, {"is_reward", !mail.reward.empty()}, {"get_reward", mail.claimed}});
}

// The first letter of a reward decides: `h` needs room for heroes, `e` room for equipment, and the
// rest, an empty reward included, need none.
bool hasRoomFor(const State& state, const Mail& mail) {
    if (mail.reward.starts_with('h')) return hasRoomForHeroes(state);
    return !mail.reward.starts_with('e') || hasRoomForEquip(state);
}

void mailList(Context& ctx) {
    const Xml list = ctx.answer.add("mail_list");
    for (const Mail& mail : mails(ctx)) {
        if (mail.id > ctx.integer("last_mail")) writeMail(list, mail);
    }
    writePlayer(ctx);
}

void open(Context& ctx) {
    Mail& mail = heldMail(ctx, "id");
    mail.read = true;
    writeMail(ctx.answer, mail).set("detail", mail.body);
    writePlayer(ctx);
}

void claim(Context& ctx) {
    Mail& mail = heldMail(ctx, "id");
    require(!mail.reward.empty(), "no_reward");
    require(!mail.claimed, "already_get_reward");
    // The emptiness check above must come first, as `reward[0]` picks the message here.
    require(hasRoomFor(ctx.state, mail), mail.reward[0] == 'h' ? "max_count_hero" : "max_count_equip");
    mail.read = mail.claimed = true;
    grant(ctx, mail.reward);
    writeMail(ctx.answer, mail);
    writePlayer(ctx);
}

/// Also claims every reward that there is room for.
void readAll(Context& ctx) {
    const Xml list = ctx.answer.add("mail_list");
    int count = 0;
    for (Mail& mail : mails(ctx)) {
        // Room is judged afresh for each letter, after the grants made for those before it. An
        // unread letter that finds no room is marked as read and keeps its reward for later.
        const bool claims = mail.hasUnclaimed() && hasRoomFor(ctx.state, mail);
        if (mail.read && !claims) continue;
        if (claims) grant(ctx, mail.reward);
        // `|=` keeps the mark of a letter whose reward was taken earlier.
        mail.claimed |= claims;
        mail.read = true;
        writeMail(list, mail);
        ++count;
    }
    ctx.answer.set("read_count", count);
    writePlayer(ctx);
}

void deleteOne(Context& ctx) {
    // The id is copied, since the reference from `heldMail` does not outlive the erasure.
    const int id = heldMail(ctx, "mail_id").id;
    std::erase_if(mails(ctx), [&](const Mail& mail) { return mail.id == id; });
    ctx.answer.set({{"mail_type", ORDINARY_MAIL}, {"mail_id", id}});
    writePlayer(ctx);
}

void deleteFinished(Context& ctx) {
    const auto finished = [](const Mail& mail) { return mail.read && !mail.hasUnclaimed(); };
    const Xml list = ctx.answer.set("mail_type", ORDINARY_MAIL).add("delete_list");
    for (const Mail& mail : mails(ctx)) {
        if (finished(mail)) list.add("id").text(mail.id);
    }
    std::erase_if(mails(ctx), finished);
    writePlayer(ctx);
}

/// A letter to oneself arrives; anyone else writes back at once.
void send(Context& ctx) {
    const std::string receiver = ctx.text("receiver"), title = ctx.text("title");
    require(!title.empty() && !ctx.text("msg").empty(), "invalid_data");
    if (receiver == ctx.player.name) {
        deliverMail(ctx, receiver, title, ctx.text("msg"));
    } else {
        require(static_cast<bool>(rivalNamed(receiver)), "no_exist_user");
        // The rival named as receiver becomes the sender of the reply; the player's own text is
        // not used in it.
        deliverMail(ctx, receiver, "Re: " + title, ctx.pick(World::rows("mail_reply")).content());
    }
    writePlayer(ctx);
}

void writeUnread(Context& ctx, Xml player) {
    player.set({{"unread_mail", std::ranges::count(mails(ctx), false, &Mail::read)}, {"unread_record", 0}});
}

void seed(Context& ctx, bool veteran) {
    for (const Row& row : World::rows(veteran ? "veteran_mail" : "new_mail")) {
        const std::string sender = row.has("sender") ? row.text("sender") : HERALD;
        Mail& mail = deliverMail(ctx, sender, row.text("title"), row.content(), row.text("reward"));
        // Moves the letter back in time: `hours_old` 2.5 makes it 9000 seconds older.
        mail.sent_at -= row.real("hours_old") * 3600;
        mail.read = row.has("read");
    }
}

}  // namespace

void addMailPages(Site& site) {
    site.on_seed.push_back(seed);
    site.on_player.push_back(writeUnread);
    site.page("mail/MailList", {"last_mail", "last_record"}, mailList);
    site.page("mail/MailDetail", {"id", "mail_type"}, open);
    site.page("mail/doReward", {"id"}, claim);
    site.page("mail/doAllRead", {"mail_type", "last_mail", "last_record"}, readAll);
    site.page("mail/delMail", {"mail_type", "mail_id", "last_mail", "last_record"}, deleteOne);
    site.page("mail/delAllMail", {"mail_type", "last_mail", "last_record"}, deleteFinished);
    site.page("mail/sendMail", {"receiver", "title", "msg"}, send);
}

}  // namespace standin
