/*
 * Hands qv_CreateSkinGroupsInBody straight to the walk over the loaded bodies and passes the
 * walk's result on unchanged.
 */
#include "vuq_cleaner/healing_driver/check_repair/qv_CreateSkinGroupsAll.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"

int qv_CreateSkinGroupsAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), qv_CreateSkinGroupsInBody, 0);
}
