/*
 * Compares an annotation's kind with the not-supported code. An element for which no kind is found
 * answers 0, the same as one of another kind, and only a failed read is an error.
 */
#include "vuq_element/q3_IsAnnNotSupported.h"

#include "vuq_element/q3_GetAnnType.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

int q3_IsAnnNotSupported(AX_ELEMENT* pzAn, int* pbYES)
{
    static const char* const acName = "q3_IsAnnNotSupported";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_ASSERT(pzAn && pbYES);
        *pbYES = 0;
        int iKind = 0;
        int bFound = 0;
        if (q3_GetAnnType(pzAn, &iKind, &bFound) != 0)
            return ax_Fail(acName, 1, "q3_IsAnnotation");
        *pbYES = bFound != 0 && iKind == Q3_ANN_KIND_NOT_SUPPORTED ? 1 : 0;
        return 0;
    });
}
