#include "vuq_simplify/boss_rib/recognition/st_CalcBossLowestRootCoord.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the full one is built: refuses with a record naming itself.
bool st_CalcBossLowestRootCoord(const double*, double, double, bool, int, const st_AxisData*, const st_SideFaceGroup*, const st_FaceSet&, const st_EdgeSet&, double*, double*)
{
    AX_NOT_AVAILABLE("st_CalcBossLowestRootCoord");
    throw KxuRuntimeErrorWithMsg("st_CalcBossLowestRootCoord", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
