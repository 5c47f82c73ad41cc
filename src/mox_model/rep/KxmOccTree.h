// One assembly structure of a component: a root occurrence standing for the
// component, and below it occurrence instances and occurrences, all held
// and numbered by the tree's own scope, which is made on first use.
#ifndef KXM_OCC_TREE_H
#define KXM_OCC_TREE_H

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmOccTreeRUH.h"
#include "mox_model/scope/KxmComponentScope.h"

namespace mox {

class KxmArchive;
class KxmComponent;
class KxmCompRep;
class KxmElementMap;
class KxmElementOwnerScope;
class KxmOccInst;
class KxmOccTreeScope;
class KxmOccurrence;

class KxmOccTree : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(KxmOccTree)

    // The tree's end of the component scope's tree ring.
    typedef KxmComponentScope::OccTreeMemberRUH OwnerScopeRUH;

    KxmOccTree();
    // Releases the scope, then leaves the component scope.
    ~KxmOccTree() override;

    // ---- Overrides ----
    void SerializeRelations(KxmArchive& ar) override;
    // A tree read without an id takes the component scope's next tree number.
    void OnPostSerialize(KxmArchive& ar) override;
    // The component scope that holds the tree, null when detached.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the scope's content, leaves the component scope and lets the
    // component choose another current tree.
    void OnDeleteElement() override;
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override;

    // ---- Structure ----
    // Made on the first call.
    KxmSmartPtr<KxmOccTreeScope> GetOccTreeScope();
    // Made when the tree has none, so that every tree answers with one.
    KxmSmartPtr<KxmOccurrence> GetRootOccurrence();
    // Null when the tree is in no component scope.
    KxmSmartPtr<KxmComponent> GetOwnerComponent() const;
    // A new root using the representation; a former root stays in the tree.
    KxmSmartPtr<KxmOccurrence> CreateRootOccurrence(const KxmSmartPtr<KxmCompRep>& pzCompRep);

    // ---- Copies and moves ----
    // A new tree of pzNewOwner whose root uses pzCompRep (a representation of
    // pzNewOwner); pzMap, when given, receives source -> copy pairs.
    KxmSmartPtr<KxmOccTree> CreateCloneIntoComponent(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                     const KxmSmartPtr<KxmCompRep>& pzCompRep, KxmElementMap* pzMap,
                                                     bool bCopyChildren);
    // Moves the instance of another tree, with everything below it, into this
    // tree under this tree's next numbers.
    void ImmigrateOccInst(const KxmSmartPtr<KxmOccInst>& pzInst);
    // Moves the other tree's content below this tree's root and deletes the
    // other tree; *ppzTreeToBeDeleted ends empty unless it is this tree.
    void MergeOccTreeWith(KxmSmartPtr<KxmOccTree>* ppzTreeToBeDeleted);
    // Properties, then attributes and element references of the scope.
    void TransformOccTree(double dZeroTol, const double* adTransform);

    // The end of the component scope's tree ring.
    OwnerScopeRUH& GetOwnerScopeRUHForMoxInternalUse() { return m_zOwnerScopeRUH; }
    const OwnerScopeRUH& GetOwnerScopeRUHForMoxInternalUse() const { return m_zOwnerScopeRUH; }
    KxmOccTreeScopeLinkRUH& GetScopeRUHForMoxInternalUse() { return m_zScopeRUH; }
    // Null while the tree is in no component scope.
    KxmSmartPtr<KxmComponentScope> GetOwnerComponentScope() const;
    // Without making the scope.
    bool HasOccTreeScope() const { return m_zScopeRUH.IsPaired(); }

private:
    OwnerScopeRUH m_zOwnerScopeRUH;
    KxmOccTreeScopeLinkRUH m_zScopeRUH;
};

using KxmOccTreePtr = KxmSmartPtr<KxmOccTree>;

} // namespace mox

#endif
