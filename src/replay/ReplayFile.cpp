/*
 * Turns a replay into bytes and back. Encoding writes header, setup, commands, checkpoints and
 * result in one fixed order and closes with a checksum over all of it; decoding reads the same
 * order, so a change to either side needs its match on the other and a new format version.
 * Lengths, counts and indexes are held to ranges as they are read, and the caller's replay is
 * replaced only after the last check. Writing a file first decodes the bytes just made, so the
 * reader's limits bind the writer too.
 */
#include "replay/ReplayFile.h"

#include <iterator>

#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "replay/RulesHash.h"
#include "stages/StageReader.h"
#include "replay/AtomicFile.h"
#include "replay/StateDigest.h"

namespace {
constexpr char MAGIC[4] = {'Q', 'M', 'R', 'P'};
constexpr int DIFFICULTIES = 4;
constexpr std::size_t CHECKSUM_BYTES = 8;
// Endless is the highest kind, which lets readNamedStage shut it out of version 3 by lowering the
// upper bound.
constexpr int STAGE_KIND_GAMES = 0, STAGE_KIND_PLAYERS = 1, STAGE_KIND_ENDLESS = 2;

// Each bit is a fact about one command, and the bits decide which bytes follow. ALL_FLAGS is their
// sum, 1 + 2 + 4 + 8 + 16 = 31, and the highest value readCommand takes, so a new flag has to
// raise it.
enum CommandFlag : unsigned {
    HAS_CARD = 1,
    HAS_SKILL = 2,
    HAS_SPEED = 4,
    TOGGLES_PAUSE = 8,
    PRESSED = 16,
    ALL_FLAGS = 31,
};

std::uint64_t checksumOf(const std::string& bytes, std::size_t n) {
    Fnv1a h;
    h.bytes(bytes.data(), n);
    return h.value;
}

// Appends numbers to out without checking them; ranges are the decoder's business, through
// decodesBack. Fixed-width numbers go lowest byte first whatever the machine's own order: 0x1234
// in two bytes is 34 12.
class Writer {
public:
    void u8(unsigned v) { out.push_back(static_cast<char>(v & 0xff)); }
    void fixed(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) u8(static_cast<unsigned>(v >> (8 * i)));
    }
    // Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes AC 02, and a
    // value below 128 takes one byte.
    void varint(std::uint32_t v) {
        while (v >= 0x80) {
            u8((v & 0x7f) | 0x80);
            v >>= 7;
        }
        u8(v);
    }
    // Folds the sign into the lowest bit so that small negatives stay short: 0, -1, 1, -2 become
    // 0, 1, 2, 3. Adding 1 before negating keeps the lowest int from overflowing.
    void zigzag(int v) {
        varint(v < 0 ? ((static_cast<std::uint32_t>(-(v + 1))) << 1) | 1 : static_cast<std::uint32_t>(v) << 1);
    }
    std::string out;
};

// Every read checks the bytes left and the value's range; the first failure
// is kept and every later read is refused, so the decoder reads straight on.
class Reader {
public:
    // end may lie before the end of bytes, which is how decodeReplay keeps the checksum out of
    // reach. The string is held by reference and must outlive the reader.
    Reader(const std::string& bytes, std::size_t end) : bytes(bytes), end(end) {}
    bool ok() const { return error.empty(); }
    const std::string& failure() const { return error; }
    std::size_t position() const { return at; }

    void fail(const std::string& what) {
        if (ok()) error = what + " (byte " + std::to_string(at) + ")";
    }
    bool take(std::size_t n, const char* what) {
        if (!ok()) return false;
        // at never passes end, so the subtraction cannot wrap, as at + n could for a huge n.
        // Nothing is consumed here; the caller moves at.
        if (end - at < n) {
            error = std::string("truncated: the file ends inside ") + what;
            return false;
        }
        return true;
    }
    std::uint64_t fixed(int n, const char* what) {
        if (!take(static_cast<std::size_t>(n), what)) return 0;
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        at += static_cast<std::size_t>(n);
        return v;
    }
    std::uint32_t varint(const char* what) {
        std::uint32_t v = 0;
        for (int i = 0; i < 5; ++i) {
            const auto b = static_cast<std::uint32_t>(fixed(1, what));
            if (!ok()) return 0;
            // Four bytes carry 28 bits, so the fifth has room for 4 more: above 0x0f it would
            // overflow 32 bits or ask for a sixth byte.
            if (i == 4 && b > 0x0f) break;
            v |= (b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) return v;
        }
        fail(std::string("damaged: ") + what + " is not a number");
        return 0;
    }
    // A value in [low, high], else the failure names it.
    long ranged(long v, long low, long high, const char* what) {
        if (ok() && (v < low || v > high))
            fail(std::string("damaged: ") + what + " " + std::to_string(v) + " is outside " + std::to_string(low) +
                 " to " + std::to_string(high));
        // After a failure low comes back, so callers get a value in range to use as an index or
        // loop count until they look at ok().
        return ok() ? v : low;
    }
    int u8In(int low, int high, const char* what) {
        return static_cast<int>(ranged(static_cast<long>(fixed(1, what)), low, high, what));
    }
    int varintIn(long low, long high, const char* what) {
        return static_cast<int>(ranged(varint(what), low, high, what));
    }
    int zigzagIn(long limit, const char* what) {
        const std::uint32_t z = varint(what);
        // Undoes Writer::zigzag: 3 is odd, so -(3 >> 1) - 1 = -2; 4 is even and gives 2.
        const long v = (z & 1) ? -static_cast<long>(z >> 1) - 1 : static_cast<long>(z >> 1);
        return static_cast<int>(ranged(v, -limit, limit, what));
    }

private:
    const std::string& bytes;
    std::size_t end;
    std::size_t at = 0;
    std::string error;
};

void writeCommand(Writer& w, const BattleCommands& c) {
    unsigned flags = 0;
    // A card or skill below 0 and a speed of 0 mean not given and take no bytes. Slot 0 is a real
    // choice, hence the >= 0.
    if (c.card >= 0) flags |= HAS_CARD;
    if (c.skill >= 0) flags |= HAS_SKILL;
    if (c.speed != 0) flags |= HAS_SPEED;
    if (c.togglePause) flags |= TOGGLES_PAUSE;
    if (c.pressed) flags |= PRESSED;
    w.u8(flags);
    if (flags & HAS_CARD) w.u8(static_cast<unsigned>(c.card));
    if (flags & HAS_SKILL) w.u8(static_cast<unsigned>(c.skill));
    if (flags & HAS_SPEED) w.u8(static_cast<unsigned>(c.speed));
    if (flags & PRESSED) {
        w.zigzag(c.pressX);
        w.zigzag(c.pressY);
    }
}

BattleCommands readCommand(Reader& r) {
    BattleCommands c;
    // At least one flag: frames without a command are left out of a replay, so an empty one is
    // refused.
    const int flags = r.u8In(1, ALL_FLAGS, "a command's flags");
    if (flags & HAS_CARD) c.card = r.u8In(0, ALLY_COUNT - 1, "a card slot");
    if (flags & HAS_SKILL) c.skill = r.u8In(0, ALLY_COUNT - 1, "a skill slot");
    if (flags & HAS_SPEED) c.speed = r.u8In(1, 2, "a speed");
    c.togglePause = (flags & TOGGLES_PAUSE) != 0;
    if (flags & PRESSED) {
        c.pressed = true;
        c.pressX = r.zigzagIn(MAX_PRESS_COORDINATE, "a press's x");
        c.pressY = r.zigzagIn(MAX_PRESS_COORDINATE, "a press's y");
    }
    return c;
}

void readHeader(Reader& r, Replay& replay) {
    // A file that ends within the four letters is reported as truncated, since the later fail does
    // not replace the first failure.
    for (char m : MAGIC)
        if (r.ok() && static_cast<char>(r.fixed(1, "the header")) != m)
            r.fail("not a replay: the file does not start with QMRP");
    replay.formatVersion = static_cast<int>(r.fixed(2, "the header"));
    if (r.ok() && (replay.formatVersion < 1 || replay.formatVersion > REPLAY_FORMAT_VERSION))
        r.fail("unsupported replay format version " + std::to_string(replay.formatVersion) + " (this game reads 1 to " +
               std::to_string(REPLAY_FORMAT_VERSION) + ")");
    const int length = r.u8In(1, MAX_GAME_VERSION_LENGTH, "the game version's length");
    // decodeReplay reads the header twice into the same replay; without this the version would be
    // there doubled.
    replay.gameVersion.clear();
    for (int i = 0; i < length && r.ok(); ++i) {
        const int c = r.u8In(0x20, 0x7e, "a game version character");
        replay.gameVersion.push_back(static_cast<char>(c));
    }
    replay.rulesHash = r.fixed(8, "the header");
}

// The game's stage of this file name (1 to STAGE_COUNT), 0 for none.
int stageNamed(const std::string& file) {
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (file == STAGES[i].file) return i + 1;
    return 0;
}

std::string readName(Reader& r, const char* what) {
    const int length = r.u8In(1, MAX_STAGE_FILE_NAME, what);
    std::string name;
    for (int i = 0; i < length && r.ok(); ++i) name.push_back(static_cast<char>(r.u8In(0x21, 0x7e, what)));
    return name;
}

// Formats 1 and 2 named the stage by its number in the five-stage game, whose files are stage1 to stage5.
void readNumberedStage(Reader& r, Replay& replay) {
    const int number = r.u8In(1, 5, "the stage");
    if (!r.ok()) return;
    replay.stageFile = "stage" + std::to_string(number);
    replay.setup.stage = stageNamed(replay.stageFile);
    if (replay.setup.stage == 0) r.fail("plays " + replay.stageFile + ", a stage this game does not have");
    // These formats carry no hash, so it is taken from the stage's script as the game has it now.
    if (r.ok()) replay.stageHash = scriptHash(replay.setup.script());
}

// The stage by its file's name, as the game has it now; a player's stage from the text the replay carries.
void readNamedStage(Reader& r, Replay& replay) {
    const int kind = r.u8In(0, replay.formatVersion >= FIRST_ENDLESS_FORMAT ? STAGE_KIND_ENDLESS : STAGE_KIND_PLAYERS,
                            "the stage's kind");
    replay.stageFile = readName(r, "the stage's file name");
    replay.stageHash = r.fixed(8, "the stage's hash");
    if (!r.ok()) return;
    if (kind != STAGE_KIND_PLAYERS) {
        replay.setup.stage = stageNamed(replay.stageFile);
        if (replay.setup.stage == 0) r.fail("plays " + replay.stageFile + ", a stage this game does not have");
        if (kind == STAGE_KIND_ENDLESS) replay.setup.endlessSeed = static_cast<std::uint32_t>(r.fixed(4, "the seed"));
        return;
    }
    const int length = r.varintIn(1, static_cast<long>(stage_limits::FILE_BYTES), "the stage file's length");
    // The whole length is checked against the bytes left first, so a false count fails before
    // anything is copied.
    if (r.ok() && !r.take(static_cast<std::size_t>(length), "the stage file")) return;
    std::string text;
    for (int i = 0; i < length && r.ok(); ++i) text.push_back(static_cast<char>(r.fixed(1, "the stage file")));
    if (!r.ok()) return;
    std::string error;
    replay.setup.stage = 0;
    replay.setup.playerStage = PlayerStage::read(text, replay.stageFile, error);
    if (!replay.setup.playerStage) r.fail("its stage does not read: " + error);
}

// The levels of the first `count` allies of the table; the allies after them
// were not recruited.
void readSetup(Reader& r, Replay& replay) {
    const int formatVersion = replay.formatVersion;
    BattleSetup& setup = replay.setup;
    if (formatVersion <= LAST_NUMBERED_STAGE_FORMAT)
        readNumberedStage(r, replay);
    else
        readNamedStage(r, replay);
    setup.difficulty = r.u8In(0, DIFFICULTIES - 1, "the difficulty");
    setup.speed = r.u8In(1, 2, "the speed");
    // Version 1 wrote no count. One above ALLY_COUNT is refused rather than cut down to the allies
    // known here.
    const int count = formatVersion == 1 ? FIRST_FORMAT_ALLY_COUNT : r.varintIn(0, ALLY_COUNT, "the ally count");
    for (int i = 0; i < ALLY_COUNT; ++i) setup.levels[i] = i < count ? r.varintIn(0, MAX_REPLAY_LEVEL, "a level") : 0;
    for (std::uint32_t& word : setup.random.words) word = static_cast<std::uint32_t>(r.fixed(4, "the setup"));
    setup.random.rear = static_cast<std::uint8_t>(r.u8In(0, RandomGenerator::WORDS - 1, "the generator's rear"));
}
}  // namespace

std::string encodeReplay(const Replay& replay) {
    Writer w;
    for (char m : MAGIC) w.u8(static_cast<unsigned char>(m));
    w.fixed(static_cast<std::uint64_t>(REPLAY_FORMAT_VERSION), 2);  // whatever format it was read from
    w.u8(static_cast<unsigned>(replay.gameVersion.size()));
    for (char c : replay.gameVersion) w.u8(static_cast<unsigned char>(c));
    w.fixed(replay.rulesHash, 8);

    const BattleSetup& s = replay.setup;
    w.u8(s.playerStage ? STAGE_KIND_PLAYERS : s.endless() ? STAGE_KIND_ENDLESS : STAGE_KIND_GAMES);
    w.u8(static_cast<unsigned>(replay.stageFile.size()));
    for (char c : replay.stageFile) w.u8(static_cast<unsigned char>(c));
    w.fixed(replay.stageHash, 8);
    if (s.playerStage) {
        w.varint(static_cast<std::uint32_t>(s.playerStage->text().size()));
        for (char c : s.playerStage->text()) w.u8(static_cast<unsigned char>(c));
    }
    if (s.endlessSeed) w.fixed(*s.endlessSeed, 4);
    w.u8(static_cast<unsigned>(s.difficulty));
    w.u8(static_cast<unsigned>(s.speed));
    w.varint(static_cast<std::uint32_t>(s.levels.size()));
    for (int level : s.levels) w.varint(static_cast<std::uint32_t>(level));
    for (std::uint32_t word : s.random.words) w.fixed(word, 4);
    w.u8(s.random.rear);

    w.varint(static_cast<std::uint32_t>(replay.commands.size()));
    // Frames are stored as steps from the one before: 10, 25, 27 go out as 10, 15, 2. The decoder
    // wants each step to be at least 1, so frames have to rise strictly.
    int frame = 0;
    for (const ReplayCommand& c : replay.commands) {
        w.varint(static_cast<std::uint32_t>(c.frame - frame));
        frame = c.frame;
        writeCommand(w, c.commands);
    }
    w.varint(static_cast<std::uint32_t>(replay.checkpoints.size()));
    int update = 0;
    for (const ReplayCheckpoint& c : replay.checkpoints) {
        w.varint(static_cast<std::uint32_t>(c.update - update));
        update = c.update;
        w.fixed(c.digest, 8);
    }
    const ReplayResult& result = replay.result;
    w.u8(static_cast<unsigned>(result.end));
    w.varint(static_cast<std::uint32_t>(result.frames));
    w.varint(static_cast<std::uint32_t>(result.updates));
    w.u8(static_cast<unsigned>(result.speed));
    w.fixed(result.finalDigest, 8);
    // The sum is taken before its own 8 bytes are appended, so it covers the whole of the rest,
    // header included.
    w.fixed(checksumOf(w.out, w.out.size()), 8);
    return w.out;
}

bool decodeReplay(const std::string& bytes, Replay& out, std::string& error) {
    if (bytes.size() > MAX_REPLAY_BYTES) {
        error = "too large: " + std::to_string(bytes.size()) + " bytes, a replay has at most " +
                std::to_string(MAX_REPLAY_BYTES);
        return false;
    }
    // The header is read before the checksum so that another format or
    // version is named as such rather than as damage.
    Reader header(bytes, bytes.size());
    Replay replay;
    readHeader(header, replay);
    if (!header.ok()) {
        error = header.failure();
        return false;
    }
    // Fewer bytes than this would put body, below, inside the header or make its subtraction wrap.
    if (bytes.size() < header.position() + CHECKSUM_BYTES) {
        error = "truncated: the file ends before its checksum";
        return false;
    }
    const std::size_t body = bytes.size() - CHECKSUM_BYTES;
    std::uint64_t stored = 0;
    for (std::size_t i = 0; i < CHECKSUM_BYTES; ++i)
        stored |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[body + i])) << (8 * i);
    if (stored != checksumOf(bytes, body)) {
        error = "damaged: the checksum does not match (truncated or changed)";
        return false;
    }

    // Starts over from the first byte with the checksum cut off the end, so no field can be read
    // out of it.
    Reader r(bytes, body);
    readHeader(r, replay);
    readSetup(r, replay);

    const int commands = r.varintIn(0, MAX_REPLAY_FRAMES, "the command count");
    // Each command takes at least two bytes: no count can claim more than the file holds.
    if (r.ok() && static_cast<std::size_t>(commands) > (body - r.position()) / 2)
        r.fail("damaged: the command count is more than the file holds");
    int frame = 0;
    for (int i = 0; i < commands && r.ok(); ++i) {
        // The bound shrinks as frame grows, so the sum never passes MAX_REPLAY_FRAMES; once it is
        // reached the range is 1 to 0 and any further step fails.
        frame += r.varintIn(1, MAX_REPLAY_FRAMES - frame, "a command's frame step");
        replay.commands.push_back({frame, readCommand(r)});
    }
    const long maxUpdates = 2L * MAX_REPLAY_FRAMES;
    const int checkpoints = r.varintIn(0, maxUpdates / REPLAY_CHECKPOINT_UPDATES + 1, "the checkpoint count");
    // A checkpoint takes at least nine bytes, one for its step and eight for its digest.
    if (r.ok() && static_cast<std::size_t>(checkpoints) > (body - r.position()) / 9)
        r.fail("damaged: the checkpoint count is more than the file holds");
    int update = 0;
    for (int i = 0; i < checkpoints && r.ok(); ++i) {
        update += r.varintIn(1, maxUpdates - update, "a checkpoint's update step");
        replay.checkpoints.push_back({update, r.fixed(8, "a checkpoint")});
    }
    ReplayResult& result = replay.result;
    result.end = static_cast<ReplayEnd>(r.u8In(0, 2, "the result"));
    // The recording cannot end before its last command or, in updates, before its last checkpoint.
    // With 1000 frames the updates may be at most 2000.
    result.frames = r.varintIn(frame, MAX_REPLAY_FRAMES, "the frame count");
    result.updates = r.varintIn(update, 2L * result.frames, "the update count");
    result.speed = r.u8In(1, 2, "the final speed");
    result.finalDigest = r.fixed(8, "the result");
    // Everything up to the checksum has to be used: leftover bytes mean the counts and the content
    // disagree.
    if (r.ok() && r.position() != body) r.fail("damaged: bytes after the result");
    if (!r.ok()) {
        error = r.failure();
        return false;
    }
    out = std::move(replay);
    return true;
}

namespace {
// Puts fresh bytes through the full decoder, where the limits are enforced, so that encoding need
// not repeat them.
bool decodesBack(const std::string& bytes, std::string& why) {
    Replay check;
    if (decodeReplay(bytes, check, why)) return true;
    why = "cannot record this battle: " + why;
    return false;
}
}  // namespace

// Tells beforehand whether writeReplayFile's own check would pass, without touching the disk.
bool replayFitsItsFile(const Replay& replay, std::string& why) { return decodesBack(encodeReplay(replay), why); }

bool writeReplayFile(const std::string& path, const Replay& replay, std::string& error) {
    // A setup the reader would refuse (a level past the bound) is not written at all.
    const std::string bytes = encodeReplay(replay);
    if (!decodesBack(bytes, error)) return false;
    return writeFileAtomically(path, bytes, error);
}

bool readReplayFile(const std::string& path, Replay& replay, std::string& error) {
    std::string bytes;
    if (!readFileAtMost(path, MAX_REPLAY_BYTES, bytes, error)) return false;
    return decodeReplay(bytes, replay, error);
}
