// The scope of one component: besides what every element-owner scope holds,
// the component's representations and occurrence trees, their element ids
// (two sequences 1, 2, 3, ..., not reused unless a member read from a file
// takes back the id it was written with), and which tree is current.
#ifndef KXM_COMPONENT_SCOPE_H
#define KXM_COMPONENT_SCOPE_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/scope/KxmElementOwnerScope.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace mox {

class KxmCompRep;
class KxmOccTree;

// Distinct observer types keep the two rings of the scope distinct types.
struct KxmComponentScopeCompRepObserver : KxmDefaultRUHObserver {};
struct KxmComponentScopeOccTreeObserver : KxmDefaultRUHObserver {};

class KxmComponentScope : public KxmElementOwnerScope {
    KXM_DECLARE_DYNCREATE(KxmComponentScope)

    // The owning rings; a representation's and a tree's owner-scope hook is
    // the member type of its ring.
    typedef KxmRUH1ToN<KxmComponentScope, KxmElementOwner, KxmComponentScopeCompRepObserver> CompRepRing;
    typedef CompRepRing::Member CompRepMemberRUH;
    typedef KxmRUH1ToN<KxmComponentScope, KxmElementOwner, KxmComponentScopeOccTreeObserver> OccTreeRing;
    typedef OccTreeRing::Member OccTreeMemberRUH;
    // The scope's side of the component's scope link; the link holds the scope.
    typedef KxmComponent::ScopeRUH::Partner OwnerRUH;

    // Old alias index to new, filled while a representation is cloned.
    typedef std::map<uint64_t, uint64_t> ReferredIdMap;
    // Alias indices keep their 64 bits here, as everywhere else.
    struct AliasMapKey {
        KxmSmartPtr<KxmCompRep> pzOldRep;
        KxmSmartPtr<KxmCompRep> pzNewRep;
        int64_t iOldAliasId;
    };
    // By the old representation's object, the new one's, then the old id.
    struct AliasMapKeyLess {
        bool operator()(const AliasMapKey& a, const AliasMapKey& b) const;
    };
    typedef std::map<AliasMapKey, int64_t, AliasMapKeyLess> AliasMap;

    KxmComponentScope();
    // Empties the representation ring, then the tree ring, then frees the owner link.
    ~KxmComponentScope() override;

    // ---- Overrides ----
    // Base contents, then the last representation id and the last tree id.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // The component, null while the owner link is free.
    KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override;
    // Deletes the representations, then the trees, frees the owner link, then
    // the base's contents.
    void OnDeleteElement() override;

    // ---- Representations and trees ----
    // Appends the representation (one of another scope moves here) and gives
    // it the next representation id, also when it was a member already.
    void AddRepresentation(const KxmSmartPtr<KxmCompRep>& pzRep);
    // A new tree of this scope, numbered and appended; with a representation
    // also its root occurrence.
    KxmSmartPtr<KxmOccTree> CreateOccTree(const KxmSmartPtr<KxmCompRep>& pzRep);

    // The same by the owner-scope hooks (their owners' element ids are set).
    // Appends the representation (a member of another ring moves here) and
    // gives it the next representation id, also when it was a member already.
    void AddRepresentationRUHForMoxInternalUse(CompRepMemberRUH* pzRepRUH);
    // Gives the tree the next tree id and appends it.
    void AddOccTreeRUHForMoxInternalUse(OccTreeMemberRUH* pzTreeRUH);
    const CompRepRing& GetCompRepRUHList() const { return m_ruhCompRepList; }
    const OccTreeRing& GetOccTreeRUHList() const { return m_ruhOccTreeList; }
    // Gives a representation or tree of this scope the id it was read with,
    // so that a model read from a file numbers them as the file did; the
    // sequence goes on after it. Refused (false) for an id below 1, for a
    // member of neither ring, and while another living member of its ring
    // holds the id.
    bool TakeReadIdForVuqInternalUse(const KxmSmartPtr<KxmElementOwner>& pzMember, int32_t iId);

    // ---- Current occurrence tree ----
    // The tree recorded last; a tree that is gone, deleted or no longer in this
    // scope is forgotten and the first tree of the ring taken. Null without trees.
    KxmSmartPtr<KxmOccTree> GetCurrentOccTree();
    // Records the tree (null clears); for the model component the session's
    // model is told too.
    void SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);

    // ---- Immigration ----
    // Moves the tree from its present scope into this one with the
    // representation its root occurrence uses: the representation (and its
    // equal ones) move when no other occurrence uses them, else they are
    // cloned and the alias changes go into pzAliasMap (may be null).
    // pCloningPolicy is the KxmCompRep::CloningPolicy handed to the clone.
    void ImmigrateOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree, const void* pCloningPolicy,
                          AliasMap* pzAliasMap);

    // ---- Alias map ----
    // One entry (old, new, old id) -> new id per referred id; existing keys keep
    // their value. A null alias map only checks the arguments.
    static void BuildAliasMap(const KxmSmartPtr<KxmCompRep>& pzOrgRep, const KxmSmartPtr<KxmCompRep>& pzNewRep,
                              const ReferredIdMap* pzReferredIdMap, AliasMap* pzAliasMap);
    // -1 when the map has no entry.
    static int64_t LookupNewAliasId(const AliasMap& zAliasMap, const KxmSmartPtr<KxmCompRep>& pzOldUsedRep,
                                    const KxmSmartPtr<KxmCompRep>& pzNewUsedRep, int64_t iOldAliasId);

    OwnerRUH& GetOwnerRUHForMoxInternalUse() { return m_ruhOwnerComponent; }
    int32_t GetLastCompRepId() const { return m_nLastCompRepId; }
    int32_t GetLastOccTreeId() const { return m_nLastOccTreeId; }

private:
    // The owner component, not counted; null while the link is free.
    KxmComponent* GetOwnerComponentPointer() const;

    OwnerRUH m_ruhOwnerComponent;
    OccTreeRing m_ruhOccTreeList;
    CompRepRing m_ruhCompRepList;
    // A weak reference: not counted, and never dereferenced unless a member
    // of the tree ring has this header and this element id. A header freed by
    // the header manager and reused for another tree does not match, because
    // tree ids of a scope are only reused by a tree that takes back the id it
    // was read with, and that one is then the ring member dereferenced.
    const KxmObjectHeader* m_pCurrentOccTreeHeader;
    int32_t m_iCurrentOccTreeId;
    int32_t m_nLastCompRepId;
    int32_t m_nLastOccTreeId;
};

using KxmComponentScopePtr = KxmSmartPtr<KxmComponentScope>;

} // namespace mox

#endif
