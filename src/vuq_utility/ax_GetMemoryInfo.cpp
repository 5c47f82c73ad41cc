#include "vuq_utility/ax_GetMemoryInfo.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "platform/process_memory.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <string>

namespace {

const char* const MEMORY_SOURCE = "src/vuq_utility/ax_GetMemoryInfo";

typedef bool (*MEMORY_QUERY)(PlatformProcessMemory* pzMemory);

// The process's own status file takes the place of the system library that
// is looked up at run time elsewhere; the pointer is null while "unloaded".
bool s_bLibraryLoaded = false;
MEMORY_QUERY s_pGetProcessMemoryInfo = nullptr;

double Megabytes(int64_t iBytes)
{
    return static_cast<double>(iBytes) / 1048576.0;
}

} // namespace

int ax_LoadMemoryInfoLibrary()
{
    if (s_bLibraryLoaded)
        return 1;
    if (!PlatformHasProcessMemoryStatus())
        return 1;
    s_bLibraryLoaded = true;
    s_pGetProcessMemoryInfo = &PlatformQueryProcessMemory;
    return 0;
}

int ax_FreeMemoryInfoLibrary()
{
    if (!s_bLibraryLoaded)
        return 1;
    s_bLibraryLoaded = false;
    s_pGetProcessMemoryInfo = nullptr;
    return 0;
}

int st_GetMemoryInfo(int64_t* piWorkingSet, int64_t* piPagefile, int64_t* piPeakWorkingSet,
                     int64_t* piPeakPagefile, int bLogFailures)
{
    if (s_pGetProcessMemoryInfo == nullptr) {
        if (bLogFailures)
            ax_ErrorPush("st_GetMemoryInfo", 0, "NULL == s_pGetProcessMemoryInfo", MEMORY_SOURCE, __LINE__);
        return 1;
    }
    PlatformProcessMemory z{};
    if (!s_pGetProcessMemoryInfo(&z)) {
        if (bLogFailures)
            ax_ErrorPush("st_GetMemoryInfo", 0, "s_pGetProcessMemoryInfo", MEMORY_SOURCE, __LINE__);
        return 2;
    }
    if (piWorkingSet != nullptr)
        *piWorkingSet = z.iWorkingSet;
    if (piPagefile != nullptr)
        *piPagefile = z.iPagefile;
    if (piPeakWorkingSet != nullptr)
        *piPeakWorkingSet = z.iPeakWorkingSet;
    if (piPeakPagefile != nullptr)
        *piPeakPagefile = z.iPeakPagefile;
    return 0;
}

int ax_GetMemoryInfo2(int64_t* piWorkingSet, int64_t* piPagefile, int64_t* piPeakWorkingSet,
                      int64_t* piPeakPagefile)
{
    return st_GetMemoryInfo(piWorkingSet, piPagefile, piPeakWorkingSet, piPeakPagefile, 1);
}

int ax_GetMemoryInfo(int* piWorkingSet, int* piPagefile)
{
    int64_t iWorkingSet = 0, iPagefile = 0;
    const int iRc = st_GetMemoryInfo(&iWorkingSet, &iPagefile, nullptr, nullptr, 1);
    if (iRc == 1) {
        iWorkingSet = -1;
        iPagefile = -1;
    } else if (iRc != 0) {
        return iRc;
    }
    if (piWorkingSet != nullptr)
        *piWorkingSet = static_cast<int>(static_cast<uint32_t>(iWorkingSet));
    if (piPagefile != nullptr)
        *piPagefile = static_cast<int>(static_cast<uint32_t>(iPagefile));
    return iRc;
}

int ax_GetMemoryInfoString(char* acText)
{
    if (acText == nullptr)
        return 1;
    int64_t iWorkingSet = 0, iPagefile = 0;
    st_GetMemoryInfo(&iWorkingSet, &iPagefile, nullptr, nullptr, 0);
    mog_sprintf(acText, AX_MEMORY_INFO_STRING_SIZE, "wss: %.3f MB pagefile: %.3f MB", Megabytes(iWorkingSet),
                Megabytes(iPagefile));
    return 0;
}

int ax_GetMemoryInfoString2(std::string* pstrText)
{
    return KXU_GUARD_RC("ax_GetMemoryInfoString2", 99, [&] {
        KXU_ASSERT(pstrText != 0);
        int64_t iWorkingSet = 0, iPagefile = 0, iPeakPagefile = 0;
        st_GetMemoryInfo(&iWorkingSet, &iPagefile, nullptr, &iPeakPagefile, 0);
        std::string strPeak;
        mog_sprintf(*pstrText, "wss: %.3lf MB pagefile: %.3lf MB", Megabytes(iWorkingSet), Megabytes(iPagefile));
        mog_sprintf(strPeak, " peak_pagefile: %.3lf MB", Megabytes(iPeakPagefile));
        *pstrText += strPeak;
        return 0;
    });
}
