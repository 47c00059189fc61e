// The challenge records and the name entry in the scene machine: the walk over the seats (seats
// without a position passed over, the menu after seat 3, each seat on its own controller), the
// name grid's wrapping moves, what button 1 does on each kind of cell with its sounds and the
// seat's voice, the entry written into the registry record, a record that cannot be written,
// and a cursor that never closes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <dirent.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim_seq.h"
#include "engine/memory.h"
#include "engine/record_looks.h"
#include "engine/reg_record.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "engine/wave_image.h"
#include "minigames/challenge_ranking.h"
#include "minigames/challenge_records_scene.h"
#include "minigames/minigame.h"
#include "minigames/name_entry_scene.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "players/game_choices.h"
#include "tests/game/front_end_fixture.h"
#include "tests/support/program_runner.h"
#include "tools/anim_writer.h"
#include "tools/pack_writer.h"

namespace {
// The sounds are entry numbers in sfx.dat. NO_POSITION is the rank SetUp gives each seat, so the
// records pass a seat over unless a test gives it a rank from 0 to 9.
enum : uint32_t { SOUND_MOVE = 77, SOUND_SIGN = 81, SOUND_STEP = 83, NO_POSITION = 10 };

// Drives the scenes through one scripted controller per seat. Sounds are checked by hash: a sample
// read from its bank is hashed and compared with the play events the headless audio kept.
class ChallengeRecords : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            // The global slot and seats_ hold the same object. TearDown deletes it through seats_
            // and clears the slot, so no dangling pointer is left for the next test.
            g_SlotControllers[seat] = seats_[seat] = new SCRIPTEDCONTROLLER();
            // The fields are rank, place and total. The place equals the seat number, so seat 0
            // has character 0 unless a test changes it.
            g_ChallengePlayers[seat] = {(uint8_t)NO_POSITION, (uint8_t)seat, 0};
        }
        effects_.Open("sfx.dat", 409600, 0);
        REGRECORD record;
        ASSERT_EQ(LoadRegRecord(&record), 1); // the default record, stored
    }
    void TearDown() override {
        // The machine stops while the controllers still exist; they are deleted after it.
        if (machine_) machine_->Stop();
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            delete seats_[seat];
            g_SlotControllers[seat] = nullptr;
        }
        FrontEndTest::TearDown();
    }
    // One press takes two frames, one held and one released. Without the released frame a second
    // press of the same button would look like one long hold.
    void SeatPress(int seat, uint32_t buttons, uint32_t directions = 0) {
        seats_[seat]->Hold(buttons, directions);
        Frame();
        seats_[seat]->Hold(0);
        Frame();
    }
    // The seat goes into argument word 0 before the scene is entered. The audio events are cleared
    // afterwards, so later counts hold just what the test's own presses cause.
    void EnterNameEntry(uint32_t seat) {
        SmSetArgWord(machine_, 0, seat);
        ASSERT_EQ(machine_->Enter(SCENE_NAME_ENTRY), 1u);
        PlatHeadlessClearAudioEvents();
    }
    // Moves the cursor from cell 0 to `cell` (row by row, then column by column) and presses.
    void Type(int seat, uint32_t cell) {
        // Each loop reads the cursor's place once and then counts by itself, so one loop at most
        // runs per axis and the cursor does not wrap. From cell 15 (row 1, column 6) to cell 4
        // (row 0, column 4) it presses up once and left twice.
        for (uint32_t r = g_NameGridIndex / 9; r < cell / 9; ++r)
            SeatPress(seat, 0, PAD_DOWN);
        for (uint32_t r = g_NameGridIndex / 9; r > cell / 9; --r)
            SeatPress(seat, 0, PAD_UP);
        for (uint32_t c = g_NameGridIndex % 9; c < cell % 9; ++c)
            SeatPress(seat, 0, PAD_RIGHT);
        for (uint32_t c = g_NameGridIndex % 9; c > cell % 9; --c)
            SeatPress(seat, 0, PAD_LEFT);
        // Checked before the press, because the press can move the cursor itself: the third
        // character sends it to End.
        ASSERT_EQ(g_NameGridIndex, cell);
        SeatPress(seat, PAD_BUTTON1);
    }
    // Finds the cursor by its animation index among the layers, or gives null if no layer has it.
    // The sprite flag is tested first because the cast to ANIMSEQ is itself unchecked.
    static ANIMSEQ* Cursor() {
        for (int slot = 0; slot < g_Screen->LayerCount(); ++slot) {
            if (!(g_Screen->GetLayerFlags(slot) & LAYER_SPRITE)) continue;
            ANIMSEQ* a = static_cast<ANIMSEQ*>((NODEOBJ*)g_Screen->GetLayerObject(slot));
            if (a && a->GetAnimIndex() == 29) return a;
        }
        return nullptr;
    }
    // Gives 0 when there is no bank, the entry does not load or it does not parse as a wave. The
    // hash is taken before the entry's bytes are freed, which is this function's duty.
    static uint32_t WaveHash(RESPACK* bank, uint32_t entry) {
        uint8_t* bytes = bank ? bank->Get((int)entry) : nullptr;
        WAVEIMAGE wave = {};
        uint32_t hash = 0;
        if (bytes && ParseWaveImage(bytes, bank->GetSize((int)entry), &wave) == WAVE_PARSE_OK)
            hash = PlatAudioHash(wave.samples, wave.length);
        MemFree(bytes);
        return hash;
    }
    // Each matching play event adds 1. Two entries with identical samples have the same hash and
    // cannot be told apart here.
    static int Starts(uint32_t hash) {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == PLAT_AUDIO_EV_PLAY && e.hash == hash;
        return n;
    }
    int Effects(uint32_t n) { return Starts(WaveHash(&effects_, n)); }
    static int Voices(uint32_t character, uint32_t sample) {
        return Starts(WaveHash(g_VoiceBanks[character * VOICE_CATEGORIES + 1], sample));
    }
    // Starts of any of the character's letter and digit samples.
    static int LetterVoices(uint32_t character) {
        // Cells 0 to 35 are A to Z and then 0 to 9, spoken by samples 28 to 63 of the character's
        // bank. A set counts an event once even if two samples are alike.
        std::set<uint32_t> hashes;
        for (uint32_t cell = 0; cell < 36; ++cell)
            hashes.insert(WaveHash(g_VoiceBanks[character * VOICE_CATEGORIES + 1], cell + 28));
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == PLAT_AUDIO_EV_PLAY && hashes.count(e.hash);
        return n;
    }
    static int AllStarts() {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == PLAT_AUDIO_EV_PLAY;
        return n;
    }
    // Takes exactly three bytes, so it does not depend on a terminator after them.
    static std::string Letters() { return std::string(g_NameLetters, 3); }

    SCRIPTEDCONTROLLER* seats_[SEAT_COUNT] = {};
    RESPACK effects_;
};

TEST(ChallengeRecordLooks, PicturesFollowThePlacesLowThreeBitsTheSeatAndTheTotal) {
    // Backdrops and name-entry portraits step by one with the seat: character 5 has 74 and 98 for
    // seat 2, 75 and 99 for seat 3. The figure is 400 plus the character, whatever the seat. Place
    // 0x86 counts as 6, since the higher bits are ignored.
    const struct {
        uint8_t place;
        uint32_t seat;
        uint32_t character;
        int32_t backdrop, portrait, nameEntryPortrait;
    } kPlaces[] = {
        {0, 0, 0, 68, 400, 88},  {1, 3, 1, 79, 401, 103},   {2, 1, 2, 65, 402, 93},
        {3, 2, 6, 54, 406, 106}, {4, 0, 3, 80, 403, 108},   {5, 1, 4, 85, 404, 113},
        {6, 3, 5, 75, 405, 99},  {0x86, 2, 5, 74, 405, 98}, {7, 1, 0, 69, 400, 89},
    };
    for (const auto& c : kPlaces) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(ChallengePlaceCharacter(c.place), c.character);
        const uint32_t character = ChallengePlaceCharacter(c.place);
        EXPECT_EQ(RecordBackdrop(character, c.seat), c.backdrop);
        EXPECT_EQ(RecordFigure(character), c.portrait);
        EXPECT_EQ(RecordPortrait(character, c.seat), c.nameEntryPortrait);
    }
    // The title limits are exclusive: 70001 earns 379 but exactly 70000 falls to 380, and 30000
    // shares the lowest title with 0.
    const struct {
        uint32_t total;
        int32_t title;
    } kTotals[] = {{70001, 379}, {70000, 380}, {60001, 380}, {50001, 381}, {40001, 382},
                   {30001, 383}, {30000, 384}, {1, 384},     {0, 384}};
    for (const auto& c : kTotals)
        EXPECT_EQ(RecordTitle(c.total, 1), c.title) << c.total;
}

TEST_F(ChallengeRecords, WithNoSeatInTheTableTheMenuIsBackAfterFourFramesWithNothingShown) {
    SmSetArgWord(machine_, 0, 0);
    ASSERT_EQ(machine_->Enter(SCENE_CHALLENGE_RECORDS), 1u);
    // All four buttons stay down throughout, so the walk is shown to take one frame per unranked
    // seat even with buttons held.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        seats_[seat]->Hold(PAD_BUTTON1);
    for (uint32_t frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_CHALLENGE_RECORDS) << frame;
        // Argument word 0 is the seat to look at next, so it reads 1, 2 and 3 after the first
        // three frames. It is back at 0 when the menu is entered.
        EXPECT_EQ(SmGetArgWord(machine_, 0), frame);
        EXPECT_EQ(g_RecordsStep, RECORDS_STEP_LOOK);
    }
    Frame();
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_MINIGAME_MENU);
    EXPECT_EQ(SmGetArgWord(machine_, 0), 0u);
}

TEST_F(ChallengeRecords, EachRankedSeatIsShownUntilItsOwnButtonAndTheOthersArePassedOver) {
    // Ranks 4 and 0 put seats 1 and 3 in the table, while seats 0 and 2 keep NO_POSITION. The walk
    // thus meets both kinds of seat in turn.
    g_ChallengePlayers[1] = {4, 2, 41000};
    g_ChallengePlayers[3] = {0, 5, 71000};
    SmSetArgWord(machine_, 0, 0);
    ASSERT_EQ(machine_->Enter(SCENE_CHALLENGE_RECORDS), 1u);
    Frame();
    EXPECT_EQ(SmGetArgWord(machine_, 0), 1u) << "seat 0 has no position";
    EXPECT_EQ(g_RecordsStep, RECORDS_STEP_LOOK);
    Frame();
    EXPECT_EQ(g_RecordsStep, RECORDS_STEP_SHOWN);
    for (int other : {0, 2, 3})
        SeatPress(other, PAD_BUTTON1);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_CHALLENGE_RECORDS) << "another seat's button";
    Capture("seat1-result");
    SeatPress(1, PAD_BUTTON1);
    ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_NAME_ENTRY);
    // The name entry receives the same seat number the records were showing; the number moves on
    // to 2 when the entry is finished.
    EXPECT_EQ(SmGetArgWord(machine_, 0), 1u);
    // Cells 15, 4 and 11 are P, E and L. The third leaves the cursor on End, so the next Type
    // presses there without moving.
    for (uint32_t cell : {15u, 4u, 11u})
        Type(1, cell);
    EXPECT_EQ(Letters(), "PEL");
    Capture("seat1-typed");
    Type(1, NAME_CELL_END);
    ASSERT_GT(RunUntilScene(SCENE_CHALLENGE_RECORDS, 40), 0);
    EXPECT_EQ(SmGetArgWord(machine_, 0), 2u);
    Frame(); // seat 2 passed over
    Frame();
    EXPECT_EQ(g_RecordsStep, RECORDS_STEP_SHOWN) << "seat 3's screen";
    SeatPress(3, PAD_BUTTON1);
    ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_NAME_ENTRY);
    Type(3, NAME_CELL_END);
    ASSERT_GT(RunUntilScene(SCENE_MINIGAME_MENU, 40), 0) << "after seat 3 the menu";
    EXPECT_EQ(SmGetArgWord(machine_, 0), 0u);
}

TEST_F(ChallengeRecords, TheCursorWrapsAllFourWays) {
    // The grid has 9 columns and 5 rows, cells 0 to 44, with End last. Up from cell 0 gives 36,
    // left from there gives 44, and right from 44 returns to 36, in the same row.
    const struct {
        const char* what;
        std::vector<uint32_t> moves;
        uint32_t cell;
    } kCases[] = {
        {"up from row 0", {PAD_UP}, 36},
        {"down from row 4", {PAD_UP, PAD_DOWN}, 0},
        {"left from column 0", {PAD_LEFT}, 8},
        {"right from column 8", {PAD_LEFT, PAD_RIGHT}, 0},
        {"right from End", {PAD_UP, PAD_LEFT, PAD_RIGHT}, 36},
        {"down four rows and back up", {PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_UP}, 27},
        {"up and right in one frame", {PAD_UP | PAD_RIGHT}, 37},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EnterNameEntry(0);
        int moves = 0;
        for (uint32_t directions : c.moves) {
            SeatPress(0, 0, directions);
            // Two directions in one frame are two moves with two sounds: up and right from cell 0
            // pass through 36 to 37. Counting the bits gives the number of sounds to expect.
            moves += __builtin_popcount(directions);
        }
        EXPECT_EQ(g_NameGridIndex, c.cell);
        ANIMSEQ* cursor = Cursor();
        ASSERT_NE(cursor, nullptr);
        int32_t x, y;
        cursor->GetPosition(&x, &y);
        // Columns are 64 pixels apart and rows 63, so cell 37 (row 4, column 1) puts the cursor at
        // 73, 376.
        EXPECT_EQ(x, 9 + 64 * (int32_t)(c.cell % 9));
        EXPECT_EQ(y, 124 + 63 * (int32_t)(c.cell / 9));
        EXPECT_EQ(Effects(SOUND_MOVE), moves);
        EXPECT_EQ(Letters(), "___");
        // Each case needs a fresh entry, with the cursor at cell 0 and the name "___".
        machine_->Stop();
    }
}

TEST_F(ChallengeRecords, ButtonOneTypesStepsBackAndForthAndSoundsAsTheCellSays) {
    const uint32_t A = 0, B = 1, Z = 25, NINE = 35, BANG = 36;
    // voices counts spoken letters and digits, signs the sound of cells 36 to 41, and steps the
    // Back and Fwd moves that took effect. In "AZ_", A and B bring the position to 2, Back makes
    // it 1, and Z overwrites B and brings it to 2 again. In "\x16 _" the space ends the hex
    // escape.
    const struct {
        const char* what;
        std::vector<uint32_t> cells;
        const char* letters;
        uint32_t position;
        int voices, signs, steps;
    } kCases[] = {
        {"Back at 0 is silent", {NAME_CELL_BACK}, "___", 0, 0, 0, 0},
        {"a letter, a digit and a sign", {Z, NINE, BANG}, "Z9!", 3, 2, 1, 0},
        {"a character at 3 is only spoken", {A, A, A, B, BANG}, "AAA", 3, 4, 1, 0},
        {"Fwd at 3 is silent", {A, A, A, NAME_CELL_FORWARD}, "AAA", 3, 3, 0, 0},
        {"after Back a new one replaces", {A, B, NAME_CELL_BACK, Z}, "AZ_", 2, 3, 0, 1},
        {"Fwd skips a place", {NAME_CELL_FORWARD, B}, "_B_", 2, 1, 0, 1},
        {"the sign of code 22 and the space", {40, 41}, "\x16 _", 2, 0, 2, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EnterNameEntry(0);
        for (uint32_t cell : c.cells) {
            Type(0, cell);
            // A failed ASSERT inside Type leaves just Type, so the test has to stop itself here.
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(Letters(), c.letters);
        EXPECT_EQ(g_NamePosition, c.position);
        EXPECT_EQ(LetterVoices(0), c.voices);
        EXPECT_EQ(Effects(SOUND_SIGN), c.signs);
        EXPECT_EQ(Effects(SOUND_STEP), c.steps);
        EXPECT_EQ(g_NameEntryStep, NAME_STEP_TYPING);
        machine_->Stop();
    }
}

TEST_F(ChallengeRecords, TheThirdLetterTakesTheCursorToEndAndTheSeatsCharacterSpeaks) {
    // The place's character differs from the seat number and from character 0, so a voice chosen
    // by seat or by default would be noticed.
    g_ChallengePlayers[2] = {3, 6, 45000}; // place 6: character 5
    EnterNameEntry(2);
    Type(2, 25);
    EXPECT_EQ(Voices(5, 25 + 28), 1);
    EXPECT_EQ(Voices(0, 25 + 28), 0);
    Type(2, 26);
    SeatPress(2, PAD_BUTTON1);
    EXPECT_EQ(g_NameGridIndex, NAME_CELL_END);
    int32_t x, y;
    ASSERT_NE(Cursor(), nullptr);
    Cursor()->GetPosition(&x, &y);
    // End is row 4, column 8: 9 + 64 * 8 = 521 and 124 + 63 * 4 = 376.
    EXPECT_EQ(x, 521);
    EXPECT_EQ(y, 376);
    EXPECT_EQ(Letters(), "Z00");
    // The cursor is on End, where seat 2's own button would finish the entry.
    SeatPress(0, PAD_BUTTON1);
    EXPECT_EQ(g_NameEntryStep, NAME_STEP_TYPING) << "another seat's button";
}

TEST_F(ChallengeRecords, EndWritesTheEntryAtItsPositionAndKeepsUntypedUnderscores) {
    REGRECORD before;
    ASSERT_EQ(LoadRegRecord(&before), 1);
    // The marker in the fourth name byte shows later that the entry writes three letters and keeps
    // the byte after them.
    before.topTen[4].name[3] = 'q';
    ASSERT_EQ(SaveRegRecord(&before), 1);
    g_ChallengePlayers[1] = {4, 4, 43210}; // place 4: character 3
    EnterNameEntry(1);
    Type(1, 7);
    Type(1, NAME_CELL_END);
    EXPECT_EQ(g_NameEntryStep, NAME_STEP_ENDING);
    REGRECORD during;
    ASSERT_EQ(LoadRegRecord(&during), 1);
    EXPECT_EQ(memcmp(during.topTen, before.topTen, sizeof before.topTen), 0)
        << "nothing written before it closes";
    const int frames = RunUntilScene(SCENE_CHALLENGE_RECORDS, 40);
    ASSERT_GT(frames, 0);
    // The records resume at the seat after the one that typed.
    EXPECT_EQ(SmGetArgWord(machine_, 0), 2u);
    REGRECORD after;
    ASSERT_EQ(LoadRegRecord(&after), 1);
    const SCOREENTRY& e = after.topTen[4];
    EXPECT_EQ(e.score, 43210u);
    EXPECT_EQ(std::string((const char*)e.name, 4), "H__q");
    EXPECT_EQ(e.seat, 1u);
    EXPECT_EQ(e.character, 3u);
    // The write replaces one entry and neither sorts nor shifts the table: 43210 stays at position
    // 4 although the default score above it is 35000.
    for (int i = 0; i < 10; ++i) {
        if (i == 4) continue;
        EXPECT_EQ(memcmp(&after.topTen[i], &before.topTen[i], sizeof e), 0) << i;
    }
    EXPECT_EQ(Effects(SOUND_STEP), 1) << "as the cursor has closed";
}

TEST_F(ChallengeRecords, ARecordThatCannotBeWrittenLeavesALineAndTheScenesGoOn) {
    REGRECORD before;
    ASSERT_EQ(LoadRegRecord(&before), 1);
    // A directory now holds the name Data.tmp, so no ordinary file can be written under it and
    // saving the record fails.
    ASSERT_EQ(mkdir((home_ + "/registry/Data.tmp").c_str(), 0755), 0);
    g_ChallengePlayers[3] = {0, 1, 80000};
    EnterNameEntry(3);
    Type(3, 1);
    // The capture runs from the End press until the menu, as the write happens once the cursor has
    // closed and not at the press.
    testing::internal::CaptureStderr();
    Type(3, NAME_CELL_END);
    const int frames = RunUntilScene(SCENE_MINIGAME_MENU, 40);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_GT(frames, 0);
    EXPECT_NE(err.find("registry record cannot be written"), std::string::npos) << err;
    REGRECORD after;
    ASSERT_EQ(LoadRegRecord(&after), 1);
    EXPECT_EQ(memcmp(&after.topTen[0], &before.topTen[0], sizeof(SCOREENTRY)), 0);
}

TEST_F(ChallengeRecords, ACursorThatNeverClosesWritesTheEntryAfter450Frames) {
    const std::string data = MakeTestDir("ChallengeRecords.pausing-cursor");
    const std::string sampleSet = PELMUTTO_BUILD_DIR "/data";
    DIR* d = opendir(sampleSet.c_str());
    // If the directory did not open, the loop ends at once and closedir is not called.
    while (dirent* e = d ? readdir(d) : nullptr) {
        const std::string file = e->d_name;
        if (file == "." || file == "..") continue;
        // Links let the test add its own pack beside the usual data without writing into the
        // build's data directory.
        ASSERT_EQ(symlink((sampleSet + "/" + file).c_str(), (data + "/" + file).c_str()), 0);
    }
    if (d) closedir(d);
    ANIMWRITEENTRY pausing;
    pausing.frameCount = 2;
    pausing.imageIds = {0};
    // The pause stands between the two frames, so the animation stops on the first and does not
    // reach its end.
    pausing.records = {AnimPart(0, 0, 0, 0), AnimPause(0), AnimPart(1, 0, 0, 0)};
    // The cursor is animation 29, so the pack needs 30 members; all are the same pausing one.
    std::vector<std::vector<uint8_t>> members(30, AnimWriteEntry(pausing));
    ASSERT_TRUE(WriteBytesFile(data + "/pausing.dat", BuildPack(members, PACKOPTIONS())));
    // The data directory is switched before the pack is opened, because the pack is opened by
    // name. The home directory stays, and the registry record with it.
    PlatSetDirs(data.c_str(), home_.c_str());
    RESPACK pausingPack;
    pausingPack.Open("pausing.dat", 51200, 0);
    RESPACK* original = g_InterfacePack;
    // The name entry now takes its cursor from the pausing pack. The pack is local to this test,
    // so the global pointer is put back before the test ends.
    g_InterfacePack = &pausingPack;
    g_ChallengePlayers[0] = {9, 0, 6000};
    EnterNameEntry(0);
    // Wrapping up and then left reaches End in two presses, 0 to 36 to 44.
    SeatPress(0, 0, PAD_UP);
    SeatPress(0, 0, PAD_LEFT);
    // The press is made by hand because SeatPress would also run the release frame, which would
    // then be missing from the count of frames below.
    seats_[0]->Hold(PAD_BUTTON1);
    Frame();
    seats_[0]->Hold(0);
    EXPECT_EQ(g_NameEntryStep, NAME_STEP_ENDING);
    // The limit of 600 lies above the 450 frames expected, so an entry that waits too long gives a
    // wrong count or a failed run.
    const int frames = RunUntilScene(SCENE_CHALLENGE_RECORDS, 600);
    g_InterfacePack = original;
    EXPECT_EQ(frames, (int)MARKER_WAIT_FRAMES);
    REGRECORD after;
    ASSERT_EQ(LoadRegRecord(&after), 1);
    EXPECT_EQ(after.topTen[9].score, 6000u);
    // Stopped here and not left to TearDown, because pausingPack is destroyed when the test body
    // ends.
    machine_->Stop();
}
} // namespace
