#pragma once
#include <cstddef>
#include <vector>

namespace engine::sdl {

// What each lookup of a listing found, by its place in the listing. A screen at rest asks for the same things
// in the same order in every listing, so a lookup first checks what the same one found last time.
template <class Found>
class ListingMemory {
 public:
  // The lookups from here on are a new listing's.
  void StartListing() { asked_ = 0; }
  // Counts a lookup and gives what the same one of the last listing found, or null.
  const Found* Recall() {
    const size_t turn = asked_++;
    return turn < found_.size() ? &found_[turn] : nullptr;
  }
  // What the lookup just counted found.
  void Remember(Found found) {
    if (asked_ > found_.size()) found_.resize(asked_);
    found_[asked_ - 1] = found;
  }
  // What was found may be gone.
  void Forget() { found_.clear(); }

 private:
  std::vector<Found> found_;
  size_t asked_ = 0;
};

}  // namespace engine::sdl
