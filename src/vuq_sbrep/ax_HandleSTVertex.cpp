/*
 * Follows the links around an STVertex, down to the SVertex it holds and up to the SEdge that
 * holds it, and deletes it with an optional cascade to the SVertex. The deletion depends on its
 * order: the SVertex is looked up first, then the STVertex goes, then the remaining uses are
 * counted.
 */
#include "vuq_sbrep/ax_HandleSTVertex.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

using Util = vuq::KsbSbrepAccessorUtil;

int ax_DeleteSTVertex(int fKeepSVertex, AX_ELEMENT** ppzSTVertex)
{
    return AX_SBREP_GUARD("ax_DeleteSTVertex", [&] {
        KXU_CHECK(ppzSTVertex != 0);
        if (*ppzSTVertex == nullptr)
            return AX_SBREP_RC_OK;
        Util::VerifyAttrType(*ppzSTVertex, AX_STVERTEX);
        // Read before the deletion, because the link hangs on the STVertex and is gone with it. A
        // null here, from the keep flag or a missing SVertex, ends the cascade.
        AX_ELEMENT* pzSVertex =
            fKeepSVertex == 0 ? Util::GetSbrepChild(*ppzSTVertex, AX_SBREP_KEY_SVERTEX, AX_SVERTEX) : nullptr;
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSTVertex));
        *ppzSTVertex = nullptr;
        if (pzSVertex == nullptr)
            return AX_SBREP_RC_OK;
        int nLeft = 0;
        // Counted after the deletion: an SVertex at both ends of a closed SEdge gives 1 for the
        // first STVertex and stays, then 0 for the second and goes.
        Util::GetSbrepAllParent(pzSVertex, AX_SBREP_KEY_SVERTEX, AX_STVERTEX, &nLeft, nullptr);
        if (nLeft == 0)
            AX_SBREP_CALL("ax_DeleteSVertex", ax_DeleteSVertex(0, &pzSVertex));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTVertexSVertex(AX_ELEMENT* pzSTVertex, AX_ELEMENT** ppzSVertex)
{
    return AX_SBREP_GUARD("ax_GetSTVertexSVertex", [&] {
        Util::VerifyAttrType(pzSTVertex, AX_STVERTEX);
        KXU_CHECK(ppzSVertex != 0);
        *ppzSVertex = Util::GetSbrepChild(pzSTVertex, AX_SBREP_KEY_SVERTEX, AX_SVERTEX);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTVertexSEdge(AX_ELEMENT* pzSTVertex, AX_ELEMENT** ppzSEdge)
{
    return AX_SBREP_GUARD("ax_GetSTVertexSEdge", [&] {
        Util::VerifyAttrType(pzSTVertex, AX_STVERTEX);
        KXU_CHECK(ppzSEdge != 0);
        AX_ELEMENT* pzSEdge = Util::GetSbrepParent(pzSTVertex, AX_SBREP_KEY_STVERTEX_START, AX_SEDGE);
        if (pzSEdge == nullptr)
            pzSEdge = Util::GetSbrepParent(pzSTVertex, AX_SBREP_KEY_STVERTEX_END, AX_SEDGE);
        *ppzSEdge = pzSEdge;
        return AX_SBREP_RC_OK;
    });
}
