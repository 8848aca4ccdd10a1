// The game's music. Every phrase is written in C major (or its relative minor)
// and moved to the song's key; lengths are in sixteenths.
#include "Songs.h"

#include "MireSongs.h"

namespace soundgen {

namespace {

constexpr unsigned kFull = kBass | kArp | kPad;
// The boss variations drive the bass in steady eighths under the same backing.
constexpr unsigned kDrive = kBassDrive | kArp | kPad;

// clang-format off
// Title and menus: a calm music-box tune that opens up into bells and a flute.
const Song kTitle{
    "title", 0x7171E, 0, 112.0, 4,
    // A
    "e5:4 g5:4 c6:6 b5:2 | a5:4 e5:4 c5:8 | f5:4 a5:4 c6:4 a5:4 | g5:6 f5:2 e5:4 d5:4 |"
    "e5:4 g5:4 c6:4 e6:4 | d6:4 c6:4 a5:8 | f5:4 a5:4 g5:4 b5:4 | c6:12 r:4",
    "C | Am | F | G | C | Am | Dm7 G7 | C",
    // B
    "a5:2 c6:2 a5:2 c6:2 f6:8 | d6:2 b5:2 g5:4 b5:4 d6:4 | e6:4 b5:4 g5:4 b5:4 | c6:6 b5:2 a5:8 |"
    "f5:2 a5:2 d6:4 c6:4 a5:4 | g5:2 b5:2 e6:4 d6:4 b5:4 | c6:4 a5:4 f5:4 a5:4 | g5:8 b5:4 d6:4",
    "F | G | Em | Am | Dm | Em | F | G",
    Voice::Pluck, "0.1.2.1.3.2.1.2.", "0.......5.......", Drum::SleighBells,
    {{'A', Voice::MusicBox, kPad | kBass, 1},
     {'A', Voice::Bell, kFull | kHarmony, 1},
     {'B', Voice::Flute, kFull | kEcho, 2},
     {'A', Voice::Bell, kFull | kSparkle, 2}},
    {},
};

// Stage 1: a bouncy walk over the first snowfield.
const Song kStage1{
    "stage1", 0x51A6E1, -7, 128.0, 4,
    "c5:2 e5:2 g5:2 e5:2 c6:4 g5:4 | a5:2 c6:2 a5:2 f5:2 a5:8 | b5:2 d6:2 b5:2 g5:2 d6:4 b5:4 | c6:4 g5:4 e5:4 r:4 |"
    "e5:2 a5:2 c6:2 a5:2 e6:4 c6:4 | d6:2 c6:2 a5:2 f5:2 c6:8 | b5:2 c6:2 d6:2 b5:2 g5:4 f5:4 | e5:4 d5:2 e5:2 c5:8",
    "C | F | G | C | Am | F | G | C",
    "f5:4 a5:4 c6:6 a5:2 | g5:4 e5:4 c5:8 | d5:2 f5:2 a5:2 d6:2 c6:4 a5:4 | b5:8 g5:8 |"
    "a5:2 g5:2 f5:2 a5:2 c6:4 f6:4 | e6:4 d6:2 c6:2 b5:4 g5:4 | a5:4 f5:4 d5:4 f5:4 | g5:4 b5:4 d6:4 f6:4",
    "F | C | Dm | G | F | Em | Dm | G",
    Voice::Pluck, "0.2.1.2.0.2.1.2.", "0.....0.5.......", Drum::SleighBells,
    {{'A', Voice::Glock, kFull, 2},
     {'A', Voice::Bell, kFull | kHarmony, 2},
     {'B', Voice::Flute, kFull | kEcho, 1},
     {'A', Voice::Glock, kFull | kHarmony | kSparkle, 2}},
    {{'B', Voice::Chip, kDrive | kHarmony, 3},
     {'A', Voice::Chip, kDrive | kSparkle, 3}},
    // its own part: a skipping clap
    {"..x.....x.x.....", Drum::Clap, 0.16f, -0.25f},
};

// Stage 2: a waltz on the frozen lake.
const Song kStage2{
    "stage2", 0x51A6E2, -5, 140.0, 3,
    "g5:8 e5:4 | a5:8 c6:4 | d6:4 c6:4 a5:4 | b5:8 g5:4 |"
    "e6:8 d6:4 | c6:4 a5:4 e5:4 | f5:4 a5:2 g5:2 b5:4 | c6:12",
    "C | Am | Dm | G | C | Am | F G | C",
    "a5:4 c6:4 f6:4 | d6:8 b5:4 | g5:4 b5:4 e6:4 | c6:8 a5:4 |"
    "f5:4 a5:4 d6:4 | b5:4 d6:4 g6:4 | e6:4 c6:4 g5:4 | d6:8 b5:4",
    "F | G | Em | Am | Dm | G | C | G",
    Voice::Pluck, "0.1.2.3.2.1.", "0...........", Drum::Triangle,
    {{'A', Voice::MusicBox, kFull, 1},
     {'A', Voice::Bell, kFull | kHarmony, 2},
     {'B', Voice::Flute, kFull | kEcho, 2},
     {'A', Voice::Glock, kFull | kSparkle, 2},
     {'B', Voice::Bell, kFull | kHarmony, 2},
     {'A', Voice::MusicBox, kFull, 1}},
    {{'A', Voice::Chip, kDrive, 3},
     {'B', Voice::Brass, kDrive | kHarmony, 3},
     {'A', Voice::Chip, kDrive | kSparkle, 3}},
    // its own part: the waltz's low tom
    {"x...x.x.....", Drum::Tom, 0.2f, 0.25f},
};

// Stage 3: a lilting tune through the crystal hollow.
const Song kStage3{
    "stage3", 0x51A6E3, -2, 124.0, 4,
    "e6:3 d6:3 c6:2 g5:8 | d6:3 c6:3 b5:2 g5:8 | c6:3 b5:3 a5:2 e5:8 | g5:3 a5:3 b5:2 e6:8 |"
    "f6:3 e6:3 c6:2 a5:8 | e6:3 d6:3 c6:2 g5:8 | a5:4 c6:4 f6:4 e6:4 | d6:8 b5:4 g5:4",
    "C | G | Am | Em | F | C | F | G",
    "a5:2 a5:2 c6:4 e6:4 c6:4 | f6:4 e6:4 c6:4 a5:4 | g5:2 g5:2 c6:4 e6:4 g6:4 | f6:4 d6:4 b5:8 |"
    "c6:4 e6:4 a6:4 e6:4 | f6:4 c6:4 a5:4 c6:4 | b5:4 d6:4 g6:4 f6:4 | d6:12 r:4",
    "Am | F | C | G | Am | F | G | G",
    Voice::Marimba, "0.2.3.2.1.2.3.2.", "0.....5.0.....5.", Drum::Triangle,
    {{'A', Voice::Marimba, kFull, 1},
     {'A', Voice::Bell, kFull | kHarmony, 2},
     {'B', Voice::Glock, kFull | kEcho, 2},
     {'A', Voice::Bell, kFull | kHarmony | kSparkle, 2}},
    {{'B', Voice::Chip, kDrive | kHarmony, 3},
     {'A', Voice::Brass, kDrive | kSparkle, 3}},
    // its own part: a shaker in three-three-two
    {"x..x..x...x.x...", Drum::Shaker, 0.22f, -0.2f},
};

// Stage 4: a bright climb under the aurora.
const Song kStage4{
    "stage4", 0x51A6E4, 2, 136.0, 4,
    "c6:2 c6:2 a5:2 c6:2 f6:4 e6:4 | d6:2 d6:2 b5:2 d6:2 g6:4 f6:4 | e6:4 b5:4 g5:4 b5:4 | c6:6 b5:2 a5:8 |"
    "a5:2 c6:2 f6:2 a6:2 g6:4 f6:4 | g6:2 f6:2 d6:2 b5:2 d6:4 f6:4 | e6:4 g6:4 c7:4 g6:4 | c6:8 r:4 g5:4",
    "F | G | Em | Am | F | G | C | C",
    "e6:4 c6:4 a5:4 c6:4 | b5:4 g5:4 e5:4 g5:4 | a5:4 c6:4 f6:4 a6:4 | g6:8 e6:8 |"
    "f6:4 d6:4 a5:4 d6:4 | e6:4 b5:4 g5:4 b5:4 | c6:4 f6:4 a6:4 f6:4 | g6:4 d6:4 b5:4 d6:4",
    "Am | Em | F | C | Dm | Em | F | G",
    Voice::Pluck, "0.1.2.3.4.3.2.1.", "0.....0...5.....", Drum::Triangle,
    {{'A', Voice::Glock, kFull, 2},
     {'A', Voice::Bell, kFull | kHarmony, 2},
     {'B', Voice::Flute, kFull | kEcho, 1},
     {'B', Voice::Bell, kFull | kHarmony | kSparkle, 2},
     {'A', Voice::Glock, kFull | kHarmony | kSparkle, 2}},
    {{'B', Voice::Chip, kDrive | kHarmony, 3},
     {'A', Voice::Chip, kDrive | kSparkle, 3}},
    // its own part: a tom climbing to each bar line
    {"x.......x.x.x.x.", Drum::Tom, 0.2f, 0.2f},
};

// Stage 5: the last summit, in the minor for a start but never gloomy.
const Song kStage5{
    "stage5", 0x51A6E5, -3, 144.0, 4,
    "a5:4 c6:4 e6:6 d6:2 | c6:4 a5:4 f5:8 | g5:4 c6:4 e6:4 g6:4 | f6:6 e6:2 d6:8 |"
    "e6:4 a6:4 g6:4 e6:4 | f6:4 e6:4 c6:4 a5:4 | b5:4 d6:4 g6:4 f6:4 | e6:8 g#5:4 b5:4",
    "Am | F | C | G | Am | F | G | E",
    "a5:2 c6:2 f6:4 a6:4 f6:4 | g6:2 f6:2 d6:4 b5:4 d6:4 | e6:4 g6:4 c7:8 | b6:2 a6:2 e6:4 c6:8 |"
    "a6:4 g6:4 f6:4 c6:4 | d6:4 g6:4 b6:4 g6:4 | g6:4 e6:4 c6:4 e6:4 | g#6:4 e6:4 b5:4 g#5:4",
    "F | G | C | Am | F | G | C | E",
    Voice::Pluck, "0.1.2.1.3.1.2.1.", "0...0...5...0...", Drum::SleighBells,
    {{'A', Voice::Bell, kFull, 2},
     {'A', Voice::Brass, kFull | kHarmony, 2},
     {'B', Voice::Bell, kFull | kEcho, 2},
     {'B', Voice::Flute, kFull | kSparkle, 1},
     {'A', Voice::Bell, kFull | kHarmony | kSparkle, 2}},
    {{'A', Voice::Chip, kDrive, 3},
     {'B', Voice::Brass, kDrive | kHarmony, 3}},
    // its own part: a timpani beat
    {"x.......x..x....", Drum::Timpani, 0.3f, 0.0f},
};

// The result screens: a calm loop that opens on its chords alone, under the
// jingle, then lets a music box and a flute in.
const Song kResults{
    "results", 0x2E5017, 5, 80.0, 4,
    "e5:8 g5:8 | f5:8 d5:8 | c5:4 e5:4 g5:8 | a5:12 r:4 | f5:8 a5:8 | g5:4 e5:4 c5:8 | d5:4 e5:4 f5:4 d5:4 | c5:16",
    "C | G | Am | F | F | C | Dm7 G7 | C",
    "a5:8 c6:8 | b5:8 g5:8 | a5:4 g5:4 f5:8 | e5:12 r:4 | d5:8 f5:8 | e5:4 g5:4 c6:8 | b5:4 a5:4 g5:4 b5:4 | c6:16",
    "F | G | Dm | Am | Dm | C | G | C",
    Voice::MusicBox, "0...1...2...1...", "0.......5.......", Drum::Triangle,
    {{'A', Voice::MusicBox, kPad | kBass | kLeadRest, 0},
     {'A', Voice::MusicBox, kPad | kBass | kArp, 1},
     {'B', Voice::Flute, kPad | kBass | kArp | kEcho, 1},
     {'A', Voice::Bell, kPad | kBass | kArp | kSparkle, 1}},
    {},
};

constexpr MusicRecipe kRecipes[] = {
    // id                  song      boss
    {MusicId::Title,      &kTitle,  false},
    {MusicId::Stage1,     &kStage1, false},
    {MusicId::Stage2,     &kStage2, false},
    {MusicId::Stage3,     &kStage3, false},
    {MusicId::Stage4,     &kStage4, false},
    {MusicId::Stage5,     &kStage5, false},
    {MusicId::Stage1Boss, &kStage1, true},
    {MusicId::Stage2Boss, &kStage2, true},
    {MusicId::Stage3Boss, &kStage3, true},
    {MusicId::Stage4Boss, &kStage4, true},
    {MusicId::Stage5Boss, &kStage5, true},
    {MusicId::Results,    &kResults, false},
    {MusicId::Stage6,       &kMireSongs[0], false},
    {MusicId::Stage7,       &kMireSongs[1], false},
    {MusicId::Stage8,       &kMireSongs[2], false},
    {MusicId::Stage9,       &kMireSongs[3], false},
    {MusicId::Stage10,      &kMireSongs[4], false},
    {MusicId::Stage11,      &kMireSongs[5], false},
    {MusicId::Stage12,      &kMireSongs[6], false},
    {MusicId::Stage13,      &kMireSongs[7], false},
    {MusicId::Stage14,      &kMireSongs[8], false},
    {MusicId::Stage15,      &kMireSongs[9], false},
    {MusicId::Stage6Boss,   &kMireSongs[0], true},
    {MusicId::Stage7Boss,   &kMireSongs[1], true},
    {MusicId::Stage8Boss,   &kMireSongs[2], true},
    {MusicId::Stage9Boss,   &kMireSongs[3], true},
    {MusicId::Stage10Boss,  &kMireSongs[4], true},
    {MusicId::Stage11Boss,  &kMireSongs[5], true},
    {MusicId::Stage12Boss,  &kMireSongs[6], true},
    {MusicId::Stage13Boss,  &kMireSongs[7], true},
    {MusicId::Stage14Boss,  &kMireSongs[8], true},
    {MusicId::Stage15Boss,  &kMireSongs[9], true},
    {MusicId::Ending,     &kEnding, false},
};
// clang-format on
static_assert(std::size(kRecipes) == MUSIC_COUNT, "a recipe per music track");
static_assert(sound_table_detail::rowsInIdOrder(kRecipes), "recipes in id order");

}  // namespace

const MusicRecipe& musicRecipe(MusicId id) { return kRecipes[static_cast<std::size_t>(id)]; }

}  // namespace soundgen
