#pragma once
// Writing the generated sounds: effects as 16-bit PCM WAV, music as Ogg Vorbis.
// Both are written under a temporary name and renamed, so the game never reads
// half a file, and both come out the same bytes for the same samples.
#include <string>

#include "Dsp.h"

namespace soundgen {

bool writeWav(const std::string& path, const Mono& samples);

// serial: the Ogg stream's serial number, fixed per track so files are stable.
bool writeOgg(const std::string& path, const Stereo& music, int serial, const std::string& title);

}  // namespace soundgen
