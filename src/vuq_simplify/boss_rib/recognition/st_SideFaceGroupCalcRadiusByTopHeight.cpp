#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the root geometry of the boss recognition is built:
// refuses with a record naming itself.
double st_SideFaceGroup::CalcRadiusByTopHeight(double /*dAxial*/) const
{
    AX_NOT_AVAILABLE("st_SideFaceGroup::CalcRadiusByTopHeight");
    throw KxuRuntimeErrorWithMsg("st_SideFaceGroup::CalcRadiusByTopHeight", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
