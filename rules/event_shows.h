// What the event kinds share when they act: a kind's line said by a player, the reach and block
// tests a player meets with their alerts, the hand-out of an event to the further players, the
// loop of an instant event over its players, and the shows of money won and lost on a square.
#pragma once
#include <cstdint>

#include "rules/event_kind_table.h"

class EVENTOBJ;
class PLAYER;

enum : uint32_t {
    EVENT_VOICE_CATEGORY = 3, // the voice samples of the events' lines
    EVENT_COINS_ANIMATION = 48,
    EVENT_LOSS_ANIMATION = 49,
    EVENT_ACTION_CHEER = 5,
    EVENT_ACTION_DISMAY = 6,
    EVENT_OWN_TEXT_BANK = 3, // a character's own texts are this bank + its id
};

// The player says the line (a voice sample and an entry of its character's own text bank);
// a line without a sample says nothing.
void SayEventLine(PLAYER* player, EVENTLINE line);
// Whether events of the group reach the player; when not, the effect that keeps them off
// plays its alert (ACTION_EVENTS_REACH first, then the group's block status).
int PassesReachAndBlock(const EVENTOBJ* event, PLAYER* player);
// The player's figure, status and icons brought up to date, and the terrain redrawn.
void RefreshEventPlayer(PLAYER* player, uint32_t showIcons);

// Called for a further player before anything else (skip: 1 passes it over silently) and just
// before it says the line of its new object.
struct FURTHERRULE {
    int (*skip)(PLAYER* player);
    void (*before)(PLAYER* player);
};
// Every other player in the game that the reach, block and conflict tests let through gets a
// new object of the event's kind and says its line; the drawer is refreshed at the end.
void HandToFurtherPlayers(const EVENTOBJ* event, PLAYER* drawer, const FURTHERRULE& rule);

// How an instant event's loop tests its players: with the alerts of the reach and block tests,
// or with the base reach test alone and no reaction.
enum : uint32_t { LOOP_ALERTS = 0, LOOP_SILENT = 1 };
typedef void (*EVENTACT)(EVENTOBJ* event, PLAYER* player);
// The first player, then (withOthers) seats 0..3 without it; each player in the game that
// passes the tests is acted on between its icons shown and hidden. The drawer's icons are
// hidden first and shown at the end.
void RunEventLoop(EVENTOBJ* event, PLAYER* drawer, PLAYER* first, int withOthers, uint32_t tests,
                  EVENTACT act);

// The amount's label (glyph set 0 or 1) and a one-shot animation put on the player's square
// and handed to the board, which then counts two more busy objects.
void PutAmountOnSquare(PLAYER* player, int32_t amount, uint32_t animation, int glyphSet);
// Money won: the coins and the amount on the square, the figure cheers, the line is said.
void ShowMoneyGain(PLAYER* player, int32_t amount, EVENTLINE line);
// Money lost (or a tax): the amount and the animation on the square, the figure's dismay, the
// line said and the event handed to the player (a tool-34 holder is paid its price there).
void ShowMoneyLoss(EVENTOBJ* event, PLAYER* player, float amount, int glyphSet, EVENTLINE line);
