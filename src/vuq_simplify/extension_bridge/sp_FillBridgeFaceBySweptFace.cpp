/*
 * Each bridge goes through one pass: an optional trim, a break into pieces, then a loop that reads
 * each piece back as two edge sequences and either stitches it shut or records it as a band. In a
 * band, slots 0 and 2 hold the side edges and slots 1 and 3 the rungs, so the four follow each
 * other round the loop. Faces are made in one call after the loop, so a raise while bands are
 * being gathered leaves rungs but no faces. Inner steps raise, and the guards of the two filling
 * functions turn that into 99.
 */
#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceBySweptFace.h"

#include "vuq_simplify/extension_bridge/sp_BreakBridgeFace.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/st_TrimBridgeFace.h"
#include "vuq_simplify/face_merge/sp_HandleRemoveBoundaryEdgeAttr.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/items/duplicates/ck_CheckCurvesDuplicate.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_topology/curve_projection/ax_ForceToStitch2SetOfEdges.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/shell_path_extrusion/ax_CreateLineBetweenVertices.h"
#include "vuq_topology/shell_path_extrusion/ax_GetCommonEdgeOfTwoVertices.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

const char* const SWEPT = "sp_FillBridgeFaceBySweptFace";

// A new rung edge, deleted again unless kept.
struct TempEdge {
    // Null means there is nothing to delete, so the edge is kept by clearing this pointer once it
    // is stored elsewhere.
    AX_ELEMENT* p = nullptr;
    TempEdge() = default;
    TempEdge(const TempEdge&) = delete;
    TempEdge& operator=(const TempEdge&) = delete;
    ~TempEdge()
    {
        // A failed delete is only logged, because this may run while an exception unwinds and a
        // destructor must not throw.
        if (p != nullptr && ax_dlegal(p) != 0)
            ax_ErrorClear(SWEPT, 0, "ax_dlegal", __FILE__, __LINE__);
    }
};

// A missing curve raises, but a comparison that fails counts as "different", which makes the
// caller take the new straight edge instead of the existing one.
bool st_SameCurve(const double adTol[3], AX_ELEMENT* pzExisting, AX_ELEMENT* pzNew)
{
    NW_CURVE *pzA = nullptr, *pzB = nullptr;
    if (ax_GetEdgeGeometryPtr(pzExisting, &pzA) != 0 || pzA == nullptr || ax_GetEdgeGeometryPtr(pzNew, &pzB) != 0 ||
        pzB == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    int bSame = 0;
    if (const int iRc = gm_CheckDuplicateNbs(adTol, adTol[1], pzA, pzB, &bSame)) {
        ax_ErrorClear(SWEPT, iRc, "gm_CheckDuplicateNbs", __FILE__, __LINE__);
        return false;
    }
    return bSame != 0;
}

// The rung from the vertex j to the vertex j + 1 of the band; the second
// vertex becomes the first when they are merged.
void st_MakeRung(const double adTol[3], double dTol, int j, AX_ELEMENT* apzVertex[4], BandLikeLoop* pzBand)
{
    // For j = 3 the index wraps to 0, so the last rung leads from the start of side 1 back to the
    // start of side 0.
    AX_ELEMENT*& pzTo = apzVertex[(j + 1) % 4];
    const KtpDirectedEdge zCommon = st_GetCommonEdgeOfTwoVertices(apzVertex[j], pzTo, *pzBand);
    // The existing edge is stored first, so the early return for a matching curve has nothing left
    // to do; the other two outcomes overwrite the slot.
    pzBand->m_azEdge[j] = zCommon;
    TempEdge zNew;
    if (ax_CreateLineBetweenVertices(dTol, apzVertex[j], &pzTo, 1, &zNew.p) != 0)
        AX_RAISE("ax_CreateLineBetweenVertices");
    // Success without an edge means the two ends are one vertex now: the slot stays empty and the
    // loop gets three edges instead of four.
    if (zNew.p == nullptr) {
        pzTo = apzVertex[j];
        pzBand->m_azEdge[j] = KtpDirectedEdge(nullptr, 1);
        return;
    }
    // The line is made even when an edge already joins the vertices, since that edge may be
    // curved. When both curves agree the existing edge stays in the band and zNew deletes the line
    // on return.
    if (zCommon.GetEdge() != nullptr && st_SameCurve(adTol, zCommon.GetEdge(), zNew.p))
        return;
    // Marking comes before the edge is released from zNew, so a failure here still deletes it.
    if (sp_MarkFilletWorkEdge(zNew.p, 1) != 0)
        AX_RAISE("sp_MarkFilletWorkEdge");
    pzBand->m_azEdge[j] = KtpDirectedEdge(zNew.p, 1);
    zNew.p = nullptr;
}

} // namespace

KtpDirectedEdge st_GetCommonEdgeOfTwoVertices(AX_ELEMENT* pzA, AX_ELEMENT* pzB, const BandLikeLoop& zBand)
{
    return KXU_GUARD("st_GetCommonEdgeOfTwoVertices", [&] {
        int n = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_GetCommonEdgeOfTwoVertices(pzA, pzB, &n, &apzEdge) != 0)
            AX_RAISE("ax_GetCommonEdgeOfTwoVertices");
        // The holder frees the array on each way out, including a raise from the loop below.
        StAxArrayHolder<AX_ELEMENT*> zHold(apzEdge);
        std::vector<AX_ELEMENT*> vEdge;
        for (int i = 0; i < n && apzEdge != nullptr; ++i) {
            int bRemove = 0;
            if (sp_IsRemoveBoundaryEdge(apzEdge[i], &bRemove) != 0)
                AX_RAISE("sp_IsRemoveBoundaryEdge");
            if (bRemove == 0)
                vEdge.push_back(apzEdge[i]);
        }
        if (vEdge.empty())
            return KtpDirectedEdge(nullptr, 1);
        // While rung 1 is sought, slots 0 and 2 are already filled, and for rung 3 slot 1 as well.
        // A side edge can join the same two vertices, so an edge outside the band is preferred,
        // and the first candidate serves only when all are in it.
        auto inBand = [&](AX_ELEMENT* p) {
            return std::any_of(std::begin(zBand.m_azEdge), std::end(zBand.m_azEdge),
                               [&](const KtpDirectedEdge& z) { return z.GetEdge() == p; });
        };
        auto it = std::find_if(vEdge.begin(), vEdge.end(), [&](AX_ELEMENT* p) { return !inBand(p); });
        AX_ELEMENT* const pzEdge = it != vEdge.end() ? *it : vEdge.front();
        AX_ELEMENT* pzStart = nullptr;
        if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0)
            AX_RAISE("ax_GetEdgeStartVertex");
        return KtpDirectedEdge(pzEdge, pzStart == pzA ? 1 : -1);
    });
}

int sp_FillBridgeFaceBySweptFace(const double adTol[3], double dTol, int bTrim, AX_ELEMENT** ppzBridgeFace,
                                 std::vector<int32_t>* pviSweptBridgeFace)
{
    return KXU_GUARD_RC(SWEPT, 99, [&] {
        KXU_ASSERT(ppzBridgeFace != 0);
        KXU_ASSERT(*ppzBridgeFace != 0);
        KXU_ASSERT(pviSweptBridgeFace != 0);
        double dDupTol = 0.0;
        if (ax_GetTolByIndex(0, &dDupTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        if (bTrim != 0) {
            const int iRc = st_TrimBridgeFace(adTol, dTol, ppzBridgeFace);
            if (iRc > 0)
                AX_RAISE("st_TrimBridgeFace");
            // A negative answer is no error: the record is removed and 0 returned with nothing
            // appended to the list.
            if (iRc < 0) {
                if (sp_ClearBridgeFaceAttr(ppzBridgeFace, 0) != 0)
                    AX_RAISE("sp_ClearBridgeFaceAttr");
                return 0;
            }
        }
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        if (sp_BreakBridgeFace(adTol, dTol, 0, 90.0, ppzBridgeFace, &nPiece, &apzPiece) != 0)
            AX_RAISE("sp_BreakBridgeFace");
        StAxArrayHolder<AX_ELEMENT*> zPieces(apzPiece);
        std::vector<BandLikeLoop> vBand;
        for (int i = 0; i < nPiece; ++i) {
            AX_ELEMENT* pzPiece = apzPiece[i];
            AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
            if (sp_GetInfoBridgeFaceAttr(pzPiece, &pzSide0, &pzSide1) != 0)
                AX_RAISE("sp_GetInfoBridgeFaceAttr");
            const KtpEdgeSequence zS0(pzSide0), zS1(pzSide1);
            // Side 0 is taken forwards and side 1 backwards, which makes neighbours in the array
            // neighbours in the loop. Sides (0,0)-(2,0) and (0,1)-(2,1) give (0,0), (2,0), (2,1),
            // (0,1).
            AX_ELEMENT* apzVertex[4] = {zS0.GetStartVertex(), zS0.GetEndVertex(), zS1.GetEndVertex(),
                                        zS1.GetStartVertex()};
            BandLikeLoop zBand;
            zBand.m_azEdge[0] = zS0.GetDirectedEdge(0);
            const KtpDirectedEdge z1 = zS1.GetDirectedEdge(0);
            // Side 1 is walked from its end to its start, so its direction is flipped: 1 becomes
            // -1.
            zBand.m_azEdge[2] = KtpDirectedEdge(z1.GetEdge(), z1.m_iDirection == 1 ? -1 : 1);
            int bSame = 0;
            if (const int iRc = ck_CheckCurvesDuplicate(zBand.m_azEdge[0].GetEdge(), zBand.m_azEdge[2].GetEdge(),
                                                        dDupTol, &bSame)) {
                // A failed comparison is logged and the piece is treated as open, so it still gets
                // a band.
                ax_ErrorClear(SWEPT, iRc, "ck_CheckCurvesDuplicate", __FILE__, __LINE__);
                bSame = 0;
            }
            if (bSame != 0) {
                if (const int iRc = ax_ForceToStitch2Edges(zBand.m_azEdge[0].GetEdge(), zBand.m_azEdge[2].GetEdge(),
                                                           nullptr, nullptr, nullptr))
                    ax_ErrorClear(SWEPT, iRc, "ax_ForceToStitch2Edges", __FILE__, __LINE__);
                // The piece is closed: its record would name edges the
                // stitching replaced.
                if (sp_ClearBridgeFaceAttr(&pzPiece, 0) != 0)
                    AX_RAISE("sp_ClearBridgeFaceAttr");
                continue;
            }
            // Slot 1 joins the side ends, slot 3 the side starts. Where two pieces meet, the
            // second finds the rung the first has made as a common edge with the same curve, so
            // both faces share it.
            for (int j : {1, 3})
                st_MakeRung(adTol, dTol, j, apzVertex, &zBand);
            vBand.push_back(zBand);
            // The band has its own copy of the edges, so the record can go before the face exists.
            if (sp_ClearBridgeFaceAttr(&pzPiece, 0) != 0)
                AX_RAISE("sp_ClearBridgeFaceAttr");
        }
        st_CreateSweptFaces(adTol, vBand, pviSweptBridgeFace);
        return 0;
    });
}

int sp_FillBridgeFaceBySweptFace2(const double adTol[3], double dTol, AX_ELEMENT** ppzBridgeFace, int* pnFace,
                                  int32_t** paiFace)
{
    return KXU_GUARD_RC("sp_FillBridgeFaceBySweptFace2", 99, [&] {
        KXU_ASSERT(ppzBridgeFace != 0);
        KXU_ASSERT(*ppzBridgeFace != 0);
        std::vector<int32_t> viFace;
        if (sp_FillBridgeFaceBySweptFace(adTol, dTol, 0, ppzBridgeFace, &viFace) != 0)
            AX_RAISE("sp_FillBridgeFaceBySweptFace");
        // The outputs are written only after success; a failed run leaves the caller's variables
        // as they were.
        if (pnFace != nullptr)
            *pnFace = static_cast<int>(viFace.size());
        if (paiFace != nullptr) {
            *paiFace = nullptr;
            // With no faces the caller gets a null array, not an empty allocation.
            if (!viFace.empty()) {
                KutAutoPtr<int32_t> zOut(viFace.size());
                std::copy(viFace.begin(), viFace.end(), zOut.Get());
                *paiFace = zOut.Detach();
            }
        }
        return 0;
    });
}
