/*
 * Turns the text of a stage file into a StageFile, or into one message about the first thing wrong
 * with it. readStageFile loads the bytes through stageFileText and gives them to readStage, which
 * cuts them into lines, splits a line into words and passes these to a Reader. The Reader fills
 * flat tables in which a rule points at its times and steps, and a step at its kinds, by first
 * index and count, so the order of the lines matters. Checks throw a Failure, which readStage
 * catches, so a half-filled stage is not handed out.
 */
#include "stages/StageReader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <vector>

#include "platform/FileRead.h"

namespace {
using namespace stage_script;
namespace lim = stage_limits;

// A word of a line: plain, or a quoted string with \" and \\ as its only escapes.
struct Word {
    std::string text;
    // Kept because quoting changes what a word means: a name or story must be quoted, while
    // keywords, numbers and enemy names must not be.
    bool quoted = false;
};

// Carries the reason alone. readStage puts the file name and the current line number in front, so
// code that throws it needs to know neither.
struct Failure {
    std::string what;
};

// Checks the text byte by byte, as the lead byte says how many continuation bytes follow. Overlong
// forms, surrogates and values above 0x10ffff are refused as well as broken sequences; empty text
// passes.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        // A sequence cut off by the end of the text fails here, before the loop below would read
        // past it. For a single byte the added 1 keeps the last character of the text from being
        // refused.
        if (more < 0 || i + more >= s.size() + (more == 0)) return false;
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 more bytes. For C3
        // A9 it leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        unsigned cp = more == 0 ? c : c & (0x3fu >> more);
        for (int k = 1; k <= more; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 0x2) return false;
            cp = (cp << 6) | (d & 0x3fu);
        }
        // The smallest code point that needs this many bytes. C0 AF decodes to 0x2F, which is
        // below 0x80 and so refused as overlong.
        const unsigned least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[more] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += more + 1;
    }
    return true;
}

std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Counting the carriage return as a space lets files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word would begin, so a # inside a plain word stays part of it: a#b
        // is one word, while a #b is the word a and a comment.
        if (c == '#') break;  // a comment to the end of the line
        Word w;
        if (c == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\'))
                        throw Failure{"only \\\" and \\\\ may follow a backslash in quotes"};
                    w.text.push_back(line[i++]);
                    continue;
                }
                // The cast matters where char is signed: without it the bytes of UTF-8 text from
                // 0x80 up would be negative and count as control characters.
                if (static_cast<unsigned char>(d) < 0x20) throw Failure{"a control character in quotes"};
                w.text.push_back(d);
            }
            if (!closed) throw Failure{"the quotes are not closed on this line"};
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                throw Failure{"a space must follow the closing quote"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (static_cast<unsigned char>(line[i]) < 0x20) throw Failure{"a control character"};
                w.text.push_back(line[i++]);
            }
        }
        // Empty quotes still give a word, with empty text, so the word count of the line holds and
        // the later checks can say what is missing.
        words.push_back(std::move(w));
    }
    return words;
}

// Cut to 40 bytes so that a very long word from the file does not swamp the message.
std::string quote(std::string_view s) {
    std::string shown(s.substr(0, 40));
    if (s.size() > 40) shown += "...";
    return "'" + shown + "'";
}

// Takes the whole word or fails: from_chars stops at the first character it cannot use, so 12x
// leaves ptr short of the end. A number too large for int sets ec and gets the same message. Both
// bounds are allowed values.
int wholeNumber(const Word& w, int low, int high, const char* what) {
    int v = 0;
    const char* end = w.text.data() + w.text.size();
    const auto [ptr, ec] = std::from_chars(w.text.data(), end, v);
    if (w.quoted || w.text.empty() || ec != std::errc{} || ptr != end)
        throw Failure{std::string(what) + " must be a whole number, not " + quote(w.text)};
    if (v < low || v > high)
        throw Failure{std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
                      w.text};
    return v;
}

// [-]digits[.digits], all of the text, as from_chars reads it in its fixed format. A
// standard library without from_chars for doubles (the browser build's) checks the same
// form and reads it with strtod, which rounds as correctly (the game's locale is "C").
bool readFixed(const char* begin, const char* end, double& v) {
#if defined(__cpp_lib_to_chars)
    const auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::fixed);
    return ec == std::errc{} && ptr == end;
#else
    const char* p = begin + (begin != end && *begin == '-' ? 1 : 0);
    int digits = 0, dots = 0;
    for (const char* c = p; c != end; ++c) {
        // The first dot is skipped; a second one falls through to the digit test and fails there,
        // since a dot is no digit.
        if (*c == '.' && dots++ == 0) continue;
        if (*c < '0' || *c > '9') return false;
        ++digits;
    }
    if (digits == 0) return false;
    v = std::strtod(std::string(begin, end).c_str(), nullptr);
    return true;
#endif
}

double decimalNumber(std::string_view text, double low, double high, const char* what, bool quoted) {
    double v = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // The finite test is needed beside the range test: from_chars also reads nan, for which both
    // comparisons below are false, so it would pass as a number in range.
    if (quoted || text.empty() || !readFixed(begin, end, v) || !std::isfinite(v))
        throw Failure{std::string(what) + " must be a number, not " + quote(text)};
    if (v < low || v > high)
        throw Failure{std::string(what) + " must be " + std::to_string(static_cast<int>(low)) + " to " +
                      std::to_string(static_cast<int>(high)) + ", not " + std::string(text)};
    return v;
}

// "500" or "200..499": the second is 200 + a draw below 300.
Value place(const Word& w, double low, double high, const char* what, bool mayDraw) {
    const std::size_t dots = w.text.find("..");
    // A spread of 0 marks a fixed place, which may have decimals. A range needs whole numbers at
    // both ends, and even 5..5 gets a spread of 1.
    if (dots == std::string::npos) return {decimalNumber(w.text, low, high, what, w.quoted), 0};
    if (!mayDraw) throw Failure{std::string(what) + " of a formation is fixed: a range draws only for one unit"};
    const Word from{w.text.substr(0, dots)}, to{w.text.substr(dots + 2)};
    const int a = wholeNumber(from, static_cast<int>(low), static_cast<int>(high), what);
    const int b = wholeNumber(to, static_cast<int>(low), static_cast<int>(high), what);
    if (b < a) throw Failure{std::string("the range ") + w.text + " runs backwards"};
    // Both ends can be drawn, hence the + 1: 200..499 gives base 200 and spread 300, so the
    // highest place is 200 + 299 = 499.
    return {static_cast<double>(a), b - a + 1};
}

// Background and music names become parts of file paths, so neither a dot nor a slash is let
// through. Capitals are refused too, and the length is 1 to 64 bytes.
bool plainName(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Builds one stage from lines given in file order. The caller sets lineNumber before a line and
// calls finish once after the last; only then is stage complete. After a Failure it holds a
// partial result that must not be used.
class Reader {
public:
    // Keeps a reference, so the StageWords must live as long as the reader.
    Reader(const StageWords& words) : words(words) {}

    // Needs at least one word, since it looks at w[0] at once; readStage leaves out blank and
    // comment lines for that reason.
    void line(const std::vector<Word>& w) {
        const std::string& word = w[0].text;
        if (w[0].quoted) throw Failure{"a line starts with a word, not with quotes"};
        if (word == "name") return text(w, stage.name, seenName, true);
        if (word == "story") return text(w, stage.story, seenStory, false);
        if (word == "chapter") return chapter(w);
        if (word == "goal") return goal(w);
        if (word == "background") return named(w, stage.background, seenBackground, words.background, "battlefield");
        if (word == "music") return named(w, stage.music, seenMusic, words.music, "music track");
        if (word == "boss-music") return named(w, stage.bossMusic, seenBossMusic, words.music, "music track");
        if (word == "at") return at(w);
        if (word == "every") return every(w);
        if (word == "spawn" || word == "line" || word == "ring" || word == "checker") return step(w);
        throw Failure{
            "unknown word " + quote(word) +
            " (a line starts with name, story, chapter, goal, background, music, boss-music, at, every, spawn, "
            "line, ring or checker)"};
    }

    // What only the whole file can say, told at its last line.
    void finish() {
        // The last rule has no following rule to close it, so an empty one at the end of the file
        // is caught here.
        closeRule();
        if (!seenName) throw Failure{"the stage has no name: add a line  name \"...\""};
        if (!seenBackground) throw Failure{"the stage has no background: add a line  background NAME"};
        if (!seenMusic) throw Failure{"the stage has no music: add a line  music NAME"};
        if (!seenBossMusic) throw Failure{"the stage has no boss music: add a line  boss-music NAME"};
        if (!bossLine)
            throw Failure{"no step marks a boss, so the battle could never be won: end a spawn line with  boss"};
        if (units > lim::UNITS)
            throw Failure{"the script sends " + std::to_string(units) + " enemies; a stage may send at most " +
                          std::to_string(lim::UNITS)};
        // Rules may stand in any clock order in the file, so the big waves are put in order here.
        // Two rules marked big at the same clock value leave one entry; unique needs the sort
        // first, as it drops only neighbours that are equal.
        std::sort(stage.bigWaves.begin(), stage.bigWaves.end());
        stage.bigWaves.erase(std::unique(stage.bigWaves.begin(), stage.bigWaves.end()), stage.bigWaves.end());
    }

    StageFile stage;

private:
    void once(bool& seen, const std::string& word) {
        if (seen) throw Failure{"the stage's " + word + " is given twice"};
        seen = true;
    }

    // The count includes the line's first word, so a line with one argument has 2.
    void arity(const std::vector<Word>& w, std::size_t n, const char* form) {
        if (w.size() != n) throw Failure{std::string("write it as  ") + form};
    }

    void text(const std::vector<Word>& w, std::string& into, bool& seen, bool needed) {
        arity(w, 2, needed ? "name \"...\"" : "story \"...\"");
        once(seen, w[0].text);
        if (!w[1].quoted) throw Failure{"the " + w[0].text + " goes in double quotes"};
        if (needed && w[1].text.empty()) throw Failure{"the name is empty"};
        if (!validUtf8(w[1].text)) throw Failure{"the " + w[0].text + " is not UTF-8 text"};
        into = w[1].text;
    }

    void chapter(const std::vector<Word>& w) {
        arity(w, 2, "chapter NUMBER");
        once(seenChapter, "chapter");
        stage.chapter = wholeNumber(w[1], 1, lim::CHAPTERS, "the chapter");
    }

    // goal summons N | goal seconds N | goal no-skill
    void goal(const std::vector<Word>& w) {
        once(seenGoal, "goal");
        const char* form = "goal summons NUMBER, goal seconds NUMBER or goal no-skill";
        // This goal has no number and so one word fewer; it is settled before the test for three
        // words below.
        if (w.size() == 2 && w[1].text == "no-skill" && !w[1].quoted) {
            stage.goal = {StageGoal::Kind::NO_SKILL, 0};
            return;
        }
        if (w.size() != 3 || w[1].quoted || (w[1].text != "summons" && w[1].text != "seconds"))
            throw Failure{std::string("write it as  ") + form};
        const bool summons = w[1].text == "summons";
        // A goal of 0 summons is allowed but one of 0 seconds is not. The upper bound for seconds
        // is the longest clock value divided by 60, as the limit is kept in seconds and not in
        // clock values.
        stage.goal = {summons ? StageGoal::Kind::SUMMONS : StageGoal::Kind::SECONDS,
                      wholeNumber(w[2], summons ? 0 : 1, summons ? lim::UNITS : lim::CLOCK / 60,
                                  summons ? "the summons" : "the seconds")};
    }

    void named(const std::vector<Word>& w, std::string& into, bool& seen,
               const std::function<bool(std::string_view)>& exists, const char* what) {
        arity(w, 2, (w[0].text + " NAME").c_str());
        once(seen, w[0].text);
        // The spelling is tested before the lookup, so the caller's function sees none but plain
        // names.
        if (w[1].quoted || !plainName(w[1].text) || !exists(w[1].text))
            throw Failure{"there is no " + std::string(what) + " called " + quote(w[1].text)};
        into = w[1].text;
    }

    // A rule is open from its at or every line until the next.
    void openRule(Rule r, bool big, int bigAt) {
        // The rule before must be checked while it is still the last in the table, because
        // closeRule looks at rules.back().
        closeRule();
        if (static_cast<int>(stage.rules.size()) >= lim::RULES)
            throw Failure{"more than " + std::to_string(lim::RULES) + " rules"};
        // Steps are appended only to the newest rule, so its steps form one unbroken run from here
        // and stepCount is enough to find the end.
        r.stepFirst = static_cast<int>(stage.steps.size());
        stage.rules.push_back(r);
        ruleOpen = true;
        // An empty rule is noticed at a later line, so its own line is remembered for the message.
        ruleLine = lineNumber;
        if (big) {
            if (static_cast<int>(stage.bigWaves.size()) >= lim::BIG_WAVES)
                throw Failure{"more than " + std::to_string(lim::BIG_WAVES) + " big waves"};
            stage.bigWaves.push_back(bigAt);
        }
    }

    void closeRule() {
        if (ruleOpen && stage.rules.back().stepCount == 0)
            throw Failure{"the rule of line " + std::to_string(ruleLine) + " spawns nothing"};
        ruleOpen = false;
    }

    // The clock values a rule fires at, counted without walking them.
    int firings(const Rule& r) const {
        if (r.when == When::AT) return r.timeCount;
        // The end is exclusive and so is the start: the subtraction counts the multiples of the
        // period above after and up to last. For period 100, after 200 and before 500 that is 499
        // / 100 - 200 / 100 = 2, at 300 and 400.
        const int last = std::min(r.before - 1, lim::CLOCK);
        return last < 1 ? 0 : last / r.period - r.after / r.period;
    }

    void at(const std::vector<Word>& w) {
        std::size_t n = w.size();
        const bool big = n > 1 && w[n - 1].text == "big" && !w[n - 1].quoted;
        // Dropped from the count so that the loop below reads nothing but clock values.
        if (big) --n;
        if (n < 2) throw Failure{"write it as  at CLOCK [CLOCK...] [big]"};
        Rule r;
        r.when = When::AT;
        r.timeFirst = static_cast<int>(stage.times.size());
        for (std::size_t i = 1; i < n; ++i) {
            if (static_cast<int>(stage.times.size()) >= lim::TIMES)
                throw Failure{"more than " + std::to_string(lim::TIMES) + " clock values"};
            const int t = wholeNumber(w[i], 1, lim::CLOCK, "a clock value");
            // Looks through this rule's own values only, so two rules may share a clock value.
            for (int k = r.timeFirst; k < static_cast<int>(stage.times.size()); ++k)
                if (stage.times[k] == t) throw Failure{"the clock value " + w[i].text + " is listed twice"};
            stage.times.push_back(t);
        }
        r.timeCount = static_cast<int>(stage.times.size()) - r.timeFirst;
        // The values may be listed in any order, and a big wave counts from the earliest: at 600
        // 300 big is entered at 300. There is at least one value here, as n is 2 or more.
        const int first = *std::min_element(stage.times.begin() + r.timeFirst, stage.times.end());
        openRule(r, big, first);
    }

    void every(const std::vector<Word>& w) {
        Rule r;
        r.when = When::EVERY;
        std::size_t n = w.size();
        const bool big = n > 1 && w[n - 1].text == "big" && !w[n - 1].quoted;
        if (big) --n;
        const char* form = "every PERIOD [after CLOCK] before CLOCK [big]";
        if (n < 2) throw Failure{std::string("write it as  ") + form};
        r.period = wholeNumber(w[1], 1, lim::CLOCK, "the period");
        bool before = false, after = false;
        // The words come in pairs and in either order. A second after or before fails its flag's
        // test and ends in the last branch as an unknown word.
        for (std::size_t i = 2; i < n; i += 2) {
            if (i + 1 >= n) throw Failure{std::string("write it as  ") + form};
            if (w[i].text == "after" && !after) {
                after = true;
                r.after = wholeNumber(w[i + 1], 0, lim::CLOCK, "the clock value after");
            } else if (w[i].text == "before" && !before) {
                before = true;
                // One above the last clock value is allowed because the end is exclusive;
                // otherwise no rule could fire at CLOCK itself.
                r.before = wholeNumber(w[i + 1], 1, lim::CLOCK + 1, "the clock value before");
            } else {
                throw Failure{"unknown word " + quote(w[i].text) + " in an every rule: " + form};
            }
        }
        if (!before) throw Failure{"an every rule needs its end: " + std::string(form)};
        // The count turns negative when after lies beyond before, so the test is not for zero
        // alone.
        if (firings(r) <= 0) throw Failure{"this rule never fires: no multiple of its period lies between its clocks"};
        openRule(r, big, r.after > 0 ? r.after : r.period);
    }

    // One kind, or several joined with | of which one is drawn for each unit.
    void kinds(const Word& w, Step& s) {
        if (w.quoted) throw Failure{"an enemy is named without quotes"};
        // The kinds of a step are one run in the shared table, so nothing else may be appended to
        // it until kindCount is taken below.
        s.kindFirst = static_cast<int>(stage.kinds.size());
        std::string_view rest = w.text;
        while (true) {
            const std::size_t bar = rest.find('|');
            const std::string_view name = rest.substr(0, bar);
            // An empty name, as in a||b or after a closing bar, is no plain name and so fails like
            // an unknown enemy.
            const int id = plainName(name) ? words.enemy(name) : -1;
            if (id < 0) throw Failure{"there is no enemy called " + quote(name)};
            // Tested before the push, so the run holds CHOICES kinds at most.
            if (static_cast<int>(stage.kinds.size()) - s.kindFirst >= lim::CHOICES)
                throw Failure{"one draw chooses among at most " + std::to_string(lim::CHOICES) + " kinds"};
            stage.kinds.push_back(id);
            if (bar == std::string_view::npos) break;
            rest = rest.substr(bar + 1);
        }
        s.kindCount = static_cast<int>(stage.kinds.size()) - s.kindFirst;
    }

    void inField(double x, double y) {
        if (x < lim::MIN_X || x > lim::MAX_X || y < lim::MIN_Y || y > lim::MAX_Y)
            throw Failure{"a unit of this step would stand outside the field (x " +
                          std::to_string(static_cast<int>(lim::MIN_X)) + " to " +
                          std::to_string(static_cast<int>(lim::MAX_X)) + ", y " +
                          std::to_string(static_cast<int>(lim::MIN_Y)) + " to " +
                          std::to_string(static_cast<int>(lim::MAX_Y)) + ")"};
    }

    // The units one firing of the step places.
    int unitsOf(const Step& s) {
        // Besides counting, this refuses formations that leave the field, so step must call it
        // even where the number would not matter.
        switch (s.shape) {
        case Shape::ONE:
            return 1;
        case Shape::LINE:
            // The first unit's place was checked when it was read and the units stand on a
            // straight line, so checking the last covers those between. With x 100, dx 50 and 4
            // units the last is at 100 + 50 * 3 = 250.
            inField(s.x.base + s.dx * (s.count - 1), s.y.base + s.dy * (s.count - 1));
            return s.count;
        case Shape::RING:
            // Two opposite corners of the square around the ring are enough, since the field is a
            // rectangle. The test holds for the full circle, wherever on it the units stand.
            inField(s.x.base - s.radius, s.y.base - s.radius);
            inField(s.x.base + s.radius, s.y.base + s.radius);
            return s.count + (s.centreKind >= 0 ? 1 : 0);
        case Shape::CHECKER: {
            // The corner opposite the first place; x and y change independently, so the rest of
            // the grid lies between the two.
            inField(s.x.base + s.dx * (s.count - 1), s.y.base + s.dy * (s.rows - 1));
            int n = 0;
            // Counts the cells whose column and row are both even or both odd: 3 columns by 2 rows
            // give (0,0), (1,1) and (2,0), so 3 units and not 6.
            for (int i = 0; i < s.count; ++i)
                for (int j = 0; j < s.rows; ++j) n += i % 2 == j % 2;
            return n;
        }
        }
        return 0;
    }

    void step(const std::vector<Word>& w) {
        // Also guards the uses of rules.back() below and in markBoss, which need a rule to exist.
        if (!ruleOpen) throw Failure{"a " + w[0].text + " line comes after the at or every line that times it"};
        if (static_cast<int>(stage.steps.size()) >= lim::STEPS)
            throw Failure{"more than " + std::to_string(lim::STEPS) + " steps"};
        Step s;
        const std::string& shape = w[0].text;
        const double dMax = lim::MAX_X;
        if (shape == "spawn") {
            const bool boss = w.size() == 5 && w[4].text == "boss" && !w[4].quoted;
            if (w.size() != 4 && !boss) throw Failure{"write it as  spawn KIND X Y [boss]"};
            s.shape = Shape::ONE;
            kinds(w[1], s);
            s.x = place(w[2], lim::MIN_X, lim::MAX_X, "x", true);
            s.y = place(w[3], lim::MIN_Y, lim::MAX_Y, "y", true);
            inField(s.x.base + std::max(0, s.x.spread - 1), s.y.base + std::max(0, s.y.spread - 1));
            if (boss) markBoss(s);
        } else if (shape == "line") {
            arity(w, 7, "line KIND COUNT X Y DX DY");
            s.shape = Shape::LINE;
            kinds(w[1], s);
            s.count = wholeNumber(w[2], 1, lim::COUNT, "the count");
            s.x = place(w[3], lim::MIN_X, lim::MAX_X, "x", false);
            s.y = place(w[4], lim::MIN_Y, lim::MAX_Y, "y", false);
            s.dx = decimalNumber(w[5].text, -dMax, dMax, "dx", w[5].quoted);
            s.dy = decimalNumber(w[6].text, -dMax, dMax, "dy", w[6].quoted);
        } else if (shape == "ring") {
            // Eight words can only be the form with a centre, so the seventh must then be that
            // very word.
            const bool centre = w.size() == 8;
            if (w.size() != 6 && !(centre && w[6].text == "centre" && !w[6].quoted))
                throw Failure{"write it as  ring KIND COUNT RADIUS X Y [centre KIND]"};
            s.shape = Shape::RING;
            kinds(w[1], s);
            s.count = wholeNumber(w[2], 1, lim::COUNT, "the count");
            s.radius = decimalNumber(w[3].text, 0, lim::RADIUS, "the radius", w[3].quoted);
            s.x = place(w[4], lim::MIN_X, lim::MAX_X, "x", false);
            s.y = place(w[5], lim::MIN_Y, lim::MAX_Y, "y", false);
            if (centre) {
                // A scratch step takes the centre's run, so the ring's own kindFirst and kindCount
                // stay as read. The centre's id is then taken off the table again and kept in the
                // step, which leaves the table ending with the ring's kinds.
                Step c;
                kinds(w[7], c);
                if (c.kindCount != 1) throw Failure{"a ring's centre is one kind"};
                s.centreKind = stage.kinds.back();
                stage.kinds.pop_back();
            }
        } else {
            arity(w, 8, "checker KIND COLUMNS ROWS X Y DX DY");
            s.shape = Shape::CHECKER;
            kinds(w[1], s);
            s.count = wholeNumber(w[2], 1, lim::COUNT, "the columns");
            s.rows = wholeNumber(w[3], 1, lim::COUNT, "the rows");
            s.x = place(w[4], lim::MIN_X, lim::MAX_X, "x", false);
            s.y = place(w[5], lim::MIN_Y, lim::MAX_Y, "y", false);
            s.dx = decimalNumber(w[6].text, -dMax, dMax, "dx", w[6].quoted);
            s.dy = decimalNumber(w[7].text, -dMax, dMax, "dy", w[7].quoted);
        }
        const long fired = firings(stage.rules.back());
        // A step counts once for each firing of its rule: a line of 5 under a rule that fires 4
        // times adds 20. Testing the sum at this step lets the message point at the line that went
        // over.
        units += fired * unitsOf(s);
        if (units > lim::UNITS)
            throw Failure{"the script sends more than " + std::to_string(lim::UNITS) + " enemies by this line"};
        stage.steps.push_back(s);
        ++stage.rules.back().stepCount;
    }

    void markBoss(Step& s) {
        if (bossLine)
            throw Failure{"a second boss: the boss of line " + std::to_string(bossLine) + " is the stage's one"};
        const Rule& r = stage.rules.back();
        // One clock value is required because the stage keeps a single boss time, taken from this
        // rule below.
        if (r.when != When::AT || r.timeCount != 1)
            throw Failure{"the boss comes once: its rule is  at CLOCK  with one clock value"};
        s.boss = true;
        bossLine = lineNumber;
        stage.boss = stage.times[r.timeFirst];
    }

    const StageWords& words;
    bool seenGoal = false;
    bool seenName = false, seenStory = false, seenChapter = false, seenBackground = false, seenMusic = false,
         seenBossMusic = false;
    bool ruleOpen = false;
    int ruleLine = 0;
    // Zero stands for no boss yet, which works because lines are numbered from 1.
    int bossLine = 0;
    long units = 0;

public:
    int lineNumber = 0;
};
}  // namespace

StageRead readStage(std::string_view text, const std::string& fileName, const StageWords& words) {
    Reader reader(words);
    // Reads the line number when it is called, so the message names the line being read at that
    // moment.
    auto failed = [&](const std::string& what) {
        return StageRead{std::nullopt, fileName + ":" + std::to_string(reader.lineNumber) + ": " + what};
    };
    if (text.size() > lim::FILE_BYTES)
        return failed("the file is longer than " + std::to_string(lim::FILE_BYTES / 1024) + " KiB");
    try {
        std::size_t at = 0;
        while (at < text.size()) {
            // The last line may lack a line break: find then gives npos, the largest value, and
            // min turns it into the end of the text.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            ++reader.lineNumber;
            const std::string_view line = text.substr(at, end - at);
            at = end + 1;
            if (line.size() > lim::LINE_BYTES)
                throw Failure{"the line is longer than " + std::to_string(lim::LINE_BYTES) + " bytes"};
            if (line.find('\0') != std::string_view::npos) throw Failure{"a NUL byte: this is not a text file"};
            const std::vector<Word> words = splitWords(line);
            if (!words.empty()) reader.line(words);
        }
        if (reader.lineNumber == 0) reader.lineNumber = 1;
        reader.finish();
    } catch (const Failure& f) {
        return failed(f.what);
    }
    return StageRead{std::move(reader.stage), {}};
}

std::optional<std::string> stageFileText(const std::string& path, std::string& error) {
    // Asks for one byte more than readStage accepts, so that a file over the limit arrives too
    // long and is refused there, not taken as if it ended at the limit.
    FileRead file = readFileUpTo(path, stage_limits::FILE_BYTES + 1);
    // The error is written on failure only; after a successful read it keeps what the caller had
    // in it.
    if (file.outcome == FileRead::Outcome::MISSING) error = path + ": no such file";
    if (file.outcome == FileRead::Outcome::UNREADABLE) error = path + ": cannot be read: " + file.why;
    if (file.outcome != FileRead::Outcome::READ) return std::nullopt;
    return std::move(file.bytes);
}

StageRead readStageFile(const std::string& path, const StageWords& words) {
    std::string error;
    const std::optional<std::string> text = stageFileText(path, error);
    if (!text) return {std::nullopt, error};
    // The path serves as the file name in messages, so they begin with it whether the loading or
    // the reading failed.
    return readStage(*text, path, words);
}
