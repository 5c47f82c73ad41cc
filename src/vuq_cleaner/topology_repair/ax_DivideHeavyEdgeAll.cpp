/*
 * Breaks the edges of a body that a predicate finds too heavy and puts the pieces through the same
 * test. ax_DivideHeavyEdgeInBody makes the body current and gives its walk one StHeavyEdgeRecord,
 * which carries the predicate and the division depth from edge to edge. The list callback resets
 * the depth, and control passes through the guard in st_DivideEdge to st_DivideEdgeBody, which
 * asks the predicate, breaks the edge, shows the log line and hands on the piece ids. What the log
 * line tells about the edge has to be read before the break.
 */
#include "vuq_cleaner/topology_repair/ax_DivideHeavyEdgeAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_CheckToDivideHeavyElements.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const EDGE = "st_DivideEdge";
const char* const MID = "st_GetMidPntForEdge";
const char* const PREDICATE = "g_pfCurveDividePredicator";

enum : int { ST_LOG_KIND = 1, ST_LOG_LEVEL = 1 };
// The break tolerance left to the break itself.
const double ST_DEFAULT_BREAK_TOL = -1.0;

void st_ShowDividedLine(const char* acTop, const std::string& strId, const double adPoint[3])
{
    // Cut, never overrun, when the fields are long.
    std::vector<char> vLine(std::string(acTop).size() + strId.size() + 256);
    // Each %lf prints six decimals, so 1.5 becomes 1.500000. A value such as 1e300 needs over 300
    // characters, more than the 256 spare ones, and the line is then cut short.
    std::snprintf(vLine.data(), vLine.size(), "LogForBDF,DividedHeavyCurve,%s,%s,%lf,%lf,%lf", acTop, strId.c_str(),
                  adPoint[0], adPoint[1], adPoint[2]);
    ax_ShowMessageString(ST_LOG_KIND, ST_LOG_LEVEL, vLine.data());
}

int st_DivideEdgeBody(AX_ELEMENT* pzEdge, StHeavyEdgeRecord* pzRecord)
{
    if (pzEdge == nullptr || pzRecord == nullptr)
        return st_StepFail(EDGE, 1, 0, "NULL pointer");
    // The depth is tested before it is raised, so an edge at ST_MAX_DIVISION_DEPTH - 1 is still
    // worked on and one at the limit is refused. This ends the recursion when a predicate keeps
    // marking the pieces.
    if (pzRecord->iDepth >= ST_MAX_DIVISION_DEPTH)
        return st_StepFail(EDGE, 101, 0, "Too many division");
    ++pzRecord->iDepth;
    if (pzRecord->pfPredicate == nullptr)
        return st_StepFail(EDGE, 1, 0, "NULL pointer");
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(EDGE, 12, iRc, "ax_GetTol");

    int bDivide = 0, nParam = 0;
    KutAxBlock<double> zParam;
    {
        // The predicate may format numbers for the user.
        const KxuTempRollbackLocale zLocale;
        // The first call asks only for the verdict and requests no array; the parameters are
        // fetched by the second call, for heavy edges alone.
        if (const int iRc = pzRecord->pfPredicate(pzEdge, &bDivide, &nParam, nullptr))
            return st_StepFail(EDGE, 13, iRc, PREDICATE);
        if (!bDivide)
            return 0;
        if (const int iRc = pzRecord->pfPredicate(pzEdge, &bDivide, &nParam, zParam.Out()))
            return st_StepFail(EDGE, 14, iRc, PREDICATE);
    }
    // The second answer is checked afresh: the break needs a positive count together with an
    // array, even though the first call already said yes.
    if (!bDivide || nParam <= 0 || zParam.Get() == nullptr)
        return st_StepFail(EDGE, 14, 0, PREDICATE);

    double adMid[3] = {0, 0, 0};
    // The point serves the log line only, so a failure is recorded and the edge is broken all the
    // same.
    if (const int iRc = st_GetMidPntForEdge(adTol, pzEdge, adMid))
        ax_ErrorClear(EDGE, iRc, MID, __FILE__, __LINE__);
    std::string strId;
    if (const int iRc = ax_GetPersistentIdForBDFLog(pzEdge, &strId))
        ax_ErrorClear(EDGE, iRc, "ax_GetPersistentIdForBDFLog", __FILE__, __LINE__);
    _AX_BODY* pzBody = nullptr;
    // The body is looked up while pzEdge is still the unbroken edge, because the pieces are handed
    // on later as ids together with this body.
    if (const int iRc = ax_GetElementBody(pzEdge, &pzBody); iRc != 0 || pzBody == nullptr)
        return st_StepFail(EDGE, 60, iRc, "ax_GetElementBody");

    AX_ELEMENT* pzBroken = pzEdge;
    int nPiece = 0;
    KutAxBlock<AX_ELEMENT*> zPiece;
    const int iBreak = ax_brkedg2(&pzBroken, nParam, zParam.Get(), ST_DEFAULT_BREAK_TOL, &nPiece, zPiece.Out());
    // Only a positive code is a failed break. Zero and negative codes go on to the piece count,
    // which decides whether anything was divided.
    if (iBreak > 0)
        return st_StepFail(EDGE, 60, iBreak, "ax_brkedg2");
    // With fewer than two pieces the edge was not divided. Testing it again would give the same
    // verdict, so it is recorded and left with 0.
    if (nPiece < 2) {
        ax_ErrorClear(EDGE, iBreak, "ax_brkedg2 failed", __FILE__, __LINE__);
        return 0;
    }
    char acTop[256] = "";
    if (const int iRc = ax_GetModelTopFuncName(ax_GetModel(), acTop)) {
        ax_ErrorClear(EDGE, iRc, "ax_GetModelTopFuncName", __FILE__, __LINE__);
        // The name is emptied in case the failed call had written part of it; the log line then
        // has an empty field there.
        acTop[0] = '\0';
    }
    // Ends the text at index 255 at the latest, since it is read below as a C string.
    acTop[sizeof acTop - 1] = '\0';
    st_ShowDividedLine(acTop, strId, adMid);

    // st_DivideEdge is passed rather than the body function, so every piece gets its own exception
    // guard.
    return st_DividePiecesAgain(EDGE, pzBody, AX_TYPE_EDGE, st_PieceIds(nPiece, zPiece), 0, pzRecord, &st_DivideEdge);
}

// The list callback: every edge starts at depth 0.
int st_DivideEdgeOfList(AX_ELEMENT* pzEdge, int64_t lData)
{
    StHeavyEdgeRecord* pzRecord = reinterpret_cast<StHeavyEdgeRecord*>(static_cast<intptr_t>(lData));
    if (pzRecord == nullptr)
        return st_StepFail(EDGE, 1, 0, "NULL pointer");
    // One record serves the whole walk, so without this reset the depth left by one edge would
    // count against the next.
    pzRecord->iDepth = 0;
    return st_DivideEdge(pzEdge, pzRecord);
}

}  // namespace

int st_GetMidPntForEdge(const double adTol[3], AX_ELEMENT* pzEdge, double adPoint[3])
{
    if (adTol == nullptr || pzEdge == nullptr || adPoint == nullptr)
        return st_StepFail(MID, 1, 0, "NULL pointer");
    NW_CURVE* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return st_StepFail(MID, 11, iRc, "ax_GetEdgeGeometryPtr");
    double t0 = 0, t1 = 0;
    if (const int iRc = gm_GetCurveParamRange(pzCurve, &t0, &t1))
        return st_StepFail(MID, 12, iRc, "gm_GetCurveParamRange");
    // This is the middle of the parameter range, not of the length: a range of 2 to 6 is evaluated
    // at 4. The two null arguments leave out the further outputs.
    if (const int iRc = ax_gtptvc(adTol, 0, (t0 + t1) * 0.5, pzCurve, adPoint, nullptr, nullptr))
        return st_StepFail(MID, 13, iRc, "ax_gtptvc");
    return 0;
}

int st_DivideEdge(AX_ELEMENT* pzEdge, StHeavyEdgeRecord* pzRecord)
{
    return KXU_GUARD_RC(EDGE, static_cast<int>(AX_RC_INTERNAL), [&] { return st_DivideEdgeBody(pzEdge, pzRecord); });
}

int ax_DivideHeavyEdgeInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_DivideHeavyEdgeInBody", 1, "NULL pointer");
    // A named object, so that it lives until the walk below has returned.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail("ax_DivideHeavyEdgeInBody", 1, "ax_SetCurrentBody");
    // The record stays on this stack frame and travels through the walk as an integer, so the walk
    // must finish before this function does.
    StHeavyEdgeRecord zRecord{ax_CheckToDivideEdgeUsingNumOfEdgePntsForVIDOR, 0};
    return ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_EDGE, st_DivideEdgeOfList, AX_WALK_GO_ON,
                                             static_cast<int64_t>(reinterpret_cast<intptr_t>(&zRecord)),
                                             AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
}

int ax_DivideHeavyEdgeAll()
{
    return st_ForEachLoadedBody(ax_DivideHeavyEdgeInBody);
}
