/*
 * Judges an edge by its 3D curve first and, if asked, by the 3D images of its UV curves. The walk
 * over the UV curves hands each one to a callback together with the address of the tolerance. The
 * callback's return value steers the walk: 0 goes on, -1 stops it with a short image found, and a
 * positive code stops it as a failure.
 */
#include "vuq_uv/range_gap/ax_CheckShortEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/uv3d/ax_CheckShortUv3d.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {

const int RC_EXCEPTION = 99;

// -1 stops the visit at a UV curve whose 3D image is short; a positive code
// ends it as not short.
int st_CheckUv3D(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_CheckUv3D";
    // The integer holds the address of the caller's dTol, which stays valid because the walk ends
    // before the caller returns.
    const double dTol = *reinterpret_cast<const double*>(lData);
    AX_ELEMENT* pzGeom = nullptr;
    if (ax_GetUvcGeom(pzUvc, &pzGeom) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcGeom");
    if (pzGeom == nullptr) {
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 2, "ax_GetUvcLoop");
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 3, "ax_GetLoopFace");
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, 4, "ax_stfcpu");
    }
    int bShort = 0;
    const int iRc = ax_CheckShortUv3d(dTol, pzUvc, 1, &bShort);
    // Only a positive code counts as a failure; a negative one is taken as not short, whatever
    // bShort holds.
    if (iRc > 0)
        return ax_Fail(acName, 4, "ax_CheckShortUv3d");
    return iRc == 0 && bShort ? -1 : 0;
}

} // namespace

int ax_CheckShortEdge(double dTol, AX_ELEMENT* pzEdge, int iMode, int bUv, int* pbShort)
{
    static const char* const acName = "ax_CheckShortEdge";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        if (pbShort == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        *pbShort = 0;
        if (ax_CheckShortCurve3(dTol, pzEdge, iMode, pbShort, nullptr) != 0)
            return ax_Fail(acName, 2, "ax_CheckShortCurve3");
        // A short curve settles the answer here, before the walk could compute UV geometry and so
        // change the model.
        if (*pbShort || !bUv)
            return 0;
        // Error mode 1: the first short image stops the walk with -1; a UV
        // curve that could not be judged leaves the answer unknown.
        const int iVisit =
            ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_CheckUv3D, 1, reinterpret_cast<int64_t>(&dTol));
        if (iVisit > 0)
            return ax_Fail(acName, 3, "ax_DoForAllWithData");
        if (iVisit == -1)
            *pbShort = 1;
        return 0;
    });
}
