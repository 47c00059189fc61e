// The ambient figures' animations in "anime.dat": the kite flyer and its kite (256..259), the
// train's engine, coach, goods wagon and van (632..635), the park keeper on patrol (636..639)
// and the shuttle's hover bus, ice-cream van and car (640..645), each a cycle that carries the
// figure one square its way.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/sprite_bank.h"

bool IsAmbientAnimation(int id);
std::vector<uint8_t> AmbientAnimation(SPRITEBANK* bank, int id);
