#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

class Text;

// How a shown video ended.
enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

// What the ads network reports; every call arrives from the network's per-frame update.
class AdsListener {
 public:
  virtual ~AdsListener() = default;
  // A listener hears only what it overrides.
  virtual void OnAdsReady(const std::string& /*placementId*/) {}
  virtual void OnAdsDidStart(const std::string& /*placementId*/) {}
  virtual void OnAdsDidError(const std::string& /*message*/) {}
  virtual void OnAdsDidFinish(const std::string& placementId, AdResult result) = 0;
};

// An advertising network of our own that never leaves the machine, so it has nothing to fetch: once
// initialised its placements are ready at once, and again as soon as a video ends. Showing one covers the
// screen with the ad card for a few seconds. Results are queued and handed to the listeners on the next frame.
class AdsNetwork : public Behaviour<AdsNetwork> {
 public:
  struct Placement {
    std::string id;
    bool closable = false;  // the card offers a close control that ends the video early, as skipped
  };

  std::vector<Placement> placements{{"video", false}, {"rewardedVideo", true}};  // the first is the default
  bool enabled = true;      // off: nothing ever becomes ready
  bool alwaysFail = false;  // on: every show fails at once
  float videoSeconds = 5;

  // The full-screen card, the whole seconds left on it, a bar whose right edge follows the time played,
  // and its close control; built by the scene.
  GameObject* card = nullptr;
  Text* countdownText = nullptr;
  Text* tagText = nullptr;
  GameObject* progressBar = nullptr;
  GameObject* closeButton = nullptr;

  void AddListener(AdsListener& listener);
  bool isInitialized() const { return initialized_; }
  // A game identifier is a numeric text; anything else is reported as an error and leaves ads off. In test
  // mode every video is marked as a test on its card.
  void Initialize(const std::string& gameId, bool testMode);
  bool testMode() const { return testMode_; }
  bool IsReady() const;
  bool IsReady(const std::string& placementId) const;
  void Show();
  void Show(const std::string& placementId);
  // The card's close control; only a closable video can be closed.
  void Close();
  bool showing() const { return !showing_.empty(); }
  const std::string& showingPlacement() const { return showing_; }

  void Awake() override;
  void Update() override;

 private:
  const Placement* Find(const std::string& id) const;
  size_t IndexOf(const Placement& placement) const;
  void Queue(std::function<void(AdsListener&)> notice);
  void End(AdResult result);
  void TakeBack();
  void ShowCountdown();
  void MakeReady(size_t placement);

  std::vector<AdsListener*> listeners_;
  std::deque<std::function<void(AdsListener&)>> notices_;
  std::vector<bool> ready_;  // one per placement, made by Initialize
  bool initialized_ = false;
  bool testMode_ = false;
  std::string showing_;
  float videoLeft_ = 0;
  static constexpr float CLOSING_MOMENT = 0.25f;  // seconds after the card goes in which a back is still its
  float sinceClosed_ = CLOSING_MOMENT;
  bool backWentDownOnCard_ = false;  // and has not come up yet
};

}  // namespace engine
