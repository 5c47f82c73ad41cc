// Test helper of this directory: the shared error-log scope.
#ifndef MISC_TEST_LOG_H
#define MISC_TEST_LOG_H

#include "testing/ErrorLogScope.h"

using MiscTestLogOn = QrvErrorLogScope;

#endif
