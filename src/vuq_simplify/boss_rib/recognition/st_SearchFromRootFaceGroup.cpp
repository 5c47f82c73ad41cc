#include "vuq_simplify/boss_rib/recognition/st_SearchFromRootFaceGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Least form until the full one is built: refuses with a record naming itself.
bool st_SearchFromRootFaceGroup(const double*, double, double, double, double, double, double, bool, bool, bool, int, const st_AxisData*, const st_FaceSet*, st_SideFaceGroupList*, st_SideFaceGroupList*, std::vector<st_OuterStepInfo>*, st_FaceSet*, st_FaceSet*, st_FaceSet*, double*, double*, bool*)
{
    AX_NOT_AVAILABLE("st_SearchFromRootFaceGroup");
    throw KxuRuntimeErrorWithMsg("st_SearchFromRootFaceGroup", __FILE__, __LINE__);
}

} // namespace vuq_private_sp_CheckBoss_cpp
