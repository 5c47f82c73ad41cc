// The per-element settings of a camera or capture: colour and transform
// groups, visibilities of elements and annotations, and the defaults.
#include "mox_attribute/KxmCameraBase.h"

#include "mox_model/archive/KxmAnnotationWrapper.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace mox {

namespace {

using AttrPtr = KxmSmartPtr<KxmAttribute>;
using ElemPtr = KxmSmartPtr<KxmElement>;

// Keeps per-element settings of a camera as properties and relations on its attribute. Colours and
// transforms form numbered groups: child i of a "Rel" key relates the elements, child i of the
// matching "Impl" key holds the value they share, and the number of groups is found by probing the
// value keys. Visibility needs no value, since the key under which an element is related says
// which visibility it has. The public methods hand their keys to shared helpers, so elements and
// annotations take the same path under different keys.
const char st_acElementColorRel[] = "$ElementColorRel";
const char st_acElementColorImpl[] = "$ElementColorImpl";
const char st_acElementXformRel[] = "$ElementXformRel";
const char st_acElementXformImpl[] = "$ElementXformImpl";
const char st_acElementVisibility[] = "$ElementVisibility";
const char st_acPmiVisibility[] = "$PmiVisibility";
const char st_acDefaultElementColor[] = "$DefaultElementColor";
const char st_acDefaultElementVisibility[] = "$DefaultElementVisibility";
const char st_acDefaultPmiVisibility[] = "$DefaultPmiVisibility";

// The index is the visibility value itself, so entry 1 is the text for
// KXM_CAMERA_VISIBILITY_VISIBLE. The texts serve both as child key names and as stored default
// values; a changed text would no longer match what attributes already hold.
const char* const st_aacVisibility[] = {"AsIs", "Visible", "Invisible"};

// Frees a MogCallocMemory block when left, unless handed on.
template <class T>
class st_Block {
public:
    explicit st_Block(uint64_t n) : m_p(static_cast<T*>(MogCallocMemory(n, sizeof(T)))) {}
    ~st_Block() { MogFreeMemory(&m_p); }
    st_Block(const st_Block&) = delete;
    st_Block& operator=(const st_Block&) = delete;
    T* Get() const { return m_p; }
    // Clearing m_p passes ownership to the caller: the destructor then no longer sees the block.
    T* Release()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    T* m_p;
};

// The range check comes before the array access, so 3 or -1 ends in the exception and not in a
// read outside the table. Callers rely on this as their only check of eVisibility.
const char* st_GetVisibilityValue(int32_t eVisibility)
{
    if (eVisibility < 0 || eVisibility > 2)
        KXU_THROW("Invalid eVisibility");
    return st_aacVisibility[eVisibility];
}

KxmPropertyKey st_Child(const char* acKey, uint32_t i)
{
    return KxmPropertyKey(acKey).GetChildKey(std::to_string(i));
}

KxmPropertyKey st_Child(const char* acKey, const char* acChild)
{
    return KxmPropertyKey(acKey).GetChildKey(acChild);
}

bool st_IsUsed(const AttrPtr& pzCamera, const KxmPropertyKey& key)
{
    return static_cast<uint32_t>(pzCamera->OnGetPropertyTypeForVuqInternalUse(key)) != 0;
}

// In the value arrays a bool marks a group without a value, so this test tells the marker from a
// real colour or matrix.
bool st_IsBool(const AttrPtr& pzCamera, const KxmPropertyKey& key)
{
    return pzCamera->OnGetPropertyTypeForVuqInternalUse(key).GetMajorType() == KXM_PROPTYPE_BOOL;
}

// The first unused child index of a group array: doubling, then bisection.
uint32_t st_GetMinNotUsedPropertyArryIndex(const AttrPtr& pzCamera, const char* acKey)
{
    // With indices 0 to 4 in use, the probes 0, 1, 2 and 4 are used and 8 is not; bisection then
    // tries 4, 6 and 5 and returns 5. The used indices have to run from 0 without a gap, since
    // only some of them are looked at. An empty array returns 0 after one probe.
    return KXU_GUARD("st_GetMinNotUsedPropertyArryIndex", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        uint32_t uHi = 0;
        while (st_IsUsed(pzCamera, st_Child(acKey, uHi))) {
            if (uHi == 0) {
                uHi = 1;
            } else {
                // Checked before doubling, because a wrapped uint32_t would become 0 and the
                // probing would start over. The last index that can be probed is 2147483648.
                if (uHi > std::numeric_limits<uint32_t>::max() / 2)
                    KXU_THROW("Fail to find index for property key.");
                uHi *= 2;
            }
        }
        uint32_t uLo = 0;
        // Inside the loop index uLo is used and uHi is unused, so the two close in on the border
        // between them. When uHi is 0 or 1 the loop is skipped.
        while (uHi - uLo > 1) {
            const uint32_t uMid = uLo + (uHi - uLo) / 2;
            if (st_IsUsed(pzCamera, st_Child(acKey, uMid)))
                uLo = uMid;
            else
                uHi = uMid;
        }
        return uHi;
    });
}

// Decides whether an object counts as an annotation, directly or through an imported element. The
// pointer must not be null; callers assert that first. Methods for plain elements pass false and
// demand a false result, while annotation methods pass true and demand a true one, so an imported
// element that refers only by a valid alias path is accepted by both.
bool st_IsAllowedAsPmi(const ElemPtr& pzElement, bool bAllowAliasPath)
{
    return KXU_GUARD("st_IsAllowedAsPmi", [&]() -> bool {
        AttrPtr pzAttr;
        if (pzElement.DynamicCast(pzAttr)) {
            const int32_t iType = pzAttr->GetAttributeType();
            return iType == AX_NOTE || iType == 7 || iType == 30001;
        }
        if (pzElement->IsKindOf(KXM_RUNTIME_CLASS(KxmAnnotationWrapper)))
            return true;
        KxmSmartPtr<KxmImportedElementBase> pzRef;
        if (!pzElement.DynamicCast(pzRef))
            return false;
        // Without a direct alias the target is not looked up: only the validity of the path
        // counts, and only when the caller allows it.
        const KxmSmartPtr<KxmElementAlias> pzAlias = pzRef->GetReferredElementAlias();
        if (pzAlias.IsNull())
            return bAllowAliasPath && pzRef->GetReferredElementAliasPath().IsValid();
        std::vector<ElemPtr> vecResolved;
        pzAlias->Resolve(&vecResolved);
        for (const ElemPtr& pzResolved : vecResolved) {
            if (pzResolved.IsNull())
                continue;
            KxmSmartPtr<KxmImportedElementBase> pzElemRef2;
            pzResolved.DynamicCast(pzElemRef2);
            // A resolved object must not be an imported element again, which also keeps the
            // recursion below to one level.
            KXU_ASSERT(pzElemRef2.IsNull());
            if (st_IsAllowedAsPmi(pzResolved, bAllowAliasPath))
                return true;
        }
        return false;
    });
}

// Adds a group of one element; fnStore writes the value (or the bool false
// when bHasValue is clear) under the value key.
template <class F>
void st_SetCameraElementProperty(const AttrPtr& pzCamera, const ElemPtr& pzElem, bool bHasValue,
                                 const char* acRelationKey, const char* acValueKey, F&& fnStore)
{
    KXU_GUARD("st_SetCameraElementProperty", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        KXU_ASSERT(!pzElem.IsNull());
        // The free index is searched among the value keys, and the value is written last. A group
        // therefore counts only once its value is in place.
        const uint32_t i = st_GetMinNotUsedPropertyArryIndex(pzCamera, acValueKey);
        pzCamera->InsertElementProperty(st_Child(acRelationKey, i).GetText().c_str(), pzElem);
        const KxmPropertyKey valueKey = st_Child(acValueKey, i);
        // A stored value is dropped first when its kind changes: a new value meets the bool
        // marker, or the marker meets a real value. A value of the same kind is left for the write
        // below.
        if (st_IsUsed(pzCamera, valueKey) && bHasValue == st_IsBool(pzCamera, valueKey))
            pzCamera->OnRemovePropertyForVuqInternalUse(valueKey);
        // The marker has to be written even though there is no value. An empty key would count as
        // unused, and the index search would give the same index to the next group.
        if (bHasValue)
            fnStore(valueKey);
        else
            pzCamera->SetBoolProperty(valueKey, false);
    });
}

// One entry per related element of each group; fnRead(valueKey) gives the
// group's value (called only for a value that is no bool).
template <class TValue, class F>
void st_GetCameraElementProperty(const AttrPtr& pzCamera, int32_t* piNumElement, TValue** ppValues,
                                 KxmElement*** pppElement, const char* acRelationKey, const char* acValueKey,
                                 F&& fnRead)
{
    // Two passes: the first collects the related elements of all groups to learn the total, the
    // second fills two parallel arrays. Groups of 2 and 1 elements give a total of 3; entries 0
    // and 1 share the first value, and entry 2 has the second.
    KXU_GUARD("st_GetCameraElementProperty", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        KXU_ASSERT(NULL != piNumElement);
        *piNumElement = 0;
        const uint32_t n = st_GetMinNotUsedPropertyArryIndex(pzCamera, acValueKey);
        std::vector<std::vector<ElemPtr>> vecGroups(n);
        uint64_t nTotal = 0;
        for (uint32_t i = 0; i < n; ++i) {
            int32_t nCount = 0;
            pzCamera->GetElementPropertyAsElement(st_Child(acRelationKey, i).GetText().c_str(), &nCount,
                                                  &vecGroups[i]);
            nTotal += vecGroups[i].size();
        }
        KXU_ASSERT(nTotal <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()));
        // Both blocks are allocated even if the caller wants one array or neither; a block that is
        // not released is freed on leaving.
        st_Block<TValue> zValues(nTotal);
        st_Block<KxmElement*> zElements(nTotal);
        uint64_t k = 0;
        for (uint32_t i = 0; i < n; ++i) {
            // A group whose relation list is empty adds no entries, and its value is not read.
            if (vecGroups[i].empty())
                continue;
            const KxmPropertyKey valueKey = st_Child(acValueKey, i);
            // The index search tests only some of the keys below n, so a gap in the value array
            // comes to light here.
            if (!st_IsUsed(pzCamera, valueKey))
                KXU_THROW("Lack of essential prpoerty.");
            // A colour group with the bool marker keeps the value-initialised zValue, which is a
            // null pointer.
            TValue zValue{};
            if (!st_IsBool(pzCamera, valueKey))
                zValue = fnRead(valueKey);
            for (const ElemPtr& pzMember : vecGroups[i]) {
                zValues.Get()[k] = zValue;
                zElements.Get()[k] = pzMember.Get();
                ++k;
            }
        }
        *piNumElement = static_cast<int32_t>(nTotal);
        // The arrays are handed over only after all groups have been read. If a step above throws,
        // the caller sees a count of 0 and its pointers unchanged.
        if (ppValues != nullptr)
            *ppValues = zValues.Release();
        if (pppElement != nullptr)
            *pppElement = zElements.Release();
    });
}

// Works in two sweeps, relations first and values second. The number of groups is derived from the
// value keys, so as long as those remain, a call that stopped half way can be repeated and still
// reaches each group.
void st_RemoveCameraElementProperty(const AttrPtr& pzCamera, const char* acRelationKey, const char* acValueKey)
{
    KXU_GUARD("st_RemoveCameraElementProperty", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        const uint32_t n = st_GetMinNotUsedPropertyArryIndex(pzCamera, acValueKey);
        for (uint32_t i = 0; i < n; ++i) {
            int32_t nCount = 0;
            std::vector<KxmGenericRUHListRelation*> vecRelation;
            pzCamera->GetElementProperty(st_Child(acRelationKey, i).GetText().c_str(), &nCount, &vecRelation);
            if (vecRelation.empty())
                continue;
            // The relations were all fetched with one key, so the meaning code of the first is
            // used for the whole list.
            const int32_t iCode = vecRelation.front()->GetMeaningCode();
            // Taken first: each removal destroys its relation.
            std::vector<ElemPtr> vecSlave;
            for (KxmGenericRUHListRelation* pRelation : vecRelation)
                vecSlave.push_back(pRelation->GetSlaveElement());
            for (const ElemPtr& pzSlave : vecSlave) {
                if (!pzSlave.IsNull())
                    pzCamera->RemoveGruhPair(pzSlave, iCode);
            }
        }
        for (uint32_t i = 0; i < n; ++i)
            pzCamera->OnRemovePropertyForVuqInternalUse(st_Child(acValueKey, i));
    });
}

// The visibility is encoded in the key: hiding an element relates it under the child "Invisible"
// of acKey, and no value is stored beside it.
void st_SetCameraElementVisibility(const AttrPtr& pzCamera, const ElemPtr& pzElem, int32_t eVisibility,
                                   const char* acKey)
{
    KXU_GUARD("st_SetCameraElementVisibility", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        KXU_ASSERT(!pzElem.IsNull());
        const KxmPropertyKey key = st_Child(acKey, st_GetVisibilityValue(eVisibility));
        pzCamera->InsertElementProperty(key.GetText().c_str(), pzElem);
    });
}

// The meaning codes of the three visibility children, in lookup order.
void st_VisibilityCodes(const AttrPtr& pzCamera, const char* acKey, int32_t aiCode[3])
{
    for (int32_t v = 0; v < 3; ++v)
        aiCode[v] = pzCamera->PrepareGruhMeaningCode(st_Child(acKey, st_aacVisibility[v]).GetText());
}

// Asks the element's plugin whether the camera relates to this element through an imported
// element. If so, the relation hangs on the imported element, and the callers search there instead
// of on the element itself.
bool st_UsesReference(const AttrPtr& pzCamera, const ElemPtr& pzElem)
{
    return pzElem->GetObjectPlugin()->OnUseElementReference(ElemPtr(pzCamera), pzElem);
}

// Builds the list of objects the relation may hang on, then tries the three visibility codes on
// each. The first hit wins, also across several targets.
int32_t st_GetCameraElementVisibility(const AttrPtr& pzCamera, const ElemPtr& pzElem, const char* acKey,
                                      bool* pbFound)
{
    return KXU_GUARD("st_GetCameraElementVisibility", [&]() -> int32_t {
        KXU_ASSERT(!pzCamera.IsNull());
        KXU_ASSERT(!pzElem.IsNull());
        KXU_ASSERT(pbFound != NULL);
        *pbFound = false;
        int32_t aiCode[3];
        st_VisibilityCodes(pzCamera, acKey, aiCode);
        std::vector<ElemPtr> vecTargets;
        if (!st_UsesReference(pzCamera, pzElem)) {
            vecTargets.push_back(pzElem);
        } else {
            const KxmSmartPtr<KxmElementAlias> pzAlias = pzElem->GetAliasLinkForMoxInternalUse().GetPair();
            if (pzAlias.IsNull())
                return 0;
            for (const KxmSmartPtr<KxmImportedElementBase>& pzRef : pzAlias->CollectReferringElements())
                vecTargets.push_back(ElemPtr(pzRef));
        }
        for (const ElemPtr& pzTarget : vecTargets) {
            // An element related under both "AsIs" and "Visible" gives 0. To change a setting,
            // call the matching Remove method before Set, or an earlier relation may win.
            for (int32_t v = 0; v < 3; ++v) {
                if (pzCamera->FindConnectingRelation(aiCode[v], pzTarget) != nullptr) {
                    *pbFound = true;
                    return v;
                }
            }
        }
        // The value 0 is also KXM_CAMERA_VISIBILITY_AS_IS; only pbFound tells an explicit setting
        // from none.
        return 0;
    });
}

// Uses the same targets as the lookup but does not stop at a hit: each target loses its relation
// under all three codes, so no visibility further down the lookup order shows up afterwards.
void st_RemoveCameraElementVisibility(const AttrPtr& pzCamera, const ElemPtr& pzElem, const char* acKey)
{
    KXU_GUARD("st_RemoveCameraElementVisibility", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        KXU_ASSERT(!pzElem.IsNull());
        int32_t aiCode[3];
        st_VisibilityCodes(pzCamera, acKey, aiCode);
        std::vector<ElemPtr> vecTargets;
        if (!st_UsesReference(pzCamera, pzElem)) {
            vecTargets.push_back(pzElem);
        } else {
            const KxmSmartPtr<KxmElementAlias> pzAlias = pzElem->GetAliasLinkForMoxInternalUse().GetPair();
            if (!pzAlias.IsNull()) {
                for (const KxmSmartPtr<KxmImportedElementBase>& pzRef : pzAlias->CollectReferringElements())
                    vecTargets.push_back(ElemPtr(pzRef));
            }
        }
        for (const ElemPtr& pzTarget : vecTargets) {
            for (int32_t iCode : aiCode)
                pzCamera->RemoveGruhPair(pzTarget, iCode);
        }
    });
}

// Both outputs are reset before eVisibility is checked, so an invalid value leaves a count of 0
// and a null array. Passing null for pppElement asks for the count only.
void st_GetCameraVisibilitySpecifiedElement(const AttrPtr& pzCamera, int32_t eVisibility, const char* acKey,
                                            int32_t* pnElement, KxmElement*** pppElement)
{
    KXU_GUARD("st_GetCameraVisibilitySpecifiedElement", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        KXU_ASSERT(pnElement != NULL);
        *pnElement = 0;
        if (pppElement != nullptr)
            *pppElement = nullptr;
        const KxmPropertyKey key = st_Child(acKey, st_GetVisibilityValue(eVisibility));
        int32_t nCount = 0;
        std::vector<KxmGenericRUHListRelation*> vecRelation;
        pzCamera->GetElementProperty(key.GetText().c_str(), &nCount, &vecRelation);
        if (vecRelation.empty())
            return;
        *pnElement = static_cast<int32_t>(vecRelation.size());
        if (pppElement == nullptr)
            return;
        st_Block<KxmElement*> zElements(vecRelation.size());
        for (size_t i = 0; i < vecRelation.size(); ++i)
            zElements.Get()[i] = vecRelation[i]->GetSlaveElementPointer();
        *pppElement = zElements.Release();
    });
}

void st_SetCameraDefaultElementVisibility(const AttrPtr& pzCamera, int32_t eVisibility, const char* acKey)
{
    KXU_GUARD("st_SetCameraDefaultElementVisibility", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        pzCamera->SetTextProperty(acKey, st_GetVisibilityValue(eVisibility));
    });
}

void st_GetCameraDefaultElementVisibility(const AttrPtr& pzCamera, int32_t* peVisibility, const char* acKey)
{
    KXU_GUARD("st_GetCameraDefaultElementVisibility", [&] {
        KXU_ASSERT(!pzCamera.IsNull());
        KXU_ASSERT(peVisibility != NULL);
        std::string strText;
        if (!pzCamera->GetTextProperty(acKey, &strText)) {
            *peVisibility = 0;
            return;
        }
        // This reverses st_GetVisibilityValue: the stored text "Invisible" matches entry 2. The
        // comparison is exact, so a text that differs only in case does not match.
        for (int32_t v = 0; v < 3; ++v) {
            if (strText == st_aacVisibility[v]) {
                *peVisibility = v;
                return;
            }
        }
    });
}

} // namespace

// A second call for the same element does not replace the first: GetAllElementColor then lists the
// element twice, in call order.
void KxmCameraBase::SetElementColor(const KxmSmartPtr<KxmElement>& pzElement, KxmMaterialColor* pzColor)
{
    KXU_GUARD("KxmCameraBase::SetElementColor", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(!st_IsAllowedAsPmi(pzElement, false));
        st_SetCameraElementProperty(m_pzAttribute, pzElement, pzColor != nullptr, st_acElementColorRel,
                                    st_acElementColorImpl, [&](const KxmPropertyKey& key) {
                                        m_pzAttribute->SetMaterialColorProperty(key, pzColor);
                                    });
    });
}

void KxmCameraBase::GetAllElementColor(int32_t* piNumElement, KxmMaterialColor*** pppColor,
                                       KxmElement*** pppElement) const
{
    KXU_GUARD("KxmCameraBase::GetAllElementColor", [&] {
        st_GetCameraElementProperty<KxmMaterialColor*>(
            m_pzAttribute, piNumElement, pppColor, pppElement, st_acElementColorRel, st_acElementColorImpl,
            [&](const KxmPropertyKey& key) {
                KxmMaterialColor* pColor = nullptr;
                m_pzAttribute->GetMaterialColorProperty(key, &pColor);
                return pColor;
            });
    });
}

// Colours have their own pair of keys, so transforms and visibilities stay. The default colour
// lies under another key and stays as well.
void KxmCameraBase::RemoveAllElementColor()
{
    KXU_GUARD("KxmCameraBase::RemoveAllElementColor",
              [&] { st_RemoveCameraElementProperty(m_pzAttribute, st_acElementColorRel, st_acElementColorImpl); });
}

void KxmCameraBase::SetElementTransform(const KxmSmartPtr<KxmElement>& pzElement, const double adTransform[16])
{
    KXU_GUARD("KxmCameraBase::SetElementTransform", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(adTransform != NULL);
        KXU_ASSERT(pzElement->IsKindOf(KXM_RUNTIME_CLASS(KxmOccurrence)));
        st_SetCameraElementProperty(m_pzAttribute, pzElement, true, st_acElementXformRel, st_acElementXformImpl,
                                    [&](const KxmPropertyKey& key) {
                                        m_pzAttribute->SetTransformationProperty(key, adTransform);
                                    });
    });
}

namespace {

// Wraps the 16 doubles in a struct because a plain array cannot be assigned or returned, which the
// shared getter does with each value.
struct st_Matrix {
    double ad[16];
};

} // namespace

// Reads structs through the shared getter and then copies them into a flat array. Unlike the
// colour getter it needs a place for the values, while pppElement may still be null.
void KxmCameraBase::GetAllElementTransform(int32_t* piNumElement, double** ppdTransform,
                                           KxmElement*** pppElement) const
{
    KXU_GUARD("KxmCameraBase::GetAllElementTransform", [&] {
        KXU_ASSERT(NULL != piNumElement);
        KXU_ASSERT(ppdTransform != NULL);
        // A group stored as "no matrix" reads as the identity.
        const st_Matrix zIdentity = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
        st_Matrix* pMatrices = nullptr;
        int32_t nCount = 0;
        st_GetCameraElementProperty<st_Matrix>(m_pzAttribute, &nCount, &pMatrices, pppElement, st_acElementXformRel,
                                               st_acElementXformImpl, [&](const KxmPropertyKey& key) {
                                                   st_Matrix z = zIdentity;
                                                   m_pzAttribute->GetTransformationProperty(key, z.ad);
                                                   return z;
                                               });
        // The per-entry values become one array of count times 16 doubles.
        *piNumElement = nCount;
        if (nCount == 0) {
            // The shared getter hands over its block for a total of 0 as well, so it is freed
            // before leaving.
            MogFreeMemory(&pMatrices);
            return;
        }
        double* pdOut = static_cast<double*>(MogCallocMemory(static_cast<uint64_t>(nCount) * 16, sizeof(double)));
        // The matrix of entry k starts at double 16 * k, so entry 2 fills positions 32 to 47.
        for (int32_t k = 0; k < nCount; ++k)
            std::memcpy(pdOut + 16 * k, pMatrices[k].ad, sizeof(pMatrices[k].ad));
        MogFreeMemory(&pMatrices);
        *ppdTransform = pdOut;
    });
}

void KxmCameraBase::RemoveAllElementTransform()
{
    KXU_GUARD("KxmCameraBase::RemoveAllElementTransform",
              [&] { st_RemoveCameraElementProperty(m_pzAttribute, st_acElementXformRel, st_acElementXformImpl); });
}

void KxmCameraBase::SetElementVisibility(const KxmSmartPtr<KxmElement>& pzElement, int32_t eVisibility)
{
    KXU_GUARD("KxmCameraBase::SetElementVisibility", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(!st_IsAllowedAsPmi( pzElement, false ));
        st_SetCameraElementVisibility(m_pzAttribute, pzElement, eVisibility, st_acElementVisibility);
    });
}

int32_t KxmCameraBase::GetElementVisibility(const KxmSmartPtr<KxmElement>& pzElement, bool* pbFound) const
{
    return KXU_GUARD("KxmCameraBase::GetElementVisibility", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(!st_IsAllowedAsPmi( pzElement, false ));
        return st_GetCameraElementVisibility(m_pzAttribute, pzElement, st_acElementVisibility, pbFound);
    });
}

// The kind of element is not tested. Only relations under "$ElementVisibility" are removed; one
// under "$PmiVisibility" stays.
void KxmCameraBase::RemoveElementVisibility(const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_GUARD("KxmCameraBase::RemoveElementVisibility", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        st_RemoveCameraElementVisibility(m_pzAttribute, pzElement, st_acElementVisibility);
    });
}

void KxmCameraBase::SetPmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi, int32_t eVisibility)
{
    KXU_GUARD("KxmCameraBase::SetPmiVisibility", [&] {
        KXU_ASSERT(!pzPmi.IsNull());
        KXU_ASSERT(st_IsAllowedAsPmi( pzPmi, true));
        st_SetCameraElementVisibility(m_pzAttribute, pzPmi, eVisibility, st_acPmiVisibility);
    });
}

int32_t KxmCameraBase::GetPmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi, bool* pbFound) const
{
    return KXU_GUARD("KxmCameraBase::GetPmiVisibility", [&] {
        KXU_ASSERT(!pzPmi.IsNull());
        KXU_ASSERT(st_IsAllowedAsPmi( pzPmi, true));
        return st_GetCameraElementVisibility(m_pzAttribute, pzPmi, st_acPmiVisibility, pbFound);
    });
}

void KxmCameraBase::RemovePmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi)
{
    KXU_GUARD("KxmCameraBase::RemovePmiVisibility", [&] {
        KXU_ASSERT(!pzPmi.IsNull());
        st_RemoveCameraElementVisibility(m_pzAttribute, pzPmi, st_acPmiVisibility);
    });
}

void KxmCameraBase::GetVisibilitySpecifiedElement(int32_t eVisibility, int32_t* pnElement,
                                                  KxmElement*** pppElement) const
{
    KXU_GUARD("KxmCameraBase::GetVisibilitySpecifiedElement", [&] {
        st_GetCameraVisibilitySpecifiedElement(m_pzAttribute, eVisibility, st_acElementVisibility, pnElement,
                                               pppElement);
    });
}

void KxmCameraBase::GetVisibilitySpecifiedPmi(int32_t eVisibility, int32_t* pnElement,
                                              KxmElement*** pppElement) const
{
    KXU_GUARD("KxmCameraBase::GetVisibilitySpecifiedPmi", [&] {
        st_GetCameraVisibilitySpecifiedElement(m_pzAttribute, eVisibility, st_acPmiVisibility, pnElement,
                                               pppElement);
    });
}

void KxmCameraBase::SetDefaultElementColor(KxmMaterialColor* pzColor)
{
    KXU_GUARD("KxmCameraBase::SetDefaultElementColor", [&] {
        KXU_GUARD("st_SetCameraDefaultElementColor", [&] {
            KXU_ASSERT(!m_pzAttribute.IsNull());
            if (pzColor != nullptr) {
                m_pzAttribute->SetMaterialColorProperty(st_acDefaultElementColor, pzColor);
                return;
            }
            // Nothing stored is no error. The test has to come first, because a removal that
            // reports failure ends in an exception.
            if (!st_IsUsed(m_pzAttribute, st_acDefaultElementColor))
                return;
            if (!m_pzAttribute->OnRemovePropertyForVuqInternalUse(st_acDefaultElementColor))
                KXU_THROW("Fail to remove element color property.");
        });
    });
}

void KxmCameraBase::GetDefaultElementColor(KxmMaterialColor** ppzColor) const
{
    KXU_GUARD("KxmCameraBase::GetDefaultElementColor", [&] {
        KXU_GUARD("st_GetCameraDefaultElementColor", [&] {
            KXU_ASSERT(!m_pzAttribute.IsNull());
            KXU_ASSERT(ppzColor != NULL);
            KxmMaterialColor* pColor = nullptr;
            m_pzAttribute->GetMaterialColorProperty(st_acDefaultElementColor, &pColor);
            *ppzColor = pColor;
        });
    });
}

// An invalid eVisibility is refused by the helper before anything is stored, so an existing
// default stays.
void KxmCameraBase::SetDefaultElementVisibility(int32_t eVisibility)
{
    KXU_GUARD("KxmCameraBase::SetDefaultElementVisibility", [&] {
        st_SetCameraDefaultElementVisibility(m_pzAttribute, eVisibility, st_acDefaultElementVisibility);
    });
}

void KxmCameraBase::GetDefaultElementVisibility(int32_t* peVisibility) const
{
    KXU_GUARD("KxmCameraBase::GetDefaultElementVisibility", [&] {
        st_GetCameraDefaultElementVisibility(m_pzAttribute, peVisibility, st_acDefaultElementVisibility);
    });
}

// Annotations have a default of their own; changing it leaves the one for elements alone.
void KxmCameraBase::SetDefaultPmiVisibility(int32_t eVisibility)
{
    KXU_GUARD("KxmCameraBase::SetDefaultPmiVisibility", [&] {
        st_SetCameraDefaultElementVisibility(m_pzAttribute, eVisibility, st_acDefaultPmiVisibility);
    });
}

void KxmCameraBase::GetDefaultPmiVisibility(int32_t* peVisibility) const
{
    KXU_GUARD("KxmCameraBase::GetDefaultPmiVisibility", [&] {
        st_GetCameraDefaultElementVisibility(m_pzAttribute, peVisibility, st_acDefaultPmiVisibility);
    });
}

} // namespace mox
