// Turns a Song into a mixed loop: the written lead, and the parts derived from
// its chords (harmony, arpeggio, pad, bass, drums).
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "Grooves.h"
#include "Notation.h"
#include "Song.h"

namespace soundgen {

namespace {

// How loud each instrument sits in the mix before its part's own gain.
float voiceGain(Voice voice) {
    switch (voice) {
    case Voice::MusicBox:
        return 0.9f;
    case Voice::Bell:
        return 0.8f;
    case Voice::Glock:
        return 0.8f;
    case Voice::Marimba:
        return 1.0f;
    case Voice::Pluck:
        return 1.6f;
    case Voice::Pad:
        return 1.0f;
    case Voice::Bass:
        return 1.0f;
    case Voice::Flute:
        return 0.7f;
    case Voice::Chip:
        return 0.9f;
    case Voice::Brass:
        return 0.9f;
    }
    // Reached only by a value that no case above lists; it plays at unchanged gain.
    return 1.0f;
}

// The note number of pitch class pc in the octave starting at `low`.
int place(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

// Places the parts of one song, section by section, into a mix it does not own. Times are in
// ticks, four to a beat, and turn into samples only in at() and seconds(). The sections share the
// rendered sounds and one random generator, so the order of calls affects the result.
class Arrangement {
public:
    // The song's seed fixes the random sequence, and the boss flag alters the seed so that the two
    // versions of a song vary differently.
    Arrangement(const Song& song, LoopMix& mix, double samplesPerTick, bool boss)
        : song_(song), mix_(mix), spt_(samplesPerTick), ticksPerBar_(song.beatsPerBar * 4),
          rng_(song.seed ^ (boss ? 0xB055B055ull : 0ull)) {}

    // The layers are bit flags. Harmony and sparkle are added inside lead(), so kLeadRest silences
    // them as well. kBassDrive brings in the bass even without kBass.
    void section(const Section& sec, const Phrase& phrase, int startTick) {
        if (!(sec.layers & kLeadRest)) lead(sec, phrase, startTick);
        if (sec.layers & kArp) arpeggio(phrase, startTick);
        if (sec.layers & kPad) pad(phrase, startTick);
        if (sec.layers & (kBass | kBassDrive)) bass(phrase, startTick, (sec.layers & kBassDrive) != 0);
        if (sec.drums > 0) drums(sec.drums, phrase.bars, startTick);
    }

private:
    // Rounding the absolute tick, rather than adding up rounded steps, keeps the error within half
    // a sample however long the loop is.
    std::size_t at(int tick) const { return static_cast<std::size_t>(std::llround(tick * spt_)); }
    double seconds(int ticks) const { return ticks * spt_ / kRate; }

    // Notes are rendered at full velocity once and reused: repeats of a phrase
    // cost nothing and every repeat sounds the same.
    const Mono& note(Voice voice, int midi, double hold) {
        // The hold is keyed as a sample count, so tiny differences between doubles do not cause a
        // second render. Gain and pan are left out because they are applied in the mix. The
        // returned reference stays valid, as a std::map does not move its elements on insertion.
        auto key = std::make_tuple(static_cast<int>(voice), midi, samples(hold));
        auto found = notes_.find(key);
        if (found != notes_.end()) return found->second;
        std::uint64_t seed =
            song_.seed * 1000003ull + static_cast<std::uint64_t>(midi) * 131ull + static_cast<std::uint64_t>(voice);
        return notes_.emplace(key, renderNote(voice, midi, hold, 1.0f, seed)).first->second;
    }

    const Mono& drum(Drum d) {
        // Four strokes of each drum, picked in turn, so repeats are not identical.
        int variant = static_cast<int>(rng_.next() % 4);
        // The variant is drawn before the lookup, so the random sequence is the same whether or
        // not the stroke is already stored.
        auto key = std::make_tuple(static_cast<int>(d), variant);
        auto found = drums_.find(key);
        if (found != drums_.end()) return found->second;
        std::uint64_t seed =
            song_.seed * 7919ull + static_cast<std::uint64_t>(d) * 97ull + static_cast<std::uint64_t>(variant);
        return drums_.emplace(key, renderDrum(d, 1.0f, seed)).first->second;
    }

    // Each call advances rng_, which the drum variants also use. Adding or removing one call
    // therefore shifts the variation of everything placed after it.
    float humanize(float amount) { return 1.0f + amount * rng_.bipolar(); }

    void lead(const Section& sec, const Phrase& phrase, int startTick) {
        float echo = (sec.layers & kEcho) ? 0.28f : 0.0f;
        for (const NoteEvent& n : phrase.melody) {
            int midi = n.midi + song_.transpose;
            double hold = seconds(n.length) * 0.92;
            // Four ticks make a beat, so notes that start off the beat play at 85%.
            float onBeat = n.tick % 4 == 0 ? 1.0f : 0.85f;
            float gain = 0.5f * voiceGain(sec.lead) * onBeat * humanize(0.05f);
            std::size_t when = at(startTick + n.tick);
            mix_.add(note(sec.lead, midi, hold), when, gain, 0.05f, 0.3f, echo);
            if (sec.layers & kSparkle) {
                // The sparkle doubles the lead an octave higher at 30% of its gain, panned to the
                // other side.
                mix_.add(note(Voice::MusicBox, midi + 12, hold), when, gain * 0.3f, -0.25f, 0.45f, echo);
            }
            if (sec.layers & kHarmony) {
                // The chord is looked up by the tick within the phrase, while midi is already
                // transposed. A result of 0 means no harmony for this note.
                int under = harmonyUnder(phrase.chordAt(n.tick), midi);
                if (under > 0) mix_.add(note(sec.lead, under, hold), when, gain * 0.45f, -0.3f, 0.35f, 0.0f);
            }
        }
    }

    // The highest chord tone a third to a sixth below the melody note.
    int harmonyUnder(const ChordEvent& chord, int midi) const {
        for (int below = 3; below <= 9; ++below) {
            // Chord roots are stored untransposed, so the transposition is taken off before
            // comparing; pc is then the distance above the root. With no transposition, root 0,
            // tones 0, 4 and 7 and melody note 72, steps 3 and 4 give 9 and 8, which do not match,
            // and step 5 gives 7, so the result is 67.
            int pc = ((midi - below - song_.transpose - chord.root) % 12 + 12) % 12;
            for (int tone : chord.tones) {
                if (tone % 12 == pc) return midi - below;
            }
        }
        return 0;
    }

    // In C++ the remainder of a negative number is negative, so 12 is added before the second
    // remainder: root 2 transposed by -5 is -3, which becomes 9.
    int actualRoot(const ChordEvent& chord) const { return ((chord.root + song_.transpose) % 12 + 12) % 12; }

    // Sixteenths from `t` to the next mark of the pattern (or the bar's end).
    int gap(const char* pattern, int t) const {
        // For "0..5" the gap at 0 is 3. The search stops at the bar's end and does not carry on
        // into the next bar.
        int next = t + 1;
        while (next < ticksPerBar_ && pattern[next] == '.') ++next;
        return next - t;
    }

    void arpeggio(const Phrase& phrase, int startTick) {
        for (int bar = 0; bar < phrase.bars; ++bar) {
            for (int t = 0; t < ticksPerBar_; ++t) {
                char c = song_.arpPattern[t];
                // Only digits sound. The loop reads ticksPerBar_ characters without looking for a
                // terminator, so the pattern must be at least that long.
                if (c < '0' || c > '9') continue;
                int tick = bar * ticksPerBar_ + t;
                const ChordEvent& chord = phrase.chordAt(tick);
                int k = c - '0';
                // Digits 0 to 2 pick the chord's tones and each further three go up an octave. For
                // root 0 and tones 0, 4, 7, place gives 60, and digit 4 means the second tone an
                // octave up: 60 + 4 + 12 = 76.
                int midi = place(actualRoot(chord), 57) + chord.tones[k % 3] + 12 * (k / 3);
                // A note is held for a beat at most, even when a longer rest follows.
                double hold = seconds(std::min(4, gap(song_.arpPattern, t))) * 0.9;
                float gain = 0.22f * voiceGain(song_.arpVoice) * humanize(0.08f);
                mix_.add(note(song_.arpVoice, midi, hold), at(startTick + tick), gain, 0.35f, 0.3f);
            }
        }
    }

    void pad(const Phrase& phrase, int startTick) {
        for (const ChordEvent& chord : phrase.chords) {
            double hold = seconds(chord.length);
            float pan = -0.4f;
            for (int tone : chord.tones) {
                // Each tone is folded into 55 to 66 by itself, so the pad stays in one octave
                // while the chords move. Root 7 with tone 4 is pitch class 11, which lands on 59.
                int midi = place((actualRoot(chord) + tone) % 12, 55);
                mix_.add(note(Voice::Pad, midi, hold), at(startTick + chord.tick), 0.16f, pan, 0.45f);
                // Successive tones of a chord alternate between the two sides.
                pan = -pan;
            }
        }
    }

    void bass(const Phrase& phrase, int startTick, bool drive) {
        std::string pattern = song_.bassPattern;
        if (drive) {
            // Drive replaces the song's own pattern with a note every two ticks. In a bar of 16
            // ticks the fifth falls on 12, and the root on the other even ticks.
            pattern.assign(static_cast<std::size_t>(ticksPerBar_), '.');
            for (int t = 0; t < ticksPerBar_; t += 2)
                pattern[static_cast<std::size_t>(t)] = t == ticksPerBar_ - 4 ? '5' : '0';
        }
        for (int bar = 0; bar < phrase.bars; ++bar) {
            for (int t = 0; t < ticksPerBar_; ++t) {
                char c = pattern[static_cast<std::size_t>(t)];
                if (c == '.') continue;
                int tick = bar * ticksPerBar_ + t;
                // The root lies between 36 and 47; '5' adds a fifth, '8' an octave, and any other
                // mark plays the root. Root 9 gives 45, and its fifth 52.
                int midi = place(actualRoot(phrase.chordAt(tick)), 36) + (c == '5' ? 7 : c == '8' ? 12 : 0);
                // The driving bass is cut shorter, to 60% of the gap, which separates its steady
                // notes.
                double hold = seconds(gap(pattern.c_str(), t)) * (drive ? 0.6 : 0.85);
                mix_.add(note(Voice::Bass, midi, hold), at(startTick + tick), 0.45f * humanize(0.04f), 0.0f, 0.02f);
            }
        }
    }

    void drums(int level, int bars, int startTick) {
        for (const Groove& groove : GROOVES) {
            // The level has to match exactly, so a level 3 groove does not build on the rows of
            // level 2. Every groove that matches is played.
            if (groove.beatsPerBar != song_.beatsPerBar || groove.level != level) continue;
            for (int bar = 0; bar < bars; ++bar) {
                for (int r = 0; r < groove.rowCount; ++r) {
                    const GrooveRow& row = groove.rows[r];
                    for (int t = 0; t < ticksPerBar_; ++t) {
                        if (row.pattern[t] != 'x') continue;
                        float beat = t % 4 == 0 ? 1.0f : 0.8f;
                        // An accent row takes its rhythm from the groove but its drum from the
                        // song.
                        mix_.add(drum(row.accent ? song_.accent : row.drum), at(startTick + bar * ticksPerBar_ + t),
                                 row.gain * beat * humanize(0.08f), row.pan, row.reverb);
                    }
                }
            }
        }
        // A null pattern means the song has no signature part. This loop also ends at the
        // terminator, so the pattern may be shorter than a bar.
        if (const SongPart& own = song_.signature; own.pattern && level >= 2) {
            for (int bar = 0; bar < bars; ++bar)
                for (int t = 0; t < ticksPerBar_ && own.pattern[t]; ++t)
                    if (own.pattern[t] == 'x')
                        mix_.add(drum(own.drum), at(startTick + bar * ticksPerBar_ + t),
                                 own.gain * (t % 4 == 0 ? 1.0f : 0.8f) * humanize(0.08f), own.pan, 0.12f);
        }
        int lastBar = startTick + (bars - 1) * ticksPerBar_;
        if (level == 3) {
            // The drive opens on a timpani stroke and a cymbal and closes on a tom run.
            mix_.add(drum(Drum::Timpani), at(startTick), 0.5f, 0.0f, 0.2f);
            mix_.add(drum(Drum::Cymbal), at(startTick), 0.12f, 0.3f, 0.3f);
            for (int k = 0; k < 4; ++k) {
                // Four strokes two ticks apart fill the last two beats, on ticks 8, 10, 12 and 14
                // of a 16-tick bar. The gain rises from 0.30 to 0.45 while the pan moves from -0.3
                // to 0.3.
                mix_.add(drum(Drum::Tom), at(lastBar + ticksPerBar_ - 8 + 2 * k), 0.3f + 0.05f * k, -0.3f + 0.2f * k,
                         0.1f);
            }
        } else if (level == 2) {
            // The triangle falls on the last beat of the section's final bar.
            mix_.add(drum(Drum::Triangle), at(lastBar + ticksPerBar_ - 4), 0.2f, 0.4f, 0.35f);
        }
    }

    const Song& song_;
    LoopMix& mix_;
    double spt_;
    int ticksPerBar_;
    Rng rng_;
    std::map<std::tuple<int, int, std::size_t>, Mono> notes_;
    std::map<std::tuple<int, int>, Mono> drums_;
};

}  // namespace

// Parses both phrases, measures the loop, then places the sections end to end and masters the
// result. The length has to be known first because it sizes the mix.
Stereo arrange(const Song& song, bool boss, MixLevels* levels) {
    const int ticksPerBar = song.beatsPerBar * 4;
    Phrase a = parsePhrase(std::string(song.name) + " A", song.melodyA, song.chordsA, ticksPerBar);
    Phrase b = parsePhrase(std::string(song.name) + " B", song.melodyB, song.chordsB, ticksPerBar);
    const std::vector<Section>& sections = boss ? song.bossSections : song.sections;
    int totalTicks = 0;
    // Any letter but 'A' means phrase B. The loop below makes the same choice, and the two must
    // agree or the sections would not fill the mix exactly.
    for (const Section& sec : sections) totalTicks += (sec.phrase == 'A' ? a : b).bars * ticksPerBar;

    // A tick is a quarter of a beat: at 120 beats per minute it lasts kRate / 8 samples. The
    // fraction is kept here and rounded only when a position is worked out.
    double samplesPerTick = kRate * 60.0 / song.bpm / 4.0;
    LoopMix mix(static_cast<std::size_t>(std::llround(totalTicks * samplesPerTick)));
    Arrangement arrangement(song, mix, samplesPerTick, boss);
    int tick = 0;
    for (const Section& sec : sections) {
        const Phrase& phrase = sec.phrase == 'A' ? a : b;
        arrangement.section(sec, phrase, tick);
        tick += phrase.bars * ticksPerBar;
    }
    // The echo repeats on the dotted eighth, which sits well at any tempo.
    return mix.master(3.0 * samplesPerTick / kRate, -18.0, -1.5, levels);
}

}  // namespace soundgen
