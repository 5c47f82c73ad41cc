#include "vuq_simplify/boss_rib/recognition/st_CheckChamferType.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the chamfer checks of the boss recognition are built.
int st_CheckChamferType(const double* /*adTol*/, double, AX_ELEMENT*, AX_ELEMENT*, std::vector<AX_ELEMENT*>*, int*)
{
    AX_NOT_AVAILABLE("st_CheckChamferType");
    throw KxuRuntimeErrorWithMsg("st_CheckChamferType", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
