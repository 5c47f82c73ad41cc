/*
 * Runs the one-volume step through the body walk and turns any nonzero walk result, an interrupt
 * included, into 12.
 */
#include "vuq_cleaner/healing_driver/check_repair/qv_CreateSkinOneGroup.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace
{

// The walk calls a function of the body alone, so this adapter supplies the fixed second argument.
int st_CreateSkinOneGroupWithProgress(AX_ELEMENT* pzBody)
{
    return qv_CreateSkinOneGroupInBody(pzBody, 1);
}

} // namespace

int qv_CreateSkinOneGroup()
{
    if (ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_CreateSkinOneGroupWithProgress, 0) != 0)
        return ax_Fail("qv_CreateSkinOneGroup", 12, "ax_DoForAllLoadedBodyInModel");
    return 0;
}
