/*
 * Runs the shared same-name step with a null second argument, meaning no length limits, and
 * reports exceptions as 99.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidSameNameComponent.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_AvoidSameNameObject.h"

#include "mox_utility/base/KxuGuard.h"

int q3_AvoidSameNameComponent(int iFlags)
{
    return KXU_GUARD_RC("q3_AvoidSameNameComponent", 99, [&] {
        st_AvoidSameNameObject(iFlags, nullptr);
        return 0;
    });
}
