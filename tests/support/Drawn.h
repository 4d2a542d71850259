#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace gorvane {

/// Where the drawings of an object that is shown stand on the stage: for a text, its letters and not its box.
inline std::vector<Rect> drawnOnStage(const DisplayObject& object) {
    Scene scene;
    object.collectContent(scene, {object.stageMatrix()});
    std::vector<Rect> rects;
    for (const SceneItem& item : scene) rects.push_back(item.matrix.apply(item.drawing->bounds()));
    return rects;
}

}  // namespace gorvane
