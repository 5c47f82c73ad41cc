/*
 * Deletes all attributes in an assembly's attribute list by passing a small deleting callback to
 * the general list walk.
 */
#include "vuq_element/element_ops/brep_records/st_RemoveAllAttributes.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

int st_DeleteOne(AX_ELEMENT* pzAttribute)
{
    return ax_delatr(&pzAttribute);
}

} // namespace

int st_RemoveAllAttributes(AX_ELEMENT* pzAssembly)
{
    return ax_DoForAllByTable(pzAssembly, AX_LIST_ASSEMBLY_ATTRIBUTE, st_DeleteOne, 0);
}
