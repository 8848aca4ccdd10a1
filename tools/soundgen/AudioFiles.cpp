/*
 * Encodes float samples as a 16-bit mono WAV or a stereo Ogg Vorbis file. Both writers build the
 * complete file in memory and hand it to commit, which writes a temporary file beside the target
 * and renames it. A failed write therefore leaves an existing target as it was.
 */
#include "AudioFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace soundgen {

namespace {

// Vorbis quality from -0.1 to 1; 0.3 keeps bells clean at about 110 kbit/s.
constexpr float kVorbisQuality = 0.3f;

// Clamping comes first because converting a float outside the range of int16_t is undefined. The
// scale is symmetric, from -32767 to 32767, and 0.5 becomes 16384.
std::int16_t toPcm(float v) {
    float scaled = std::round(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    return static_cast<std::int16_t>(scaled);
}

void putLe(std::string& out, std::uint32_t value, int bytes) {
    // Shifting puts out the low byte first whatever the host's byte order: 0x1234 in two bytes
    // becomes 34 12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool commit(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write, and an error on
    // flushing still counts.
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    return ok && !ec;
}

void appendPage(std::string& out, const ogg_page& page) {
    // The page points into libogg's own memory, which later calls on the stream may reuse, so its
    // bytes are copied at once.
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

bool writeWav(const std::string& path, const Mono& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 44 of header less 8 is 36, so three samples give
    // 42.
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);  // fmt chunk size
    putLe(out, 1, 2);   // PCM
    putLe(out, 1, 2);   // mono
    putLe(out, kRate, 4);
    putLe(out, kRate * 2, 4);  // bytes per second
    putLe(out, 2, 2);          // bytes per frame
    putLe(out, 16, 2);         // bits per sample
    out += "data";
    putLe(out, dataBytes, 4);
    for (float v : samples) putLe(out, static_cast<std::uint16_t>(toPcm(v)), 2);
    return commit(path, out);
}

bool writeOgg(const std::string& path, const Stereo& music, int serial, const std::string& title) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, kRate, kVorbisQuality) != 0) {
        // Only info has been set up at this point, so nothing else needs clearing.
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    // A Vorbis stream opens with these three packets in this order. The flush after them ends the
    // page, so that audio starts on a new one.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    // Takes every block the encoder has ready through to packets and pages. ogg_stream_pageout
    // gives a page only once enough data has gathered; the remainder waits for the flush at the
    // end.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
            }
        }
    };
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < music.size(); at += kChunk) {
        // The last chunk may be shorter: 10000 frames go in as 4096, 4096 and 1808.
        std::size_t n = std::min(kChunk, music.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        std::copy_n(music.left.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
        std::copy_n(music.right.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[1]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // end of stream: the last page carries the exact length
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    // The encoder's state is released in reverse order of its setup; out holds its own copy of the
    // bytes, so commit can follow.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return commit(path, out);
}

}  // namespace soundgen
