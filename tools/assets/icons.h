#pragma once

#include "canvas.h"

namespace assets {

// White 128 x 128 symbols on transparency, tinted by the game.
Canvas MakeLockIcon();
Canvas MakeGearIcon();
Canvas MakeGiftIcon();
Canvas MakeBackIcon();
Canvas MakeCheckIcon();
Canvas MakeHintIcon();
Canvas MakeRestartIcon();
Canvas MakeMusicIcon();
Canvas MakeSoundIcon();
Canvas MakeShieldIcon();

// A white rounded box with a darker lip along its bottom, for nine-slicing with a 32 px border.
Canvas MakeButton();
// A face-down reward card in full colour.
Canvas MakeCardBack();
// The title's picture: a true sum laid in matchsticks, with a soft shadow.
Canvas MakeLogo();

}
