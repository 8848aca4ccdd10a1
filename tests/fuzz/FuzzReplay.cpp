/*
 * Decodes one input as a replay, compares it with its own encoding read back, and plays it if it
 * is short.
 */
#include "fuzz/FuzzReplay.h"

#include "replay/ReplayFile.h"
#include "replay/ReplayVerify.h"
#include "replay/StateDigest.h"

namespace {
constexpr int MAX_FRAMES_PLAYED = 400;

// Appends the FNV-1a sum of the body as eight bytes, lowest first: a sum of 0x0102 adds 02, 01 and
// six zeros.
std::string sealed(std::string body) {
    Fnv1a sum;
    sum.bytes(body.data(), body.size());
    for (int i = 0; i < 8; ++i) body.push_back(static_cast<char>(sum.value >> (8 * i)));
    return body;
}
}  // namespace

std::string runReplayFuzz(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to choose the mode by.
    if (size == 0) return "";
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) bytes = sealed(bytes);
    Replay replay;
    std::string error;
    if (!decodeReplay(bytes, replay, error)) return error.empty() ? "refused without a reason" : "";
    Replay again;
    if (!decodeReplay(encodeReplay(replay), again, error)) return "a replay it read does not read again: " + error;
    if (again.commands != replay.commands || again.checkpoints != replay.checkpoints || again.result != replay.result ||
        again.setup.random != replay.setup.random || again.setup.levels != replay.setup.levels ||
        again.gameVersion != replay.gameVersion || again.setup.endlessSeed != replay.setup.endlessSeed ||
        again.setup.stage != replay.setup.stage)
        return "a replay it read changes when written again";
    // The limit bounds the time one input takes; a longer replay has only been decoded and
    // compared.
    if (replay.result.frames <= MAX_FRAMES_PLAYED) verifyReplay(replay);
    return "";
}
