/*
 * Wraps the body and its group query in a lambda, so that the shared st_RemoveIsoGroups fetches
 * the groups itself, and repeats this for the loaded bodies.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveBodyIsoGroup.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/topology_repair/ax_RemoveIsoGroup.h"
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"

int ax_RemoveBodyIsoGroup(AX_ELEMENT* pzBody)
{
    return st_RemoveIsoGroups("ax_RemoveBodyIsoGroup", "ax_GetAllBodyGroupInBody",
                              [pzBody](int* pn, AX_ELEMENT*** papz) { return ax_GetAllBodyGroupInBody(pzBody, pn, papz); });
}

int ax_RemoveBodyIsoGroupAll()
{
    return st_ForEachLoadedBody(ax_RemoveBodyIsoGroup);
}
