#pragma once
// Shared set-up of the battle tests: a new game's services, the shared images
// loaded on the headless backend, and helpers that put units on
// the field without the wave scripts.
#include <gtest/gtest.h>

#include "assets/TextureHandler.h"
#include "battle/CharacterIds.h"
#include "battle/Battle.h"
#include "battlescreen/StageScene.h"
#include "support/Headless.h"

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        headless().setRecording(false);
        TextureHandler::getInstance().loadAll();
    }
    void TearDown() override { headless().setRecording(true); }

    static Character& addAlly(Battle& s, double x, double y, int type) {
        s.spawn(x, y, type, SIDE_ALLY);
        return s.allies.back();
    }
    static Character& addEnemy(Battle& s, double x, double y, int type) {
        s.spawn(x, y, type, SIDE_ENEMY);
        return s.enemies.back();
    }
    // A unit that never walks, shoots or dies by itself, for geometry tests.
    static Character& addDummy(Battle& s, double x, double y, int side) {
        Character& c = side == SIDE_ALLY ? addAlly(s, x, y, unit::BASE) : addEnemy(s, x, y, unit::KEDAMA1);
        c.speed = 0;
        c.attackInterval = -1;
        c.hp = c.maxHp = 1000;
        return c;
    }
};
