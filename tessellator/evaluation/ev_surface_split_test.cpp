// Splits, iso curves and sub-surfaces evaluated against the surface they
// came from, and the flatness judgement on hand-built patches.
#include "tessellator/evaluation/ev_surface_split.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Returns n + p + 2 knots in ascending order: p + 1 zeros, n - p sorted inner values and p + 1
// threes. For n = 4 and p = 2 that is 3 + 2 + 3 = 8 knots with last index 7, which is n + p + 1.
// The inner values are drawn from 0.1 to 2.9, so they keep clear of the ends and leave the end
// multiplicity at p + 1. Needs n >= p.
std::vector<double> ClampedKnots(int n, int p, std::mt19937* pRng)
{
    std::uniform_real_distribution<double> d(0.1, 2.9);
    std::vector<double> v(static_cast<size_t>(p + 1), 0.0), vInner;
    for (int i = 0; i < n - p; ++i)
        vInner.push_back(d(*pRng));
    std::sort(vInner.begin(), vInner.end());
    v.insert(v.end(), vInner.begin(), vInner.end());
    v.insert(v.end(), static_cast<size_t>(p + 1), 3.0);
    return v;
}

// Compares with an absolute tolerance, which suits coordinates of the size built here. The checks
// are non-fatal, so one bad point still lets the other samples report, and strWhat tells which
// case they belong to.
void ExpectSame(const EvPoint3& a, const EvPoint3& b, const std::string& strWhat)
{
    EXPECT_NEAR(a.x, b.x, 1e-9) << strWhat;
    EXPECT_NEAR(a.y, b.y, 1e-9) << strWhat;
    EXPECT_NEAR(a.z, b.z, 1e-9) << strWhat;
}

// Builds the surfaces for the tests and evaluates them. Surfaces, split parts, curves and copies
// all draw their storage from the one pool, which N_TOOSSG relies on when it frees the old storage
// of a surface cut in place.
class EvSurfaceSplit : public ::testing::Test {
protected:
    // The error record outlives a single call, so it is cleared to keep one test from reading the
    // failure of another.
    void SetUp() override { EvClearError(); }
    // A random rational surface over [0, 3] x [0, 3].
    EvSurface* Random(int nu, int nv, int pu, int pv, std::mt19937* pRng)
    {
        std::uniform_real_distribution<double> coord(-5.0, 5.0), weight(0.5, 2.0);
        const std::vector<double> vU = ClampedKnots(nu, pu, pRng), vV = ClampedKnots(nv, pv, pRng);
        // The two sizes after the degrees are the last knot indices, n + p + 1. They match the
        // lengths returned by ClampedKnots, so the copies below fill each knot array exactly.
        EvSurface* pz = S_GETSUR(nu, nv, static_cast<int16_t>(pu), static_cast<int16_t>(pv), nu + pu + 1,
                                 nv + pv + 1, m_zPool.Get());
        std::copy(vU.begin(), vU.end(), pz->pzKnotU->adKnot);
        std::copy(vV.begin(), vV.end(), pz->pzKnotV->adKnot);
        for (int i = 0; i <= nu; ++i)
            for (int j = 0; j <= nv; ++j) {
                const double w = weight(*pRng);
                // Net points are homogeneous: the coordinates are stored already multiplied by w.
                // The weights stay between 0.5 and 2, so the denominator of the rational surface
                // cannot vanish.
                pz->pzNet->ppzRow[i][j] = {w * coord(*pRng), w * coord(*pRng), w * coord(*pRng), w};
            }
        return pz;
    }
    // A patch of degrees (pu, pv) from Cartesian points and weights, knots
    // of one span in each direction.
    EvSurface* Patch(int pu, int pv, const std::vector<EvPoint3>& vPoint, const std::vector<double>& vWeight)
    {
        EvSurface* pz = S_GETSUR(pu, pv, static_cast<int16_t>(pu), static_cast<int16_t>(pv), 2 * pu + 1, 2 * pv + 1,
                                 m_zPool.Get());
        for (int k = 0; k <= pu; ++k) {
            pz->pzKnotU->adKnot[k] = 0.0;
            pz->pzKnotU->adKnot[pu + 1 + k] = 1.0;
        }
        for (int k = 0; k <= pv; ++k) {
            pz->pzKnotV->adKnot[k] = 0.0;
            pz->pzKnotV->adKnot[pv + 1 + k] = 1.0;
        }
        for (int i = 0; i <= pu; ++i)
            for (int j = 0; j <= pv; ++j) {
                // For pv = 1 the point at i = 1, j = 1 is entry 1 * 2 + 1 = 3 of the list.
                const size_t t = static_cast<size_t>(i * (pv + 1) + j);
                const double w = vWeight.empty() ? 1.0 : vWeight[t];
                pz->pzNet->ppzRow[i][j] = {w * vPoint[t].x, w * vPoint[t].y, w * vPoint[t].z, w};
            }
        return pz;
    }
    // Uses EXPECT because the fatal ASSERT macros need a function returning void. After a failed
    // evaluation the test is already marked as failed, and the caller goes on with whatever z
    // holds, at first the origin.
    EvPoint3 Eval(const EvSurface* pz, double u, double v)
    {
        EvPoint3 z = {0, 0, 0};
        EXPECT_EQ(0, N_SUREVN(pz, u, v, 1, 1, &z));
        return z;
    }
    EvScopedPool m_zPool;
};

// Compares points rather than nets, since a split at a general parameter produces new control
// points while the shape must stay the same.
TEST_F(EvSurfaceSplit, SplitPartsEvaluateLikeTheSurface)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> t(0.0, 1.0);
    for (int pu = 1; pu <= 3; ++pu)
        for (int16_t iDir : {int16_t(1), int16_t(2)}) {
            EvSurface* pz = Random(pu + 3, 4, pu, 2, &rng);
            // Points at the knots of the split direction. The first inner knot has index degree +
            // 1, hence pu + 1 for u and 3 for v, whose degree is 2 here. The random value lies
            // between 0.2 and 2.8, so both choices are strictly inside the domain as the split
            // demands.
            const double* W = iDir == 1 ? pz->pzKnotU->adKnot : pz->pzKnotV->adKnot;
            // A random parameter and an existing simple knot.
            for (double x : {0.2 + 2.6 * t(rng), W[iDir == 1 ? pu + 1 : 3]}) {
                EvSurface zA, zB;
                U_SUREMK(&zA);
                U_SUREMK(&zB);
                ASSERT_EQ(0, N_TOOSSP(pz, x, iDir, &zA, &zB, m_zPool.Get()));
                for (int k = 0; k < 20; ++k) {
                    const double s = 3.0 * t(rng), r = t(rng);
                    // One r gives a sample in each part: a runs from 0 towards x and b from x
                    // towards 3. With x = 1 and r = 0.5 they are 0.5 and 2. The other direction is
                    // sampled over its whole range through s, because the split must leave it
                    // alone.
                    const double a = x * r, b = x + (3.0 - x) * r;
                    const std::string strWhat = "p " + std::to_string(pu) + " dir " + std::to_string(iDir);
                    if (iDir == 1) {
                        ExpectSame(Eval(pz, a, s), Eval(&zA, a, s), strWhat + " before");
                        ExpectSame(Eval(pz, b, s), Eval(&zB, b, s), strWhat + " after");
                    } else {
                        ExpectSame(Eval(pz, s, a), Eval(&zA, s, a), strWhat + " before");
                        ExpectSame(Eval(pz, s, b), Eval(&zB, s, b), strWhat + " after");
                    }
                }
            }
        }
}

TEST_F(EvSurfaceSplit, SplitAtAFullKnotOnlyDividesTheNet)
{
    std::mt19937 rng(5);
    EvSurface* pz = Random(5, 3, 2, 2, &rng);
    double* U = pz->pzKnotU->adKnot;
    // Gives 1.5 a multiplicity of 2, equal to the degree, so the split needs no new control
    // points. U[5] stays as drawn and must not be below 1.5 for the knots to remain ordered; a
    // change of seed or of the order of draws can upset that.
    U[3] = U[4] = 1.5;
    EvSurface zA, zB;
    U_SUREMK(&zA);
    U_SUREMK(&zB);
    ASSERT_EQ(0, N_TOOSSP(pz, 1.5, 1, &zA, &zB, m_zPool.Get()));
    // Six rows become 3 and 4, because row 2 lies on the cut and belongs to both parts. These
    // checks are fatal since the loops below index the nets by these sizes.
    ASSERT_EQ(2, zA.pzNet->nu);
    ASSERT_EQ(3, zB.pzNet->nu);
    for (int j = 0; j <= 3; ++j) {
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(pz->pzNet->ppzRow[i][j].x, zA.pzNet->ppzRow[i][j].x);
        // Row i of the second part is row i + 2 of the surface. Equality is exact here because the
        // points are to be carried over, not recomputed.
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(pz->pzNet->ppzRow[i + 2][j].y, zB.pzNet->ppzRow[i][j].y);
    }
    // Each part gets n + p + 2 knots: 2 + 2 + 2 = 6 before and 3 + 2 + 2 = 7 after. The knot 1.5
    // occurs twice in the surface but three times in each part, which clamps the new ends.
    const std::vector<double> vA(zA.pzKnotU->adKnot, zA.pzKnotU->adKnot + 6), vB(zB.pzKnotU->adKnot,
                                                                                zB.pzKnotU->adKnot + 7);
    EXPECT_EQ((std::vector<double>{0, 0, 0, 1.5, 1.5, 1.5}), vA);
    EXPECT_EQ((std::vector<double>{1.5, 1.5, 1.5, U[5], 3, 3, 3}), vB);
}

// The record is not cleared between the calls, so the expected code can change from range to
// selector only if a later failure replaces the earlier one.
TEST_F(EvSurfaceSplit, SplitRefusesEndsAndOtherDirections)
{
    std::mt19937 rng(6);
    EvSurface* pz = Random(3, 3, 2, 2, &rng);
    EvSurface zA, zB;
    U_SUREMK(&zA);
    U_SUREMK(&zB);
    EXPECT_EQ(1, N_TOOSSP(pz, 0.0, 1, &zA, &zB, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_STREQ("N_TOOSSP", EvGetLastError().acTag);
    EXPECT_EQ(1, N_TOOSSP(pz, 3.0, 2, &zA, &zB, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_EQ(1, N_TOOSSP(pz, 1.0, 3, &zA, &zB, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_SELECTOR, EvGetError());
    EvCurve zC;
    U_CUREMK(&zC);
    EXPECT_EQ(1, N_TOOSCX(pz, 1.0, 0, &zC, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_SELECTOR, EvGetError());
    EXPECT_STREQ("N_TOOSCX", EvGetLastError().acTag);
    // An empty range, a equal to b, is refused just like the reversed v range below, with a size
    // error rather than a range error.
    EXPECT_EQ(1, N_TOOSSG(pz, 1.0, 1.0, 0.0, 3.0, &zA, m_zPool.Get(), m_zPool.Get()));
    EXPECT_EQ(EV_ERR_SIZES, EvGetError());
    EXPECT_EQ(1, N_TOOSSG(pz, 0.0, 3.0, 2.0, 1.0, &zA, m_zPool.Get(), m_zPool.Get()));
    EXPECT_STREQ("N_TOOSSG", EvGetLastError().acTag);
}

TEST_F(EvSurfaceSplit, IsoCurvesEvaluateLikeTheSurface)
{
    std::mt19937 rng(12);
    std::uniform_real_distribution<double> t(0.0, 3.0);
    for (int p = 1; p <= 4; ++p) {
        EvSurface* pz = Random(p + 2, 5, p, 3, &rng);
        for (int k = 0; k < 10; ++k) {
            // A random value, then the ends and an inner knot.
            const double x = k == 0 ? 0.0 : k == 1 ? 3.0 : k == 2 ? pz->pzKnotV->adKnot[4] : t(rng);
            EvCurve zU, zV;
            U_CUREMK(&zU);
            U_CUREMK(&zV);
            ASSERT_EQ(0, N_TOOSCX(pz, x, 1, &zU, m_zPool.Get()));
            ASSERT_EQ(0, N_TOOSCX(pz, x, 2, &zV, m_zPool.Get()));
            // The curve along u keeps one point per row of the net and the curve along v one per
            // column, whatever the value of x.
            ASSERT_EQ(pz->pzNet->nu, zU.pzPolygon->n);
            ASSERT_EQ(pz->pzNet->nv, zV.pzPolygon->n);
            for (int l = 0; l < 10; ++l) {
                const double s = t(rng);
                EvPoint3 a, b;
                ASSERT_EQ(0, N_CUREVN(&zU, s, 1, &a));
                ASSERT_EQ(0, N_CUREVN(&zV, s, 1, &b));
                const std::string strWhat = "p " + std::to_string(p) + " x " + std::to_string(x);
                // Direction 1 fixes v, so x is the second argument; direction 2 fixes u, so x
                // comes first.
                ExpectSame(Eval(pz, s, x), a, strWhat);
                ExpectSame(Eval(pz, x, s), b, strWhat);
            }
        }
    }
}

// At the start of a clamped knot vector only the first basis function is non-zero, so the curve's
// points must be row 0 itself. The comparison is exact and in homogeneous form, so the weights
// must come through undivided.
TEST_F(EvSurfaceSplit, IsoCurveAtTheFirstKnotIsTheFirstRow)
{
    std::mt19937 rng(13);
    EvSurface* pz = Random(4, 4, 3, 2, &rng);
    EvCurve zV;
    U_CUREMK(&zV);
    ASSERT_EQ(0, N_TOOSCX(pz, 0.0, 2, &zV, m_zPool.Get()));
    for (int j = 0; j <= 4; ++j) {
        EXPECT_EQ(pz->pzNet->ppzRow[0][j].x, zV.pzPolygon->pzPoint[j].x);
        EXPECT_EQ(pz->pzNet->ppzRow[0][j].w, zV.pzPolygon->pzPoint[j].w);
    }
}

TEST_F(EvSurfaceSplit, SubSurfacesEvaluateLikeTheSurface)
{
    std::mt19937 rng(14);
    std::uniform_real_distribution<double> t(0.0, 1.0);
    for (int p = 1; p <= 3; ++p)
        for (bool bInPlace : {false, true}) {
            EvSurface* pz = Random(p + 3, 4, p, 2, &rng);
            // A copy to compare with when the surface itself is cut.
            EvSurface zOrig;
            // The in-place pass overwrites pz and frees its old storage, so the reference needs
            // storage of its own, taken before the cut.
            U_SUREMK(&zOrig);
            ASSERT_EQ(0, U_SURCOP(pz, &zOrig, m_zPool.Get()));
            double a = 3.0 * t(rng), b = 3.0 * t(rng), c = 3.0 * t(rng), d = 3.0 * t(rng);
            // N_TOOSSG refuses a range whose start is not below its end, so the random bounds are
            // put in order first.
            if (a > b)
                std::swap(a, b);
            if (c > d)
                std::swap(c, d);
            EvSurface zSub;
            U_SUREMK(&zSub);
            EvSurface* pzOut = bInPlace ? pz : &zSub;
            ASSERT_EQ(0, N_TOOSSG(pz, a, b, c, d, pzOut, m_zPool.Get(), m_zPool.Get()));
            // The new end knots must equal the requested bounds exactly, not merely within a
            // tolerance.
            EXPECT_EQ(a, pzOut->pzKnotU->adKnot[0]);
            EXPECT_EQ(b, pzOut->pzKnotU->adKnot[pzOut->pzKnotU->m]);
            // With p from 1 to 3 the index is 2, the last of the three leading v knots for degree
            // 2, so this also shows that the start is clamped.
            EXPECT_EQ(c, pzOut->pzKnotV->adKnot[p == 0 ? 0 : 2]);
            EXPECT_EQ(d, pzOut->pzKnotV->adKnot[pzOut->pzKnotV->m]);
            for (int k = 0; k <= 20; ++k) {
                // The first pass pins v to its start c and the last pins u to its end b, up to
                // rounding; random draws alone would hardly hit the borders of the part.
                const double u = a + (b - a) * (k == 20 ? 1.0 : t(rng)), v = c + (d - c) * (k == 0 ? 0.0 : t(rng));
                ExpectSame(Eval(&zOrig, u, v), Eval(pzOut, u, v), "p " + std::to_string(p));
            }
        }
}

// Nothing is to be trimmed, so sizes and u knots must match exactly; the net is allowed a tiny
// rounding difference.
TEST_F(EvSurfaceSplit, SubSurfaceOverTheFullRangesIsTheSurface)
{
    std::mt19937 rng(15);
    EvSurface* pz = Random(5, 4, 3, 2, &rng);
    EvSurface zSub;
    U_SUREMK(&zSub);
    ASSERT_EQ(0, N_TOOSSG(pz, 0.0, 3.0, 0.0, 3.0, &zSub, m_zPool.Get(), m_zPool.Get()));
    ASSERT_EQ(5, zSub.pzNet->nu);
    ASSERT_EQ(4, zSub.pzNet->nv);
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(pz->pzKnotU->adKnot[k], zSub.pzKnotU->adKnot[k]);
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 4; ++j) {
            EXPECT_NEAR(pz->pzNet->ppzRow[i][j].x, zSub.pzNet->ppzRow[i][j].x, 1e-12);
            EXPECT_NEAR(pz->pzNet->ppzRow[i][j].w, zSub.pzNet->ppzRow[i][j].w, 1e-12);
        }
}

TEST_F(EvSurfaceSplit, NetSizes)
{
    // A 2 x 1 bilinear net: columns of length 2, rows of length 1.
    EvSurface* pz = Patch(2, 1, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}}, {});
    double dSize = 0.0, dMeanU = 0.0, dMeanV = 0.0;
    // Both columns have length 2 and all three rows length 1, so longest and mean coincide and the
    // size is 2 * 1 = 2.
    ASSERT_EQ(0, N_SURSIZ(pz, &dSize, &dMeanU, &dMeanV));
    EXPECT_DOUBLE_EQ(2.0, dSize);
    EXPECT_DOUBLE_EQ(2.0, dMeanU);
    EXPECT_DOUBLE_EQ(1.0, dMeanV);
}

TEST_F(EvSurfaceSplit, FlatnessOfPlanesCylindersAndPoles)
{
    // The cosine of 45 degrees, the middle weight that makes a quadratic with end weights 1 an
    // exact quarter circle.
    const double r = std::sqrt(0.5);
    // Points and weights follow the order Patch expects. iCode is compared only when bFlat is 0,
    // so its value for a flat case is a filler.
    struct Case {
        const char* acName;
        int pu, pv;
        std::vector<EvPoint3> vPoint;
        std::vector<double> vWeight;
        int16_t bFlat, iCode;
    };
    const std::vector<Case> vCase = {
        {"planar bilinear", 1, 1, {{0, 0, 0}, {0, 2, 1}, {3, 0, 0}, {3, 2, 1}}, {}, 1, 0},
        // A quarter cylinder: the arc along u, the rulings along v.
        {"cylinder", 2, 1, {{1, 0, 0}, {1, 0, 2}, {1, 1, 0}, {1, 1, 2}, {0, 1, 0}, {0, 1, 2}}, {1, 1, r, r, 1, 1}, 0,
         2},
        // The same with the arc along v.
        {"cylinder across", 1, 2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}}, {1, r, 1, 1, r, 1},
         0, 1},
        // Plane with its boundary rows bowed in the plane: curved along v.
        {"bowed in plane", 1, 2, {{0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {3, 0, 0}, {4, 1, 0}, {3, 2, 0}}, {}, 0, 1},
        // A cone: side 1 a pole, flat only for a tolerance above its height.
        {"cone", 1, 2, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, 1, 1, 1, r, 1}, 0, 1},
    };
    for (const Case& z : vCase) {
        EvSurface* pz = Patch(z.pu, z.pv, z.vPoint, z.vWeight);
        // Matches names that begin with "cylinder", which picks both orientations. It guards the
        // hand-typed points and weights: at t = 0.5 the arc gives x = y = 0.6036 / 0.8536 =
        // 0.7071, whose squares add up to 1.
        if (std::string(z.acName).rfind("cylinder", 0) == 0) {
            // The fixture is a unit cylinder about z.
            for (double t : {0.1, 0.5, 0.8}) {
                const EvPoint3 q = Eval(pz, t, 1.0 - t);
                EXPECT_NEAR(1.0, q.x * q.x + q.y * q.y, 1e-12) << z.acName;
            }
        }
        // Starts from values that are no valid answer, so an output left unwritten cannot pass for
        // a result.
        int16_t bFlat = -1, iCode = -1;
        ASSERT_EQ(0, N_SURFLT(pz, 0.01, &bFlat, &iCode)) << z.acName;
        EXPECT_EQ(z.bFlat, bFlat) << z.acName;
        if (z.bFlat == 0) {
            EXPECT_EQ(z.iCode, iCode) << z.acName;
        }
    }
}

TEST_F(EvSurfaceSplit, TwoOppositePolesWithCoincidingCornersAreFlat)
{
    // Rows 0 and 2 are poles at one point within the distance tolerance,
    // yet not close enough to count as a closed surface.
    const double e = 1.2 * EvGetSettings().dDistTol;
    EvSurface* pz = Patch(2, 2, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}, {0, 0, 0}, {e, 0, 0},
                                 {0, 0, 0}},
                          {});
    // Both end rows must count as poles despite the offset e, otherwise the judgement below would
    // not be about two opposite poles.
    ASSERT_EQ(1, N_SURPOL(pz, 1));
    ASSERT_EQ(1, N_SURPOL(pz, 2));
    int16_t bFlat = -1, iCode = -1;
    ASSERT_EQ(0, N_SURFLT(pz, 1e-3, &bFlat, &iCode));
    EXPECT_EQ(1, bFlat);
    // Rows that really meet make the surface closed in u: not flat.
    pz->pzNet->ppzRow[2][1].x = 0.0;
    // The weights are 1, so setting the homogeneous x to 0 puts the point at the origin and makes
    // row 2 identical to row 0. That small shift alone must turn the answer from flat to curved
    // along u.
    ASSERT_EQ(0, N_SURFLT(pz, 1e-3, &bFlat, &iCode));
    EXPECT_EQ(0, bFlat);
    EXPECT_EQ(2, iCode);
}

// Lets an allocation fail at a later and later point until both calls get through. Each failing
// pass must report a memory error, and the final check shows that k went past the last allocation
// instead of stopping at the limit of 400.
TEST_F(EvSurfaceSplit, AllocationFailuresAreReported)
{
    std::mt19937 rng(16);
    EvSurface* pz = Random(5, 4, 3, 2, &rng);
    bool bPassed = false;
    for (int k = 1; k <= 400 && !bPassed; ++k) {
        EvSurface zSub, zA, zB;
        U_SUREMK(&zSub);
        U_SUREMK(&zA);
        U_SUREMK(&zB);
        // Without this, the memory error left by the previous pass would satisfy the check of the
        // current one.
        EvClearError();
        EvFailAllocationAfter(k);
        // The split runs only if the sub-surface succeeded, so small values of k exercise N_TOOSSG
        // and larger ones reach N_TOOSSP.
        const EvStatus iStatus = N_TOOSSG(pz, 0.5, 2.5, 0.4, 2.0, &zSub, m_zPool.Get(), m_zPool.Get()) != 0
                                     ? 1
                                     : N_TOOSSP(pz, 1.1, 2, &zA, &zB, m_zPool.Get());
        // Switched off before the result is judged, so that the induced failure cannot hit later
        // allocations or other tests.
        EvFailAllocationAfter(0);
        if (iStatus == 0)
            bPassed = true;
        else
            EXPECT_EQ(EV_ERR_MEMORY, EvGetError()) << k;
    }
    EXPECT_TRUE(bPassed);
}

} // namespace
