/*
 * Strips bridges face by face from one body, or from the loaded bodies of the current model, the
 * model form passing the body form to its walk.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveBridgeAll.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_RemoveBridgeOfFace(AX_ELEMENT* pzFace)
{
    int bRemoved = 0;
    // The callee gets the address of the local pointer, so a change to it ends here.
    return ax_RemoveBridgeInFace(&pzFace, AX_BRIDGE_ANY, &bRemoved, nullptr, nullptr);
}

}  // namespace

int ax_RemoveBridgeInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_RemoveBridgeInBody", 1, "NULL input");
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, st_RemoveBridgeOfFace, 0);
}

int ax_RemoveBridgeAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveBridgeInBody, 0);
}
