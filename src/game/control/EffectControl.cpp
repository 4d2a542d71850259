/*
 * Puts clips on the effect layer, starts them at frame 1 and, except for playClipEnd, takes them
 * off after as many frames as they have. Each start stores a new id for the clip in play_ids, and
 * the delayed removal carries the id of its own play, so an older timer does not cut a replay
 * short. Playing by key goes through loadEffect, which turns away unknown keys. effect_layer has
 * to be set before anything plays.
 */
#include "game/control/EffectControl.h"

#include <map>
#include <string>

#include "platform/base/Renew.h"
#include "quernkit/utils/Counter.h"

namespace gorvane {
namespace {

constexpr int LEVEL_APPEARS_AT = 12;

/// The latest play of each clip on the layer.
std::map<const Clip*, int> play_ids;

std::string classOf(std::string_view key) {
    return cat("game.display.effect.", key);
}

int start(const ClipPtr& clip) {
    EffectControl::effect_layer->addChild(clip);
    clip->gotoAndPlay(1);
    return play_ids[clip.get()] = Counter::next("event");
}

int playOnce(const ClipPtr& clip) {
    const int id = start(clip);
    Loop::afterFrames(clip->totalFrames(), [clip, id] { EffectControl::stopEffect(*clip, id); });
    return id;
}

}  // namespace

bool EffectControl::loadEffect(std::string_view key) {
    if (!ClipLibrary::has(classOf(key))) return false;
    ClipLibrary::blueprint(classOf(key));
    return true;
}

void EffectControl::preLoad(std::string_view key) {
    playEffect(key, {-359, -639});
}

void EffectControl::playEffect(std::string_view key, Point point, bool flip, double scale) {
    if (loadEffect(key)) playClipWithPoint(ClipLibrary::make(classOf(key)), point, flip, scale);
}

void EffectControl::playClip(const ClipPtr& clip) {
    playOnce(clip);
}

void EffectControl::playClipWithPoint(const ClipPtr& clip, Point point, bool flip, double scale) {
    clip->moveTo(point.x, point.y);
    if (scale != 1) clip->setScale(scale);
    // Negates the scale instead of assigning -1, so that a flip keeps the size: scale 2 becomes
    // -2.
    if (flip) clip->scale_x = -clip->scale_x;
    playOnce(clip);
}

int EffectControl::playClipEnd(const ClipPtr& clip, int end_frame) {
    // No removal is scheduled here, so the clip stays on the layer until stopEffect gets the
    // returned id.
    clip->after(clip->totalFrames(), [standing = clip.get(), end_frame] { standing->gotoAndStop(end_frame); });
    return start(clip);
}

int EffectControl::playClipLevelUp(std::string_view key, Point point, int level) {
    if (!loadEffect(key)) return 0;
    const ClipPtr clip = ClipLibrary::make(classOf(key));
    clip->moveTo(point.x, point.y);
    // The clip shows from frame 1, but its level text is filled in only after LEVEL_APPEARS_AT
    // frames, so it stays hidden until then.
    clip->hide("text_level");
    Loop::afterFrames(LEVEL_APPEARS_AT, [clip, level] {
        clip->setText("text_level", level);
        clip->show("text_level");
    });
    return playOnce(clip);
}

void EffectControl::stopEffect(Clip& clip, int id) {
    const auto latest = play_ids.find(&clip);
    // If a clip was started as play 5 and again as play 6, the timer of play 5 finds 6 here and
    // leaves the clip alone.
    if (latest == play_ids.end() || latest->second != id) return;
    // Forgetting the play makes a second stop with the same id do nothing.
    play_ids.erase(latest);
    effect_layer->removeChild(clip);
}

void EffectControl::reset() {
    renew(effect_layer);
}

}  // namespace gorvane
