// Mini-game 3's sample packs pass their checker, and one fault planted for each rule is found:
// a pack missing, an entry past its pool, a figure a frame short, the field's palette changed
// outside its block, a frame picture in the block, a colour of the cycling band, an animation
// drawing a PCX.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/sample_pieces.h"
#include "tests/tools/sample_set_cache.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_mgame03.h"
#include "tools/sample_minigame_frame.h"
#include "tools/sample_palette.h"

namespace {
// Gathers the four packs the checker reads. Their order matters to the "a pack missing" case,
// which erases the second one and expects MGAME03.SPR to be reported.
SAMPLESET GameSet() {
    SAMPLESET set;
    for (const char* name : {"MGAME03.BG", "MGAME03.SPR", "MGAME03.DAT", "MiniGame.Spr"}) {
        SAMPLEPACK pack;
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(SharedSamplePack(name, &pack)) << name;
        set.packs.push_back(std::move(pack));
    }
    return set;
}

// Returns a reference into the set, so the plants change the set itself. The name must be in the
// set: the found pack is used without a null check.
std::vector<std::vector<uint8_t>>& Members(SAMPLESET* set, const char* name) {
    return FindSamplePack(set, name)->members;
}

bool Has(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& f : faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

TEST(SampleMgame03, EachRulesPlantedFaultIsFound) {
    const struct {
        const char* rule;
        std::function<void(SAMPLESET*)> plant;
        const char* expected;
    } cases[] = {
        {"a pack missing", [](SAMPLESET* s) { s->packs.erase(s->packs.begin() + 1); },
         "MGAME03.SPR: missing"},
        {"an animation past its pool",
         [](SAMPLESET* s) {
             // Stored uncompressed, so that a run of equal bytes keeps its full size: 0x4000 - 10
             // is 16374 bytes, which must still be reported against the pool.
             FindSamplePack(s, "MGAME03.DAT")->compressed = false;
             Members(s, "MGAME03.DAT")[1] = std::vector<uint8_t>(0x4000 - 10, 1);
         },
         "MGAME03.DAT entry 1: pool"},
        {"a figure of ten frames", [](SAMPLESET* s) { Members(s, "MGAME03.DAT")[3] = Frames(10); },
         "MGAME03.DAT entry 3: animation: 10 frames where the figure climbs 11"},
        {"the field's palette changed outside its block",
         [](SAMPLESET* s) {
             // With three bytes a colour, colour 3 starts at byte 9. Flipping its lowest bit is
             // the smallest change possible, and the picture is filled with colour 1, so the
             // palette itself has to be compared, not just the colours drawn.
             std::vector<uint8_t> palette = Mg03Palette();
             palette[3 * 3] ^= 1;
             Members(s, "MGAME03.BG")[0] = BuildPcx(NewImage(640, 480, 1), palette.data());
         },
         "MGAME03.BG entry 0: palette: colour 3 differs"},
        {"a score digit in the block",
         [](SAMPLESET* s) {
             Members(s, "MiniGame.Spr")[MG_SPR_SCORE_DIGIT] =
                 BuildPcx(NewImage(16, 24, MG03_SUNSET_FIRST + 2), SamplePalette());
         },
         "MiniGame.Spr entry 26: picture: colour "},
        {"an image in the cycling band",
         [](SAMPLESET* s) {
             // Still a run-length entry, so only its colour breaks a rule.
             Members(s, "MGAME03.SPR")[0] = BuildImageEntry(NewImage(8, 8, 243), IMAGE_ENTRY_RLE);
         },
         "MGAME03.SPR entry 0: picture: colour 243 of the cycling band"},
        {"an animation drawing a PCX",
         [](SAMPLESET* s) {
             // Planted in the picture pack but reported against MGAME03.DAT, whose entry 0 draws
             // image 0.
             Members(s, "MGAME03.SPR")[0] = BuildPcx(NewImage(8, 8, 1), SamplePalette());
         },
         "MGAME03.DAT entry 0: animation: image 0 is no run-length image"},
    };
    SAMPLESET clean = GameSet();
    const std::vector<std::string> none = CheckSampleMgame03Files(LayOutSampleSet(clean));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(none.empty()) << none.front();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new set for each case keeps one plant from showing up in the next.
        SAMPLESET set = GameSet();
        c.plant(&set);
        const std::vector<std::string> faults = CheckSampleMgame03Files(LayOutSampleSet(set));
        EXPECT_TRUE(Has(faults, c.expected)) << (faults.empty() ? "none" : faults.front());
    }
}
} // namespace
