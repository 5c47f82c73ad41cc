/*
 * Copies the single "FE_NAME" text of a group into memory of its own, because the property list it
 * is read from is freed before returning.
 */
#include "vuq_element/element_ops/assembly_compare/ax_GetFeatureGroupName.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstring>

int ax_GetFeatureGroupName(AX_ELEMENT* pzGroup, char** pacName)
{
    static const char* const acName = "ax_GetFeatureGroupName";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pacName == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *pacName = nullptr;
        int nText = 0;
        char** aacText = nullptr;
        if (ax_GetAttributeOneProperty(pzGroup, "FE_NAME", &nText, &aacText) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeOneProperty");
        int iRc = 0;
        if (nText != 1 || aacText == nullptr || aacText[0] == nullptr) {
            // Recorded rather than returned, so that the text list is still freed at the end.
            iRc = ax_Fail(acName, 12, "Invalid number of properties set");
        } else {
            // Counts the terminating zero: a name of 4 characters takes 5 bytes.
            const size_t n = std::strlen(aacText[0]) + 1;
            void* pv = nullptr;
            if (ax_calloc(n, 1, &pv) != 0 || pv == nullptr)
                iRc = ax_Fail(acName, 99, "ax_calloc");
            else {
                std::memcpy(pv, aacText[0], n);
                *pacName = static_cast<char*>(pv);
            }
        }
        // Reached after success and after the failures above; the list may be null when no text
        // was found.
        if (aacText != nullptr)
            ax_FreePointerArray(nText, reinterpret_cast<void***>(&aacText));
        return iRc;
    });
}
