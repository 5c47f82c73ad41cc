/*
 * Passes the string to the current model inside a guard, which turns a null string or a refusal
 * into 99; an empty string passes the check.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SetNameStringToAvoid.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuGuard.h"

int ax_SetNameStringToAvoid(const char* pcStr)
{
    return KXU_GUARD_RC("ax_SetNameStringToAvoid", 99, [&] {
        AX_CHECK(pcStr != 0);
        if (ax_SetModelNameToAvoid(ax_GetModel(), pcStr) != 0)
            AX_RAISE("ax_SetModelNameToAvoid");
        return 0;
    });
}
