#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class Guild;

/// A guild that war can be declared on.
class GuildWarSelectListItem : public Clip {
public:
    /// `sent` follows the declaration.
    explicit GuildWarSelectListItem(Callback<> sent);

    void setData(const std::shared_ptr<Guild>& guild);

private:
    void onSend() const;

    int guild_id_ = 0;
    Callback<> sent_;
};

}  // namespace gorvane
