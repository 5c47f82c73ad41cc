// Shared by the tests of this directory: error-log capture and scratch
// directories.
#ifndef FILE_TEST_SUPPORT_H
#define FILE_TEST_SUPPORT_H

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <string>

namespace filetest {

using LogCapture = QrvErrorLogScope;
using ScratchDir = QrvTestDir;

inline std::string ReadAll(const std::string& strPath)
{
    return QrvTestDir::Read(strPath);
}

inline void WriteAll(const std::string& strPath, const std::string& strBytes)
{
    QrvTestDir::WriteAll(strPath, strBytes);
}

} // namespace filetest

#endif
