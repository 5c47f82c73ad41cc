// Surfaces and curves on them for the uv-curve tests.
#ifndef GR_UVC_TEST_SUPPORT_H
#define GR_UVC_TEST_SUPPORT_H

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>

namespace grtest {

// A gently curved sheet over [0, 1]^2 in x, y, scaled by dScale; dBulge
// lifts its middle control point.
inline SurfacePtr Sheet(double dScale = 1.0, double dBulge = 0.1)
{
    SurfacePtr s = GridSurface(3, 3, [&](int i, int j) {
        return V4{dScale * 0.5 * i, dScale * 0.5 * j, dBulge * dScale * (i == 1) * (j == 1), 1.0};
    });
    s->upolflg = s->vpolflg = 0;
    return s;
}

// A cubic through six surface points from (ua, va) to (ub, vb).
inline CurvePtr CurveOnSheet(const NF_SURFACE* s, double ua, double va, double ub, double vb)
{
    std::vector<V4> v;
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        double P[3];
        EXPECT_EQ(0, nfSfVect(s, ua + t * (ub - ua), va + t * (vb - va), 0, P, nullptr, nullptr));
        v.push_back({P[0], P[1], P[2], 1.0});
    }
    return MakeCurve(4, v, {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1});
}

// Largest distance of the uv curve's image from the 3D curve; the image
// must also start where the 3D curve starts.
inline double ImageGap(const NF_SURFACE* s, const NW_CURVE* c3, const NW_CURVE* uv)
{
    const ToleranceScope zScope;
    double dMax = 0;
    const double s0 = uv->knot[uv->mord - 1], s1 = uv->knot[uv->ncpnt];
    for (int i = 0; i <= 20; ++i) {
        double q[3], S[3], foot[3], t = 0, d = 0;
        int iEnd = 0;
        EXPECT_EQ(0, nwCvVect(uv, s0 + i * (s1 - s0) / 20, 0, q, nullptr));
        EXPECT_EQ(0, nfSfVect(s, q[0], q[1], 0, S, nullptr, nullptr));
        EXPECT_EQ(0, nwCvPrp0(c3, S, foot, &t, &d, &iEnd));
        dMax = std::max(dMax, d);
        if (i == 0) {
            double P[3];
            EXPECT_EQ(0, nwCvVect(c3, c3->knot[c3->mord - 1], 0, P, nullptr));
            dMax = std::max(dMax, Dist(P, S));
        }
    }
    return dMax;
}

} // namespace grtest

#endif
