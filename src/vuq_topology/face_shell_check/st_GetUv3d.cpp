/*
 * Reads the status and both stored curves of a UV curve in one call and hands back the 3D one,
 * having it built when a precise 2D curve has none yet.
 */
#include "vuq_topology/face_shell_check/st_GetUv3d.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

namespace {
// The geometry status of a UV curve whose 2D curve is exact.
const int UV_PRECISE = 1;
} // namespace

int st_GetUv3d(AX_ELEMENT* pzUvc, NW_CURVE** ppzUv3d)
{
    const char* const acName = "st_GetUv3d";
    if (pzUvc == nullptr || ppzUv3d == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzUv3d = nullptr;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D) != 0)
        return ax_Fail(acName, 2, "ax_GetUvcUVGeomDataPtr");
    // This is no failure, so a caller must test the pointer as well as the code.
    if (iStatus != UV_PRECISE || pz2D == nullptr)
        return 0;
    if (pz3D == nullptr && ax_PrepareAndGetUV3DPtr(pzUvc, &pz3D) != 0)
        return ax_Fail(acName, 3, "ax_PrepareAndGetUV3DPtr");
    *ppzUv3d = pz3D;
    return 0;
}
