/*
 * A background sprite of known size is stretched by BackgroundScaler to fill the camera's view,
 * and the tests compare its scale after a frame. The view's height is twice the orthographic size,
 * its width follows from the screen's shape, and each is divided by the sprite's own size.
 */
#include "services/background_scaler.h"

#include <gtest/gtest.h>

#include "tests/support/test_scene.h"

namespace {

struct BackgroundScalerTest : testing::Test {
  TestScene t;
  engine::GameObject& background = t.scene.world().AddChild("Background");
  engine::SpriteRenderer& sprite = background.AddComponent<engine::SpriteRenderer>();
  BackgroundScaler& scaler = background.AddComponent<BackgroundScaler>();

  BackgroundScalerTest() {
    // With a 4 by 8 sprite and a view 10 units high, the vertical scale is 10 / 8 = 1.25.
    sprite.size = {4, 8};
    scaler.camera = &t.scene.camera();
    t.scene.camera().orthographicSize = 5;
  }
  void ExpectScale(float x, float y) const {
    EXPECT_FLOAT_EQ(background.localScale.x, x);
    EXPECT_FLOAT_EQ(background.localScale.y, y);
    EXPECT_EQ(background.localScale.z, 1);
  }
};

TEST_F(BackgroundScalerTest, StretchesEachAxisToCoverTheView) {
  t.scene.screenSize = {1080, 1920};
  t.Frames(1);
  ExpectScale(1.40625f, 1.25f);  // the view is 5.625 x 10 world units
}

TEST_F(BackgroundScalerTest, FollowsAResizedWindowAndAZoomedCamera) {
  t.scene.screenSize = {1080, 1920};
  t.Frames(1);
  t.scene.screenSize = {2560, 1080};
  t.Frames(1);
  ExpectScale(10 * 2560.0f / 1080 / 4, 1.25f);
  t.scene.camera().orthographicSize = 8;
  t.Frames(1);
  // Size 8 makes the view 16 units high, so the vertical scale is 16 / 8 = 2 and the width grows
  // in proportion.
  ExpectScale(16 * 2560.0f / 1080 / 4, 2);
}

TEST_F(BackgroundScalerTest, KeepsItsFitWhileTheWindowHasNoHeight) {
  t.scene.screenSize = {1920, 1080};
  t.Frames(1);
  // Width over height would be 0 / 0 here, which is not a number, so the last good scale has to
  // stay.
  t.scene.screenSize = {0, 0};  // a minimised window
  t.Frames(1);
  ExpectScale(10 * 1920.0f / 1080 / 4, 1.25f);
}

}  // namespace
