/*
 * Finds corners in face loops where two edges meet at too sharp an angle, and records each one on
 * a UV curve. The body check walks faces, then their loops, then the joints of each loop, and
 * hands every joint to the single-corner check. The angle limit travels through the generic walks
 * as the address of a double packed into an integer.
 */
#include "vuq_check/items/ck_EdgeConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/items/st_LoopJointWalk.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_CheckEdgesAcuteConnection(AX_ELEMENT* pzUvc, int iEnd, double dLimit, int* pbAcute)
{
    static const char* const acName = "ck_CheckEdgesAcuteConnection";
    if (pbAcute == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAcute = 0;
    // Degenerate UV curves are stepped over here, so the corner is judged between the two curves
    // that have real extent.
    AX_ELEMENT* pzOther = nullptr;
    if (iEnd == 1) {
        if (ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzOther) != 0 || pzOther == nullptr)
            return ax_Fail(acName, 11, "ax_GetNonDegenUvcPrevInLoop");
    } else if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzOther) != 0 || pzOther == nullptr) {
        return ax_Fail(acName, 12, "ax_GetNonDegenUvcNextInLoop");
    }
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzOtherEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcEdge");
    if (ax_GetUvcEdge(pzOther, &pzOtherEdge) != 0 || pzOtherEdge == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcEdge");
    int bMust = 0;
    int bOtherMust = 0;
    if (ck_ElementMustBeChecked(pzEdge, &bMust) != 0)
        return ax_Fail(acName, 21, "ck_ElementMustBeChecked");
    if (ck_ElementMustBeChecked(pzOtherEdge, &bOtherMust) != 0)
        return ax_Fail(acName, 22, "ck_ElementMustBeChecked");
    // One edge due for checking is enough to have the corner measured.
    if (bMust == 0 && bOtherMust == 0)
        return 0;
    // A seam that turns back on itself round a pole (a degenerate UV curve
    // between its two uses, as on a sphere) makes no corner.
    if (pzEdge == pzOtherEdge) {
        // The immediate neighbour tells the two cases apart: if it differs from pzOther, a
        // degenerate curve was stepped over and the corner is dropped; if it is pzOther, the
        // edge's uses meet directly and are measured.
        AX_ELEMENT* pzNear = nullptr;
        const int iRc = iEnd == 1 ? ax_GetUvcPrevInLoop(pzUvc, &pzNear) : ax_GetUvcNextInLoop(pzUvc, &pzNear);
        if (iRc != 0 || pzNear == nullptr)
            return ax_Fail(acName, iEnd == 1 ? 11 : 12, iEnd == 1 ? "ax_GetUvcPrevInLoop" : "ax_GetUvcNextInLoop");
        if (pzNear != pzOther)
            return 0;
    }
    static const int s_aiEdgeCurves[2] = {0, 0};
    double dAngle = 0.0;
    int bAcute = 0;
    if (ax_CheckEdgesAcuteConnection(s_aiEdgeCurves, pzUvc, iEnd, dLimit, &dAngle, &bAcute) != 0)
        return ax_Fail(acName, 31, "ax_CheckEdgesAcuteConnection");
    // *pbAcute still holds the 0 set at the start and turns 1 only after the record is stored, so
    // a return of 51 leaves it at 0.
    if (bAcute == 0)
        return 0;
    // The record goes on the UV curve that comes first at the corner.
    if (ck_SetErrorEdgesAcuteConnection(iEnd == 1 ? pzOther : pzUvc, dAngle, nullptr) != 0)
        return ax_Fail(acName, 51, "ck_SetErrorEdgesAcuteConnection");
    *pbAcute = 1;
    return 0;
}

namespace {

// Every corner of the loop, each at the start of its second UV curve.
int st_CheckEdgesAcuteConnectionInLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    static const char* const acName = "st_CheckEdgesAcuteConnectionInLoop";
    // lData holds the address of the limit, not its value, so the double it points to must outlive
    // the walk.
    const double dLimit = *reinterpret_cast<const double*>(lData);
    // Only end 1 is asked for each curve. Asking end 2 as well would reach the same corner from
    // its other curve and record it twice.
    return st_WalkLoopJoints(acName, pzLoop, 1, "ck_CheckEdgesAcuteConnection", [dLimit](AX_ELEMENT* pzUvc) {
        int bAcute = 0;
        return ck_CheckEdgesAcuteConnection(pzUvc, 1, dLimit, &bAcute);
    });
}

int st_CheckEdgesAcuteConnectionInFace(AX_ELEMENT* pzFace, int64_t lData)
{
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CheckEdgesAcuteConnectionInLoop, 0, lData);
}

} // namespace

int ck_CheckEdgesAcuteConnectionInBody(AX_ELEMENT* pzBody, double dLimit)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckEdgesAcuteConnectionInBody", 1, "NULL pointer");
    // The address of dLimit is passed because converting the value to an integer would cut a limit
    // of 0.5 to 0. The parameter lives until this call returns, which covers the walk.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckEdgesAcuteConnectionInFace, 0,
                                 reinterpret_cast<int64_t>(&dLimit), 0, 100);
}
