#include "platform/render/Drawing.h"

namespace gorvane {

void addToScene(Scene& scene, const DrawingPtr& drawing, const Placement& placement, std::uint64_t key) {
    if (!drawing || drawing->bounds().empty() || !placement.matrix.invertible()) return;
    if (placement.matrix.apply(drawing->bounds()).touches(placement.clip)) scene.push_back({placement, drawing, key});
}

}  // namespace gorvane
