#include "storage/vlpadlog.h"

Q_LOGGING_CATEGORY(lcVlpad, "vlpad")
