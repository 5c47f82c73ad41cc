/*
 * Builds a planar face that covers the projection of a box onto a given plane. The normal is
 * scaled to unit length and completed to a local axis system, the box corners are measured along
 * the two in-plane axes, and the resulting rectangle plus a margin becomes a bounded plane. That
 * plane is converted to a NURBS surface and then wrapped in turn as surface element, trimmed
 * surface and face. A failing step raises inside the guard, and the output pointer is written only
 * after the last step succeeded.
 */
#include "vuq_topology/volume_cut/ax_CreateFaceOnPlaneForIntersectionCurve.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"

#include <algorithm>
#include <cmath>

namespace {

// The margin by which the plane reaches beyond the box's projection.
constexpr double AX_PLANE_MARGIN = 1.0;

// Owns the plane until the function ends, also when a later step raises. The pointer is copied
// because nfFreGeo takes the address of a void pointer.
struct PlaneForm {
    NF_PLANE* p = nullptr;
    ~PlaneForm()
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};
struct Surface {
    NF_SURFACE* p = nullptr;
    ~Surface() { nfFreNbf(&p); }
};

} // namespace

int ax_CreateFaceOnPlaneForIntersectionCurve(const double adTol[3], const double adPlaneOrigin[3],
                                             const double adPlaneNormal[3], const double aadBox[2][3],
                                             AX_ELEMENT** ppzFacePlane)
{
    return KXU_GUARD_RC("ax_CreateFaceOnPlaneForIntersectionCurve", 99, [&] {
        KXU_ASSERT(adTol && adPlaneOrigin && adPlaneNormal && aadBox);
        KXU_ASSERT(ppzFacePlane);
        const double dLength = std::sqrt(adPlaneNormal[0] * adPlaneNormal[0] + adPlaneNormal[1] * adPlaneNormal[1] +
                                         adPlaneNormal[2] * adPlaneNormal[2]);
        // The normal may have any length above the tolerance: (0, 0, 2) becomes (0, 0, 1). Written
        // as a negation, the test also rejects a NaN length.
        if (!(dLength > adTol[1]))
            AX_RAISE("adPlaneNormal");
        const double n[3] = {adPlaneNormal[0] / dLength, adPlaneNormal[1] / dLength, adPlaneNormal[2] / dLength};
        double a1[3], a2[3];
        if (ax_CalcLocalAxisSystemFromNormalVector(adTol[1], n, a1, a2) != 0)
            AX_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
        // The box's corners in the plane's own coordinates.
        double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
        // The three low bits of i pick the box row for x, y and z: i = 5 takes row 1 for x, row 0
        // for y and row 1 for z. Since minimum and maximum run over all eight corners, the order
        // of the two rows does not matter.
        for (int i = 0; i < 8; ++i) {
            const double p[3] = {aadBox[i & 1][0] - adPlaneOrigin[0], aadBox[(i >> 1) & 1][1] - adPlaneOrigin[1],
                                 aadBox[(i >> 2) & 1][2] - adPlaneOrigin[2]};
            const double u = p[0] * a1[0] + p[1] * a1[1] + p[2] * a1[2];
            const double v = p[0] * a2[0] + p[1] * a2[1] + p[2] * a2[2];
            u0 = std::min(u0, u);
            u1 = std::max(u1, u);
            v0 = std::min(v0, v);
            v1 = std::max(v1, v);
        }
        PlaneForm zPlane;
        // Corners spanning u from 3 to 7 give a plane from 2 to 8. The margin also keeps a width
        // of 2 when the box projects to a line or a point.
        if (ac_CreatePlane(adPlaneOrigin, a1, a2, n, u0 - AX_PLANE_MARGIN, u1 + AX_PLANE_MARGIN, v0 - AX_PLANE_MARGIN,
                           v1 + AX_PLANE_MARGIN, &zPlane.p) != 0)
            AX_RAISE("ac_CreatePlane");
        Surface zSurface;
        if (gm_CnvPlaneToNURB(zPlane.p, &zSurface.p) != 0 || zSurface.p == nullptr)
            AX_RAISE("gm_CnvPlaneToNURB");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_CreateSurface(0, 1, 1, -1, 0, zSurface.p, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_CreateSurface");
        int iId = 0;
        if (ax_mxtsid2(&iId) != 0)
            AX_RAISE("ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_cretsr(iId + 1, pzSurface, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_cretsr");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_CreateFullBoundaryFace(adTol, pzTSur, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_CreateFullBoundaryFace");
        *ppzFacePlane = pzFace;
        return 0;
    });
}
