#include "quernkit/misc/TickGenerator.h"

#include <utility>

#include "platform/base/Renew.h"
#include "platform/loop/Loop.h"

namespace gorvane {
namespace {

/// Never destroyed: countdowns are statics too, and may stop while the program ends.
Updater* instance = nullptr;
Scheduled beat;

}  // namespace

void TickGenerator::register_(Callback<> callback) {
    if (!instance) instance = new TickGenerator;
    // Also when a loop that starts over has dropped it.
    if (!beat.pending()) beat = Loop::everyMs(1000, [] { instance->update(); });
    instance->register_(std::move(callback));
}

void TickGenerator::unregister(const Callback<>& callback) {
    if (instance) instance->unregister(callback);
}

void TickGenerator::reset() {
    if (instance) instance->unregisterAll();
    renew(beat);
}

}  // namespace gorvane
