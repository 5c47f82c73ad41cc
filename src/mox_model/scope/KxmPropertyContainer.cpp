/*
 * Keeps an element's typed values in one flat array in which each value carries the meaning code
 * of its key, and finds them by linear search. Calls by key turn the key into a code through a
 * singleton and go on with the code form. Reads pass the virtual OnGetProperty, while sets and
 * removals of ordinary properties put the modification hooks around the change of the array.
 * Insertion and removal rebuild the array at its exact size, so pointers to stored values do not
 * outlive them. Normal archives hold sorted key texts, mementos raw codes in map order, and
 * reading either replaces the whole map.
 */
#include "mox_model/scope/KxmPropertyContainer.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmSingleton.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObject.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <algorithm>
#include <map>
#include <utility>

namespace mox {

namespace {

// Each entry of a loaded map takes at least a type byte and a key or code byte.
constexpr uint64_t MIN_ARCHIVED_ENTRY_SIZE = 2;

// A property that is absent is refused as well, because GetPropertyType reports
// KXM_PROPTYPE_UNKNOWN for a code without a value.
bool st_IsCopiableMajorType(uint32_t uMajor)
{
    return uMajor != KXM_PROPTYPE_UNKNOWN && uMajor != KXM_PROPTYPE_ELEMENT && uMajor != KXM_PROPTYPE_CANCELLED &&
           uMajor < KXM_PROPTYPE_MAJOR_END;
}

// A value array of exactly the given values, with their codes.
std::vector<KxmPropertyValue> st_CopyExact(const std::vector<KxmPropertyValue>& vzValues, size_t nSkipIndex,
                                           size_t nExtra)
{
    std::vector<KxmPropertyValue> vzNew;
    // The reservation fits the result exactly: three values with nSkipIndex 2 and nExtra 0 need 3
    // + 0 - 1 = 2 places, and two values with nSkipIndex 2 and nExtra 1 need 2 + 1 - 0 = 3. An
    // index equal to the size skips nothing.
    vzNew.reserve(vzValues.size() + nExtra - (nSkipIndex < vzValues.size() ? 1 : 0));
    for (size_t i = 0; i < vzValues.size(); ++i) {
        if (i == nSkipIndex) {
            continue;
        }
        vzNew.push_back(vzValues[i]);
        // The code is set by hand because a copied value is not relied on to carry it. Without its
        // code an entry could no longer be found by FindKeyIndexFromMap.
        vzNew.back().SetMeaningCode(vzValues[i].GetMeaningCode());
    }
    return vzNew;
}

// A value as the container stores it. An element reference has no archive
// form (its writer refuses it), so a container holding one could never be
// written again: the archive is refused here, the value left empty.
void st_ReadStorableValue(KxmArchive& ar, KxmPropertyValue& zValue)
{
    ar >> zValue;
    if (zValue.GetPropertyMajorType() == KXM_PROPTYPE_ELEMENT) {
        // The value is already an entry of the container's map when operator>> calls this, so it
        // has to be emptied before the throw or the refused reference would stay in the map.
        zValue.CleanUp();
        KXU_THROW("Invalid property type");
    }
}

// The object-model library version the archive is written for, from its
// head; an archive without head is of this build's version.
int32_t st_GetLibraryVersion(const KxmArchive& ar)
{
    return ar.GetArchiveMapper() != nullptr ? static_cast<int32_t>(ar.GetLibraryVersion()) : 2;
}

} // namespace

KxmPropertyContainer::~KxmPropertyContainer() = default;

// Reads by key or code go through this hook, so a derived class can answer codes in its own way.
// GetStoredProperty passes the hook by and looks at the map alone.
const KxmPropertyValue* KxmPropertyContainer::OnGetProperty(int32_t iCode) const
{
    return GetStoredProperty(iCode);
}

bool KxmPropertyContainer::OnRemoveProperty(int32_t iCode)
{
    const int32_t iIndex = FindKeyIndexFromMap(iCode);
    if (iIndex < 0) {
        return false;
    }
    // The object is marked only once the value is known to exist, so a removal that finds nothing
    // leaves it unmarked. The marking has to come before the array changes.
    PrepareChangeOfObject();
    RemoveKeyFromMapByIndex(iIndex);
    return true;
}

bool KxmPropertyContainer::IsCopiablePropertyFrom(const KxmPropertyKey& key,
                                                  const KxmPropertyContainer* pzSourceContainer) const
{
    return KXU_GUARD("KxmPropertyContainer::IsCopiablePropertyFrom", [&] {
        KXU_ASSERT(pzSourceContainer != NULL);
        return st_IsCopiableMajorType(pzSourceContainer->GetPropertyType(key).GetMajorType());
    });
}

void KxmPropertyContainer::OnCollectAllPropertyKey(KxmPropertyKeySet* pzCollectedKeys) const
{
    CollectAllStoredPropertyKey(pzCollectedKeys);
}

void KxmPropertyContainer::PrepareChangeOfObject() const
{
    KxmObject* pObject = OnGetObjectForPropertyContainer();
    if (pObject != nullptr) {
        pObject->PrepareChange();
    }
}

KxmModelSession* KxmPropertyContainer::GetModelSessionForPropertyContainer() const
{
    return KXU_GUARD("KxmPropertyContainer::GetModelSessionForPropertyContainer", [&] {
        KxmModelSession* pzModel = OnGetModelSessionForPropertyContainer();
        KXU_ASSERT(pzModel != NULL);
        return pzModel;
    });
}

int32_t KxmPropertyContainer::GetMeaningCode(const KxmPropertyKey& key) const
{
    return KXU_GUARD("KxmPropertyContainer::GetMeaningCode", [&] {
        // The session is not used for the code; the call is made for its assertion, so that a
        // container without a session refuses each key here. The code itself comes from the
        // singleton, which is why a code found by one container also fits another.
        GetModelSessionForPropertyContainer();
        const KxuString strKey(key.GetText(), KxuString::GetCurrentCharSetMode());
        return KxmSingleton::GetInstance()->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, strKey);
    });
}

KxmPropertyKey KxmPropertyContainer::GetKeyFromMeaningCode(int32_t iCode) const
{
    return KXU_GUARD("KxmPropertyContainer::GetKeyFromMeaningCode", [&] {
        const KxuString strKey =
            KxmSingleton::GetInstance()->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, iCode);
        return KxmPropertyKey(strKey);
    });
}

int32_t KxmPropertyContainer::GetMeaningCodeOfArchivedKey(KxmArchive& ar, const std::string& strKey) const
{
    return KXU_GUARD("KxmPropertyContainer::GetMeaningCode", [&] {
        GetModelSessionForPropertyContainer();
        int32_t iCode = 0;
        if (ar.FindPropertyMeaningCode(strKey, &iCode))
            return iCode;
        // On a miss the code is made just as GetMeaningCode makes it, from the text the key object
        // gives back. The archive remembers it under the text as it was read, so the next equal
        // text is answered without building a key.
        const KxmPropertyKey key(KxuString(strKey, KxuString::GetCurrentCharSetMode()));
        const KxuString strText(key.GetText(), KxuString::GetCurrentCharSetMode());
        iCode = KxmSingleton::GetInstance()->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, strText);
        ar.RememberPropertyMeaningCode(strKey, iCode);
        return iCode;
    });
}

// The returned text is kept by the archive, not by the container. The writer collects the
// addresses of several such texts while it asks for more, so the archive must not move a text it
// has already handed out.
const std::string& KxmPropertyContainer::GetArchivedKeyOfMeaningCode(KxmArchive& ar, int32_t iCode) const
{
    if (const std::string* pstrKept = ar.FindPropertyKeyText(iCode))
        return *pstrKept;
    return ar.RememberPropertyKeyText(iCode, GetKeyFromMeaningCode(iCode).GetText());
}

// The pointer leads into the array and is valid only until the next insertion, removal, clearing
// or loading.
const KxmPropertyValue* KxmPropertyContainer::GetStoredProperty(int32_t iCode) const
{
    const int32_t iIndex = FindKeyIndexFromMap(iCode);
    return iIndex < 0 ? nullptr : &m_vzValueMap[static_cast<size_t>(iIndex)];
}

bool KxmPropertyContainer::GetProperty(const KxmPropertyKey& key, KxmPropertyValue* pzValue) const
{
    return KXU_GUARD("KxmPropertyContainer::GetProperty", [&] { return GetProperty(GetMeaningCode(key), pzValue); });
}

bool KxmPropertyContainer::GetProperty(int32_t iCode, KxmPropertyValue* pzValue) const
{
    return KXU_GUARD("KxmPropertyContainer::GetProperty", [&] {
        const KxmPropertyValue* pzStored = OnGetProperty(iCode);
        // When nothing is found, *pzValue keeps what it held before.
        if (pzStored == nullptr) {
            return false;
        }
        if (pzValue != nullptr) {
            *pzValue = *pzStored;
        }
        return true;
    });
}

const KxmPropertyValue* KxmPropertyContainer::GetProperty(const KxmPropertyKey& key) const
{
    return KXU_GUARD("KxmPropertyContainer::GetProperty", [&] {
        const KxmPropertyValue* pzPropertyValue = OnGetProperty(GetMeaningCode(key));
        // The text of the asserted expression becomes the message that callers see and tests
        // compare, so renaming this variable changes behaviour.
        KXU_ASSERT(pzPropertyValue);
        return pzPropertyValue;
    });
}

KxmEnumPropertyType KxmPropertyContainer::GetPropertyType(const KxmPropertyKey& key) const
{
    return KXU_GUARD("KxmPropertyContainer::GetPropertyType", [&] { return GetPropertyType(GetMeaningCode(key)); });
}

KxmEnumPropertyType KxmPropertyContainer::GetPropertyType(int32_t iCode) const
{
    const KxmPropertyValue* pzStored = OnGetProperty(iCode);
    return pzStored == nullptr ? KxmEnumPropertyType(KXM_PROPTYPE_UNKNOWN) : pzStored->GetEnumPropertyType();
}

int32_t KxmPropertyContainer::GetStoredPropertyNumberWithoutPersistId() const
{
    return KXU_GUARD("KxmPropertyContainer::GetStoredPropertyNumberWithoutPersistId", [&] {
        int32_t nCount = static_cast<int32_t>(m_vzValueMap.size());
        const int32_t iPersistIdCode = GetModelSessionForPropertyContainer()->GetPersistIdMeaningCode();
        // Without a target this only asks whether the id exists. With "$PersistId" and "$Name"
        // stored the result is 2 - 1 = 1.
        if (GetProperty(iPersistIdCode, nullptr)) {
            --nCount;
        }
        return nCount;
    });
}

void KxmPropertyContainer::SetProperty(const KxmPropertyKey& key, const KxmPropertyValue& value)
{
    KXU_GUARD("KxmPropertyContainer::SetProperty", [&] { SetProperty_Impl(GetMeaningCode(key), value, false); });
}

void KxmPropertyContainer::SetProperty(int32_t iCode, const KxmPropertyValue& value)
{
    KXU_GUARD("KxmPropertyContainer::SetProperty", [&] { SetProperty_Impl(iCode, value, false); });
}

// Stores the value under the code, replacing one that is there or appending a new entry. An
// ordinary property is framed by OnPrePropertyModified and OnPropertyModified. The persistent id
// gets neither of them; it is passed to the object header instead and a replaced id is reported
// through OnPersistIdChanged. bNoPrepare leaves out only the marking of the object, not the hooks.
void KxmPropertyContainer::SetProperty_Impl(int32_t iCode, const KxmPropertyValue& value, bool bNoPrepare)
{
    KXU_GUARD("KxmPropertyContainer::SetProperty_Impl", [&] {
        const int32_t iPersistIdCode = GetModelSessionForPropertyContainer()->GetPersistIdMeaningCode();
        const bool bPersistId = iCode == iPersistIdCode;
        if (!bPersistId) {
            OnPrePropertyModified(iCode);
        }
        if (!bNoPrepare) {
            PrepareChangeOfObject();
        }
        std::string strOldId;
        std::string strNewId;
        int32_t iIndex = FindKeyIndexFromMap(iCode);
        if (iIndex < 0) {
            // The new array is complete before it replaces the old one, so a
            // failed allocation leaves the map as it was.
            std::vector<KxmPropertyValue> vzNew = st_CopyExact(m_vzValueMap, m_vzValueMap.size(), 1);
            // The given value may itself be an entry of the old array. That array is still alive
            // here, and after the swap it lives on in vzNew until the end of this block.
            vzNew.emplace_back(value);
            vzNew.back().SetMeaningCode(iCode);
            m_vzValueMap.swap(vzNew);
            // The persistent id branch below may have to write to this entry again, so the index
            // has to point at the new last place.
            iIndex = static_cast<int32_t>(m_vzValueMap.size()) - 1;
        } else {
            KxmPropertyValue& zStored = m_vzValueMap[static_cast<size_t>(iIndex)];
            // The type check comes before the assignment, so a value that is not text throws while
            // the stored id is still the old one. The old text is also taken here because the
            // assignment overwrites it.
            if (bPersistId) {
                // Both are checked with the value's own type message.
                for (const KxmPropertyValue* pzCheck : {static_cast<const KxmPropertyValue*>(&zStored), &value}) {
                    if (pzCheck->GetPropertyMajorType() != KXM_PROPTYPE_TEXT) {
                        KXU_THROW("GetPropertyMajorType() == KXM_PROPTYPE_TEXT");
                    }
                }
                strOldId = KxuString(zStored.GetText()).GetString();
                strNewId = KxuString(value.GetText()).GetString();
            }
            // The assignment brings the value but not a code, so the entry stays under the code it
            // was found by.
            zStored = value;
        }
        if (bPersistId) {
            bool bChanged = false;
            // This has to follow the storing above, since the header takes its id from the stored
            // property.
            CachePersistIdFromPropertyToObjHeader(&bChanged);
            if (bChanged) {
                // The header had to take another id: the property follows it.
                KxmObject* pObject = OnGetObjectForPropertyContainer();
                // Without an object the new id becomes empty, and the test below then keeps
                // OnPersistIdChanged from being called.
                strNewId = pObject != nullptr ? pObject->GetPersistId() : std::string();
                m_vzValueMap[static_cast<size_t>(iIndex)] =
                    KxmPropertyValue(KxuString(strNewId, KxuString::GetCurrentCharSetMode()));
            }
            // An id stored for the first time has no predecessor, so strOldId is empty and nothing
            // is reported. Setting "first" is silent; setting "second" after it reports the pair
            // "first", "second".
            if (!strOldId.empty() && !strNewId.empty()) {
                OnPersistIdChanged(strOldId, strNewId);
            }
        } else {
            OnPropertyModified(iCode);
        }
    });
}

bool KxmPropertyContainer::RemoveProperty(const KxmPropertyKey& key)
{
    return KXU_GUARD("KxmPropertyContainer::RemoveProperty", [&] { return RemoveProperty(GetMeaningCode(key)); });
}

// OnPrePropertyModified runs before it is known whether there is a value, so it may be called
// without a change. OnPropertyModified follows only a removal that took place.
bool KxmPropertyContainer::RemoveProperty(int32_t iCode)
{
    return KXU_GUARD("KxmPropertyContainer::RemoveProperty", [&] {
        OnPrePropertyModified(iCode);
        if (!OnRemoveProperty(iCode)) {
            return false;
        }
        OnPropertyModified(iCode);
        return true;
    });
}

void KxmPropertyContainer::ClearValueMap()
{
    KXU_GUARD("KxmPropertyContainer::ClearValueMap", [&] {
        PrepareChangeOfObject();
        // Swapping with a temporary gives the memory back, which clear() would not have to do. The
        // hooks for single properties are not called, only the object is marked.
        std::vector<KxmPropertyValue>().swap(m_vzValueMap);
    });
}

void KxmPropertyContainer::CollectAllStoredPropertyKey(KxmPropertyKeySet* pzCollectedKeys) const
{
    KXU_GUARD("KxmPropertyContainer::CollectAllStoredPropertyKey", [&] {
        KXU_ASSERT(pzCollectedKeys != NULL);
        for (const KxmPropertyValue& zValue : m_vzValueMap) {
            pzCollectedKeys->insert(GetKeyFromMeaningCode(zValue.GetMeaningCode()));
        }
    });
}

void KxmPropertyContainer::CollectAllPropertyKeyWithoutPersistId(KxmPropertyKeySet* pzCollectedKeys) const
{
    KXU_GUARD("KxmPropertyContainer::CollectAllPropertyKeyWithoutPersistId", [&] {
        KXU_ASSERT(pzCollectedKeys != NULL);
        // The collection goes through the virtual hook, so keys added by a derived class are
        // included. Erasing a key that is not in the set does nothing.
        OnCollectAllPropertyKey(pzCollectedKeys);
        pzCollectedKeys->erase(KxmPropertyKey("$PersistId"));
    });
}

bool KxmPropertyContainer::SetPropertyFrom(const KxmPropertyKey& key, const KxmPropertyContainer* pzSourceContainer)
{
    return KXU_GUARD("KxmPropertyContainer::SetPropertyFrom", [&] {
        if (!IsCopiablePropertyFrom(key, pzSourceContainer)) {
            return false;
        }
        // The code is made by this container and used on the source, which works because codes
        // come from the singleton and not from the container.
        const KxmPropertyValue* pzSource = pzSourceContainer->OnGetProperty(GetMeaningCode(key));
        KXU_ASSERT(pzSource != NULL);
        SetProperty(key, *pzSource);
        return true;
    });
}

int32_t KxmPropertyContainer::CopyValueMapFrom(const KxmPropertyContainer* pzSourceContainer)
{
    return KXU_GUARD("KxmPropertyContainer::CopyValueMapFrom", [&] {
        KXU_ASSERT(pzSourceContainer != NULL);
        // The source's codes first: setting values on this container may be
        // the same container when an element copies onto itself.
        std::vector<int32_t> viCodes;
        for (const KxmPropertyValue& zValue : pzSourceContainer->m_vzValueMap) {
            viCodes.push_back(zValue.GetMeaningCode());
        }
        // Values of this container under other keys stay as they are, and equal keys are
        // overwritten. Refused values are passed over without being counted: a text, a cancelled
        // marker, an element reference, an empty value and a number array give 2.
        int32_t nCopied = 0;
        for (int32_t iCode : viCodes) {
            if (SetPropertyFrom(GetKeyFromMeaningCode(iCode), pzSourceContainer)) {
                ++nCopied;
            }
        }
        return nCopied;
    });
}

// A linear search that returns the first match or -1. Loading does not look for repeated keys, so
// if a code is there twice the first entry counts, as it does for the writer of normal archives.
int32_t KxmPropertyContainer::FindKeyIndexFromMap(int32_t iCode) const
{
    for (size_t i = 0; i < m_vzValueMap.size(); ++i) {
        if (m_vzValueMap[i].GetMeaningCode() == iCode) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void KxmPropertyContainer::RemoveKeyFromMapByIndex(int32_t iIndex)
{
    KXU_GUARD("KxmPropertyContainer::RemoveKeyFromMapByIndex", [&] {
        KXU_ASSERT(0 <= iIndex && iIndex < static_cast<int32_t>(m_vzValueMap.size()));
        if (m_vzValueMap.size() == 1) {
            std::vector<KxmPropertyValue>().swap(m_vzValueMap);
            return;
        }
        const size_t nLast = m_vzValueMap.size() - 1;
        const size_t nIndex = static_cast<size_t>(iIndex);
        // The last value fills the gap, so the order of the map is not kept. Removing index 0 from
        // A, B, C gives C, B, C, and the copy without the last entry leaves C, B. The code is
        // moved separately because the assignment does not bring it.
        if (nIndex != nLast) {
            m_vzValueMap[nIndex] = m_vzValueMap[nLast];
            m_vzValueMap[nIndex].SetMeaningCode(m_vzValueMap[nLast].GetMeaningCode());
        }
        // A new array is built instead of dropping the last entry, because pop_back would leave
        // the capacity at its former size.
        std::vector<KxmPropertyValue> vzNew = st_CopyExact(m_vzValueMap, nLast, 0);
        m_vzValueMap.swap(vzNew);
    });
}

void KxmPropertyContainer::TransformProperties(double dZeroTol, const double* adMatrix)
{
    KXU_GUARD("KxmPropertyContainer::TransformProperties", [&] {
        PrepareChangeOfObject();
        size_t i = 0;
        // The size is read again in each round since a removal shrinks the map. A single inertia
        // value at index 0 is removed, the size becomes 0 and the loop ends.
        while (i < m_vzValueMap.size()) {
            if (m_vzValueMap[i].GetEnumPropertyType().GetValue() == KXM_PROPTYPE_INERTIA_ARRAY) {
                // Inertia does not follow a transformation; the same index is
                // visited again with the value moved into it.
                RemoveKeyFromMapByIndex(static_cast<int32_t>(i));
                continue;
            }
            // Each value has a guard of its own, so an exception from one value ends here and the
            // values after it are still transformed.
            KXU_GUARD_CLEAR("KxmPropertyContainer::TransformProperties", "unexpected exception",
                            [&] { m_vzValueMap[i].TransformProperties(dZeroTol, adMatrix); });
            ++i;
        }
    });
}

void KxmPropertyContainer::ScalePropertiesToConvertLengthUnitForWqtInternalUse(double dZeroTol, double dFactor)
{
    KXU_GUARD("KxmPropertyContainer::ScalePropertiesToConvertLengthUnitForWqtInternalUse", [&] {
        // As in TransformProperties, a value that fails does not stop the ones after it. No value
        // is removed here, inertia included.
        for (KxmPropertyValue& zValue : m_vzValueMap) {
            KXU_GUARD_CLEAR("KxmPropertyContainer::ScalePropertiesToConvertLengthUnitForWqtInternalUse",
                            "unexpected exception",
                            [&] { zValue.ScaleToConvertLengthUnitForWqtInternalUse(dZeroTol, dFactor); });
        }
    });
}

void KxmPropertyContainer::Serialize(KxmArchive& ar)
{
    KXU_GUARD("KxmPropertyContainer::Serialize", [&] {
        if (ar.IsStoring()) {
            ar << *this;
        } else {
            ar >> *this;
        }
    });
}

KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyContainer& container)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmPropertyContainer& container)", [&]() -> KxmArchive& {
        const std::vector<KxmPropertyValue>& vzMap = container.m_vzValueMap;
        if (ar.IsMementoMode()) {
            // Raw codes: a memento is read back only by the process that wrote it.
            // Empty values hold nothing to restore, and the value writer
            // refuses them.
            size_t nWritten = 0;
            // The count stands ahead of the entries, so the values to be written are counted in a
            // pass of their own. Both loops must leave out the same values, or the reader would
            // expect more or fewer entries than there are.
            for (const KxmPropertyValue& zValue : vzMap) {
                nWritten += zValue.IsEmpty() ? 0 : 1;
            }
            ar.WriteCompactUInt32(static_cast<uint32_t>(nWritten));
            for (const KxmPropertyValue& zValue : vzMap) {
                if (zValue.IsEmpty()) {
                    continue;
                }
                ar.WriteCompactUInt32(static_cast<uint32_t>(zValue.GetMeaningCode()));
                ar << zValue;
            }
            return ar;
        }
        // For a library version below 2 the two types tested below are left out instead of failing
        // the whole archive. A container with a 32-bit and a 64-bit integer then writes a count of
        // 1.
        const bool bOldLibrary = st_GetLibraryVersion(ar) < 2;
        // The entries in the order of their key texts; of values under one
        // key the first.
        std::vector<std::pair<const std::string*, size_t>> vKeyToIndex;
        vKeyToIndex.reserve(vzMap.size());
        for (size_t i = 0; i < vzMap.size(); ++i) {
            const uint32_t uMajor = vzMap[i].GetPropertyMajorType();
            if (uMajor == KXM_PROPTYPE_UNKNOWN) {
                continue;
            }
            // A pattern that is null or does not call itself valid is left out without an error,
            // and the other properties are still written.
            if (uMajor == KXM_PROPTYPE_HATCHING_PATTERN) {
                const KxmHatchingPatternPtr pzPattern = vzMap[i].GetHatchingPattern();
                if (pzPattern.IsNull() || !pzPattern->IsValid()) {
                    continue;
                }
            }
            if (bOldLibrary && (uMajor == KXM_PROPTYPE_INTEGER_64 || uMajor == KXM_PROPTYPE_VOLUME_NURBS)) {
                continue;
            }
            vKeyToIndex.emplace_back(&container.GetArchivedKeyOfMeaningCode(ar, vzMap[i].GetMeaningCode()), i);
        }
        // Sorting makes the bytes independent of the order in which the properties were set. The
        // sort has to be stable: entries with equal keys stay in map order, and std::unique then
        // keeps the one with the lowest index.
        std::stable_sort(vKeyToIndex.begin(), vKeyToIndex.end(),
                         [](const auto& a, const auto& b) { return *a.first < *b.first; });
        vKeyToIndex.erase(std::unique(vKeyToIndex.begin(), vKeyToIndex.end(),
                                      [](const auto& a, const auto& b) { return *a.first == *b.first; }),
                          vKeyToIndex.end());
        // The count is taken after filtering and removing duplicates, so it can be smaller than
        // the size of the map.
        ar.WriteCompactUInt32(static_cast<uint32_t>(vKeyToIndex.size()));
        for (const auto& entry : vKeyToIndex) {
            ar.WriteString(*entry.first);
            ar << vzMap[entry.second];
        }
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmPropertyContainer& container)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmPropertyContainer& container)", [&]() -> KxmArchive& {
        std::vector<KxmPropertyValue>& vzMap = container.m_vzValueMap;
        const uint32_t nCount = ar.ReadCompactUInt32();
        // The count comes from the data and is checked before anything is allocated or replaced. A
        // count of 0x7FFFFFFF would need at least 4294967294 bytes; if they are not there, the
        // throw leaves the old values in place.
        ar.CheckRemaining(nCount, MIN_ARCHIVED_ENTRY_SIZE);
        std::vector<KxmPropertyValue>().swap(vzMap);
        // All entries exist before the first one is read. If a later entry fails, the ones already
        // read stay in the map, followed by entries that hold no value yet; the former content is
        // gone by then.
        vzMap.resize(nCount);
        if (ar.IsMementoMode()) {
            for (KxmPropertyValue& zValue : vzMap) {
                // The code is set before the value is read into the same entry, so reading a value
                // must not touch its code. The same holds for the loop over key texts below.
                zValue.SetMeaningCode(static_cast<int32_t>(ar.ReadCompactUInt32()));
                st_ReadStorableValue(ar, zValue);
            }
            return ar;
        }
        std::string strKey;
        for (KxmPropertyValue& zValue : vzMap) {
            ar.ReadString(strKey);
            zValue.SetMeaningCode(container.GetMeaningCodeOfArchivedKey(ar, strKey));
            st_ReadStorableValue(ar, zValue);
        }
        return ar;
    });
}

} // namespace mox
