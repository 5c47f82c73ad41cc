// The abstract base of every model element: an object with a property
// container, a generic relation list made on first use, an element id and
// the element-level parts of deletion, persistent ids and archiving.
#ifndef KXM_ELEMENT_H
#define KXM_ELEMENT_H

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmElementAliasRUH.h"
#include "mox_model/scope/KxmPropertyContainer.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class KxuString;

namespace mox {

class KxmElementAlias;
class KxmElementOwner;
class KxmElementOwnerScope;
class KxmGenericRUHList;
class KxmGenericRUHListRelation;
class KxmMaterialColor;

class KxmElement : public KxmObject, public KxmPropertyContainer {
    KXM_DECLARE_RUNTIME_CLASS(KxmElement)

    KxmElement();
    // Deletes the relation list and unpairs the alias (which is marked
    // changed); the property values go with the container.
    ~KxmElement() override;

    // ---- Overrides of the object root ----
    // Deletes the relation list.
    void OnFinalize() override;
    // Properties, saved alias index, element id and persistent id.
    void SerializeContents(KxmArchive& ar) override;
    // The alias link, queued for the archive's relation phase.
    void SerializeRelations(KxmArchive& ar) override;
    // The element's generic relation list, when it has one.
    void SerializeGenericRelations(KxmArchive& ar) override;
    // Sends model event 8.
    void OnPostSerialize(KxmArchive& ar) override;
    // The object's behaviour, then model event 9.
    void OnPreDeleteThisWithoutThrowEvent() override;
    // True for an element that had an id and has lost its scope.
    bool IsDeletedObject() const override;
    void StorePersistIdFromObjHeaderToProperty(bool bWithoutChange) override;

    // ---- Element operations meant for overriding ----
    // The scope that holds the element, null when none.
    virtual KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const = 0;
    // Detaches the element from owner, scopes and relations. Overrides call
    // this base, which deletes the relation list.
    virtual void OnDeleteElement() = 0;
    // Whether a relation from another owner may point at the element itself.
    virtual bool IsDirectlyReferable() const;
    virtual KxmEnumPropertyType OnGetPropertyTypeForVuqInternalUse(const KxmPropertyKey& key) const;
    // Element classes may remove more than the one value.
    virtual bool OnRemovePropertyForVuqInternalUse(const KxmPropertyKey& key);
    // Classes holding values outside the map copy them; returns how many.
    virtual int32_t CopyPropertiesOutOfValueMapFrom(const KxmSmartPtr<KxmElement>& pzSource);
    // After the element's geometric properties followed the transformation.
    virtual void OnPostTransformProperties(double dZeroTol, const double* adMatrix);

    // ---- Property container hooks ----
    // "$PersistId" is copiable only when the session says so.
    bool IsCopiablePropertyFrom(const KxmPropertyKey& key,
                                const KxmPropertyContainer* pzSourceContainer) const override;
    // Sends model event 6 with the code.
    void OnPropertyModified(int32_t iCode) override;
    KxmObject* OnGetObjectForPropertyContainer() const override;
    KxmModelSession* OnGetModelSessionForPropertyContainer() const override;
    bool CachePersistIdFromPropertyToObjHeader(bool* pbDuplicated) override;
    // Sends model event 10 with both texts.
    void OnPersistIdChanged(const std::string& strOldId, const std::string& strNewId) override;

    // ---- Typed properties ----
    // Getters return false (outputs unchanged) when the key has no value and
    // throw the container's type message for a value of another type.
    // A null pstrValue only tests for existence, without a type check.
    bool GetTextProperty(const KxmPropertyKey& key, std::string* pstrValue) const;
    void SetTextProperty(const KxmPropertyKey& key, const std::string& strValue);
    bool GetIntegerProperty(const KxmPropertyKey& key, int32_t* piValue) const;
    void SetIntegerProperty(const KxmPropertyKey& key, int32_t iValue);
    bool GetInteger64Property(const KxmPropertyKey& key, int64_t* piValue) const;
    void SetInteger64Property(const KxmPropertyKey& key, int64_t iValue);
    bool GetFloatingPointProperty(const KxmPropertyKey& key, double* pdValue) const;
    void SetFloatingPointProperty(const KxmPropertyKey& key, double dValue);
    bool GetFloatingPoint2Property(const KxmPropertyKey& key, double* adValue) const;
    void SetFloatingPoint2Property(const KxmPropertyKey& key, const double* adValue, KxmEnumPropertyType eType);
    bool GetFloatingPoint3Property(const KxmPropertyKey& key, double* adValue) const;
    void SetFloatingPoint3Property(const KxmPropertyKey& key, const double* adValue, KxmEnumPropertyType eType);
    bool GetTransformationProperty(const KxmPropertyKey& key, double* adValue) const;
    void SetTransformationProperty(const KxmPropertyKey& key, const double* adValue);
    bool GetBoolProperty(const KxmPropertyKey& key, bool* pbValue) const;
    void SetBoolProperty(const KxmPropertyKey& key, bool bValue);
    // *ppdPoints is a new array from MogCallocMemory that the caller frees;
    // false for an empty array, whose type is still reported.
    bool GetFloatingPointArrayProperty(const KxmPropertyKey& key, double** ppdPoints, int32_t* pnLength,
                                       KxmEnumPropertyType* peType = nullptr) const;
    void SetFloatingPointArrayProperty(const KxmPropertyKey& key, const double* adPoints, int32_t nLength,
                                       const KxmEnumPropertyType* peType);
    // *ppzCurve is a new deep copy that the caller frees with nwFreNbs.
    bool GetCurveProperty(const KxmPropertyKey& key, NW_CURVE** ppzCurve) const;
    // Stores a deep copy; the type's major type is the curve's (12).
    void SetCurveProperty(const KxmPropertyKey& key, const NW_CURVE* pzCurve, KxmEnumPropertyType eType);
    // The interned instance the value refers to.
    bool GetMaterialColorProperty(const KxmPropertyKey& key, KxmMaterialColor** ppzColor) const;
    void SetMaterialColorProperty(const KxmPropertyKey& key, KxmMaterialColor* pzColor);

    // The text under the session's "$PersistId" code; pstrText may be null.
    bool GetPersistIdProperty(std::string* pstrText) const;
    // bWithoutChange skips the undo preparation.
    void SetPersistIdProperty(const std::string& strText, bool bWithoutChange);

    // ---- Deletion and ownership ----
    // Detaches the element (OnDeleteElement), drops a pin and lets the last
    // reference delete it.
    void DeleteElement();
    KxmSmartPtr<KxmElementOwner> GetElementOwner() const;

    // -1 until a scope or back-net observer assigns one.
    int32_t GetElementId() const { return m_iElementId; }
    void SetElementIdForMoxInternalUse(int32_t iId) { m_iElementId = iId; }
    // Set by the owner scope when the alias is unloaded; 0 = none.
    int64_t GetSavedAliasIndex() const { return m_iSavedAliasIndex; }
    void SetSavedAliasIndexForMoxInternalUse(int64_t iIndex) { m_iSavedAliasIndex = iIndex; }

    // ---- Alias ----
    // The element's end of the link to its alias in the owner's scope; the
    // link holds no reference.
    KxmElementAliasLinkRUH& GetAliasLinkForMoxInternalUse() { return m_zAliasLink; }
    const KxmElementAliasLinkRUH& GetAliasLinkForMoxInternalUse() const { return m_zAliasLink; }
    // The alias, made when missing (with the saved index when there is one)
    // together with the aliases of every owner above.
    KxmSmartPtr<KxmElementAlias> PrepareElementAlias();
    uint64_t PrepareAliasIndex();
    // Deletes the element's alias in its owner.
    void ClearRelationsInElementOwner();

    // ---- Generic relations ----
    int32_t PrepareGruhMeaningCode(const KxuString& strKey);
    // Taken as UTF-8 when it reads as UTF-8, else in the current mode.
    int32_t PrepareGruhMeaningCode(const std::string& strKey);
    int32_t PrepareGruhMeaningCode(const char* acKey);
    KxuString GetGruhKeyStringFromMeaningCode(int32_t iCode) const;

    // Made on first use.
    KxmGenericRUHList* GetGenericRUHList();
    // Null while the element has no relation list.
    KxmGenericRUHList* GetGenericRUHListPointer() const { return m_pRelationList; }

    // Null when the element's plug-in refuses the link.
    KxmGenericRUHListRelation* AddGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iCode,
                                           int32_t iValue, bool bFlag,
                                           const KxmSmartPtr<KxmElement>& pzPosition);
    KxmGenericRUHListRelation* AddGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iCode,
                                           int32_t iValue, bool bFlag);
    void RemoveGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iCode);
    void RemoveAllMasterGruhPairByMeaningCode(int32_t iCode);
    void RemoveAllSlaveGruhPairByMeaningCode(int32_t iCode);
    void RemoveAllGruhPair();

    // Queries never make the relation list.
    int32_t GetGruhListSize(int32_t iCode, bool bMaster, bool bSlave) const;
    int32_t GetGruhWholeListSize(bool bMaster, bool bSlave) const;
    KxmGenericRUHListRelation* FindConnectingRelation(int32_t iCode, const KxmSmartPtr<KxmElement>& pzOther) const;
    KxmGenericRUHListRelation* FindConnectingRelation(const std::string& strKey,
                                                      const KxmSmartPtr<KxmElement>& pzOther);
    void CollectAllMasterListKey(std::set<std::string>& setKeys) const;
    void CollectAllSlaveListKey(std::set<std::string>& setKeys) const;
    void CollectAllGruhMeaningCode(std::vector<int32_t>& vecCodes) const;

    // ---- Copies ----
    // Return the number of properties copied.
    int32_t CopyPropertiesFrom(const KxmSmartPtr<KxmElement>& pzSourceElement);
    int32_t CopyPropertiesWithoutOverwritingFrom(const KxmSmartPtr<KxmElement>& pzSourceElement);
    // The attribute uses of the source (relations in which it is the slave of
    // an attribute), each made once when bReuseExisting is set.
    void CopyAttrUseFrom(const KxmSmartPtr<KxmElement>& pzSource, bool bReuseExisting);
    // The use next to the source use in the attribute's list; null when the
    // source's master is no attribute.
    KxmGenericRUHListRelation* CopyOneAttrUseForVuqInternalUse(KxmGenericRUHListRelation* pzOrgAttrUse,
                                                               bool bReuseExisting);
    // Every element reference to the source's alias gets a twin that refers to
    // this element, with the reference's uses, properties and references.
    void CopyElementReferenceRelationFrom(const KxmSmartPtr<KxmElement>& pzSource);

protected:
    // The base part of OnDeleteElement.
    void DeleteGenericRUHList();

private:
    template <class F>
    bool GetTypedProperty(const KxmPropertyKey& key, uint32_t uMajor, const char* acTypeCheck, F&& fnRead) const;
    int32_t CopyPropertiesImpl(const KxmSmartPtr<KxmElement>& pzSourceElement, bool bOverwrite,
                               const char* acName);
    void CollectListKeys(std::set<std::string>& setKeys, bool bMaster) const;

    KxmElementAliasLinkRUH m_zAliasLink;
    KxmGenericRUHList* m_pRelationList;
    int32_t m_iElementId;
    int64_t m_iSavedAliasIndex;
};

using KxmElementPtr = KxmSmartPtr<KxmElement>;

} // namespace mox

#endif
