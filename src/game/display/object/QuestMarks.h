#pragma once

namespace gorvane {

class Clip;
class Quest;

/// Shows a step's state on the parts `mark` and `mc_progress` of a clip.
void showQuestState(Clip& clip, const Quest& quest);

/// Draws what a list row and a card's top have in common: the title, the step's state, `complete` and the head icons.
void showQuestHead(Clip& clip, const Quest& quest);

}  // namespace gorvane
