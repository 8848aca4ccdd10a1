// The second chapter's songs, written like the first's (Songs.cpp): in C major or
// A minor, moved to their keys; lengths in sixteenths. Each stage is told from
// its neighbours by its metre, tempo, lead and beat.
#include "MireSongs.h"

namespace soundgen {

namespace {
constexpr unsigned kFull = kBass | kArp | kPad;
constexpr unsigned kDrive = kBassDrive | kArp | kPad;
}  // namespace

// clang-format off
const Song kMireSongs[MIRE_STAGES] = {
// Meltwater Brook: a marimba trickling downhill, in D.
{
    "stage6", 0x3A1E06, 2, 126.0, 4,
    "e5:2 g5:2 c6:2 g5:2 e5:2 g5:2 c6:4 | d6:2 c6:2 b5:2 a5:2 g5:8 | a5:2 c6:2 f6:2 c6:2 a5:2 c6:2 f6:4 | e6:4 d6:4 c6:8 |"
    "e5:2 g5:2 c6:2 e6:2 g6:4 e6:4 | f6:2 e6:2 d6:2 c6:2 a5:8 | b5:2 c6:2 d6:2 e6:2 f6:4 d6:4 | c6:12 r:4",
    "C | G | F | C | C | F | G | C",
    "a5:4 c6:4 e6:6 d6:2 | c6:4 b5:4 g5:8 | f5:4 a5:4 c6:6 b5:2 | a5:8 e5:8 |"
    "d5:2 f5:2 a5:2 d6:2 c6:4 a5:4 | b5:2 g5:2 e5:2 g5:2 b5:4 d6:4 | c6:4 e6:4 a6:4 g6:4 | g6:8 d6:4 b5:4",
    "Am | Em | F | Am | Dm | Em | Am | G",
    Voice::Marimba, "0.1.2.3.2.1.2.1.", "0.......5...0...", Drum::Shaker,
    {{'A', Voice::Marimba, kFull, 1},
     {'A', Voice::Glock, kFull | kHarmony, 2},
     {'B', Voice::Flute, kFull | kEcho, 2},
     {'A', Voice::Marimba, kFull | kHarmony | kSparkle, 2}},
    {{'A', Voice::Chip, kDrive | kHarmony, 3},
     {'B', Voice::Brass, kDrive | kSparkle, 3}},
    // its own part: drops falling off a ledge
    {"......x...x..x..", Drum::Tom, 0.16f, 0.3f},
},
// Mossy Hollow: a flute jig under the trees, in E minor.
{
    "stage7", 0x3A1E07, -5, 150.0, 3,
    "a5:4 c6:4 e6:4 | d6:6 c6:2 b5:4 | c6:4 a5:4 e5:4 | f5:8 e5:4 |"
    "d5:4 f5:4 a5:4 | g5:6 f5:2 e5:4 | f5:4 e5:4 d5:4 | e5:12",
    "Am | G | Am | F | Dm | C | Dm | E",
    "c6:4 e6:4 g6:4 | f6:6 e6:2 d6:4 | e6:4 c6:4 a5:4 | b5:8 g5:4 |"
    "a5:4 c6:4 f6:4 | e6:6 d6:2 c6:4 | b5:4 d6:4 g#5:4 | a5:12",
    "C | Dm | Am | G | F | C | E | Am",
    Voice::Pluck, "0.1.2.1.2.1.", "0.....5.....", Drum::Triangle,
    {{'A', Voice::Flute, kPad | kBass, 1},
     {'A', Voice::Flute, kFull | kHarmony, 2},
     {'B', Voice::Marimba, kFull | kEcho, 2},
     {'A', Voice::Bell, kFull, 2},
     {'B', Voice::Flute, kFull | kHarmony, 2},
     {'A', Voice::Flute, kFull | kSparkle, 2},
     {'B', Voice::Pluck, kFull | kLeadRest, 1}},
    {{'A', Voice::Chip, kDrive, 3},
     {'B', Voice::Brass, kDrive | kHarmony, 3},
     {'A', Voice::Chip, kDrive | kSparkle, 3}},
    // its own part: a clap on the jig's second step
    {"....x.......", Drum::Clap, 0.15f, -0.2f},
},
// Foggy Fen: a slow music box in the mist, in B minor.
{
    "stage8", 0x3A1E08, 2, 112.0, 4,
    "a5:6 b5:2 c6:8 | b5:4 g5:4 e5:8 | f5:6 g5:2 a5:4 c6:4 | b5:12 r:4 |"
    "a5:4 e6:4 d6:4 c6:4 | b5:4 c6:4 d6:8 | c6:4 b5:4 a5:4 g#5:4 | a5:12 r:4",
    "Am | Em | F | E | Am | G | F E | Am",
    "f5:4 a5:4 c6:4 f6:4 | e6:8 c6:8 | d6:4 b5:4 g5:4 b5:4 | c6:8 a5:8 |"
    "f5:4 a5:4 d6:4 f6:4 | e6:4 c6:4 a5:8 | b5:4 d6:4 e6:4 g#6:4 | e6:16",
    "F | C | G | Am | Dm | Am | E | E",
    Voice::MusicBox, "0...2...1...3...", "0.......0.......", Drum::Triangle,
    {{'A', Voice::MusicBox, kPad | kBass | kEcho, 1},
     {'B', Voice::Bell, kFull | kEcho, 1},
     {'A', Voice::Flute, kFull | kHarmony, 2},
     {'B', Voice::MusicBox, kFull | kSparkle, 2}},
    {{'A', Voice::Brass, kDrive | kHarmony, 3},
     {'B', Voice::Chip, kDrive | kEcho, 3}},
    // its own part: something croaking in the reeds
    {"x.....x.........", Drum::Tom, 0.18f, -0.3f},
},
// Amber Canyon: a marimba in the dry heat, in F minor with a raised seventh.
{
    "stage9", 0x3A1E09, -4, 120.0, 4,
    "e5:2 a5:2 b5:2 c6:2 b5:2 a5:2 e5:4 | f5:2 e5:2 d5:2 e5:2 c5:8 | e5:2 a5:2 b5:2 c6:2 d6:2 c6:2 b5:4 | g#5:8 e5:8 |"
    "a5:2 c6:2 e6:2 a6:2 g6:4 e6:4 | f6:2 e6:2 d6:2 c6:2 b5:4 a5:4 | g#5:4 b5:4 d6:4 b5:4 | a5:12 r:4",
    "Am | Dm | Am | E | Am | F | E | Am",
    "c6:4 e6:4 g6:4 e6:4 | f6:4 d6:4 a5:8 | b5:4 d6:4 g6:4 d6:4 | e6:8 c6:8 |"
    "a5:4 c6:4 f6:4 c6:4 | d6:4 f6:4 a6:8 | g#6:4 f6:4 e6:4 d6:4 | e6:8 b5:4 g#5:4",
    "C | Dm | G | C | F | Dm | E | E",
    Voice::Pluck, "0..1..2.0..1..2.", "0..0....5..5....", Drum::Shaker,
    {{'A', Voice::Marimba, kFull, 2},
     {'A', Voice::Pluck, kFull | kHarmony, 2},
     {'B', Voice::Flute, kFull | kEcho, 1},
     {'A', Voice::Marimba, kFull | kHarmony | kSparkle, 2}},
    {{'A', Voice::Brass, kDrive, 3},
     {'B', Voice::Chip, kDrive | kHarmony, 3}},
    // its own part: hand claps across the canyon
    {"x..x..x...x.x...", Drum::Clap, 0.17f, 0.25f},
},
// Windmill Downs: a quick waltz of bells on the wind, in G.
{
    "stage10", 0x3A1E0A, -5, 160.0, 3,
    "c6:4 e6:4 g6:4 | f6:4 e6:4 d6:4 | e6:8 c6:4 | g5:12 |"
    "a5:4 c6:4 f6:4 | e6:4 d6:4 c6:4 | d6:4 b5:4 g5:4 | c6:12",
    "C | F | C | G | F | C | G | C",
    "a5:4 c6:4 e6:4 | d6:8 b5:4 | g5:4 b5:4 d6:4 | c6:8 e6:4 |"
    "f6:4 e6:4 d6:4 | c6:4 a5:4 f5:4 | g5:4 a5:4 b5:4 | d6:12",
    "Am | G | G | C | F | F | G | G",
    Voice::Pluck, "0.2.1.2.3.2.", "0...5...5...", Drum::Triangle,
    {{'A', Voice::Bell, kFull, 1},
     {'A', Voice::Glock, kFull | kHarmony, 2},
     {'B', Voice::Flute, kFull | kEcho, 2},
     {'A', Voice::Bell, kFull | kSparkle, 2},
     {'B', Voice::Bell, kFull | kHarmony, 2},
     {'A', Voice::Glock, kFull, 2},
     {'B', Voice::Pluck, kFull | kLeadRest, 1}},
    {{'A', Voice::Chip, kDrive | kHarmony, 3},
     {'B', Voice::Brass, kDrive, 3},
     {'A', Voice::Chip, kDrive | kSparkle, 3}},
    // its own part: the sails' shaker on every turn
    {"x...x.x.....", Drum::Shaker, 0.2f, -0.25f},
},
// Bramble Thicket: a prickly march, in D minor.
{
    "stage11", 0x3A1E0B, 5, 140.0, 4,
    "a5:2 a5:2 c6:2 a5:2 e6:4 d6:4 | c6:2 b5:2 a5:2 g5:2 a5:8 | f5:2 f5:2 a5:2 f5:2 c6:4 b5:4 | a5:4 g5:4 e5:8 |"
    "a5:2 c6:2 e6:2 a6:2 g6:4 e6:4 | f6:2 e6:2 d6:2 c6:2 d6:8 | e6:4 d6:4 c6:4 b5:4 | a5:12 r:4",
    "Am | Am | F | G | Am | Dm | E | Am",
    "d6:4 f6:4 a6:4 f6:4 | e6:4 c6:4 a5:8 | b5:4 d6:4 g6:4 d6:4 | c6:4 e6:4 a6:8 |"
    "f6:4 e6:4 d6:4 c6:4 | b5:4 c6:4 d6:8 | e6:2 f6:2 e6:2 d6:2 c6:4 b5:4 | e6:8 g#5:8",
    "Dm | Am | G | Am | F | G | E | E",
    Voice::Pluck, "0.0.2.0.1.0.2.0.", "0.0.....5.5.....", Drum::Shaker,
    {{'A', Voice::Marimba, kFull, 2},
     {'A', Voice::Brass, kFull | kHarmony, 2},
     {'B', Voice::Bell, kFull | kEcho, 2},
     {'A', Voice::Brass, kFull | kHarmony | kSparkle, 2},
     {'B', Voice::Marimba, kFull, 1}},
    {{'A', Voice::Brass, kDrive | kHarmony, 3},
     {'B', Voice::Chip, kDrive | kSparkle, 3}},
    // its own part: twigs snapping underfoot
    {"x.x.....x.x.x...", Drum::Tom, 0.2f, 0.2f},
},
// Glowcap Caverns: a slow glockenspiel echoing in the dark, in E flat.
{
    "stage12", 0x3A1E0C, 3, 104.0, 4,
    "g5:4 c6:4 e6:4 g6:4 | f6:6 e6:2 d6:8 | e6:4 c6:4 a5:4 c6:4 | b5:12 r:4 |"
    "a5:4 c6:4 f6:4 a6:4 | g6:6 f6:2 e6:8 | d6:4 f6:4 b5:4 d6:4 | c6:16",
    "C | G | Am | Em | F | C | G | C",
    "e6:2 d6:2 c6:4 g5:8 | f6:2 e6:2 d6:4 a5:8 | d6:2 c6:2 b5:4 g5:8 | c6:4 e6:4 g6:8 |"
    "a6:4 g6:4 f6:4 e6:4 | d6:4 c6:4 a5:8 | b5:4 c6:4 d6:4 f6:4 | e6:8 d6:8",
    "C | F | G | C | F | Dm | G | G",
    Voice::MusicBox, "0.2.4.2.1.3.4.3.", "0.......5.......", Drum::Triangle,
    {{'A', Voice::Glock, kPad | kBass | kEcho, 1},
     {'A', Voice::MusicBox, kFull | kEcho, 1},
     {'B', Voice::Bell, kFull | kHarmony, 2},
     {'A', Voice::Glock, kFull | kSparkle | kEcho, 2}},
    {{'B', Voice::Chip, kDrive | kEcho, 3},
     {'A', Voice::Brass, kDrive | kHarmony, 3}},
    // its own part: drips from the cave's roof
    {"..x.......x...x.", Drum::Triangle, 0.12f, 0.35f},
},
// Ember Ridge: brass climbing a hot slope, in E minor.
{
    "stage13", 0x3A1E0D, -5, 152.0, 4,
    "e6:4 e6:2 d6:2 c6:4 a5:4 | b5:4 b5:2 a5:2 g5:8 | a5:4 a5:2 b5:2 c6:4 e6:4 | d6:12 r:4 |"
    "e6:4 e6:2 f6:2 g6:4 e6:4 | f6:4 e6:2 d6:2 c6:8 | b5:4 c6:2 d6:2 e6:4 g#5:4 | a5:12 r:4",
    "Am | G | F | G | C | F | E | Am",
    "a5:2 c6:2 e6:2 a6:2 e6:2 c6:2 a5:4 | g5:2 b5:2 d6:2 g6:2 d6:2 b5:2 g5:4 | f5:2 a5:2 c6:2 f6:2 c6:2 a5:2 f5:4 | e5:4 g#5:4 b5:4 e6:4 |"
    "a5:2 c6:2 e6:2 a6:2 g6:4 f6:4 | e6:4 d6:4 c6:4 b5:4 | c6:4 d6:4 e6:4 f6:4 | e6:16",
    "Am | G | F | E | Am | G | F | E",
    Voice::Pluck, "0.1.2.1.0.1.2.1.", "0.0.0.0.5.5.5.5.", Drum::Shaker,
    {{'A', Voice::Brass, kFull, 2},
     {'B', Voice::Bell, kFull | kHarmony, 2},
     {'A', Voice::Brass, kFull | kHarmony, 2},
     {'B', Voice::Flute, kFull | kEcho, 1},
     {'A', Voice::Brass, kFull | kHarmony | kSparkle, 2}},
    {{'B', Voice::Chip, kDrive | kHarmony, 3},
     {'A', Voice::Brass, kDrive | kSparkle, 3}},
    // its own part: the mountain's timpani
    {"x.....x...x.....", Drum::Timpani, 0.28f, 0.0f},
},
// Starfall Ruins: a broad bell tune under the stars, in F.
{
    "stage14", 0x3A1E0E, 5, 120.0, 4,
    "c6:6 d6:2 e6:4 g6:4 | a6:8 g6:8 | f6:6 e6:2 d6:4 c6:4 | d6:12 r:4 |"
    "e6:6 f6:2 g6:4 c7:4 | b6:4 a6:4 g6:8 | a6:4 f6:4 d6:4 b5:4 | c6:16",
    "C | F | Dm | G | C | Em | F G | C",
    "a5:4 c6:4 e6:8 | g5:4 b5:4 d6:8 | f5:4 a5:4 c6:4 f6:4 | e6:8 c6:8 |"
    "d6:4 f6:4 a6:8 | g6:4 e6:4 c6:8 | f6:4 e6:4 d6:4 c6:4 | b5:8 g5:8",
    "Am | G | F | C | Dm | C | F | G",
    Voice::Pluck, "0.1.2.3.4.3.2.1.", "0.......0...5...", Drum::Triangle,
    {{'A', Voice::Bell, kFull, 1},
     {'A', Voice::Bell, kFull | kHarmony | kSparkle, 2},
     {'B', Voice::Flute, kFull | kEcho, 2},
     {'A', Voice::Glock, kFull | kHarmony | kSparkle, 2}},
    {{'A', Voice::Brass, kDrive | kHarmony, 3},
     {'B', Voice::Chip, kDrive | kSparkle, 3}},
    // its own part: an open hat like a falling star
    {"........x.......", Drum::OpenHat, 0.14f, -0.3f},
},
// Heart of the Mire: the last march, in C sharp minor.
{
    "stage15", 0x3A1E0F, 4, 144.0, 4,
    "a5:4 e6:4 d6:4 c6:4 | b5:4 c6:4 d6:4 e6:4 | f6:4 e6:4 d6:4 c6:4 | b5:8 e5:8 |"
    "a5:4 c6:4 e6:4 a6:4 | g6:4 f6:4 e6:4 d6:4 | c6:4 d6:4 b5:4 g#5:4 | a5:16",
    "Am | G | F | E | Am | C | Dm E | Am",
    "c6:2 d6:2 e6:4 g6:4 e6:4 | f6:2 e6:2 d6:4 a5:8 | b5:2 c6:2 d6:4 f6:4 d6:4 | e6:2 d6:2 c6:4 g5:8 |"
    "a5:2 b5:2 c6:4 e6:4 a6:4 | g6:4 f6:4 e6:4 d6:4 | e6:4 f6:4 g#6:4 b6:4 | a6:16",
    "C | Dm | G | C | Am | F | E | Am",
    Voice::Pluck, "0.1.2.1.3.1.2.1.", "0...0.0.5...0...", Drum::SleighBells,
    {{'A', Voice::Bell, kFull, 2},
     {'A', Voice::Brass, kFull | kHarmony, 2},
     {'B', Voice::Bell, kFull | kEcho, 2},
     {'B', Voice::Flute, kFull | kSparkle, 1},
     {'A', Voice::Brass, kFull | kHarmony | kSparkle, 2}},
    {{'A', Voice::Brass, kDrive | kHarmony, 3},
     {'B', Voice::Chip, kDrive | kSparkle, 3},
     {'A', Voice::Brass, kDrive | kHarmony | kSparkle, 3}},
    // its own part: a timpani and tom roll into each bar
    {"x.......x..x.xx.", Drum::Timpani, 0.3f, 0.0f},
},
};

// The ending: a slow music box that the flute and bells join, in F, under the credits.
const Song kEnding{
    "ending", 0xE4D14E, 5, 88.0, 4,
    "g5:4 e5:4 c6:8 | b5:4 a5:4 g5:8 | a5:4 f5:4 d6:8 | c6:4 b5:4 g5:8 |"
    "e6:4 d6:4 c6:4 a5:4 | f6:4 e6:4 d6:4 b5:4 | c6:4 e6:4 d6:4 b5:4 | c6:16",
    "C | G | Dm | G | Am | Dm | F G | C",
    "a5:8 c6:8 | g5:8 e6:8 | f6:4 e6:4 d6:4 c6:4 | d6:12 r:4 |"
    "a5:8 c6:8 | b5:8 d6:8 | e6:4 f6:4 d6:4 b5:4 | c6:16",
    "F | C | Dm | G | F | G | Am G | C",
    Voice::MusicBox, "0...1...2...1...", "0.......5.......", Drum::Triangle,
    {{'A', Voice::MusicBox, kPad | kBass, 0},
     {'A', Voice::MusicBox, kFull, 1},
     {'B', Voice::Flute, kFull | kEcho, 1},
     {'A', Voice::Bell, kFull | kHarmony | kSparkle, 1}},
    {},
};
// clang-format on

}  // namespace soundgen
