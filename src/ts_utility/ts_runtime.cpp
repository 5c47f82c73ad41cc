#include "ts_utility/ts_runtime.h"

#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_memory.h"

#include <atomic>
#include <cinttypes>
#include <cstring>
#include <mutex>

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
    FILE* p = std::fopen(acPath, acMode);
    if (p != nullptr) {
        std::lock_guard<std::mutex> zPtrLock(s_zStatusFilePtrLock);
        s_pStatusFile.store(p, std::memory_order_relaxed);
    }
    return p;
}

extern "C" void ts_CloseStatusFile(void)
{
    std::lock_guard<std::mutex> zLock(s_zStatusFileUseLock);
    FILE* p = s_pStatusFile.load(std::memory_order_relaxed);
    if (p == nullptr)
        return;
    if (IsStandardStream(p) || std::fclose(p) == 0) {
        std::lock_guard<std::mutex> zPtrLock(s_zStatusFilePtrLock);
        s_pStatusFile.store(nullptr, std::memory_order_relaxed);
    }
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
