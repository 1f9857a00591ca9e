#include "platform/processsetup.h"

void ProcessSetup::beforeApplication() {}
