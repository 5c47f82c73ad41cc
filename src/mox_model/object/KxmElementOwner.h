// The abstract base of elements that own other elements (components,
// representations, occurrence trees). The owned elements and attributes live
// in the owner's child scope, which the concrete class supplies; the owner
// itself makes and copies attributes and keeps the imported elements whose
// referred alias is unloaded, so that they can be resolved again.
#ifndef KXM_ELEMENT_OWNER_H
#define KXM_ELEMENT_OWNER_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmImportedElementList.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmAliasPath;
class KxmAttribute;
class KxmElementAlias;
class KxmElementMap;
class KxmElementOwnerScope;

// The list part holds the imported elements of referred unloaded aliases,
// without references.
class KxmElementOwner : public KxmElement, public KxmImportedElementList {
    KXM_DECLARE_RUNTIME_CLASS(KxmElementOwner)

    KxmElementOwner();
    // Takes every imported element off the list; none is deleted.
    ~KxmElementOwner() override;

    // Owners always get an extended header while persistent ids are enabled.
    bool CanHavePersistId() const override;

    // A new attribute in the child scope (ids 1, 2, 3, ... in insertion order).
    virtual KxmSmartPtr<KxmAttribute> CreateAttribute();
    // The scope that holds the owned elements and attributes.
    virtual KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() = 0;
    // Element references answer whether their alias is loaded.
    virtual bool IsAliasLoaded() const;

    // ---- Attributes of the child scope, in list order ----
    KxmSmartPtr<KxmAttribute> GetFirstAttribute();
    KxmSmartPtr<KxmAttribute> GetFirstAttributeOfType(int32_t iType);
    // Clears and fills pvecOut when given; returns the count.
    int32_t GetAllAttributeOfType(int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut);

    // The child's alias, null when it has none; the child must be owned here.
    KxmSmartPtr<KxmElementAlias> LookupElementAliasFor(const KxmSmartPtr<KxmElement>& pzChildElement) const;

    // ---- Copies of attributes (the map, when given, gets source -> copy) ----
    // Attributes with their properties and element references; with a map
    // also their uses, and the element-owner listeners hear of the copy.
    void CopyAllAttributeFrom(const KxmSmartPtr<KxmElementOwner>& pzSource, KxmElementMap* pzMap);
    void CopyAllAttributeWithoutElementPropertyFrom(const KxmSmartPtr<KxmElementOwner>& pzSource,
                                                    KxmElementMap* pzMap);
    // Called on the source owner after its attributes were copied to pzTarget.
    void CopyAllElementPropertyOfAttributeTo(const KxmSmartPtr<KxmElementOwner>& pzTarget, KxmElementMap* pzOrgToNew);

    // ---- Imported elements whose referred alias is unloaded ----
    void AddImportedElementOfReferredUnloadedAlias(const KxmSmartPtr<KxmImportedElementBase>& pzImportedElement);
    void DeleteAliasUnloadedImportedElement();
    void MoveImportedElementOfReferredUnloadedAliasFrom(const KxmSmartPtr<KxmElementOwner>& pzSource);
    // After the alias at the path was loaded: entries referring to it or below
    // it find it, here and in every owner above.
    void PostLoadAlias(const KxmAliasPath& zPath);

    // Takes over the aliases of the source's child scope.
    void MoveElementAliasForVuqInternalUse(const KxmSmartPtr<KxmElementOwner>& pzSource);

private:
    std::vector<KxmSmartPtr<KxmImportedElementBase>> SnapshotImportedElements() const;
};

using KxmElementOwnerPtr = KxmSmartPtr<KxmElementOwner>;

} // namespace mox

#endif
