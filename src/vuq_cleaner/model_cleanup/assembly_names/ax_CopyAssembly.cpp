/*
 * Copies an assembly in two passes. The version-2 side comes first: a new assembly without
 * children is created under the source's name, given the non-assembly attributes and, on request,
 * a copy of the child instances. The format-3 side follows inside a guard, with the component
 * properties in any case and the attribute owner's attributes on request. The copy is shallow: the
 * new instances show the same bodies and assemblies as the old ones. A failure from the children
 * onward returns its code with *ppzNew already set, so the caller then holds a partly filled
 * assembly.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyAssembly.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/heal_helper/ax_UnshareAssembly.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

int ax_CopyAssembly(AX_ELEMENT* pzAssembly, int bCopyChildren, AX_ELEMENT** ppzNew, int bCopyAttributes)
{
    static const char* const NAME = "ax_CopyAssembly";
    if (ppzNew == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *ppzNew = nullptr;
    _AX_ASSEMBLY* pzSource = reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly);
    // Version-2 assembly names hold at most 80 bytes.
    char acName[81] = {0};
    if (ax_GetAssemblyName(pzSource, static_cast<int>(sizeof acName), nullptr, acName) != 0)
        return ax_Fail(NAME, 2, "ax_GetAssemblyName");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CreateAssembly(-1, 0, nullptr, acName, &pzNew) != 0)
        return ax_Fail(NAME, 3, "ax_CreateAssembly");
    if (ax_CopyNonAssemblyAttribute(pzAssembly, pzNew) != 0)
        return ax_Fail(NAME, 4, "ax_CopyNonAssemblyAttribute");
    *ppzNew = pzNew;
    if (bCopyChildren != 0) {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        if (ax_GetAssemblyChildInstance(pzSource, &n, &ppz) != 0)
            return ax_Fail(NAME, 11, "ax_GetAssemblyChildInstance");
        for (AX_ELEMENT* pzInstance : st_Take(n, ppz)) {
            unsigned char ucType = 0;
            AX_ELEMENT* pzContent = nullptr;
            if (ax_GetInstanceContent(pzInstance, &ucType, &pzContent) != 0)
                return ax_Fail(NAME, 12, "ax_GetContent");
            // The content is passed on as it is, so a sub-assembly below is shared by both parents
            // and not copied in turn.
            if (ax_CopyInstance(-1, pzInstance, pzNew, pzContent, nullptr) != 0)
                return ax_Fail(NAME, 13, "ax_CopyInstance");
        }
    }
    // AX_RAISE leaves the lambda by an exception, which the guard turns into 99.
    return KXU_GUARD_RC(NAME, 99, [&] {
        mox::KxmSmartPtr<mox::KxmComponent> pzFromComp, pzToComp;
        if (ax_GetAssemblyQox3Component(pzSource, &pzFromComp) != 0 ||
            ax_GetAssemblyQox3Component(reinterpret_cast<_AX_ASSEMBLY*>(pzNew), &pzToComp) != 0)
            AX_RAISE("ax_GetAssemblyQox3Component");
        pzToComp->CopyPropertiesFrom(pzFromComp);
        if (bCopyAttributes != 0) {
            mox::KxmSmartPtr<mox::KxmElementOwner> pzFromOwner, pzToOwner;
            // An owner that is null counts as a failure here, since the attributes were asked for
            // and would otherwise be dropped in silence.
            if (ax_GetAttrOwnerQox3AttributeOwner(pzAssembly, &pzFromOwner) != 0 ||
                ax_GetAttrOwnerQox3AttributeOwner(pzNew, &pzToOwner) != 0 || pzFromOwner.IsNull() ||
                pzToOwner.IsNull())
                AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
            mox::KxmElementMap zMap;
            pzToOwner->CopyAllAttributeFrom(pzFromOwner, &zMap);
        }
        return 0;
    });
}
