// Site 1, the part of the board a small figure may enter: the rule that lets a player in, and
// the square object whose animation opens it.
#pragma once
#include <cstdint>

class MAPOBJ;
class PLAYER;

// The square object of the first square of site area 1 that has one, or null.
MAPOBJ* FindSite1Object();
// Whether the player, standing where it stands, goes into site 1: outside it, on a square of
// site area 1, with a small figure, nobody in play poorer than it, and a site that can open.
int CanEnterSite1(const PLAYER* player);
