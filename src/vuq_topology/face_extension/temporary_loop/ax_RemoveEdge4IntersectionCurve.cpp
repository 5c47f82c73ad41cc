/*
 * Undoes an edge made from an intersection curve without leaving the try position pointing at
 * deleted vertices. It notes the vertex ids and the body, deletes the edge, then looks each vertex
 * up again and keeps only those that survive. The item is not written until the deletion has
 * succeeded.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveEdge4IntersectionCurve.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/zb/er_stack.h"

#include <cstdint>

namespace {

// A vertex's id, or none for a null vertex.
bool st_IdOf(AX_ELEMENT* pzVertex, int32_t* piId)
{
    return pzVertex != nullptr && ax_getidx(pzVertex, piId) == 0;
}

// The vertex of the id in the body when it is still the one remembered:
// ids need not be unique.
AX_ELEMENT* st_FindAgain(_AX_BODY* pzBody, bool bHasId, int32_t iId, const AX_ELEMENT* pzWas)
{
    if (!bHasId || pzBody == nullptr)
        return nullptr;
    AX_ELEMENT* pz = nullptr;
    // The old pointer is only compared, never followed, as its vertex may be deleted.
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, iId, &pz) != 0 || pz != pzWas) {
        erClear();
        return nullptr;
    }
    return pz;
}

} // namespace

int ax_RemoveEdge4IntersectionCurve(AX_INT_TRY_POS* pzItem)
{
    return KTP_STEP_GUARD("ax_RemoveEdge4IntersectionCurve", [&] {
        if (pzItem == nullptr)
            KTP_RAISE(1, "NULL pointer");
        if (pzItem->pzEdge == nullptr)
            return 0;
        // Ids and body are read while the edge exists; afterwards a vertex may have gone with it
        // and could no longer be asked for its id.
        int32_t iStart = 0, iEnd = 0;
        const bool bStart = st_IdOf(pzItem->pzStartVertex, &iStart);
        const bool bEnd = st_IdOf(pzItem->pzEndVertex, &iEnd);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzItem->pzEdge, &pzBody) != 0)
            erClear();
        // ax_deledg gets a local copy of the pointer, so a failure leaves the item's own field as
        // it was.
        AX_ELEMENT* pzEdge = pzItem->pzEdge;
        if (ax_deledg(&pzEdge) != 0) {
            erClear();
            KTP_RAISE(11, "ax_deledg");
        }
        AX_ELEMENT* const pzWasStart = pzItem->pzStartVertex;
        AX_ELEMENT* const pzWasEnd = pzItem->pzEndVertex;
        pzItem->pzEdge = nullptr;
        pzItem->pzStartVertex = st_FindAgain(pzBody, bStart, iStart, pzWasStart);
        pzItem->pzEndVertex = st_FindAgain(pzBody, bEnd, iEnd, pzWasEnd);
        return 0;
    });
}
