/*
 * Splits a face along straight edges drawn between the end vertices of one region or of two. Both
 * entry points first run tests that return 0 with nothing changed, then make edges and ask for the
 * new face under a rollback, and edit the old face or hand over attributes only after Keep. In the
 * one-region form the old face keeps the region and the rest of its loop goes to the new face. The
 * two-region form works on the same context object, whose face set and new-face list gather the
 * results, and may fall back on the one-region form.
 */
#include "vuq_simplify/boss_rib/removal/st_ExcludeOneRelatedRegionFromPlanarFace.h"

#include "vuq_simplify/boss_rib/removal/st_BossRibRemovalUtil.h"
#include "vuq_simplify/boss_rib/removal/st_CreateNewFace.h"
#include "vuq_simplify/boss_rib/removal/st_CreateNewFaceFromConnectingEdges.h"
#include "vuq_simplify/boss_rib/removal/st_DistributeRelatedBossRibAttr.h"
#include "vuq_simplify/boss_rib/removal/st_DivideOrgFaceInto2.h"
#include "vuq_simplify/boss_rib/removal/st_IsUVCRegionOfUShape.h"
#include "vuq_simplify/boss_rib/removal/st_IsUvcRegionFarFromEdgeConnectingVertex.h"
#include "vuq_simplify/boss_rib/removal/st_JudgeProcessType.h"
#include "vuq_simplify/boss_rib/removal/st_MergeInnerLoopsInto1.h"
#include "vuq_simplify/boss_rib/removal/st_RegionCutRollback.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateEdgeConnecting2VerticesOnNbf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"

#include "mox_utility/base/KxuGuard.h"

using regioncut::Call;
using regioncut::Elements;

namespace {

// The general step attribute of the step removal.
constexpr int kGeneralStepAttrType = 514;

// Start in loop direction, not in the direction of the edge.
AX_ELEMENT* StartVertex(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzVertex = nullptr;
    Call("ax_GetUvcInfoInLoop", ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr));
    return pzVertex;
}

AX_ELEMENT* EndVertex(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzVertex = nullptr;
    Call("ax_GetUvcInfoInLoop", ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, &pzVertex, nullptr, nullptr));
    return pzVertex;
}

bool IsFar(double dDist, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, Elements& vUvc)
{
    return st_IsUvcRegionFarFromEdgeConnectingVertex(
        dDist, pzStart, pzEnd, static_cast<int>(vUvc.size()), regioncut::Data(vUvc), 1);
}

// The face of a uv-curve with its trimmed surface and that surface's
// geometry.
struct FaceSurface {
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
};

FaceSurface FaceSurfaceOf(AX_ELEMENT* pzUvc)
{
    FaceSurface z;
    Call("ax_GetUvcFace", ax_GetUvcFace(pzUvc, &z.pzFace));
    Call("ax_GetFaceTSur", ax_GetFaceTSur(z.pzFace, &z.pzTSur));
    Call("ax_GetFaceSurfaceGeometryPtr", ax_GetTSurGeometryPtr(z.pzTSur, &z.pzSurface));
    return z;
}

// A straight edge on the surface; vertices too close for one would be
// merged, which a cut cannot use.
AX_ELEMENT* ConnectingEdge(NF_SURFACE* pzSurface, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd)
{
    double adTol[3] = {};
    Call("ax_GetTol", ax_GetTol(adTol));
    // The call takes the end vertex by address, so a local copy is passed and the parameter keeps
    // its value.
    AX_ELEMENT* pzEnd2 = pzEnd;
    AX_ELEMENT* pzEdge = nullptr;
    Call("ax_CreateEdgeConnecting2VerticesOnNbf",
        ax_CreateEdgeConnecting2VerticesOnNbf(adTol, pzStart, &pzEnd2, pzSurface, &pzEdge));
    if (pzEdge == nullptr)
        AX_RAISE("ax_CreateEdgeConnecting2VerticesOnNbf");
    return pzEdge;
}

// The hand-over of the feature attributes is only logged when it fails.
void Distribute(const char* acName, AX_ELEMENT* pzNew, AX_ELEMENT* pzOld, std::vector<AX_ELEMENT*>& vAttr)
{
    // The new face is also passed as the excluded face, so it is not treated as its own neighbour.
    const int iRc = st_DistributeRelatedBossRibAttr(pzNew, pzOld, pzNew, &vAttr);
    if (iRc != 0)
        ax_Warn(acName, iRc, "st_DistributeRelatedBossRibAttr");
}

// The inner loops of the face that lie inside the new face move to it.
void MoveEnclosedInnerLoops(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace)
{
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop);
    // The array goes to st_Take before the code is checked, with a count of 0 after a failure.
    const Elements vLoop = st_Take(iRc == 0 ? nLoop : 0, apzLoop);
    Call("ax_GetFaceAllLoop", iRc);
    // The first loop is taken as the outer one, so a face with fewer than two has nothing to move.
    if (vLoop.size() < 2)
        return;
    Call("ax_GetFaceAllLoop", ax_stfcpu(pzNewFace));
    AX_ELEMENT* pzNewLoop = nullptr;
    Call("ax_GetFaceAllLoop", ax_GetFaceFirstLoop(pzNewFace, &pzNewLoop));
    int nPoly = 0;
    NW_CURVE** apzPoly = nullptr;
    // The holder below does not exist yet, so a failing call has to free the array here before the
    // raise.
    if (ax_CreatePolylineFromLoop(1, pzNewLoop, &nPoly, &apzPoly) != 0) {
        ac_FreeNbcArray2(nPoly, &apzPoly);
        AX_RAISE("ax_CreatePolylineFromLoop");
    }
    // Frees the polylines on each way out of the function, also when a call in the loop raises.
    struct PolylineHolder {
        int n;
        NW_CURVE** apz;
        ~PolylineHolder() { ac_FreeNbcArray2(n, &apz); }
    } zPoly { nPoly, apzPoly };
    // Starting at 1 leaves the first loop with the old face. Only the answer 1 moves a loop; other
    // values leave it where it is.
    for (size_t i = 1; i < vLoop.size(); ++i) {
        int iInside = 0;
        Call("ax_CheckLoopInclude", ax_CheckLoopInclude(vLoop[i], zPoly.n, zPoly.apz, &iInside));
        if (iInside != 1)
            continue;
        int bEmpty = 0;
        // The loop is taken off the old face's list before it is appended to the new one, so it
        // does not stand in the lists of two faces.
        Call("ax_RemoveFromList", ax_RemoveFromList(vLoop[i], AX_LIST_FACE_LOOP, &bEmpty));
        Call("ax_PushBack", ax_PushBack(vLoop[i], pzNewFace, AX_LIST_FACE_LOOP));
    }
}

} // namespace

// A result of 0 also covers a region that was left uncut; a caller can tell the difference by
// whether m_vNewFace has grown.
int st_ExcludeOneRelatedRegionFromPlanarFace::operator()(const st_UvcRegion& zRegion)
{
    static const char* const acName = "st_ExcludeOneRelatedRegionFromPlanarFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* const pzFirst = zRegion.first;
        AX_ELEMENT* const pzLast = zRegion.second;
        Elements vRegion = regioncut::UvcsBetween(pzFirst, pzLast);
        AX_ELEMENT* const pzStart = StartVertex(pzFirst);
        AX_ELEMENT* const pzEnd = EndVertex(pzLast);
        // The region must pass the distance test with m_dMinDist against its own end vertices, or
        // nothing is cut.
        if (!IsFar(m_dMinDist, pzStart, pzEnd, vRegion))
            return 0;
        AX_ELEMENT* pzAfter = nullptr;
        AX_ELEMENT* pzBefore = nullptr;
        Call("ax_GetUvcNextInLoop", ax_GetNonDegenUvcNextInLoop(pzLast, &pzAfter));
        Call("ax_GetUvcPrevInLoop", ax_GetNonDegenUvcPrevInLoop(pzFirst, &pzBefore));
        // The region is the whole loop.
        if (pzAfter == pzFirst || pzBefore == pzLast)
            return 0;
        // The rest of the loop, from the region's end round to its start. In a loop 1 2 3 4 5 with
        // the region 2 to 3 it is 4 5 1.
        Elements vComplement = regioncut::UvcsBetween(pzAfter, pzBefore);
        // Only the first attribute is looked at. For the general step type the rest of the loop
        // must also pass the U-shape test.
        if (!m_vAttr.empty()) {
            int iType = 0;
            Call("ax_GetAttrType", ax_GetAttrType(m_vAttr.front(), &iType));
            if (iType == kGeneralStepAttrType
                && !st_IsUVCRegionOfUShape(static_cast<int>(vComplement.size()), regioncut::Data(vComplement)))
                return 0;
        }
        const FaceSurface zFace = FaceSurfaceOf(pzFirst);
        if (!regioncut::ChordInsideFace(zFace.pzFace, pzStart, pzEnd))
            return 0;
        // Until the face itself is changed a failure takes back the edge and
        // the new face, so that the face is left as it was.
        regioncut::RegionCutRollback zRollback(acName, zFace.pzFace);
        AX_ELEMENT* const pzEdge = ConnectingEdge(zFace.pzSurface, pzStart, pzEnd);
        AX_ELEMENT* pzNewFace = nullptr;
        // The complement runs from pzEnd to pzStart, and the edge made from pzStart to pzEnd
        // closes it in sense 1. A null face counts as a failure even with code 0.
        if (st_CreateNewFace(
                zFace.pzFace, static_cast<int>(vComplement.size()), regioncut::Data(vComplement), pzEdge, 1, &pzNewFace)
                != 0
            || pzNewFace == nullptr)
            AX_RAISE("st_CreateNewFace");
        AX_ELEMENT* pzNewUvc = nullptr;
        // In sense -1 the same edge runs from pzEnd back to pzStart and closes the region that
        // stays in the old face. It is made before Keep, while a failure can still be taken back.
        Call("ax_adduv2", ax_adduv2(zFace.pzTSur, pzEdge, nullptr, -1, -1, 0, 0, 0, nullptr, nullptr, &pzNewUvc));
        zRollback.Keep();
        // The old loop is now changed in place: the complement goes, and the new uv-curve takes
        // its position behind pzLast, so that the loop is closed again.
        for (AX_ELEMENT* pzUvc : vComplement)
            Call("ax_deluvc", ax_deluvc(1, pzUvc));
        Call("ax_InsertAfter", ax_InsertAfterUvc(pzLast, pzNewUvc));
        // The new face's first loop is the boundary for the inside test, so the new face must be
        // complete by now.
        MoveEnclosedInnerLoops(zFace.pzFace, pzNewFace);
        Distribute(acName, pzNewFace, zFace.pzFace, m_vRelatedAttr);
        m_setRelatedFace.insert(pzNewFace);
        m_vNewFace.push_back(pzNewFace);
        return 0;
    });
}

// Regions in the same loop get one edge each, across their own ends; regions in two loops get two
// edges that join the loops. A refused test returns 0 with nothing changed.
int st_ExcludeNewFaceFrom2RelatedRegionFromPlanarFace(
    st_ExcludeOneRelatedRegionFromPlanarFace& zContext, const st_UvcRegion& zRegionA, const st_UvcRegion& zRegionB)
{
    static const char* const acName = "st_ExcludeNewFaceFrom2RelatedRegionFromPlanarFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const bool bSameLoop = st_JudgeProcessType(zRegionA.first, zRegionB.second) == 0;
        // First and last curves of the two stretches outside the regions. In one loop 1 to 6 with
        // A = 1 to 2 and B = 4 to 5 they are 3 to 3 and 6 to 6. In two loops each stretch is the
        // rest of its own loop.
        AX_ELEMENT* apzBound[4] = {};
        Call("ax_GetUvcNextInLoop", ax_GetNonDegenUvcNextInLoop(zRegionA.second, &apzBound[0]));
        Call("ax_GetUvcPrevInLoop",
            ax_GetNonDegenUvcPrevInLoop(bSameLoop ? zRegionB.first : zRegionA.first, &apzBound[1]));
        Call("ax_GetUvcNextInLoop", ax_GetNonDegenUvcNextInLoop(zRegionB.second, &apzBound[2]));
        Call("ax_GetUvcPrevInLoop",
            ax_GetNonDegenUvcPrevInLoop(bSameLoop ? zRegionA.first : zRegionB.first, &apzBound[3]));
        // A region starts where the curve before it ends and ends where the
        // curve after it starts.
        AX_ELEMENT* pzBeforeA = nullptr;
        AX_ELEMENT* pzBeforeB = nullptr;
        Call("ax_GetUvcPrevInLoop", ax_GetNonDegenUvcPrevInLoop(zRegionA.first, &pzBeforeA));
        Call("ax_GetUvcPrevInLoop", ax_GetNonDegenUvcPrevInLoop(zRegionB.first, &pzBeforeB));
        AX_ELEMENT* pzAfterB = apzBound[2];
        AX_ELEMENT* const pzStartA = EndVertex(pzBeforeA);
        AX_ELEMENT* const pzEndA = StartVertex(apzBound[0]);
        AX_ELEMENT* const pzStartB = EndVertex(pzBeforeB);
        AX_ELEMENT* const pzEndB = StartVertex(pzAfterB);
        // One loop: edge 0 spans A and edge 1 spans B, so the boundary runs edge 0, stretch after
        // A, edge 1, stretch after B.
        AX_ELEMENT* apzFrom[2] = { pzStartA, pzStartB };
        AX_ELEMENT* apzTo[2] = { pzEndA, pzEndB };
        // Two loops: stretch 0 leads from the end of A round to the start of A, so edge 0 must
        // come from the start of B and edge 1 must go on to the end of B. Uncrossed edges would
        // close each loop by itself.
        if (!bSameLoop) {
            apzFrom[0] = pzStartB;
            apzTo[0] = pzEndA;
            apzFrom[1] = pzStartA;
            apzTo[1] = pzEndB;
        }
        // The distance test is made for one loop only, where either region can be cut alone.
        if (bSameLoop) {
            Elements vA = regioncut::UvcsBetween(zRegionA.first, zRegionA.second);
            Elements vB = regioncut::UvcsBetween(zRegionB.first, zRegionB.second);
            const bool bFarA = IsFar(zContext.m_dMinDist, pzStartA, pzEndA, vA);
            const bool bFarB = IsFar(zContext.m_dMinDist, pzStartB, pzEndB, vB);
            if (!bFarA && !bFarB)
                return 0;
            // When just one region passes, it goes to the one-region form, which runs its own
            // tests and updates the same context.
            if (!bFarA || !bFarB) {
                if (zContext(bFarA ? zRegionA : zRegionB) != 0)
                    AX_RAISE("st_ExcludeOneRelatedRegionFromPlanarFace");
                return 0;
            }
        }
        const FaceSurface zFace = FaceSurfaceOf(zRegionA.first);
        // Both chords are tested before the first edge is made, so a refusal here has nothing to
        // take back.
        if (!regioncut::ChordInsideFace(zFace.pzFace, apzFrom[0], apzTo[0])
            || !regioncut::ChordInsideFace(zFace.pzFace, apzFrom[1], apzTo[1]))
            return 0;
        regioncut::RegionCutRollback zRollback(acName, zFace.pzFace);
        AX_ELEMENT* const pzEdge0 = ConnectingEdge(zFace.pzSurface, apzFrom[0], apzTo[0]);
        AX_ELEMENT* const pzEdge1 = ConnectingEdge(zFace.pzSurface, apzFrom[1], apzTo[1]);
        AX_ELEMENT* const apzEdge[2] = { pzEdge0, pzEdge1 };
        const st_UvcRegion azPair[2]
            = { st_UvcRegion(apzBound[0], apzBound[1]), st_UvcRegion(apzBound[2], apzBound[3]) };
        AX_ELEMENT* pzNewFace = nullptr;
        if (st_CreateNewFaceFromConnectingEdges(zFace.pzFace, apzEdge, azPair, &pzNewFace) != 0 || pzNewFace == nullptr)
            AX_RAISE("st_CreateNewFaceFromConnectingEdges");
        // The hand-over names the new face in other features' attributes:
        // from here on what was made stays.
        zRollback.Keep();
        Distribute(acName, pzNewFace, zFace.pzFace, zContext.m_vRelatedAttr);
        // The new face is entered in the set only; the new-face list is handed to
        // st_DivideOrgFaceInto2 in the one-loop case.
        zContext.m_setRelatedFace.insert(pzNewFace);
        if (bSameLoop) {
            if (st_DivideOrgFaceInto2(zContext.m_nLoop, zContext.m_apzLoop, &zContext.m_setRelatedFace, zFace.pzFace,
                    pzNewFace, zRegionA, zRegionB, apzEdge, &zContext.m_vNewFace)
                != 0)
                AX_RAISE("st_DivideOrgFaceInto2");
        } else if (st_MergeInnerLoopsInto1(
                       zContext.m_nLoop, zContext.m_apzLoop, zFace.pzFace, zRegionA, zRegionB, apzEdge)
            != 0)
            AX_RAISE("st_MergeInnerLoopsInto1");
        return 0;
    });
}
