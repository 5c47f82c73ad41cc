/*
 * Replaces the geometry of an edge's curve by an approximation, or in mode 1 by a copy with
 * modified knots when the approximation gives no curve. The shorter overloads fill in the switch
 * values and bKeepUv and end in the six-argument function. That one first filters out curves to
 * leave alone, then builds the new curve in a temporary, checks the move of an isolated edge, and
 * only then updates the curve. Returns before the update therefore leave the old geometry in
 * place.
 */
#include "vuq_apx/approximation/ax_ApproximateCurve.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const NAME = "ax_ApproximateCurve";

int st_Switch(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue;
}

// Frees the temporary curve on every path.
struct StCurveHolder {
    NW_CURVE* p = nullptr;
    ~StCurveHolder() { nwFreNbs(&p); }
};

// Used for messages only; the id stays -1 if the lookup does not set it.
int32_t st_EdgeId(AX_ELEMENT* pzEdge)
{
    int32_t iId = -1;
    ax_getidx(pzEdge, &iId);
    return iId;
}

// The colour of approximated edges, 0 when none is asked for.
int st_MarkColour()
{
    if (st_Switch(AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS) == 0)
        return 0;
    const char* ac = std::getenv("JQ_CHANGE_COL_OF_APX_EDGE");
    if (ac == nullptr)
        return 0;
    const int32_t iColour = mog_atoi(ac);
    // Zero doubles as "no marking" for the caller, so a setting of -4 or 0 has the same effect as
    // an unset variable.
    return iColour > 0 ? static_cast<int>(iColour) : 0;
}

// Mode 1 without an approximation: a plain cubic needs only its knots raised.
int st_BezierCopy(const double adTol[3], const NW_CURVE* pzGeom, StCurveHolder* pzNew, bool* pbDone)
{
    *pbDone = false;
    int32_t iOrder = 0;
    if (const int iRc = nwGetInt(pzGeom, &iOrder, nullptr, nullptr))
        return ax_Fail(NAME, iRc, "nwGetInt");
    // Order 4 is degree 3. Other orders and rational curves leave pbDone false, and the caller
    // then goes by the approximation's own code.
    if (iOrder != 4 || pzGeom->ratflg != 0)
        return 0;
    // The knots are changed on a copy because pzGeom is the geometry the edge still uses.
    if (const int iRc = nwCpyNbs(pzGeom, &pzNew->p))
        return ax_Fail(NAME, iRc, "nwCpyNbs");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t iChanged = 0;
    if (const int iRc = nwMdfKnt(&zTol, &iChanged, &pzNew->p))
        return ax_Fail(NAME, iRc, "nwMdfKnt");
    *pbDone = true;
    return 0;
}

} // namespace

int ax_ApproximateCurve(const double adTol[3], int iMode, int iLimitOrder, int iApxSwitch, AX_ELEMENT* pzEdge,
                        int bKeepUv)
{
    if (adTol == nullptr || pzEdge == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 2, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return ax_Fail(NAME, iRc, "ax_GetCurveDegenFlag");
    if (iDegen != 0)
        return 0;
    NW_CURVE* pzGeom = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(NAME, 3, "ax_GetCurveGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbcType(pzGeom, &iType))
        return ax_Fail(NAME, iRc, "ac_GetNbcType");
    // A nonzero type marks an analytic form, which a replacement by a general curve would lose.
    if (iType != 0)
        return 0;
    if (ax_GetDebugLevel() > 5) {
        char ac[64];
        std::snprintf(ac, sizeof ac, " Approximation of curve(%" PRId32 ")\n", st_EdgeId(pzEdge));
        ax_ShowMessageString(0, 6, ac);
    }

    StCurveHolder zNew;
    const int iApx = ax_ApproximateNurbsCurve2(adTol, iMode, iLimitOrder, iApxSwitch, pzGeom, &zNew.p);
    // A positive code is a failure and a negative one means nothing to do, but mode 1 tries the
    // knot copy before either is acted on. Once that copy is done, the code no longer matters.
    if (iApx != 0) {
        bool bDone = false;
        if (iMode == 1) {
            if (const int iRc = st_BezierCopy(adTol, pzGeom, &zNew, &bDone))
                return iRc;
        }
        if (!bDone) {
            if (iApx > 0)
                return ax_Fail(NAME, iApx, "ax_ApproximateNurbsCurve2");
            return 0;
        }
    }

    int32_t iQuit = 0;
    // If the flag cannot be read, the check is skipped and the replacement goes ahead. With the
    // flag set, an edge that would move too far keeps its curve and the call still returns 0.
    if (ax_GetFlagQuitMovingIsolatedEdge(ax_GetModel(), &iQuit) == 0 && iQuit != 0) {
        int bMoved = 0;
        if (const int iRc = ax_CheckIsolatedEdgeLargeMove(pzEdge, zNew.p, AX_ISOEDGE_LOG_QUIT, &bMoved))
            return ax_Fail(NAME, iRc, "ax_CheckIsolatedEdgeLargeMove");
        if (bMoved != 0)
            return 0;
    }
    // This message comes after the filters and the move check, so at level 5 only curves about to
    // be replaced are named; the earlier one needs level 6.
    if (ax_GetDebugLevel() > 4) {
        char ac[64];
        std::snprintf(ac, sizeof ac, "Approximation for curve[%" PRId32 "]", st_EdgeId(pzEdge));
        ax_ShowMessageString(0, 5, ac);
    }
    if (iMode == 1) {
        if (const int iRc = ac_SetNbcType(zNew.p, 0))
            return ax_Fail(NAME, iRc, "ac_SetNbcType");
    }
    // The flag is cleared in both modes, whereas the type is reset only in mode 1.
    zNew.p->ratflg = 0;
    if (ax_UpdateCurveGeometry2(pzCurve, zNew.p, bKeepUv) != 0)
        ax_Warn(NAME, 0, "ax_UpdateCurveGeometry2");
    // Marking comes last, so curves left alone by the returns above keep their display attribute.
    if (const int iColour = st_MarkColour())
        ax_SetCurveDispAttr(pzCurve, 5, iColour);
    return 0;
}

int ax_ApproximateCurve(const double adTol[3], int iMode, AX_ELEMENT* pzEdge, int bKeepUv)
{
    return ax_ApproximateCurve(adTol, iMode, st_Switch(AX_SW_APX_LMT_CRV_ORD), st_Switch(AX_SW_APPROXIMATE_CRV), pzEdge,
                               bKeepUv);
}

int ax_ApproximateCurve(const double adTol[3], int iMode, AX_ELEMENT* pzEdge)
{
    return ax_ApproximateCurve(adTol, iMode, pzEdge, 0);
}
