/*
 * Grows an axis-aligned box over all points of a mesh, whether or not a triangle uses them. The
 * box is built locally and copied out only after the last read, so a failure leaves the caller's
 * box unchanged.
 */
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int gm_CalcMMBoxFromMesh(const AX_MESH* pzMesh, double adBox[6])
{
    const char* const acName = "gm_CalcMMBoxFromMesh";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adBox == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nPoint = 0;
        if (const int iRc = ax_GetMeshNumPnt(pzMesh, &nPoint)) {
            ax_Fail(acName, iRc, "ax_GetMeshNumPnt");
            return 11;
        }
        if (nPoint <= 0)
            return -1;
        double adB[6];
        for (int i = 0; i < nPoint; ++i) {
            double adP[3];
            if (const int iRc = ax_GetMeshPoint(pzMesh, i, adP, nullptr, nullptr)) {
                ax_Fail(acName, iRc, "ax_GetMeshPoint");
                return 22;
            }
            for (int k = 0; k < 3; ++k) {
                // The first point seeds both corners, so no artificial start value can enter the
                // box; a single point gives a box of zero size.
                adB[k] = i == 0 ? adP[k] : std::min(adB[k], adP[k]);
                adB[k + 3] = i == 0 ? adP[k] : std::max(adB[k + 3], adP[k]);
            }
        }
        std::copy(adB, adB + 6, adBox);
        return 0;
    });
}
