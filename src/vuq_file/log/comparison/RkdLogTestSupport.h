// Test helper for the comparison log writers: a processing log opened in a
// scratch directory for the life of the helper, its text once terminated,
// and the verdict of /usr/bin/xmllint on it.
#ifndef RKD_LOG_TEST_SUPPORT_H
#define RKD_LOG_TEST_SUPPORT_H

#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "testing/XmlLint.h"

#include "testing/TestDir.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace rkdtest {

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

// A comparison log run: opened at construction, closed by Finish (or at the
// end of the helper's life).
class RkdLog {
public:
    RkdLog() : m_strPath(m_zDir.File("rkd.xml")) { m_iOpen = ax_LogInitialize(m_strPath.c_str(), AX_LOG_GEOMDIFF, 1, 1); }
    ~RkdLog()
    {
        if (ax_LogIsOpen())
            ax_LogTerminate();
    }
    RkdLog(const RkdLog&) = delete;
    RkdLog& operator=(const RkdLog&) = delete;

    bool Ok() const { return m_zDir.Ok() && m_iOpen == 0; }
    // Terminates the log and gives the whole file.
    std::string Finish()
    {
        if (ax_LogIsOpen())
            m_iTerminate = ax_LogTerminate();
        return QrvTestDir::Read(m_strPath);
    }
    int TerminateResult() const { return m_iTerminate; }
    const std::string& Path() const { return m_strPath; }
    // The file's lines between the KorvainLog start tag and its end tag.
    std::string Body()
    {
        const std::string str = Finish();
        const std::string strStart = "<KorvainLog ";
        size_t nStart = str.find(strStart);
        if (nStart == std::string::npos)
            return str;
        nStart = str.find('\n', nStart);
        const size_t nEnd = str.rfind("</KorvainLog>");
        if (nStart == std::string::npos || nEnd == std::string::npos || nEnd < nStart)
            return str;
        return str.substr(nStart + 1, nEnd - nStart - 1);
    }
    // xmllint's verdict on the terminated file.
    int Lint()
    {
        Finish();
        return RunXmlLint(m_strPath);
    }

private:
    QrvTestDir m_zDir;
    std::string m_strPath;
    int m_iOpen = -1;
    int m_iTerminate = -1;
};

// A pair of results of one type, source first.
struct ResultPair {
    KRK_COMP_ATTR_RESULT az[2];
    explicit ResultPair(int32_t eType)
    {
        for (int i = 0; i < 2; ++i) {
            az[i].m_eType = eType;
            az[i].m_iIsSource = i == 0 ? 1 : 0;
        }
    }
};

} // namespace rkdtest

#endif
