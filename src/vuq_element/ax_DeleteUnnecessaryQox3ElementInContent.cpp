/*
 * Checks only that the content is a body or an assembly and changes nothing; null or another type
 * takes the error path of the guard.
 */
#include "vuq_element/ax_DeleteUnnecessaryQox3ElementInContent.h"

#include "vuq_access/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"

int ax_DeleteUnnecessaryQox3ElementInContent(AX_ELEMENT* pzContent)
{
    return KXU_GUARD_RC("ax_DeleteUnnecessaryQox3ElementInContent", 99, [&] {
        AX_CHECK(pzContent != 0);
        if (pzContent->m_eTypeSelf != AX_TYPE_BODY && pzContent->m_eTypeSelf != AX_TYPE_ASSEMBLY)
            AX_RAISE("not supported type");
        return 0;
    });
}
