// The play scene's observer pointer.
#include "game/play_scene_observer.h"

PLAYSCENEOBSERVER* g_PlaySceneObserver = nullptr;
