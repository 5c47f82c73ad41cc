/*
 * Appends an instance to an assembly's list in a single step; a null on either side ends with the
 * same code 1 as a failed append.
 */
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_AttachAssemblyInstance(AX_ELEMENT* pzAssembly, AX_ELEMENT* pzInstance)
{
    static const char* const acName = "ax_AttachAssemblyInstance";
    if (pzAssembly == nullptr || pzInstance == nullptr || ax_PushBack(pzInstance, pzAssembly, AX_LIST_ASSEMBLY_ASMINST) != 0)
        return ax_Fail(acName, 1, "ax_PushBack");
    return 0;
}
