/*
 * Calls ax_CnvOccTreeToV2AssemblyInModel under an exception guard, while a smart pointer keeps a
 * reference to the session until the conversion has returned.
 */
#include "vuq_element/conversion/q3_CnvOccTreeToV2AssemblyAll.h"

#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"

int q3_CnvOccTreeToV2AssemblyAll(mox::KxmModelSession* pzSession)
{
    return KXU_GUARD_RC("q3_CnvOccTreeToV2AssemblyAll", 99, [&] {
        // Held for the whole conversion.
        const mox::KxmModelSessionPtr pzHeld(pzSession);
        return ax_CnvOccTreeToV2AssemblyInModel(pzSession);
    });
}
