/*
 * Fetches the current model and reads its assembly list through the general element list reader,
 * turning each failure into its own return code.
 */
#include "vuq_access/ax_GetAllAssembly.h"

#include "vuq_env/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_GetAllAssembly(int* pnAssembly, AX_ELEMENT*** pppAssembly)
{
    static const char* const acName = "ax_GetAllAssembly";
    // Cleared before the checks, so that a return of 1 leaves null here too.
    if (pppAssembly != nullptr)
        *pppAssembly = nullptr;
    _AX_MODEL* pzModel = ax_GetModel();
    if (pnAssembly == nullptr || pzModel == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnAssembly = 0;
    if (ax_GetAllElement(pzModel, AX_LIST_MODEL_ASSEMBLY, pnAssembly, pppAssembly) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    return 0;
}
