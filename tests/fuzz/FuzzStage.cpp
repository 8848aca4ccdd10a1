/*
 * Reads one input as a stage and checks the script it yields before playing it. checkScript tests
 * the index ranges that tie rules to steps and times, and steps to kinds, so a bad range is
 * reported in words before the battle uses the script. The wave script is then run clock value by
 * clock value, without the rest of a battle update.
 */
#include "fuzz/FuzzStage.h"

#include "battle/Battle.h"
#include "battle/PlayerStage.h"

namespace {
constexpr int MAX_CLOCK_PLAYED = 3000;

// The signs are tested before the casts, and the sum is made in size_t, where two ints cannot
// overflow. First 3 and count 2 fit a list of 5 but not one of 4. An empty range passes, so
// callers test for a count of 0 themselves.
bool within(int first, int count, std::size_t size) {
    return first >= 0 && count >= 0 && static_cast<std::size_t>(first) + static_cast<std::size_t>(count) <= size;
}

std::string checkScript(const stage_script::Script& s) {
    bool boss = false;
    for (const stage_script::Rule& r : s.rules) {
        if (!within(r.stepFirst, r.stepCount, s.steps.size()) || r.stepCount == 0)
            return "a rule's steps out of bounds";
        // Clock values are checked only for AT rules, and the period only for EVERY rules.
        if (r.when == stage_script::When::AT && (!within(r.timeFirst, r.timeCount, s.times.size()) || r.timeCount == 0))
            return "a rule's clock values out of bounds";
        if (r.when == stage_script::When::EVERY && r.period <= 0) return "a period of 0 or less";
    }
    for (const stage_script::Step& p : s.steps) {
        if (!within(p.kindFirst, p.kindCount, s.kinds.size()) || p.kindCount == 0)
            return "a step's kinds out of bounds";
        boss = boss || p.boss;
    }
    if (!boss || s.boss <= 0) return "a stage without its boss";
    return "";
}
}  // namespace

std::string runStageFuzz(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto stage = PlayerStage::read(text, "fuzz.stage", error);
    if (!stage) return error.rfind("fuzz.stage:", 0) == 0 ? "" : "an error that names no file and line: " + error;
    const stage_script::Script script = stage->file().script();
    if (std::string broken = checkScript(script); !broken.empty()) return broken;

    BattleSetup setup;
    setup.stage = 0;
    setup.playerStage = stage;
    Battle battle(setup);
    // A boss at 1200 plays values 1 to 1200 and must then be marked; one at 5000 stops at 3000 and
    // skips that check.
    const int last = script.boss < MAX_CLOCK_PLAYED ? script.boss : MAX_CLOCK_PLAYED;
    for (int t = 1; t <= last; ++t) battle.runWaveScript(t);
    if (script.boss <= MAX_CLOCK_PLAYED && !battle.bossPresent) return "the script's boss was never marked";
    return "";
}
