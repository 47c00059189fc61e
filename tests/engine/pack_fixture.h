// Test fixture for pack readers: a data folder of its own per test, packs written into it by
// the data builder, and the headless backend.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"

using BYTES = std::vector<uint8_t>;

inline BYTES Bytes(const std::string& s) {
    return BYTES(s.begin(), s.end());
}

// A member of n bytes with a recognisable pattern.
inline BYTES Pattern(size_t n, uint8_t seed = 1) {
    BYTES b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = (uint8_t)(seed + i * 7 + i / 251);
    return b;
}

class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = MakeTestDir(std::string(info->test_suite_name()) + "." + info->name());
        ASSERT_FALSE(dir_.empty());
        PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
    }
    void Write(const std::string& name, const BYTES& bytes) {
        ASSERT_TRUE(WriteBytesFile(dir_ + "/" + name, bytes));
    }
    void WritePack(const std::string& name, const std::vector<BYTES>& members,
                   PACKOPTIONS options = {}) {
        Write(name, BuildPack(members, options));
    }
    // "sfx.dat" of these effects, opened as g_Sound with the audio log cleared; the caller
    // clears g_Sound and deletes the object.
    void OpenSoundEffects(const std::vector<BYTES>& effects, SOUNDOBJ** out) {
        WritePack("sfx.dat", effects);
        *out = new SOUNDOBJ();
        ASSERT_EQ((*out)->Init(), 0u);
        ASSERT_NE((*out)->OpenBank("sfx.dat", 65536), 0);
        g_Sound = *out;
        PlatHeadlessClearAudioEvents();
    }
    std::string dir_;
};
