/*
 * Declares the image painters, which take no arguments and return a Canvas by value.
 */
#pragma once

#include "canvas.h"

namespace assets {

Canvas MakeStick();
Canvas MakeStickDark();
Canvas MakeSlot();
Canvas MakeStickShadow();
Canvas MakeStar();
Canvas MakePanel();
Canvas MakeRing();
Canvas MakeCircle();
Canvas MakeCoin();
Canvas MakeBackground();

}
