/*
 * Resolves an instance's properties along its chain of bases and keeps the configured state in
 * step with what the instance stores. A read goes from the instance towards its bases and ends at
 * the first stored value or cancelled marker. A change arrives in OnPropertyModified, which
 * configures upwards through the parent occurrence; Unconfigure goes down through the child
 * occurrence and clears the stored values. The walks along the bases have no limit of their own
 * and rely on SetBaseInstanceForVuqInternalUse refusing a chain that would close.
 */
#include "mox_model/scope/KxmOccInst.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmOccInst, KxmElement)

namespace {

// Not counted; null when the hook is free.
const KxmOccInst* st_RawBase(const KxmOccInst* pInst)
{
    // The pair of the base hook is the derived ring in the base, so the ring's owner is the base
    // itself. The cast is needed because the hook's accessor has no const form; the hook is only
    // read.
    const KxmOccInst::DerivedOccInstList* pRing =
        const_cast<KxmOccInst*>(pInst)->GetBaseOccInstRUHForMoxInternalUse().GetPairRUH();
    return pRing != nullptr ? pRing->GetOwner() : nullptr;
}

bool st_IsCancelled(const KxmPropertyValue* pzValue)
{
    return pzValue != nullptr && pzValue->GetPropertyMajorType() == KXM_PROPTYPE_CANCELLED;
}

// Whether pInst lies on the chain of bases that starts at pStart.
bool st_IsInBaseChain(const KxmOccInst* pStart, const KxmOccInst* pInst)
{
    // The walk tests pStart itself first, so an instance counts as lying on its own chain and
    // cannot be made its own base.
    for (const KxmOccInst* p = pStart; p != nullptr; p = st_RawBase(p)) {
        if (p == pInst)
            return true;
    }
    return false;
}

} // namespace

KxmOccInst::KxmOccInst()
    : m_zOwnerScopeRUH(this),
      m_zParentOccurrenceRUH(this),
      m_zChildOccurrenceRUH(this),
      m_zBaseRUH(this),
      m_zDerivedList(this),
      m_bConfigured(false)
{
}

// After the model has forgotten the instance, the members go in reverse
// order of declaration: derived ring, base, child occurrence, parent, scope.
KxmOccInst::~KxmOccInst()
{
    KxmObjectHeader* pHeader = GetObjectHeader();
    // Only while the header is held (it is during a termination): a counted
    // pointer on an unheld dying object would terminate it a second time.
    if (pHeader == nullptr || pHeader->GetCount() < KxmObjectHeader::COUNT_STEP)
        return;
    KXU_GUARD_CLEAR("KxmOccInst::~KxmOccInst", "ignore unexpected exception", [&] {
        KxmModelSession* pSession = GetModelSessionPointer();
        if (pSession == nullptr)
            return;
        // OnDeleteElement does the same removal; this one also reaches an instance that is
        // destroyed without having been deleted.
        KxmSmartPtr<KxmModel> pzModel = pSession->GetModel();
        if (!pzModel.IsNull())
            pzModel->RemoveAttachOccTreeData(KxmSmartPtr<KxmOccInst>(pHeader));
    });
}

// ---- Element overrides ----

void KxmOccInst::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmOccInst::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // Any byte but 0 reads as true. The flag is set directly, so that loading it neither
        // climbs to the parent nor announces a change.
        if (ar.IsStoring())
            ar.WriteByte(m_bConfigured ? 1 : 0);
        else
            m_bConfigured = ar.ReadByte() != 0;
    });
}

void KxmOccInst::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmOccInst::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        // Storing and loading share this sequence, so it is the order of the records in the
        // archive; moving a line makes archives already written unreadable.
        m_zOwnerScopeRUH.Serialize(ar);
        m_zParentOccurrenceRUH.Serialize(ar);
        // The instance holds its child occurrence: its record follows.
        m_zChildOccurrenceRUH.Serialize(ar);
        m_zBaseRUH.Serialize(ar);
        m_zDerivedList.Serialize(ar);
    });
}

void KxmOccInst::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmOccInst::OnPostSerialize", [&] {
        KxmElement::OnPostSerialize(ar);
        KxmSmartPtr<KxmOccTreeScope> pzScope = m_zOwnerScopeRUH.GetPair();
        // A negative id means none was given. With the scope's counter at 7 the instance becomes 8
        // and the counter stands at 8; without a scope the id stays negative.
        if (GetElementId() < 0 && !pzScope.IsNull()) {
            const int32_t iId = pzScope->AdvanceOccInstCounterForMoxInternalUse(true);
            PrepareChange();
            SetElementIdForMoxInternalUse(iId);
        }
        GetObjectPlugin()->OnPostSerializeOccInst(this);
    });
}

KxmSmartPtr<KxmElementOwnerScope> KxmOccInst::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmOccInst::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(m_zOwnerScopeRUH.GetPair()); });
}

void KxmOccInst::OnDeleteElement()
{
    KXU_GUARD("KxmOccInst::OnDeleteElement", [&] {
        KxmSmartPtr<KxmOccurrence> pzChild = GetChildOccurrence();
        if (!pzChild.IsNull())
            pzChild->DeleteElement();
        m_zDerivedList.DeleteAllMembers();
        m_zBaseRUH.Detach(true);
        m_zParentOccurrenceRUH.Detach(true);
        m_zOwnerScopeRUH.Detach(true);
        // A deleted instance no longer shows a tree inside the model.
        KxmModelSession* pSession = GetModelSessionPointer();
        if (pSession != nullptr) {
            KxmSmartPtr<KxmModel> pzModel = pSession->GetModel();
            if (!pzModel.IsNull())
                pzModel->RemoveAttachOccTreeData(KxmSmartPtr<KxmOccInst>(this));
        }
        KxmElement::OnDeleteElement();
    });
}

// ---- Property container overrides ----

const KxmPropertyValue* KxmOccInst::LookupInherited(int32_t iCode) const
{
    // The chain is walked here rather than by recursion so that a long chain
    // of bases costs no stack.
    for (const KxmOccInst* pInst = this; pInst != nullptr; pInst = st_RawBase(pInst)) {
        // The qualified name reads just the values stored in pInst. A virtual call would land in
        // OnGetProperty of this class, which calls this method again for the same instance without
        // end.
        const KxmPropertyValue* pzOwn = pInst->KxmPropertyContainer::OnGetProperty(iCode);
        // A marker ends the walk as a value does: if the base stores a name and this instance
        // cancels it, an instance derived from this one gets null too.
        if (pzOwn != nullptr)
            return st_IsCancelled(pzOwn) ? nullptr : pzOwn;
    }
    return nullptr;
}

const KxmPropertyValue* KxmOccInst::OnGetProperty(int32_t iCode) const
{
    return KXU_GUARD("KxmOccInst::OnGetProperty", [&] { return LookupInherited(iCode); });
}

bool KxmOccInst::OnRemoveProperty(int32_t iCode)
{
    return KXU_GUARD("KxmOccInst::OnRemoveProperty", [&] {
        // Covers a property already cancelled too: it reads as absent, so removing it again
        // returns false and writes nothing.
        if (!GetProperty(iCode, nullptr))
            return false;
        const bool bRemoved = KxmPropertyContainer::OnRemoveProperty(iCode);
        // Removing an own value can uncover the base's, and a merely inherited one has nothing
        // here to remove; both need a marker. An own value the base lacks is gone after the
        // removal and leaves none.
        if (!bRemoved || GetProperty(iCode, nullptr))
            CancelProperty(iCode);
        return true;
    });
}

bool KxmOccInst::IsCopiablePropertyFrom(const KxmPropertyKey& key, const KxmPropertyContainer* pzSourceContainer) const
{
    return KXU_GUARD("KxmOccInst::IsCopiablePropertyFrom", [&] {
        KXU_ASSERT(pzSourceContainer != NULL);
        if (pzSourceContainer->GetPropertyType(key).GetMajorType() == KXM_PROPTYPE_CANCELLED)
            return true;
        return KxmElement::IsCopiablePropertyFrom(key, pzSourceContainer);
    });
}

void KxmOccInst::OnPropertyModified(int32_t iCode)
{
    KXU_GUARD("KxmOccInst::OnPropertyModified", [&] {
        // This is how storing a value or a marker configures the path to the root without the
        // setters asking for it.
        Configure();
        KxmElement::OnPropertyModified(iCode);
    });
}

void KxmOccInst::CollectShownKeys(KxmPropertyKeySet* pzCollectedKeys) const
{
    KXU_ASSERT(pzCollectedKeys != NULL);
    CollectAllStoredPropertyKey(pzCollectedKeys);
    const KxmOccInst* pBase = st_RawBase(this);
    if (pBase != nullptr) {
        // Unconfigured bases are skipped, as they are expected to store nothing of their own. The
        // call below then repeats this method from the instance found, so keys cancelled there are
        // already gone.
        KxmSmartPtr<KxmOccInst> pzOriginal = pBase->GetOriginalConfiguredOccInst();
        KxmPropertyKeySet setBaseKeys;
        pzOriginal->OnCollectAllPropertyKey(&setBaseKeys);
        pzCollectedKeys->insert(setBaseKeys.begin(), setBaseKeys.end());
    }
    // Must follow the merge: filtering the own keys first would let the base bring a cancelled key
    // back.
    for (auto it = pzCollectedKeys->begin(); it != pzCollectedKeys->end();) {
        if (IsCancelledCode(GetMeaningCode(*it)))
            it = pzCollectedKeys->erase(it);
        else
            ++it;
    }
}

void KxmOccInst::OnCollectAllPropertyKey(KxmPropertyKeySet* pzCollectedKeys) const
{
    KXU_GUARD("KxmOccInst::OnCollectAllPropertyKey", [&] { CollectShownKeys(pzCollectedKeys); });
}

bool KxmOccInst::OnIsEmptyPropertyContainer() const
{
    return KXU_GUARD("KxmOccInst::OnIsEmptyPropertyContainer", [&] {
        const std::vector<KxmPropertyValue>& vzOwn = GetValueMapForMoxInternalUse();
        if (!vzOwn.empty()) {
            // A first value that is no marker is visible, which settles the question cheaply.
            // Behind a marker there may still be other own values or inherited ones, so the shown
            // keys are collected.
            if (vzOwn.front().GetPropertyMajorType() != KXM_PROPTYPE_CANCELLED)
                return false;
            KxmPropertyKeySet setKeys;
            CollectShownKeys(&setKeys);
            return setKeys.empty();
        }
        const KxmOccInst* pBase = st_RawBase(this);
        return pBase == nullptr ? true : pBase->OnIsEmptyPropertyContainer();
    });
}

// ---- Accessors ----

KxmSmartPtr<KxmOccTree> KxmOccInst::GetOwnerOccTree() const
{
    return KXU_GUARD("KxmOccInst::GetOwnerOccTree", [&] {
        KxmSmartPtr<KxmOccTreeScope> pzScope = m_zOwnerScopeRUH.GetPair();
        return pzScope.IsNull() ? KxmSmartPtr<KxmOccTree>() : pzScope->GetOccTree();
    });
}

KxmSmartPtr<KxmOccurrence> KxmOccInst::GetParentOccurrence() const
{
    return m_zParentOccurrenceRUH.GetPair();
}

KxmSmartPtr<KxmOccurrence> KxmOccInst::GetChildOccurrence() const
{
    return m_zChildOccurrenceRUH.GetPair();
}

KxmSmartPtr<KxmOccInst> KxmOccInst::GetBaseOccInst() const
{
    return m_zBaseRUH.GetPair();
}

// ---- Configuration ----

void KxmOccInst::Configure()
{
    KXU_GUARD("KxmOccInst::Configure", [&] {
        // A configured instance ends the climb, which assumes that the path above it is configured
        // as well.
        if (m_bConfigured)
            return;
        KxmSmartPtr<KxmOccurrence> pzParent = GetParentOccurrence();
        if (!pzParent.IsNull())
            pzParent->Configure();
        PrepareChange();
        m_bConfigured = true;
    });
}

void KxmOccInst::Unconfigure()
{
    KXU_GUARD("KxmOccInst::Unconfigure", [&] {
        KxmSmartPtr<KxmOccurrence> pzChild = GetChildOccurrence();
        if (!pzChild.IsNull())
            pzChild->Unconfigure();
        // Markers are cleared along with the values, so what they hid shows again. The flag is
        // cleared afterwards, so that nothing done while clearing can leave it set.
        ClearValueMap();
        PrepareChange();
        m_bConfigured = false;
    });
}

void KxmOccInst::Prune()
{
    KXU_GUARD("KxmOccInst::Prune", [&] {
        // Has to come before the deletion, which frees the link to the parent. Once configured,
        // the parent keeps its remaining children as its own instead of following its base.
        KxmSmartPtr<KxmOccurrence> pzParent = GetParentOccurrence();
        if (!pzParent.IsNull())
            pzParent->Configure();
        DeleteElement();
    });
}

int32_t KxmOccInst::CopyOccInstPropertiesFrom(const KxmSmartPtr<KxmOccInst>& pzOther)
{
    return KXU_GUARD("KxmOccInst::CopyOccInstPropertiesFrom", [&] {
        KXU_ASSERT(!pzOther.IsNull());
        const int32_t nCopied = CopyValueMapFrom(pzOther.Get());
        if (nCopied > 0)
            Configure();
        return nCopied;
    });
}

// ---- Cancelled properties ----

void KxmOccInst::CancelProperty(const KxmPropertyKey& key)
{
    KXU_GUARD("KxmOccInst::CancelProperty", [&] { SetProperty(key, KxmPropertyValue::MakeCancelled()); });
}

void KxmOccInst::CancelProperty(int32_t iCode)
{
    // The marker is stored whether or not something is inherited now, so it also hides a value the
    // base gets later.
    KXU_GUARD("KxmOccInst::CancelProperty", [&] { SetProperty(iCode, KxmPropertyValue::MakeCancelled()); });
}

bool KxmOccInst::IsCancelledCode(int32_t iCode) const
{
    return st_IsCancelled(GetStoredProperty(iCode));
}

bool KxmOccInst::IsCancelledProperty(const KxmPropertyKey& key) const
{
    return KXU_GUARD("KxmOccInst::IsCancelledProperty", [&] { return IsCancelledCode(GetMeaningCode(key)); });
}

bool KxmOccInst::IsCancelledProperty(int32_t iCode) const
{
    return KXU_GUARD("KxmOccInst::IsCancelledProperty", [&] { return IsCancelledCode(iCode); });
}

// ---- Chain of bases ----

KxmSmartPtr<KxmOccInst> KxmOccInst::GetOriginalOccInst() const
{
    return KXU_GUARD("KxmOccInst::GetOriginalOccInst", [&] {
        const KxmOccInst* pInst = this;
        while (const KxmOccInst* pBase = st_RawBase(pInst))
            pInst = pBase;
        return KxmSmartPtr<KxmOccInst>(const_cast<KxmOccInst*>(pInst));
    });
}

KxmSmartPtr<KxmOccInst> KxmOccInst::GetOriginalConfiguredOccInst() const
{
    return KXU_GUARD("KxmOccInst::GetOriginalConfiguredOccInst", [&] {
        const KxmOccInst* pInst = this;
        // If no instance on the chain is configured, the last one is returned all the same, so
        // callers must not take the result for configured.
        while (!pInst->m_bConfigured) {
            const KxmOccInst* pBase = st_RawBase(pInst);
            if (pBase == nullptr)
                break;
            pInst = pBase;
        }
        return KxmSmartPtr<KxmOccInst>(const_cast<KxmOccInst*>(pInst));
    });
}

void KxmOccInst::SetBaseInstanceForVuqInternalUse(const KxmSmartPtr<KxmOccInst>& pNewBaseInst)
{
    KXU_GUARD("KxmOccInst::SetBaseInstanceForVuqInternalUse", [&] {
        KXU_ASSERT(!pNewBaseInst.IsNull());
        // A chain of bases that comes back to this instance would make every
        // inherited lookup run for ever.
        KXU_ASSERT(!st_IsInBaseChain(pNewBaseInst.Get(), this));
        // The ring's reference moves with the hook: the instance is never
        // left unheld in between.
        pNewBaseInst->m_zDerivedList.Insert(nullptr, &m_zBaseRUH);
    });
}

} // namespace mox
