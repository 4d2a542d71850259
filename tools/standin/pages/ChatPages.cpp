#include <algorithm>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "standin/pages/Page.h"
#include "standin/social/Guilds.h"

namespace standin {
namespace {

constexpr int SESSION_SECONDS = 600;
/// The mean pause between two lines of other people's talk.
constexpr int CHATTER_SECONDS = 26;
constexpr int BACKLOG_LINES = 8;
constexpr size_t KEPT_LINES = 60;

/// Something said to everyone (guild 0) or in a guild.
struct Line {
    int id = 0, guild_id = 0;
    std::string name, msg, msg_type;
    double said_at = 0;

    STANDIN_SAVED(Line, id, guild_id, name, msg, msg_type, said_at)
};

/// Both channels, and the session whose end asks the client to log in again.
struct Chat {
    static constexpr const char* KEY = "chat";

    std::list<Line> lines;
    int last_id = 0;
    double session_until = 0;
    int chatter_count = 0;
    /// When somebody else speaks next.
    double chatter_at = 0;

    STANDIN_SAVED(Chat, lines, last_id, session_until, chatter_count, chatter_at)

    void say(int guild_id, std::string name, std::string msg, std::string msg_type, double time) {
        lines.push_back({++last_id, guild_id, std::move(name), std::move(msg), std::move(msg_type), time});
        if (lines.size() > KEPT_LINES) lines.pop_front();
    }
};

/// From 12 to 40 seconds, in a sequence without a short beat, so that the talk does not tick like a clock.
double pauseBefore(int line) {
    return 12 + line * 11 % 29;
}

/// In turn rather than at random, so that polls leave the dice of the game alone.
void chatter(Context& ctx, Chat& chat) {
    const std::vector<Row>& script = World::rows("chatter");
    const Guild* guild = findGuild(ctx, ctx.section<Guilds>().own_id);
    chat.chatter_at = std::max(chat.chatter_at, ctx.now - (BACKLOG_LINES - 1) * CHATTER_SECONDS);
    for (; chat.chatter_at <= ctx.now; chat.chatter_at += pauseBefore(chat.chatter_count)) {
        const Row& row = script.at(chat.chatter_count++ % script.size());
        if (!row.has("guild")) {
            const std::string msg_type = row.has("msg_type") ? row.text("msg_type") : "Normal";
            chat.say(0, row.text("name"), row.content(), msg_type, chat.chatter_at);
        } else if (guild && !guild->members.empty()) {
            const Row mate = World::get("rival", guild->members[chat.chatter_count % guild->members.size()].id);
            chat.say(guild->id, mate.text("name"), row.content(), "Normal", chat.chatter_at);
        }
    }
}

void writeLine(Xml list, const Line& line) {
    list.add("chat_log", {{"id", line.id}, {"type", line.guild_id == 0 ? "Entire" : "Guild"}, {"name", line.name}})
        .set({{"msg", line.msg}, {"msg_type", line.msg_type}, {"chat_at", static_cast<int64_t>(line.said_at * 1000)}});
}

/// The client never says which guild lines it has, so it gets them all.
void writeLines(Context& ctx, const Chat& chat) {
    const Xml entire = ctx.answer.add("chat_log_list"), guild = ctx.answer.add("guild_chat_log_list");
    for (const Line& line : chat.lines) {
        if (line.guild_id == 0) {
            if (line.id > ctx.integer("last_log")) writeLine(entire, line);
        } else if (line.guild_id == ctx.section<Guilds>().own_id) {
            writeLine(guild, line);
        }
    }
    if (!ctx.has("last_log")) ctx.answer.set("notice", World::rows("chat_notice").at(0).content());
}

void serve(Context& ctx) {
    Chat& chat = ctx.section<Chat>();
    if (ctx.has("uid1") || ctx.has("uid2")) {
        chat.session_until = ctx.now + SESSION_SECONDS;
        ctx.answer.add("message").attribute("type", 1).text("ok");
    } else if (chat.session_until <= ctx.now) {
        ctx.answer.set("error", "invalid_login");
    } else if (ctx.has("msg") && ctx.text("msg").empty()) {
        ctx.answer.set("error", "invalid_message");
    } else {
        chatter(ctx, chat);
        if (ctx.has("msg")) {
            chat.say(ctx.integer("type") == 1 ? ownGuild(ctx).id : 0, ctx.player.name, ctx.text("msg"), "Normal",
                     ctx.now);
        }
        writeLines(ctx, chat);
    }
}

}  // namespace

void addChatPages(Site& site) {
    site.on_seed.push_back([](Context& ctx, bool) { ctx.section<Chat>(); });
    site.page("chat", {"uid1", "uid2", "msg", "type", "last_log"}, serve);
}

}  // namespace standin
