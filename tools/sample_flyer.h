// The flyer's pictures in "sprite2.dat": a propeller plane of two frames (72, 73), a bird of
// three wing beats (536..538) and the shadow they cast (74), each centred on the flyer's point.
#pragma once
#include "tools/image_writer.h"

bool IsFlyerPicture(int id);
// The picture of `id` and the hot spot that centres it.
IMAGE8 FlyerPicture(int id, int* hotX, int* hotY);
