#include "vuq_simplify/boss_rib/recognition/st_CheckBossRootCondition.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the full one is built: refuses with a record naming itself.
bool st_CheckBossRootCondition(const double*, double, double, double, double, const st_BossCheckOption*, const st_AxisData*, st_FaceSet*, st_SideFaceGroupList*, st_SideFaceGroupList*, st_FaceSet*, st_FaceSet*, st_FaceSet*, st_EdgeSet*, int*)
{
    AX_NOT_AVAILABLE("st_CheckBossRootCondition");
    throw KxuRuntimeErrorWithMsg("st_CheckBossRootCondition", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
