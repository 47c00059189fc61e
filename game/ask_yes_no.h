// A yes/no question in a character's message window, answered by one seat's controller or by
// any controller, in a frame loop of its own. This file picks the text, the voice and the
// controller; the window itself (its two buttons' table, their focus animations, the click sound
// and the frame loop) is AskInFaceWindow of players/player_speech.cpp, because the players'
// message windows run the same loop and a player's own question in play uses the same buttons.
#pragma once
#include <cstdint>

// 1 for yes, 0 for no: text `textNumber` of character `character`'s bank, answered by seat
// `seat` (4 or more: any controller). Returns once answered.
int AskYesNo(uint32_t textNumber, uint32_t character, uint32_t seat);
