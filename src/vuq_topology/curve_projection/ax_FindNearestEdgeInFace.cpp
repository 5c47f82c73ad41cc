#include "vuq_topology/curve_projection/ax_FindNearestEdgeInFace.h"

#include "vuq_topology/face_shell_check/st_TakeElementArray.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_curve_projection_global.h"

#include <vector>

namespace {

const char* const NAME = "ax_FindNearestEdgeInFace";

} // namespace

int ax_FindNearestEdgeInFace(const double /*adTol*/[3], AX_ELEMENT* pzFace, const double adUv[2], int iMode,
                             AX_ELEMENT** ppzUvc, double* pdDistance, double adFootUv[2], double* pdParam,
                             double* pdWork)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pzFace == nullptr || adUv == nullptr || ppzUvc == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *ppzUvc = nullptr;
        if (iMode != 1)
            return ax_Fail(NAME, 2, "mode not available");
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
            return ax_Fail(NAME, 3, "ax_GetFaceAllLoop");
        const double adPoint[3] = {adUv[0], adUv[1], 0.0};
        bool bFound = false;
        double dBest = 0.0, tBest = 0.0, adBest[3] = {0, 0, 0};
        for (AX_ELEMENT* pzLoop : st_Take(nLoop, apzLoop)) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc) != 0)
                return ax_Fail(NAME, 3, "ax_GetLoopAllUVc");
            for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr)
                    continue;
                double adFoot[3], t = 0.0, d = 0.0;
                int iEnd = 0;
                if (nwCvPrp0(pz2D, adPoint, adFoot, &t, &d, &iEnd) != 0)
                    return ax_Fail(NAME, 5, "nwCvPrp0");
                if (!bFound || d < dBest) {
                    bFound = true;
                    dBest = d;
                    tBest = t;
                    adBest[0] = adFoot[0];
                    adBest[1] = adFoot[1];
                    *ppzUvc = pzUvc;
                }
            }
        }
        if (!bFound)
            return ax_Fail(NAME, 4, "no UV curve with 2D geometry");
        if (pdDistance != nullptr)
            *pdDistance = dBest;
        if (adFootUv != nullptr) {
            adFootUv[0] = adBest[0];
            adFootUv[1] = adBest[1];
        }
        if (pdParam != nullptr)
            *pdParam = tBest;
        (void)pdWork;
        return 0;
    });
}
