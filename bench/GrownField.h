#pragma once
// A battlefield grown to a size: every ally kind and the fuzzballs facing them,
// spread over the whole field, and bullets of both sides in flight. The base is
// kept alive. The same draws every time.
#include <iterator>
#include <random>

#include "assets/AllyTable.h"
#include "battle/Battle.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterIds.h"

inline void growField(Battle& field, int units, int bullets) {
    field.allies[0].invincibleFrames = 1 << 30;
    std::mt19937 draw(5);
    std::uniform_real_distribution<double> alongField(100, Battle::FIELD_WIDTH - 100);
    std::uniform_real_distribution<double> height(50, 600);
    std::uniform_real_distribution<double> heading(-3.14, 3.14);
    const int fuzzballs[] = {unit::KEDAMA1, unit::KEDAMA2, unit::KEDAMA3, unit::KEDAMA4, unit::KEDAMA5};
    for (int i = 0; i < units; ++i) {
        if (i % 2 == 0)
            field.spawn(alongField(draw) / 2, height(draw), ALLIES[(i / 2) % ALLY_COUNT].type, SIDE_ALLY);
        else
            field.spawn(Battle::FIELD_WIDTH / 2 + alongField(draw) / 2, height(draw), fuzzballs[(i / 2) % 5],
                        SIDE_ENEMY);
    }
    for (int i = 0; i < bullets; ++i) {
        const BulletKind& kind = BULLET_KINDS[static_cast<std::size_t>(i) % std::size(BULLET_KINDS)];
        field.spawnBullet(alongField(draw), height(draw), heading(draw), 1.0, kind.kind, i % 2);
    }
}

// The sizes both benchmarks grow the field to: units, bullets.
#define QUENMIRE_FIELD_SIZES(bench) \
    bench->Args({100, 100})         \
        ->Args({300, 300})          \
        ->Args({1000, 1000})        \
        ->Args({2000, 5000})        \
        ->Args({3000, 3000})        \
        ->Args({10000, 10000})
