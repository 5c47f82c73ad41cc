#include "vuq_list/ax_ElementType.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

using mox::KxmElement;
using mox::KxmObjectHeader;

bool ax_IsObjectHeaderType(int iType)
{
    return (iType >= AX_TYPE_VERTEX && iType <= AX_TYPE_VOLUME) || iType == AX_TYPE_ATTRIBUTE ||
           iType == AX_TYPE_ASMINST || iType == AX_TYPE_NONE;
}

int ax_GetElementType(const void* pzElement, char* pcType)
{
    if (pzElement == nullptr) {
        ax_ErrorPush("ax_GetElementType", 1, "Illegal input(elmp)", __FILE__, __LINE__);
        return 1;
    }
    if (pcType == nullptr) {
        ax_ErrorPush("ax_GetElementType", 2, "Illegal input(type)", __FILE__, __LINE__);
        return 2;
    }
    *pcType = static_cast<char>(static_cast<const AX_ELEMENT*>(pzElement)->m_eTypeSelf);
    return 0;
}

int ax_getidx(const void* pzElement, int32_t* piId)
{
    if (pzElement == nullptr || piId == nullptr)
        return 1;
    const int iType = static_cast<const AX_ELEMENT*>(pzElement)->m_eTypeSelf;
    if (ax_IsPlainRecordType(iType)) {
        *piId = static_cast<const AX_RECORD_HEAD*>(static_cast<const AX_ELEMENT*>(pzElement))->iId;
        return 0;
    }
    if (iType == AX_TYPE_ATTRUSE) {
        *piId = 0;
        return 0;
    }
    return KXU_GUARD_RC("ax_getidx", 1, [&] {
        const KxmObjectHeader* pzHeader = static_cast<const KxmObjectHeader*>(pzElement);
        const KxmElement* pzObject = mox::MogDynamicCastImpl<KxmElement>(pzHeader->GetObject());
        if (pzObject == nullptr)
            return 1;
        *piId = pzObject->GetElementId();
        return 0;
    });
}
