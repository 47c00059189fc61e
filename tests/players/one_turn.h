// Test helper: the first turn of the driver's game played with the money ledger listening, up
// to the start of the next turn, or to the game's end (a game of one player, or of computer
// players but four, ends at its first game day).
#pragma once
#include "tests/players/money_audit.h"
#include "tests/players/turn_driver.h"

// The frames of the first turn, or -1 when it did not end within `limit`.
inline int PlayFirstTurn(TURNDRIVER& driver, MONEYAUDIT& audit, int limit = 5000) {
    const uint32_t next = driver.TurnsStarted() + 2; // this turn's start and the next one's
    driver.Begin();
    int frames = 0;
    while (driver.TurnsStarted() < next && !driver.gameOver && frames < limit) {
        driver.Frame();
        audit.Checkpoint();
        ++frames;
    }
    return driver.TurnsStarted() < next && !driver.gameOver ? -1 : frames;
}
