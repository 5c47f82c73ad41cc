#include "mox_attribute/MogGetElmRelatedAttribute.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

const char* const s_acRelElem = "$RelElem";
const int32_t AX_USER_ATTR = 23;

// The model component's own attributes that carry no element.
void st_CollectModelAttributes(const KxmSmartPtr<KxmComponent>& pzComponent, int32_t iAttributeType,
                               std::vector<KxmSmartPtr<KxmAttribute>>& vecOut)
{
    std::vector<KxmSmartPtr<KxmAttribute>> vecOwn;
    pzComponent->GetAllAttributeOfType(iAttributeType, &vecOwn);
    for (const KxmSmartPtr<KxmAttribute>& pzAttr : vecOwn) {
        int32_t nElement = 0;
        pzAttr->GetElementPropertyAsElement(s_acRelElem, &nElement, nullptr);
        if (nElement == 0)
            vecOut.push_back(pzAttr);
    }
}

// The masters of the element's "$RelElem" relations that are attributes of
// the type, in relation order.
void st_CollectRelatedAttributes(const KxmSmartPtr<KxmElement>& pzElement, int32_t iAttributeType,
                                 std::vector<KxmSmartPtr<KxmAttribute>>& vecOut)
{
    const KxmGenericRUHList* pList = pzElement->GetGenericRUHListPointer();
    if (pList == nullptr)
        return;
    const int32_t iCode = pzElement->PrepareGruhMeaningCode(s_acRelElem);
    const KxmGenericRUHListRelationHook* pHook = pList->FindRelationHook(iCode);
    if (pHook == nullptr)
        return;
    // A snapshot of the masters: counted, so that none goes while we look.
    std::vector<KxmSmartPtr<KxmElement>> vecMasters;
    const KxmGenericRUHListSlaveSide& zSide = pHook->GetSlaveSide();
    KxmGenericRUHListRelation* p = zSide.GetHead();
    for (uint64_t i = 0; i < zSide.GetCount() && p != nullptr; ++i, p = zSide.GetNext(p))
        vecMasters.push_back(p->GetMasterElement());
    for (const KxmSmartPtr<KxmElement>& pzMaster : vecMasters) {
        KxmSmartPtr<KxmAttribute> pzAttr;
        if (pzMaster.DynamicCast(pzAttr) && pzAttr->GetAttributeType() == iAttributeType)
            vecOut.push_back(pzAttr);
    }
}

} // namespace

void MogGetElmRelatedAttribute(const KxmSmartPtr<KxmElement>& pzElement, int32_t iAttributeType,
                               std::vector<KxmSmartPtr<KxmAttribute>>* pzAttributeArray)
{
    KXU_GUARD("MogGetElmRelatedAttribute", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(pzAttributeArray != NULL);
        KxmSmartPtr<KxmComponent> pzComponent;
        if (pzElement.DynamicCast(pzComponent) && KxmModel::IsModelComponent(pzComponent))
            st_CollectModelAttributes(pzComponent, iAttributeType, *pzAttributeArray);
        else
            st_CollectRelatedAttributes(pzElement, iAttributeType, *pzAttributeArray);
    });
}

void MogGetElmRelatedAttribute(const KxmSmartPtr<KxmElement>& pzElement,
                               std::vector<KxmSmartPtr<KxmAttribute>>* pzAttributeArray)
{
    KXU_GUARD("MogGetElmRelatedAttribute",
              [&] { MogGetElmRelatedAttribute(pzElement, AX_USER_ATTR, pzAttributeArray); });
}

} // namespace mox
