#include "vuq_simplify/boss_rib/recognition/st_InitializeSideFaceGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the full one is built: refuses with a record naming itself.
void st_InitializeSideFaceGroup(double, double, double, const st_AxisData&, const std::vector<AX_ELEMENT*>&, st_SideFaceGroupList*, st_SideFaceGroupList*)
{
    AX_NOT_AVAILABLE("st_InitializeSideFaceGroup");
    throw KxuRuntimeErrorWithMsg("st_InitializeSideFaceGroup", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
