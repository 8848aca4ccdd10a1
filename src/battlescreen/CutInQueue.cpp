#include "battlescreen/CutInQueue.h"

#include <algorithm>
#include <vector>

#include "battle/EffectKinds.h"
#include "battlescreen/SkillCutIn.h"

namespace {
constexpr int MAX_HURRY = 3;  // a card ages at most this many times as fast
}  // namespace

void CutInQueue::follow(const EffectVector& effects, int fired, int updates) {
    // The card showing ages with the battle; with others waiting it hurries.
    if (!cards.empty()) {
        cards.front().life -= std::min(size(), MAX_HURRY) * updates;
        if (cards.front().life < 1) {
            cards.pop_front();
            // the next waiting card starts its whole life now
        }
    }
    std::vector<const Effect*> fresh;
    for (auto it = effects.rbegin(); it != effects.rend() && static_cast<int>(fresh.size()) < fired; ++it)
        if (isSkillCutIn(it->id)) fresh.insert(fresh.begin(), &*it);
    for (const Effect* e : fresh) {
        Effect card = *e;
        // Shown at once it keeps the battle's age; queued it waits whole.
        if (!cards.empty()) card.life = card.lifeTotal;
        cards.push_back(card);
    }
}

void CutInQueue::draw() const {
    if (!cards.empty()) drawSkillCutIn(cards.front());
}
