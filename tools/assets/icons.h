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
// The face of a picked reward card, with the back's outline and frame.
Canvas MakeCardFront();
// A pack's symbol, one of + - x / =, in white matchstick bars.
Canvas MakePackIcon(char symbol);
// The title's picture: a true sum laid in matchsticks, with a soft shadow.
Canvas MakeLogo();

}
