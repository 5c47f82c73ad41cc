#include "platform/sysinfo.h"

#include <sys/utsname.h>

#include <cerrno>
#include <charconv>
#include <cstring>

void PlatformParseOsRelease(const char* acRelease, uint32_t* puMajor, uint32_t* puMinor, uint32_t* puBuild)
{
    uint32_t au[3] = {0, 0, 0};
    if (acRelease != nullptr) {
        const char* p = acRelease;
        const char* pEnd = acRelease + std::strlen(acRelease);
        for (int i = 0; i < 3; ++i) {
            uint32_t u = 0;
            std::from_chars_result r = std::from_chars(p, pEnd, u);
            if (r.ec == std::errc::result_out_of_range)
                break;
            if (r.ec == std::errc())
                au[i] = u;
            // Only a point directly after the number leads to the next one.
            if (r.ptr == pEnd || *r.ptr != '.')
                break;
            p = r.ptr + 1;
        }
    }
    if (puMajor != nullptr)
        *puMajor = au[0];
    if (puMinor != nullptr)
        *puMinor = au[1];
    if (puBuild != nullptr)
        *puBuild = au[2];
}

int PlatformGetOsVersion(uint32_t* puMajor, uint32_t* puMinor, uint32_t* puBuild)
{
    struct utsname zName;
    if (uname(&zName) != 0)
        return errno != 0 ? errno : -1;
    PlatformParseOsRelease(zName.release, puMajor, puMinor, puBuild);
    return 0;
}
