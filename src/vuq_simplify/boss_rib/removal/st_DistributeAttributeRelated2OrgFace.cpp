#include "vuq_simplify/boss_rib/removal/st_DistributeAttributeRelated2OrgFace.h"

#include "vuq_simplify/boss_rib/removal/st_DistributeRelatedBossRibAttr.h"
#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

int st_DistributeAttributeRelated2OrgFace(AX_ELEMENT* pzOldFace, AX_ELEMENT* pzNewFace)
{
    return KXU_GUARD_RC("st_DistributeAttributeRelated2OrgFace", 99, [&]() -> int {
        std::vector<AX_ELEMENT*> vAttr = bossrib::RelatedBosses(pzOldFace);
        const bossrib::Elements vRib = bossrib::RelatedRibs(pzOldFace);
        vAttr.insert(vAttr.end(), vRib.begin(), vRib.end());
        if (st_DistributeRelatedBossRibAttr(pzNewFace, pzOldFace, pzNewFace, &vAttr) != 0)
            AX_RAISE("st_DistributeRelatedBossRibAttr");
        return 0;
    });
}
