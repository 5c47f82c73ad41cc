// Fitted pieces of the quadratic from (0.1, 0.1, 1) over (0.5, 0.9, 1) to
// (0.9, 0.1, 1), one above the cube's bottom face (the plane z = 0): cut,
// laid onto the plane, shortened to a line and pinned. Its point at t is
// (0.1 + 0.8 t, 0.1 + 1.6 t (1 - t), 1).
#include "vuq_topology/curve_projection/st_MakeFittedNbc.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using projtest::At;
using projtest::Distance;
using projtest::P3;

P3 Arc(double t) { return {0.1 + 0.8 * t, 0.1 + 1.6 * t * (1 - t), 1.0}; }

struct FitCase {
    const char* acName;
    double t0, t1;
    std::optional<P3> oStartPin, oEndPin;
    bool bProject;
    P3 zStart, zEnd;  // expected ends
    int nOrder;       // 0: not checked
};

class MakeFittedNbcTest : public projtest::ProjectionCubeFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    NF_SURFACE* Plane() const
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(Face(1), &p));
        return p;
    }
    projtest::Curve ArcCurve() const { return projtest::Bezier({0.1, 0.1, 1}, {0.5, 0.9, 1}, {0.9, 0.1, 1}); }
};

TEST_P(MakeFittedNbcTest, PieceOfTheArc)
{
    const FitCase& k = GetParam();
    projtest::Curve c = ArcCurve();
    const std::vector<double> vdBefore(c->cpnt, c->cpnt + 12);
    const int iTypeBefore = c->type;
    NW_CURVE* pzFitted = nullptr;
    ASSERT_EQ(0, st_MakeFittedNbc(m_adTol, c.get(), k.t0, k.t1, k.oStartPin ? k.oStartPin->data() : nullptr,
                                  k.oEndPin ? k.oEndPin->data() : nullptr, k.bProject ? 1 : 0, Plane(), &pzFitted));
    projtest::Curve f(pzFitted);
    EXPECT_LT(Distance(k.zStart, At(f.get(), 0.0)), 1e-6);
    EXPECT_LT(Distance(k.zEnd, At(f.get(), 1.0)), 1e-6);
    if (k.nOrder != 0) {
        EXPECT_EQ(k.nOrder, f->mord);
    }
    // Every point of the piece lies on the arc, or under it on the plane.
    for (int i = 0; i <= 10; ++i) {
        const P3 p = At(f.get(), i / 10.0);
        double dBest = 1e9;
        for (int j = 0; j <= 2000; ++j) {
            P3 q = Arc(j / 2000.0);
            if (k.bProject)
                q[2] = 0.0;
            dBest = std::min(dBest, Distance(p, q));
        }
        if (!k.oStartPin && !k.oEndPin) {
            EXPECT_LT(dBest, 2e-3) << "at " << i / 10.0;
        }
        if (k.bProject) {
            EXPECT_NEAR(0.0, p[2], 1e-6);
        }
    }
    // The caller's curve is not touched.
    EXPECT_EQ(vdBefore, std::vector<double>(c->cpnt, c->cpnt + 12));
    EXPECT_EQ(iTypeBefore, c->type);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeFittedNbcTest,
    ::testing::Values(
        FitCase{"WholeCurve", 0.0, 1.0, std::nullopt, std::nullopt, false, Arc(0.0), Arc(1.0), 3},
        // Within adTol[0] of the curve's own ends: not cut, the ends stay.
        FitCase{"EndsNearTheCurveEnds", 1e-5, 1.0 - 1e-5, std::nullopt, std::nullopt, false, Arc(0.0), Arc(1.0), 3},
        FitCase{"StretchCutOut", 0.25, 0.75, std::nullopt, std::nullopt, false, Arc(0.25), Arc(0.75), 0},
        FitCase{"StretchLaidOntoThePlane", 0.25, 0.75, std::nullopt, std::nullopt, true, {0.3, 0.4, 0},
                {0.7, 0.4, 0}, 0},
        // Shorter than adTol[0] = 1e-4: a line from the one point to the other.
        FitCase{"ShortStretchIsALine", 0.5, 0.5 + 5e-5, std::nullopt, std::nullopt, false, Arc(0.5),
                Arc(0.5 + 5e-5), 2},
        FitCase{"PinnedEnds", 0.25, 0.75, P3{0.3, 0.35, 1}, P3{0.72, 0.4, 1}, false, {0.3, 0.35, 1},
                {0.72, 0.4, 1}, 0},
        FitCase{"OnePin", 0.25, 0.75, std::nullopt, P3{0.7, 0.45, 1}, false, Arc(0.25), {0.7, 0.45, 1}, 0}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return i.param.acName; });

TEST_F(MakeFittedNbcTest, AStartAtTheCurveEndIsRefused)
{
    QrvErrorLogScope zLog;
    projtest::Curve c = ArcCurve();
    NW_CURVE* pzFitted = nullptr;
    EXPECT_EQ(99, st_MakeFittedNbc(m_adTol, c.get(), 1.0, 1.0, nullptr, nullptr, 0, Plane(), &pzFitted));
    EXPECT_EQ(nullptr, pzFitted);
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "1 - dNbcStartParam > adTol[1]"));
    EXPECT_TRUE(zLog.Has("st_MakeFittedNbc", ""));
}

// A line above the plane comes down onto it, ends and middle under their
// own points.
TEST_F(MakeFittedNbcTest, CurveOntoSurface)
{
    projtest::Curve c = projtest::Line({0.2, 0.3, 0.5}, {0.8, 0.6, 0.7});
    NW_CURVE* pzProjected = nullptr;
    ASSERT_EQ(0, st_ProjectCrvOntoSrf(m_adTol, c.get(), Plane(), &pzProjected));
    projtest::Curve p(pzProjected);
    for (double t : {0.0, 0.5, 1.0}) {
        const P3 q = At(c.get(), t);
        double dBest = 1e9;
        for (int j = 0; j <= 1000; ++j) {
            const P3 r = At(p.get(), j / 1000.0);
            EXPECT_NEAR(0.0, r[2], 1e-6);
            dBest = std::min(dBest, Distance(r, {q[0], q[1], 0.0}));
        }
        EXPECT_LT(dBest, 1e-3) << t;
    }
    EXPECT_LT(Distance({0.2, 0.3, 0}, At(p.get(), 0.0)), 1e-6);
    EXPECT_LT(Distance({0.8, 0.6, 0}, At(p.get(), 1.0)), 1e-6);
}

} // namespace
