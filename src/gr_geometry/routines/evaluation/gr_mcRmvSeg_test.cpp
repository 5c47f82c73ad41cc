// Short-segment removal as the revolved-surface cleaning uses it.
#include "gr_geometry/routines/evaluation/gr_mcRmvSeg.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double TOL[3] = {1e-6, 1e-12, 1e-3};

// A polyline (0,0) (1,0) (1 + h, 0) (2, 1): the middle span of length h
// goes only when h is below the fitting tolerance; the cleaned curve stays
// within it at 1001 samples (checked against the three segments).
TEST(GrMcRmvSeg, ShortSpanIsCollapsedWithinTolerance)
{
    for (double h : {4e-4, 0.2}) {
        SCOPED_TRACE(h);
        const double ad[] = {0, 0, 0, 1, 1, 0, 0, 1, 1 + h, 0, 0, 1, 2, 1, 0, 1};
        const double adK[] = {0, 0, 0.4, 0.4 + h, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, 4, ad, adK, 3, 0, &pz));
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, gr_mcRmvSeg(TOL, pz, &pzOut));
        EXPECT_EQ(h < TOL[2], pzOut != nullptr);
        if (pzOut != nullptr) {
            EXPECT_LT(pzOut->ncpnt, 4);
            const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
            const double t0 = pzOut->knot[0], t1 = pzOut->knot[pzOut->ncpnt + pzOut->mord - 1];
            double dMax = 0.0;
            for (int m = 0; m <= 1000; ++m) {
                double p[3];
                ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * m / 1000.0, pzOut, p, nullptr, nullptr));
                // Distance to the polyline.
                double dMin = 1e300;
                for (int i = 0; i < 3; ++i) {
                    const double* a = ad + 4 * i;
                    const double* b = ad + 4 * (i + 1);
                    const double dx = b[0] - a[0], dy = b[1] - a[1];
                    double s = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy);
                    s = std::fmin(1.0, std::fmax(0.0, s));
                    dMin = std::fmin(dMin, std::hypot(p[0] - a[0] - s * dx, p[1] - a[1] - s * dy));
                }
                dMax = std::fmax(dMax, dMin);
            }
            EXPECT_LT(dMax, TOL[2]);
        }
        nwFreNbs(&pzOut);
        nwFreNbs(&pz);
    }
    EXPECT_EQ(1, gr_mcRmvSeg(TOL, nullptr, nullptr));
    erClear();
}

} // namespace
