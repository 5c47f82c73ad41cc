/*
 * Bridges format-3 attributes and their legacy handles for the fillet attributes. An attribute is
 * created and deleted through the legacy interface but read and changed through its format-3
 * pointer, where relations come back as lists of elements and surfaces as property values.
 * OneLegacyElementOf and HandOut also report failure by answering false, so a caller has to check
 * their result as well as expect exceptions.
 */
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstdint>

namespace sp_fic {

void CurveFree::operator()(NW_CURVE* p) const
{
    // The call gets the address of the by-value parameter, so a change it makes to the pointer
    // stays local to the deleter.
    nwFreNbs(&p);
}

void SurfaceFree::operator()(NF_SURFACE* p) const
{
    nfFreNbf(&p);
}

AttrPtr NewAttr(AX_ELEMENT* pzOwner, int iType)
{
    AX_CHECK(pzOwner != nullptr);
    int iMax = -1;
    if (ax_mxatid(&iMax) != 0)
        AX_RAISE("ax_mxatid");
    AX_ELEMENT* pzLegacy = nullptr;
    // The max makes a largest id of -1 or 0 both give id 1; a largest id of 41 gives 42.
    if (ax_CreateAttribute(std::max(iMax, 0) + 1, iType, pzOwner, &pzLegacy) != 0 || pzLegacy == nullptr)
        AX_RAISE("ax_CreateAttribute");
    AttrPtr pz = vuq::KelElementCast::GetQox3Attribute(pzLegacy);
    if (pz.IsNull())
        AX_RAISE("KelElementCast::GetQox3Attribute");
    return pz;
}

// Through the legacy handle, so that the attribute also leaves its owner's
// id table; deleting the format-3 attribute alone leaves the table naming it.
void DeleteAttr(mox::KxmAttribute* pzAttr)
{
    AX_ELEMENT* pz = LegacyHandleOf(pzAttr);
    if (ax_delatr(&pz) != 0)
        AX_RAISE("ax_delatr");
}

NewAttrGuard::~NewAttrGuard()
{
    // Null after Release, or when the guard was built on null: nothing to delete.
    if (m_pzAttr == nullptr)
        return;
    // Destructors are noexcept by default, and this one may run while another exception unwinds;
    // letting DeleteAttr's exception out would end the program.
    try {
        DeleteAttr(m_pzAttr);
    } catch (...) {
        ax_ErrorClearHere("NewAttrGuard", 0, "ax_delatr");
    }
}

mox::KxmAttribute* NewAttrGuard::Release()
{
    mox::KxmAttribute* pz = m_pzAttr;
    // Clearing the member disarms the destructor, so call this only once nothing after it can
    // fail.
    m_pzAttr = nullptr;
    return pz;
}

AX_ELEMENT* LegacyOwnerOf(mox::KxmAttribute* pzAttr)
{
    AX_ELEMENT* pzOwner = nullptr;
    if (ax_GetAttrOwner(LegacyHandleOf(pzAttr), nullptr, &pzOwner) != 0 || pzOwner == nullptr)
        AX_RAISE("ax_GetAttrOwner");
    return pzOwner;
}

AX_ELEMENT* LegacyHandleOf(mox::KxmAttribute* pzAttr)
{
    return vuq::KelElementCast::GetQox2Attribute(AttrPtr(pzAttr));
}

AttrPtr AttrOfLegacy(AX_ELEMENT* pzAttr)
{
    // A null result is passed on unchecked, unlike in NewAttr; the caller tests for it.
    return vuq::KelElementCast::GetQox3Attribute(pzAttr);
}

ElemPtr ElementForProperty(AX_ELEMENT* pzElem)
{
    ElemPtr pz = vuq::KacElementCast::GetElementForProperty(pzElem, true);
    if (pz.IsNull())
        AX_RAISE("KacElementCast::GetElementForProperty");
    return pz;
}

std::vector<ElemPtr> ElementsOf(mox::KxmAttribute* pzAttr, const char* acKey)
{
    AX_CHECK(pzAttr != nullptr);
    int32_t n = 0;
    std::vector<ElemPtr> v;
    // A false answer becomes an empty list, so callers cannot tell a missing key from a failed
    // read.
    if (!pzAttr->GetElementPropertyAsElement(acKey, &n, &v))
        v.clear();
    return v;
}

std::vector<AttrPtr> AttrsOf(mox::KxmAttribute* pzAttr, const char* acKey)
{
    std::vector<AttrPtr> vOut;
    for (const ElemPtr& pz : ElementsOf(pzAttr, acKey)) {
        AttrPtr pzA;
        if (!pz.DynamicCast(pzA))
            AX_RAISE("related element is an attribute");
        vOut.push_back(pzA);
    }
    return vOut;
}

bool OneLegacyElementOf(mox::KxmAttribute* pzAttr, const char* acKey, AX_ELEMENT** ppzElem)
{
    *ppzElem = nullptr;
    const std::vector<ElemPtr> v = ElementsOf(pzAttr, acKey);
    // None or several is a valid answer, not a failure: a key with two elements gives true and a
    // null handle. Callers must test both the result and the handle.
    if (v.size() != 1)
        return true;
    AX_ELEMENT* pz = nullptr;
    if (q3_GetElementQox2Element(v[0].Get(), &pz) != 0 || pz == nullptr)
        return false;
    *ppzElem = pz;
    return true;
}

std::vector<AttrPtr> RelatedAttrsOf(mox::KxmElement* pzElem, int iType)
{
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    if (q3_GetElementAllRelatedAttributeOfType(pzElem, iType, &n, &apz) != 0)
        AX_RAISE("q3_GetElementAllRelatedAttributeOfType");
    std::vector<AttrPtr> v;
    for (int i = 0; i < n && apz != nullptr; ++i)
        v.emplace_back(apz[i]);
    // The entries are in the vector by now, so only the array itself is released.
    void* pv = apz;
    ax_free(&pv);
    return v;
}

void SetSurface(mox::KxmAttribute* pzAttr, const char* acKey, const NF_SURFACE* pzSurface)
{
    AX_CHECK(pzSurface != nullptr);
    pzAttr->SetProperty(mox::KxmPropertyKey(acKey), mox::KxmPropertyValue(pzSurface));
}

bool GetSurface(mox::KxmAttribute* pzAttr, const char* acKey, NF_SURFACE** ppzSurface)
{
    const mox::KxmPropertyValue* pzValue = pzAttr->GetProperty(mox::KxmPropertyKey(acKey));
    // The output is left untouched here, so the caller must initialise its pointer or rely on the
    // result alone.
    if (pzValue == nullptr)
        return false;
    AX_CHECK(pzValue->GetPropertyMajorType() == mox::KXM_PROPTYPE_SURFACE);
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzValue->GetSurface(), &pzCopy) != 0 || pzCopy == nullptr) {
        // Frees whatever a failed copy may have left before raising, since the caller never sees
        // pzCopy.
        nfFreNbf(&pzCopy);
        AX_RAISE("nfCpyNbf");
    }
    *ppzSurface = pzCopy;
    return true;
}

void RemoveProperty(mox::KxmAttribute* pzAttr, const char* acKey)
{
    pzAttr->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(acKey));
}

template <class T>
bool HandOut(const std::vector<T>& v, T** papOut)
{
    *papOut = nullptr;
    // Empty input succeeds with a null array; only the return value tells this from a failed
    // allocation.
    if (v.empty())
        return true;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    T* ap = static_cast<T*>(pv);
    std::copy(v.begin(), v.end(), ap);
    *papOut = ap;
    return true;
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here; a new element type needs its own line.
template bool HandOut<AX_ELEMENT*>(const std::vector<AX_ELEMENT*>&, AX_ELEMENT***);

bool HandOutAttrs(const std::vector<AttrPtr>& v, mox::KxmAttribute*** papOut)
{
    std::vector<mox::KxmAttribute*> vRaw;
    // The array holds plain pointers that keep nothing alive; the attributes must be held
    // elsewhere while the caller uses it.
    for (const AttrPtr& pz : v)
        vRaw.push_back(pz.Get());
    return HandOut(vRaw, papOut);
}

template bool HandOut<mox::KxmAttribute*>(const std::vector<mox::KxmAttribute*>&, mox::KxmAttribute***);

} // namespace sp_fic
