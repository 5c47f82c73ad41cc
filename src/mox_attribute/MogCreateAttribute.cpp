/*
 * Makes a new attribute of a given type in an element owner. MogCreateAttribute refuses the log
 * types before the owner is touched, lets the local helper create the attribute and set its type,
 * and then makes room for data records. The caller's pointer is released first and set last, so it
 * stays null when a step in between fails.
 */
#include "mox_attribute/MogCreateAttribute.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

enum : int32_t { st_RESERVED_DATA_COUNT = 5 };

void st_CreateQox3Attribute(int32_t iAttrType, const KxmSmartPtr<KxmElementOwner>& pzOwner,
                            KxmSmartPtr<KxmAttribute>* ppzAttr)
{
    KXU_GUARD("st_CreateQox3Attribute", [&] {
        KXU_ASSERT(ppzAttr != NULL);
        KXU_ASSERT(!pzOwner.IsNull());
        KxmSmartPtr<KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        KXU_ASSERT(!pzAttr.IsNull());
        pzAttr->SetAttributeType(iAttrType);
        *ppzAttr = pzAttr;
    });
}

} // namespace

void MogCreateAttribute(int32_t iAttrType, const KxmSmartPtr<KxmElementOwner>& pzOwner,
                        KxmSmartPtr<KxmAttribute>* ppzAttr)
{
    KXU_GUARD("MogCreateAttribute", [&] {
        KXU_ASSERT(ppzAttr != NULL);
        ppzAttr->Release();
        if (KxmEnumAttributeType(iAttrType).IsLogAttribute())
            KXU_THROW("invalid attr type");
        KxmSmartPtr<KxmAttribute> pzAttr;
        st_CreateQox3Attribute(iAttrType, pzOwner, &pzAttr);
        // An allocation that already has 5 records or more is left as it is.
        if (pzAttr->GetQox2DataAllocationLength() < st_RESERVED_DATA_COUNT)
            pzAttr->ReserveQox2Data(st_RESERVED_DATA_COUNT);
        *ppzAttr = pzAttr;
    });
}

} // namespace mox
