// The challenge scene's steps: each game made, run and summed; the board with its slide, its
// move to the rows and the question with its two blinking options; the final screen; and the
// ranking into the registry record. A game that cannot be made counts as played with nothing
// added, and its board follows.
#include "minigames/challenge_scene.h"

#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/controller.h"
#include "engine/layer_pictures.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "minigames/challenge_board.h"
#include "minigames/challenge_ranking.h"
#include "minigames/minigame.h"
#include "minigames/minigame_maker.h"
#include "minigames/minigame_menu_return.h"
#include "minigames/minigame_palette_cycles.h"
#include "minigames/scenes.h"
#include "players/game_choices.h"

// Runs the challenge as a step machine: Update calls one function per frame according to
// g_ChallengeStep, and that function sets the next step when its part is over. Play makes and runs
// a game, EndGame folds its results into the base totals, and SlideIn, Reorder, Ask and Choose
// work the board between games. Choose then leads back to Play, out to the menu or to the final
// screen, from which Final ranks the seats and asks for the records scene. Pictures, animations
// and cycles are held in s_scene, and Exit can release them from whichever step the scene has
// reached.
uint32_t g_ChallengeIndex = 0;
MINIGAME* g_ChallengeGame = nullptr;
uint8_t g_ChallengeStep = CHALLENGE_STEP_PLAY;
uint32_t g_ChallengeBaseTotals[SEAT_COUNT] = {};
uint32_t g_ChallengeSorted[SEAT_COUNT] = {};
uint32_t g_ChallengeChoice = CHALLENGE_GO_ON;
uint32_t g_ChallengeBlink = 0;
uint32_t g_ChallengeBestSeat = 0;
uint32_t g_ChallengeBestTotal = 0;
REGRECORD g_ChallengeRecord = {};
uint32_t g_ChallengeRankOwner[REGRECORD_TOP_COUNT] = {};
CHALLENGEMAKER g_ChallengeMaker = MakeMiniGame;

namespace challenge_scene {
enum : int32_t {
    GAME_TRACK = 5,
    FINAL_TRACK = 4,
    FIRST_TITLE = 126, // + game, of "bitmaps.dat"
    BOARD_BACKDROP = 54,
    HEADING = 626, // of "sprite2.dat"
    HEADING_X = 165,
    HEADING_Y = 16,
    QUESTION = 65, // of "interface.dat"
    QUESTION_X = 240,
    QUESTION_Y = 363,
    OPTION_Y = 404,
    FINAL_BACKGROUND = 123,
    CURTAIN = 50,
    CONFETTI = 51,
    BANNER = 52,
    CURTAIN_DELAY = 35,
    BANNER_DELAY = 40,
    PORTRAIT = 400, // + character, of "sprite2.dat"
    PORTRAIT_X = 191,
    PORTRAIT_Y = 81,
    FINAL_CYCLE_FIRST = 0xE0,
    FINAL_CYCLE_LAST = 0xE7,
    CYCLE_DELAY = 3,
};

// Option 0 goes on, option 1 leaves: the plain picture, the first of eight lit ones, the x.
const int32_t kOption[2][3] = {{709, 710, 253}, {718, 719, 324}};

// Indexes into the sprites of CHALLENGESCENE.
enum : int { CURTAIN_SPRITE = 0, CONFETTI_SPRITE = 1, BANNER_SPRITE = 2 };

// What the scene holds on screen between frames. Enter resets it as a whole, so anything it still
// owns has to be released before then, which is Exit's work.
struct CHALLENGESCENE {
    int cycles[MINIGAME_SCENE_CYCLES];
    // Guards the handles in cycles: they are removed only if Enter has added them.
    bool cycling;
    int finalCycle; // -1 until the final screen adds it
    ANIMSEQ* question;
    PICTURE* options[2];
    ANIMSEQ* sprites[3]; // the final screen's 50, 51 and 52
    PICTURE* portrait;
    MARKERWAIT endWait; // for the question's or the curtain's end marker
    // Latches the end of the curtain, so that Final asks endWait no more once it has been over.
    bool curtainEnded;
};

CHALLENGESCENE s_scene;

// The end marker came, or it has been waited for as long as a marker wait may.
bool EndCame(ANIMSEQ* a, const char* what) {
    // Over turns true in both cases; GaveUp then tells a real end from a wait that ran out, and
    // only the latter is reported.
    if (!s_scene.endWait.Over(a)) return false;
    if (s_scene.endWait.GaveUp())
        fprintf(stderr, "Challenge: %s did not end; the scene goes on\n", what);
    return true;
}

// A full-screen picture of "bitmaps.dat" into the upper full-screen picture; its palette made
// the source palette when asked, else dropped.
void LoadBackdrop(int32_t id, bool setPalette) {
    // The pixels go straight into g_Backdrop1 and the returned palette is this function's to
    // release. A missing g_Backdrop1 takes the same path as an entry that does not load, message
    // included.
    uint8_t* palette = g_Backdrop1 ? LoadPcxPack(g_BitmapsPack, id, g_Backdrop1, 0, 0, 0) : nullptr;
    if (!palette) fprintf(stderr, "Challenge: bitmaps.dat entry %d does not load\n", (int)id);
    if (palette && setPalette) PalSetPalette((const PALETTE*)palette);
    MemFree(palette);
}

// Returns only after the fade has been waited for, so callers can change the screen's pictures
// while it is dark.
void FadeOut() {
    PalFadeOut();
    PalWaitFade();
}

void DropQuestion() {
    DropLayerSprite(&s_scene.question);
    DropLayerPicture(&s_scene.options[0]);
    DropLayerPicture(&s_scene.options[1]);
}

void DropFinalScreen() {
    for (ANIMSEQ*& a : s_scene.sprites)
        DropLayerSprite(&a);
    DropLayerPicture(&s_scene.portrait);
}

// Clearing the pointer is what lets Play make the next game, and it makes a second call harmless
// to the first one's work.
void DropGame() {
    if (!g_ChallengeGame) return;
    g_ChallengeGame->Stop();
    delete g_ChallengeGame;
    g_ChallengeGame = nullptr;
}

// A prize the game has not written yet (-1) counts as nothing.
int32_t GameResult(uint32_t seat) {
    if (!g_ChallengeGame) return 0;
    const int32_t prize = g_ChallengeGame->GetPrize(seat);
    // Only the prize is held at 0 or above; the bonus is added as it comes. A prize of -1 with a
    // bonus of 50 gives 50.
    return (prize > 0 ? prize : 0) + g_ChallengeGame->GetBonus(seat);
}

void Enter() {
    // A game left over from before goes first, while its pointer is still held.
    DropGame();
    s_scene = CHALLENGESCENE{};
    // The reset above leaves 0, which would pass the >= 0 tests as a cycle to remove.
    s_scene.finalCycle = -1;
    g_ChallengeStep = CHALLENGE_STEP_PLAY;
    // Both totals start from zero: Play adds to the base total and writes the sum to the player's
    // total.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_ChallengeBaseTotals[seat] = g_ChallengePlayers[seat].total = 0;
    ClearMenuBackdrops();
    FadeOut();
    LoadBackdrop(FIRST_TITLE, true);
    PalFadeIn();
    g_ChallengeIndex = 0;
    AddMiniGameCycles(s_scene.cycles);
    s_scene.cycling = true;
}

// The game's results into the totals, the board's panels sliding in, the game gone.
void EndGame() {
    int32_t results[SEAT_COUNT];
    uint8_t places[SEAT_COUNT];
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        // The results must be read before DropGame below, since GameResult gives 0 once the game
        // is gone.
        results[seat] = GameResult(seat);
        // The player's total already includes this game, so it becomes the base for the next one.
        // With a base of 1000, a prize of 300 and a bonus of 50, Play left 1350 in the total, and
        // 1350 is the new base.
        g_ChallengeBaseTotals[seat] = g_ChallengePlayers[seat].total;
        places[seat] = g_ChallengePlayers[seat].place;
    }
    g_ChallengeStep = CHALLENGE_STEP_SLIDE_IN;
    ShowChallengePanels(results, g_ChallengeBaseTotals, places);
    if (g_Backdrop1) UpdatePictureBackup(g_Backdrop1);
    DropGame();
}

void Play() {
    // No game is held on the first frame of each round; the music and the making happen then, and
    // later frames go straight to Run.
    if (!g_ChallengeGame) {
        PlayCDMusic(GAME_TRACK, CD_REPEAT_FLAG);
        g_ChallengeGame = g_ChallengeMaker ? g_ChallengeMaker(g_ChallengeIndex, 1) : nullptr;
        if (!g_ChallengeGame) {
            fprintf(stderr, "Challenge: game %u is not made; it counts 0 for every seat\n",
                    g_ChallengeIndex);
            // With no game to add anything, the totals fall back to the base, and EndGame carries
            // them over unchanged.
            for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
                g_ChallengePlayers[seat].total = g_ChallengeBaseTotals[seat];
            // There is no game to call back at its closing, so the board's backdrop is drawn by a
            // direct call before EndGame puts the panels on it.
            MiniGameChallengeCallback(1, nullptr);
            EndGame();
            return;
        }
        g_ChallengeGame->Start();
        g_ChallengeGame->SetFinishCallback(MiniGameChallengeCallback, nullptr);
    }
    const int finished = g_ChallengeGame->Run();
    // The total is worked out afresh from the base each frame rather than added to, so a result
    // that is read on many frames still counts once. The unsigned sum also takes a negative
    // result: 1000 and -50 give 950.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_ChallengePlayers[seat].total = g_ChallengeBaseTotals[seat] + (uint32_t)GameResult(seat);
    if (finished) EndGame();
}

void SlideIn() {
    // Stays in this step, one call per frame, until the panels report that they have arrived.
    if (!SlideChallengePanels()) return;
    uint8_t rows[SEAT_COUNT];
    ChallengeBoardRows(g_ChallengeBaseTotals, g_ChallengeSorted, rows);
    // During the board, rank holds the seat's row; Reorder reads it back on every frame of the
    // move.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_ChallengePlayers[seat].rank = rows[seat];
    // The move to the rows starts its own count of frames.
    g_ChallengeBoard.frame = 0;
    g_ChallengeStep = CHALLENGE_STEP_REORDER;
}

void Reorder() {
    uint8_t rows[SEAT_COUNT];
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        rows[seat] = g_ChallengePlayers[seat].rank;
    if (!MoveChallengePanels(rows)) return;
    SettleChallengePanels();
    g_ChallengeChoice = CHALLENGE_GO_ON;
    s_scene.question =
        ShowLayerSprite(QUESTION, ANIM_FLAG_KEEP, QUESTION_X, QUESTION_Y, ANIM_MODE_HOLD);
    // The one wait is shared with the final screen's curtain, so it is restarted for each
    // animation it watches.
    s_scene.endWait.Restart();
    g_ChallengeBlink = 0;
    g_ChallengeStep = CHALLENGE_STEP_ASK;
}

void Ask() {
    if (!EndCame(s_scene.question, "the question")) return;
    // Option 0 appears lit and option 1 plain, matching the CHALLENGE_GO_ON that Reorder has set.
    s_scene.options[0] = ShowBankPicture(g_Sprite2Pack, kOption[0][1], kOption[0][2], OPTION_Y);
    s_scene.options[1] = ShowBankPicture(g_Sprite2Pack, kOption[1][0], kOption[1][2], OPTION_Y);
    g_ChallengeStep = CHALLENGE_STEP_CHOOSE;
}

// The old picture is dropped before its pointer is overwritten, or it could no longer be released.
void ReplaceOption(uint32_t option, int32_t id) {
    DropLayerPicture(&s_scene.options[option]);
    s_scene.options[option] = ShowBankPicture(g_Sprite2Pack, id, kOption[option][2], OPTION_Y);
}

void NextGame() {
    ClearMenuBackdrops();
    // g_ChallengeIndex still names the game just played, hence the + 1: after game 0 this loads
    // entry 127, the title of game 1. The palette in force is kept.
    LoadBackdrop(FIRST_TITLE + (int32_t)g_ChallengeIndex + 1, false);
    g_ChallengeStep = CHALLENGE_STEP_PLAY;
    ++g_ChallengeIndex;
}

void ShowFinalScreen() {
    CHALLENGESCENE& s = s_scene;
    // The whole screen is exchanged in the dark; PalFadeIn at the end shows it.
    FadeOut();
    uint32_t totals[SEAT_COUNT];
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        totals[seat] = g_ChallengePlayers[seat].total;
    g_ChallengeBestSeat = ChallengeBestSeat(totals);
    g_ChallengeBestTotal = totals[g_ChallengeBestSeat];
    if (g_Backdrop1) ClearPicture(g_Backdrop1);
    LoadBackdrop(FINAL_BACKGROUND, false);
    s.sprites[CURTAIN_SPRITE] = NewMenuAnimation(CURTAIN, ANIM_FLAG_KEEP, 0, 0, CURTAIN_DELAY, -1);
    const uint8_t place = g_ChallengePlayers[g_ChallengeBestSeat].place;
    // A place outside the character select has no character to show, so the final screen goes
    // without a portrait.
    if ((place & CHALLENGE_PLACE_MASK) < SELECT_PLACES)
        s.portrait =
            ShowBankPicture(g_Sprite2Pack, PORTRAIT + (int32_t)ChallengePlaceCharacter(place),
                            PORTRAIT_X, PORTRAIT_Y);
    s.sprites[BANNER_SPRITE] = ShowLayerSprite(BANNER, ANIM_FLAG_KEEP, 0, 0, ANIM_MODE_HOLD);
    s.sprites[BANNER_SPRITE]->SetDelay(BANNER_DELAY);
    s.sprites[CONFETTI_SPRITE] = ShowLayerSprite(CONFETTI, ANIM_FLAG_KEEP, 0, 0, ANIM_MODE_LOOP);
    s.finalCycle = PalAddCycle(FINAL_CYCLE_FIRST, FINAL_CYCLE_LAST, CYCLE_DELAY);
    // A negative number means that no cycle was added; Exit makes the same test before removing
    // it.
    if (s.finalCycle >= 0) PalStartCycle(s.finalCycle);
    s.endWait.Restart();
    s.curtainEnded = false;
    g_ChallengeStep = CHALLENGE_STEP_FINAL;
    PlayCDMusic(FINAL_TRACK, CD_REPEAT_FLAG);
    PalFadeIn();
}

void Choose(STATEMACHINE* machine) {
    uint32_t directions = 0, buttons = 0;
    // Without a controller both words stay 0: the lit option goes on blinking and nothing is
    // chosen.
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetDirectionsEx(&directions);
        g_AnyController->GetButtonsEx(&buttons);
    }
    const uint32_t before = g_ChallengeChoice;
    // A direction counts only if it leads away from the current option, so holding it does not
    // switch back and forth.
    if ((directions & PAD_LEFT) && g_ChallengeChoice == CHALLENGE_LEAVE)
        g_ChallengeChoice = CHALLENGE_GO_ON;
    else if ((directions & PAD_RIGHT) && g_ChallengeChoice == CHALLENGE_GO_ON)
        g_ChallengeChoice = CHALLENGE_LEAVE;
    // The other option is 1 - chosen because the two choices are numbered 0 and 1.
    const uint32_t chosen = g_ChallengeChoice, other = 1 - chosen;
    // The lit option gets a new picture every frame: 710 to 717 for going on, 719 to 726 for
    // leaving. The plain one is drawn again only when the choice has moved.
    ReplaceOption(chosen, kOption[chosen][1] + (int32_t)g_ChallengeBlink);
    if (chosen != before) ReplaceOption(other, kOption[other][0]);
    g_ChallengeBlink = (g_ChallengeBlink + 1) % CHALLENGE_BLINKS;
    if (!(buttons & PAD_BUTTON1)) return;
    DropQuestion();
    if (chosen == CHALLENGE_LEAVE)
        ReturnToMiniGameMenu(machine);
    else if (g_ChallengeIndex + 1 >= CHALLENGE_GAMES)
        ShowFinalScreen();
    else
        NextGame();
}

// The human seats' totals into the top ten. A record that does not read leaves the one held
// (all zero before the first read), which is ranked and written all the same.
void RankTheSeats() {
    // Loading comes before ranking because it fills the very record that the new totals are
    // entered into and that is then saved.
    if (!LoadRegRecord(&g_ChallengeRecord))
        fprintf(stderr, "Challenge: the registry record does not read; the scores held are "
                        "ranked\n");
    RankChallengeSeats(&g_ChallengeRecord, g_ChallengePlayers, g_ChallengeRankOwner);
    if (!SaveRegRecord(&g_ChallengeRecord))
        fprintf(stderr, "Challenge: the best scores could not be written\n");
}

void Final(STATEMACHINE* machine) {
    // Buttons are not read until the curtain has ended or its wait has run out.
    if (!s_scene.curtainEnded && !EndCame(s_scene.sprites[CURTAIN_SPRITE], "the curtain")) return;
    s_scene.curtainEnded = true;
    bool pressed = false;
    // Button 1 on the controller of any slot is enough; empty slots are passed over.
    for (CONTROLLER* pad : g_SlotControllers) {
        if (!pad) continue;
        uint32_t buttons = 0;
        pad->Poll();
        pad->GetButtonsEx(&buttons);
        pressed = pressed || (buttons & PAD_BUTTON1);
    }
    if (!pressed) return;
    FadeOut();
    machine->request = SM_REQ_CHANGE;
    machine->nextId = SCENE_CHALLENGE_RECORDS;
    // Word 0 is the seat at which the records scene starts, so it begins with seat 0.
    SmSetArgWord(machine, 0, 0);
    RankTheSeats();
}

void Update(STATEMACHINE* machine) {
    machine->request = 0;
    switch (g_ChallengeStep) {
    case CHALLENGE_STEP_PLAY: Play(); break;
    case CHALLENGE_STEP_SLIDE_IN: SlideIn(); break;
    case CHALLENGE_STEP_REORDER: Reorder(); break;
    case CHALLENGE_STEP_ASK: Ask(); break;
    case CHALLENGE_STEP_CHOOSE: Choose(machine); break;
    case CHALLENGE_STEP_FINAL: Final(machine); break;
    default: break;
    }
}

// Whatever is left goes: a game still running (the window closed), the question and its
// options, the panels, the final screen and the colour cycles.
void Exit() {
    // The scene can be left from any step, so each part is released whether or not that step had
    // made it; the flag and the -1 guard the cycles.
    CHALLENGESCENE& s = s_scene;
    DropGame();
    DropQuestion();
    DropChallengePanels();
    DropFinalScreen();
    if (s.cycling) RemoveMiniGameCycles(s.cycles);
    s.cycling = false;
    if (s.finalCycle >= 0) PalRemoveCycle(s.finalCycle);
    s.finalCycle = -1;
}
} // namespace challenge_scene

uint32_t MiniGameChallengeCallback(uint32_t code, PLAYER*) {
    // Play also calls this itself with 1 when a game could not be made.
    if (code != 1) return 1;
    ClearMenuBackdrops();
    LoadBackdrop(challenge_scene::BOARD_BACKDROP, false);
    PICTURE* heading = LoadPackPicture(g_Sprite2Pack, challenge_scene::HEADING);
    if (!heading)
        fprintf(stderr, "Challenge: picture %d of sprite2.dat does not load\n",
                challenge_scene::HEADING);
    // The heading is copied into the backdrop's own pixels, so the loaded picture can be released
    // right afterwards.
    if (heading && g_Backdrop1)
        BlitPictureAt(heading, g_Backdrop1, challenge_scene::HEADING_X, challenge_scene::HEADING_Y);
    FreePicture(heading);
    // The backup is taken after the heading is drawn, so that it includes it.
    if (g_Backdrop1) UpdatePictureBackup(g_Backdrop1);
    return 1;
}

uint32_t SceneChallenge(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: challenge_scene::Enter(); break;
    case SM_PHASE_UPDATE: challenge_scene::Update(machine); break;
    case SM_PHASE_EXIT: challenge_scene::Exit(); break;
    default: break;
    }
    return 1;
}
