/*
 * Decides whether a UV curve is shorter in 3D than a threshold by measuring it in up to three
 * steps of rising cost: the distance between the edge's vertices, a polyline through three surface
 * points, and the length of the UV-3D curve. The first two cut corners and so estimate from below;
 * passing the threshold there settles the answer as not short, while the verdict short needs the
 * third. Missing UV geometry is computed for the whole face before the second step. The exported
 * functions wrap this in a guard and fill the outputs.
 */
#include "vuq_uv/uv3d/ax_CheckShortUv3d.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/range_gap/ax_ShutUvParamIntoSurfRange.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char* const NAME = "ax_CheckShortUv3d2";

double st_Dist(const double* a, const double* b) { return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]); }

// The polyline through the surface points at the 2D curve's start, middle
// and end.
int st_ThreePointLength(const double adTol[3], AX_ELEMENT* pzUvc, NW_CURVE* pz2D, double* pdLength)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return 1;
    const double s = pz2D->knot[pz2D->mord - 1], e = pz2D->knot[pz2D->ncpnt];
    double aadP[3][3];
    // The middle point keeps a closed curve from measuring 0. For a full circle of radius 2 the
    // polyline goes across and back, 4 + 4 = 8, against a true length of about 12.57.
    const double adT[3] = {s, 0.5 * (s + e), e};
    for (int i = 0; i < 3; ++i) {
        double adQ[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, adT[i], pz2D, adQ, nullptr, nullptr) != 0)
            return 3;
        // The parameters must be brought into the surface range before the surface is evaluated,
        // as a 2D curve may lie outside it, for example by a whole period.
        if (ax_ShutUvParamIntoSurfRange(pzSurface, adQ) != 0)
            return 2;
        if (ax_sfvect2(adTol, 0, 0, 0.0, adQ[0], adQ[1], pzSurface, aadP[i], nullptr, nullptr) != 0)
            return 4;
    }
    *pdLength = st_Dist(aadP[0], aadP[1]) + st_Dist(aadP[1], aadP[2]);
    return 0;
}

int st_CheckShort(double dThreshold, AX_ELEMENT* pzUvc, int bSkipVertexTest, int* pbShort, double* pdLength)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    double L = 0;
    // Records the latest length for the caller and tells whether it settles the test. The
    // comparison is strict: a length equal to the threshold goes on to the next step, and at the
    // last one it counts as not short.
    auto Measured = [&](double d) {
        L = d;
        if (pdLength != nullptr)
            *pdLength = d;
        return d > dThreshold;
    };
    if (bSkipVertexTest == 0) {
        AX_ELEMENT *pzEdge = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
        double ad0[3], ad1[3];
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetEdgeStartVertex(pzEdge, &pzV0) != 0 ||
            ax_GetEdgeEndVertex(pzEdge, &pzV1) != 0 || pzV0 == nullptr || pzV1 == nullptr ||
            ax_GetVertexGeometry(pzV0, ad0) != 0 || ax_GetVertexGeometry(pzV1, ad1) != 0)
            return ax_Fail(NAME, 11, "ax_GetVertexGeometry");
        // The caller has preset the flag to 0, so leaving early needs no write to *pbShort.
        if (Measured(st_Dist(ad0, ad1)))
            return 0;
    }
    AX_ELEMENT* pzUVGeom = nullptr;
    if (ax_GetUvcGeom(pzUvc, &pzUVGeom) != 0)
        return ax_Fail(NAME, 21, "ax_GetUvcGeom");
    if (pzUVGeom == nullptr) {
        AX_ELEMENT *pzFace = nullptr, *pzEdge = nullptr;
        int32_t iUvcId = 0;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(NAME, 22, "ax_GetUvcFace");
        // The edge and the id are read before the computation because pzUvc may no longer be valid
        // after it; they are the means of finding the curve again.
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_getidx(pzUvc, &iUvcId) != 0)
            return ax_Fail(NAME, 22, "ax_GetUvcEdge");
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            return ax_Fail(NAME, 23, "ax_CreateUVCurveOnFace");
        // The computation may have made the UV curve anew: found again by
        // its id among its edge's UV curves.
        pzUvc = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &n, &apz) != 0)
            return ax_Fail(NAME, 24, "ax_GetAllElement");
        for (int i = 0; i < n && pzUvc == nullptr; ++i) {
            int32_t iId = 0;
            if (ax_getidx(apz[i], &iId) == 0 && iId == iUvcId)
                pzUvc = apz[i];
        }
        // The list array is released before the result is looked at, so the error return below
        // does not leak it.
        void* pv = apz;
        ax_free(&pv);
        if (pzUvc == nullptr)
            return ax_Fail(NAME, 24, "UVC is removed");
        if (ax_GetUvcGeom(pzUvc, &pzUVGeom) != 0)
            return ax_Fail(NAME, 24, "ax_GetUvcGeom");
        // Having no geometry even after the computation is reported as -1 without a log entry,
        // which keeps it apart from a failed call.
        if (pzUVGeom == nullptr)
            return -1;
    }
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 24, "ax_GetUvc2DCurveGeometryPtr");
    if (pz2D == nullptr)
        return -1;
    double dPoly = 0;
    if (st_ThreePointLength(adTol, pzUvc, pz2D, &dPoly) != 0)
        return ax_Fail(NAME, 31, "st_ThreePointLength");
    if (Measured(dPoly))
        return 0;
    NW_CURVE* pzUv3d = nullptr;
    // This has to come before the length calculation, since it makes the UV-3D curve when there is
    // none yet.
    if (ax_PrepareAndGetUV3DPtr(pzUvc, &pzUv3d) != 0)
        return ax_Fail(NAME, 41, "ax_PrepareAndGetUV3DPtr");
    if (pzUv3d == nullptr)
        return -1;
    double dLength = 0;
    if (ax_CalculateUvg3DLength(pzUVGeom, &dLength) != 0)
        return ax_Fail(NAME, 42, "ax_CalculateUvg3DLength");
    // The return value is not needed here; the call just records the final length, which the next
    // line compares.
    Measured(dLength);
    *pbShort = L < dThreshold ? 1 : 0;
    return 0;
}

} // namespace

int ax_CheckShortUv3d2(double dThreshold, AX_ELEMENT* pzUvc, int bSkipVertexTest, int* pbShort, double* pdLength)
{
    int bShort = 0;
    // Infinity stands until a first length is measured, so an early failure cannot be mistaken for
    // a very short curve.
    if (pdLength != nullptr)
        *pdLength = std::numeric_limits<double>::infinity();
    const int iRc = KXU_GUARD_RC(NAME, 99, [&] { return st_CheckShort(dThreshold, pzUvc, bSkipVertexTest, &bShort, pdLength); });
    if (pbShort != nullptr)
        *pbShort = bShort;
    // Failing to drop the UV-3D curve is a warning and leaves the result of the measurement as it
    // is.
    if (ax_GetSwitch(AX_SW_NOT_KEEP_UV3D, nullptr) != 0 && pzUvc != nullptr && ax_RemoveUvcUV3DGeometry(pzUvc) != 0)
        ax_Warn(NAME, 51, "ax_RemoveUvcUV3DGeometry");
    return iRc;
}

int ax_CheckShortUv3d(double dThreshold, AX_ELEMENT* pzUvc, int bSkipVertexTest, int* pbShort)
{
    return ax_CheckShortUv3d2(dThreshold, pzUvc, bSkipVertexTest, pbShort, nullptr);
}
