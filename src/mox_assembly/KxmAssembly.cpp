/*
 * Keeps the links between assemblies and the instances they contain or are placed by, and mirrors
 * them into the occurrence tree. Adding an instance links its hook into one of the two lists,
 * tells the plug-in, and builds the mirror when the plug-in is enabled; a failure after the link
 * is undone. Removing an instance tells the plug-in, deletes the mirror and cuts the link, in an
 * order that differs between the child and the parent side. Pairings are generic relations found
 * by meaning code, with the occurrence as master and the assembly as slave. While an instance is
 * mirrored, its property values live on the paired occurrence instance.
 */
#include "mox_assembly/KxmAssembly.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssemblyLinkUndo.h"
#include "mox_assembly/KxmAssemblyPair.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <utility>
#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmAssembly, KxmElement)

namespace {

// Key of the name on the component behind the pair occurrence; the assembly itself stores no name.
const char* const s_acName = "$Name";

} // namespace

KxmAssembly::KxmAssembly() : m_zChildAsmInstList(this), m_zParentAsmInstList(this) {}

// Members are destroyed in reverse order of declaration, so reordering the two lists in the header
// would change which one lets go first.
KxmAssembly::~KxmAssembly() = default;

// ---- Element overrides ----

void KxmAssembly::OnFinalize()
{
    KXU_GUARD("KxmAssembly::OnFinalize", [&] {
        KxmElement::OnFinalize();
        // Unlinking goes through the Remove methods, so the plug-in is told and mirrors are
        // deleted, neither of which happens in the destructor.
        RemoveAllChildAsmInst();
        RemoveAllParentAsmInst();
    });
}

void KxmAssembly::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmAssembly::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        // The two lists are written and read by the same calls, so swapping them would make
        // existing archives unreadable.
        m_zChildAsmInstList.Serialize(ar);
        m_zParentAsmInstList.Serialize(ar);
    });
}

void KxmAssembly::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmAssembly::OnPostSerialize", [&] {
        KxmElement::OnPostSerialize(ar);
        // Reading restores the pairing without going through SetPairOccurrence, so the plug-in is
        // told here. An assembly that was loaded unpaired causes no call, whereas
        // SetPairOccurrence also reports a null occurrence.
        KxmSmartPtr<KxmOccurrence> pzOccurrence = GetPairOccurrence();
        if (!pzOccurrence.IsNull())
            GetObjectPlugin()->OnSetPairOccurrence(pzOccurrence, this);
    });
}

bool KxmAssembly::IsDeletedObject() const
{
    // A constant answer: OnDeleteElement does not change it.
    return false;
}

uint8_t KxmAssembly::GetObjectTypeCode() const
{
    return 16;
}

KxmSmartPtr<KxmElementOwnerScope> KxmAssembly::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmAssembly::GetElementOwnerScope", [&] {
        // Without a relation list there is no pair, and no session is needed.
        if (GetGenericRUHListPointer() == nullptr)
            return KxmSmartPtr<KxmElementOwnerScope>();
        KxmSmartPtr<KxmOccurrence> pzOccurrence = GetPairOccurrence();
        return pzOccurrence.IsNull() ? KxmSmartPtr<KxmElementOwnerScope>() : pzOccurrence->GetElementOwnerScope();
    });
}

void KxmAssembly::OnDeleteElement()
{
    KXU_GUARD("KxmAssembly::OnDeleteElement", [&] {
        KxmElement::OnDeleteElement();
        // This assembly's own pairing is already gone here. The mirrors can still be deleted,
        // because DeleteOccurrenceInstanceForVuqInternalUse finds them through each instance's
        // pairing and not through the assembly's.
        RemoveAllParentAsmInst();
    });
}

// ---- Child and parent instances ----

void KxmAssembly::AddChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst)
{
    const char* const acName = "KxmAssembly::AddChildAsmInst";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(!pzChildAsmInst.IsNull());
        // The link runs through the single parent hook inside the instance, so an instance sits in
        // at most one child list and inserting it here takes it out of another.
        KxmParentAssemblyHook& zHook = pzChildAsmInst->GetParentAssemblyHookForMoxInternalUse();
        // Must be taken before the insertion: it remembers where the hook was, which is where a
        // failed follow-up puts it back.
        KxmHookPlace<KxmParentAssemblyHook> zPlace(zHook);
        m_zChildAsmInstList.Insert(nullptr, &zHook);
        KxmObjectPlugin* pPlugin = GetObjectPlugin();
        // A failed mirror must not leave the instance linked but unmirrored.
        MogFollowUpOrUndoLink(
            acName, zPlace, m_zChildAsmInstList, KXM_NOTICE_BEFORE_UNLINK,
            [&] {
                // The plug-in hears of the link before it is asked whether sync is on, so a
                // disabled plug-in still gets the notice but no mirror is built.
                pPlugin->OnPostAddChildAsmInst(pzChildAsmInst.Get(), this);
                if (pPlugin->IsEnabled())
                    CreateOccurrenceInstanceForVuqInternalUse(pzChildAsmInst);
            },
            [&] { pPlugin->OnPreRemoveChildAsmInst(pzChildAsmInst.Get(), this); });
    });
}

void KxmAssembly::AddParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst)
{
    const char* const acName = "KxmAssembly::AddParentAsmInst";
    KXU_GUARD(acName, [&] {
        // A null instance is refused by the list ("pzPairRUH != NULL").
        if (pzParentAsmInst.IsNull()) {
            m_zParentAsmInstList.Insert(nullptr, nullptr);
            return;
        }
        KxmChildAssemblyHook& zHook = pzParentAsmInst->GetChildAssemblyHookForMoxInternalUse();
        KxmHookPlace<KxmChildAssemblyHook> zPlace(zHook);
        // An undone link lets go of the instance's reference on this assembly.
        const KxmSmartPtr<KxmAssembly> pzSelf(this);
        m_zParentAsmInstList.Insert(nullptr, &zHook);
        KxmObjectPlugin* pPlugin = GetObjectPlugin();
        // On this side the undo notice comes after the unlink, matching RemoveParentAsmInst, where
        // the plug-in is also told once the link is cut. The child side does the opposite in both
        // places.
        MogFollowUpOrUndoLink(
            acName, zPlace, m_zParentAsmInstList, KXM_NOTICE_AFTER_UNLINK,
            [&] {
                // If the instance has no parent assembly yet, the mirror call returns without
                // doing anything. The later AddChildAsmInst on the parent then builds the mirror,
                // so the two ends may be linked in either order.
                pPlugin->OnPostAddParentAsmInst(this, pzParentAsmInst.Get());
                if (pPlugin->IsEnabled())
                    CreateOccurrenceInstanceForVuqInternalUse(pzParentAsmInst);
            },
            [&] { pPlugin->OnPostRemoveParentAsmInst(this, pzParentAsmInst.Get()); });
    });
}

bool KxmAssembly::IsSetChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst) const
{
    return KXU_GUARD("KxmAssembly::IsSetChildAsmInst", [&] {
        KXU_ASSERT(!pzChildAsmInst.IsNull());
        // Membership is read from the instance's hook, which points back to the list that holds
        // it, so the list is not walked.
        return pzChildAsmInst->GetParentAssemblyHookForMoxInternalUse().GetPairRUH() == &m_zChildAsmInstList;
    });
}

bool KxmAssembly::IsSetParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst) const
{
    return KXU_GUARD("KxmAssembly::IsSetParentAsmInst", [&] {
        KXU_ASSERT(!pzParentAsmInst.IsNull());
        return pzParentAsmInst->GetChildAssemblyHookForMoxInternalUse().GetPairRUH() == &m_zParentAsmInstList;
    });
}

void KxmAssembly::RemoveChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst)
{
    KXU_GUARD("KxmAssembly::RemoveChildAsmInst", [&] {
        // An instance linked elsewhere is ignored without a notice, but a null one throws from the
        // assertion in IsSetChildAsmInst.
        if (!IsSetChildAsmInst(pzChildAsmInst))
            return;
        KxmObjectPlugin* pPlugin = GetObjectPlugin();
        // The plug-in is told and the mirror deleted while the link still stands, so both can
        // still reach the parent through the instance.
        pPlugin->OnPreRemoveChildAsmInst(pzChildAsmInst.Get(), this);
        if (pPlugin->IsEnabled())
            DeleteOccurrenceInstanceForVuqInternalUse(pzChildAsmInst);
        // The list's reference on the instance goes last.
        pzChildAsmInst->GetParentAssemblyHookForMoxInternalUse().Detach(true);
    });
}

void KxmAssembly::RemoveParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst)
{
    KXU_GUARD("KxmAssembly::RemoveParentAsmInst", [&] {
        if (!IsSetParentAsmInst(pzParentAsmInst))
            return;
        // The instance's reference on this assembly goes with the link; keep
        // the assembly alive for the hook that follows.
        const KxmSmartPtr<KxmAssembly> pzSelf(this);
        // The link goes before the mirror. That works because deleting a mirror needs only the
        // instance's pairing, while creating one needs the links on both ends.
        pzParentAsmInst->GetChildAssemblyHookForMoxInternalUse().Detach(true);
        KxmObjectPlugin* pPlugin = GetObjectPlugin();
        pPlugin->OnPostRemoveParentAsmInst(this, pzParentAsmInst.Get());
        if (pPlugin->IsEnabled())
            DeleteOccurrenceInstanceForVuqInternalUse(pzParentAsmInst);
    });
}

void KxmAssembly::RemoveAllChildAsmInst()
{
    KXU_GUARD("KxmAssembly::RemoveAllChildAsmInst", [&] {
        // A snapshot: each removal changes the list.
        for (const KxmSmartPtr<KxmAsmInst>& pzAsmInst : m_zChildAsmInstList.CollectMembers())
            RemoveChildAsmInst(pzAsmInst);
    });
}

void KxmAssembly::RemoveAllParentAsmInst()
{
    KXU_GUARD("KxmAssembly::RemoveAllParentAsmInst", [&] {
        // Every removal may drop a reference on this assembly. The guard inside
        // RemoveParentAsmInst covers one removal only, so this one keeps the object alive until
        // the loop has ended.
        const KxmSmartPtr<KxmAssembly> pzSelf(this);
        for (const KxmSmartPtr<KxmAsmInst>& pzAsmInst : m_zParentAsmInstList.CollectMembers())
            RemoveParentAsmInst(pzAsmInst);
    });
}

std::vector<KxmSmartPtr<KxmAsmInst>> KxmAssembly::GetChildAsmInstList() const
{
    return KXU_GUARD("KxmAssembly::GetChildAsmInstList", [&] { return m_zChildAsmInstList.CollectMembers(); });
}

std::vector<KxmSmartPtr<KxmAsmInst>> KxmAssembly::GetParentAsmInstList() const
{
    return KXU_GUARD("KxmAssembly::GetParentAsmInstList", [&] { return m_zParentAsmInstList.CollectMembers(); });
}

// ---- Pairing ----

KxmSmartPtr<KxmOccurrence> KxmAssembly::GetPairOccurrence() const
{
    return KXU_GUARD("KxmAssembly::GetPairOccurrence", [&] {
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*this, KXM_PAIR_OCCURRENCE_ASSEMBLY);
        // The occurrence is the master of the pair, so masters are counted here;
        // MogGetKxmAssemblyRelatedToOccurrence counts slaves from the other end.
        const int32_t nOccurrence = GetGruhListSize(iCode, false, true);
        KXU_ASSERT(nOccurrence < 2);
        KxmSmartPtr<KxmOccurrence> pzOccurrence;
        if (nOccurrence == 1)
            MogGetFirstPairMaster(*this, iCode).DynamicCast(pzOccurrence);
        return pzOccurrence;
    });
}

void KxmAssembly::SetPairOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence)
{
    KXU_GUARD("KxmAssembly::SetPairOccurrence", [&] {
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*this, KXM_PAIR_OCCURRENCE_ASSEMBLY);
        const int32_t nOccurrence = GetGruhListSize(iCode, false, true);
        KXU_ASSERT(nOccurrence < 2);
        const KxmSmartPtr<KxmElement> pzSelf(this);
        // The old pair is dropped before the new one is added. Going from one occurrence to
        // another takes the count from 1 to 0 and back to 1; without the removal it would reach 2
        // and the next GetPairOccurrence would throw.
        if (nOccurrence == 1) {
            KxmSmartPtr<KxmElement> pzOld = MogGetFirstPairMaster(*this, iCode);
            if (!pzOld.IsNull())
                pzOld->RemoveGruhPair(pzSelf, iCode);
        }
        if (!pzOccurrence.IsNull())
            pzOccurrence->AddGruhPair(pzSelf, iCode, 0, false);
        GetObjectPlugin()->OnSetPairOccurrence(pzOccurrence, this);
    });
}

KxmSmartPtr<KxmComponent> KxmAssembly::GetAssemblyComponent() const
{
    return KXU_GUARD("KxmAssembly::GetAssemblyComponent", [&] {
        KxmSmartPtr<KxmOccurrence> pzOccurrence = GetPairOccurrence();
        return pzOccurrence.IsNull() ? KxmSmartPtr<KxmComponent>() : pzOccurrence->GetOriginalComponent();
    });
}

bool KxmAssembly::GetAssemblyName(std::string& strName) const
{
    return KXU_GUARD("KxmAssembly::GetAssemblyName", [&] {
        KxmSmartPtr<KxmComponent> pzComponent = GetAssemblyComponent();
        // An unpaired assembly has no component to ask, so this throws instead of returning false.
        KXU_ASSERT(!pzComponent.IsNull());
        return pzComponent->GetTextProperty(s_acName, &strName);
    });
}

void KxmAssembly::SetAssemblyName(const std::string& strName)
{
    KXU_GUARD("KxmAssembly::SetAssemblyName", [&] {
        KxmSmartPtr<KxmComponent> pzComponent = GetAssemblyComponent();
        KXU_ASSERT(!pzComponent.IsNull());
        if (strName.empty())
            pzComponent->OnRemovePropertyForVuqInternalUse(s_acName);
        else
            pzComponent->SetTextProperty(s_acName, strName);
    });
}

// ---- Mirroring ----

void KxmAssembly::CreateOccurrenceInstanceForVuqInternalUse(const KxmSmartPtr<KxmAsmInst>& pzAsmInst)
{
    KXU_GUARD("KxmAssembly::CreateOccurrenceInstanceForVuqInternalUse", [&] {
        KXU_ASSERT(!pzAsmInst.IsNull());
        const KxmSmartPtr<KxmAssembly> pzParentAssembly = pzAsmInst->GetParentAssembly();
        const KxmSmartPtr<KxmAssembly> pzChildAssembly = pzAsmInst->GetChildAssembly();
        const KxmSmartPtr<KxmBody> pzBody = pzAsmInst->GetBody();
        // Half-built structure: the other side mirrors it once it is complete.
        if (pzParentAssembly.IsNull() || (pzChildAssembly.IsNull() && pzBody.IsNull()))
            return;
        const KxmSmartPtr<KxmOccInst> pzOccInst = pzAsmInst->GetPairOccInst();
        // An instance has at most one mirror. The steps up to here only read, so a throw from
        // these checks leaves the tree and the instance's values as they were.
        KXU_ASSERT(pzOccInst.IsNull());
        const KxmSmartPtr<KxmOccurrence> pzParentOcc = pzParentAssembly->GetPairOccurrence();
        KxmSmartPtr<KxmOccurrence> pzChildOcc;
        if (!pzChildAssembly.IsNull()) {
            // An instance places either an assembly or a body, never both.
            KXU_ASSERT(pzBody.IsNull());
            pzChildOcc = pzChildAssembly->GetPairOccurrence();
        } else {
            pzChildOcc = pzBody->GetPairOccurrence();
        }
        KXU_ASSERT(!pzParentOcc.IsNull());
        KXU_ASSERT(!pzChildOcc.IsNull());
        // The mirror is a new occurrence made from the tree of the child's original, not the
        // paired occurrence itself. Two instances of one body therefore get two occurrence
        // instances, and the original of each child occurrence leads back to the same body.
        const KxmSmartPtr<KxmOccTree> pzSubTree = pzChildOcc->GetOriginalOccurrence()->GetOwnerOccTree();
        const KxmSmartPtr<KxmOccInst> pzNewOccInst = pzParentOcc->AddChildOccurrenceFromOccTree(pzSubTree);
        // A mirror that fails half-way is taken down again: the instance keeps
        // its values and stays unpaired, and the tree loses the new instance.
        // A copied value does not keep its meaning code: keep both.
        std::vector<std::pair<int32_t, KxmPropertyValue>> vzValues;
        for (const KxmPropertyValue& zValue : pzAsmInst->GetValueMapForMoxInternalUse())
            vzValues.emplace_back(zValue.GetMeaningCode(), zValue);
        // Tells the handler how far the move got. While copying, the instance still has its values
        // and no pairing was tried, so only the new tree parts need deleting. From pairing on, the
        // values are gone from the instance and must come back from vzValues.
        enum { ST_COPYING, ST_PAIRING } eStage = ST_COPYING;
        try {
            // From now on the occurrence instance carries the instance's values.
            pzNewOccInst->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzAsmInst));
            // Cleared only after the copy succeeded, so a failed copy leaves the originals in
            // place.
            pzAsmInst->ClearValueMap();
            eStage = ST_PAIRING;
            pzAsmInst->SetPairOccInst(pzNewOccInst);
            // A pairing that the plug-in refuses would leave the values nowhere.
            KXU_ASSERT(pzAsmInst->GetPairOccInst() == pzNewOccInst);
        } catch (...) {
            KXU_GUARD_RC("KxmAssembly::CreateOccurrenceInstanceForVuqInternalUse", false, [&] {
                // The child occurrence is reached through the occurrence instance, so it is
                // fetched and deleted first.
                const KxmSmartPtr<KxmOccurrence> pzNewChild = pzNewOccInst->GetChildOccurrence();
                if (!pzNewChild.IsNull())
                    pzNewChild->DeleteElement();
                // Deleting drops the pairing with it.
                pzNewOccInst->DeleteElement();
                if (eStage == ST_PAIRING) {
                    // Starts from an empty map, so that only the saved values remain on the
                    // instance.
                    pzAsmInst->ClearValueMap();
                    for (const auto& zValue : vzValues)
                        pzAsmInst->SetProperty(zValue.first, zValue.second);
                    // The plug-in may have heard of the pairing; it hears of its end too.
                    pzAsmInst->SetPairOccInst(KxmSmartPtr<KxmOccInst>());
                }
                return true;
            });
            // Passes on the original failure, which lets the Add methods take back the link they
            // made.
            throw;
        }
    });
}

void KxmAssembly::DeleteOccurrenceInstanceForVuqInternalUse(const KxmSmartPtr<KxmAsmInst>& pzAsmInst)
{
    KXU_GUARD("KxmAssembly::DeleteOccurrenceInstanceForVuqInternalUse", [&] {
        KXU_ASSERT(!pzAsmInst.IsNull());
        const KxmSmartPtr<KxmOccInst> pzOccInst = pzAsmInst->GetPairOccInst();
        // Nothing to take down for an instance that was never mirrored or has already lost its
        // mirror, so a repeated call does nothing.
        if (pzOccInst.IsNull())
            return;
        // Must come before the deletion: the mirror has carried the values since the instance's
        // own map was cleared, and without this copy the placement and name would be lost with it.
        pzAsmInst->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzOccInst));
        const KxmSmartPtr<KxmOccurrence> pzChildOcc = pzOccInst->GetChildOccurrence();
        if (!pzChildOcc.IsNull())
            pzChildOcc->DeleteElement();
        pzOccInst->DeleteElement();
        // Deleting the occurrence instance already dropped the relation; this call tells the
        // plug-in that the pairing has ended.
        pzAsmInst->SetPairOccInst(KxmSmartPtr<KxmOccInst>());
    });
}

// ---- Look-up from the occurrence model ----

KxmSmartPtr<KxmAssembly> MogGetKxmAssemblyRelatedToOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence)
{
    return KXU_GUARD("MogGetKxmAssemblyRelatedToOccurrence", [&] {
        KxmSmartPtr<KxmAssembly> pzAssembly;
        if (pzOccurrence.IsNull())
            return pzAssembly;
        // Only the given occurrence is examined. For an occurrence that mirroring placed under a
        // parent, pass its original, since that is the one holding the pair.
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*pzOccurrence, KXM_PAIR_OCCURRENCE_ASSEMBLY);
        const int32_t nAssembly = pzOccurrence->GetGruhListSize(iCode, true, false);
        KXU_ASSERT(nAssembly < 2);
        // No pair is a normal result and returns null; only a second one is an error, caught by
        // the assertion above.
        if (nAssembly == 1)
            MogGetFirstPairSlave(*pzOccurrence, iCode).DynamicCast(pzAssembly);
        return pzAssembly;
    });
}

} // namespace mox
