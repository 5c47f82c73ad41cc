// Shapes and probes of the surface-extension tests.
#ifndef GR_EXTEND_TEST_SUPPORT_H
#define GR_EXTEND_TEST_SUPPORT_H

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"

#include <gtest/gtest.h>

namespace grtest {

// The flat rectangle [0, 4] x [0, 2] in z = 0, u along x, v along y, with
// the given orders and evenly spaced control points.
inline SurfacePtr FlatPatch(int nOrd)
{
    return GridSurface(
        nOrd, nOrd,
        [nOrd](int i, int j) {
            return V4{4.0 * i / (nOrd - 1), 2.0 * j / (nOrd - 1), 0.0, 1.0};
        },
        nOrd, nOrd);
}

inline V3 At(const NF_SURFACE* pz, double u, double v)
{
    V3 p{0, 0, 0};
    EXPECT_EQ(0, gr_sfvect(0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

} // namespace grtest

#endif
