#include "vuq_element/heal_helper/ax_ReplaceContent.h"

#include "vuq_element/element_ops/brep_records/ax_AttachInstanceContent.h"
#include "vuq_element/heal_helper/ax_DetachContent.h"

#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { AX_INSTANCE_NO_CONTENT = -1 };

} // namespace

int ax_ReplaceContent(AX_ELEMENT* pzInstance, AX_ELEMENT* pzContent)
{
    static const char* const acName = "ax_ReplaceContent";
    char cType = 0;
    if (pzContent == nullptr || ax_GetElementType(pzContent, &cType) != 0)
        return ax_Fail(acName, AX_REPLACE_CONTENT_RC_INTERNAL, "ax_GetElementType");
    const int iType = static_cast<unsigned char>(cType);
    if (iType != AX_TYPE_BODY && iType != AX_TYPE_ASSEMBLY)
        return ax_Fail(acName, AX_REPLACE_CONTENT_RC_INTERNAL, "Invalid Content Type");
    // What the instance shows now, to give it back should the attach fail.
    unsigned char ucFormer = 0;
    AX_ELEMENT* pzFormer = nullptr;
    const int iFormer = ax_GetInstanceContent(pzInstance, &ucFormer, &pzFormer);
    if (iFormer != 0 && iFormer != AX_INSTANCE_NO_CONTENT)
        return ax_Fail(acName, AX_REPLACE_CONTENT_RC_DETACH, "ax_GetInstanceContent");
    if (ax_DetachContent(pzInstance) != 0)
        return ax_Fail(acName, AX_REPLACE_CONTENT_RC_DETACH, "ax_DetachContent");
    if (ax_AttachInstanceContent(pzInstance, pzContent) != 0) {
        // A half-made attach is taken off again before the former content
        // comes back.
        ax_DetachContent(pzInstance);
        if (iFormer == 0 && ax_AttachInstanceContent(pzInstance, pzFormer) != 0)
            (void)ax_Fail(acName, AX_REPLACE_CONTENT_RC_ATTACH, "ax_AttachInstanceContent (restore)");
        return ax_Fail(acName, AX_REPLACE_CONTENT_RC_ATTACH, "ax_AttachInstanceContent");
    }
    return 0;
}
