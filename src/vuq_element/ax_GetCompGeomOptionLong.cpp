/*
 * Looks up one numeric option of the current model: it finds the option attribute, reads the
 * keyword's text and converts it to an integer. *piValue is written only on success, so a caller
 * can preset a default and keep it when -2 comes back.
 */
#include "vuq_element/ax_GetCompGeomOptionLong.h"

#include "vuq_element/ax_AddAttributeProperty.h"
#include "vuq_element/ax_GetAllAttribute.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

int ax_GetCompGeomOptionLong(const char* acKeyword, int32_t* piValue)
{
    static const char* const acName = "ax_GetCompGeomOptionLong";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_ASSERT(acKeyword != nullptr && piValue != nullptr);
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return -2;
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        if (ax_GetAllAttributeTypeOwner(pzModel, AX_ATTR_TYPE_COMP_GEOM_OPTION, &nAttr, &apzAttr) != 0)
            return -2;
        AX_ELEMENT* pzOption = nullptr;
        // Takes the first entry that is not null and stops there.
        for (int i = 0; i < nAttr && pzOption == nullptr; ++i)
            pzOption = apzAttr[i];
        // Frees just the array; the attribute it listed is still used below.
        if (apzAttr != nullptr)
            ax_free(reinterpret_cast<void**>(&apzAttr));
        if (pzOption == nullptr)
            return -2;
        char acValue[257] = {0};
        int bFound = 0;
        if (ax_GetAttributeOnePropertyValue(pzOption, acKeyword, static_cast<int>(sizeof(acValue)), &bFound,
                                            acValue) != 0 ||
            !bFound)
            return -2;
        int32_t iValue = 0;
        // Eleven characters hold the longest 32-bit value, "-2147483648". Text after the number is
        // ignored, so "12abc" reads as 12.
        if (mog_sscanf(acValue, "%11d", &iValue) != 1)
            return ax_Fail(acName, 1, "not a number");
        *piValue = iValue;
        return 0;
    });
}
