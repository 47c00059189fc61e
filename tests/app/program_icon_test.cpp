// Icon 101 from its text grid, on the window.
#include "app/program_icon.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "platform/window_icon.h"
#include "resources/program_icon.h"

TEST(ProgramIcon, TheGridBecomesTheWindowsIcon) {
    std::vector<uint8_t> rgba = IconPixels(g_ProgramIcon);
    ASSERT_EQ(rgba.size(), 32u * 32u * 4u);
    EXPECT_EQ(rgba[3], 0) << "the corner is transparent";
    // Four bytes a pixel, row after row: row 1, column 12 is pixel 44, so its bytes start at 176
    // and hat[3] is its alpha.
    const uint8_t* hat = &rgba[(1 * 32 + 12) * 4]; // the hat's crown, 'k'
    EXPECT_EQ(hat[3], 255);
    EXPECT_LT(hat[0] + hat[1] + hat[2], 100);
    for (int y = 0; y < PROGRAM_ICON_SIZE; ++y)
        EXPECT_EQ(std::string(g_ProgramIcon.rows[y]).size(), 32u) << "row " << y;

    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    // This must come before the window is made, since it tests the answer 0 for a missing window.
    EXPECT_EQ(ShowProgramIcon(), 0) << "no window yet";
    ASSERT_TRUE(PlatCreateWindow("Pelmutto", nullptr, 0));
    EXPECT_EQ(ShowProgramIcon(), 1);
    int w = 0, h = 0;
    // Comparing with the pixels converted above shows that the window got the whole picture
    // unchanged.
    EXPECT_EQ(PlatWindowIcon(&w, &h), rgba);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
    PlatDestroyWindow();
    PlatShutdown();
}
