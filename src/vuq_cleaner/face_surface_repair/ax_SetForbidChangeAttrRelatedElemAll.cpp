/*
 * Drives the per-face marking: the model entry hands the body entry to st_ForEachLoadedBody as a
 * callback, and the body entry walks the face list with ax_SetFaceForbidChangeAttrRelatedElem as
 * the visitor.
 */
#include "vuq_cleaner/face_surface_repair/ax_SetForbidChangeAttrRelatedElemAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_list/KliListType.h"

int ax_SetForbidChangeAttrRelatedElemAll()
{
    return st_ForEachLoadedBody(ax_SetForbidChangeAttrRelatedElemInBody);
}

int ax_SetForbidChangeAttrRelatedElemInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_SetForbidChangeAttrRelatedElemInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // A null body is refused with code 1 before any walk starts.
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAll",
                           ax_DoForAll(pzBody, AX_LIST_BODY_FACE, ax_SetFaceForbidChangeAttrRelatedElem, AX_WALK_GO_ON));
    });
}
