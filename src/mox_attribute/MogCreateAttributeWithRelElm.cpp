/*
 * Creates an attribute and links it to a list of elements. MogCreateAttributeWithRelElm picks the
 * owner, which is the model's component unless the elements share a body, and hands over to
 * MogCreateAttributeWithRelElm2. That function creates the attribute, attaches the elements one by
 * one and deletes the attribute again if one of them fails.
 */
#include "mox_attribute/MogCreateAttributeWithRelElm.h"

#include "mox_attribute/MogAttachAttribute.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_attribute/MogGetElementBody.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace mox {

namespace {

// Components and assembly instances (the latter live in a layer above the
// model, so the class chain is read by name).
bool st_IsAssemblyLevel(const KxmSmartPtr<KxmElement>& pzElement)
{
    // A null element counts as not assembly-level, so it passes the mixture check beside ordinary
    // elements and is left to the later steps.
    if (pzElement.IsNull())
        return false;
    // The walk starts at the element's own class and goes up through its bases, so classes derived
    // from the two named ones count as well.
    for (const KxmRuntimeClass* pClass = pzElement->GetRuntimeClass(); pClass != nullptr;
         pClass = pClass->GetBaseClass()) {
        if (std::strcmp(pClass->GetClassName(), "KxmComponent") == 0 ||
            std::strcmp(pClass->GetClassName(), "KxmAsmInst") == 0)
            return true;
    }
    return false;
}

void st_CheckBodyAndModel(int32_t nCount, const KxmSmartPtr<KxmElement>* apzElement, int32_t* pbModel)
{
    KXU_GUARD("st_CheckBodyAndModel", [&] {
        if (pbModel == nullptr || apzElement == nullptr)
            KXU_THROW("NULL pointer");
        *pbModel = 0;
        for (int32_t i = 0; i < nCount; ++i) {
            const bool bAssembly = st_IsAssemblyLevel(apzElement[i]);
            // *pbModel holds the kind of the previous element, and the first element has none to
            // differ from. Component, component, face therefore fails at i = 2. An empty list
            // leaves the result at 0.
            if (i > 0 && bAssembly != (*pbModel != 0))
                KXU_THROW("Illegal mixture of element");
            *pbModel = bAssembly ? 1 : 0;
        }
    });
}

} // namespace

void MogCreateAttributeWithRelElm2(int32_t iAttrType, const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t nCount,
                                   const KxmSmartPtr<KxmElement>* apzElement, KxmSmartPtr<KxmAttribute>* ppzAttr)
{
    KXU_GUARD("MogCreateAttributeWithRelElm2", [&] {
        KXU_ASSERT(nCount == 0 || apzElement != NULL);
        KxmSmartPtr<KxmAttribute> pzAttr;
        MogCreateAttribute(iAttrType, pzOwner, &pzAttr);
        // An attribute that cannot be linked to all its elements goes again,
        // so a failure leaves the owner as it was.
        try {
            for (int32_t i = 0; i < nCount; ++i) {
                int32_t bAttachedElemNotExist = 0;
                int32_t bAttrIsLinked = 0;
                MogAttachAttribute(apzElement[i], pzAttr, &bAttachedElemNotExist, &bAttrIsLinked);
                // Both flags start at 0 for each element, so a nonzero one belongs to this attach
                // call and sends control to the cleanup below.
                KXU_ASSERT(!bAttachedElemNotExist && !bAttrIsLinked);
            }
        } catch (...) {
            // An attribute that is already deleted must not be deleted a second time.
            if (!pzAttr.IsNull() && !pzAttr->IsDeletedObject())
                pzAttr->DeleteElement();
            throw;
        }
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
    });
}

void MogCreateAttributeWithRelElm(int32_t iAttrType, int32_t nCount, const KxmSmartPtr<KxmElement>* apzElement,
                                  const KxmModelSessionPtr& pzModel, KxmSmartPtr<KxmAttribute>* ppzAttr)
{
    KXU_GUARD("MogCreateAttributeWithRelElm", [&] {
        KXU_ASSERT(!pzModel.IsNull());
        KXU_ASSERT(nCount >= 0);
        const KxmSmartPtr<KxmElementOwner> pzModelComponent = pzModel->GetModelComponent();
        KxmSmartPtr<KxmElementOwner> pzOwner = pzModelComponent;
        if (nCount > 0) {
            int32_t bModelLevel = 0;
            st_CheckBodyAndModel(nCount, apzElement, &bModelLevel);
            if (!bModelLevel) {
                KxmSmartPtr<KxmCompRep> pzBody;
                bool bCommon = true;
                bool bBrep = true;
                MogGetElementCommonBody(nCount, apzElement, &pzBody, &bCommon, &bBrep);
                // The body is null when the elements have different bodies, when one is not a
                // B-rep element, or when none has a body. The component then stays the owner, so
                // the two flags need no separate check.
                if (!pzBody.IsNull())
                    pzOwner = KxmSmartPtr<KxmElementOwner>(pzBody);
            }
        }
        // Owner and element are the same component here, so the attribute is created in it and not
        // attached. Indexing the array is possible because st_CheckBodyAndModel has already
        // refused a null one for nCount > 0.
        if (nCount == 1 && !apzElement[0].IsNull() && apzElement[0] == pzModelComponent) {
            KxmSmartPtr<KxmAttribute> pzAttr;
            MogCreateAttribute(iAttrType, pzModelComponent, &pzAttr);
            if (ppzAttr != nullptr)
                *ppzAttr = pzAttr;
            return;
        }
        MogCreateAttributeWithRelElm2(iAttrType, pzOwner, nCount, apzElement, ppzAttr);
    });
}

} // namespace mox
