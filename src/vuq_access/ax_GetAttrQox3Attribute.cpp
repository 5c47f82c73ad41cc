#include "vuq_access/ax_GetAttrQox3Attribute.h"

#include "vuq_env/MogCreateObject.h"
#include "vuq_list/KliListServices.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

int ax_GetAttrQox3Attribute(AX_ELEMENT* pzAttr, mox::KxmSmartPtr<mox::KxmAttribute>* ppzQox3Attr)
{
    return KXU_GUARD_RC("ax_GetAttrQox3Attribute", 99, [&] {
        KXU_ASSERT(pzAttr != 0);
        KXU_ASSERT(ppzQox3Attr != 0);
        *ppzQox3Attr = nullptr;
        // Only an attribute's handle is an object header of an attribute;
        // the plain records must not be read as headers.
        if (pzAttr->m_eTypeSelf != AX_TYPE_ATTRIBUTE)
            return 0;
        const mox::KxmObjectPtr pzObject = kliObjectOfHandle(pzAttr);
        *ppzQox3Attr = mox::MogDynamicCastImpl<mox::KxmAttribute>(pzObject.Get());
        return 0;
    });
}
