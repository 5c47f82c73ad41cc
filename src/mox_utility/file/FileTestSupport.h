// Shared by the tests of this directory: error-log capture and scratch
// directories.
#ifndef FILE_TEST_SUPPORT_H
#define FILE_TEST_SUPPORT_H

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace filetest {

// Turns the log on with an empty stack for one test.
struct LogCapture {
    LogCapture()
    {
        KxuErrorLog::SetLoggingFlag(true);
        erSetFileName("");
        erClear();
    }
    ~LogCapture()
    {
        erClear();
        KxuErrorLog::SetLoggingFlag(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static int32_t Count()
    {
        int32_t n = 0;
        erGetNum(&n);
        return n;
    }
    // True when a record of that name (any name for null) has a comment that
    // starts with acText.
    static bool Has(const char* acName, const char* acText)
    {
        const ER_STACK& zStack = zbGetThreadContext()->zErStack;
        for (int32_t i = 0; i < zStack.nEntry && i < ER_STACK_CAPACITY; ++i) {
            const ER_STACK_ENTRY& e = zStack.aEntry[i];
            // The stack keeps a cut name.
            if (acName != nullptr && std::string(acName).substr(0, ER_NAME_SIZE - 1) != e.acName)
                continue;
            if (std::string(e.acComment).rfind(acText, 0) == 0)
                return true;
        }
        return false;
    }
    // The check text a KxuRuntimeError was raised with.
    static bool Raised(const char* acText) { return Has("KxuRuntimeError", acText); }
};

// A fresh directory under the system temporary directory, removed with its
// contents at the end.
class ScratchDir {
public:
    ScratchDir()
    {
        std::string str = (std::filesystem::temp_directory_path() / "kxufile_test_XXXXXX").string();
        char* ac = mkdtemp(str.data());
        EXPECT_NE(nullptr, ac);
        m_path = str;
    }
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const char* acName) const { return (m_path / acName).string(); }

private:
    std::filesystem::path m_path;
};

inline std::string ReadAll(const std::string& strPath)
{
    std::ifstream is(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(is), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream os(strPath, std::ios::binary);
    os.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
}

} // namespace filetest

#endif
