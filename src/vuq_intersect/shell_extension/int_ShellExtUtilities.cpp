/*
 * Two helpers for extending shells. One returns a new curve whose ends are brought onto given
 * points where they are too far off, handling the start first and then the end. The other trims a
 * face's surface when it is closed in at least one parameter direction. Both report failures
 * through ax_Fail with a code for each step.
 */
#include "vuq_intersect/shell_extension/int_ShellExtUtilities.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_trmsrf.h"

#include "nurbs/analysis/ftCvPtF6.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace {

// A copy of the curve with its end iEnd (1 start, 2 end) on adPoint when
// that is given and farther than dDist from adAt. 0 or ftCvPtF6's code.
int st_FitEnd(const double adTol[3], double dDist, const NW_CURVE* pzCurve, int iEnd, const double adPoint[3],
              const double adAt[3], NW_CURVE** ppzOut)
{
    // A plain copy is made in the no-move case so that the result is a separate record either way,
    // and the caller can free it without asking which path was taken. With dDist = 0.01 a gap of
    // 0.004 is left alone and one of 0.02 is closed. The negated comparison also sends a NaN
    // distance to the copy.
    if (adPoint == nullptr || !(hx::Dist(adPoint, adAt) > dDist))
        return nwCpyNbs(pzCurve, ppzOut);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return ftCvPtF6(pzCurve, iEnd, adPoint, 0, 0, &zTol, ppzOut);
}

} // namespace

// Either target point may be null, which leaves that end where it is. The input curve remains the
// caller's; the result is a separate record to be freed with nwFreNbs.
int int_FitCrvIfNeed(const double adTol[3], double dDist, NW_CURVE* pzCurve, const double adStart[3],
                     const double adEnd[3], NW_CURVE** ppzOut)
{
    static const char* const NAME = "int_FitCrvIfNeed";
    if (ppzOut == nullptr || adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzOut = nullptr;
    // Parameters 0 and 1 are taken as the two ends. Both are evaluated on the input curve, so the
    // distance at the end is judged by its position before the start was moved.
    double adS[3], adE[3];
    if (const int iRc = ax_gtptvc(adTol, 0, 0.0, pzCurve, adS, nullptr, nullptr)) {
        // Records the evaluator's own code first, since the fixed code returned next does not
        // contain it.
        ax_ErrorPush(NAME, iRc, "ax_gtptvc", __FILE__, __LINE__);
        return ax_Fail(NAME, 12, "ax_gtptvc");
    }
    if (const int iRc = ax_gtptvc(adTol, 0, 1.0, pzCurve, adE, nullptr, nullptr)) {
        ax_ErrorPush(NAME, iRc, "ax_gtptvc", __FILE__, __LINE__);
        return ax_Fail(NAME, 22, "ax_gtptvc");
    }
    NW_CURVE* pzStart = nullptr;
    if (st_FitEnd(adTol, dDist, pzCurve, 1, adStart, adS, &pzStart) != 0 || pzStart == nullptr) {
        if (pzStart != nullptr)
            nwFreNbs(&pzStart);
        return ax_Fail(NAME, 35, "ftCvPtF6");
    }
    NW_CURVE* pzBoth = nullptr;
    const int iRc = st_FitEnd(adTol, dDist, pzStart, 2, adEnd, adE, &pzBoth);
    // The intermediate curve is no longer needed whether or not the second step worked, so it is
    // freed before the result is tested.
    nwFreNbs(&pzStart);
    if (iRc != 0 || pzBoth == nullptr) {
        // A curve delivered along with an error is freed here, and *ppzOut stays null.
        if (pzBoth != nullptr)
            nwFreNbs(&pzBoth);
        return ax_Fail(NAME, 45, "ftCvPtF6");
    }
    *ppzOut = pzBoth;
    return 0;
}

int int_TrimSurfaceIfClosed(const double adTol[3], AX_ELEMENT* pzFace)
{
    static const char* const NAME = "int_TrimSurfaceIfClosed";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsForDiv(adTol, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 12, "gm_CheckNbfOpnClsForDiv");
    // Only the values 1 and 2 count as closed; anything else is handled as open.
    const auto Closed = [](int i) { return i == 1 || i == 2; };
    // One closed direction is enough to trim. A surface open in both is left unchanged and counts
    // as success.
    if (!Closed(iU) && !Closed(iV))
        return 0;
    if (ax_trmsrf(pzFace) != 0)
        return ax_Fail(NAME, 21, "ax_trmsrf");
    return 0;
}
