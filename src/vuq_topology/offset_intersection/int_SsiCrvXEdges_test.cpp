#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// A degree-1 polyline through the points, dim 2 (their z ignored) or 3,
// with knots spread evenly over [t0, t1].
geotest::CurvePtr Polyline(int iDim, const std::vector<P3>& vP, double t0 = 0, double t1 = 1)
{
    std::vector<double> vCpnt, vKnot = {t0};
    for (const P3& p : vP)
        vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
    const size_t n = vP.size();
    for (size_t i = 0; i < n; ++i)
        vKnot.push_back(t0 + (t1 - t0) * static_cast<double>(i) / static_cast<double>(n - 1));
    vKnot.push_back(t1);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, static_cast<int32_t>(n), vCpnt.data(), vKnot.data(), iDim, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

// The plane (4u, 2v, 0) and on it the intersection curve (0, 0, 0) ->
// (4, 0, 0), parameter x / 4 both in 3D and on its UV curve (0, 0) -> (1, 0).
class UvcOnCurveTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzSurf = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 2, 0});
        m_pzCurve = Polyline(3, {{0, 0, 0}, {4, 0, 0}});
        m_pzUvCurve = Polyline(2, {{0, 0, 0}, {1, 0, 0}});
    }

    struct Result {
        int iRc = -1, bOn = -1;
        double adCurve[2] = {-7, -7}, adUv[2] = {-7, -7}, adEdge[2] = {-7, -7};
    };
    Result Check(NW_CURVE* pzEdge, NW_CURVE* pzEdgeUv, const double* adBox = nullptr, const VM_OBB* pzObb = nullptr)
    {
        Result r;
        r.iRc = ax_CheckUvcOnCurve(m_adTol, 0.01, m_adUvTol, m_pzCurve.get(), adBox, pzObb, m_pzUvCurve.get(),
                                   m_pzSurf.get(), pzEdge, pzEdgeUv, &r.bOn, r.adCurve, r.adUv, r.adEdge);
        return r;
    }

    const double m_adUvTol[2] = {1e-6, 1e-12};
    geotest::SurfacePtr m_pzSurf;
    geotest::CurvePtr m_pzCurve, m_pzUvCurve;
};

// The edge as 3D points (x, y) and its UV curve as (x / 4, y / 2).
TEST_F(UvcOnCurveTest, EdgesAlongAndBesideTheCurve)
{
    const struct {
        const char* acName;
        std::vector<P3> vPoint;
        double t0, t1;  // the edge curve's range (its UV curve runs over [0, 1])
        int bOn;
        double adCurve[2];
    } azCase[] = {
        {"MiddleStretch", {{1, 0, 0}, {3, 0, 0}}, 0, 1, 1, {0.25, 0.75}},
        {"AgainstTheCurve", {{3, 0, 0}, {1, 0, 0}}, 0, 1, 1, {0.75, 0.25}},
        {"WholeCurve", {{0, 0, 0}, {4, 0, 0}}, 0, 1, 1, {0, 1}},
        // The edge's samples are mapped into its UV curve's range.
        {"OwnParameterRange", {{1, 0, 0}, {3, 0, 0}}, 5, 7, 1, {0.25, 0.75}},
        {"WithinTheTolerance", {{1, 0.005, 0}, {3, 0.005, 0}}, 0, 1, 1, {0.25, 0.75}},
        // Inside 2 dTol at its middle, but not within dTol as a whole.
        {"WithinTwiceTheToleranceOnly", {{1, 0.015, 0}, {3, 0.015, 0}}, 0, 1, 0, {}},
        {"Crossing", {{2, -1, 0}, {2, 1, 0}}, 0, 1, 0, {}},
        {"BeyondTheCurve", {{3, 0, 0}, {6, 0, 0}}, 0, 1, 0, {}},
        // Along the curve but for a bump at one inner control point.
        {"LeavesAtOneInnerSample", {{1, 0, 0}, {1.5, 0, 0}, {2, 0.3, 0}, {2.5, 0, 0}, {3, 0, 0}}, 0, 1, 0, {}},
        {"PolylineAlongTheCurve", {{1, 0, 0}, {1.5, 0, 0}, {2, 0, 0}, {2.5, 0, 0}, {3, 0, 0}}, 0, 1, 1,
         {0.25, 0.75}},
    };
    for (const auto& c : azCase) {
        std::vector<P3> vUv;
        for (const P3& p : c.vPoint)
            vUv.push_back({p[0] / 4, p[1] / 2, 0});
        const geotest::CurvePtr pzEdge = Polyline(3, c.vPoint, c.t0, c.t1), pzEdgeUv = Polyline(2, vUv);
        const Result r = Check(pzEdge.get(), pzEdgeUv.get());
        ASSERT_EQ(0, r.iRc) << c.acName;
        EXPECT_EQ(c.bOn, r.bOn) << c.acName;
        if (!c.bOn) {
            // Nothing handed out.
            EXPECT_EQ(-7, r.adCurve[0]) << c.acName;
            EXPECT_EQ(-7, r.adEdge[0]) << c.acName;
            continue;
        }
        for (int j = 0; j < 2; ++j) {
            EXPECT_NEAR(c.adCurve[j], r.adCurve[j], 1e-6) << c.acName << " " << j;
            EXPECT_NEAR(c.adCurve[j], r.adUv[j], 1e-6) << c.acName << " " << j;
        }
        EXPECT_EQ(c.t0, r.adEdge[0]) << c.acName;
        EXPECT_EQ(c.t1, r.adEdge[1]) << c.acName;
    }
}

// The boxes are met only at the inner samples: a box round the curve's
// middle holds the middle sample of a two-point edge, but not the inner
// samples at x = 5/3 and 7/3 of a four-point one along the same line.
TEST_F(UvcOnCurveTest, BoxesAreTestedAtTheInnerSamples)
{
    const double adMiddleBox[6] = {1.9, -0.1, -0.1, 2.1, 0.1, 0.1};
    VM_OBB zMiddle{}, zWhole{};
    const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
    const double aadMiddle[2][3] = {{1.9, 0, 0}, {2.1, 0, 0}};
    ASSERT_EQ(0, vmOBBPnt(&zTol, 0.0, 2, aadMiddle, &zMiddle));
    ASSERT_EQ(0, vmOBBNbc(&zTol, 0.0, m_pzCurve.get(), &zWhole));
    const geotest::CurvePtr pzTwo = Polyline(3, {{1, 0, 0}, {3, 0, 0}});
    const geotest::CurvePtr pzTwoUv = Polyline(2, {{0.25, 0, 0}, {0.75, 0, 0}});
    const geotest::CurvePtr pzFour = Polyline(3, {{1, 0, 0}, {5.0 / 3, 0, 0}, {7.0 / 3, 0, 0}, {3, 0, 0}});
    const geotest::CurvePtr pzFourUv = Polyline(2, {{0.25, 0, 0}, {5.0 / 12, 0, 0}, {7.0 / 12, 0, 0}, {0.75, 0, 0}});
    const struct {
        const char* acName;
        const double* adBox;
        const VM_OBB* pzObb;
        int bTwoOn, bFourOn;
    } azCase[] = {
        {"NoBoxes", nullptr, nullptr, 1, 1},
        {"MiddleBox", adMiddleBox, nullptr, 1, 0},
        {"MiddleOrientedBox", nullptr, &zMiddle, 1, 0},
        {"CurvesOrientedBox", nullptr, &zWhole, 1, 1},
    };
    for (const auto& c : azCase) {
        const Result rTwo = Check(pzTwo.get(), pzTwoUv.get(), c.adBox, c.pzObb);
        const Result rFour = Check(pzFour.get(), pzFourUv.get(), c.adBox, c.pzObb);
        ASSERT_EQ(0, rTwo.iRc) << c.acName;
        ASSERT_EQ(0, rFour.iRc) << c.acName;
        EXPECT_EQ(c.bTwoOn, rTwo.bOn) << c.acName;
        EXPECT_EQ(c.bFourOn, rFour.bOn) << c.acName;
    }
}

// A model may leave its UV tolerances 0: the ends are still projected onto
// the UV curve.
TEST_F(UvcOnCurveTest, ZeroUvTolerances)
{
    const geotest::CurvePtr pzEdge = Polyline(3, {{1, 0, 0}, {3, 0, 0}});
    const geotest::CurvePtr pzEdgeUv = Polyline(2, {{0.25, 0, 0}, {0.75, 0, 0}});
    const double adZero[2] = {0, 0};
    int bOn = 0;
    double adCurve[2], adUv[2] = {-7, -7}, adEdge[2];
    ASSERT_EQ(0, ax_CheckUvcOnCurve(m_adTol, 0.01, adZero, m_pzCurve.get(), nullptr, nullptr, m_pzUvCurve.get(),
                                    m_pzSurf.get(), pzEdge.get(), pzEdgeUv.get(), &bOn, adCurve, adUv, adEdge));
    EXPECT_EQ(1, bOn);
    EXPECT_NEAR(0.25, adUv[0], 1e-6);
    EXPECT_NEAR(0.75, adUv[1], 1e-6);
}

TEST_F(UvcOnCurveTest, Refused)
{
    const geotest::CurvePtr pzEdge = Polyline(3, {{1, 0, 0}, {3, 0, 0}});
    const geotest::CurvePtr pzEdgeUv = Polyline(2, {{0.25, 0, 0}, {0.75, 0, 0}});
    int bOn = 7;
    double a[2], b[2], c[2];
    // An edge range of 1 against a zero tolerance of 2.
    const double adCoarse[3] = {m_adTol[0], 2.0, m_adTol[2]};
    EXPECT_EQ(99, ax_CheckUvcOnCurve(adCoarse, 0.01, m_adUvTol, m_pzCurve.get(), nullptr, nullptr, m_pzUvCurve.get(),
                                     m_pzSurf.get(), pzEdge.get(), pzEdgeUv.get(), &bOn, a, b, c));
    EXPECT_EQ(0, bOn);
    EXPECT_EQ(99, ax_CheckUvcOnCurve(m_adTol, 0.01, m_adUvTol, m_pzCurve.get(), nullptr, nullptr, m_pzUvCurve.get(),
                                     m_pzSurf.get(), pzEdge.get(), pzEdgeUv.get(), nullptr, a, b, c));
    EXPECT_EQ(99, ax_CheckUvcOnCurve(m_adTol, 0.01, m_adUvTol, m_pzCurve.get(), nullptr, nullptr, m_pzUvCurve.get(),
                                     m_pzSurf.get(), pzEdge.get(), pzEdgeUv.get(), &bOn, a, nullptr, c));
    EXPECT_EQ(99, ax_CheckUvcOnCurve(m_adTol, 0.01, m_adUvTol, m_pzCurve.get(), nullptr, nullptr, m_pzUvCurve.get(),
                                     m_pzSurf.get(), nullptr, pzEdgeUv.get(), &bOn, a, b, c));
    erClear();
}

} // namespace
