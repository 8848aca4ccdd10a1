#pragma once
#include <cstddef>
#include <string>

#include "replay/Replay.h"

// A replay's file, little-endian, every count bounded, checked as a whole by
// the closing checksum:
//   header     "QMRP", format version (u16), game version (u8 length, at most
//              32 printable ASCII bytes), rules hash (u64)
//   stage      formats 3 and 4: kind (u8: 0 the game's, 1 a player's, and
//              from format 4, 2 an endless battle on a game's stage's field),
//              the stage file's name (u8 length, at most 100 printable ASCII
//              bytes; the game's without ".stage"), its script's hash (u64;
//              an endless battle's is the empty script's), for a player's
//              stage the file's text (varint length, at most the stage
//              reader's limit, then the bytes), for an endless battle its
//              seed (u32);
//              formats 1 and 2: the five-stage game's stage number (u8, 1 to 5)
//   setup      difficulty, speed (u8 each), the allies' levels (format 1: six;
//              later: their count, varint, then each, varint), the
//              generator's 31 words (u32) and rear (u8)
//   commands   count (varint), then per command the frames since the last
//              one (varint, at least 1), a byte of flags (1 card, 2 skill,
//              4 speed, 8 pause toggle, 16 press) and the fields they name:
//              card, skill, speed (u8 each), press x and y (zigzag varint)
//   checkpoints count (varint), then per checkpoint the updates since the
//              last one (varint, at least 1) and the digest (u64)
//   result     end (u8: 0 unfinished, 1 won, 2 lost), frames, updates
//              (varint), speed (u8), final digest (u64)
//   checksum   FNV-1a (u64) of every byte before it
// Varints are unsigned LEB128 of at most five bytes.
inline constexpr std::size_t MAX_REPLAY_BYTES = 1 << 20;
inline constexpr int MAX_REPLAY_FRAMES = 1 << 22;  // about 19 hours of frames
inline constexpr int MAX_REPLAY_LEVEL = 1 << 20;
inline constexpr int MAX_PRESS_COORDINATE = 1 << 16;
inline constexpr std::size_t MAX_GAME_VERSION_LENGTH = 32;
inline constexpr int MAX_STAGE_FILE_NAME = 100;

// The replay's bytes. The replay must be one the reader takes (a recorder's is).
std::string encodeReplay(const Replay& replay);
// Whether the reader takes the replay back (a level past the bound it is not);
// false with the reason in why.
bool replayFitsItsFile(const Replay& replay, std::string& why);
// The replay in bytes, or false with one line in error saying what is wrong
// and where; nothing is trusted before it is checked.
bool decodeReplay(const std::string& bytes, Replay& replay, std::string& error);

bool writeReplayFile(const std::string& path, const Replay& replay, std::string& error);
bool readReplayFile(const std::string& path, Replay& replay, std::string& error);
