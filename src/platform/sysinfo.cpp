/*
 * Reports the kernel version and the number of processor cores. The version is parsed from the
 * release string of uname. Cores are counted from the topology files under sysfs, and the count of
 * online processors steps in when these yield nothing. The two parsing steps take their input as
 * an argument, apart from the system queries.
 */
#include "platform/sysinfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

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
            // An empty number leaves 0 and the reading goes on if a point follows: "5..3" gives 5,
            // 0, 3, while "5.15-rc3" stops at the dash with 5, 15, 0.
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

namespace {

bool PlatformReadLong(const std::filesystem::path& path, long* plValue)
{
    std::ifstream zIn(path);
    long lValue = 0;
    if (!(zIn >> lValue))
        return false;
    *plValue = lValue;
    return true;
}

bool PlatformIsCpuEntry(const std::string& strName)
{
    // At least one digit must follow, which keeps out neighbours such as "cpufreq" and "cpuidle".
    if (strName.size() < 4 || strName.compare(0, 3, "cpu") != 0)
        return false;
    for (size_t i = 3; i < strName.size(); ++i) {
        // isdigit is undefined for negative values, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(strName[i])))
            return false;
    }
    return true;
}

} // namespace

int PlatformCountCoresInTopology(const char* acCpuDirectory)
{
    if (acCpuDirectory == nullptr)
        return 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(acCpuDirectory, ec);
    if (ec)
        return 0;
    // Core numbers may repeat from one package to the next, so the pair is the key. Two packages
    // with cores 0 and 1 and two threads each have 8 entries but 4 pairs.
    std::set<std::pair<long, long>> zCores;
    for (const auto& entry : it) {
        if (!PlatformIsCpuEntry(entry.path().filename().string()))
            continue;
        const std::filesystem::path topology = entry.path() / "topology";
        long lPackage = 0;
        long lCore = 0;
        // A processor whose topology cannot be read is left out of the count.
        if (PlatformReadLong(topology / "physical_package_id", &lPackage) &&
            PlatformReadLong(topology / "core_id", &lCore))
            zCores.emplace(lPackage, lCore);
    }
    return static_cast<int>(zCores.size());
}

int PlatformGetCoreCount()
{
    const int nCore = PlatformCountCoresInTopology("/sys/devices/system/cpu");
    if (nCore > 0)
        return nCore;
    // This counts logical processors, so hyper-threads are counted singly here.
    const long nOnline = ::sysconf(_SC_NPROCESSORS_ONLN);
    return nOnline > 0 ? static_cast<int>(nOnline) : -1;
}
