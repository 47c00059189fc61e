// The check of a saved game's globals record against what the game itself writes: the seats,
// the map, the game length, the floats, the two dates and the days between them, and every
// setting and counter of the economy, the controllers and the player select.
#pragma once

struct LOADNOTE;
struct SAVEHEADER;
struct SAVEGLOBALS;

// 1 when every field of `globals` holds a value the game writes (the header's date and map
// agree with it); else 0 with the reason, which names the field.
int CheckSaveGlobals(const SAVEHEADER& header, const SAVEGLOBALS& globals, LOADNOTE* note);
