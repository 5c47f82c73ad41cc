/*
 * Tests whether a candidate surface could serve a face by measuring the 3D curve of each
 * non-degenerate edge against it. The face's loops are walked, and within each loop its UV curves,
 * with one FitTest record handed down through the integer argument of both walks. The first curve
 * too far away clears the flag in that record and ends both walks; negative results mean such a
 * stop, positive ones a failure.
 */
#include "vuq_heal/primitives/hl_IsGoodSurfaceForFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

const char* const NAME = "hl_IsGoodSurfaceForFace";

// Lives on the stack of the entry function and is passed by address, so it is valid only during
// the walk. bGood starts at 1 and is only ever cleared.
struct FitTest {
    const double* adTol;
    double dTol;
    NF_SURFACE* pzSurface;
    int bGood;
};

// Stops the walk (-1) at the first edge curve off the surface.
int st_CheckUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    FitTest* pT = reinterpret_cast<FitTest*>(lData);
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(NAME, 11, "ax_CheckUvcDegen");
    if (bDegen != 0)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 12, "ax_GetUvc3DCurveGeometryPtr");
    // Start parameters that cannot be read are no failure: the measure is then given null, not the
    // zeros set here, which would name a real point.
    double adStartUv[2] = {0, 0};
    const bool bStart = ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adStartUv, nullptr) == 0;
    double dGap = 0.0;
    if (gm_CheckCurveSurfMaxGap(pT->adTol, pzCurve, pT->pzSurface, bStart ? adStartUv : nullptr, &dGap, nullptr,
                                nullptr) != 0)
        return ax_Fail(NAME, 13, "gm_CheckCurveSurfMaxGap");
    // A gap equal to dTol is accepted: with dTol 0.01 a gap of 0.01 passes and 0.011 stops the
    // walk.
    if (dGap > pT->dTol) {
        pT->bGood = 0;
        return -1;
    }
    return 0;
}

// Returns the inner result unchanged, so that a stop or a failure in one loop also ends the walk
// over the loops.
int st_CheckLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckUvc, 1, lData);
}

} // namespace

int hl_IsGoodSurfaceForFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface,
                            int* pbGood)
{
    if (pbGood == nullptr || adTol == nullptr || pzFace == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbGood = 0;
    // The gap measure reads the surface without changing it.
    FitTest zTest{adTol, dTol, const_cast<NF_SURFACE*>(pzSurface), 1};
    // The record's address travels as a 64-bit integer, and st_CheckUvc casts it back to the same
    // type; the two casts must be changed together.
    const int iRc = ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CheckLoop, 1, reinterpret_cast<int64_t>(&zTest));
    // Only positive codes are failures, and they leave the output at 0. The -1 of an early stop
    // passes on with bGood already 0; if no curve was measured, bGood is still 1 and the surface
    // counts as good.
    if (iRc > 0)
        return ax_Fail(NAME, 2, "ax_DoForAllWithData");
    *pbGood = zTest.bGood;
    return 0;
}
