// Bends of lines and circular arcs, where the turning is known exactly.
#include "vuq_geometry/interface/revolution/gm_GetNbcBendingParam.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double s_adTol[3] = {1e-7, 1e-14, 1e-6};

// An arc of the unit circle from angle 0 to dSweep (below pi), one
// rational quadratic segment.
NW_CURVE* Arc(double dSweep)
{
    const double h = dSweep / 2.0, w = std::cos(h);
    const double m[2] = {std::cos(h) / w, std::sin(h) / w};
    const double cpt[12] = {1, 0, 0, 1, m[0] * w, m[1] * w, 0, w, std::cos(dSweep), std::sin(dSweep), 0, 1};
    const double knots[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(3, 3, cpt, knots, &pz));
    return pz;
}

NW_CURVE* Line()
{
    const double cpt[12] = {0, 0, 0, 1, 1, 1, 0, 1, 3, 3, 0, 1}, knots[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(3, 3, cpt, knots, &pz));
    return pz;
}

// The tangent angle of the arc at parameter t, by the rational form.
double ArcAngle(double dSweep, double t)
{
    const double h = dSweep / 2.0, w = std::cos(h);
    const double b0 = (1 - t) * (1 - t), b1 = 2 * t * (1 - t) * w, b2 = t * t;
    const double x = b0 + b1 * std::cos(h) / w + b2 * std::cos(dSweep);
    const double y = b1 * std::sin(h) / w + b2 * std::sin(dSweep);
    return std::atan2(y, x);
}

// The samples come from the model's sampling of curves.
using GmGetNbcBendingParamTest = axtest::KernelModelFixture;

TEST_F(GmGetNbcBendingParamTest, BendsFollowTheTurningOfTheTangent)
{
    const double pi = std::acos(-1.0);
    struct Row {
        const char* name;
        NW_CURVE* curve;
        double dSweep; // 0 for the line
        double dLimit;
    } rows[] = {
        {"line", Line(), 0.0, 0.1},
        {"quarter circle, 20 degrees", Arc(pi / 2), pi / 2, pi / 9},
        {"two-thirds of a half circle, 25 degrees", Arc(2 * pi / 3), 2 * pi / 3, 5 * pi / 36},
        {"quarter circle, wider than the arc", Arc(pi / 2), pi / 2, pi / 2 + 0.1},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        int n = -1;
        double* pd = nullptr;
        double dTotal = -1.0;
        ASSERT_EQ(0, gm_GetNbcBendingParam(s_adTol, row.dLimit, row.curve, &n, &pd, &dTotal));
        EXPECT_NEAR(row.dSweep, dTotal, 1e-9);
        // Each bend has turned more than the limit since the one before,
        // so at most one bend per turning of the limit.
        double dLast = 0.0;
        for (int i = 0; i < n; ++i) {
            const double a = row.dSweep > 0 ? ArcAngle(row.dSweep, pd[i]) : 0.0;
            EXPECT_GT(a - dLast, row.dLimit - 1e-12) << "bend " << i;
            dLast = a;
            EXPECT_GT(pd[i], 0.0);
            EXPECT_LT(pd[i], 1.0);
        }
        EXPECT_LE(n, static_cast<int>(row.dSweep / row.dLimit));
        if (row.dSweep > 2 * row.dLimit) {
            EXPECT_GE(n, 1);
        }
        if (row.dSweep == 0.0 || row.dLimit > row.dSweep) {
            EXPECT_EQ(0, n);
        }
        ax_free(reinterpret_cast<void**>(&pd));
        // Without the list and the total, the same count.
        int n2 = -1;
        ASSERT_EQ(0, gm_GetNbcBendingParam(s_adTol, row.dLimit, row.curve, &n2, nullptr, nullptr));
        EXPECT_EQ(n, n2);
        nwFreNbs(&row.curve);
    }
    EXPECT_EQ(1, gm_GetNbcBendingParam(s_adTol, 0.1, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
