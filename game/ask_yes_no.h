// A yes/no question in a character's message window, answered by one seat's controller or by
// any controller, in a frame loop of its own.
#pragma once
#include <cstdint>

// 1 for yes, 0 for no: text `textNumber` of character `character`'s bank, answered by seat
// `seat` (4 or more: any controller). Returns once answered.
int AskYesNo(uint32_t textNumber, uint32_t character, uint32_t seat);
