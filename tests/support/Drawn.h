#pragma once

#include <vector>

#include "platform/clips/Clip.h"

namespace gorvane {

/// Where the drawings of an object that is shown stand on the stage: for a text, its letters and not its box.
inline std::vector<Rect> drawnOnStage(const DisplayObject& object) {
    Scene scene;
    object.collectContent(scene, {object.stageMatrix()});
    std::vector<Rect> rects;
    for (const SceneItem& item : scene) rects.push_back(item.matrix.apply(item.drawing->bounds()));
    return rects;
}

/// The same at every frame of its timeline; it is left playing where it was.
inline std::vector<Rect> drawnThroughItsTimeline(Clip& clip) {
    std::vector<Rect> rects;
    const int frame = clip.currentFrame();
    for (int at = 1; at <= clip.totalFrames(); ++at) {
        clip.gotoAndStop(at);
        for (const Rect& rect : drawnOnStage(clip)) rects.push_back(rect);
    }
    clip.gotoAndPlay(frame);
    return rects;
}

}  // namespace gorvane
