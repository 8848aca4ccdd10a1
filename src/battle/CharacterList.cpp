#include "battle/CharacterList.h"

#include "platform/Platform.h"
#include "base/FindRow.h"
#include "base/SafeMath.h"
#include "battle/BulletKinds.h"
#include "battle/DifficultyScaling.h"
#include "save/SaveData.h"

namespace {
// Every type id has a slot in the lookup, and every kind a type fires has a row.
constexpr bool everyTypeFitsItsTables() {
    for (const CharacterType& row : CHARACTER_TYPES) {
        if (row.id < 0 || row.id >= CharacterList::TYPE_SLOTS) return false;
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
    if (cells > CharacterList::MAX_SHEET_CELLS) cells = CharacterList::MAX_SHEET_CELLS;
    std::array<int, CharacterList::MAX_SHEET_CELLS> handles{};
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
    c.attackInterval = grownByLevel(row.interval, row.intervalPerLevel, level);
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

CharacterList::CharacterList() {
    for (const CharacterType& row : CHARACTER_TYPES) byId[row.id] = &row;
}

const CharacterType* CharacterList::find(int type) const {
    if (type < 0 || type >= static_cast<int>(byId.size())) return nullptr;
    return byId[type];
}

Character CharacterList::create(double x, double y, int type) const {
    Character c(x, y, type);
    setup(c, type);
    return c;
}

void CharacterList::setup(Character& c, int type) const {
    const CharacterType* row = find(type);
    if (!row) {
        c.frames.push_back(-1);
        return;
    }
    loadFrames(c, *row);
    const SaveData& save = SaveData::getInstance();
    setNumbers(c, *row, row->kind == UnitKind::ALLY ? save.get(type) : 0);
    if (row->kind == UnitKind::ENEMY) scaleByDifficulty(c, save.getDifficulty());
}
