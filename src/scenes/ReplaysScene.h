#pragma once
#include <string>
#include <vector>

#include "assets/Layer.h"
#include "base/Scene.h"
#include "replay/ReplayShelf.h"

// The replays page: the player's replays newest first, ten a page, each row
// with its stage, difficulty, result, length and date, a watch button (the
// row), a keep mark that spares it when older replays are deleted (a second
// press takes it off) and a delete button, which asks once. A damaged file
// shows as such and plays nothing.
class ReplaysScene : public Scene {
public:
    // Reads the folder afresh and shows its first page.
    void open(const std::string& folder);
    void frame() override;
    bool isDone() const override { return done; }
    void rearm() override { done = false; }

    // The file of the row clicked in the last frame, or ""; taking it clears it.
    std::string takeChosen();

    const std::vector<ShelfEntry>& entries() const { return shelf; }
    int getPage() const { return page; }
    const Layer& getLayer() const { return layer; }
    bool askingToDelete() const { return askingDelete >= 0; }

private:
    void buildPage();
    void handleClick(int clicked);
    void toggleKeep(std::size_t index);
    void deleteAsked();
    void draw() const;

    std::string folder;
    std::vector<ShelfEntry> shelf;
    Layer layer;
    int page = 0;
    std::string chosen;
    std::string problem;    // the last keep or delete that failed
    int askingDelete = -1;  // the shelf's index whose delete waits for yes or no
    bool done = false;
};
