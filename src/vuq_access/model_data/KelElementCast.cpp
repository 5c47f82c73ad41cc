#include "vuq_access/model_data/KelElementCast.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

using mox::KxmElement;
using mox::KxmSmartPtr;

KxmSmartPtr<mox::KxmAttribute> KelElementCast::GetQox3Attribute(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD("KelElementCast::GetQox3Attribute", [&] {
        KxmSmartPtr<mox::KxmAttribute> pzAttribute;
        if (pzAttr != nullptr && ax_GetAttrQox3Attribute(pzAttr, &pzAttribute) != 0)
            AX_RAISE("ax_GetAttrQox3Attribute");
        return pzAttribute;
    });
}

AX_ELEMENT* KelElementCast::GetQox2Attribute(const KxmSmartPtr<mox::KxmAttribute>& pzAttribute)
{
    return KXU_GUARD("KelElementCast::GetQox2Attribute", [&]() -> AX_ELEMENT* {
        if (pzAttribute.IsNull())
            return nullptr;
        return ax_HandleOfHeader(pzAttribute.GetObjectHeader());
    });
}

_AX_BODY* KelElementCast::GetQox2Body(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    return KXU_GUARD("KelElementCast::GetQox2Body", [&]() -> _AX_BODY* {
        if (pzCompRep.IsNull())
            return nullptr;
        return static_cast<_AX_BODY*>(pzCompRep->GetBodyForVuqInternalUse());
    });
}

KxmSmartPtr<KxmElement> KelElementCast::GetQox3AssemblyElement(AX_ELEMENT* pzElement)
{
    return KXU_GUARD("KelElementCast::GetQox3AssemblyElement", [&] {
        KxmSmartPtr<KxmElement> pzResult;
        if (pzElement == nullptr)
            return pzResult;
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        switch (static_cast<uint8_t>(cType)) {
        case AX_TYPE_BODY: {
            KxmSmartPtr<mox::KxmBody> pzBody;
            if (ax_GetBodyKxmBody(static_cast<_AX_BODY*>(pzElement), &pzBody) != 0)
                AX_RAISE("ax_GetBodyKxmBody");
            pzResult = pzBody;
            break;
        }
        case AX_TYPE_ASSEMBLY: {
            KxmSmartPtr<mox::KxmAssembly> pzAssembly;
            if (ax_GetAssemblyKxmAssembly(static_cast<_AX_ASSEMBLY*>(pzElement), &pzAssembly) != 0)
                AX_RAISE("ax_GetAssemblyKxmAssembly");
            pzResult = pzAssembly;
            break;
        }
        case AX_TYPE_ASMINST:
            // The handle is the instance's own header.
            pzResult = mox::MogDynamicCastImpl<mox::KxmAsmInst>(ax_HeaderOfHandle(pzElement)->GetObject());
            break;
        default:
            break;
        }
        return pzResult;
    });
}

AX_ELEMENT* KelElementCast::GetQox2AssemblyElement(const KxmSmartPtr<KxmElement>& pzElement)
{
    return KXU_GUARD("KelElementCast::GetQox2AssemblyElement", [&]() -> AX_ELEMENT* {
        if (pzElement.IsNull())
            return nullptr;
        mox::KxmObjectHeader* pzObjectHeader = pzElement->GetObjectHeader();
        KXU_ASSERT(pzObjectHeader != 0);
        switch (pzObjectHeader->GetTypeCode()) {
        case AX_TYPE_BODY:
            return ax_GetKxmBodyRecord(mox::MogDynamicCastImpl<mox::KxmBody>(pzElement.Get()));
        case AX_TYPE_ASSEMBLY:
            return ax_GetKxmAssemblyRecord(mox::MogDynamicCastImpl<mox::KxmAssembly>(pzElement.Get()));
        case AX_TYPE_ASMINST:
            return ax_HandleOfHeader(pzObjectHeader);
        default:
            return nullptr;
        }
    });
}

} // namespace vuq
