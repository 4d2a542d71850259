/*
 * Rests the letter on its first frame with the given glyph, until something plays it.
 */
#include "game/display/effect/CompleteLetter.h"

#include "platform/display/ClipLibrary.h"

namespace gorvane {

const ClipClass<CompleteLetter> COMPLETE_LETTER("CompleteLetter");

CompleteLetter::CompleteLetter() : Clip("CompleteLetter") {}

void CompleteLetter::setData(int glyph) {
    gotoAndStop(1);
    setFrame("letter", glyph);
}

}  // namespace gorvane
