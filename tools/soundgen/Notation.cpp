/*
 * Parses a phrase's melody and chord text into events timed in ticks from the phrase's start, and
 * looks up the chord at a tick. Both texts are cut at '|' and walked together bar by bar, and the
 * first mistake found ends the parse with an exception. The chords come out in time order without
 * gaps, so the lookup finds one for every tick inside the phrase.
 */
#include "Notation.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

// A closing '|' adds no extra part, while an empty stretch between two separators does: "a||b"
// gives three parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "c", "c#", "eb" at the front of text: semitones above the letter's C (b# gives
// 12, cb gives -1, so the written octave holds) and how many characters it used.
bool spelledPitch(const std::string& text, int& semitones, std::size_t& used) {
    static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.empty()) return false;
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (letter < 'a' || letter > 'g') return false;
    semitones = kLetters[letter - 'a'];
    used = 1;
    // One sign at most is read, in second place, so "bb" is b flat (10) and "b4" starts with a
    // plain b.
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitones += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return true;
}

std::vector<int> chordTones(const std::string& quality) {
    if (quality.empty()) return {0, 4, 7};
    if (quality == "m") return {0, 3, 7};
    if (quality == "7") return {0, 4, 7, 10};
    if (quality == "m7") return {0, 3, 7, 10};
    if (quality == "maj7") return {0, 4, 7, 11};
    if (quality == "sus4") return {0, 5, 7};
    if (quality == "dim") return {0, 3, 6};
    return {};
}

}  // namespace

const ChordEvent& Phrase::chordAt(int tick) const {
    for (const ChordEvent& c : chords) {
        if (tick >= c.tick && tick < c.tick + c.length) return c;
    }
    // Ticks before or past the phrase get the last chord; chords must not be empty here.
    return chords.back();
}

Phrase parsePhrase(const std::string& name, const std::string& melody, const std::string& chords, int ticksPerBar) {
    auto fail = [&](int bar, const std::string& what) {
        throw std::runtime_error(name + ", bar " + std::to_string(bar + 1) + ": " + what);
    };
    Phrase phrase;
    phrase.ticksPerBar = ticksPerBar;
    std::vector<std::string> melodyBars = split(melody, '|');
    std::vector<std::string> chordBars = split(chords, '|');
    if (melodyBars.size() != chordBars.size()) fail(0, "melody and chords have different bar counts");
    phrase.bars = static_cast<int>(melodyBars.size());

    // Declared outside the loop so a length carries over the bar line, and through rests too:
    // after "c5:2 |" a bare "d5" also lasts 2.
    int length = 4;
    for (int bar = 0; bar < phrase.bars; ++bar) {
        int tick = bar * ticksPerBar;
        for (const std::string& w : words(melodyBars[bar])) {
            std::size_t colon = w.find(':');
            std::string pitch = w.substr(0, colon);
            if (colon != std::string::npos) length = std::stoi(w.substr(colon + 1));
            if (length <= 0) fail(bar, "bad length in " + w);
            if (pitch != "r") {
                int semitones = 0;
                std::size_t used = 0;
                // The size test has to come before pitch[used] is read. A digit must follow the
                // spelling, so "c##4" and a bare "c" are refused.
                if (!spelledPitch(pitch, semitones, used) || used >= pitch.size() ||
                    !std::isdigit(static_cast<unsigned char>(pitch[used]))) {
                    fail(bar, "bad note " + w);
                }
                // c4 gives (4 + 1) * 12 + 0 = 60, and cb4 gives 59.
                int octave = std::stoi(pitch.substr(used));
                phrase.melody.push_back({tick, length, (octave + 1) * 12 + semitones});
            }
            tick += length;
        }
        if (tick != (bar + 1) * ticksPerBar)
            fail(bar, "melody bar holds " + std::to_string(tick - bar * ticksPerBar) + " sixteenths");

        std::vector<std::string> symbols = words(chordBars[bar]);
        // The empty test keeps the modulo from dividing by zero. A bar of 16 ticks takes 1, 2, 4,
        // 8 or 16 chords; three are refused.
        if (symbols.empty() || ticksPerBar % symbols.size() != 0) fail(bar, "chords do not share the bar evenly");
        int share = ticksPerBar / static_cast<int>(symbols.size());
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            int semitones = 0;
            std::size_t used = 0;
            std::string symbol = symbols[i];
            if (!std::isupper(static_cast<unsigned char>(symbol[0])) || !spelledPitch(symbol, semitones, used)) {
                fail(bar, "bad chord " + symbol);
            }
            // Folds the spellings that leave the octave back into 0..11: Cb's -1 becomes 11 and
            // B#'s 12 becomes 0.
            int pc = (semitones + 12) % 12;
            std::vector<int> tones = chordTones(symbol.substr(used));
            if (tones.empty()) fail(bar, "unknown chord " + symbol);
            phrase.chords.push_back({bar * ticksPerBar + share * static_cast<int>(i), share, pc, tones});
        }
    }
    return phrase;
}

}  // namespace soundgen
