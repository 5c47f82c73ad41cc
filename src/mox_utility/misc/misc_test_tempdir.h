// Test helper of this directory: the shared scratch directory.
#ifndef MISC_TEST_TEMPDIR_H
#define MISC_TEST_TEMPDIR_H

#include "testing/TestDir.h"

using MiscTestTempDir = QrvTestDir;

#endif
