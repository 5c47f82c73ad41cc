// Description of the running operating system.
#ifndef PLATFORM_SYSINFO_H
#define PLATFORM_SYSINFO_H

#include <cstdint>

// The first three numbers of the kernel release that uname reports
// ("6.1.0-13-amd64" gives 6, 1, 0); null outputs are skipped. Returns 0, or
// the errno of a failed uname.
int PlatformGetOsVersion(uint32_t* puMajor, uint32_t* puMinor, uint32_t* puBuild);

// The parsing step alone: numbers separated by points, each read up to its
// first non-digit; a missing number is 0, one too large for 32 bits stops the
// reading there (it and the rest are 0).
void PlatformParseOsRelease(const char* acRelease, uint32_t* puMajor, uint32_t* puMinor, uint32_t* puBuild);

// The processor cores described under a sysfs CPU directory
// (cpu<N>/topology/physical_package_id and core_id): hyper-threads of one
// core count once. 0 when nothing readable is there.
int PlatformCountCoresInTopology(const char* acCpuDirectory);

// The cores of this machine from the CPU topology, else the online
// processors; -1 when neither is known.
int PlatformGetCoreCount();

#endif
