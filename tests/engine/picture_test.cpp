// Pictures: the kinds made from image-bank entries, drawing with the key and with clipping,
// locking with the pitch, and refilling lost surfaces from the backup.
#include "tests/engine/screen_fixture.h"

namespace {
// Four by three pixels with 255 as the see-through colour. The rows differ on purpose in shape:
// the first is clear at both ends, the second solid at both ends with a gap between, and the third
// ends in a clear stretch.
const BYTES kSprite = {255, 1, 2, 255, 3, 255, 255, 4, 5, 6, 255, 255};

TEST_F(ScreenTest, PlainEntryGivesAnOpaquePictureWithItsPixels) {
    MakeScreen();
    BYTES pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    BYTES entry = BuildImageEntry(Image(5, 3, pixels), IMAGE_ENTRY_PLAIN);
    PICTURE* p = PictureFromEntry(Block(entry), (uint32_t)entry.size(), 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PIC_OPAQUE);
    // The backup is compared as 15 bytes in a row because it has no padding, while the surface is
    // read through a lock that may give a pitch wider than 5.
    EXPECT_EQ(BYTES(p->backup, p->backup + 15), pixels);
    EXPECT_EQ(Pixels(p), pixels);
    FreePicture(p);
}

TEST_F(ScreenTest, KeyedAndRunLengthEntriesAndTheirKinds) {
    MakeScreen();
    IMAGE8 image = Image(4, 3, kSprite);
    struct Case {
        IMAGEENTRYFORM form;
        int keep;
        uint16_t kind;
    };
    // The keep argument matters only for run-length entries: with 1 they stay as runs in memory
    // and get no surface, with 0 they are decoded into one. Keyed entries give the same kind
    // either way.
    const Case cases[] = {{IMAGE_ENTRY_KEYED, 0, PIC_COLORKEY},
                          {IMAGE_ENTRY_KEYED, 1, PIC_COLORKEY},
                          {IMAGE_ENTRY_RLE, 0, PIC_RLE},
                          {IMAGE_ENTRY_RLE, 1, PIC_RLE_MEMORY}};
    for (const Case& c : cases) {
        // The position travels in the entry, and negative values show that it is read back as
        // signed numbers.
        BYTES entry = BuildImageEntry(image, c.form, true, -12, -40);
        PICTURE* p = PictureFromEntry(Block(entry), (uint32_t)entry.size(), c.keep);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, c.kind);
        EXPECT_EQ(p->x, -12);
        EXPECT_EQ(p->y, -40);
        if (c.kind == PIC_RLE_MEMORY) {
            EXPECT_EQ(p->surface, nullptr);
        }
        // Drawn over a field of 9, every 255 of the sprite leaves the field as it was.
        PICTURE* field = CreatePicture(6, 5, 9);
        // Drawn at (1, 1), the 4 x 3 sprite leaves a border one pixel wide in the 6 x 5 field, so
        // a pixel written past any side is caught. Field (2, 1), for example, is sprite pixel 1
        // with value 1, while (1, 1) is a 255 and stays 9.
        BLITRECT r = {0, 0, 1, 1, 4, 3};
        EXPECT_NE(BlitPicture(p, field, &r), 0);
        BYTES got = Pixels(field);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                bool inside = x >= 1 && x < 5 && y >= 1 && y < 4;
                uint8_t s = inside ? kSprite[(y - 1) * 4 + (x - 1)] : 255;
                EXPECT_EQ(got[y * 6 + x], s == 255 ? 9 : s) << x << "," << y;
            }
        if (c.kind == PIC_RLE) {
            EXPECT_EQ(Pixels(p), kSprite); // decoded over 255
        }
        FreePicture(field);
        FreePicture(p);
    }
}

TEST_F(ScreenTest, DamagedEntriesFailCleanly) {
    BYTES plain = BuildImageEntry(Image(4, 3, kSprite), IMAGE_ENTRY_PLAIN);
    BYTES rle = BuildImageEntry(Image(4, 3, kSprite), IMAGE_ENTRY_RLE, true, 1, 2);
    BYTES hugeSides = plain;
    // The sides are stored low byte first, so FF 7F makes the width 32767, far more pixels than
    // the entry's twelve bytes can supply.
    hugeSides[0] = 0xFF;
    hugeSides[1] = 0x7F;
    BYTES zeroHeight = plain;
    zeroHeight[2] = zeroHeight[3] = 0;
    BYTES wrongRle = rle;
    wrongRle[2] = 5; // width 5: the runs cover 4
    BYTES badRow = rle;
    badRow[10] = 0xFF; // row table entry 0 far outside
    // The cases go from no bytes at all, through a header cut short and data one byte short, to
    // entries of full length whose sizes or row table do not agree with their runs.
    const BYTES cases[] = {BYTES{},
                           BYTES{1, 0, 1},
                           BYTES(plain.begin(), plain.end() - 1),
                           hugeSides,
                           zeroHeight,
                           BYTES(rle.begin(), rle.begin() + 8),
                           BYTES(rle.begin(), rle.end() - 1),
                           wrongRle,
                           badRow};
    // Both values of keep are tried, since an entry kept as runs must be checked as strictly as
    // one that is decoded at once.
    for (int keep = 0; keep < 2; ++keep)
        for (const BYTES& c : cases)
            EXPECT_EQ(PictureFromEntry(Block(c), (uint32_t)c.size(), keep), nullptr);
}

TEST_F(ScreenTest, BlitsOutsideTheWindowDrawNothing) {
    MakeScreen();
    PICTURE* src = CreatePicture(10, 10, 3);
    PICTURE* dst = CreatePicture(20, 20, 0);
    // The window covers columns and rows 5..14. A blit at column 15 starts just past it and
    // returns 0, although its rows overlap the window; one at (10, 10) is cut from 10 x 10 to the
    // 5 x 5 pixels up to 14.
    dst->clip = {5, 5, 10, 10};
    BLITRECT outside = {0, 0, 15, 0, 10, 10};
    EXPECT_EQ(BlitPicture(src, dst, &outside), 0);
    BLITRECT partly = {0, 0, 10, 10, 10, 10};
    EXPECT_EQ(BlitPicture(src, dst, &partly), 1);
    BYTES got = Pixels(dst);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(got[y * 20 + x], (x >= 10 && x < 15 && y >= 10 && y < 15) ? 3 : 0);
    FreePicture(src);
    FreePicture(dst);
}

TEST_F(ScreenTest, LockGivesThePitchAsWidthAndKeepsANarrowedWindow) {
    MakeScreen();
    // With no extra padding a width of 13 still gives a pitch of 16. The locked picture carries
    // that pitch as its width, so row steps must use it, while its clip keeps the real 13 columns.
    PlatHeadlessSetPitchPadding(0);
    PICTURE* p = CreatePicture(13, 4, 0);
    PICTURE* locked = LockPicture(p);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->width, 16);
    EXPECT_EQ(locked->clip.width, 13);
    // The unlock takes the original picture, not the locked one. The locked one is a separate
    // block that the caller must free itself.
    UnlockPicture(p);
    MemFree(locked);

    // A sprite drawn through a window narrowed to columns 2..7 stays inside it.
    p->clip = {2, 0, 6, 4};
    BYTES solid(12 * 2, 7);
    BYTES entry = BuildImageEntry(Image(12, 2, solid), IMAGE_ENTRY_RLE);
    // Kept in memory, the sprite has no surface, so its runs are drawn pixel by pixel into the
    // target. Each run of 12 crosses both edges of the window and has to be cut on the left and on
    // the right.
    PICTURE* sprite = PictureFromEntry(Block(entry), (uint32_t)entry.size(), 1);
    BLITRECT r = {0, 0, 0, 1, 12, 2};
    BlitPicture(sprite, p, &r);
    BYTES got = Pixels(p);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(got[y * 13 + x], (y >= 1 && y <= 2 && x >= 2 && x < 8) ? 7 : 0)
                << x << "," << y;
    FreePicture(sprite);
    FreePicture(p);
}

TEST_F(ScreenTest, LostSurfacesAreRefilledFromTheirBackups) {
    MakeScreen();
    BYTES pixels(6 * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (uint8_t)(i + 1);
    BYTES entry = BuildImageEntry(Image(6, 4, pixels), IMAGE_ENTRY_PLAIN);
    PICTURE* src = PictureFromEntry(Block(entry), (uint32_t)entry.size(), 0);
    PICTURE* dst = CreatePicture(6, 4, 0);
    FillPicture(dst, 2);
    // A refill can bring back only what the backup holds, so the fill with 2 is stored there
    // before the surfaces are lost.
    UpdatePictureBackup(dst);
    BYTES rleEntry = BuildImageEntry(Image(4, 3, kSprite), IMAGE_ENTRY_RLE);
    PICTURE* rle = PictureFromEntry(Block(rleEntry), (uint32_t)rleEntry.size(), 0);

    PlatHeadlessLoseSurfaces();
    // The blit also meets three busy answers from the surface and must still end with 1.
    PlatHeadlessInjectStillDrawing(3);
    // Only the left three columns are copied, so one blit proves two refills: columns 0..2 show
    // the source's pixels and columns 3..5 the target's own 2.
    BLITRECT r = {0, 0, 0, 0, 3, 4};
    EXPECT_EQ(BlitPicture(src, dst, &r), 1);
    BYTES got = Pixels(dst);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(got[y * 6 + x], x < 3 ? pixels[y * 6 + x] : 2);
    EXPECT_EQ(Pixels(src), pixels);
    EXPECT_EQ(Pixels(rle), kSprite); // a lock refills too, decoding the runs

    // A wrong display mode restores the primary first; the picture is refilled after.
    PlatHeadlessLoseSurfaces();
    PlatHeadlessInjectWrongMode(1);
    EXPECT_EQ(BlitPicture(src, dst, &r), 1);
    // Pixel 5 is the last of row 0, outside the blit, so its 2 can come only from the target's
    // refill.
    EXPECT_EQ(Pixels(dst)[5], 2);
    FreePicture(rle);
    FreePicture(src);
    FreePicture(dst);
}

TEST_F(ScreenTest, KindsSwitchedByCallersKeepTheirBackupsReadable) {
    MakeScreen();
    // The board map marks plain pictures as run-length ones; a run-length picture may be marked
    // opaque. A refill still reads each backup as what it holds.
    BYTES plainEntry = BuildImageEntry(Image(4, 3, kSprite), IMAGE_ENTRY_PLAIN);
    BYTES rleEntry = BuildImageEntry(Image(4, 3, kSprite), IMAGE_ENTRY_RLE);
    PICTURE* plain = PictureFromEntry(Block(plainEntry), (uint32_t)plainEntry.size(), 0);
    PICTURE* rle = PictureFromEntry(Block(rleEntry), (uint32_t)rleEntry.size(), 0);
    PICTURE* memory = PictureFromEntry(Block(rleEntry), (uint32_t)rleEntry.size(), 1);
    // Only the kind changes here; the backups keep the form they were made with, pixels for the
    // first and runs for the other two. Code that chose how to read a backup by the kind would
    // take one for the other.
    plain->kind = PIC_RLE;
    rle->kind = PIC_OPAQUE;
    memory->kind = PIC_OPAQUE;
    // The loss forces the locks below to rebuild the surfaces from the backups; without it they
    // would read pixels decoded at creation.
    PlatHeadlessLoseSurfaces();
    EXPECT_EQ(Pixels(plain), kSprite);
    EXPECT_EQ(Pixels(rle), kSprite);
    PICTURE* field = CreatePicture(4, 3, 9);
    BLITRECT all = {0, 0, 0, 0, 4, 3};
    // This picture has no surface to refill, so the blit itself must see that the backup holds
    // runs, and leave 9 wherever the sprite is 255.
    EXPECT_NE(BlitPicture(memory, field, &all), 0);
    EXPECT_EQ(Pixels(field), (BYTES{9, 1, 2, 9, 3, 9, 9, 4, 5, 6, 9, 9}));
    for (PICTURE* p : {plain, rle, memory, field})
        FreePicture(p);
}

TEST_F(ScreenTest, PicturesWithoutAScreenLiveInTheirMemoryCopy) {
    PICTURE* p = CreatePicture(4, 2, 5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->surface, nullptr);
    BYTES entry = BuildImageEntry(Image(4, 3, kSprite), IMAGE_ENTRY_RLE);
    PICTURE* sprite = PictureFromEntry(Block(entry), (uint32_t)entry.size(), 0);
    // One row up, the sprite's first row falls off the top. Rows 1 and 2 land on the target's two
    // rows: 3, 255, 255, 4 over 5 gives 3, 5, 5, 4.
    BLITRECT r = {0, 0, 0, -1, 4, 3};
    EXPECT_NE(BlitPicture(sprite, p, &r), 0);
    EXPECT_EQ(Pixels(p), (BYTES{3, 5, 5, 4, 5, 6, 5, 5}));
    FreePicture(sprite);
    FreePicture(p);
}

TEST_F(ScreenTest, OutlineCheckerTrimAndFrame) {
    MakeScreen();
    PICTURE* glyph = CreatePicture(3, 3, 255);
    glyph->kind = PIC_COLORKEY;
    PICTURE* one = CreatePicture(1, 1, 4);
    BLITRECT at = {0, 0, 1, 1, 1, 1};
    // The glyph becomes a single 4 in the centre of a see-through 3 x 3 square.
    BlitPicture(one, glyph, &at);
    PICTURE* dst = CreatePicture(3, 3, 0);
    BLITRECT r = {0, 0, 0, 0, 3, 3};
    // The outline is the glyph drawn one pixel off to the left, right, top and bottom, which gives
    // a cross with its centre left at 0. The rectangle comes back unmoved, so a caller can draw
    // the glyph itself with it next.
    BlitOutline(glyph, dst, &r, 1);
    EXPECT_EQ(r.dx, 0);
    EXPECT_EQ(Pixels(dst), (BYTES{0, 4, 0, 4, 0, 4, 0, 4, 0}));

    PICTURE* board = CreatePicture(5, 2, 9);
    // Every other pixel turns 0, starting one column later in the second row. Columns go in pairs,
    // so the odd fifth column stays 9 in both rows, even where the pattern would have reached it.
    CheckerShadePicture(board);
    EXPECT_EQ(Pixels(board), (BYTES{0, 9, 0, 9, 9, 9, 0, 9, 0, 9}));

    PICTURE* field = CreatePicture(8, 6, 1);
    BLITRECT spot = {0, 0, 2, 3, 3, 2};
    PICTURE* block = CreatePicture(3, 2, 7);
    BlitPicture(block, field, &spot);
    PICTURE* locked = LockPicture(field);
    // The rectangle spans the whole 8 x 6 field, and colour 1 counts as empty. Trimming shrinks
    // the source part to the 3 x 2 block at (2, 3) but leaves the destination column at 11, so a
    // caller that wants the block in its old place must add the offset.
    BLITRECT trim = {0, 0, 11, 12, 8, 6};
    TrimRectToContent(locked, &trim, 1);
    UnlockPicture(field);
    MemFree(locked);
    EXPECT_EQ(trim.sx, 2);
    EXPECT_EQ(trim.sy, 3);
    EXPECT_EQ(trim.w, 3);
    EXPECT_EQ(trim.h, 2);
    EXPECT_EQ(trim.dx, 11);

    // The corners are inclusive: (7, 5) is the last pixel of the 8 x 6 field and is coloured too.
    // The line is one pixel thick, so (1, 1) keeps its 1.
    const int16_t corners[4] = {0, 0, 7, 5};
    DrawPictureFrame(field, corners, 2, 0);
    BYTES got = Pixels(field);
    EXPECT_EQ(got[0], 2);
    EXPECT_EQ(got[5 * 8 + 7], 2);
    EXPECT_EQ(got[1 * 8 + 1], 1);
    for (PICTURE* p : {glyph, one, dst, board, field, block})
        FreePicture(p);
}
} // namespace
