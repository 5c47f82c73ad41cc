/*
 * Clears vertex loops from a body in two walks over its faces: the first strips the loops from
 * each face, the second removes faces that have none left. The order matters, since the first walk
 * can leave a face empty. Within a face the leading loops go first, until a loop that stays can
 * serve as the fixed start of one trip round the ring. A loop is emptied of its uv-curves before
 * it is deleted itself. The body must be current throughout, which ax_RemoveVertexLoopInBody sees
 * to.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveVertexLoopInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/healing_driver/faces_slivers/st_RemoveDegenCrvInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Deletion options: the loop and the face stay while uv-curves go, edges
// left without uv-curves go.
enum : int { ST_KEEP_LOOP = 1, ST_KEEP_FACE = 1, ST_DELETE_EDGE = 0 };

int st_RemoveEmptyFaceOf(AX_ELEMENT* pzFace)
{
    // The address is that of the parameter, so a change to the pointer stays out of the walk.
    return st_RemoveEmptyFace(&pzFace);
}

}  // namespace

int st_RemoveVertexLoop(AX_ELEMENT* pzLoop, int* pbRemoved)
{
    static const char* const acName = "st_RemoveVertexLoop";
    if (pbRemoved == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRemoved = 0;
    int iType = -1;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetLoopType");
    if (iType != AX_LOOP_VERTEX)
        return 0;
    // The first uv-curve is fetched anew each time, because the previous one is gone from the
    // loop; the pass ends when the loop has none.
    for (AX_ELEMENT* pzLast = nullptr;;) {
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzUvc) != 0)
            return ax_Fail(acName, 2, "ax_GetLoopFirstUvc");
        if (pzUvc == nullptr)
            break;
        // A uv-curve that survives its deletion would be taken again forever.
        if (pzUvc == pzLast || ax_DeleteUvc3(ST_KEEP_LOOP, ST_KEEP_FACE, ST_DELETE_EDGE, pzUvc) != 0)
            return ax_Fail(acName, 3, "ax_DeleteUvc3");
        pzLast = pzUvc;
    }
    if (ax_dellop(ST_KEEP_FACE, pzLoop) != 0)
        return ax_Fail(acName, 4, "ax_dellop");
    *pbRemoved = 1;
    return 0;
}

int st_RemoveVertexLoopInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveVertexLoopInFace";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "pzFace == NULL");
    // Leading vertex loops go until another loop comes first.
    AX_ELEMENT* pzFirst = nullptr;
    // st_RemoveVertexLoop deletes the loop pzFirst points to, so the first loop has to be read
    // again from the face after each removal.
    for (;;) {
        if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
        if (pzFirst == nullptr)
            return 0;
        int bRemoved = 0;
        if (st_RemoveVertexLoop(pzFirst, &bRemoved) != 0)
            return ax_Fail(acName, 12, "st_RemoveVertexLoop");
        if (!bRemoved)
            break;
    }
    // The later loops, once round the ring; after a removal the walk goes on
    // from the loop before the removed one.
    int nLoop = 0;
    if (ax_gnlpfc(pzFace, &nLoop) != 0)
        return ax_Fail(acName, 13, "ax_gnlpfc");
    AX_ELEMENT* pzPrev = pzFirst;
    // nLoop bounds the walk even if the ring never leads back to pzFirst. With a ring F, V1, V2, E
    // and both V loops to remove, the four steps remove V1, remove V2, move on to E and meet F
    // again.
    for (int iStep = 0; iStep < nLoop; ++iStep) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetLoopNextInFace(pzPrev, &pzLoop) != 0)
            return ax_Fail(acName, 13, "ax_GetLoopNextInFace");
        if (pzLoop == nullptr || pzLoop == pzFirst)
            break;
        int bRemoved = 0;
        if (st_RemoveVertexLoop(pzLoop, &bRemoved) != 0)
            return ax_Fail(acName, 14, "st_RemoveVertexLoop");
        if (!bRemoved)
            pzPrev = pzLoop;
    }
    return 0;
}

int ax_RemoveVertexLoopInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveVertexLoopInBody";
    // Deletions find elements again by id in the current body.
    StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, 1, "ax_SetCurrentBody");
    if (ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_RemoveVertexLoopInFace, AX_WALK_GO_ON,
                             AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllByTablePB");
    if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_FACE, st_RemoveEmptyFaceOf, AX_WALK_GO_ON) != 0)
        return ax_Fail(acName, 12, "ax_DoForAllByTable");
    return 0;
}

int ax_RemoveVertexLoopAll()
{
    return st_ForEachLoadedBody(ax_RemoveVertexLoopInBody);
}
