#include "core/exam/ExamClock.h"

#include <QRegularExpression>

namespace {
constexpr int kSecondsPerHour = 60 * 60;
}

QString ClockText(int seconds) {
    const int minutes = (seconds / 60) % 60;
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> ClockSeconds(const QString& text) {
    static const QRegularExpression reading(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch match = reading.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int minutes = match.captured(1).toInt();
    const int seconds = match.captured(2).toInt();
    if (minutes > 59 || seconds > 59)
        return std::nullopt;
    return minutes * 60 + seconds;
}

int ClockSecondsAfterTick(int seconds) {
    return (seconds - 1 + kSecondsPerHour) % kSecondsPerHour;
}

QString ClockAfterTick(const QString& text) {
    const std::optional<int> seconds = ClockSeconds(text);
    if (!seconds)
        return kClockRanOut;
    return ClockText(ClockSecondsAfterTick(*seconds));
}
