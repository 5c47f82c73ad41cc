/*
 * Runs the shared removal loop of st_RemoveIsoGroups over the groups that
 * ax_GetAllBodyGroupInModel collects.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveModelIsoGroup.h"

#include "vuq_cleaner/topology_repair/ax_RemoveIsoGroup.h"
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"

int ax_RemoveModelIsoGroup()
{
    return st_RemoveIsoGroups("ax_RemoveModelIsoGroup", "ax_GetAllBodyGroupInModel", ax_GetAllBodyGroupInModel);
}
