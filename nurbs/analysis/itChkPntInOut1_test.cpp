#include "nurbs/analysis/itChkPntInOut1.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using evaltest::EvalTest;
using evaltest::TopError;

class PointInPolygon : public EvalTest {};

const ZB_TOL kLoose = {0.001, 1e-12, 0.002};

struct InOutCase {
    const char* name;
    double u, v;
    int answer;
};

TEST_F(PointInPolygon, UnitSquareTable)
{
    const std::vector<double> vdSquare = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    const InOutCase aCase[] = {
        {"centre", 0.5, 0.5, -1},
        {"right of it", 2, 0.5, 1},
        {"left of it", -1, 0.5, 1},
        {"on the right side", 1, 0.5, 0},
        {"on a corner", 0, 0, 0},
        {"within pnttol of the bottom", 0.5, 0.0005, 0},
        {"level with the top corner", 0.5, 1.5, 1},
        {"near the inside of a corner", 0.01, 0.99, -1},
    };
    for (const InOutCase& k : aCase) {
        int iAnswer = 7;
        EXPECT_EQ(0, itChkPntInOut1(&kLoose, k.u, k.v, 5, vdSquare.data(), &iAnswer)) << k.name;
        EXPECT_EQ(k.answer, iAnswer) << k.name;
    }
}

// Half the point tolerance from an edge or a vertex is on the polygon from
// either side, at every edge and vertex and in both directions of travel;
// twice the tolerance away the point is inside or outside.
TEST_F(PointInPolygon, EveryEdgeAndVertexHasABandOnBothSides)
{
    const double e = 0.5 * kLoose.pnttol, f = 2.0 * kLoose.pnttol;
    struct Polygon {
        const char* name;
        std::vector<double> vd;  // (u, v) pairs, closed
    };
    const Polygon aPolygon[] = {
        {"square", {0, 0, 1, 0, 1, 1, 0, 1, 0, 0}},
        {"square clockwise", {0, 0, 0, 1, 1, 1, 1, 0, 0, 0}},
        {"diamond", {0.5, 0, 1, 0.5, 0.5, 1, 0, 0.5, 0.5, 0}},
        {"triangle", {0.1, 0.2, 0.9, 0.3, 0.4, 0.8, 0.1, 0.2}},
    };
    for (const Polygon& p : aPolygon) {
        const int n = static_cast<int>(p.vd.size() / 2);
        // The centroid of the vertices lies inside each of these.
        double cu = 0.0, cv = 0.0;
        for (int i = 0; i + 1 < n; ++i)
            cu += p.vd[2 * i] / (n - 1), cv += p.vd[2 * i + 1] / (n - 1);
        for (int i = 0; i + 1 < n; ++i) {
            const double au = p.vd[2 * i], av = p.vd[2 * i + 1];
            const double bu = p.vd[2 * i + 2], bv = p.vd[2 * i + 3];
            const double L = std::hypot(bu - au, bv - av);
            // The unit normal of the edge, turned towards the inside.
            double nu = -(bv - av) / L, nv = (bu - au) / L;
            if (nu * (cu - au) + nv * (cv - av) < 0.0)
                nu = -nu, nv = -nv;
            // The vertex's inward direction: towards the centroid.
            const double g = std::hypot(cu - au, cv - av), gu = (cu - au) / g, gv = (cv - av) / g;
            struct Probe {
                const char* where;
                double u, v;
                int answer;
            };
            const Probe aProbe[] = {
                {"just inside the edge", au + 0.3 * (bu - au) + e * nu, av + 0.3 * (bv - av) + e * nv, 0},
                {"just outside the edge", au + 0.7 * (bu - au) - e * nu, av + 0.7 * (bv - av) - e * nv, 0},
                {"inside the edge's band", au + 0.5 * (bu - au) + f * nu, av + 0.5 * (bv - av) + f * nv, -1},
                {"outside the edge's band", au + 0.5 * (bu - au) - f * nu, av + 0.5 * (bv - av) - f * nv, 1},
                {"just inside the vertex", au + e * gu, av + e * gv, 0},
                {"just outside the vertex", au - e * gu, av - e * gv, 0},
                {"outside the vertex's band", au - f * gu, av - f * gv, 1},
            };
            for (const Probe& q : aProbe) {
                int iAnswer = 7;
                EXPECT_EQ(0, itChkPntInOut1(&kLoose, q.u, q.v, n, p.vd.data(), &iAnswer));
                EXPECT_EQ(q.answer, iAnswer) << p.name << ", edge " << i << ", " << q.where << " (" << q.u << ", "
                                             << q.v << ")";
            }
        }
    }
    // The two points either side of the unit square's right edge.
    const std::vector<double> vdSquare = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    for (const double u : {1.0 - e, 1.0 + e, -e, e}) {
        int iAnswer = 7;
        EXPECT_EQ(0, itChkPntInOut1(&kLoose, u, 0.5, 5, vdSquare.data(), &iAnswer));
        EXPECT_EQ(0, iAnswer) << u;
    }
}

// The ray from (0.5, 0.5) passes through the vertex (1, 0.5): its v offset
// is moved off the axis, and the ray crosses the boundary once.
TEST_F(PointInPolygon, RayThroughVertexCountsOnce)
{
    const std::vector<double> vdDiamond = {0.5, 0, 1, 0.5, 0.5, 1, 0, 0.5, 0.5, 0};
    int iAnswer = 7;
    EXPECT_EQ(0, itChkPntInOut1(&kLoose, 0.5, 0.5, 5, vdDiamond.data(), &iAnswer));
    EXPECT_EQ(-1, iAnswer);
    EXPECT_EQ(0, itChkPntInOut1(&kLoose, 0.2, 0.5, 5, vdDiamond.data(), &iAnswer));
    EXPECT_EQ(-1, iAnswer);
    EXPECT_EQ(0, itChkPntInOut1(&kLoose, 1.2, 0.5, 5, vdDiamond.data(), &iAnswer));
    EXPECT_EQ(1, iAnswer);
}

TEST_F(PointInPolygon, BadPolygonsAreRefused)
{
    const std::vector<double> vdOpen = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0.01};
    int iAnswer = 7;
    EXPECT_EQ(20, itChkPntInOut1(&kLoose, 0.5, 0.5, 5, vdOpen.data(), &iAnswer));
    EXPECT_EQ(1, iAnswer);
    EXPECT_EQ("not closed boundary.", TopError().comment);
    iAnswer = 7;
    EXPECT_EQ(10, itChkPntInOut1(&kLoose, 0.5, 0.5, 1, vdOpen.data(), &iAnswer));
    EXPECT_EQ(1, iAnswer);
    EXPECT_EQ("pntnum less than 2.", TopError().comment);
    EXPECT_EQ("itChkPntInOut1", TopError().name);
}

} // namespace
