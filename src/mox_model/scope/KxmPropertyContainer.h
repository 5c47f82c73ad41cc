// The properties of one element: typed values kept under the meaning codes of
// their keys. Virtual hooks let the element under the container mark itself
// changed, react to modified properties and keep its persistent id in step.
#ifndef KXM_PROPERTY_CONTAINER_H
#define KXM_PROPERTY_CONTAINER_H

#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyValue.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace mox {

class KxmArchive;
class KxmModelSession;
class KxmObject;

// Keys in plain byte order of their texts.
struct KxmPropertyKeyLess {
    bool operator()(const KxmPropertyKey& a, const KxmPropertyKey& b) const { return a.GetText() < b.GetText(); }
};
using KxmPropertyKeySet = std::set<KxmPropertyKey, KxmPropertyKeyLess>;

class KxmPropertyContainer {
public:
    KxmPropertyContainer() = default;
    KxmPropertyContainer(const KxmPropertyContainer&) = delete;
    KxmPropertyContainer& operator=(const KxmPropertyContainer&) = delete;
    virtual ~KxmPropertyContainer();

    // The stored value of the code, or null.
    virtual const KxmPropertyValue* OnGetProperty(int32_t iCode) const;
    virtual bool OnRemoveProperty(int32_t iCode);
    // False for empty values, element references, cancelled markers and unknown types.
    virtual bool IsCopiablePropertyFrom(const KxmPropertyKey& key, const KxmPropertyContainer* pzSourceContainer) const;
    virtual void OnPrePropertyModified(int32_t /*iCode*/) {}
    virtual void OnPropertyModified(int32_t /*iCode*/) {}
    virtual void OnCollectAllPropertyKey(KxmPropertyKeySet* pzCollectedKeys) const;
    virtual bool OnIsEmptyPropertyContainer() const { return m_vzValueMap.empty(); }
    // The object that is marked as changing before a modification (may be null).
    virtual KxmObject* OnGetObjectForPropertyContainer() const = 0;
    virtual KxmModelSession* OnGetModelSessionForPropertyContainer() const = 0;
    // Takes "$PersistId" into the object header; *pbDuplicated tells whether
    // the header had to take another id. Returns whether the header took one.
    virtual bool CachePersistIdFromPropertyToObjHeader(bool* pbDuplicated) = 0;
    virtual void OnPersistIdChanged(const std::string& strOldId, const std::string& strNewId) = 0;

    // Throws "pzModel != NULL" without a session.
    KxmModelSession* GetModelSessionForPropertyContainer() const;
    int32_t GetMeaningCode(const KxmPropertyKey& key) const;
    KxmPropertyKey GetKeyFromMeaningCode(int32_t iCode) const;

    const KxmPropertyValue* GetStoredProperty(int32_t iCode) const;
    // Whether a value is there; when it is and pzValue is given, a copy of it.
    bool GetProperty(const KxmPropertyKey& key, KxmPropertyValue* pzValue) const;
    bool GetProperty(int32_t iCode, KxmPropertyValue* pzValue) const;
    // Legacy form: throws "pzPropertyValue" when absent.
    const KxmPropertyValue* GetProperty(const KxmPropertyKey& key) const;
    KxmEnumPropertyType GetPropertyType(const KxmPropertyKey& key) const;
    KxmEnumPropertyType GetPropertyType(int32_t iCode) const;
    int32_t GetStoredPropertyNumberWithoutPersistId() const;
    int32_t GetStoredPropertyNumber() const { return static_cast<int32_t>(m_vzValueMap.size()); }

    void SetProperty(const KxmPropertyKey& key, const KxmPropertyValue& value);
    void SetProperty(int32_t iCode, const KxmPropertyValue& value);
    void SetProperty_Impl(int32_t iCode, const KxmPropertyValue& value, bool bNoPrepare);
    bool RemoveProperty(const KxmPropertyKey& key);
    bool RemoveProperty(int32_t iCode);
    void ClearValueMap();

    void CollectAllStoredPropertyKey(KxmPropertyKeySet* pzCollectedKeys) const;
    void CollectAllPropertyKeyWithoutPersistId(KxmPropertyKeySet* pzCollectedKeys) const;
    bool SetPropertyFrom(const KxmPropertyKey& key, const KxmPropertyContainer* pzSourceContainer);
    int32_t CopyValueMapFrom(const KxmPropertyContainer* pzSourceContainer);

    int32_t FindKeyIndexFromMap(int32_t iCode) const;
    void RemoveKeyFromMapByIndex(int32_t iIndex);

    void TransformProperties(double dZeroTol, const double* adMatrix);
    void ScalePropertiesToConvertLengthUnitForWqtInternalUse(double dZeroTol, double dFactor);

    void Serialize(KxmArchive& ar);
    friend KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyContainer& container);
    friend KxmArchive& operator>>(KxmArchive& ar, KxmPropertyContainer& container);

    // The values in map order.
    const std::vector<KxmPropertyValue>& GetValueMapForMoxInternalUse() const { return m_vzValueMap; }

private:
    void PrepareChangeOfObject() const;
    // GetMeaningCode and GetKeyFromMeaningCode for keys the archive may
    // have met before (it remembers them).
    int32_t GetMeaningCodeOfArchivedKey(KxmArchive& ar, const std::string& strKey) const;
    const std::string& GetArchivedKeyOfMeaningCode(KxmArchive& ar, int32_t iCode) const;

    std::vector<KxmPropertyValue> m_vzValueMap;
};

} // namespace mox

#endif
