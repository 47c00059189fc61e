// The mini-game frame's animations: "Ready?" then "Go!" before play, "Finish!" after it (each
// popping up large over the play field and ending by itself, without a data marker that would end
// the wait early), and each seat's "Press!" blinking in its colour above its column; and the
// assembly of both packs.
#include <string>

#include "tools/sample_canvas.h"
#include "tools/sample_minigame_frame.h"
#include "tools/sample_minigame_parts.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace sample_minigame_animations {
enum : int {
    FIELD_CX = 320, // the play field's centre, where the signs stand
    FIELD_CY = 168,
};

// A sign's text at `scale`, outlined twice (black, then white) so that it reads on any field.
IMAGE8 Sign(const std::string& text, int scale, uint8_t ink) {
    int w = TextWidth(text, scale) + 8, h = 16 * scale + 8;
    IMAGE8 image = NewImage(w, h, COLOUR_KEY);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            DrawText(&image, 4 + dx, 4 + dy, text, COLOUR_BLACK, scale);
    DrawOutlinedText(&image, 4, 4, text, ink, COLOUR_WHITE, scale);
    return image;
}

struct SIGNSTEP {
    const char* text;
    int scale, frames;
    uint8_t ink;
};

// One animation of signs, each centred on the field for its frames, one part every frame.
std::vector<uint8_t> Signs(SPRITEBANK* bank, const std::vector<SIGNSTEP>& steps) {
    int total = 0;
    for (const SIGNSTEP& s : steps)
        total += s.frames;
    BANKEDENTRY entry(bank, total);
    int frame = 0;
    for (const SIGNSTEP& s : steps) {
        IMAGE8 image = Sign(s.text, s.scale, s.ink);
        uint16_t part = entry.Image(std::string(s.text) + std::to_string(s.scale), image, 0, 0);
        for (int f = 0; f < s.frames; ++f, ++frame)
            entry.Add(AnimPart((uint16_t)frame, part, (int16_t)(FIELD_CX - image.width / 2),
                               (int16_t)(FIELD_CY - image.height / 2)));
    }
    return entry.Bytes();
}

// "Press!" on a plate of the seat's colour, lit or dimmed.
IMAGE8 Press(int seat, bool lit) {
    IMAGE8 image = NewImage(60, 22, COLOUR_KEY);
    uint8_t plate = lit ? SeatColour(seat) : SampleColour(70, 70, 80);
    FillRect(&image, 0, 0, 60, 22, plate);
    FrameRect(&image, 0, 0, 60, 22, lit ? COLOUR_WHITE : COLOUR_BLACK);
    DrawTextCentred(&image, 0, 0, 60, 22, "Press!", lit ? COLOUR_BLACK : COLOUR_GREY);
    return image;
}

// Lit for 14 frames, dimmed for 10, round and round.
std::vector<uint8_t> Marker(SPRITEBANK* bank, int seat) {
    BANKEDENTRY entry(bank, 24);
    uint16_t lit = entry.Image("press lit " + std::to_string(seat), Press(seat, true), 0, 0);
    uint16_t dim = entry.Image("press dim " + std::to_string(seat), Press(seat, false), 0, 0);
    for (int f = 0; f < 24; ++f)
        entry.Add(AnimPart((uint16_t)f, f < 14 ? lit : dim, 0, 0));
    return entry.Bytes();
}
} // namespace sample_minigame_animations

void AddMgAnimations(std::vector<std::vector<uint8_t>>* spr,
                     std::vector<std::vector<uint8_t>>* dat) {
    using namespace sample_minigame_animations;
    SPRITEBANK bank(spr);
    const uint8_t yellow = SampleColour(250, 220, 40), green = SampleColour(60, 220, 60);
    const uint8_t red = SampleColour(240, 60, 40);
    dat->resize(MG_DAT_COUNT);
    (*dat)[MG_DAT_START] = Signs(&bank, {{"Ready?", 2, 2, yellow},
                                         {"Ready?", 3, 2, yellow},
                                         {"Ready?", 4, 18, yellow},
                                         {"Go!", 5, 2, green},
                                         {"Go!", 6, 14, green}});
    (*dat)[MG_DAT_FINISH] =
        Signs(&bank, {{"Finish!", 3, 2, red}, {"Finish!", 4, 2, red}, {"Finish!", 5, 32, red}});
    // 2 and 3 are named by nothing; a short sign keeps the ids filled.
    for (int k = 2; k < MG_DAT_MARKER; ++k)
        (*dat)[k] = Signs(&bank, {{"Go!", 5, 2, green}});
    for (int s = 0; s < SEAT_COUNT; ++s)
        (*dat)[MG_DAT_MARKER + s] = Marker(&bank, s);
}

void MGPICTURES::Pcx(int id, const IMAGE8& image) {
    if ((int)members->size() <= id) members->resize((size_t)id + 1);
    (*members)[(size_t)id] = BuildPcx(image, SamplePalette());
}

void DrawOutlinedText(IMAGE8* image, int x, int y, const std::string& text, uint8_t ink,
                      uint8_t outline, int scale) {
    int reach = scale >= 2 ? scale / 2 + 1 : 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx || dy) DrawText(image, x + dx, y + dy, text, outline, scale);
    DrawText(image, x, y, text, ink, scale);
}

MINIGAMEPACKS BuildSampleMiniGamePacks() {
    MINIGAMEPACKS packs;
    packs.spr.resize(MG_SPR_FIRST_IMAGE);
    MGPICTURES pictures{&packs.spr};
    AddMgFramePictures(&pictures);
    AddMgResultPictures(&pictures);
    // The ids no picture takes hold an empty image, never a PCX the animations could name.
    for (std::vector<uint8_t>& member : packs.spr)
        if (member.empty()) member = BuildImageEntry(NewImage(1, 1, COLOUR_KEY), IMAGE_ENTRY_RLE);
    AddMgAnimations(&packs.spr, &packs.dat);
    return packs;
}

void AddSampleMiniGamePacks(std::vector<SAMPLEPACK>* packs) {
    MINIGAMEPACKS built = BuildSampleMiniGamePacks();
    packs->push_back({"MiniGame.Spr", true, std::move(built.spr), {}});
    packs->push_back({"MiniGame.Dat", true, std::move(built.dat), {}});
}
