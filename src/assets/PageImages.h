#pragma once
#include "assets/PadLegend.h"

// Whole pictures the scenes place by name (shared images are in
// TextureTable.h, button images in ButtonTable.h).
inline constexpr const char* TITLE_IMAGE = "r/title.png";
inline constexpr const char* STAGE_SELECT_IMAGE = "r/menu.png";
inline constexpr const char* CANDY_PAGE_IMAGE = "r/menu_candy.png";
inline constexpr const char* CANDY_ICON_IMAGE = "r/candy_small.png";
inline constexpr const char* CLEAR_IMAGE = "r/clear.png";
inline constexpr const char* GAME_OVER_IMAGE = "r/gameover.png";
// The battle panel's backing: one tile per slot, then the rounded end after the last.
inline constexpr const char* PANEL_BACK_IMAGE = "r/summon_back.png";
inline constexpr const char* PANEL_END_IMAGE = "r/summon_back_end.png";

// The paper the battle's statistics are written on, over a result page.
inline constexpr const char* STATS_PANEL_IMAGE = "r/stats_panel.png";
inline constexpr const char* REPLAYS_PAGE_IMAGE = "r/replays_page.png";
// The options page and its volume sliders.
inline constexpr const char* OPTIONS_PAGE_IMAGE = "r/options_page.png";
inline constexpr const char* SLIDER_TRACK_IMAGE = "r/slider_track.png";
inline constexpr const char* SLIDER_KNOB_IMAGE = "r/slider_knob.png";
// The achievements page and the plate an achievement is announced on.
inline constexpr const char* ACHIEVEMENTS_PAGE_IMAGE = "r/achievements_page.png";
inline constexpr const char* ACHIEVEMENT_TOAST_IMAGE = "r/achievement_toast.png";

inline constexpr const char* PAGE_IMAGES[] = {
    TITLE_IMAGE,       STAGE_SELECT_IMAGE, CANDY_PAGE_IMAGE,        CANDY_ICON_IMAGE,
    CLEAR_IMAGE,       GAME_OVER_IMAGE,    PANEL_BACK_IMAGE,        PANEL_END_IMAGE,
    STATS_PANEL_IMAGE, REPLAYS_PAGE_IMAGE, OPTIONS_PAGE_IMAGE,      SLIDER_TRACK_IMAGE,
    SLIDER_KNOB_IMAGE, PAD_LEGEND_IMAGE,   ACHIEVEMENTS_PAGE_IMAGE, ACHIEVEMENT_TOAST_IMAGE,
};
