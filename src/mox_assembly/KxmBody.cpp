#include "mox_assembly/KxmBody.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmAssemblyLinkUndo.h"
#include "mox_assembly/KxmAssemblyPair.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBody, KxmElement)

namespace {

const char* const s_acName = "$Name";

// The component that owns the body's comp rep, with the two checks of the
// name accessors.
KxmSmartPtr<KxmComponent> st_GetNameComponent(const KxmBody& zBody)
{
    const KxmSmartPtr<KxmCompRep> pzCompRep = zBody.GetPairCompRep();
    KXU_ASSERT(!pzCompRep.IsNull());
    KxmSmartPtr<KxmComponent> pzComponent = pzCompRep->GetOwnerComponent();
    KXU_ASSERT(!pzComponent.IsNull());
    return pzComponent;
}

} // namespace

KxmBody::KxmBody() : m_zAsmInstList(this) {}

KxmBody::~KxmBody() = default;

// ---- Element overrides ----

void KxmBody::OnFinalize()
{
    KXU_GUARD("KxmBody::OnFinalize", [&] {
        KxmElement::OnFinalize();
        RemoveAllAsmInst();
    });
}

void KxmBody::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBody::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zAsmInstList.Serialize(ar);
    });
}

void KxmBody::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmBody::OnPostSerialize", [&] {
        KxmElement::OnPostSerialize(ar);
        KxmSmartPtr<KxmCompRep> pzCompRep = GetPairCompRep();
        if (!pzCompRep.IsNull())
            GetObjectPlugin()->OnSetPairCompRep(pzCompRep, this);
    });
}

bool KxmBody::IsDeletedObject() const
{
    return false;
}

uint8_t KxmBody::GetObjectTypeCode() const
{
    return 10;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBody::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBody::GetElementOwnerScope", [&] {
        if (GetGenericRUHListPointer() == nullptr)
            return KxmSmartPtr<KxmElementOwnerScope>();
        KxmSmartPtr<KxmCompRep> pzCompRep = GetPairCompRep();
        return pzCompRep.IsNull() ? KxmSmartPtr<KxmElementOwnerScope>() : pzCompRep->GetElementOwnerScope();
    });
}

void KxmBody::OnDeleteElement()
{
    KXU_GUARD("KxmBody::OnDeleteElement", [&] {
        KxmElement::OnDeleteElement();
        RemoveAllAsmInst();
    });
}

// ---- Instances ----

void KxmBody::AddAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst)
{
    const char* const acName = "KxmBody::AddAsmInst";
    KXU_GUARD(acName, [&] {
        // A null instance is refused by the list ("pzPairRUH != NULL").
        if (pzAsmInst.IsNull()) {
            m_zAsmInstList.Insert(nullptr, nullptr);
            return;
        }
        KxmBodyHook& zHook = pzAsmInst->GetBodyHookForMoxInternalUse();
        KxmHookPlace<KxmBodyHook> zPlace(zHook);
        // An undone link lets go of the instance's reference on this body.
        const KxmSmartPtr<KxmBody> pzSelf(this);
        m_zAsmInstList.Insert(nullptr, &zHook);
        KxmObjectPlugin* pPlugin = GetObjectPlugin();
        // A failed mirror must not leave the instance linked but unmirrored;
        // the plug-in hears of the undone link as of a removal.
        MogFollowUpOrUndoLink(
            acName, zPlace, m_zAsmInstList, KXM_NOTICE_BEFORE_UNLINK,
            [&] {
                pPlugin->OnPostAttachBodyToAsmInst(this, pzAsmInst.Get());
                if (pPlugin->IsEnabled())
                    KxmAssembly::CreateOccurrenceInstanceForVuqInternalUse(pzAsmInst);
            },
            [&] { pPlugin->OnPreDetachBodyFromAsmInst(this, pzAsmInst.Get()); });
    });
}

bool KxmBody::IsSetAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst) const
{
    return KXU_GUARD("KxmBody::IsSetAsmInst", [&] {
        KXU_ASSERT(!pzAsmInst.IsNull());
        return pzAsmInst->GetBodyHookForMoxInternalUse().GetPairRUH() == &m_zAsmInstList;
    });
}

void KxmBody::RemoveAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst)
{
    KXU_GUARD("KxmBody::RemoveAsmInst", [&] {
        if (!IsSetAsmInst(pzAsmInst))
            return;
        // The instance's reference on this body goes with the link.
        const KxmSmartPtr<KxmBody> pzSelf(this);
        KxmObjectPlugin* pPlugin = GetObjectPlugin();
        pPlugin->OnPreDetachBodyFromAsmInst(this, pzAsmInst.Get());
        if (pPlugin->IsEnabled())
            KxmAssembly::DeleteOccurrenceInstanceForVuqInternalUse(pzAsmInst);
        pzAsmInst->GetBodyHookForMoxInternalUse().Detach(true);
    });
}

void KxmBody::RemoveAllAsmInst()
{
    KXU_GUARD("KxmBody::RemoveAllAsmInst", [&] {
        const KxmSmartPtr<KxmBody> pzSelf(this);
        for (const KxmSmartPtr<KxmAsmInst>& pzAsmInst : m_zAsmInstList.CollectMembers())
            RemoveAsmInst(pzAsmInst);
    });
}

std::vector<KxmSmartPtr<KxmAsmInst>> KxmBody::GetAsmInstList() const
{
    return KXU_GUARD("KxmBody::GetAsmInstList", [&] { return m_zAsmInstList.CollectMembers(); });
}

// ---- Pairing ----

KxmSmartPtr<KxmCompRep> KxmBody::GetPairCompRep() const
{
    return KXU_GUARD("KxmBody::GetPairCompRep", [&] {
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*this, KXM_PAIR_COMPREP_BODY);
        const int32_t nCompRep = GetGruhListSize(iCode, false, true);
        KXU_ASSERT(nCompRep < 2);
        KxmSmartPtr<KxmCompRep> pzCompRep;
        if (nCompRep == 1)
            MogGetFirstPairMaster(*this, iCode).DynamicCast(pzCompRep);
        return pzCompRep;
    });
}

void KxmBody::SetPairCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    KXU_GUARD("KxmBody::SetPairCompRep", [&] {
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*this, KXM_PAIR_COMPREP_BODY);
        const int32_t nCompRep = GetGruhListSize(iCode, false, true);
        KXU_ASSERT(nCompRep < 2);
        const KxmSmartPtr<KxmElement> pzSelf(this);
        if (nCompRep == 1) {
            KxmSmartPtr<KxmElement> pzOld = MogGetFirstPairMaster(*this, iCode);
            if (!pzOld.IsNull())
                pzOld->RemoveGruhPair(pzSelf, iCode);
        }
        if (!pzCompRep.IsNull())
            pzCompRep->AddGruhPair(pzSelf, iCode, 0, false);
        GetObjectPlugin()->OnSetPairCompRep(pzCompRep, this);
    });
}

KxmSmartPtr<KxmOccurrence> KxmBody::GetPairOccurrence() const
{
    return KXU_GUARD("KxmBody::GetPairOccurrence", [&] {
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*this, KXM_PAIR_OCCTREE_BODY);
        const int32_t nOccTree = GetGruhListSize(iCode, false, true);
        KXU_ASSERT(nOccTree < 2);
        KxmSmartPtr<KxmOccTree> pzOccTree;
        if (nOccTree == 1)
            MogGetFirstPairMaster(*this, iCode).DynamicCast(pzOccTree);
        return pzOccTree.IsNull() ? KxmSmartPtr<KxmOccurrence>() : pzOccTree->GetRootOccurrence();
    });
}

void KxmBody::SetPairOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence)
{
    KXU_GUARD("KxmBody::SetPairOccurrence", [&] {
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*this, KXM_PAIR_OCCTREE_BODY);
        const int32_t nOccTree = GetGruhListSize(iCode, false, true);
        KXU_ASSERT(nOccTree < 2);
        const KxmSmartPtr<KxmElement> pzSelf(this);
        if (nOccTree == 1) {
            KxmSmartPtr<KxmElement> pzOld = MogGetFirstPairMaster(*this, iCode);
            if (!pzOld.IsNull())
                pzOld->RemoveGruhPair(pzSelf, iCode);
        }
        if (!pzOccurrence.IsNull()) {
            const KxmSmartPtr<KxmOccTree> pzOccTree = pzOccurrence->GetOwnerOccTree();
            KXU_ASSERT(!pzOccTree.IsNull());
            pzOccTree->AddGruhPair(pzSelf, iCode, 0, false);
        }
    });
}

bool KxmBody::GetBodyName(std::string& strName) const
{
    return KXU_GUARD("KxmBody::GetBodyName",
                     [&] { return st_GetNameComponent(*this)->GetTextProperty(s_acName, &strName); });
}

void KxmBody::SetBodyName(const std::string& strName)
{
    KXU_GUARD("KxmBody::SetBodyName", [&] {
        const KxmSmartPtr<KxmComponent> pzComponent = st_GetNameComponent(*this);
        if (strName.empty())
            pzComponent->OnRemovePropertyForVuqInternalUse(s_acName);
        else
            pzComponent->SetTextProperty(s_acName, strName);
    });
}

// ---- Look-ups from the occurrence model ----

namespace {

KxmSmartPtr<KxmBody> st_GetRelatedBody(const KxmElement& zMaster, int32_t iCode)
{
    const int32_t nBody = zMaster.GetGruhListSize(iCode, true, false);
    KXU_ASSERT(nBody < 2);
    KxmSmartPtr<KxmBody> pzBody;
    if (nBody == 1)
        MogGetFirstPairSlave(zMaster, iCode).DynamicCast(pzBody);
    return pzBody;
}

} // namespace

KxmSmartPtr<KxmBody> MogGetKxmBodyRelatedToCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD("MogGetKxmBodyRelatedToCompRep", [&] {
        if (pzCompRep.IsNull())
            return KxmSmartPtr<KxmBody>();
        return st_GetRelatedBody(*pzCompRep, MogGetAssemblyPairMeaningCode(*pzCompRep, KXM_PAIR_COMPREP_BODY));
    });
}

KxmSmartPtr<KxmBody> MogGetKxmBodyRelatedToOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence)
{
    return KXU_GUARD("MogGetKxmBodyRelatedToOccurrence", [&] {
        if (pzOccurrence.IsNull())
            return KxmSmartPtr<KxmBody>();
        const int32_t iCode = MogGetAssemblyPairMeaningCode(*pzOccurrence, KXM_PAIR_OCCTREE_BODY);
        const KxmSmartPtr<KxmOccTree> pzOccTree = pzOccurrence->GetOwnerOccTree();
        if (pzOccTree.IsNull())
            return KxmSmartPtr<KxmBody>();
        return st_GetRelatedBody(*pzOccTree, iCode);
    });
}

} // namespace mox
