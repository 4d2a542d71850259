/*
 * Ties the SupportGrade class to the clip of that name.
 */
#include "game/display/object/SupportGrade.h"

#include "platform/display/ClipLibrary.h"

namespace gorvane {

const ClipClass<SupportGrade> SUPPORT_GRADE("SupportGrade");

}  // namespace gorvane
