// The sample data set: the checker passes the set and catches one planted fault of each rule,
// a faulty set is not written, and every entry of every pack opens through the game's cache.
#include "tools/sample_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"
#include "tools/anim_writer.h"
#include "tools/sample_set_checker.h"

namespace {
const SAMPLESET& Set() {
    static UNIFONT s_Font;
    static SAMPLESET s_Set;
    static bool s_Made = false;
    if (!s_Made) {
        LoadUnifontHex(DefaultUnifontPath(), &s_Font);
        s_Set = BuildSampleSet(s_Font, 100);
        s_Made = true;
    }
    return s_Set;
}

bool AnyFaultHas(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& fault : faults)
        if (fault.find(text) != std::string::npos) return true;
    return false;
}

std::vector<uint8_t> Text(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(SampleSetTest, TheSetPassesItsCheck) {
    std::vector<std::string> faults = CheckSampleFiles(LayOutSampleSet(Set()));
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// The packs of the set named, as a set of their own: a fault planted there is found by the same
// rule as in the whole set, without checking every other pack again.
SAMPLESET SmallSet(const std::vector<std::string>& names) {
    SAMPLESET small;
    for (const std::string& name : names)
        for (const SAMPLEPACK& pack : Set().packs)
            if (pack.name == name) small.packs.push_back(pack);
    return small;
}

// A two-frame animation of sprite1 image 0 with one more record.
std::vector<uint8_t> TwoFrames(const ANIMWRITERECORD& extra) {
    ANIMWRITEENTRY entry;
    entry.frameCount = 2;
    entry.imageIds = {0};
    entry.records = {AnimPart(0, 0, 0, 0), AnimPart(1, 0, 0, 0), extra};
    return AnimWriteEntry(entry);
}

struct PLANTEDFAULT {
    const char* rule;
    std::vector<std::string> packs; // what the rule looks at (animations need their image bank)
    std::function<void(SAMPLESET*)> plant;
    const char* expected;
};

TEST(SampleSetTest, EachPlantedFaultIsFound) {
    const PLANTEDFAULT kCases[] = {
        {"a missing file",
         {"Events.dat"},
         [](SAMPLESET* s) { s->packs.pop_back(); },
         "Events.dat: missing"},
        {"a missing id",
         {"sprite2.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "sprite2.dat")->members.pop_back(); },
         "sprite2.dat: ids"},
        {"a required marker missing",
         {"Events.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "Events.dat");
             p->members[2] = p->members[0];
         },
         "Events.dat entry 2: marker: 111 missing"},
        {"a forbidden marker",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "Tools.dat");
             p->members[88] = p->members[89];
         },
         "Tools.dat entry 88: marker: must not carry 111"},
        {"a small-set step in a normal walking row",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "anime.dat");
             p->members[0] = p->members[32];
         },
         "anime.dat entry 0: marker: 103 missing"},
        {"an entry beyond the pool",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[5] = std::vector<uint8_t>(204790, 1);
         },
         "sprite2.dat entry 5: pool"},
        {"a text without its terminator",
         {"strings.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "strings.dat")->nested[3].members[0] = Text("Hi"); },
         "bank 3 entry 0: text: no terminating NUL"},
        {"a text too long for the pool",
         {"strings.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "strings.dat")->nested[1].members[10] =
                 std::vector<uint8_t>(1010, 0);
         },
         "bank 1 entry 10: pool"},
        {"a text too long for its window",
         {"strings.dat"},
         [](SAMPLESET* s) {
             std::vector<uint8_t> text = Text(std::string(300, 'a'));
             text.push_back(0);
             FindSamplePack(s, "strings.dat")->nested[4].members[1] = text;
         },
         "bank 4 entry 1: text: does not fit"},
        {"a buy question that lets the wrap split its price",
         {"strings.dat"},
         [](SAMPLESET* s) {
             std::vector<uint8_t> text = Text("Would you like to buy this lot for ");
             text.push_back(0);
             FindSamplePack(s, "strings.dat")->nested[0].members[4] = text;
         },
         "bank 0 entry 4: text: the price after it would be split"},
        {"a tip with markup",
         {"strings.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "strings.dat")->nested[0].members[31] = Text("Roll\\Nit");
         },
         "bank 0 entry 31: text: a tip cannot hold markup"},
        {"a compressed pack of nested packs",
         {"strings.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "strings.dat")->compressed = true; },
         "holds nested packs but is compressed"},
        {"a marker on the first frame of an animation played backwards",
         {"interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "interface.dat")->members[18] = TwoFrames(AnimMarker(0, 111));
         },
         "interface.dat entry 18: marker: a data marker on the first frame"},
        {"a pause in a menu panel",
         {"interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "interface.dat")->members[21] = TwoFrames(AnimPause(0));
         },
         "interface.dat entry 21: marker: a pause"},
        {"an animation image that is not run-length",
         {"sprite1.dat", "sprite2.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "sprite1.dat");
             p->members[0] = FindSamplePack(s, "sprite2.dat")->members[3];
         },
         "sprite1.dat entry 0: picture: not run-length"},
    };
    for (const PLANTEDFAULT& c : kCases) {
        SAMPLESET set = SmallSet(c.packs);
        ASSERT_EQ(c.packs.size(), set.packs.size()) << c.rule;
        EXPECT_FALSE(AnyFaultHas(CheckSampleFiles(LayOutSampleSet(set)), c.expected))
            << c.rule << ": found before it was planted";
        c.plant(&set);
        EXPECT_TRUE(AnyFaultHas(CheckSampleFiles(LayOutSampleSet(set)), c.expected)) << c.rule;
    }
}

TEST(SampleSetTest, AFaultySetIsNotWritten) {
    std::string dir = MakeTestDir("SampleSetTest.Faulty") + "/data";
    SAMPLESET set = Set();
    FindSamplePack(&set, "Events.dat")->members.pop_back();
    std::string error;
    EXPECT_FALSE(WriteSampleSet(dir, LayOutSampleSet(set), &error));
    EXPECT_NE(error.find("Events.dat: ids"), std::string::npos) << error;
    struct stat info;
    EXPECT_NE(stat(dir.c_str(), &info), 0);
}

// Every pack as start-up opens it: pool and scan flag, nested banks in place.
TEST(SampleSetTest, EveryEntryOpensThroughTheGameCache) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    std::string dir = MakeTestDir("SampleSetTest.Open");
    std::string error;
    ASSERT_TRUE(WriteSampleSet(dir, LayOutSampleSet(Set()), &error)) << error;
    PlatSetDirs(dir.c_str(), dir.c_str());
    struct {
        const char* name;
        uint32_t pool, flags;
    } const kPacks[] = {
        {"bitmaps.dat", 5120000, RESPACK_FLAG_NO_SCAN},
        {"sprite2.dat", 204800, RESPACK_FLAG_NO_SCAN},
        {"sprite1.dat", 4194304, RESPACK_FLAG_NO_SCAN},
        {"anime.dat", 51200, 0},
        {"interface.dat", 51200, 0},
        {"Tools.dat", 51200, 0},
        {"Building.dat", 51200, 0},
        {"Events.dat", 51200, 0},
        {"fonts.dat", 30720, 0},
        {"sfx.dat", 409600, 0},
    };
    auto getAll = [](RESPACK* pack, const std::string& name) {
        ASSERT_GT(pack->GetCount(), 0u) << name;
        for (uint32_t i = 0; i < pack->GetCount(); ++i) {
            uint8_t* entry = pack->Get((int)i);
            ASSERT_TRUE(entry) << name << " entry " << i << " error " << pack->GetError();
            MemFree(entry);
        }
    };
    for (const auto& p : kPacks) {
        RESPACK pack;
        ASSERT_TRUE(pack.Open(p.name, p.pool, p.flags)) << p.name;
        getAll(&pack, p.name);
    }
    PACKFILE* strings = PackOpen("strings.dat");
    ASSERT_TRUE(strings);
    for (int b = 0; b < 9; ++b) {
        RESPACK bank;
        ASSERT_TRUE(bank.Attach(PackOpenMember(strings, b), 1024, RESPACK_FLAG_NO_SCAN));
        getAll(&bank, "text bank " + std::to_string(b));
    }
    PackClose(strings);
    PACKFILE* voices = PackOpen("voice.dat");
    ASSERT_TRUE(voices);
    for (int g = 0; g < 6; ++g) {
        PACKFILE* group = PackOpenMember(voices, g);
        for (int c = 0; c < 4; ++c) {
            RESPACK bank;
            ASSERT_TRUE(bank.Attach(PackOpenMember(group, c), 307200, RESPACK_FLAG_NO_SCAN));
            getAll(&bank, "voice bank");
        }
        PackClose(group);
    }
    PackClose(voices);
}
} // namespace
