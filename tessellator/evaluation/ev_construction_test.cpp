// Lines, reversed curves, local cubic interpolants, four-point Bezier fits
// and points at equal arc length, checked by evaluating the results: the
// points passed through, the tangents there, the mirrored parameters, and
// the arc lengths between the spaced points.
#include "tessellator/evaluation/ev_construction.h"

#include "tessellator/evaluation/ev_bezier.h"
#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_length.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double kConsPi = 3.141592653589793;

// Settings and the forced allocation failure are shared by all routines, so the fixture saves the
// settings before each test and resets both afterwards. A test that leaves early through an ASSERT
// then cannot change the outcome of the next one.
class EvConstruction : public ::testing::Test {
protected:
    void SetUp() override
    {
        EvClearError();
        m_zSaved = EvGetSettings();
    }
    void TearDown() override
    {
        EvGetSettings() = m_zSaved;
        // Zero switches the forced failure off. The last test ends with a failure requested and
        // depends on this reset.
        EvFailAllocationAfter(0);
    }
    // Builds a curve of degree p in the pool from complete knot and point lists. Sizes are passed
    // as last indices, not counts: four cubic points give n = 3 and a last knot index of 3 + 3 + 1
    // = 7, so vKnot must hold n + p + 2 = 8 values.
    EvCurve* Make(int p, const std::vector<double>& vKnot, const std::vector<EvWeightedPoint>& vPoint)
    {
        const int n = static_cast<int>(vPoint.size()) - 1;
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, m_zPool.Get());
        EXPECT_EQ(vKnot.size(), static_cast<size_t>(n + p + 2));
        std::copy(vKnot.begin(), vKnot.end(), pz->pzKnot->adKnot);
        std::copy(vPoint.begin(), vPoint.end(), pz->pzPolygon->pzPoint);
        return pz;
    }
    // nQuarter quarter arcs of a circle of radius r about the origin, from
    // angle 0, rational quadratic with knots 0, 1, .. nQuarter.
    EvCurve* Circle(double r, int nQuarter)
    {
        // The middle control point of a quarter arc has weight cos 45 degrees; with end weights of
        // 1, a different value there would give another conic instead of a circle.
        const double w = std::sqrt(0.5);
        // Even entries are the points on the unit circle at multiples of 90 degrees, odd ones the
        // corners of the square around it. Nine entries cover four quarters, so nQuarter may be at
        // most 4.
        const double ax[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, ay[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
        std::vector<EvWeightedPoint> v;
        for (int i = 0; i <= 2 * nQuarter; ++i) {
            const double dw = i % 2 == 1 ? w : 1.0;
            // Points are stored already multiplied by their weight, so the corner (r, r) goes in
            // as (w r, w r, 0, w).
            v.push_back({dw * r * ax[i], dw * r * ay[i], 0.0, dw});
        }
        std::vector<double> vK = {0, 0, 0};
        // Each inner knot is double, which makes every quarter its own quadratic piece. For
        // nQuarter = 3 the list is 0 0 0 1 1 2 2 3 3 3, ten knots for seven points.
        for (int q = 1; q < nQuarter; ++q)
            vK.insert(vK.end(), {double(q), double(q)});
        vK.insert(vK.end(), {double(nQuarter), double(nQuarter), double(nQuarter)});
        return Make(2, vK, v);
    }
    // A random clamped rational curve of degree p on [0.5, 3.5], with an
    // inner double knot where there is room.
    EvCurve* RandomCurve(int p, int n, std::mt19937* pRng)
    {
        std::uniform_real_distribution<double> c(-5.0, 5.0), w(0.5, 2.0), k(0.5, 3.5);
        std::vector<double> vInner;
        // The clamped ends use up p + 1 knots each and leave n - p inside; n = p gives a single
        // Bezier piece with no inner knot.
        for (int i = 0; i < n - p; ++i)
            vInner.push_back(k(*pRng));
        // The value is doubled before the sort, which then brings the equal pair together. Degree
        // 1 is left out because a double knot there would let the curve jump, and the two sides of
        // the knot would give different points.
        if (vInner.size() >= 2 && p >= 2)
            vInner[1] = vInner[0];
        std::sort(vInner.begin(), vInner.end());
        std::vector<double> vK(p + 1, 0.5);
        vK.insert(vK.end(), vInner.begin(), vInner.end());
        vK.insert(vK.end(), p + 1, 3.5);
        std::vector<EvWeightedPoint> v;
        for (int i = 0; i <= n; ++i) {
            // Weights between 0.5 and 2 are all positive, so the denominator of the rational curve
            // stays away from zero.
            const double d = w(*pRng);
            v.push_back({d * c(*pRng), d * c(*pRng), d * c(*pRng), d});
        }
        return Make(p, vK, v);
    }
    // Side 1 takes the piece to the right of a knot and side 2 the piece to the left. The helpers
    // use EXPECT because ASSERT needs a void function, so after a failure the caller still goes on
    // with the value returned.
    static EvPoint3 At(const EvCurve* pz, double u, int16_t iSide = 1)
    {
        EvPoint3 z{};
        EXPECT_EQ(0, N_CUREVN(pz, u, iSide, &z)) << u;
        return z;
    }
    // The first derivative is in ad[1]. It is scaled to unit length because the fit prescribes
    // directions; its speed along the curve is not what the tests compare.
    static EvPoint3 Tangent(const EvCurve* pz, double u, int16_t iSide)
    {
        EvPoint3 ad[2];
        EXPECT_EQ(0, N_CURDER(pz, u, iSide, 1, ad)) << u;
        EXPECT_EQ(0, G_VECNIP(&ad[1]));
        return ad[1];
    }
    // The unit tangents an interpolant through Q must have, worked from the
    // differences q[k] = Q[k] - Q[k - 1] (two more each side, wrapped or
    // extrapolated) without the routine's own arrays.
    static std::vector<EvPoint3> PrescribedTangents(const std::vector<EvPoint3>& Q, int16_t iMethod)
    {
        const int n = static_cast<int>(Q.size()) - 1;
        std::vector<EvPoint3> vq(n + 4);
        // Indices run from -1 to n + 2, which makes n + 4 values, and the lambda shifts them by
        // one into the vector.
        auto q = [&](int k) -> EvPoint3& { return vq[k + 1]; };
        for (int k = 1; k <= n; ++k)
            q(k) = EvSub(Q[k], Q[k - 1]);
        const bool bClosed = EvDistance(Q[0], Q[n]) < 1e-7;
        // In the open case the outer difference is extrapolated from the inner one, so q(0) must
        // be set before q(-1), and q(n + 1) before q(n + 2). First steps of 1 and 1.5 along a line
        // give q(0) = 0.5 and q(-1) = 0.
        q(0) = bClosed ? q(n) : EvCombine(2, q(1), -1, q(2));
        q(-1) = bClosed ? q(n - 1) : EvCombine(2, q(0), -1, q(1));
        q(n + 1) = bClosed ? q(1) : EvCombine(2, q(n), -1, q(n - 1));
        q(n + 2) = bClosed ? q(2) : EvCombine(2, q(n + 1), -1, q(n));
        std::vector<EvPoint3> V(n + 1);
        if (iMethod == EV_TANGENT_AKIMA) {
            for (int k = 0; k <= n; ++k) {
                // The weight leans to the side with the smaller cross product: a = 0 with b > 0
                // gives alpha = 0 and the tangent q(k) alone. Where both vanish, as on a straight
                // line, the ratio would be 0/0 and the plain mean is taken.
                const double a = EvLength(EvCross(q(k - 1), q(k))), b = EvLength(EvCross(q(k + 1), q(k + 2)));
                const double alpha = a + b > 1e-12 ? a / (a + b) : 0.5;
                V[k] = EvCombine(1 - alpha, q(k), alpha, q(k + 1));
            }
        } else {
            std::vector<double> du(n + 2, 0.0);
            double L = 0.0;
            for (int k = 1; k <= n; ++k)
                L += EvLength(q(k));
            for (int k = 1; k <= n; ++k)
                du[k] = EvLength(q(k)) / L;
            for (int k = 1; k < n; ++k) {
                // The shorter step counts more. With du[k] = 0.25 and du[k + 1] = 0.75 alpha is
                // 0.25, so the quotient over the short step has weight 0.75 and the one over the
                // long step 0.25.
                const double alpha = du[k] / (du[k] + du[k + 1]);
                V[k] = EvCombine((1 - alpha) / du[k], q(k), alpha / du[k + 1], q(k + 1));
            }
            if (bClosed) {
                // The first and last points are one place with a step on either side, so both ends
                // get the mean of the two quotients next to it.
                V[0] = V[n] = EvCombine(0.5 / du[1], q(1), 0.5 / du[n], q(n));
            } else {
                // The end tangent is chosen so that its mean with V[1] is the first difference
                // quotient. It needs V[1] at its full length, which is why the scaling to unit
                // vectors waits until all tangents are set.
                V[0] = EvCombine(2 / du[1], q(1), -1, V[1]);
                V[n] = EvCombine(2 / du[n], q(n), -1, V[n - 1]);
            }
        }
        for (EvPoint3& v : V)
            v = EvScale(1.0 / EvLength(v), v);
        return V;
    }
    EvScopedPool m_zPool;
    EvSettings m_zSaved;
};

TEST_F(EvConstruction, LineRunsFromPointAlongVector)
{
    const EvPoint3 P = {1, -2, 3}, D = {4, 6, -2};
    EvCurve zLine;
    U_CUREMK(&zLine);
    ASSERT_EQ(0, N_CURLIN(&P, &D, &zLine, m_zPool.Get()));
    EXPECT_EQ(1, zLine.p);
    const double aKnot[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(aKnot[i], zLine.pzKnot->adKnot[i]);
    EXPECT_EQ(kEvNoWeight, zLine.pzPolygon->pzPoint[1].w);
    for (double t : {0.0, 0.25, 1.0})
        EXPECT_NEAR(0.0, EvDistance(EvAddScaled(P, t, D), At(&zLine, t)), 1e-15) << t;

    // A target with room keeps its arrays; one without room is refused.
    EvCurve* pzRoom = S_GETCUR(5, 3, 9, m_zPool.Get());
    // The address taken here shows after the call that the target was rewritten in its own arrays,
    // while its last indices drop from 5 and 9 to 1 and 3.
    EvWeightedPoint* pzPoints = pzRoom->pzPolygon->pzPoint;
    ASSERT_EQ(0, N_CURLIN(&P, &D, pzRoom, m_zPool.Get()));
    EXPECT_EQ(pzPoints, pzRoom->pzPolygon->pzPoint);
    EXPECT_EQ(1, pzRoom->pzPolygon->n);
    EXPECT_EQ(3, pzRoom->pzKnot->m);
    // Room for one point and two knots, where a line needs two and four.
    EvCurve* pzSmall = S_GETCUR(0, 0, 1, m_zPool.Get());
    EXPECT_EQ(1, N_CURLIN(&P, &D, pzSmall, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_TOO_SMALL, EvGetError());
    EXPECT_STREQ("N_CURLIN", EvGetLastError().acTag);
}

// The knot range is [0.5, 3.5], so the mirror of u is 0.5 + 3.5 - u = 4 - u. Each curve is
// reversed into an empty record and also onto itself; the second would fail if an entry were
// overwritten before its partner had been read.
TEST_F(EvConstruction, ReversedCurvesEvaluateAtMirroredParameters)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> t(0.5, 3.5);
    for (int p = 1; p <= 5; ++p) {
        // n = p is a single piece without inner knots, and n = p + 4 adds four of them, two being
        // equal from degree 2 on.
        for (int n : {p, p + 4}) {
            SCOPED_TRACE(::testing::Message() << "degree " << p << " last point " << n);
            EvCurve* pz = RandomCurve(p, n, &rng);
            EvCurve zCopy;
            U_CUREMK(&zCopy);
            ASSERT_EQ(0, U_CURCOP(pz, &zCopy, m_zPool.Get()));
            EvCurve zRev;
            U_CUREMK(&zRev);
            ASSERT_EQ(0, N_CURREV(pz, &zRev, m_zPool.Get()));
            EvCurve* pzInPlace = S_GETCUS(m_zPool.Get());
            U_CUREMK(pzInPlace);
            ASSERT_EQ(0, U_CURCOP(pz, pzInPlace, m_zPool.Get()));
            ASSERT_EQ(0, N_CURREV(pzInPlace, pzInPlace, m_zPool.Get()));
            EXPECT_EQ(0.5, zRev.pzKnot->adKnot[0]);
            EXPECT_EQ(3.5, zRev.pzKnot->adKnot[zRev.pzKnot->m]);
            std::vector<double> vT = {0.5, 3.5};
            for (int k = 0; k < 30; ++k)
                vT.push_back(t(rng));
            for (double u : vT) {
                const EvPoint3 z = At(pz, u);
                EXPECT_NEAR(0.0, EvDistance(z, At(&zRev, 4.0 - u)), 1e-11) << u;
                EXPECT_NEAR(0.0, EvDistance(z, At(pzInPlace, 4.0 - u)), 1e-11) << u;
            }
            // Twice gives the curve back, through another record and in place.
            EvCurve zBack;
            U_CUREMK(&zBack);
            ASSERT_EQ(0, N_CURREV(&zRev, &zBack, m_zPool.Get()));
            ASSERT_EQ(0, N_CURREV(pzInPlace, pzInPlace, m_zPool.Get()));
            for (const EvCurve* pzTwice : {static_cast<const EvCurve*>(&zBack), static_cast<const EvCurve*>(pzInPlace)}) {
                ASSERT_EQ(n, pzTwice->pzPolygon->n);
                for (int i = 0; i <= n; ++i) {
                    const EvWeightedPoint &a = pz->pzPolygon->pzPoint[i], &b = pzTwice->pzPolygon->pzPoint[i];
                    // Reversing only moves points, so two reversals must return them exactly.
                    // Knots are recomputed from the ends of the range and may round, which is why
                    // they get a tolerance below.
                    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) << i;
                }
                for (int i = 0; i <= pz->pzKnot->m; ++i)
                    EXPECT_NEAR(pz->pzKnot->adKnot[i], pzTwice->pzKnot->adKnot[i], 1e-15) << i;
            }
        }
    }
}

TEST_F(EvConstruction, UnclampedCurvesAreReversedToo)
{
    // Uniform knots 0..7, cubic: the domain is [U[3], U[4]] = [3, 4].
    const std::vector<double> vK = {0, 1, 2, 3, 4, 5, 6, 7};
    EvCurve* pz = Make(3, vK, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, -1, 1, 1}, {4, 1, 2, 1}});
    for (bool bInPlace : {false, true}) {
        SCOPED_TRACE(bInPlace ? "in place" : "another record");
        EvCurve zRev;
        U_CUREMK(&zRev);
        // The target starts as a full copy in both rounds, so the first round overwrites a record
        // already in use and the second reads and writes the same one.
        ASSERT_EQ(0, U_CURCOP(pz, &zRev, m_zPool.Get()));
        ASSERT_EQ(0, N_CURREV(bInPlace ? &zRev : pz, &zRev, m_zPool.Get()));
        // The step 0.125 is exact in binary, so the loop does reach u = 4. With U[0] + U[7] = 7
        // the domain maps onto itself, 3.25 going to 3.75.
        for (double u = 3.0; u <= 4.0; u += 0.125)
            EXPECT_NEAR(0.0, EvDistance(At(pz, u), At(&zRev, 7.0 - u)), 1e-13) << u;
    }
    // Three points and seven knots, one short of each.
    EvCurve* pzSmall = S_GETCUR(2, 3, 6, m_zPool.Get());
    EXPECT_EQ(1, N_CURREV(pz, pzSmall, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_TOO_SMALL, EvGetError());
    EXPECT_STREQ("N_CURREV", EvGetLastError().acTag);
}

// Every row is compared with PrescribedTangents, and where geometry gives the answer with vTangent
// as well, so a mistake shared by the routine and the helper would still show on the circle and
// the line.
TEST_F(EvConstruction, LocalCubicsPassThroughTheirPointsWithTheirTangents)
{
    // Rows with known tangents: on a circle's evenly spaced points both
    // methods give the circle's tangents (chord-length weights and Akima's
    // weights are equal by symmetry); on a line the line's direction.
    struct Row {
        const char* acName;
        std::vector<EvPoint3> vQ;
        std::vector<EvPoint3> vTangent;  // expected unit tangents; empty: not known by hand
    };
    std::vector<Row> vRow;
    {
        Row zArc = {"open arc", {}, {}}, zClosed = {"closed circle", {}, {}};
        for (int k = 0; k <= 5; ++k) {
            const double a = 0.3 * k;
            zArc.vQ.push_back({2 * std::cos(a), 2 * std::sin(a), 1});
            zArc.vTangent.push_back({-std::sin(a), std::cos(a), 0});
        }
        for (int k = 0; k <= 8; ++k) {
            const double a = kConsPi / 4 * k;
            zClosed.vQ.push_back({std::cos(a), std::sin(a), 0});
            zClosed.vTangent.push_back({-std::sin(a), std::cos(a), 0});
        }
        // The sine of 2 pi does not round to exactly zero; copying the first point makes the row
        // close exactly.
        zClosed.vQ.back() = zClosed.vQ.front();
        // Interior tangents only: the ends of the open arc are extrapolated.
        zArc.vTangent.front() = zArc.vTangent.back() = {0, 0, 0};
        vRow.push_back(zArc);
        vRow.push_back(zClosed);
        // (1, 2, 2) has length 3, so this is a unit vector. The steps have lengths 3, 4.5 and
        // 3.75: uneven spacing along a line must not turn the tangent.
        const EvPoint3 dir = {1.0 / 3, 2.0 / 3, 2.0 / 3};
        vRow.push_back({"line", {{0, 0, 0}, {1, 2, 2}, {2.5, 5, 5}, {3.75, 7.5, 7.5}}, {dir, dir, dir, dir}});
        vRow.push_back(
            {"space zigzag", {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1.5, 1}, {4, 0, 0}, {4.5, -1, 2}}, {}});
    }
    for (const Row& zRow : vRow) {
        for (int16_t iMethod : {EV_TANGENT_CHORD, EV_TANGENT_AKIMA}) {
            SCOPED_TRACE(::testing::Message() << zRow.acName << ", method " << iMethod);
            const int32_t n = static_cast<int32_t>(zRow.vQ.size()) - 1;
            EvCurve zFit;
            U_CUREMK(&zFit);
            ASSERT_EQ(0, N_FITCLC(zRow.vQ.data(), n, iMethod, &zFit, m_zPool.Get())) << EvGetLastError().acTag;
            ASSERT_EQ(3, zFit.p);
            // For n = 5 these are 12 control points and 16 knots: four knots at each end and a
            // pair for each of the four inner points.
            ASSERT_EQ(2 * n + 1, zFit.pzPolygon->n);
            ASSERT_EQ(2 * n + 5, zFit.pzKnot->m);
            const double* U = zFit.pzKnot->adKnot;
            EXPECT_EQ(0.0, U[3]);
            EXPECT_EQ(1.0, U[2 * n + 2]);
            std::vector<EvPoint3> vT;
            const std::vector<EvPoint3> vPrescribed = PrescribedTangents(zRow.vQ, iMethod);
            for (int32_t k = 0; k <= n; ++k) {
                // Q[k] sits on the double knot 2k + 2 (the ends on their
                // clamped knots), where the curve is C1.
                const double u = k == 0 ? 0.0 : k == n ? 1.0 : U[2 * k + 2];
                if (k > 0 && k < n) {
                    EXPECT_EQ(u, U[2 * k + 3]);
                }
                EXPECT_NEAR(0.0, EvDistance(zRow.vQ[k], At(&zFit, u, 1)), 1e-12) << k;
                // Equal unit tangents from the left and right show that there is no corner at the
                // double knot. The lengths of the derivatives are not compared here.
                const EvPoint3 zLeft = Tangent(&zFit, u, 2), zRight = Tangent(&zFit, u, 1);
                EXPECT_NEAR(0.0, EvDistance(zLeft, zRight), 1e-9) << k;
                vT.push_back(zRight);
                EXPECT_NEAR(0.0, EvDistance(vPrescribed[k], zRight), 1e-11) << k;
                if (!zRow.vTangent.empty() && EvLength(zRow.vTangent[k]) > 0.0) {
                    EXPECT_NEAR(0.0, EvDistance(zRow.vTangent[k], zRight), 1e-12) << k;
                }
            }
            // A closed row, and a line, have one tangent at both ends.
            if (std::string(zRow.acName) == "line" || std::string(zRow.acName) == "closed circle") {
                EXPECT_NEAR(0.0, EvDistance(vT.front(), vT.back()), 1e-12) << "end tangents";
            }
            for (int32_t i = 0; i <= 2 * n + 1; ++i)
                EXPECT_EQ(kEvNoWeight, zFit.pzPolygon->pzPoint[i].w);
        }
    }
}

TEST_F(EvConstruction, EquallySpacedCollinearPointsGiveAStraightCubic)
{
    const EvPoint3 Q[3] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
    EvCurve zFit;
    U_CUREMK(&zFit);
    ASSERT_EQ(0, N_FITCLC(Q, 2, EV_TANGENT_CHORD, &zFit, m_zPool.Get()));
    // Both chords are half the total length, so Q[1] falls at parameter 0.5, and the sizes are 2 *
    // 2 + 2 = 6 points and ten knots.
    const double aKnot[10] = {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(aKnot[i], zFit.pzKnot->adKnot[i], 1e-15) << i;
    // Both Bezier pieces have their points at equal steps on the line (Q[1]
    // between the two inner points of the double knot): the line at uniform
    // speed.
    const double ax[6] = {0, 1.0 / 3, 2.0 / 3, 4.0 / 3, 5.0 / 3, 2};
    for (int i = 0; i <= 5; ++i) {
        const EvPoint3 z = EvToCartesian(zFit.pzPolygon->pzPoint[i]);
        EXPECT_NEAR(ax[i], z.x, 1e-12) << i;
        EXPECT_NEAR(z.x, z.y, 1e-12) << i;
    }
}

TEST_F(EvConstruction, LocalCubicRefusals)
{
    // Q[1] and Q[2] coincide, so the chord between them has length zero and cannot serve as a
    // divisor. With n = 1 the row stops at Q[1], so its two distinct points are refused for their
    // number alone.
    const EvPoint3 Q[4] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    struct Case {
        const char* acName;
        int32_t n;
        int16_t iMethod;
        int32_t iCode;
    };
    const Case aCase[] = {
        {"two points", 1, EV_TANGENT_CHORD, EV_ERR_SIZES},
        {"unknown method", 3, 3, EV_ERR_SELECTOR},
        {"coincident neighbours", 3, EV_TANGENT_CHORD, EV_ERR_OVERFLOW},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EvClearError();
        EvCurve zFit;
        U_CUREMK(&zFit);
        EXPECT_EQ(1, N_FITCLC(Q, c.n, c.iMethod, &zFit, m_zPool.Get()));
        EXPECT_EQ(c.iCode, EvGetError());
        EXPECT_STREQ("N_FITCLC", EvGetLastError().acTag);
    }
    // Akima's extrapolated differences cancel at the end of a line whose
    // last step is much shorter: no tangent there.
    const EvPoint3 aShrinking[4] = {{0, 0, 0}, {1, 0, 0}, {2.5, 0, 0}, {3, 0, 0}};
    EvCurve zAkima;
    U_CUREMK(&zAkima);
    EXPECT_EQ(1, N_FITCLC(aShrinking, 3, EV_TANGENT_AKIMA, &zAkima, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_ZERO_LENGTH, EvGetError());
    // Five points where n = 3 needs eight. The last index still being 4 afterwards shows that a
    // refused target keeps its size.
    EvCurve* pzSmall = S_GETCUR(4, 3, 8, m_zPool.Get());
    EXPECT_EQ(1, N_FITCLC(Q, 3, EV_TANGENT_AKIMA, pzSmall, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_TOO_SMALL, EvGetError());
    EXPECT_EQ(4, pzSmall->pzPolygon->n);
    // Every allocation failing in turn is code 15, until none is left to fail.
    const EvPoint3 aRow[4] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}};
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        // Without this bound a fit that never succeeded would keep the loop running for ever.
        ASSERT_LT(k, 40);
        EvCurve zFit;
        U_CUREMK(&zFit);
        EvClearError();
        EvFailAllocationAfter(k);
        const EvStatus i = N_FITCLC(aRow, 3, EV_TANGENT_CHORD, &zFit, m_zPool.Get());
        // Switched off before the result is looked at, so that leaving the loop by the break
        // leaves no failure waiting.
        EvFailAllocationAfter(0);
        if (i == 0)
            break;
        EXPECT_EQ(EV_ERR_MEMORY, EvGetError());
    }
}

TEST_F(EvConstruction, FourPointBezierPassesThroughItsPoints)
{
    // Sums the control points times the cubic Bernstein values, without the curve evaluator. The
    // plain sum is enough because the fitted points carry no weight.
    auto Bezier = [](const EvWeightedPoint* P, double t) {
        double ad[4];
        EXPECT_EQ(0, B_ALLBER(3, t, ad));
        EvPoint3 z = {0, 0, 0};
        for (int i = 0; i < 4; ++i)
            z = EvAddScaled(z, ad[i], EvToCartesian(P[i]));
        return z;
    };
    EvWeightedPoint P[4];
    // Equally spaced on a line: the points themselves.
    const EvPoint3 aLine[4] = {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {3, 6, 9}};
    ASSERT_EQ(0, N_FITCB4(aLine, P));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(0.0, EvDistance(aLine[i], EvToCartesian(P[i])), 1e-14) << i;
        EXPECT_EQ(kEvNoWeight, P[i].w);
    }
    // Random points at their chord-length parameters.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> c(-4.0, 4.0);
    for (int k = 0; k < 20; ++k) {
        EvPoint3 Q[4];
        for (EvPoint3& q : Q)
            q = {c(rng), c(rng), c(rng)};
        ASSERT_EQ(0, N_FITCB4(Q, P));
        const double l1 = EvDistance(Q[0], Q[1]), l2 = EvDistance(Q[1], Q[2]), L = l1 + l2 + EvDistance(Q[2], Q[3]);
        // Each parameter is the chord length covered so far over the total: steps of 1, 2 and 1
        // would give 0, 0.25, 0.75 and 1.
        const double at[4] = {0.0, l1 / L, (l1 + l2) / L, 1.0};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(0.0, EvDistance(Q[i], Bezier(P, at[i])), 1e-11) << k << " " << i;
    }
    // Coincident points fall back to thirds.
    const EvPoint3 aSame[4] = {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {3, 0, 0}};
    ASSERT_EQ(0, N_FITCB4(aSame, P));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(0.0, EvDistance(aSame[i], Bezier(P, i / 3.0)), 1e-12) << i;
    // Here even the total length is zero, and the answer is the same point four times.
    const EvPoint3 aAll[4] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    ASSERT_EQ(0, N_FITCB4(aAll, P));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(0.0, EvDistance(aAll[0], EvToCartesian(P[i])), 1e-14) << i;
}

TEST_F(EvConstruction, PointsAtEqualArcLength)
{
    struct Case {
        const char* acName;
        EvCurve* pzCurve;
        double a, b;
        int32_t N;
        double tau;
        // The routine evens out chords, not arcs. On a circle equal chords mean equal arcs, so the
        // tolerance can be tight; on the cubic the curvature varies and equal chords cover
        // slightly different arcs, so it is wider.
        double dArcTol;  // relative spread of the measured arc lengths allowed
    };
    EvCurve* pzGentle = Make(3, {0, 0, 0, 0, 0.5, 1, 1, 1, 1},
                             {{0, 0, 0, kEvNoWeight}, {1, 2, 0, kEvNoWeight}, {3, 2, 1, kEvNoWeight},
                              {4, 0, 1, kEvNoWeight}, {6, 1, 0, kEvNoWeight}});
    const Case aCase[] = {
        // Equal chords on a circle are equal arcs.
        {"three quarters of a circle", Circle(2.0, 3), 0.0, 3.0, 7, 1e-10, 1e-8},
        {"part of a circle", Circle(1.5, 4), 0.4, 3.7, 12, 1e-10, 1e-8},
        {"as the tessellator asks", Circle(1.0, 2), 0.0, 2.0, 5, 0.01, 0.03},
        {"gentle cubic, fine", pzGentle, 0.0, 1.0, 40, 1e-9, 2e-3},
        {"gentle cubic, reversed range", pzGentle, 0.9, 0.1, 30, 1e-9, 2e-3},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<double> vT(c.N + 1);
        std::vector<EvPoint3> vP(c.N + 1);
        ASSERT_EQ(0, N_CURESP(c.pzCurve, c.a, c.b, c.N, c.tau, vT.data(), vP.data()));
        EXPECT_EQ(c.a, vT.front());
        EXPECT_EQ(c.b, vT.back());
        std::vector<double> vArc;
        double dTotal = 0.0;
        for (int32_t i = 1; i <= c.N; ++i) {
            EXPECT_NEAR(0.0, EvDistance(vP[i], At(c.pzCurve, vT[i])), 1e-12) << i;
            // The parameters must move strictly from a towards b, which for the reversed range
            // means falling.
            EXPECT_TRUE(c.a < c.b ? vT[i] > vT[i - 1] : vT[i] < vT[i - 1]) << i;
            double d = 0.0;
            // The length is asked for over rising bounds, so the pair is put in order for the
            // reversed range.
            ASSERT_EQ(0, N_GPRCLE(c.pzCurve, std::min(vT[i - 1], vT[i]), std::max(vT[i - 1], vT[i]), 1e-12, 1, &d));
            vArc.push_back(d);
            dTotal += d;
        }
        // Each arc is compared with the mean of the measured arcs, so no exact length is needed.
        for (double d : vArc)
            EXPECT_NEAR(1.0, d / (dTotal / c.N), c.dArcTol);
    }
}

TEST_F(EvConstruction, EqualArcLengthEndsAndRefusals)
{
    // A line at uniform speed is spaced right in the first pass.
    EvGetSettings().nIterLimit = 1;
    // D has length 5 and the line runs at constant speed, so parameter steps of 0.25 already give
    // equal chords and a single pass is enough.
    const EvPoint3 P = {1, 1, 1}, D = {3, 0, 4};
    EvCurve zLine;
    U_CUREMK(&zLine);
    ASSERT_EQ(0, N_CURLIN(&P, &D, &zLine, m_zPool.Get()));
    double adT[5];
    ASSERT_EQ(0, N_CURESP(&zLine, 0.0, 1.0, 4, 1e-12, adT, nullptr));
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(0.25 * i, adT[i], 1e-15);
    // Without convergence the last pass is the answer, and no error is set.
    EvCurve* pzArc = Circle(1.0, 4);
    EvPoint3 aP[6];
    EvClearError();
    // One pass cannot bring the chords of this arc within 1e-14 of their mean, since the speed
    // varies within each quarter. The call still returns 0, and both ends of the full circle must
    // lie at (1, 0, 0).
    ASSERT_EQ(0, N_CURESP(pzArc, 0.0, 4.0, 5, 1e-14, nullptr, aP));
    EXPECT_EQ(EV_OK, EvGetError());
    EXPECT_NEAR(0.0, EvDistance(aP[0], {1, 0, 0}), 1e-15);
    EXPECT_NEAR(0.0, EvDistance(aP[5], {1, 0, 0}), 1e-15);
    EvGetSettings() = m_zSaved;

    // All control points coincide, so the mean chord is zero and a relative difference from it
    // cannot be formed.
    EvCurve* pzPoint = Make(2, {0, 0, 0, 1, 1, 1}, {{2, 2, 2, 1}, {2, 2, 2, 1}, {2, 2, 2, 1}});
    struct Case {
        const char* acName;
        const EvCurve* pzCurve;
        double a, b;
        int32_t N;
        int32_t iCode;
    };
    const Case aCase[] = {
        {"one segment", &zLine, 0.0, 1.0, 1, EV_ERR_SIZES},
        {"start outside", &zLine, -0.1, 1.0, 4, EV_ERR_RANGE},
        {"end outside", &zLine, 0.0, 1.5, 4, EV_ERR_RANGE},
        {"curve of no length", pzPoint, 0.0, 1.0, 4, EV_ERR_OVERFLOW},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EvClearError();
        EXPECT_EQ(1, N_CURESP(c.pzCurve, c.a, c.b, c.N, 0.01, adT, nullptr));
        EXPECT_EQ(c.iCode, EvGetError());
        EXPECT_STREQ("N_CURESP", EvGetLastError().acTag);
    }
    EvFailAllocationAfter(1);
    EvClearError();
    EXPECT_EQ(1, N_CURESP(&zLine, 0.0, 1.0, 4, 0.01, adT, nullptr));
    EXPECT_EQ(EV_ERR_MEMORY, EvGetError());
}

} // namespace
