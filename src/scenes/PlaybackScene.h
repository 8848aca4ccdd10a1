#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/Layer.h"
#include "base/Scene.h"
#include "replay/CheckpointWatch.h"
#include "replay/Replay.h"

class StageScene;

// A replay played back through the same stage scene as the battle: the
// recorded setup and commands, frame by frame, drawing exactly what the
// battle drew and sounding what it sounded. At x2 and x4 it plays several
// frames per drawn frame and draws the last. Controls stand beside the panel:
// the speeds (the one playing lit), pause, a progress bar and back. The
// player's recorded pauses are passed over (marked on the bar). A click or a
// drag on the bar, the arrow keys or a pad's shoulders seek: the battle is
// played again from its start (or on from where it stands) at full speed,
// undrawn and unheard, to the frame sought.
//
// A replay made by another game version says so before it starts; at the
// first checkpoint that does not match, playback stops and says where; a
// file that cannot be read is refused with its reason and nothing is played.
class PlaybackScene : public Scene {
public:
    PlaybackScene();
    ~PlaybackScene() override;

    void load(const Replay& replay);
    // False when the file is refused (the scene then shows why).
    bool loadFile(const std::string& path);

    void frame() override;
    bool isDone() const override { return done; }
    void rearm() override;
    // Where the battle shows it, so the screen is the battle's.
    std::optional<ScreenSpot> speakerSpot() const override;

    enum class Phase { Notice, Playing, Stopped, Refused, Ended };
    Phase phase() const { return state; }
    int speed() const { return playSpeed; }
    bool paused() const { return holding; }
    int framesPlayed() const { return played; }
    int framesTotal() const { return replay.result.frames; }
    // To this recorded frame (clamped to the replay), as a seek does.
    void seekTo(int frame);
    // The frames the player's pauses held, as [first, last] spans.
    struct Span {
        int first, last;
    };
    const std::vector<Span>& pauses() const { return pausedSpans; }
    // A jump of the arrow keys or the shoulders: ten seconds of play.
    static constexpr int JUMP_FRAMES = 600;
    // The progress bar, screen pixels.
    static constexpr int BAR_X = 640, BAR_Y = 688, BAR_W = 370, BAR_H = 10;
    const std::string& message() const { return text; }
    const StageScene* stage() const { return scene.get(); }
    const Layer& getLayer() const { return controls; }

private:
    void start();
    void step();
    void advanceOne();
    void handleClick(int clicked);
    void handleSeeking();
    void findPauses();
    int frameAtBar(int x) const;
    void draw() const;
    void drawProgress() const;
    void drawMessage() const;

    Replay replay;
    std::unique_ptr<StageScene> scene;
    std::optional<ReplayCommandFeed> feed;
    std::optional<CheckpointWatch> watch;
    Layer controls;
    Phase state = Phase::Refused;
    int playSpeed = 1;
    bool holding = false;
    int played = 0;
    std::vector<Span> pausedSpans;
    int dragging = -1;  // the frame the pointer holds on the bar, or -1
    std::string text;
    bool done = false;
};
