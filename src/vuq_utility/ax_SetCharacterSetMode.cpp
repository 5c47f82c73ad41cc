/*
 * Passes reads and writes of the character-set mode on to KxuString; the guard around each call
 * makes 99 the result of a failure, including the assertion on a null output pointer.
 */
#include "vuq_utility/ax_SetCharacterSetMode.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

int ax_GetCharacterSetMode(KxuCharSetMode* peCharSet)
{
    return KXU_GUARD_RC("ax_GetCharacterSetMode", 99, [&] {
        KXU_ASSERT(peCharSet != 0);
        *peCharSet = KxuString::GetCurrentCharSetMode();
        return 0;
    });
}

int ax_SetCharacterSetMode(KxuCharSetMode eCharSet)
{
    return KXU_GUARD_RC("ax_SetCharacterSetMode", 99, [&] {
        KxuString::SetCurrentCharSetModeForVuqInternalUse(eCharSet);
        return 0;
    });
}
