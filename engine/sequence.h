#pragma once
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;

// A timed sequence: a coroutine that awaits NextFrame{} or Seconds{s} between its steps, or another
// sequence, which then takes the steps until it ends and the awaiting one goes on in the same step.
// It does nothing until handed to Sequences::Start (or awaited), which runs its first step at once.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;
  struct promise_type {
    double wakeAt = 0;    // scene time at which a Seconds wait ends
    long wakeFrame = 0;   // first frame on which a NextFrame wait ends
    Handle awaited;       // the sequence this one waits on
    Handle awaiting;      // the sequence waiting on this one
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Sequences::Resume goes on with the awaiting sequence, if any, in the same step.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

  // The innermost sequence that `h` waits on: the one whose wait decides the next step.
  static Handle Innermost(Handle h) {
    while (h.promise().awaited) h = h.promise().awaited;
    return h;
  }

  Handle handle() const { return handle_; }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

struct NextFrame {};
struct Seconds {
  float seconds;
};

class Sequences {
 public:
  ~Sequences();

  // Runs the first step now; later steps follow from Tick.
  void Start(const Component& owner, Sequence sequence);
  void StopAll(const Component& owner);
  int RunningCount(const Component& owner) const;
  int RunningCount() const;

  // The scene's clock for this frame, set before anything of the frame runs.
  void SetFrame(double now, long frame, float deltaTime) { now_ = now, frame_ = frame, deltaTime_ = deltaTime; }
  // Every sequence whose wait is over takes its next step.
  void Tick();

  // Used by the awaiters while a step runs.
  double now() const { return now_; }
  long frame() const { return frame_; }
  float deltaTime() const { return deltaTime_; }

 private:
  struct Running {
    const Component* owner;
    Sequence::Handle handle;
    bool stopped = false;
  };
  void Resume(Running& running);
  void Sweep();

  std::vector<std::unique_ptr<Running>> running_;
  const Running* current_ = nullptr;
  double now_ = 0;
  long frame_ = 0;
  float deltaTime_ = 0;
  int depth_ = 0;
};

// The awaiters read the clock of the sequences currently stepping.
Sequences*& CurrentSequences();

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wakeFrame = CurrentSequences()->frame() + 1; }
  void await_resume() const noexcept {}
};
struct SecondsAwaiter {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wakeFrame = CurrentSequences()->frame() + 1;
    h.promise().wakeAt = CurrentSequences()->now() + seconds;
  }
  void await_resume() const noexcept {}
};
// Awaiting a sequence runs its first step at once; the awaiting one goes on once it ends. Sequences::Resume
// makes both hand-overs, not the awaiters, so no coroutine resumes another from inside its own step.
struct SequenceAwaiter {
  Sequence inner;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle caller) const noexcept {
    inner.handle().promise().awaiting = caller;
    caller.promise().awaited = inner.handle();
  }
  void await_resume() const noexcept {}
};
inline SequenceAwaiter operator co_await(Sequence&& sequence) { return {std::move(sequence)}; }
inline NextFrameAwaiter operator co_await(NextFrame) { return {}; }
inline SecondsAwaiter operator co_await(Seconds s) { return {s.seconds}; }

}  // namespace engine
