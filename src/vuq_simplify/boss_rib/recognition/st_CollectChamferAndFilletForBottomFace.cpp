#include "vuq_simplify/boss_rib/recognition/st_CollectChamferAndFilletForBottomFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the collectors of a boss without side faces are built.
void st_CollectChamferAndFilletForBottomFace(const double* /*adTol*/, double, double, double, double, double,
                                             const st_AxisData&, const st_FaceSet&, st_FaceSet*, st_FaceSet*)
{
    AX_NOT_AVAILABLE("st_CollectChamferAndFilletForBottomFace");
    throw KxuRuntimeErrorWithMsg("st_CollectChamferAndFilletForBottomFace", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
