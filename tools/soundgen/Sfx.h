#pragma once
// The sound-effect recipes, one function per effect, and the table that ties
// each SoundId to its recipe and its level.
#include "Dsp.h"
#include "audio/SoundTable.h"

namespace soundgen {

struct SfxRecipe {
    SoundId id;
    Mono (*make)();
    double peakDb;  // where the effect's peak sits; shots and ticks are quiet
};

const SfxRecipe& sfxRecipe(SoundId id);

// Finished effect: made, levelled, trimmed.
Mono renderEffect(SoundId id);

namespace sfx {
// menu
Mono uiHover();
Mono uiClick();
Mono candySpent();
Mono purchaseRefused();
Mono difficultyChosen();
Mono stageChosen();
// battle
Mono summonTavi();
Mono summonBrisa();
Mono summonPimma();
Mono summonDessa();
Mono summonKova();
Mono summonOriel();
Mono summonRefused();
Mono shotIce();
Mono shotOrb();
Mono shotHeavy();
Mono shotBeam();
Mono hit();
Mono enemyDefeated();
Mono bossArrives();
Mono baseHit();
Mono skillTavi();
Mono skillBrisa();
Mono skillPimma();
Mono skillDessa();
Mono skillKova();
Mono skillOriel();
Mono speedSwitch();
Mono waveWarning();
// the second chapter's foes and bosses (SfxFoes.cpp)
Mono foeMend();
Mono foeSplit();
Mono foeShieldBlock();
Mono foeShieldBreak();
Mono foeSwoop();
Mono foeCall();
Mono foeRush();
Mono bossSleetmaw();
Mono bossBramble();
Mono bossGloamwick();
Mono bossPhase();
// results
Mono winJingle();
Mono loseJingle();
Mono candyTick();
Mono levelUp();
Mono achievementWon();
// the allies of a later chapter (SfxLaterAllies.cpp)
Mono summonMorro();
Mono skillMorro();
Mono summonNeva();
Mono skillNeva();
}  // namespace sfx

}  // namespace soundgen
