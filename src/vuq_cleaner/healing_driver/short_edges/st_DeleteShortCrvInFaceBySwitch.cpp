#include "vuq_cleaner/healing_driver/short_edges/st_DeleteShortCrvInFaceBySwitch.h"

#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCrvInFaces.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

namespace {

enum : int { MERGE_SHORT_CURVE_BY_UV3D = 16, UV_WRITE_BOTH = 2 };

}  // namespace

int st_DeleteShortCrvInFaceBySwitch(AX_ELEMENT* pzFace)
{
    int bUseUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr);
    int iEndPointMode = 0;
    if (bUseUv3d == 0 && (ax_GetSwitch(AX_SW_MERGE_SHORT_CURVE, nullptr) & MERGE_SHORT_CURVE_BY_UV3D) != 0) {
        bUseUv3d = 1;
        iEndPointMode = ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, nullptr) == UV_WRITE_BOTH ? 1 : 0;
    }
    return ax_DeleteShortCrvInFace(pzFace, 1, iEndPointMode, bUseUv3d, 1);
}
