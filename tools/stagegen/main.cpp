// stagegen: reads the game's own stage files and writes them as a header of
// constants, so the game's stages (their number included) are known when the
// game is built. A file the reader refuses stops the build with its error.
//
//   stagegen OUT.h FILE.stage...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/SoundTable.h"
#include "battle/EnemyNames.h"
#include "stages/StageOrder.h"
#include "stages/StageReader.h"

namespace {
// The result is pasted after "StageGoal::Kind::" in the generated header, so each string must be
// spelled exactly like its enumerator. NO_SKILL leaves the switch and shares the final return,
// which also gives the function a value on every path.
const char* goalKind(const StageGoal& goal) {
    switch (goal.kind) {
    case StageGoal::Kind::SUMMONS:
        return "SUMMONS";
    case StageGoal::Kind::SECONDS:
        return "SECONDS";
    case StageGoal::Kind::NO_SKILL:
        break;
    }
    return "NO_SKILL";
}

using namespace stage_script;

// Makes a quoted C++ string literal, putting a backslash before each quote and backslash so that
// neither ends the literal early nor starts an escape. The text a"b becomes "a\"b".
std::string literal(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Seventeen significant digits are enough to read back the same double. A result that looks like
// an integer gets ".0" so that the literal has type double: 3 becomes 3.0, while 0.5 and 1e+20
// stay as printed.
std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    std::string s = buf;
    if (s.find_first_of(".en") == std::string::npos) s += ".0";
    return s;
}

// Like goalKind, this must match the enumerator names, as the text follows "Shape::" in the
// output. A value outside the four cases comes out as ONE.
const char* shapeName(Shape s) {
    switch (s) {
    case Shape::ONE:
        return "ONE";
    case Shape::LINE:
        return "LINE";
    case Shape::RING:
        return "RING";
    case Shape::CHECKER:
        return "CHECKER";
    }
    return "ONE";
}

// Writes one constexpr std::array, with row turning each element into its source text. The size
// comes from the vector, so it always agrees with the rows written; an empty vector gives a size
// of 0 and no rows.
template <class T, class F>
void array(std::ostream& out, const char* type, const char* name, const std::vector<T>& rows, F&& row) {
    out << "inline constexpr std::array<" << type << ", " << rows.size() << "> " << name << "{{\n";
    for (const T& r : rows) out << "    " << row(r) << ",\n";
    out << "}};\n";
}

// Each stage gets a namespace numbered by its index, which lets all stages use the same array
// names. The rows main writes later refer to these arrays by that same number, so both must count
// alike.
void writeStage(std::ostream& out, int index, const StageFile& s) {
    out << "namespace stage" << index << " {\n";
    array(out, "Rule", "RULES", s.rules, [](const Rule& r) {
        std::ostringstream o;
        // The values are written without member names, so their order here has to follow the order
        // of Rule's members; a change to that struct needs the same change here.
        o << "Rule{When::" << (r.when == When::AT ? "AT" : "EVERY") << ", " << r.timeFirst << ", " << r.timeCount
          << ", " << r.period << ", " << r.after << ", " << r.before << ", " << r.stepFirst << ", " << r.stepCount
          << "}";
        return o.str();
    });
    array(out, "Step", "STEPS", s.steps, [](const Step& p) {
        std::ostringstream o;
        // Positional again, with x and y as nested braces of base and spread. The fractional
        // values go through number, which keeps their full precision where plain streaming would
        // round to six digits.
        o << "Step{Shape::" << shapeName(p.shape) << ", " << p.kindFirst << ", " << p.kindCount << ", {"
          << number(p.x.base) << ", " << p.x.spread << "}, {" << number(p.y.base) << ", " << p.y.spread << "}, "
          << p.count << ", " << p.rows << ", " << number(p.dx) << ", " << number(p.dy) << ", " << number(p.radius)
          << ", " << p.centreKind << ", " << (p.boss ? "true" : "false") << "}";
        return o.str();
    });
    auto plain = [](int v) { return std::to_string(v); };
    array(out, "int", "TIMES", s.times, plain);
    array(out, "int", "KINDS", s.kinds, plain);
    array(out, "int", "BIG_WAVES", s.bigWaves, plain);
    out << "}  // namespace stage" << index << "\n\n";
}
}  // namespace

int main(int argc, char** argv) {
    // Needs the output path and at least one stage file. Wrong usage exits with 2, a failed run
    // with 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: stagegen OUT.h FILE.stage...\n");
        return 2;
    }
    std::vector<std::filesystem::path> files(argv + 2, argv + argc);
    // The sorted position becomes the stage's index, so the order of the arguments does not
    // matter. Only file names are compared, not their directories.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return stageFileBefore(a.filename().string(), b.filename().string());
    });

    // Any battlefield name will do here: the art generator draws one per stage and
    // fails the build for a stage it has no row for.
    const StageWords words{
        [](std::string_view name) { return enemyTypeNamed(name); },
        [](std::string_view) { return true; },
        [](std::string_view name) { return musicNamed(name) != MusicId::Count; },
    };
    std::vector<StageFile> stages;
    for (const auto& f : files) {
        // Each file either adds one stage or ends the run, so stages[i] always belongs to
        // files[i], which the rows below rely on. A refusal returns before the output is opened,
        // leaving any earlier header untouched.
        StageRead read = readStageFile(f.string(), words);
        if (!read.stage) {
            std::fprintf(stderr, "%s\n", read.error.c_str());
            return 1;
        }
        stages.push_back(std::move(*read.stage));
    }

    std::ostringstream out;
    out << "// Made by tools/stagegen from data/stages at build time: change those files, not this one.\n"
           "#pragma once\n#include <array>\n\n#include \"stages/StageGoal.h\"\n#include \"stages/StageScript.h\"\n\n"
           "namespace game_stage_data {\nusing namespace stage_script;\n\n";
    for (std::size_t i = 0; i < stages.size(); ++i) writeStage(out, static_cast<int>(i), stages[i]);
    // The Row struct is part of the generated text, and the loop below fills it by position, so a
    // field added here needs its value at the same place there.
    out << "struct Row {\n    const char* file;\n    const char* name;\n    const char* story;\n    int chapter;\n"
           "    const char* background;\n    const char* music;\n    const char* bossMusic;\n    StageGoal goal;\n"
           "    std::array<const char*, 3> buttonImages;\n    Script script;\n};\n\n"
           "inline constexpr Row ROWS[] = {\n";
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const StageFile& s = stages[i];
        // The file name without its extension is both the row's first field and the base of its
        // three button images: a stem of abc gives r/menu_abc.png, r/menu_abc_c.png and
        // r/menu_abc_m.png.
        const std::string stem = files[i].stem().string();
        const std::string ns = "stage" + std::to_string(i);
        out << "    {" << literal(stem) << ", " << literal(s.name) << ", " << literal(s.story) << ", " << s.chapter
            << ", " << literal("r/" + s.background + ".png") << ", " << literal(s.music) << ", " << literal(s.bossMusic)
            << ", {StageGoal::Kind::" << goalKind(s.goal) << ", " << s.goal.limit << "}"
            << ",\n     {" << literal("r/menu_" + stem + ".png") << ", " << literal("r/menu_" + stem + "_c.png") << ", "
            << literal("r/menu_" + stem + "_m.png") << "},\n     {" << ns << "::RULES, " << ns << "::STEPS, " << ns
            << "::TIMES, " << ns << "::KINDS, " << ns << "::BIG_WAVES, " << s.boss << "}},\n";
    }
    out << "};\n}  // namespace game_stage_data\n";

    // Binary mode keeps the line ends as written on every platform, and trunc replaces the old
    // header whole. If the file cannot be opened, the stream is already in a failed state and the
    // exit code is 1.
    std::ofstream written(argv[1], std::ios::binary | std::ios::trunc);
    written << out.str();
    return written ? 0 : 1;
}
