#pragma once

#include "client/InitData.h"

namespace gorvane {

/// What a device layer can start.
class IGame {
public:
    virtual void init(const InitData& init_data) = 0;

protected:
    ~IGame() = default;
};

}  // namespace gorvane
