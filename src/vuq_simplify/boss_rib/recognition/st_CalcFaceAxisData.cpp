#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the axis geometry of the boss recognition is built.
int st_CalcFaceAxisData(const double* /*adTol*/, double, AX_ELEMENT*, bool, int, const int*, st_AxisData*)
{
    return AX_NOT_AVAILABLE("st_CalcFaceAxisData");
}

} // namespace vuq_private_sp_CheckBoss_cpp
