// Map sources: a board as a person writes it, a few keyed lines and a grid of one character per
// square and layer, compiled into the map writer's records.
//
//   // a comment                   (outside the grids)
//   name Harbour Town              shown on the map's preview
//   elements 0                     the element set, "mapElem0000.dat"
//   size 48 40 1                   width, height, layers
//   origin 14 17                   the square at the first view's top corner
//   start SEAT X Y FACING          seats 0..3; facings up, down, left, right (y-1, y+1, x-1, x+1)
//   site3 X Y FACING               where the site-3 warp puts a player, and its facing
//   site1 ENTRYX ENTRYY EXITX EXITY
//   region N X0 Y0 X1 Y1           0 play area, 1 site 1, 2 free, 3 site 3
//   runner XMIN XMAX FARY          ambient figures, each line turning one on
//   mover STARTX ENDX ROWY
//   patrol X0 Y0 X1 Y1
//   shuttle XMIN XMAX FARY
//   items N                        square items scattered at the start
//   shop X Y buy A-B:PRICE[+STEP] ... sell A-B:PRICE[+STEP] ...   tools A..B, prices rising
//   building X Y CODE [flat]       a building picture on a ground square, over its legend
//   layer N                        then `height` rows of `width` characters (rows of an upper
//                                  layer may stop early: the rest is nothing)
//
// The legend (tiles, buildings and animations of the sample element sets):
//   ' ' nothing   . grass   ~ water   : sand   _ rail   o paving   * site paving
//   # road   = road where no item falls   H bridge deck (no items)
//   r roll again   w random warp   s warp to site 3   + bonus   - fine   f fine jackpot
//   j rent jackpot   ? event
//   1..6 a lot of price 100..600   9 a dear lot of 900   $ one of 1200
//   B bank   T U tool shops   M N mini-games   A V animation squares (fountain, rocket)
//   G site 1's gate   % rippling water   ! a flag
//   t tree  p pine  k rock  b bush  F flower bed  O fountain  S statue  l lamp  h hut
//   W windmill  L lighthouse  c bench  y haystack  i signpost
// Roads take the tile of their shape (a straight road's lane marks, a junction, one lane of a
// road two squares wide); a square of an upper layer makes the ground square below name it as
// the square's top layer.
#pragma once
#include <string>
#include <vector>

#include "tools/map_writer.h"

struct MAPSOURCE {
    std::string name;
    MAPWGRID grid;
    MAPWHEADER header;
    std::vector<MAPWSHOP> shops;
};

// Compiles `text`; false with "line N: what is wrong" in `error`.
bool CompileMapSource(const std::string& text, MAPSOURCE* map, std::string* error);
