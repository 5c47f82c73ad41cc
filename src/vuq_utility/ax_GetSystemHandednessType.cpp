#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_transform.h"

int ax_GetSystemHandednessType(const double adTransform[12], int* piType)
{
    const char* const acName = "ax_GetSystemHandednessType";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTransform == nullptr || piType == nullptr) {
            erPush(acName, 1, "NULL pointer");
            return 1;
        }
        int iType = 0;
        if (hxGetSystemHandednessType(adTransform, &iType) != 0) {
            erPush(acName, 2, "hxGetSystemHandednessType");
            return 2;
        }
        if (iType != AX_SYSTEM_RIGHT_HANDED && iType != AX_SYSTEM_LEFT_HANDED && iType != AX_SYSTEM_DEGENERATE) {
            erPush(acName, 3, "wrong type");
            return 3;
        }
        *piType = iType;
        return 0;
    });
}
