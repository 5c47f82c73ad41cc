/*
 * Reads the kernel's status text for this process into a buffer and picks four memory figures out
 * of it by key. The query function does the file access and leaves the rest to the parsing
 * function, which can therefore run on any text. The figures come out in bytes, and a result is
 * delivered whole or not at all.
 */
#include "platform/process_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const STATUS_FILE = "/proc/self/status";

// "Key:   1234 kB" at the start of a line.
bool PlatformFindKilobytes(const char* acText, const char* acKey, int64_t* piBytes)
{
    const size_t nKey = std::strlen(acKey);
    for (const char* p = acText; p != nullptr && *p != '\0';) {
        // The colon test rejects longer keys that begin with the same letters.
        if (std::strncmp(p, acKey, nKey) == 0 && p[nKey] == ':') {
            const char* pStart = p + nKey + 1;
            char* pEnd = nullptr;
            const long long llKb = std::strtoll(pStart, &pEnd, 10);
            // A key without a number fails at once. Otherwise "VmRSS: 1234 kB" gives 1234 * 1024 =
            // 1263616.
            if (pEnd == pStart || llKb < 0)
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

} // namespace

bool PlatformHasProcessMemoryStatus()
{
    std::FILE* pFile = std::fopen(STATUS_FILE, "re");
    if (pFile == nullptr)
        return false;
    std::fclose(pFile);
    return true;
}

bool PlatformQueryProcessMemory(PlatformProcessMemory* pzMemory)
{
    std::FILE* pFile = std::fopen(STATUS_FILE, "re");
    if (pFile == nullptr)
        return false;
    // The file is a few kilobytes; a longer one is cut, which only loses
    // lines after the memory figures.
    char acText[16384];
    // One byte stays free for the terminator that the string functions need.
    const size_t n = std::fread(acText, 1, sizeof(acText) - 1, pFile);
    std::fclose(pFile);
    acText[n] = '\0';
    return PlatformParseProcessMemoryStatus(acText, pzMemory);
}

bool PlatformParseProcessMemoryStatus(const char* acText, PlatformProcessMemory* pzMemory)
{
    // Figures are gathered in a local, so *pzMemory keeps its old content on failure.
    PlatformProcessMemory z{};
    if (acText == nullptr || pzMemory == nullptr || !PlatformFindKilobytes(acText, "VmRSS", &z.iWorkingSet) ||
        !PlatformFindKilobytes(acText, "VmSize", &z.iPagefile) ||
        !PlatformFindKilobytes(acText, "VmHWM", &z.iPeakWorkingSet) ||
        !PlatformFindKilobytes(acText, "VmPeak", &z.iPeakPagefile))
        return false;
    *pzMemory = z;
    return true;
}
