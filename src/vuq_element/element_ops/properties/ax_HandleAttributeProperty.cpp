/*
 * Edits the pairs and the element lists of an attribute by reading the whole content, working out
 * the new one and writing it back. Handles are resolved to object-model elements, and those are
 * compared by address. Most functions run in a guard that answers a failure with 99; the element
 * list reader has no return code and raises instead. Because content is removed before it is
 * written again, checks and preparations come before the first change.
 */
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Passed to ax_AddAttributeProperty when the pairs are put back.
enum : int { AX_STORE_ONE_LINE = 1 };

// The pairs of ax_GetAttributeAllProperty, freed on every way out.
struct StPairs {
    // The length of both arrays; it must not change after reading, because the destructor frees by
    // it.
    int n = 0;
    char** ppKey = nullptr;
    char** ppValue = nullptr;
    StPairs() = default;
    // A copy would free the same arrays a second time.
    StPairs(const StPairs&) = delete;
    StPairs& operator=(const StPairs&) = delete;
    ~StPairs()
    {
        if (ppKey != nullptr)
            ax_FreePointerArray(n, reinterpret_cast<void***>(&ppKey));
        if (ppValue != nullptr)
            ax_FreePointerArray(n, reinterpret_cast<void***>(&ppValue));
    }
};

// Raises for a null handle and for one without an object-model attribute, so the result is never
// null. Call it only inside a guard.
mox::KxmSmartPtr<mox::KxmAttribute> st_Attribute(AX_ELEMENT* pzAttr)
{
    AX_CHECK(pzAttr != 0);
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    AX_CHECK(!pz.IsNull());
    return pz;
}

} // namespace

int ax_GetAttrDataLenBase(AX_ELEMENT* pzAttr, int* piDataLen)
{
    return KXU_GUARD_RC("ax_GetAttrDataLenBase", 99, [&] {
        AX_CHECK(pzAttr != 0);
        AX_CHECK(piDataLen != 0);
        *piDataLen = st_Attribute(pzAttr)->GetQox2DataLenBase();
        return 0;
    });
}

int ax_RemoveAttributeAllProperty(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("ax_RemoveAttributeAllProperty", 99, [&] {
        // The given list replaces all pairs, so an empty one removes them.
        st_Attribute(pzAttr)->SetAllQox2PropertyByQox2DataFormat({});
        return 0;
    });
}

int ax_ReplaceAttributeProperty(AX_ELEMENT* pzAttr, const char* acName, const char* acValue)
{
    static const char* const acFn = "ax_ReplaceAttributeProperty";
    return KXU_GUARD_RC(acFn, 99, [&] {
        AX_CHECK(acName != 0);
        AX_CHECK(acValue != 0);
        StPairs zPairs;
        if (ax_GetAttributeAllProperty(pzAttr, &zPairs.n, &zPairs.ppKey, &zPairs.ppValue) != 0)
            return ax_Fail(acFn, 11, "ax_GetAttributeAllProperty");
        // Having no pairs is a success, as there is nothing to replace.
        if (zPairs.n <= 0 || zPairs.ppKey == nullptr || zPairs.ppValue == nullptr)
            return 0;
        // The new values are made before anything changes, so that a lack of
        // memory leaves the attribute as it was.
        std::vector<std::string> vValue;
        bool bMatched = false;
        try {
            vValue.reserve(static_cast<size_t>(zPairs.n));
            for (int i = 0; i < zPairs.n; ++i) {
                // The whole name must be equal: "AB" does not match "A". For the pairs A=1, B=2,
                // A=3 and the name A with the value x, the new values are x, 2, x.
                const bool bMatch = std::strcmp(zPairs.ppKey[i], acName) == 0;
                bMatched = bMatched || bMatch;
                vValue.emplace_back(bMatch ? acValue : zPairs.ppValue[i]);
            }
        } catch (const std::bad_alloc&) {
            return ax_Fail(acFn, 21, "ax_calloc");
        }
        // Without a match the list would come out the same, so it is not cleared and rebuilt for
        // nothing.
        if (!bMatched)
            return 0;
        // From here the old pairs exist only in zPairs and vValue. The names are still read from
        // zPairs, so it must live until the loop has ended.
        if (ax_RemoveAttributeAllProperty(pzAttr) != 0)
            return ax_Fail(acFn, 31, "ax_RemoveAttributeAllProperty");
        for (int i = 0; i < zPairs.n; ++i)
            if (ax_AddAttributeProperty(pzAttr, zPairs.ppKey[i], vValue[static_cast<size_t>(i)].c_str(),
                                        AX_STORE_ONE_LINE) != 0)
                return ax_Fail(acFn, 31, "ax_AddAttributeProperty");
        return 0;
    });
}

void Ax_GetElementPropertyWithKey(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute,
                                  const mox::KxmPropertyKey& zKey, int* pnElement, AX_ELEMENT*** papzElement)
{
    KXU_GUARD("Ax_GetElementPropertyWithKey", [&] {
        AX_CHECK(!pzAttribute.IsNull());
        // An array without a place for its count is refused. With both outputs null only the
        // attribute is checked.
        if (papzElement != nullptr)
            AX_CHECK(pnElement != 0 && papzElement != 0);
        if (pnElement == nullptr)
            return;
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vElement;
        int32_t n = 0;
        // The size of the vector is used as the count from here on; n only serves the call.
        pzAttribute->GetElementPropertyAsElement(zKey.GetText().c_str(), &n, &vElement);
        if (papzElement == nullptr) {
            *pnElement = static_cast<int>(vElement.size());
            return;
        }
        *papzElement = nullptr;
        *pnElement = 0;
        if (vElement.empty())
            return;
        void* pvArray = nullptr;
        if (ax_calloc(vElement.size(), sizeof(AX_ELEMENT*), &pvArray) != 0 || pvArray == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pvArray);
        for (size_t i = 0; i < vElement.size(); ++i) {
            // One element without a legacy handle fails the whole call. The array is freed first,
            // and the outputs keep the null and 0 set above, so the caller never sees a partly
            // filled array.
            if (vElement[i].IsNull() || q3_GetElementQox2Element(vElement[i].Get(), &apz[i]) != 0) {
                void* pv = apz;
                ax_free(&pv);
                AX_RAISE("q3_GetElementQox2Element");
            }
        }
        *papzElement = apz;
        *pnElement = static_cast<int>(vElement.size());
    });
}

int ax_ReplaceElementPropertyWithKey(AX_ELEMENT* pzAttr, const char* acKey, int nRemove, AX_ELEMENT** apzRemove,
                                     int nAdd, AX_ELEMENT** apzAdd)
{
    return KXU_GUARD_RC("ax_ReplaceElementPropertyWithKey", 99, [&] {
        AX_CHECK(acKey != 0);
        // A null array is accepted as long as its count is 0.
        AX_CHECK(nRemove >= 0 && (nRemove == 0 || apzRemove != 0));
        AX_CHECK(nAdd >= 0 && (nAdd == 0 || apzAdd != 0));
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute = st_Attribute(pzAttr);
        std::set<const mox::KxmElement*> setRemove;
        // The removed elements are held until the end, so that their
        // addresses stay theirs while they are compared.
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vHeld;
        for (int i = 0; i < nRemove; ++i) {
            vHeld.push_back(vuq::KacElementCast::GetElementForAttrUse(apzRemove[i], true));
            setRemove.insert(vHeld.back().Get());
        }
        const mox::KxmPropertyKey zKey(acKey);
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vEntry;
        int32_t nCurrent = 0;
        pzAttribute->GetElementPropertyAsElement(zKey.GetText().c_str(), &nCurrent, &vEntry);
        for (int i = 0; i < nAdd; ++i)
            vEntry.push_back(vuq::KacElementCast::GetElementForAttrUse(apzAdd[i], true));
        // The entries are filtered in order. With F, G in the list, F to remove and G, H to add,
        // the sequence is F, G, G, H: F is dropped, the first G stays, the second is a repeat, and
        // H follows, which gives G, H.
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vKeep;
        std::set<const mox::KxmElement*> setSeen;
        for (const mox::KxmSmartPtr<mox::KxmElement>& pz : vEntry) {
            // Removal is tested on the additions too, so an element that is both added and removed
            // stays out.
            if (pz.IsNull() || setRemove.count(pz.Get()) != 0 || !setSeen.insert(pz.Get()).second)
                continue;
            vKeep.push_back(pz);
        }
        // The key is emptied and filled again in the new order. All handles were resolved before
        // this point, so a failure there leaves the old list in place. If nothing is kept, no
        // element is put back under the key.
        pzAttribute->OnRemovePropertyForVuqInternalUse(zKey);
        for (const mox::KxmSmartPtr<mox::KxmElement>& pz : vKeep)
            pzAttribute->InsertElementProperty(zKey.GetText().c_str(), pz);
        return 0;
    });
}
