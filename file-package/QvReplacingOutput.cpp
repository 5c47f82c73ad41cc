#include "file-package/QvReplacingOutput.h"

#include "file-package/QvRawFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

// A fresh temporary name in the directory (ANSI code page).
std::string st_TemporaryName(const std::string& strDirectory)
{
    return strDirectory + "/.qvpkg." + std::to_string(getpid()) + "." +
           std::to_string(s_nTemporaryCount.fetch_add(1)) + ".tmp";
}

std::string st_ProcPath(int iFd)
{
    return "/proc/self/fd/" + std::to_string(iFd);
}

// The temporary names that a signal handler removes: each entry is taken
// (busy) while its name is copied in or out, so the handler reads only a
// whole name.
enum : int { ST_SLOT_FREE = 0, ST_SLOT_BUSY = 1, ST_SLOT_NAMED = 2 };
constexpr int ST_PENDING_SLOTS = 32;
constexpr size_t ST_PENDING_PATH = 1024;

struct StPendingName {
    std::atomic<int> iState{ST_SLOT_FREE};
    char acPath[ST_PENDING_PATH];
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the entries");

StPendingName s_azPending[ST_PENDING_SLOTS];

// The entry of the system path, or -1 when no entry is free (the name is
// then left to the normal ways out only).
int st_AddPending(const std::string& strSystemPath)
{
    if (strSystemPath.size() >= ST_PENDING_PATH)
        return -1;
    for (int i = 0; i < ST_PENDING_SLOTS; ++i) {
        int iFree = ST_SLOT_FREE;
        if (!s_azPending[i].iState.compare_exchange_strong(iFree, ST_SLOT_BUSY))
            continue;
        std::memcpy(s_azPending[i].acPath, strSystemPath.c_str(), strSystemPath.size() + 1);
        s_azPending[i].iState.store(ST_SLOT_NAMED, std::memory_order_release);
        return i;
    }
    return -1;
}

void st_DropPending(int* piSlot)
{
    if (*piSlot < 0)
        return;
    s_azPending[*piSlot].iState.store(ST_SLOT_BUSY);
    s_azPending[*piSlot].iState.store(ST_SLOT_FREE, std::memory_order_release);
    *piSlot = -1;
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
    if (stat(strSystem.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_nlink == 0)) {
        // A device or a directory, or a file without a name: no name can be
        // swapped in; writing (or failing to open) happens at the path itself.
        m_strWritePath = m_strFinalPath;
        return true;
    }
    const std::string strDirectory = st_Directory(m_strFinalPath);
#ifdef O_TMPFILE
    const int iFd = open(QvSystemPath(strDirectory.c_str()).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (iFd >= 0) {
        // The writer opens the file again, and the link reaches it, through
        // /proc; without /proc the file gets a name of its own.
        const std::string strProc = st_ProcPath(iFd);
        if (access(strProc.c_str(), W_OK) == 0) {
            m_iUnnamedFd = iFd;
            m_strWritePath = strProc;
            return true;
        }
        close(iFd);
    } else if (errno != EOPNOTSUPP && errno != EISDIR) {
        return false;
    }
#endif
    return BeginNamed(strDirectory);
}

bool QvReplacingOutput::BeginNamed(const std::string& strDirectory)
{
    for (int iTry = 0; iTry < 100; ++iTry) {
        const std::string strCandidate = st_TemporaryName(strDirectory);
        const std::string strSystem = QvSystemPath(strCandidate.c_str());
        // Listed before it exists, so that no moment has the name unlisted.
        int iSlot = st_AddPending(strSystem);
        const int iFd = open(strSystem.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (iFd >= 0) {
            close(iFd);
            m_strWritePath = strCandidate;
            m_bTemporary = true;
            m_iPendingSlot = iSlot;
            return true;
        }
        const int iError = errno;
        st_DropPending(&iSlot);
        if (iError != EEXIST)
            return false;
    }
    return false;
}

// The unnamed file under the final name: linked straight there when the
// name is free, else linked under a temporary name that replaces the final
// one at once.
bool QvReplacingOutput::LinkUnnamed()
{
    const std::string strProc = st_ProcPath(m_iUnnamedFd);
    const std::string strFinal = QvSystemPath(m_strFinalPath.c_str());
    if (linkat(AT_FDCWD, strProc.c_str(), AT_FDCWD, strFinal.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    const std::string strDirectory = st_Directory(m_strFinalPath);
    for (int iTry = 0; iTry < 100; ++iTry) {
        const std::string strTemp = QvSystemPath(st_TemporaryName(strDirectory).c_str());
        int iSlot = st_AddPending(strTemp);
        if (linkat(AT_FDCWD, strProc.c_str(), AT_FDCWD, strTemp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            const int iError = errno;
            st_DropPending(&iSlot);
            if (iError == EEXIST)
                continue;
            return false;
        }
        const bool bOk = std::rename(strTemp.c_str(), strFinal.c_str()) == 0;
        if (!bOk)
            unlink(strTemp.c_str());
        st_DropPending(&iSlot);
        return bOk;
    }
    return false;
}

bool QvReplacingOutput::Commit()
{
    if (m_iUnnamedFd >= 0) {
        const bool bOk = LinkUnnamed();
        // Closing lets an unlinked file go; a linked one stays under its name.
        Abandon();
        return bOk;
    }
    if (!m_bTemporary)
        return !m_strWritePath.empty();
    const bool bOk =
        std::rename(QvSystemPath(m_strWritePath.c_str()).c_str(), QvSystemPath(m_strFinalPath.c_str()).c_str()) == 0;
    if (bOk) {
        m_bTemporary = false;
        st_DropPending(&m_iPendingSlot);
    } else {
        Abandon();
    }
    return bOk;
}

void QvReplacingOutput::Abandon()
{
    if (m_iUnnamedFd >= 0) {
        close(m_iUnnamedFd);
        m_iUnnamedFd = -1;
        m_strWritePath.clear();
    }
    if (m_bTemporary) {
        unlink(QvSystemPath(m_strWritePath.c_str()).c_str());
        st_DropPending(&m_iPendingSlot);
        m_bTemporary = false;
        m_strWritePath.clear();
    }
}

void QvReplacingOutput::RemovePendingFiles()
{
    for (StPendingName& z : s_azPending)
        if (z.iState.load(std::memory_order_acquire) == ST_SLOT_NAMED)
            unlink(z.acPath);
}
