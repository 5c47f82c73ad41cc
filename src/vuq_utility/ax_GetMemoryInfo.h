// Memory use of the current process: working set, page-file usage (the
// process's committed memory) and their peaks, in bytes. The figures are
// available between ax_LoadMemoryInfoLibrary and ax_FreeMemoryInfoLibrary.
#ifndef AX_GET_MEMORY_INFO_H
#define AX_GET_MEMORY_INFO_H

#include <cstdint>
#include <string>

// Bytes that ax_GetMemoryInfoString writes at most, the NUL included.
#define AX_MEMORY_INFO_STRING_SIZE 64

// 1 when already available or it cannot be had; 0 when made available.
int ax_LoadMemoryInfoLibrary();
// 1 when not available; 0 after releasing it.
int ax_FreeMemoryInfoLibrary();

// 1 not available, 2 the query failed (each logged only with
// bLogFailures); 0 with each output given written.
int st_GetMemoryInfo(int64_t* piWorkingSet, int64_t* piPagefile, int64_t* piPeakWorkingSet,
                     int64_t* piPeakPagefile, int bLogFailures);
int ax_GetMemoryInfo2(int64_t* piWorkingSet, int64_t* piPagefile, int64_t* piPeakWorkingSet,
                      int64_t* piPeakPagefile);
// The two figures cut to 32 bits; both -1 when not available, unchanged when
// the query fails. The result of st_GetMemoryInfo.
int ax_GetMemoryInfo(int* piWorkingSet, int* piPagefile);
// "wss: %.3f MB pagefile: %.3f MB"; 0 MB when the figures cannot be had.
// 1 for a null text; 0.
int ax_GetMemoryInfoString(char* acText);
// The same with " peak_pagefile: %.3lf MB" added. 99 for a null text (logged).
int ax_GetMemoryInfoString2(std::string* pstrText);

#endif
