/*
 * Decides whether the trimming edges stored on an extending face may become its new boundary. Side
 * edges that lead to a resolving vertex are first attached to the caller's group. The trimming
 * edges are then lined up into sequences and tested for their gap from the surface and, as the
 * flags ask, for crossings with the loop and for a reversed loop. The first test that fails
 * refuses the trim, and so does an error in a step.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CheckCurveIntersectLoop.h"
#include "vuq_topology/face_extension/extending_face/ax_GetNeighborUvcInFace.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_topology/face_extension/extending_face/st_TrimChainCheck.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

// Model tolerance indices read here.
enum : int {
    ST_TOL_DISTANCE = 0,
    ST_TOL_ANGLE_DEG = 3,
};

} // namespace

bool KtpExtendingFace::IsAcceptToUpdateTrim(AX_ELEMENT* pzGroupAttr, bool bCheckIntersection, bool bSkipDuplicated,
                                            bool bCheckReversal) const
{
    // A check that cannot be made must not let a doubtful boundary through.
    return KXU_GUARD_RC("KtpExtendingFace::IsAcceptToUpdateTrim", false, [&] {
        if (m_iTrimStatus != TRIM_STATUS_TO_TRIM)
            return true;
        const double dTol0 = exface::ModelTol(ST_TOL_DISTANCE);
        const double dTol3 = exface::ModelTol(ST_TOL_ANGLE_DEG);
        double adTol[3];
        exface::CalcTol(adTol);

        // The side edge from a try vertex to the vertex in the face that
        // resolved it belongs to the caller's group.
        for (int k = 0; k < 2; ++k) {
            const KtpIntTryPos* pzTryPos = m_apzIntTryPos[k];
            if (pzTryPos == nullptr)
                continue;
            int32_t iStatus = KtpIntTryPos::STATUS_NONE;
            pzTryPos->GetIntTryCurve(&iStatus, nullptr);
            if (iStatus != KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE)
                continue;
            AX_ELEMENT* pzV = pzTryPos->GetVertex();
            AX_ELEMENT* pzW = pzTryPos->GetVtxInFace();
            // A position resolved by its own vertex has no side edge between the two.
            if (pzV == pzW)
                continue;
            // Position 0 belongs to the start of the run and position 1 to its end, so each looks
            // for its neighbour from its own end edge.
            AX_ELEMENT* pzRefEdge = (k == 0 ? GetStartEdge() : GetEndEdge()).GetEdge();
            std::vector<AX_ELEMENT*> vpzUvc;
            if (ax_GetNeighborUvcInFace(pzV, pzRefEdge, m_pzFace, &vpzUvc) != 0)
                AX_RAISE("ax_GetNeighborUvcInFace");
            // The side edge is taken just when the neighbour is unique; with none or several the
            // position is passed over without an error.
            if (vpzUvc.size() != 1)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(vpzUvc[0], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            exface::EdgeVertices(pzEdge, &pzStart, &pzEnd, "ax_GetEdgeVertices");
            // The neighbouring edge counts only if it reaches the resolving vertex directly. Its
            // direction doesn't matter, hence the test of both ends.
            if (pzStart == pzW || pzEnd == pzW) {
                // This changes the model before the checks are made, so the edge stays in the
                // group even if the trim is refused further down.
                if (ax_AttachAttribute(pzEdge, pzGroupAttr) > 0)
                    AX_RAISE("ax_AttachAttribute");
            }
        }

        std::vector<KtpDirectedEdge> vzTrim;
        GetTrimEdges(&vzTrim);
        // Nothing to trim with is accepted, but only after the side edges have been attached.
        if (vzTrim.empty())
            return true;
        std::vector<KtpEdgeSequence> vzSeq;
        if (st_AlignDirectedEdges(vzTrim, &vzSeq) != 0)
            AX_RAISE("st_AlignDirectedEdges");
        const int nSeq = static_cast<int>(vzSeq.size());
        AX_CHECK(nSeq > 0);

        for (const KtpEdgeSequence& zSeq : vzSeq) {
            bool bLargeGap = false;
            // This test runs whatever the flags say. With a model tolerance of 0.01 the limit is
            // 0.2: a chain rising 0.1 above a flat face passes and one rising 0.3 is refused.
            if (st_CheckGapFromBaseSurface(adTol, 20.0 * dTol0, m_pzFace, zSeq, &bLargeGap) != 0)
                AX_RAISE("st_CheckGapFromBaseSurface");
            if (bLargeGap)
                return false;
        }

        if (bCheckIntersection) {
            for (const KtpEdgeSequence& zSeq : vzSeq) {
                // Each sequence is split at its cusps first, so that the curve joined from a part
                // doesn't run through a sharp turn.
                std::vector<KtpEdgeSequence> vzPart;
                if (st_SeparateEdgeSequenceAtCusp(adTol, dTol3, zSeq, &vzPart) != 0)
                    AX_RAISE("st_SeparateEdgeSequenceAtCusp");
                for (const KtpEdgeSequence& zPart : vzPart) {
                    NW_CURVE* pzRaw = nullptr;
                    if (st_CalcConnectedTrimNbc(adTol, zPart, &pzRaw) != 0)
                        AX_RAISE("st_CalcConnectedTrimNbc");
                    // The raw curve gets an owner at once, since the loop can be left by a raise
                    // or by the refusal below.
                    const exface::CurvePtr pzCurve(pzRaw);
                    bool bIntersect = false;
                    // The group goes in with the side edges attached above already in it, so that
                    // step has to stay ahead of this check. The distance used is twice the model
                    // tolerance, 0.02 for 0.01.
                    if (ax_CheckCurveIntersectLoop(2.0 * dTol0, pzCurve.get(), m_pzFace, pzGroupAttr,
                                                   bSkipDuplicated, &bIntersect) != 0)
                        AX_RAISE("ax_CheckCurveIntersectLoop");
                    if (bIntersect)
                        return false;
                }
            }
        }

        if (bCheckReversal) {
            int nRef = 0;
            exface::AxBlock<AX_ELEMENT*> zRef;
            GetEdges(&nRef, &zRef.p);
            bool bReversed = false;
            // Here the trimming edges go in as stored, not as sequences, together with the
            // reference edges they are to replace. A chain that leads from one end of the side
            // round the far side of the face is refused by this test.
            if (st_CheckTrimmedLoopIsReversed(adTol, dTol0, m_pzFace, nRef, zRef.p, vzTrim, &bReversed) != 0)
                AX_RAISE("st_CheckTrimmedLoopIsReversed");
            if (bReversed)
                return false;
        }
        return true;
    });
}

} // namespace vuq
