// The badge's two animations, its number made of overlapping digit pictures and its icons.
#include "engine/badge_sprite.h"

#include <algorithm>

#include "engine/picture.h"

namespace {
// Offsets from the badge's own position, so the parts move with it: with the badge at (15, 290)
// the number goes to (56, 327), the first icon to (1, 284) and the second to (3, 386).
enum : int {
    BADGE_X = 15,
    BADGE_Y = 290,
    NUMBER_DX = 41,
    NUMBER_DY = 37,
    FIRST_ICON_DX = -14,
    FIRST_ICON_DY = -6,
    SECOND_ICON_DX = -12,
    SECOND_ICON_DY = 96,
};

int WidthOf(const PICTURE* p) {
    return p ? p->width : 0;
}
} // namespace

BADGESPRITE::BADGESPRITE(RESPACK* animPack, RESPACK* imageBank, int animIndex, int secondAnimIndex,
                         RESPACK* digitBank, PICTURE* target, uint32_t flags)
    : ANIMSEQ(animPack, imageBank, animIndex, target, flags), m_DigitBank(digitBank),
      m_Second(new ANIMSEQ(animPack, imageBank, secondAnimIndex, target, flags)) {
    SetPosition(BADGE_X, BADGE_Y);
}

BADGESPRITE::~BADGESPRITE() {
    FreePictures();
    delete m_Second;
}

// The pointers are cleared after freeing, so that SetNumber can run again, or the destructor
// follow, without freeing a picture twice.
void BADGESPRITE::FreePictures() {
    FreePicture(m_Number);
    FreePicture(m_FirstIcon);
    FreePicture(m_SecondIcon);
    m_Number = m_FirstIcon = m_SecondIcon = nullptr;
}

void BADGESPRITE::SetNumber(int32_t n, uint32_t a, uint32_t b) {
    FreePictures();
    // Only the ten digits exist, so the badge holds two of them at most.
    n = std::clamp(n, 0, (int32_t)BADGE_MAX_NUMBER);
    PICTURE* units = LoadPackPicture(m_DigitBank, (uint32_t)(BADGE_DIGIT_PICTURE + n % 10));
    PICTURE* tens =
        n > 9 ? LoadPackPicture(m_DigitBank, (uint32_t)(BADGE_DIGIT_PICTURE + n / 10)) : nullptr;
    // A missing digit is a gap of no width; the other one still shows.
    int width = WidthOf(units);
    // For 27 with digits 20 pixels wide, the picture is 20 + 20 - 2 = 38 wide and the units start
    // at column 18, over the last two columns of the tens.
    if (tens) width += WidthOf(tens) - BADGE_DIGIT_OVERLAP;
    int height = units ? units->height : tens ? tens->height : 0;
    if (width > 0 && height > 0) m_Number = CreatePicture(width, height, PIC_TRANSPARENT);
    if (m_Number) {
        BlitPictureAt(tens, m_Number, 0, 0);
        BlitPictureAt(units, m_Number, tens ? tens->width - BADGE_DIGIT_OVERLAP : 0, 0);
        UpdatePictureBackup(m_Number);
        // As a keyed picture it leaves out its pixels of colour 255, so the animations show around
        // the digits.
        m_Number->kind = PIC_COLORKEY;
    }
    FreePicture(tens);
    FreePicture(units);
    m_FirstIcon = LoadPackPicture(m_DigitBank, BADGE_FIRST_ICON_PICTURE + a);
    m_SecondIcon = LoadPackPicture(m_DigitBank, BADGE_SECOND_ICON_PICTURE + b);
}

void BADGESPRITE::SetPosition(int32_t x, int32_t y) {
    ANIMSEQ::SetPosition(x, y);
    m_Second->SetPosition(x, y);
}

int BADGESPRITE::BuildFrame(uint32_t argument) {
    if (!m_Active || !m_Visible) return 0;
    int result = ANIMSEQ::BuildFrame(argument);
    // The second animation keeps a target of its own; handing over m_Target before each frame
    // makes both draw into the same picture.
    m_Second->SetTarget(m_Target);
    m_Second->BuildFrame(argument);
    // Drawn last, so that neither animation covers the number or the icons.
    BlitPictureAt(m_Number, m_Target, m_X + NUMBER_DX, m_Y + NUMBER_DY);
    BlitPictureAt(m_FirstIcon, m_Target, m_X + FIRST_ICON_DX, m_Y + FIRST_ICON_DY);
    BlitPictureAt(m_SecondIcon, m_Target, m_X + SECOND_ICON_DX, m_Y + SECOND_ICON_DY);
    return result;
}

// Both animations step together, even while BuildFrame draws nothing; the first one's result is
// returned.
int BADGESPRITE::Advance() {
    m_Second->Advance();
    return ANIMSEQ::Advance();
}
