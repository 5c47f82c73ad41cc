#include "vuq_simplify/boss_rib/recognition/st_CalcBoundaryEdgeAngleOfFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the full one is built: refuses with a record naming itself.
double st_CalcBoundaryEdgeAngleOfFaces(const double*, const st_AxisData*, const st_FaceSet&, const st_FaceSet&)
{
    AX_NOT_AVAILABLE("st_CalcBoundaryEdgeAngleOfFaces");
    throw KxuRuntimeErrorWithMsg("st_CalcBoundaryEdgeAngleOfFaces", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
