/*
 * Measures the corner between a UV curve and its nearest non-degenerate neighbour in the loop and
 * flags it when the angle is below a threshold. The entry function clears the flag and runs
 * st_Check inside an exception guard. st_Check finds the neighbour, picks one 3D curve for each
 * side, evaluates both where they meet and turns both derivatives away from the vertex before
 * taking the angle. Whatever cannot be measured ends early with 0 and leaves both the flag and the
 * caller's angle as they were set beforehand.
 */
#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"

#include "vuq_topology/face_shell_check/st_GetUv3d.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

const char* const NAME = "ax_CheckEdgesAcuteConnection";
const int AX_RC_EXCEPTION = 99;
const int MODE_PREVIOUS = 1;

// Either output may be null to skip its read. The codes 11 and 21 stay in the log: st_Check tests
// for non-zero and reports 13 or 14 instead.
int st_GetUvcInfo(AX_ELEMENT* pzUvc, int* piDirection, AX_ELEMENT** ppzEdge)
{
    const char* const acName = "st_GetUvcInfo";
    if (piDirection != nullptr && ax_GetUvcDirectionFlag(pzUvc, piDirection) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcDirectionFlag");
    if (ppzEdge != nullptr && ax_GetUvcEdge(pzUvc, ppzEdge) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcEdge");
    return 0;
}

// *pbDegen 1 when the edge's curve element carries the degenerate flag 1.
int st_IsDegenerate(AX_ELEMENT* pzEdge, int iCodeCurve, int iCodeFlag, int* pbDegen)
{
    // The two codes come from the caller, so a failure tells which side it was on: 91 and 92 for
    // the UV curve's own edge, 93 and 94 for the neighbour's.
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return ax_Fail(NAME, iCodeCurve, "ax_GetEdgeCurve");
    int iFlag = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iFlag) != 0)
        return ax_Fail(NAME, iCodeFlag, "ax_GetCurveDegenFlag");
    *pbDegen = iFlag == 1 ? 1 : 0;
    return 0;
}

// The curve to measure and its parameter range; no curve when a UV-3D
// curve is asked for and there is none.
int st_GetCurve(bool bUv3d, AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge, int iCodeUv3d, int iCodeEdge, int iCodeRange,
                NW_CURVE** ppz, double* pdStart, double* pdEnd)
{
    *ppz = nullptr;
    if (bUv3d) {
        if (st_GetUv3d(pzUvc, ppz) != 0)
            return ax_Fail(NAME, iCodeUv3d, "st_GetUv3d");
        // A missing UV-3D curve counts as success here, so callers must test the pointer as well
        // as the return code. A missing edge curve, in contrast, is an error.
        if (*ppz == nullptr)
            return 0;
    } else if (ax_GetEdgeGeometryPtr(pzEdge, ppz) != 0 || *ppz == nullptr) {
        *ppz = nullptr;
        return ax_Fail(NAME, iCodeEdge, "ax_GetEdgeGeometryPtr");
    }
    if (gm_GetCurveParamRange(*ppz, pdStart, pdEnd) != 0) {
        *ppz = nullptr;
        return ax_Fail(NAME, iCodeRange, "gm_GetCurveParamRange");
    }
    return 0;
}

int st_Check(const int aiUseUv3d[2], AX_ELEMENT* pzUvc, int iTerminal, double dAngleTol, double* pdAngle,
             int* pbAcute)
{
    const bool bPrevious = iTerminal == MODE_PREVIOUS;
    AX_ELEMENT* pzNext = nullptr;
    if (bPrevious ? ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzNext) != 0
                  : ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
        return bPrevious ? ax_Fail(NAME, 11, "ax_GetNonDegenUvcPrevInLoop")
                         : ax_Fail(NAME, 12, "ax_GetNonDegenUvcNextInLoop");
    // Only degenerate UV curves: no corner to measure.
    if (pzNext == nullptr)
        return 0;

    int d0 = 0, d1 = 0;
    AX_ELEMENT* e0 = nullptr;
    AX_ELEMENT* e1 = nullptr;
    if (st_GetUvcInfo(pzUvc, &d0, &e0) != 0 || e0 == nullptr)
        return ax_Fail(NAME, 13, "st_GetUvcInfo");
    if (st_GetUvcInfo(pzNext, &d1, &e1) != 0 || e1 == nullptr)
        return ax_Fail(NAME, 14, "st_GetUvcInfo");

    int bDegen = 0;
    if (const int iRc = st_IsDegenerate(e0, 91, 92, &bDegen))
        return iRc;
    if (bDegen)
        return 0;
    if (const int iRc = st_IsDegenerate(e1, 93, 94, &bDegen))
        return iRc;
    if (bDegen)
        return 0;

    const bool bUv3d0 = aiUseUv3d != nullptr && aiUseUv3d[0] != 0;
    const bool bUv3d1 = aiUseUv3d != nullptr && aiUseUv3d[1] != 0;
    NW_CURVE* c0 = nullptr;
    NW_CURVE* c1 = nullptr;
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (const int iRc = st_GetCurve(bUv3d0, pzUvc, e0, 51, 31, 32, &c0, &a0, &a1))
        return iRc;
    if (c0 == nullptr)
        return 0;
    if (const int iRc = st_GetCurve(bUv3d1, pzNext, e1, 52, 33, 34, &c1, &b0, &b1))
        return iRc;
    if (c1 == nullptr)
        return 0;

    // Where the UV curve meets its neighbour, on each curve's own range.
    const bool bEnd0 = bPrevious ? d0 != 1 : d0 == 1;
    // Going to the next curve, a UV curve of direction 1 is left at its range end a1 and a
    // neighbour of direction 1 is entered at b0; any other direction swaps the end. Going to the
    // previous one mirrors this: a0 meets b1.
    const bool bEnd1 = bPrevious ? d1 == 1 : d1 != 1;
    const double t0 = bEnd0 ? a1 : a0;
    const double t1 = bEnd1 ? b1 : b0;

    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 41, "ax_GetTol");
    double P0[3], D0[3], P1[3], D1[3];
    if (ax_gtptvc(adTol, 1, t0, c0, P0, D0, nullptr) != 0)
        return ax_Fail(NAME, 42, "ax_gtptvc");
    if (ax_gtptvc(adTol, 1, t1, c1, P1, D1, nullptr) != 0)
        return ax_Fail(NAME, 43, "ax_gtptvc");
    // Both pointing away from the vertex: a derivative at the end of its
    // curve's range points towards it.
    for (int k = 0; k < 3; ++k) {
        // For two collinear edges run along +X, the first is evaluated at its end, so (1, 0, 0)
        // becomes (-1, 0, 0) while the second stays (1, 0, 0): 180 degrees, straight on. Without
        // the flip this would read as 0, a spike.
        if (bEnd0)
            D0[k] = -D0[k];
        if (bEnd1)
            D1[k] = -D1[k];
    }
    // A vanishing derivative has no direction: nothing is measured rather
    // than an angle of 0 taken for a spike.
    double dRad = 0.0;
    if (hxVecRad(adTol[1], D0, D1, &dRad) != 0)
        return 0;
    const double dAngle = std::fabs(dRad) * 180.0 / M_PI;
    // Written only once an angle exists, so a caller can preset a value such as -1 to tell "not
    // measured" from a real angle.
    if (pdAngle != nullptr)
        *pdAngle = dAngle;
    *pbAcute = dAngleTol > dAngle ? 1 : 0;
    return 0;
}

} // namespace

int ax_CheckEdgesAcuteConnection(const int aiUseUv3d[2], AX_ELEMENT* pzUvc, int iTerminal, double dAngleTol,
                                 double* pdAngle, int* pbAcute)
{
    // Tested ahead of the guard because the flag is cleared before it; an exception in st_Check,
    // which sets the flag as its last step, therefore still leaves 0.
    if (pbAcute == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbAcute = 0;
    return KXU_GUARD_RC(NAME, AX_RC_EXCEPTION, [&] {
        const int iRc = st_Check(aiUseUv3d, pzUvc, iTerminal, dAngleTol, pdAngle, pbAcute);
        if (iRc != 0)
            *pbAcute = 0;
        return iRc;
    });
}
