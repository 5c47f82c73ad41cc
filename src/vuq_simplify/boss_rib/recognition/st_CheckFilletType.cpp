#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the fillet checks of the boss recognition are built.
int st_CheckFilletType(const double* /*adTol*/, double, double, double, AX_ELEMENT*, AX_ELEMENT*, double*,
                       std::vector<AX_ELEMENT*>*, st_EdgeSet*)
{
    AX_NOT_AVAILABLE("st_CheckFilletType");
    throw KxuRuntimeErrorWithMsg("st_CheckFilletType", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
