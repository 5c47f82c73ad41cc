/*
 * Deletes loops without extent from a face, choosing the test by the loop's type: a geometric
 * check for one type, a uv-curve count for another. The body form runs the face function over the
 * body's faces, and the model form runs the body form over the loaded bodies.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedLoopAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/heal_helper/ax_ReverseEdge.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { LOOP_TYPE_CHECKED = 1, LOOP_TYPE_UNSET = -1 };

}  // namespace

int ax_RemoveDegeneratedLoopInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_RemoveDegeneratedLoopInFace";
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    // Count and list are taken once, before the first deletion, and the walk keeps to them. An
    // error return leaves the loops deleted so far deleted.
    for (int i = 0; i < nLoop; ++i) {
        AX_ELEMENT* pzLoop = zLoop[static_cast<size_t>(i)];
        int iType = 0;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            return ax_Fail(acName, 12, "ax_GetLoopType");
        if (iType == LOOP_TYPE_CHECKED) {
            int bDegen = 0;
            if (ax_CheckDegeneratedLoop(pzLoop, &bDegen) != 0)
                return ax_Fail(acName, 13, "ax_CheckDegeneratedLoop");
            // The deletion runs only for a degenerate loop, so code 14 always means that the
            // deletion itself failed.
            if (bDegen != 0 && ax_dellop(1, pzLoop) != 0)
                return ax_Fail(acName, 14, "ax_dellop");
        } else if (iType == LOOP_TYPE_UNSET) {
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()) != 0)
                return ax_Fail(acName, 15, "ax_GetLoopAllUVc");
            // An untyped loop with even one uv-curve stays, whatever its shape.
            if (nUvc == 0 && ax_dellop(1, pzLoop) != 0)
                return ax_Fail(acName, 16, "ax_dellop");
        }
    }
    return 0;
}

int ax_RemoveDegeneratedLoopInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_RemoveDegeneratedLoopInBody", 1, "NULL input");
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, ax_RemoveDegeneratedLoopInFace, 0, 0, 100);
}

int ax_RemoveDegeneratedLoopAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveDegeneratedLoopInBody, 0);
}
