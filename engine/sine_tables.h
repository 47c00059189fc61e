// The sine and ease tables, one entry per degree.
#pragma once

enum : int { SINE_TABLE_SIZE = 360 };

// sin(i degrees).
extern float g_SineTable[SINE_TABLE_SIZE];
// (sin(((i mod 180) + 270) degrees) + 1) / 2: rises smoothly from 0 to 1 over each 180 entries.
extern float g_EaseTable[SINE_TABLE_SIZE];

void BuildSineTables();
