#pragma once
#include <string>

#include "engine/object.h"

class MainManager;

// The settings panel over the packs screen: the music and sound switches, rating, and back.
class MainSettingsController : public engine::Behaviour<MainSettingsController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* musicCheck = nullptr;
  engine::GameObject* soundCheck = nullptr;
  std::string storePackageId;
  std::string rateWebUrl;  // the game's page on the web, for where the store cannot be opened

  void Prepare();
  void ShowPanel();
  void MusicButtonClicked();
  void SoundButtonClicked();
  void RateButtonClicked();
  void BackButtonClicked();

 private:
  void SetPanel();
};
