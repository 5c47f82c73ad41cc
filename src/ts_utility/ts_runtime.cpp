#include "ts_utility/ts_runtime.h"

#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_memory.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Single-word values read without a lock by the getters: atomics with relaxed
// order give exactly that without a data race.
std::atomic<int32_t> s_iDebugLevel{0};
std::atomic<FILE*> s_pStatusFile{nullptr};
std::atomic<bool> s_bErrorPush{false};
std::atomic<int32_t> s_iInterruptStatus{0};
std::atomic<TS_INTERRUPT_CALLBACK> s_pfInterruptCallback{nullptr};

// One lock per piece of state, so that unrelated setters never wait on each other.
std::mutex s_zDebugLevelLock;
std::mutex s_zStatusFilePtrLock;
std::mutex s_zStatusFileUseLock;
std::mutex s_zInterruptStatusLock;
std::mutex s_zInterruptCallbackSetLock;
std::mutex s_zInterruptCallbackCallLock;

const char* MessageLabel(int32_t iType)
{
    switch (iType) {
    case TS_MSG_STATUS:
        return "STATUS ";
    case TS_MSG_INFO:
        return "INFO   ";
    case TS_MSG_WARNING:
        return "WARNING";
    case TS_MSG_ERROR:
        return "ERROR  ";
    default:
        return "UNKNOWN";
    }
}

// The standard streams belong to the process: the status file may point at
// them, but closing it must not close them.
bool IsStandardStream(FILE* p)
{
    return p == stdout || p == stderr || p == stdin;
}

void PushRecord(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile, int32_t iLine)
{
    char acComment511[512];
    char acFile255[256];
    std::snprintf(acComment511, sizeof(acComment511), "%s", acComment != nullptr ? acComment : "");
    std::snprintf(acFile255, sizeof(acFile255), "%s", acFile != nullptr ? acFile : "");
    char acText[1024];
    std::snprintf(acText, sizeof(acText), "%s,[%s],[%" PRId32 "]", acComment511, acFile255, iLine);
    erPush(acFunction != nullptr ? acFunction : "", static_cast<uint32_t>(iCode), acText);
}

// The status file lives at a path others may write to (a shared directory,
// a name from the environment): it is never opened through a symbolic link,
// a new one is created exclusively, and only a regular file is taken.
// "w" empties the file, "a" appends to it, "r" reads it; "+" adds the other
// direction. Null with errno set when it cannot be opened so.
FILE* OpenWithoutFollowingLinks(const char* acPath, const char* acMode)
{
    int iAccess = 0;
    int iCreate = 0;
    bool bTruncate = false;
    const bool bBoth = std::strchr(acMode, '+') != nullptr;
    switch (acMode[0]) {
    case 'r':
        iAccess = bBoth ? O_RDWR : O_RDONLY;
        break;
    case 'w':
        iAccess = bBoth ? O_RDWR : O_WRONLY;
        iCreate = O_CREAT;
        bTruncate = true;
        break;
    case 'a':
        iAccess = (bBoth ? O_RDWR : O_WRONLY) | O_APPEND;
        iCreate = O_CREAT;
        break;
    default:
        errno = EINVAL;
        return nullptr;
    }
    const int iFlags = iAccess | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = -1;
    if (iCreate != 0) {
        fd = ::open(acPath, iFlags | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno != EEXIST)
            return nullptr;
    }
    if (fd < 0)
        fd = ::open(acPath, iFlags);
    if (fd < 0)
        return nullptr;
    struct stat zStat;
    if (::fstat(fd, &zStat) != 0 || !S_ISREG(zStat.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    // Non-blocking only so that a FIFO at the path cannot hang the open.
    const int iStatus = ::fcntl(fd, F_GETFL);
    if (iStatus < 0 || ::fcntl(fd, F_SETFL, iStatus & ~O_NONBLOCK) != 0 ||
        (bTruncate && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return nullptr;
    }
    FILE* p = ::fdopen(fd, acMode);
    if (p == nullptr)
        ::close(fd);
    return p;
}

} // namespace

extern "C" int ts_calloc(size_t nCount, size_t nSize, void** ppOut)
{
    return hxMemAlc(nCount, nSize, ppOut);
}

extern "C" int ts_free(void** ppMemory)
{
    if (ppMemory == nullptr)
        return 1;
    hxMemFre(ppMemory);
    return 0;
}

extern "C" int ts_FreePointerArray(int32_t nCount, void** ppArray)
{
    hxMemFreArray(nCount, &ppArray);
    return 0;
}

extern "C" int32_t ts_GetDebugLevel(void)
{
    return s_iDebugLevel.load(std::memory_order_relaxed);
}

extern "C" void ts_SetDebugLevel(int32_t iLevel)
{
    std::lock_guard<std::mutex> zLock(s_zDebugLevelLock);
    s_iDebugLevel.store(iLevel, std::memory_order_relaxed);
}

extern "C" FILE* ts_OpenStatusFile(const char* acPath, const char* acMode)
{
    if (acPath == nullptr || acMode == nullptr)
        return nullptr;
    std::lock_guard<std::mutex> zLock(s_zStatusFileUseLock);
    FILE* p = OpenWithoutFollowingLinks(acPath, acMode);
    if (p != nullptr) {
        // The file it replaces is closed: nothing else holds it.
        FILE* pOld = nullptr;
        {
            std::lock_guard<std::mutex> zPtrLock(s_zStatusFilePtrLock);
            pOld = s_pStatusFile.exchange(p, std::memory_order_relaxed);
        }
        if (pOld != nullptr && pOld != p && !IsStandardStream(pOld))
            std::fclose(pOld);
    }
    return p;
}

extern "C" void ts_CloseStatusFile(void)
{
    std::lock_guard<std::mutex> zLock(s_zStatusFileUseLock);
    FILE* p = s_pStatusFile.load(std::memory_order_relaxed);
    if (p == nullptr)
        return;
    // A failed fclose has released the stream all the same: keeping the
    // pointer would have the next message written through a freed stream.
    // The lines that did not reach the disk are reported instead.
    const bool bClosed = IsStandardStream(p) || std::fclose(p) == 0;
    {
        std::lock_guard<std::mutex> zPtrLock(s_zStatusFilePtrLock);
        s_pStatusFile.store(nullptr, std::memory_order_relaxed);
    }
    if (!bClosed)
        ts_ErrorPush("ts_CloseStatusFile", 1, "fclose", __FILE__, __LINE__);
}

extern "C" FILE* ts_GetStatusFile(void)
{
    return s_pStatusFile.load(std::memory_order_relaxed);
}

extern "C" void ts_SetStatusFile(FILE* pFile)
{
    std::lock_guard<std::mutex> zLock(s_zStatusFilePtrLock);
    s_pStatusFile.store(pFile, std::memory_order_relaxed);
}

extern "C" void ts_ShowMessage(int32_t iLevel, int32_t iType, const char* acText)
{
    if (ts_GetDebugLevel() >= iLevel)
        ts_PrintMessage(iType, acText);
}

extern "C" void ts_PrintMessage(int32_t iType, const char* acText)
{
    std::lock_guard<std::mutex> zLock(s_zStatusFileUseLock);
    FILE* p = s_pStatusFile.load(std::memory_order_relaxed);
    if (p == nullptr)
        return;
    if (std::fprintf(p, "%s: %s\n", MessageLabel(iType), acText != nullptr ? acText : "") >= 0)
        std::fflush(p);
}

extern "C" void ts_SetErrorPushSwitch(int iOn)
{
    s_bErrorPush.store(iOn != 0, std::memory_order_relaxed);
}

extern "C" int ts_GetErrorPushSwitch(void)
{
    return s_bErrorPush.load(std::memory_order_relaxed) ? 1 : 0;
}

extern "C" void ts_ErrorPush(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile,
                             int32_t iLine)
{
    if (s_bErrorPush.load(std::memory_order_relaxed))
        PushRecord(acFunction, iCode, acComment, acFile, iLine);
}

extern "C" void ts_ErrorClear(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile,
                              int32_t iLine)
{
    if (s_bErrorPush.load(std::memory_order_relaxed)) {
        PushRecord(acFunction, iCode, acComment, acFile, iLine);
        erPrintStack();
    }
    erClear();
}

extern "C" int32_t ts_GetInterruptStatus(void)
{
    return s_iInterruptStatus.load(std::memory_order_relaxed);
}

extern "C" void ts_SetInterruptStatus(int32_t iStatus)
{
    std::lock_guard<std::mutex> zLock(s_zInterruptStatusLock);
    s_iInterruptStatus.store(iStatus, std::memory_order_relaxed);
}

extern "C" TS_INTERRUPT_CALLBACK ts_GetInterruptCallback(void)
{
    return s_pfInterruptCallback.load(std::memory_order_relaxed);
}

extern "C" void ts_SetInterruptCallback(TS_INTERRUPT_CALLBACK pfCallback)
{
    std::lock_guard<std::mutex> zLock(s_zInterruptCallbackSetLock);
    s_pfInterruptCallback.store(pfCallback, std::memory_order_relaxed);
}

extern "C" int32_t ts_PollInterruptCallback(void)
{
    TS_INTERRUPT_CALLBACK pf = s_pfInterruptCallback.load(std::memory_order_relaxed);
    if (pf == nullptr)
        return ts_GetInterruptStatus();
    std::lock_guard<std::mutex> zLock(s_zInterruptCallbackCallLock);
    return pf();
}
