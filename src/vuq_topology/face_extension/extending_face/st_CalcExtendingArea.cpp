/*
 * Measures the area, in the surface's parameters, between a run of reference edges on a face and a
 * candidate chain of trimming edges. The reference run is first lengthened at both ends, by an
 * intersection edge or by following the face's loop to a trim vertex. The candidate is then turned
 * so that both chains together close, and the closed chain becomes the loop of a temporary face on
 * the same surface. The loop's area is signed, so its sign tells the sense in which the chain
 * runs.
 */
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceArea.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_cllpar.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

const int RC_FAILED = 99;

// A missing try position counts as STATUS_NONE, so that side gets no extra edge.
int32_t st_TryPosStatus(const KtpIntTryPos* pzTryPos)
{
    int32_t iStatus = KtpIntTryPos::STATUS_NONE;
    if (pzTryPos != nullptr)
        pzTryPos->GetIntTryCurve(&iStatus, nullptr);
    return iStatus;
}

} // namespace

// The neighbour is relative to the direction in which zEdge is travelled, not to the loop. In a
// square whose loop runs over edges 0, 1, 2, 3 with flag 1, edge 1 taken forwards is followed by
// edge 2 with direction 1; taken as -1 it is followed by edge 0 with direction -1.
KtpDirectedEdge st_GetNeighborDirectedEdgeInFace(const KtpDirectedEdge& zEdge, AX_ELEMENT* pzFace, bool bBackward)
{
    return KXU_GUARD("st_GetNeighborDirectedEdgeInFace", [&] {
        AX_ELEMENT* pzEdge = zEdge.GetEdge();
        const std::vector<AX_ELEMENT*> vpzUvc = st_Collect(
            "ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); });
        AX_ELEMENT* pzUvcInFace = nullptr;
        // The search stops at the first use in this face, so an edge the face uses twice is
        // handled by whichever use is listed first.
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            AX_ELEMENT* pzUvcFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzUvcFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            if (pzUvcFace == pzFace) {
                pzUvcInFace = pzUvc;
                break;
            }
        }
        // An edge that the face does not use is refused here.
        AX_CHECK(pzUvcInFace);
        int iFlag = 0;
        if (ax_GetUvcDirectionFlag(pzUvcInFace, &iFlag) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        const bool bOpposite = (zEdge.IsReversed() ? -1 : 1) != iFlag;
        AX_ELEMENT* pzNeighbor = nullptr;
        // Travelling with the loop and asking forwards, or against it and asking backwards, both
        // mean the next use; the two mixed cases mean the previous one.
        if (bOpposite == bBackward) {
            if (ax_GetUvcNextInLoop(pzUvcInFace, &pzNeighbor) != 0 || pzNeighbor == nullptr)
                AX_RAISE("ax_GetUvcNextInLoop");
        } else if (ax_GetUvcPrevInLoop(pzUvcInFace, &pzNeighbor) != 0 || pzNeighbor == nullptr) {
            AX_RAISE("ax_GetUvcPrevInLoop");
        }
        AX_ELEMENT* pzNeighborEdge = nullptr;
        if (ax_GetUvcEdge(pzNeighbor, &pzNeighborEdge) != 0 || pzNeighborEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        int iNeighborFlag = 0;
        if (ax_GetUvcDirectionFlag(pzNeighbor, &iNeighborFlag) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        // The loop's flag has to be turned when travelling against the loop, otherwise a walk that
        // feeds the result back in would change its sense after one step.
        int iDir = iNeighborFlag;
        if (bOpposite)
            iDir = iNeighborFlag == 1 ? -1 : 1;
        return KtpDirectedEdge(pzNeighborEdge, iDir);
    });
}

KtpEdgeSequence st_AddSideEdgeToExtendingEdgeSeq(const KtpEdgeSequence& zRefEdgeSeq, KtpIntTryPos* const apzTryPos[2],
                                                 AX_ELEMENT* const apzTrimVtx[2], AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_AddSideEdgeToExtendingEdgeSeq", [&] {
        const int nFaceEdge = static_cast<int>(st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                                                   return ax_CollectAllEdgeInFace(pzFace, pn, papz);
                                               }).size());
        // Bounds the walks below, which would circle the loop forever if the trim vertex is not on
        // it. The count covers the whole result, so the second walk shares the limit with the
        // edges already there. For a square and one reference edge the limit is 5, and the sixth
        // edge raises.
        const int nEdgeLimit = nFaceEdge + zRefEdgeSeq.CountEdge();
        AX_CHECK(zRefEdgeSeq.CountEdge() > 0);
        KtpEdgeSequence zResultSeq;

        // The start side, walked backwards along the face's loop and then
        // turned to run towards the reference edges.
        const int32_t iStatus0 = st_TryPosStatus(apzTryPos[0]);
        if (iStatus0 == KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE) {
            // The intersection edge is taken to run from the reference run out to the trim vertex,
            // so at the start side it is used against its direction.
            zResultSeq.AddEdge(KtpDirectedEdge(apzTryPos[0]->GetIntEdge(), -1));
        } else if (iStatus0 == KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE) {
            KtpDirectedEdge zCur = zRefEdgeSeq.GetDirectedEdge(0);
            // If the run already starts at the trim vertex, nothing is added.
            while (zCur.GetStartVertex() != apzTrimVtx[0]) {
                zCur = st_GetNeighborDirectedEdgeInFace(zCur, pzFace, true);
                // Each edge is stored against its travel sense because Reverse flips directions as
                // well as order: edge 0 of the square goes in as -1 and comes out as 1, ahead of
                // the reference run.
                zResultSeq.AddEdge(KtpDirectedEdge(zCur.GetEdge(), zCur.IsReversed() ? 1 : -1));
                AX_CHECK(zResultSeq.CountEdge() <= nEdgeLimit);
            }
            zResultSeq.Reverse();
        }
        zResultSeq.PushBackEdges(zRefEdgeSeq);

        const int32_t iStatus1 = st_TryPosStatus(apzTryPos[1]);
        if (iStatus1 == KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE) {
            zResultSeq.AddEdge(KtpDirectedEdge(apzTryPos[1]->GetIntEdge(), 1));
        } else if (iStatus1 == KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE) {
            KtpDirectedEdge zCur = zRefEdgeSeq.GetDirectedEdge(zRefEdgeSeq.CountEdge() - 1);
            while (zCur.GetEndVertex() != apzTrimVtx[1]) {
                zCur = st_GetNeighborDirectedEdgeInFace(zCur, pzFace, false);
                zResultSeq.AddEdge(zCur);
                AX_CHECK(zResultSeq.CountEdge() <= nEdgeLimit);
            }
        }
        return zResultSeq;
    });
}

// Returns 99 on failure and leaves *pdArea as it was, since it is written last. The candidate is
// passed by value because it may be reversed here.
int st_CalcExtendingArea(const KtpEdgeSequence& zRefEdgeSeq, KtpEdgeSequence zXEdgeSeq,
                         KtpIntTryPos* const apzTryPos[2], AX_ELEMENT* const apzTrimVtx[2], AX_ELEMENT* pzFace,
                         double* pdArea)
{
    return KXU_GUARD_RC("st_CalcExtendingArea", RC_FAILED, [&] {
        AX_CHECK(pdArea != 0);
        double adTol[3];
        exface::CalcTol(adTol);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");

        KtpEdgeSequence zExtEdgeSeq = st_AddSideEdgeToExtendingEdgeSeq(zRefEdgeSeq, apzTryPos, apzTrimVtx, pzFace);
        // The candidate must lead from the end of the lengthened run back to its start. One that
        // shares the run's start vertex goes the same way and is reversed; otherwise it has to fit
        // as given. A candidate meeting only one end fails the checks.
        if (zXEdgeSeq.GetStartVertex() == zExtEdgeSeq.GetStartVertex()) {
            AX_CHECK(zXEdgeSeq.GetEndVertex() == zExtEdgeSeq.GetEndVertex());
            zXEdgeSeq.Reverse();
        } else {
            AX_CHECK(zXEdgeSeq.GetStartVertex() == zExtEdgeSeq.GetEndVertex());
            AX_CHECK(zXEdgeSeq.GetEndVertex() == zExtEdgeSeq.GetStartVertex());
        }
        zExtEdgeSeq.PushBackEdges(zXEdgeSeq);
        AX_CHECK(zExtEdgeSeq.IsClosed());

        // The holder takes the temporary face away on every way out, including the raises below.
        KelAutoTempElement zFace;
        if (ax_addfac2(nullptr, pzTSur, 0, 1, 0, 0, 0, 0, 0, zFace.GetAddress()) != 0 || zFace.Get() == nullptr)
            AX_RAISE("ax_addfac2");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_addlop2(zFace.Get(), -1, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_addlop2");
        // The direction of each edge in the chain becomes the flag of its use, so the loop keeps
        // the chain's sense and the area its sign.
        for (int i = 0; i < zExtEdgeSeq.CountEdge(); ++i) {
            const KtpDirectedEdge z = zExtEdgeSeq.GetDirectedEdge(i);
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_adduv2(pzTSur, z.GetEdge(), nullptr, z.IsReversed() ? -1 : 1, -1, 0, 0, 0, nullptr, nullptr,
                          &pzUvc) != 0 ||
                pzUvc == nullptr)
                AX_RAISE("ax_adduv2");
            if (ax_atlpuv2(pzLoop, pzUvc) != 0) {
                // Outside the loop it would outlive the temporary face.
                if (ax_deluvc(1, pzUvc) != 0)
                    ax_Warn("st_CalcExtendingArea", 0, "ax_deluvc");
                AX_RAISE("ax_atlpuv2");
            }
        }
        // The parameter curves have to be in place before ax_cllpar measures the loop.
        if (ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop) != 0)
            AX_RAISE("ax_SetPreciseUVCurveToLoop");
        double dArea = 0.0;
        if (ax_cllpar(2, pzLoop, &dArea) != 0)
            AX_RAISE("ax_cllpar");
        *pdArea = dArea;
        return 0;
    });
}

} // namespace vuq
