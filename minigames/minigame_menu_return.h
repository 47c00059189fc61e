// The hand-back from the challenge's scenes to the mini-game menu.
#pragma once

class STATEMACHINE;

// Fades out, redraws the menus' backdrop and resumes the mini-game menu as the scenes' parent,
// with word 0 cleared.
void ReturnToMiniGameMenu(STATEMACHINE* machine);
