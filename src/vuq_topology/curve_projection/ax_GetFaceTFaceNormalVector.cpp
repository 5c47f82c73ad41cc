/*
 * Projects a point onto a face's surface, evaluates the two first derivatives at the foot and
 * builds the unit normal from them, signed by the face's first face use. Each step feeds the next,
 * and adNormal is written only after the last check, so a failed call leaves it unchanged.
 */
#include "vuq_topology/curve_projection/ax_GetFaceTFaceNormalVector.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_eval.h"

#include <cmath>

int ax_GetFaceTFaceNormalVector(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3],
                                double adNormal[3])
{
    return KXU_GUARD_RC("ax_GetFaceTFaceNormalVector", 99, [&] {
        AX_CHECK(adTol != 0 && pzFace != 0 && adPoint != 0 && adNormal != 0);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adUv[2] = {0.0, 0.0};
        if (gm_ProjectPntOntoSrf(adTol, adTol[0], pzSurface, adPoint, nullptr, nullptr, adUv, nullptr, nullptr) != 0)
            AX_RAISE("gm_ProjectPntOntoSrf");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adFoot[3], adDu[3], adDv[3];
        if (nfGtPtVc(&zTol, 3, adUv[0], adUv[1], pzSurface, adFoot, adDu, adDv) != 0)
            AX_RAISE("nfGtPtVc");
        // With adDu = (1, 0, 0) and adDv = (0, 1, 0) this gives (0, 0, 1); swapping the two
        // derivatives gives (0, 0, -1).
        double adN[3] = {adDu[1] * adDv[2] - adDu[2] * adDv[1], adDu[2] * adDv[0] - adDu[0] * adDv[2],
                         adDu[0] * adDv[1] - adDu[1] * adDv[0]};
        const double dLen = std::sqrt(adN[0] * adN[0] + adN[1] * adN[1] + adN[2] * adN[2]);
        // Written as a negated comparison so that a NaN length fails too, before the division by
        // dLen.
        if (!(dLen > adTol[1]))
            AX_RAISE("zero normal");
        int iDirection = 1;
        AX_ELEMENT* pzTFace = nullptr;
        // A failed or empty lookup leaves iDirection at 1; only an existing face use whose
        // direction cannot be read is an error.
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr &&
            ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        const double dSign = iDirection == -1 ? -1.0 : 1.0;
        for (int i = 0; i < 3; ++i)
            adNormal[i] = dSign * adN[i] / dLen;
        return 0;
    });
}
