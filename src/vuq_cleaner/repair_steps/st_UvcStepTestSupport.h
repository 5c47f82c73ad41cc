// Test support of the UV-curve recalculation steps: a cube whose UV curves
// can be given other 2D curves along the same sides, and views of them.
#ifndef ST_UVC_STEP_TEST_SUPPORT_H
#define ST_UVC_STEP_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace axtest {

inline NW_CURVE* TwoDOf(AX_ELEMENT* pUvc)
{
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz));
    return iStatus != 0 ? pz : nullptr;
}

inline std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pEdge)
{
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(0, ax_GetEdgeAllUvc(pEdge, &n, &pp));
    std::vector<AX_ELEMENT*> v(pp, pp + n);
    void* p = pp;
    ax_free(&p);
    return v;
}

// Every UV curve of every edge, in edge order.
inline std::vector<AX_ELEMENT*> AllUvcs(const BrepHandles& z)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pEdge : z.vEdge)
        for (AX_ELEMENT* pUvc : UvcsOf(pEdge))
            v.push_back(pUvc);
    return v;
}

inline std::vector<GeometrySnapshot> SnapUvcs(const BrepHandles& z)
{
    std::vector<GeometrySnapshot> v;
    for (AX_ELEMENT* pUvc : AllUvcs(z))
        v.push_back(SnapCurve(TwoDOf(pUvc)));
    return v;
}

inline std::array<double, 2> PointAt(const NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{1e-7, 1e-14, 1e-4};
    double p[3] = {0, 0, 0};
    EXPECT_EQ(0, ap_GtPtVc(&zTol, 0, t, pz, p, nullptr, nullptr));
    return {p[0], p[1]};
}

// The UV curve's 2D curve replaced by one of the order over the knots
// (clamped, interior knots given) whose control points run evenly from the
// old start to the old end, moved off that segment by dBow (in u and v)
// at the inner points; ratflg as given with unit weights.
inline void Give2D(AX_ELEMENT* pUvc, int iOrder, const std::vector<double>& vdInner, int iRat, double dBow = 0.0)
{
    NW_CURVE* pzOld = TwoDOf(pUvc);
    ASSERT_NE(nullptr, pzOld);
    const double t0 = pzOld->knot[0], t1 = pzOld->knot[pzOld->mord + pzOld->ncpnt - 1];
    const std::array<double, 2> a = PointAt(pzOld, t0), b = PointAt(pzOld, t1);
    std::vector<double> vdKnot(iOrder, 0.0);
    vdKnot.insert(vdKnot.end(), vdInner.begin(), vdInner.end());
    vdKnot.insert(vdKnot.end(), iOrder, 1.0);
    const int n = static_cast<int>(vdKnot.size()) - iOrder;
    std::vector<double> vdCpnt;
    for (int i = 0; i < n; ++i) {
        const double s = double(i) / (n - 1);
        const double d = i == 0 || i == n - 1 ? 0.0 : dBow;
        vdCpnt.insert(vdCpnt.end(), {a[0] + s * (b[0] - a[0]) + d, a[1] + s * (b[1] - a[1]) + d, 0.0, 1.0});
    }
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(iOrder, n, vdCpnt.data(), vdKnot.data(), 2, iRat, &pz));
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
    nwFreNbs(&pz);
}

// The largest distance of a 2D curve's samples from the segment between
// its ends; 0 for a straight one.
inline double OffSegment(const NW_CURVE* pz)
{
    const double t0 = pz->knot[0], t1 = pz->knot[pz->mord + pz->ncpnt - 1];
    const std::array<double, 2> a = PointAt(pz, t0), b = PointAt(pz, t1);
    const double dx = b[0] - a[0], dy = b[1] - a[1], dLen = std::hypot(dx, dy);
    double dMax = 0.0;
    for (int i = 0; i <= 32; ++i) {
        const std::array<double, 2> p = PointAt(pz, t0 + (t1 - t0) * i / 32.0);
        dMax = std::max(dMax, std::fabs((p[0] - a[0]) * dy - (p[1] - a[1]) * dx) / dLen);
    }
    return dMax;
}

// Every UV curve of the face (among the given handles' edges) has 2D
// geometry, and the surface point of each of its dense samples lies on its
// edge's 3D curve within dTol.
inline ::testing::AssertionResult FaceUvcsLieOnEdges(const BrepHandles& z, AX_ELEMENT* pFace, double dTol)
{
    AX_ELEMENT* pTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceTSur(pFace, &pTSur) != 0 || ax_GetTSurGeometryPtr(pTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ::testing::AssertionFailure() << "face without surface";
    const double adTol[3] = {1e-7, 1e-14, 1e-4};
    const ZB_TOL zTol{1e-7, 1e-14, 1e-4};
    int nUvc = 0;
    for (AX_ELEMENT* pUvc : AllUvcs(z)) {
        AX_ELEMENT* pOwn = nullptr;
        if (ax_GetUvcFace(pUvc, &pOwn) != 0 || pOwn != pFace)
            continue;
        ++nUvc;
        const NW_CURVE* pz2D = TwoDOf(pUvc);
        if (pz2D == nullptr)
            return ::testing::AssertionFailure() << "UV curve " << nUvc << " without 2D geometry";
        AX_ELEMENT* pEdge = nullptr;
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvcEdge(pUvc, &pEdge) != 0 || ax_GetEdgeGeometryPtr(pEdge, &pz3D) != 0 || pz3D == nullptr)
            return ::testing::AssertionFailure() << "UV curve " << nUvc << " without edge curve";
        // The edge as a fine polyline.
        const int nEdge = 512;
        const double e0 = pz3D->knot[0], e1 = pz3D->knot[pz3D->mord + pz3D->ncpnt - 1];
        std::vector<std::array<double, 3>> vEdge;
        for (int i = 0; i <= nEdge; ++i) {
            double p[3] = {0, 0, 0};
            if (ap_GtPtVc(&zTol, 0, e0 + (e1 - e0) * i / nEdge, pz3D, p, nullptr, nullptr) != 0)
                return ::testing::AssertionFailure() << "edge evaluation";
            vEdge.push_back({p[0], p[1], p[2]});
        }
        const double t0 = pz2D->knot[0], t1 = pz2D->knot[pz2D->mord + pz2D->ncpnt - 1];
        for (int i = 0; i <= 64; ++i) {
            const std::array<double, 2> uv = PointAt(pz2D, t0 + (t1 - t0) * i / 64.0);
            double p[3] = {0, 0, 0};
            if (ax_sfvect(adTol, 0, uv[0], uv[1], pzSurface, p, nullptr, nullptr) != 0)
                return ::testing::AssertionFailure() << "surface evaluation";
            double dBest = 1e300;
            for (int k = 0; k < nEdge; ++k) {
                const std::array<double, 3>&a = vEdge[k], &b = vEdge[k + 1];
                double d[3], w[3], dd = 0, dw = 0;
                for (int c = 0; c < 3; ++c) {
                    d[c] = b[c] - a[c];
                    w[c] = p[c] - a[c];
                    dd += d[c] * d[c];
                    dw += d[c] * w[c];
                }
                const double s = dd > 0 ? std::clamp(dw / dd, 0.0, 1.0) : 0.0;
                double q = 0;
                for (int c = 0; c < 3; ++c)
                    q += (w[c] - s * d[c]) * (w[c] - s * d[c]);
                dBest = std::min(dBest, std::sqrt(q));
            }
            if (dBest > dTol)
                return ::testing::AssertionFailure() << "UV curve " << nUvc << " sample " << i << " lies " << dBest
                                                     << " off its edge";
        }
    }
    if (nUvc == 0)
        return ::testing::AssertionFailure() << "face without UV curves";
    return ::testing::AssertionSuccess();
}

}  // namespace axtest

#endif
