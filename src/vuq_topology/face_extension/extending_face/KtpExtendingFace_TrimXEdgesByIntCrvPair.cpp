/*
 * Finds, for both ends of an extending face, where its new side boundary meets the edge sequences,
 * and breaks the sequences there. Each try position passes through a chain of attempts: an already
 * given or resolved result, a nearby sequence vertex, its try curve, and the face's own side edge.
 * Ends still open are then joined by a connecting curve on the surface, or handed back for a retry
 * in mode 2. The result is kept in the try positions and in the caller's trim indices and
 * vertices. Merging vertices can replace a trim vertex found earlier, so merges go through one
 * shared work record.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CheckCurveIntersectLoop.h"
#include "vuq_topology/face_extension/extending_face/ax_GetNeighborUvcInFace.h"
#include "vuq_topology/face_extension/extending_face/st_ConnectingCurveFromVertex.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceCurveIntersection.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"

namespace vuq {

namespace {

const char* const kName = "KtpExtendingFace::TrimXEdgesByIntCrvPair";

enum : int {
    ST_TOL_DISTANCE = 0,
};

// A state-0 try curve that meets the sequences more flatly than this is
// not trusted to give the trim vertex.
constexpr double kMinCrossDeg = 30.0;

using VertexRef = mox::KxmSmartPtr<mox::KxmBrepVertex>;

AX_ELEMENT* HandleOf(const VertexRef& z)
{
    return z.IsNull() ? nullptr : ax_HandleOfHeader(z.GetObjectHeader());
}

// A null vertex gives a null reference and HandleOf turns it back into null, so an end without a
// trim vertex passes through SetTrim and Merge without special care.
VertexRef RefOf(AX_ELEMENT* pzVertex)
{
    return pzVertex == nullptr ? VertexRef() : KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVertex>(pzVertex);
}

int32_t StatusOf(const KtpIntTryPos* pzTryPos, NW_CURVE** ppzCurve = nullptr)
{
    int32_t iStatus = KtpIntTryPos::STATUS_NONE;
    pzTryPos->GetIntTryCurve(&iStatus, ppzCurve);
    return iStatus;
}

// The work of one call: the caller's sequences and trim outputs, and the
// merges that must keep the trim vertices alive.
struct st_TrimWork {
    // The pointers are borrowed from the arguments and locals of the running call. The record
    // frees nothing and must not outlive that call.
    const double* adTol = nullptr;
    double dTol = 0.0;
    AX_ELEMENT* pzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    std::vector<KtpEdgeSequence>* pvzSeq = nullptr;
    // Both arrays have two entries, indexed by try position: 0 for the start of the reference
    // edges and 1 for their end.
    int* aiTrimSeq = nullptr;
    VertexRef* apzTrimVtx = nullptr;

    void SetTrim(int k, int iSeq, AX_ELEMENT* pzVertex)
    {
        aiTrimSeq[k] = iSeq;
        apzTrimVtx[k] = RefOf(pzVertex);
    }
    // Merges pzMerged into pzKept; a trim vertex that was the merged one
    // follows the survivor.
    void Merge(AX_ELEMENT* pzKept, AX_ELEMENT* pzMerged)
    {
        // Null or identical vertices are accepted and do nothing, so callers can pass the result
        // of a break without checking it first.
        if (pzKept == nullptr || pzMerged == nullptr || pzKept == pzMerged)
            return;
        // The comparison has to come before the merge, because the merged vertex is gone
        // afterwards. If end 0 was trimmed at X and end 1 now merges X into V, the trim vertex of
        // end 0 becomes V.
        bool abWasMerged[2];
        for (int j = 0; j < 2; ++j)
            abWasMerged[j] = HandleOf(apzTrimVtx[j]) == pzMerged;
        if (ax_mrrkdx(pzKept, &pzMerged) != 0)
            AX_RAISE("ax_mrrkdx");
        for (int j = 0; j < 2; ++j) {
            if (abWasMerged[j])
                apzTrimVtx[j] = RefOf(pzKept);
        }
    }
};

// The face's side edge at v: the only other edge of the face at v beside
// the reference edge, when the reference edges are open.
AX_ELEMENT* SideEdge(AX_ELEMENT* pzV, AX_ELEMENT* pzRefEdge, AX_ELEMENT* pzFace, const KtpEdgeSequence& zRef)
{
    if (zRef.IsClosed())
        return nullptr;
    std::vector<AX_ELEMENT*> vpzUvc;
    if (ax_GetNeighborUvcInFace(pzV, pzRefEdge, pzFace, &vpzUvc) != 0)
        AX_RAISE("ax_GetNeighborUvcInFace");
    // With no other edge at v, or with several, there is no unique side edge, and callers treat
    // null as none.
    if (vpzUvc.size() != 1)
        return nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(vpzUvc[0], &pzEdge) != 0)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

// Near vertex n on the sequences: when an edge of the sequence beside n
// runs along the side edge m, m is broken where that edge's other vertex
// lies, the other vertex is merged into the new vertex of m, and that
// vertex is returned (else n).
AX_ELEMENT* FollowSideEdge(st_TrimWork& w, int iSeq, AX_ELEMENT* pzN, AX_ELEMENT* pzM)
{
    // pzN must already be a vertex of sequence iSeq, as it is after the sequence has been searched
    // or broken for it.
    const KtpEdgeSequence& zSeq = (*w.pvzSeq)[static_cast<size_t>(iSeq)];
    const int iVtxInSeq = zSeq.GetVertexId(pzN);
    AX_CHECK(iVtxInSeq >= 0);
    const int nEdge = zSeq.CountEdge();
    std::vector<int> viCand;
    // Collects the one or two edges that touch the vertex. In an open sequence of 3 edges the
    // vertices count 0 to 3: vertex 0 gives edge 0, vertex 1 gives edges 0 and 1, and vertex 3
    // gives edge 2. In a closed one, vertex 0 lies between edges 2 and 0, so both are tried.
    if (iVtxInSeq == 0) {
        if (zSeq.IsClosed())
            viCand.push_back(nEdge - 1);
        viCand.push_back(0);
    } else if (iVtxInSeq >= nEdge) {
        viCand.push_back(nEdge - 1);
    } else {
        viCand.push_back(iVtxInSeq - 1);
        viCand.push_back(iVtxInSeq);
    }
    NW_CURVE* pzMCurve = exface::EdgeCurve(pzM);
    for (int i : viCand) {
        if (i < 0 || i >= nEdge)
            continue;
        AX_ELEMENT* pzE = zSeq.GetDirectedEdge(i).GetEdge();
        int bOn = 0;
        if (gm_CheckOnNbs2(w.adTol, w.dTol, exface::EdgeCurve(pzE), pzMCurve, &bOn, nullptr, nullptr) != 0)
            AX_RAISE("gm_CheckOnNbs2");
        if (bOn == 0)
            continue;
        AX_ELEMENT *pzS = nullptr, *pzT = nullptr;
        exface::EdgeVertices(pzE, &pzS, &pzT, "ax_GetEdgeVertices");
        AX_ELEMENT* pzOther = pzS == pzN ? pzT : pzS;
        // The sequence edge covers m from n up to its other vertex, so m has to be split at that
        // vertex and the trim vertex moves there.
        const exface::Point p = exface::VertexPoint(pzOther);
        double t = 0.5;
        if (ax_cvprp0(w.adTol, w.dTol, pzMCurve, p.data(), &t, nullptr, nullptr) != 0)
            AX_RAISE("ax_cvprp0");
        AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
        const int rc = ax_Break1EdgeTo2_2(pzM, t, w.dTol, &pzFirst, &pzSecond);
        // A side edge that cannot be broken is no failure of the whole call. The search ends and
        // the caller goes on with the unchanged n; only positive codes are logged.
        if (rc != 0) {
            if (rc > 0)
                KxuErrorLog::ErrorClear(kName, rc, "ax_Break1EdgeTo2_2", __FILE__, __LINE__);
            return pzN;
        }
        AX_ELEMENT *pzA = nullptr, *pzNew = nullptr;
        exface::EdgeVertices(pzFirst, &pzA, &pzNew, "ax_GetEdgeVertices");
        // The new vertex on m survives and the sequence's vertex is merged into it, so the side
        // edge and the sequence share one vertex from here on.
        w.Merge(pzNew, pzOther);
        return pzNew;
    }
    return pzN;
}

// The side edge m's meeting with the sequences gives a vertex on m (an end
// of m, or m broken there), into which the sequences' break vertex is
// merged. Null when m meets no sequence or cannot be broken.
AX_ELEMENT* ResolveBySideEdge(st_TrimWork& w, KtpEdgeSequence* pzRef, AX_ELEMENT* pzV, AX_ELEMENT* pzM, int* piSeq)
{
    AX_ELEMENT *pzMStart = nullptr, *pzMEnd = nullptr;
    exface::EdgeVertices(pzM, &pzMStart, &pzMEnd, "ax_GetEdgeVertices");
    NW_CURVE* pzMCurve = exface::EdgeCurve(pzM);
    int iSeq = -1, iEdge = -1;
    AX_CURVE_INTERSECTION_POINT zPnt{};
    // The meeting nearest to v along m is wanted. If m starts at v that is the first one on the
    // curve, and if m ends at v it is the last.
    if (st_CheckIntersectNbcAndEdgeSeq(w.adTol, w.dTol, w.dTol, pzMCurve, *w.pvzSeq,
                                       pzV == pzMStart ? ST_INT_SELECT_FIRST : ST_INT_SELECT_LAST, &iSeq, &iEdge,
                                       &zPnt, nullptr) != 0)
        AX_RAISE("st_CheckIntersectNbcAndEdgeSeq");
    if (iSeq < 0)
        return nullptr;
    AX_ELEMENT* pzNew = nullptr;
    // A meeting at an end of m reuses the vertex that is already there. Breaking at that place
    // would leave a piece without length.
    if (zPnt.iEnd1 == 1) {
        pzNew = pzMStart;
    } else if (zPnt.iEnd1 == 2) {
        pzNew = pzMEnd;
    } else {
        double t = 0.5;
        if (ax_cvprp0(w.adTol, w.dTol, pzMCurve, zPnt.adPnt1, &t, nullptr, nullptr) != 0)
            AX_RAISE("ax_cvprp0");
        // m can itself be one of the reference edges. It is then broken through the reference
        // sequence, so that the sequence lists the two pieces instead of the edge that was split.
        int iRef = -1;
        for (int i = 0; i < pzRef->CountEdge(); ++i) {
            if (pzRef->GetDirectedEdge(i).GetEdge() == pzM) {
                iRef = i;
                break;
            }
        }
        if (iRef >= 0) {
            AX_ELEMENT* pzBrk = nullptr;
            bool bBroken = false;
            pzRef->BreakEdge(iRef, t, w.dTol, &pzBrk, &bBroken);
            if (bBroken)
                pzNew = pzBrk;
        } else {
            AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
            const int rc = ax_Break1EdgeTo2_2(pzM, t, w.dTol, &pzFirst, &pzSecond);
            if (rc == 0) {
                AX_ELEMENT* pzA = nullptr;
                exface::EdgeVertices(pzFirst, &pzA, &pzNew, "ax_GetEdgeVertices");
            } else if (rc > 0) {
                KxuErrorLog::ErrorClear(kName, rc, "ax_Break1EdgeTo2_2", __FILE__, __LINE__);
            }
        }
    }
    // Leaving here, before the sequence is broken, means that a side edge that could not be split
    // causes no change to the sequences.
    if (pzNew == nullptr)
        return nullptr;
    AX_ELEMENT* pzBrk = nullptr;
    (*w.pvzSeq)[static_cast<size_t>(iSeq)].BreakEdge(iEdge, zPnt.dParam2, w.dTol, &pzBrk, nullptr);
    // The vertex on m is kept, because it already belongs to the face's boundary, and the
    // sequence's break vertex gives way to it. BreakEdge may have left pzBrk null, and Merge then
    // does nothing.
    w.Merge(pzNew, pzBrk);
    *piSeq = iSeq;
    return pzNew;
}

// Whether a reference edge at v leaves v towards the point: then a
// connection from v to it would run back along the face's boundary. A
// tangent that cannot be taken counts as leaving.
bool RefEdgeLeavesTowards(const double adTol[3], const KtpEdgeSequence& zRef, AX_ELEMENT* pzV, const double adTo[3])
{
    const exface::Point pV = exface::VertexPoint(pzV);
    const double adDir[3] = {adTo[0] - pV[0], adTo[1] - pV[1], adTo[2] - pV[2]};
    for (int i = 0; i < zRef.CountEdge(); ++i) {
        AX_ELEMENT* pzEdge = zRef.GetDirectedEdge(i).GetEdge();
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        exface::EdgeVertices(pzEdge, &pzS, &pzE, "ax_GetEdgeVertices");
        if (pzS != pzV && pzE != pzV)
            continue;
        NW_CURVE* pzCurve = nullptr;
        double t0 = 0.0, t1 = 1.0;
        double adP[3], adD[3];
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0 ||
            ax_gtptvc(adTol, 1, pzS == pzV ? t0 : t1, pzCurve, adP, adD, nullptr) != 0)
            return true;
        // The tangent follows the curve's direction, so it is turned round when v is the edge's
        // end and then points away from v in both cases. For an edge from (0, 0) to (1, 0) with v
        // at (1, 0), a target at (0.8, 0.5) gives +0.2 and counts as running back, while (1.5,
        // 0.8) gives -0.5 and does not. A right angle gives 0 and does not count either.
        const double dSign = pzS == pzV ? 1.0 : -1.0;
        if (dSign * (adD[0] * adDir[0] + adD[1] * adDir[1] + adD[2] * adDir[2]) > 0.0)
            return true;
    }
    return false;
}

} // namespace

// iMode decides what happens to ends still open after the attempts. Mode 2 creates no connecting
// curves, puts back the saved try curves and sets *pbNeedRetry. The other modes connect open ends,
// and mode 1 may also connect a position that was resolved by a vertex in the face. pbNeedRetry is
// required, while pbTryCurvesMeet may be null. A return of -1 means that a vertex was too far from
// the sequences to be merged.
int KtpExtendingFace::TrimXEdgesByIntCrvPair(std::vector<KtpEdgeSequence>* pvzEdgeSeq, int iMode,
                                             AX_ELEMENT* pzIgnoredEdges, int aiTrimSeq[2],
                                             mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtxPtr[2],
                                             int* pbNeedRetry, int* pbTryCurvesMeet)
{
    exface::CurvePtr azSaved[2];
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        AX_CHECK(pbNeedRetry != 0);
        *pbNeedRetry = 0;
        if (pbTryCurvesMeet != nullptr)
            *pbTryCurvesMeet = 0;
        AX_CHECK(pvzEdgeSeq != 0 && aiTrimSeq != 0 && apzTrimVtxPtr != 0);
        AX_CHECK(m_apzIntTryPos[0] != 0 && m_apzIntTryPos[1] != 0);
        const double dTol = exface::ModelTol(ST_TOL_DISTANCE);
        double adTol[3];
        exface::CalcTol(adTol);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(m_pzFace, &pzSurface) != 0)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");

        // A single closed sequence may replace the whole loop, and then no end needs a trim
        // vertex. Callers recognise this by indices of -1 and null vertices together with return
        // code 0. If the test itself fails, the error is logged and ordinary trimming goes on.
        if (pvzEdgeSeq->size() == 1) {
            bool bReplace = false;
            const int rc = st_IsClosedEdgeSeqToReplaceOriginalLoop(adTol, (*pvzEdgeSeq)[0], this, &bReplace);
            if (rc != 0) {
                KxuErrorLog::ErrorClear(kName, rc, "st_IsClosedEdgeSeqToReplaceOriginalLoop", __FILE__, __LINE__);
                bReplace = false;
            }
            if (bReplace) {
                aiTrimSeq[0] = aiTrimSeq[1] = -1;
                apzTrimVtxPtr[0] = VertexRef();
                apzTrimVtxPtr[1] = VertexRef();
                m_apzIntTryPos[0]->Invalidate();
                return 0;
            }
        }

        // The steps below may clear or replace a position's curve, so a copy of it is taken with
        // its status. The pair check falls back on the copies, and mode 2 puts them back.
        int32_t aiSavedStatus[2];
        for (int k = 0; k < 2; ++k) {
            NW_CURVE* pzCurve = nullptr;
            aiSavedStatus[k] = StatusOf(m_apzIntTryPos[k], &pzCurve);
            if (pzCurve != nullptr) {
                NW_CURVE* pzCopy = nullptr;
                if (nwCpyNbs(pzCurve, &pzCopy) != 0)
                    AX_RAISE("nwCpyNbs");
                azSaved[k].reset(pzCopy);
            }
        }
        bool abRejected[2] = {false, false};
        // Holds for both positions together. It starts out true in mode 1 only, and one end that
        // finds a sequence vertex near v switches it off for the other end too.
        bool bConnectVtxInFace = iMode == 1;

        st_TrimWork w;
        w.adTol = adTol;
        w.dTol = dTol;
        w.pzFace = m_pzFace;
        w.pzSurface = pzSurface;
        w.pvzSeq = pvzEdgeSeq;
        w.aiTrimSeq = aiTrimSeq;
        w.apzTrimVtx = apzTrimVtxPtr;

        // A closed run has one try position for both ends.
        const bool bClosedRun = m_apzIntTryPos[0] == m_apzIntTryPos[1];
        for (int k = 0; k < (bClosedRun ? 1 : 2); ++k) {
            KtpIntTryPos* pzTryPos = m_apzIntTryPos[k];
            AX_ELEMENT* pzRefEdge = (k == 0 ? GetStartEdge() : GetEndEdge()).GetEdge();
            NW_CURVE* pzTryCurve = nullptr;
            int32_t iStatus = StatusOf(pzTryPos, &pzTryCurve);

            if (iStatus == KtpIntTryPos::STATUS_GIVEN) {
                AX_CHECK(pzTryCurve != 0);
                double adStart[3], adEnd[3];
                if (gm_GetNbcTerminals(adTol, pzTryCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
                    AX_RAISE("gm_GetNbcTerminals");
                int iSeq = -1;
                AX_ELEMENT* pzTrim = nullptr;
                // The start point of a given curve is the one looked up on the sequences, and the
                // new edge joins the position's vertex to the vertex found there.
                if (st_BreakEdgeSeqByPnt(dTol, adStart, pvzEdgeSeq, pzSurface, &iSeq, &pzTrim) != 0)
                    AX_RAISE("st_BreakEdgeSeqByPnt");
                w.SetTrim(k, iSeq, pzTrim);
                // A position at an open end has a reference edge on one side only, so the next one
                // stands in as template when the previous is missing.
                AX_ELEMENT* pzTemplate = pzTryPos->GetPrevRefEdge();
                if (pzTemplate == nullptr)
                    pzTemplate = pzTryPos->GetNextRefEdge();
                AX_ELEMENT* pzEdge = nullptr;
                if (st_CreateNewEdge(pzTemplate, pzTryCurve, pzTryPos->GetVertex(), pzTrim, true, 1, &pzEdge) != 0)
                    AX_RAISE("st_CreateNewEdge");
                pzTryPos->SetResolvedByIntEdge(pzEdge);
                continue;
            }

            if (iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE ||
                iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE) {
                AX_ELEMENT* pzPntVtx = nullptr;
                // The position was settled before this call. Its point, either the far end of the
                // intersection edge or the vertex in the face, now has to be tied to this face's
                // sequences.
                if (iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE) {
                    AX_ELEMENT* pzIntEdge = pzTryPos->GetIntEdge();
                    AX_CHECK(pzIntEdge != 0);
                    AX_ELEMENT* pzS = nullptr;
                    exface::EdgeVertices(pzIntEdge, &pzS, &pzPntVtx, "ax_GetEdgeVertices");
                } else {
                    pzPntVtx = pzTryPos->GetVtxInFace();
                    AX_CHECK(pzPntVtx != 0);
                }
                const exface::Point p = exface::VertexPoint(pzPntVtx);
                bool bOnSeq = false;
                int iSeq = -1;
                AX_ELEMENT* pzFound = nullptr;
                if (st_BreakEdgeSeqByPntWithDistanceCheck(dTol, p.data(), pvzEdgeSeq, false, pzSurface, &bOnSeq,
                                                          &iSeq, &pzFound) != 0)
                    AX_RAISE("st_BreakEdgeSeqByPntWithDistanceCheck");
                AX_CHECK(pzFound != 0);
                // An edge whose end lies on a sequence needs no distance test, but a vertex in the
                // face is tested in each case. With dTol 0.01 the limit is 0.1: a sequence vertex
                // 0.08 away is merged, and one 0.15 away ends the call with -1 before anything is
                // merged for this end.
                if ((iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE || !bOnSeq) &&
                    exface::Dist(p.data(), exface::VertexPoint(pzFound).data()) > 10.0 * dTol) {
                    KxuErrorLog::ErrorClear(kName, -1, "prevent to create bad loop by merging too distant vertices.",
                                            __FILE__, __LINE__);
                    return -1;
                }
                // The position's own vertex survives, so the edge or status already recorded in
                // the position remains valid.
                w.Merge(pzPntVtx, pzFound);
                w.SetTrim(k, iSeq, pzPntVtx);
                continue;
            }

            AX_ELEMENT* pzV = pzTryPos->GetVertex();
            const exface::Point pV = exface::VertexPoint(pzV);

            // (a) a vertex of the sequences near v.
            {
                bool bOnSeq = false;
                int iSeq = -1;
                AX_ELEMENT* pzN = nullptr;
                if (st_BreakEdgeSeqByPntWithDistanceCheck(2.0 * dTol, pV.data(), pvzEdgeSeq, true, pzSurface,
                                                          &bOnSeq, &iSeq, &pzN) != 0)
                    AX_RAISE("st_BreakEdgeSeqByPntWithDistanceCheck");
                if (pzN != nullptr) {
                    // The side edge is left out when the vertex found is v itself and the search
                    // did not report v as lying on a sequence.
                    if (bOnSeq || pzN != pzV) {
                        AX_ELEMENT* pzM = SideEdge(pzV, pzRefEdge, m_pzFace, m_zRefEdges);
                        if (pzM != nullptr) {
                            AX_ELEMENT* pzFollowed = FollowSideEdge(w, iSeq, pzN, pzM);
                            // When the side edge was followed, v and n become the same new vertex.
                            // The merge below then does nothing, and the trim vertex moves along
                            // the side edge instead of staying at the old v.
                            if (pzFollowed != pzN)
                                pzV = pzN = pzFollowed;
                        }
                    }
                    w.Merge(pzV, pzN);
                    w.SetTrim(k, iSeq, pzV);
                    pzTryPos->SetResolvedByVtxInFace(pzV);
                    bConnectVtxInFace = false;
                    continue;
                }
            }

            // (b) where the try curve meets the sequences.
            bool bToSideEdge = false;
            if (iStatus == KtpIntTryPos::STATUS_FREE_EDGE_SECTION || iStatus == KtpIntTryPos::STATUS_SMOOTH_SECTION ||
                iStatus == KtpIntTryPos::STATUS_SURFACE_INTERSECTION) {
                NW_CURVE* pzNbcInt = pzTryCurve;
                AX_CHECK(pzNbcInt != 0);
                double dIntTol = dTol;
                // A smooth section gets a fixed wide tolerance, 0.4 for a dTol of 0.01. The other
                // kinds take theirs from the face and the curve and return to dTol when that
                // computation fails.
                if (iStatus == KtpIntTryPos::STATUS_SMOOTH_SECTION) {
                    dIntTol = 40.0 * dTol;
                } else {
                    const int rc = st_CalcIntTolFromFaceAndCurve(adTol, dTol, m_pzFace, pzNbcInt, pzV, &dIntTol);
                    if (rc != 0) {
                        KxuErrorLog::ErrorClear(kName, rc, "st_CalcIntTolFromFaceAndCurve", __FILE__, __LINE__);
                        dIntTol = dTol;
                    }
                }
                int iSeq = -1, iEdge = -1;
                AX_CURVE_INTERSECTION_POINT zPnt{};
                double dAngle = 90.0;
                if (st_CheckIntersectNbcAndEdgeSeq(adTol, dIntTol, dIntTol, pzNbcInt, *pvzEdgeSeq,
                                                   ST_INT_SELECT_FIRST, &iSeq, &iEdge, &zPnt, &dAngle) != 0)
                    AX_RAISE("st_CheckIntersectNbcAndEdgeSeq");
                // The angle limit holds for free edge sections alone. Meetings from 30 to 150
                // degrees are accepted, while 20 or 165 is treated as no meeting. The rejection is
                // remembered, because it changes the kind of the connecting edge made later.
                if (iStatus == KtpIntTryPos::STATUS_FREE_EDGE_SECTION && iSeq >= 0 &&
                    (dAngle < kMinCrossDeg || dAngle > 180.0 - kMinCrossDeg)) {
                    iSeq = iEdge = -1;
                    abRejected[k] = true;
                }
                if (iSeq < 0) {
                    pzTryPos->Invalidate();
                } else {
                    AX_ELEMENT* pzBrk = nullptr;
                    (*pvzEdgeSeq)[static_cast<size_t>(iSeq)].BreakEdge(iEdge, zPnt.dParam2, dTol, &pzBrk, nullptr);
                    AX_CHECK(pzBrk != 0);
                    // The curve meets the sequence at its own start, so the way from v to the
                    // sequence has no length. No edge is made, and v itself becomes the trim
                    // vertex.
                    if (zPnt.iEnd1 == 1 || pzBrk == pzV) {
                        w.Merge(pzV, pzBrk);
                        w.SetTrim(k, iSeq, pzV);
                        pzTryPos->SetIntTryCurve(nullptr);
                        pzTryPos->SetResolvedByVtxInFace(pzV);
                    } else {
                        w.SetTrim(k, iSeq, pzBrk);
                        if (zPnt.iEnd1 == 0 || zPnt.iEnd1 == 2) {
                            double t0 = 0.0, t1 = 1.0;
                            if (gm_GetCurveParamRange(pzNbcInt, &t0, &t1) != 0)
                                AX_RAISE("gm_GetCurveParamRange");
                            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
                            NW_CURVE* pzRaw = nullptr;
                            // Only the part from the curve's start to the meeting becomes the
                            // edge. A vertical try curve from z = 1 to z = 3 that meets a lid at z
                            // = 1.5 keeps its first quarter.
                            if (nwTrmNbs(&zTol, t0, zPnt.dParam1, pzNbcInt, &pzRaw) != 0 || pzRaw == nullptr)
                                AX_RAISE("nwTrmNbs");
                            const exface::CurvePtr pzPiece(pzRaw);
                            if (ax_NormalizeCurve(pzPiece.get()) != 0)
                                AX_RAISE("ax_NormalizeCurve");
                            AX_ELEMENT* pzEdge = nullptr;
                            if (st_CreateNewEdge(pzRefEdge, pzPiece.get(), pzV, pzBrk, true, 1, &pzEdge) != 0)
                                AX_RAISE("st_CreateNewEdge");
                            // The position now holds the shortened piece, so the check against the
                            // reference edges and the later pair check do not see the part beyond
                            // the sequence.
                            pzTryPos->SetIntTryCurve(pzPiece.get());
                            pzTryPos->SetResolvedByIntEdge(pzEdge);
                        }
                    }
                }
            }

            // (c) an open end whose curve runs back over the face's own
            // reference edges is resolved by the side edge instead.
            iStatus = StatusOf(pzTryPos, &pzTryCurve);
            if ((pzTryPos->GetExtendingFace(0) == nullptr || pzTryPos->GetExtendingFace(1) == nullptr) &&
                iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE && pzTryCurve != nullptr) {
                for (int i = 0; i < m_zRefEdges.CountEdge() && !bToSideEdge; ++i) {
                    AX_CURVE_INTERSECTION_POINT zPnt{};
                    bool bFound = false;
                    if (st_CalculateIntersectionPointBetween2Nbc(adTol, dTol, dTol, pzTryCurve,
                                                                 exface::EdgeCurve(m_zRefEdges.GetDirectedEdge(i).GetEdge()),
                                                                 false, &zPnt, &bFound) != 0)
                        AX_RAISE("st_CalculateIntersectionPointBetween2Nbc");
                    // The curve starts at v, where it touches a reference edge in any case, so a
                    // meeting at its start does not count. One further along within dTol means
                    // that it runs back onto the face's boundary.
                    if (bFound && zPnt.dDist < dTol && zPnt.iEnd1 != 1)
                        bToSideEdge = true;
                }
            }

            // (d) the face's side edge at v.
            if (bToSideEdge || (iStatus != KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE &&
                                iStatus != KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE)) {
                AX_ELEMENT* pzM = SideEdge(pzV, pzRefEdge, m_pzFace, m_zRefEdges);
                if (pzM != nullptr) {
                    int iSeq = -1;
                    AX_ELEMENT* pzNew = ResolveBySideEdge(w, &m_zRefEdges, pzV, pzM, &iSeq);
                    // If the side edge meets no sequence, nothing is changed here. A position that
                    // already has an edge keeps it, and an open one goes on to the steps below.
                    if (pzNew != nullptr) {
                        if (bToSideEdge) {
                            // The edge along the rejected curve is not used.
                            AX_ELEMENT* pzEdge = pzTryPos->GetIntEdge();
                            // The position gives up its edge and curve before the edge is deleted,
                            // so it does not point to a deleted element.
                            pzTryPos->SetIntEdge(nullptr);
                            pzTryPos->SetIntTryCurve(nullptr);
                            if (pzEdge != nullptr && ax_deledg(&pzEdge) != 0)
                                AX_RAISE("ax_deledg");
                        }
                        w.SetTrim(k, iSeq, pzNew);
                        pzTryPos->SetResolvedByVtxInFace(pzNew);
                    }
                }
            }
        }

        // The loop handled only index 0 of a closed run, so both ends receive the same sequence
        // and vertex.
        if (bClosedRun) {
            aiTrimSeq[1] = aiTrimSeq[0];
            apzTrimVtxPtr[1] = apzTrimVtxPtr[0];
        }

        // Pair check between two neighbouring faces.
        KtpIntTryPos* pzTp0 = m_apzIntTryPos[0];
        KtpIntTryPos* pzTp1 = m_apzIntTryPos[1];
        // Applies when both positions have a neighbour on their far side.
        if (pzTp0->GetExtendingFace(0) != nullptr && pzTp1->GetExtendingFace(1) != nullptr) {
            NW_CURVE* apzCurve[2] = {nullptr, nullptr};
            bool bNeeded = false;
            for (int k = 0; k < 2; ++k) {
                NW_CURVE* pzOwn = nullptr;
                const int32_t iStatus = StatusOf(m_apzIntTryPos[k], &pzOwn);
                if (iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE) {
                    AX_ELEMENT* pzEdge = m_apzIntTryPos[k]->GetIntEdge();
                    if (pzEdge != nullptr)
                        apzCurve[k] = exface::EdgeCurve(pzEdge);
                } else if (iStatus != KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE) {
                    // An unresolved position takes part with its own curve or, if that has been
                    // dropped, with the copy saved at entry. A position resolved by a vertex in
                    // the face leaves its entry null, which turns the check off.
                    apzCurve[k] = pzOwn != nullptr ? pzOwn : azSaved[k].get();
                    if (apzCurve[k] != nullptr)
                        bNeeded = true;
                }
            }
            // At least one end must still be open. Two ends already resolved by edges are not
            // compared here; TrimCrvCrossingIntCrv handles their crossing.
            if (bNeeded && apzCurve[0] != nullptr && apzCurve[1] != nullptr) {
                bool bUpdated = false;
                AX_ELEMENT* pzVtx = nullptr;
                st_CheckIntersectionBetween2IntTryCurve(adTol, dTol, m_pzFace, apzCurve[0], apzCurve[1], pzTp0,
                                                        pzTp1, &bUpdated, &pzVtx);
                // The two curves meet before reaching the sequences, so both ends take the meeting
                // point as their common trim vertex.
                if (bUpdated && pzVtx != nullptr) {
                    apzTrimVtxPtr[0] = RefOf(pzVtx);
                    apzTrimVtxPtr[1] = RefOf(pzVtx);
                    if (pbTryCurvesMeet != nullptr)
                        *pbTryCurvesMeet = 1;
                }
            }
        }

        // Mode 2 stops before connecting curves are made. Positions with no status get back their
        // saved curve and status so that another attempt can start from them, and the retry flag
        // is set even when there was no curve to restore.
        if (iMode == 2) {
            for (int k = 0; k < 2; ++k) {
                if (StatusOf(m_apzIntTryPos[k]) != KtpIntTryPos::STATUS_NONE)
                    continue;
                if (azSaved[k]) {
                    m_apzIntTryPos[k]->SetIntTryCurve(azSaved[k].get());
                    m_apzIntTryPos[k]->SetStatus(aiSavedStatus[k]);
                }
                *pbNeedRetry = 1;
            }
            return 0;
        }

        // Connecting curves on the surface for what is still open.
        int nRef = 0;
        exface::AxBlock<AX_ELEMENT*> zRef;
        GetEdges(&nRef, &zRef.p);
        for (int k = 0; k < (bClosedRun ? 1 : 2); ++k) {
            KtpIntTryPos* pzTryPos = m_apzIntTryPos[k];
            const int32_t iStatus = StatusOf(pzTryPos);
            if (iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE)
                continue;
            const bool bVtxInFace = iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE;
            // A position resolved by a vertex in the face is usually finished. It gets a
            // connecting edge only in mode 1, and only if neither end found a sequence vertex near
            // v.
            if (bVtxInFace && !bConnectVtxInFace)
                continue;
            AX_ELEMENT* pzRefEdge = (k == 0 ? GetStartEdge() : GetEndEdge()).GetEdge();
            AX_ELEMENT* pzV = pzTryPos->GetVertex();
            int iSeq = -1;
            AX_ELEMENT* pzTrim = nullptr;
            NW_CURVE* pzRaw = nullptr;
            if (st_CalcConnectingNbcFromVtx(adTol, dTol, m_pzFace, pzV, pvzEdgeSeq, &iSeq, &pzTrim, &pzRaw) != 0)
                AX_RAISE("st_CalcConnectingNbcFromVtx");
            exface::CurvePtr pzCurve(pzRaw);
            bool bCross = false;
            // The connecting curve should not cut through the face's present boundary. Edges in
            // pzIgnoredEdges are passed along to be left out of that test.
            if (ax_CheckCurveIntersectLoop(2.0 * dTol, pzCurve.get(), m_pzFace, pzIgnoredEdges, false, &bCross) != 0)
                AX_RAISE("ax_CheckCurveIntersectLoop");
            if (bCross) {
                bool bFound = false;
                AX_ELEMENT *pzW = nullptr, *pzTrim2 = nullptr;
                int iSeq2 = -1;
                NW_CURVE* pzRaw2 = nullptr;
                if (st_SearchOtherConnectingNbcFromNextVtx(adTol, dTol, m_pzFace, pzV, pzRefEdge, nRef, zRef.p,
                                                           pvzEdgeSeq, &bFound, &pzW, &iSeq2, &pzTrim2,
                                                           &pzRaw2) != 0)
                    AX_RAISE("st_SearchOtherConnectingNbcFromNextVtx");
                exface::CurvePtr pzCurve2(pzRaw2);
                if (bFound && pzCurve2) {
                    double dLen1 = 0.0, dLen2 = 0.0;
                    if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve.get(), &dLen1) != 0 ||
                        ax_CalculateCurveLengthByPassPoints(adTol, pzCurve2.get(), &dLen2) != 0)
                        AX_RAISE("ax_CalculateCurveLengthByPassPoints");
                    // The curve from another vertex wins only if it is shorter by more than dTol.
                    // With dTol 0.01 and a first length of 1.00, a second of 0.98 is taken and one
                    // of 0.995 is not, so near ties keep the first curve.
                    if (dLen2 < dLen1 - dTol) {
                        // Start vertex, sequence, trim vertex and curve describe one connection
                        // and have to change together, since the new edge and the trim output are
                        // built from all four.
                        pzV = pzW;
                        iSeq = iSeq2;
                        pzTrim = pzTrim2;
                        pzCurve = std::move(pzCurve2);
                    }
                }
            }
            // The position already has a valid vertex, so a connection that would run back along a
            // reference edge is dropped and the position stays as it was.
            if (bVtxInFace && RefEdgeLeavesTowards(adTol, m_zRefEdges, pzV, exface::VertexPoint(pzTrim).data()))
                continue;
            // Kind 1 is used where a free edge section was rejected for its flat angle or the
            // position carries the stop flag. Other connecting edges get kind 3.
            const int32_t iKind = (abRejected[k] || pzTryPos->GetFreeEdgeStopFlag()) ? 1 : 3;
            AX_ELEMENT* pzEdge = nullptr;
            if (st_CreateNewEdge(pzRefEdge, pzCurve.get(), pzV, pzTrim, true, iKind, &pzEdge) != 0)
                AX_RAISE("st_CreateNewEdge");
            w.SetTrim(k, iSeq, pzTrim);
            pzTryPos->SetIntTryCurve(pzCurve.get());
            pzTryPos->SetResolvedByIntEdge(pzEdge);
        }
        // The connecting step can have changed the trim data of index 0, so a closed run needs the
        // copy a second time.
        if (bClosedRun) {
            aiTrimSeq[1] = aiTrimSeq[0];
            apzTrimVtxPtr[1] = apzTrimVtxPtr[0];
        }
        return 0;
    });
}

// A shorter form for callers that cannot retry. It passes mode 1 or 0 and does not ask whether the
// try curves meet.
int KtpExtendingFace::TrimXEdgesByIntCrvPair(std::vector<KtpEdgeSequence>* pvzEdgeSeq, bool bConnectVtxInFace,
                                             AX_ELEMENT* pzIgnoredEdges, int aiTrimSeq[2],
                                             mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtxPtr[2])
{
    return KXU_GUARD_RC(kName, 99, [&] {
        int bNeedRetry = 0;
        const int rc = TrimXEdgesByIntCrvPair(pvzEdgeSeq, bConnectVtxInFace ? 1 : 0, pzIgnoredEdges, aiTrimSeq,
                                              apzTrimVtxPtr, &bNeedRetry, nullptr);
        // The retry flag is set in mode 2 only, which this form does not use, so a raised flag
        // here would mean that the two methods no longer agree.
        AX_CHECK(!bNeedRetry);
        return rc;
    });
}

} // namespace vuq
