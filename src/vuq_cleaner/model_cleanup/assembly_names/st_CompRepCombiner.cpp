#include "vuq_cleaner/model_cleanup/assembly_names/st_CompRepCombiner.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"

#include "vuq_cleaner/model_cleanup/assembly_names/q3_ReplaceComponent.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NeedLessAssemblyElementRemover.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/qox3_interface/ax_SetSequentialId.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_qox3/model_walk/KelUsedRepCollector.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeVisitor.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

const char* const ST_COMBINE_NAME = "st_CompRepCombiner::CombineCompRepIntoOne";

std::vector<KxmSmartPtr<KxmCompRep>> st_EqualReps(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
    pzRep->GetAllEqualCompRep(&vzEqual);
    return vzEqual;
}

bool st_IsBrep(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    return pzRep->GetCompRepType() == KxmCompRep::BREP_TYPE;
}

} // namespace

int32_t st_CompRepCombiner::GetEqualRepSetType(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD("st_CompRepCombiner::GetEqualRepSetType", [&] {
        AX_CHECK(! pzCompRep.IsNull());
        int32_t nBrep = 0, nPolygon = 0;
        std::vector<KxmSmartPtr<KxmCompRep>> vzSet = st_EqualReps(pzCompRep);
        vzSet.push_back(pzCompRep);
        for (const auto& pzRep : vzSet) {
            if (st_IsBrep(pzRep))
                ++nBrep;
            else if (pzRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE)
                ++nPolygon;
        }
        if (nBrep == 0 && nPolygon == 1 && vzSet.size() == 1)
            return int32_t(0);
        if (nBrep == 1 && nPolygon == 1 && vzSet.size() == 2)
            return int32_t(1);
        return int32_t(2);
    });
}

void st_CompRepCombiner::CollectUsedRepAndSetCombineType(const KxmSmartPtr<KxmOccTree>& pzCollectTree)
{
    KXU_GUARD("st_CompRepCombiner::CollectUsedRepAndSetCombineType", [&] {
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        vuq::KelUsedRepCollector zCollector(true);
        const bool bDone = pzCollectTree.IsNull() ? zCollector.Visit(pzSession.Get())
                                                  : zCollector.VisitOccurrence(pzCollectTree->GetRootOccurrence());
        if (!bDone)
            AX_RAISE("KelUsedRepCollector::VerifyModel");
        m_vzUsedReps = zCollector.usedReps;
        m_eCombineType = ST_COMBINE_NONE;
        for (const auto& pzRep : m_vzUsedReps) {
            const int32_t eSet = GetEqualRepSetType(pzRep);
            if (eSet == 0 && (m_eCombineType == ST_COMBINE_NONE || m_eCombineType == ST_COMBINE_POLYGON)) {
                m_eCombineType = ST_COMBINE_POLYGON;
            } else if (eSet == 1 && (m_eCombineType == ST_COMBINE_NONE || m_eCombineType == ST_COMBINE_EQUAL_PAIR)) {
                m_eCombineType = ST_COMBINE_EQUAL_PAIR;
            } else {
                m_eCombineType = ST_COMBINE_BREP;
                break;
            }
        }
    });
}

void st_CompRepCombiner::CombineCompRepIntoOne(KxmSmartPtr<KxmComponent>* ppzNewComponent, const std::string& strName,
                                               const KxmSmartPtr<KxmOccTree>& pzCollectTree,
                                               const KxmSmartPtr<KxmOccTree>& pzReplaceTree)
{
    KXU_GUARD(ST_COMBINE_NAME, [&] {
        CollectUsedRepAndSetCombineType(pzCollectTree);
        // Nothing to combine is refused before anything is made, so that no
        // empty part is left at the top of the model.
        if (m_eCombineType == ST_COMBINE_NONE)
            AX_RAISE("!pzRep.IsNull()");
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        const mox::KxmModelPtr pzModel = pzSession->GetModel();

        const KxmSmartPtr<KxmComponent> pzNewComp = pzModel->CreateComponent(KEL_COMPONENT_TYPE_PART);
        pzNewComp->SetTextProperty("$Name", strName);
        KxmSmartPtr<KxmCompRep> pzBrep, pzPolygon;
        if (m_eCombineType == ST_COMBINE_BREP || m_eCombineType == ST_COMBINE_EQUAL_PAIR)
            pzBrep = KelCompRepImpl::CreateBrep(0);
        if (m_eCombineType == ST_COMBINE_POLYGON || m_eCombineType == ST_COMBINE_EQUAL_PAIR) {
            pzPolygon = mox::MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
            pzPolygon->PrepareChange();
            pzPolygon->SetCompRepTypeName("PolygonRep");
        }
        const KxmSmartPtr<KxmCompRep> pzRep = pzBrep.IsNull() ? pzPolygon : pzBrep;
        AX_CHECK(!pzRep.IsNull());
        pzNewComp->GetComponentScope()->AddRepresentation(pzRep);
        const KxmSmartPtr<KxmOccTree> pzNewTree = pzNewComp->CreateOccTree(pzRep);
        pzModel->AttachOccTree(pzNewTree);
        if (m_eCombineType == ST_COMBINE_EQUAL_PAIR) {
            pzNewComp->GetComponentScope()->AddRepresentation(pzPolygon);
            pzBrep->AddEqualCompRep(pzPolygon);
        }

        for (const auto& pzUsed : m_vzUsedReps) {
            const KxmSmartPtr<KxmComponent> pzOwner = pzUsed->GetOwnerComponent();
            if (!pzOwner.IsNull()) {
                pzNewComp->CopyPropertiesWithoutOverwritingFrom(pzOwner);
                pzNewComp->CopyAttrUseFrom(pzOwner, false);
            }
            if (m_eCombineType != ST_COMBINE_EQUAL_PAIR) {
                KelCompRepImpl::MoveAllContentsOfCompRep(pzUsed, pzRep);
                continue;
            }
            const std::vector<KxmSmartPtr<KxmCompRep>> vzEqual = st_EqualReps(pzUsed);
            AX_CHECK(vzEqual.size() == 1);
            const std::vector<KxmSmartPtr<KxmCompRep>> vzNewEqual = st_EqualReps(pzBrep);
            AX_CHECK(vzNewEqual.size() == 1);
            // The pair goes by kind: the used one may be either.
            const KxmSmartPtr<KxmCompRep>& pzUsedBrep = st_IsBrep(pzUsed) ? pzUsed : vzEqual[0];
            const KxmSmartPtr<KxmCompRep>& pzUsedPolygon = st_IsBrep(pzUsed) ? vzEqual[0] : pzUsed;
            KelCompRepImpl::MoveAllContentsOfCompRep(pzUsedBrep, pzBrep);
            KelCompRepImpl::MoveAllContentsOfCompRep(pzUsedPolygon, pzPolygon);
        }

        if (!pzBrep.IsNull()) {
            _AX_BODY* pzBody = nullptr;
            const int iRc = q3_GetBrepQox2Body(pzBrep.Get(), &pzBody);
            if (iRc != 0 || pzBody == nullptr)
                ax_ErrorClear(ST_COMBINE_NAME, iRc, "q3_GetBrepQox2Body", __FILE__, __LINE__);
            else if (const int iSeq = ax_SetSequentialIdInBody(pzBody); iSeq != 0)
                ax_ErrorClear(ST_COMBINE_NAME, iSeq, "ax_SetSequentialIdInBody", __FILE__, __LINE__);
        }

        if (!pzReplaceTree.IsNull()) {
            const KxmSmartPtr<KxmComponent> pzReplaced = pzReplaceTree->GetOwnerComponent();
            AX_CHECK(! pzReplaced.IsNull());
            pzNewComp->CopyPropertiesFrom(pzReplaced);
            pzNewComp->CopyAttrUseFrom(pzReplaced, false);
            const bool bReplacedAtTop = !pzModel->GetModelTopOccInstFor(pzReplaceTree).IsNull();
            st_ReplaceOccTreeOfDerivedOccurrences(pzReplaceTree, pzNewTree);
            st_NeedLessAssemblyElementRemover(pzCollectTree, pzReplaceTree).RemoveAllNeedLessAssmElem();
            const KxmSmartPtr<KxmOccTree>& pzDetach = bReplacedAtTop ? pzReplaceTree : pzNewTree;
            if (!pzDetach->IsDeletedObject() && !pzModel->GetModelTopOccInstFor(pzDetach).IsNull())
                pzModel->DetachOccTree(pzDetach);
        } else {
            st_NeedLessAssemblyElementRemover(pzNewTree).RemoveAllNeedLessAssmElem();
        }
        if (ppzNewComponent != nullptr)
            *ppzNewComponent = pzNewComp;
    });
}

} // namespace vuq
