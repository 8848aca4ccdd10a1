/*
 * Steps through a queue of announcements frame by frame. At count 0 frame plays the sound and
 * fixes the length; it then draws the front entry, and drops it once the length is reached. plateX
 * derives the slide from the same counter.
 */
#include "scenes/AchievementToast.h"

#include <algorithm>

#include "assets/PageImages.h"
#include "assets/TextBoxes.h"
#include "base/SoundPlayer.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "text/Text.h"

namespace {
constexpr double BADGE_SCALE = 0.62;
constexpr int BADGE_CX = 44;  // the badge's middle from the plate's left
constexpr int WORDS_X = 84;   // the words' start from the plate's left
constexpr unsigned HEAD_COLOUR = rgb(240, 180, 60), NAME_COLOUR = rgb(255, 255, 255);
static_assert(WORDS_X + textbox::ACHIEVEMENT_TOAST_NAME.width <= AchievementToast::WIDTH,
              "the name stays on its plate");
}  // namespace

void AchievementToast::frame(ScreenSpot rest) {
    if (waiting.empty()) return;
    if (shownFor == 0) {
        SoundPlayer::getInstance().play(SoundId::AchievementWon);
        // size includes the one starting now. The length is fixed here, so later arrivals do not
        // cut it short mid-slide.
        length = waiting.size() > 2 ? QUEUED_FRAMES : SHOWN_FRAMES;
    }
    draw(rest);
    if (++shownFor < length) return;
    waiting.pop_front();
    shownFor = 0;
}

int AchievementToast::plateX(int restX) const {
    // Frames from the nearer end, capped at 12. With length 210, frames 0 and 209 give 0 (plate at
    // the screen's right edge) and 12 to 197 give 12 (at rest). The outer max covers length 0,
    // before any announcement.
    const int in = std::max(std::min({shownFor, length - 1 - shownFor, SLIDE_FRAMES}), 0);
    return restX + (SCREEN_WIDTH - restX) * (SLIDE_FRAMES - in) / SLIDE_FRAMES;
}

void AchievementToast::draw(ScreenSpot rest) const {
    const Achievement& row = *waiting.front();
    const int x = plateX(rest.x), y = rest.y;
    Platform& p = platform();
    p.drawImage(x, y, p.loadImage(ACHIEVEMENT_TOAST_IMAGE), true);
    p.drawImageRotated(x + BADGE_CX, y + HEIGHT / 2, BADGE_SCALE, 0.0, p.loadImage(row.badge), true);
    drawTextBox(textbox::ACHIEVEMENT_TOAST_HEAD, x + WORDS_X, y + 12, HEAD_COLOUR, tr("Achievement won!"));
    drawTextBox(textbox::ACHIEVEMENT_TOAST_NAME, x + WORDS_X, y + 34, NAME_COLOUR, tr(row.name));
}
