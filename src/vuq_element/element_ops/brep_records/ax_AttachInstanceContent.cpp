/*
 * Reads the content's type and appends the instance to the list that belongs to it, and takes a
 * shown assembly off the model's list.
 */
#include "vuq_element/element_ops/brep_records/ax_AttachInstanceContent.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_AttachInstanceContent(AX_ELEMENT* pzInstance, AX_ELEMENT* pzContent)
{
    static const char* const acName = "ax_AttachInstanceContent";
    char cType = 0;
    if (pzInstance == nullptr || ax_GetElementType(pzContent, &cType) != 0)
        return ax_Fail(acName, 1, "ax_GetElementType");
    // Widened through unsigned char, so a type code of 128 or more does not turn negative where
    // char is signed.
    const int iType = static_cast<unsigned char>(cType);
    if (iType == AX_TYPE_BODY) {
        if (ax_PushBack(pzInstance, pzContent, AX_LIST_BODY_ASMINST) != 0)
            return ax_Fail(acName, 10, "ax_PushBack");
        return 0;
    }
    if (iType != AX_TYPE_ASSEMBLY) {
        ax_ErrorPush(acName, 0, "Invalid Content Type", __FILE__, __LINE__);
        return 99;
    }
    // Appended first: a failure here leaves the assembly a top assembly, so it does not drop out
    // of both lists.
    if (ax_PushBack(pzInstance, pzContent, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST) != 0)
        return ax_Fail(acName, 11, "ax_PushBack");
    int fEmpty = 0;
    if (ax_RemoveFromList(pzContent, AX_LIST_MODEL_ASSEMBLY, &fEmpty) != 0)
        return ax_Fail(acName, 2, "ax_RemoveFromList");
    return 0;
}
