#include "vuq_simplify/boss_rib/removal/st_IsFreeEdge.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "mox_utility/base/KxuGuard.h"

bool st_IsFreeEdge(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("st_IsFreeEdge", false, [&]() -> bool { return bossrib::EdgeFaces(pzEdge).size() == 1; });
}
