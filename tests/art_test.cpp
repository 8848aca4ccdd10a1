// The generated art: every image the manifest lists is in the run folder with
// its size, every image path the game's code names is in the manifest, and
// the font sits where start-up looks for it.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../tools/artgen/ImageManifest.h"

namespace artgen {
// Names the image in failure messages instead of dumping its bytes.
void PrintTo(const ManifestImage& image, std::ostream* os) { *os << image.path; }
}  // namespace artgen

namespace fs = std::filesystem;
using artgen::kImages;
using artgen::ManifestImage;

namespace {

struct PngSize {
    bool ok = false;
    std::uint32_t width = 0, height = 0;
};

// Reads the size from the IHDR chunk that must open every PNG.
PngSize readPngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> b{};
    if (!in.read(reinterpret_cast<char*>(b.data()), b.size())) return {};
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), b.begin())) return {};
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return {};
    auto be32 = [&](int at) {
        return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    return {true, be32(16), be32(20)};
}

// "r/....png" string literals in the game's sources. A literal with printf
// directives ("r/stage%d.png") stands for every path it can format to.
// sourceFiles counts the files read, so a scan of a moved folder cannot pass empty.
std::set<std::string> imageLiteralsInSources(const fs::path& root, int& sourceFiles) {
    std::set<std::string> found;
    sourceFiles = 0;
    if (!fs::exists(root)) return found;
    const std::regex literal(R"re("(r/[^"\\]*\.png)")re");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        ++sourceFiles;
        std::ifstream in(entry.path());
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            found.insert((*it)[1].str());
        }
    }
    return found;
}

bool manifestCovers(const std::string& literal) {
    if (literal.find('%') == std::string::npos) return artgen::findImage(literal) != nullptr;
    std::string pattern;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        char c = literal[i];
        if (c == '%') {
            // skip flags and width, then the conversion letter
            while (i + 1 < literal.size() && std::string("0123456789-+ #.l").find(literal[i + 1]) != std::string::npos)
                ++i;
            pattern += ".+";
            ++i;
        } else if (std::string(".^$|()[]{}*+?\\").find(c) != std::string::npos) {
            pattern += std::string("\\") + c;
        } else {
            pattern += c;
        }
    }
    const std::regex re(pattern);
    for (const ManifestImage& image : kImages) {
        if (std::regex_match(std::string(image.path), re)) return true;
    }
    return false;
}

}  // namespace

TEST(ArtManifest, ListsEachOfTheGamesImagesOnce) {
    std::set<std::string_view> paths;
    for (const ManifestImage& image : kImages) {
        EXPECT_TRUE(image.path.starts_with("r/") && image.path.ends_with(".png")) << image.path;
        EXPECT_GT(image.width, 0) << image.path;
        EXPECT_GT(image.height, 0) << image.path;
        EXPECT_TRUE(paths.insert(image.path).second) << "listed twice: " << image.path;
    }
    // The plain images, then the units' frames and each ally's, each stage's and each achievement's, from their rows.
    EXPECT_EQ(paths.size() - artgen::kUnitImageCount - artgen::kAllyImageCount * ALLY_COUNT -
                  artgen::kStageImageCount * STAGE_COUNT - artgen::kBadgeImageCount * ACHIEVEMENT_COUNT,
              176u);  // with the pause button's three, the six icons, the backing's right end, the top bar, its speed
                      // rim, the readout's rail, the hut's three looks of damage, the wave warning, the twenty-one
                      // of the pause menu's and result scenes' buttons; the replays' fifteen buttons, their page and
                      // the statistics' paper; the options page's fifteen buttons (a language's plate among them), its
                      // page and the slider's track and knob; the pad's legend; a player's stage's plate's three;
                      // the achievements' way in (three), their page and the plate that announces one; the Daily
                      // page's start and export buttons' six; a won chapter's ending button (three)
}

// A unit's frames are cut and placed by its type row's numbers: each of its
// images is drawn at that size (an ally's sheet holding its cells in one row).
TEST(ArtManifest, EveryUnitsImagesAreTheSizeItsRowSays) {
    for (const CharacterType& row : CHARACTER_TYPES) {
        const bool sheet = row.kind == UnitKind::ALLY;
        for (const char* path : row.images) {
            if (!path) continue;
            const ManifestImage* image = artgen::findImage(path);
            ASSERT_NE(image, nullptr) << path;
            EXPECT_EQ(image->width, row.frameWidth * (sheet ? ALLY_SHEET_CELLS : 1)) << path;
            EXPECT_EQ(image->height, row.frameHeight) << path;
        }
    }
}

TEST(ArtManifest, CoversEveryImagePathTheGameNames) {
    int sourceFiles = 0;
    const std::set<std::string> literals = imageLiteralsInSources(fs::path(QUENMIRE_SOURCE_DIR) / "src", sourceFiles);
    ASSERT_GT(sourceFiles, 50) << "the scan found no sources under " << QUENMIRE_SOURCE_DIR << "/src";
    ASSERT_FALSE(literals.empty()) << "the scan found no image paths in the sources";
    for (const std::string& path : literals) {
        EXPECT_TRUE(manifestCovers(path)) << path << " is loaded by the game but not drawn by artgen";
    }
}

class GeneratedImage : public testing::TestWithParam<ManifestImage> {};

TEST_P(GeneratedImage, IsInTheRunFolderWithItsSize) {
    const ManifestImage& image = GetParam();
    const fs::path file = fs::path(QUENMIRE_STAGE_DIR) / std::string(image.path);
    const PngSize size = readPngSize(file);
    ASSERT_TRUE(size.ok) << file << " is missing or not a PNG";
    EXPECT_EQ(size.width, std::uint32_t(image.width)) << image.path;
    EXPECT_EQ(size.height, std::uint32_t(image.height)) << image.path;
}

INSTANTIATE_TEST_SUITE_P(Art, GeneratedImage, testing::ValuesIn(kImages),
                         [](const testing::TestParamInfo<ManifestImage>& info) {
                             std::string name(info.param.path.substr(2));
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(ArtFonts, TheGameFontIsInTheRunFolderTwice) {
    for (std::string_view name : artgen::kFontFiles) {
        const fs::path file = fs::path(QUENMIRE_STAGE_DIR) / std::string(name);
        std::ifstream in(file, std::ios::binary);
        std::array<unsigned char, 4> magic{};
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(magic.data()), 4)) << file << " is missing";
        // a TrueType outline font begins with version 1.0
        EXPECT_EQ(magic, (std::array<unsigned char, 4>{0, 1, 0, 0})) << file;
    }
}
