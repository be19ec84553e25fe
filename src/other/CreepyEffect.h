#pragma once

namespace tessaly {

// After a creepy voice: the fire lights and the game sounds dim to a tenth, stay so for a while
// and come back. Advanced by the running game's fixed step (outside the intro), so a pause holds
// it where it stands.
class CreepyEffect {
public:
    static constexpr double LOWEST = 0.1;
    static constexpr double DIM_BY = 0.9;
    static constexpr int STEP_MS = 16;

    // Ignored while it runs.
    void run(double fadeSeconds, double holdSeconds);
    void update(int ms);

    bool active = false;
    int durationTimer() const { return _durationTimer; }
    double stepValue() const { return _stepValue; }

private:
    int _durationTimer = 0;
    double _stepValue = 0;
};

}  // namespace tessaly
