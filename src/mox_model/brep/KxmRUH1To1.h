// A one-to-one relation: one hook in each object, each pointing at the
// other. ROLE (KxmRUH1To1Role) says whether this side holds a counted
// reference on the partner's owner, is held by it, or neither.
#ifndef KXM_RUH_1_TO_1_H
#define KXM_RUH_1_TO_1_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUHBase.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

constexpr int KxmRUH1To1PartnerRole(int iRole)
{
    return iRole == KXM_RUH_HOLDING ? KXM_RUH_HELD : iRole == KXM_RUH_HELD ? KXM_RUH_HOLDING : KXM_RUH_PLAIN;
}

template <class TThis, class TPartner, class TObserver = KxmDefaultRUHObserver, int ROLE = KXM_RUH_PLAIN>
class KxmRUH1To1 {
public:
    typedef KxmRUH1To1<TPartner, TThis, TObserver, KxmRUH1To1PartnerRole(ROLE)> Partner;

    explicit KxmRUH1To1(TThis* pOwner) : m_pOwner(pOwner) {}
    KxmRUH1To1(const KxmRUH1To1&) = delete;
    KxmRUH1To1& operator=(const KxmRUH1To1&) = delete;
    // Unlinks without notification; never throws.
    ~KxmRUH1To1();

    // Pairs with pzPartner (null: unlinks). A partner linked elsewhere
    // leaves that link first; the link keeps one reference.
    void Set(Partner* pzPartner);
    void Unlink(bool bNotify);

    // The partner's owner, null when unpaired.
    KxmSmartPtr<TPartner> GetPair() const;
    Partner* GetPairRUH() const { return m_pzPairRUH; }
    bool IsPaired() const { return m_pzPairRUH != nullptr; }
    TThis* GetOwner() const { return m_pOwner; }

    // Archive form; the owner calls it from SerializeRelations in field order.
    void Serialize(KxmArchive& ar)
    {
        KxmRUHBase::RegisterAndQueue(ar, this, m_pzPairRUH != nullptr, &s_cTypeKey, &DelayStep, this);
    }

    static inline char s_cTypeKey = 0;

private:
    friend Partner;

    static void DelayStep(void* pData, KxmArchive& ar);
    // Reading: pairs without change hooks or events; the first side read
    // pairs the link, the other finds it paired.
    void PairForArchive(Partner* pzPartner);
    // Unlinks without hooks, releasing the link's reference.
    void UnlinkForArchive();

    // The counted reference of a link sits on the held side's owner.
    static void ReleaseLink(TThis* pThisOwner, TPartner* pPartnerOwner);
    void PostAttach();

    TThis* const m_pOwner;
    Partner* m_pzPairRUH = nullptr;
};

template <class TThis, class TPartner, class TObserver, int ROLE>
KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::~KxmRUH1To1()
{
    if (m_pzPairRUH == nullptr)
        return;
    if (!KXU_GUARD_CLEAR("KxmRUH1To1::~KxmRUH1To1", "ignore unexpected exception", [&] { Unlink(false); })) {
        if (m_pzPairRUH != nullptr) {
            // Leave no pointer to this hook behind in the partner.
            m_pzPairRUH->m_pzPairRUH = nullptr;
            m_pzPairRUH = nullptr;
        }
    }
}

template <class TThis, class TPartner, class TObserver, int ROLE>
void KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::ReleaseLink(TThis* pThisOwner, TPartner* pPartnerOwner)
{
    if (ROLE == KXM_RUH_HOLDING)
        KxmRUHBase::ReleaseReference(pPartnerOwner);
    else if (ROLE == KXM_RUH_HELD)
        KxmRUHBase::ReleaseReference(pThisOwner);
}

template <class TThis, class TPartner, class TObserver, int ROLE>
void KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::PostAttach()
{
    if (ROLE == KXM_RUH_HELD)
        TObserver::OnPostAttach(m_pzPairRUH->m_pOwner, m_pOwner);
    else
        TObserver::OnPostAttach(m_pOwner, m_pzPairRUH->m_pOwner);
}

template <class TThis, class TPartner, class TObserver, int ROLE>
void KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::Set(Partner* pzPartner)
{
    Partner* pQ = m_pzPairRUH;
    if (pzPartner == pQ)
        return;
    if (pzPartner == nullptr) {
        Unlink(true);
        return;
    }
    // A reference that moves between links is taken over, never dropped and
    // taken again. References that end are released last, after the new
    // link holds its own: the old partner may be the new one's owner.
    TObserver::OnPreChange(m_pOwner);
    TPartner* pReleaseQ = nullptr;
    bool bReferenceOnThis = false;
    if (pQ != nullptr) {
        TObserver::OnPreChange(pQ->m_pOwner);
        pQ->m_pzPairRUH = nullptr;
        m_pzPairRUH = nullptr;
        TObserver::OnPostDetach(pQ->m_pOwner);
        if (ROLE == KXM_RUH_HOLDING)
            pReleaseQ = pQ->m_pOwner;
        else if (ROLE == KXM_RUH_HELD)
            bReferenceOnThis = true;
    }
    if (ROLE == KXM_RUH_HELD && !bReferenceOnThis)
        KxmRUHBase::AddReference(m_pOwner);
    m_pzPairRUH = pzPartner;
    TObserver::OnPreChange(pzPartner->m_pOwner);
    KxmRUH1To1* pR = pzPartner->m_pzPairRUH;
    TThis* pReleaseR = nullptr;
    bool bReferenceOnPartner = false;
    if (pR != nullptr) {
        TObserver::OnPreChange(pR->m_pOwner);
        pR->m_pzPairRUH = nullptr;
        pzPartner->m_pzPairRUH = nullptr;
        TObserver::OnPostDetach(pR->m_pOwner);
        if (ROLE == KXM_RUH_HELD)
            pReleaseR = pR->m_pOwner;
        else if (ROLE == KXM_RUH_HOLDING)
            bReferenceOnPartner = true;
    }
    if (ROLE == KXM_RUH_HOLDING && !bReferenceOnPartner)
        KxmRUHBase::AddReference(pzPartner->m_pOwner);
    pzPartner->m_pzPairRUH = this;
    PostAttach();
    if (pReleaseQ != nullptr)
        KxmRUHBase::ReleaseReference(pReleaseQ);
    if (pReleaseR != nullptr)
        KxmRUHBase::ReleaseReference(pReleaseR);
}

template <class TThis, class TPartner, class TObserver, int ROLE>
void KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::Unlink(bool bNotify)
{
    Partner* pQ = m_pzPairRUH;
    if (pQ == nullptr)
        return;
    TThis* pThisOwner = m_pOwner;
    TPartner* pPartnerOwner = pQ->m_pOwner;
    if (bNotify)
        TObserver::OnPreChange(pThisOwner);
    TObserver::OnPreChange(pPartnerOwner);
    pQ->m_pzPairRUH = nullptr;
    if (bNotify)
        TObserver::OnPostDetach(pPartnerOwner);
    m_pzPairRUH = nullptr;
    if (bNotify)
        TObserver::OnPostDetach(pThisOwner);
    // Last: the release may delete either owner, and with it a hook.
    ReleaseLink(pThisOwner, pPartnerOwner);
}

template <class TThis, class TPartner, class TObserver, int ROLE>
KxmSmartPtr<TPartner> KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::GetPair() const
{
    if (m_pzPairRUH == nullptr)
        return KxmSmartPtr<TPartner>();
    return KxmSmartPtr<TPartner>(m_pzPairRUH->m_pOwner);
}

template <class TThis, class TPartner, class TObserver, int ROLE>
void KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::UnlinkForArchive()
{
    Partner* pQ = m_pzPairRUH;
    if (pQ == nullptr)
        return;
    pQ->m_pzPairRUH = nullptr;
    m_pzPairRUH = nullptr;
    ReleaseLink(m_pOwner, pQ->m_pOwner);
}

template <class TThis, class TPartner, class TObserver, int ROLE>
void KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::PairForArchive(Partner* pzPartner)
{
    if (pzPartner == m_pzPairRUH)
        return;
    // Unlinking releases references that may be the last on either owner.
    KxmSmartPtr<TThis> pzHoldThis(m_pOwner);
    KxmSmartPtr<TPartner> pzHoldPartner(pzPartner->m_pOwner);
    UnlinkForArchive();
    pzPartner->UnlinkForArchive();
    m_pzPairRUH = pzPartner;
    pzPartner->m_pzPairRUH = this;
    if (ROLE == KXM_RUH_HOLDING)
        KxmRUHBase::AddReference(pzPartner->m_pOwner);
    else if (ROLE == KXM_RUH_HELD)
        KxmRUHBase::AddReference(m_pOwner);
}

template <class TThis, class TPartner, class TObserver, int ROLE>
void KxmRUH1To1<TThis, TPartner, TObserver, ROLE>::DelayStep(void* pData, KxmArchive& ar)
{
    KxmRUH1To1* pThis = static_cast<KxmRUH1To1*>(pData);
    const bool bMemento = KxmRUHBase::IsMementoMode(ar);
    Partner* pQ = pThis->m_pzPairRUH;
    if (KxmRUHBase::IsStoring(ar)) {
        if (KxmRUHBase::IsContentsPhase(ar)) {
            if (ROLE == KXM_RUH_HOLDING && pQ != nullptr)
                KxmRUHBase::WriteObject(ar, pQ->m_pOwner);
            return;
        }
        if (bMemento) {
            if (pQ == nullptr) {
                KxmRUHBase::WriteByte(ar, 0);
                return;
            }
            KxmRUHBase::WriteByte(ar, 1);
            KxmRUHBase::WriteMementoHook(ar, pQ);
            return;
        }
        // A partner outside this archive has no index: the link is written unpaired.
        if (pQ == nullptr || !KxmRUHBase::HasHookIndex(ar, pQ)) {
            KxmRUHBase::WriteByte(ar, 0);
            return;
        }
        KxmRUHBase::WriteByte(ar, 1);
        KxmRUHBase::WriteHook(ar, pQ);
        return;
    }
    if (KxmRUHBase::IsContentsPhase(ar))
        return;
    const uint8_t byTag = KxmRUHBase::ReadByte(ar);
    if (byTag == 0)
        return;
    if (byTag != 1)
        KXU_THROW("invalid tag");
    Partner* pPartner = nullptr;
    if (bMemento) {
        KxmObject* pObject = KxmRUHBase::ReadObject(ar);
        const uint64_t nOffset = KxmRUHBase::ReadSize(ar);
        if (pObject == nullptr)
            return;
        TPartner* pPartnerOwner = dynamic_cast<TPartner*>(pObject);
        KXU_ASSERT(pPartnerOwner != NULL);
        pPartner = KxmRUHBase::HookAtMementoOffset<Partner>(pObject, pPartnerOwner, nOffset);
        // A partner that another object of the replay took back keeps it:
        // the states are those before the step, so two of them cannot hold
        // one partner, and the later one comes from an object made in the
        // step (a scope a representation made again while it was deleted)
        // whose first change was stored as if it had been there.
        const KxmRUH1To1* pTaken = pPartner->m_pzPairRUH;
        if (pTaken != nullptr && pTaken != pThis && pTaken->m_pOwner != pThis->m_pOwner &&
            KxmRUHBase::IsObjectReplayedHere(ar, pTaken->m_pOwner))
            return;
    } else {
        // The hook of an unknown object reads as none: the link stays unpaired.
        pPartner = static_cast<Partner*>(KxmRUHBase::ReadHook(ar, &Partner::s_cTypeKey));
    }
    if (pPartner != nullptr)
        pThis->PairForArchive(pPartner);
}

} // namespace mox

#endif
