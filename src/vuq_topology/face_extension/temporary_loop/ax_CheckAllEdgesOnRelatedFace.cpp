/*
 * Closes a temporary loop, or part of it, with the surface of a face F that already borders one of
 * its runs. The entry function takes the try positions in order, forms the run U..V of each and
 * tests it for a related face, length, lying on the surface, a sliver and an acute neighbour. The
 * first run to pass goes to one of two helpers: one splices the rest of the loop into F, the other
 * builds a new face. Both compare U's direction with that of its partner in F to decide the sense
 * of the new uv-curves. Helpers throw on failure and guards turn that into return codes.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_CheckAllEdgesOnRelatedFace.h"
#include "vuq_topology/face_extension/temporary_loop/st_UvcRun.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CheckUvcRangeIsOnNbf.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CopyUvc2NewLoop.h"
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CreateFaceFromOuterLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The last two names serve twice: as the guard name inside the helper and as the text the entry
// function raises when that helper fails.
const char* const NAME = "ax_CheckAllEdgesOnRelatedFace2";
const char* const ENLARGE = "st_ModifyTrimmingInfoOfThisFace";
const char* const NEW_FACE = "st_CreateNewFace4WholeTempLoopOnOneFace";

AX_ELEMENT* st_Next(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc, &p) != 0 || p == nullptr)
        KTP_RAISE(11, "ax_GetUvcNextInLoop");
    return p;
}

AX_ELEMENT* st_Prev(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &p) != 0 || p == nullptr)
        KTP_RAISE(12, "ax_GetUvcPrevInLoop");
    return p;
}

int st_Dir(AX_ELEMENT* pzUvc)
{
    int i = 0;
    if (ax_getdir(pzUvc, &i) != 0)
        AX_RAISE("ax_getdir");
    return i;
}

// The uv-curve of the same edge in its face; "Internal error" for a free
// edge.
AX_ELEMENT* st_Partner(AX_ELEMENT* pzUvc, int iCode)
{
    AX_ELEMENT* p = nullptr;
    // The uv-curves of an edge form a ring, so an edge with a single uv-curve leads back to pzUvc
    // itself. That is why equality counts as a free edge here, just like null.
    if (ax_GetUvcNextInEdge(pzUvc, &p) != 0 || p == nullptr || p == pzUvc)
        KTP_RAISE(iCode, "Internal error");
    return p;
}

AX_ELEMENT* st_Edge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcEdge(pzUvc, &p) != 0 || p == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return p;
}

// The summed lengths of the edges of U..V.
double st_CheckLengthOfTargetRange(AX_ELEMENT* pzU, AX_ELEMENT* pzV)
{
    double dSum = 0;
    for (AX_ELEMENT* pzUvc : st_UvcsBetween(pzU, pzV)) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(st_Edge(pzUvc), &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        double d = 0;
        if (ax_clcvln(pzCurve, &d) != 0)
            AX_RAISE("ax_clcvln");
        dSum += d;
    }
    return dSum;
}

// The sliver state of the temporary loop and the two sides' edges.
struct Sliver {
    // Set as soon as the test is tried, even if it then fails, so that the test runs at most once
    // per call of the entry function.
    bool bKnown = false;
    bool bSliver = false;
    std::vector<AX_ELEMENT*> avSide[2];
};

// Hands the loop's edges to the removable-edge check as three parallel arrays and keeps its
// verdict and the edges it pairs up. Failures only warn: bSliver then stays false, and the entry
// function goes on as for an ordinary loop.
void st_IsSliverLoop(const double adTole[3], double dLimit, AX_ELEMENT* pzLoop, Sliver* pz)
{
    pz->bKnown = true;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &n, &ap) != 0) {
        ax_Warn(NAME, 0, "ax_GetLoopAllUVc");
        return;
    }
    // The list is copied and the C array freed at once, so the early returns below have nothing to
    // release.
    std::vector<AX_ELEMENT*> vAll(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    std::vector<AX_ELEMENT*> vEdge, vUvc;
    std::vector<int> vDir;
    for (AX_ELEMENT* pzUvc : vAll) {
        int bDegen = 0;
        // A uv-curve that is degenerate, or whose check fails, is left out of all three arrays
        // together, which keeps their indices matched.
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0 || bDegen)
            continue;
        int iDir = 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_getdir(pzUvc, &iDir) != 0 || ax_GetUvcEdge(pzUvc, &pzEdge) != 0) {
            ax_Warn(NAME, 0, "st_IsSliverLoop");
            return;
        }
        vEdge.push_back(pzEdge);
        vUvc.push_back(pzUvc);
        vDir.push_back(iDir);
    }
    int bSliver = 0, nPair = 0, nRest = 0;
    TempEdgeData *pz1 = nullptr, *pz2 = nullptr;
    AX_ELEMENT** apzRest = nullptr;
    const int iRc = ax_CheckRemovableEdgesOf1Loop(0, adTole, dLimit, static_cast<int>(vEdge.size()), vEdge.data(),
                                                  vDir.data(), vUvc.data(), &bSliver, &nPair, &pz1, &pz2, &nRest,
                                                  &apzRest);
    if (iRc != 0) {
        ax_Warn(NAME, 0, "ax_CheckRemovableEdgesOf1Loop");
    } else {
        pz->bSliver = bSliver != 0;
        for (int i = 0; i < nPair; ++i) {
            // A pair may lack an element on one side, so the two sides can end up with different
            // numbers of edges.
            if (pz1 != nullptr && pz1[i].pzElement != nullptr)
                pz->avSide[0].push_back(pz1[i].pzElement);
            if (pz2 != nullptr && pz2[i].pzElement != nullptr)
                pz->avSide[1].push_back(pz2[i].pzElement);
        }
    }
    // The pair arrays are released after a failed check too, since it may have filled them before
    // failing.
    if (pz1 != nullptr)
        ax_FreeTempEdgeData(nPair, &pz1);
    if (pz2 != nullptr)
        ax_FreeTempEdgeData(nPair, &pz2);
    pv = apzRest;
    ax_free(&pv);
}

// The run holds every edge of one side of the sliver.
bool st_IsCase2IncludeSliverFace(const Sliver& z, AX_ELEMENT* pzU, AX_ELEMENT* pzV)
{
    std::vector<AX_ELEMENT*> vEdge;
    for (AX_ELEMENT* pzUvc : st_UvcsBetween(pzU, pzV))
        vEdge.push_back(st_Edge(pzUvc));
    for (const std::vector<AX_ELEMENT*>& vSide : z.avSide) {
        // all_of is true for an empty range, so without this skip a side with no edges would let
        // any run through.
        if (vSide.empty())
            continue;
        if (std::all_of(vSide.begin(), vSide.end(),
                        [&](AX_ELEMENT* p) { return std::find(vEdge.begin(), vEdge.end(), p) != vEdge.end(); }))
            return true;
    }
    return false;
}

// Whether the enlarged face would meet a neighbour of the rest of the loop
// at an acute angle: *ppzFace the first such neighbour.
int st_CheckAcuteConnectionOfFaces(AX_ELEMENT* pzU, AX_ELEMENT* pzV, NF_SURFACE* pzSurface, bool* pbAcute,
                                   AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("st_CheckAcuteConnectionOfFaces", 99, [&] {
        *pbAcute = false;
        *ppzFace = nullptr;
        AX_ELEMENT* pzN = st_Next(pzV);
        AX_ELEMENT* pzP = st_Prev(pzU);
        // Two faces that agree in orientation use a shared edge in opposite directions. If U and
        // its partner do so, F can take the rest of the loop as it runs; otherwise F must take it
        // reversed.
        const bool bOpposite = st_Dir(pzU) != st_Dir(st_Partner(pzU, 0));
        double dAngleTol = 0;
        if (ax_GetTolByIndex(3, &dAngleTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const double A = dAngleTol * M_PI / 180.0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Only the rest of the loop is walked, from after V round to before U, because those edges
        // would become F's new boundary. Edges without another uv-curve have no neighbour to meet
        // and are passed over.
        for (AX_ELEMENT* pzW : st_UvcsBetween(pzN, pzP)) {
            AX_ELEMENT* pzPartner = nullptr;
            if (ax_GetUvcNextInEdge(pzW, &pzPartner) != 0 || pzPartner == nullptr || pzPartner == pzW)
                continue;
            // True when the enlarged F would run along W in the same direction as the neighbour. F
            // would get W's direction if bOpposite, else the flipped one: with bOpposite, W at -1
            // and the partner at +1, the result is false.
            const bool bSame = bOpposite ? st_Dir(pzW) == st_Dir(pzPartner) : st_Dir(pzW) != st_Dir(pzPartner);
            NF_SURFACE* pzOther = nullptr;
            if (ax_GetUvcSurfaceGeometryPtr(pzPartner, &pzOther) != 0 || pzOther == nullptr)
                continue;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(pzW, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            double dMin = 0, dMax = 0, t = 0, adPoints[6];
            const int iRc = gm_CheckAngleBetweenSurfaces(adTol, pzCurve, pzOther, pzSurface, nullptr, nullptr, &dMin,
                                                         &t, adPoints, &dMax, &t, adPoints);
            // A negative code gives no angle to judge, so this neighbour is skipped and the error
            // stack cleared; a positive code is a real failure.
            if (iRc < 0) {
                erClear();
                continue;
            }
            if (iRc > 0)
                AX_RAISE("gm_CheckAngleBetweenSurfaces");
            // The faces fold back on each other when their normals nearly agree although both run
            // the same way along the edge, or nearly oppose although they run opposite ways.
            // Testing dMax in the first case and dMin in the second asks for the fold along the
            // whole edge: with opposite directions, normals +z and -z give an angle of pi, which
            // exceeds pi - A.
            if ((bSame && std::fabs(dMax) < A) || (!bSame && std::fabs(dMin) > M_PI - A)) {
                *pbAcute = true;
                if (ax_GetUvcFace(pzPartner, ppzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                return 0;
            }
        }
        return 0;
    });
}

// F takes the rest of the temporary loop in place of the partners of U..V.
// The new uv-curves go in first, so that F's loop never empties.
int st_ModifyTrimmingInfoOfThisFace(AX_ELEMENT* pzU, AX_ELEMENT* pzV)
{
    return KTP_STEP_GUARD(ENLARGE, [&] {
        AX_ELEMENT* pzUPartner = st_Partner(pzU, 12);
        // X is F's uv-curve just beyond the partners of U..V and marks the place for the new ones.
        // With opposite directions F passes the run from V to U, so X follows U's partner; with
        // equal directions X precedes it. This relies on the partners being consecutive in F's
        // loop.
        const bool bOpposite = st_Dir(pzU) != st_Dir(pzUPartner);
        AX_ELEMENT* pzX = nullptr;
        if ((bOpposite ? ax_GetUvcNextInLoop(pzUPartner, &pzX) : ax_GetUvcPrevInLoop(pzUPartner, &pzX)) != 0 ||
            pzX == nullptr)
            KTP_RAISE(11, bOpposite ? "ax_GetUvcNextInLoop" : "ax_GetUvcPrevInLoop");
        // The partners are collected before F is touched, so a free edge in the run ends the step
        // with F unchanged.
        std::vector<AX_ELEMENT*> vOld;
        for (AX_ELEMENT* pzW : st_UvcsBetween(pzU, pzV))
            vOld.push_back(st_Partner(pzW, 12));
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetUvcTSur(pzX, &pzTSur) != 0 || pzTSur == nullptr)
            KTP_RAISE(13, "ax_GetUvcTSur");
        for (AX_ELEMENT* pzW : st_UvcsBetween(st_Next(pzV), st_Prev(pzU))) {
            int iDir = st_Dir(pzW);
            if (!bOpposite)
                iDir = iDir == 1 ? -1 : 1;
            AX_ELEMENT* pzNew = nullptr;
            // The new uv-curve uses the temporary loop's own edge, so F and the loop share it: an
            // edge with two uv-curves now has three.
            if (ax_adduv2(pzTSur, st_Edge(pzW), nullptr, iDir, -1, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 ||
                pzNew == nullptr)
                KTP_RAISE(21, "ax_adduv2");
            // Before X keeps the rest's order; after X lays it down reversed.
            if ((bOpposite ? ax_InsertBeforeUvc(pzX, pzNew) : ax_InsertAfterUvc(pzX, pzNew)) != 0) {
                // A uv-curve that could not be linked into F's loop is deleted again; if that
                // fails too, the error is noted and the step still ends with 22.
                if (ax_deluvc(1, pzNew) != 0)
                    ax_ErrorClearHere(ENLARGE, 22, "ax_deluvc");
                KTP_RAISE(22, bOpposite ? "st_AddUvcBeforeInsPos" : "st_AddUvcAfterInsPos");
            }
        }
        for (AX_ELEMENT* pzOld : vOld)
            if (ax_deluvc(1, pzOld) != 0)
                KTP_RAISE(31, "st_RemoveUnnecessaryUvc");
        return 0;
    });
}

// A new face on F's trimmed surface whose one loop copies the temporary
// loop, reversed where it runs along F's boundary in F's own direction.
int st_CreateNewFace4WholeTempLoopOnOneFace(AX_ELEMENT* pzLoop, AX_ELEMENT* pzU, AX_ELEMENT* pzFace)
{
    return KTP_STEP_GUARD(NEW_FACE, [&] {
        AX_ELEMENT* pzUPartner = st_Partner(pzU, 13);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            KTP_RAISE(11, "ax_GetFaceTSur");
        int iLoopId = 0;
        if (ax_mxlpid2(&iLoopId) != 0)
            KTP_RAISE(12, "ax_mxlpid2");
        AX_ELEMENT* pzNewFace = nullptr;
        if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNewFace) != 0 || pzNewFace == nullptr)
            KTP_RAISE(21, "ax_CopyFaceSkeleton");
        if (ax_CopyFaceTFaceRelation(pzFace, pzNewFace) != 0)
            KTP_RAISE(22, "ax_CopyFaceTFaceRelation");
        AX_ELEMENT* pzNewLoop = nullptr;
        if (ax_addlop2(pzNewFace, iLoopId + 1, &pzNewLoop) != 0 || pzNewLoop == nullptr)
            KTP_RAISE(23, "ax_addlop2");
        if (ax_SetLoopType(pzNewLoop, 0) != 0)
            KTP_RAISE(24, "ax_SetLoopType");
        // Taking U's edge against F's direction gives the new face F's orientation. With U at +1
        // and its partner at -1 the loop is copied as it runs; with both at +1 it is copied in
        // reverse.
        const bool bReversed = st_Dir(pzU) == st_Dir(pzUPartner);
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        if (ax_GetLoopAllUVc(pzLoop, &n, &ap) != 0)
            KTP_RAISE(25, "ax_GetLoopAllUVc");
        std::vector<AX_ELEMENT*> vAll(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        const int64_t lLoop = reinterpret_cast<int64_t>(pzNewLoop);
        for (AX_ELEMENT* pzW : vAll)
            if ((bReversed ? ax_CopyUvc2NewLoopInReversedOrder(pzW, lLoop) : ax_CopyUvc2NewLoopInSameOrder(pzW, lLoop)) !=
                0)
                KTP_RAISE(31, bReversed ? "ax_CopyUvc2NewLoopInReversedOrder" : "ax_CopyUvc2NewLoopInSameOrder");
        return 0;
    });
}

} // namespace

int ax_CheckAllEdgesOnRelatedFace2(const double adTole[3], double dTol, AX_ELEMENT* pzLoop, int nItem,
                                   AX_INT_TRY_POS* azItem, int iMode, int* pbChanged, int* pbAcute,
                                   AX_ELEMENT** ppzAcuteFace)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pbChanged == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *pbChanged = 0;
        // An empty list succeeds before the other pointers are tested, so they may be null then.
        if (nItem <= 0)
            return 0;
        if (azItem == nullptr || pzLoop == nullptr || adTole == nullptr)
            KTP_RAISE(1, "NULL pointer");
        // With dTol 0.01 and a merging tolerance of 1.5, L is 1.5 and a run of length 1 is
        // skipped; a merging tolerance of -1 leaves dTol in charge.
        const double L = std::max(ax_GetTol4MergingSmallFace(ax_GetModel()), dTol);
        Sliver zSliver;
        for (int i = 0; i < nItem; ++i) {
            const AX_INT_TRY_POS& z = azItem[i];
            // The modulo closes the circle: with four items the run of item 3 ends just before the
            // key uv-curve of item 0. A single item is its own successor.
            const AX_INT_TRY_POS& zNext = azItem[(i + 1) % nItem];
            // With neither flag set, the item's own uv-curves up to pzLastUvc are kept out of the
            // run, which starts right after them.
            AX_ELEMENT* pzU = (z.fTryPos || z.fTrimType) ? z.pzKeyUvc : st_Next(z.pzLastUvc);
            AX_ELEMENT* pzV = st_Prev(zNext.pzKeyUvc);
            AX_ELEMENT *pzFace = nullptr, *pzPartner = nullptr;
            const int iRel = ax_GetRelatedFaceFromWorkUvc(pzU, &pzFace, &pzPartner);
            // Having no related face is an ordinary outcome, so the error stack is cleared and the
            // next run tried.
            if (iRel < 0 || (iRel == 0 && pzFace == nullptr)) {
                erClear();
                continue;
            }
            if (iRel > 0)
                KTP_RAISE(13, "ax_GetRelatedFaceFromWorkUvc");
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                KTP_RAISE(14, "ax_GetFaceSurfGeometryPtr");
            double dLength = 0;
            try {
                dLength = st_CheckLengthOfTargetRange(pzU, pzV);
            } catch (KxuException&) {
                KTP_RAISE(15, "st_CheckLengthOfTargetRange");
            }
            if (dLength < L)
                continue;
            int iOn = AX_RANGE_NOT_ON_SURFACE;
            if (ax_CheckUvcRangeIsOnNbf(adTole, dTol, pzU, pzV, pzSurface, &iOn) != 0)
                KTP_RAISE(21, "ax_CheckUvcRangeIsOnNbf");
            if (iOn == AX_RANGE_NOT_ON_SURFACE)
                continue;
            // The sliver state belongs to the whole loop, so it is found only when a run first
            // gets this far and then reused for later runs.
            if (!zSliver.bKnown)
                st_IsSliverLoop(adTole, L, pzLoop, &zSliver);
            if (zSliver.bSliver) {
                // Starts as true so that a failure to collect the run's edges gives a warning but
                // does not rule the run out.
                bool bIncludes = true;
                try {
                    bIncludes = st_IsCase2IncludeSliverFace(zSliver, pzU, pzV);
                } catch (KxuException& e) {
                    ax_Warn(NAME, 0, e.GetMessage());
                }
                if (!bIncludes)
                    continue;
            }
            // A result that is neither of the two named states passes the earlier test but ends
            // here, so only AX_RANGE_ON_SURFACE leads to a change.
            if (iOn != AX_RANGE_ON_SURFACE)
                continue;
            bool bAcute = false;
            AX_ELEMENT* pzAcuteFace = nullptr;
            if (st_CheckAcuteConnectionOfFaces(pzU, pzV, pzSurface, &bAcute, &pzAcuteFace) != 0) {
                ax_Warn(NAME, 0, "st_CheckAcuteConnectionOfFaces");
                // A failed angle check counts as not acute and the change goes ahead; the reset
                // matters because the flag may have been set before the failure.
                bAcute = false;
            }
            // Ends the call instead of trying the next run. The flag is only ever written as 1, so
            // the caller must set it to 0 beforehand to tell the cases apart.
            if (bAcute) {
                if (pbAcute != nullptr)
                    *pbAcute = 1;
                if (ppzAcuteFace != nullptr)
                    *ppzAcuteFace = pzAcuteFace;
                return 0;
            }
            if (iMode == AX_ON_RELATED_FACE_NEW_FACE) {
                if (st_CreateNewFace4WholeTempLoopOnOneFace(pzLoop, pzU, pzFace) != 0)
                    KTP_RAISE(34, NEW_FACE);
            } else if (st_ModifyTrimmingInfoOfThisFace(pzU, pzV) != 0) {
                KTP_RAISE(22, ENLARGE);
            }
            *pbChanged = 1;
            return 0;
        }
        return 0;
    });
}

// Here a stop at an acute neighbour looks the same as finding no suitable run: 0 is returned and
// *pbChanged is 0.
int ax_CheckAllEdgesOnRelatedFace(const double adTole[3], double dTol, AX_ELEMENT* pzLoop, int nItem,
                                  AX_INT_TRY_POS* azItem, int iMode, int* pbChanged)
{
    return ax_CheckAllEdgesOnRelatedFace2(adTole, dTol, pzLoop, nItem, azItem, iMode, pbChanged, nullptr, nullptr);
}
