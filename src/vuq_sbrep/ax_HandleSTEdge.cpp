/*
 * Handles STEdges, the uses of an SEdge within an SLoop: their links, direction and uv-curves, and
 * the walks from one STEdge to another. An STEdge stores its SEdge, direction and uv-curves, while
 * its SLoop and SFace are found by parent lookup. Neighbours in a loop come from the SLoop's
 * ordered list, and partners across an SEdge from the SEdge's STEdges; the walk around a vertex
 * joins the two. Senses are combined by comparing them for equality. A result of
 * AX_SBREP_RC_NOT_FOUND is an ordinary answer, kept apart from a failure.
 */
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmPropertyType.h"

#include <algorithm>

using Util = vuq::KsbSbrepAccessorUtil;

namespace {

// The STEdge's loop list (all, or those of non-degenerate SEdges) and the
// STEdge's neighbour in it; -1 when it is not in that list.
int st_GetSTEdgeNeighbor(AX_ELEMENT* pzSTEdge, int fNonDegenerate, bool bNext, AX_ELEMENT** ppzNeighbor)
{
    // The output is cleared first, so it is null both when the STEdge is not found and when a
    // later call fails.
    KXU_CHECK(ppzNeighbor != 0);
    *ppzNeighbor = nullptr;
    AX_ELEMENT* pzSLoop = nullptr;
    AX_SBREP_CALL("ax_GetSTEdgeSLoop", ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop));
    // An STEdge in no loop has no neighbours at all, which is a failure here and not a "not
    // found".
    KXU_CHECK(pzSLoop != 0);
    st_SbrepBlock<AX_ELEMENT*> zList;
    if (fNonDegenerate != 0)
        AX_SBREP_CALL("ax_GetSLoopAllNonDegenSTEdge",
                      ax_GetSLoopAllNonDegenSTEdge(pzSLoop, zList.Count(), zList.Out()));
    else
        AX_SBREP_CALL("ax_GetSLoopAllSTEdge", ax_GetSLoopAllSTEdge(pzSLoop, zList.Count(), zList.Out()));
    const int n = zList.Size();
    // A linear search, so walking a whole loop with these functions takes quadratic time.
    const int i = static_cast<int>(std::find(zList.Get(), zList.Get() + n, pzSTEdge) - zList.Get());
    // This also catches an empty list, where i and n are both 0, before the modulo below could
    // divide by zero. A degenerate STEdge looked up in the filtered list ends here too.
    if (i == n)
        return AX_SBREP_RC_NOT_FOUND;
    *ppzNeighbor = zList[bNext ? (i + 1) % n : (i + n - 1) % n];
    return AX_SBREP_RC_OK;
}

} // namespace

int ax_DeleteSTEdge(int fKeepSLoop, int fKeepSFace, int fKeepSEdge, int fKeepSEdgeSGeometry,
                    AX_ELEMENT** ppzSTEdge)
{
    return AX_SBREP_GUARD("ax_DeleteSTEdge", [&] {
        // A null pointer to the handle is refused, but a null handle is nothing to do and
        // succeeds.
        KXU_CHECK(ppzSTEdge != 0);
        if (*ppzSTEdge == nullptr)
            return AX_SBREP_RC_OK;
        Util::VerifyAttrType(*ppzSTEdge, AX_STEDGE);
        // The holders are looked up before anything goes.
        AX_ELEMENT* pzSLoop =
            fKeepSLoop == 0 ? Util::GetSbrepParent(*ppzSTEdge, AX_SBREP_KEY_STEDGE, AX_SLOOP) : nullptr;
        // Each lookup runs only if its holder may go; null then means both "keep it" and "there is
        // none", and the steps below skip it.
        AX_ELEMENT* pzSEdge =
            fKeepSEdge == 0 ? Util::GetSbrepChild(*ppzSTEdge, AX_SBREP_KEY_SEDGE, AX_SEDGE) : nullptr;
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSTEdge));
        *ppzSTEdge = nullptr;
        if (pzSLoop != nullptr) {
            int nLeft = 0;
            // Counted after the deletion, so the STEdge just removed is not in the number. A loop
            // of two leaves 1 and stays; a loop of one leaves 0 and goes.
            Util::GetSbrepAllChildren(pzSLoop, AX_SBREP_KEY_STEDGE, AX_STEDGE, &nLeft, nullptr);
            // ax_DeleteSLoop finds no STEdges left, so it does not come back here. fKeepSFace
            // matters only on this path, that is, with fKeepSLoop 0.
            if (nLeft == 0)
                AX_SBREP_CALL("ax_DeleteSLoop", ax_DeleteSLoop(fKeepSFace, 1, &pzSLoop));
        }
        if (pzSEdge != nullptr) {
            int nLeft = 0;
            // STEdges are counted in all loops, so an SEdge still used by another STEdge survives,
            // whatever fKeepSEdge says.
            Util::GetSbrepAllParent(pzSEdge, AX_SBREP_KEY_SEDGE, AX_STEDGE, &nLeft, nullptr);
            if (nLeft == 0)
                AX_SBREP_CALL("ax_DeleteSEdge", ax_DeleteSEdge(1, 1, 0, fKeepSEdgeSGeometry, &pzSEdge));
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeSEdge(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSEdge)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeSEdge", [&] {
        // Null is a possible value of *ppzSEdge, as an STEdge may still lack its SEdge; callers
        // have to allow for it.
        KXU_CHECK(ppzSEdge != 0);
        Util::VerifyAttrType(pzSTEdge, AX_STEDGE);
        *ppzSEdge = Util::GetSbrepChild(pzSTEdge, AX_SBREP_KEY_SEDGE, AX_SEDGE);
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSTEdgeSEdge(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzSEdge)
{
    return AX_SBREP_GUARD("ax_SetSTEdgeSEdge", [&] {
        // SetSbrepChild is given both expected types along with the handles.
        Util::SetSbrepChild(AX_STEDGE, pzSTEdge, AX_SBREP_KEY_SEDGE, AX_SEDGE, pzSEdge);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeDirection(AX_ELEMENT* pzSTEdge, int* peDir)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeDirection", [&] {
        KXU_CHECK(peDir != 0);
        // Read into a local first, so *peDir keeps its value when the STEdge has no direction yet
        // and the read fails.
        int eDir = 0;
        AX_SBREP_CALL("q3_GetElementIntegerProperty",
                      q3_GetElementIntegerProperty(Util::GetQox3Attribute(pzSTEdge, AX_STEDGE),
                                                   AX_SBREP_KEY_DIRECTION, &eDir));
        *peDir = eDir;
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSTEdgeDirection(AX_ELEMENT* pzSTEdge, int eDir)
{
    return AX_SBREP_GUARD("ax_SetSTEdgeDirection", [&] {
        // Refused before the property is written, so an STEdge keeps its earlier direction. 0 is
        // not a direction.
        if (!ax_IsSbrepDirection(eDir))
            AX_RAISE("invalid direction");
        AX_SBREP_CALL("q3_SetElementIntegerProperty",
                      q3_SetElementIntegerProperty(Util::GetQox3Attribute(pzSTEdge, AX_STEDGE),
                                                   mox::KXM_PROPTYPE_INTEGER, AX_SBREP_KEY_DIRECTION, eDir));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSLoop)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeSLoop", [&] {
        Util::VerifyAttrType(pzSTEdge, AX_STEDGE);
        KXU_CHECK(ppzSLoop != 0);
        *ppzSLoop = Util::GetSbrepParent(pzSTEdge, AX_SBREP_KEY_STEDGE, AX_SLOOP);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSFace)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeSFace", [&] {
        KXU_CHECK(ppzSFace != 0);
        AX_ELEMENT* pzSLoop = nullptr;
        AX_SBREP_CALL("ax_GetSTEdgeSLoop", ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop));
        // An STEdge in no loop is a failure here, whereas a loop held by no SFace passes and gives
        // null.
        KXU_CHECK(pzSLoop != 0);
        AX_SBREP_CALL("ax_GetSLoopSFace", ax_GetSLoopSFace(pzSLoop, ppzSFace));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeAllUVCrvWithDirection(AX_ELEMENT* pzSTEdge, int* pnUvc, AX_ELEMENT*** papzUvc, int** paeUvcDir)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeAllUVCrvWithDirection", [&] {
        // The two arrays run in parallel, and their order follows the STEdge from start to end.
        // Either may be null, as the callers that only need the count show.
        Util::GetSbrepChildUVCrv(pzSTEdge, pnUvc, papzUvc, paeUvcDir);
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSTEdgeAllUVCrvWithDirection(AX_ELEMENT* pzSTEdge, int nUvc, AX_ELEMENT* const* apzUvc,
                                      const int* aeUvcDir)
{
    return AX_SBREP_GUARD("ax_SetSTEdgeAllUVCrvWithDirection", [&] {
        // nUvc is the length of both arrays: aeUvcDir[i] is the sense of apzUvc[i] relative to the
        // STEdge.
        Util::UpdateSbrepChildUVCrv(pzSTEdge, nUvc, apzUvc, aeUvcDir);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetUvcSTEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzSTEdge)
{
    return AX_SBREP_GUARD("ax_GetUvcSTEdge", [&] {
        KXU_CHECK(ppzSTEdge != 0);
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        // The uv-curve is searched for the STEdge attributes related to it. The first one found is
        // returned, and a uv-curve without any gives null and success.
        AX_SBREP_CALL("ax_GetElmRelatedAttribute",
                      ax_GetElmRelatedAttribute(pzUvc, AX_STEDGE, zSTEdge.Count(), zSTEdge.Out()));
        *ppzSTEdge = zSTEdge.Size() > 0 ? zSTEdge[0] : nullptr;
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeSVertices(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeSVertices", [&] {
        AX_ELEMENT* pzSEdge = nullptr;
        AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
        int eDir = 0;
        AX_SBREP_CALL("ax_GetSTEdgeDirection", ax_GetSTEdgeDirection(pzSTEdge, &eDir));
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzLast = nullptr;
        // The vertices come in the SEdge's own order and are turned to the STEdge's order below.
        // With SVertices A, B and direction -1, the STEdge starts at B and ends at A.
        AX_SBREP_CALL("ax_GetSEdgeSVertices", ax_GetSEdgeSVertices(pzSEdge, &pzFirst, &pzLast));
        if (eDir != AX_SBREP_DIR_ALONG)
            std::swap(pzFirst, pzLast);
        // Both outputs are optional and written last, after the calls that can fail.
        if (ppzStart != nullptr)
            *ppzStart = pzFirst;
        if (ppzEnd != nullptr)
            *ppzEnd = pzLast;
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeNeighborSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzPartner, AX_ELEMENT** ppzPartnerSFace)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeNeighborSFace", [&] {
        AX_ELEMENT* pzSEdge = nullptr;
        AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
        AX_ELEMENT* pzPartner = nullptr;
        AX_ELEMENT* pzPartnerSFace = nullptr;
        if (pzSEdge != nullptr) {
            st_SbrepBlock<AX_ELEMENT*> zSTEdge;
            AX_SBREP_CALL("ax_GetSEdgeAllSTEdge", ax_GetSEdgeAllSTEdge(pzSEdge, zSTEdge.Count(), zSTEdge.Out()));
            // Only a pair has a clear partner: a border SEdge with one STEdge, or one where three
            // meet, leaves both outputs null with success.
            if (zSTEdge.Size() == 2) {
                // The STEdge asked about may be either of the two, so the other is picked.
                pzPartner = zSTEdge[0] == pzSTEdge ? zSTEdge[1] : zSTEdge[0];
                // The SFace is looked up only on request. A partner in no loop would make
                // ax_GetSTEdgeSFace fail, and a caller that wants just the partner is spared that.
                if (ppzPartnerSFace != nullptr)
                    AX_SBREP_CALL("ax_GetSTEdgeSFace", ax_GetSTEdgeSFace(pzPartner, &pzPartnerSFace));
            }
        }
        if (ppzPartner != nullptr)
            *ppzPartner = pzPartner;
        if (ppzPartnerSFace != nullptr)
            *ppzPartnerSFace = pzPartnerSFace;
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeNextInLoop(AX_ELEMENT* pzSTEdge, int fNonDegenerate, AX_ELEMENT** ppzNeighbor)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeNextInLoop",
                          [&] { return st_GetSTEdgeNeighbor(pzSTEdge, fNonDegenerate, true, ppzNeighbor); });
}

int ax_GetSTEdgePrevInSLoop(AX_ELEMENT* pzSTEdge, int fNonDegenerate, AX_ELEMENT** ppzNeighbor)
{
    return AX_SBREP_GUARD("ax_GetSTEdgePrevInSLoop",
                          [&] { return st_GetSTEdgeNeighbor(pzSTEdge, fNonDegenerate, false, ppzNeighbor); });
}

int ax_GetNextSTEdgePairAroundPsudoSVertex(AX_ELEMENT* pzSTEdge, int eEnd, AX_ELEMENT** ppzPartnerSEdge,
                                           AX_ELEMENT** ppzNeighbor, AX_ELEMENT** ppzPartner, int* pePartnerEnd)
{
    return AX_SBREP_GUARD("ax_GetNextSTEdgePairAroundPsudoSVertex", [&] {
        // Any value other than AX_CON_START is taken as the end.
        const bool bAtStart = eEnd == AX_CON_START;
        AX_ELEMENT* pzNeighbor = nullptr;
        // The previous STEdge meets this one at its start, the next one at its end. Degenerate
        // STEdges are left out, so the walk passes over a collapsed side to the next real one.
        const int iRc = bAtStart ? ax_GetSTEdgePrevInSLoop(pzSTEdge, 1, &pzNeighbor)
                                 : ax_GetSTEdgeNextInLoop(pzSTEdge, 1, &pzNeighbor);
        // Returned before AX_SBREP_CALL sees the code, which would otherwise treat this ordinary
        // answer as a failure.
        if (iRc == AX_SBREP_RC_NOT_FOUND)
            return AX_SBREP_RC_NOT_FOUND;
        AX_SBREP_CALL(bAtStart ? "ax_GetSTEdgePrevInSLoop" : "ax_GetSTEdgeNextInLoop", iRc);
        AX_ELEMENT* pzPartner = nullptr;
        // The null third argument skips the SFace lookup, which is not needed here.
        AX_SBREP_CALL("ax_GetSTEdgeNeighborSFace", ax_GetSTEdgeNeighborSFace(pzNeighbor, &pzPartner, nullptr));
        AX_ELEMENT* pzPartnerSEdge = nullptr;
        // Unknown stays the answer when the neighbour has no partner; the call still succeeds, and
        // pzNeighbor is handed out.
        int ePartnerEnd = AX_CON_UNKNOWN;
        if (pzPartner != nullptr) {
            AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzPartner, &pzPartnerSEdge));
            int eNeighborDir = 0, ePartnerDir = 0;
            AX_SBREP_CALL("ax_GetSTEdgeDirection", ax_GetSTEdgeDirection(pzNeighbor, &eNeighborDir));
            AX_SBREP_CALL("ax_GetSTEdgeDirection", ax_GetSTEdgeDirection(pzPartner, &ePartnerDir));
            // Opposite partners: the neighbour ends at the point where the
            // partner starts, and the other way round.
            const bool bSame = eNeighborDir == ePartnerDir;
            // At the start, the previous STEdge ends at the vertex. With directions 1 and -1 the
            // partner starts there: bSame false against bAtStart true gives AX_CON_START. With
            // equal directions it ends there, giving AX_CON_END. At the end of the STEdge both
            // answers turn round.
            ePartnerEnd = bSame == bAtStart ? AX_CON_END : AX_CON_START;
        }
        // The four outputs are optional and written together at the end, so a failure above
        // changes none of them.
        if (ppzNeighbor != nullptr)
            *ppzNeighbor = pzNeighbor;
        if (ppzPartner != nullptr)
            *ppzPartner = pzPartner;
        if (ppzPartnerSEdge != nullptr)
            *ppzPartnerSEdge = pzPartnerSEdge;
        if (pePartnerEnd != nullptr)
            *pePartnerEnd = ePartnerEnd;
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeTerminalVertex(AX_ELEMENT* pzSTEdge, int eEnd, AX_ELEMENT** ppzVertex)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeTerminalVertex", [&] {
        KXU_CHECK(ppzVertex != 0);
        *ppzVertex = nullptr;
        st_SbrepBlock<AX_ELEMENT*> zUvc;
        st_SbrepBlock<int> zDir;
        Util::GetSbrepChildUVCrv(pzSTEdge, zUvc.Count(), zUvc.Out(), zDir.Out());
        // Without uv-curves there is no edge to take a vertex from; *ppzVertex is already null.
        if (zUvc.Size() == 0)
            return AX_SBREP_RC_NOT_FOUND;
        const bool bStart = eEnd == AX_CON_START;
        // The uv-curves follow one another along the STEdge, so its start lies on the first and
        // its end on the last. With one uv-curve, both are index 0.
        const int i = bStart ? 0 : zUvc.Size() - 1;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        // A flag not yet determined is found from the loop, not taken as -1.
        int eFlag = 0;
        AX_SBREP_CALL("ax_getdir", ax_getdir(zUvc[i], &eFlag));
        // Equal senses mean that the STEdge runs along the edge, as in
        // ax_CreateSLoopTemporaryLoop: -1 and -1 count as along, 1 and -1 as against.
        const bool bAlongEdge = zDir[i] == eFlag;
        // Along the edge, the start is vertex 1 and the end vertex 2; against it they change
        // places. For direction 1, flag -1 and the start, false == true is false, so vertex 2 is
        // taken.
        const int iWhich = bAlongEdge == bStart ? 1 : 2;
        AX_ELEMENT* pzVertex = nullptr;
        AX_SBREP_CALL("ax_GetEdgeVertex", ax_GetEdgeVertex(pzEdge, iWhich, &pzVertex));
        *ppzVertex = pzVertex;
        return AX_SBREP_RC_OK;
    });
}
