/*
 * Takes one use of a vertex by an edge out of the vertex's list and frees it, with the vertex too
 * if wanted. The vertex is read from the use first, because the link is needed after the use has
 * left the list. Any failure raised on the way ends in the guard, which returns 99.
 */
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"

#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

namespace {
enum : int { AX_DLVXEG_FAILED = 99 };
}

int ax_dlvxeg2(AX_ELEMENT** ppzVxe, int bDeleteOrphan)
{
    return KXU_GUARD_RC("ax_dlvxeg2", static_cast<int>(AX_DLVXEG_FAILED), [&] {
        AX_CHECK(ppzVxe != 0);
        mox::KxmSmartPtr<mox::KxmBrepTVertex> pzUse =
            vuq::st_BrepOrRaise<mox::KxmBrepTVertex>(*ppzVxe, "pzVxe is not a vertex-edge use");
        AX_ELEMENT* pzVertex = vuq::st_HandleOf(pzUse->GetVertex());
        int fEmpty = 0;
        if (ax_RemoveFromList(*ppzVxe, AX_LIST_VERTEX_VXE, &fEmpty) != 0)
            AX_RAISE("ax_RemoveFromList");
        // With three uses on a vertex, the first two calls leave it alone and the third deletes
        // it.
        if (bDeleteOrphan && fEmpty && pzVertex != nullptr && ax_delvtx(&pzVertex) != 0)
            AX_RAISE("ax_delvtx");
        pzUse->DeleteElement();
        if (ax_FreeVtxEdg(ppzVxe) != 0)
            AX_RAISE("ax_FreeVtxEdg");
        *ppzVxe = nullptr;
        return 0;
    });
}

int ax_dlvxeg(AX_ELEMENT** ppzVxe)
{
    return ax_dlvxeg2(ppzVxe, 1);
}
