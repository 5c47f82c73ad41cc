/*
 * Collects the attributes of one type held by an owner, either straight from the owner or from
 * those related to an element, narrowed to that owner. The accessor's array sits in a local
 * holder, so each return frees it.
 */
#include "vuq_element/brep_edit/create_delete/st_AttributeArray.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

namespace vuq {

int st_OwnedAttributesOfType(const char* acName, AX_ELEMENT* pzOwner, int iType, AX_ELEMENT* pzElement,
                             std::vector<AX_ELEMENT*>* pvpz)
{
    pvpz->clear();
    st_AttributeArray z;
    if (pzElement == nullptr) {
        if (ax_GetAllAttributeTypeOwner(pzOwner, iType, &z.n, &z.apz) != 0)
            return ax_Fail(acName, 3, "ax_GetAllAttributeTypeOwner");
        *pvpz = z.Items();
        return 0;
    }
    if (ax_GetElmRelatedAttribute(pzElement, iType, &z.n, &z.apz) != 0)
        return ax_Fail(acName, 1, "ax_GetElmRelatedAttribute");
    for (AX_ELEMENT* pzAttr : z.Items()) {
        AX_ELEMENT* pzAttrOwner = nullptr;
        if (ax_GetAttrOwner(pzAttr, nullptr, &pzAttrOwner) != 0)
            return ax_Fail(acName, 2, "ax_GetAttrOwner");
        // An element may carry attributes of several owners, hence the comparison one by one. If a
        // later owner query fails, those accepted so far remain in the list.
        if (pzAttrOwner == pzOwner)
            pvpz->push_back(pzAttr);
    }
    return 0;
}

} // namespace vuq
