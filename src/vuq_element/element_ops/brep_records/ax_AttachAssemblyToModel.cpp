/*
 * Keeps an assembly in the current model's list of top assemblies. The first function looks up the
 * assembly's parent in that list and appends only when there is none, so calling it again leaves
 * the list alone. The second asks how many instances show the assembly and calls the first only
 * when the count is zero.
 */
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyToModel.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_AttachAssemblyToModel(AX_ELEMENT* pzAssembly)
{
    static const char* const acName = "ax_AttachAssemblyToModel";
    AX_ELEMENT* pzParent = nullptr;
    if (pzAssembly == nullptr || ax_GetParentElement(pzAssembly, AX_LIST_MODEL_ASSEMBLY, &pzParent) != 0)
        return ax_Fail(acName, 1, "ax_GetParentElement");
    if (pzParent != nullptr)
        return 0;
    if (ax_PushBack(pzAssembly, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_ASSEMBLY) != 0)
        return ax_Fail(acName, 2, "ax_PushBack");
    return 0;
}

int ax_AttachAssemblyToModelIfNeeded(AX_ELEMENT* pzAssembly, int* pbAttached)
{
    static const char* const acName = "ax_AttachAssemblyToModelIfNeeded";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAssembly == nullptr)
            AX_RAISE("pzAssm");
        // Cleared before the query, so a failure further down leaves 0; a null assembly fails
        // earlier and leaves the flag untouched.
        if (pbAttached != nullptr)
            *pbAttached = 0;
        int nUser = 0;
        if (ax_GetAssemblyTransformedInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &nUser, nullptr) != 0)
            AX_RAISE("ax_GetAssemblyTransformedInstance");
        if (nUser != 0)
            return 0;
        if (ax_AttachAssemblyToModel(pzAssembly) != 0)
            AX_RAISE("ax_AttachAssemblyToModel");
        // Also 1 when the assembly was in the list already, since ax_AttachAssemblyToModel returns
        // 0 in both cases.
        if (pbAttached != nullptr)
            *pbAttached = 1;
        return 0;
    });
}
