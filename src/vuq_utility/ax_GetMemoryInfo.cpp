#include "vuq_utility/ax_GetMemoryInfo.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ProcessMemoryStatus.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const MEMORY_SOURCE = "src/vuq_utility/ax_GetMemoryInfo";

typedef bool (*MEMORY_QUERY)(AX_PROCESS_MEMORY* pzMemory);

// The process's own status file takes the place of the system library that
// is looked up at run time elsewhere; the pointer is null while "unloaded".
bool QueryProcessStatus(AX_PROCESS_MEMORY* pzMemory)
{
    std::FILE* pFile = std::fopen("/proc/self/status", "re");
    if (pFile == nullptr)
        return false;
    // The file is a few kilobytes; a longer one is cut, which only loses
    // lines after the memory figures.
    char acText[16384];
    const size_t n = std::fread(acText, 1, sizeof(acText) - 1, pFile);
    std::fclose(pFile);
    acText[n] = '\0';
    return st_ParseProcessMemoryStatus(acText, pzMemory);
}

bool s_bLibraryLoaded = false;
MEMORY_QUERY s_pGetProcessMemoryInfo = nullptr;

// "Key:   1234 kB" anywhere at the start of a line.
bool FindKilobytes(const char* acText, const char* acKey, int64_t* piBytes)
{
    const size_t nKey = std::strlen(acKey);
    for (const char* p = acText; p != nullptr && *p != '\0';) {
        if (std::strncmp(p, acKey, nKey) == 0 && p[nKey] == ':') {
            long long llKb = 0;
            if (mog_sscanf(p + nKey + 1, "%lld", &llKb) != 1 || llKb < 0)
                return false;
            *piBytes = static_cast<int64_t>(llKb) * 1024;
            return true;
        }
        p = std::strchr(p, '\n');
        if (p != nullptr)
            ++p;
    }
    return false;
}

double Megabytes(int64_t iBytes)
{
    return static_cast<double>(iBytes) / 1048576.0;
}

} // namespace

bool st_ParseProcessMemoryStatus(const char* acText, AX_PROCESS_MEMORY* pzMemory)
{
    AX_PROCESS_MEMORY z{};
    if (acText == nullptr || pzMemory == nullptr || !FindKilobytes(acText, "VmRSS", &z.iWorkingSet) ||
        !FindKilobytes(acText, "VmSize", &z.iPagefile) || !FindKilobytes(acText, "VmHWM", &z.iPeakWorkingSet) ||
        !FindKilobytes(acText, "VmPeak", &z.iPeakPagefile))
        return false;
    *pzMemory = z;
    return true;
}

int ax_LoadMemoryInfoLibrary()
{
    if (s_bLibraryLoaded)
        return 1;
    std::FILE* pFile = std::fopen("/proc/self/status", "re");
    if (pFile == nullptr)
        return 1;
    std::fclose(pFile);
    s_bLibraryLoaded = true;
    s_pGetProcessMemoryInfo = &QueryProcessStatus;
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
    AX_PROCESS_MEMORY z{};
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
