// The battle as a player with red-green colour blindness sees it: a frame of a
// battle is drawn by the SDL backend, every pixel of each kind of thing (allies,
// enemies, the allies' and the enemies' bullets, the health bars' fill) is taken
// where the frame differs from the bare battlefield, each is passed through a
// protanopia and a deuteranopia simulation (Machado, Oliveira and Fernandes 2009,
// full severity, on linear RGB), and the colour difference (CIE76 in CIELAB)
// between the kinds a player must tell apart is measured on the simulated colours.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/AllyTable.h"
#include "assets/TextureHandler.h"
#include "battle/CharacterIds.h"
#include "battlescreen/StageScene.h"
#include "battlescreen/UnitDrawing.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/Headless.h"

namespace {
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* name;
    Matrix m;
};
const Vision VISIONS[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
};

// The least difference that tells two kinds apart at a glance in a moving battle:
// CIE76 differences of about 10 are plainly seen side by side, so twice that.
constexpr double APART = 20.0;

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

struct Lab {
    double l, a, b;
};

// The mean of pixels in linear light, seen through the vision, as CIELAB (D65).
Lab seen(const std::vector<unsigned>& pixels, const Matrix& m) {
    double rgb[3] = {0, 0, 0};
    for (unsigned p : pixels) {
        const double c[3] = {linear(((p >> 16) & 0xFF) / 255.0), linear(((p >> 8) & 0xFF) / 255.0),
                             linear((p & 0xFF) / 255.0)};
        for (int i = 0; i < 3; ++i)
            rgb[i] += std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    }
    for (double& c : rgb) c /= static_cast<double>(pixels.size());
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double difference(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

class ColourVisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("r/stage1.png")) GTEST_SKIP() << "no art in the run folder";
        SdlPlatform::Options options;
        options.offscreen = true;
        options.pace = false;
        sdl = std::make_unique<SdlPlatform>(options);
        if (sdl->initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start";
        setPlatform(sdl.get());
        TextureHandler::getInstance().loadAll();
    }
    void TearDown() override {
        if (sdl) {
            setPlatform(&headless());
            TextureHandler::getInstance().loadAll();
        }
    }

    // The pixels of the frame inside the box that differ from the bare field.
    void take(std::vector<unsigned>& into, int x1, int y1, int x2, int y2) const {
        for (int y = std::max(0, y1); y < std::min(768, y2); ++y)
            for (int x = std::max(0, x1); x < std::min(1024, x2); ++x) {
                const unsigned p = frame[static_cast<std::size_t>(y * 1024 + x)];
                if (p != field[static_cast<std::size_t>(y * 1024 + x)]) into.push_back(p);
            }
    }
    std::vector<unsigned> read() const {
        std::vector<unsigned> out(1024 * 768);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) out[static_cast<std::size_t>(y * 1024 + x)] = sdl->readPixel(x, y);
        return out;
    }

    std::unique_ptr<SdlPlatform> sdl;
    std::vector<unsigned> frame, field;
};
}  // namespace

TEST_F(ColourVisionTest, AlliesEnemiesTheirBulletsAndTheHealthBarsStayApart) {
    StageScene s(savedSetup(1));
    const int enemies[] = {unit::KEDAMA1, unit::KEDAMA2, unit::KEDAMA3, unit::KEDAMA4, unit::KEDAMA5, unit::MOB_FAIRY};
    for (std::size_t i = 0; i < std::size(ALLIES); ++i)
        s.battle.spawn(260 + 45.0 * static_cast<double>(i), 470 + 25.0 * static_cast<double>(i % 3), ALLIES[i].type,
                       SIDE_ALLY);
    for (std::size_t i = 0; i < std::size(enemies); ++i)
        s.battle.spawn(640 + 50.0 * static_cast<double>(i), 470 + 25.0 * static_cast<double>(i % 3), enemies[i],
                       SIDE_ENEMY);
    s.battle.state.frameCount = 500;  // past the opening flash
    // until both sides have shots in the air
    for (int f = 0; f < 600 && (s.battle.allyBullets.size() < 6 || s.battle.enemyBullets.size() < 6); ++f)
        s.advance(BattleCommands{});
    ASSERT_GE(s.battle.allyBullets.size(), 3u);
    ASSERT_GE(s.battle.enemyBullets.size(), 3u);

    // every gauge half full, so both its parts show
    for (auto* side : {&s.battle.allies, &s.battle.enemies})
        for (Character& c : *side) c.hp = c.maxHp / 2;
    Platform& p = platform();
    p.clearScreen();
    s.worldLayer.draw(s.battle.cameraX);
    field = read();
    p.clearScreen();
    s.drawBattle();
    frame = read();

    const int cam = static_cast<int>(s.battle.cameraX);
    struct Kind {
        const char* name;
        std::vector<unsigned> pixels;
    } allies{"allies", {}}, foes{"enemies", {}}, allyShots{"allies' bullets", {}}, foeShots{"enemies' bullets", {}},
        fill{"health left", {}}, lost{"health lost", {}}, ground{"the field", field};
    const auto body = [&](Kind& kind, const Character& c, int up, int down) {
        take(kind.pixels, int(c.x) - cam - 16, int(c.y) - up, int(c.x) - cam + 16, int(c.y) + down);
    };
    const auto gauge = [&](const Character& c) {
        const int left = gaugeLeft(c, s.battle.cameraX), top = gaugeTop(c), half = static_cast<int>(c.hp);
        take(fill.pixels, left + 1, top + 3, left + half - 1, top + 7);
        take(lost.pixels, left + half + 1, top + 3, left + c.maxHp - 1, top + 7);
    };
    for (const Character& c : s.battle.allies)
        if (c.type != unit::BASE) {
            body(allies, c, 30, 10);
            gauge(c);
        }
    for (const Character& c : s.battle.enemies) {
        body(foes, c, 20, 16);
        gauge(c);
    }
    for (const Bullet& b : s.battle.allyBullets) take(allyShots.pixels, int(b.x) - cam - 4, int(b.y) - 4, int(b.x) - cam + 4, int(b.y) + 4);
    for (const Bullet& b : s.battle.enemyBullets) take(foeShots.pixels, int(b.x) - cam - 4, int(b.y) - 4, int(b.x) - cam + 4, int(b.y) + 4);
    for (const Kind* k : {&allies, &foes, &allyShots, &foeShots, &fill, &lost})
        ASSERT_GT(k->pixels.size(), 20u) << "no pixels of the " << k->name << " in the frame";

    // What colour alone must tell apart: the two sides' bullets, each from the field,
    // and a gauge's health left from its health lost.
    const std::pair<const Kind*, const Kind*> apart[] = {
        {&allyShots, &foeShots}, {&allyShots, &ground}, {&foeShots, &ground}, {&fill, &lost}};
    // Units stand out by their ink outlines, and allies and enemies differ by their
    // shapes and the side they come from more than by colour: the simulated
    // difference between them keeps at least half of the normal one.
    const std::pair<const Kind*, const Kind*> kept[] = {{&allies, &foes}};
    const Vision& normal = VISIONS[0];
    for (const Vision& v : VISIONS) {
        for (const auto& [one, other] : apart) {
            const double d = difference(seen(one->pixels, v.m), seen(other->pixels, v.m));
            std::printf("%-13s %-17s vs %-17s %6.1f\n", v.name, one->name, other->name, d);
            EXPECT_GE(d, APART) << v.name << ": " << one->name << " and " << other->name << " look alike";
        }
        for (const auto& [one, other] : kept) {
            const double d = difference(seen(one->pixels, v.m), seen(other->pixels, v.m));
            const double seenNormally = difference(seen(one->pixels, normal.m), seen(other->pixels, normal.m));
            std::printf("%-13s %-17s vs %-17s %6.1f (normal vision %.1f)\n", v.name, one->name, other->name, d,
                        seenNormally);
            EXPECT_GE(d, seenNormally / 2) << v.name << ": " << one->name << " and " << other->name << " run together";
        }
    }
}
