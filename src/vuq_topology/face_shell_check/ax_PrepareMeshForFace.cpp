#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_topology/face_shell_check/ax_CreateMeshForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace {

constexpr int AX_RC_INTERNAL = 99;

} // namespace

int ax_PrepareMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade)
{
    static const char* const acName = "ax_PrepareMeshForFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbMade != nullptr)
            *pbMade = 0;
        if (adMeshTol == nullptr || pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 11, "ax_GetTol");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            return ax_Fail(acName, 12, "ax_GetFaceMesh");
        if (pzMesh != nullptr) {
            double adHas[2];
            if (ax_GetMeshTol(pzMesh, adHas) != 0)
                return ax_Fail(acName, 12, "ax_GetMeshTol");
            if (std::fabs(adHas[0] - adMeshTol[0]) < adTol[1] && std::fabs(adHas[1] - adMeshTol[1]) < adTol[1])
                return 0;
        }
        if (ax_CreateMeshForFace(adMeshTol, pzFace) != 0)
            return ax_Fail(acName, 21, "ax_CreateMeshForFace");
        if (pbMade != nullptr)
            *pbMade = 1;
        return 0;
    });
}
