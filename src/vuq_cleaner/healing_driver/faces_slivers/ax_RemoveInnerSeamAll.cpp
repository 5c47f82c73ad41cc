/*
 * Hands the inner seam removal of a single face to a list walker over one body, and that body walk
 * to a walker over the loaded bodies of the current model.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveInnerSeamAll.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_RemoveInnerSeamOfFace(AX_ELEMENT* pzFace)
{
    // Takes the removal's flag and is then dropped, so the walk learns the code only.
    int bRemoved = 0;
    return ax_RemoveInnerSeamInFace(&pzFace, &bRemoved, nullptr, nullptr);
}

}  // namespace

int ax_RemoveInnerSeamInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_RemoveInnerSeamInBody", 1, "NULL input");
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, st_RemoveInnerSeamOfFace, 0);
}

int ax_RemoveInnerSeamAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveInnerSeamInBody, 0);
}
