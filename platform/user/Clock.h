#pragma once
// The clock behind GetTickCount, message times and timers. Tests install a
// ManualClock so that timers fire when the test says, never by real time.
#include <cstdint>

namespace win::user {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start.
    virtual uint64_t NowMs() = 0;
    // Called when the message loop has nothing to do until a timer is due
    // in ms milliseconds and the display has no events to wait for.
    virtual void Sleep(uint32_t ms) = 0;
};

// Real time from the steady clock.
class SteadyClock final : public Clock {
  public:
    uint64_t NowMs() override;
    void Sleep(uint32_t ms) override;
};

// Time that moves only when told: Advance, or Sleep (an idle loop waiting
// for a timer jumps straight to it).
class ManualClock final : public Clock {
  public:
    explicit ManualClock(uint64_t start = 1000) : now_(start) {}
    uint64_t NowMs() override { return now_; }
    void Sleep(uint32_t ms) override { now_ += ms; }
    void Advance(uint32_t ms) { now_ += ms; }

  private:
    uint64_t now_;
};

} // namespace win::user
