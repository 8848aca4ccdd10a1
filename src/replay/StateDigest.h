#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class Battle;

// FNV-1a over the bytes of every value added: the digest of the stored
// regression runs and of a replay's checkpoints.
struct Fnv1a {
    std::uint64_t value = 1469598103934665603ull;
    void bytes(const void* data, std::size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    void add(double v) { bytes(&v, sizeof v); }
    // Eight bytes whatever the width of long (four in the browser's build), so a state
    // digests alike in every build.
    void add(long v) {
        const std::int64_t wide = v;
        bytes(&wide, sizeof wide);
    }
    void add(const std::string& s) { bytes(s.data(), s.size()); }
};

// Everything of the battle that a later update reads: clock, magic, end flags,
// cooldowns, camera, boss clock, every unit, bullet and effect in list order.
void addBattleState(Fnv1a& digest, const Battle& battle);
std::uint64_t battleDigest(const Battle& battle);
