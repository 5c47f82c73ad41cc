#include "vuq_simplify/boss_rib/removal/st_JudgeProcessType.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "mox_utility/base/KxuGuard.h"

int st_JudgeProcessType(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1)
{
    return KXU_GUARD("st_JudgeProcessType", [&]() -> int {
        AX_ELEMENT* pzLoop0 = bossrib::UvcLoop(pzUvc0);
        AX_ELEMENT* pzLoop1 = bossrib::UvcLoop(pzUvc1);
        AX_CHECK(pzLoop0 != nullptr && pzLoop1 != nullptr);
        return pzLoop0 == pzLoop1 ? 0 : 1;
    });
}
