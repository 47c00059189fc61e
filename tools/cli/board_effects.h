// The viewer's seat 0 holding effects: two tools in its fan and lasting events of both groups
// in its event column, so that a person sees the icons, badges and day digits.
#pragma once

// Needs the seated players, the tool and event packs and the clock (the column's waits).
void GiveBoardSeatEffects();
