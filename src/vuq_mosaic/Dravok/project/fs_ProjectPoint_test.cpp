/*
 * Checks the point distance and both projections on two surfaces over [0, 2] x [1, 4]: a flat
 * patch, where the foot point is known exactly, and a bicubic bump, where targets are set off
 * along the normal from known points. Both surfaces are built so that u and v equal x and y, which
 * lets parameters be compared directly with coordinates. On the bump the grid result feeds the
 * Newton search, and a dense sampling gives an independent bound on the distance.
 */
#include "vuq_mosaic/Dravok/project/fs_ProjectPoint.h"

#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfDerivs.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Releases the surface arrays even when an ASSERT ends the test early. It must not be copied,
// since both destructors would free the same arrays.
struct Owned {
    FitSurfaceData d;
    ~Owned() { srfitFreeSurfData(&d); }
};

// Bicubic over [0, 2] x [1, 4], two spans a way, with a bump in z.
void MakeBump(FitSurfaceData* pz)
{
    const double bu[3] = {0, 1, 2}, bv[3] = {1, 2.5, 4};
    std::vector<double> ku(9), kv(9);
    int32_t nu = 0, nv = 0;
    ASSERT_EQ(0, fs_MakeKnotVector(3, 2, 3, bu, &nu, ku.data()));
    ASSERT_EQ(0, fs_MakeKnotVector(3, 2, 3, bv, &nv, kv.data()));
    std::vector<double> ctrl;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            // Each control point sits at the mean of its three inner knots. A cubic spline with
            // such coefficients reproduces its own parameter, so x = u and y = v hold exactly and
            // only z is curved. With fourfold end knots the u values are 0, 1/3, 1, 5/3 and 2.
            const double gu = (ku[i + 1] + ku[i + 2] + ku[i + 3]) / 3, gv = (kv[j + 1] + kv[j + 2] + kv[j + 3]) / 3;
            ctrl.insert(ctrl.end(), {gu, gv, 0.4 * std::sin(1.3 * i + 0.7 * j)});
        }
    // Allocation comes first and its counts must match the data set next: 5 control points at
    // degree 3 need 5 + 3 + 1 = 9 knots a way.
    ASSERT_EQ(0, srfitAllocSurfData(5, 5, 0, 0, 2, 2, 9, 9, pz));
    ASSERT_EQ(0, fs_SetSurfData(3, 3, 9, ku.data(), 9, kv.data(), 5, 5, ctrl.data(), 0, 0, nullptr, pz));
}

void MakePlane(FitSurfaceData* pz, double x0, double x1, double y0, double y1)
{
    // With the origin at zero and unit axes, the parameters are x and y themselves and z is 0.
    const double o[3] = {0, 0, 0}, ax[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, rx[2] = {x0, x1}, ry[2] = {y0, y1};
    int32_t bFound = 0;
    ASSERT_EQ(0, fs_CreatePlaneSurfData(o, ax, rx, ry, &bFound, pz));
}

// The nearest of a dense grid of surface points over the domain.
double DenseDistance(const FitSurfaceData& s, const double target[3], double uv[2])
{
    double best = 1e100;
    const int n = 400;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            // The domain of MakeBump is written in here and must change with it. The samples lie
            // 0.005 apart in u and 0.0075 in v.
            const double q[2] = {2.0 * i / n, 1.0 + 3.0 * j / n};
            double p[3];
            srfitEvalSurfData(&s, q, p);
            const double d = fs_PointDistance(p, target);
            if (d < best) {
                best = d;
                uv[0] = q[0];
                uv[1] = q[1];
            }
        }
    return best;
}

} // namespace

TEST(FsProjectPoint, PointDistanceTreatsTinySeparationsAsZero)
{
    const double a[3] = {1, 2, 3}, b[3] = {4, 6, 3}, c[3] = {1 + 1e-51, 2, 3};
    EXPECT_DOUBLE_EQ(5.0, fs_PointDistance(a, b));
    EXPECT_EQ(0.0, fs_PointDistance(a, c));
    EXPECT_EQ(0.0, fs_PointDistance(a, a));
}

TEST(FsProjectPoint, NewtonOnAPlaneLandsOnTheExactFootPointInOneStep)
{
    Owned s;
    MakePlane(&s.d, 0, 2, 1, 4);
    const double target[3] = {0.7, 2.3, 0.0}, above[3] = {1.9, 1.1, 5.0};
    for (const double* t : {target, above}) {
        // From (1.5, 3) the steps are (-0.8, -0.7) and (0.4, -1.9), within the widths 2 and 3, so
        // the Newton step is taken and the grid walk is not needed. The height 5 of the second
        // target goes into the normal part of the solution.
        double uv[2] = {1.5, 3.0}, p[3];
        ASSERT_EQ(0, fs_ProjectPointNewton(s.d, t, uv, p));
        EXPECT_NEAR(t[0], uv[0], 1e-12);
        EXPECT_NEAR(t[1], uv[1], 1e-12);
        EXPECT_NEAR(0.0, p[2], 1e-12);
    }
}

TEST(FsProjectPoint, FarTargetOnAPlaneFallsBackToTheGridAndLeavesTheDomain)
{
    Owned s;
    MakePlane(&s.d, 0, 2, 1, 4);
    // The first Newton step would be 99 in u against a width of 2, so it is refused. The grid walk
    // then goes 2 + 1 + 0.5 and so on from u = 1, ending close to 5.
    const double target[3] = {100.0, 2.0, 0.0};
    double uv[2] = {1.0, 2.0}, p[3];
    ASSERT_EQ(0, fs_ProjectPointNewton(s.d, target, uv, p));
    // The grid walk moves at most twice the widths; the plane extrapolates.
    EXPECT_GT(uv[0], 2.0);
    // Far off, tiny v offsets are lost in the rounding of the distances.
    EXPECT_NEAR(2.0, uv[1], 1e-5);
    EXPECT_NEAR(uv[0], p[0], 1e-9);
}

TEST(FsProjectPoint, GridThenNewtonMatchesDenseSamplingOnACurvedSurface)
{
    Owned s;
    MakeBump(&s.d);
    int nChecked = 0;
    for (double u0 : {0.15, 0.8, 1.3, 1.85})
        for (double v0 : {1.2, 2.4, 3.7}) {
            const double q[2] = {u0, v0};
            double foot[3], n[3];
            ASSERT_EQ(0, srfitEvalSurfData(&s.d, q, foot));
            ASSERT_EQ(0, fs_CalcSurfNormal(&s.d, q, n));
            // An offset of 0.05 along the normal makes (u0, v0) the expected foot and 0.05 the
            // expected distance.
            const double target[3] = {foot[0] + 0.05 * n[0], foot[1] + 0.05 * n[1], foot[2] + 0.05 * n[2]};
            double uv[2], p[3];
            ASSERT_EQ(0, fs_ProjectPointGrid(s.d, target, uv, p));
            // Taken before the Newton call, which overwrites both uv and p.
            const double dGrid = fs_PointDistance(p, target);
            ASSERT_EQ(0, fs_ProjectPointNewton(s.d, target, uv, p));
            double uvDense[2];
            const double dDense = DenseDistance(s.d, target, uvDense);
            const double d = fs_PointDistance(p, target);
            // The best sample can only be as far as the true foot or farther, so a settled
            // projection must not lose to it.
            EXPECT_LE(d, dDense + 1e-9) << u0 << " " << v0;
            EXPECT_LE(d, dGrid + 1e-12);
            EXPECT_NEAR(0.05, d, 1e-6);
            EXPECT_NEAR(u0, uv[0], 1e-5);
            EXPECT_NEAR(v0, uv[1], 1e-5);
            ++nChecked;
        }
    // Four u values times three v values: every start was really checked.
    EXPECT_EQ(12, nChecked);
}

TEST(FsProjectPoint, GridSearchStaysInsideTheDomainAndKeepsTheFirstOfEqualPairs)
{
    Owned s;
    MakePlane(&s.d, 0, 2, 1, 4);
    // Outside the domain the grid stops at the border.
    const double far[3] = {-10.0, 9.0, 1.0};
    double uv[2], p[3];
    // The first round steps from (1, 2.5) by (1, 1.5) onto the corner (0, 4). Later pairs farther
    // out fail the box test, so the corner stays.
    ASSERT_EQ(0, fs_ProjectPointGrid(s.d, far, uv, p));
    EXPECT_NEAR(0.0, uv[0], 1e-12);
    EXPECT_NEAR(4.0, uv[1], 1e-12);
    // Straight above the centre the search ends where it started.
    const double above[3] = {1.0, 2.5, 3.0};
    // Exact equality is fair here: the centre is computed without rounding and every other pair is
    // strictly farther away.
    ASSERT_EQ(0, fs_ProjectPointGrid(s.d, above, uv, p));
    EXPECT_EQ(1.0, uv[0]);
    EXPECT_EQ(2.5, uv[1]);
    // Halfway between u = 0 and the centre: the lower u wins the tie of the
    // first round, and the halved steps then reach 0.5 exactly.
    const double half[3] = {0.5, 2.5, 0.0};
    ASSERT_EQ(0, fs_ProjectPointGrid(s.d, half, uv, p));
    EXPECT_EQ(0.5, uv[0]);
    EXPECT_EQ(2.5, uv[1]);
}

TEST(FsProjectPoint, RecordWithoutBreakpointsIsRefused)
{
    // A default record has no breakpoints, and the refusal comes before any surface evaluation.
    FitSurfaceData empty;
    const double target[3] = {0, 0, 0};
    double uv[2] = {0, 0}, p[3];
    EXPECT_EQ(20, fs_ProjectPointGrid(empty, target, uv, p));
    EXPECT_EQ(20, fs_ProjectPointNewton(empty, target, uv, p));
}
