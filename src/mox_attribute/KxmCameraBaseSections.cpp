// Clipping planes, section settings, hatching and the layer filter of a
// camera or capture.
#include "mox_attribute/KxmCameraBase.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyContainer.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace mox {

namespace {

// Keeps the sectioning settings of a camera as properties with fixed keys on its attribute. Planes
// form a small array: plane i has three vectors under its own key, and a "Num" property beside
// them holds the count. The plane methods read that count through GetClippingPlaneNum, which also
// covers a lone plane 0 without one. The type, cap and curve settings are independent values
// passed through unchanged. Hatching and the layer filter are relations to other elements; setting
// either one removes the old relations before inserting new ones.
const char st_acClippingPlane[] = "$ClippingPlane";
const char st_acSectionType[] = "$SectionType";
const char st_acSectionRelationType[] = "$SectionRelationType";
const char st_acSectionCapExistence[] = "$SectionCapExistence";
const char st_acSectionCurveExistence[] = "$SectionCurveExistence";
const char st_acSectionCapColor[] = "$SectionCapColor";
const char st_acSectionCurveColor[] = "$SectionCurveColor";
const char st_acRelatedHatching[] = "$RelatedHatching";
const char st_acLayerFilter[] = "$LayerFilter";

// A point follows the whole transformation, a direction its linear part.
const KxmEnumPropertyType st_ePointType((1u << 16) | KXM_PROPTYPE_FLOATING_POINT_3);
// The kind is or-ed in at bit 16, on top of the base type, so both remain triples of doubles. A
// shift by (10, 0, 0) moves an origin by 10 and leaves the direction vectors as they were.
const KxmEnumPropertyType st_eDirectionType((2u << 16) | KXM_PROPTYPE_FLOATING_POINT_3);

// Plane 0 uses the base key itself, so its origin lies at "$ClippingPlane/Origin", while that of
// plane 2 lies at "$ClippingPlane/2/Origin". RemoveClippingPlane takes these texts apart and has
// to change together with this layout.
KxmPropertyKey st_PlaneKey(int32_t iIndex)
{
    const KxmPropertyKey base(st_acClippingPlane);
    return iIndex == 0 ? base : base.GetChildKey(std::to_string(iIndex));
}

// Cannot clash with a plane key, because plane children are decimal numbers.
KxmPropertyKey st_NumKey()
{
    return KxmPropertyKey(st_acClippingPlane).GetChildKey("Num");
}

} // namespace

void KxmCameraBase::SetClippingPlaneAt(int32_t iIndex, const double adOrigin[3], const double adUVec[3],
                                       const double adVVec[3])
{
    KXU_GUARD("KxmCameraBase::SetClippingPlaneAt", [&] {
        KXU_ASSERT(iIndex >= 0);
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(adOrigin != NULL);
        KXU_ASSERT(adUVec != NULL);
        KXU_ASSERT(adVVec != NULL);
        // The count becomes index + 1, which must stay a 32-bit value.
        KXU_ASSERT(iIndex < std::numeric_limits<int32_t>::max());
        const KxmPropertyKey key = st_PlaneKey(iIndex);
        m_pzAttribute->SetFloatingPoint3Property(key.GetChildKey("Origin"), adOrigin, st_ePointType);
        m_pzAttribute->SetFloatingPoint3Property(key.GetChildKey("UVec"), adUVec, st_eDirectionType);
        m_pzAttribute->SetFloatingPoint3Property(key.GetChildKey("VVec"), adVVec, st_eDirectionType);
        // The origin is already stored at this point. For plane 0 on a fresh attribute
        // GetClippingPlaneNum therefore gives 1, 0 >= 1 is false and no count is written; plane 1
        // then stores 2. Writing plane 4 next stores 5, and GetClippingPlaneAt gives false for
        // planes 2 and 3. The count never shrinks here.
        if (iIndex >= GetClippingPlaneNum())
            m_pzAttribute->SetIntegerProperty(st_NumKey(), iIndex + 1);
    });
}

void KxmCameraBase::SetClippingPlane(const double adOrigin[3], const double adUVec[3], const double adVVec[3])
{
    KXU_GUARD("KxmCameraBase::SetClippingPlane", [&] { SetClippingPlaneAt(0, adOrigin, adUVec, adVVec); });
}

bool KxmCameraBase::GetClippingPlaneAt(int32_t iIndex, double adOrigin[3], double adUVec[3],
                                       double adVVec[3]) const
{
    return KXU_GUARD("KxmCameraBase::GetClippingPlaneAt", [&] {
        KXU_ASSERT(iIndex >= 0);
        KXU_ASSERT(!m_pzAttribute.IsNull());
        const KxmPropertyKey key = st_PlaneKey(iIndex);
        double ad[3];
        // The origin alone decides whether a plane exists. The output pointers are asserted only
        // after that, so an absent plane can be asked for without them.
        if (!m_pzAttribute->GetFloatingPoint3Property(key.GetChildKey("Origin"), ad))
            return false;
        KXU_ASSERT(adOrigin != NULL);
        std::memcpy(adOrigin, ad, sizeof ad);
        // SetClippingPlaneAt writes all three vectors together, so a stored origin without its
        // directions is treated as an error and not as an absent plane. By then adOrigin is
        // already filled.
        bool bFound = m_pzAttribute->GetFloatingPoint3Property(key.GetChildKey("UVec"), ad);
        KXU_ASSERT(bFound);
        KXU_ASSERT(adUVec != NULL);
        std::memcpy(adUVec, ad, sizeof ad);
        bFound = m_pzAttribute->GetFloatingPoint3Property(key.GetChildKey("VVec"), ad);
        KXU_ASSERT(bFound);
        KXU_ASSERT(adVVec != NULL);
        std::memcpy(adVVec, ad, sizeof ad);
        return true;
    });
}

bool KxmCameraBase::GetClippingPlane(double adOrigin[3], double adUVec[3], double adVVec[3]) const
{
    return KXU_GUARD("KxmCameraBase::GetClippingPlane", [&] { return GetClippingPlaneAt(0, adOrigin, adUVec, adVVec); });
}

int32_t KxmCameraBase::GetClippingPlaneNum() const
{
    return KXU_GUARD("KxmCameraBase::GetClippingPlaneNum", [&]() -> int32_t {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        int32_t nPlane = 0;
        if (m_pzAttribute->GetIntegerProperty(st_NumKey(), &nPlane))
            return nPlane;
        double ad[3];
        // Only plane 0 is looked at, since a lone plane 0 is the case for which SetClippingPlaneAt
        // stores no count.
        return m_pzAttribute->GetFloatingPoint3Property(st_PlaneKey(0).GetChildKey("Origin"), ad) ? 1 : 0;
    });
}

void KxmCameraBase::RemoveClippingPlane()
{
    KXU_GUARD("KxmCameraBase::RemoveClippingPlane", [&] {
        // This call also asserts the attribute before it is used directly below. The count is read
        // once, ahead of the removals that would change it.
        const int32_t nPlane = GetClippingPlaneNum();
        // The count may come from a file: walk the planes one by one only
        // while that is bounded by what is stored, else take the stored
        // plane keys below the count.
        std::vector<KxmPropertyKey> vecKey;
        // With 4 stored properties a count of 5 is still walked, which makes 15 keys, while a
        // count of 1000000 goes to the search below. A count of 0 gives no plane keys.
        if (nPlane <= m_pzAttribute->GetStoredPropertyNumber() + 1) {
            for (int32_t i = 0; i < nPlane; ++i) {
                const KxmPropertyKey key = st_PlaneKey(i);
                for (const char* acChild : {"Origin", "UVec", "VVec"})
                    vecKey.push_back(key.GetChildKey(acChild));
            }
        } else {
            KxmPropertyKeySet setKey;
            m_pzAttribute->CollectAllStoredPropertyKey(&setKey);
            const std::string strPrefix = std::string(st_acClippingPlane) + "/";
            for (const KxmPropertyKey& key : setKey) {
                const std::string& strText = key.GetText();
                if (strText.compare(0, strPrefix.size(), strPrefix) != 0)
                    continue;
                const std::string strRest = strText.substr(strPrefix.size());
                // Plane 0 has no number in its key, and its vectors need no index check, as the
                // count in this branch is at least 2.
                if (strRest == "Origin" || strRest == "UVec" || strRest == "VVec") {
                    vecKey.push_back(key);
                    continue;
                }
                // A count fits into int32_t, so an index needs at most 10 digits; the limit also
                // keeps atoll within range. "Num" has no slash and is passed over here.
                const size_t nSlash = strRest.find('/');
                if (nSlash == std::string::npos || nSlash == 0 || nSlash > 10)
                    continue;
                const std::string strIndex = strRest.substr(0, nSlash);
                // Only digits may pass, because atoll would also take blanks, a sign, or the
                // leading digits of other text.
                if (strIndex.find_first_not_of("0123456789") != std::string::npos)
                    continue;
                const long long iIndex = std::atoll(strIndex.c_str());
                const std::string strChild = strRest.substr(nSlash + 1);
                // For a count of 500, the rest "12/UVec" splits into index 12 and "UVec" and is
                // taken; "700/Origin" lies beyond the count and stays. Index 0 is refused, as
                // plane 0 is never written under a number.
                if (iIndex >= 1 && iIndex < nPlane && (strChild == "Origin" || strChild == "UVec" || strChild == "VVec"))
                    vecKey.push_back(key);
            }
        }
        for (const KxmPropertyKey& key : vecKey)
            m_pzAttribute->OnRemovePropertyForVuqInternalUse(key);
        // The count goes last and may be absent, as for a lone plane 0; the result of the removal
        // is not used.
        m_pzAttribute->OnRemovePropertyForVuqInternalUse(st_NumKey());
    });
}

void KxmCameraBase::SetSectionType(int32_t eType)
{
    KXU_GUARD("KxmCameraBase::SetSectionType", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        m_pzAttribute->SetIntegerProperty(st_acSectionType, eType);
    });
}

bool KxmCameraBase::GetSectionType(int32_t* peType) const
{
    return KXU_GUARD("KxmCameraBase::GetSectionType", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(peType != NULL);
        return m_pzAttribute->GetIntegerProperty(st_acSectionType, peType);
    });
}

// Relation types have their own numbered children, including "0", and no count. Writing one does
// not add a plane, and RemoveClippingPlane leaves them in place.
void KxmCameraBase::SetSectionRelationType(int32_t iIndex, int32_t eType)
{
    KXU_GUARD("KxmCameraBase::SetSectionRelationType", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(iIndex >= 0);
        m_pzAttribute->SetIntegerProperty(KxmPropertyKey(st_acSectionRelationType).GetChildKey(std::to_string(iIndex)),
                                          eType);
    });
}

bool KxmCameraBase::GetSectionRelationType(int32_t iIndex, int32_t* peType) const
{
    return KXU_GUARD("KxmCameraBase::GetSectionRelationType", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(peType != NULL);
        KXU_ASSERT(iIndex >= 0);
        return m_pzAttribute->GetIntegerProperty(
            KxmPropertyKey(st_acSectionRelationType).GetChildKey(std::to_string(iIndex)), peType);
    });
}

void KxmCameraBase::SetSectionCapExistence(bool bCapExistence)
{
    KXU_GUARD("KxmCameraBase::SetSectionCapExistence", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        m_pzAttribute->SetBoolProperty(st_acSectionCapExistence, bCapExistence);
    });
}

// The return value tells whether a setting is stored and the output tells what it is: a stored
// false gives true with *pbCapExistence false.
bool KxmCameraBase::GetSectionCapExistence(bool* pbCapExistence) const
{
    return KXU_GUARD("KxmCameraBase::GetSectionCapExistence", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(pbCapExistence != NULL);
        return m_pzAttribute->GetBoolProperty(st_acSectionCapExistence, pbCapExistence);
    });
}

void KxmCameraBase::SetSectionCurveExistence(bool bCurveExistence)
{
    KXU_GUARD("KxmCameraBase::SetSectionCurveExistence", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        m_pzAttribute->SetBoolProperty(st_acSectionCurveExistence, bCurveExistence);
    });
}

bool KxmCameraBase::GetSectionCurveExistence(bool* pbCurveExistence) const
{
    return KXU_GUARD("KxmCameraBase::GetSectionCurveExistence", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(pbCurveExistence != NULL);
        return m_pzAttribute->GetBoolProperty(st_acSectionCurveExistence, pbCurveExistence);
    });
}

void KxmCameraBase::SetSectionCapColor(KxmMaterialColor* pzColor)
{
    KXU_GUARD("KxmCameraBase::SetSectionCapColor", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        m_pzAttribute->SetMaterialColorProperty(st_acSectionCapColor, pzColor);
    });
}

bool KxmCameraBase::GetSectionCapColor(KxmMaterialColor** ppzColor) const
{
    return KXU_GUARD("KxmCameraBase::GetSectionCapColor", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(ppzColor != NULL);
        return m_pzAttribute->GetMaterialColorProperty(st_acSectionCapColor, ppzColor);
    });
}

void KxmCameraBase::SetSectionCurveColor(KxmMaterialColor* pzColor)
{
    KXU_GUARD("KxmCameraBase::SetSectionCurveColor", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        m_pzAttribute->SetMaterialColorProperty(st_acSectionCurveColor, pzColor);
    });
}

bool KxmCameraBase::GetSectionCurveColor(KxmMaterialColor** ppzColor) const
{
    return KXU_GUARD("KxmCameraBase::GetSectionCurveColor", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(ppzColor != NULL);
        return m_pzAttribute->GetMaterialColorProperty(st_acSectionCurveColor, ppzColor);
    });
}

void KxmCameraBase::SetHatching(const std::vector<KxmSmartPtr<KxmElement>>& vecHatching)
{
    KXU_GUARD("KxmCameraBase::SetHatching", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        // Removing by key clears the whole list at once. An empty vector therefore leaves the
        // camera without hatching, and old entries are gone before the first new one is inserted.
        m_pzAttribute->OnRemovePropertyForVuqInternalUse(st_acRelatedHatching);
        for (const KxmSmartPtr<KxmElement>& pzHatching : vecHatching)
            m_pzAttribute->InsertElementProperty(st_acRelatedHatching, pzHatching);
    });
}

void KxmCameraBase::GetHatching(std::vector<KxmSmartPtr<KxmElement>>* pvecHatching) const
{
    KXU_GUARD("KxmCameraBase::GetHatching", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(pvecHatching != NULL);
        int32_t nCount = 0;
        std::vector<KxmSmartPtr<KxmElement>> vecElement;
        m_pzAttribute->GetElementPropertyAsElement(st_acRelatedHatching, &nCount, &vecElement);
        pvecHatching->swap(vecElement);
    });
}

void KxmCameraBase::GetHatchingAsElementOrImportedElement(std::vector<KxmSmartPtr<KxmElement>>* pvecHatching) const
{
    KXU_GUARD("KxmCameraBase::GetHatchingAsElementOrImportedElement", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(pvecHatching != NULL);
        pvecHatching->clear();
        int32_t nCount = 0;
        std::vector<KxmGenericRUHListRelation*> vecRelation;
        m_pzAttribute->GetElementProperty(st_acRelatedHatching, &nCount, &vecRelation);
        for (KxmGenericRUHListRelation* pRelation : vecRelation) {
            // Relations without a slave element are passed over, so the result can be shorter than
            // the list of relations.
            KxmSmartPtr<KxmElement> pzElement = pRelation != nullptr ? pRelation->GetSlaveElement() : nullptr;
            if (!pzElement.IsNull())
                pvecHatching->push_back(pzElement);
        }
    });
}

void KxmCameraBase::SetLayerFilter(const KxmSmartPtr<KxmAttribute>& pzFilter)
{
    KXU_GUARD("KxmCameraBase::SetLayerFilter", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        // The owner is checked before anything is removed, so a refused filter leaves the old one
        // in place.
        if (!pzFilter.IsNull())
            KXU_ASSERT(m_pzAttribute->GetElementOwner() == pzFilter->GetElementOwner());
        // A null output makes GetLayerFilter a plain test for existence. Removing before inserting
        // keeps the list at one entry, which GetLayerFilter insists on.
        if (GetLayerFilter(nullptr))
            m_pzAttribute->OnRemovePropertyForVuqInternalUse(st_acLayerFilter);
        if (!pzFilter.IsNull())
            m_pzAttribute->InsertElementProperty(st_acLayerFilter, KxmSmartPtr<KxmElement>(pzFilter));
    });
}

bool KxmCameraBase::GetLayerFilter(KxmSmartPtr<KxmAttribute>* ppzFilter) const
{
    return KXU_GUARD("KxmCameraBase::GetLayerFilter", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        int32_t nFilter = 0;
        std::vector<KxmSmartPtr<KxmElement>> vecElement;
        m_pzAttribute->GetElementPropertyAsElement(st_acLayerFilter, &nFilter, &vecElement);
        nFilter = static_cast<int32_t>(vecElement.size());
        if (nFilter == 0) {
            // An absent filter drops whatever the caller's handle held, so an old filter is not
            // taken for the current one.
            if (ppzFilter != nullptr)
                ppzFilter->Release();
            return false;
        }
        KXU_ASSERT(nFilter == 1);
        KxmSmartPtr<KxmAttribute> pzAttr;
        vecElement[0].DynamicCast(pzAttr);
        // A related object that is no attribute is an error here and not an absent filter.
        KXU_ASSERT(!pzAttr.IsNull());
        if (ppzFilter != nullptr)
            *ppzFilter = pzAttr;
        return true;
    });
}

} // namespace mox
