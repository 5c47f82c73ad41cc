// Memory figures of the running process, read from /proc/self/status.
#ifndef PLATFORM_PROCESS_MEMORY_H
#define PLATFORM_PROCESS_MEMORY_H

#include <cstdint>

struct PlatformProcessMemory {
    int64_t iWorkingSet;     // VmRSS
    int64_t iPagefile;       // VmSize
    int64_t iPeakWorkingSet; // VmHWM
    int64_t iPeakPagefile;   // VmPeak
};

// Whether the status file can be opened at all.
bool PlatformHasProcessMemoryStatus();

// The four figures in bytes; false when the file cannot be read or one of
// them is missing.
bool PlatformQueryProcessMemory(PlatformProcessMemory* pzMemory);

// The parsing step alone, on the text of the status file.
bool PlatformParseProcessMemoryStatus(const char* acText, PlatformProcessMemory* pzMemory);

#endif
