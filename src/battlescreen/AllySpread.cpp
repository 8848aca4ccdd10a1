/*
 * Works out a sideways drawing offset for each ally from how many earlier allies stand near it;
 * the result runs parallel to the input list.
 */
#include "battlescreen/AllySpread.h"

#include <cmath>

#include "battle/CharacterIds.h"

std::vector<int> spreadOnSpots(const std::vector<Character>& allies) {
    std::vector<int> nudges(allies.size(), 0);
    for (std::size_t i = 0; i < allies.size(); ++i) {
        // The base keeps 0 and never counts as a neighbour.
        if (allies[i].type == unit::BASE) continue;
        int sharing = 0;
        for (std::size_t j = 0; j < i; ++j)
            if (allies[j].type != unit::BASE && std::fabs(allies[j].x - allies[i].x) < SPOT_NEAR &&
                std::fabs(allies[j].y - allies[i].y) < SPOT_NEAR)
                ++sharing;
        // 0, +1, -1, +2, -2 ... steps
        const int step = (sharing + 1) / 2;
        // With two earlier neighbours, sharing is 2 and step is 1, giving -20.
        nudges[i] = (sharing % 2 == 1 ? step : -step) * SPREAD_STEP;
    }
    return nudges;
}
