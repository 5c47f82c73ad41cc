/*
 * Builds the ordered, directed edges that trim an extending face. The direction comes from the end
 * of the reference edges at which try position 0 sits, turned round when the face's TFace has
 * direction -1. Without trim vertices the single sequence is used whole; otherwise the part
 * between the two vertices is cut from one sequence, or walked across several with seam edges
 * reported. That part is then framed by the intersection edges of the try positions, the leading
 * one forwards and the closing one backwards.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceArea.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceTrimWalk.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_cllpar.h"

#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

const int32_t RESOLVED_BY_INT_EDGE = KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE;

// A null try position counts as STATUS_NONE, so callers can pass the result of GetIntTryPos
// unchecked.
int32_t st_Status(const KtpIntTryPos* pzTryPos)
{
    int32_t iStatus = KtpIntTryPos::STATUS_NONE;
    if (pzTryPos != nullptr)
        pzTryPos->GetIntTryCurve(&iStatus, nullptr);
    return iStatus;
}

// The try position's intersection edge when it was resolved by one.
AX_ELEMENT* st_ResolvingEdge(const KtpIntTryPos* pzTryPos)
{
    // The status test also guards the dereference, since a null position never has the resolved
    // status.
    return st_Status(pzTryPos) == RESOLVED_BY_INT_EDGE ? pzTryPos->GetIntEdge() : nullptr;
}

// The start and end vertex of the edge's UV curve on the face, in loop
// direction; false when the edge has none there.
bool st_UvcEnds(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzLast)
{
    AX_ELEMENT* pzUvc = nullptr;
    // An edge without a UV curve on this face is a normal answer and left to the caller; failing
    // to read an existing curve raises.
    if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        return false;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, ppzFirst, ppzLast, nullptr, nullptr) != 0)
        AX_RAISE("ax_GetUvcInfoInLoop");
    return true;
}

// The signed area of the loop holding the first reference edge, seen in
// the reference edges' sense.
double st_RefLoopArea(const double adTol[3], AX_ELEMENT* pzFace, const KtpDirectedEdge& zFirst)
{
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetUvcFromFaceAndEdge(pzFace, zFirst.GetEdge(), &pzUvc) != 0 || pzUvc == nullptr)
        AX_RAISE("ax_GetUvcFromFaceAndEdge");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        AX_RAISE("ax_GetUvcLoop");
    // The UV curves of the loop are refreshed before the area is measured, because the area is
    // taken from the loop in parameter space.
    if (ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop) != 0)
        AX_RAISE("ax_SetPreciseUVCurveToLoop");
    double dArea = 0.0;
    if (ax_cllpar(2, pzLoop, &dArea) != 0)
        AX_RAISE("ax_cllpar");
    int iFlag = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
        AX_RAISE("ax_GetUvcDirectionFlag");
    // The two sign changes are independent and may cancel: an area of 4 with flag -1 on a reversed
    // reference edge becomes -4 and then 4 again.
    if (iFlag == -1)
        dArea = -dArea;
    if (zFirst.IsReversed())
        dArea = -dArea;
    return dArea;
}

} // namespace

// Gives 1 when the vertex of try position 0 starts the deciding reference edge in loop direction
// and -1 when it ends it. Either output may be null. The shell value differs from the loop value
// only for a TFace of direction -1, where 1 becomes -1.
int KtpExtendingFace::GetTrimmingDir(int* piDirInLoop, int* piDirInShell) const
{
    return KXU_GUARD_RC("KtpExtendingFace::GetTrimmingDir", 99, [&] {
        KtpIntTryPos* pzTryPos = GetIntTryPos(0);
        AX_CHECK(pzTryPos != 0);
        const int nEdge = m_zRefEdges.CountEdge();
        AX_CHECK(nEdge > 0);
        AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
        // A closed edge starts and ends at the vertex: the next edge decides.
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzEdge = m_zRefEdges.GetDirectedEdge(i).GetEdge();
            if (!st_UvcEnds(m_pzFace, pzEdge, &pzFirst, &pzLast))
                AX_RAISE("ax_GetUvcFromFaceAndEdge");
            // Only the first edge with two different ends is used, so the vertex must be one of
            // its ends or the method raises. If all edges are closed, the last one's vertex is
            // compared and a match gives 1.
            if (pzFirst != pzLast)
                break;
        }
        AX_ELEMENT* pzVertex = pzTryPos->GetVertex();
        int iDirInLoop = 0;
        if (pzVertex == pzFirst)
            iDirInLoop = 1;
        else if (pzVertex == pzLast)
            iDirInLoop = -1;
        else
            AX_RAISE("bad vertex topology");
        int iDirInShell = iDirInLoop;
        AX_ELEMENT* pzTFace = nullptr;
        // A face without a TFace isn't an error; the loop direction then serves as the shell
        // direction.
        if (ax_GetFaceFirstTFace(m_pzFace, &pzTFace) == 0 && pzTFace != nullptr) {
            int iDir = 1;
            if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
                AX_RAISE("ax_GetTFaceDirection");
            if (iDir == -1)
                iDirInShell = -iDirInShell;
        }
        if (piDirInLoop != nullptr)
            *piDirInLoop = iDirInLoop;
        if (piDirInShell != nullptr)
            *piDirInShell = iDirInShell;
        return 0;
    });
}

// Trims by the intersection edges alone, with no sequence between them. A position not resolved by
// such an edge adds nothing, so the result has two edges, one or none.
int KtpExtendingFace::GetTrimFaceByIntCrvPair(std::vector<KtpDirectedEdge>* pvzTrimEdges) const
{
    return KXU_GUARD_RC("KtpExtendingFace::GetTrimFaceByIntCrvPair", 99, [&] {
        AX_CHECK(pvzTrimEdges != 0);
        int iDirInShell = 0;
        if (GetTrimmingDir(nullptr, &iDirInShell) != 0)
            AX_RAISE("GetTrimmingDir");
        // With shell direction 1 the edge of position 0 comes first, forwards, and that of
        // position 1 second, backwards; with -1 the positions swap places and the senses stay 1
        // and -1.
        const int iFirst = iDirInShell == 1 ? 0 : 1;
        std::vector<KtpDirectedEdge> vzEdge;
        if (AX_ELEMENT* pzEdge = st_ResolvingEdge(GetIntTryPos(iFirst)))
            vzEdge.emplace_back(pzEdge, 1);
        if (AX_ELEMENT* pzEdge = st_ResolvingEdge(GetIntTryPos(1 - iFirst)))
            vzEdge.emplace_back(pzEdge, -1);
        *pvzTrimEdges = std::move(vzEdge);
        return 0;
    });
}

// Each aiTrimSeq[k] is the index of the sequence holding trim vertex k. The trim vertices must be
// both null or both live. The list pvzXEdgeSeq is also written to: a closed sequence may be
// replaced by the half that was chosen, and stays so after the return, even when a later step
// raises. The two output lists are set only on success.
int KtpExtendingFace::ExtractTrimmingEdges(std::vector<KtpEdgeSequence>* pvzXEdgeSeq, const int aiTrimSeq[2],
                                           const mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtxPtr[2],
                                           bool bSameSeq, bool bAlign, bool bWalk,
                                           std::vector<KtpDirectedEdge>* pvzTrimEdges,
                                           std::vector<AX_ELEMENT*>* pvpzSeamEdge) const
{
    static const char* const NAME = "KtpExtendingFace::ExtractTrimmingEdges";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pvzXEdgeSeq != 0);
        AX_CHECK(pvzTrimEdges != 0);
        AX_CHECK(pvpzSeamEdge != 0);
        std::vector<KtpEdgeSequence>& vzXEdgeSeq = *pvzXEdgeSeq;
        int iDirInLoop = 0, iDirInShell = 0;

        // No trim vertices means there is nothing to cut, so the caller must pass -1 for both
        // indices and exactly one sequence.
        if (apzTrimVtxPtr[0].IsNull() && apzTrimVtxPtr[1].IsNull()) {
            AX_CHECK(aiTrimSeq[0] == -1 && aiTrimSeq[1] == -1);
            AX_CHECK(vzXEdgeSeq.size() == 1);
            if (GetTrimmingDir(nullptr, &iDirInShell) != 0)
                AX_RAISE("GetTrimmingDir");
            // A copy, so that reversing it leaves the caller's sequence as it was.
            KtpEdgeSequence zSeq = vzXEdgeSeq[0];
            if (iDirInShell == -1)
                zSeq.Reverse();
            std::vector<KtpDirectedEdge> vzEdge;
            for (int i = 0; i < zSeq.CountEdge(); ++i)
                vzEdge.push_back(zSeq.GetDirectedEdge(i));
            *pvzTrimEdges = std::move(vzEdge);
            pvpzSeamEdge->clear();
            return 0;
        }

        AX_ELEMENT* apzTrimVtx[2] = {nullptr, nullptr};
        // Reached with at least one vertex set, so a single missing one raises here. The handle is
        // taken only after the check, as the vertex may have been deleted since the caller stored
        // it.
        for (int k = 0; k < 2; ++k) {
            // Valid: the vertex still lives in the model.
            if (apzTrimVtxPtr[k].IsNull() || apzTrimVtxPtr[k]->IsDeletedObject())
                AX_RAISE("!apzTrimVtxPtr[k].IsNull() && apzTrimVtxPtr[k]->IsValid()");
            apzTrimVtx[k] = ax_HandleOfHeader(apzTrimVtxPtr[k].GetObjectHeader());
        }
        for (int k = 0; k < 2; ++k)
            if (aiTrimSeq[k] < 0 || aiTrimSeq[k] >= static_cast<int>(vzXEdgeSeq.size()))
                AX_RAISE("trim position was not found");
        if (GetTrimmingDir(&iDirInLoop, &iDirInShell) != 0)
            AX_RAISE("GetTrimmingDir");
        // GetTrimmingDir has already checked that position 0 exists; position 1 may still be null,
        // which st_Status accepts.
        KtpIntTryPos* const apzTryPos[2] = {GetIntTryPos(0), GetIntTryPos(1)};
        double adTol[3];
        exface::CalcTol(adTol);

        // One sequence holds both trim vertices: a closed one is split into
        // the two ways from trim vertex 0 to trim vertex 1 and the one that
        // encloses the extension is kept.
        bool bOneSequence = false;
        if (aiTrimSeq[0] == aiTrimSeq[1] && bSameSeq) {
            KtpEdgeSequence& zSeq = vzXEdgeSeq[static_cast<size_t>(aiTrimSeq[0])];
            // An open sequence offers just one way between the two vertices, so no choice is
            // needed.
            if (!zSeq.IsClosed()) {
                bOneSequence = true;
            } else if (apzTrimVtx[0] != apzTrimVtx[1]) {
                KtpEdgeSequence zRotated = zSeq;
                // The rotation puts trim vertex 0 at the start, so iAt counts the edges from there
                // to trim vertex 1. A value of -1 or 0 gives no two ways to compare, and the walk
                // over the sequences below takes over.
                const int iAt = zRotated.Rotate(apzTrimVtx[0]) ? zRotated.GetVertexId(apzTrimVtx[1]) : -1;
                if (iAt > 0) {
                    // With five edges and iAt = 2, zA gets the first two and zB the other three.
                    // Reversing zB makes it run from trim vertex 0 to 1 as well, so the two areas
                    // can be compared.
                    KtpEdgeSequence zA = zRotated.Trim(0, iAt);
                    KtpEdgeSequence zB = zRotated.Trim(iAt, zRotated.CountEdge());
                    zB.Reverse();
                    double dAreaA = 0.0, dAreaB = 0.0;
                    if (st_CalcExtendingArea(m_zRefEdges, zA, apzTryPos, apzTrimVtx, m_pzFace, &dAreaA) != 0 ||
                        st_CalcExtendingArea(m_zRefEdges, zB, apzTryPos, apzTrimVtx, m_pzFace, &dAreaB) != 0) {
                        // Not fatal: bOneSequence stays false and the general walk below is used
                        // instead.
                        ax_Warn(NAME, 0, "st_CalcExtendingArea");
                    } else if ((dAreaA > 0.0 && dAreaB > 0.0) || (dAreaA < 0.0 && dAreaB < 0.0)) {
                        // With equal signs the smaller enclosed area wins: 3 against 5 keeps zA,
                        // -5 against -3 keeps zB, and a tie keeps zA.
                        zSeq = std::fabs(dAreaB) < std::fabs(dAreaA) ? zB : zA;
                        bOneSequence = true;
                    } else if (st_Status(apzTryPos[0]) == RESOLVED_BY_INT_EDGE &&
                               st_Status(apzTryPos[1]) == RESOLVED_BY_INT_EDGE && m_zRefEdges.CountEdge() > 0) {
                        double dLoopArea = 0.0;
                        // A raise while measuring the loop is cleared here and only leaves
                        // bOneSequence false.
                        const bool bArea = KXU_GUARD_CLEAR(NAME, "st_RefLoopArea", [&] {
                            dLoopArea = st_RefLoopArea(adTol, m_pzFace, m_zRefEdges.GetDirectedEdge(0));
                        });
                        if (bArea) {
                            // The way whose sign is opposite to the loop's is kept: for a loop
                            // area of 10, areas 3 and -4 select zB, while -3 and 4 select zA.
                            const bool bSameSign = (dAreaA > 0.0) == (dLoopArea > 0.0);
                            zSeq = bSameSign ? zB : zA;
                            bOneSequence = true;
                        }
                    }
                }
            }
        }

        KtpEdgeSequence zTrimSeq;
        std::vector<AX_ELEMENT*> vpzSeam;
        if (bOneSequence) {
            if (st_ExtractRelatedTrimEdgesFromOneSequence(vzXEdgeSeq[static_cast<size_t>(aiTrimSeq[0])], apzTrimVtx,
                                                          &zTrimSeq) != 0)
                AX_RAISE("st_ExtractRelatedTrimEdgesFromOneSequence");
        } else {
            // An entry stays null when its position has neither of the two statuses handled below.
            AX_ELEMENT* apzConnecting[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k) {
                const int32_t iStatus = st_Status(apzTryPos[k]);
                if (iStatus == RESOLVED_BY_INT_EDGE) {
                    apzConnecting[k] = apzTryPos[k]->GetIntEdge();
                } else if (iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE) {
                    // The face's boundary edge at the trim vertex, leaving or
                    // arriving by the side the walk comes from.
                    AX_ELEMENT *pzStarting = nullptr, *pzEnding = nullptr;
                    const std::vector<AX_ELEMENT*> vpzAround =
                        st_Collect("ax_CollectAllNonDegenEdgesAroundVertex", [&](int* pn, AX_ELEMENT*** papz) {
                            return ax_CollectAllNonDegenEdgesAroundVertex(apzTrimVtx[k], pn, papz);
                        });
                    for (AX_ELEMENT* pzEdge : vpzAround) {
                        AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
                        // Edges at the vertex that have no UV curve on this face are passed over.
                        if (!st_UvcEnds(m_pzFace, pzEdge, &pzFirst, &pzLast))
                            continue;
                        if (pzFirst == apzTrimVtx[k])
                            pzStarting = pzEdge;
                        // Not an else branch: a closed edge both starts and ends at the vertex and
                        // then fills both roles.
                        if (pzLast == apzTrimVtx[k])
                            pzEnding = pzEdge;
                    }
                    // In loop direction 1, vertex 0 takes the edge ending there and vertex 1 the
                    // edge starting there; in direction -1 it's the other way round.
                    const bool bStarting = (k == 0 && iDirInLoop == -1) || (k == 1 && iDirInLoop == 1);
                    apzConnecting[k] = bStarting ? pzStarting : pzEnding;
                    AX_CHECK(apzConnecting[k] != 0);
                }
            }
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(m_pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            // Seam edges can come only from this walk; the single-sequence branch leaves vpzSeam
            // empty.
            if (st_ExtractRelatedTrimEdges(vzXEdgeSeq, pzSurface, iDirInLoop, apzConnecting, apzTrimVtx, bWalk,
                                           &zTrimSeq, &vpzSeam) != 0)
                AX_RAISE("st_ExtractRelatedTrimEdges");
        }
        // Done before the intersection edges are added, so that only the cut sequence is handed
        // over for alignment.
        if (bAlign)
            st_AlignEdgeGeometry(1, &zTrimSeq);

        std::vector<KtpDirectedEdge> vzTrim;
        // For shell direction 1 the order is the edge of position 0, the sequence, the edge of
        // position 1. For -1 it is the edge of position 1, the reversed sequence, the edge of
        // position 0.
        const int iFirst = iDirInShell == 1 ? 0 : 1;
        if (AX_ELEMENT* pzEdge = st_ResolvingEdge(apzTryPos[iFirst]))
            vzTrim.emplace_back(pzEdge, 1);
        // The sequence runs from trim vertex 0 to trim vertex 1, so it must be turned whenever the
        // list begins at position 1.
        if (iDirInShell != 1)
            zTrimSeq.Reverse();
        for (int i = 0; i < zTrimSeq.CountEdge(); ++i)
            vzTrim.push_back(zTrimSeq.GetDirectedEdge(i));
        if (AX_ELEMENT* pzEdge = st_ResolvingEdge(apzTryPos[1 - iFirst]))
            vzTrim.emplace_back(pzEdge, -1);
        *pvzTrimEdges = std::move(vzTrim);
        *pvpzSeamEdge = std::move(vpzSeam);
        return 0;
    });
}

} // namespace vuq
