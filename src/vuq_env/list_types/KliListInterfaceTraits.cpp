/*
 * Answers list operations (parent, first, next, previous, count, insert, remove) for numbered list
 * codes straight from the relations mox objects keep among themselves; no list state is stored
 * here. Codes 0 to 7 work on B-rep parent-child rings, 8 to 14 on the back-net lists of a comp
 * rep's scope, 36 to 38 on instance lists of assemblies and bodies, and the other codes on
 * attribute uses held as generic relations. In the first three groups a small traits struct maps a
 * code to its hooks and mutators, and one class template holds the shared algorithm. Next steps
 * wrap round, so a walk has to stop when it meets its first element again. B-rep and body changes
 * also keep an element's direct membership in its scope in step with whether it has children.
 */
#include "vuq_env/list_types/KliListInterfaceTraits.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUHObserverForEfcBackNet.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"

#include <type_traits>

using mox::KxmCompRep;
using mox::KxmCompRepScope;
using mox::KxmElement;
using mox::KxmGenericRUHList;
using mox::KxmGenericRUHListRelation;
using mox::KxmGenericRUHListRelationHook;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

// ---- Member hooks of a one-to-many relation ----

// The ring's owner, not counted; null when the hook is in no ring.
template <class THook>
auto* st_PairOwner(const THook& zHook)
{
    return zHook.GetPairRUH() != nullptr ? zHook.GetPairRUH()->GetOwner() : nullptr;
}

// The next member, the first after the last; "m_pzPairRUH != NULL" for a
// hook in no ring.
template <class THook>
auto* st_NextOwner(const THook& zHook)
{
    return mox::MogNextMemberAsRing(&zHook)->GetOwner();
}

// Null for a hook in no ring; the last before the first.
template <class THook>
auto* st_PrevOwner(const THook& zHook)
{
    using Owner = std::remove_pointer_t<decltype(zHook.GetOwner())>;
    // Answered before the ring step, so a caller gets null here where st_NextOwner fails its
    // check. The cast is needed because the auto* return type cannot be deduced from a bare
    // nullptr.
    if (!zHook.IsAttached())
        return static_cast<Owner*>(nullptr);
    return mox::MogPrevMemberAsRing(&zHook)->GetOwner();
}

// The first member of a ring view; null for an empty ring.
template <class TView>
auto* st_FirstOfView(const TView& zView)
{
    // Begin is dereferenced only for a view with members; an empty ring has no object to give.
    return zView.IsEmpty() ? nullptr : zView.Begin().GetRawObject();
}

// ---- B-rep rings: what each code walks ----

template <int N>
struct BrepRing;

// One expansion ties a list code to the calls of its relation. Hook returns a reference, so the
// ring steps work on the child's own hook, while View hands back a view by value. ISOLATION tells
// InsertChild and RemoveFromList whether the parent must leave or rejoin its scope. For code 1,
// Hook calls GetEdgeRUHForMoxInternalUse on the child and View calls GetTEdgeList on the parent.
#define KLI_BREP_RING(n, bIsolation, hook, view, insert, remove, setFirst)                                   \
    template <>                                                                                              \
    struct BrepRing<n> {                                                                                     \
        typedef KliBrepListTypes<n>::Parent Parent;                                                          \
        typedef KliBrepListTypes<n>::Child Child;                                                            \
        static constexpr bool ISOLATION = bIsolation;                                                        \
        static auto& Hook(Child* pzChild) { return pzChild->hook(); }                                        \
        static auto View(Parent* pzParent) { return pzParent->view(); }                                      \
        static void Insert(Parent* pzParent, const KxmSmartPtr<Child>& pzPos, const KxmSmartPtr<Child>& pzNew) \
        {                                                                                                    \
            pzParent->insert(pzPos, pzNew);                                                                  \
        }                                                                                                    \
        static void Remove(Parent* pzParent, const KxmSmartPtr<Child>& pzChild) { pzParent->remove(pzChild); } \
        static void SetFirst(Parent* pzParent, const KxmSmartPtr<Child>& pzChild)                           \
        {                                                                                                    \
            pzParent->setFirst(pzChild);                                                                     \
        }                                                                                                    \
    };
// Codes 1 and 3 use the same list and mutator names on different parent types, and so do 5 and 6;
// the hook is what tells the two rings of one child apart. The codes marked true (0, 1, 2 and 5)
// read the same lists that st_IsolationChildren counts further down, so the two places must agree.
KLI_BREP_RING(0, true, GetVertexRUHForMoxInternalUse, GetTVertexList, InsertTVertex, RemoveTVertex,
              SetFirstTVertexAsRing)
KLI_BREP_RING(1, true, GetEdgeRUHForMoxInternalUse, GetTEdgeList, InsertTEdge, RemoveTEdge, SetFirstTEdgeAsRing)
KLI_BREP_RING(2, true, GetTSurfaceRUHForMoxInternalUse, GetFaceList, InsertFace, RemoveFace, SetFirstFaceAsRing)
KLI_BREP_RING(3, false, GetLoopRUHForMoxInternalUse, GetTEdgeList, InsertTEdge, RemoveTEdge, SetFirstTEdgeAsRing)
KLI_BREP_RING(4, false, GetFaceRUHForMoxInternalUse, GetLoopList, InsertLoop, RemoveLoop, SetFirstLoopAsRing)
KLI_BREP_RING(5, true, GetFaceRUHForMoxInternalUse, GetTFaceList, InsertTFace, RemoveTFace, SetFirstTFaceAsRing)
KLI_BREP_RING(6, false, GetShellRUHForMoxInternalUse, GetTFaceList, InsertTFace, RemoveTFace, SetFirstTFaceAsRing)
KLI_BREP_RING(7, false, GetVolumeRUHForMoxInternalUse, GetShellList, InsertShell, RemoveShell,
              SetFirstShellAsRing)
#undef KLI_BREP_RING

} // namespace

// Gives null for a child in no ring. The pointer is not counted, so code that changes links takes
// GetParentElementPtr instead.
template <int N>
typename KliBrepListFuncs<N>::Parent* KliBrepListFuncs<N>::GetParentElement(Child* pzChild)
{
    return st_PairOwner(BrepRing<N>::Hook(pzChild));
}

template <int N>
KxmSmartPtr<typename KliBrepListFuncs<N>::Parent> KliBrepListFuncs<N>::GetParentElementPtr(Child* pzChild)
{
    return KxmSmartPtr<Parent>(GetParentElement(pzChild));
}

template <int N>
typename KliBrepListFuncs<N>::Child* KliBrepListFuncs<N>::GetFirstElement(Parent* pzParent)
{
    return st_FirstOfView(BrepRing<N>::View(pzParent));
}

// A child in no ring fails the check in the ring step instead of giving null, and InsertAfter
// relies on that. An only child is its own next.
template <int N>
typename KliBrepListFuncs<N>::Child* KliBrepListFuncs<N>::GetNextElement(Child* pzChild)
{
    return st_NextOwner(BrepRing<N>::Hook(pzChild));
}

// Unlike GetNextElement, this gives null for a child in no ring.
template <int N>
typename KliBrepListFuncs<N>::Child* KliBrepListFuncs<N>::GetPrevElement(Child* pzChild)
{
    return st_PrevOwner(BrepRing<N>::Hook(pzChild));
}

template <int N>
int32_t KliBrepListFuncs<N>::GetElementNumber(Parent* pzParent)
{
    return static_cast<int32_t>(BrepRing<N>::View(pzParent).GetSize());
}

// Passes the present first child as the position, which is the very case InsertBefore turns into
// null to keep the first child in place. For an empty ring the first is null and the call equals
// PushBack.
template <int N>
void KliBrepListFuncs<N>::PushFront(Child* pzNew, Parent* pzParent)
{
    InsertChild(pzParent, GetFirstElement(pzParent), pzNew);
}

template <int N>
void KliBrepListFuncs<N>::PushBack(Child* pzNew, Parent* pzParent)
{
    InsertChild(pzParent, nullptr, pzNew);
}

// With children A B C, a new X before B gives A X B C. Before A the position becomes null, so the
// result is A B C X: going round the ring X still stands before A, and A remains the first child.
template <int N>
void KliBrepListFuncs<N>::InsertBefore(Child* pzNew, Child* pzReference)
{
    KxmSmartPtr<Parent> pzListElement = GetParentElementPtr(pzReference);
    // A reference without a parent has no ring to insert into, so it is refused before any link
    // changes.
    KXU_ASSERT(!pzListElement.IsNull());
    // In a ring the place before the first is the place after the last, and
    // the first child stays first.
    Child* pzPosition = pzReference == GetFirstElement(pzListElement.Get()) ? nullptr : pzReference;
    InsertChild(pzListElement.Get(), pzPosition, pzNew);
}

// With children A B C, a new X after A takes B as its position and gives A X B C. After C the next
// child wraps round to A, which is the first, so the position becomes null and X is appended.
template <int N>
void KliBrepListFuncs<N>::InsertAfter(Child* pzNew, Child* pzReference)
{
    // The ring step runs first, so a reference without parent fails in it.
    Child* pzNext = GetNextElement(pzReference);
    KxmSmartPtr<Parent> pzListElement = GetParentElementPtr(pzReference);
    KXU_ASSERT(!pzListElement.IsNull());
    // The comparison also covers a ring of one: the next of A is A itself, so the position is null
    // and the new child goes to the end.
    Child* pzPosition = pzNext == GetFirstElement(pzListElement.Get()) ? nullptr : pzNext;
    InsertChild(pzListElement.Get(), pzPosition, pzNew);
}

// The common end of the four insertions above; a null position means the end of the ring. For
// isolation codes it first takes the parent out of its scope, and puts it back if the insertion
// fails and leaves the parent without children.
template <int N>
void KliBrepListFuncs<N>::InsertChild(Parent* pzParent, Child* pzPosition, Child* pzNew)
{
    // The scope may be the only holder of a childless parent. Without this reference the parent
    // could be destroyed between leaving the scope and gaining its first child.
    KxmSmartPtr<Parent> pzHold(pzParent);
    // Stays null when the code has no isolation rule or the parent was not held directly by a
    // scope; the handler below then has nothing to restore.
    KxmSmartPtr<KxmCompRepScope> pzLeftScope;
    if constexpr (BrepRing<N>::ISOLATION) {
        // The object model gives no child to a parent that its scope holds
        // directly; a parent with a child is held by its children.
        pzLeftScope = pzParent->GetOwnerCompRepScopePointer();
        if (!pzLeftScope.IsNull())
            pzParent->RemoveFromOwnerCompRepScope();
    }
    try {
        BrepRing<N>::Insert(pzParent, KxmSmartPtr<Child>(pzPosition), KxmSmartPtr<Child>(pzNew));
    } catch (...) {
        // A refused insertion leaves the parent childless: left out of its
        // scope, nothing would hold it any more.
        if constexpr (BrepRing<N>::ISOLATION) {
            // Emptiness is tested again because a failure may come after the child was linked. In
            // that case the child holds the parent, and putting the parent back in the scope would
            // break the rule stated above.
            if (!pzLeftScope.IsNull() && BrepRing<N>::View(pzParent).IsEmpty())
                pzLeftScope->AddChildElement(KxmSmartPtr<mox::KxmCompRepChildElement>(pzParent));
        }
        // The caller still sees the original failure; only the scope membership has been restored.
        throw;
    }
}

// Returns true only when this call took out the last child. False covers both a child without
// parent and a ring with members left: removing three children one after another gives false,
// false, true.
template <int N>
bool KliBrepListFuncs<N>::RemoveFromList(Child* pzChild)
{
    // Counted on purpose: the children hold their parent, so taking out the last one could
    // otherwise destroy the parent while its view and back net are still being read.
    KxmSmartPtr<Parent> pzParent = GetParentElementPtr(pzChild);
    if (pzParent.IsNull())
        return false;
    BrepRing<N>::Remove(pzParent.Get(), KxmSmartPtr<Child>(pzChild));
    if (!BrepRing<N>::View(pzParent.Get()).IsEmpty())
        return false;
    if constexpr (BrepRing<N>::ISOLATION) {
        // Childless again: back to the scope whose back net indexes it.
        mox::KxmCompRepBackNetRUH* pzBackNet = pzParent->GetCompRepBackNetRUHForMoxInternalUse();
        // A parent in no back net has no scope to return to. It is left unheld by this function
        // and goes with the local pointer unless someone else keeps it.
        if (pzBackNet != nullptr && pzBackNet->IsAttached()) {
            KxmSmartPtr<KxmCompRepScope> pzScope = pzBackNet->GetPair();
            pzScope->AddChildElement(KxmSmartPtr<mox::KxmCompRepChildElement>(pzParent.Get()));
        }
    }
    return true;
}

// Scope membership needs no care here, since no child is added or removed.
template <int N>
void KliBrepListFuncs<N>::SetFirstAsRing(Parent* pzParent, Child* pzChild)
{
    BrepRing<N>::SetFirst(pzParent, KxmSmartPtr<Child>(pzChild));
}

// The member definitions stand in this source file, so other sources can link only against the
// codes instantiated here. A new code needs a KLI_BREP_RING entry as well as a line in this list.
template class KliBrepListFuncs<0>;
template class KliBrepListFuncs<1>;
template class KliBrepListFuncs<2>;
template class KliBrepListFuncs<3>;
template class KliBrepListFuncs<4>;
template class KliBrepListFuncs<5>;
template class KliBrepListFuncs<6>;
template class KliBrepListFuncs<7>;

// ---- Body kinds ----

namespace {

// How an element in no back net joins a comp rep.
enum AttachRule { ATTACH_BY_CHILDREN, ATTACH_BACK_NET_ONLY, ATTACH_DIRECT_CHILD };

template <int N>
struct BodyKind;

// KIND picks the back-net list that is walked and counted, RULE decides in st_AttachToScope how an
// unattached element joins, and LEAVES_SCOPE makes RemoveFromList end the direct membership in the
// scope too.
#define KLI_BODY_KIND(n, eKind, eRule, bLeavesScope)                                                         \
    template <>                                                                                              \
    struct BodyKind<n> {                                                                                     \
        static constexpr mox::KxmCompRepElementKind KIND = mox::eKind;                                       \
        static constexpr AttachRule RULE = eRule;                                                            \
        static constexpr bool LEAVES_SCOPE = bLeavesScope;                                                   \
    };
// Loops and shells are entered in the back net alone, so they have no direct scope membership to
// end; the other kinds can be direct children and are marked true.
KLI_BODY_KIND(8, KXM_COMP_REP_VERTEX, ATTACH_BY_CHILDREN, true)
KLI_BODY_KIND(9, KXM_COMP_REP_EDGE, ATTACH_BY_CHILDREN, true)
KLI_BODY_KIND(10, KXM_COMP_REP_TSURFACE, ATTACH_BY_CHILDREN, true)
KLI_BODY_KIND(11, KXM_COMP_REP_LOOP, ATTACH_BACK_NET_ONLY, false)
KLI_BODY_KIND(12, KXM_COMP_REP_FACE, ATTACH_BY_CHILDREN, true)
KLI_BODY_KIND(13, KXM_COMP_REP_SHELL, ATTACH_BACK_NET_ONLY, false)
KLI_BODY_KIND(14, KXM_COMP_REP_VOLUME, ATTACH_DIRECT_CHILD, true)
#undef KLI_BODY_KIND

// The child count of the isolation rule; volumes are always direct children.
uint64_t st_IsolationChildren(mox::KxmBrepVertex* p) { return p->GetTVertexList().GetSize(); }
uint64_t st_IsolationChildren(mox::KxmBrepEdge* p) { return p->GetTEdgeList().GetSize(); }
uint64_t st_IsolationChildren(mox::KxmBrepTSurface* p) { return p->GetFaceList().GetSize(); }
uint64_t st_IsolationChildren(mox::KxmBrepFace* p) { return p->GetTFaceList().GetSize(); }
// The direct-child test in st_AttachToScope already decides for volumes, but the call beside it
// must still compile, which is what this overload is for.
uint64_t st_IsolationChildren(mox::KxmBrepVolume*) { return 0; }

// Guarantees that the hook exists, not that it is in a back net; callers still have to ask for its
// pair or IsAttached.
template <class TElement>
mox::KxmCompRepBackNetRUH& st_BackNetHook(TElement* pzElement)
{
    mox::KxmCompRepBackNetRUH* pzHook = pzElement->GetCompRepBackNetRUHForMoxInternalUse();
    KXU_ASSERT(pzHook != NULL);
    return *pzHook;
}

// The result starts out null, so a missing scope and a scope whose owner is not a KxmCompRep both
// give null.
KxmSmartPtr<KxmCompRep> st_CompRepOfScope(const KxmSmartPtr<KxmCompRepScope>& pzScope)
{
    KxmSmartPtr<KxmCompRep> pzCompRep;
    if (!pzScope.IsNull())
        pzScope->GetOwnerElement().DynamicCast(pzCompRep);
    return pzCompRep;
}

// Enters an element in a scope's back net without choosing its position; InsertBefore and PushBack
// move it afterwards. An edge with no tedges becomes a direct child of the scope, while one with
// two tedges is already held by them and is put into the back net only.
template <int N, class TElement>
void st_AttachToScope(const KxmSmartPtr<KxmCompRepScope>& pzScope, TElement* pzElement)
{
    // Has to be a compile-time choice: st_IsolationChildren has no overload for loops and shells,
    // so the other branch would not compile for them.
    if constexpr (BodyKind<N>::RULE == ATTACH_BACK_NET_ONLY) {
        pzScope->Insert(KxmSmartPtr<KxmElement>(), KxmSmartPtr<KxmElement>(pzElement));
    } else {
        if (BodyKind<N>::RULE == ATTACH_DIRECT_CHILD || st_IsolationChildren(pzElement) == 0) {
            // The back-net observer enters a new child of the scope itself.
            pzScope->AddChildElement(KxmSmartPtr<mox::KxmCompRepChildElement>(pzElement));
        } else {
            pzScope->Insert(KxmSmartPtr<KxmElement>(), KxmSmartPtr<KxmElement>(pzElement));
        }
    }
    // The direct-child path reaches the back net only through the observer, so this confirms that
    // it really did its part. The moves that follow need the element attached.
    KXU_ASSERT(st_BackNetHook(pzElement).GetPairRUH() != NULL);
}

// Moves an element of a back net to just before the position (null: the
// end) of the scope's list; an element of another back net moves over.
template <class TElement>
void st_MoveInBackNet(const KxmSmartPtr<KxmCompRepScope>& pzScope, TElement* pzPosition, TElement* pzElement)
{
    mox::KxmCompRepBackNetRUH& zHook = st_BackNetHook(pzElement);
    const KxmSmartPtr<KxmElement> pzPos(pzPosition);
    const KxmSmartPtr<KxmElement> pzMoved(pzElement);
    // An element that st_AttachToScope has just entered takes the MoveBefore path, since its pair
    // already belongs to this scope. Insert is left for one that comes from another scope.
    if (st_PairOwner(zHook) != pzScope.Get())
        pzScope->Insert(pzPos, pzMoved);
    else
        pzScope->MoveBefore(pzPos, pzMoved);
}

} // namespace

// Goes from the hook to the scope and from there to the scope's owner. Null means that the element
// is in no back net or that the scope belongs to something other than a comp rep.
template <int N>
KxmSmartPtr<KxmCompRep> KliBodyListFuncs<N>::GetParentElementPtr(Element* pzElement)
{
    return st_CompRepOfScope(st_BackNetHook(pzElement).GetPair());
}

template <int N>
typename KliBodyListFuncs<N>::Element* KliBodyListFuncs<N>::GetFirstElement(KxmCompRep* pzCompRep)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    if (pzScope.IsNull())
        return nullptr;
    const mox::KxmCompRepBackNetRUH* pzFirst = pzScope->GetBackNetList(BodyKind<N>::KIND).GetFirstRUH();
    // The downcast relies on the list for KIND holding only elements of this code's type.
    return pzFirst != nullptr ? static_cast<Element*>(pzFirst->GetOwner()) : nullptr;
}

template <int N>
typename KliBodyListFuncs<N>::Element* KliBodyListFuncs<N>::GetNextElement(Element* pzElement)
{
    const mox::KxmCompRepBackNetRUH& zHook = st_BackNetHook(pzElement);
    // Tested here because st_NextOwner fails for a hook in no ring; a body element outside a back
    // net gives null, unlike a B-rep child without parent.
    if (!zHook.IsAttached())
        return nullptr;
    return static_cast<Element*>(st_NextOwner(zHook));
}

template <int N>
typename KliBodyListFuncs<N>::Element* KliBodyListFuncs<N>::GetPrevElement(Element* pzElement)
{
    return static_cast<Element*>(st_PrevOwner(st_BackNetHook(pzElement)));
}

// A comp rep without scope counts as empty, matching the null that GetFirstElement gives for it.
template <int N>
int32_t KliBodyListFuncs<N>::GetElementNumber(KxmCompRep* pzCompRep)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    if (pzScope.IsNull())
        return 0;
    return static_cast<int32_t>(pzScope->GetBackNetList(BodyKind<N>::KIND).GetSize());
}

// Joins the comp rep wherever the attach rule puts the element; PushBack is the call that also
// fixes the position at the end. The comp rep must already have its scope, as none is made here.
template <int N>
void KliBodyListFuncs<N>::AttachToCompRep(KxmCompRep* pzCompRep, Element* pzElement)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    KXU_ASSERT(!pzScope.IsNull());
    st_AttachToScope<N>(pzScope, pzElement);
}

// Works in two steps: an unattached element first joins the scope of the reference by the rule of
// its kind, then it is moved to its place. With A B in the list, X before B ends as A X B wherever
// the first step put X.
template <int N>
void KliBodyListFuncs<N>::InsertBefore(Element* pzNew, Element* pzReference)
{
    KxmSmartPtr<KxmCompRepScope> pzParent = st_BackNetHook(pzReference).GetPair();
    KXU_ASSERT(!pzParent.IsNull());
    // The caller hands over a raw pointer, so a counted one keeps the element alive while its
    // links change.
    KxmSmartPtr<Element> pzHold(pzNew);
    // Without this step an unattached element would reach Insert in st_MoveInBackNet, and a
    // childless one would miss becoming a direct child of the scope.
    if (!st_BackNetHook(pzNew).IsAttached())
        st_AttachToScope<N>(pzParent, pzNew);
    st_MoveInBackNet(pzParent, pzReference, pzNew);
}

template <int N>
void KliBodyListFuncs<N>::PushBack(Element* pzNew, KxmCompRep* pzCompRep)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    KXU_ASSERT(!pzScope.IsNull());
    KxmSmartPtr<Element> pzHold(pzNew);
    if (!st_BackNetHook(pzNew).IsAttached())
        st_AttachToScope<N>(pzScope, pzNew);
    // The typed null means the end of the list; the element type could not be deduced from a bare
    // nullptr.
    st_MoveInBackNet(pzScope, static_cast<Element*>(nullptr), pzNew);
}

template <int N>
void KliBodyListFuncs<N>::SetFirstAsRing(Element* pzElement)
{
    KxmSmartPtr<KxmCompRepScope> pzParent = st_BackNetHook(pzElement).GetPair();
    KXU_ASSERT(!pzParent.IsNull());
    pzParent->SetFirstAsRing(KxmSmartPtr<KxmElement>(pzElement));
}

// Returns true when the scope has no element of this kind left. An element in no back net gives
// false and nothing changes, so false does not prove that something was removed.
template <int N>
bool KliBodyListFuncs<N>::RemoveFromList(Element* pzElement)
{
    mox::KxmCompRepBackNetRUH& zHook = st_BackNetHook(pzElement);
    // Has to be fetched before the detach, after which the hook no longer leads to the scope, yet
    // the last line still needs its list.
    KxmSmartPtr<KxmCompRepScope> pzScope = zHook.GetPair();
    if (pzScope.IsNull())
        return false;
    // Detaching and leaving the scope may drop the remaining references; this one lets the element
    // live until both are done.
    KxmSmartPtr<Element> pzHold(pzElement);
    // Announces element and scope, unlinks and tells the back-net observers.
    zHook.Detach(true);
    if constexpr (BodyKind<N>::LEAVES_SCOPE)
        pzElement->RemoveFromOwnerCompRepScope();
    return pzScope->GetBackNetList(BodyKind<N>::KIND).IsEmpty();
}

template class KliBodyListFuncs<8>;
template class KliBodyListFuncs<9>;
template class KliBodyListFuncs<10>;
template class KliBodyListFuncs<11>;
template class KliBodyListFuncs<12>;
template class KliBodyListFuncs<13>;
template class KliBodyListFuncs<14>;

// ---- Assembly kinds ----

namespace {

// Names the list on the parent's side, the matching hook on the instance, and the calls that add
// and remove. List and Hook must belong to the same relation, because InsertBefore passes the hook
// directly to the list.
template <int N>
struct AsmRing;

template <>
struct AsmRing<36> {
    static auto& List(mox::KxmAssembly* p) { return p->GetChildAsmInstRUHListForMoxInternalUse(); }
    static auto& Hook(mox::KxmAsmInst* i) { return i->GetParentAssemblyHookForMoxInternalUse(); }
    static void Add(mox::KxmAssembly* p, const KxmSmartPtr<mox::KxmAsmInst>& i) { p->AddChildAsmInst(i); }
    static void Remove(mox::KxmAssembly* p, const KxmSmartPtr<mox::KxmAsmInst>& i) { p->RemoveChildAsmInst(i); }
};

// Has the same parent type as code 36 but the opposite relation: there the instances name the
// assembly as their parent, here as their child. The hooks are separate, so one instance can stand
// in lists of both codes.
template <>
struct AsmRing<37> {
    static auto& List(mox::KxmAssembly* p) { return p->GetParentAsmInstRUHListForMoxInternalUse(); }
    static auto& Hook(mox::KxmAsmInst* i) { return i->GetChildAssemblyHookForMoxInternalUse(); }
    static void Add(mox::KxmAssembly* p, const KxmSmartPtr<mox::KxmAsmInst>& i) { p->AddParentAsmInst(i); }
    static void Remove(mox::KxmAssembly* p, const KxmSmartPtr<mox::KxmAsmInst>& i) { p->RemoveParentAsmInst(i); }
};

template <>
struct AsmRing<38> {
    static auto& List(mox::KxmBody* p) { return p->GetAsmInstRUHListForMoxInternalUse(); }
    static auto& Hook(mox::KxmAsmInst* i) { return i->GetBodyHookForMoxInternalUse(); }
    static void Add(mox::KxmBody* p, const KxmSmartPtr<mox::KxmAsmInst>& i) { p->AddAsmInst(i); }
    static void Remove(mox::KxmBody* p, const KxmSmartPtr<mox::KxmAsmInst>& i) { p->RemoveAsmInst(i); }
};

} // namespace

template <int N>
KxmSmartPtr<typename KliAssemblyListFuncs<N>::Parent> KliAssemblyListFuncs<N>::GetParentElementPtr(
    Element* pzInstance)
{
    return KxmSmartPtr<Parent>(st_PairOwner(AsmRing<N>::Hook(pzInstance)));
}

template <int N>
typename KliAssemblyListFuncs<N>::Element* KliAssemblyListFuncs<N>::GetFirstElement(Parent* pzParent)
{
    const auto* pzFirst = AsmRing<N>::List(pzParent).GetFirstRUH();
    return pzFirst != nullptr ? pzFirst->GetOwner() : nullptr;
}

template <int N>
typename KliAssemblyListFuncs<N>::Element* KliAssemblyListFuncs<N>::GetNextElement(Element* pzInstance)
{
    const auto& zHook = AsmRing<N>::Hook(pzInstance);
    // An instance outside the list gives null here, because st_NextOwner would fail on an unlinked
    // hook.
    if (!zHook.IsAttached())
        return nullptr;
    return st_NextOwner(zHook);
}

template <int N>
typename KliAssemblyListFuncs<N>::Element* KliAssemblyListFuncs<N>::GetPrevElement(Element* pzInstance)
{
    return st_PrevOwner(AsmRing<N>::Hook(pzInstance));
}

template <int N>
int32_t KliAssemblyListFuncs<N>::GetElementNumber(Parent* pzParent)
{
    return static_cast<int32_t>(AsmRing<N>::List(pzParent).GetSize());
}

template <int N>
void KliAssemblyListFuncs<N>::PushBack(Element* pzInstance, Parent* pzParent)
{
    AsmRing<N>::Add(pzParent, KxmSmartPtr<Element>(pzInstance));
}

template <int N>
void KliAssemblyListFuncs<N>::Remove(Parent* pzParent, Element* pzInstance)
{
    AsmRing<N>::Remove(pzParent, KxmSmartPtr<Element>(pzInstance));
}

// Places an instance before another one, or at the end when pzBefore is null, whether or not it is
// already in the list. With A B C, moving C before B gives A C B, and moving A with a null
// position gives B C A. Moving A before B changes nothing and returns early without any
// announcement.
template <int N>
void KliAssemblyListFuncs<N>::InsertBefore(Element* pzInstance, Element* pzBefore, Parent* pzParent)
{
    KXU_ASSERT(pzInstance != 0);
    KXU_ASSERT(pzParent != 0);
    // Must come before the removal below: the instance would otherwise be taken out and then used
    // as its own insertion position.
    if (pzInstance == pzBefore)
        return;
    // An instance that changes place is removed and then added again; this reference carries it
    // across the gap.
    const KxmSmartPtr<Element> pzHold(pzInstance);
    auto& zList = AsmRing<N>::List(pzParent);
    auto* pzHook = &AsmRing<N>::Hook(pzInstance);
    auto* pzPos = pzBefore != nullptr ? &AsmRing<N>::Hook(pzBefore) : nullptr;
    // The position must belong to this parent's list, and that is settled before the instance is
    // taken out, so a wrong position leaves the list as it was.
    KXU_ASSERT(pzPos == NULL || zList.IsMember(pzPos));
    if (zList.IsMember(pzHook)) {
        // With a position, in place means standing directly before it; without one, it means being
        // the last member already.
        const bool bInPlace = pzPos != nullptr ? pzHook->GetNextRUH() == pzPos : zList.GetLastRUH() == pzHook;
        if (bInPlace)
            return;
        // The ring keeps a member where it stands: out first, announced.
        Remove(pzParent, pzInstance);
    }
    // Linked where asked; the append then finds the instance in the list
    // and only announces it, as for an instance it links itself.
    zList.Insert(pzPos, pzHook);
    AsmRing<N>::Add(pzParent, pzHold);
}

template <int N>
void KliAssemblyListFuncs<N>::SetFirstAsRing(Element* pzInstance)
{
    KXU_ASSERT(pzInstance != 0);
    const KxmSmartPtr<Parent> pzParent = GetParentElementPtr(pzInstance);
    // An instance without parent is left alone here, whereas the body version of this function
    // refuses an element in no back net.
    if (pzParent.IsNull())
        return;
    AsmRing<N>::List(pzParent.Get()).SetFirstAsRing(&AsmRing<N>::Hook(pzInstance));
}

template class KliAssemblyListFuncs<36>;
template class KliAssemblyListFuncs<37>;
template class KliAssemblyListFuncs<38>;

// ---- Attribute uses: the element side ----

namespace {

// The attribute-side functions get their meaning code from this key, so pushing, reading and
// counting must all use the same text to reach the same hook.
const char st_acRelElemKey[] = "$RelElem";

// The element that owns a hook, not counted; "pzParent != 0".
KxmElement* st_HookElement(const KxmGenericRUHListRelationHook* pzHook)
{
    KxmElement* pzParent = pzHook->GetElementPointer();
    KXU_ASSERT(pzParent != 0);
    return pzParent;
}

// The next relation of the element's whole slave order (its hooks in
// order, the slave relations of each in order); null at the end.
KxmGenericRUHListRelation* st_NextSlave(KxmGenericRUHListRelation* pzUse)
{
    KxmGenericRUHListRelationHook* pzHook = pzUse->GetSlaveHook();
    KXU_ASSERT(pzHook != 0);
    KxmGenericRUHList* pzList = st_HookElement(pzHook)->GetGenericRUHListPointer();
    KXU_ASSERT(pzList != 0);
    // Tested first so that the walk leaves a hook after its last relation and goes on with the
    // following hooks.
    if (pzUse != pzHook->GetLastSlaveRelation())
        return pzHook->GetSlaveSide().GetNext(pzUse);
    for (KxmGenericRUHListRelationHook* p = pzList->GetNext(pzHook); p != pzList->GetHead(); p = pzList->GetNext(p)) {
        if (p->GetSlaveCount() != 0)
            return p->GetFirstSlaveRelation();
    }
    return nullptr;
}

// The previous one; null at the beginning.
KxmGenericRUHListRelation* st_PrevSlave(KxmGenericRUHListRelation* pzUse)
{
    KxmGenericRUHListRelationHook* pzHook = pzUse->GetSlaveHook();
    KXU_ASSERT(pzHook != 0);
    KxmGenericRUHList* pzList = st_HookElement(pzHook)->GetGenericRUHListPointer();
    KXU_ASSERT(pzList != 0);
    if (pzUse != pzHook->GetFirstSlaveRelation())
        return pzHook->GetSlaveSide().GetPrev(pzUse);
    for (KxmGenericRUHListRelationHook* p = pzHook; p != pzList->GetHead();) {
        p = pzList->GetPrev(p);
        if (p->GetSlaveCount() != 0)
            return p->GetLastSlaveRelation();
    }
    return nullptr;
}

// Whether the master of the relation is an attribute (header type 14);
// a master without header fails with acCheck.
bool st_IsAttrUse(const KxmGenericRUHListRelation* pzUse, const char* acCheck)
{
    const KxmElement* pzMaster = pzUse->GetMasterElementPointer();
    const mox::KxmObjectHeader* pzObjectHeader = pzMaster != nullptr ? pzMaster->GetObjectHeader() : nullptr;
    if (pzObjectHeader == nullptr)
        throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
    // Relations with other masters may share the same hooks; the walks pass over them and do not
    // treat them as errors.
    return pzObjectHeader->GetTypeCode() == AX_TYPE_ATTRIBUTE;
}

// The hook's element made when missing, refused when there is none.
KxmSmartPtr<KxmElement> st_ElementWithCreation(AX_ELEMENT* pzOwner)
{
    // The true asks for the element to be made, which only the linking functions want; the reading
    // functions pass false and change nothing.
    KxmSmartPtr<KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzOwner, true);
    KXU_ASSERT(!pzElement.IsNull());
    return pzElement;
}

// The relation after pzReference on one side of its hook; null when it is
// the last there (insertion at the end).
template <class TSide>
KxmGenericRUHListRelation* st_AfterInSide(const TSide& zSide, KxmGenericRUHListRelation* pzReference)
{
    // The step from the tail would lead round to the first relation, and inserting before that
    // would put the new one at the front. With a, b in the side, after a gives b and after b gives
    // null.
    return pzReference == zSide.GetTail() ? nullptr : zSide.GetNext(pzReference);
}

} // namespace

template <int N>
KxmSmartPtr<KxmElement> KliAttrUseListFuncs<N>::GetParentElement(Relation* pzUse)
{
    // A use not yet linked on its slave side has no hook and therefore no parent element.
    return pzUse->GetSlaveHook() != nullptr ? pzUse->GetSlaveElement() : KxmSmartPtr<KxmElement>();
}

template <int N>
KxmGenericRUHListRelation* KliAttrUseListFuncs<N>::GetFirstAttrUseFrom(KxmElement* pzElement)
{
    const KxmGenericRUHList* pzList = pzElement->GetGenericRUHListPointer();
    // Ends the search for an element without list or without slave relations, so the scan below is
    // bound to find a hook that has some.
    if (pzList == nullptr || pzList->GetWholeListSize(false, true) == 0)
        return nullptr;
    KxmGenericRUHListRelation* pzNextElement = nullptr;
    KxmGenericRUHListRelationHook* pzHead = pzList->GetHead();
    KxmGenericRUHListRelationHook* p = pzHead;
    // The test stands at the end because the scan starts at the head, which is a hook to be
    // examined too.
    do {
        if (p->GetSlaveCount() != 0)
            pzNextElement = p->GetFirstSlaveRelation();
        p = pzList->GetNext(p);
    } while (pzNextElement == nullptr && p != pzHead);
    KXU_ASSERT(pzNextElement != 0);
    for (KxmGenericRUHListRelation* pzUse = pzNextElement; pzUse != nullptr; pzUse = st_NextSlave(pzUse)) {
        if (st_IsAttrUse(pzUse, "pzObjectHeader != 0"))
            return pzUse;
    }
    return nullptr;
}

// Mirrors GetFirstAttrUseFrom. The hooks are scanned forwards to the end, remembering the latest
// one with slave relations, and the search for an attribute use then goes backwards from that
// hook's last relation.
template <int N>
KxmGenericRUHListRelation* KliAttrUseListFuncs<N>::GetLastAttrUseFrom(KxmElement* pzElement)
{
    const KxmGenericRUHList* pzList = pzElement->GetGenericRUHListPointer();
    if (pzList == nullptr || pzList->GetWholeListSize(false, true) == 0)
        return nullptr;
    KxmGenericRUHListRelationHook* pzLastHook = nullptr;
    KxmGenericRUHListRelationHook* pzHead = pzList->GetHead();
    KxmGenericRUHListRelationHook* p = pzHead;
    do {
        if (p->GetSlaveCount() != 0)
            pzLastHook = p;
        p = pzList->GetNext(p);
    } while (p != pzHead);
    KXU_ASSERT(pzLastHook != 0);
    KxmGenericRUHListRelation* pzPrevElement = pzLastHook->GetLastSlaveRelation();
    KXU_ASSERT(pzPrevElement != 0);
    for (KxmGenericRUHListRelation* pzUse = pzPrevElement; pzUse != nullptr; pzUse = st_PrevSlave(pzUse)) {
        if (st_IsAttrUse(pzUse, "pzObjectHeader != 0"))
            return pzUse;
    }
    return nullptr;
}

template <int N>
KxmGenericRUHListRelation* KliAttrUseListFuncs<N>::GetFirstElement(AX_ELEMENT* pzOwner)
{
    // Reading does not create a missing element, so asking a body for its uses leaves it
    // unchanged.
    KxmSmartPtr<KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzOwner, false);
    if (pzElement.IsNull()) {
        // Only a body may lack its element; its list is then empty.
        const uint8_t eType = pzOwner->m_eTypeSelf;
        if (eType != AX_TYPE_BODY)
            throw KxuRuntimeError("eType == AX_BODY_TYPE", __FILE__, __LINE__);
        return nullptr;
    }
    return GetFirstAttrUseFrom(pzElement.Get());
}

// A ring step over attribute uses alone. In the order u1, x, u2, where the master of x is no
// attribute, the next of u1 is u2 and the next of u2 is u1 again. A use without slave side gives
// null.
template <int N>
KxmGenericRUHListRelation* KliAttrUseListFuncs<N>::GetNextElement(Relation* pzUse)
{
    KxmSmartPtr<KxmElement> pzElement = GetParentElement(pzUse);
    if (pzElement.IsNull())
        return nullptr;
    for (KxmGenericRUHListRelation* p = st_NextSlave(pzUse); p != nullptr; p = st_NextSlave(p)) {
        if (st_IsAttrUse(p, "pzObjectHeader != 0"))
            return p;
    }
    // The end of the order: round to the first use, maybe this one.
    return GetFirstAttrUseFrom(pzElement.Get());
}

template <int N>
KxmGenericRUHListRelation* KliAttrUseListFuncs<N>::GetPrevElement(Relation* pzUse)
{
    KxmSmartPtr<KxmElement> pzElement = GetParentElement(pzUse);
    if (pzElement.IsNull())
        return nullptr;
    for (KxmGenericRUHListRelation* p = st_PrevSlave(pzUse); p != nullptr; p = st_PrevSlave(p)) {
        if (st_IsAttrUse(p, "pzObjectHeader"))
            return p;
    }
    // The start of the order is reached, so the walk goes round to the last attribute use; a
    // single use is its own previous.
    return GetLastAttrUseFrom(pzElement.Get());
}

namespace {

// Links the use into the element's slave relations of the use's own
// meaning code, at their front or their back.
void st_PushAttrUse(KxmGenericRUHListRelation* pzUse, AX_ELEMENT* pzOwner, bool bFront)
{
    // The code comes from the master side; a use without one has none, so
    // it is refused before anything changes.
    KxmGenericRUHListRelationHook* pzMasterHook = pzUse->GetMasterHook();
    KXU_ASSERT(pzMasterHook != 0);
    // A use hangs on one element at a time, so one that is still linked has to be taken out by the
    // caller first.
    KXU_ASSERT(!pzUse->IsSlaveSideLinked());
    const int32_t iCode = pzMasterHook->GetMeaningCode();
    KxmSmartPtr<KxmElement> pzElement = st_ElementWithCreation(pzOwner);
    KxmGenericRUHListRelationHook* pzHook = pzElement->GetGenericRUHList()->FindRelationHook(iCode);
    if (pzHook != nullptr && pzHook->GetSlaveCount() != 0) {
        pzHook->InsertSlaveRelation(bFront ? pzHook->GetFirstSlaveRelation() : nullptr, pzUse);
        return;
    }
    // No slave relation of the code yet: the use becomes the only one, in
    // the hook of that code (made when missing).
    pzHook = pzElement->GetGenericRUHList()->PrepareRelationHook(iCode);
    pzHook->InsertSlaveRelation(nullptr, pzUse);
}

} // namespace

// The front is that of the use's own meaning code, not of the whole element. If the element's
// hooks stand in the order code 5, code 9, a use of code 9 goes before the other nines but after
// the fives, so GetFirstElement may still return another use.
template <int N>
void KliAttrUseListFuncs<N>::PushFront(Relation* pzUse, AX_ELEMENT* pzOwner)
{
    st_PushAttrUse(pzUse, pzOwner, true);
}

template <int N>
void KliAttrUseListFuncs<N>::PushBack(Relation* pzUse, AX_ELEMENT* pzOwner)
{
    st_PushAttrUse(pzUse, pzOwner, false);
}

// The list is found through the reference alone, so the reference must be linked on its slave
// side. The new use lands in the same hook, directly behind it.
template <int N>
void KliAttrUseListFuncs<N>::InsertAfter(Relation* pzNew, Relation* pzReference)
{
    KxmGenericRUHListRelationHook* pzHook = pzReference->GetSlaveHook();
    KXU_ASSERT(pzHook != 0);
    pzHook->InsertSlaveRelation(st_AfterInSide(pzHook->GetSlaveSide(), pzReference), pzNew);
}

// The code number is not used in the member bodies, so these codes behave alike. Code 28 is absent
// because it has its own definitions below, which work on the master side.
#define KLI_ATTR_USE_FUNCS(n) template class KliAttrUseListFuncs<n>;
KLI_ATTR_USE_FUNCS(17)
KLI_ATTR_USE_FUNCS(18)
KLI_ATTR_USE_FUNCS(19)
KLI_ATTR_USE_FUNCS(20)
KLI_ATTR_USE_FUNCS(21)
KLI_ATTR_USE_FUNCS(22)
KLI_ATTR_USE_FUNCS(23)
KLI_ATTR_USE_FUNCS(24)
KLI_ATTR_USE_FUNCS(25)
KLI_ATTR_USE_FUNCS(26)
KLI_ATTR_USE_FUNCS(27)
KLI_ATTR_USE_FUNCS(32)
KLI_ATTR_USE_FUNCS(33)
KLI_ATTR_USE_FUNCS(34)
KLI_ATTR_USE_FUNCS(39)
KLI_ATTR_USE_FUNCS(40)
#undef KLI_ATTR_USE_FUNCS

// ---- Attribute uses: the attribute side (code 28) ----

namespace {

// The attribute's element; "!pzMoxList.IsNull()" when it has none.
KxmSmartPtr<KxmElement> st_AttributeElement(AX_ELEMENT* pzAttribute, bool bCreate)
{
    KxmSmartPtr<KxmElement> pzMoxList = KacElementCast::GetElementForAttrUse(pzAttribute, bCreate);
    KXU_ASSERT(!pzMoxList.IsNull());
    return pzMoxList;
}

// The use as a real node of its master list.
KxmGenericRUHListRelationHook* st_MasterHookOf(KxmGenericRUHListRelation* pzUse)
{
    KxmGenericRUHListRelationHook* pzHook = pzUse->GetMasterHook();
    KXU_ASSERT(pzHook != 0);
    // The conversion selects the master-side node of the relation, so both checks look at that
    // link and not at the slave one.
    const mox::KxmLinkedListNode<mox::KXM_GRUH_MASTER_SIDE>* pzNode = pzUse;
    pzNode->CheckNotDummy();
    pzNode->CheckListed();
    return pzHook;
}

// Links a use to its attribute, the master side. For a new use this comes before the push onto an
// element, because st_PushAttrUse takes the meaning code from the master hook and refuses a use
// without one. The reverse order is accepted here only if the codes agree.
void st_PushRelElem(KxmGenericRUHListRelation* pzUse, AX_ELEMENT* pzAttribute, bool bFront)
{
    KXU_ASSERT(!pzUse->IsMasterSideLinked());
    KxmSmartPtr<KxmElement> pzElement = st_AttributeElement(pzAttribute, true);
    const int32_t iCode = pzElement->PrepareGruhMeaningCode(st_acRelElemKey);
    // Both ends of a relation carry one code.
    const KxmGenericRUHListRelationHook* pzSlaveHook = pzUse->GetSlaveHook();
    // Compared before the hook is prepared and the use linked. A use whose slave hook carries code
    // 7 is refused when the key yields 9; one with no slave side yet passes.
    KXU_ASSERT(pzSlaveHook == 0 || pzSlaveHook->GetMeaningCode() == iCode);
    KxmGenericRUHListRelationHook* pzHook = pzElement->GetGenericRUHList()->PrepareRelationHook(iCode);
    pzHook->InsertMasterRelation(bFront ? pzHook->GetFirstMasterRelation() : nullptr, pzUse);
}

} // namespace

// The roles are swapped against the other codes: the list owner is the attribute, so the parent is
// the master element.
KxmSmartPtr<KxmElement> KliAttrUseListFuncs<28>::GetParentElement(Relation* pzUse)
{
    return pzUse->GetMasterHook() != nullptr ? pzUse->GetMasterElement() : KxmSmartPtr<KxmElement>();
}

// Looks only at the master relations of one meaning code, so no filtering by type is needed. An
// attribute without element fails the check in st_AttributeElement, where the element-side version
// has an empty result for a body.
KxmGenericRUHListRelation* KliAttrUseListFuncs<28>::GetFirstElement(AX_ELEMENT* pzAttribute)
{
    KxmSmartPtr<KxmElement> pzMoxList = st_AttributeElement(pzAttribute, false);
    const int32_t iCode = pzMoxList->PrepareGruhMeaningCode(st_acRelElemKey);
    const KxmGenericRUHList* pzList = pzMoxList->GetGenericRUHListPointer();
    return pzList != nullptr ? pzList->GetFirstMasterRelation(iCode) : nullptr;
}

KxmGenericRUHListRelation* KliAttrUseListFuncs<28>::GetNextElement(Relation* pzUse)
{
    // The side's own ring: the first after the last.
    return st_MasterHookOf(pzUse)->GetMasterSide().GetNext(pzUse);
}

KxmGenericRUHListRelation* KliAttrUseListFuncs<28>::GetPrevElement(Relation* pzUse)
{
    return st_MasterHookOf(pzUse)->GetMasterSide().GetPrev(pzUse);
}

int32_t KliAttrUseListFuncs<28>::GetElementNumber(AX_ELEMENT* pzAttribute)
{
    KxmSmartPtr<KxmElement> pzMoxList = st_AttributeElement(pzAttribute, false);
    const int32_t iCode = pzMoxList->PrepareGruhMeaningCode(st_acRelElemKey);
    // The flags select the master side, the opposite of the pair passed to GetWholeListSize on the
    // element side, so only uses hanging on this attribute are counted.
    return pzMoxList->GetGruhListSize(iCode, true, false);
}

void KliAttrUseListFuncs<28>::PushFront(Relation* pzUse, AX_ELEMENT* pzAttribute)
{
    st_PushRelElem(pzUse, pzAttribute, true);
}

void KliAttrUseListFuncs<28>::PushBack(Relation* pzUse, AX_ELEMENT* pzAttribute)
{
    st_PushRelElem(pzUse, pzAttribute, false);
}

// The master-side counterpart of the insertion above: the new use goes directly behind the
// reference, or to the end when the reference is the tail of its side.
void KliAttrUseListFuncs<28>::InsertAfter(Relation* pzNew, Relation* pzReference)
{
    KxmGenericRUHListRelationHook* pzHook = pzReference->GetMasterHook();
    KXU_ASSERT(pzHook != 0);
    pzHook->InsertMasterRelation(st_AfterInSide(pzHook->GetMasterSide(), pzReference), pzNew);
}

} // namespace vuq
