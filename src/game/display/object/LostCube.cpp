/*
 * Shows the cube that fits a hero's grade as a gray copy.
 */
#include "game/display/object/LostCube.h"

#include "game/data/HeroRules.h"
#include "platform/display/ClipLibrary.h"
#include "quernkit/display/FilteredObject.h"

namespace gorvane {

const ClipClass<LostCube> LOST_CUBE("LostCube");

void LostCube::setData(int grade) {
    Clip& cube = clip("mc_cube");
    cube.gotoAndStop(cubeTier(grade));
    // Measured in the parent's coordinates, because the copy is added to the parent and must land
    // where the cube stood. Measuring follows the frame change, as the bounds belong to the chosen
    // frame.
    const Rect area = cube.boundsInParent();
    cube.parent()->add<FilteredObject>(area.x, area.y).setGrayscale(cube);
    cube.visible = false;
}

}  // namespace gorvane
