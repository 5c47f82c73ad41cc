#include "vuq_simplify/boss_rib/recognition/st_IsAngleRangeCompolementEachOther.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the side face groups of a surface group are built.
bool st_IsAngleRangeCompolementEachOther(double, const st_AngleRangeSet&, const st_AngleRangeSet&)
{
    AX_NOT_AVAILABLE("st_IsAngleRangeCompolementEachOther");
    throw KxuRuntimeErrorWithMsg("st_IsAngleRangeCompolementEachOther", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
