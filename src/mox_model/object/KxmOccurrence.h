// One node of an occurrence tree. Below it hang its child occurrence
// instances, each leading to one child occurrence. A derived occurrence
// mirrors its base occurrence: while it is not configured and has no child
// instances of its own, its children are implied by the base and built on
// first request. Configuring fixes the occurrence's own structure and climbs
// to the root.
#ifndef KXM_OCCURRENCE_H
#define KXM_OCCURRENCE_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmOccTreeRUH.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmAttribute;
class KxmComponent;
class KxmCompRep;
class KxmElementMap;
class KxmElementOwnerScope;
class KxmOccInst;
class KxmOccTree;
class KxmOccTreeScope;

class KxmOccurrence : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmOccurrence)

    // ---- Relation ends ----
    // Membership in the tree scope's occurrence ring (which holds the occurrence).
    typedef KxmOccurrenceOwnerScopeRUH OwnerScopeRUH;
    // Linked only on a root; the scope holds the occurrence.
    typedef KxmOccurrenceRootRUH RootRUH;
    // The instance whose child this is; the instance holds the occurrence.
    typedef KxmRUH1To1<KxmOccurrence, KxmOccInst, KxmDefaultRUHObserver, KXM_RUH_HELD> ParentOccInstRUH;
    // The instance's end of it.
    typedef ParentOccInstRUH::Partner ChildOccurrenceRUH;
    // The child instances, in order; the ring holds each instance.
    typedef KxmRUH1ToN<KxmOccurrence, KxmOccInst, KxmDefaultRUHObserver, KXM_RUH_OWNING> ChildOccInstList;
    // The instance's end of it.
    typedef ChildOccInstList::Member ParentOccurrenceRUH;
    // The occurrences derived from this one, without references.
    typedef KxmRUH1ToN<KxmOccurrence, KxmOccurrence, KxmDefaultRUHObserver, KXM_RUH_NO_REFERENCE>
        DerivedOccurrenceList;
    typedef DerivedOccurrenceList::Member BaseOccurrenceRUH;
    // The own representation: membership in its using-occurrence ring.
    typedef KxmRUHNTo1<KxmOccurrence, KxmCompRep, KxmDefaultRUHObserver, KXM_RUH_NO_REFERENCE> UsedCompRepRUH;

    typedef KxmReadableRUH1ToN<ChildOccInstList> ReadableChildOccInstList;
    typedef KxmReadableRUH1ToN<DerivedOccurrenceList> ReadableDerivedOccurrenceList;

    // All hooks unlinked, not configured.
    KxmOccurrence();
    // Releases representation, derived list, base, child list, parent
    // instance, root and owner scope, in this order.
    ~KxmOccurrence() override;

    // ---- Overrides ----
    // Element contents, then the configured flag as one byte.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // An occurrence read without an id takes the scope's next number.
    void OnPostSerialize(KxmArchive& ar) override;
    bool CanHavePersistId() const override;
    // The tree scope, null when detached.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the assembly elements specified by the occurrence, the child
    // instances (with their subtrees) and the derived occurrences, then
    // leaves base, parent, root and scope. The representation link stays.
    void OnDeleteElement() override;

    // ---- Navigation ----
    // Requires an owner scope ("!pTreeScope.IsNull()").
    bool IsRoot() const;
    KxmSmartPtr<KxmOccTree> GetOwnerOccTree() const;
    KxmSmartPtr<KxmOccurrence> GetBaseOccurrence() const;
    KxmSmartPtr<KxmOccInst> GetParentOccInst() const;
    KxmSmartPtr<KxmComponent> GetComponent() const;
    // The end of the chain this, base, base of base, ...
    KxmSmartPtr<KxmOccurrence> GetOriginalOccurrence() const;
    // The first configured occurrence of that chain, else its end.
    KxmSmartPtr<KxmOccurrence> GetOriginalConfiguredOccurrence() const;
    KxmSmartPtr<KxmComponent> GetOriginalComponent() const;
    bool IsConfigured() const { return m_bConfigured; }

    // ---- Representation ----
    // The own representation, else the first own one along the base chain.
    KxmSmartPtr<KxmCompRep> GetUsedRepresentation() const;
    // Configures first unless pzRep is the current own representation.
    void SetRepresentation(const KxmSmartPtr<KxmCompRep>& pzRep);
    // Null unlinks without configuring.
    void SetRepresentation(KxmCompRep* pzRep);
    // Readers set the representation without configuring.
    void SetRepresentationWithoutConfigure(const KxmSmartPtr<KxmCompRep>& pzRep);

    // ---- Child instances ----
    // Builds an omitted list from the base first.
    ReadableChildOccInstList GetChildOccInstList();
    ChildOccInstList& GetChildOccInstRuhList(bool bBuild);
    KxmSmartPtr<KxmOccInst> GetFirstChildOccInst();
    // Not configured and no child instances of its own.
    bool IsChildOccInstListOmitted() const;
    // Omitted, and some occurrence along the base chain (before a configured
    // one) has instances to build from.
    bool IsChildOccInstListOmittedActually() const;

    // ---- Derived occurrences ----
    // Materialises the derived structure along the path from the root first.
    ReadableDerivedOccurrenceList GetDerivedOccurrenceList();
    DerivedOccurrenceList& GetDerivedOccurrenceRuhList(bool bDerive);
    // Does not derive first.
    bool IsDerivedOccurrenceListEmpty() const { return m_zDerivedList.IsEmpty(); }

    // True when this occurrence's original occurs nowhere in pzOcc's subtree.
    bool IsIndependent(const KxmSmartPtr<KxmOccurrence>& pzOcc);

    // ---- Configuration ----
    void Configure();
    // Not on a root; drops the own representation and unconfigures the
    // child instances, which stay in the list.
    void Unconfigure();

    // ---- Structure edits ----
    // Same tree, with a child occurrence; configures, then inserts.
    void AttachChildOccInst(const KxmSmartPtr<KxmOccInst>& pzChild);
    void AttachChildOccInstWithoutConfigure(const KxmSmartPtr<KxmOccInst>& pzChild);
    // Removes the instance (the list's reference goes), then configures.
    void DetachChildOccInst(const KxmSmartPtr<KxmOccInst>& pzChild);
    // Not on a root; the instance holds this occurrence.
    void AttachParentOccInst(const KxmSmartPtr<KxmOccInst>& pzParent);
    void DetachParentOccInst();
    // Appends and mirrors the instance into every derived occurrence that
    // has a list of its own.
    void InsertChildOccInst(const KxmSmartPtr<KxmOccInst>& pzChild);
    // A new instance derived from pzBaseInst, with a child derived from the
    // base instance's child.
    KxmSmartPtr<KxmOccInst> InsertChildOccInstForBaseOccInst(const KxmSmartPtr<KxmOccInst>& pzBaseInst);
    // A new instance whose child is derived from pzChildBaseOcc; nothing is
    // left behind when attaching fails.
    KxmSmartPtr<KxmOccInst> AttachChildOccFromChildBase(const KxmSmartPtr<KxmOccurrence>& pzChildBaseOcc);
    // Shows another tree below this occurrence; the new instance is configured.
    KxmSmartPtr<KxmOccInst> AddChildOccurrenceFromOccTree(const KxmSmartPtr<KxmOccTree>& pzSubTree);

    // ---- Lazy building ----
    void BuildChildOccInstFromBaseOccurrence();
    void BuildDerivedOccFromParentOccurrence();

    // ---- Attributes of the original tree and the used representation ----
    // With a null vector only the count.
    uint32_t GetAllAttribute(std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut);
    uint32_t GetAllAttributeOfType(int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut);
    uint32_t GetAllOccTreeAttributeOfType(int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut);

    // ---- Re-basing and copying ----
    // New base; the child list is emptied, to be rebuilt from the new base.
    void SetBaseOccurrenceForVuqInternalUse(const KxmSmartPtr<KxmOccurrence>& pzNewBase);
    // Moves the derived subtree from the current base (a root) onto the root
    // of another tree, pairing both trees position by position.
    void ReplaceBaseOccurrence(const KxmSmartPtr<KxmOccTree>& pzNewBaseOccTree, KxmElementMap* pmapOcc);
    void ReplaceBaseOccurrenceAfterMap(KxmElementMap* pmapOcc);
    // Replaces the own children with copies of those of a twin with the same base.
    void CopyChildrenFrom(const KxmSmartPtr<KxmOccurrence>& pzSource, KxmElementMap* pmapOcc);

    // ---- Relation ends for the neighbouring classes ----
    OwnerScopeRUH& GetOwnerScopeRUHForMoxInternalUse() { return m_zOwnerScopeRUH; }
    const OwnerScopeRUH& GetOwnerScopeRUHForMoxInternalUse() const { return m_zOwnerScopeRUH; }
    RootRUH& GetRootRUHForMoxInternalUse() { return m_zRootRUH; }
    ParentOccInstRUH& GetParentOccInstRUHForMoxInternalUse() { return m_zParentOccInstRUH; }
    BaseOccurrenceRUH& GetBaseOccurrenceRUHForMoxInternalUse() { return m_zBaseRUH; }
    UsedCompRepRUH& GetUsedCompRepRUHForMoxInternalUse() { return m_zCompRepRUH; }
    // Readers restore the flag without announcing a change.
    void SetConfiguredForMoxInternalUse(bool bConfigured) { m_bConfigured = bConfigured; }

private:
    // Null when detached.
    KxmSmartPtr<KxmOccTreeScope> GetOwnerOccTreeScope() const;
    // The scope of the owner tree; throws when there is none.
    KxmSmartPtr<KxmOccTreeScope> RequireOccTreeScope() const;
    // Same tree, with a child occurrence that does not lead back here.
    void CheckChildOccInst(const KxmSmartPtr<KxmOccInst>& pzChild) const;
    // True when pOcc is this occurrence or expands to it through its own
    // children or its base chain: hanging pOcc below this one would close a
    // cycle. Builds nothing.
    bool IsShownBelow(const KxmOccurrence* pOcc) const;
    // Moves hook 5 into the derived list of pzNewBase.
    void LinkBase(KxmOccurrence* pNewBase);
    // The representation without configuring; announces the change.
    void LinkCompRep(KxmCompRep* pRep);

    OwnerScopeRUH m_zOwnerScopeRUH;
    RootRUH m_zRootRUH;
    ParentOccInstRUH m_zParentOccInstRUH;
    ChildOccInstList m_zChildList;
    BaseOccurrenceRUH m_zBaseRUH;
    DerivedOccurrenceList m_zDerivedList;
    UsedCompRepRUH m_zCompRepRUH;
    bool m_bConfigured;
};

using KxmOccurrencePtr = KxmSmartPtr<KxmOccurrence>;

} // namespace mox

#endif
