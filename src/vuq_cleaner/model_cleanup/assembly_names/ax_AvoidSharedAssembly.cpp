/*
 * Walks the top assemblies of the current model and hands each to st_AvoidSharedUnderAsm, through
 * a callback that supplies the second argument the walk does not pass.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidSharedAssembly.h"

#include "vuq_element/heal_helper/ax_UnshareAssembly.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

int st_AvoidSharedUnderTopAssembly(AX_ELEMENT* pzAssembly)
{
    return st_AvoidSharedUnderAsm(pzAssembly, 1);
}

} // namespace

int ax_AvoidSharedAssembly()
{
    return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_ASSEMBLY,
                       st_AvoidSharedUnderTopAssembly, 0);
}
