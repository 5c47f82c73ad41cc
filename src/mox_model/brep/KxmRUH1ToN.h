// A one-to-many relation: the ring head embedded in the "one" object and
// the member hooks embedded in the "many" objects. The ring is circular and
// doubly linked through the members and a sentinel node of the head; its
// order is kept. REF (KxmRUHRefKind) says who holds counted references;
// TObserver is told before changes and after links are made or cut.
#ifndef KXM_RUH_1_TO_N_H
#define KXM_RUH_1_TO_N_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUHBase.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <vector>

namespace mox {

template <class TRing, class TMember, class TObserver = KxmDefaultRUHObserver, int REF = KXM_RUH_OWNING>
class KxmRUH1ToN;

// The member hook of KxmRUH1ToN<TRing, TMember, TObserver, REF>.
template <class TMember, class TRing, class TObserver = KxmDefaultRUHObserver, int REF = KXM_RUH_OWNING>
class KxmRUHNTo1 {
public:
    typedef KxmRUH1ToN<TRing, TMember, TObserver, REF> Ring;

    explicit KxmRUHNTo1(TMember* pOwner) : m_pOwner(pOwner) {}
    KxmRUHNTo1(const KxmRUHNTo1&) = delete;
    KxmRUHNTo1& operator=(const KxmRUHNTo1&) = delete;
    // Detaches from the member side without notification; never throws.
    ~KxmRUHNTo1();

    // Links the hook between two nodes of pHead's ring, leaving the ring it
    // is in first (prepared and notified as the flags say). The count is the
    // caller's business.
    void Attach(Ring* pHead, KxmRUHNTo1* pPrevRUH, KxmRUHNTo1* pNextRUH, bool bPrepareOld, bool bNotifyOld);
    // Member-side detach; nothing when detached.
    void Detach(bool bNotify);

    // The owner of the ring the hook is in, null when detached.
    KxmSmartPtr<TRing> GetPair() const;
    Ring* GetPairRUH() const { return m_pzPairRUH; }
    bool IsAttached() const { return m_pzPairRUH != nullptr; }
    TMember* GetOwner() const { return m_pOwner; }
    KxmRUHNTo1* GetPrevRUH() const { return m_pzPrevRUH; }
    KxmRUHNTo1* GetNextRUH() const { return m_pzNextRUH; }

    // Archive form; the owner calls it from SerializeRelations in field order.
    void Serialize(KxmArchive& ar)
    {
        KxmRUHBase::RegisterAndQueue(ar, this, m_pzPairRUH != nullptr, &s_cTypeKey, &DelayStep, this);
    }

    // Distinguishes the hooks of this relation in an archive.
    static inline char s_cTypeKey = 0;

private:
    friend class KxmRUH1ToN<TRing, TMember, TObserver, REF>;

    static void DelayStep(void* pData, KxmArchive& ar);
    // Memento reading: takes the place of the node that stood for the same
    // element and hook in the ring.
    void ReplaceNodeForArchive(Ring* pRing);

    // The sentinel of a ring head: no owner.
    KxmRUHNTo1() : m_pOwner(nullptr) {}
    // Takes the hook out of the ring; the count is the caller's business.
    void Unlink();

    TMember* const m_pOwner;
    Ring* m_pzPairRUH = nullptr;
    KxmRUHNTo1* m_pzPrevRUH = nullptr;
    KxmRUHNTo1* m_pzNextRUH = nullptr;
};

template <class TRing, class TMember, class TObserver, int REF>
class KxmRUH1ToN {
public:
    typedef KxmRUHNTo1<TMember, TRing, TObserver, REF> Member;

    // Walks the members, first to last; the end is the sentinel.
    class Iterator {
    public:
        Iterator() = default;
        Iterator(const Member* pNode, uint64_t nStartCount) : m_pCurrentRUH(pNode), m_nStartCount(nStartCount) {}

        // A smart pointer to the current member's owner; null on the end.
        KxmSmartPtr<TMember> operator*() const
        {
            KXU_ASSERT(m_pCurrentRUH != NULL);
            return KxmSmartPtr<TMember>(m_pCurrentRUH->m_pOwner);
        }
        Iterator& operator++()
        {
            KXU_ASSERT(m_pCurrentRUH != NULL);
            // A ring whose links do not come back to the sentinel would keep
            // a walk going for ever.
            const KxmRUH1ToN* pRing = m_pCurrentRUH->m_pzPairRUH;
            ++m_nSteps;
            if (pRing != nullptr && m_nSteps > m_nStartCount + pRing->m_nCount + 1)
                KXU_THROW("ring walk longer than the ring's count");
            m_pCurrentRUH = m_pCurrentRUH->m_pzNextRUH;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_pCurrentRUH == other.m_pCurrentRUH; }
        bool operator!=(const Iterator& other) const { return m_pCurrentRUH != other.m_pCurrentRUH; }

        // The current node (a member hook or the sentinel).
        const Member* GetRUH() const { return m_pCurrentRUH; }
        // The current member's owner, not counted; null on the end.
        TMember* GetRawObject() const { return m_pCurrentRUH != nullptr ? m_pCurrentRUH->m_pOwner : nullptr; }

    private:
        const Member* m_pCurrentRUH = nullptr;
        uint64_t m_nStartCount = 0;
        uint64_t m_nSteps = 0;
    };

    explicit KxmRUH1ToN(TRing* pOwner);
    KxmRUH1ToN(const KxmRUH1ToN&) = delete;
    KxmRUH1ToN& operator=(const KxmRUH1ToN&) = delete;
    // Detaches every member without notification; never throws.
    ~KxmRUH1ToN();

    // Inserts before pzPos (null: at the end). A member already in this ring
    // stays where it is; one of another ring moves here.
    Iterator Insert(Member* pzPos, Member* pzPairRUH);
    // Ring-side detach.
    void DetachMember(Member* pzPairRUH, bool bPrepare, bool bNotify);
    // Detaches every member from the member side, first to last.
    void RemoveAll(bool bNotify);
    // Rotates the ring so that the member is first. The order is the owner's
    // state, so a turn that moves the first member prepares the owner for
    // undo; no change is announced.
    void SetFirstAsRing(Member* pzPairRUH);
    // Deletes every member element (KxmElement::DeleteElement), in ring order.
    void DeleteAllMembers();

    Iterator Begin() const { return Iterator(m_zSentinel.m_pzNextRUH, m_nCount); }
    Iterator End() const { return Iterator(&m_zSentinel, m_nCount); }
    Iterator begin() const { return Begin(); }
    Iterator end() const { return End(); }
    uint64_t GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    TRing* GetOwner() const { return m_pOwner; }
    // Null for an empty ring.
    Member* GetFirstRUH() const { return m_nCount != 0 ? m_zSentinel.m_pzNextRUH : nullptr; }
    Member* GetLastRUH() const { return m_nCount != 0 ? m_zSentinel.m_pzPrevRUH : nullptr; }
    bool IsMember(const Member* pzRUH) const { return pzRUH != nullptr && pzRUH->m_pzPairRUH == this; }
    // Counted references to the member owners in ring order; a ring longer
    // than its count fails instead of being walked for ever.
    std::vector<KxmSmartPtr<TMember>> CollectMembers() const;

    // Archive form; the owner calls it from SerializeRelations in field order.
    void Serialize(KxmArchive& ar)
    {
        KxmRUHBase::RegisterAndQueue(ar, this, m_nCount != 0, &s_cTypeKey, &DelayStep, this);
    }

    static inline char s_cTypeKey = 0;

private:
    friend class KxmRUHNTo1<TMember, TRing, TObserver, REF>;

    static void DelayStep(void* pData, KxmArchive& ar);
    std::vector<const Member*> CollectMemberHooks() const;
    // Reading: appends the member without change hooks or events.
    void AttachForArchive(Member* pzPairRUH);

    // Unlinks everything without hooks or references; used when the
    // destructor's detach failed.
    void ForgetAll();

    TRing* const m_pOwner;
    Member m_zSentinel;
    uint64_t m_nCount;
};

// --- member hook -----------------------------------------------------------

template <class TMember, class TRing, class TObserver, int REF>
KxmRUHNTo1<TMember, TRing, TObserver, REF>::~KxmRUHNTo1()
{
    if (m_pOwner == nullptr || m_pzPairRUH == nullptr)
        return;
    bool bDone = KXU_GUARD_CLEAR("KxmRUHNTo1::~KxmRUHNTo1", "ignore unexpected exception", [&] { Detach(false); });
    if (!bDone && m_pzPairRUH != nullptr && m_pzPrevRUH != nullptr && m_pzNextRUH != nullptr) {
        // Leave no pointer to this hook behind in the ring.
        --m_pzPairRUH->m_nCount;
        Unlink();
    }
}

template <class TMember, class TRing, class TObserver, int REF>
void KxmRUHNTo1<TMember, TRing, TObserver, REF>::Unlink()
{
    KXU_ASSERT(m_pzPrevRUH != NULL);
    KXU_ASSERT(m_pzNextRUH != NULL);
    m_pzPrevRUH->m_pzNextRUH = m_pzNextRUH;
    m_pzNextRUH->m_pzPrevRUH = m_pzPrevRUH;
    m_pzPairRUH = nullptr;
    m_pzPrevRUH = nullptr;
    m_pzNextRUH = nullptr;
}

template <class TMember, class TRing, class TObserver, int REF>
void KxmRUHNTo1<TMember, TRing, TObserver, REF>::Attach(Ring* pHead, KxmRUHNTo1* pPrevRUH, KxmRUHNTo1* pNextRUH,
                                                        bool bPrepareOld, bool bNotifyOld)
{
    // Checked before anything changes, so that a refused attach takes no reference.
    KXU_ASSERT(pHead != NULL);
    KXU_ASSERT(pPrevRUH != NULL);
    KXU_ASSERT(pNextRUH != NULL);
    TObserver::OnPreChange(m_pOwner);
    if (m_pzPairRUH != nullptr) {
        // In an owning ring the reference on the member moves with it.
        m_pzPairRUH->DetachMember(this, bPrepareOld, bNotifyOld);
    } else if (REF == KXM_RUH_OWNING) {
        KxmRUHBase::AddReference(m_pOwner);
    }
    pPrevRUH->m_pzNextRUH = this;
    pNextRUH->m_pzPrevRUH = this;
    m_pzPairRUH = pHead;
    m_pzNextRUH = pNextRUH;
    m_pzPrevRUH = pPrevRUH;
}

template <class TMember, class TRing, class TObserver, int REF>
void KxmRUHNTo1<TMember, TRing, TObserver, REF>::Detach(bool bNotify)
{
    if (m_pzPairRUH == nullptr)
        return;
    Ring* pRing = m_pzPairRUH;
    TMember* pOwner = m_pOwner;
    if (REF == KXM_RUH_USING) {
        TObserver::OnPreChange(pOwner);
        if (bNotify)
            TObserver::OnPreDetach(pOwner);
        // Releases the member's reference on the ring's owner.
        pRing->DetachMember(this, true, bNotify);
        if (bNotify)
            TObserver::OnPostDetach(pOwner);
        return;
    }
    TObserver::OnPreChange(pOwner);
    TObserver::OnPreChange(pRing->m_pOwner);
    if (bNotify)
        TObserver::OnPreDetach(pOwner);
    Unlink();
    --pRing->m_nCount;
    if (bNotify) {
        TObserver::OnPostDetach(pRing->m_pOwner);
        TObserver::OnPostDetach(pOwner);
    }
    // Last: this may delete the member and with it this hook.
    if (REF == KXM_RUH_OWNING)
        KxmRUHBase::ReleaseReference(pOwner);
}

template <class TMember, class TRing, class TObserver, int REF>
KxmSmartPtr<TRing> KxmRUHNTo1<TMember, TRing, TObserver, REF>::GetPair() const
{
    if (m_pzPairRUH == nullptr)
        return KxmSmartPtr<TRing>();
    return KxmSmartPtr<TRing>(m_pzPairRUH->m_pOwner);
}

// --- ring head -------------------------------------------------------------

template <class TRing, class TMember, class TObserver, int REF>
KxmRUH1ToN<TRing, TMember, TObserver, REF>::KxmRUH1ToN(TRing* pOwner) : m_pOwner(pOwner), m_nCount(0)
{
    m_zSentinel.m_pzPairRUH = this;
    m_zSentinel.m_pzPrevRUH = &m_zSentinel;
    m_zSentinel.m_pzNextRUH = &m_zSentinel;
}

template <class TRing, class TMember, class TObserver, int REF>
KxmRUH1ToN<TRing, TMember, TObserver, REF>::~KxmRUH1ToN()
{
    bool bDone = KXU_GUARD_CLEAR("KxmRUH1ToN::~KxmRUH1ToN", "ignore unexpected exception", [&] {
        uint64_t nLeft = m_nCount;
        while (m_nCount != 0) {
            Member* pzPairRUH = m_zSentinel.m_pzNextRUH;
            KXU_ASSERT(nLeft > 0 && pzPairRUH != &m_zSentinel && pzPairRUH->m_pzPairRUH == this);
            --nLeft;
            if (REF == KXM_RUH_USING) {
                TObserver::OnPreChange(pzPairRUH->m_pOwner);
                DetachMember(pzPairRUH, false, false);
            } else {
                pzPairRUH->Detach(false);
            }
        }
    });
    if (!bDone)
        ForgetAll();
    m_zSentinel.m_pzPairRUH = nullptr;
    m_zSentinel.m_pzPrevRUH = nullptr;
    m_zSentinel.m_pzNextRUH = nullptr;
}

template <class TRing, class TMember, class TObserver, int REF>
void KxmRUH1ToN<TRing, TMember, TObserver, REF>::ForgetAll()
{
    Member* p = m_zSentinel.m_pzNextRUH;
    uint64_t nLeft = m_nCount;
    while (p != nullptr && p != &m_zSentinel && nLeft > 0) {
        Member* pNext = p->m_pzNextRUH;
        if (p->m_pzPairRUH == this) {
            p->m_pzPairRUH = nullptr;
            p->m_pzPrevRUH = nullptr;
            p->m_pzNextRUH = nullptr;
        }
        p = pNext;
        --nLeft;
    }
    m_zSentinel.m_pzPrevRUH = &m_zSentinel;
    m_zSentinel.m_pzNextRUH = &m_zSentinel;
    m_nCount = 0;
}

template <class TRing, class TMember, class TObserver, int REF>
typename KxmRUH1ToN<TRing, TMember, TObserver, REF>::Iterator
KxmRUH1ToN<TRing, TMember, TObserver, REF>::Insert(Member* pzPos, Member* pzPairRUH)
{
    KXU_ASSERT(pzPairRUH != NULL);
    KXU_ASSERT(pzPos == NULL || pzPos->m_pzPairRUH == this);
    if (pzPairRUH->m_pzPairRUH == this)
        return Iterator(pzPairRUH, m_nCount);
    Member* pNext = pzPos != nullptr ? pzPos : &m_zSentinel;
    TObserver::OnPreChange(m_pOwner);
    pzPairRUH->Attach(this, pNext->m_pzPrevRUH, pNext, true, true);
    ++m_nCount;
    TObserver::OnPostAttach(m_pOwner, pzPairRUH->m_pOwner);
    if (REF == KXM_RUH_USING)
        KxmRUHBase::AddReference(m_pOwner);
    return Iterator(pzPairRUH, m_nCount);
}

template <class TRing, class TMember, class TObserver, int REF>
void KxmRUH1ToN<TRing, TMember, TObserver, REF>::DetachMember(Member* pzPairRUH, bool bPrepare, bool bNotify)
{
    KXU_ASSERT(pzPairRUH != NULL);
    KXU_ASSERT(pzPairRUH->m_pzPairRUH == this);
    if (bPrepare)
        TObserver::OnPreChange(m_pOwner);
    pzPairRUH->Unlink();
    --m_nCount;
    if (bNotify)
        TObserver::OnPostDetach(m_pOwner);
    // Last: this may delete the ring's owner and with it this ring.
    if (REF == KXM_RUH_USING)
        KxmRUHBase::ReleaseReference(m_pOwner);
}

template <class TRing, class TMember, class TObserver, int REF>
void KxmRUH1ToN<TRing, TMember, TObserver, REF>::RemoveAll(bool bNotify)
{
    uint64_t nLeft = m_nCount;
    while (m_nCount != 0) {
        Member* pPairRUH = m_zSentinel.m_pzNextRUH == &m_zSentinel ? nullptr : m_zSentinel.m_pzNextRUH;
        KXU_ASSERT(pPairRUH != NULL);
        // Each detach shortens the ring by one.
        KXU_ASSERT(nLeft > 0 && pPairRUH->m_pzPairRUH == this);
        --nLeft;
        pPairRUH->Detach(bNotify);
    }
}

template <class TRing, class TMember, class TObserver, int REF>
void KxmRUH1ToN<TRing, TMember, TObserver, REF>::SetFirstAsRing(Member* pzPairRUH)
{
    KXU_ASSERT(pzPairRUH != NULL);
    KXU_ASSERT(pzPairRUH->m_pzPairRUH == this);
    if (m_zSentinel.m_pzNextRUH == pzPairRUH)
        return;
    m_pOwner->PrepareChange();
    // Take the sentinel out between last and first ...
    Member* pFirst = m_zSentinel.m_pzNextRUH;
    Member* pLast = m_zSentinel.m_pzPrevRUH;
    pLast->m_pzNextRUH = pFirst;
    pFirst->m_pzPrevRUH = pLast;
    // ... and put it in front of the new first member.
    Member* pPrev = pzPairRUH->m_pzPrevRUH;
    pPrev->m_pzNextRUH = &m_zSentinel;
    m_zSentinel.m_pzPrevRUH = pPrev;
    m_zSentinel.m_pzNextRUH = pzPairRUH;
    pzPairRUH->m_pzPrevRUH = &m_zSentinel;
}

template <class TRing, class TMember, class TObserver, int REF>
std::vector<KxmSmartPtr<TMember>> KxmRUH1ToN<TRing, TMember, TObserver, REF>::CollectMembers() const
{
    std::vector<KxmSmartPtr<TMember>> v;
    v.reserve(static_cast<size_t>(m_nCount));
    const Member* p = m_zSentinel.m_pzNextRUH;
    while (p != &m_zSentinel) {
        KXU_ASSERT(p != NULL);
        if (v.size() >= m_nCount)
            KXU_THROW("ring walk longer than the ring's count");
        v.push_back(KxmSmartPtr<TMember>(p->m_pOwner));
        p = p->m_pzNextRUH;
    }
    return v;
}

template <class TRing, class TMember, class TObserver, int REF>
void KxmRUH1ToN<TRing, TMember, TObserver, REF>::DeleteAllMembers()
{
    std::vector<KxmSmartPtr<TMember>> vMembers = CollectMembers();
    for (KxmSmartPtr<TMember>& pzMember : vMembers) {
        if (!pzMember.IsNull())
            pzMember->DeleteElement();
    }
}

// --- archive form ------------------------------------------------------------

template <class TMember, class TRing, class TObserver, int REF>
void KxmRUHNTo1<TMember, TRing, TObserver, REF>::DelayStep(void* pData, KxmArchive& ar)
{
    KxmRUHNTo1* pThis = static_cast<KxmRUHNTo1*>(pData);
    const bool bMemento = KxmRUHBase::IsMementoMode(ar);
    if (KxmRUHBase::IsStoring(ar)) {
        Ring* pRing = pThis->m_pzPairRUH;
        if (KxmRUHBase::IsContentsPhase(ar)) {
            // A member holds its ring's owner: that owner needs a record too.
            if (REF == KXM_RUH_USING && pRing != nullptr)
                KxmRUHBase::WriteObject(ar, pRing->m_pOwner);
            return;
        }
        if (!bMemento)
            return;
        if (pRing == nullptr) {
            KxmRUHBase::WriteByte(ar, 0);
            return;
        }
        KxmRUHBase::WriteByte(ar, 1);
        KxmRUHBase::WriteMementoHook(ar, pRing);
        return;
    }
    if (!bMemento || KxmRUHBase::IsContentsPhase(ar))
        return;
    const uint8_t byTag = KxmRUHBase::ReadByte(ar);
    if (byTag == 0)
        return;
    if (byTag != 1)
        KXU_THROW("invalid tag");
    KxmObject* pObject = KxmRUHBase::ReadObject(ar);
    const uint64_t nOffset = KxmRUHBase::ReadSize(ar);
    // A ring owner that the archive restores rebuilds its ring itself.
    if (pObject == nullptr || KxmRUHBase::IsObjectReadHere(ar, pObject))
        return;
    TRing* pRingOwner = dynamic_cast<TRing*>(pObject);
    KXU_ASSERT(pRingOwner != NULL);
    pThis->ReplaceNodeForArchive(KxmRUHBase::HookAtMementoOffset<Ring>(pObject, pRingOwner, nOffset));
}

template <class TMember, class TRing, class TObserver, int REF>
void KxmRUHNTo1<TMember, TRing, TObserver, REF>::ReplaceNodeForArchive(Ring* pRing)
{
    const KxmObject* pThisObject = m_pOwner;
    const ptrdiff_t nThisOffset = reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(m_pOwner);
    uint64_t nLeft = pRing->m_nCount;
    for (KxmRUHNTo1* p = pRing->m_zSentinel.m_pzNextRUH; p != &pRing->m_zSentinel && nLeft > 0;
         p = p->m_pzNextRUH, --nLeft) {
        const KxmObject* pNodeObject = p->m_pOwner;
        const ptrdiff_t nNodeOffset = reinterpret_cast<const char*>(p) - reinterpret_cast<const char*>(p->m_pOwner);
        if (p == this || pNodeObject->GetObjectHeader() != pThisObject->GetObjectHeader() ||
            nNodeOffset != nThisOffset)
            continue;
        m_pzPrevRUH = p->m_pzPrevRUH;
        m_pzNextRUH = p->m_pzNextRUH;
        m_pzPrevRUH->m_pzNextRUH = this;
        m_pzNextRUH->m_pzPrevRUH = this;
        m_pzPairRUH = pRing;
        p->m_pzPairRUH = nullptr;
        p->m_pzPrevRUH = nullptr;
        p->m_pzNextRUH = nullptr;
        return;
    }
}

template <class TRing, class TMember, class TObserver, int REF>
std::vector<const typename KxmRUH1ToN<TRing, TMember, TObserver, REF>::Member*>
KxmRUH1ToN<TRing, TMember, TObserver, REF>::CollectMemberHooks() const
{
    std::vector<const Member*> v;
    v.reserve(static_cast<size_t>(m_nCount));
    for (const Member* p = m_zSentinel.m_pzNextRUH; p != &m_zSentinel; p = p->m_pzNextRUH) {
        KXU_ASSERT(p != NULL);
        if (v.size() >= m_nCount)
            KXU_THROW("ring walk longer than the ring's count");
        v.push_back(p);
    }
    return v;
}

template <class TRing, class TMember, class TObserver, int REF>
void KxmRUH1ToN<TRing, TMember, TObserver, REF>::AttachForArchive(Member* pzPairRUH)
{
    if (pzPairRUH->m_pzPairRUH == this)
        return;
    TRing* pReleaseOwner = nullptr;
    if (pzPairRUH->m_pzPairRUH != nullptr) {
        KxmRUH1ToN* pOld = pzPairRUH->m_pzPairRUH;
        pzPairRUH->Unlink();
        --pOld->m_nCount;
        // An owning ring's reference moves with the member.
        if (REF == KXM_RUH_USING)
            pReleaseOwner = pOld->m_pOwner;
    } else if (REF == KXM_RUH_OWNING) {
        KxmRUHBase::AddReference(pzPairRUH->m_pOwner);
    }
    Member* pLast = m_zSentinel.m_pzPrevRUH;
    pLast->m_pzNextRUH = pzPairRUH;
    m_zSentinel.m_pzPrevRUH = pzPairRUH;
    pzPairRUH->m_pzPrevRUH = pLast;
    pzPairRUH->m_pzNextRUH = &m_zSentinel;
    pzPairRUH->m_pzPairRUH = this;
    ++m_nCount;
    if (REF == KXM_RUH_USING)
        KxmRUHBase::AddReference(m_pOwner);
    if (pReleaseOwner != nullptr)
        KxmRUHBase::ReleaseReference(pReleaseOwner);
}

template <class TRing, class TMember, class TObserver, int REF>
void KxmRUH1ToN<TRing, TMember, TObserver, REF>::DelayStep(void* pData, KxmArchive& ar)
{
    KxmRUH1ToN* pThis = static_cast<KxmRUH1ToN*>(pData);
    const bool bMemento = KxmRUHBase::IsMementoMode(ar);
    if (KxmRUHBase::IsStoring(ar)) {
        if (KxmRUHBase::IsContentsPhase(ar)) {
            // The members an owning ring keeps alive get records of their own.
            if (REF == KXM_RUH_OWNING) {
                for (const KxmSmartPtr<TMember>& pzMember : pThis->CollectMembers())
                    KxmRUHBase::WriteObject(ar, pzMember.Get());
            }
            return;
        }
        const std::vector<const Member*> vHooks = pThis->CollectMemberHooks();
        if (bMemento) {
            KxmRUHBase::WriteSize(ar, vHooks.size());
            for (const Member* pHook : vHooks)
                KxmRUHBase::WriteMementoHook(ar, pHook);
            return;
        }
        // Members outside this archive are left out of the ring.
        std::vector<const Member*> vWritten;
        for (const Member* pHook : vHooks) {
            if (KxmRUHBase::HasHookIndex(ar, pHook))
                vWritten.push_back(pHook);
        }
        KxmRUHBase::WriteSize(ar, vWritten.size());
        for (const Member* pHook : vWritten)
            KxmRUHBase::WriteHook(ar, pHook);
        return;
    }
    if (KxmRUHBase::IsContentsPhase(ar))
        return;
    const uint64_t nCount = KxmRUHBase::ReadCount(ar);
    for (uint64_t i = 0; i < nCount; ++i) {
        Member* pHook = nullptr;
        if (bMemento) {
            KxmObject* pObject = KxmRUHBase::ReadObject(ar);
            const uint64_t nOffset = KxmRUHBase::ReadSize(ar);
            if (pObject == nullptr)
                continue;
            TMember* pMember = dynamic_cast<TMember*>(pObject);
            KXU_ASSERT(pMember != NULL);
            pHook = KxmRUHBase::HookAtMementoOffset<Member>(pObject, pMember, nOffset);
        } else {
            pHook = static_cast<Member*>(KxmRUHBase::ReadHook(ar, &Member::s_cTypeKey));
            if (pHook == nullptr)
                continue;
        }
        pThis->AttachForArchive(pHook);
    }
}

} // namespace mox

#endif
