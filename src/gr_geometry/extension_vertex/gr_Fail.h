// One way for the geometry routines to report a checked failure: pushed
// under the routine's name at the caller's line, the value is the code.
#ifndef GR_FAIL_H
#define GR_FAIL_H

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

#include <cstdint>

#define GR_FAIL(name, code, text) \
    (gr_ErrorPush((name), static_cast<int32_t>(code), (text), __FILE__, __LINE__), static_cast<int>(code))

#endif
