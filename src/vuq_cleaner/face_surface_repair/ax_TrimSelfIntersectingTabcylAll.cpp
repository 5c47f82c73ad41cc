/*
 * Trims a face's surface to the face when it is a tabulated cylinder whose sweeping curve crosses
 * itself. The body entry hands st_TrimTabcylOfFace to the shared face walk, which calls it back
 * with the tolerances as untyped context; from there a face passes through the guarded single-face
 * entry into st_TrimTabcyl. Filters on type, UV curves and direction come first, then two
 * self-intersection tests, and the trim is reached only when one of them reports a crossing.
 */
#include "vuq_cleaner/face_surface_repair/ax_TrimSelfIntersectingTabcylAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimFaceClosedProfileSubrevolutionSurfaceAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/check/surface_shape/gm_IsSurfTabCylAndSweepingCurveSelfInt2D.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <cstdint>

namespace {

const char* const NAME_FACE = "st_TrimSelfIntersectingTabcylForFace";

const int ST_TYPE_TABCYL = 7;
// Boundaries of the sweeping curve: u start for direction flag 0, v start
// for 1.
const int ST_BND_U_START = 1;
const int ST_BND_V_START = 3;

int st_TrimTabcyl(const double adTol[3], AX_ELEMENT* pzFace)
{
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(NAME_FACE, 1, "ax_GetTolByIndex");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_FACE, 1, "ax_GetFaceSurfGeometryPtr");
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME_FACE, 2, "ac_GetNbfType");
    if (iType != ST_TYPE_TABCYL)
        return 0;
    // The sign decides: negative leaves the face alone as a success, positive is an error passed
    // on, and 0 lets the face through.
    const int iExist = st_CheckFaceUvcExistence(pzFace);
    if (iExist < 0)
        return 0;
    if (iExist > 0)
        return st_StepFail(NAME_FACE, 3, iExist, "ax_DoForAll");

    int iDir = -1;
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iDir))
        return st_StepFail(NAME_FACE, 5, iRc, "ac_GetNbfRotationParam");
    // Without this stop the boundary choice below would treat any flag other than 0, say 2, as v.
    if (iDir != 0 && iDir != 1) {
        ax_Warn(NAME_FACE, 5, "invalid direction flag");
        return 0;
    }
    NW_CURVE* pzSweep = nullptr;
    int bDegenerate = 0;
    if (const int iRc =
            ac_GetNbfBndCrv(pzSurface, iDir == 0 ? ST_BND_U_START : ST_BND_V_START, &pzSweep, &bDegenerate))
        return st_StepFail(NAME_FACE, 10, iRc, "ac_GetNbfBndCrv");
    // A collapsed or absent curve has nothing to test, so this counts as success.
    if (bDegenerate != 0 || pzSweep == nullptr)
        return 0;
    int32_t nPlace = 0;
    if (const int iRc = gm_IsSelfIntersectingCurve(pzSweep, dTol0, &nPlace, nullptr))
        return st_StepFail(NAME_FACE, 12, iRc, "gm_IsSelfIntersectingCurve");
    bool bSelfInt = nPlace > 0;
    // The 2D test is needed only when the first found no place: nPlace = 1 goes straight to the
    // trim, nPlace = 0 needs bFlat above 0. If the 2D test itself fails, that is only a warning
    // and the face stays untrimmed.
    if (!bSelfInt) {
        int bFlat = 0;
        if (const int iRc = gm_IsSurfTabCylAndSweepingCurveSelfInt2D(adTol, dTol0, pzSurface, &bFlat))
            ax_Warn(NAME_FACE, iRc, "gm_IsSurfTabCylAndSweepingCurveSelfInt2D");
        else
            bSelfInt = bFlat > 0;
    }
    if (!bSelfInt)
        return 0;
    AX_ELEMENT* pzTrimmed = pzFace;
    if (const int iRc = ax_TrimOneFace(&pzTrimmed))
        return st_StepFail(NAME_FACE, 15, iRc, "ax_TrimOneFace");
    return 0;
}

// The context must point to the three tolerances, since the cast cannot check it.
int st_TrimTabcylOfFace(void* pContext, AX_ELEMENT* pzFace)
{
    return st_TrimSelfIntersectingTabcylForFace(static_cast<const double*>(pContext), pzFace);
}

}  // namespace

int st_TrimSelfIntersectingTabcylForFace(const double adTol[3], AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC(NAME_FACE, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(NAME_FACE, 1, "NULL pointer");
        return st_TrimTabcyl(adTol, pzFace);
    });
}

int ax_TrimSelfIntersectingTabcylInBody(AX_ELEMENT* pzBody)
{
    return st_TrimFacesInBody("ax_TrimSelfIntersectingTabcylInBody", pzBody, st_TrimTabcylOfFace);
}
