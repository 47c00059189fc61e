// The load slots scene's sample pictures and its flash, and the checker of what the scene draws
// into a slot: the text laid out by the engine's own text-box layout over the system font of
// the set, the faces and the band measured against the scene's layout table.
#include "tools/sample_load_slots.h"

#include <cstring>

#include "engine/game_counts.h"
#include "engine/memory.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "game/load_slots_layout.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"

namespace sample_load_slots {
const int kFlashFrames = 6;

bool IsSlotPicture(int id) {
    return id >= 476 && id <= 487;
}

// A slot's plate: its number large on the left, where the faces leave room, and under it the
// slot's words in the system font, clear of the band and the text box; the lit look is bright
// yellow in an orange rim, its number dark red on it.
IMAGE8 SlotPicture(int slot, bool lit) {
    IMAGE8 image = NewImage(SAMPLE_SLOT_WIDTH, SAMPLE_SLOT_HEIGHT, COLOUR_KEY);
    const uint8_t plate = lit ? SampleColour(255, 240, 140) : SampleColour(214, 206, 180);
    const uint8_t rim = lit ? SampleColour(252, 148, 0) : SampleColour(110, 80, 50);
    FillRect(&image, 2, 2, SAMPLE_SLOT_WIDTH - 4, SAMPLE_SLOT_HEIGHT - 4, plate);
    FrameRect(&image, 0, 0, SAMPLE_SLOT_WIDTH, SAMPLE_SLOT_HEIGHT, rim, lit ? SAMPLE_SLOT_RIM : 2);
    const uint8_t number = lit ? SampleColour(150, 30, 10) : rim;
    DrawTextCentred(&image, 6, 10, 54, 54, std::to_string(slot), number, 3);
    DrawText(&image, 10, 64, "Slot", COLOUR_BLACK);
    if (slot == 5) {
        DrawText(&image, 10, 82, "Round", COLOUR_BLACK);
        DrawText(&image, 10, 98, "end", COLOUR_BLACK);
    }
    return image;
}

IMAGE8 Title() {
    IMAGE8 image = NewImage(240, 48, COLOUR_KEY);
    FillRect(&image, 0, 0, 240, 48, SampleColour(250, 200, 60));
    FrameRect(&image, 0, 0, 240, 48, SampleColour(140, 60, 20), 3);
    DrawTextCentred(&image, 0, 0, 240, 48, "Load game", SampleColour(160, 30, 20), 2, COLOUR_BLACK);
    return image;
}

// The back label, below slot 5's foot, its top rows clear where the slot may cover it.
IMAGE8 BackLabel() {
    IMAGE8 image = NewImage(120, 38, COLOUR_KEY);
    FillRect(&image, 0, 6, 120, 32, SampleColour(200, 200, 220));
    FrameRect(&image, 0, 6, 120, 32, COLOUR_DARK_GREY, 2);
    DrawTextCentred(&image, 0, 6, 120, 32, "Back", COLOUR_BLACK, 1);
    return image;
}

// The highlight: a glowing ring round the label, clear inside.
IMAGE8 BackHighlight() {
    IMAGE8 image = NewImage(190, 52, COLOUR_KEY);
    FrameRect(&image, 26, 9, 138, 42, SampleColour(252, 148, 0), 3);
    FrameRect(&image, 29, 12, 132, 36, SampleColour(252, 252, 0), 2);
    return image;
}

// A band between the faces and the date, ending inside the slot, its words in the system font.
IMAGE8 Band() {
    IMAGE8 image = NewImage(180, 20, COLOUR_KEY);
    FillRect(&image, 0, 1, 180, 19, SampleColour(110, 80, 50));
    DrawText(&image, 6, 2, "Saved game", COLOUR_WHITE);
    return image;
}

IMAGE8 Face(int character) {
    IMAGE8 image = NewImage(SAMPLE_FACE_SIZE, SAMPLE_FACE_SIZE, SampleColour(230, 230, 210));
    FrameRect(&image, 0, 0, SAMPLE_FACE_SIZE, SAMPLE_FACE_SIZE, COLOUR_DARK_GREY);
    DrawImage(&image, CharacterFace(character, SAMPLE_FACE_SIZE - 4), 2, 2, true);
    return image;
}

// Frame f of the flash: a rim that thickens and whitens over the slot's picture.
IMAGE8 Flash(int f) {
    IMAGE8 image = NewImage(SAMPLE_SLOT_WIDTH, SAMPLE_SLOT_HEIGHT, COLOUR_KEY);
    const uint8_t c = f % 2 ? (uint8_t)COLOUR_WHITE : SampleColour(255, 250, 160);
    FrameRect(&image, 0, 0, SAMPLE_SLOT_WIDTH, SAMPLE_SLOT_HEIGHT, c, 3 + 4 * f);
    return image;
}

typedef std::vector<std::string> FAULTS;

struct SPRITES {
    PACKVIEW view;
    bool open = false;
};

// Entry `id` of the pack decoded, or false.
bool Decode(const SPRITES& s, int id, DECODEDPICTURE* out) {
    if (!s.open || id < 0 || id >= (int)s.view.members.size()) return false;
    std::vector<uint8_t> bytes;
    std::string error;
    return DecodeMember(s.view.members[(size_t)id], s.view.compressed, &bytes) &&
           DecodePicture(bytes, out, &error);
}

struct PLACED {
    int x, y, width;
    char ch;
};

void Collect(const TEXTPLACE* place, void* user) {
    static_cast<std::vector<PLACED>*>(user)->push_back(
        {place->x, place->y, place->width, place->text[0]});
}

// The characters of a full slot line laid out in a box of the picture's size, as the engine
// lays them out; the font is the set's, taken in for the layout and given back.
std::vector<PLACED> LayOutSlotLine(const std::vector<uint8_t>& sysFont, int width, int height) {
    std::vector<PLACED> placed;
    uint8_t* copy = (uint8_t*)MemAlloc(sysFont.size());
    if (!copy) return placed;
    memcpy(copy, sysFont.data(), sysFont.size());
    if (!SetFontImages(copy, sysFont.size(), nullptr, 0)) return placed;
    const CALENDAR date = {12, 31, 2031, 0, 0};
    char text[LOAD_SLOT_TEXT_SIZE];
    FormatSlotText(&date, 23, 59, text, sizeof text);
    LayoutTextBox(text, width, height, LOAD_SLOT_TEXT_COLOUR, Collect, &placed);
    FreeFonts();
    return placed;
}

void CheckSlotText(const SPRITES& s, const std::vector<uint8_t>& sysFont, int id, FAULTS* faults) {
    DECODEDPICTURE p;
    if (!Decode(s, id, &p)) return;
    const int w = p.image.width, h = p.image.height;
    std::vector<PLACED> shown;
    for (const PLACED& c : LayOutSlotLine(sysFont, w, h)) {
        if (c.ch == ' ') continue;
        const int x = LOAD_SLOT_TEXT_X + c.x, y = LOAD_SLOT_TEXT_Y + c.y;
        // A character's whole cell inside the slot's rim, so that no ink lies on the border.
        if (x < SAMPLE_SLOT_RIM || x + c.width > w - SAMPLE_SLOT_RIM ||
            y + TEXT_LINE_HEIGHT > h - SAMPLE_SLOT_RIM)
            break;
        shown.push_back({x, y, c.width, c.ch});
    }
    const size_t wanted = 15; // "31/12/2031" and "23:59"
    const std::string where = "sprite2.dat entry " + std::to_string(id) + ": picture: a slot of " +
                              std::to_string(w) + " x " + std::to_string(h);
    if (shown.size() < wanted) {
        faults->push_back(where + " shows " + std::to_string(shown.size()) + " of the " +
                          std::to_string(wanted) +
                          " characters of its date and time inside its rim");
        return;
    }
    // The time reads after the date: right of it on its line, or below it and not left of it.
    const PLACED &date = shown[0], &dateEnd = shown[9], &time = shown[10];
    const bool after = time.y == date.y ? time.x >= dateEnd.x + dateEnd.width : time.x >= date.x;
    if (!after)
        faults->push_back(where + " lays its time out at (" + std::to_string(time.x) + ", " +
                          std::to_string(time.y) + "), left of its date from (" +
                          std::to_string(date.x) + ", " + std::to_string(date.y) + ")");
}

// Four faces side by side from the first face's place, above the band, inside every slot; and
// one in a records row.
void CheckFace(const SPRITES& s, int id, int slotWidth, FAULTS* faults) {
    DECODEDPICTURE p;
    if (!Decode(s, id, &p)) return;
    const int w = p.image.width, h = p.image.height;
    const bool fits = LOAD_SLOT_FACE_X + 4 * w <= slotWidth &&
                      LOAD_SLOT_FACE_Y + h <= LOAD_SLOT_BAND_Y &&
                      RECORDS_ROW_FACE_Y + h <= RECORDS_ROW_HEIGHT;
    if (!fits)
        faults->push_back("sprite2.dat entry " + std::to_string(id) + ": picture: a face of " +
                          std::to_string(w) + " x " + std::to_string(h) +
                          " does not fit four in a slot above its band, and in a records row");
}
} // namespace sample_load_slots

bool IsLoadSlotsSprite(int id) {
    return (id >= 476 && id <= 497) || id == (int)LOAD_SLOT_BAND_PICTURE;
}

IMAGE8 LoadSlotsSprite(int id) {
    using namespace sample_load_slots;
    if (IsSlotPicture(id)) {
        for (int slot = 0; slot < (int)LOAD_SLOT_COUNT; ++slot)
            if (kLoadSlots[slot].picture == (uint32_t)id ||
                kLoadSlots[slot].litPicture == (uint32_t)id)
                return SlotPicture(slot, kLoadSlots[slot].litPicture == (uint32_t)id);
    }
    if (id >= (int)LOAD_SLOT_FACE_PICTURE) {
        if (id == (int)LOAD_SLOT_BAND_PICTURE) return sample_load_slots::Band();
        return Face(id - (int)LOAD_SLOT_FACE_PICTURE);
    }
    switch (id) {
    case LOAD_SLOTS_TITLE: return Title();
    case LOAD_SLOTS_BACK_LABEL: return BackLabel();
    default: return BackHighlight();
    }
}

bool IsLoadSlotsAnimation(int id) {
    return id >= 35 && id <= 40;
}

std::vector<uint8_t> LoadSlotsAnimation(SPRITEBANK* bank, int id) {
    using namespace sample_load_slots;
    const LOADSLOT& slot = kLoadSlots[id - 35];
    ANIMWRITEENTRY entry;
    entry.frameCount = kFlashFrames;
    entry.mode = 0x8001;
    // The left column's animation stands left of its slot: the flash is drawn over the slot.
    const int16_t dx = (int16_t)(slot.x - slot.animationX),
                  dy = (int16_t)(slot.y - slot.animationY);
    for (int f = 0; f < kFlashFrames; ++f) {
        entry.imageIds.push_back(bank->Add("slotflash" + std::to_string(f), Flash(f), 0, 0));
        entry.records.push_back(AnimPart((uint16_t)f, (uint16_t)f, dx, dy));
    }
    return AnimWriteEntry(entry);
}

std::vector<std::string> CheckLoadSlotPictures(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_load_slots;
    FAULTS faults;
    SPRITES s;
    const std::vector<uint8_t>* sysFont = nullptr;
    for (const SAMPLEFILE& f : files) {
        if (f.name == "sprite2.dat")
            s.open = ReadPack(f.bytes.data(), (uint32_t)f.bytes.size(), &s.view);
        if (f.name == "sysfont.dat") sysFont = &f.bytes;
    }
    if (!s.open || !sysFont) return faults;
    // Fonts the process holds already are left alone: the layout would replace them.
    const bool layOut = !FontsLoaded();
    int narrowest = 1 << 30;
    for (const LOADSLOT& slot : kLoadSlots)
        for (uint32_t id : {slot.picture, slot.litPicture}) {
            DECODEDPICTURE p;
            if (Decode(s, (int)id, &p) && p.image.width < narrowest) narrowest = p.image.width;
            if (layOut) CheckSlotText(s, *sysFont, (int)id, &faults);
        }
    for (int c = 0; c < CHARACTER_COUNT; ++c)
        CheckFace(s, (int)LOAD_SLOT_FACE_PICTURE + c, narrowest, &faults);
    return faults;
}
