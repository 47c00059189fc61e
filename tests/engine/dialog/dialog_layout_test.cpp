// The templates: their sizes, every text fitting its control at the scaled units, and every
// dialog fitting the screen.
#include "engine/dialog/dialog_face.h"
#include "tests/engine/dialog/dialog_fixture.h"

namespace {
// The room a control leaves for its text, and the lines it has.
int TextRoom(const DLGCONTROL& c) {
    // Width that the control's own drawing takes is not available to the text: a check box 100
    // pixels wide leaves 83. Kinds not named here offer their full width.
    switch (c.kind) {
    case DLGK_BUTTON: return c.rect.w - 4;
    case DLGK_CHECK: return c.rect.w - 17;
    case DLGK_GROUP: return c.rect.w - 12;
    default: return c.rect.w;
    }
}
} // namespace

TEST_F(DialogTest, TemplatesKeepTheirSizes) {
    const struct {
        const char* name;
        const char* caption;
        int w, h;
        uint32_t controls;
    } cases[] = {
        {"SELECTGAME", "Select Mini. Game", 186, 54, 4},
        {"HUMANINFO", "Character information", 370, 202, 17},
        {"INPUTQTY", "Input Qty.", 186, 46, 4},
        {"SELECTEVENT", "Select Event", 186, 54, 4},
        {"MODESEL", "System Setting", 186, 142, 9},
        {"SELECTPLAYER", "View player information", 186, 46, 4},
        {"JUKEBOX", "Juke Box", 179, 95, 4},
        {"SELECTMAP", "Select Map", 186, 46, 3},
        {"IDD_DIALOG1", nullptr, 262, 135, 3},
        {"PRINT", "Print", 186, 46, 4},
    };
    // Ties the table to the templates: one added without a row here fails at once. The sizes in
    // the table are dialog units, not pixels.
    ASSERT_EQ(DialogTemplateCount(), sizeof cases / sizeof cases[0]);
    for (const auto& c : cases) {
        const DLGTEMPLATE* t = FindDialogTemplate(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        // A row with a null caption leaves the caption unchecked.
        if (c.caption) {
            EXPECT_STREQ(t->caption, c.caption);
        }
        EXPECT_EQ(t->w, c.w) << c.name;
        EXPECT_EQ(t->h, c.h) << c.name;
        EXPECT_EQ(t->itemCount, c.controls) << c.name;
    }
    // Names are looked up without regard to case, and both spellings give the very same template,
    // not a copy.
    EXPECT_EQ(FindDialogTemplate("selectgame"), FindDialogTemplate("SELECTGAME"));
    EXPECT_EQ(FindDialogTemplate("NOSUCH"), nullptr);
}

TEST_F(DialogTest, EveryTextFitsItsControlAndEveryDialogTheScreen) {
    // Four horizontal units are one average character of the face, and eight vertical ones are 16
    // pixels. The text checks below rest on this scale.
    EXPECT_EQ(DialogUnitsToPixelsX(4), DialogAverageWidth());
    EXPECT_EQ(DialogUnitsToPixelsY(8), 16);
    for (uint32_t i = 0; i < DialogTemplateCount(); ++i) {
        const DLGTEMPLATE* t = DialogTemplateAt(i);
        DIALOG d(t, nullptr, nullptr, 0);
        DLGRECT w = d.WindowRect();
        EXPECT_GE(w.x, 0) << t->name;
        EXPECT_GE(w.y, 0) << t->name;
        EXPECT_LE(w.x + w.w, 640) << t->name;
        EXPECT_LE(w.y + w.h, 480) << t->name;
        // The caption shares its bar with the close box, so the box, both frames and 8 more pixels
        // are taken off the dialog's width.
        EXPECT_LE(DialogTextWidth(t->caption), w.w - 2 * DLG_FRAME - DLG_CLOSE_BOX - 8);
        for (const DLGCONTROL& c : d.Controls()) {
            if (c.text.empty()) continue;
            int room = TextRoom(c);
            const char* text = c.text.c_str();
            // A text too wide for its control in the face is drawn in the condensed cut.
            int narrow = c.kind == DLGK_STATIC ? DialogNeedsCondensed(text, room, c.rect.h)
                                               : DialogTextWidth(text) > room;
            int rows = c.kind == DLGK_STATIC ? c.rect.h / DLG_FACE_HEIGHT : 1;
            // A control lower than one line of the face would get 0 rows by the division, but it
            // still shows one line.
            EXPECT_LE(DialogWrappedLines(text, room, narrow), rows < 1 ? 1 : rows)
                << t->name << " \"" << c.text << "\"";
            // The number of lines alone does not prove a fit: each line must also stay within the
            // room.
            EXPECT_LE(DialogWidestLine(text, room, narrow), room)
                << t->name << " \"" << c.text << "\"";
        }
    }
}

TEST_F(DialogTest, OnlyTheWidestDialogIsNarrowedAndFewTextsCondensed) {
    DIALOG wide(FindDialogTemplate("HUMANINFO"), nullptr, nullptr, 0);
    EXPECT_LE(wide.WindowRect().w, 640);
    DIALOG small(FindDialogTemplate("SELECTGAME"), nullptr, nullptr, 0);
    // A dialog of ordinary width keeps the plain scale: its 186 units convert directly, and only
    // the two frames are added.
    EXPECT_EQ(small.WindowRect().w, DialogUnitsToPixelsX(186) + 2 * DLG_FRAME);
    // Index 10 is a position in the template, not an id. Adding or moving a control before it
    // makes this line measure another one.
    EXPECT_FALSE(DialogNeedsCondensed("Money", wide.Controls()[10].rect.w, 20));
    EXPECT_LT(DialogTextWidth("Interest", -1, 1), DialogTextWidth("Interest"));
}

TEST_F(DialogTest, TheLongestNamesFitTheNameLine) {
    DIALOG d(FindDialogTemplate("HUMANINFO"), nullptr, nullptr, 0);
    EXPECT_LE(DialogTextWidth("Yellow Pelmutto"), d.Item(1008)->rect.w);
    DIALOG seats(FindDialogTemplate("SELECTPLAYER"), nullptr, nullptr, 0);
    // The name must fit here with 24 pixels less than the control's full width, unlike on the name
    // line above, which offers all of it.
    EXPECT_LE(DialogTextWidth("Yellow Pelmutto"), seats.Item(1001)->rect.w - 24);
}
