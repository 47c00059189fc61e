// Which animations must carry which markers: effects, banners and new buildings apply at 111;
// tool 36's failed outcome relies on Tools 88 having no 111, and character 3's weekday action
// counts two plain ends. The walking rows, whose markers move and turn the figures, have rules
// of their own (the checker's).
#include "tools/sample_markers.h"

const int kCharacterRowsNormal[CHARACTER_ROWS][7] = {
    {0, 8, 16, 12, 212, 284, 328},      {40, 79, 115, 151, 188, 260, 304},
    {44, 103, 139, 175, 216, 288, 332}, {51, 20, 28, 24, 220, 292, 336},
    {236, 91, 127, 163, 200, 272, 316}, {232, 83, 119, 155, 192, 264, 308},
    {244, 99, 135, 171, 208, 280, 324}, {240, 95, 131, 167, 204, 276, 320},
    {4, 87, 123, 159, 196, 268, 312},   {248, 107, 143, 179, 224, 296, 340},
    {252, 111, 147, 183, 228, 300, 344}};
// Row 8 of the small set repeats row 3.
const int kCharacterRowsSmall[CHARACTER_ROWS][7] = {
    {32, 404, 444, 484, 524, 564, 604},  {348, 384, 424, 464, 504, 544, 584},
    {368, 408, 448, 488, 528, 568, 608}, {372, 412, 452, 492, 532, 572, 612},
    {356, 392, 432, 472, 512, 552, 592}, {352, 388, 428, 468, 508, 548, 588},
    {364, 400, 440, 480, 520, 560, 600}, {360, 396, 436, 476, 516, 556, 596},
    {372, 412, 452, 492, 532, 572, 612}, {376, 416, 456, 496, 536, 576, 616},
    {380, 420, 460, 500, 540, 580, 620}};

const MARKERRULE kMarkerRules[] = {
    {"anime.dat", 187, 187, 0, 0xFFFF},       {"anime.dat", 624, 624, 0, 0xFFFF},
    {"interface.dat", 15, 15, MARKER_HIT, 0}, {"interface.dat", 53, 56, MARKER_HIT, 0},
    {"Building.dat", 1, 3, MARKER_HIT, 0},    {"Building.dat", 5, 7, MARKER_HIT, 0},
    {"Building.dat", 9, 11, MARKER_HIT, 0},   {"Building.dat", 13, 16, MARKER_HIT, 0},
    {"Events.dat", 2, 2, MARKER_HIT, 0},      {"Events.dat", 4, 4, MARKER_HIT, 0},
    {"Events.dat", 18, 18, MARKER_HIT, 0},    {"Tools.dat", 88, 88, 0, MARKER_HIT},
    {"Tools.dat", 89, 89, MARKER_HIT, 0},     {"Tools.dat", 28, 28, MARKER_HIT, 0},
    {"Tools.dat", 33, 35, MARKER_HIT, 0},     {"Tools.dat", 68, 68, MARKER_HIT, 0},
    {"Tools.dat", 78, 78, MARKER_HIT, 0},     {"Tools.dat", 80, 81, MARKER_HIT, 0},
    {"Tools.dat", 91, 91, MARKER_HIT, 0},     {"Tools.dat", 243, 262, MARKER_HIT, 0},
    {"Tools.dat", 264, 264, MARKER_HIT, 0},
};
const int kMarkerRuleCount = sizeof kMarkerRules / sizeof *kMarkerRules;
