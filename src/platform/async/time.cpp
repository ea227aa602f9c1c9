/*
 * Holds the clocks as globals that Advance moves together, so game time, real time and both deltas
 * stand still between its calls. UtcNow reads the system clock until SetWallClock is called, and
 * from then on is worked out from real time.
 */
#include "platform/async/time.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vellmoor::Time {
namespace {

// After a long hitch the game goes on from where it was instead of leaping ahead.
constexpr double kLongestGameStep = 1.0 / 3;

double now = 0;
double realNow = 0;
float delta = 0;
float realDelta = 0;
float scale = 1;
std::int64_t frame = 0;
std::optional<qint64> wallClockAtStart;

qint64 RealMilliseconds() {
    return std::llround(realNow * 1000);
}

}  // namespace

double Now() {
    return now;
}

double RealNow() {
    return realNow;
}

float Delta() {
    return delta;
}

float RealDelta() {
    return realDelta;
}

std::int64_t Frame() {
    return frame;
}

float Scale() {
    return scale;
}

void SetScale(float newScale) {
    scale = std::max(newScale, 0.0f);
}

QDateTime UtcNow() {
    if (!wallClockAtStart) return QDateTime::currentDateTimeUtc();
    return QDateTime::fromMSecsSinceEpoch(*wallClockAtStart + RealMilliseconds(), Qt::UTC);
}

QDateTime LocalNow() {
    return UtcNow().toLocalTime();
}

void SetWallClock(const QDateTime& utc) {
    // Real time already run is taken off, so UtcNow starts at exactly utc: set at 5 s of real
    // time, it gives utc plus 2.5 s at 7.5 s.
    wallClockAtStart = utc.toMSecsSinceEpoch() - RealMilliseconds();
}

void Advance(double realSeconds) {
    // The cap comes before the scale: a 2 s hitch at scale 2 moves game time by 2/3 s, but real
    // time by 2 s.
    const double gameSeconds = std::min(realSeconds, kLongestGameStep) * scale;
    ++frame;
    realNow += realSeconds;
    now += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(gameSeconds);
}

}  // namespace vellmoor::Time
