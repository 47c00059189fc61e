// The load slots scene on the sample data: with no saves six plain slots that refuse button 1
// and only the back button leaving; the cursor's moves to and from the back button and its
// silent edges; a filled slot's faces and its line of date and time from the file's own clock,
// a file of another version with its time alone.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <cstdlib>
#include <ctime>

#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/text/text_picture.h"
#include "engine/wave_image.h"
#include "game/load_slots_layout.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "platform/safe_write.h"
#include "players/save_file.h"
#include "tests/game/front_end_fixture.h"
#include "tools/save_fixture.h"

namespace {
uint32_t EffectHash(uint32_t n) {
    RESPACK* pack = g_Sound->effectPack;
    uint8_t* bytes = pack->Get((int)n);
    WAVEIMAGE wave{};
    const uint32_t hash =
        bytes && ParseWaveImage(bytes, pack->GetSize((int)n), &wave) == WAVE_PARSE_OK
            ? PlatAudioHash(wave.samples, wave.length)
            : 0;
    MemFree(bytes);
    return hash;
}

// Whether two pictures of one size hold the same pixels.
bool SamePixels(PICTURE* x, PICTURE* y) {
    PICTURE* a = LockPicture(x);
    PICTURE* b = LockPicture(y);
    bool same = a && b && x->width == y->width && x->height == y->height;
    for (int row = 0; same && row < x->height; ++row)
        same = memcmp(a->pixels + row * a->width, b->pixels + row * b->width, x->width) == 0;
    if (a) UnlockPicture(x);
    if (b) UnlockPicture(y);
    MemFree(a);
    MemFree(b);
    return same;
}

class LoadSlotsTest : public FrontEndTest {
protected:
    // The scene, as the board-game menu opens it.
    void Open() {
        ASSERT_EQ(machine_->Enter(SCENE_LOAD_SLOTS), 1u);
        machine_->current->returnId = SCENE_BOARD_MENU;
        Frame();
        PlatHeadlessClearAudioEvents();
    }
    // The slot picture at the slot's place: the plain one, or the lit one over it.
    PICTURE* SlotPicture(int slot, bool lit) {
        const LOADSLOT& at = kLoadSlots[slot];
        int found = 0;
        for (int layer = 0; layer < g_Screen->LayerCount(); ++layer) {
            if (g_Screen->GetLayerFlags(layer) & LAYER_SPRITE) continue;
            PICTURE* p = (PICTURE*)g_Screen->GetLayerObject(layer);
            if (p && p->x == at.x && p->y == at.y && found++ == (lit ? 1 : 0)) return p;
        }
        return nullptr;
    }
    PICTURE* BackHighlight() {
        for (int layer = 0; layer < g_Screen->LayerCount(); ++layer) {
            PICTURE* p = (PICTURE*)g_Screen->GetLayerObject(layer);
            if (p && !(g_Screen->GetLayerFlags(layer) & LAYER_SPRITE) && p->x == 422 && p->y == 427)
                return p;
        }
        return nullptr;
    }
    bool Visible(const PICTURE* p) {
        return p && (g_Screen->GetLayerFlags(g_Screen->FindLayer(p)) & LAYER_VISIBLE);
    }
    // The cursor as the highlights show it: 0..5, 6 for the back button, -1 for none or many.
    int Cursor() {
        int cursor = -1, lit = 0;
        for (int c = 0; c < 6; ++c)
            if (Visible(SlotPicture(SlotOfCursor(c), true))) cursor = c, ++lit;
        if (Visible(BackHighlight())) cursor = 6, ++lit;
        return lit == 1 ? cursor : -1;
    }
    void Move(uint32_t direction) {
        pad_->Hold(0, direction);
        Frame();
        pad_->Hold(0);
        Frame();
    }
    // The effects 75, 76 and 82 started since the last call, by number (0 for another).
    std::vector<uint32_t> Sounds() {
        std::vector<uint32_t> out;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents()) {
            if (e.kind != PLAT_AUDIO_EV_PLAY) continue;
            uint32_t n = 0;
            for (uint32_t effect : {75u, 76u, 82u})
                if (EffectHash(effect) == e.hash) n = effect;
            out.push_back(n);
        }
        PlatHeadlessClearAudioEvents();
        return out;
    }
};

TEST_F(LoadSlotsTest, WithoutSavesTheSlotsArePlainAndOnlyBackLeaves) {
    Open();
    for (int c = 0; c < 6; ++c) {
        PICTURE* plain = LoadPackPicture(g_Sprite2Pack, kLoadSlots[SlotOfCursor(c)].picture);
        PICTURE* shown = SlotPicture(SlotOfCursor(c), false);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(SamePixels(plain, shown)) << "cursor " << c << ": nothing drawn on it";
        FreePicture(plain);
        Press(PAD_BUTTON1);
        EXPECT_EQ(Sounds(), std::vector<uint32_t>{75}) << "cursor " << c;
        EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_LOAD_SLOTS);
        Move(c % 2 ? PAD_LEFT : PAD_RIGHT);
        if (c % 2) Move(PAD_DOWN);
        Sounds();
    }
    ASSERT_EQ(Cursor(), 6);
    Press(PAD_BUTTON1);
    EXPECT_EQ(Sounds(), std::vector<uint32_t>{82});
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_MENU);
    EXPECT_EQ(SmGetArgWord(machine_, 0), 0u);
}

// Moves from cursor 0, each with the cursor it leaves the scene at and the sounds it plays.
TEST_F(LoadSlotsTest, CursorMovesAndSilentEdges) {
    struct MOVES {
        const char* what;
        std::vector<uint32_t> directions;
        int cursor; // after the moves; 6 is the back button
        size_t sounds;
    };
    const MOVES kCases[] = {
        {"down to the back button from the left column, up to 4", {2, 2, 2, 1}, 4, 4},
        {"down to the back button from the right column, up to 5", {8, 2, 2, 2, 1}, 5, 5},
        {"up in the top row", {1}, 0, 0},
        {"left in the left column", {4}, 0, 0},
        {"right in the right column", {8, 8}, 1, 1},
        {"left, right and down on the back button", {2, 2, 2, 4, 8, 2}, 6, 3},
        {"up and down held together from the back button", {2, 2, 2, 3}, 4, 4},
    };
    for (const MOVES& c : kCases) {
        Open();
        for (uint32_t d : c.directions)
            Move(d);
        EXPECT_EQ(Cursor(), c.cursor) << c.what;
        const std::vector<uint32_t> heard = Sounds();
        EXPECT_EQ(heard, std::vector<uint32_t>(c.sounds, 76)) << c.what;
        machine_->Stop();
    }
}

// What a filled slot should show, drawn here into a copy of its plain or lit picture: the
// faces and the band when the header is given, and the line of date (when given) and time.
PICTURE* Expected(const LOADSLOT& slot, bool lit, const SAVEHEADER* header, const CALENDAR* date,
                  const struct tm& written) {
    PICTURE* plain = LoadPackPicture(g_Sprite2Pack, lit ? slot.litPicture : slot.picture);
    if (!plain) return nullptr;
    PICTURE* want = CreatePicture(plain->width, plain->height, 255);
    want->kind = PIC_COLORKEY;
    CopyPicture(want, plain);
    FreePicture(plain);
    int x = 66;
    for (uint32_t seat = 0; header && seat < SEAT_COUNT; ++seat) {
        if (header->characters[seat] > 6) continue; // no face, and no room kept for one
        PICTURE* face = LoadPackPicture(g_Sprite2Pack, 491 + header->characters[seat]);
        BlitPictureAt(face, want, x, 16);
        x += face->width;
        FreePicture(face);
    }
    if (header) {
        PICTURE* band = LoadPackPicture(g_Sprite2Pack, 549);
        BlitPictureAt(band, want, 75, 63);
        FreePicture(band);
    }
    char text[96];
    if (date)
        snprintf(text, sizeof text, "        %02u/%02u/%4u                      %02d:%02d",
                 date->day, date->month, date->year, written.tm_hour, written.tm_min);
    else
        snprintf(text, sizeof text, "%40s%02d:%02d", "", written.tm_hour, written.tm_min);
    const BLITRECT box = {0, 0, 65, 87, want->width, want->height};
    DrawTextBox(want, text, &box, 0xFF00, 0);
    return want;
}

// Slot 3 a saved game, slot 4 a file cut short of its header, slot 5 a saved game whose seat 1
// names character 9, all last written at one moment on the UTC clock; the line shows the saved
// game's calendar date and the file's time, and a character without a face is left out.
TEST_F(LoadSlotsTest, FilledSlotsShowFacesDateAndTheFilesTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    const std::vector<uint8_t> save = MakeSampleSave();
    ASSERT_EQ(PlatWriteUserFile("SAVE0003.DAT", save.data(), (uint32_t)save.size()), 1);
    ASSERT_EQ(PlatWriteUserFile("Save0004.dat", save.data(), 40), 1);
    const struct timeval when[2] = {{1800000000, 0}, {1900000000, 0}}; // access, write
    std::vector<uint8_t> stranger = save;
    stranger[68] = 9; // seat 1's character id
    ASSERT_EQ(PlatWriteUserFile("save0005.dat", stranger.data(), (uint32_t)stranger.size()), 1);
    for (const char* name : {"/SAVE0003.DAT", "/Save0004.dat", "/save0005.dat"})
        ASSERT_EQ(utimes((home_ + name).c_str(), when), 0);
    struct tm t {};
    const time_t seconds = 1900000000;
    gmtime_r(&seconds, &t);
    SAVEHEADER header, strangers;
    ReadSaveHeader(save.data(), &header);
    ReadSaveHeader(stranger.data(), &strangers);
    Open();
    struct EXPECTED {
        int slot;
        const SAVEHEADER* header; // null: no faces and no date
    };
    for (const EXPECTED& e :
         {EXPECTED{3, &header}, EXPECTED{4, nullptr}, EXPECTED{5, &strangers}}) {
        for (bool lit : {false, true}) {
            PICTURE* want = Expected(kLoadSlots[e.slot], lit, e.header,
                                     e.header ? &e.header->date : nullptr, t);
            PICTURE* shown = SlotPicture(e.slot, lit);
            ASSERT_TRUE(want && shown);
            EXPECT_TRUE(SamePixels(want, shown)) << "slot " << e.slot << (lit ? " lit" : "");
            FreePicture(want);
        }
    }
    Capture("load-slots");
}
} // namespace
