/*
 * Streams one battle's figures into a single JSON line, using small helpers for per-type counts
 * and for doubles. Strings go in unescaped, so the player and result texts must hold no quotes or
 * backslashes.
 */
#include "SimReport.h"

#include <cstdio>
#include <sstream>

namespace {
// JSON keys must be strings, so {1: 3, 4: 2} becomes {"1":3,"4":2}, in ascending type order; an
// empty map gives {}.
std::string countsByType(const std::map<int, int>& counts) {
    std::ostringstream out;
    out << '{';
    bool first = true;
    for (const auto& [type, count] : counts) {
        out << (first ? "" : ",") << '"' << type << "\":" << count;
        first = false;
    }
    out << '}';
    return out.str();
}

std::string fixed(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}
}  // namespace

std::string formatReport(const SimOptions& options, unsigned seed, const BattleOutcome& o) {
    const BattleRunSetup& b = options.battle;
    // 3000 updates in 1500 ms give 2000; a zero time gives 0, since JSON has no infinity.
    const double perSecond = o.wallMs > 0 ? o.updates / (o.wallMs / 1000.0) : 0.0;
    std::ostringstream out;
    out << "{\"stage\":" << b.stage << ",\"difficulty\":" << b.difficulty << ",\"seed\":" << seed
        << ",\"speed\":" << b.speed << ",\"player\":\"" << options.player << "\",\"result\":\"" << o.result << "\"";
    // Tests that a seed is present, not its value, so seed 0 still adds both keys.
    if (b.endlessSeed) out << ",\"endless\":" << *b.endlessSeed << ",\"wave\":" << o.wave;
    out << ",\"updates\":" << o.updates << ",\"frames\":" << o.frames
        << ",\"enemiesSpawned\":" << countsByType(o.enemiesSpawned) << ",\"enemiesTotal\":" << o.enemiesTotal
        << ",\"alliesSummoned\":" << countsByType(o.alliesSummoned) << ",\"skillsFired\":" << o.skillsFired
        << ",\"peakUnits\":" << o.peakUnits << ",\"peakBullets\":" << o.peakBullets
        << ",\"bulletsFired\":" << o.bulletsFired << ",\"damageDealt\":" << countsByType(o.damageDealt)
        << ",\"wallMs\":" << fixed(o.wallMs) << ",\"updatesPerSecond\":" << fixed(perSecond) << '}';
    return out.str();
}
