#pragma once
// Countdown: the climb's time bar and its "clock" warning, on game time stepped by the scene.
//
// Start fills the bar and runs it to empty, linearly, over the climb's seconds; the warning is
// due two seconds before the end (at once for a climb of two seconds or less) and the time-out
// when the bar is empty. Each comes once per start. Stop ends both; Start again (the second
// chance) begins a full bar and a new warning.
//
// Pause holds a running bar and its due warning together (the swim page opened mid-climb);
// Resume goes on only from such a pause. A bar never started, stopped or run out stays as it is
// whatever Pause and Resume are called, so a resume can never bring a phantom time-out.
namespace jumpgame {

class Countdown {
  public:
    static constexpr double kClockLead = 2.0;  // seconds before the end the "clock" sounds

    struct Events {
        bool clock = false;    // play "clock" now
        bool timeOut = false;  // the bar is empty: the climb fails, "clockover" plays
    };

    void Start(double seconds);
    void Stop();
    // True when it paused (or resumed) a running bar; false and nothing changed otherwise.
    bool Pause();
    bool Resume();
    // dt seconds of game time passed.
    Events Advance(double dt);

    // 1 for a full bar down to 0; 1 before the first start.
    double Fill() const;
    bool Running() const { return running_; }
    bool Paused() const { return paused_; }
    double Elapsed() const { return elapsed_; }

  private:
    double total_ = 0;
    double elapsed_ = 0;
    bool running_ = false;
    bool paused_ = false;
    bool clockDue_ = false;
    bool started_ = false;
};

}  // namespace jumpgame
