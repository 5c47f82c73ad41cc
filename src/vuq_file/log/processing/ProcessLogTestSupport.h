// Test support of the processing-log tests: the outside XML checker, an
// environment variable set for a scope, and a log that is terminated when
// the test ends however it ends.
#ifndef PROCESS_LOG_TEST_SUPPORT_H
#define PROCESS_LOG_TEST_SUPPORT_H

#include "vuq_file/log/processing/ax_LogXML.h"
#include "testing/XmlLint.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace logtest {

inline const char* XmlLintPath()
{
    return QrvXmlLintPath();
}

inline bool HasXmlLint()
{
    return QrvHasXmlLint();
}

inline int RunXmlLint(const std::string& strPath)
{
    return QrvRunXmlLint(strPath);
}

// Sets (or, with a null value, removes) a variable for the scope.
class EnvScope {
public:
    EnvScope(const char* acName, const char* acValue) : m_strName(acName)
    {
        const char* acOld = std::getenv(acName);
        m_bHad = acOld != nullptr;
        if (m_bHad)
            m_strOld = acOld;
        if (acValue != nullptr)
            setenv(acName, acValue, 1);
        else
            unsetenv(acName);
    }
    ~EnvScope()
    {
        if (m_bHad)
            setenv(m_strName.c_str(), m_strOld.c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    std::string m_strName;
    std::string m_strOld;
    bool m_bHad = false;
};

// Terminates a log a failed assertion left open.
class LogScope {
public:
    LogScope() = default;
    ~LogScope()
    {
        if (ax_LogIsOpen() != 0)
            ax_LogTerminate();
    }
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;
};

// The text between the first start tag of acTag and its end.
inline std::string Between(const std::string& strDoc, const std::string& strFrom, const std::string& strTo)
{
    const size_t nFrom = strDoc.find(strFrom);
    if (nFrom == std::string::npos)
        return std::string();
    const size_t nStart = nFrom + strFrom.size();
    const size_t nTo = strDoc.find(strTo, nStart);
    return nTo == std::string::npos ? std::string() : strDoc.substr(nStart, nTo - nStart);
}

} // namespace logtest

#endif
