#pragma once
#include <memory>
#include <optional>
#include <string>

#include "assets/Layer.h"
#include "base/Scene.h"
#include "replay/CheckpointWatch.h"
#include "replay/Replay.h"

class StageScene;

// A replay played back through the same stage scene as the battle: the
// recorded setup and commands, frame by frame, drawing exactly what the
// battle drew and sounding what it sounded. At x2 and x4 it plays several
// frames per drawn frame and draws the last. Controls stand above the
// battle's top bar: the speeds, pause, a progress bar and back.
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
    const std::string& message() const { return text; }
    const StageScene* stage() const { return scene.get(); }
    const Layer& getLayer() const { return controls; }

private:
    void start();
    void step();
    void handleClick(int clicked);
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
    std::string text;
    bool done = false;
};
