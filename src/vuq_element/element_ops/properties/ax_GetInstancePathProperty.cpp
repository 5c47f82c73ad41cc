/*
 * Reads the properties of an instance path with the same call that reads those of an attribute.
 * The lookup by name fetches all pairs, takes the first match and then frees both arrays.
 */
#include "vuq_element/element_ops/properties/ax_GetInstancePathProperty.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstring>

int ax_GetInstancePathAllProperty(AX_ELEMENT* pzPath, int* pnCount, char*** pppName, char*** pppValue)
{
    return ax_GetAttributeAllProperty(pzPath, pnCount, pppName, pppValue);
}

int ax_GetInstancePathProperty(AX_ELEMENT* pzPath, const char* acName, int* pbFound, char* acValue, int nValue)
{
    static const char* const acFn = "ax_GetInstancePathProperty";
    return KXU_GUARD_RC(acFn, 99, [&] {
        if (pbFound == nullptr)
            return ax_Fail(acFn, 1, "NULL output");
        *pbFound = 0;
        int n = 0;
        char** ppName = nullptr;
        char** ppValue = nullptr;
        if (ax_GetAttributeAllProperty(pzPath, &n, &ppName, &ppValue) != 0)
            return ax_Fail(acFn, 11, "ax_GetAttributeAllProperty");
        for (int i = 0; i < n && ppName != nullptr && ppValue != nullptr; ++i) {
            // A null name matches nothing: the call returns 0 with the found flag still 0.
            if (acName == nullptr || std::strcmp(ppName[i], acName) != 0)
                continue;
            // The buffer is optional, so a caller can ask only whether the name exists.
            if (acValue != nullptr && nValue > 0) {
                // For nValue 10 the limit is 9, and the zero goes to index 9; for nValue 1000 it
                // is 256. The check for nValue > 0 keeps the subtraction from wrapping round.
                const size_t nLimit = std::min(static_cast<size_t>(AX_INSTANCE_PATH_VALUE_LENGTH),
                                               static_cast<size_t>(nValue) - 1);
                const size_t nCopy = std::min(std::strlen(ppValue[i]), nLimit);
                std::memcpy(acValue, ppValue[i], nCopy);
                acValue[nCopy] = '\0';
            }
            *pbFound = 1;
            break;
        }
        // The loop is left with break and not with return, so a match also gets here and both
        // arrays are freed.
        ax_FreePointerArray(n, reinterpret_cast<void***>(&ppName));
        ax_FreePointerArray(n, reinterpret_cast<void***>(&ppValue));
        return 0;
    });
}
