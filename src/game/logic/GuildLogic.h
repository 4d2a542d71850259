#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/model/Guild.h"
#include "game/data/model/GuildMember.h"

namespace gorvane {

/// The player's guild, its roster and the directory, and every request that changes them. Member ids are player ids.
class GuildLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void requestGuildList();
    static void requestGuildSearchList(const std::string& search_name);
    static void create(const std::string& name, const std::string& shortcut, const std::string& password,
                       const std::string& desc);
    static void join(int guild_id, const std::string& password);
    static void modify(const std::string& password, const std::string& notice, const std::string& desc);

    static void requestGuild();
    /// As `requestGuild`, without the loading window.
    static void reloadGuild();
    /// As `requestGuild`; then the choice of a supporter opens.
    static void requestGuildSupport();

    static void reqTradeGuildMember(int recv_player_id);
    static void ackTradeGuildMember(int send_player_id);

    /// Disbands the guild.
    static void reqGuildBreak();
    /// Leaves the guild.
    static void reqGuildSec();
    static void guildUpgrade(int member_id);
    static void guildDowngrade(int member_id);
    static void guildExile(int member_id);
    /// Hands over the master's grade.
    static void guildAuth(int member_id);
    static void guildInvite(const std::string& user_name);

    /// Takes the guild and the own membership from another feature's answer.
    static void updateGuildData(const Xml& answer);
    static void removeGuildMember(int player_id);
    /// `member_list`, or nobody while that is absent.
    static std::vector<std::shared_ptr<GuildMember>> roster();
    /// The roster's record of that player, or null.
    static std::shared_ptr<GuildMember> findMember(int player_id);

    /// Its signal also stands for the roster.
    static inline Guild guild;
    static inline GuildMember playerGuild;
    /// Absent until the roster has first been loaded.
    static inline std::optional<std::vector<std::shared_ptr<GuildMember>>> member_list;
    static inline std::map<int, std::shared_ptr<GuildMember>> member_map;
    /// The directory page last received.
    static inline std::optional<std::vector<std::shared_ptr<Guild>>> guild_list;
    static inline Updater list_updater;
};

}  // namespace gorvane
