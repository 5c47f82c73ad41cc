/*
 * Fetches the system's version numbers through the platform layer, with mog_uname adding the fixed
 * name to what mog_GetWindowsOSVersionInfo finds. Both gather the numbers in locals and store them
 * only after success, so a failure leaves the caller's variables as they were.
 */
#include "mox_utility/misc/MogSystemDescription.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "platform/sysinfo.h"

#include <cstring>

int mog_GetWindowsOSVersionInfo(uint32_t* puMajor, uint32_t* puMinor, uint32_t* puBuild)
{
    // The guard turns the throw below into the return value 99.
    return KXU_GUARD_RC("mog_GetWindowsOSVersionInfo", 99, [&] {
        uint32_t uMajor = 0, uMinor = 0, uBuild = 0;
        int iRc = PlatformGetOsVersion(&uMajor, &uMinor, &uBuild);
        // uname is the only source here: there is no second way to ask.
        if (iRc != 0)
            KXU_THROW("uname");
        if (puMajor != nullptr)
            *puMajor = uMajor;
        if (puMinor != nullptr)
            *puMinor = uMinor;
        if (puBuild != nullptr)
            *puBuild = uBuild;
        return 0;
    });
}

int mog_uname(char* acName, uint32_t* puMajor, uint32_t* puMinor, uint32_t* puBuild)
{
    uint32_t uMajor = 0, uMinor = 0, uBuild = 0;
    int iRc = mog_GetWindowsOSVersionInfo(&uMajor, &uMinor, &uBuild);
    if (iRc != 0) {
        // Adds this function's own log entry and passes the code, 99, on unchanged.
        KxuErrorLog::ErrorPush("mog_uname", iRc, "mog_GetWindowsOSVersionInfo", __FILE__, __LINE__);
        return iRc;
    }
    if (acName != nullptr)
        std::memcpy(acName, "WINNT", sizeof("WINNT"));
    if (puMajor != nullptr)
        *puMajor = uMajor;
    if (puMinor != nullptr)
        *puMinor = uMinor;
    if (puBuild != nullptr)
        *puBuild = uBuild;
    return 0;
}
