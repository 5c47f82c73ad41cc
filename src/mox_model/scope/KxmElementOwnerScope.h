// The companion object of an element owner that holds what belongs to the
// owner without being one of its child elements: the owner's attributes,
// the aliases of its elements, its imported elements and its extra
// elements, each in an owning ring. Concrete scopes supply the owner.
#ifndef KXM_ELEMENT_OWNER_SCOPE_H
#define KXM_ELEMENT_OWNER_SCOPE_H

#include "mox_model/archive/KxmExtraElement.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAliasRUH.h"

#include <cstdint>
#include <map>
#include <vector>

namespace mox {

class KxmElement;
class KxmElementAlias;
class KxmElementMap;
class KxmElementOwner;
class KxmImportedElement;
class KxmImportedElementBase;
class KxmOccurrence;

class KxmElementOwnerScope : public KxmObject {
    KXM_DECLARE_RUNTIME_CLASS(KxmElementOwnerScope)

    KxmElementOwnerScope();
    // Empties the rings: extra elements, imported elements, aliases, attributes.
    ~KxmElementOwnerScope() override;

    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;

    // The owner element; each concrete scope answers with its own.
    virtual KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const = 0;
    // Run when the owner is deleted: deletes attributes, aliases and imported
    // elements and resets both counters; extra elements stay.
    virtual void OnDeleteElement();
    // Whether SerializeRelations of this class archives the extra-element
    // ring; a scope that answers false archives it itself, where its own
    // record wants it, through SerializeExtraElementList.
    virtual bool IsExtraElementSerializable() const;

    KxmSmartPtr<KxmElementOwner> GetOwnerElement() const { return OnGetOwnerElement(); }

    // ---- Members ----
    // Appends the attribute (an attribute of another ring moves here) and
    // gives it the next element id.
    void AddAttribute(const KxmSmartPtr<KxmAttribute>& pzAttribute);
    // The same before the position attribute (null: at the end); an attribute
    // already in the ring keeps its place but still gets a new id.
    void InsertAttribute(const KxmSmartPtr<KxmAttribute>& pzPosition,
                         const KxmSmartPtr<KxmAttribute>& pzInsertedAttribute);
    void AddExtraElement(const KxmSmartPtr<KxmExtraElement>& pzElement);
    void AddImportedElement(const KxmSmartPtr<KxmImportedElementBase>& pzElement);
    // Gives every attribute without an element id the next one, in ring order.
    void SetElementIdToAllAttribute();

    // ---- Aliases ----
    // Returns the next alias index and advances it; the first is 1.
    uint64_t MakeNewAliasIndex();
    // A linear walk of the alias ring; null when no alias has the index.
    KxmSmartPtr<KxmElementAlias> LookupElementAliasById(uint64_t uIndex) const;
    KxmSmartPtr<KxmElementAlias> CreateElementAlias(const KxmSmartPtr<KxmElement>& pzElement);
    // Index 0 chooses the next one; a given index must be free.
    KxmSmartPtr<KxmElementAlias> CreateElementAliasWithSpecifiedIndex(uint64_t uIndex,
                                                                      const KxmSmartPtr<KxmElement>& pzElement);

    // ---- Imported elements ----
    // Refers to a loaded alias.
    KxmSmartPtr<KxmImportedElement> CreateImportedElement(const KxmSmartPtr<KxmElementAlias>& pzAlias);
    // Refers through a path whose alias is not loaded.
    KxmSmartPtr<KxmImportedElement> CreateImportedElement(const KxmAliasPath& zAliasPath);
    // An assembly element through the occurrence when one is given, else an
    // imported element. A scope never imports its own aliases.
    KxmSmartPtr<KxmImportedElementBase> CreateElementReference(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                               const KxmSmartPtr<KxmElementAlias>& pzAlias);
    KxmSmartPtr<KxmImportedElementBase> CreateElementReference(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                               const KxmAliasPath& zAliasPath);

    // ---- Copies and moves ----
    // For an owner copied into a new owner: old alias index -> the index of
    // the alias of the copied element, for aliases that are referred to.
    void CreateAliasIdMapForReference(KxmElementMap* pzElementMap, std::map<uint64_t, uint64_t>* pmapAliasId);
    // Imported elements, attributes (with new ids), extra elements and the
    // aliases of elements that are now here.
    void MoveAllElementsInElementOwnerFrom(const KxmSmartPtr<KxmElementOwnerScope>& pzSource);
    // Takes every alias out of the scope into the vector, or deletes them
    // when none is given; the next index restarts at 1.
    void RefreshElementAliasListForVuqInternalUse(std::vector<KxmSmartPtr<KxmElementAlias>>* pvecAliases);
    // Puts aliases taken from another scope in here under new indices.
    void RestoreElementAliasListForVuqInternalUse(const std::vector<KxmSmartPtr<KxmElementAlias>>& vecAliases);
    // Turns every reference to an alias of this scope into a path and drops
    // the aliases; the elements keep their indices.
    void UnloadAllAlias();

    // ---- Transformation ----
    // Attributes' properties, then the owner's element-owner event.
    void TransformAllAttribute(double dZeroTol, const double* adTransform);
    void TransformAllElementReference(double dZeroTol, const double* adTransform);
    // Both of the above, then every extra element's OnTransform.
    void TransformElementOwnerScope(double dZeroTol, const double* adTransform);

    // ---- State ----
    uint64_t GetNextAliasIndex() const { return m_uNextAliasIndex; }
    uint32_t GetAttributeIdCounter() const { return m_uAttributeIdCounter; }
    KxmReadableRUH1ToN<KxmAttributeListRUH> GetAttributeList() const
    {
        return KxmReadableRUH1ToN<KxmAttributeListRUH>(m_zAttributeRUH);
    }
    KxmReadableRUH1ToN<KxmAliasListRUH> GetAliasList() const { return KxmReadableRUH1ToN<KxmAliasListRUH>(m_zAliasRUH); }
    KxmReadableRUH1ToN<KxmImportedElementListRUH> GetImportedElementList() const
    {
        return KxmReadableRUH1ToN<KxmImportedElementListRUH>(m_zImportedElementRUH);
    }
    KxmReadableRUH1ToN<KxmExtraElementListRUH> GetExtraElementList() const
    {
        return KxmReadableRUH1ToN<KxmExtraElementListRUH>(m_zExtraElementRUH);
    }

protected:
    // The extra-element ring as an owning ring; archives of schemas below 20
    // (outside memento mode) have none.
    void SerializeExtraElementList(KxmArchive& ar);

private:
    // Marks scope and attribute changed and gives the attribute the next id.
    void GiveAttributeId(KxmAttribute* pAttribute);

    KxmAttributeListRUH m_zAttributeRUH;
    KxmAliasListRUH m_zAliasRUH;
    KxmImportedElementListRUH m_zImportedElementRUH;
    KxmExtraElementListRUH m_zExtraElementRUH;
    uint64_t m_uNextAliasIndex;
    uint32_t m_uAttributeIdCounter;
};

using KxmElementOwnerScopePtr = KxmSmartPtr<KxmElementOwnerScope>;

} // namespace mox

#endif
