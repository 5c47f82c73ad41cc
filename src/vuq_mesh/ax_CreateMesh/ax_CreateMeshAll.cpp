/*
 * Meshes the bodies of the current model one after another: it fetches the body array, then hands
 * each body and the tolerance pair to ax_PrepareMeshForBody. Failing to get the array ends the
 * call with an exception, while a failure on one body only leaves a warning and the loop goes on.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>

namespace {

constexpr int AX_RC_INTERNAL = 99;

struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

} // namespace

int ax_CreateMeshAll(double dDist, double dAngle)
{
    static const char* const acName = "ax_CreateMeshAll";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        int nBody = 0;
        AX_ELEMENT** apzBody = nullptr;
        const int iRc = ax_GetModelAllBody(ax_GetModel(), &nBody, &apzBody);
        // Takes ownership before the return code is tested, so the array is also freed when the
        // throw below leaves the scope.
        std::unique_ptr<AX_ELEMENT*, st_AxFree> zBody(apzBody);
        if (iRc != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetModelAllBody", __FILE__, __LINE__);
        const double adMeshTol[2] = {dDist, dAngle};
        for (int i = 0; i < nBody && apzBody != nullptr; ++i) {
            int bMade = 0;
            if (ax_PrepareMeshForBody(adMeshTol, apzBody[i], &bMade) != 0)
                ax_Warn(acName, 0, "ax_PrepareMeshForBody");
        }
        return 0;
    });
}
