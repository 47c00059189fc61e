// Test fixture for pictures and the screen: the headless backend, a screen object in full
// screen or in a window, and helpers to read a picture's surface and build image entries.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/screen.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/engine/picture_pixels.h"
#include "tools/image_writer.h"

using BYTES = std::vector<uint8_t>;

inline IMAGE8 Image(int width, int height, const BYTES& pixels) {
    IMAGE8 image;
    image.width = width;
    image.height = height;
    image.pixels = pixels;
    return image;
}

// A copy of the entry in a MemAlloc block, as the resource cache hands it out.
inline uint8_t* Block(const BYTES& bytes) {
    uint8_t* b = (uint8_t*)MemAlloc(bytes.size() ? bytes.size() : 1);
    if (!bytes.empty()) memcpy(b, bytes.data(), bytes.size());
    return b;
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        PlatHeadlessSetPitchPadding(8); // width and pitch never agree in these tests
    }
    void TearDown() override {
        delete g_Screen;
        g_Screen = nullptr;
        g_FullScreen = 1;
        EXPECT_EQ(PlatSurfaceCount(), 0) << "a surface was not released";
        PlatHeadlessReset();
    }
    void MakeScreen(int fullScreen = 1) {
        g_FullScreen = (uint32_t)fullScreen;
        g_Screen = new SCREENOBJ();
        ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
    }
};
