#include "commands/timestamp.h"

namespace {

// Qt's long time format carries a time zone and, for some locales, words for
// hours and minutes; the short one is the locale's plain clock form without
// seconds. The seconds are added after the minutes, with the separator that
// stands between hours and minutes where that is ':' or '.'.
QString timeWithSeconds(const QLocale &locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    qsizetype minutesEnd = -1;
    QChar separator = u':';
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == u's')
            return format; // already shows seconds
        if (c == u'm' && minutesEnd < 0) {
            if (i > 0 && (format.at(i - 1) == u':' || format.at(i - 1) == u'.'))
                separator = format.at(i - 1);
            minutesEnd = i;
            while (minutesEnd < format.size() && format.at(minutesEnd) == u'm')
                ++minutesEnd;
        }
    }
    if (minutesEnd < 0)
        return format;
    return QString(format).insert(minutesEnd, separator + QStringLiteral("ss"));
}

} // namespace

QString TimeStamp::text(const QDateTime &when, const QLocale &locale) {
    const QString date = locale.toString(when.date(), QLocale::ShortFormat);
    const QTime time = when.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return date;
    return date + u' ' + locale.toString(time, timeWithSeconds(locale));
}

QString TimeStamp::appended(const QString &memo, const QString &stamp) {
    return memo + u'\n' + stamp;
}
