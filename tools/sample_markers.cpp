// Which animations must carry which markers (0xFFFF: any one): effects, banners and new buildings
// (the lot tools' blows, the pose, the exchanges and the launcher's throw among them)
// apply at 111, a building coming down goes at its marker before the end, and
// the event column's takes switch their indicator to its plain look there; tool 36's failed
// outcome relies on Tools 88 having no 111, tool 35's companion leaves at the 111 of Tools 181, the
// tool card (27) ends plainly, and character 3's weekday action counts two plain ends. The walking
// rows, whose markers move and turn the figures, have rules of their own (the checker's).
#include "tools/sample_markers.h"

const MARKERRULE kMarkerRules[] = {
    {"anime.dat", 187, 187, 0, 0xFFFF},       {"anime.dat", 624, 624, 0, 0xFFFF},
    {"interface.dat", 15, 15, MARKER_HIT, 0}, {"interface.dat", 53, 56, MARKER_HIT, 0},
    {"Building.dat", 1, 3, MARKER_HIT, 0},    {"Building.dat", 5, 7, MARKER_HIT, 0},
    {"Building.dat", 9, 11, MARKER_HIT, 0},   {"Building.dat", 13, 16, MARKER_HIT, 0},
    {"Building.dat", 17, 17, 0xFFFF, 0},      {"Events.dat", 2, 2, MARKER_HIT, 0},
    {"Events.dat", 4, 4, MARKER_HIT, 0},      {"Events.dat", 18, 18, MARKER_HIT, 0},
    {"Events.dat", 16, 17, MARKER_HIT, 0},    {"Tools.dat", 27, 27, 0, MARKER_HIT},
    {"Tools.dat", 88, 88, 0, MARKER_HIT},     {"Tools.dat", 89, 89, MARKER_HIT, 0},
    {"Tools.dat", 28, 28, MARKER_HIT, 0},     {"Tools.dat", 33, 35, MARKER_HIT, 0},
    {"Tools.dat", 68, 68, MARKER_HIT, 0},     {"Tools.dat", 78, 78, MARKER_HIT, 0},
    {"Tools.dat", 80, 81, MARKER_HIT, 0},     {"Tools.dat", 91, 91, MARKER_HIT, 0},
    {"Tools.dat", 243, 262, MARKER_HIT, 0},   {"Tools.dat", 264, 264, MARKER_HIT, 0},
    {"Tools.dat", 57, 57, MARKER_HIT, 0}, // the ranking view's fade starts there
    {"Tools.dat", 41, 42, MARKER_HIT, 0},     {"Tools.dat", 55, 56, MARKER_HIT, 0},
    {"Tools.dat", 75, 75, MARKER_HIT, 0},     {"Tools.dat", 85, 85, MARKER_HIT, 0},
    {"Tools.dat", 263, 263, MARKER_HIT, 0},   {"Tools.dat", 181, 181, MARKER_HIT, 0},
};
const int kMarkerRuleCount = sizeof kMarkerRules / sizeof *kMarkerRules;
