#include "file-package/QvReplacingOutput.h"

#include "file-package/QvRawFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using QvFilePackageUtil::QvSystemPath;

namespace {

std::atomic<unsigned> s_nTemporaryCount{0};

std::string st_Directory(const std::string& strPath)
{
    const size_t n = strPath.rfind('/');
    if (n == std::string::npos)
        return ".";
    return n == 0 ? "/" : strPath.substr(0, n);
}

} // namespace

QvReplacingOutput::~QvReplacingOutput()
{
    Abandon();
}

bool QvReplacingOutput::Begin(const char* acPath)
{
    Abandon();
    if (acPath == nullptr || acPath[0] == '\0')
        return false;
    m_strFinalPath = acPath;
    const std::string strSystem = QvSystemPath(acPath);
    struct stat st;
    if (stat(strSystem.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A device or a directory: no name can be swapped in; writing (or
        // failing to open) happens at the path itself.
        m_strWritePath = m_strFinalPath;
        return true;
    }
    const std::string strDirectory = st_Directory(m_strFinalPath);
    for (int iTry = 0; iTry < 100; ++iTry) {
        const std::string strCandidate = strDirectory + "/.qvpkg." + std::to_string(getpid()) + "." +
                                         std::to_string(s_nTemporaryCount.fetch_add(1)) + ".tmp";
        const int iFd =
            open(QvSystemPath(strCandidate.c_str()).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (iFd >= 0) {
            close(iFd);
            m_strWritePath = strCandidate;
            m_bTemporary = true;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool QvReplacingOutput::Commit()
{
    if (!m_bTemporary)
        return !m_strWritePath.empty();
    const bool bOk =
        std::rename(QvSystemPath(m_strWritePath.c_str()).c_str(), QvSystemPath(m_strFinalPath.c_str()).c_str()) == 0;
    if (bOk)
        m_bTemporary = false;
    else
        Abandon();
    return bOk;
}

void QvReplacingOutput::Abandon()
{
    if (m_bTemporary) {
        unlink(QvSystemPath(m_strWritePath.c_str()).c_str());
        m_bTemporary = false;
        m_strWritePath.clear();
    }
}
