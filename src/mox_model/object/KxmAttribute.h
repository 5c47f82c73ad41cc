// An element that carries application data attached to an element owner:
// the data block (records by index, each a text property or a binary record
// of at most 88 bytes), the neutral-format-2 properties (ordered key/value
// texts) and element properties (generic relations to other elements).
#ifndef KXM_ATTRIBUTE_H
#define KXM_ATTRIBUTE_H

#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuString.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mox {

class KxmAttribute;
class KxmElementMap;
class KxmElementOwner;
class KxmElementOwnerScope;
class KxmImportedElementBase;
class KxmGenericRUHListRelation;

// Size of one binary record buffer: 88 bytes of data and a terminating zero.
enum : int32_t { KXM_LEN_EACH_RECORD_ALLOC = 89 };

// The attribute list of an element-owner scope and the attribute's member
// hook in it. The scope embeds the list; the list holds a reference to each
// attribute.
using KxmAttributeListRUH = KxmRUH1ToN<KxmElementOwnerScope, KxmAttribute, KxmDefaultRUHObserver, KXM_RUH_OWNING>;
using KxmAttributeOwnerRUH = KxmRUHNTo1<KxmAttribute, KxmElementOwnerScope, KxmDefaultRUHObserver, KXM_RUH_OWNING>;

class KxmAttribute : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmAttribute)

    typedef std::pair<KxuString, KxuString> Qox2Property;

    KxmAttribute();
    // Frees the data block; a member hook still in a list leaves it.
    ~KxmAttribute() override;

    // ---- Overrides of the object and element tables ----
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    uint8_t GetObjectTypeCode() const override;
    bool CanHavePersistId() const override;
    // False for type 0 and the types 1000000..1000101.
    bool IsObjectWithPersistId() const override;
    // The scope whose attribute list holds the attribute, null when none.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    void OnDeleteElement() override;
    // The map's type; 5 for a key that exists only as element property.
    KxmEnumPropertyType OnGetPropertyTypeForVuqInternalUse(const KxmPropertyKey& key) const override;
    // Removes the map's value or, failing that, the element property.
    bool OnRemovePropertyForVuqInternalUse(const KxmPropertyKey& key) override;
    // Binary records and neutral-format-2 properties; returns how many.
    int32_t CopyPropertiesOutOfValueMapFrom(const KxmSmartPtr<KxmElement>& pzSource) override;
    // Re-computes the geometric texts of the types whose layout is known.
    // Each step logs its own failure and the others still run.
    void OnPostTransformProperties(double dZeroTol, const double* adMatrix) override;

    // ---- Type and owner ----
    int32_t GetAttributeType() const { return m_iAttributeType; }
    // Gives the attribute a persistent id when the type calls for one and
    // tells the class's object plug-in.
    void SetAttributeType(int32_t iType);
    // The number of data records the type defines; throws for a type without.
    int32_t GetQox2DataLenBase() const;
    // Leaves the owner's attribute list, which releases its reference.
    void DetachFromElementOwner();
    // For the scope that embeds the attribute list.
    KxmAttributeOwnerRUH& GetOwnerRUHForMoxInternalUse() { return m_zOwnerRUH; }

    // ---- Data block ----
    int32_t GetQox2DataLength() const { return m_iDataLength; }
    int32_t GetQox2DataAllocationLength() const { return m_iAllocLength; }
    // Grows the slot array to n slots; never shrinks it.
    void ReserveQox2Data(int32_t n);
    // Records from n on are removed; growing reserves the slots, so the data
    // length never exceeds the allocation.
    void ResizeQox2Data(int32_t iNewDataLength);
    // Removes every record and the slot array.
    void FreeQox2Data();
    // Slot i gets a new zero-filled buffer (an old one is freed).
    void AllocQox2DataAt(int32_t i);
    // Record i becomes a text (its binary form goes). The data length stays.
    void SetQox2DataAt(int32_t i, const KxuString& strText);
    // Record i becomes the nChar bytes (at most 88) and a zero; its text form
    // goes. The data length stays.
    void SetQox2DataBinaryAt(int32_t i, const char* pcData, int32_t nChar);
    // The text record i; throws "bFound" for a binary or missing record.
    KxuString GetQox2DataAt(int32_t i) const;
    // The buffer of a binary record, null when record i is no binary one.
    const char* GetQox2DataBinaryAt(int32_t i) const;
    bool HasQox2DataAt(int32_t i) const;
    // Appends the texts as records after the current data.
    void AddQox2Data(const std::vector<KxuString>& vecText);

    // ---- Neutral-format-2 properties ----
    // Key and content in the current mode; the key has at most 20 bytes. The
    // content is kept in memory form (KxmAttributeQox2PropertyUtil).
    void AddQox2Property(const char* acKey, const char* acContent, int32_t iMode);
    void AddQox2PropertyRawDataForVuqInternalUse(const KxuString& strKey, const KxuString& strValue);
    // Indices of the pairs with that key, in order.
    std::vector<uint64_t> FindQox2Property(const KxuString& strKey) const;
    void GetQox2PropertyRawDataAtForVuqInternalUse(uint64_t i, KxuString* pstrKey, KxuString* pstrValue) const;
    // The value in one-line form, padded when iMode is not 0.
    void GetQox2PropertyAt(uint64_t i, int32_t iMode, KxuString* pstrKey, KxuString* pstrValue) const;
    // Pair i must have the key; its value becomes the content in memory form.
    void SetQox2PropertyAt(uint64_t i, const KxuString& strKey, const KxuString& strContent, int32_t iMode);
    // Arrays of new NUL-terminated blocks that the caller frees with
    // MogFreePointerArray; null arrays without pairs. Each out may be null.
    void GetAllQox2Property(int32_t iFlag, int32_t* pnCount, char*** pppcKey, char*** pppcValue) const;
    // The record lines of every pair, in ANSI.
    void GetAllQox2PropertyAsQox2DataFormat(std::vector<std::string>* pvecAcpText) const;
    // Replaces the pairs by those read from record lines in ANSI.
    void SetAllQox2PropertyByQox2DataFormat(const std::vector<std::string>& vecAcpText);

    // ---- Element properties ----
    // Relates the attribute to the element under the key. Null, and nothing
    // made, when that relation exists already.
    KxmGenericRUHListRelation* InsertElementProperty(const char* acKey, KxmGenericRUHListRelation** ppRelation,
                                                     const KxmSmartPtr<KxmElement>& pzElement);
    KxmGenericRUHListRelation* InsertElementProperty(const char* acKey, const KxmSmartPtr<KxmElement>& pzElement);
    // The same, the new relation placed immediately before the one to the
    // position element (at the end for a null position). A position that
    // is not related under the key throws before anything is made.
    KxmGenericRUHListRelation* InsertElementProperty(const char* acKey, const KxmSmartPtr<KxmElement>& pzPosition,
                                                     const KxmSmartPtr<KxmElement>& pzElement);
    // The attribute's relations under the key, in list order; false (count
    // 0) when it has none.
    bool GetElementProperty(const char* acKey, int32_t* pnCount,
                            std::vector<KxmGenericRUHListRelation*>* pvecRelation);
    // The same as the elements related.
    bool GetElementPropertyAsElement(const char* acKey, int32_t* pnCount,
                                     std::vector<KxmSmartPtr<KxmElement>>* pvecElement);
    // Relates the attribute under the key to a new element reference in the
    // target owner's scope that stands for what the source attribute's
    // reference stands for (through the copy map when given). False when
    // there is nothing to refer to.
    bool AddElementReference(const char* acKey, const KxmSmartPtr<KxmImportedElementBase>& pzReference,
                             const KxmSmartPtr<KxmElementOwner>& pzTargetOwner, KxmElementMap* pzMap);
    // The source's element properties, their targets mapped through the copy
    // map when one is given; targets that cannot be related are skipped.
    void CopyAttrUseRelationsFrom(const KxmSmartPtr<KxmAttribute>& pzSource, KxmElementMap* pzMap);

    // The neutral-format-2 pairs, in order.
    const std::vector<Qox2Property>& GetQox2PropertiesForMoxInternalUse() const { return m_vecQox2Property; }

private:
    // The common body of the InsertElementProperty forms.
    KxmGenericRUHListRelation* InsertElementPropertyAt(const char* acKey, KxmGenericRUHListRelation** ppRelation,
                                                       const KxmSmartPtr<KxmElement>& pzPosition,
                                                       const KxmSmartPtr<KxmElement>& pzElement);
    // Record i's buffer; null for a text, an empty slot or a slot beyond
    // the allocation.
    char* RecordAt(int32_t i) const;
    void FreeRecordAt(int32_t i);
    void NotifyAttributeTypeSet();
    void GeneratePersistIdWhenNil(bool bWithoutChange);
    void SerializeBinaryRecords(KxmArchive& ar);

    KxmAttributeOwnerRUH m_zOwnerRUH;
    int32_t m_iAttributeType;
    int32_t m_iAllocLength;
    int32_t m_iDataLength;
    char** m_ppcRecords;
    std::vector<Qox2Property> m_vecQox2Property;
};

using KxmAttributePtr = KxmSmartPtr<KxmAttribute>;

} // namespace mox

#endif
