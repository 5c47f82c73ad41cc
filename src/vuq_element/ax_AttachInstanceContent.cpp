/*
 * Hangs a body or an assembly under an instance by putting the instance into the content's own
 * instance list. The content's type picks the list, and another type ends with 99 before any list
 * changes.
 */
#include "vuq_element/ax_AttachInstanceContent.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_AttachInstanceContent(AX_ELEMENT* pzInstance, AX_ELEMENT* pzContent)
{
    static const char* const acName = "ax_AttachInstanceContent";
    if (pzInstance == nullptr || pzContent == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    if (pzContent->m_eTypeSelf == AX_TYPE_BODY) {
        if (ax_PushBack(pzInstance, pzContent, AX_LIST_BODY_ASMINST) != 0)
            return ax_Fail(acName, 10, "ax_PushBack");
        return 0;
    }
    if (pzContent->m_eTypeSelf != AX_TYPE_ASSEMBLY)
        return ax_Fail(acName, 99, "Invalid Content Type");
    if (ax_PushBack(pzInstance, pzContent, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST) != 0)
        return ax_Fail(acName, 11, "ax_PushBack");
    // The assembly is placed now, so it leaves the model's top assemblies; a body needs no such
    // step.
    int fEmpty = 0;
    if (ax_RemoveFromList(pzContent, AX_LIST_MODEL_ASSEMBLY, &fEmpty) != 0)
        return ax_Fail(acName, 2, "ax_RemoveFromList");
    return 0;
}
