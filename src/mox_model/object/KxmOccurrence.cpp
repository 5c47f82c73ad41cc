/*
 * Keeps one node of an occurrence tree, whose children are either its own or a lazily built mirror
 * of the children of its base occurrence. A node that is not configured and has an empty list
 * counts as omitted; the first query that needs the children creates an instance and an occurrence
 * for each child of the base, going down the base chain as far as needed. Insertions are passed on
 * to derived occurrences whose lists are already built, while omitted ones pick them up later.
 * Edits configure the node first, which fixes the mirrored children as a list of its own. Checks
 * against self-containing structures run before links are made, since lazy building would
 * otherwise not end.
 */
#include "mox_model/object/KxmOccurrence.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmOccurrence, KxmElement)

namespace {

// Not counted; null when the hook is free.
KxmOccurrence* st_RawBase(const KxmOccurrence* pOcc)
{
    // A base keeps its derived occurrences in a ring and this hook is a member of it, so the
    // ring's owner is the base. The cast is needed only because the accessor is not const; nothing
    // is changed.
    const KxmOccurrence::DerivedOccurrenceList* pRing =
        const_cast<KxmOccurrence*>(pOcc)->GetBaseOccurrenceRUHForMoxInternalUse().GetPairRUH();
    return pRing != nullptr ? pRing->GetOwner() : nullptr;
}

// The attributes of an owner's child scope, in the scope's order.
void st_AppendAllAttributes(KxmElementOwner* pOwner, std::vector<KxmSmartPtr<KxmAttribute>>& vecOut)
{
    KxmSmartPtr<KxmElementOwnerScope> pzScope = pOwner->OnGetChildScope();
    if (pzScope.IsNull())
        return;
    for (const KxmSmartPtr<KxmAttribute>& pzAttr : pzScope->GetAttributeList())
        vecOut.push_back(pzAttr);
}

uint64_t st_CountAllAttributes(KxmElementOwner* pOwner)
{
    KxmSmartPtr<KxmElementOwnerScope> pzScope = pOwner->OnGetChildScope();
    // An owner without a child scope counts as having no attributes, which matches
    // st_AppendAllAttributes adding nothing for it.
    return pzScope.IsNull() ? 0 : pzScope->GetAttributeList().GetSize();
}

void st_AppendAttributesOfType(KxmElementOwner* pOwner, int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut,
                               uint64_t& nCount)
{
    // A null vector asks for the count alone. nCount is raised in this mode only, so callers with
    // a vector must take its size instead.
    if (pvecOut == nullptr) {
        nCount += static_cast<uint64_t>(pOwner->GetAllAttributeOfType(iType, nullptr));
        return;
    }
    // Collected apart and then appended, so that attributes already gathered from an earlier owner
    // stay in pvecOut whatever the call does with the vector it is given.
    std::vector<KxmSmartPtr<KxmAttribute>> vecPart;
    pOwner->GetAllAttributeOfType(iType, &vecPart);
    pvecOut->insert(pvecOut->end(), vecPart.begin(), vecPart.end());
}

// Declared ahead because the two functions call each other, one for an occurrence and one for its
// list of children.
void st_PrepareOccurrenceMap(const KxmSmartPtr<KxmOccurrence>& pzSrcOcc, const KxmSmartPtr<KxmOccurrence>& pzDstOcc,
                             KxmElementMap* pmapOcc);

// Pairs two built child lists in step and recurses into the child occurrences.
void st_PrepareChildOccurrenceMap(const std::vector<KxmSmartPtr<KxmOccInst>>& listSrcChild,
                                  const std::vector<KxmSmartPtr<KxmOccInst>>& listDstChild, KxmElementMap* pmapOcc)
{
    // Checked before the loop because itDst is stepped without an end test of its own: with 3
    // source and 2 destination children the third step would read past the end.
    KXU_ASSERT(listSrcChild.size() == listDstChild.size());
    auto itDst = listDstChild.begin();
    for (auto itSrc = listSrcChild.begin(); itSrc != listSrcChild.end(); ++itSrc, ++itDst) {
        KxmSmartPtr<KxmOccurrence> pzSrcOcc = (*itSrc)->GetChildOccurrence();
        KxmSmartPtr<KxmOccurrence> pzDstOcc = (*itDst)->GetChildOccurrence();
        KXU_ASSERT(! pzSrcOcc.IsNull());
        KXU_ASSERT(! pzDstOcc.IsNull());
        pmapOcc->InsertOccInst(*itSrc, *itDst);
        st_PrepareOccurrenceMap(pzSrcOcc, pzDstOcc, pmapOcc);
    }
    KXU_ASSERT(itDst == listDstChild.end());
}

// Pairs the trees below pzSrcOcc and pzDstOcc position by position.
void st_PrepareOccurrenceMap(const KxmSmartPtr<KxmOccurrence>& pzSrcOcc, const KxmSmartPtr<KxmOccurrence>& pzDstOcc,
                             KxmElementMap* pmapOcc)
{
    KXU_GUARD("st_PrepareOccurrenceMap", [&] {
        pmapOcc->InsertOccurrence(pzSrcOcc, pzDstOcc);
        // An omitted source list has no instances to pair, so the walk stops here, and the other
        // side must be omitted too. In the opposite case, a built source and an omitted
        // destination, the true argument below builds the destination list before the sizes are
        // compared.
        if (pzSrcOcc->IsChildOccInstListOmitted()) {
            KXU_ASSERT(pzDstOcc->IsChildOccInstListOmitted());
            return;
        }
        st_PrepareChildOccurrenceMap(pzSrcOcc->GetChildOccInstRuhList(true).CollectMembers(),
                                     pzDstOcc->GetChildOccInstRuhList(true).CollectMembers(), pmapOcc);
    });
}

} // namespace

// The links get this occurrence as their owner and start free. Unconfigured with an empty list, a
// new occurrence counts as omitted at once, so it needs a base or a call to Configure before its
// children are asked for.
KxmOccurrence::KxmOccurrence()
    : m_zOwnerScopeRUH(this),
      m_zRootRUH(this),
      m_zParentOccInstRUH(this),
      m_zChildList(this),
      m_zBaseRUH(this),
      m_zDerivedList(this),
      m_zCompRepRUH(this),
      m_bConfigured(false)
{
}

// Members go in reverse order of declaration: representation, derived list,
// base, child list, parent instance, root, owner scope.
KxmOccurrence::~KxmOccurrence() = default;

// ---- Overrides ----

void KxmOccurrence::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmOccurrence::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // The flag is one byte in the archive, and any value but 0 reads back as true. It has to
        // be kept: with an empty child list it alone tells "no children" from "not built yet".
        if (ar.IsStoring())
            ar.WriteByte(m_bConfigured ? 1 : 0);
        else
            m_bConfigured = ar.ReadByte() != 0;
    });
}

void KxmOccurrence::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmOccurrence::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        // The same calls serve storing and loading, so their order is the archive's layout. Moving
        // one would make existing data load into the wrong links.
        m_zOwnerScopeRUH.Serialize(ar);
        m_zRootRUH.Serialize(ar);
        m_zParentOccInstRUH.Serialize(ar);
        m_zChildList.Serialize(ar);
        m_zBaseRUH.Serialize(ar);
        m_zDerivedList.Serialize(ar);
        m_zCompRepRUH.Serialize(ar);
    });
}

void KxmOccurrence::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmOccurrence::OnPostSerialize", [&] {
        KxmElement::OnPostSerialize(ar);
        KxmSmartPtr<KxmOccTreeScope> pzScope = GetOwnerOccTreeScope();
        // A negative id means none has been given yet. It is drawn from the tree scope's counter,
        // so an occurrence without a scope keeps its negative id. The plugin is called afterwards
        // and sees the final id.
        if (GetElementId() < 0 && !pzScope.IsNull())
            SetElementIdForMoxInternalUse(pzScope->AdvanceOccurrenceCounterForMoxInternalUse(false));
        GetObjectPlugin()->OnPostSerializeOccurrence(this);
    });
}

bool KxmOccurrence::CanHavePersistId() const
{
    return true;
}

KxmSmartPtr<KxmElementOwnerScope> KxmOccurrence::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmOccurrence::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(m_zOwnerScopeRUH.GetPair()); });
}

// Takes the occurrence out of the structure from the outside in: assembly elements that refer to
// it, then children and derived occurrences, then its own links, and the base class last. The tree
// is found through the owner scope, so that link has to be among the last to go.
void KxmOccurrence::OnDeleteElement()
{
    KXU_GUARD("KxmOccurrence::OnDeleteElement", [&] {
        KxmSmartPtr<KxmOccTree> pzTree = GetOwnerOccTree();
        if (!pzTree.IsNull()) {
            std::vector<KxmSmartPtr<KxmImportedElementBase>> vecAssy;
            KxmSmartPtr<KxmOccTreeScope> pzScope = pzTree->GetOccTreeScope();
            // The matches are gathered first and deleted in a second loop, because deleting an
            // element can change the list being walked here.
            for (const KxmSmartPtr<KxmImportedElementBase>& pzElem : pzScope->GetImportedElementList()) {
                // Compared by header identity, which is the same for all references to one object.
                if (!pzElem.IsNull() && pzElem->IsAssyElement() &&
                    pzElem->GetSpecifyingOcc().GetIdentity() == GetObjectHeader()->GetIdentity())
                    vecAssy.push_back(pzElem);
            }
            for (const KxmSmartPtr<KxmImportedElementBase>& pzElem : vecAssy) {
                // The null test above matters here: a smart pointer turns null when its object
                // goes, and one deletion may already have ended a later entry.
                if (!pzElem.IsNull())
                    pzElem->DeleteElement();
            }
        }
        // Snapshots: each deletion takes its member out of the ring.
        m_zChildList.DeleteAllMembers();
        m_zDerivedList.DeleteAllMembers();
        m_zBaseRUH.Detach(true);
        m_zParentOccInstRUH.Unlink(true);
        m_zRootRUH.Unlink(true);
        m_zOwnerScopeRUH.Detach(true);
        KxmElement::OnDeleteElement();
    });
}

// ---- Navigation ----

KxmSmartPtr<KxmOccTreeScope> KxmOccurrence::GetOwnerOccTreeScope() const
{
    return m_zOwnerScopeRUH.GetPair();
}

// For callers that are about to create elements in the scope: a missing scope fails the assertion
// here instead of coming back as null, as it does from GetOwnerOccTreeScope.
KxmSmartPtr<KxmOccTreeScope> KxmOccurrence::RequireOccTreeScope() const
{
    KxmSmartPtr<KxmOccTreeScope> pTreeScope = GetOwnerOccTreeScope();
    KXU_ASSERT(!pTreeScope.IsNull());
    return pTreeScope;
}

bool KxmOccurrence::IsRoot() const
{
    return KXU_GUARD("KxmOccurrence::IsRoot", [&] {
        KxmSmartPtr<KxmOccTreeScope> pTreeScope = GetOwnerOccTreeScope();
        // An occurrence outside any tree fails here and is not reported as a non-root.
        // AttachParentOccInst and Unconfigure rely on IsRoot and so need a tree scope as well.
        KXU_ASSERT(!pTreeScope.IsNull());
        return m_zRootRUH.IsPaired();
    });
}

KxmSmartPtr<KxmOccTree> KxmOccurrence::GetOwnerOccTree() const
{
    return KXU_GUARD("KxmOccurrence::GetOwnerOccTree", [&] {
        KxmSmartPtr<KxmOccTreeScope> pzScope = GetOwnerOccTreeScope();
        return pzScope.IsNull() ? KxmSmartPtr<KxmOccTree>() : pzScope->GetOccTree();
    });
}

KxmSmartPtr<KxmOccurrence> KxmOccurrence::GetBaseOccurrence() const
{
    return m_zBaseRUH.GetPair();
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::GetParentOccInst() const
{
    return m_zParentOccInstRUH.GetPair();
}

KxmSmartPtr<KxmComponent> KxmOccurrence::GetComponent() const
{
    return KXU_GUARD("KxmOccurrence::GetComponent", [&] {
        KxmSmartPtr<KxmOccTree> pzTree = GetOwnerOccTree();
        return pzTree.IsNull() ? KxmSmartPtr<KxmComponent>() : pzTree->GetOwnerComponent();
    });
}

// Follows the base links to their end. If C is based on B and B on A, the answer for C is A; an
// occurrence without a base is its own original. The walk is uncounted, and a reference is taken
// on the result alone.
KxmSmartPtr<KxmOccurrence> KxmOccurrence::GetOriginalOccurrence() const
{
    return KXU_GUARD("KxmOccurrence::GetOriginalOccurrence", [&] {
        const KxmOccurrence* pOcc = this;
        while (KxmOccurrence* pBase = st_RawBase(pOcc))
            pOcc = pBase;
        return KxmSmartPtr<KxmOccurrence>(const_cast<KxmOccurrence*>(pOcc));
    });
}

KxmSmartPtr<KxmOccurrence> KxmOccurrence::GetOriginalConfiguredOccurrence() const
{
    return KXU_GUARD("KxmOccurrence::GetOriginalConfiguredOccurrence", [&] {
        const KxmOccurrence* pOcc = this;
        // The test starts with this occurrence, so a configured one returns itself. If nothing in
        // the chain is configured, the last base is returned, never null.
        while (!pOcc->m_bConfigured) {
            KxmOccurrence* pBase = st_RawBase(pOcc);
            if (pBase == nullptr)
                break;
            pOcc = pBase;
        }
        return KxmSmartPtr<KxmOccurrence>(const_cast<KxmOccurrence*>(pOcc));
    });
}

KxmSmartPtr<KxmComponent> KxmOccurrence::GetOriginalComponent() const
{
    // This is the component where the base chain ends, which can differ from GetComponent, the
    // owner of the tree this occurrence stands in.
    return KXU_GUARD("KxmOccurrence::GetOriginalComponent", [&] { return GetOriginalOccurrence()->GetComponent(); });
}

// ---- Representation ----

KxmSmartPtr<KxmCompRep> KxmOccurrence::GetUsedRepresentation() const
{
    // The nearest representation along the base chain wins: one attached here hides that of the
    // base, and without one the base's is inherited. Null means that no occurrence in the chain
    // has one.
    return KXU_GUARD("KxmOccurrence::GetUsedRepresentation", [&] {
        for (const KxmOccurrence* pOcc = this; pOcc != nullptr; pOcc = st_RawBase(pOcc)) {
            if (pOcc->m_zCompRepRUH.IsAttached())
                return pOcc->m_zCompRepRUH.GetPair();
        }
        return KxmSmartPtr<KxmCompRep>();
    });
}

// Drops the old link before it makes the new one, since the hook can sit in one ring at a time.
// With null it just unlinks, and the occurrence falls back to what its base chain offers.
void KxmOccurrence::LinkCompRep(KxmCompRep* pRep)
{
    if (m_zCompRepRUH.IsAttached())
        m_zCompRepRUH.Detach(true);
    if (pRep != nullptr)
        pRep->GetUsingOccurrenceRUHForMoxInternalUse().Insert(nullptr, &m_zCompRepRUH);
}

void KxmOccurrence::SetRepresentation(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    KXU_GUARD("KxmOccurrence::SetRepresentation", [&] {
        KxmCompRep* pRep = pzRep.Get();
        KxmCompRep::UsingOccurrenceRing* pCurrent = m_zCompRepRUH.GetPairRUH();
        // Only the link held here is compared, not an inherited one. Setting the representation
        // that the base already supplies therefore still configures this occurrence and gives it a
        // link of its own.
        if ((pCurrent != nullptr ? pCurrent->GetOwner() : nullptr) == pRep)
            return;
        // A representation of its own makes the occurrence differ from its base, so it is
        // configured first. Unconfigure is the counterpart and detaches the representation again.
        Configure();
        LinkCompRep(pRep);
    });
}

void KxmOccurrence::SetRepresentation(KxmCompRep* pzRep)
{
    KXU_GUARD("KxmOccurrence::SetRepresentation", [&] {
        // A raw null unlinks without configuring. A null smart pointer passed to the other
        // overload does configure, if a representation was attached.
        if (pzRep == nullptr) {
            LinkCompRep(nullptr);
            return;
        }
        SetRepresentation(KxmSmartPtr<KxmCompRep>(pzRep));
    });
}

void KxmOccurrence::SetRepresentationWithoutConfigure(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    KXU_GUARD("KxmOccurrence::SetRepresentation", [&] {
        KxmCompRep* pRep = pzRep.Get();
        KxmCompRep::UsingOccurrenceRing* pCurrent = m_zCompRepRUH.GetPairRUH();
        if ((pCurrent != nullptr ? pCurrent->GetOwner() : nullptr) == pRep)
            return;
        LinkCompRep(pRep);
    });
}

// ---- Child instances ----

KxmOccurrence::ReadableChildOccInstList KxmOccurrence::GetChildOccInstList()
{
    return KXU_GUARD("KxmOccurrence::GetChildOccInstList", [&] {
        BuildChildOccInstFromBaseOccurrence();
        return ReadableChildOccInstList(m_zChildList);
    });
}

KxmOccurrence::ChildOccInstList& KxmOccurrence::GetChildOccInstRuhList(bool bBuild)
{
    return KXU_GUARD("KxmOccurrence::GetChildOccInstRuhList", [&]() -> ChildOccInstList& {
        // Without building, an empty result can mean either no children or a list not yet built;
        // IsChildOccInstListOmitted tells the two apart.
        if (bBuild)
            BuildChildOccInstFromBaseOccurrence();
        return m_zChildList;
    });
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::GetFirstChildOccInst()
{
    return KXU_GUARD("KxmOccurrence::GetFirstChildOccInst", [&] {
        // A shortcut, not a condition: the build function returns by itself when the list is not
        // omitted.
        if (!m_bConfigured)
            BuildChildOccInstFromBaseOccurrence();
        ParentOccurrenceRUH* pFirst = m_zChildList.GetFirstRUH();
        return pFirst != nullptr ? KxmSmartPtr<KxmOccInst>(pFirst->GetOwner()) : KxmSmartPtr<KxmOccInst>();
    });
}

bool KxmOccurrence::IsChildOccInstListOmitted() const
{
    // Both parts are needed. Configured and empty means that there are no children; unconfigured
    // and non-empty means a mirror already built. If the base has no children either, the list
    // stays omitted and each query looks at the base again, at no other cost.
    return !m_bConfigured && m_zChildList.IsEmpty();
}

// Tells whether building would bring any children, without building. It climbs the base chain to
// the first occurrence that settles the question: one with children gives true, a configured one
// with an empty list gives false. For C on B on A, with B omitted and A holding two children, the
// answer for C is true.
bool KxmOccurrence::IsChildOccInstListOmittedActually() const
{
    return KXU_GUARD("KxmOccurrence::IsChildOccInstListOmittedActually", [&] {
        if (m_bConfigured || !m_zChildList.IsEmpty())
            return false;
        for (const KxmOccurrence* pOcc = st_RawBase(this); pOcc != nullptr; pOcc = st_RawBase(pOcc)) {
            if (!pOcc->m_zChildList.IsEmpty())
                return true;
            if (pOcc->m_bConfigured)
                return false;
        }
        return false;
    });
}

// ---- Derived occurrences ----

KxmOccurrence::ReadableDerivedOccurrenceList KxmOccurrence::GetDerivedOccurrenceList()
{
    // The list may be short until the build has run, because derived occurrences of a child come
    // into being only when the occurrences derived from its parent build their own lists.
    return KXU_GUARD("KxmOccurrence::GetDerivedOccurrenceList", [&] {
        BuildDerivedOccFromParentOccurrence();
        return ReadableDerivedOccurrenceList(m_zDerivedList);
    });
}

KxmOccurrence::DerivedOccurrenceList& KxmOccurrence::GetDerivedOccurrenceRuhList(bool bDerive)
{
    return KXU_GUARD("KxmOccurrence::GetDerivedOccurrenceRuhList", [&]() -> DerivedOccurrenceList& {
        if (bDerive)
            BuildDerivedOccFromParentOccurrence();
        return m_zDerivedList;
    });
}

// Two occurrences are dependent when their base chains end at the same original, or when that
// original turns up anywhere below pzOcc. Originals are compared because mirrors in different
// trees are different objects. The search builds omitted lists on its way down, so the call can
// add elements to the model.
bool KxmOccurrence::IsIndependent(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("KxmOccurrence::IsIndependent", [&] {
        if (pzOcc.IsNull())
            return true;
        // Fetched once per level, and each child's original is compared with it before the search
        // goes deeper. Null children are passed over, and a null pzOcc counts as independent.
        const KxmSmartPtr<KxmOccurrence> pzOriginal = GetOriginalOccurrence();
        if (pzOriginal == pzOcc->GetOriginalOccurrence())
            return false;
        for (const KxmSmartPtr<KxmOccInst>& pzInst : pzOcc->GetChildOccInstRuhList(true).CollectMembers()) {
            KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
            if (pzChild.IsNull())
                continue;
            if (pzChild->GetOriginalOccurrence() == pzOriginal)
                return false;
            if (!IsIndependent(pzChild))
                return false;
        }
        return true;
    });
}

// ---- Configuration ----

void KxmOccurrence::Configure()
{
    KXU_GUARD("KxmOccurrence::Configure", [&] {
        if (m_bConfigured)
            return;
        // Must come before the flag is set: once configured, an empty list no longer counts as
        // omitted, and the base's children would never be built.
        if (m_zBaseRUH.IsAttached())
            BuildChildOccInstFromBaseOccurrence();
        KxmSmartPtr<KxmOccInst> pzParent = GetParentOccInst();
        if (!pzParent.IsNull())
            pzParent->Configure();
        // Sent while the old value still stands, so that a listener can record the state before
        // the change.
        PrepareChange();
        m_bConfigured = true;
    });
}

void KxmOccurrence::Unconfigure()
{
    KXU_GUARD("KxmOccurrence::Unconfigure", [&] {
        // A root cannot be unconfigured. For the others the representation goes and the child
        // instances are unconfigured as well, but they stay in the list, so a non-empty list still
        // counts as built afterwards.
        KXU_ASSERT(!IsRoot());
        if (!m_bConfigured)
            return;
        if (m_zCompRepRUH.IsAttached())
            m_zCompRepRUH.Detach(true);
        for (const KxmSmartPtr<KxmOccInst>& pzInst : m_zChildList.CollectMembers())
            pzInst->Unconfigure();
        PrepareChange();
        m_bConfigured = false;
    });
}

// ---- Structure edits ----

void KxmOccurrence::CheckChildOccInst(const KxmSmartPtr<KxmOccInst>& pChild) const
{
    KXU_ASSERT(!pChild.IsNull());
    // The instance must already be in this tree and must already have its child occurrence, so
    // AttachParentOccInst has to run before an instance is attached here. The last check needs
    // that child occurrence to search for this one.
    KXU_ASSERT(pChild->GetOwnerOccTree() == GetOwnerOccTree());
    KXU_ASSERT(!pChild->GetChildOccurrence().IsNull());
    KXU_ASSERT(!IsShownBelow(pChild->GetChildOccurrence().Get()));
}

// The occurrences that pOcc expands to are its own children and everything
// its base expands to (an omitted or built list mirrors the base). Walking
// both kinds of link without building anything, this occurrence is reached
// exactly when hanging pOcc below it would make the structure contain
// itself, so that lazy building and the recursive queries never end.
bool KxmOccurrence::IsShownBelow(const KxmOccurrence* pOcc) const
{
    if (pOcc == this)
        return true;
    // Only a parent instance or a derived occurrence leads here: a new
    // occurrence taking its first base is answered without a walk.
    if (!m_zParentOccInstRUH.IsPaired() && m_zDerivedList.IsEmpty())
        return false;
    // Several paths can lead to one occurrence, such as many children sharing a base. The set
    // makes each be expanded once, which bounds the walk. For instance, if P has child C and X is
    // based on P, then asking C about X visits X, then P, then C, and answers true.
    std::unordered_set<const KxmOccurrence*> setSeen;
    std::vector<const KxmOccurrence*> vecOpen;
    if (pOcc != nullptr)
        vecOpen.push_back(pOcc);
    while (!vecOpen.empty()) {
        const KxmOccurrence* pCurrent = vecOpen.back();
        vecOpen.pop_back();
        if (pCurrent == this)
            return true;
        if (!setSeen.insert(pCurrent).second)
            continue;
        if (const KxmOccurrence* pBase = st_RawBase(pCurrent))
            vecOpen.push_back(pBase);
        for (auto it = pCurrent->m_zChildList.Begin(); it != pCurrent->m_zChildList.End(); ++it) {
            const KxmOccInst* pInst = it.GetRawObject();
            // Raw pointers throughout: the walk takes no references, so it cannot end an object or
            // change a count while it looks at the structure.
            const KxmOccurrence::ChildOccurrenceRUH& zChild =
                const_cast<KxmOccInst*>(pInst)->GetChildOccurrenceRUHForMoxInternalUse();
            if (const KxmOccurrence::ParentOccInstRUH* pPair = zChild.GetPairRUH())
                vecOpen.push_back(pPair->GetOwner());
        }
    }
    return false;
}

void KxmOccurrence::AttachChildOccInst(const KxmSmartPtr<KxmOccInst>& pzChild)
{
    KXU_GUARD("KxmOccurrence::AttachChildOccInst", [&] {
        CheckChildOccInst(pzChild);
        // Configuring before inserting is essential. It first fills an omitted list from the base;
        // if the new instance went in first, the list would be non-empty, count as built, and
        // never receive the base's children.
        Configure();
        InsertChildOccInst(pzChild);
    });
}

void KxmOccurrence::AttachChildOccInstWithoutConfigure(const KxmSmartPtr<KxmOccInst>& pzChild)
{
    KXU_GUARD("KxmOccurrence::AttachChildOccInst", [&] {
        CheckChildOccInst(pzChild);
        // Nothing is built first here. An instance put into an omitted list makes that list count
        // as built, so the children of the base are not added to it later.
        InsertChildOccInst(pzChild);
    });
}

void KxmOccurrence::DetachChildOccInst(const KxmSmartPtr<KxmOccInst>& pChild)
{
    KXU_GUARD("KxmOccurrence::DetachChildOccInst", [&] {
        KXU_ASSERT(!pChild.IsNull());
        // The caller's pointer keeps the instance alive past the release.
        pChild->GetParentOccurrenceRUHForMoxInternalUse().Detach(true);
        Configure();
    });
}

void KxmOccurrence::AttachParentOccInst(const KxmSmartPtr<KxmOccInst>& pParent)
{
    KXU_GUARD("KxmOccurrence::AttachParentOccInst", [&] {
        KXU_ASSERT(!pParent.IsNull());
        // A root stands at the top of its tree and cannot hang below an instance. The test also
        // requires this occurrence to be in a tree scope.
        KXU_ASSERT(!IsRoot());
        m_zParentOccInstRUH.Set(&pParent->GetChildOccurrenceRUHForMoxInternalUse());
    });
}

void KxmOccurrence::DetachParentOccInst()
{
    // The release may delete this occurrence: nothing may follow it.
    KXU_GUARD("KxmOccurrence::DetachParentOccInst", [&] { m_zParentOccInstRUH.Unlink(true); });
}

void KxmOccurrence::InsertChildOccInst(const KxmSmartPtr<KxmOccInst>& pzChild)
{
    KXU_GUARD("KxmOccurrence::InsertChildOccInst", [&] {
        KXU_ASSERT(!pzChild.IsNull());
        m_zChildList.Insert(nullptr, &pzChild->GetParentOccurrenceRUHForMoxInternalUse());
        // A derived occurrence with a built list gets a mirror of the new child now; an omitted
        // one is skipped and meets the child when it builds. The mirrored insert ends in this same
        // function, so the change travels down: with C built on B and B built on A, a child added
        // to A reaches B and then C.
        for (const KxmSmartPtr<KxmOccurrence>& pzDerived : m_zDerivedList.CollectMembers()) {
            if (pzDerived.IsNull() || pzDerived->IsChildOccInstListOmitted())
                continue;
            pzDerived->InsertChildOccInstForBaseOccInst(pzChild);
        }
    });
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::InsertChildOccInstForBaseOccInst(const KxmSmartPtr<KxmOccInst>& pzBaseInst)
{
    return KXU_GUARD("KxmOccurrence::InsertChildOccInstForBaseOccInst", [&] {
        KXU_ASSERT(!pzBaseInst.IsNull());
        KxmSmartPtr<KxmOccTreeScope> pzScope = RequireOccTreeScope();
        KxmSmartPtr<KxmOccInst> pzInst = pzScope->CreateOccInst(pzBaseInst);
        KxmSmartPtr<KxmOccurrence> pzChild = pzScope->CreateOccurrence(pzBaseInst->GetChildOccurrence());
        // The pair is joined before the instance enters the list. The insert passes the instance
        // on to derived occurrences, and they ask it for its child occurrence to base their own
        // on.
        pzChild->AttachParentOccInst(pzInst);
        InsertChildOccInst(pzInst);
        return pzInst;
    });
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::AttachChildOccFromChildBase(const KxmSmartPtr<KxmOccurrence>& pzChildBaseOcc)
{
    return KXU_GUARD("KxmOccurrence::AttachChildOccFromChildBase", [&] {
        KXU_ASSERT(!pzChildBaseOcc.IsNull());
        // Refused before anything is made, so that the model stays as it was.
        KXU_ASSERT(!IsShownBelow(pzChildBaseOcc.Get()));
        KxmSmartPtr<KxmOccTreeScope> pzScope = RequireOccTreeScope();
        // Created without a base instance, which marks the child as added here and not mirrored.
        // ReplaceBaseOccurrenceAfterMap and CopyChildrenFrom both go by this mark.
        KxmSmartPtr<KxmOccInst> pzInst = pzScope->CreateOccInst(KxmSmartPtr<KxmOccInst>());
        KxmSmartPtr<KxmOccurrence> pzChild = pzScope->CreateOccurrence(pzChildBaseOcc);
        try {
            // Comes first because AttachChildOccInst rejects an instance that has no child
            // occurrence.
            pzChild->AttachParentOccInst(pzInst);
            AttachChildOccInst(pzInst);
        } catch (...) {
            // Undo the creation; the original failure is what the caller hears.
            KXU_GUARD_CLEAR("KxmOccurrence::AttachChildOccFromChildBase", "ignore unexpected exception", [&] {
                if (!pzInst.IsNull())
                    pzInst->DeleteElement();
                // Tested anew because deleting the instance may already have taken the occurrence
                // with it, which turns the pointer null.
                if (!pzChild.IsNull())
                    pzChild->DeleteElement();
            });
            throw;
        }
        KxmSmartPtr<KxmComponent> pzComponent = GetComponent();
        // Attachments made in a component of the model type are also recorded with the model, as
        // the attached tree together with the new instance. Other components skip this step.
        if (!pzComponent.IsNull() && pzComponent->GetType() == KXM_COMPONENT_TYPE_MODEL) {
            KxmModelSession* pSession = GetModelSessionPointer();
            KXU_ASSERT(pSession != NULL);
            KxmSmartPtr<KxmModel> pzModel = pSession->GetModel();
            KXU_ASSERT(!pzModel.IsNull());
            pzModel->AddAttachOccTreeData(pzChildBaseOcc->GetOwnerOccTree(), pzInst);
        }
        return pzInst;
    });
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::AddChildOccurrenceFromOccTree(const KxmSmartPtr<KxmOccTree>& pzSubTree)
{
    return KXU_GUARD("KxmOccurrence::AddChildOccurrenceFromOccTree", [&] {
        KXU_ASSERT(!pzSubTree.IsNull());
        // A tree cannot be hung into itself. Longer loops through other trees are caught by the
        // IsShownBelow check in the call below.
        KXU_ASSERT(pzSubTree != GetOwnerOccTree());
        KxmSmartPtr<KxmOccurrence> pzRoot = pzSubTree->GetRootOccurrence();
        KxmSmartPtr<KxmOccInst> pzInst = AttachChildOccFromChildBase(pzRoot);
        pzInst->Configure();
        return pzInst;
    });
}

// ---- Lazy building ----

void KxmOccurrence::BuildChildOccInstFromBaseOccurrence()
{
    KXU_GUARD("KxmOccurrence::BuildChildOccInstFromBaseOccurrence", [&] {
        // Makes repeated calls cheap and keeps a built or configured list as it is. One call
        // builds one level: a base with 3 children yields 3 pairs, and each new child occurrence
        // has its own list still omitted until it is asked for.
        if (!IsChildOccInstListOmitted())
            return;
        // Every creator configures an occurrence it makes without a base.
        KxmSmartPtr<KxmOccurrence> pzBaseOcc = GetBaseOccurrence();
        // An omitted list has nothing but the base to be built from, so an unconfigured occurrence
        // without a base is an error here and not an empty result.
        KXU_ASSERT(!pzBaseOcc.IsNull());
        // Building on: the base's own omitted list is built first, down the chain.
        for (const KxmSmartPtr<KxmOccInst>& pzBaseInst : pzBaseOcc->GetChildOccInstRuhList(true).CollectMembers())
            InsertChildOccInstForBaseOccInst(pzBaseInst);
    });
}

// Occurrences derived from this one are created when those derived from its parent build their
// children, so the work is done one level up. Say R has child C, and R2 is based on R but omitted.
// Asking C climbs to R, finds R2 and builds its list, and the new child based on C joins C's
// derived list. The true argument repeats this for each higher level first. At the top of the tree
// there is nothing to do.
void KxmOccurrence::BuildDerivedOccFromParentOccurrence()
{
    KXU_GUARD("KxmOccurrence::BuildDerivedOccFromParentOccurrence", [&] {
        KxmSmartPtr<KxmOccInst> pzParentInst = GetParentOccInst();
        if (pzParentInst.IsNull())
            return;
        KxmSmartPtr<KxmOccurrence> pzParentOcc = pzParentInst->GetParentOccurrence();
        if (pzParentOcc.IsNull())
            return;
        for (const KxmSmartPtr<KxmOccurrence>& pzDerived :
             pzParentOcc->GetDerivedOccurrenceRuhList(true).CollectMembers())
            pzDerived->BuildChildOccInstFromBaseOccurrence();
    });
}

// ---- Attributes ----

uint32_t KxmOccurrence::GetAllAttribute(std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut)
{
    return KXU_GUARD("KxmOccurrence::GetAllAttribute", [&] {
        // The tree's attributes come from the original occurrence's tree, not from the one this
        // occurrence stands in, while the representation is the nearest along the base chain. Tree
        // attributes come first in the result, then those of the representation.
        KxmSmartPtr<KxmOccTree> pzTree = GetOriginalOccurrence()->GetOwnerOccTree();
        KXU_ASSERT(!pzTree.IsNull());
        KxmSmartPtr<KxmCompRep> pzRep = GetUsedRepresentation();
        // A null vector just counts, with the same two sources. A given vector is cleared first,
        // so what it held before is lost.
        if (pvecOut == nullptr) {
            uint64_t nCount = st_CountAllAttributes(pzTree.Get());
            if (!pzRep.IsNull())
                nCount += st_CountAllAttributes(pzRep.Get());
            return static_cast<uint32_t>(nCount);
        }
        pvecOut->clear();
        st_AppendAllAttributes(pzTree.Get(), *pvecOut);
        if (!pzRep.IsNull())
            st_AppendAllAttributes(pzRep.Get(), *pvecOut);
        return static_cast<uint32_t>(pvecOut->size());
    });
}

uint32_t KxmOccurrence::GetAllAttributeOfType(int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut)
{
    return KXU_GUARD("KxmOccurrence::GetAllAttributeOfType", [&] {
        KxmSmartPtr<KxmOccTree> pzTree = GetOriginalOccurrence()->GetOwnerOccTree();
        KXU_ASSERT(!pzTree.IsNull());
        KxmSmartPtr<KxmCompRep> pzRep = GetUsedRepresentation();
        uint64_t nCount = 0;
        // Cleared once, ahead of both sources, because the helper only appends. A null vector
        // leaves the total in nCount instead.
        if (pvecOut != nullptr)
            pvecOut->clear();
        st_AppendAttributesOfType(pzTree.Get(), iType, pvecOut, nCount);
        if (!pzRep.IsNull())
            st_AppendAttributesOfType(pzRep.Get(), iType, pvecOut, nCount);
        return static_cast<uint32_t>(pvecOut != nullptr ? pvecOut->size() : nCount);
    });
}

uint32_t KxmOccurrence::GetAllOccTreeAttributeOfType(int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut)
{
    return KXU_GUARD("KxmOccurrence::GetAllAttributeOfType", [&] {
        // The original's tree is the one source here; attributes of the used representation are
        // left out, unlike in GetAllAttributeOfType.
        KxmSmartPtr<KxmOccTree> pzTree = GetOriginalOccurrence()->GetOwnerOccTree();
        KXU_ASSERT(!pzTree.IsNull());
        uint64_t nCount = 0;
        if (pvecOut != nullptr)
            pvecOut->clear();
        st_AppendAttributesOfType(pzTree.Get(), iType, pvecOut, nCount);
        return static_cast<uint32_t>(pvecOut != nullptr ? pvecOut->size() : nCount);
    });
}

// ---- Re-basing and copying ----

void KxmOccurrence::LinkBase(KxmOccurrence* pNewBase)
{
    if (m_zBaseRUH.IsAttached())
        m_zBaseRUH.Detach(true);
    // Joining the new base's derived list is what sets the base: the hook is one end of that link,
    // and the base read later is the owner of the ring. The old ring has to be left first.
    pNewBase->m_zDerivedList.Insert(nullptr, &m_zBaseRUH);
}

void KxmOccurrence::SetBaseOccurrenceForVuqInternalUse(const KxmSmartPtr<KxmOccurrence>& pzNewBase)
{
    KXU_GUARD("KxmOccurrence::SetBaseOccurrenceForVuqInternalUse", [&] {
        KXU_ASSERT(!pzNewBase.IsNull());
        // A base that expands to this occurrence would mirror it into itself.
        KXU_ASSERT(!IsShownBelow(pzNewBase.Get()));
        // The base changes before the children go, so an unconfigured occurrence is omitted again
        // and builds from the new base at the next query. A configured one is left with an empty
        // list that is not refilled.
        LinkBase(pzNewBase.Get());
        // Instances held nowhere else go with the list's reference.
        m_zChildList.RemoveAll(true);
    });
}

void KxmOccurrence::ReplaceBaseOccurrence(const KxmSmartPtr<KxmOccTree>& pzNewBaseOccTree, KxmElementMap* pmapOcc)
{
    KXU_GUARD("KxmOccurrence::ReplaceBaseOccurrence", [&] {
        KXU_ASSERT(! pzNewBaseOccTree.IsNull());
        // The map is needed for the work itself, so a caller who does not want it back gets a
        // local one and the function runs again with that.
        if (pmapOcc == nullptr) {
            KxmElementMap zMap;
            ReplaceBaseOccurrence(pzNewBaseOccTree, &zMap);
            return;
        }
        KxmSmartPtr<KxmOccurrence> pzBaseOcc = GetBaseOccurrence();
        KXU_ASSERT(! pzBaseOcc.IsNull());
        // The current base has to be a root because the pairing below starts from the new tree's
        // root; both trees are then matched from the top.
        KXU_ASSERT(pzBaseOcc->IsRoot());
        KxmSmartPtr<KxmOccurrence> pzNewBaseOcc = pzNewBaseOccTree->GetRootOccurrence();
        KXU_ASSERT(! pzNewBaseOcc.IsNull());
        // Both base trees are paired completely before any base is relinked, so a difference in
        // their shape fails the assertions while this occurrence still has its old base.
        st_PrepareOccurrenceMap(pzBaseOcc, pzNewBaseOcc, pmapOcc);
        ReplaceBaseOccurrenceAfterMap(pmapOcc);
    });
}

void KxmOccurrence::ReplaceBaseOccurrenceAfterMap(KxmElementMap* pmapOcc)
{
    KXU_GUARD("KxmOccurrence::ReplaceBaseOccurrenceAfterMap", [&] {
        KXU_ASSERT(pmapOcc);
        // Without an image of the current base the occurrence would lose its
        // base and later fail to build its children: refuse before changing.
        KxmSmartPtr<KxmOccurrence> pzNewBase = pmapOcc->FindOccurrence(GetBaseOccurrence());
        KXU_ASSERT(!pzNewBase.IsNull());
        // A base that expands to this occurrence would mirror it into itself.
        KXU_ASSERT(!IsShownBelow(pzNewBase.Get()));
        LinkBase(pzNewBase.Get());
        // Nothing has been mirrored from the old base yet, so the new base link is enough; the
        // children will be built from it.
        if (IsChildOccInstListOmitted())
            return;
        for (const KxmSmartPtr<KxmOccInst>& pzInst : GetChildOccInstRuhList(true).CollectMembers()) {
            // An instance added here on its own mirrors nothing of the old
            // base tree: it and its subtree keep their bases.
            if (pzInst->GetBaseOccInst().IsNull())
                continue;
            KxmSmartPtr<KxmOccInst> pzNewBaseInst = pmapOcc->FindOccInst(pzInst->GetBaseOccInst());
            pzInst->SetBaseInstanceForVuqInternalUse(pzNewBaseInst);
            KxmSmartPtr<KxmOccurrence> pzChildOcc = pzInst->GetChildOccurrence();
            KXU_ASSERT(! pzChildOcc.IsNull());
            // The child finds its own new base in the same map, which holds pairs for the levels
            // below the root as well.
            pzChildOcc->ReplaceBaseOccurrenceAfterMap(pmapOcc);
        }
    });
}

void KxmOccurrence::CopyChildrenFrom(const KxmSmartPtr<KxmOccurrence>& pzSource, KxmElementMap* pmapOcc)
{
    KXU_GUARD("KxmOccurrence::CopyChildrenFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        // The copy repeats the source's children on the same base instances, which fits only if
        // both occurrences mirror the same base.
        KXU_ASSERT(GetBaseOccurrence() == pzSource->GetBaseOccurrence());
        m_zChildList.DeleteAllMembers();
        // With both lists omitted the common base will supply the same children later, so nothing
        // is built. If just one is omitted, the copy goes on, and the source's list is built if
        // needed.
        if (pzSource->IsChildOccInstListOmitted() && IsChildOccInstListOmitted())
            return;
        for (const KxmSmartPtr<KxmOccInst>& pzSrcInst : pzSource->GetChildOccInstRuhList(true).CollectMembers()) {
            KxmSmartPtr<KxmOccurrence> pzSrcChildOcc = pzSrcInst->GetChildOccurrence();
            KXU_ASSERT(!pzSrcChildOcc.IsNull());
            KxmSmartPtr<KxmOccInst> pzSrcBaseInst = pzSrcInst->GetBaseOccInst();
            // A mirrored child is mirrored again from the same base instance. One that was added
            // at the source has no base instance and is attached anew from its child occurrence's
            // base, so it counts as added here too.
            KxmSmartPtr<KxmOccInst> pzNewInst = !pzSrcBaseInst.IsNull()
                                                     ? InsertChildOccInstForBaseOccInst(pzSrcBaseInst)
                                                     : AttachChildOccFromChildBase(pzSrcChildOcc->GetBaseOccurrence());
            KxmSmartPtr<KxmOccurrence> pzNewChildOcc = pzNewInst->GetChildOccurrence();
            if (pmapOcc != nullptr)
                pmapOcc->InsertOccurrence(pzSrcChildOcc, pzNewChildOcc);
            pzNewInst->CopyOccInstPropertiesFrom(pzSrcInst);
            pzNewChildOcc->CopyPropertiesFrom(pzSrcChildOcc);
            // An omitted subtree is left omitted in the copy as well. Otherwise the recursion
            // starts with both child occurrences on the same base, as the check at its beginning
            // requires.
            if (!pzSrcChildOcc->IsChildOccInstListOmitted())
                pzNewChildOcc->CopyChildrenFrom(pzSrcChildOcc, pmapOcc);
        }
    });
}

} // namespace mox
