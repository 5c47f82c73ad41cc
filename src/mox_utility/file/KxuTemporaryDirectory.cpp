#include "mox_utility/file/KxuTemporaryDirectory.h"

#include "mox_utility/base/KxuGuard.h"
#include "platform/fs.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace {

// Longest directory path accepted, and room for the system temporary path
// with its separator and terminator (257 bytes).
constexpr size_t kMaxDirectoryPath = 256;
constexpr size_t kMaxTempPath = 256;
constexpr int kMaxAttempts = 10;

// Numbers the directories of the process; 0 until the first one.
std::atomic<uint32_t> s_nSubDirectories{0};

// The directories of one process share their parent: one thread must not
// remove it (empty, on Close) while another has just made sure it exists and
// is about to create its own directory in it.
std::mutex s_zParentMutex;

// The per-process parents prepared so far, for a signal handler: a slot is
// filled under s_zParentMutex and published last; it is never cleared, so
// a handler reads no slot while it changes. A process has one parent per
// base directory (the temporary directory and the variables' bases), so a
// few slots do; past them a parent is not kept.
struct StParentSlot {
    std::atomic<bool> bSet{false};
    char acBase[4096];
    char acBelow[256];
};
StParentSlot s_azParentSlot[8];

// Called with s_zParentMutex held. A path too long for a slot is not kept.
void RememberParent(const std::string& strBase, const std::string& strBelow)
{
    for (StParentSlot& z : s_azParentSlot) {
        if (z.bSet.load(std::memory_order_acquire)) {
            if (strBase == z.acBase && strBelow == z.acBelow)
                return;
            continue;
        }
        if (strBase.size() >= sizeof(z.acBase) || strBelow.size() >= sizeof(z.acBelow))
            return;
        std::memcpy(z.acBase, strBase.c_str(), strBase.size() + 1);
        std::memcpy(z.acBelow, strBelow.c_str(), strBelow.size() + 1);
        z.bSet.store(true, std::memory_order_release);
        return;
    }
}

std::string ProcessId()
{
    return std::to_string(static_cast<long long>(getpid()));
}

// The base directory named by the variable, or empty.
std::string VariableBase(KxuString strVariableName)
{
    const std::string& strName = strVariableName.GetString();
    if (strName.empty())
        return std::string();
    const char* acValue = std::getenv(strName.c_str());
    if (acValue == nullptr || !PlatFsIsWritableDirectory(acValue))
        return std::string();
    return acValue;
}

std::string Join(const std::string& strPath, const std::string& strName)
{
    if (!strPath.empty() && strPath.back() == '/')
        return strPath + strName;
    return strPath + "/" + strName;
}

} // namespace

KxuTemporaryDirectory::KxuTemporaryDirectory(const KxuString& strVariableName) : m_strVariableName(strVariableName)
{
}

KxuTemporaryDirectory::~KxuTemporaryDirectory()
{
    KXU_GUARD_CLEAR("KxuTemporaryDirectory::~KxuTemporaryDirectory", "unexpected exception", [&] { Close(); });
}

void KxuTemporaryDirectory::Open()
{
    KXU_GUARD("KxuTemporaryDirectory::Open", [&] {
        if (IsOpened())
            return;
        // The per-process parent: strBelow below strRoot.
        std::string strRoot, strBelow;
        const std::string strBase = VariableBase(m_strVariableName);
        if (!strBase.empty()) {
            // The per-process parent is itself made private (MakeSubDirectory),
            // so the chosen base needs no directory of ours that would stay.
            strRoot = strBase;
            strBelow = "Qrv_MOX_" + ProcessId();
        } else {
            const std::string strTemp = PlatFsGetTempPath();
            if (strTemp.empty() || strTemp.size() + 1 > kMaxTempPath)
                KXU_THROW("GetTempPath");
            // Below a shared temporary directory only a directory of our own,
            // that no one else can enter, is safe to work in. Neither it nor
            // "Qrv_MOX" is ever removed, and neither may be a link.
            const std::string strUser = Join(strTemp, PlatFsUserDirectoryName());
            if (PlatFsPreparePrivateDirectory(strUser.c_str()) != 0)
                KXU_THROW("failed to prepare parent directory");
            const std::string strMox = Join(strUser, "Qrv_MOX");
            if (PlatFsPreparePrivateDirectory(strMox.c_str()) != 0)
                KXU_THROW("failed to prepare parent directory");
            strRoot = strTemp;
            strBelow = PlatFsUserDirectoryName() + "/Qrv_MOX/" + ProcessId();
        }
        const std::string strParent = Join(strRoot, strBelow);
        {
            // Known before it exists, so that a signal finds it.
            std::lock_guard<std::mutex> zLock(s_zParentMutex);
            RememberParent(strRoot, strBelow);
        }
        m_strParentPath = strParent;
        if (!MakeSubDirectory(strParent))
            KXU_THROW("MakeSubDirectory");
    });
}

bool KxuTemporaryDirectory::MakeSubDirectory(const std::string& strParentPath)
{
    return KXU_GUARD("KxuTemporaryDirectory::MakeSubDirectory", [&] {
        // Held until the directory exists, so that the parent stays.
        std::lock_guard<std::mutex> zLock(s_zParentMutex);
        // Leftovers of an earlier process that had the same id (a link there
        // goes itself, never what it points at).
        if (s_nSubDirectories.load() == 0)
            PlatFsRemoveTree(strParentPath.c_str());
        // Private to the user: a link, or a directory of another owner, is
        // refused.
        if (PlatFsPreparePrivateDirectory(strParentPath.c_str()) != 0) {
            KxuErrorLog::ErrorPush("KxuTemporaryDirectory::MakeSubDirectory", 0, "failed to prepare parent directory",
                                   __FILE__, __LINE__);
            return false;
        }
        for (int i = 0; i < kMaxAttempts; ++i) {
            const uint32_t n = s_nSubDirectories.fetch_add(1);
            m_strDirectoryPath = Join(strParentPath, std::to_string(n));
            if (m_strDirectoryPath.size() > kMaxDirectoryPath) {
                KxuErrorLog::ErrorPush("KxuTemporaryDirectory::MakeSubDirectory", 0,
                                       "Temporary Directory Path Too Long", __FILE__, __LINE__);
                continue;
            }
            if (PlatFsMakeDirectory(m_strDirectoryPath.c_str(), 0700) == 0)
                return true;
            KxuErrorLog::ErrorPush("KxuTemporaryDirectory::MakeSubDirectory", 0,
                                   "Failed to Create Temporary Directory", __FILE__, __LINE__);
        }
        return false;
    });
}

void KxuTemporaryDirectory::Close()
{
    KXU_GUARD("KxuTemporaryDirectory::Close", [&] {
        if (!IsOpened())
            return;
        PlatFsRemoveTree(m_strDirectoryPath.c_str());
        {
            // Fails while other directories of the process are still in it.
            std::lock_guard<std::mutex> zLock(s_zParentMutex);
            PlatFsRemoveDirectory(m_strParentPath.c_str());
        }
        m_strDirectoryPath.clear();
        m_strParentPath.clear();
    });
}

void KxuTemporaryDirectory::VisitProcessParents(void (*fnVisit)(const char* acBase, const char* acBelow))
{
    for (const StParentSlot& z : s_azParentSlot)
        if (z.bSet.load(std::memory_order_acquire))
            fnVisit(z.acBase, z.acBelow);
}

bool KxuTemporaryDirectory::IsOpened() const
{
    return !m_strDirectoryPath.empty() && PlatFsIsWritableDirectory(m_strDirectoryPath.c_str());
}

std::string KxuTemporaryDirectory::GetDirectoryPath() const
{
    KxuString str(m_strDirectoryPath, KXU_CHARSET_UTF8);
    return str.GetString();
}
