// The sample pictures and animations of the controller set-up and the best records: the
// heading, the seat panel, the device entries and the list's frame and cursor, the pointing
// hand and the exit buttons with their prompts; the best record's backgrounds in the
// character's and seat's colours, its titles by score band, rank labels, rows and frames.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"
#include "tools/sprite_bank.h"

enum : int {
    SETTINGS_DEVICE_ENTRY = 416, // sprite2: + device code, all of one size
    SETTINGS_DEVICE_ENTRIES = 8,
    SETTINGS_HAND_ANIMATION = 32, // interface: rests on frame 13
    SETTINGS_HAND_REST_FRAME = 13,
};
// The panel's score box, open onto the backdrop the score is written into: its corner from the
// panel's, and its size; plain numbers, since each is added to another scene's corner.
constexpr int SETTINGS_SCORE_BOX_X = 221;
constexpr int SETTINGS_SCORE_BOX_Y = 58;
constexpr int SETTINGS_SCORE_BOX_WIDTH = 120;
constexpr int SETTINGS_SCORE_BOX_HEIGHT = 24;

// A character's portrait frame: gold round a clear middle where the 140 x 130 portrait goes, 12
// pixels in from the left and 13 down; the best records frame the portrait in it, and the print
// offer raises the character's card in it.
IMAGE8 SamplePortraitFrame();
bool IsSettingsSprite(int id);
IMAGE8 SettingsSprite(int id);
bool IsSettingsBitmap(int id);
IMAGE8 SettingsBitmap(int id);
bool IsSettingsAnimation(int id);
std::vector<uint8_t> SettingsAnimation(SPRITEBANK* bank, int id);
