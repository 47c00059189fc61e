// The economy overlay: its lines formatted from the game settings and drawn as white text on
// black boxes with the system font.
#include "players/economy_debug.h"

#include <cstdio>

#include "engine/app_state.h"
#include "engine/blend_tables.h"
#include "engine/keyboard.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/screen.h"
#include "engine/text/font.h"
#include "engine/text/text_picture.h"
#include "players/game_settings.h"

ECONOMYDEBUG* g_EconomyDebug = nullptr;

namespace {
// The palette entries nearest to black and white in the screen's palette, as an 8-bit device
// context maps its background and text colours. Without any palette the ends of the table serve.
void OverlayColours(uint8_t* black, uint8_t* white) {
    PALETTE palette;
    if (g_Screen) {
        g_Screen->GetPalette(&palette);
    } else if (g_PalOutput) {
        palette = *g_PalOutput;
    } else {
        *black = 0;
        *white = 255;
        return;
    }
    *black = (uint8_t)NearestColour(palette.v, 256, 0, 0, 0);
    *white = (uint8_t)NearestColour(palette.v, 256, 63, 63, 63);
}
} // namespace

ECONOMYDEBUG::ECONOMYDEBUG() : m_Text((char*)MemAlloc(ECONOMY_TEXT_SIZE)) {
    if (m_Text) m_Text[0] = 0;
}

ECONOMYDEBUG::~ECONOMYDEBUG() {
    MemFree(m_Text);
}

const char* ECONOMYDEBUG::FormatLine(int line) {
    if (!m_Text) return nullptr;
    char* out = m_Text;
    const size_t n = ECONOMY_TEXT_SIZE;
    // "%d" reads the counters as signed words.
    switch (line) {
    case 0: snprintf(out, n, "Round per day : %d", (int32_t)g_RoundPerDay); break;
    case 1: snprintf(out, n, "Round per day counter: %d", (int32_t)g_RoundPerDayCounter); break;
    case 2: snprintf(out, n, "Inflation : %f", (double)g_Inflation); break;
    case 3: snprintf(out, n, "Bank Interest :%f", (double)g_BankInterest); break;
    case 4: snprintf(out, n, "General flag : %x", g_GeneralFlag); break;
    case 5: snprintf(out, n, "General data : %d", (int32_t)g_GeneralData); break;
    case 6: snprintf(out, n, "Bonus : %d", (int32_t)g_Bonus); break;
    case 7: snprintf(out, n, "Paid rent total : %f", (double)g_PaidRentTotal); break;
    case 8: snprintf(out, n, "Total punishment fine : %f", (double)g_TotalFine); break;
    case 9: snprintf(out, n, "Tool shop discount : %f", (double)g_ToolShopDiscount); break;
    case 10: snprintf(out, n, "Bank closed for %d day(s)", (int32_t)g_BankClosedDays); break;
    default: return nullptr;
    }
    return out;
}

int ECONOMYDEBUG::BuildFrame(uint32_t) {
    if (!KeyDown(ECONOMY_SHOW_KEY) || !g_DebugMode) return 1;
    if (m_Target) DrawLines(m_Target);
    return 1;
}

// Each line is a row of text on a box of the background colour exactly as wide as the text, as
// an opaque text output leaves it, in the system font's first table.
void ECONOMYDEBUG::DrawLines(PICTURE* target) {
    uint8_t black, white;
    OverlayColours(&black, &white);
    const uint16_t colour = (uint16_t)(black << 8 | white);
    int savedTable = SelectedFontTable();
    SelectFont(0);
    for (int line = 0; line < ECONOMY_LINE_COUNT; ++line) {
        PICTURE row{};
        const char* text = FormatLine(line);
        if (!text || !RenderText(&row, text, 0, colour)) continue;
        row.kind = PIC_OPAQUE; // the background is drawn even when it is the key colour
        BLITRECT rect = {0, 0, 0, (int16_t)(ECONOMY_LINE_STEP * line), row.width, row.height};
        BlitPicture(&row, target, &rect);
        FreePictureData(&row);
    }
    SelectFont(savedTable);
}
