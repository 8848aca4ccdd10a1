/*
 * Gathers the drawers of all image families into one map, refusing a path that is claimed twice.
 */
#include "Registry.h"

#include <stdexcept>

namespace artgen {

void Registry::add(std::string path, DrawFn fn) {
    // emplace keeps the existing entry and returns false, so a duplicate throws rather than being
    // dropped unnoticed.
    if (!fns_.emplace(std::move(path), std::move(fn)).second) {
        throw std::logic_error("two drawers for one image");
    }
}

const DrawFn* Registry::find(std::string_view path) const {
    auto it = fns_.find(path);
    // The pointer leads into the map, so it must not outlive the registry's entries.
    return it == fns_.end() ? nullptr : &it->second;
}

Registry buildRegistry() {
    Registry reg;
    addScreens(reg);
    addStages(reg);
    addAllies(reg);
    addEnemies(reg);
    addMireFoes(reg);
    addButtons(reg);
    addFlowButtons(reg);
    addPanel(reg);
    addTopBar(reg);
    addEffects(reg);
    addBullets(reg);
    addCards(reg);
    addIcon(reg);
    addReplayButtons(reg);
    addOptionsWidgets(reg);
    addPadLegend(reg);
    addBadges(reg);
    return reg;
}

}  // namespace artgen
