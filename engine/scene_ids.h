// The ids of the front-end scenes and the mini-game scenes of the scene machine.
#pragma once
#include <cstdint>

enum : uint32_t {
    SCENE_DEVICE_TEST = 10,
    SCENE_TITLE = 100,
    SCENE_BOARD_MENU = 110,
    SCENE_MINIGAME_MENU = 120,
    SCENE_CONTROLLER_SETUP = 130,
    SCENE_BEST_RECORD = 140,
    SCENE_EMPTY = 150,
    SCENE_NEWGAME_INTRO = 200,
    SCENE_LOAD_SLOTS = 210,
    SCENE_LOAD_GAME = 211,
    SCENE_PLAYER_SELECT = 220,
    SCENE_TO_MAP_SELECT = 230,
    SCENE_MAP_SELECT = 240,
    SCENE_GAME_START = 250,
    SCENE_BOARD_GAME = 260,
    SCENE_WINNER = 270,
    SCENE_ENDING = 280,
    SCENE_GAME_OVER = 290,
    SCENE_RANKING = 300,
    SCENE_RECORDS = 320,
    SCENE_MINIGAME_PICKER = 400,
    SCENE_MINIGAME_FREEPLAY = 410,
    SCENE_CHALLENGE = 420,
    SCENE_CHALLENGE_RECORDS = 430,
    SCENE_NAME_ENTRY = 440,
};

// Game modes passed in word 0 of the scene arguments.
enum : uint32_t {
    GAMEMODE_BOARD = 0,
    GAMEMODE_CHALLENGE = 1,
    GAMEMODE_FREEPLAY = 2,
};
