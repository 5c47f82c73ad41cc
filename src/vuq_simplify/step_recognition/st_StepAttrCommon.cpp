/*
 * Common groundwork for sources that keep step-like records as attributes: finding or creating an
 * attribute in a body, checking its type, and reading or extending face lists stored under a key
 * in its format-3 object. Qox3 supplies the object that ReadList and AppendList work on, and
 * HandOut turns a resulting vector into a C array for the caller. Failures are raised here, so
 * callers need a guard around these helpers.
 */
#include "vuq_simplify/step_recognition/st_StepAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"

#include <algorithm>

namespace ststep {

mox::KxmSmartPtr<mox::KxmAttribute> Qox3(AX_ELEMENT* pzAttr)
{
    AX_CHECK(pzAttr != nullptr);
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    if (pz.IsNull())
        AX_RAISE("GetQox3Attribute");
    return pz;
}

void CheckType(AX_ELEMENT* pzAttr, int iType)
{
    AX_CHECK(pzAttr != nullptr);
    int iAttrType = 0;
    if (ax_GetAttrType(pzAttr, &iAttrType) != 0)
        AX_RAISE("ax_GetAttrType");
    if (iAttrType != iType)
        AX_RAISE("Illegal attribute type!");
}

std::vector<AX_ELEMENT*> ReadList(const mox::KxmSmartPtr<mox::KxmAttribute>& pzQox3, const char* acKey)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The call's result is not examined: n and apz start as 0 and null, so a key that delivers
    // nothing reads as an empty list.
    Ax_GetElementPropertyWithKey(pzQox3, mox::KxmPropertyKey(acKey), &n, &apz);
    return st_Take(n, apz);
}

void AppendList(const mox::KxmSmartPtr<mox::KxmAttribute>& pzQox3, const char* acKey,
                const std::vector<AX_ELEMENT*>& vFace)
{
    for (AX_ELEMENT* pzFace : vFace) {
        AX_CHECK(pzFace != nullptr);
        const mox::KxmSmartPtr<mox::KxmElement> pzUse = vuq::KacElementCast::GetElementForAttrUse(pzFace, true);
        if (pzUse.IsNull())
            AX_RAISE("GetElementForAttrUse");
        // Faces go in one by one, so a raise on a later face leaves the earlier ones in the list.
        // Repeated faces are not filtered out here.
        pzQox3->InsertElementProperty(acKey, pzUse);
    }
}

void HandOut(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** papz)
{
    // The array comes before the count, and *papz is null before the allocation: if ax_calloc
    // fails, the caller sees a null array and an unchanged count.
    if (papz != nullptr) {
        *papz = nullptr;
        if (!v.empty()) {
            void* pv = nullptr;
            if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            std::copy(v.begin(), v.end(), static_cast<AX_ELEMENT**>(pv));
            *papz = static_cast<AX_ELEMENT**>(pv);
        }
    }
    if (pn != nullptr)
        *pn = static_cast<int>(v.size());
}

std::vector<AX_ELEMENT*> AllOfTypeInBody(AX_ELEMENT* pzBody, int iType)
{
    AX_CHECK(pzBody != nullptr);
    std::vector<AX_ELEMENT*> v = st_Collect("ax_GetAllAttributeTypeOwner", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetAllAttributeTypeOwner(pzBody, iType, pn, papz);
    });
    // remove shifts the remaining entries forward without changing their order, and erase then
    // cuts off the tail.
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return v;
}

std::vector<AX_ELEMENT*> RelatedOfType(AX_ELEMENT* pzElement, int iType)
{
    AX_CHECK(pzElement != nullptr);
    return st_Collect("ax_GetElmRelatedAttribute", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetElmRelatedAttribute(pzElement, iType, pn, papz);
    });
}

AX_ELEMENT* CreateInBody(AX_ELEMENT* pzBody, int iType)
{
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        AX_RAISE("ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    // One above the largest attribute id of the body keeps the new id unique there: with a maximum
    // of 7 the attribute gets 8.
    if (ax_CreateAttribute(iMaxId + 1, iType, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        AX_RAISE("ax_CreateAttribute");
    return pzAttr;
}

} // namespace ststep
