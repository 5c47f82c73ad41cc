#include "vuq_simplify/boss_rib/removal/st_DistributeRelatedBossRibAttr.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"
#include "vuq_simplify/boss_rib/removal/st_CollectAttribute2Replace.h"
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFace.h"
#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

const char* const kName = "st_DistributeRelatedBossRibAttr";

// 0, or the replacement's result; a type that is not handed over is 0.
int Replace(int iType, AX_ELEMENT* pzAttr, AX_ELEMENT* pzOldFace, AX_ELEMENT* pzNewFace, const char** pacCallee)
{
    AX_ELEMENT* apzOld[1] = {pzOldFace};
    AX_ELEMENT* apzNew[1] = {pzNewFace};
    switch (iType) {
    case AX_SP_GENERAL_STEP:
        *pacCallee = "sp_ReplaceFaceOfGeneralStepAttr";
        return sp_ReplaceFaceOfGeneralStepAttr(pzAttr, 1, apzOld, 1, apzNew);
    case AX_SP_GROOVE:
        *pacCallee = "sp_ReplaceBottomFaceOfGrooveAttr";
        return sp_ReplaceBottomFaceOfGrooveAttr(pzAttr, 1, apzOld, 1, apzNew);
    case AX_SP_BOSS:
        *pacCallee = "sp_ReplaceFaceOfBossAttr";
        return sp_ReplaceFaceOfBossAttr(pzAttr, 1, apzOld, 1, apzNew);
    case AX_SP_RIB:
        *pacCallee = "sp_ReplaceSpineFaceOfRibAttr";
        return sp_ReplaceSpineFaceOfRibAttr(pzAttr, 1, apzOld, 1, apzNew);
    default:
        return 0;
    }
}

} // namespace

int st_DistributeRelatedBossRibAttr(AX_ELEMENT* pzNewFace, AX_ELEMENT* pzOldFace, const st_ElementIdSet& setExcluded,
                                    std::vector<AX_ELEMENT*>* pvAttr)
{
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        AX_CHECK(pvAttr != nullptr);
        st_ElementIdSet setAttr;
        for (AX_ELEMENT* pzLoop : bossrib::FaceLoops(pzNewFace))
            for (AX_ELEMENT* pzUvc : bossrib::LoopUvcs(pzLoop)) {
                AX_ELEMENT* pzNeighbor = nullptr;
                if (st_GetNeighborFace(pzUvc, pzNewFace, pzOldFace, &pzNeighbor) != 0) {
                    ax_Warn(kName, 0, "st_GetNeighborFace");
                    continue;
                }
                if (setExcluded.count(pzNeighbor) != 0)
                    continue;
                if (st_CollectAttribute2Replace(pzNeighbor, pzOldFace, &setAttr) != 0)
                    ax_Warn(kName, 0, "st_CollectAttribute2Replace");
            }
        for (AX_ELEMENT* pzAttr : setAttr) {
            int iType = 0;
            if (ax_GetAttrType(pzAttr, &iType) != 0)
                AX_RAISE("ax_GetAttrType");
            const char* acCallee = "";
            if (Replace(iType, pzAttr, pzOldFace, pzNewFace, &acCallee) != 0)
                ax_Warn(kName, 0, acCallee);
            const auto it = std::find(pvAttr->begin(), pvAttr->end(), pzAttr);
            if (it != pvAttr->end())
                *it = nullptr;
        }
        return 0;
    });
}

int st_DistributeRelatedBossRibAttr(AX_ELEMENT* pzNewFace, AX_ELEMENT* pzOldFace, AX_ELEMENT* pzExcluded,
                                    std::vector<AX_ELEMENT*>* pvAttr)
{
    return KXU_GUARD(kName, [&]() -> int {
        return st_DistributeRelatedBossRibAttr(pzNewFace, pzOldFace, st_ElementIdSet{pzExcluded}, pvAttr);
    });
}
