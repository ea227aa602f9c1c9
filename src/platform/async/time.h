#pragma once

#include <QDateTime>
#include <cstdint>

// Every clock that the game reads. Game time follows the time scale; real time does not.
namespace vellmoor::Time {

double Now();
double RealNow();
float Delta();
float RealDelta();
std::int64_t Frame();

// 0 pauses the game; the game-speed setting raises it above 1.
float Scale();
void SetScale(float scale);

// The wall clock.
QDateTime UtcNow();
QDateTime LocalNow();

// From now on the wall clock starts at `utc` and follows real time, so that stepped play repeats exactly.
void SetWallClock(const QDateTime& utc);

// Begins a new frame. Only the frame loop calls this.
void Advance(double realSeconds);

}  // namespace vellmoor::Time
