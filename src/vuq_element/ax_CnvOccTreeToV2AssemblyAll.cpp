/*
 * Collects the top component trees of a session and passes them together to
 * ax_CnvOccTreeArrayToV2Assembly. ax_CnvOccTreeToV2AssemblyAll only finds the session of the
 * current model and hands it on, so both entries share one path.
 */
#include "vuq_element/ax_CnvOccTreeToV2AssemblyAll.h"

#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_Raise.h"
#include "vuq_element/ax_CnvOccTreeArrayToV2Assembly.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

int ax_CnvOccTreeToV2AssemblyInModel(mox::KxmModelSession* pzSession)
{
    static const char* const acName = "ax_CnvOccTreeToV2AssemblyInModel";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzSession == nullptr)
            AX_RAISE("!pzModel.IsNull()");
        const mox::KxmModelSessionPtr pzHeld(pzSession);
        // All trees go into a single call, so that components they have in common are converted
        // once.
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> vpzTrees;
        pzSession->GetModel()->CollectTopComponentOccTree(&vpzTrees);
        // The two results are needed only for the call and are dropped here; what lasts are the
        // elements made in the model.
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> vpzNormalized;
        std::vector<AX_ELEMENT*> vpzContents;
        if (ax_CnvOccTreeArrayToV2Assembly(vpzTrees, &vpzNormalized, &vpzContents) != 0)
            ax_ErrorClear("st_UnconfigureTreeAndSeparateComponentInModel", 0, "ax_CnvOccTreeArrayToV2Assembly",
                          __FILE__, __LINE__);
        return 0;
    });
}

int ax_CnvOccTreeToV2AssemblyAll()
{
    static const char* const acName = "ax_CnvOccTreeToV2AssemblyAll";
    return KXU_GUARD_RC(acName, 99, [&] {
        mox::KxmModelSessionPtr pzSession;
        // A failed lookup and a null session are treated alike, and both give 99.
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
            AX_RAISE("ax_GetModelQox3Model");
        return ax_CnvOccTreeToV2AssemblyInModel(pzSession.Get());
    });
}
