// The logo movie on the SDL2 backend under SDL's dummy video and audio drivers: real timer
// threads step the frames and stream the sound while the main thread draws and presents.
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "engine/app_state.h"
#include "engine/avi_movie.h"
#include "engine/logo_movie.h"
#include "engine/screen.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "tests/support/program_runner.h"
#include "tools/avi_writer.h"
#include "tools/pack_writer.h"
#include "tools/sample_logo_movie.h"

namespace {
class LogoMovieSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* audio = getenv("PELMUTTO_AUDIO");
        saved_ = audio ? audio : "";
        unsetenv("PELMUTTO_AUDIO");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        PlatInitBackend(PLAT_BACKEND_SDL);
        dir_ = MakeTestDir("LogoMovieSdlTest");
        ASSERT_TRUE(WriteBytesFile(dir_ + "/svlogo.avi", AviWriteMovie(SampleLogoMovie())));
        PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
        ASSERT_TRUE(PlatCreateWindow("Pelmutto", nullptr, 1));
        ASSERT_EQ(PLAT_AUDIO_OK, PlatAudioOpen());
    }
    void TearDown() override {
        delete g_Screen;
        g_Screen = nullptr;
        PlatAudioClose();
        PlatShutdown();
        if (!saved_.empty()) setenv("PELMUTTO_AUDIO", saved_.c_str(), 1);
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
    }
    std::string dir_, saved_;
};
} // namespace

TEST_F(LogoMovieSdlTest, PlaysToItsEndInRealTime) {
    g_FullScreen = 1;
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(1, g_Screen->Init(0, 40, 0));
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(1, PlayLogoMovie("svlogo.avi"));
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 45 frames at 65 ms, and one period more for the end.
    EXPECT_GT(seconds, 2.8);
    EXPECT_LT(seconds, 10.0);
    EXPECT_EQ(8, PlatDisplayBitsPerPixel());
}
