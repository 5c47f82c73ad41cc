/*
 * Does the pointer work of an intrusive ring that runs through a dummy node inside the list, so an
 * empty list and both ends need no special cases when linking. The typed list calls a Check method
 * first, then its hook, then Link, Unlink or Relink, which rely on that check. Nodes are not
 * owned: one destroyed while listed takes itself out, and a list destroyed first resets the nodes
 * it still holds.
 */
#include "mox_model/scope/KxmLinkedList.h"

namespace mox {

KxmLinkedListNodeBase::~KxmLinkedListNodeBase()
{
    // The dummy names its list too but is no element, so it must not reach the erase hooks.
    if (m_pList == nullptr || IsDummyNode())
        return;
    KxmLinkedListBase* pList = m_pList;
    bool bDone = KXU_GUARD_CLEAR("KxmLinkedListNode::~KxmLinkedListNode", "ignore unexpected exception",
                                 [&] { pList->OnDestroyNode(this); });
    // The failure may have come before or after the unlinking. If m_pList still names the list, it
    // came before; afterwards it is null and the count is already lowered.
    if (!bDone && m_pList == pList) {
        // The hooks failed: take the node out anyway so that the ring does
        // not keep a pointer to freed memory.
        if (m_pPrevNode != nullptr && m_pNextNode != nullptr) {
            --pList->m_nCount;
            UnlinkSelf();
        }
        m_pList = nullptr;
    }
}

KxmLinkedListNodeBase* KxmLinkedListNodeBase::UnlinkSelf()
{
    // Checked before any write, so a failure here leaves the ring's pointers as they were. The
    // count is left to the caller.
    KXU_ASSERT(m_pPrevNode != NULL);
    KXU_ASSERT(m_pNextNode != NULL);
    KxmLinkedListNodeBase* pNext = m_pNextNode;
    m_pPrevNode->m_pNextNode = m_pNextNode;
    m_pNextNode->m_pPrevNode = m_pPrevNode;
    m_pList = nullptr;
    m_pPrevNode = nullptr;
    m_pNextNode = nullptr;
    return pNext;
}

bool KxmLinkedListNodeBase::IsDummyNode() const
{
    return m_pList != nullptr && &m_pList->m_zDummy == this;
}

KxmLinkedListBase::KxmLinkedListBase() : m_nCount(0)
{
    m_zDummy.m_pList = this;
    m_zDummy.m_pPrevNode = &m_zDummy;
    m_zDummy.m_pNextNode = &m_zDummy;
}

KxmLinkedListBase::~KxmLinkedListBase()
{
    ForgetAll();
    // Reset before the dummy's own destructor runs, which then finds no list and returns at once.
    m_zDummy.m_pList = nullptr;
    m_zDummy.m_pPrevNode = nullptr;
    m_zDummy.m_pNextNode = nullptr;
}

void KxmLinkedListBase::ForgetAll()
{
    // Bounded by the count: a broken ring must not keep this loop going.
    KxmLinkedListNodeBase* p = m_zDummy.m_pNextNode;
    uint64_t nLeft = m_nCount;
    while (p != nullptr && p != &m_zDummy && nLeft > 0) {
        KxmLinkedListNodeBase* pNext = p->m_pNextNode;
        if (p->m_pList == this) {
            p->m_pList = nullptr;
            p->m_pPrevNode = nullptr;
            p->m_pNextNode = nullptr;
        }
        p = pNext;
        --nLeft;
    }
    m_zDummy.m_pPrevNode = &m_zDummy;
    m_zDummy.m_pNextNode = &m_zDummy;
    m_nCount = 0;
}

void KxmLinkedListBase::CheckInsert(const KxmLinkedListNodeBase* pPos, const KxmLinkedListNodeBase* pInserted) const
{
    KXU_ASSERT(pInserted != NULL);
    KXU_ASSERT(pInserted->GetLinkedList() == NULL);
    KXU_ASSERT(pPos == NULL || pPos->GetLinkedList() == this);
}

// Works out both neighbours from pPos alone. With A and B listed, inserting X before B gives pNext
// = B and pPrev = A, so the order becomes A, X, B and the count goes from 2 to 3. A null pPos
// takes the dummy as pNext and B as pPrev, which appends X.
void KxmLinkedListBase::Link(KxmLinkedListNodeBase* pPos, KxmLinkedListNodeBase* pInserted)
{
    KxmLinkedListNodeBase* pNext = pPos != nullptr ? pPos : &m_zDummy;
    KxmLinkedListNodeBase* pPrev = pNext->m_pPrevNode;
    KXU_ASSERT(pPrev != NULL);
    pPrev->m_pNextNode = pInserted;
    pInserted->m_pPrevNode = pPrev;
    pInserted->m_pNextNode = pNext;
    pNext->m_pPrevNode = pInserted;
    pInserted->m_pList = this;
    ++m_nCount;
}

void KxmLinkedListBase::CheckRemove(const KxmLinkedListNodeBase* pNode) const
{
    KXU_ASSERT(pNode != NULL);
    KXU_ASSERT(pNode->m_pList == this);
    // The dummy belongs to the list but is no element.
    pNode->CheckNotDummy();
}

KxmLinkedListNodeBase* KxmLinkedListBase::Unlink(KxmLinkedListNodeBase* pNode)
{
    --m_nCount;
    return pNode->UnlinkSelf();
}

void KxmLinkedListBase::CheckMove(const KxmLinkedListNodeBase* pPos, const KxmLinkedListNodeBase* pTarget) const
{
    KXU_ASSERT(pTarget != NULL);
    // Relink unlinks the target first; were it also the position, Link would find its m_pPrevNode
    // null and throw with the node already out of the ring.
    KXU_ASSERT(pTarget != pPos);
    KXU_ASSERT(pTarget->GetLinkedList() == this);
    KXU_ASSERT(pPos == NULL || pPos->GetLinkedList() == this);
    pTarget->CheckNotDummy();
}

void KxmLinkedListBase::Relink(KxmLinkedListNodeBase* pPos, KxmLinkedListNodeBase* pTarget)
{
    Unlink(pTarget);
    Link(pPos, pTarget);
}

KxmLinkedListNodeBase* KxmLinkedListBase::FirstNode() const
{
    KxmLinkedListNodeBase* p = m_zDummy.m_pNextNode;
    if (p == &m_zDummy)
        return nullptr;
    p->CheckListed();
    return p;
}

KxmLinkedListNodeBase* KxmLinkedListBase::LastNode() const
{
    KxmLinkedListNodeBase* p = m_zDummy.m_pPrevNode;
    if (p == &m_zDummy)
        return nullptr;
    p->CheckListed();
    return p;
}

// Wraps round by stepping over the dummy: with A and B listed, B is followed by A, and a lone node
// by itself.
KxmLinkedListNodeBase* KxmLinkedListBase::NextInRing(const KxmLinkedListNodeBase* pNode)
{
    KXU_ASSERT(pNode != NULL);
    pNode->CheckListed();
    pNode->CheckNotDummy();
    KxmLinkedListNodeBase* p = pNode->m_pNextNode;
    if (p->IsDummyNode())
        p = p->m_pNextNode;
    return p;
}

KxmLinkedListNodeBase* KxmLinkedListBase::PrevInRing(const KxmLinkedListNodeBase* pNode)
{
    KXU_ASSERT(pNode != NULL);
    pNode->CheckListed();
    pNode->CheckNotDummy();
    KxmLinkedListNodeBase* p = pNode->m_pPrevNode;
    if (p->IsDummyNode())
        p = p->m_pPrevNode;
    return p;
}

// Gives the dummy after the last node, which is what the typed list's end() holds.
const KxmLinkedListNodeBase* KxmLinkedListBase::StepNext(const KxmLinkedListNodeBase* pNode)
{
    pNode->CheckListed();
    pNode->CheckNotDummy();
    return pNode->m_pNextNode;
}

} // namespace mox
