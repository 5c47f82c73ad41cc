/*
 * Rewrites the geometry of a curve element as piecewise Bezier. A curve that is really rational or
 * of too high an order is approximated; other curves keep their shape and only gain knots. The
 * work is done on a separate record, which reaches the element in one last step, so an error
 * before that step leaves the element's geometry as it was. That step can also be declined for an
 * isolated edge that would move too far. The form switches and the model flag are read anew for
 * each curve.
 */
#include "vuq_apx/bezier/ax_ConvertCurveIntoBezier.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_apx/bezier_tools/ax_BezierSeg.h"
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_construct.h"

namespace {

const char* const NAME = "ax_ConvertCurveIntoBezier";

// Whether storing pzNew would move an isolated edge too far; the model
// flag must be on for the question to be asked.
int st_RefusedByIsolatedEdge(AX_ELEMENT* pzCurve, NW_CURVE* pzNew, int* pbRefused)
{
    *pbRefused = 0;
    // With the flag off the answer stays 0, and the store goes ahead without the edge being looked
    // up.
    if (ax_GetFlagQuitMovingIsolatedEdge(ax_GetModel()) == 0)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    int iRc = ax_GetCurveEdge(pzCurve, &pzEdge);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetCurveEdge");
    iRc = ax_CheckIsolatedEdgeLargeMove(pzEdge, pzNew, AX_ISOEDGE_LOG_QUIT, pbRefused);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_CheckIsolatedEdgeLargeMove");
    return 0;
}

int st_Store(AX_ELEMENT* pzCurve, NW_CURVE* pzNew)
{
    int bRefused = 0;
    int iRc = st_RefusedByIsolatedEdge(pzCurve, pzNew, &bRefused);
    // A refusal returns 0, just as a completed store does: the element keeps its old geometry and
    // the caller cannot tell the two apart by the code.
    if (iRc != 0 || bRefused)
        return iRc;
    iRc = ax_UpdateCurveGeometry(pzCurve, pzNew);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_UpdateCurveGeometry");
    return 0;
}

// Raises every distinct knot to multiplicity order - 1 in place.
int st_MakeBezier(const double adTol[3], na::CurveHolder& zCurve)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t bChanged = 0;
    // The insertion may put another record in place of this one, so the holder gives up its
    // pointer first and takes back whatever comes out, before the code is tested. For example,
    // order 4 with knots 0 0 0 0 1 2 2 2 2 becomes 0 0 0 0 1 1 1 2 2 2 2: 5 poles grow to 7, and
    // the shape stays the same.
    NW_CURVE* pz = zCurve.Release();
    const int iRc = nwMdfKnt(&zTol, &bChanged, &pz);
    zCurve.Reset(pz);
    return iRc == 0 ? 0 : ax_Fail(NAME, iRc, "nwMdfKnt");
}

} // namespace

int ax_CheckCurveTypeToSkipApx(int iType, int* pbSkip)
{
    if (pbSkip == nullptr)
        return ax_Fail("ax_CheckCurveTypeToSkipApx", 1, "NULL pointer");
    // -1 means that the type has no form switch. Such a curve is not skipped, and the switch table
    // is not asked with that index.
    int iSwitch = -1;
    if (iType == NW_TYPE_LINE)
        iSwitch = AX_SW_LINE_FORM;
    else if (iType == NW_TYPE_CIRCLE)
        iSwitch = AX_SW_CIRCLE_FORM;
    else if (iType == NW_TYPE_ELLIPSE)
        iSwitch = AX_SW_ELLIPSE_FORM;
    *pbSkip = iSwitch >= 0 && ax_GetSwitch(iSwitch, nullptr) != 0 ? 1 : 0;
    return 0;
}

int CheckCurve(const double adTol[3], const NW_CURVE* pzCurve, int* pbApprox)
{
    static const char* const CHECK = "CheckCurve";
    if (adTol == nullptr || pzCurve == nullptr || pbApprox == nullptr)
        return ax_Fail(CHECK, 1, "NULL pointer");
    int iRational = 0;
    int iRc = ax_IsReallyRationalCurve(adTol[1], pzCurve, &iRational);
    if (iRc != 0)
        return ax_Fail(CHECK, iRc, "ax_IsReallyRationalCurve");
    int iOrder = 0;
    iRc = ac_GetNbcOrder(pzCurve, &iOrder);
    if (iRc != 0)
        return ax_Fail(CHECK, iRc, "ac_GetNbcOrder");
    int iLimit = 0;
    // A limit of 0 turns the order test off. With a limit of 8, order 8 passes and order 9 is
    // approximated.
    ax_GetSwitch(AX_SW_APX_LMT_CRV_ORD, &iLimit);
    *pbApprox = iRational == 1 || (iLimit != 0 && iOrder > iLimit) ? 1 : 0;
    return 0;
}

int ax_ConvertCurveIntoBezier(const double adCallerTol[3], int bResetKnot, AX_ELEMENT* pzCurve)
{
    if (adCallerTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // An isolated edge's strict fitting tolerance holds for this curve only:
    // the caller's record, which the next curves share, stays as it is.
    double adTol[3] = {adCallerTol[0], adCallerTol[1], adCallerTol[2]};
    int iRc = 0;
    if (ax_GetFlagQuitMovingIsolatedEdge(ax_GetModel()) != 0) {
        AX_ELEMENT* pzEdge = nullptr;
        if ((iRc = ax_GetCurveEdge(pzCurve, &pzEdge)) != 0)
            return ax_Fail(NAME, iRc, "ax_GetCurveEdge");
        double dStrict = 0.0;
        if ((iRc = ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(pzEdge, &dStrict)) != 0)
            return ax_Fail(NAME, iRc, "ax_GetStrictFitTolNotToQuitMovingIsolatedEdge");
        // A strict tolerance of 0 means that none applies, and the caller's fitting tolerance
        // stays in force.
        if (dStrict > 0.0)
            adTol[2] = dStrict;
    }
    NW_CURVE* pzGeom = nullptr;
    // A null geometry with a success code is turned into error 1; passing the 0 on would report a
    // conversion that never took place.
    if ((iRc = ax_GetCurveGeometryPtr(pzCurve, &pzGeom)) != 0 || pzGeom == nullptr)
        return ax_Fail(NAME, iRc != 0 ? iRc : 1, "ax_GetCurveGeometryPtr");
    int iType = 0, bSkip = 0;
    if ((iRc = ac_GetNbcType(pzGeom, &iType)) != 0)
        return ax_Fail(NAME, iRc, "ac_GetNbcType");
    if ((iRc = ax_CheckCurveTypeToSkipApx(iType, &bSkip)) != 0)
        return ax_Fail(NAME, iRc, "ax_CheckCurveTypeToSkipApx");
    if (bSkip)
        return 0;
    int bApprox = 0;
    if ((iRc = CheckCurve(adTol, pzGeom, &bApprox)) != 0)
        return ax_Fail(NAME, iRc, "CheckCurve");
    na::CurveHolder zNew;
    // The approximation is a new curve with knots of its own, so it still has to go through the
    // knot insertion. This branch ends in the store without a knot reset, whatever bResetKnot
    // says.
    if (bApprox) {
        if ((iRc = mcApNb36(adTol, pzGeom, zNew.Out())) != 0 || zNew.Get() == nullptr)
            return ax_Fail(NAME, iRc != 0 ? iRc : 1, "mcApNb36");
        if ((iRc = st_MakeBezier(adTol, zNew)) != 0)
            return iRc;
        ax_ClearEqualWeights(zNew.Get());
        ac_SetNbcType(zNew.Get(), NW_TYPE_GENERAL);
        return st_Store(pzCurve, zNew.Get());
    }
    int bBezier = 0;
    if ((iRc = gm_IsBezierCrv(adTol, pzGeom, &bBezier)) != 0)
        return ax_Fail(NAME, iRc, "gm_IsBezierCrv");
    // Nothing would change, so the element is not touched. With bResetKnot set, a curve already in
    // Bezier form goes on, but skips the insertion below.
    if (bBezier && !bResetKnot)
        return 0;
    // Both the insertion and the type change write into the record, hence the copy.
    if ((iRc = nwCpyNbs(pzGeom, zNew.Out())) != 0)
        return ax_Fail(NAME, iRc, "nwCpyNbs");
    if (!bBezier) {
        if ((iRc = st_MakeBezier(adTol, zNew)) != 0)
            return iRc;
        // Not really rational, so its weights are all equal.
        ax_ClearEqualWeights(zNew.Get());
    }
    if (bResetKnot) {
        NW_CURVE* pzReset = nullptr;
        // A failed reset keeps the knots of the conversion.
        iRc = ax_ResetKnotForBezierCurve(zNew.Get(), &pzReset);
        if (iRc == 0 && pzReset != nullptr)
            zNew.Reset(pzReset);
        else if (iRc > 0)
            ax_Warn(NAME, iRc, "ax_ResetKnotForBezierCurve");
    }
    // A line, circle or ellipse whose form switch is off also gets this far, and from here on it
    // counts as a general curve.
    ac_SetNbcType(zNew.Get(), NW_TYPE_GENERAL);
    return st_Store(pzCurve, zNew.Get());
}
