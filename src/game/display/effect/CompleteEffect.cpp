#include "game/display/effect/CompleteEffect.h"

#include <algorithm>

#include "game/display/effect/CompleteLetter.h"
#include "platform/display/ClipLibrary.h"

namespace gorvane {
namespace {

constexpr int LETTERS = 10;
constexpr int LEAP_FRAME = 130;
constexpr int LAG = 4;

/// The last two letters are the same mark, and move as one.
int glyphOf(int letter) {
    return std::min(letter, LETTERS - 1);
}

}  // namespace

const ClipClass<CompleteEffect> COMPLETE_EFFECT("CompleteEffect");

CompleteEffect::CompleteEffect() : Clip("CompleteEffect") {
    for (int n = 1; n <= LETTERS; ++n) child<CompleteLetter>(cat("letter", n)).setData(glyphOf(n));
}

void CompleteEffect::playerLetter() {
    for (int n = 1; n <= LETTERS; ++n) clip(cat("letter", n)).gotoAndPlay(LEAP_FRAME - LAG * (glyphOf(n) - 1));
}

}  // namespace gorvane
