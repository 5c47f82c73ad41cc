/*
 * Fills a stack-allocated switch option with its initial values and passes it to the setter, whose
 * return code becomes the result.
 */
#include "vuq_env/environment/ax_ApplyDefaultSwitchOption.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_env/environment/ax_SetDefaultSwitch.h"

int ax_ApplyDefaultSwitchOption()
{
    return KXU_GUARD_RC("ax_ApplyDefaultSwitchOption", 99, [&] {
        AX_DEFAULT_SWITCH_OPTION zOption;
        ax_InitDefaultSwitchOption(&zOption);
        return ax_SetDefaultSwitchWithOption(&zOption);
    });
}
