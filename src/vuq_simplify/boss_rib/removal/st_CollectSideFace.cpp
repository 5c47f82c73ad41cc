#include "vuq_simplify/boss_rib/removal/st_CollectSideFace.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "mox_utility/base/KxuGuard.h"

int st_CollectSideFace(const std::vector<AX_ELEMENT*>& vAttr, AX_ELEMENT* pzFace, st_ElementIdSet* psetFace)
{
    return KXU_GUARD_RC("st_CollectSideFace", 99, [&]() -> int {
        AX_CHECK(psetFace != nullptr);
        for (AX_ELEMENT* pzAttr : vAttr) {
            int iType = 0;
            if (ax_GetAttrType(pzAttr, &iType) != 0)
                AX_RAISE("ax_GetAttrType");
            if (iType == AX_SP_GROOVE) {
                int an[3] = {0, 0, 0};
                AX_ELEMENT** aapz[3] = {nullptr, nullptr, nullptr};
                const int iRc = sp_GetInfoGrooveAttr(pzAttr, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2],
                                                     nullptr, nullptr, nullptr, nullptr);
                const bossrib::Elements vWall = st_Take(iRc == 0 ? an[0] : 0, aapz[0]);
                const bossrib::Elements vBottom = st_Take(iRc == 0 ? an[1] : 0, aapz[1]);
                const bossrib::Elements vTop = st_Take(iRc == 0 ? an[2] : 0, aapz[2]);
                if (iRc != 0)
                    AX_RAISE("sp_GetInfoGrooveAttr");
                if (bossrib::Contains(vBottom, pzFace))
                    psetFace->insert(vTop.begin(), vTop.end());
                else if (bossrib::Contains(vTop, pzFace))
                    psetFace->insert(vBottom.begin(), vBottom.end());
                psetFace->insert(vWall.begin(), vWall.end());
            } else if (iType == AX_SP_BOSS) {
                const bossrib::Elements vFace = bossrib::BossFaces(pzAttr);
                psetFace->insert(vFace.begin(), vFace.end());
            } else if (iType == AX_SP_RIB) {
                const bossrib::RibFaces z = bossrib::ReadRib(pzAttr);
                psetFace->insert(z.vSpineFringe.begin(), z.vSpineFringe.end());
                psetFace->insert(z.avWall[0].begin(), z.avWall[0].end());
                psetFace->insert(z.avWall[1].begin(), z.avWall[1].end());
            }
        }
        return 0;
    });
}
