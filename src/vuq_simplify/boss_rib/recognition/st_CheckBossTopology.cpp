#include "vuq_simplify/boss_rib/recognition/st_CheckBossTopology.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the full one is built: refuses with a record naming itself.
bool st_CheckBossTopology(const double*, double, double, const st_AxisData*, const st_FaceSet&, const st_FaceSet&, const st_EdgeSet&)
{
    AX_NOT_AVAILABLE("st_CheckBossTopology");
    throw KxuRuntimeErrorWithMsg("st_CheckBossTopology", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
