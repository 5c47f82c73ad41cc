/*
 * Walks the loops of a body and deletes those that report no owning face. A callback decides for
 * each loop, and its non-zero codes end up as one failure of the whole walk.
 */
#include "vuq_simplify/fillet_removal/sp_RemoveTemporaryLoopsWithoutFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_DeleteLoopWithoutFace(AX_ELEMENT* pzLoop)
{
    AX_ELEMENT* pzFace = nullptr;
    // A failed query returns before the null test, so a loop whose face is unknown is not taken
    // for one without a face.
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return 11;
    if (pzFace != nullptr)
        return 0;
    return ax_dellop(1, pzLoop) == 0 ? 0 : 12;
}

} // namespace

int sp_RemoveTemporaryLoopsWithoutFace(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("sp_RemoveTemporaryLoopsWithoutFace", 99, [&] {
        AX_CHECK(pzBody != 0);
        // Go on past a failing loop so that the others still go.
        if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_LOOP, st_DeleteLoopWithoutFace, 0) != 0)
            AX_RAISE("ax_DoForAllByTable");
        return 0;
    });
}
