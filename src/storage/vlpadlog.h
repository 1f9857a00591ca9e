#pragma once

#include <QLoggingCategory>

// Failures that the user is not told about (a recovery copy not written, the
// settings not stored) go here, so that they leave a trace on the terminal
// or in the journal. QT_LOGGING_RULES="vlpad.debug=false" and the like
// choose what shows.
Q_DECLARE_LOGGING_CATEGORY(lcVlpad)
