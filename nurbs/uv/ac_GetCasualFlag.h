// The casual-healing flag of the parameter-curve library, one per thread
// (a member of the thread context, so parallel workers inherit it).
#ifndef AC_GET_CASUAL_FLAG_H
#define AC_GET_CASUAL_FLAG_H

#include <cstdint>

extern "C" {

// 0 or 1.
int ac_GetCasualFlag(void);
// 1 for anything but 0 or 1 (nothing changes); else 0.
int ac_SetCasualFlag(int32_t iFlag);

} // extern "C"

#endif
