/*
 * Meshes a whole body through ax_CreateMeshForBody2, inside a measurement scope that lasts until
 * the call returns, and reports by return code and optional flag whether it succeeded.
 */
#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"

#include "vuq_topology/face_shell_check/KtpMeasurementScope.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int ST_RC_NOT_MESHED = 10;
constexpr int ST_BODY_FLAG_ON = 1;

} // namespace

int ax_PrepareMeshForBody2(const double adMeshTol[2], AX_ELEMENT* pzBody, int iBodyFlag, int* pbMade)
{
    static const char* const acName = "ax_PrepareMeshForBody2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // Cleared before anything can fail, so an early return leaves 0 and a value from a
        // previous call is not mistaken for success.
        if (pbMade != nullptr)
            *pbMade = 0;
        const KtpMeasurementScope zScope(pzBody);
        if (adMeshTol == nullptr || pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (ax_CreateMeshForBody2(adMeshTol, iBodyFlag, pzBody) != 0)
            return ax_Fail(acName, ST_RC_NOT_MESHED, "ax_CreateMeshForBody2");
        if (pbMade != nullptr)
            *pbMade = 1;
        return 0;
    });
}

// Shares the checks and return codes of the longer form.
int ax_PrepareMeshForBody(const double adMeshTol[2], AX_ELEMENT* pzBody, int* pbMade)
{
    return ax_PrepareMeshForBody2(adMeshTol, pzBody, ST_BODY_FLAG_ON, pbMade);
}
