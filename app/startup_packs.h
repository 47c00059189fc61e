// The resource packs that start-up opens and shut-down closes: the image banks, animations,
// interface, tools, buildings, events, fonts, the nine text banks and the voice banks.
#pragma once

// "bitmaps.dat", opened before the blend tables and the logo.
void OpenBitmapsPack();
// Every other pack, after the logo: their results are not tested, since a pack that did not
// open fails each of its entries later.
void OpenRemainingPacks();
// The packs in shut-down order: the nine single packs, the text banks, the voice banks.
void CloseStartupPacks();
