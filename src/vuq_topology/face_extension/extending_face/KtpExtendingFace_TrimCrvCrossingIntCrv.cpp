/*
 * Deals with the two connecting edges of an extending face when they cross each other on their way
 * to the edge sequences. It runs after both try positions have been resolved by an intersection
 * edge and both trim vertices are set, and it leaves everything alone when there is no crossing.
 * An end with no neighbouring face may swap its edge for a straight connection to the sequences,
 * which also moves its trim vertex. If that does not help, both edges are cut at the crossing and
 * joined in one vertex.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/extending_face/st_ConnectingCurveFromVertex.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceCurveIntersection.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceEdgeGroup.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace vuq {

namespace {

const char* const kName = "KtpExtendingFace::TrimCrvCrossingIntCrv";

int32_t StatusOf(const KtpIntTryPos* pzTryPos)
{
    int32_t iStatus = KtpIntTryPos::STATUS_NONE;
    pzTryPos->GetIntTryCurve(&iStatus, nullptr);
    return iStatus;
}

} // namespace

// Returns 0 in each regular outcome, so the caller has to read the outputs. *pbCrossed becomes 1
// when the edges were joined at their crossing. After a swap to a straight connection it stays 0,
// and aiTrimSeq and apzTrimVtxPtr of that end hold the new sequence and vertex.
int KtpExtendingFace::TrimCrvCrossingIntCrv(const double adTol[3], double dTol,
                                            std::vector<KtpEdgeSequence>* pvzEdgeSeq, int aiTrimSeq[2],
                                            mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtxPtr[2],
                                            unsigned char* pbCrossed) const
{
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        AX_CHECK(pbCrossed != 0 && pvzEdgeSeq != 0 && aiTrimSeq != 0 && apzTrimVtxPtr != 0);
        *pbCrossed = 0;
        KtpIntTryPos* apzTryPos[2] = {m_apzIntTryPos[0], m_apzIntTryPos[1]};
        AX_CHECK(apzTryPos[0] != 0 && apzTryPos[1] != 0);
        // A closed run uses one try position for both ends, so there is no second edge to cross.
        if (apzTryPos[0] == apzTryPos[1])
            return 0;
        AX_ELEMENT* apzTrimVtx[2] = {nullptr, nullptr};
        // Both trim vertices must be alive at entry. This is checked before the statuses, so a
        // null or deleted vertex raises even where the method would have had nothing to do.
        for (int k = 0; k < 2; ++k) {
            if (apzTrimVtxPtr[k].IsNull() || apzTrimVtxPtr[k]->IsDeletedObject())
                AX_RAISE("!apzTrimVtxPtr[k].IsNull() && apzTrimVtxPtr[k]->IsValid()");
            apzTrimVtx[k] = ax_HandleOfHeader(apzTrimVtxPtr[k].GetObjectHeader());
        }
        for (int k = 0; k < 2; ++k) {
            if (StatusOf(apzTryPos[k]) != KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE)
                return 0;
        }
        AX_ELEMENT* apzConnectingEdge[2] = {apzTryPos[0]->GetIntEdge(), apzTryPos[1]->GetIntEdge()};
        for (int k = 0; k < 2; ++k)
            AX_CHECK(apzConnectingEdge[k] != 0);
        NW_CURVE* apzCurve[2] = {exface::EdgeCurve(apzConnectingEdge[0]), exface::EdgeCurve(apzConnectingEdge[1])};

        // Two connections to one vertex where one runs along the other do
        // not cross.
        if (apzTrimVtx[0] == apzTrimVtx[1]) {
            double adLen[2] = {0.0, 0.0};
            for (int k = 0; k < 2; ++k) {
                if (ax_CalculateCurveLengthByPassPoints(adTol, apzCurve[k], &adLen[k]) != 0)
                    AX_RAISE("ax_CalculateCurveLengthByPassPoints");
            }
            // The shorter curve is tested against the longer, since a long curve cannot lie wholly
            // on a shorter one. With equal lengths, such as two edges from (1, 0) to (1.25, 0.4),
            // index 0 counts as the short one.
            const int iShort = adLen[0] <= adLen[1] ? 0 : 1;
            int bOn = 0;
            if (gm_CheckOnNbs(adTol, dTol, apzCurve[iShort], apzCurve[1 - iShort], &bOn) != 0)
                AX_RAISE("gm_CheckOnNbs");
            if (bOn != 0)
                return 0;
        }

        // An open end may reach the sequences by a straight connection.
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(m_pzFace, &pzSurface) != 0)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        // An index of -1 marks an end without a straight alternative, and the swap loop below
        // skips it.
        int aiOpenSeq[2] = {-1, -1};
        AX_ELEMENT* apzOpenVtx[2] = {nullptr, nullptr};
        exface::CurvePtr apzLine[2];
        for (int k = 0; k < 2; ++k) {
            // Side k of position k is the one facing away from this face. A neighbour there shares
            // the position and its edge, so that edge may not be replaced for this face alone.
            if (apzTryPos[k]->GetExtendingFace(k) != nullptr)
                continue;
            const exface::Point p = exface::VertexPoint(apzTryPos[k]->GetVertex());
            // Breaking adds a vertex to the sequence where needed. From (1, 1) towards a sequence
            // along x = 1.5 the break falls at (1.5, 1), and a sequence of 3 edges then has 4.
            if (st_BreakEdgeSeqByPnt(dTol, p.data(), pvzEdgeSeq, pzSurface, &aiOpenSeq[k], &apzOpenVtx[k]) != 0)
                AX_RAISE("st_BreakEdgeSeqByPnt");
            if (apzOpenVtx[k] == nullptr) {
                aiOpenSeq[k] = -1;
                continue;
            }
            NW_CURVE* pzRaw = nullptr;
            if (st_ProjectLineSegmentOntoSurf(adTol, p.data(), exface::VertexPoint(apzOpenVtx[k]).data(), m_pzFace,
                                              &pzRaw) != 0)
                AX_RAISE("st_ProjectLineSegmentOntoSurf");
            apzLine[k].reset(pzRaw);
        }

        double dIntTol = dTol;
        if (m_bTryCurve) {
            double dSum = 0.0;
            for (int k = 0; k < 2; ++k) {
                double d = 0.0;
                // The tolerances of both curves are added, and the sum can only widen dTol. With
                // dTol 0.01, values of 0.02 and 0.03 give 0.05, while 0.004 and 0.003 leave 0.01.
                // A curve whose tolerance cannot be computed is logged and adds nothing.
                const int rc = st_CalcIntTolFromFaceAndCurve(adTol, adTol[1], m_pzFace, apzCurve[k],
                                                             apzTryPos[k]->GetVertex(), &d);
                if (rc != 0)
                    KxuErrorLog::ErrorClear(kName, rc, "st_CalcIntTolFromFaceAndCurve", __FILE__, __LINE__);
                else
                    dSum += d;
            }
            dIntTol = std::max(dTol, dSum);
        }

        AX_CURVE_INTERSECTION_POINT zPnt{};
        bool bCross = false;
        if (st_CalculateIntersectionPointBetween2Nbc(adTol, dTol, dIntTol, apzCurve[0], apzCurve[1], false, &zPnt,
                                                     &bCross) != 0)
            AX_RAISE("st_CalculateIntersectionPointBetween2Nbc");
        if (!bCross)
            return 0;

        // Position 0 is tried first, and the first straight line that clears the other end's
        // present curve is taken. At most one end is therefore changed.
        for (int k = 0; k < 2; ++k) {
            if (aiOpenSeq[k] < 0 || !apzLine[k])
                continue;
            NW_CURVE* apzPair[2] = {apzCurve[0], apzCurve[1]};
            apzPair[k] = apzLine[k].get();
            bool bStill = false;
            if (st_CalculateIntersectionPointBetween2Nbc(adTol, dTol, dIntTol, apzPair[0], apzPair[1], false, nullptr,
                                                         &bStill) != 0)
                AX_RAISE("st_CalculateIntersectionPointBetween2Nbc");
            if (bStill)
                continue;
            AX_ELEMENT* pzOld = apzConnectingEdge[k];
            AX_ELEMENT* pzEdge = nullptr;
            // The old edge serves as the template of the new one, so it may be deleted only after
            // this call and after the position has been given its replacement.
            if (st_CreateNewEdge(pzOld, apzLine[k].get(), apzTryPos[k]->GetVertex(), apzOpenVtx[k], true, 1,
                                 &pzEdge) != 0)
                AX_RAISE("st_CreateNewEdge");
            apzTryPos[k]->SetIntTryCurve(apzLine[k].get());
            apzTryPos[k]->SetResolvedByIntEdge(pzEdge);
            // The replaced connection belongs to no other face at an open end.
            if (ax_deledg(&pzOld) != 0)
                AX_RAISE("ax_deledg");
            aiTrimSeq[k] = aiOpenSeq[k];
            apzTrimVtxPtr[k] = KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVertex>(apzOpenVtx[k]);
            return 0;
        }

        // Both connections end at their crossing.
        AX_ELEMENT* apzBreakVtx[2] = {nullptr, nullptr};
        for (int k = 0; k < 2; ++k) {
            // The position lets go of its edge before the edge is split, then receives the first
            // piece, which runs from its own vertex to the crossing. For (1, 0) to (1.5, 0.8)
            // crossed at (1.3125, 0.5), that is the first 0.625 of the edge.
            apzTryPos[k]->SetIntEdge(nullptr);
            AX_ELEMENT* pzEdge = apzConnectingEdge[k];
            AX_ELEMENT* pzFirst = nullptr;
            // dParam1 belongs to curve 0 and dParam2 to curve 1, in the order in which the curves
            // went into the intersection call.
            if (st_BreakEdge(dTol, &pzEdge, k == 0 ? zPnt.dParam1 : zPnt.dParam2, &apzBreakVtx[k], nullptr, &pzFirst,
                             nullptr) != 0)
                AX_RAISE("st_BreakEdge");
            apzTryPos[k]->SetResolvedByIntEdge(pzFirst);
        }
        // Each split makes its own vertex at the same place. Merging the second into the first
        // gives both edges one common end, without which the boundary would have a gap there.
        if (apzBreakVtx[0] != apzBreakVtx[1]) {
            AX_ELEMENT* pzMerged = apzBreakVtx[1];
            if (ax_mrrkdx(apzBreakVtx[0], &pzMerged) != 0)
                AX_RAISE("ax_mrrkdx");
        }
        *pbCrossed = 1;
        return 0;
    });
}

} // namespace vuq
