#pragma once
#include <string>

#include "engine/object.h"
#include "engine/sequence.h"

class MainManager;
namespace engine {
class CanvasGroup;
}

// The title screen: start leads to the packs, privacy opens the privacy-policy page.
class StartController : public engine::Behaviour<StartController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;
  std::string privacyPolicyUrl;

  void Prepare();
  void StartButtonClicked();
  void PrivacyButtonClicked();
  // Fades the title in; its buttons take no presses until it is nearly opaque.
  void ShowPanel();

 private:
  engine::Sequence FadeIn();

  engine::CanvasGroup* panelGroup = nullptr;
};
