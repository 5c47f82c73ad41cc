/*
 * Runs the format-3 renaming with version 2, passing the flags on unchanged and turning an
 * exception into code 99.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidProhibitedNameOnWindows2.h"

#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidProhibitedNameOnWindows.h"

#include "mox_utility/base/KxuGuard.h"

int ax_AvoidProhibitedNameOnWindows2(int iFlags)
{
    return KXU_GUARD_RC("ax_AvoidProhibitedNameOnWindows2", 99, [&] {
        st_AvoidProhibitedNameOnWindows(iFlags, 2);
        return 0;
    });
}
