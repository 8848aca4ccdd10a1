/*
 * Keeps a queue of announcement bands and draws the one at its front. After a battle frame, follow
 * counts the front entry down, then puts boss news ahead of it and first-seen kinds at the back;
 * draw derives the band's opening from the frames left and changes nothing. The set of seen types
 * outlives the queue entries, so a kind is not named again until reset.
 */
#include "battlescreen/FoeAnnouncements.h"

#include <algorithm>

#include "assets/TextBoxes.h"
#include "platform/Platform.h"
#include "platform/Screen.h"

namespace {
constexpr int BAND_TOP = 214, BAND_BOTTOM = 304;  // under the big-wave warning, over most of the ground
constexpr int NAME_Y = 242, LINE_Y = 268;
constexpr int BAND_DARKNESS = 170;
constexpr int FADE_FRAMES = 12;
constexpr unsigned BOSS_TRIM = rgb(255, 120, 90), KIND_TRIM = rgb(150, 200, 255);
constexpr unsigned NAME_FILL = rgb(255, 244, 214), NAME_RIM = rgb(40, 16, 30);
constexpr unsigned LINE_COLOUR = rgb(255, 255, 255), LINE_RIM = rgb(20, 20, 40);
}  // namespace

void FoeAnnouncements::reset() {
    queue.clear();
    seen.clear();
}

void FoeAnnouncements::follow(const Battle& battle) {
    // The countdown runs before new entries are added, so those keep their full 210 frames. Only
    // the front entry runs down: one pushed back by a boss resumes later with the frames it had
    // left.
    if (!queue.empty() && --queue.front().framesLeft <= 0) queue.pop_front();
    for (const BattleEvent& e : battle.events) {
        const FoeWords* words = foeWords(e.subject);
        if (!words || !words->boss()) continue;
        if (e.kind == BattleEventKind::BOSS_ARRIVED) {
            seen.insert(words->type);
            queue.push_front({words, words->line});
        } else if (e.kind == BattleEventKind::BOSS_PHASE && e.detail >= 1 && e.detail <= 2) {
            queue.push_front({words, words->phases[static_cast<std::size_t>(e.detail - 1)]});
        }
    }
    for (const Character& enemy : battle.enemies) {
        if (seen.contains(enemy.type)) continue;
        // Bosses and types without words are marked too, so the lookup below runs once per type.
        seen.insert(enemy.type);
        const FoeWords* words = foeWords(enemy.type);
        if (words && !words->boss()) queue.push_back({words, words->line});
    }
}

void FoeAnnouncements::draw() const {
    const Shown* now = showing();
    if (!now) return;
    Platform& p = platform();
    // the band darkens the field under it, and slides shut at the end
    const int age = ANNOUNCEMENT_FRAMES - now->framesLeft;
    // A fresh entry has age 0 and opens to 1: half is 45 * 1 / 12 = 3, where the two trims just
    // meet. From age 11 it is 12 and half is 45; framesLeft closes it again from 11 down to 1.
    const int open = std::min({FADE_FRAMES, age + 1, now->framesLeft});
    const int half = (BAND_BOTTOM - BAND_TOP) / 2 * open / FADE_FRAMES;
    const int middle = (BAND_TOP + BAND_BOTTOM) / 2;
    p.setBlendMode(BLEND_DARKEN, BAND_DARKNESS);
    p.drawBox(0, middle - half, SCREEN_WIDTH, middle + half, rgb(0, 0, 0), true);
    p.setBlendMode(BLEND_NONE, 0);
    const unsigned trim = now->words->boss() ? BOSS_TRIM : KIND_TRIM;
    p.drawBox(0, middle - half, SCREEN_WIDTH, middle - half + 3, trim, true);
    p.drawBox(0, middle + half - 3, SCREEN_WIDTH, middle + half, trim, true);
    if (open < FADE_FRAMES) return;
    drawWords(textbox::FOE_NAME, SCREEN_WIDTH / 2, NAME_Y, true, {NAME_FILL, NAME_RIM, 3, true}, tr(now->words->name));
    drawCaption(textbox::FOE_LINE, SCREEN_WIDTH / 2, LINE_Y, LINE_COLOUR, LINE_RIM, tr(now->line));
}
