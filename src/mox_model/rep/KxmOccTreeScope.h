// The scope of an occurrence tree: it creates, numbers and holds the tree's
// occurrences and occurrence instances, keeps the root occurrence and,
// through its base, the assembly elements imported into the tree.
#ifndef KXM_OCC_TREE_SCOPE_H
#define KXM_OCC_TREE_SCOPE_H

#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmOccTreeRUH.h"
#include "mox_model/scope/KxmElementOwnerScope.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmAssyElement;
class KxmCompRep;
class KxmElementAlias;
class KxmElementOwner;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;

class KxmOccTreeScope : public KxmElementOwnerScope {
    KXM_DECLARE_DYNCREATE(KxmOccTreeScope)

    KxmOccTreeScope();
    // Lets go of instances, occurrences, root and tree, in this order.
    ~KxmOccTreeScope() override;

    // ---- Overrides ----
    // The base part, then both counters.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // The tree.
    KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override;
    // Deletes the instances that show this tree elsewhere, every occurrence
    // and instance, and lets go of the tree.
    void OnDeleteElement() override;

    // ---- Creation (numbered from the scope's counters) ----
    // With a base, the occurrence derives from it.
    KxmSmartPtr<KxmOccurrence> CreateOccurrence(const KxmSmartPtr<KxmOccurrence>& pzBaseOcc);
    // With a base, the instance derives from it.
    KxmSmartPtr<KxmOccInst> CreateOccInst(const KxmSmartPtr<KxmOccInst>& pzBaseInst);
    // A new configured root using the representation (may be null); a former
    // root loses its root link but stays in the occurrence list.
    KxmSmartPtr<KxmOccurrence> CreateRootOccurrence(KxmCompRep* pzCompRep);
    KxmSmartPtr<KxmAssyElement> CreateAssyElement(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                  const KxmSmartPtr<KxmElementAlias>& pzReferredAlias);

    // ---- Root ----
    // Made when there is none.
    KxmSmartPtr<KxmOccurrence> GetRootOccurrence();
    // The occurrence must have no parent instance.
    void SetRootOccurrence(const KxmSmartPtr<KxmOccurrence>& pzRoot);
    bool HasRootOccurrence() const { return m_zRootRUH.IsPaired(); }

    // ---- State ----
    // Null before the tree links the scope, and after the scope let go of it.
    KxmSmartPtr<KxmOccTree> GetOccTree() const;
    int32_t GetOccurrenceCounter() const { return m_iOccurrenceCounter; }
    int32_t GetOccInstCounter() const { return m_iOccInstCounter; }
    KxmReadableRUH1ToN<KxmOccTreeScopeOccurrenceListRUH> GetOccurrenceList() const
    {
        return KxmReadableRUH1ToN<KxmOccTreeScopeOccurrenceListRUH>(m_zOccurrenceRUH);
    }
    KxmReadableRUH1ToN<KxmOccTreeScopeOccInstListRUH> GetOccInstList() const
    {
        return KxmReadableRUH1ToN<KxmOccTreeScopeOccInstListRUH>(m_zOccInstRUH);
    }

    // ---- Numbering for the classes that read or move occurrences ----
    // Advance the counter and return its new value; bAnnounce first calls
    // PrepareChange (readers set members without change hooks).
    int32_t AdvanceOccurrenceCounterForMoxInternalUse(bool bAnnounce);
    int32_t AdvanceOccInstCounterForMoxInternalUse(bool bAnnounce);

    // ---- Hook ends ----
    KxmOccTreeScopeTreeRUH& GetTreeRUHForMoxInternalUse() { return m_zTreeRUH; }
    KxmOccTreeScopeRootRUH& GetRootRUHForMoxInternalUse() { return m_zRootRUH; }
    KxmOccTreeScopeOccurrenceListRUH& GetOccurrenceListRUHForMoxInternalUse() { return m_zOccurrenceRUH; }
    KxmOccTreeScopeOccInstListRUH& GetOccInstListRUHForMoxInternalUse() { return m_zOccInstRUH; }

private:
    // Links the root hook with the occurrence's (the scope holds it).
    void LinkRoot(KxmOccurrence* pRoot);

    KxmOccTreeScopeTreeRUH m_zTreeRUH;
    KxmOccTreeScopeRootRUH m_zRootRUH;
    KxmOccTreeScopeOccurrenceListRUH m_zOccurrenceRUH;
    KxmOccTreeScopeOccInstListRUH m_zOccInstRUH;
    int32_t m_iOccurrenceCounter;
    int32_t m_iOccInstCounter;
};

using KxmOccTreeScopePtr = KxmSmartPtr<KxmOccTreeScope>;

} // namespace mox

#endif
