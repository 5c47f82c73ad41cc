#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/element_ops/properties/ax_CleanModelTopOccInst.h"
#include "vuq_element/conversion/ax_CnvOccTreeArrayToV2Assembly.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2Assembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/KfiAutoRestoreLoadOnDemand.h"
#include "vuq_qox3/xml/KelXmlWriterModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

int st_UnconfigureTreeAndSeparateComponentInModel(mox::KxmModelSession* pzSession, bool bConvert, bool bUnshare)
{
    static const char* const acName = "st_UnconfigureTreeAndSeparateComponentInModel";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzSession == nullptr)
            AX_RAISE("!pzModel.IsNull()");
        const mox::KxmModelSessionPtr pzHeld(pzSession);
        // No representation is loaded behind the conversion's back.
        const KfiAutoRestoreLoadOnDemand zLoadOnDemand(pzSession);
        if (ax_CleanModelTopOccInst(pzSession) != 0)
            AX_RAISE("ax_CleanModelTopOccInst");
        const mox::KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> vpzTrees;
        pzModel->CollectTopComponentOccTree(&vpzTrees);
        const char* acStep = bUnshare    ? "ax_UnshareTreeArrayAndSeparateComponent"
                             : bConvert ? "ax_CnvOccTreeArrayToV2Assembly"
                                        : "ax_UnconfigureTreeArrayAndSeparateComponent";
        const int iRc = bUnshare   ? ax_UnshareTreeArrayAndSeparateComponent(vpzTrees, nullptr)
                        : bConvert ? ax_CnvOccTreeArrayToV2Assembly(vpzTrees, nullptr, nullptr)
                                   : ax_UnconfigureTreeArrayAndSeparateComponent(vpzTrees, 0, nullptr);
        if (iRc != 0) {
            // Nothing is deleted after a failure: a component the failed
            // step left unreached may be one that should have been reached.
            ax_ErrorPush(acName, 0, acStep, __FILE__, __LINE__);
            return 99;
        }
        std::set<mox::KxmComponentPtr> setReached;
        vuq::KelXmlWriterModel::CollectComponentTree(pzModel->GetModelComponentForVuqInternalUse(), &setReached);
        std::vector<mox::KxmSmartPtr<mox::KxmComponent>> vpzAll;
        pzModel->CollectAllComponentInModel(&vpzAll);
        for (const mox::KxmSmartPtr<mox::KxmComponent>& pzComp : vpzAll)
            if (!pzComp.IsNull() && setReached.count(pzComp) == 0 && pzComp->GetElementLayerRecord() == nullptr)
                pzComp->DeleteElement();
        return 0;
    });
}


int ax_CnvOccTreeToV2AssemblyInModel(mox::KxmModelSession* pzSession)
{
    static const char* const acName = "ax_CnvOccTreeToV2AssemblyInModel";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (st_UnconfigureTreeAndSeparateComponentInModel(pzSession, true, false) != 0)
            return ax_Fail(acName, 99, "st_UnconfigureTreeAndSeparateComponentInModel");
        return 0;
    });
}

int ax_CnvOccTreeToV2AssemblyAll()
{
    static const char* const acName = "ax_CnvOccTreeToV2AssemblyAll";
    return KXU_GUARD_RC(acName, 99, [&] {
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
            AX_RAISE("ax_GetModelQox3Model");
        if (ax_CnvOccTreeToV2AssemblyInModel(pzSession.Get()) != 0)
            return ax_Fail(acName, 99, "ax_CnvOccTreeToV2AssemblyInModel");
        return 0;
    });
}

int ax_UnconfigureAndSeparateComponentInModel(mox::KxmModelSession* pzSession)
{
    static const char* const acName = "ax_UnconfigureAndSeparateComponentInModel";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (st_UnconfigureTreeAndSeparateComponentInModel(pzSession, false, false) != 0)
            return ax_Fail(acName, 99, "st_UnconfigureTreeAndSeparateComponentInModel");
        return 0;
    });
}
