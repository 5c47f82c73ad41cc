/*
 * Projects a point along the item's axis onto each of its original faces and keeps the nearest
 * foot point. The outputs are overwritten whenever a nearer foot is found, so they describe one
 * and the same face and are meaningful only when 0 is returned.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include <cmath>

int st_ProjectPointToSFace(vuq::ST_PLANE_VALIDATION_DATA* pzData, const double adPoint[3], double adProjection[3],
                           double adUv[2], AX_ELEMENT** ppzFace, int* piFlag)
{
    return KXU_GUARD_RC("st_ProjectPointToSFace", 99, [&] {
        AX_CHECK(pzData != nullptr && adPoint != nullptr && adProjection != nullptr);
        const int a = pzData->m_eAxis;
        AX_CHECK(a >= 0 && a <= 2);
        double q[3] = {adPoint[0], adPoint[1], adPoint[2]};
        q[a] = (pzData->m_aadBndBox[0][a] + pzData->m_aadBndBox[1][a]) / 2.0;
        bool bFound = false;
        double dBest = 0.0;
        for (AX_ELEMENT* pzFace : pzData->m_vecOrgFace) {
            NF_SURFACE* pzSurf = nullptr;
            // A face without surface geometry ends the whole search with an error instead of being
            // skipped.
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            double adFoot[3], adFootUv[2] = {0, 0};
            int iFlag = 0;
            if (st_ProjectPoint2NbfAlongAxis(q, pzSurf, a, adFoot, adFootUv, &iFlag) != 0)
                AX_RAISE("st_ProjectPoint2NbfAlongAxis");
            // The distance is taken from the shifted point q, not from adPoint. With q at height 2
            // and feet straight along the axis at 2.5 and 1.8, the distances are 0.5 and 0.2 and
            // the second face wins.
            const double d = std::sqrt((q[0] - adFoot[0]) * (q[0] - adFoot[0]) + (q[1] - adFoot[1]) * (q[1] - adFoot[1]) +
                                       (q[2] - adFoot[2]) * (q[2] - adFoot[2]));
            // Only a strictly nearer foot replaces the best so far.
            if (bFound && !(d < dBest))
                continue;
            bFound = true;
            dBest = d;
            for (int k = 0; k < 3; ++k)
                adProjection[k] = adFoot[k];
            if (adUv != nullptr)
                adUv[0] = adFootUv[0], adUv[1] = adFootUv[1];
            if (ppzFace != nullptr)
                *ppzFace = pzFace;
            if (piFlag != nullptr)
                *piFlag = iFlag;
        }
        // Without original faces none of the outputs is written.
        return bFound ? 0 : -1;
    });
}
