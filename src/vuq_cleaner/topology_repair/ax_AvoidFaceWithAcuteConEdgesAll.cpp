/*
 * Looks for faces bounded by one loop of just two UV curves that meet at an acute angle, and
 * breaks the longer of the two edges where they lie farthest apart. st_AvoidFaceWithAcuteConEdges
 * picks the faces by shape and angle; st_BreakEdgeToAvoidErrorInProe then checks the surroundings,
 * chooses edge and parameter, and makes the break. A face that does not qualify is left with code
 * 0, so the tests act as filters and not as errors. One distance, twice the tolerance of index 0,
 * serves as least width of the face, as clearance from other edges and as input to the break.
 */
#include "vuq_cleaner/topology_repair/ax_AvoidFaceWithAcuteConEdgesAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"

#include "mox_utility/base/KxuGuard.h"

#include <limits>

namespace {

const char* const NAME = "st_AvoidFaceWithAcuteConEdges";
const char* const BREAK = "st_BreakEdgeToAvoidErrorInProe";
const char* const BODY = "ax_AvoidFaceWithAcuteConEdgesInBody";

// The angle the connection test starts from, in degrees.
const double ST_ANGLE_PRESET = 90.0;

}  // namespace

// Measures the point against the edges of pzFace and sets *pbNear to 1 when the nearest is closer
// than dDist. pzSkip is the edge the point was taken from; its distance would be about zero and
// would make the answer 1 at once.
int st_CheckDistFromOtherEdges(const double adTol[3], double dDist, AX_ELEMENT* pzFace, AX_ELEMENT* pzSkip,
                               const double adPoint[3], int* pbNear)
{
    static const char* const acName = "st_CheckDistFromOtherEdges";
    if (pbNear == nullptr || adTol == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNear = 0;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()))
        return st_StepFail(acName, 10, iRc, "ax_CollectAllEdgeInFace");
    // Starting from infinity, a face with no edge besides pzSkip gives 0, not near.
    double dMin = std::numeric_limits<double>::infinity();
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzEdge = zEdge[static_cast<size_t>(i)];
        if (pzEdge == pzSkip)
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
            return st_StepFail(acName, 20, iRc, "ax_GetEdgeGeometryPtr");
        double d = 0.0;
        if (const int iRc = ax_cvprp0(adTol, adTol[2], pzCurve, adPoint, nullptr, nullptr, &d))
            return st_StepFail(acName, 21, iRc, "ax_cvprp0");
        dMin = std::min(dMin, d);
    }
    *pbNear = dDist > dMin ? 1 : 0;
    return 0;
}

// Both UV curves are taken to lie in the same loop; loop and face are read from pzUvc0 alone.
// Returns 0 both after a break and when a condition rules it out, so the code does not tell the
// caller whether the edge changed.
int st_BreakEdgeToAvoidErrorInProe(const double adTol[3], double dDist, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1)
{
    return KXU_GUARD_RC(BREAK, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (adTol == nullptr || pzUvc0 == nullptr || pzUvc1 == nullptr)
            return ax_Fail(BREAK, 1, "NULL pointer");
        AX_ELEMENT* pzLoop = nullptr;
        if (const int iRc = ax_GetUvcLoop(pzUvc0, &pzLoop); iRc != 0 || pzLoop == nullptr)
            return st_StepFail(BREAK, 10, iRc, "ax_GetUvcLoop");
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_GetLoopFace(pzLoop, &pzFace); iRc != 0 || pzFace == nullptr)
            return st_StepFail(BREAK, 11, iRc, "ax_GetLoopFace");
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()))
            return st_StepFail(BREAK, 12, iRc, "ax_GetFaceAllLoop");
        // Tested here too, since this function can be called without going through the face step.
        if (nLoop != 1)
            return 0;
        AX_ELEMENT* const apzUvc[2] = {pzUvc0, pzUvc1};
        AX_ELEMENT* apzNeighbour[2] = {nullptr, nullptr};
        // Both edges must be shared by exactly two UV curves. No partner, or the UV curve itself
        // as partner, means a free edge; a second step that does not come back to the start means
        // three or more users. A partner on this same face is a seam. All of these are left alone.
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzPartner = nullptr;
            AX_ELEMENT* pzBack = nullptr;
            if (const int iRc = ax_GetUvcNextInEdge(apzUvc[i], &pzPartner); iRc != 0)
                return st_StepFail(BREAK, 14, iRc, "ax_GetUvcNextInEdge");
            if (pzPartner == nullptr || pzPartner == apzUvc[i])
                return 0;
            if (const int iRc = ax_GetUvcNextInEdge(pzPartner, &pzBack); iRc != 0)
                return st_StepFail(BREAK, 15, iRc, "ax_GetUvcNextInEdge");
            if (pzBack != apzUvc[i])
                return 0;
            if (const int iRc = ax_GetUvcFace(pzPartner, &apzNeighbour[i]); iRc != 0 || apzNeighbour[i] == nullptr)
                return st_StepFail(BREAK, 16, iRc, "ax_GetUvcFace");
            if (apzNeighbour[i] == pzFace)
                return 0;
        }
        // The two edges must lead to different neighbours; a face enclosed by a single neighbour
        // is not touched.
        if (apzNeighbour[0] == apzNeighbour[1])
            return 0;
        // Index i means the same side in all these arrays and in adParam below, so the k chosen
        // later picks matching edge, curve and parameter.
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        NW_CURVE* apzCurve[2] = {nullptr, nullptr};
        double adLength[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            if (const int iRc = ax_GetUvcEdge(apzUvc[i], &apzEdge[i]); iRc != 0 || apzEdge[i] == nullptr)
                return st_StepFail(BREAK, 21, iRc, "ax_GetUvcEdge");
            if (const int iRc = ax_GetEdgeGeometryPtr(apzEdge[i], &apzCurve[i]); iRc != 0 || apzCurve[i] == nullptr)
                return st_StepFail(BREAK, 22, iRc, "ax_GetEdgeGeometryPtr");
            if (const int iRc = ax_CalculateCurveLengthByPassPoints(adTol, apzCurve[i], &adLength[i]))
                return st_StepFail(BREAK, 23, iRc, "ax_CalculateCurveLengthByPassPoints");
        }
        double dFar = 0.0, adParam[2] = {0, 0};
        if (const int iRc = gm_CalcDistBetweenTwoNbc(adTol, apzCurve[0], apzCurve[1], GM_DIST_MAXIMUM, &dFar,
                                                     &adParam[0], &adParam[1], nullptr))
            return st_StepFail(BREAK, 23, iRc, "gm_CalcDistBetweenTwoNbc");
        // A face that is narrower than dDist even at its widest place is left, as the break point
        // would lie too close to the opposite edge.
        if (dFar < dDist)
            return 0;
        // The longer edge is broken, and edge 0 on a tie: lengths 10.0 and 10.4 give k = 1, so
        // adParam[1] on apzCurve[1] is the place.
        const int k = adLength[1] > adLength[0] ? 1 : 0;
        double adPoint[3] = {0, 0, 0};
        if (const int iRc = ax_gtptvc(adTol, 0, adParam[k], apzCurve[k], adPoint, nullptr, nullptr))
            return st_StepFail(BREAK, 31, iRc, "ax_gtptvc");
        // The new point must keep dDist from the other edges of both neighbours. The neighbour
        // across edge k has that edge skipped; the other one holds the opposite edge of the narrow
        // face, which is therefore measured as well.
        for (AX_ELEMENT* pzNeighbour : apzNeighbour) {
            int bNear = 0;
            if (const int iRc = st_CheckDistFromOtherEdges(adTol, dDist, pzNeighbour, apzEdge[k], adPoint, &bNear))
                return st_StepFail(BREAK, 32, iRc, "st_CheckDistFromOtherEdges");
            if (bNear)
                return 0;
        }
        // Positive codes are logged as failures; zero and negative codes go back unchanged. The
        // face step treats this function's result the same way, so a negative code from the break
        // reaches the walk as it is.
        const int iRc = ax_Break1EdgeTo2_2(apzEdge[k], adParam[k], dDist, nullptr, nullptr);
        if (iRc > 0)
            return st_StepFail(BREAK, 41, iRc, "ax_Break1EdgeTo2_2");
        return iRc;
    });
}

// Visitor for one face. The cheap counts come first, then the degeneracy test, and the angle test
// last, so most of the geometry work is spent on two-sided faces alone.
int st_AvoidFaceWithAcuteConEdges(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pzFace == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        if (const int iRc = ax_StepFaceForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzFace))
            return iRc;
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(NAME, 4, iRc, "ax_GetTol");
        // Index 3 supplies the angle limit for the connection test, index 0 the length that is
        // doubled into the break distance: 0.01 there gives 0.02.
        double dAngleTol = 0.0, dTol0 = 0.0;
        if (const int iRc = ax_GetTolByIndex(3, &dAngleTol))
            return st_StepFail(NAME, 5, iRc, "ax_GetTolByIndex");
        if (const int iRc = ax_GetTolByIndex(0, &dTol0))
            return st_StepFail(NAME, 7, iRc, "ax_GetTolByIndex");
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()))
            return st_StepFail(NAME, 11, iRc, "ax_GetFaceAllLoop");
        if (nLoop != 1)
            return 0;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (const int iRc = ax_GetLoopAllUVc(zLoop[0], &nUvc, zUvc.Out()))
            return st_StepFail(NAME, 12, iRc, "ax_GetLoopAllUVc");
        // Two UV curves make a face with two corners and no third side. zLoop[0] is valid here
        // because the loop count has just been found to be 1.
        if (nUvc != 2)
            return 0;
        // A degenerate UV curve rules the face out, before the angle test and the length and
        // distance calculations of the break get to see it.
        for (int i = 0; i < 2; ++i) {
            int bDegen = 0;
            if (const int iRc = ax_CheckUvcDegen(zUvc[static_cast<size_t>(i)], &bDegen))
                return st_StepFail(NAME, 16, iRc, "ax_CheckUvcDegen");
            if (bDegen)
                return 0;
        }
        const int aiUseUv3d[2] = {0, 0};
        bool bAcute = false;
        // One acute connection is enough, so the search ends at the first. dAngle is passed by
        // address and is set to the preset again on each pass, so a value left by the first UV
        // curve cannot carry over to the second.
        for (int i = 0; i < 2 && !bAcute; ++i) {
            double dAngle = ST_ANGLE_PRESET;
            int b = 0;
            if (const int iRc = ax_CheckEdgesAcuteConnection(aiUseUv3d, zUvc[static_cast<size_t>(i)], 2, dAngleTol,
                                                             &dAngle, &b))
                return st_StepFail(NAME, 21, iRc, "ax_CheckEdgesAcuteConnection");
            bAcute = b != 0;
        }
        if (!bAcute)
            return 0;
        // zUvc[0] and zUvc[1] come from the same loop, as the break function needs.
        const int iRc = st_BreakEdgeToAvoidErrorInProe(adTol, 2 * dTol0, zUvc[0], zUvc[1]);
        if (iRc > 0)
            return st_StepFail(NAME, 31, iRc, "st_BreakEdgeToAvoidErrorInProe");
        return iRc;
    });
}

int ax_AvoidFaceWithAcuteConEdgesInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail(BODY, 1, "NULL pointer");
    // The break's new elements take their ids from the current body.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(BODY, 1, "ax_SetCurrentBody");
    // A face that fails does not end the walk; the remaining faces of the body are still visited.
    return st_WalkDone(BODY, "ax_DoForAllByTablePB",
                       ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_AvoidFaceWithAcuteConEdges, AX_WALK_GO_ON,
                                            AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
}

int ax_AvoidFaceWithAcuteConEdgesAll()
{
    return st_ForEachLoadedBody(ax_AvoidFaceWithAcuteConEdgesInBody);
}
