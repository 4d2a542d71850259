#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The shrine, where a piece of equipment is summoned for runes or for medals.
class NewShrinePage : public Page {
public:
    NewShrinePage();

    void onBackButton() override;
};

}  // namespace gorvane
