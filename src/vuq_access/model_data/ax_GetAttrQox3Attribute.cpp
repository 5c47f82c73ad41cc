#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

int ax_GetAttrQox3Attribute(AX_ELEMENT* pzAttr, mox::KxmSmartPtr<mox::KxmAttribute>* ppzQox3Attr)
{
    return KXU_GUARD_RC("ax_GetAttrQox3Attribute", 99, [&] {
        KXU_ASSERT(pzAttr != 0);
        KXU_ASSERT(ppzQox3Attr != 0);
        *ppzQox3Attr = nullptr;
        mox::KxmAttribute* pzAttribute = st_access::ObjectOfHandle<mox::KxmAttribute>(pzAttr, AX_TYPE_ATTRIBUTE);
        if (pzAttribute == nullptr)
            AX_RAISE("Invalid attribute");
        *ppzQox3Attr = pzAttribute;
        return 0;
    });
}
