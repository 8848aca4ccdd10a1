/*
 * Turns a sound id into a finished mono effect. A constant table gives each id its generator, such
 * as sfx::winJingle, and a peak level in dB, and a lookup is a plain index into it. Rendering runs
 * the generator, darkens the tail if the id has an entry for that, and hands the buffer to
 * finishEffect with the row's level. The buffer is local to the call and the table never changes,
 * so nothing here is carried from one effect to the next.
 */
#include "Sfx.h"

#include <cmath>

#include "BrightTails.h"

namespace soundgen {

namespace {

// clang-format off
constexpr SfxRecipe kRecipes[] = {
    // id                         recipe                  peak dB
    {SoundId::UiHover,            sfx::uiHover,           -15.0},
    {SoundId::UiClick,            sfx::uiClick,            -7.0},
    {SoundId::CandySpent,         sfx::candySpent,         -4.0},
    {SoundId::PurchaseRefused,    sfx::purchaseRefused,   -14.0},
    {SoundId::DifficultyChosen,   sfx::difficultyChosen,   -4.0},
    {SoundId::StageChosen,        sfx::stageChosen,        -4.0},
    {SoundId::SummonTavi,         sfx::summonTavi,         -5.0},
    {SoundId::SummonBrisa,        sfx::summonBrisa,        -5.0},
    {SoundId::SummonPimma,        sfx::summonPimma,        -5.0},
    {SoundId::SummonDessa,        sfx::summonDessa,        -5.0},
    {SoundId::SummonKova,         sfx::summonKova,         -5.0},
    {SoundId::SummonOriel,        sfx::summonOriel,        -5.0},
    {SoundId::SummonRefused,      sfx::summonRefused,      -9.0},
    {SoundId::ShotIce,            sfx::shotIce,            -9.0},
    {SoundId::ShotOrb,            sfx::shotOrb,           -13.0},
    {SoundId::ShotHeavy,          sfx::shotHeavy,         -11.0},
    {SoundId::ShotBeam,           sfx::shotBeam,          -12.0},
    {SoundId::Hit,                sfx::hit,               -12.0},
    {SoundId::EnemyDefeated,      sfx::enemyDefeated,      -9.0},
    {SoundId::BossArrives,        sfx::bossArrives,        -3.0},
    {SoundId::BaseHit,            sfx::baseHit,            -5.0},
    {SoundId::SkillTavi,          sfx::skillTavi,          -3.0},
    {SoundId::SkillBrisa,         sfx::skillBrisa,         -3.0},
    {SoundId::SkillPimma,         sfx::skillPimma,         -3.0},
    {SoundId::SkillDessa,         sfx::skillDessa,         -3.0},
    {SoundId::SkillKova,          sfx::skillKova,          -3.0},
    {SoundId::SkillOriel,         sfx::skillOriel,         -3.0},
    {SoundId::SpeedSwitch,        sfx::speedSwitch,        -9.0},
    {SoundId::WaveWarning,        sfx::waveWarning,        -6.0},
    {SoundId::FoeMend,            sfx::foeMend,            -9.0},
    {SoundId::FoeSplit,           sfx::foeSplit,           -8.0},
    {SoundId::FoeShieldBlock,     sfx::foeShieldBlock,    -11.0},
    {SoundId::FoeShieldBreak,     sfx::foeShieldBreak,     -5.0},
    {SoundId::FoeSwoop,           sfx::foeSwoop,          -10.0},
    {SoundId::FoeCall,            sfx::foeCall,            -8.0},
    {SoundId::FoeRush,            sfx::foeRush,            -7.0},
    {SoundId::BossSleetmaw,       sfx::bossSleetmaw,       -3.0},
    {SoundId::BossBramble,        sfx::bossBramble,        -3.0},
    {SoundId::BossGloamwick,      sfx::bossGloamwick,      -3.0},
    {SoundId::BossPhase,          sfx::bossPhase,          -4.0},
    {SoundId::WinJingle,          sfx::winJingle,          -2.0},
    {SoundId::LoseJingle,         sfx::loseJingle,         -4.0},
    {SoundId::CandyTick,          sfx::candyTick,         -11.0},
    {SoundId::LevelUp,            sfx::levelUp,            -4.0},
    {SoundId::AchievementWon,     sfx::achievementWon,     -4.0},
    {SoundId::SummonMorro,        sfx::summonMorro,        -5.0},
    {SoundId::SkillMorro,         sfx::skillMorro,         -3.0},
    {SoundId::SummonNeva,         sfx::summonNeva,         -5.0},
    {SoundId::SkillNeva,          sfx::skillNeva,          -3.0},
};
// clang-format on
static_assert(std::size(kRecipes) == SOUND_COUNT, "a recipe per sound");
// The size check above would still pass with two rows swapped, and each of those ids would then
// get the other's sound, because sfxRecipe never looks at a row's id.
static_assert(sound_table_detail::rowsInIdOrder(kRecipes), "recipes in id order");

}  // namespace

// The id is not range-checked, so it must be a real sound, below SOUND_COUNT. The reference points
// into the static table and stays valid for the whole run.
const SfxRecipe& sfxRecipe(SoundId id) { return kRecipes[static_cast<std::size_t>(id)]; }

namespace {
// After the effect's bright part, what it has above kBrightHz fades away: the
// buffer is split into what a low-pass keeps and the rest, exactly, and the
// rest falls off.
void darkenTail(Mono& m, double bright) {
    // A copy is filtered because m itself is still needed to work out the bright rest.
    Mono low = m;
    for (int pass = 0; pass < 2; ++pass) Biquad::lowPass(kBrightHz).run(low);  // steep enough at 4 kHz
    // If the bright part lasts as long as the buffer or longer, the loop below never runs and m
    // stays as it was.
    const std::size_t from = samples(bright);
    // A per-sample factor for an exponential fade: after kBrightFadeSeconds keep is down to about
    // 0.37, after three times that to about 0.05.
    const float fall = static_cast<float>(std::exp(-1.0 / (kBrightFadeSeconds * kRate)));
    float keep = 1.0f;
    for (std::size_t i = from; i < m.size(); ++i) {
        keep *= fall;
        // With keep near 1 this gives back almost the original sample, so the fade starts without
        // a jump; near 0 only the low part is left. For m 0.5, low 0.3 and keep 0.5 the result is
        // 0.4.
        m[i] = low[i] + (m[i] - low[i]) * keep;
    }
}
}  // namespace

Mono renderEffect(SoundId id) {
    const SfxRecipe& recipe = sfxRecipe(id);
    Mono m = recipe.make();
    // A null tail means the effect keeps its brightness to the end. Darkening changes the samples
    // and so possibly their peak, which is why it comes before the finishing step that is given
    // the peak level.
    if (const BrightTail* tail = brightTail(id)) darkenTail(m, tail->bright);
    // The table's decibels become a linear gain here: -6 dB is about 0.5.
    finishEffect(m, dbToGain(recipe.peakDb));
    return m;
}

}  // namespace soundgen
