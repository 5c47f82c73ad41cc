/*
 * Looks up a named text of an element and returns it in a buffer of the caller or as a new text.
 * Both forms resolve the handle to its owner first and empty the output before that, so a failure
 * or a missing key never leaves an old value there.
 */
#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_attribute/MogGetElementProperty.h"
#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>

int ax_GetElementProperty(AX_ELEMENT* pzElement, const char* acKey, char* acValue)
{
    return KXU_GUARD_RC("ax_GetElementProperty", 99, [&] {
        KXU_ASSERT(acValue != 0);
        acValue[0] = '\0';
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = vuq::KacElementCast::GetElementForAttrUse(pzElement, true);
        char acLabel[mox::MOG_ELEMENT_PROPERTY_LABEL_SIZE] = {0};
        bool bFound = false;
        mox::MogGetElementProperty(pzOwner, acKey, acLabel, &bFound);
        if (!bFound)
            return -1;
        // The bound keeps the last byte free, so there is room for the terminating zero.
        const size_t nText = strnlen(acLabel, sizeof(acLabel) - 1);
        std::memcpy(acValue, acLabel, nText);
        acValue[nText] = '\0';
        return 0;
    });
}

int ax_GetElementProperty2(AX_ELEMENT* pzElement, const char* acKey, char** ppValue)
{
    return KXU_GUARD_RC("ax_GetElementProperty2", 99, [&] {
        KXU_ASSERT(ppValue != 0);
        *ppValue = nullptr;
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = vuq::KacElementCast::GetElementForAttrUse(pzElement, true);
        char* pcLabel = nullptr;
        bool bFound = false;
        mox::MogGetElementProperty2(pzOwner, acKey, &pcLabel, &bFound);
        if (!bFound) {
            // Frees whatever the lookup may have left when nothing was found; when it is found,
            // the text passes to the caller instead.
            MogFreeMemory(&pcLabel);
            return -1;
        }
        *ppValue = pcLabel;
        return 0;
    });
}
