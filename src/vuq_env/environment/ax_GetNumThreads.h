// The thread count of the kernel's parallel loops. A count below 1 means
// "not set yet": the first query outside a parallel region replaces it by
// the number of processor cores (one thread when fewer than 2 are found).
#ifndef AX_GET_NUM_THREADS_H
#define AX_GET_NUM_THREADS_H

// 1 inside a parallel region; at least 1.
int ax_GetNumThreads();
// Ignored inside a parallel region; any value, below 1 counts the cores again.
void ax_SetNumThreads(int nThread);
// The core count when it is 2 or more, else 1; the thread count stays.
int ax_GetNumberOfCpuCore();
// The core count: distinct (package, core) pairs of the CPU topology in
// sysfs, else the online processors; -1 when neither is known, -99 on an
// exception.
int st_GetNumberOfCpuCore();

#endif
