/*
 * Turns a curve into a polyline through QvTessellateCurve, within the distance and angle
 * tolerances of the pair.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;

} // namespace

int ax_CreateMeshForCurve(const double adMeshTol[2], NW_CURVE* pzCurve, int* pnPoint, double** padPoint,
                          double** padParam)
{
    static const char* const acName = "ax_CreateMeshForCurve";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // padParam is left out of this test because it is optional: a caller who wants only the
        // points passes nullptr.
        if (adMeshTol == nullptr || pzCurve == nullptr || pnPoint == nullptr || padPoint == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        const QvTessCrit zCrit = vuqmesh::MakeTol(adMeshTol, -1.0);
        // The tessellator takes the parameters before the points, the reverse of this function's
        // own order.
        if (const int iRc = QvTessellateCurve(pzCurve, &zCrit, pnPoint, padParam, padPoint)) {
            (void)ax_Fail(acName, iRc, "QvTessellateCurve");
            return 10;
        }
        return 0;
    });
}
