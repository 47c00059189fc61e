// The events' sample wording: the descriptions of text bank 2 (each opening with the event's
// name, some of them pieces that the game joins around a tool name or an amount) and the lines
// the characters say when an event hits them.
#pragma once
#include <string>

enum : int { SAMPLE_EVENT_TEXT_COUNT = 51 };

// Entry n of text bank 2.
std::string SampleEventText(int n);
// Entry n of a character's own bank when it is one of the event lines; empty otherwise.
std::string SampleEventLine(int n);
