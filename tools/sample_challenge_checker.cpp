// The challenge's data rules, over packs read as the program lays them out.
#include "tools/sample_challenge_checker.h"

#include "engine/anim_seq.h"
#include "engine/game_counts.h"
#include "engine/marker_wait.h"
#include "minigames/challenge_board.h"
#include "minigames/challenge_ranking.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_challenge.h"

namespace {
// Checks the challenge's pictures and its question animation against the places the board gives
// them, and returns one sentence for each broken rule, or an empty list when none is found.
// CheckChallengeData runs the checks one after another; each reads its entries from the packs and
// appends to one shared fault list, and none depends on another's result. An entry that cannot be
// read is passed over, so an empty list does not prove that the entries exist.
typedef std::vector<std::string> FAULTS;

// Positions and distances on the screen, in pixels. Several fault messages spell out the same
// numbers (640 x 480, 66, 71, 253, 404), so change both together.
enum : int {
    SCREEN_WIDTH_PX = 640,
    SCREEN_HEIGHT_PX = 480,
    FIRST_ROW_Y = 112,
    ROW_PITCH = 66,
    HEADING_X = 165,
    HEADING_Y = 16,
    OPTION_X = 253,
    OPTION_PITCH = 71,
    OPTION_Y = 404,
    ICON_LAST = (int)CHALLENGE_ICON + (int)SELECT_PLACES - 1,
};

// While present is false both sizes are 0; callers test it before comparing, so that an unread
// picture is not reported as one of the wrong size.
struct SIZE {
    int width = 0, height = 0;
    bool present = false;
};

SIZE PictureSize(const std::vector<SAMPLEFILE>& files, const char* pack, int id) {
    SIZE size;
    std::vector<uint8_t> bytes;
    DECODEDPICTURE picture;
    std::string error;
    if (!SampleFileMember(files, pack, id, &bytes) || !DecodePicture(bytes, &picture, &error))
        return size; // the pack rules report an entry that is missing or does not decode
    size.width = picture.image.width;
    size.height = picture.image.height;
    size.present = true;
    return size;
}

// The start of a fault message, for example "sprite2.dat entry 626: board heading: "; the caller
// adds the rest.
std::string Where(const char* pack, int id, const char* what) {
    return std::string(pack) + " entry " + std::to_string(id) + ": " + what + ": ";
}

std::string Size(const SIZE& s) {
    return std::to_string(s.width) + " x " + std::to_string(s.height);
}

void CheckTitles(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    for (int id = CHALLENGE_SAMPLE_TITLE; id <= CHALLENGE_SAMPLE_TITLE_LAST; ++id) {
        const SIZE s = PictureSize(files, "bitmaps.dat", id);
        // The size must match exactly: a smaller title is a fault as well as a larger one.
        if (s.present && (s.width != SCREEN_WIDTH_PX || s.height != SCREEN_HEIGHT_PX))
            faults->push_back(Where("bitmaps.dat", id, "challenge title") + Size(s) +
                              ", and it fills the screen (640 x 480)");
    }
}

// Plays once and holds, with no pause, ending before the wait for it gives up.
void CheckQuestion(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    std::vector<uint8_t> bytes;
    MARKERS markers;
    uint32_t frames = 0;
    std::string error;
    // The last test guards the read below, which takes the mode from bytes 12 to 15.
    if (!SampleFileMember(files, "interface.dat", CHALLENGE_SAMPLE_QUESTION, &bytes) ||
        !ReadMarkers(bytes, 0xFFFFFFFFu, &markers, &frames, &error) || bytes.size() < 16)
        return;
    const std::string where =
        Where("interface.dat", CHALLENGE_SAMPLE_QUESTION, "the challenge's question");
    const uint32_t mode = GetLE32(bytes.data() + 12);
    if (mode != ANIM_MODE_ONCE && mode != ANIM_MODE_HOLD)
        faults->push_back(where + "stored to loop (mode " + std::to_string(mode) +
                          "), and its end is waited for");
    if (markers.pause) faults->push_back(where + "a pause, and its end is waited for");
    // A count equal to the limit is already a fault: the end must come before the wait runs out.
    if (frames >= (uint32_t)MARKER_WAIT_FRAMES)
        faults->push_back(where + std::to_string(frames) + " frames, past the wait for its end");
}

// Eighteen pictures of one size, the two options side by side on the screen.
void CheckOptions(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    // The plain "Go on" is the measure for the other seventeen; without it there is nothing to
    // compare with.
    const SIZE first = PictureSize(files, "sprite2.dat", CHALLENGE_SAMPLE_GO_ON);
    if (!first.present) return;
    for (int id = CHALLENGE_SAMPLE_GO_ON + 1; id <= CHALLENGE_SAMPLE_OPTION_LAST; ++id) {
        const SIZE s = PictureSize(files, "sprite2.dat", id);
        if (s.present && (s.width != first.width || s.height != first.height))
            faults->push_back(Where("sprite2.dat", id, "challenge option") + Size(s) +
                              ", and every option is " + Size(first));
    }
    // Testing the first option is enough, as the loop holds the others to its size. A width of 71
    // still passes, with the two options touching, and the height may reach 480 - 404 = 76.
    if (first.width > OPTION_PITCH || OPTION_Y + first.height > SCREEN_HEIGHT_PX)
        faults->push_back(Where("sprite2.dat", CHALLENGE_SAMPLE_GO_ON, "challenge option") +
                          Size(first) + ", and the options stand 71 apart from (253, 404)");
}

// A picture drawn at (x, y) ends by (right, bottom).
void CheckFits(const std::vector<SAMPLEFILE>& files, int id, const char* what, int x, int y,
               int right, int bottom, FAULTS* faults) {
    const SIZE s = PictureSize(files, "sprite2.dat", id);
    // Touching the limit is allowed. A heading of 310 x 80 at (165, 16) ends at (475, 96), inside
    // (640, 112).
    if (s.present && (x + s.width > right || y + s.height > bottom))
        faults->push_back(Where("sprite2.dat", id, what) + Size(s) + " at (" + std::to_string(x) +
                          ", " + std::to_string(y) + "), past (" + std::to_string(right) + ", " +
                          std::to_string(bottom) + ")");
}

// The rows one size and apart; the labels clear of the figures after them; the icons inside.
void CheckRows(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    // Seat 0's row is the measure for the other seats, and its height is the lower limit for the
    // labels and icons below, whose positions count from the row's own top-left corner.
    const SIZE row = PictureSize(files, "sprite2.dat", CHALLENGE_SAMPLE_ROW);
    if (!row.present) return;
    for (int seat = 1; seat < SEAT_COUNT; ++seat) {
        const SIZE s = PictureSize(files, "sprite2.dat", CHALLENGE_SAMPLE_ROW + seat);
        if (s.present && (s.width != row.width || s.height != row.height))
            faults->push_back(Where("sprite2.dat", CHALLENGE_SAMPLE_ROW + seat, "board row") +
                              Size(s) + ", and every row is " + Size(row));
    }
    // A row of exactly 66 passes and touches the next one.
    if (row.height > ROW_PITCH)
        faults->push_back(Where("sprite2.dat", CHALLENGE_SAMPLE_ROW, "board row") + Size(row) +
                          ", and the rows stand 66 apart");
    // The right limit is where the figure after the label begins, so a wider label would run into
    // it.
    CheckFits(files, CHALLENGE_THIS_GAME, "board label", CHALLENGE_THIS_GAME_X,
              CHALLENGE_THIS_GAME_Y, CHALLENGE_RESULT_X, row.height, faults);
    CheckFits(files, CHALLENGE_TOTAL, "board label", CHALLENGE_TOTAL_LABEL_X,
              CHALLENGE_TOTAL_LABEL_Y, CHALLENGE_TOTAL_X, row.height, faults);
    // Icons must end where the "This game" label begins.
    for (int id = CHALLENGE_ICON; id <= ICON_LAST; ++id)
        CheckFits(files, id, "board icon", CHALLENGE_ICON_X, CHALLENGE_ICON_Y,
                  CHALLENGE_THIS_GAME_X, row.height, faults);
}
} // namespace

std::vector<std::string> CheckChallengeData(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    CheckTitles(files, &faults);
    CheckQuestion(files, &faults);
    CheckOptions(files, &faults);
    CheckRows(files, &faults);
    // The heading must end above the first row and within the screen's width.
    CheckFits(files, CHALLENGE_SAMPLE_HEADING, "board heading", HEADING_X, HEADING_Y,
              SCREEN_WIDTH_PX, FIRST_ROW_Y, &faults);
    return faults;
}
