/*
 * Keeps the two unit lists of a battle: adds units, marks the ones that decide it, searches them
 * by x and removes the dead. Marking acts on the newest unit of a side, so it must directly follow
 * the spawn it is meant for. removeDead turns the death of a marked unit into a win or a loss.
 */
#include "battle/StageScene.h"

#include <cmath>

#include "base/SoundPlayer.h"
#include "battle/CharacterIds.h"
#include "battle/CharacterList.h"

void StageScene::spawn(double x, double y, int type, int side) {
    if (side == SIDE_ALLY) {
        allies.push_back(CharacterList::getInstance().create(x, y, type));
        ++tally.alliesSpawned[type];
    } else if (side == SIDE_ENEMY) {
        enemies.push_back(CharacterList::getInstance().create(x, y, type));
        ++tally.enemiesSpawned[type];
    }
}

void StageScene::markLastAsEssential(int side) {
    if (side == SIDE_ENEMY) {
        enemies.back().essential = true;
        bossPresent = true;
        SoundPlayer::getInstance().play(SoundId::BossArrives);
    } else {
        allies.back().essential = true;
    }
}

Character StageScene::nearestTo(double x, int side) const {
    const std::vector<Character>& list = side == SIDE_ALLY ? allies : enemies;
    std::size_t best = 0;
    // Only a strictly nearer unit replaces best: for x 100, units at 90 and 110 yield whichever
    // comes first.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (std::fabs(list[i].x - x) < std::fabs(list[best].x - x)) best = i;
    return list[best];
}

std::vector<int> StageScene::collectInWindow(double centre, double halfWidth, double side) const {
    const std::vector<Character>& list = side == SIDE_ALLY ? allies : enemies;
    std::vector<int> found;
    // Both edges are excluded: centre 500 with halfWidth 100 finds 401 but not 400 or 600.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].x > centre - halfWidth && list[i].x < centre + halfWidth) found.push_back(static_cast<int>(i));
    return found;
}

void StageScene::updateAll(std::vector<Character>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].update();
}

void StageScene::removeDead() {
    auto sweep = [](std::vector<Character>& list, bool& flag) {
        bool removed = false;
        for (std::size_t i = 0; i < list.size();) {
            if (!list[i].isDead()) {
                ++i;
                continue;
            }
            if (list[i].essential) flag = true;
            // The next unit slides into index i, so i stays put; advancing would skip it.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
        return removed;
    };
    sweep(allies, battle.lost);
    // One sound per call, however many enemies fell; allies go silently.
    if (sweep(enemies, battle.won)) SoundPlayer::getInstance().play(SoundId::EnemyDefeated);
}
