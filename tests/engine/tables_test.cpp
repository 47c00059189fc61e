// Blend tables against the mixing formula, their cache file, the shade and sine tables, and the
// pack-read images of transitions (the tests here need the builder's pack and PCX writers).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "engine/blend_tables.h"
#include "engine/blit/soft_blit.h"
#include "engine/pic_transition.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/shade_table.h"
#include "engine/sine_tables.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"
#include "tools/image_writer.h"
#include "tools/mapper_writer.h"
#include "tools/pack_writer.h"

namespace {
// A palette with black and white at 0 and 1, then a spread of colours.
std::vector<uint8_t> TestPalette() {
    std::vector<uint8_t> p(768);
    for (int i = 0; i < 256; ++i) {
        p[i * 3] = (uint8_t)((i * 7) % 64);
        p[i * 3 + 1] = (uint8_t)((i * 13) % 64);
        p[i * 3 + 2] = (uint8_t)((i * 29) % 64);
    }
    p[0] = p[1] = p[2] = 0;
    p[3] = p[4] = p[5] = 63;
    return p;
}

// The nearest colour by brute force over every candidate, lowest index first on ties.
int Reference(const std::vector<uint8_t>& p, double r, double g, double b) {
    int best = 0;
    double bestD = 1e30;
    for (int i = 0; i < 208; ++i) {
        double d = (p[i * 3] - r) * (p[i * 3] - r) + (p[i * 3 + 1] - g) * (p[i * 3 + 1] - g) +
                   (p[i * 3 + 2] - b) * (p[i * 3 + 2] - b);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

long FileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (long)st.st_size : -1;
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
    }
    void TearDown() override { FreeBlendTables(); }
};
} // namespace

TEST_F(TablesTest, BlendTablesFollowTheMixFormula) {
    std::vector<uint8_t> p = TestPalette();
    BuildBlendTablesRgb(p.data());
    ASSERT_NE(g_BlendTables, nullptr);
    for (int a = 0; a < 256; a += 3) {
        for (int b = 0; b < 256; b += 5) {
            double t[3], s[3];
            for (int k = 0; k < 3; ++k) {
                t[k] = p[a * 3 + k] + std::trunc(0.4 * (p[b * 3 + k] - p[a * 3 + k]));
                s[k] = p[a * 3 + k] + p[b * 3 + k];
            }
            ASSERT_EQ(g_BlendTables[a * 256 + b], Reference(p, t[0], t[1], t[2])) << a << " " << b;
            ASSERT_EQ(g_BlendTables[65536 + a * 256 + b], Reference(p, s[0], s[1], s[2]));
        }
    }
    EXPECT_EQ(g_BlendTables[1 * 256 + 0], Reference(p, 38, 38, 38));
    EXPECT_EQ(g_BlendTables[0 * 256 + 1], Reference(p, 25, 25, 25));
    EXPECT_EQ(g_BlendTables[65536 + 5 * 256 + 0], 5);
    // The builder's "mapper.idx" is byte for byte what the program builds.
    std::vector<uint8_t> written = WriteMapperIdx(p.data());
    EXPECT_EQ(0, memcmp(written.data(), g_BlendTables, BLEND_TABLES_SIZE));
}

TEST_F(TablesTest, MapperIdxIsWrittenReadAndRebuiltWhenItsLengthIsWrong) {
    std::string home = MakeTestDir("mapper-home");
    std::string data = MakeTestDir("mapper-data");
    PlatSetDirs(data.c_str(), home.c_str());
    std::vector<uint8_t> p = TestPalette();

    EXPECT_EQ(LoadBlendTablesRgb(p.data()), 2);
    EXPECT_EQ(FileSize(home + "/mapper.idx"), 131072);
    std::vector<uint8_t> built(g_BlendTables, g_BlendTables + BLEND_TABLES_SIZE);

    // A present file is used unchanged, whatever the palette holds now.
    std::vector<uint8_t> marked(BLEND_TABLES_SIZE, 7);
    ASSERT_TRUE(WriteBytesFile(home + "/mapper.idx", marked));
    EXPECT_EQ(LoadBlendTablesRgb(p.data()), 1);
    EXPECT_EQ(g_BlendTables[12345], 7);

    // A short file is rejected, the tables built again and the file rewritten.
    ASSERT_TRUE(WriteBytesFile(home + "/mapper.idx", std::vector<uint8_t>(1000, 7)));
    EXPECT_EQ(LoadBlendTablesRgb(p.data()), 2);
    EXPECT_EQ(0, memcmp(built.data(), g_BlendTables, BLEND_TABLES_SIZE));
    EXPECT_EQ(FileSize(home + "/mapper.idx"), 131072);
}

TEST_F(TablesTest, ShadeAndSineTables) {
    ASSERT_TRUE(BuildShadeTable());
    EXPECT_EQ(g_ShadeTable[32 * 128 + 63 - 63], -32);
    EXPECT_EQ(g_ShadeTable[32 * 128 + 63 + 63], 31);
    EXPECT_EQ(g_ShadeTable[63 * 128 + 63 - 1], -1); // -63 >> 6 rounds down
    EXPECT_EQ(g_ShadeTable[0 * 128 + 63 + 50], 0);
    FreeShadeTable();
    EXPECT_EQ(g_ShadeTable, nullptr);

    BuildSineTables();
    EXPECT_NEAR(g_SineTable[90], 1.0f, 1e-6);
    EXPECT_NEAR(g_SineTable[180], 0.0f, 1e-6);
    EXPECT_NEAR(g_EaseTable[0], 0.0f, 1e-6);
    EXPECT_NEAR(g_EaseTable[90], 0.5f, 1e-6);
    EXPECT_NEAR(g_EaseTable[180], 0.0f, 1e-6);
    EXPECT_GT(g_EaseTable[179], 0.999f);
}

// At start-up the tables come from the palette of entry 54 of "bitmaps.dat" when no cache is
// there; the next start reads the cache.
TEST_F(TablesTest, StartUpBuildsFromBitmapsEntry54ThenReadsTheCache) {
    std::string home = MakeTestDir("mapper-bitmaps-home");
    std::string data = MakeTestDir("mapper-bitmaps-data");
    PlatSetDirs(data.c_str(), home.c_str());
    std::vector<uint8_t> p = TestPalette();
    IMAGE8 image;
    image.width = image.height = 2;
    image.pixels = {1, 2, 3, 4};
    std::vector<std::vector<uint8_t>> members(55, BuildPcx(image, nullptr));
    members[54] = BuildPcx(image, p.data());
    ASSERT_TRUE(WriteBytesFile(data + "/bitmaps.dat", BuildPack(members, {})));
    RESPACK bitmaps;
    ASSERT_TRUE(bitmaps.Open("bitmaps.dat", 65536, 0));

    EXPECT_EQ(LoadBlendTables(&bitmaps), 2);
    EXPECT_EQ(BlitBlendTables(), g_BlendTables);
    std::vector<uint8_t> expected = WriteMapperIdx(p.data());
    EXPECT_EQ(0, memcmp(expected.data(), g_BlendTables, BLEND_TABLES_SIZE));
    FreeBlendTables();
    EXPECT_EQ(LoadBlendTables(&bitmaps), 1);
    EXPECT_EQ(0, memcmp(expected.data(), g_BlendTables, BLEND_TABLES_SIZE));
}

// A transition's image decoded from a PCX member of a pack; a member that is no PCX fails.
TEST_F(TablesTest, TransitionLoadsItsImageFromAPack) {
    std::string data = MakeTestDir("transition-data");
    PlatSetDirs(data.c_str(), MakeTestDir("transition-home").c_str());
    IMAGE8 image;
    image.width = 6;
    image.height = 3;
    image.pixels.assign(18, 4);
    std::vector<std::vector<uint8_t>> members = {BuildPcx(image, nullptr), {1, 2, 3}};
    ASSERT_TRUE(WriteBytesFile(data + "/pictures.dat", BuildPack(members, {})));
    RESPACK pack;
    ASSERT_TRUE(pack.Open("pictures.dat", 4096, 0));
    PICTRANSITION t;
    EXPECT_FALSE(t.Load(&pack, 1));
    EXPECT_FALSE(t.Load(&pack, 7));
    ASSERT_TRUE(t.Load(&pack, 0));
    PICTURE* target = CreatePicture(12, 6, 0);
    t.SetTarget(target);
    ASSERT_TRUE(t.Start(TRANSITION_SHOW, 1, 0));
    t.CentreX();
    t.CentreY();
    t.Draw();
    EXPECT_EQ(target->backup[1 * 12 + 3], 4);
    EXPECT_EQ(target->backup[1 * 12 + 2], 0);
    FreePicture(target);
}
