/*
 * Plays a timed card over the game and reports to listeners how it went. Initialize makes the
 * placements ready, Show uses one up and starts videoLeft_, and Update counts that down until End,
 * which Close can also reach early. A non-empty showing_ is the sign that a card is up, and
 * IsReady refuses every placement meanwhile. Notices wait in notices_ until Update hands them out,
 * which it does before it moves the video on.
 */
#include "engine/ads.h"
#include "engine/catalogue.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine {

// Keeps the bare pointer without owning it, so a listener must outlive the network's updates.
// Adding the same one twice still has it told once.
void AdsNetwork::AddListener(AdsListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void AdsNetwork::Initialize(const std::string& gameId, bool testMode) {
  if (initialized_) return;
  const bool numeric = !gameId.empty() && std::all_of(gameId.begin(), gameId.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!numeric) {
    Queue([gameId](AdsListener& l) { l.OnAdsDidError("initialisation failed: \"" + gameId + "\" is not a game identifier"); });
    return;
  }
  initialized_ = true;
  testMode_ = testMode;
  // ready_ gets its size here and at() throws beyond it, so the placements must be complete before
  // this call.
  ready_.assign(placements.size(), false);
  for (size_t i = 0; i < placements.size(); ++i) MakeReady(i);
}

void AdsNetwork::MakeReady(size_t placement) {
  if (!enabled) return;
  ready_.at(placement) = true;
  Queue([id = placements[placement].id](AdsListener& listener) { listener.OnAdsReady(id); });
}

const AdsNetwork::Placement* AdsNetwork::Find(const std::string& id) const {
  for (const Placement& p : placements)
    if (p.id == id) return &p;
  return nullptr;
}

size_t AdsNetwork::IndexOf(const Placement& placement) const {
  return static_cast<size_t>(&placement - placements.data());
}

bool AdsNetwork::IsReady() const { return !placements.empty() && IsReady(placements.front().id); }

bool AdsNetwork::IsReady(const std::string& placementId) const {
  const Placement* p = Find(placementId);
  if (!p || !initialized_ || !enabled) return false;
  return ready_.at(IndexOf(*p)) && !showing();
}

void AdsNetwork::Show() {
  if (!placements.empty()) Show(placements.front().id);
}

void AdsNetwork::Show(const std::string& placementId) {
  // The notices copy their texts because they run after Show has returned. The finish follows the
  // error so that a caller waiting for an end gets one even though nothing played.
  auto fail = [this, placementId](const std::string& why) {
    Queue([why](AdsListener& l) { l.OnAdsDidError(why); });
    Queue([placementId](AdsListener& l) { l.OnAdsDidFinish(placementId, AdResult::Failed); });
  };
  if (!IsReady(placementId)) return fail("placement \"" + placementId + "\" is not ready");
  if (alwaysFail) return fail("placement \"" + placementId + "\" failed to play");
  const Placement& placement = *Find(placementId);
  ready_.at(IndexOf(placement)) = false;
  showing_ = placementId;
  videoLeft_ = videoSeconds;
  if (card) card->SetActive(true);
  if (closeButton) closeButton->SetActive(placement.closable);
  if (tagText) tagText->text = testMode_ ? Tr("Test advertisement") : Tr("Advertisement");
  ShowCountdown();
  Queue([placementId](AdsListener& l) { l.OnAdsDidStart(placementId); });
}

void AdsNetwork::Close() {
  const Placement* p = Find(showing_);
  if (p && p->closable) End(AdResult::Skipped);
}

void AdsNetwork::TakeBack() {
  Input& input = scene().input();
  if (showing() && input.backWentDown) backWentDownOnCard_ = true;
  // Without a BACK action in this frame backWentDownOnCard_ stays set, so the action is still
  // caught when it comes in a later one.
  if (std::find(input.actions.begin(), input.actions.end(), Action::BACK) == input.actions.end()) return;
  // The card lies over the whole game, so the back key is its own: it closes what can be closed. A back
  // pressed on the card, or let go as the card goes, is still the card's, never the screen's under it.
  const bool cards = showing() || backWentDownOnCard_ || sinceClosed_ < CLOSING_MOMENT;
  backWentDownOnCard_ = false;
  if (!cards) return;
  input.Take(Action::BACK);
  if (showing()) Close();
}

void AdsNetwork::End(AdResult result) {
  sinceClosed_ = 0;
  const std::string placementId = std::exchange(showing_, {});
  if (card) card->SetActive(false);
  // The ready notice is queued ahead of the finish and showing_ is empty by now, so a finish
  // handler can show the same placement again.
  if (const Placement* p = Find(placementId)) MakeReady(IndexOf(*p));
  Queue([placementId, result](AdsListener& l) { l.OnAdsDidFinish(placementId, result); });
}

void AdsNetwork::ShowCountdown() {
  // Clamped, as a long frame can overshoot. With 4.2 of 5 seconds left the text reads 5 and the
  // bar's right edge stands at 1 - 4.2 / 5 = 0.16.
  const float left = std::max(0.0f, videoLeft_);
  if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(left)));
  if (progressBar && progressBar->rect && videoSeconds > 0) progressBar->rect->anchorMax.x = 1 - left / videoSeconds;
}

void AdsNetwork::Queue(std::function<void(AdsListener&)> notice) { notices_.push_back(std::move(notice)); }

void AdsNetwork::Awake() {
  if (card) card->SetActive(false);
}

void AdsNetwork::Update() {
  // Handlers may show the next video, which queues notices of its own for the next frame.
  if (!notices_.empty()) {  // as on almost every frame: then nothing is copied
    // Both lists are set apart first, because a handler that queues a notice or adds a listener
    // would otherwise change the list being walked.
    auto due = std::exchange(notices_, {});
    const auto listeners = listeners_;
    for (auto& notice : due)
      for (AdsListener* listener : listeners) notice(*listener);
  }

  TakeBack();
  if (!showing()) {
    sinceClosed_ += scene().deltaTime();
    return;
  }
  videoLeft_ -= scene().deltaTime();
  if (videoLeft_ <= 0) return End(AdResult::Finished);
  ShowCountdown();
}

}  // namespace engine
