// The platform core in its headless backend: the virtual clock and timers, the message queue,
// message boxes, the script, file lookup in the data and user directories, and what a failed
// write of a user file says.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/registry.h"
#include "platform/safe_write.h"
#include "platform/script.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/support/program_runner.h"

namespace {
class PlatformCore : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
    }
};

std::vector<std::pair<uint32_t, uint64_t>> s_fired; // (user tag, time)
void Record(uint32_t, void* user) {
    s_fired.push_back({(uint32_t)(uintptr_t)user, PlatTimeMs()});
}

void Present() {
    static uint8_t pixels[PLAT_SCREEN_WIDTH * PLAT_SCREEN_HEIGHT];
    static PLATRGB palette[256];
    PlatVideoPresent8(pixels, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH, palette);
}
} // namespace

TEST_F(PlatformCore, TimersFireInTimeOrderOnTheVirtualClock) {
    s_fired.clear();
    uint32_t tick = PlatTimerStart(6, Record, (void*)1);
    uint32_t palette = PlatTimerStart(33, Record, (void*)2);
    PlatHeadlessAdvance(40);
    std::vector<std::pair<uint32_t, uint64_t>> expected = {{1, 6},  {1, 12}, {1, 18}, {1, 24},
                                                           {1, 30}, {2, 33}, {1, 36}};
    EXPECT_EQ(s_fired, expected);
    PlatTimerStop(palette);
    s_fired.clear();
    PlatPump(); // one wait: to the next due timer
    EXPECT_EQ(PlatTimeMs(), 42u);
    EXPECT_EQ(s_fired.size(), 1u);
    PlatTimerStop(tick);
    PlatPump(); // no timer: one millisecond
    EXPECT_EQ(PlatTimeMs(), 43u);
}

TEST_F(PlatformCore, QuitComesAfterWaitingMessages) {
    PlatPostMessage(PLAT_WM_CHAR, 'a', 0);
    PlatPostQuitMessage(7);
    PLATMSG m;
    ASSERT_TRUE(PlatPeekMessage(&m));
    EXPECT_EQ(m.message, (uint32_t)PLAT_WM_CHAR);
    EXPECT_EQ(PlatGetMessage(&m), 1);
    ASSERT_TRUE(PlatPeekMessage(&m));
    EXPECT_EQ(m.message, (uint32_t)PLAT_WM_QUIT);
    EXPECT_EQ(PlatGetMessage(&m), 0);
    EXPECT_EQ(m.wParam, 7u);
    EXPECT_FALSE(PlatPeekMessage(&m));
}

TEST_F(PlatformCore, MessageBoxesAreRecorded) {
    PlatMessageBox("One copy of program is running", "Error", PLAT_MB_OK);
    ASSERT_EQ(PlatHeadlessMessageBoxes().size(), 1u);
    EXPECT_EQ(PlatHeadlessMessageBoxes()[0].caption, "Error");
    EXPECT_EQ(PlatHeadlessMessageBoxes()[0].text, "One copy of program is running");
}

TEST_F(PlatformCore, ScriptRunsEachFrameAfterItIsPresented) {
    ASSERT_TRUE(
        PlatScriptLoadText("# a comment\n\n0 press Escape\n1 text hi\n2 down Left Shift\n"));
    EXPECT_FALSE(PlatGetAsyncKeyState(PLAT_VK_ESCAPE) & 0x8000);
    Present(); // frame 0: Escape goes down
    EXPECT_EQ(PlatGetAsyncKeyState(PLAT_VK_ESCAPE), 0x8001);
    EXPECT_EQ(PlatGetAsyncKeyState(PLAT_VK_ESCAPE), 0x8000);
    Present(); // frame 1: two characters typed
    PLATMSG m;
    ASSERT_TRUE(PlatGetMessage(&m));
    EXPECT_EQ(m.wParam, (uintptr_t)'h');
    ASSERT_TRUE(PlatGetMessage(&m));
    EXPECT_EQ(m.wParam, (uintptr_t)'i');
    Present(); // frame 2: Escape up again, the shift key down
    EXPECT_EQ(PlatGetAsyncKeyState(PLAT_VK_ESCAPE), 0);
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_SHIFT) & 0x8000);
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_LSHIFT) & 0x8000);
    EXPECT_FALSE(PlatGetAsyncKeyState(PLAT_VK_RSHIFT) & 0x8000);
}

// Return, keypad Enter and Backspace type 13, 13 and 8 when they go down (not again while held);
// a letter's character comes from text input alone.
TEST_F(PlatformCore, ReturnAndBackspaceAreTypedCharacters) {
    ASSERT_TRUE(PlatScriptLoadText(
        "0 press Return\n1 press Keypad Enter\n2 down Backspace\n3 down Backspace\n4 press A\n"));
    std::vector<uintptr_t> typed;
    for (int frame = 0; frame < 6; ++frame) {
        Present();
        PLATMSG m;
        while (PlatPeekMessage(&m) && PlatGetMessage(&m))
            if (m.message == PLAT_WM_CHAR) typed.push_back(m.wParam);
    }
    EXPECT_EQ(typed, (std::vector<uintptr_t>{13, 13, 8}));
}

TEST_F(PlatformCore, MalformedScriptLinesAreRefused) {
    for (const char* text : {"x press A\n", "5\n", "-1 quit\n", "3x quit\n"})
        EXPECT_FALSE(PlatScriptLoadText(text)) << text;
}

TEST_F(PlatformCore, KeyNamesAreSdlsWithoutRegardToCase) {
    EXPECT_EQ(PlatFindKey("return")->vk, PLAT_VK_RETURN);
    EXPECT_EQ(PlatFindKey("F2")->vk, PLAT_VK_F1 + 1);
    EXPECT_EQ(PlatFindKey("Up")->scanCode, 0xC8);
    EXPECT_EQ(PlatFindKey("Keypad 8")->scanCode, 0x48);
    EXPECT_EQ(PlatFindKey("Nonsense"), nullptr);
}

TEST_F(PlatformCore, FilesAreFoundWithoutRegardToCase) {
    std::string root = MakeTestDir("platform-files");
    std::string data = root + "/data", user = root + "/user";
    ASSERT_EQ(system(("mkdir -p '" + data + "/Music'").c_str()), 0);
    WriteTextFile(data + "/SPRITE2.DAT", "data copy");
    WriteTextFile(data + "/Music/Track02.wav", "track");
    PlatSetDirs(data.c_str(), user.c_str());

    auto readAll = [](FILE* f) {
        std::string s;
        if (!f) return std::string("(none)");
        char buf[64];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            s.append(buf, n);
        fclose(f);
        return s;
    };
    EXPECT_EQ(readAll(PlatOpenRead("sprite2.dat")), "data copy");
    EXPECT_EQ(readAll(PlatOpenRead("Sprite2.Dat")), "data copy");
    EXPECT_EQ(readAll(PlatOpenRead("music/TRACK02.WAV")), "track");
    // A file the program writes is read from the user directory first.
    FILE* w = PlatOpenWrite("sprite2.dat");
    ASSERT_NE(w, nullptr);
    fputs("user copy", w);
    fclose(w);
    EXPECT_EQ(readAll(PlatOpenRead("SPRITE2.dat")), "user copy");
    EXPECT_EQ(readAll(PlatOpenDataRead("sprite2.dat")), "data copy");
    // Rewriting with another spelling replaces the same file.
    w = PlatOpenWrite("SPRITE2.DAT");
    ASSERT_NE(w, nullptr);
    fclose(w);
    EXPECT_EQ(readAll(PlatOpenRead("sprite2.dat")), "");
    EXPECT_TRUE(PlatRenameUserFile("sprite2.dat", "registry/Data"));
    EXPECT_TRUE(PlatFileExists("REGISTRY/data"));
    EXPECT_TRUE(PlatDeleteUserFile("registry/data"));
    EXPECT_FALSE(PlatFileExists("registry/Data"));
    // Names never reach outside their directory.
    for (const char* bad : {"../data/SPRITE2.DAT", "/etc/passwd", "", "music/../../x"})
        EXPECT_EQ(PlatOpenRead(bad), nullptr) << bad;
    EXPECT_EQ(PlatOpenWrite("../escape.txt"), nullptr);
}

namespace {
// A write of a user file that fails one way; `value` writes through the registry instead.
struct FAILEDWRITE {
    const char* what;
    const char* name;     // as the caller names it
    const char* blocking; // a folder made where the temporary file goes, or null
    int64_t failAfter;    // injected full disk, -1 for none
    int failRename;
    int failSync; // injected failure of the sync to the disk
    int reason;   // the errno value the player is told of
    bool value;
};

// The bytes of the user file `file` in the user directory `user`, found as the game finds it
// whatever the case of its name; "(missing)" when there is none.
std::string UserFileBytes(const std::string& user, const std::string& file) {
    std::string path;
    if (!PlatResolvePath(user.c_str(), file.c_str(), &path)) return "(missing)";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

// A failed write names the file the caller named, never its temporary file, with the reason;
// the old file stays and the reason is kept for the caller to show.
TEST_F(PlatformCore, AFailedWriteNamesTheRealFileAndWhy) {
    const FAILEDWRITE cases[] = {
        {"a folder where the temporary file goes", "result.dat", "result.dat.tmp", -1, 0, 0, EISDIR,
         false},
        {"a full disk", "Save0003.dat", nullptr, 3, 0, 0, ENOSPC, false},
        {"a rename that fails", "Save0003.dat", nullptr, -1, 1, 0, EIO, false},
        {"a sync to the disk that fails", "Save0003.dat", nullptr, -1, 0, 1, EIO, false},
        {"a registry value", "Data", "registry/Data.tmp", -1, 0, 0, EISDIR, true},
        {"a registry value whose sync fails", "Data", nullptr, -1, 0, 1, EIO, true},
    };
    for (const FAILEDWRITE& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string user = MakeTestDir("failed-write") + "/user";
        PlatSetDirs(nullptr, user.c_str());
        const std::string file = c.value ? std::string("registry/") + c.name : c.name;
        WriteTextFile(user + "/" + file, "old");
        if (c.blocking) {
            ASSERT_EQ(mkdir((user + "/" + c.blocking).c_str(), 0755), 0);
        }
        PlatInjectWriteFaults(c.failAfter, c.failRename, c.failSync);
        testing::internal::CaptureStderr();
        const int written = c.value ? PlatRegWriteValue(c.name, (const uint8_t*)"new bytes", 9)
                                    : PlatWriteUserFile(c.name, "new bytes", 9);
        const std::string err = testing::internal::GetCapturedStderr();
        PlatInjectWriteFaults(-1, 0);
        EXPECT_EQ(written, 0);
        EXPECT_EQ(err, file + ": cannot be written (" + strerror(c.reason) +
                           "); the old file is kept\n");
        EXPECT_STREQ(PlatUserFileFailure(), strerror(c.reason));
        EXPECT_EQ(UserFileBytes(user, file), "old");
        if (!c.blocking) {
            EXPECT_EQ(UserFileBytes(user, file + ".tmp"), "(missing)");
        }
    }
    EXPECT_FALSE(PlatDeleteUserFile("no-such-file.dat"));
    EXPECT_STREQ(PlatUserFileFailure(), strerror(ENOENT));
}

// A folder that cannot be flushed after the rename is named with the reason, and the write
// still counts as done: the new file is in place and no temporary file is left.
TEST_F(PlatformCore, AFolderThatCannotBeFlushedIsNamedAndTheWriteCounts) {
    for (const bool value : {false, true}) {
        SCOPED_TRACE(value ? "a registry value" : "a user file");
        const std::string user = MakeTestDir("folder-sync") + "/user";
        PlatSetDirs(nullptr, user.c_str());
        const std::string file = value ? "registry/Data" : "Save0003.dat";
        WriteTextFile(user + "/" + file, "old");
        PlatInjectWriteFaults(-1, 0, 0, 1);
        testing::internal::CaptureStderr();
        const int written = value ? PlatRegWriteValue("Data", (const uint8_t*)"new bytes", 9)
                                  : PlatWriteUserFile(file.c_str(), "new bytes", 9);
        const std::string err = testing::internal::GetCapturedStderr();
        PlatInjectWriteFaults(-1, 0);
        EXPECT_EQ(written, 1);
        EXPECT_EQ(err, file + ": written, but its folder could not be flushed to the disk (" +
                           strerror(EIO) + ")\n");
        EXPECT_EQ(UserFileBytes(user, file), "new bytes");
        EXPECT_EQ(UserFileBytes(user, file + ".tmp"), "(missing)");
    }
}
