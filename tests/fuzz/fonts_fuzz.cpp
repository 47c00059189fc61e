// Fuzz target of the two font readers: the input is a u16 length, that many bytes of
// "sysfont.dat", then "chifont.dat"; texts made of the input are measured, laid out and
// rendered in every table.
#include <cstdint>
#include <cstring>

#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_picture.h"

namespace {
uint8_t* Copy(const uint8_t* data, size_t size) {
    uint8_t* block = (uint8_t*)MemAlloc(size ? size : 1);
    if (size) memcpy(block, data, size);
    return block;
}

void Exercise(const char* text) {
    TextWidth(text);
    TextByteLength(text);
    PICTURE row{};
    if (RenderText(&row, text, 0, 0xFF00)) FreePictureData(&row);
    PICTURE* dest = CreatePicture(64, 32, 9);
    BLITRECT box = {0, 0, 2, 2, 60, 28};
    DrawTextBox(dest, text, &box, 0xFF00, TEXT_SHADOW_ON | 15);
    FreePicture(dest);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t sysSize = (size_t)(data[0] | data[1] << 8);
    if (sysSize > size - 2) sysSize = size - 2;
    const uint8_t* sys = data + 2;
    const uint8_t* chi = sys + sysSize;
    size_t chiSize = size - 2 - sysSize;
    if (!SetFontImages(Copy(sys, sysSize), sysSize, Copy(chi, chiSize), chiSize)) return 0;
    // A text of every code: single bytes, and double-byte characters spread over the glyphs.
    char text[300];
    size_t n = 0;
    for (int c = 1; c < 128; ++c)
        text[n++] = (char)c;
    for (int lead = 0x80; lead < 0x100 && n + 2 < sizeof text; lead += 2) {
        text[n++] = (char)lead;
        text[n++] = (char)(lead ^ 0x5A);
    }
    text[n] = 0;
    for (int table = 0; table < 4; ++table) {
        if (table && !SelectFont(table)) break;
        Exercise(text);
    }
    Exercise("\\F1A\\C012\xB0\xA1\\N\\F9\x81");
    FreeFonts();
    return 0;
}
