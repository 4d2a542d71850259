#include "quernkit/misc/TickGenerator.h"

#include <utility>

#include "platform/loop/Loop.h"

namespace gorvane {
namespace {

/// Never destroyed: countdowns are statics too, and may stop while the program ends.
Updater* instance = nullptr;

}  // namespace

TickGenerator::TickGenerator() {
    Loop::everyMs(1000, [] { instance->update(); });
}

void TickGenerator::register_(Callback<> callback) {
    if (!instance) instance = new TickGenerator;
    instance->register_(std::move(callback));
}

void TickGenerator::unregister(const Callback<>& callback) {
    if (instance) instance->unregister(callback);
}

}  // namespace gorvane
