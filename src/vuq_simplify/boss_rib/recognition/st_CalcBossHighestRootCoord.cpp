#include "vuq_simplify/boss_rib/recognition/st_CalcBossHighestRootCoord.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the full one is built: refuses with a record naming itself.
void st_CalcBossHighestRootCoord(const double*, double, double, double, int, const st_AxisData*, const st_FaceSet&, double, const st_FaceSet&, bool, double, const st_FaceSet&, double*, double*)
{
    AX_NOT_AVAILABLE("st_CalcBossHighestRootCoord");
    throw KxuRuntimeErrorWithMsg("st_CalcBossHighestRootCoord", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
