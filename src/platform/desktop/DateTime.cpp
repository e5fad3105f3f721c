/*
 * Converts between ticks counted from the start of year 1 and Qt's dates, which count milliseconds
 * from 1970. A DateTime stores no time zone: the calendar fields are treated as UTC in both
 * directions, so that they come back as they went in.
 */
#include "platform/DateTime.h"

#include <QDateTime>

#include "platform/desktop/QtText.h"

namespace {

constexpr std::int64_t TICKS_PER_MILLISECOND = DateTime::TICKS_PER_SECOND / 1000;
// 719,162 days of 86,400,000 milliseconds, from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t MILLISECONDS_BEFORE_1970 = 62'135'596'800'000;
constexpr int LAST_YEAR = 9999;

// Gives nothing for impossible dates such as 30 February, nor for years outside 1 to 9999.
std::optional<DateTime> FromQt(QDate date, QTime time) {
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > LAST_YEAR) {
        return std::nullopt;
    }
    return DateTime{(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() + MILLISECONDS_BEFORE_1970) *
                    TICKS_PER_MILLISECOND};
}

// Takes the fields as the clock shows them, without conversion: at 14:00 in a zone two hours ahead
// of UTC, Now holds 14:00 and UtcNow 12:00.
DateTime FromQt(const QDateTime& moment) {
    return FromQt(moment.date(), moment.time()).value_or(DateTime());
}

QDateTime AsQt(DateTime moment) {
    // The division drops whatever is finer than a millisecond.
    return QDateTime::fromMSecsSinceEpoch(moment.ticks / TICKS_PER_MILLISECOND - MILLISECONDS_BEFORE_1970, Qt::UTC);
}

}  // namespace

DateTime DateTime::Now() {
    return FromQt(QDateTime::currentDateTime());
}

DateTime DateTime::UtcNow() {
    return FromQt(QDateTime::currentDateTimeUtc());
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    return FromQt(QDate(year, month, day), QTime(hour, minute, second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Read as UTC, where no hour is skipped for summer time.
    const QDateTime moment = QDateTime::fromString(ToQt(text) + " Z", ToQt(pattern) + " t");
    return moment.isValid() ? FromQt(moment.date(), moment.time()) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
    return AsQt(*this).toString(ToQt(pattern)).toStdString();
}

int DateTime::Year() const {
    return AsQt(*this).date().year();
}
