/*
 * Fits a chain of intersection edges, with an optional start and end edge, to the face beside a
 * replaced fillet. The chain's sense against the loop of the neighbour uv curve N is found first,
 * then the uv curve P next to which it belongs. The chain either replaces the uv curves from N up
 * to P, or closes a new face made of their reversed copies or of N's reversed edge. New uv curves
 * exist before the old loop changes, and two guards undo the work until the chain is in. Shell
 * merging, trimming and spike cleaning come after that and are not undone.
 */
#include "vuq_simplify/fillet_intersection/st_ModifyTrimmingEdgeOfFace.h"

#include "vuq_simplify/fillet_intersection/sp_FilletStepHook.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <vector>

namespace {

const char* const MODIFY = "st_ModifyTrimmingEdgeOfFace";

// Copies the list and frees the array at once, so that callers can return early without cleaning
// up. Null or a count of zero or less gives an empty vector.
template <class T>
std::vector<T> TakeArray(int n, T* ap)
{
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The uv curves of the loop of the uv curve, for the step limit of a walk.
int st_LoopSize(AX_ELEMENT* pzUvc, int* pn)
{
    // Failures are logged under this name whoever calls; the caller's own entry after it tells
    // which walk failed.
    static const char* const acName = "st_SearchInsPos";
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcLoop");
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &n, &ap) != 0)
        return ax_Fail(acName, 13, "ax_GetLoopAllUVc");
    // Called only to free the array; the returned vector is dropped.
    TakeArray(n, ap);
    *pn = n;
    return 0;
}

// Returns the first uv curve met whose first vertex (forward) or last vertex (backward) is
// pzVertex. The walk tests pzUvc itself before moving on, so it may be its own answer. Vertices
// are compared by handle: another vertex at the same point does not match.
int st_SearchInsPos(const char* acName, bool bForward, AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc,
                    AX_ELEMENT** ppzPosition)
{
    if (pzUvc == nullptr || ppzPosition == nullptr)
        return ax_Fail(acName, 12, "NULL pointer");
    *ppzPosition = nullptr;
    int n = 0;
    if (st_LoopSize(pzUvc, &n) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcLoop");
    AX_ELEMENT* pz = pzUvc;
    // At most one turn round the loop; without the limit, a vertex that is not on the loop would
    // keep the walk circling.
    for (int i = 0; i < n && pz != nullptr; ++i) {
        AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
        if (ax_GetUvcInfoInLoop(pz, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_GetUvcInfoInLoop");
        if ((bForward ? pzFirst : pzLast) == pzVertex) {
            *ppzPosition = pz;
            return 0;
        }
        AX_ELEMENT* pzNext = nullptr;
        if ((bForward ? ax_GetUvcNextInLoop(pz, &pzNext) : ax_GetUvcPrevInLoop(pz, &pzNext)) != 0)
            return ax_Fail(acName, 21, bForward ? "ax_GetUvcNextInLoop" : "ax_GetUvcPrevInLoop");
        pz = pzNext;
    }
    // Reached when a full turn, or a list that ended early, did not meet the vertex.
    return ax_Fail(acName, 31, "Internal error or illegal topology");
}

// The uv curves made for one chain, taken back unless the chain went in.
class st_ChainUvcs {
public:
    // Runs on every return before Keep(). The uv curves go first, while the face they may have
    // been put into still exists. Codes are dropped, as a destructor has no way to return them.
    ~st_ChainUvcs()
    {
        if (m_bKeep)
            return;
        for (AX_ELEMENT* pz : m_v)
            ax_deluvc(1, pz);
        if (m_pzNewFace != nullptr)
            ax_delfac(0, m_pzNewFace);
    }
    // Covers the uv curves and the face together; call it only when the chain is complete.
    void Keep() { m_bKeep = true; }
    // Kept in the order of creation, which the main function uses as the order of insertion.
    std::vector<AX_ELEMENT*> m_v;
    AX_ELEMENT* m_pzNewFace = nullptr;  // a face made for the chain alone

private:
    bool m_bKeep = false;
};

// The uv curves of N's loop from N on (next for d = 1, previous for d = 0)
// up to the stop uv curve, which stays out; listed before the chain goes
// in, deleted after.
int st_CollectUnnecessaryUvcInRelatedFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzStop, int bSame,
                                          std::vector<AX_ELEMENT*>* pv)
{
    // Logs under the name of the removal, since both are halves of one step.
    static const char* const acName = "st_RemoveUnnecessaryUvcInRelatedFace";
    int n = 0;
    if (st_LoopSize(pzUvc, &n) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcLoop");
    // When N is already the stop uv curve, the list stays empty and nothing will be removed.
    for (AX_ELEMENT* pz = pzUvc; pz != nullptr && pz != pzStop;) {
        // As many listed as the loop holds and the stop not met: it is not on this loop.
        if (static_cast<int>(pv->size()) >= n)
            return ax_Fail(acName, 11, "Internal error or illegal topology");
        pv->push_back(pz);
        AX_ELEMENT* pzNext = nullptr;
        if ((bSame ? ax_GetUvcNextInLoop(pz, &pzNext) : ax_GetUvcPrevInLoop(pz, &pzNext)) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcNextInLoop");
        pz = pzNext;
    }
    return 0;
}

// Every one is tried; the first failure is reported.
int st_RemoveUnnecessaryUvcInRelatedFace(const std::vector<AX_ELEMENT*>& v)
{
    static const char* const acName = "st_RemoveUnnecessaryUvcInRelatedFace";
    int iRc = 0;
    // The deletion stands left of the &&, so it also runs for the uv curves after a failed one;
    // only logging and code are limited to the first failure.
    for (AX_ELEMENT* pz : v)
        if (sp_FilletStepFails(acName, 12, ax_deluvc(1, pz)) && iRc == 0)
            iRc = ax_Fail(acName, 12, "ax_deluvc");
    return iRc;
}

// The cut-off part of N's face as a new face on the same trimmed surface,
// in the same shell with the same face-use direction: the uv curves from N
// up to P (P excluded), reversed. *ppzPosition becomes the last one added,
// *ppzNewFace the new face. 0; -1 nothing copied (the copy is taken back);
// 99.
int st_PrepareNewFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPosition, int bSame, AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "st_PrepareNewFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(ppzPosition != nullptr && *ppzPosition != nullptr && ppzNewFace != nullptr);
        *ppzNewFace = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        KXU_CALL(acName, "ax_GetUvcFace", ax_GetUvcFace(pzUvc, &pzFace));
        AX_ELEMENT* pzTSur = nullptr;
        KXU_CALL(acName, "ax_GetFaceTSur", ax_GetFaceTSur(pzFace, &pzTSur));
        // Takes the copied face back on each throw and on the -1 below, until Keep().
        st_ChainUvcs zNew;
        KXU_CALL(acName, "ax_CopyFaceSkeleton", ax_CopyFaceSkeleton(pzFace, pzTSur, &zNew.m_pzNewFace));
        KXU_CHECK(zNew.m_pzNewFace);
        AX_ELEMENT* pzTFace = nullptr;
        KXU_CALL(acName, "ax_GetFaceFirstTFace", ax_GetFaceFirstTFace(pzFace, &pzTFace));
        // A face without a face use is copied without one and so stays outside any shell.
        if (pzTFace != nullptr) {
            AX_ELEMENT* pzShell = nullptr;
            KXU_CALL(acName, "ax_GetTFaceShell", ax_GetTFaceShell(pzTFace, &pzShell));
            int iDir = 0;
            KXU_CALL(acName, "ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &iDir));
            AX_ELEMENT* pzNewTFace = nullptr;
            KXU_CALL(acName, "ax_addtfc", ax_addtfc(zNew.m_pzNewFace, pzShell, iDir, &pzNewTFace));
        }
        int iMax = 0;
        KXU_CALL(acName, "ax_mxlpid2", ax_mxlpid2(&iMax));
        AX_ELEMENT* pzLoop = nullptr;
        KXU_CALL(acName, "ax_addlop2", ax_addlop2(zNew.m_pzNewFace, iMax + 1, &pzLoop));
        KXU_CHECK(pzLoop);
        int n = 0;
        KXU_CALL(acName, "ax_GetUvcLoop", st_LoopSize(pzUvc, &n));
        AX_ELEMENT* pzPrev = nullptr;
        int nStep = 0;
        for (AX_ELEMENT* pz = pzUvc; pz != *ppzPosition; ++nStep) {
            // Stops the walk when P is not on N's loop, either at a null neighbour or after a full
            // turn.
            KXU_CHECK(pz != nullptr && nStep < n);
            int iDir = 0;
            KXU_CALL(acName, "ax_getdir", ax_getdir(pz, &iDir));
            AX_ELEMENT* pzEdge = nullptr;
            KXU_CALL(acName, "ax_GetUvcEdge", ax_GetUvcEdge(pz, &pzEdge));
            AX_ELEMENT* pzNewUvc = nullptr;
            // Uses the same edge in the opposite direction to the old uv curve, which stays in its
            // own loop; the edge then joins the old face and the new one.
            KXU_CALL(acName, "ax_adduv2",
                     ax_adduv2(pzTSur, pzEdge, nullptr, iDir == 1 ? -1 : 1, -1, 0, 0, 0, nullptr, nullptr, &pzNewUvc));
            KXU_CHECK(pzNewUvc);
            // Reversed uses need the reversed order. Walking forward over a and b, b' goes before
            // a', so the loop reads b', a' and b' is the last one added. The chain later goes in
            // before b' and runs from the start of a to the end of b, which closes the loop.
            if (pzPrev == nullptr)
                KXU_CALL(acName, "ax_atlpuv2", ax_atlpuv2(pzLoop, pzNewUvc));
            else if (bSame)
                KXU_CALL(acName, "ax_InsertBeforeUvc", ax_InsertBeforeUvc(pzPrev, pzNewUvc));
            else
                KXU_CALL(acName, "ax_InsertAfterUvc", ax_InsertAfterUvc(pzPrev, pzNewUvc));
            pzPrev = pzNewUvc;
            AX_ELEMENT* pzNext = nullptr;
            KXU_CALL(acName, "ax_GetUvcNextInLoop",
                     bSame ? ax_GetUvcNextInLoop(pz, &pzNext) : ax_GetUvcPrevInLoop(pz, &pzNext));
            pz = pzNext;
        }
        // N was P from the start, so there is nothing to cut off; the guard deletes the empty
        // copy.
        if (pzPrev == nullptr)
            return -1;
        *ppzPosition = pzPrev;
        *ppzNewFace = zNew.m_pzNewFace;
        zNew.Keep();
        return 0;
    });
}

// The new middle face on the surface with N's edge, reversed, as its first
// uv curve; the ends of N's edge merged into the chain's.
int st_AddFaceByMiddleSurface(const double adTol[3], const NF_SURFACE* pzSurface, AX_ELEMENT* pzUvc,
                              AX_ELEMENT* pzStartEdge, AX_ELEMENT* pzEndEdge, AX_ELEMENT** ppzPosition,
                              AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "st_AddFaceByMiddleSurface";
    *ppzPosition = nullptr;
    *ppzNewFace = nullptr;
    int bAnalytic = 0;
    NF_SURFACE* pzAnalyticRaw = nullptr;
    // A failed approximation only warns, because the face can be built on the general surface as
    // well.
    if (gm_ApproximateGeneralSurf2Analytic(adTol, pzSurface, 1, &bAnalytic, &pzAnalyticRaw) != 0) {
        ax_Warn(acName, 0, "gm_ApproximateGeneralSurf2Analytic");
        bAnalytic = 0;
    }
    const sp_fic::SurfacePtr pzAnalytic(pzAnalyticRaw);
    // The analytic form needs both the flag and a surface; otherwise the caller's surface serves.
    const NF_SURFACE* pzUsed = bAnalytic != 0 && pzAnalytic ? pzAnalytic.get() : pzSurface;
    AX_ELEMENT* pzSrf = nullptr;
    if (ax_cresrf(0, 1, 1, -1, 0, pzUsed, &pzSrf) != 0 || pzSrf == nullptr)
        return ax_Fail(acName, 11, "ax_cresrf");
    int iMax = 0;
    if (ax_mxtsid2(&iMax) != 0)
        return ax_Fail(acName, 12, "ax_mxtsid2");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_cretsr(iMax + 1, pzSrf, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 13, "ax_cretsr");
    AX_ELEMENT* pzOldFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzOldFace) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcFace");
    int nShell = 0;
    AX_ELEMENT** apzShell = nullptr;
    if (ax_GetFaceRelatedShell(pzOldFace, &nShell, &apzShell) != 0)
        return ax_Fail(acName, 22, "ax_GetFaceRelatedShell");
    const std::vector<AX_ELEMENT*> vShell = TakeArray(nShell, apzShell);
    if (ax_mxfcid2(&iMax) != 0)
        return ax_Fail(acName, 23, "ax_mxfcid2");
    // Handed out as soon as it is made: the main function passes its guard's m_pzNewFace here, so
    // a failure in a later step still gets the face deleted.
    AX_ELEMENT* pzFace = nullptr;
    // Without a shell around the old face null is passed; with several, the first one takes the
    // new face.
    if (ax_addfac2(vShell.empty() ? nullptr : vShell[0], pzTSur, iMax + 1, 0, 0, 1, 1, 0, -1, &pzFace) != 0 ||
        pzFace == nullptr)
        return ax_Fail(acName, 24, "ax_addfac2");
    *ppzNewFace = pzFace;
    if (ax_mxlpid2(&iMax) != 0)
        return ax_Fail(acName, 31, "ax_mxlpid2");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(pzFace, iMax + 1, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 32, "ax_addlop2");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 41, "ax_GetUvcEdge");
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 42, "ax_getdir");
    AX_ELEMENT* pzNew = nullptr;
    // The direction is opposite to N's own use, so the old face and the middle face share this
    // edge with opposite senses.
    if (ax_adduv2(pzTSur, pzEdge, nullptr, iDir == 1 ? -1 : 1, -1, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 ||
        pzNew == nullptr)
        return ax_Fail(acName, 43, "ax_adduv2");
    // Neither in a loop nor known to the caller's guard, so it has to be deleted on the spot.
    if (ax_atlpuv2(pzLoop, pzNew) != 0) {
        ax_deluvc(1, pzNew);
        return ax_Fail(acName, 44, "ax_atlpuv2");
    }
    *ppzPosition = pzNew;
    if (sp_MarkFilletNewMidFace(pzFace) != 0)
        return ax_Fail(acName, 51, "sp_MarkFilletNewMidFace");
    // Only a chain with both outer edges has two outer ends to merge with; otherwise the face is
    // finished here.
    if (pzStartEdge == nullptr || pzEndEdge == nullptr)
        return 0;
    // The start vertex is the outer end of both edges: the chain runs along the start edge, over
    // the intersection edges and back along the end edge. So S and E are the two ends of the whole
    // chain.
    AX_ELEMENT *S = nullptr, *E = nullptr;
    if (ax_GetEdgeStartVertex(pzStartEdge, &S) != 0)
        return ax_Fail(acName, 61, "ax_GetEdgeStartVertex");
    if (ax_GetEdgeStartVertex(pzEndEdge, &E) != 0)
        return ax_Fail(acName, 62, "ax_GetEdgeStartVertex");
    AX_ELEMENT *A = nullptr, *B = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &A, &B) != 0)
        return ax_Fail(acName, 63, "ax_GetEdgeVertices");
    struct Case {
        AX_ELEMENT* pzMatch;
        AX_ELEMENT* pzWith;
        AX_ELEMENT* pzKept;
        AX_ELEMENT* pzMerged;
    };
    // If one end of N's edge already is S or E, its other end is merged into the remaining one.
    // For A == S, row 0 keeps E and merges B into it. Only the first matching row counts, and
    // without a match nothing is merged.
    const Case aCase[] = {{A, S, E, B}, {A, E, S, B}, {B, S, E, A}, {B, E, S, A}};
    for (int i = 0; i < 4; ++i) {
        if (aCase[i].pzMatch != aCase[i].pzWith)
            continue;
        AX_ELEMENT* pzMerged = aCase[i].pzMerged;
        // Skipped when both ends already coincide. The failure codes 64 to 67 tell which row was
        // used.
        if (pzMerged != aCase[i].pzKept && ax_mrrkdx(aCase[i].pzKept, &pzMerged) != 0)
            return ax_Fail(acName, 64 + i, "ax_mrrkdx");
        break;
    }
    return 0;
}

} // namespace

// Decides by start tangents, for closed curves whose vertices cannot show the sense. A positive
// dot product means that both edge curves run alike, and a uv curve against its edge turns the
// answer round: direction -1 with a negative product gives 1. The tangents are taken at each
// curve's own start, so the starts should lie close together. A product of 0 counts as opposite
// curves.
int st_CompareDirectionOfClosedCurve(AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge, int* pbSame)
{
    static const char* const acName = "st_CompareDirectionOfClosedCurve";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    AX_ELEMENT* pzOwn = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzOwn) != 0 || pzOwn == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcEdge");
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 3, "ax_getdir");
    NW_CURVE *pzA = nullptr, *pzB = nullptr;
    if (ax_GetEdgeGeometryPtr(pzOwn, &pzA) != 0 || pzA == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzB) != 0 || pzB == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
    // The points and end tangents only fill the outputs, and the second call overwrites them; just
    // adTA and adTB are compared.
    double adP[3], adE[3], adTA[3], adTB[3], adEnd[3];
    if (gm_GetNbcTerminals(adTol, pzA, 1, adP, adE, adTA, adEnd) != 0)
        return ax_Fail(acName, 21, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pzB, 1, adP, adE, adTB, adEnd) != 0)
        return ax_Fail(acName, 22, "gm_GetNbcTerminals");
    const bool bPositive = adTA[0] * adTB[0] + adTA[1] * adTB[1] + adTA[2] * adTB[2] > 0.0;
    if (pbSame != nullptr)
        *pbSame = (iDir == 1) == bPositive ? 1 : 0;
    return 0;
}

// The uv curve found begins at the chain's end vertex, so the chain can be inserted before it.
int st_SearchInsPosInSameDirCase(AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPosition)
{
    return st_SearchInsPos("st_SearchInsPosInSameDirCase", true, pzVertex, pzUvc, ppzPosition);
}

// Walks backwards to the uv curve that ends at the chain's end vertex; the chain, running against
// the loop, goes in after it.
int st_SearchInsPosInDifferentDirCase(AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPosition)
{
    return st_SearchInsPos("st_SearchInsPosInDifferentDirCase", false, pzVertex, pzUvc, ppzPosition);
}

int st_CheckLoopDirectionAndIntDirection(AX_ELEMENT* pzNeighborUvc, AX_ELEMENT* pzStartVertex,
                                         AX_ELEMENT* pzEndVertex, AX_ELEMENT* pzFirstIntEdge, int* pbSame,
                                         AX_ELEMENT** ppzPosition)
{
    static const char* const acName = "st_CheckLoopDirectionAndIntDirection";
    if (pbSame == nullptr || ppzPosition == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
    if (ax_GetUvcInfoInLoop(pzNeighborUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcInfoInLoop");
    // When both the chain and N close, their ends match in either sense, so the tangents decide.
    // Otherwise one match is enough: the chain starts where N starts or ends where N ends. With no
    // match the senses count as opposite.
    const bool bClosed = pzStartVertex == pzEndVertex && pzFirst == pzLast;
    if (bClosed) {
        if (pzFirstIntEdge == nullptr || st_CompareDirectionOfClosedCurve(pzNeighborUvc, pzFirstIntEdge, pbSame) != 0)
            return ax_Fail(acName, 12, "st_CompareDirectionOfClosedCurve");
    } else {
        *pbSame = pzStartVertex == pzFirst || pzEndVertex == pzLast ? 1 : 0;
    }
    // A chain that closes on a closed N replaces all of N: the search
    // starts past N, or N itself would be found at once, stay in the loop
    // beside its replacement and later be closed off by a face of its own.
    AX_ELEMENT* pzFrom = pzNeighborUvc;
    if (bClosed) {
        AX_ELEMENT* pzNext = nullptr;
        if ((*pbSame ? ax_GetUvcNextInLoop(pzNeighborUvc, &pzNext) : ax_GetUvcPrevInLoop(pzNeighborUvc, &pzNext)) != 0)
            return ax_Fail(acName, *pbSame ? 12 : 13, *pbSame ? "ax_GetUvcNextInLoop" : "ax_GetUvcPrevInLoop");
        if (pzNext != nullptr)
            pzFrom = pzNext;
    }
    // Example with the loop a (1 to 2), b (2 to 3), c (3 to 4): a chain from 1 to 3 beside N = a
    // has the same sense and finds P = c, so a and b are what it replaces. A chain from 3 to 1
    // beside N = b has the opposite sense and finds the uv curve before a.
    if (*pbSame) {
        if (st_SearchInsPosInSameDirCase(pzEndVertex, pzFrom, ppzPosition) != 0)
            return ax_Fail(acName, 12, "st_SearchInsPosInSameDirCase");
    } else if (st_SearchInsPosInDifferentDirCase(pzEndVertex, pzFrom, ppzPosition) != 0) {
        return ax_Fail(acName, 13, "st_SearchInsPosInDifferentDirCase");
    }
    return 0;
}

int st_CleanSpikeEdges(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CleanSpikeEdges";
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &n, &ap) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    const std::vector<AX_ELEMENT*> vEdge = TakeArray(n, ap);
    // Ids are collected up front because a handle may dangle once a removal has taken its edge; an
    // id can still be looked up.
    std::vector<int32_t> viId;
    for (AX_ELEMENT* pz : vEdge) {
        int32_t iId = 0;
        if (ax_getidx(pz, &iId) != 0)
            return ax_Fail(acName, 13, "ax_getidx");
        viId.push_back(iId);
    }
    // An earlier removal may have taken a later edge with it.
    for (const int32_t iId : viId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
            // A missing edge is expected here, so what the failed lookup left on the error stack
            // must not pass for a failure.
            erClear();
            continue;
        }
        if (ax_RemoveNonSeamSpikeEdge(0, &pzEdge) != 0)
            return ax_Fail(acName, 12, "ax_RemoveNonSeamSpikeEdge");
    }
    return 0;
}

// Works on the records iStart to iEnd, both included, for one side. Before the chain is in the
// loop a failure restores the topology; later ones return their code with the chain in place. On
// success an edge that vanished meanwhile is nulled in the records, the state or *ppzEndEdge.
int st_ModifyTrimmingEdgeOfFace(const double adTol[3], int iSide, SP_INTERSECTION_GEOMETRY* azGeom, int iStart,
                                int iEnd, SP_SHARP_EDGE_TOPOLOGY* pzState, AX_ELEMENT** ppzEndEdge, int bNewFace)
{
    static const char* const acName = MODIFY;
    if (adTol == nullptr || azGeom == nullptr || pzState == nullptr || ppzEndEdge == nullptr || iSide < 0 ||
        iSide > 1 || iStart < 0 || iEnd < iStart)
        return ax_Fail(acName, 3, "NULL pointer");
    AX_ELEMENT* const pzEndVertex = azGeom[iEnd].azSide[iSide].pzEndVertex;
    if (pzEndVertex == nullptr)
        return ax_Fail(acName, 2, "end vertex");
    AX_ELEMENT* pzStartVertex = azGeom[iStart].azSide[iSide].pzStartVertex;
    // A chain that starts inside the side begins at its start edge's start.
    if (pzStartVertex == nullptr && pzState->pzStartEdge != nullptr &&
        ax_GetEdgeStartVertex(pzState->pzStartEdge, &pzStartVertex) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeStartVertex");
    if (pzStartVertex == nullptr)
        return ax_Fail(acName, 1, "start vertex");
    // Noted before anything changes, for the lookups at the end, when the handles may be stale. -1
    // stands for no edge and skips the lookup.
    int32_t iStartEdgeId = -1, iEndEdgeId = -1;
    if (pzState->pzStartEdge != nullptr && ax_getidx(pzState->pzStartEdge, &iStartEdgeId) != 0)
        return ax_Fail(acName, 4, "ax_getidx");
    if (*ppzEndEdge != nullptr && ax_getidx(*ppzEndEdge, &iEndEdgeId) != 0)
        return ax_Fail(acName, 5, "ax_getidx");

    // The first record speaks for the whole chain: N, the surface and its kind are read from it
    // alone.
    const SP_INTERSECTION_SIDE& zSide = azGeom[iStart].azSide[iSide];
    AX_ELEMENT* const N = zSide.pzNeighborUvc;
    if (N == nullptr)
        return ax_Fail(acName, 11, "no neighbour uv curve");
    int bSame = 0;
    // Where the chain goes in. Both branches that make a new face move it to a uv curve of that
    // face.
    AX_ELEMENT* P = nullptr;
    if (sp_FilletStepFails(acName, 11,
                           st_CheckLoopDirectionAndIntDirection(N, pzStartVertex, pzEndVertex,
                                                                azGeom[iStart].pzIntersectionEdge, &bSame, &P)))
        return ax_Fail(acName, 11, "st_CheckLoopDirectionAndIntDirection");

    st_ChainUvcs zNew;
    bool bRemoveOld = false;
    std::vector<AX_ELEMENT*> vOld;
    if (zSide.iSurfaceKind != 0) {
        if (zSide.pzSurface == nullptr)
            return ax_Fail(acName, 12, "no side surface");
        // Puts P on the middle face; N's own loop is not changed. The two outer edges are passed
        // for merging the vertices.
        const int iRc = st_AddFaceByMiddleSurface(adTol, zSide.pzSurface, N, pzState->pzStartEdge, *ppzEndEdge, &P,
                                                  &zNew.m_pzNewFace);
        if (sp_FilletStepFails(acName, 12, iRc))
            return ax_Fail(acName, 12, "st_AddFaceByMiddleSurface");
        if (zSide.iSurfaceKind == SP_SIDE_KIND_INTRUDED &&
            sp_FilletStepFails(acName, 13, sp_MarkIntrudedFilletFace(zNew.m_pzNewFace)))
            return ax_Fail(acName, 13, "sp_MarkIntrudedFilletFace");
    } else if (bNewFace) {
        // P becomes the last copied uv curve, so the chain closes the new face while N's loop
        // keeps its uv curves.
        if (sp_FilletStepFails(acName, 61, st_PrepareNewFace(N, &P, bSame, &zNew.m_pzNewFace)))
            return ax_Fail(acName, 61, "st_PrepareNewFace");
    } else {
        bRemoveOld = true;
        // Only listed here; the loop stays whole until all replacements exist.
        if (sp_FilletStepFails(acName, 14, st_CollectUnnecessaryUvcInRelatedFace(N, P, bSame, &vOld)))
            return ax_Fail(acName, 14, "st_RemoveUnnecessaryUvcInRelatedFace");
    }
    AX_ELEMENT* pzTSur = nullptr;
    // Read from P and not from N, because the new uv curves must lie on the surface of the face
    // that receives them.
    if (sp_FilletStepFails(acName, 15, ax_GetUvcTSur(P, &pzTSur)) || pzTSur == nullptr)
        return ax_Fail(acName, 15, "ax_GetUvcTSur");

    // Every uv curve first, in loop order; then the uv curves they replace
    // leave the loop and the new ones go in; only then are the old ones
    // deleted. A failure before that puts the loop back as it was.
    struct Use {
        AX_ELEMENT* pzEdge;
        int iDir;
    };
    std::vector<Use> vUse;
    const int s = bSame ? 1 : -1;
    vUse.push_back({pzState->pzStartEdge, s});
    for (int i = iStart; i <= iEnd; ++i)
        vUse.push_back({azGeom[i].pzIntersectionEdge, s});
    // The end edge runs towards the chain's end vertex's opposite side of the walk, so it is used
    // against the sense of the others: for the same sense the directions are 1, 1, ..., -1.
    vUse.push_back({*ppzEndEdge, -s});
    for (const Use& u : vUse) {
        // An outer edge may be absent, and a record may have lost its edge to an earlier spike
        // cleaning.
        if (u.pzEdge == nullptr)
            continue;
        AX_ELEMENT* pzNew = nullptr;
        const int iRc = ax_adduv2(pzTSur, u.pzEdge, nullptr, u.iDir, -1, 0, 0, 0, nullptr, nullptr, &pzNew);
        // Listed before the code is tested, so that a uv curve returned together with an error is
        // deleted as well.
        if (pzNew != nullptr)
            zNew.m_v.push_back(pzNew);
        if (sp_FilletStepFails(acName, bSame ? 21 : 31, iRc) || pzNew == nullptr)
            return ax_Fail(acName, bSame ? 21 : 31, "ax_adduv2");
    }
    // The old uv curves out of the loop, put back next to P (in their
    // order) unless the chain went in.
    std::vector<AX_ELEMENT*> vOut;
    struct PutBack {
        AX_ELEMENT* P;
        int bSame;
        // Points to vOut, which is filled only afterwards; a failure midway therefore puts back
        // just those already taken out.
        std::vector<AX_ELEMENT*>* pv;
        bool bKeep = false;
        ~PutBack()
        {
            if (bKeep)
                return;
            // The order comes out right in both senses. Walked forward, a and b each go directly
            // before P and read a, b, P. Walked backward, b and a each go directly after P and
            // read P, a, b.
            for (AX_ELEMENT* pz : *pv)
                bSame ? ax_InsertBeforeUvc(P, pz) : ax_InsertAfterUvc(P, pz);
        }
    } zPutBack{P, bSame, &vOut};
    for (AX_ELEMENT* pzOld : vOld) {
        int bEmpty = 0;
        const int iRc = ax_RemoveFromListUvc(pzOld, &bEmpty);
        // Only one that really left the loop is noted; putting back one that is still in it would
        // insert it twice.
        if (iRc == 0)
            vOut.push_back(pzOld);
        if (sp_FilletStepFails(acName, 14, iRc))
            return ax_Fail(acName, 14, "st_RemoveUnnecessaryUvcInRelatedFace");
    }
    // On a failure the old ones go back beside P first, then the new ones
    // (zNew, destroyed later) leave: the loop is as it was.
    for (AX_ELEMENT* pzNew : zNew.m_v) {
        // Each goes directly before P, so the list order becomes the loop order: start edge,
        // intersection edges, end edge, P.
        if (bSame) {
            if (sp_FilletStepFails(acName, 22, ax_InsertBeforeUvc(P, pzNew)))
                return ax_Fail(acName, 22, "ax_InsertBefore");
        } else {
            // After P, each one before the last: P, end edge, ..., start edge.
            if (sp_FilletStepFails(acName, 32, ax_InsertAfterUvc(P, pzNew)))
                return ax_Fail(acName, 32, "ax_InsertAfter");
        }
    }
    // Both guards are released together: the loop now needs the new uv curves and has no place for
    // the old ones.
    zPutBack.bKeep = true;
    zNew.Keep();
    // Out of the loop already: a failed deletion leaves the loop closed.
    if (bRemoveOld && st_RemoveUnnecessaryUvcInRelatedFace(vOut) != 0)
        return ax_Fail(acName, 14, "st_RemoveUnnecessaryUvcInRelatedFace");
    // N may be among the deleted uv curves, so no record of the chain may keep its handle.
    for (int i = iStart; i <= iEnd; ++i)
        azGeom[i].azSide[iSide].pzNeighborUvc = nullptr;

    for (int i = iStart; i <= iEnd; ++i) {
        AX_ELEMENT* const pzEdge = azGeom[i].pzIntersectionEdge;
        if (pzEdge == nullptr)
            continue;
        int nShell = 0;
        AX_ELEMENT** apzShell = nullptr;
        if (ax_GetEdgeAllShell(pzEdge, &nShell, &apzShell) != 0)
            return ax_Fail(acName, 41, "ax_GetEdgeAllShell");
        std::vector<AX_ELEMENT*> vShell = TakeArray(nShell, apzShell);
        // The edge now joins faces from both sides of the chain; if they belong to two different
        // shells, these become one. Any other number of shells is left alone.
        if (vShell.size() == 2 && vShell[0] != vShell[1] && ax_MergeShell(0, vShell[0], &vShell[1]) != 0)
            return ax_Fail(acName, 42, "ax_MergeShell");
    }
    // The face that received the chain, which is N's own or the new one, depending on the branch
    // taken above.
    AX_ELEMENT* F = nullptr;
    if (ax_GetUvcFace(P, &F) != 0 || F == nullptr)
        return ax_Fail(acName, 51, "ax_GetUvcFace");
    if (zSide.iSurfaceKind != 0) {
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], F) != 0) {
            // Only a warning: trimming and loop direction are then skipped, but the spikes are
            // still cleaned and the call can succeed.
            ax_Warn(acName, 52, "ax_CreateUVCurveOnFace");
        } else {
            if (ax_trmsrf(F) != 0)
                return ax_Fail(acName, 53, "ax_trmsrf");
            if (ax_AdjustLoopDirection(F, AX_LOOPDIR_FLIP_TFACE, nullptr) != 0)
                return ax_Fail(acName, 54, "ax_AdjustLoopDirection");
        }
    }
    // Comes after the trimming and can delete edges, which is why the handles are checked again
    // below.
    if (st_CleanSpikeEdges(F) != 0)
        return ax_Fail(acName, 55, "st_CleanSpikeEdges");
    // Spike cleaning may have taken edges the records and the state hold.
    for (int i = iStart; i <= iEnd; ++i) {
        AX_ELEMENT* pz = nullptr;
        // Looked up by the id kept in the record, since the handle itself may no longer be valid.
        if (azGeom[i].pzIntersectionEdge != nullptr &&
            (ax_ckegid(azGeom[i].iIntersectionEdgeId, &pz) != 0 || pz == nullptr)) {
            erClear();
            // Null is what the loops above skip, so a later call with this record passes over the
            // lost edge.
            azGeom[i].pzIntersectionEdge = nullptr;
        }
    }
    AX_ELEMENT* pz = nullptr;
    if (iStartEdgeId >= 0 && (ax_ckegid(iStartEdgeId, &pz) != 0 || pz == nullptr)) {
        erClear();
        pzState->pzStartEdge = nullptr;
    }
    // Reset so that the start edge found before cannot pass for the end edge if the lookup leaves
    // its output untouched.
    pz = nullptr;
    if (iEndEdgeId >= 0 && (ax_ckegid(iEndEdgeId, &pz) != 0 || pz == nullptr)) {
        erClear();
        *ppzEndEdge = nullptr;
    }
    return 0;
}
