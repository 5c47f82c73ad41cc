/*
 * Moves a position through nested rings: the hooks of a relation list and, inside each hook, one
 * ring of master relations and one of slave relations. The position is the current relation plus
 * the side it was taken from; a null relation means the end. The static factories find a starting
 * position, and the increment and decrement operators move it, using two mirrored in-hook helpers
 * so that both directions agree on the order. A non-zero meaning code confines the walk to one
 * hook, so the operators end at that hook's edge instead of going on through the list.
 */
#include "mox_model/scope/KxmGenericRUHListIterator.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

typedef KxmGenericRUHListRelationHook Hook;
typedef KxmGenericRUHListRelation Relation;

// A relation hangs in two hooks, one at its master end and one at its slave end. Passing the
// current side gives the hook being walked; passing the opposite side gives the far end, as
// operator* does.
Hook* HookOf(const Relation* pRelation, bool bMaster)
{
    return bMaster ? pRelation->GetMasterHook() : pRelation->GetSlaveHook();
}

// The first relation the walk meets in one hook going forwards; bMaster
// tells which side it came from.
Relation* FirstInHook(const Hook* pHook, bool bIterateMaster, bool bIterateSlave, bool& bMaster)
{
    // The count is tested before a relation is asked for, so a hook whose wanted side is empty is
    // passed over.
    if (bIterateMaster && pHook->GetMasterCount() != 0) {
        bMaster = true;
        return pHook->GetFirstMasterRelation();
    }
    if (bIterateSlave && pHook->GetSlaveCount() != 0) {
        bMaster = false;
        return pHook->GetFirstSlaveRelation();
    }
    // bMaster keeps the caller's value here, so callers use it only after a non-null result.
    return nullptr;
}

// The same going backwards: slaves come last in a hook.
Relation* LastInHook(const Hook* pHook, bool bIterateMaster, bool bIterateSlave, bool& bMaster)
{
    // Must stay the mirror image of FirstInHook. For a hook with masters B, C and slave D, the
    // forward walk gives B, C, D, so the backward walk has to enter at D.
    if (bIterateSlave && pHook->GetSlaveCount() != 0) {
        bMaster = false;
        return pHook->GetLastSlaveRelation();
    }
    if (bIterateMaster && pHook->GetMasterCount() != 0) {
        bMaster = true;
        return pHook->GetLastMasterRelation();
    }
    return nullptr;
}

} // namespace

// Equal to any end iterator, since its relation is null, but it has no list, so stepping it in
// either direction fails the list check.
KxmGenericRUHListIterator::KxmGenericRUHListIterator()
    : m_pzGenericRUHList(nullptr), m_pzCurrent(nullptr), m_iMeaningCode(0), m_bCurrentIsMaster(false),
      m_bIterateMaster(false), m_bIterateSlave(false)
{
}

// Stores the values unchecked. The side must match the relation: with the wrong one, HookOf would
// return the other element's hook and the walk would go on there.
KxmGenericRUHListIterator::KxmGenericRUHListIterator(KxmGenericRUHList* pList, KxmGenericRUHListRelation* pCurrent,
                                                     bool bCurrentIsMaster, bool bIterateMaster, bool bIterateSlave,
                                                     int32_t iMeaningCode)
    : m_pzGenericRUHList(pList), m_pzCurrent(pCurrent), m_iMeaningCode(iMeaningCode),
      m_bCurrentIsMaster(bCurrentIsMaster), m_bIterateMaster(bIterateMaster), m_bIterateSlave(bIterateSlave)
{
}

// The list is not dereferenced, so a null one will do for comparisons. Decrementing the result
// needs a real list.
KxmGenericRUHListIterator KxmGenericRUHListIterator::GetEndIterator(KxmGenericRUHList* pList, bool bIterateMaster,
                                                                    bool bIterateSlave, int32_t iMeaningCode)
{
    return KXU_GUARD("KxmGenericRUHListIterator::GetEndIterator", [&] {
        return KxmGenericRUHListIterator(pList, nullptr, bIterateMaster && !bIterateSlave, bIterateMaster,
                                         bIterateSlave, iMeaningCode);
    });
}

KxmGenericRUHListIterator KxmGenericRUHListIterator::GetMasterBeginIterator(KxmGenericRUHList* pList,
                                                                            int32_t iMeaningCode)
{
    return KXU_GUARD("KxmGenericRUHListIterator::GetMasterBeginIterator", [&] {
        // The assert reports its expression as text, so this local makes the message read the same
        // as in the member functions.
        KxmGenericRUHList* const m_pzGenericRUHList = pList;
        KXU_ASSERT(m_pzGenericRUHList != NULL);
        // When the list has no such relation and returns null, the result is already the end
        // position of a masters-only walk.
        return KxmGenericRUHListIterator(pList, pList->GetFirstMasterRelation(iMeaningCode), true, true, false,
                                         iMeaningCode);
    });
}

KxmGenericRUHListIterator KxmGenericRUHListIterator::GetSlaveBeginIterator(KxmGenericRUHList* pList,
                                                                           int32_t iMeaningCode)
{
    return KXU_GUARD("KxmGenericRUHListIterator::GetSlaveBeginIterator", [&] {
        KxmGenericRUHList* const m_pzGenericRUHList = pList;
        KXU_ASSERT(m_pzGenericRUHList != NULL);
        return KxmGenericRUHListIterator(pList, pList->GetFirstSlaveRelation(iMeaningCode), false, false, true,
                                         iMeaningCode);
    });
}

KxmGenericRUHListIterator KxmGenericRUHListIterator::GetWholeBeginIterator(KxmGenericRUHList* pList,
                                                                           bool bIterateMaster, bool bIterateSlave)
{
    return KXU_GUARD("KxmGenericRUHListIterator::GetWholeBeginIterator", [&] {
        KxmGenericRUHList* const m_pzGenericRUHList = pList;
        KXU_ASSERT(m_pzGenericRUHList != NULL);
        // An empty list has no head, so the loop is skipped and the end iterator is returned.
        const Hook* pFirst = pList->GetHead();
        for (const Hook* pHook = pFirst; pHook != nullptr;) {
            bool bMaster = false;
            if (Relation* p = FirstInHook(pHook, bIterateMaster, bIterateSlave, bMaster))
                return KxmGenericRUHListIterator(pList, p, bMaster, bIterateMaster, bIterateSlave, 0);
            pHook = pList->GetNext(pHook);
            // The hooks form a ring with no null after the last one. Without this test, a list
            // with nothing on the wanted sides would be searched for ever.
            if (pHook == pFirst)
                break;
        }
        return GetEndIterator(pList, bIterateMaster, bIterateSlave, 0);
    });
}

bool KxmGenericRUHListIterator::operator==(const KxmGenericRUHListIterator& other) const
{
    return KXU_GUARD("KxmGenericRUHListIterator::operator ==", [&] {
        // The side must not count at the end. A walk over both sides that finishes on a master
        // keeps the side true, while GetEndIterator sets it false for the same walk; comparing
        // sides would make the loop miss its end.
        if (m_pzCurrent == nullptr && other.m_pzCurrent == nullptr)
            return true;
        return m_pzCurrent == other.m_pzCurrent && m_bCurrentIsMaster == other.m_bCurrentIsMaster;
    });
}

KxmSmartPtr<KxmElement> KxmGenericRUHListIterator::operator*() const
{
    return KXU_GUARD("KxmGenericRUHListIterator::operator *", [&] {
        KXU_ASSERT(m_pzCurrent != NULL);
        // The other end: the slave of a relation taken from the master side.
        Hook* pHook = HookOf(m_pzCurrent, !m_bCurrentIsMaster);
        KXU_ASSERT(pHook != NULL);
        return pHook->GetElement();
    });
}

// Tries three moves in turn: the next relation on the same side, the first slave of the same hook
// after its last master, then the first relation of a later hook. If none applies, the iterator
// becomes the end.
KxmGenericRUHListIterator& KxmGenericRUHListIterator::operator++()
{
    // The explicit return type matters: without it the lambda would return a copy of the iterator,
    // not a reference to it.
    return KXU_GUARD("KxmGenericRUHListIterator::operator ++", [&]() -> KxmGenericRUHListIterator& {
        KXU_ASSERT(m_pzGenericRUHList != NULL);
        KXU_ASSERT(m_pzCurrent != NULL);
        Hook* pzCurrentHook = HookOf(m_pzCurrent, m_bCurrentIsMaster);
        KXU_ASSERT(pzCurrentHook != NULL);
        if (m_bCurrentIsMaster) {
            // The last relation has to be recognised before stepping, because GetNext on a ring
            // leads from the last back to the first and the walk would repeat itself.
            if (m_pzCurrent != pzCurrentHook->GetLastMasterRelation()) {
                m_pzCurrent = pzCurrentHook->GetMasterSide().GetNext(m_pzCurrent);
                return *this;
            }
            if (m_bIterateSlave && pzCurrentHook->GetSlaveCount() != 0) {
                m_pzCurrent = pzCurrentHook->GetFirstSlaveRelation();
                // The side changes together with the relation, since the next call uses it to
                // choose both the hook and the ring.
                m_bCurrentIsMaster = false;
                return *this;
            }
        } else if (m_pzCurrent != pzCurrentHook->GetLastSlaveRelation()) {
            m_pzCurrent = pzCurrentHook->GetSlaveSide().GetNext(m_pzCurrent);
            return *this;
        }
        // The end is set first and stays if no later hook has a match. The search can still go on
        // because pzCurrentHook was fetched beforehand.
        m_pzCurrent = nullptr;
        if (m_iMeaningCode != 0)
            return *this;
        const Hook* pFirst = m_pzGenericRUHList->GetHead();
        // Starts after the current hook and stops at the head, so earlier hooks are not visited
        // again. From the tail, GetNext gives the head and the loop does not run. With hooks 5, 12
        // and 20, where only 5 and 12 have masters, a masters-only walk leaves 12, passes 20 and
        // ends.
        for (const Hook* pHook = m_pzGenericRUHList->GetNext(pzCurrentHook); pHook != pFirst;
             pHook = m_pzGenericRUHList->GetNext(pHook)) {
            bool bMaster = false;
            if (Relation* p = FirstInHook(pHook, m_bIterateMaster, m_bIterateSlave, bMaster)) {
                m_pzCurrent = p;
                m_bCurrentIsMaster = bMaster;
                return *this;
            }
        }
        return *this;
    });
}

// From the end it enters the walk at its last relation; from the first relation it goes to the
// end. Stepping back again from there starts over at the last relation.
KxmGenericRUHListIterator& KxmGenericRUHListIterator::operator--()
{
    return KXU_GUARD("KxmGenericRUHListIterator::operator --", [&]() -> KxmGenericRUHListIterator& {
        KXU_ASSERT(m_pzGenericRUHList != NULL);
        if (m_pzCurrent == nullptr) {
            // The last relation of the forward walk: the last hook that has
            // one on an iterated side, its slaves before its masters. Taking
            // the last slave of the whole list would skip masters of the
            // hooks after it.
            m_bCurrentIsMaster = m_bIterateMaster && !m_bIterateSlave;
            if (m_iMeaningCode != 0) {
                // A code without a hook, or a hook with nothing on the wanted sides, leaves the
                // iterator at the end.
                if (const Hook* pHook = m_pzGenericRUHList->FindRelationHook(m_iMeaningCode)) {
                    bool bMaster = false;
                    if (Relation* p = LastInHook(pHook, m_bIterateMaster, m_bIterateSlave, bMaster)) {
                        m_pzCurrent = p;
                        m_bCurrentIsMaster = bMaster;
                    }
                }
                return *this;
            }
            const Hook* pLast = m_pzGenericRUHList->GetTail();
            for (const Hook* pHook = pLast; pHook != nullptr;) {
                bool bMaster = false;
                if (Relation* p = LastInHook(pHook, m_bIterateMaster, m_bIterateSlave, bMaster)) {
                    m_pzCurrent = p;
                    m_bCurrentIsMaster = bMaster;
                    return *this;
                }
                pHook = m_pzGenericRUHList->GetPrev(pHook);
                // Going backwards, the ring closes at the tail, so meeting it again means that
                // every hook has been tried.
                if (pHook == pLast)
                    break;
            }
            return *this;
        }
        Hook* pzCurrentHook = HookOf(m_pzCurrent, m_bCurrentIsMaster);
        KXU_ASSERT(pzCurrentHook != NULL);
        if (m_bCurrentIsMaster) {
            // GetPrev on the first relation would wrap to the last, so the first is tested
            // beforehand. From the first master the walk leaves the hook, as nothing precedes the
            // masters.
            if (m_pzCurrent != pzCurrentHook->GetFirstMasterRelation()) {
                m_pzCurrent = pzCurrentHook->GetMasterSide().GetPrev(m_pzCurrent);
                return *this;
            }
        } else {
            if (m_pzCurrent != pzCurrentHook->GetFirstSlaveRelation()) {
                m_pzCurrent = pzCurrentHook->GetSlaveSide().GetPrev(m_pzCurrent);
                return *this;
            }
            // The first slave is preceded by the last master of the same hook, which is the
            // reverse of the switch in operator++.
            if (m_bIterateMaster && pzCurrentHook->GetMasterCount() != 0) {
                m_pzCurrent = pzCurrentHook->GetLastMasterRelation();
                m_bCurrentIsMaster = true;
                return *this;
            }
        }
        m_pzCurrent = nullptr;
        if (m_iMeaningCode != 0)
            return *this;
        const Hook* pLast = m_pzGenericRUHList->GetTail();
        // From the head, GetPrev gives the tail and the loop ends at once, which keeps the walk
        // from wrapping round to later hooks.
        for (const Hook* pHook = m_pzGenericRUHList->GetPrev(pzCurrentHook); pHook != pLast;
             pHook = m_pzGenericRUHList->GetPrev(pHook)) {
            bool bMaster = false;
            if (Relation* p = LastInHook(pHook, m_bIterateMaster, m_bIterateSlave, bMaster)) {
                m_pzCurrent = p;
                m_bCurrentIsMaster = bMaster;
                return *this;
            }
        }
        return *this;
    });
}

// Reads the code from the hook, as m_iMeaningCode is 0 in a walk over all codes.
int32_t KxmGenericRUHListIterator::GetCurrentMeaningCode() const
{
    return KXU_GUARD("KxmGenericRUHListIterator::GetCurrentMeaningCode", [&] {
        KXU_ASSERT(m_pzCurrent != NULL);
        Hook* pzCurrentHook = HookOf(m_pzCurrent, m_bCurrentIsMaster);
        KXU_ASSERT(pzCurrentHook != NULL);
        return pzCurrentHook->GetMeaningCode();
    });
}

// Has no guard of its own. Its two callers supply one, so a failed check is reported under the
// public method's name.
KxmGenericRUHListIterator KxmGenericRUHListIterator::StepInRing(bool bNext) const
{
    KXU_ASSERT(m_pzGenericRUHList != NULL);
    KXU_ASSERT(m_pzCurrent != NULL);
    KxmGenericRUHListIterator zResult(*this);
    if (m_bCurrentIsMaster) {
        // A relation is a node of two rings through two base classes, and the cast selects which
        // set of links is followed.
        const KxmLinkedListNodeBase* pNode = static_cast<const KxmLinkedListNode<KXM_GRUH_MASTER_SIDE>*>(m_pzCurrent);
        // Comes before GetLinkedList, because the list it returns is cast to the side and used at
        // once.
        pNode->CheckListed();
        const KxmGenericRUHListMasterSide* pSide =
            static_cast<const KxmGenericRUHListMasterSide*>(pNode->GetLinkedList());
        zResult.m_pzCurrent = bNext ? pSide->GetNext(m_pzCurrent) : pSide->GetPrev(m_pzCurrent);
    } else {
        const KxmLinkedListNodeBase* pNode = static_cast<const KxmLinkedListNode<KXM_GRUH_SLAVE_SIDE>*>(m_pzCurrent);
        pNode->CheckListed();
        const KxmGenericRUHListSlaveSide* pSide =
            static_cast<const KxmGenericRUHListSlaveSide*>(pNode->GetLinkedList());
        zResult.m_pzCurrent = bNext ? pSide->GetNext(m_pzCurrent) : pSide->GetPrev(m_pzCurrent);
    }
    // The copy keeps the list, side, flags and code, and only the relation changes. Since a ring
    // has no end, a caller looping with this must compare with its starting position.
    return zResult;
}

KxmGenericRUHListIterator KxmGenericRUHListIterator::GetNextInSameSideInSameMeaningCodeAsRing() const
{
    return KXU_GUARD("KxmGenericRUHListIterator::GetNextInSameSideInSameMeaningCodeAsRing",
                     [&] { return StepInRing(true); });
}

KxmGenericRUHListIterator KxmGenericRUHListIterator::GetPrevInSameSideInSameMeaningCodeAsRing() const
{
    return KXU_GUARD("KxmGenericRUHListIterator::GetPrevInSameSideInSameMeaningCodeAsRing",
                     [&] { return StepInRing(false); });
}

} // namespace mox
