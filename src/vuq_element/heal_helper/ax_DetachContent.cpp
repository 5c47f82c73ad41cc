/*
 * Takes an instance out of the list of the body or assembly it shows. A body needs nothing more,
 * while an assembly may then have to become a top assembly, and the removal is undone if that
 * fails.
 */
#include "vuq_element/heal_helper/ax_DetachContent.h"

#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyToModel.h"

#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// ax_GetInstanceContent's answer for an instance that shows nothing.
enum : int { AX_INSTANCE_NO_CONTENT = -1 };

} // namespace

int ax_DetachContent(AX_ELEMENT* pzInstance)
{
    static const char* const acName = "ax_DetachContent";
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    const int iRc = ax_GetInstanceContent(pzInstance, &ucType, &pzContent);
    // Must come before the general check: this non-zero answer is a normal state, not an error.
    if (iRc == AX_INSTANCE_NO_CONTENT)
        return 0;
    if (iRc != 0)
        return ax_Fail(acName, AX_DETACH_CONTENT_RC_CONTENT, "ax_GetInstanceContent");
    // Required by ax_RemoveFromList but not read here.
    int fEmpty = 0;
    if (ucType == AX_TYPE_BODY) {
        if (ax_RemoveFromList(pzInstance, AX_LIST_BODY_ASMINST, &fEmpty) != 0)
            return ax_Fail(acName, AX_DETACH_CONTENT_RC_BODY, "ax_RemoveFromList");
        return 0;
    }
    if (ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST, &fEmpty) != 0)
        return ax_Fail(acName, AX_DETACH_CONTENT_RC_ASSEMBLY, "ax_RemoveFromList");
    // Runs after the removal, so that the instance just taken off no longer counts as showing the
    // assembly.
    if (ax_AttachAssemblyToModelIfNeeded(pzContent, nullptr) != 0) {
        // Neither shown nor top, the assembly would drop out of the
        // structure: the instance shows it again.
        if (ax_PushBack(pzInstance, pzContent, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST) != 0)
            (void)ax_Fail(acName, AX_DETACH_CONTENT_RC_ASSEMBLY, "ax_PushBack (restore)");
        // The code is the same whether or not the restore worked; a failed restore shows only in
        // the log.
        return ax_Fail(acName, AX_DETACH_CONTENT_RC_TOP, "ax_AttachAssemblyToModelIfNeeded");
    }
    return 0;
}
