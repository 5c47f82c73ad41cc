/*
 * Breaks edges of one particular length in two, near the middle of their parameter range. The body
 * function checks that the target length leaves room for two pieces, makes the body current and
 * walks its edges with the single-edge step. That step compares the curve's length with the target
 * and then tries break points through the helper that lowers the model tolerances around each
 * break. Failed calls throw through ST_CHECK and become return codes at the guard of each
 * function, so a negative "not broken here" has to be returned, not checked, to reach the search
 * loop.
 */
#include "vuq_cleaner/topology_repair/ax_DivideEdgeOfGivenLengthInBody.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Tries of the break search before the edge is given up.
constexpr int ST_MAX_TRY = 10;

// A failed call raises its name; the function's guard logs it and gives 99.
void st_Check(int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}
// Being a macro, it passes the line of the failing call and not one inside st_Check. A condition
// can stand in for a code: true converts to 1 and throws, which is how null pointers are caught
// below.
#define ST_CHECK(rc, callee) st_Check((rc), (callee), __LINE__)

double st_Tolerance(int iIndex)
{
    double d = 0.0;
    ST_CHECK(ax_GetTolByIndex(iIndex, &d), "ax_GetTolByIndex");
    return d;
}

}  // namespace

int st_Break1EdgeTo2_2_NotDelSmallSeg(AX_ELEMENT* pzEdge, double t, double dTol, AX_ELEMENT** ppzFirst,
                                      AX_ELEMENT** ppzSecond)
{
    static const char* const acName = "st_Break1EdgeTo2_2_NotDelSmallSeg";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // Model tolerances 0, 2 and 7 come back on every way out.
        vuq::KevAutoRestoreTolerance zSaved(true);
        _AX_MODEL* pzModel = ax_GetModel();
        double adTol[3] = {0, 0, 0};
        ST_CHECK(ax_GetModelCalcTolerances(pzModel, adTol), "ax_GetModelCalcTolerances");
        double dTol7 = 0.0;
        ST_CHECK(ax_GetModelTolerance(pzModel, 7, &dTol7), "ax_GetModelTolerance");
        // This value is the ceiling for the three tolerances set next. With adTol {1e-3, 1e-9,
        // 1e-4} both 0 and 2 become 1e-9, while a tolerance already below the ceiling keeps its
        // value because of the min.
        const double dUnder = adTol[1];
        ST_CHECK(ax_SetModelTolerance(pzModel, 0, std::min(dUnder, adTol[0])), "ax_SetModelTolerance");
        ST_CHECK(ax_SetModelTolerance(pzModel, 2, std::min(dUnder, adTol[2])), "ax_SetModelTolerance");
        ST_CHECK(ax_SetModelTolerance(pzModel, 7, std::min(dUnder, dTol7)), "ax_SetModelTolerance");
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        const int iRc = ax_Break1EdgeTo2_2(pzEdge, t, dTol, &pzFirst, &pzSecond);
        // A negative code means no break at this t and goes back to the caller, who may try
        // another point. A positive one is a failure and throws on the next line. Either way the
        // caller's output pointers stay unwritten.
        if (iRc < 0)
            return iRc;
        ST_CHECK(iRc, "ax_Break1EdgeTo2_2");
        if (ppzFirst != nullptr)
            *ppzFirst = pzFirst;
        if (ppzSecond != nullptr)
            *ppzSecond = pzSecond;
        return 0;
    });
}

int st_DivideSpecificLengthEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_DivideSpecificLengthEdge";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // A forbidden edge leaves here with its own code before anything is measured or changed.
        if (const int iRc = ax_StepEdgeForbidden(acName, AX_RC_INTERNAL, pzEdge))
            return iRc;
        double adTol[3] = {0, 0, 0};
        ST_CHECK(ax_GetTol(adTol), "ax_GetTol");
        AX_ELEMENT* pzCurve = nullptr;
        ST_CHECK(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
        NW_CURVE* pzGeom = nullptr;
        ST_CHECK(ax_GetCurveGeometryPtr(pzCurve, &pzGeom), "ax_GetCurveGeometryPtr");
        ST_CHECK(pzGeom == nullptr, "ax_GetCurveGeometryPtr");
        double dLength = 0.0;
        ST_CHECK(ax_clcvln(pzCurve, &dLength), "ax_clcvln");
        const double dTol5 = st_Tolerance(5);
        double s = 0.0, e = 0.0;
        ST_CHECK(ac_GetNbcStartParam(pzGeom, &s), "ac_GetNbcStartParam");
        ST_CHECK(ac_GetNbcEndParam(pzGeom, &e), "ac_GetNbcEndParam");
        _AX_MODEL* pzModel = ax_GetModel();
        // The negated form also leaves the edge alone when the comparison involves a NaN, which a
        // plain "greater than" test would let through to the break.
        if (!(std::fabs(dLength - ax_GetLength4DivideEdge(pzModel)) <= ax_GetTolDivideSpecificLenEdge(pzModel)))
            return 0;
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // The search starts at the middle with a first step of a quarter of the range. For s = 0
        // and e = 1 the first try is 0.5, the second 0.25 or 0.75, and the third lies 0.125 from
        // that. The steps add up to less than half the range, so t never reaches an end.
        double t = 0.5 * (s + e), d = 4.0;
        for (int i = 0; i < ST_MAX_TRY; ++i) {
            const int iRc = st_Break1EdgeTo2_2_NotDelSmallSeg(pzEdge, t, dTol5, nullptr, nullptr);
            if (iRc == 0)
                return 0;
            // Only a negative code may go on to another try; a positive one would not be cured by
            // moving t, so it ends the search.
            ST_CHECK(iRc > 0, "st_Break1EdgeTo2_2_NotDelSmallSeg");
            // Refused: the break point moves away from the end whose piece
            // came out too short, by a step that halves every try.
            double dHead = 0.0;
            ST_CHECK(nwLenNbs(&zTol, s, t, pzGeom, &dHead), "nwLenNbs");
            // A head piece from s to t no longer than the tolerance pushes t towards e; otherwise
            // the tail is taken to be the short one and t moves towards s.
            t += dTol5 >= dHead ? (e - s) / d : -(e - s) / d;
            d *= 2.0;
        }
        ax_ErrorClear(acName, -1, "cannot break edge.", __FILE__, __LINE__);
        if (ax_GetDebugLevel() >= 3) {
            int32_t iId = 0;
            ST_CHECK(ax_getidx(pzEdge, &iId), "ax_getidx");
            char acText[64];
            std::snprintf(acText, sizeof acText, "cannot break edge id = %ld", static_cast<long>(iId));
            ax_ShowMessageString(AX_MESSAGE_WARNING, 3, acText);
        }
        return 0;
    });
}

int ax_DivideSpecificLengthEdgeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_DivideSpecificLengthEdgeInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        ST_CHECK(pzBody == nullptr, "NULL pointer");
        const double dTol5 = st_Tolerance(5);
        // Halves of the target length must stay longer than tolerance 5. With a tolerance of 0.01,
        // a target of 0.02 does nothing, while 0.03 gives halves of about 0.015.
        if (!(ax_GetLength4DivideEdge(ax_GetModel()) > 2.0 * dTol5))
            return 0;
        // The pieces take their ids from the body they are made in.
        const StBodyCurrent zCurrent(pzBody);
        ST_CHECK(!zCurrent.Ok(), "ax_SetCurrentBody");
        ST_CHECK(ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_DivideSpecificLengthEdge, AX_WALK_GO_ON,
                                      AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO),
                 "ax_DoForAllByTablePB");
        return 0;
    });
}

int ax_DivideSpecificLengthEdgeAll()
{
    return st_ForEachLoadedBody(ax_DivideSpecificLengthEdgeInBody);
}
