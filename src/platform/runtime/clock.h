// Real time, game time and the calendar of the running game, which owns it; reached through Time().
#pragma once

#include <cstdint>
#include <optional>

namespace torvane {

// Real time always runs; game time runs at the time scale.
enum class TimeKind { Real, Game };

class Clock {
public:
    // The length of one FixedUpdate, in game time.
    static constexpr float kFixedStep = 0.02f;

    // With a start date the calendar follows real time from there; without one it is the device's.
    explicit Clock(std::optional<std::int64_t> startUnixSeconds) : startUnixSeconds(startUnixSeconds) {}

    // Seconds since the start.
    double RealTime() const { return realTime; }
    double GameTime() const { return gameTime; }
    double Now(TimeKind kind) const { return kind == TimeKind::Real ? realTime : gameTime; }
    // The length of this frame.
    float RealDelta() const { return realDelta; }
    float GameDelta() const { return gameDelta; }
    std::int64_t Frame() const { return frame; }

    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }

    std::int64_t UnixMicroseconds() const;
    std::int64_t UnixSeconds() const { return UnixMicroseconds() / 1'000'000; }
    // Local time minus UTC at that moment, daylight saving included.
    static int UtcOffsetSeconds(std::int64_t unixSeconds);
    // Moves the calendar alone, as an absence does.
    void SkipCalendar(double seconds) { skippedSeconds += seconds; }

    void Advance(double realSeconds);

private:
    std::optional<std::int64_t> startUnixSeconds;
    double realTime = 0, gameTime = 0, skippedSeconds = 0;
    float realDelta = 0, gameDelta = 0, scale = 1;
    std::int64_t frame = 0;
};

Clock& Time();

}  // namespace torvane
