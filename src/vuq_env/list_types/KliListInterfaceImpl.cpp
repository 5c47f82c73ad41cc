/*
 * Turns list operations on raw element handles into steps on the mox object model. A call enters a
 * KliListInterfaceImpl method, which opens the KXU_GUARD boundary and passes on to the KliListOps
 * specialisation picked by its traits class. There the handles are checked and converted to model
 * objects, and the traits class F then reads or relinks the list. Answers go back as handles:
 * heads for model objects, records for bodies and assemblies, use handles for attribute relations.
 * The macros at the end define one static object per list-type code and register it during static
 * initialisation, so a lookup by code depends on that having run.
 */
#include "vuq_env/list_types/KliListInterfaceImpl.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_AttrUseHandle.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListInterfaceTable.h"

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
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <type_traits>

using mox::KxmCompRep;
using mox::KxmElement;
using mox::KxmGenericRUHListRelation;
using mox::KxmGenericRUHListRelationHook;
using mox::KxmObject;
using mox::KxmObjectHeader;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

// These strings become the message of a failed type test, and the tests compare them exactly, so
// changing a blank here changes visible behaviour. The B-rep kinds use the plain wording for both
// handles. The body parents and both handles of the assembly kinds use the BaseClass wording
// below.
#define KLI_LINK_TYPE_TEXT "reinterpret_cast<mox::KxmQox2ElementHeadInfo*>( pzLinkType )->m_eTypeSelf == LinkEnumType"
#define KLI_LIST_TYPE_TEXT "reinterpret_cast<mox::KxmQox2ElementHeadInfo*>( pzListType )->m_eTypeSelf == ListEnumType"
#define KLI_BASE_LINK_TYPE_TEXT                                                                              \
    "reinterpret_cast<mox::KxmQox2ElementHeadInfo*>( pzLinkType )->m_eTypeSelf == BaseClass::LinkEnumType"
#define KLI_BASE_LIST_TYPE_TEXT                                                                              \
    "reinterpret_cast<mox::KxmQox2ElementHeadInfo*>( pzListType )->m_eTypeSelf == BaseClass::ListEnumType"

// Marked noreturn so that callers can use the handle right after their check without an else
// branch. The file and line recorded are those of this throw and not of the caller, so the check
// text is what tells one failure from another.
[[noreturn]] void st_Raise(const char* acCheck)
{
    throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
}

// The object behind an element head: the header's object, which must be
// of the class that the type code promises.
template <class T>
T* st_ObjectOfHead(AX_ELEMENT* pzHandle, uint8_t eType, const char* acNullCheck, const char* acTypeCheck)
{
    // The null test has to come first, because the next test reads the type code through the
    // handle.
    if (pzHandle == nullptr)
        st_Raise(acNullCheck);
    if (pzHandle->m_eTypeSelf != eType)
        st_Raise(acTypeCheck);
    // A matching type code is not enough. A head without an object, or with an object of another
    // class, is refused with the same text as a wrong code. The static_cast below relies on this
    // class test.
    KxmObject* pzObject = ax_HeaderOfHandle(pzHandle)->GetObject();
    if (pzObject == nullptr || !pzObject->IsKindOf(T::GetThisClass()))
        st_Raise(acTypeCheck);
    return static_cast<T*>(pzObject);
}

// The head of an object (its header, made when missing); null for null.
AX_ELEMENT* st_HeadOf(KxmObject* pzObject)
{
    if (pzObject == nullptr)
        return nullptr;
    KxmObjectHeader* pzHeader = pzObject->GetObjectHeader();
    // The handle is derived from the header, so an object that has none gets one here. A mere read
    // of a list can therefore create a header.
    if (pzHeader == nullptr)
        pzHeader = KxmObjectHeader::Create(pzObject, false);
    return ax_HandleOfHeader(pzHeader);
}

// The record that a B-rep comp rep's body keeps; null when none.
AX_ELEMENT* st_BodyRecordOf(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    if (pzCompRep.IsNull())
        return nullptr;
    // A missing comp rep and a comp rep without a related body both end in null, so a caller
    // cannot tell the two cases apart from the answer.
    KxmSmartPtr<mox::KxmBody> pzBody = mox::MogGetKxmBodyRelatedToCompRep(pzCompRep);
    return pzBody.IsNull() ? nullptr : ax_GetKxmBodyRecord(pzBody.Get());
}

// Two overloads of one name let the assembly kinds convert their parent without naming its class:
// the type F::Parent picks the record getter at compile time. An instance that is in no list
// arrives here as a null parent and gives a null handle.
AX_ELEMENT* st_LegacyOf(mox::KxmAssembly* pzAssembly)
{
    return pzAssembly != nullptr ? ax_GetKxmAssemblyRecord(pzAssembly) : nullptr;
}

AX_ELEMENT* st_LegacyOf(mox::KxmBody* pzBody)
{
    return pzBody != nullptr ? ax_GetKxmBodyRecord(pzBody) : nullptr;
}

} // namespace

// The handle-level operations of each family: conversions first (parent
// or reference before the element), then the family's walk.
template <class Funcs>
struct KliListOps;

// ---- B-rep kinds ----
template <int N>
struct KliListOps<KliBrepListFuncs<N>> {
    // Parent and child are both model objects with a head in this family, so both go through
    // st_ObjectOfHead and come back through st_HeadOf.
    typedef KliBrepListFuncs<N> F;
    typedef typename F::Parent Parent;
    typedef typename F::Child Child;

    static Child* Element(AX_ELEMENT* pzLinkType)
    {
        return st_ObjectOfHead<Child>(pzLinkType, F::LinkEnumType, "pzLinkType", KLI_LINK_TYPE_TEXT);
    }
    static Parent* List(AX_ELEMENT* pzListType)
    {
        return st_ObjectOfHead<Parent>(pzListType, F::ListEnumType, "pzListType", KLI_LIST_TYPE_TEXT);
    }

    static AX_ELEMENT* GetParentElement(AX_ELEMENT* e) { return st_HeadOf(F::GetParentElement(Element(e))); }
    static AX_ELEMENT* GetNextElement(AX_ELEMENT* e)
    {
        Child* pzChild = Element(e);
        // A child in no ring has no next element. The parent is tested first, so F::GetNextElement
        // is reached only for a child that has one.
        if (F::GetParentElement(pzChild) == nullptr)
            return nullptr;
        return st_HeadOf(F::GetNextElement(pzChild));
    }
    static AX_ELEMENT* GetPrevElement(AX_ELEMENT* e) { return st_HeadOf(F::GetPrevElement(Element(e))); }
    static AX_ELEMENT* GetFirstElement(AX_ELEMENT* p) { return st_HeadOf(F::GetFirstElement(List(p))); }
    static int GetElementNumber(AX_ELEMENT* p) { return F::GetElementNumber(List(p)); }
    static void PushFront(AX_ELEMENT* e, AX_ELEMENT* p)
    {
        // The parent is converted in a statement of its own. Written as two nested arguments, the
        // conversions could run in either order, and with two bad handles the reported text would
        // depend on the compiler.
        Parent* pzParent = List(p);
        F::PushFront(Element(e), pzParent);
    }
    static void PushBack(AX_ELEMENT* e, AX_ELEMENT* p)
    {
        Parent* pzParent = List(p);
        F::PushBack(Element(e), pzParent);
    }
    static void InsertBefore(AX_ELEMENT* e, AX_ELEMENT* r)
    {
        // The reference is converted before the element, so a bad reference is what gets reported
        // when both are bad. Nothing is relinked until both conversions have succeeded.
        Child* pzReference = Element(r);
        F::InsertBefore(Element(e), pzReference);
    }
    static void InsertAfter(AX_ELEMENT* e, AX_ELEMENT* r)
    {
        Child* pzReference = Element(r);
        F::InsertAfter(Element(e), pzReference);
    }
    static void SetFirstElement(AX_ELEMENT* e)
    {
        Child* pzChild = Element(e);
        // The caller hands over no parent, so it is looked up from the child. A child in no ring
        // stops at the assertion. Otherwise the ring is turned and the cyclic order stays: from
        // n3, a, n2, b, n1 with b made first comes b, n1, n3, a, n2.
        KxmSmartPtr<Parent> pzParent = F::GetParentElementPtr(pzChild);
        KXU_ASSERT(!pzParent.IsNull());
        F::SetFirstAsRing(pzParent.Get(), pzChild);
    }
    static bool RemoveFromList(AX_ELEMENT* e) { return F::RemoveFromList(Element(e)); }
};

// ---- Body kinds ----
template <int N>
struct KliListOps<KliBodyListFuncs<N>> {
    // The parent handle of this family is a body record, while the elements belong to the comp rep
    // related to that body. Parents therefore come in through Body() and go out through
    // st_BodyRecordOf, and F works on the comp rep in between.
    typedef KliBodyListFuncs<N> F;
    typedef typename F::Element Elem;

    static Elem* Element(AX_ELEMENT* pzLinkType)
    {
        return st_ObjectOfHead<Elem>(pzLinkType, F::LinkEnumType, "pzLinkType", KLI_LINK_TYPE_TEXT);
    }
    // The body's comp rep. Reading a body without one sees an empty list;
    // changing it needs a B-rep comp rep.
    static KxmSmartPtr<KxmCompRep> Body(AX_ELEMENT* pzListType, bool bForChange)
    {
        if (pzListType == nullptr)
            st_Raise("pzListType");
        if (pzListType->m_eTypeSelf != F::ListEnumType)
            st_Raise(KLI_BASE_LIST_TYPE_TEXT);
        KxmSmartPtr<KxmCompRep> pzRep;
        // A non-zero return is a failed call and throws with the callee's name. A body that simply
        // has no comp rep is a different case: the call succeeds and pzRep stays null.
        if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzListType), &pzRep) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
        // Writers need a place to put the element, so a missing comp rep or one of another type
        // stops them here. The two push operations call this before they convert the element,
        // which is therefore untouched after such a refusal.
        if (bForChange) {
            KXU_ASSERT(!pzRep.IsNull());
            KXU_ASSERT(pzRep->GetCompRepType() == KxmCompRep::BREP_TYPE);
        }
        return pzRep;
    }
    // The comp rep of an element of a list, refused when there is none.
    static KxmSmartPtr<KxmCompRep> ListOf(Elem* pzElement)
    {
        KxmSmartPtr<KxmCompRep> pzParent = F::GetParentElementPtr(pzElement);
        KXU_ASSERT(!pzParent.IsNull());
        return pzParent;
    }

    static AX_ELEMENT* GetParentElement(AX_ELEMENT* e) { return st_BodyRecordOf(F::GetParentElementPtr(Element(e))); }
    static AX_ELEMENT* GetNextElement(AX_ELEMENT* e) { return st_HeadOf(F::GetNextElement(Element(e))); }
    static AX_ELEMENT* GetPrevElement(AX_ELEMENT* e) { return st_HeadOf(F::GetPrevElement(Element(e))); }
    static AX_ELEMENT* GetFirstElement(AX_ELEMENT* p)
    {
        // The smart pointer lives until the function returns, so the raw pointer handed to F stays
        // valid for the whole call.
        KxmSmartPtr<KxmCompRep> pzRep = Body(p, false);
        return pzRep.IsNull() ? nullptr : st_HeadOf(F::GetFirstElement(pzRep.Get()));
    }
    static int GetElementNumber(AX_ELEMENT* p)
    {
        KxmSmartPtr<KxmCompRep> pzRep = Body(p, false);
        return pzRep.IsNull() ? 0 : F::GetElementNumber(pzRep.Get());
    }
    static void PushFront(AX_ELEMENT* e, AX_ELEMENT* p)
    {
        KxmSmartPtr<KxmCompRep> pzRep = Body(p, true);
        Elem* pzElement = Element(e);
        Elem* pzFirst = F::GetFirstElement(pzRep.Get());
        // F::InsertBefore on the current first makes the element the new first: f2 pushed in front
        // of f0, f1 gives f2, f0, f1. An empty list has no first to stand before, so the element
        // is appended instead. An element that is the first already is left alone, as it cannot
        // stand before itself.
        if (pzFirst == nullptr)
            F::PushBack(pzElement, pzRep.Get());
        else if (pzFirst != pzElement)
            F::InsertBefore(pzElement, pzFirst);
    }
    static void PushBack(AX_ELEMENT* e, AX_ELEMENT* p)
    {
        KxmSmartPtr<KxmCompRep> pzRep = Body(p, true);
        F::PushBack(Element(e), pzRep.Get());
    }
    static void InsertBefore(AX_ELEMENT* e, AX_ELEMENT* r)
    {
        Elem* pzReference = Element(r);
        Elem* pzElement = Element(e);
        // This refusal comes before the test for equal handles, so inserting a listed element
        // before itself does nothing, but inserting an unlisted one before itself throws.
        KxmSmartPtr<KxmCompRep> pzRep = ListOf(pzReference);
        if (pzElement == pzReference)
            return;
        // Before the first is after the last; the first stays first.
        if (pzReference == F::GetFirstElement(pzRep.Get()))
            F::PushBack(pzElement, pzRep.Get());
        else
            F::InsertBefore(pzElement, pzReference);
    }
    static void InsertAfter(AX_ELEMENT* e, AX_ELEMENT* r)
    {
        Elem* pzReference = Element(r);
        Elem* pzElement = Element(e);
        // Called for its refusal alone: a reference in no list throws here, before its next
        // element is asked for.
        ListOf(pzReference);
        Elem* pzNext = F::GetNextElement(pzReference);
        // Inserting after the reference is done as inserting before its follower. Nothing has to
        // move when the element is the reference itself or follows it already.
        if (pzElement == pzReference || pzElement == pzNext)
            return;
        KxmSmartPtr<KxmCompRep> pzRep = ListOf(pzNext);
        // If the follower is the first element, the reference is the last one, and the element is
        // appended so that the first stays first. A list of one takes this path too, since its
        // element is its own next.
        if (pzNext == F::GetFirstElement(pzRep.Get()))
            F::PushBack(pzElement, pzRep.Get());
        else
            F::InsertBefore(pzElement, pzNext);
    }
    static void SetFirstElement(AX_ELEMENT* e) { F::SetFirstAsRing(Element(e)); }
    static bool RemoveFromList(AX_ELEMENT* e) { return F::RemoveFromList(Element(e)); }
};

// ---- Assembly kinds ----
template <int N>
struct KliListOps<KliAssemblyListFuncs<N>> {
    // One specialisation serves two kinds of parent, assemblies and bodies. F::Parent decides
    // which record type the parent handle is read as and which overload of st_LegacyOf turns the
    // parent back into a record.
    typedef KliAssemblyListFuncs<N> F;
    typedef typename F::Parent Parent;
    typedef typename F::Element Elem;

    static Elem* Element(AX_ELEMENT* pzLinkType)
    {
        return st_ObjectOfHead<Elem>(pzLinkType, F::LinkEnumType, "pzLinkType", KLI_BASE_LINK_TYPE_TEXT);
    }
    static KxmSmartPtr<Parent> List(AX_ELEMENT* pzListType)
    {
        if (pzListType == nullptr)
            st_Raise("pzListType");
        if (pzListType->m_eTypeSelf != F::ListEnumType)
            st_Raise(KLI_BASE_LIST_TYPE_TEXT);
        KxmSmartPtr<Parent> pzParent;
        // The choice has to be made at compile time: pzParent is a smart pointer to one of the two
        // classes, and the getter of the other class does not take its address.
        if constexpr (std::is_same<Parent, mox::KxmBody>::value) {
            if (ax_GetBodyKxmBody(static_cast<_AX_BODY*>(pzListType), &pzParent) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyKxmBody", __FILE__, __LINE__);
        } else {
            if (ax_GetAssemblyKxmAssembly(static_cast<_AX_ASSEMBLY*>(pzListType), &pzParent) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetAssemblyKxmAssembly", __FILE__, __LINE__);
        }
        // Reads are refused here as well when no model object stands behind the record. The body
        // kinds differ: they read such a parent as an empty list.
        KXU_ASSERT(!pzParent.IsNull());
        return pzParent;
    }
    // The list that holds the reference; refused when it is in none.
    static KxmSmartPtr<Parent> ListOf(Elem* pzReference)
    {
        KxmSmartPtr<Parent> pzParent = F::GetParentElementPtr(pzReference);
        KXU_ASSERT(!pzParent.IsNull());
        return pzParent;
    }

    static AX_ELEMENT* GetParentElement(AX_ELEMENT* e) { return st_LegacyOf(F::GetParentElementPtr(Element(e)).Get()); }
    static AX_ELEMENT* GetNextElement(AX_ELEMENT* e) { return st_HeadOf(F::GetNextElement(Element(e))); }
    static AX_ELEMENT* GetPrevElement(AX_ELEMENT* e) { return st_HeadOf(F::GetPrevElement(Element(e))); }
    // List(p) returns a temporary smart pointer. It lives to the end of the full expression, so
    // the raw pointer stays valid while F runs.
    static AX_ELEMENT* GetFirstElement(AX_ELEMENT* p) { return st_HeadOf(F::GetFirstElement(List(p).Get())); }
    static int GetElementNumber(AX_ELEMENT* p) { return F::GetElementNumber(List(p).Get()); }
    static void PushBack(AX_ELEMENT* e, AX_ELEMENT* p)
    {
        KxmSmartPtr<Parent> pzParent = List(p);
        F::PushBack(Element(e), pzParent.Get());
    }
    static void PushFront(AX_ELEMENT* e, AX_ELEMENT* p)
    {
        KxmSmartPtr<Parent> pzParent = List(p);
        Elem* pzElement = Element(e);
        // F::InsertBefore takes a null reference as "at the end", which the two insertions below
        // also use. If there is no first element yet, the new one is simply appended.
        F::InsertBefore(pzElement, F::GetFirstElement(pzParent.Get()), pzParent.Get());
    }
    // In the ring, before the first is after the last: the first stays.
    static void InsertBefore(AX_ELEMENT* e, AX_ELEMENT* r)
    {
        Elem* pzReference = Element(r);
        Elem* pzElement = Element(e);
        KxmSmartPtr<Parent> pzParent = ListOf(pzReference);
        if (pzElement == pzReference)
            return;
        // Null stands for the end of the list. In i2, i0, i1 the element i3 put before i2 is
        // passed on with a null reference and gives i2, i0, i1, i3.
        const bool bFirst = pzReference == F::GetFirstElement(pzParent.Get());
        F::InsertBefore(pzElement, bFirst ? nullptr : pzReference, pzParent.Get());
    }
    static void InsertAfter(AX_ELEMENT* e, AX_ELEMENT* r)
    {
        Elem* pzReference = Element(r);
        Elem* pzElement = Element(e);
        KxmSmartPtr<Parent> pzParent = ListOf(pzReference);
        // The follower of the reference becomes the position to insert before. In i1, i2, i0 the
        // element i3 put after i1 goes before i2 and gives i1, i3, i2, i0. After the last element
        // the follower is the first, and the null reference appends.
        Elem* pzNext = F::GetNextElement(pzReference);
        if (pzElement == pzReference || pzElement == pzNext)
            return;
        const bool bLast = pzNext == F::GetFirstElement(pzParent.Get());
        F::InsertBefore(pzElement, bLast ? nullptr : pzNext, pzParent.Get());
    }
    static void SetFirstElement(AX_ELEMENT* e) { F::SetFirstAsRing(Element(e)); }
    static bool RemoveFromList(AX_ELEMENT* e)
    {
        Elem* pzElement = Element(e);
        // The parent is fetched before the removal, because afterwards the element no longer leads
        // to it and the count for the answer could not be read. An instance in no list is no
        // error: the answer is false and nothing changes.
        KxmSmartPtr<Parent> pzParent = F::GetParentElementPtr(pzElement);
        if (pzParent.IsNull())
            return false;
        F::Remove(pzParent.Get(), pzElement);
        return F::GetElementNumber(pzParent.Get()) == 0;
    }
};

// ---- Attribute-use kinds (code 28 walks the attribute's side) ----
template <int N>
struct KliListOps<KliAttrUseListFuncs<N>> {
    typedef KliAttrUseListFuncs<N> F;
    // A use is a relation with the attribute as master and the element as slave, and it stands in
    // a list on either side. This constant picks the side at compile time, so the same use handle
    // serves both lists, and taking it out of one leaves it in the other.
    static constexpr bool MASTER_SIDE = N == AX_LIST_ATTRIBUTE_RELELEM;

    // There is no type code to compare for a use handle, so null is the one thing tested here.
    static KxmGenericRUHListRelation* Use(AX_ELEMENT* pzLinkType)
    {
        if (pzLinkType == nullptr)
            st_Raise("pzLinkType");
        return ax_GetRelationOfAttrUseHandle(pzLinkType);
    }
    // The owner stays a handle, unlike the parents of the other families, and goes to F as it is.
    // Errors about its kind therefore come from F with texts of their own.
    static AX_ELEMENT* Owner(AX_ELEMENT* pzListType)
    {
        if (pzListType == nullptr)
            st_Raise("pzListType");
        return pzListType;
    }
    // The hook of the side that the list walks; null when unlinked there.
    static KxmGenericRUHListRelationHook* Hook(KxmGenericRUHListRelation* pzUse)
    {
        return MASTER_SIDE ? pzUse->GetMasterHook() : pzUse->GetSlaveHook();
    }

    static AX_ELEMENT* GetParentElement(AX_ELEMENT* u)
    {
        return KacElementCast::GetQox2PointerForAttrUse(F::GetParentElement(Use(u)));
    }
    static AX_ELEMENT* GetNextElement(AX_ELEMENT* u) { return ax_GetAttrUseHandleOfRelation(F::GetNextElement(Use(u))); }
    static AX_ELEMENT* GetPrevElement(AX_ELEMENT* u) { return ax_GetAttrUseHandleOfRelation(F::GetPrevElement(Use(u))); }
    static AX_ELEMENT* GetFirstElement(AX_ELEMENT* p) { return ax_GetAttrUseHandleOfRelation(F::GetFirstElement(Owner(p))); }
    static int GetElementNumber(AX_ELEMENT* p)
    {
        if constexpr (MASTER_SIDE) {
            return F::GetElementNumber(Owner(p));
        } else {
            // The element's side has to be walked, because the element can also be slave of
            // relations whose master is no attribute, and those are not counted. A face whose
            // masters are an attribute, a loop and a second attribute answers 2.
            KxmGenericRUHListRelation* pzFirst = F::GetFirstElement(Owner(p));
            if (pzFirst == nullptr)
                return 0;
            // Every use is a slave relation of the element: a walk longer
            // than those is a broken order, not a longer list.
            KxmSmartPtr<KxmElement> pzElement = F::GetParentElement(pzFirst);
            const int32_t nLimit = pzElement->GetGruhWholeListSize(false, true);
            int32_t n = 1;
            for (KxmGenericRUHListRelation* p = F::GetNextElement(pzFirst); p != pzFirst; p = F::GetNextElement(p)) {
                // n counts the relations found so far, beginning with pzFirst. With a limit of 3
                // the walk may reach n = 3, and a further relation then raises. A ring that does
                // not lead back to pzFirst thus ends in an error and not in an endless loop.
                KXU_ASSERT(n < nLimit);
                ++n;
            }
            return n;
        }
    }
    static void PushFront(AX_ELEMENT* u, AX_ELEMENT* p)
    {
        AX_ELEMENT* pzOwner = Owner(p);
        F::PushFront(Use(u), pzOwner);
    }
    static void PushBack(AX_ELEMENT* u, AX_ELEMENT* p)
    {
        AX_ELEMENT* pzOwner = Owner(p);
        F::PushBack(Use(u), pzOwner);
    }
    static void InsertBefore(AX_ELEMENT* u, AX_ELEMENT* r)
    {
        KxmGenericRUHListRelation* pzReference = Use(r);
        KxmGenericRUHListRelation* pzUse = Use(u);
        // The insertion goes straight to the hook that holds the reference on this side. A
        // reference that is not linked there has no hook and is refused before the use is touched.
        KxmGenericRUHListRelationHook* pzHook = Hook(pzReference);
        KXU_ASSERT(pzHook != 0);
        if constexpr (MASTER_SIDE)
            pzHook->InsertMasterRelation(pzReference, pzUse);
        else
            pzHook->InsertSlaveRelation(pzReference, pzUse);
    }
    static void InsertAfter(AX_ELEMENT* u, AX_ELEMENT* r)
    {
        KxmGenericRUHListRelation* pzReference = Use(r);
        F::InsertAfter(Use(u), pzReference);
    }
    // The order of the uses is not turned.
    static void SetFirstElement(AX_ELEMENT* u) { Use(u); }
    // True when the element's hook has no relation of that side left; a
    // hook left without any relation goes.
    static bool RemoveFromList(AX_ELEMENT* u)
    {
        KxmGenericRUHListRelation* pzUse = Use(u);
        KxmGenericRUHListRelationHook* pzHook = Hook(pzUse);
        if (pzHook == nullptr)
            return false;
        // Fetched before the detach, since the element is needed afterwards to reach the list that
        // holds the hook. The smart pointer keeps the element alive in the meantime.
        KxmSmartPtr<KxmElement> pzElement = pzHook->GetElement();
        // A relation left in no hook is deleted here.
        if constexpr (MASTER_SIDE)
            pzHook->DetachMasterRelation(pzUse);
        else
            pzHook->DetachSlaveRelation(pzUse);
        // pzUse must not be touched from here on, as the detach may have deleted it. The count
        // covers the hook's relations of this side whatever their master is, so a face that is
        // still slave of a loop answers false even if no attribute use is left.
        if ((MASTER_SIDE ? pzHook->GetMasterCount() : pzHook->GetSlaveCount()) != 0)
            return false;
        // Only this side is known to be empty here, and the hook may still carry relations of the
        // other side. It is therefore handed to CleanHook and not deleted directly.
        if (!pzElement.IsNull() && pzElement->GetGenericRUHListPointer() != nullptr)
            pzElement->GetGenericRUHListPointer()->CleanHook(pzHook);
        return true;
    }
};

// ---- The template's operations: the family's step inside the log boundary ----

template <int N, class Funcs, class LinkPolicy>
AX_ELEMENT* KliListInterfaceImpl<N, Funcs, LinkPolicy>::GetParentElement(AX_ELEMENT* pzLinkType) const
{
    // The lambda holds the whole operation, conversions included, so a refused handle is logged
    // under the operation's name in the same way as a failure deeper in the model.
    return KXU_GUARD("KliListInterfaceImpl::GetParentElement",
                     [&] { return KliListOps<Funcs>::GetParentElement(pzLinkType); });
}

// The literal given to the guard is written out by hand and is the name the tests look for in the
// log, so renaming a method means changing its literal too.
template <int N, class Funcs, class LinkPolicy>
AX_ELEMENT* KliListInterfaceImpl<N, Funcs, LinkPolicy>::GetNextElement(AX_ELEMENT* pzLinkType) const
{
    return KXU_GUARD("KliListInterfaceImpl::GetNextElement",
                     [&] { return KliListOps<Funcs>::GetNextElement(pzLinkType); });
}

template <int N, class Funcs, class LinkPolicy>
AX_ELEMENT* KliListInterfaceImpl<N, Funcs, LinkPolicy>::GetPrevElement(AX_ELEMENT* pzLinkType) const
{
    return KXU_GUARD("KliListInterfaceImpl::GetPrevElement",
                     [&] { return KliListOps<Funcs>::GetPrevElement(pzLinkType); });
}

template <int N, class Funcs, class LinkPolicy>
AX_ELEMENT* KliListInterfaceImpl<N, Funcs, LinkPolicy>::GetFirstElement(AX_ELEMENT* pzListType) const
{
    return KXU_GUARD("KliListInterfaceImpl::GetFirstElement",
                     [&] { return KliListOps<Funcs>::GetFirstElement(pzListType); });
}

template <int N, class Funcs, class LinkPolicy>
int KliListInterfaceImpl<N, Funcs, LinkPolicy>::GetElementNumber(AX_ELEMENT* pzListType) const
{
    return KXU_GUARD("KliListInterfaceImpl::GetElementNumber",
                     [&] { return KliListOps<Funcs>::GetElementNumber(pzListType); });
}

template <int N, class Funcs, class LinkPolicy>
void KliListInterfaceImpl<N, Funcs, LinkPolicy>::PushFront(AX_ELEMENT* pzLinkType, AX_ELEMENT* pzListType)
{
    KXU_GUARD("KliListInterfaceImpl::PushFront", [&] { KliListOps<Funcs>::PushFront(pzLinkType, pzListType); });
}

template <int N, class Funcs, class LinkPolicy>
void KliListInterfaceImpl<N, Funcs, LinkPolicy>::PushBack(AX_ELEMENT* pzLinkType, AX_ELEMENT* pzListType)
{
    KXU_GUARD("KliListInterfaceImpl::PushBack", [&] { KliListOps<Funcs>::PushBack(pzLinkType, pzListType); });
}

template <int N, class Funcs, class LinkPolicy>
void KliListInterfaceImpl<N, Funcs, LinkPolicy>::InsertBefore(AX_ELEMENT* pzLinkType, AX_ELEMENT* pzReference)
{
    KXU_GUARD("KliListInterfaceImpl::InsertBefore",
              [&] { KliListOps<Funcs>::InsertBefore(pzLinkType, pzReference); });
}

template <int N, class Funcs, class LinkPolicy>
void KliListInterfaceImpl<N, Funcs, LinkPolicy>::InsertAfter(AX_ELEMENT* pzLinkType, AX_ELEMENT* pzReference)
{
    KXU_GUARD("KliListInterfaceImpl::InsertAfter", [&] { KliListOps<Funcs>::InsertAfter(pzLinkType, pzReference); });
}

template <int N, class Funcs, class LinkPolicy>
void KliListInterfaceImpl<N, Funcs, LinkPolicy>::SetFirstElement(AX_ELEMENT* pzLinkType)
{
    KXU_GUARD("KliListInterfaceImpl::SetFirstElement", [&] { KliListOps<Funcs>::SetFirstElement(pzLinkType); });
}

// The family decides what true means. For B-rep, body and assembly kinds the list is empty after
// the removal; for attribute uses the hook has no relation of that side left.
template <int N, class Funcs, class LinkPolicy>
bool KliListInterfaceImpl<N, Funcs, LinkPolicy>::RemoveFromList(AX_ELEMENT* pzLinkType)
{
    return KXU_GUARD("KliListInterfaceImpl::RemoveFromList",
                     [&] { return KliListOps<Funcs>::RemoveFromList(pzLinkType); });
}

// These definitions have to stand before the explicit instantiations below, which instantiate just
// the members that are defined at that point.
template <int N>
KliBrepListInterfaceImpl<N>::~KliBrepListInterfaceImpl() = default;
template <int N>
KliBodyListInterfaceImpl<N>::~KliBodyListInterfaceImpl() = default;
template <int N>
KliAttrUseListInterfaceImpl<N>::~KliAttrUseListInterfaceImpl() = default;
template <int N>
KliAssemblyListInterfaceImpl<N>::~KliAssemblyListInterfaceImpl() = default;

// ---- The 35 singletons, made known to the list-type table before main ----

#define KLI_LIST_IMPL(Family, Funcs, Policy, n)                                                              \
    template class KliListInterfaceImpl<n, Funcs<n>, KliListInterfaceImplBase::Policy>;                      \
    template class Family<n>;                                                                                \
    namespace {                                                                                              \
    Family<n> s_zListInterface##n;                                                                           \
    [[maybe_unused]] const int s_iKnown##n = KliRegisterListInterface(n, &s_zListInterface##n);              \
    }
// The policy named here must be the one with which the family class derives in the header, or the
// macro would instantiate a base that the family does not use. The assembly kinds therefore name
// LinkIsRawPtr, although their own Swap passes the other policy.
#define KLI_BREP_LIST(n) KLI_LIST_IMPL(KliBrepListInterfaceImpl, KliBrepListFuncs, LinkIsMoxElementPtr, n)
#define KLI_BODY_LIST(n) KLI_LIST_IMPL(KliBodyListInterfaceImpl, KliBodyListFuncs, LinkIsMoxElementPtr, n)
#define KLI_ATTR_USE_LIST(n) KLI_LIST_IMPL(KliAttrUseListInterfaceImpl, KliAttrUseListFuncs, LinkIsRawPtr, n)
#define KLI_ASSEMBLY_LIST(n) KLI_LIST_IMPL(KliAssemblyListInterfaceImpl, KliAssemblyListFuncs, LinkIsRawPtr, n)

// Codes 15, 16, 29, 30, 31 and 35 have no entry here. The code is pasted into the names of the
// statics, so listing one twice does not compile. Within an entry the object is defined before the
// constant that registers it, and statics of one source file are initialised in order, so the
// object is built when its address is handed over.
KLI_BREP_LIST(0)
KLI_BREP_LIST(1)
KLI_BREP_LIST(2)
KLI_BREP_LIST(3)
KLI_BREP_LIST(4)
KLI_BREP_LIST(5)
KLI_BREP_LIST(6)
KLI_BREP_LIST(7)
KLI_BODY_LIST(8)
KLI_BODY_LIST(9)
KLI_BODY_LIST(10)
KLI_BODY_LIST(11)
KLI_BODY_LIST(12)
KLI_BODY_LIST(13)
KLI_BODY_LIST(14)
KLI_ATTR_USE_LIST(17)
KLI_ATTR_USE_LIST(18)
KLI_ATTR_USE_LIST(19)
KLI_ATTR_USE_LIST(20)
KLI_ATTR_USE_LIST(21)
KLI_ATTR_USE_LIST(22)
KLI_ATTR_USE_LIST(23)
KLI_ATTR_USE_LIST(24)
KLI_ATTR_USE_LIST(25)
KLI_ATTR_USE_LIST(26)
KLI_ATTR_USE_LIST(27)
KLI_ATTR_USE_LIST(28)
KLI_ATTR_USE_LIST(32)
KLI_ATTR_USE_LIST(33)
KLI_ATTR_USE_LIST(34)
KLI_ASSEMBLY_LIST(36)
KLI_ASSEMBLY_LIST(37)
KLI_ASSEMBLY_LIST(38)
KLI_ATTR_USE_LIST(39)
KLI_ATTR_USE_LIST(40)

} // namespace vuq
