/*
 * Leads from a legacy element to the object-model element that answers for its part properties,
 * and reads one such property through a getter the caller supplies. The owner is chosen by the
 * element's type code. st_GetPartProperty folds a null owner and a property that doesn't exist
 * into the same -1, while exceptions from the lookup end in its guard.
 */
#include "vuq_element/st_PartPropertyOwner.h"

#include "vuq_access/ax_AssemblyData.h"
#include "vuq_access/ax_ElementType.h"
#include "vuq_element/q3_GetModel.h"
#include "vuq_element/q3_Navigation.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

// The kinds differ in what counts as no owner. A body without a comp rep gives null, but a failed
// comp rep lookup throws; for an assembly a failed lookup gives null as well.
mox::KxmSmartPtr<mox::KxmElement> st_GetPartPropertyOwner(AX_ELEMENT* pzElement)
{
    KXU_ASSERT(pzElement != 0);
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
    if (cType == AX_TYPE_BODY) {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzElement), &pzRep) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
        if (pzRep.IsNull())
            return nullptr;
        mox::KxmComponent* pzComponent = nullptr;
        // Only a positive code is an error here. With a negative one the component is returned as
        // the call left it, which may be null.
        if (q3_GetCompRepOwnerComponent(pzRep.Get(), &pzComponent) > 0)
            throw KxuRuntimeErrorWithMsg("q3_GetCompRepOwnerComponent", __FILE__, __LINE__);
        return mox::KxmSmartPtr<mox::KxmElement>(pzComponent);
    }
    if (cType == AX_TYPE_ASSEMBLY) {
        mox::KxmSmartPtr<mox::KxmComponent> pzComponent;
        if (ax_GetAssemblyQox3Component(static_cast<_AX_ASSEMBLY*>(pzElement), &pzComponent) != 0)
            return nullptr;
        return mox::KxmSmartPtr<mox::KxmElement>(pzComponent);
    }
    if (cType == AX_TYPE_MODEL) {
        mox::KxmModelSession* pzSession = nullptr;
        mox::KxmElement* pzOwner = nullptr;
        if (q3_GetModel(static_cast<_AX_MODEL*>(pzElement), &pzSession) != 0 ||
            q3_GetModelAttributeOwner(pzSession, &pzOwner) > 0)
            throw KxuRuntimeErrorWithMsg("q3_GetModelAttributeOwner", __FILE__, __LINE__);
        return mox::KxmSmartPtr<mox::KxmElement>(pzOwner);
    }
    throw KxuRuntimeErrorWithMsg("Illegal element to get part_property", __FILE__, __LINE__);
}

// The getter writes to a local buffer, so acText stays untouched unless the property exists.
int st_GetPartProperty(const char* acName, AX_ELEMENT* pzElement, ST_PART_PROPERTY_GETTER pfGet, char* acText)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(acText != 0);
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = st_GetPartPropertyOwner(pzElement);
        if (pzOwner.IsNull())
            return -1;
        char acValue[mox::MOG_PART_PROPERTY_VALUE_SIZE] = {0};
        bool bExist = false;
        pfGet(pzOwner, acValue, &bExist);
        if (!bExist)
            return -1;
        // The whole buffer is copied, not just the text up to its terminator, so acText must have
        // room for MOG_PART_PROPERTY_VALUE_SIZE bytes even for a short value.
        std::memcpy(acText, acValue, sizeof(acValue));
        return 0;
    });
}
