// The exam clock: the seconds left of a reading, shown as "mm:ss"; every tick takes one second off.
#pragma once

#include <QString>
#include <optional>

inline constexpr int kExamSeconds = 45 * 60;
inline const QString kClockRanOut = QStringLiteral("00:00");

// Seconds of a time of day as "nn:ss": the minutes within the hour and the seconds, two digits each.
QString ClockText(int seconds);
// "mm:ss" with minutes and seconds 0 … 59; nothing for any other text.
std::optional<int> ClockSeconds(const QString& text);
// The reading one second later, for a reading of 0 … 3599 seconds: 0 wraps to 3599 ("00:00" to "59:59", as
// the time of day wraps below midnight).
int ClockSecondsAfterTick(int seconds);
// The text one second later. The time of day wraps below midnight ("00:00" gives "59:59");
// a text that is no clock reading gives "00:00", so an unreadable clock ends the exam.
QString ClockAfterTick(const QString& text);
