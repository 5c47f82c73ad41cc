/*
 * Checks the arguments, prepares the current model and then ends with a raise that the guard turns
 * into 99. The two assign calls take no argument: they work on the current model, while pzModel is
 * only tested for null.
 */
#include "vuq_file/ax_WriteQox3MvqWithVersion.h"

#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_Raise.h"
#include "vuq_element/ax_AssignHealingOptionInModel.h"
#include "vuq_element/ax_AssignPropertiesToQox3Element.h"
#include "vuq_env/ax_GetModel.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

int ax_WriteQox3MvqWithVersion(mox::KxmModelSession* pzModel, const char* pcFileName, const KutVersionInfo& zVersion)
{
    return KXU_GUARD_RC("ax_WriteQox3MvqWithVersion", 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(pcFileName != 0);
        if (ax_AssignHealingOptionInModelIfNotExist() != 0)
            AX_RAISE("ax_AssignHealingOptionInModelIfNotExist");
        if (ax_AssignPropertiesToQox3Element() != 0)
            AX_RAISE("ax_AssignPropertiesToQox3Element");
        // Only the success of this call matters here: a model whose product id cannot be read ends
        // the write with this error.
        int32_t iProductId = 0;
        if (ax_GetModelProductId(ax_GetModel(), &iProductId) != 0)
            AX_RAISE("ax_GetModelProductId");
        // Reporting success here would leave the caller without its file.
        AX_RAISE("MVQ package writing is not available");
        return 0;
    });
}
