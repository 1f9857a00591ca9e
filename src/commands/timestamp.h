#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The time stamp that the menu writes into the main memo.
namespace TimeStamp {

// when as the locale's short date, one space and the time with seconds in the
// locale's form, without a time zone; exactly midnight gives the date alone.
// The stamp counts whole seconds, so the milliseconds of when are ignored.
QString text(const QDateTime &when, const QLocale &locale);

// memo with stamp as a new last line: a line break, then stamp and nothing
// after it, whatever memo ends with.
QString appended(const QString &memo, const QString &stamp);

} // namespace TimeStamp
