// Parameter lines along boundary edges and the mapping out of the unit
// square, against hand-worked lines.
#include "nurbs/uv/uvUVEdg2.h"

#include "nurbs/uv/UvCurveTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace uvcurvetest;

class BoundaryLine : public FitTest {};

// Plane [0, 4] x [0, 2], u = x / 4: the edge v = 0 is the x axis.
TEST_F(BoundaryLine, EdgeOfPlaneGivesTheLineOnIt)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr c = MakeCurve(2, {{1, 0, 0, 1}, {3, 0, 0, 1}}, {2, 2, 5, 5});
    NW_CURVE* pzLine = nullptr;
    double dDev = -1.0;
    ASSERT_EQ(0, uvUVEdg2(pzPlane.get(), c.get(), 3, &pzLine, &dDev));
    CurvePtr line(pzLine);
    EXPECT_EQ(0.0, dDev);
    EXPECT_EQ(2, pzLine->dim);
    EXPECT_EQ(0, pzLine->ratflg);
    const double adP[4] = {0.25, 0.0, 0.75, 0.0}, adK[4] = {2, 2, 5, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(adP[i], pzLine->cpnt[i], 1e-12) << i;
        EXPECT_EQ(adK[i], pzLine->knot[i]) << i;
    }
    // The edge u = 1 (x = 4) runs in v: y = 2 v.
    CurvePtr d = Line({4, 0.5, 0}, {4, 1.5, 0});
    ASSERT_EQ(0, uvUVEdg2(pzPlane.get(), d.get(), 2, &pzLine, &dDev));
    CurvePtr line2(pzLine);
    const double adQ[4] = {1.0, 0.25, 1.0, 0.75};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(adQ[i], pzLine->cpnt[i], 1e-12) << i;
    EXPECT_EQ(nullptr, pzPlane->v0bndcv) << "the surface keeps nothing";
}

// A small offset is reported; beyond 20 fitting tolerances it fails.
TEST_F(BoundaryLine, DeviationAndEndsOffTheEdge)
{
    SurfacePtr pzPlane = natest::Plane();
    struct Case {
        const char* name;
        V3 a, b;
        int code;
        double dev;
    } aCase[] = {
        {"on the edge", {1, 0, 0}, {3, 0, 0}, 0, 0.0},
        {"within tolerance", {1, 5e-6, 0}, {3, 0, 0}, 0, 0.0},
        {"reported", {1, 0, 0}, {3, 1e-4, 0}, 0, 1e-4},
        {"start 21 tolerances off", {1, 2.1e-4, 0}, {3, 0, 0}, 7, 0.0},
        {"end 21 tolerances off", {1, 0, 0}, {3, 2.1e-4, 0}, 10, 0.0},
    };
    for (const Case& c : aCase) {
        CurvePtr pz = Line(c.a, c.b);
        NW_CURVE* pzLine = nullptr;
        double dDev = -1.0;
        EXPECT_EQ(c.code, uvUVEdg2(pzPlane.get(), pz.get(), 3, &pzLine, &dDev)) << c.name;
        CurvePtr line(pzLine);
        EXPECT_NEAR(c.dev, dDev, 1e-12) << c.name;
        EXPECT_EQ(c.code == 0, pzLine != nullptr) << c.name;
        if (c.code != 0) {
            EXPECT_EQ("end point not on surface.", TopError().comment) << c.name;
        }
    }
    CurvePtr pz = Line({1, 0, 0}, {3, 0, 0});
    NW_CURVE* pzLine = nullptr;
    double dDev = 0.0;
    EXPECT_EQ(1, uvUVEdg2(nullptr, pz.get(), 3, &pzLine, &dDev));
    EXPECT_EQ(2, uvUVEdg2(pzPlane.get(), nullptr, 3, &pzLine, &dDev));
    EXPECT_EQ(3, uvUVEdg2(pzPlane.get(), pz.get(), 5, &pzLine, &dDev));
    // A fan collapses its edge u = 0 to one point.
    SurfacePtr pzFan = MakeSurface(2, 2, 2, 3, {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1},
                                                {1, 2, 0, 1}},
                                   {0, 0, 1, 1}, {0, 0, 0.5, 1, 1});
    EXPECT_EQ(21, uvUVEdg2(pzFan.get(), pz.get(), 1, &pzLine, &dDev));
    EXPECT_EQ(nullptr, pzLine);
}

// The bottom circle of the cylinder (edge u = 0, running in v) is closed:
// a quarter arc that starts at the seam point starts the line at the
// edge's own start; one that ends there ends it at the edge's end.
TEST_F(BoundaryLine, ClosedEdgeTakesItsEndsAtTheSeam)
{
    SurfacePtr pzCyl = Cylinder();
    const double w = std::sqrt(0.5);
    CurvePtr from = MakeCurve(3, {{2, 0, 0, 1}, {2, 2, 0, w}, {0, 2, 0, 1}}, {5, 5, 5, 7, 7, 7}, 3, 1);
    CurvePtr to = MakeCurve(3, {{0, -2, 0, 1}, {2, -2, 0, w}, {2, 0, 0, 1}}, {5, 5, 5, 7, 7, 7}, 3, 1);
    for (const bool bFromSeam : {true, false}) {
        NW_CURVE* pzLine = nullptr;
        double dDev = -1.0;
        ASSERT_EQ(0, uvUVEdg2(pzCyl.get(), bFromSeam ? from.get() : to.get(), 1, &pzLine, &dDev)) << bFromSeam;
        CurvePtr line(pzLine);
        EXPECT_EQ(0.0, dDev);
        EXPECT_EQ(0.0, pzLine->cpnt[0]);
        EXPECT_EQ(0.0, pzLine->cpnt[2]);
        const double a = pzLine->cpnt[1], b = pzLine->cpnt[3];
        if (bFromSeam) {
            EXPECT_EQ(0.0, a);
            EXPECT_LT(Dist(EvalSurface(pzCyl.get(), 0.0, b), {0, 2, 0}), kTol.pnttol);
        } else {
            EXPECT_EQ(1.0, b);
            EXPECT_LT(Dist(EvalSurface(pzCyl.get(), 0.0, a), {0, -2, 0}), kTol.pnttol);
        }
        EXPECT_EQ(5.0, pzLine->knot[0]);
        EXPECT_EQ(7.0, pzLine->knot[3]);
    }
}

TEST_F(BoundaryLine, UnitSquareMapsOntoTheSurfaceRanges)
{
    // Ranges [2, 4] x [10, 20].
    SurfacePtr pz = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {2, 2, 4, 4},
                                {10, 10, 20, 20});
    CurvePtr diag = UvLine({0, 0}, {1, 1});
    NW_CURVE* pzMapped = nullptr;
    ASSERT_EQ(0, uvInvCTP(pz.get(), diag.get(), &pzMapped));
    CurvePtr mapped(pzMapped);
    const double adP[4] = {2, 10, 4, 20};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(adP[i], pzMapped->cpnt[i]);
    // A rational curve keeps its weights: the mapped curve is the image of
    // the input point by point.
    CurvePtr arc = MakeCurve(3, {{0.2, 0.1, 0, 1}, {0.6, 0.9, 0, 0.5}, {0.9, 0.3, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 1);
    ASSERT_EQ(0, uvInvCTP(pz.get(), arc.get(), &pzMapped));
    CurvePtr mappedArc(pzMapped);
    EXPECT_EQ(1, pzMapped->ratflg);
    for (int i = 0; i <= 20; ++i) {
        const Uv p = UvAt(arc.get(), i / 20.0), q = UvAt(pzMapped, i / 20.0);
        EXPECT_NEAR(2 + 2 * p[0], q[0], 1e-12) << i;
        EXPECT_NEAR(10 + 10 * p[1], q[1], 1e-12) << i;
    }
    EXPECT_EQ(1, uvInvCTP(nullptr, arc.get(), &pzMapped));
    EXPECT_EQ(2, uvInvCTP(pz.get(), nullptr, &pzMapped));
    EXPECT_EQ(nullptr, pzMapped);
}

} // namespace
