/*
 * Replaces edge curves typed as circles or lines by NURBS curves built from their analytic form.
 * The walk over a body's edges calls st_RecalcAnalyticCurve, which reads type, order and control
 * point count and picks the circle or the line branch, or leaves the curve alone. Both branches
 * build the new curve completely before storing it in the curve element. The option bits travel by
 * value from model to body, but by address from body to edge.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckAnalyticCurveAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <memory>

namespace {

enum : int { TYPE_LINE = 1, TYPE_CIRCLE = 3, MIN_CIRCLE_ORDER = 4 };

// nwFreNbs takes the address of the pointer. Holding new curves in CurvePtr frees them on every
// return, including the successful one.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// Fits centre, axes, radius and sweep, then builds from these same numbers both the NURBS curve
// and the circle record attached to it, so the two agree. The element is updated last, so a
// failure in an earlier step leaves its curve as it was. Failures are recorded under the caller's
// name.
int st_RebuildCircle(AX_ELEMENT* pzCurve, const NW_CURVE* pzNurbs)
{
    static const char* const acName = "st_RecalcAnalyticCurve";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 35, "ax_GetTol");
    double adCentre[3], adU[3], adV[3], dRadius = 0.0, dAngle = 0.0;
    const int iFit = nwClNbCr(adTol, pzNurbs, adCentre, adU, adV, &dRadius, &dAngle);
    if (iFit < 0) {
        // Not a circle after all: nothing to rebuild.
        erClear();
        return 0;
    }
    if (iFit > 0)
        return ax_Fail(acName, 36, "nwClNbCr");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    double adRu[3], adRv[3];
    // nwCvCrNb takes the axes already scaled by the radius, while ac_CreateCircle below takes the
    // unscaled ones and the radius apart. With radius 5, an axis (1, 0, 0) becomes (5, 0, 0).
    for (int i = 0; i < 3; ++i) {
        adRu[i] = adU[i] * dRadius;
        adRv[i] = adV[i] * dRadius;
    }
    NW_CURVE* pzRaw = nullptr;
    const int iBuild = nwCvCrNb(&zTol, adCentre, adRu, adRv, 0.0, dAngle, &pzRaw);
    // Ownership is taken before the result is tested, so a curve handed out along with a failure
    // code is freed too.
    CurvePtr zNew(pzRaw);
    if (iBuild != 0 || !zNew)
        return ax_Fail(acName, 37, "nwCvCrNb");
    if (ac_SetNbcType(zNew.get(), TYPE_CIRCLE) != 0)
        return ax_Fail(acName, 38, "ac_SetNbcType");
    NW_CIRCLE* pzCircle = nullptr;
    if (ac_CreateCircle(adCentre, adU, adV, dRadius, 0.0, dAngle, &pzCircle) != 0 || pzCircle == nullptr)
        return ax_Fail(acName, 39, "ac_CreateCircle");
    // Until attaching succeeds the circle record belongs to this function, so it is freed here on
    // failure; afterwards it belongs to the new curve and must not be freed separately.
    if (ac_SetNbcCircle(zNew.get(), pzCircle) != 0) {
        void* pv = pzCircle;
        nwFreGeo(&pv);
        return ax_Fail(acName, 40, "ac_SetNbcCircle");
    }
    if (ax_UpdateCurveGeometry(pzCurve, zNew.get()) != 0)
        return ax_Fail(acName, 41, "ax_UpdateCurveGeometry");
    return 0;
}

// Unlike the circle branch, this one changes the edge's own NURBS first: the line form is attached
// to pzNurbs in place, read back, and turned into the new curve that replaces it.
int st_RebuildLine(AX_ELEMENT* pzCurve, NW_CURVE* pzNurbs)
{
    static const char* const acName = "st_RecalcAnalyticCurve";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 51, "ax_GetTol");
    if (gm_AttachAnalyticCurve(adTol, pzNurbs) != 0)
        return ax_Fail(acName, 52, "gm_AttachAnalyticCurve");
    void* pForm = nullptr;
    const int iRead = ac_GetNbcAnalytic(pzNurbs, &pForm);
    if (iRead < 0 || pForm == nullptr) {
        // The curve did not follow a line: its type was dropped instead.
        erClear();
        return 0;
    }
    if (iRead > 0)
        return ax_Fail(acName, 53, "ac_GetNbcAnalytic");
    NW_CURVE* pzRaw = nullptr;
    const int iBuild = gm_nwCvAnalNb(adTol, pForm, &pzRaw);
    CurvePtr zNew(pzRaw);
    if (iBuild != 0 || !zNew)
        return ax_Fail(acName, 54, "gm_nwCvAnalNb");
    if (ax_UpdateCurveGeometry(pzCurve, zNew.get()) != 0)
        return ax_Fail(acName, 55, "ax_UpdateCurveGeometry");
    return 0;
}

// Here lOptions holds the bits themselves, not an address as in st_RecalcAnalyticCurve.
int st_CheckAnalyticCurveOfBody(AX_ELEMENT* pzBody, int64_t lOptions)
{
    return ax_CheckAnalyticCurveInBody(pzBody, static_cast<int>(lOptions));
}

}  // namespace

int st_RecalcAnalyticCurve(AX_ELEMENT* pzEdge, int64_t lOptions)
{
    static const char* const acName = "st_RecalcAnalyticCurve";
    // The argument is an address, so passing the bits directly, such as 3, would read memory at
    // address 3.
    const int* piOptions = reinterpret_cast<const int*>(lOptions);
    if (pzEdge == nullptr || piOptions == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 5, "ax_GetEdgeCurve");
    NW_CURVE* pzNurbs = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
        return ax_Fail(acName, 10, "ax_GetCurveGeometryPtr");
    int iType = -1;
    if (ac_GetNbcType(pzNurbs, &iType) != 0)
        return ax_Fail(acName, 20, "ac_GetNbcType");
    int iOrder = 0, nCpt = 0;
    if (ac_GetNbcOrder(pzNurbs, &iOrder) != 0 || ac_GetNbcNumCpt(pzNurbs, &nCpt) != 0)
        return ax_Fail(acName, 30, "ac_GetNbcOrder");
    // Option 1 admits circles, 2 lines and 3 both. A circle of order 3 is left alone whatever the
    // options.
    if (iType == TYPE_CIRCLE && (*piOptions & AX_ANCV_CIRCLE) != 0 && iOrder >= MIN_CIRCLE_ORDER)
        return st_RebuildCircle(pzCurve, pzNurbs);
    // A line of order 2 with 2 control points is already minimal. One of order 2 with 5 control
    // points, or of order 4, is rebuilt.
    if (iType == TYPE_LINE && (*piOptions & AX_ANCV_LINE) != 0 && !(iOrder == 2 && nCpt == 2))
        return st_RebuildLine(pzCurve, pzNurbs);
    return 0;
}

int ax_CheckAnalyticCurveInBody(AX_ELEMENT* pzBody, int iOptions)
{
    static const char* const acName = "ax_CheckAnalyticCurveInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The address of the parameter is valid because the walk ends before this function returns; it
    // must not be kept beyond that.
    if (const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_RecalcAnalyticCurve, 0,
                                              reinterpret_cast<int64_t>(&iOptions), 0, 100))
        return ax_Fail(acName, iRc, "st_RecalcAnalyticCurve");
    return 0;
}

int ax_CheckAnalyticCurveAll(int iOptions)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_CheckAnalyticCurveOfBody, 0, iOptions);
}
