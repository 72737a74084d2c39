#include "engine/sequence.h"

#include <algorithm>

namespace engine {

Sequences*& CurrentSequences() {
  static Sequences* current = nullptr;
  return current;
}

Sequences::~Sequences() {
  for (auto& r : running_)
    if (r->handle) r->handle.destroy();
}

void Sequences::Resume(Running& running) {
  Sequences* outer = std::exchange(CurrentSequences(), this);
  const Running* outerRunning = std::exchange(current_, &running);
  ++depth_;
  for (Sequence::Handle step = Sequence::Innermost(running.handle);;) {
    step.resume();
    auto& promise = step.promise();
    if (promise.awaited) {  // it began awaiting another sequence, whose first step comes now
      step = promise.awaited;
    } else if (step.done() && promise.awaiting) {  // it ended, and the one awaiting it goes on
      step = std::exchange(promise.awaiting, {});
      step.promise().awaited = {};
    } else {
      break;
    }
  }
  --depth_;
  current_ = outerRunning;
  CurrentSequences() = outer;
  if (running.handle.done()) running.stopped = true;
}

void Sequences::Start(const Component& owner, Sequence sequence) {
  running_.push_back(std::make_unique<Running>(Running{&owner, sequence.Release()}));
  // The vector may grow while the first step starts further sequences, so hold the entry itself.
  Running& entry = *running_.back();
  Resume(entry);
  Sweep();
}

void Sequences::StopAll(const Component& owner) {
  for (auto& r : running_)
    if (r->owner == &owner) r->stopped = true;
  Sweep();
}

int Sequences::RunningCount(const Component& owner) const {
  return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                        [&](auto& r) { return r->owner == &owner && !r->stopped; }));
}

int Sequences::RunningCount() const {
  return static_cast<int>(std::count_if(running_.begin(), running_.end(), [](auto& r) { return !r->stopped; }));
}

void Sequences::Tick() {
  // Sequences started during this tick wait for the next frame, as their first step already ran.
  const size_t count = running_.size();
  for (size_t i = 0; i < count && i < running_.size(); ++i) {
    Running& r = *running_[i];
    if (r.stopped) continue;
    auto& promise = Sequence::Innermost(r.handle).promise();
    if (frame_ < promise.wakeFrame || now_ + 1e-9 < promise.wakeAt) continue;
    Resume(r);
  }
  Sweep();
}

void Sequences::Sweep() {
  // A coroutine cannot be destroyed while one of its own steps is on the stack.
  if (depth_ > 0) return;
  std::erase_if(running_, [](auto& r) {
    if (!r->stopped) return false;
    r->handle.destroy();
    return true;
  });
}

}  // namespace engine
