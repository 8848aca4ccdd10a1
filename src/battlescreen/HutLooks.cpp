/*
 * Picks a damage picture from a hut's share of health and lays it over each hurt hut, shifted by
 * the camera; a whole hut gets none.
 */
#include "battlescreen/HutLooks.h"

#include <iterator>

#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"
#include "battle/CharacterIds.h"
#include "platform/Platform.h"

namespace {
constexpr int DAMAGE_TEXTURES[] = {tex::HUT_DAMAGE_1, tex::HUT_DAMAGE_2, tex::HUT_DAMAGE_3};
static_assert(std::size(DAMAGE_TEXTURES) == std::size(HUT_DAMAGE_SHARES), "a picture for each look but the whole one");
}  // namespace

int hutLook(double hp, int maxHp) {
    int look = 0;
    // Counts the shares the health is strictly below: of 100, 75 gives look 0, 74 gives 1 and 20
    // gives 3. A maximum of 0 or less leaves the hut whole.
    for (double share : HUT_DAMAGE_SHARES)
        if (maxHp > 0 && hp < share * maxHp) ++look;
    return look;
}

void drawHutDamage(const std::vector<Character>& allies, double cameraX) {
    const int cam = static_cast<int>(cameraX);
    for (const Character& hut : allies) {
        if (hut.type != unit::BASE) continue;
        const int look = hutLook(hut.hp, hut.maxHp);
        if (look == 0) continue;
        platform().drawImage(static_cast<int>(hut.x - hut.width / 2) - cam, static_cast<int>(hut.y - hut.height / 2),
                             TextureHandler::getInstance().get(DAMAGE_TEXTURES[look - 1]), true);
    }
}
