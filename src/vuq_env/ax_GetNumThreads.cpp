/*
 * Answers how many OpenMP threads to use: one inside a parallel region, otherwise a count kept in
 * s_nThread. That count is taken on the first request from the physical cores listed by the
 * system, or from the online processors if none are found, and ax_SetNumThreads can replace it.
 */
#include "vuq_env/ax_GetNumThreads.h"

#include "mox_utility/base/KxuGuard.h"

#include <omp.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

namespace {

// Below 1 means not determined; setting 0 therefore makes the next request count again.
int s_nThread = 0;

bool st_ReadInt(const std::filesystem::path& path, long* plValue)
{
    std::ifstream zIn(path);
    long lValue = 0;
    if (!(zIn >> lValue))
        return false;
    *plValue = lValue;
    return true;
}

// Accepts "cpu0" or "cpu12" but not "cpufreq", which stands in the same directory.
bool st_IsCpuEntry(const std::string& strName)
{
    if (strName.size() < 4 || strName.compare(0, 3, "cpu") != 0)
        return false;
    for (size_t i = 3; i < strName.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(strName[i])))
            return false;
    }
    return true;
}

} // namespace

int st_CountCpuCoresInTopology(const char* acCpuDirectory)
{
    if (acCpuDirectory == nullptr)
        return 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(acCpuDirectory, ec);
    if (ec)
        return 0;
    // Hyper-threads of one core share the pair, so each core counts once.
    std::set<std::pair<long, long>> zCores;
    for (const auto& entry : it) {
        if (!st_IsCpuEntry(entry.path().filename().string()))
            continue;
        const std::filesystem::path topology = entry.path() / "topology";
        long lPackage = 0;
        long lCore = 0;
        // Core numbers may repeat from one package to the next, so both are needed: two packages
        // of four cores with two threads each give 16 entries but 8 pairs.
        if (st_ReadInt(topology / "physical_package_id", &lPackage) && st_ReadInt(topology / "core_id", &lCore))
            zCores.emplace(lPackage, lCore);
    }
    return static_cast<int>(zCores.size());
}

int st_GetNumberOfCpuCore()
{
    return KXU_GUARD_RC("st_GetNumberOfCpuCore", -99, [&] {
        const int nCore = st_CountCpuCoresInTopology("/sys/devices/system/cpu");
        if (nCore > 0)
            return nCore;
        const long nOnline = ::sysconf(_SC_NPROCESSORS_ONLN);
        return nOnline > 0 ? static_cast<int>(nOnline) : -1;
    });
}

int ax_GetNumberOfCpuCore()
{
    const int nCore = st_GetNumberOfCpuCore();
    // Failure codes (-1, -99) and a single core all end as 1.
    return nCore >= 2 ? nCore : 1;
}

int ax_GetNumThreads()
{
    if (omp_in_parallel())
        return 1;
    if (s_nThread < 1)
        s_nThread = ax_GetNumberOfCpuCore();
    return s_nThread;
}

void ax_SetNumThreads(int nThread)
{
    if (!omp_in_parallel())
        s_nThread = nThread;
}
