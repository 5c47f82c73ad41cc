// Reading the memory figures of /proc/self/status, apart so that a fixed text
// can be checked.
#ifndef AX_PROCESS_MEMORY_STATUS_H
#define AX_PROCESS_MEMORY_STATUS_H

#include <cstdint>

struct AX_PROCESS_MEMORY {
    int64_t iWorkingSet;     // VmRSS
    int64_t iPagefile;       // VmSize
    int64_t iPeakWorkingSet; // VmHWM
    int64_t iPeakPagefile;   // VmPeak
};

// The four figures in bytes from the text of the status file; false when one
// of them is missing.
bool st_ParseProcessMemoryStatus(const char* acText, AX_PROCESS_MEMORY* pzMemory);

#endif
