#pragma once
// Maps each manifest path to the function that draws it. Every family of
// images registers its drawers here; main checks the map against the manifest.
#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace artgen {

// Draws one image onto a cleared, transparent surface of the manifest size.
using DrawFn = std::function<void(cairo_t* cr, int width, int height)>;

class Registry {
public:
    void add(std::string path, DrawFn fn);
    const DrawFn* find(std::string_view path) const;
    const std::map<std::string, DrawFn, std::less<>>& all() const { return fns_; }

private:
    std::map<std::string, DrawFn, std::less<>> fns_;
};

// One per family of images, each in its own file.
void addScreens(Registry& reg);      // title, menus, result screens
void addStages(Registry& reg);       // battlefields
void addAllies(Registry& reg);       // ally sheets, portraits, the base
void addEnemies(Registry& reg);      // fuzzballs, fairies, bosses
void addMireFoes(Registry& reg);     // the second chapter's kinds and bosses
void addButtons(Registry& reg);      // menu buttons and labels
void addFlowButtons(Registry& reg);  // pause menu and result scenes: resume, retry, options, stages, yes, no
void addPanel(Registry& reg);        // battle panel, cards, gauges
void addTopBar(Registry& reg);       // battle top bar, speed rim, wave warning
void addEffects(Registry& reg);      // effect strips and result banners
void addBullets(Registry& reg);
void addCards(Registry& reg);           // skill cut-ins
void addIcon(Registry& reg);            // the window and desktop icon
void addReplayButtons(Registry& reg);   // replays page, playback, result pages
void addOptionsWidgets(Registry& reg);  // options page: backdrop, plates, slider
void addPadLegend(Registry& reg);       // the pad's layout on the controls page
void addBadges(Registry& reg);          // achievements: badges, their page and announcement

Registry buildRegistry();

}  // namespace artgen
