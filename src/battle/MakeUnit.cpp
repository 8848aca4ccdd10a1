#include "battle/MakeUnit.h"

#include <algorithm>

#include "platform/Platform.h"
#include "base/FindRow.h"
#include "base/SafeMath.h"
#include "battle/BulletKinds.h"
#include "battle/DifficultyScaling.h"

namespace {
// Every type id has a slot in the lookup, and every kind a type fires has a row.
constexpr bool everyTypeFitsItsTables() {
    for (const CharacterType& row : CHARACTER_TYPES) {
        if (row.id < 0 || row.id >= UNIT_TYPE_SLOTS) return false;
        if (!hasRow(BULLET_KINDS, &BulletKind::kind, row.bulletType)) return false;
    }
    return true;
}
static_assert(everyTypeFitsItsTables());

constexpr unsigned FRAME_DELAY = 6;

void appendFrame(Character& c, int handle) {
    c.frames.push_back(handle);
    int w = 0, h = 0;
    if (platform().imageSize(handle, w, h)) {
        c.width = w;
        c.height = h;
    }
}

// An ally sheet is one row of square cells as high as the image.
void loadSheet(Character& c, const char* path) {
    Platform& p = platform();
    int w = 0, h = 0;
    int cells = p.imageSize(p.loadImage(path), w, h) && h > 0 ? w / h : 0;
    if (cells > MAX_SHEET_CELLS) cells = MAX_SHEET_CELLS;
    std::array<int, MAX_SHEET_CELLS> handles{};
    if (cells > 0 && p.loadImageStrip(path, cells, cells, 1, h, h, handles.data()) == 0) {
        c.frames.assign(handles.begin(), handles.begin() + cells);
        c.width = h;
        c.height = h;
    }
}

void loadFrames(Character& c, const CharacterType& row) {
    if (row.kind == UnitKind::ALLY) {
        loadSheet(c, row.images[0]);
    } else {
        for (const char* path : row.images)
            if (path) appendFrame(c, platform().loadImage(path));
    }
    // A missing image still leaves one frame, which draws nothing.
    if (c.frames.empty()) c.frames.push_back(-1);
}

// Levels have no cap, so the integer columns stop at the int limits instead of
// wrapping; every level a game reaches gives the plain formula.
void setNumbers(Character& c, const CharacterType& row, int level) {
    c.maxHp = grownByLevel(row.hp, row.hpPerLevel, level);
    c.hp = c.maxHp;
    c.attack = (row.attack + row.attackPerLevel * level) / row.attackDivisor;
    c.speed = row.speed;
    c.frameDelay = FRAME_DELAY;
    // Intervals shrink with some allies' levels; at 0 the unit attacks on every tick.
    c.attackInterval = std::max(0, grownByLevel(row.interval, row.intervalPerLevel, level));
    c.bulletType = row.bulletType;
    c.reach = grownByLevel(row.reach, row.reachPerLevel, level);
    c.cost = row.cost;
}

void scaleByDifficulty(Character& c, int difficulty) {
    const DifficultyScale& scale = DIFFICULTY_SCALES[difficulty];
    c.speed *= scale.speed;
    c.maxHp = static_cast<int>(c.hp * scale.hp);
    c.hp = c.maxHp;
    c.attackFactor *= scale.attackFactor;
}
}  // namespace

Character makeUnit(double x, double y, int type, int level, int difficulty) {
    Character c(x, y, type);
    const CharacterType* row = findUnitType(type);
    if (!row) {
        c.frames.push_back(-1);
        return c;
    }
    loadFrames(c, *row);
    setNumbers(c, *row, row->kind == UnitKind::ALLY ? level : 0);
    if (row->kind == UnitKind::ENEMY) scaleByDifficulty(c, difficulty);
    return c;
}
