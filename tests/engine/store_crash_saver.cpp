// Saves the player's record in a loop through the game's own store, forever, and after every save
// that has returned prints the coin balance it wrote, one per line. The crash loop test kills it; the
// two-runs test starts two, the second adding more coins per save so that its saves stand out.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/save_variables.h"
#include "engine/headless/null_platform.h"
#include "engine/scene.h"
#include "engine/store.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER [COINS_PER_SAVE]\n", argv[0]);
    return 2;
  }
  const int coinsPerSave = argc == 3 ? std::atoi(argv[2]) : 1;
  engine::NullAudio audio;
  engine::FileStore store(argv[1]);
  engine::FixedClock clock;
  engine::SeededRandom random;
  engine::RecordingPlatform platform;
  engine::MemoryResources resources;
  engine::Scene scene({audio, store, clock, random, platform, resources});
  auto& saved = scene.world().AddChild("Save").AddComponent<SaveVariables>();
  saved.Prepare();
  // Bulk makes each save a longer write, so kills land inside writes as well as between them.
  if (!store.HasKey("ballast")) store.SetString("ballast", std::string(256 * 1024, 'b'));
  for (;;) {
    saved.AddCoins(coinsPerSave);
    const std::string ack = std::to_string(saved.coins) + "\n";
    if (::write(STDOUT_FILENO, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) return 1;
  }
}
