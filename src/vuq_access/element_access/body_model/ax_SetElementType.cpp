/*
 * Writes the type code of an element as one byte, so 257 would be stored as 1; a null handle is
 * refused.
 */
#include "vuq_access/element_access/body_model/ax_SetElementType.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

int ax_SetElementType(void* pzElement, int iType)
{
    if (pzElement == nullptr) {
        ax_ErrorPush("ax_SetElementType", 1, "Illegal input(elmp)", __FILE__, __LINE__);
        return 1;
    }
    static_cast<AX_ELEMENT*>(pzElement)->m_eTypeSelf = static_cast<uint8_t>(iType);
    return 0;
}
