/*
 * These functions let a caller walk the product structure with raw pointers and plain int codes.
 * Each body runs inside KXU_GUARD_RC and checks the handle with Q3_REQUIRE before it reads
 * anything. Functions with one target share st_GetTarget and differ in the small lambda that does
 * the read; sibling steps also go through st_Neighbour. Functions with several targets report a
 * count and, if the caller passes an array pointer, hand out a block of raw pointers. The two
 * related-attribute functions meet in st_CollectRelatedAttributes. Nothing is kept between calls,
 * so there is no order of calls to keep among them.
 */
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <limits>
#include <vector>

using namespace mox;

namespace {

// The frame of the single-target functions: check, read, hand out 0 / -1.
template <class This, class Target, class F>
int st_GetTarget(const char* acName, This* pzThis, Target** ppzTarget, F&& fnRead)
{
    // The whole body is a lambda so that both checks and the read itself run under the guard,
    // which gets the public function's name rather than that of this helper.
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        // The handle is checked first, because fnRead dereferences it and must not be reached with
        // a null or foreign pointer.
        This* pThis = Q3_REQUIRE(pzThis, This);
        KXU_ASSERT(ppzTarget != 0);
        // The lambdas declare no return type, so fnRead gives a value even where the getter
        // returns a reference. That temporary lives until q3_SetTarget has returned, and the
        // caller is left with a raw pointer.
        return vuq::q3_SetTarget(fnRead(*pThis), ppzTarget);
    });
}

// The owner of the neighbouring hook of a ring; null at either end, where
// the neighbour is the ring's sentinel, and for a hook in no ring.
template <class Owner, class Hook>
KxmSmartPtr<Owner> st_Neighbour(const Hook& zHook, bool bNext)
{
    // An unattached hook is answered before its links are read, so an element outside the ring
    // gives null, which the caller sees as -1.
    if (!zHook.IsAttached())
        return KxmSmartPtr<Owner>();
    // In a ring of A and B, next from A is B's hook with owner B. Next from B is the sentinel,
    // whose owner is null, so the walk ends there instead of starting again at A.
    const Hook* pNeighbour = bNext ? zHook.GetNextRUH() : zHook.GetPrevRUH();
    return KxmSmartPtr<Owner>(pNeighbour != nullptr ? pNeighbour->GetOwner() : nullptr);
}

// Sizes inside the model are 64-bit while the interface reports int, so counts are narrowed here
// under a check.
int st_CountOf(uint64_t nCount)
{
    // The largest count that passes is 2147483647. One more would not fit an int and would reach
    // the caller as a wrong number, so it has to fail before the cast.
    KXU_ASSERT(nCount <= static_cast<uint64_t>(std::numeric_limits<int>::max()));
    return static_cast<int>(nCount);
}

// The attribute masters of the element's slave relations, of one meaning
// code or of all: as many places as there are relations, the matches first.
void st_CollectRelatedAttributes(const KxmElement& zElement, const int32_t* piCode, int iType, int* pnAttribute,
                                 KxmAttribute*** papzAttribute)
{
    // The work goes in three passes: pick the hooks, take the masters of their relations, then
    // filter by type. The second pass fixes the number of places, the third the number of matches.
    std::vector<const KxmGenericRUHListRelationHook*> vecHook;
    // An element without a list is no error: all three vectors stay empty, and the result is count
    // 0 with a null array.
    if (const KxmGenericRUHList* pList = zElement.GetGenericRUHListPointer()) {
        if (piCode != nullptr) {
            // An element may have a list but no hook for this code, which again ends in count 0.
            if (const KxmGenericRUHListRelationHook* pHook = pList->FindRelationHook(*piCode))
                vecHook.push_back(pHook);
        } else {
            for (const KxmGenericRUHListRelationHook* pHook : *pList)
                vecHook.push_back(pHook);
        }
    }
    // A snapshot of the masters, counted, so that none goes while we look.
    std::vector<KxmSmartPtr<KxmElement>> vecMaster;
    // Hooks are taken in list order and the relations of each in their own order, and the later
    // passes keep that order for the caller.
    for (const KxmGenericRUHListRelationHook* pHook : vecHook) {
        const KxmGenericRUHListSlaveSide& zSide = pHook->GetSlaveSide();
        KxmGenericRUHListRelation* p = zSide.GetHead();
        // The walk stops at the count or at a null link, whichever comes first. There is no test
        // for duplicates, so a master with two relations to the element is entered twice.
        for (uint64_t i = 0; i < zSide.GetCount() && p != nullptr; ++i, p = zSide.GetNext(p))
            vecMaster.push_back(p->GetMasterElement());
    }
    std::vector<KxmSmartPtr<KxmAttribute>> vecFound;
    for (const KxmSmartPtr<KxmElement>& pzMaster : vecMaster) {
        KxmSmartPtr<KxmAttribute> pzAttribute;
        // The cast must come first in the condition: pzAttribute is null until it succeeds, and
        // masters that are not attributes drop out here.
        if (pzMaster.DynamicCast(pzAttribute) && pzAttribute->GetAttributeType() == iType)
            vecFound.push_back(pzAttribute);
    }
    // Without an array pointer the call only counts, and nothing is allocated.
    if (papzAttribute != nullptr) {
        // One place per relation, so that the array bounds every match; an
        // array without matches is no array (count 0, null block).
        const size_t nPlace = vecFound.empty() ? 0 : vecMaster.size();
        // With two relations and one match of the type, nPlace is 2: the match goes to place 0 and
        // place 1 holds null. The count reported is still 1, so callers must go by the count and
        // not by the size of the block.
        KutAutoPtr<KxmAttribute*> aAttribute(nPlace);
        const int iRcF = ax_CopySmartPtrToRawPtr(vecFound.begin(), vecFound.end(), nPlace, aAttribute.Get());
        // The result is checked before Detach, so the block still belongs to aAttribute, and the
        // caller's pointer is untouched, until the copy is known to have worked.
        KXU_ASSERT(iRcF == 0);
        *papzAttribute = aAttribute.Detach();
    }
    *pnAttribute = st_CountOf(vecFound.size());
}

} // namespace

// ---- Single targets ----------------------------------------------------------

int q3_GetAttributeOwner(KxmAttribute* pzThis, KxmElementOwner** ppzTarget)
{
    return st_GetTarget("q3_GetAttributeOwner", pzThis, ppzTarget,
                        [](KxmAttribute& z) { return z.GetElementOwner(); });
}

// Next and previous both read the attribute's owner hook and differ only in the flag. The last
// attribute of an owner gives -1 with null.
int q3_GetAttributeNextInOwner(KxmAttribute* pzThis, KxmAttribute** ppzTarget)
{
    return st_GetTarget("q3_GetAttributeNextInOwner", pzThis, ppzTarget, [](KxmAttribute& z) {
        return st_Neighbour<KxmAttribute>(z.GetOwnerRUHForMoxInternalUse(), true);
    });
}

// For the first attribute of an owner the previous neighbour is the sentinel, so the answer is -1
// and not the last attribute.
int q3_GetAttributePrevInOwner(KxmAttribute* pzThis, KxmAttribute** ppzTarget)
{
    return st_GetTarget("q3_GetAttributePrevInOwner", pzThis, ppzTarget, [](KxmAttribute& z) {
        return st_Neighbour<KxmAttribute>(z.GetOwnerRUHForMoxInternalUse(), false);
    });
}

int q3_GetComponentFirstAttribute(KxmComponent* pzThis, KxmAttribute** ppzTarget)
{
    return st_GetTarget("q3_GetComponentFirstAttribute", pzThis, ppzTarget,
                        [](KxmComponent& z) { return z.GetFirstAttribute(); });
}

int q3_GetCompRepFirstAttribute(KxmCompRep* pzThis, KxmAttribute** ppzTarget)
{
    return st_GetTarget("q3_GetCompRepFirstAttribute", pzThis, ppzTarget,
                        [](KxmCompRep& z) { return z.GetFirstAttribute(); });
}

int q3_GetOccTreeFirstAttribute(KxmOccTree* pzThis, KxmAttribute** ppzTarget)
{
    return st_GetTarget("q3_GetOccTreeFirstAttribute", pzThis, ppzTarget,
                        [](KxmOccTree& z) { return z.GetFirstAttribute(); });
}

int q3_GetCompRepOwnerComponent(KxmCompRep* pzThis, KxmComponent** ppzTarget)
{
    return st_GetTarget("q3_GetCompRepOwnerComponent", pzThis, ppzTarget,
                        [](KxmCompRep& z) { return z.GetOwnerComponent(); });
}

int q3_GetOccTreeComponent(KxmOccTree* pzThis, KxmComponent** ppzTarget)
{
    return st_GetTarget("q3_GetOccTreeComponent", pzThis, ppzTarget,
                        [](KxmOccTree& z) { return z.GetOwnerComponent(); });
}

int q3_GetOccTreeRootOccurrence(KxmOccTree* pzThis, KxmOccurrence** ppzTarget)
{
    return st_GetTarget("q3_GetOccTreeRootOccurrence", pzThis, ppzTarget,
                        [](KxmOccTree& z) { return z.GetRootOccurrence(); });
}

int q3_GetOccurrenceOccTree(KxmOccurrence* pzThis, KxmOccTree** ppzTarget)
{
    return st_GetTarget("q3_GetOccurrenceOccTree", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetOwnerOccTree(); });
}

int q3_GetOccurrenceParentOccInst(KxmOccurrence* pzThis, KxmOccInst** ppzTarget)
{
    return st_GetTarget("q3_GetOccurrenceParentOccInst", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetParentOccInst(); });
}

int q3_GetOccurrenceFirstChildOccInst(KxmOccurrence* pzThis, KxmOccInst** ppzTarget)
{
    return st_GetTarget("q3_GetOccurrenceFirstChildOccInst", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetFirstChildOccInst(); });
}

int q3_GetOccurrenceBaseOccurrence(KxmOccurrence* pzThis, KxmOccurrence** ppzTarget)
{
    return st_GetTarget("q3_GetOccurrenceBaseOccurrence", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetBaseOccurrence(); });
}

int q3_GetOccurrenceOriginalOccurrence(KxmOccurrence* pzThis, KxmOccurrence** ppzTarget)
{
    return st_GetTarget("q3_GetOccurrenceOriginalOccurrence", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetOriginalOccurrence(); });
}

int q3_GetOccurrenceOriginalConfiguredOccurrence(KxmOccurrence* pzThis, KxmOccurrence** ppzTarget)
{
    return st_GetTarget("q3_GetOccurrenceOriginalConfiguredOccurrence", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetOriginalConfiguredOccurrence(); });
}

int q3_GetOccurrenceOriginalComponent(KxmOccurrence* pzThis, KxmComponent** ppzTarget)
{
    return st_GetTarget("q3_GetOccurrenceOriginalComponent", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetOriginalComponent(); });
}

int q3_GetOccurrenceRepresentation(KxmOccurrence* pzThis, KxmCompRep** ppzTarget)
{
    // This reads the pair of the occurrence's own hook and does not look at the base chain. An
    // occurrence that takes its representation from its base therefore gives -1 here, while
    // q3_GetOccurrenceUsedRepresentation gives the representation.
    return st_GetTarget("q3_GetOccurrenceRepresentation", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetUsedCompRepRUHForMoxInternalUse().GetPair(); });
}

int q3_GetOccurrenceUsedRepresentation(KxmOccurrence* pzThis, KxmCompRep** ppzTarget)
{
    return st_GetTarget("q3_GetOccurrenceUsedRepresentation", pzThis, ppzTarget,
                        [](KxmOccurrence& z) { return z.GetUsedRepresentation(); });
}

int q3_GetOccInstParentOccurrence(KxmOccInst* pzThis, KxmOccurrence** ppzTarget)
{
    return st_GetTarget("q3_GetOccInstParentOccurrence", pzThis, ppzTarget,
                        [](KxmOccInst& z) { return z.GetParentOccurrence(); });
}

int q3_GetOccInstChildOccurrence(KxmOccInst* pzThis, KxmOccurrence** ppzTarget)
{
    return st_GetTarget("q3_GetOccInstChildOccurrence", pzThis, ppzTarget,
                        [](KxmOccInst& z) { return z.GetChildOccurrence(); });
}

int q3_GetOccInstBaseOccInst(KxmOccInst* pzThis, KxmOccInst** ppzTarget)
{
    return st_GetTarget("q3_GetOccInstBaseOccInst", pzThis, ppzTarget,
                        [](KxmOccInst& z) { return z.GetBaseOccInst(); });
}

int q3_GetOccInstNextInParentOccurrence(KxmOccInst* pzThis, KxmOccInst** ppzTarget)
{
    // The ring walked here is that of the parent occurrence, so the neighbours are siblings under
    // the same parent.
    return st_GetTarget("q3_GetOccInstNextInParentOccurrence", pzThis, ppzTarget, [](KxmOccInst& z) {
        return st_Neighbour<KxmOccInst>(z.GetParentOccurrenceRUHForMoxInternalUse(), true);
    });
}

int q3_GetOccInstPrevInParentOccurrence(KxmOccInst* pzThis, KxmOccInst** ppzTarget)
{
    return st_GetTarget("q3_GetOccInstPrevInParentOccurrence", pzThis, ppzTarget, [](KxmOccInst& z) {
        return st_Neighbour<KxmOccInst>(z.GetParentOccurrenceRUHForMoxInternalUse(), false);
    });
}

int q3_GetOccInstOriginalOccInst(KxmOccInst* pzThis, KxmOccInst** ppzTarget)
{
    return st_GetTarget("q3_GetOccInstOriginalOccInst", pzThis, ppzTarget,
                        [](KxmOccInst& z) { return z.GetOriginalOccInst(); });
}

int q3_GetOccInstOriginalConfiguredOccInst(KxmOccInst* pzThis, KxmOccInst** ppzTarget)
{
    return st_GetTarget("q3_GetOccInstOriginalConfiguredOccInst", pzThis, ppzTarget,
                        [](KxmOccInst& z) { return z.GetOriginalConfiguredOccInst(); });
}

// ---- Several targets ---------------------------------------------------------

int q3_GetComponentAllCompRep(KxmComponent* pzThis, int* pnTarget, KxmCompRep*** papzTarget)
{
    // This and q3_GetComponentAllOccTree follow one pattern on two rings of the component scope:
    // check, fetch the ring, then either count or hand out.
    return KXU_GUARD_RC("q3_GetComponentAllCompRep", Q3_RC_INTERNAL, [&] {
        KxmComponent* pComponent = Q3_REQUIRE(pzThis, KxmComponent);
        KXU_ASSERT(pnTarget != 0);
        // zRing below is a reference into the scope, so pzScope has to stay in a local for as long
        // as the ring is read.
        const KxmComponentScopePtr pzScope = pComponent->GetComponentScope();
        const KxmComponentScope::CompRepRing& zRing = pzScope->GetCompRepRUHList();
        // With no array wanted, the ring's size answers the call and the members are not visited.
        if (papzTarget == nullptr) {
            *pnTarget = st_CountOf(zRing.GetSize());
            return Q3_RC_OK;
        }
        *pnTarget = vuq::q3_HandOutVector(vuq::q3_CollectMembersOf<KxmCompRep>(zRing), papzTarget);
        return Q3_RC_OK;
    });
}

int q3_GetComponentAllOccTree(KxmComponent* pzThis, int* pnTarget, KxmOccTree*** papzTarget)
{
    return KXU_GUARD_RC("q3_GetComponentAllOccTree", Q3_RC_INTERNAL, [&] {
        KxmComponent* pComponent = Q3_REQUIRE(pzThis, KxmComponent);
        KXU_ASSERT(pnTarget != 0);
        // As with the representations, the scope is held in a local because the ring is only
        // referred to.
        const KxmComponentScopePtr pzScope = pComponent->GetComponentScope();
        const KxmComponentScope::OccTreeRing& zRing = pzScope->GetOccTreeRUHList();
        // A caller may ask first with a null array to learn the count, then again for the array.
        // The second call reads the ring anew and sets the count again.
        if (papzTarget == nullptr) {
            *pnTarget = st_CountOf(zRing.GetSize());
            return Q3_RC_OK;
        }
        *pnTarget = vuq::q3_HandOutVector(vuq::q3_CollectMembersOf<KxmOccTree>(zRing), papzTarget);
        return Q3_RC_OK;
    });
}

int q3_GetCompRepAllUsingOccurrence(KxmCompRep* pzCompRep, int* pnOcc, KxmOccurrence*** papzOcc)
{
    return KXU_GUARD_RC("q3_GetCompRepAllUsingOccurrence", Q3_RC_INTERNAL, [&] {
        KxmCompRep* pRep = Q3_REQUIRE(pzCompRep, KxmCompRep);
        KXU_ASSERT(pnOcc != 0);
        const KxmCompRep::UsingOccurrenceRing& zRing = pRep->GetUsingOccurrenceRUHForMoxInternalUse();
        // Called for its check alone, with the result dropped: a ring too large for int must fail
        // before q3_GetAllTargetsImpl fills in the int count.
        st_CountOf(zRing.GetSize());
        // The return code and both outputs come from the shared helper, which is why this
        // function, unlike its neighbours, does not return Q3_RC_OK itself.
        return q3_GetAllTargetsImpl<KxmOccurrence>(zRing, pnOcc, papzOcc);
    });
}

int q3_GetCompRepAllEqualCompRep(KxmCompRep* pzCompRep, int* pnEqual, KxmCompRep*** papzEqual)
{
    return KXU_GUARD_RC("q3_GetCompRepAllEqualCompRep", Q3_RC_INTERNAL, [&] {
        KxmCompRep* pRep = Q3_REQUIRE(pzCompRep, KxmCompRep);
        // Both outputs are cleared once the handle has passed and before the list is read, so a
        // failure further down leaves 0 and null rather than the caller's old values.
        if (pnEqual != nullptr)
            *pnEqual = 0;
        if (papzEqual != nullptr)
            *papzEqual = nullptr;
        // This comes after the handle check, so a bad handle is refused even when no output is
        // wanted.
        if (pnEqual == nullptr && papzEqual == nullptr)
            return Q3_RC_OK;
        // The vector holds counted pointers, which keeps the representations alive while their raw
        // addresses are copied.
        std::vector<KxmSmartPtr<KxmCompRep>> vecEqual;
        pRep->GetAllEqualCompRep(&vecEqual);
        const int nEqual = st_CountOf(vecEqual.size());
        // With no equal representation the array stays at the null set above, and no block of zero
        // places is allocated.
        if (papzEqual != nullptr && nEqual != 0) {
            KutAutoPtr<KxmCompRep*> aEqual(vecEqual.size());
            // The block has exactly one place per entry. If the copy fails, the throw happens
            // while aEqual still owns the block.
            if (ax_CopySmartPtrToRawPtr(vecEqual.begin(), vecEqual.end(), vecEqual.size(), aEqual.Get()) != 0)
                throw KxuRuntimeErrorWithMsg("ax_CopySmartPtrToRawPtr", __FILE__, __LINE__);
            *papzEqual = aEqual.Detach();
        }
        // The count is written last, after the array has been handed out, so a caller never gets a
        // count above 0 from a call that failed while copying.
        if (pnEqual != nullptr)
            *pnEqual = nEqual;
        return Q3_RC_OK;
    });
}

int q3_GetOccurrenceAllDerivedOccurrence(KxmOccurrence* pzOcc, int* pnDerived, KxmOccurrence*** papzDerived)
{
    return KXU_GUARD_RC("q3_GetOccurrenceAllDerivedOccurrence", Q3_RC_INTERNAL, [&] {
        KxmOccurrence* pOcc = Q3_REQUIRE(pzOcc, KxmOccurrence);
        KXU_ASSERT(pnDerived != 0);
        // The list object is kept in a local because it is used twice, for the size check and for
        // the hand-out.
        const KxmOccurrence::ReadableDerivedOccurrenceList zList = pOcc->GetDerivedOccurrenceList();
        // Only the check matters here as well; the int count is filled in by the helper on the
        // next line.
        st_CountOf(zList.GetSize());
        return q3_GetAllTargetsImpl<KxmOccurrence>(zList, pnDerived, papzDerived);
    });
}

int q3_GetOccurrenceAllAttributeOfType(KxmOccurrence* pzOcc, int iType, int* pnFoundAttribute,
                                       KxmAttribute*** papzAttribute)
{
    return KXU_GUARD_RC("q3_GetOccurrenceAllAttributeOfType", Q3_RC_INTERNAL, [&] {
        KxmOccurrence* pOcc = Q3_REQUIRE(pzOcc, KxmOccurrence);
        KXU_ASSERT(pnFoundAttribute != 0);
        // With a null vector the getter is used just for the count it returns, so no attribute
        // pointers are gathered.
        if (papzAttribute == nullptr) {
            *pnFoundAttribute = st_CountOf(pOcc->GetAllAttributeOfType(iType, nullptr));
            return Q3_RC_OK;
        }
        std::vector<KxmSmartPtr<KxmAttribute>> vecAttribute;
        // The getter's count is dropped here, because q3_HandOutVector gives the count of the
        // vector it has turned into an array.
        pOcc->GetAllAttributeOfType(iType, &vecAttribute);
        *pnFoundAttribute = vuq::q3_HandOutVector(vecAttribute, papzAttribute);
        return Q3_RC_OK;
    });
}

int q3_GetElementAllRelatedAttributeOfType(KxmElement* pzElem, int iType, int* pnAttribute,
                                           KxmAttribute*** papzAttribute)
{
    return KXU_GUARD_RC("q3_GetElementAllRelatedAttributeOfType", Q3_RC_INTERNAL, [&] {
        KxmElement* pElement = Q3_REQUIRE(pzElem, KxmElement);
        KXU_ASSERT(pnAttribute != 0);
        // The null code selects the relations of all keys.
        st_CollectRelatedAttributes(*pElement, nullptr, iType, pnAttribute, papzAttribute);
        return Q3_RC_OK;
    });
}

int q3_GetElementAllRelatedAttributeOfTypeOfKey(KxmElement* pzElem, const char* pcKey, int iType, int* pnAttribute,
                                                KxmAttribute*** papzAttribute)
{
    return KXU_GUARD_RC("q3_GetElementAllRelatedAttributeOfTypeOfKey", Q3_RC_INTERNAL, [&] {
        KxmElement* pElement = Q3_REQUIRE(pzElem, KxmElement);
        // The key must be checked before it is turned into a code below. A null key is an error
        // here, not a request for all keys, which is what q3_GetElementAllRelatedAttributeOfType
        // is for.
        KXU_ASSERT(pcKey != 0);
        KXU_ASSERT(pnAttribute != 0);
        // The relations are looked up by number, not by text. The code sits in a local because the
        // collector takes its address, where null would mean all keys.
        const int32_t iCode = pElement->PrepareGruhMeaningCode(pcKey);
        st_CollectRelatedAttributes(*pElement, &iCode, iType, pnAttribute, papzAttribute);
        return Q3_RC_OK;
    });
}

// ---- Queries -----------------------------------------------------------------

int q3_GetComponentType(KxmComponent* pzComp, int* peType)
{
    // The type goes out through peType as a plain int, which leaves the return value free for the
    // status alone.
    return KXU_GUARD_RC("q3_GetComponentType", Q3_RC_INTERNAL, [&] {
        KxmComponent* pComponent = Q3_REQUIRE(pzComp, KxmComponent);
        KXU_ASSERT(peType != 0);
        *peType = pComponent->GetType();
        return Q3_RC_OK;
    });
}

int q3_IsOccInstConfigured(KxmOccInst* pzOccInst, int* pbConfigured)
{
    // The answer is in pbConfigured and not in the return value: an instance that is not
    // configured still returns Q3_RC_OK, with 0 in the output.
    return KXU_GUARD_RC("q3_IsOccInstConfigured", Q3_RC_INTERNAL, [&] {
        KxmOccInst* pOccInst = Q3_REQUIRE(pzOccInst, KxmOccInst);
        KXU_ASSERT(pbConfigured != 0);
        *pbConfigured = pOccInst->IsConfigured() ? 1 : 0;
        return Q3_RC_OK;
    });
}

int q3_IsOccurrenceConfigured(KxmOccurrence* pzOcc, int* pbConfigured)
{
    return KXU_GUARD_RC("q3_IsOccurrenceConfigured", Q3_RC_INTERNAL, [&] {
        KxmOccurrence* pOcc = Q3_REQUIRE(pzOcc, KxmOccurrence);
        KXU_ASSERT(pbConfigured != 0);
        *pbConfigured = pOcc->IsConfigured() ? 1 : 0;
        return Q3_RC_OK;
    });
}
