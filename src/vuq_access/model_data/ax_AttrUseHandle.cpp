/*
 * Turns a relation into the element head embedded in it and back, so nothing is allocated or freed
 * here.
 */
#include "vuq_access/model_data/ax_AttrUseHandle.h"

#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"

AX_ELEMENT* ax_GetAttrUseHandleOfRelation(mox::KxmGenericRUHListRelation* pzRelation)
{
    if (pzRelation == nullptr)
        return nullptr;
    return reinterpret_cast<AX_ELEMENT*>(pzRelation->GetHeadInfoForVuqInternalUse());
}

mox::KxmGenericRUHListRelation* ax_GetRelationOfAttrUseHandle(AX_ELEMENT* pzAttrUse)
{
    if (pzAttrUse == nullptr)
        return nullptr;
    // The code is tested before the conversion, which would otherwise take a foreign head for a
    // relation.
    const uint8_t eTypeSelf = pzAttrUse->m_eTypeSelf;
    KXU_ASSERT(eTypeSelf == AX_TYPE_ATTRUSE);
    return mox::KxmGenericRUHListRelation::FromHeadInfoForVuqInternalUse(&pzAttrUse->m_eTypeSelf);
}
