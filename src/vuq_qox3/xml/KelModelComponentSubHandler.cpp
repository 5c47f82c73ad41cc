#include "vuq_qox3/xml/KelModelComponentSubHandler.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

namespace mox {

namespace {

bool st_HasLivingElement(const KxmSmartPtr<KxmElementAlias>& pzAlias)
{
    std::vector<KxmSmartPtr<KxmElement>> vpzElements;
    pzAlias->Resolve(&vpzElements);
    for (const KxmSmartPtr<KxmElement>& pzElement : vpzElements) {
        if (!pzElement.IsNull() && !pzElement->IsDeletedObject())
            return true;
    }
    return false;
}

} // namespace

KelModelComponentSubHandler::KelModelComponentSubHandler(KelQox3XmlReader* pzReader)
    : KelComponentSubHandler(pzReader)
{
}

KelModelComponentSubHandler::~KelModelComponentSubHandler() = default;

KxmModelSessionPtr KelModelComponentSubHandler::GetModel() const
{
    return KXU_GUARD("KelModelComponentSubHandler::GetModel", [&] {
        KXU_ASSERT(!GetComponent().IsNull());
        return GetComponent()->GetModelSession();
    });
}

bool KelModelComponentSubHandler::IsLessMemoryMode() const
{
    return GetReader()->GetCompRepReadingStrategy()->IsLessMemoryMode();
}

void KelModelComponentSubHandler::StartHandler()
{
    KXU_GUARD("KelModelComponentSubHandler::StartHandler", [&] {
        const KxmModelSessionPtr pzSession = GetModel();
        KXU_ASSERT(!pzSession.IsNull());
        const KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        m_pzModelCurrentOccTree = pzModel->GetCurrentOccTree();
        m_pzLastOccTree = nullptr;
        m_vpzSavedAlias.clear();
        // The document's alias indices are read into an empty list; the
        // component's own aliases come back, renumbered, at the end.
        if (IsLessMemoryMode())
            GetComponent()->GetComponentScope()->RefreshElementAliasListForVuqInternalUse(&m_vpzSavedAlias);
        KelComponentSubHandler::StartHandler();
    });
}

void KelModelComponentSubHandler::EndOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree)
{
    m_pzLastOccTree = pzOccTree;
}

void KelModelComponentSubHandler::ExecPostProcess()
{
    KXU_GUARD("KelModelComponentSubHandler::ExecPostProcess", [&] {
        KelComponentSubHandler::ExecPostProcess();
        // Our writer writes a model without trees without "OccTree": then
        // there is nothing to merge, and the model keeps what it has.
        if (!m_pzLastOccTree.IsNull()) {
            KXU_ASSERT(!m_pzModelCurrentOccTree.IsNull());
            MergeModelOccTree();
        }
        m_pzModelCurrentOccTree = nullptr;
        m_pzLastOccTree = nullptr;
        if (IsLessMemoryMode()) {
            RestoreElementAliases();
            m_vpzSavedAlias.clear();
        }
    });
}

void KelModelComponentSubHandler::MergeModelOccTree()
{
    KXU_GUARD("KelModelComponentSubHandler::MergeModelOccTree", [&] {
        KXU_ASSERT(!m_pzLastOccTree.IsNull());
        KXU_ASSERT(!m_pzModelCurrentOccTree.IsNull());
        const KxmSmartPtr<KxmModel> pzModel = GetModel()->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        KxmSmartPtr<KxmOccTree> pzReadTree = m_pzLastOccTree;
        if (IsLessMemoryMode()) {
            const KxmSmartPtr<KxmOccurrence> pzRoot = pzReadTree->GetRootOccurrence();
            for (const KxmSmartPtr<KxmOccInst>& pzInst : pzRoot->GetChildOccInstList()) {
                if (pzInst.IsNull())
                    continue;
                const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
                if (pzChild.IsNull())
                    continue;
                const KxmSmartPtr<KxmOccurrence> pzBase = pzChild->GetBaseOccurrence();
                if (pzBase.IsNull())
                    continue;
                const KxmSmartPtr<KxmOccTree> pzAttached = pzBase->GetOwnerOccTree();
                if (!pzAttached.IsNull())
                    pzModel->AddAttachOccTreeData(pzAttached, pzInst);
            }
            m_pzModelCurrentOccTree->MergeOccTreeWith(&pzReadTree);
        } else {
            KxmSmartPtr<KxmOccTree> pzFormer = m_pzModelCurrentOccTree;
            pzReadTree->MergeOccTreeWith(&pzFormer);
            pzModel->SetCurrentOccTree(pzReadTree);
            pzModel->RecreateAttachOccTreeDataForVuqInternalUse();
        }
    });
}

void KelModelComponentSubHandler::RestoreElementAliases()
{
    KXU_GUARD("KelModelComponentSubHandler::RestoreElementAliases", [&] {
        const KxmSmartPtr<KxmComponentScope> pzScope = GetComponent()->GetComponentScope();
        std::vector<KxmSmartPtr<KxmElementAlias>> vpzReadAlias;
        pzScope->RefreshElementAliasListForVuqInternalUse(&vpzReadAlias);
        // An alias whose elements all went with the merge (the read tree's
        // comp rep taken into the model's) would only use up an index: the
        // next write would then number the model's aliases differently from
        // the document they came from.
        std::vector<KxmSmartPtr<KxmElementAlias>> vpzDead;
        const auto fnLiving = [&](const std::vector<KxmSmartPtr<KxmElementAlias>>& vpzList) {
            std::vector<KxmSmartPtr<KxmElementAlias>> vpzLiving;
            for (const KxmSmartPtr<KxmElementAlias>& pzAlias : vpzList) {
                if (pzAlias.IsNull())
                    continue;
                if (st_HasLivingElement(pzAlias))
                    vpzLiving.push_back(pzAlias);
                else
                    vpzDead.push_back(pzAlias);
            }
            return vpzLiving;
        };
        const std::vector<KxmSmartPtr<KxmElementAlias>> vpzSaved = fnLiving(m_vpzSavedAlias);
        const std::vector<KxmSmartPtr<KxmElementAlias>> vpzRead = fnLiving(vpzReadAlias);
        pzScope->RestoreElementAliasListForVuqInternalUse(vpzSaved);
        pzScope->RestoreElementAliasListForVuqInternalUse(vpzRead);
        for (const std::vector<KxmSmartPtr<KxmElementAlias>>* pvpzList : {&vpzSaved, &vpzRead}) {
            for (const KxmSmartPtr<KxmElementAlias>& pzAlias : *pvpzList) {
                if (pzAlias->GetElementOwner().IsNull())
                    pzAlias->DeleteElement();
            }
        }
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : vpzDead)
            pzAlias->DeleteElement();
    });
}

} // namespace mox
