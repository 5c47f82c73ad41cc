#include "vuq_simplify/boss_rib/recognition/st_IsParallelEdgeToAxis.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the tracing of a boss from its root is built.
bool st_IsParallelEdgeToAxis(const double* /*adTol*/, double, AX_ELEMENT*, const st_AxisData&)
{
    AX_NOT_AVAILABLE("st_IsParallelEdgeToAxis");
    throw KxuRuntimeErrorWithMsg("st_IsParallelEdgeToAxis", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
