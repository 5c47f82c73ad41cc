/*
 * Connects ax_MaintainDirectionFlag, which works on one face, to the list walks over the faces of
 * a body and over the bodies of the model.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MaintainDirectionFlagAll.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/edge_sequence/ax_MaintainDirectionFlag.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_MaintainDirectionFlagOfFace(AX_ELEMENT* pzFace)
{
    // The walk calls back with the element alone, so the changed flag ends here and just the
    // return code goes on.
    int bChanged = 0;
    return ax_MaintainDirectionFlag(pzFace, &bChanged);
}

} // namespace

int ax_MaintainDirectionFlagInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_MaintainDirectionFlagInBody", 1, "NULL pointer");
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_MaintainDirectionFlagOfFace, 0, 0, 100);
}

int ax_MaintainDirectionFlagAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MaintainDirectionFlagInBody, 0);
}
