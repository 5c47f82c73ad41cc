#include "vuq_simplify/boss_rib/removal/st_IsSideOfCurrSpine.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "mox_utility/base/KxuGuard.h"

bool st_IsSideOfCurrSpine(int nUvc, AX_ELEMENT* const* apzUvc, const st_ElementIdSet& setFace)
{
    return KXU_GUARD("st_IsSideOfCurrSpine", [&]() -> bool {
        if (nUvc < 1)
            return false;
        AX_CHECK(apzUvc != nullptr);
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcNextInEdge(apzUvc[i], &pzNext) != 0)
                AX_RAISE("ax_GetUvcNextInEdge");
            if (pzNext == nullptr || pzNext == apzUvc[i])
                continue;
            AX_ELEMENT* pzFace = bossrib::UvcFace(pzNext);
            if (pzFace != nullptr && setFace.count(pzFace) != 0)
                return true;
        }
        return false;
    });
}
