#pragma once
#include "PanelGreedyPlayer.h"

// A player who plays as a thoughtful person would, through the panel and one
// click at a time like the greedy player:
//   1. with double speed wanted, the x2 button, once, before anything else;
//   2. a ready skill when it is wanted: the boss is out, at least SKILL_CROWD
//      enemies are on the field, or the hut is below two thirds of its health;
//   3. a card, keeping the magic a skill needs (it fires only above that) once
//      any skill is at most SKILL_SOON updates from ready: the card the field
//      needs most, scored by what the ally does (shooters first, one healer
//      once anyone is hurt, one booster once three shooters stand, a guard
//      before all once two enemies are out, a frost-caller against a crowd or
//      the boss) against how many of it stand already; the cheaper on a tie;
//   4. else nothing.
class PanelSmartPlayer : public PanelGreedyPlayer {
public:
    using PanelGreedyPlayer::PanelGreedyPlayer;
    int choose(const StageScene& stage) const override;

    static constexpr int SKILL_CROWD = 4;
    static constexpr int SKILL_SOON = 180;
};
