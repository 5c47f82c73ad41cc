#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_attribute/MogCreateAttributeWithRelElm.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmElementOwner;
using mox::KxmSmartPtr;

namespace {

std::vector<KxmSmartPtr<KxmElement>> st_ElementsForAttrUse(int nElement, AX_ELEMENT** apzElement)
{
    AX_CHECK(nElement >= 0);
    AX_CHECK(nElement == 0 || apzElement != 0);
    std::vector<KxmSmartPtr<KxmElement>> vElement(static_cast<size_t>(nElement));
    for (int i = 0; i < nElement; ++i) {
        vElement[static_cast<size_t>(i)] = vuq::KacElementCast::GetElementForAttrUse(apzElement[i], true);
        AX_CHECK(!vElement[static_cast<size_t>(i)].IsNull());
    }
    return vElement;
}

// Gives the attribute its id (one above the owner's largest for a negative
// one) and its place with the owner. A failing registration has deleted
// the attribute already.
void st_Register(st_pmi::NewAttribute& zAttr, int iId, AX_ELEMENT* pzOwner)
{
    if (iId < 0) {
        int iMax = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMax) != 0)
            AX_RAISE("ax_MaxAttrIdOwner");
        iId = iMax + 1;
    }
    if (ax_UpdateAttributeInfo(zAttr.Get(), iId, pzOwner) != 0) {
        zAttr.Release();
        AX_RAISE("ax_UpdateAttributeInfo");
    }
}

} // namespace

int ax_CreateAttributeWithRelElm(int iAttrType, int nElement, AX_ELEMENT** apzElement, AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateAttributeWithRelElm";
    return KXU_GUARD_RC(acName, 99, [&] {
        st_pmi::NewAttribute zAttr(acName);
        mox::KxmModelSessionPtr pzModel;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzModel) != 0 || pzModel.IsNull())
            AX_RAISE("ax_GetModelQox3Model");
        const std::vector<KxmSmartPtr<KxmElement>> vElement = st_ElementsForAttrUse(nElement, apzElement);
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        mox::MogCreateAttributeWithRelElm(iAttrType, nElement, vElement.data(), pzModel, &pzQox3Attr);
        AX_CHECK(!pzQox3Attr.IsNull());
        zAttr.Adopt(vuq::KelElementCast::GetQox2Attribute(pzQox3Attr));
        AX_ELEMENT* pzOwner = vuq::KacElementCast::GetAttributeQox2Owner(pzQox3Attr->GetElementOwner());
        AX_CHECK(pzOwner != 0);
        st_Register(zAttr, -1, pzOwner);
        zAttr.HandOut(ppzAttr);
        return 0;
    });
}

int ax_CreateAttributeWithRelElm2(int iAttrType, int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement,
                                  AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateAttributeWithRelElm2";
    return KXU_GUARD_RC(acName, 99, [&] {
        st_pmi::NewAttribute zAttr(acName);
        AX_CHECK(pzOwner != 0);
        KxmSmartPtr<KxmElement> pzPropertyOwner;
        if (ax_GetElementPropertyOwner(pzOwner, &pzPropertyOwner) != 0)
            AX_RAISE("ax_GetElementPropertyOwner");
        KxmSmartPtr<KxmElementOwner> pzQox3Owner;
        pzPropertyOwner.DynamicCast(pzQox3Owner);
        AX_CHECK(!pzQox3Owner.IsNull());
        const std::vector<KxmSmartPtr<KxmElement>> vElement = st_ElementsForAttrUse(nElement, apzElement);
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        mox::MogCreateAttributeWithRelElm2(iAttrType, pzQox3Owner, static_cast<int32_t>(vElement.size()),
                                           vElement.data(), &pzQox3Attr);
        AX_CHECK(!pzQox3Attr.IsNull());
        zAttr.Adopt(vuq::KelElementCast::GetQox2Attribute(pzQox3Attr));
        st_Register(zAttr, iId, pzOwner);
        zAttr.HandOut(ppzAttr);
        return 0;
    });
}
