// The curve form tests: Bezier form by knots, self-intersection and
// control-point reversal with the model's tolerances, iso-curves.
#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "ts_utility/ts_runtime.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using evaltest::CurvePtr;
using evaltest::V4;

// The base set-up must run first, since ax_GetTol reads the current model. Only the Bezier and
// iso-curve calls take m_adTol; the self-intersection and reversal calls read the model's
// tolerances themselves.
class CurveFormTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {};
};

// A planar polyline of order 2 through the points, uniform knots.
CurvePtr Polyline(const std::vector<V4>& v)
{
    // Both end knots occur twice: four points give 0, 0, 1, 2, 3, 3, the n + 2 knots that order 2
    // needs. Point i thus lies at t = i, which the expected parameters of the crossing test rely
    // on.
    std::vector<double> vdKnot = {0};
    for (size_t i = 0; i < v.size(); ++i)
        vdKnot.push_back(static_cast<double>(i));
    vdKnot.push_back(static_cast<double>(v.size() - 1));
    CurvePtr p = evaltest::MakeCurve(2, v, vdKnot);
    p->type = 0;
    return p;
}

TEST_F(CurveFormTest, BezierFormByKnotMultiplicity)
{
    struct Case {
        const char* acName;
        std::vector<double> vdKnot;
        int bBezier;
    };
    // At order 4 an inner knot is a Bezier joint only at multiplicity 3, and a single lesser knot
    // spoils the form, as the last row shows.
    const Case acCase[] = {
        {"one span", {0, 0, 0, 0, 1, 1, 1, 1}, 1},
        {"interior knot of multiplicity 1", {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 0},
        {"interior knot of multiplicity 2", {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1}, 0},
        {"interior knot of multiplicity 3 (order - 1)", {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}, 1},
        {"one joint of 3, one of 1", {0, 0, 0, 0, 0.3, 0.3, 0.3, 0.6, 1, 1, 1, 1}, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        std::vector<V4> v;
        // Knots minus order gives the point count: 8 knots make 4 points, 11 make 7.
        for (size_t i = 0; i + 4 < c.vdKnot.size(); ++i)
            v.push_back({static_cast<double>(i), static_cast<double>(i % 2), 0, 1});
        CurvePtr p = evaltest::MakeCurve(4, v, c.vdKnot);
        p->type = 0;
        int f = -1;
        ASSERT_EQ(0, gm_IsBezierCrv(m_adTol, p.get(), &f));
        EXPECT_EQ(c.bBezier, f);
        p->type = 3; // a circle form: judged by its knots only when asked
        ASSERT_EQ(0, gm_IsBezierCrv(m_adTol, p.get(), &f));
        // For the one-span row f still holds 1 from the call before, so a 0 here also shows that
        // the output was rewritten.
        EXPECT_EQ(0, f);
        ASSERT_EQ(0, gm_IsBezierCrv2(m_adTol, 1, p.get(), &f));
        EXPECT_EQ(c.bBezier, f);
    }
    EXPECT_EQ(1, gm_IsBezierCrv(m_adTol, nullptr, nullptr));
    erClear();
}

TEST_F(CurveFormTest, SelfIntersectionOfACrossingPolyline)
{
    // Legs 1 and 3 cross at (1, 1): t = 0.5 on the first, 2.5 on the third.
    CurvePtr pCross = Polyline({{0, 0, 0, 1}, {2, 2, 0, 1}, {2, 0, 0, 1}, {0, 2, 0, 1}});
    // Neighbouring legs share their end points, yet none of these joints may count as a touch.
    CurvePtr pOpen = Polyline({{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 1}, {3, 0, 0, 1}});
    int32_t n = -1;
    double* pdPairs = nullptr;
    ASSERT_EQ(0, gm_IsSelfIntersectingCurve(pCross.get(), 0.01, &n, &pdPairs));
    ASSERT_EQ(1, n);
    ASSERT_NE(nullptr, pdPairs);
    EXPECT_NEAR(0.5, pdPairs[0], 1e-6);
    EXPECT_NEAR(2.5, pdPairs[1], 1e-6);
    void* pv = pdPairs;
    ts_free(&pv);
    // The old address is freed; once reset, it cannot reach the second ts_free below should a
    // later call leave the pointer unwritten.
    pdPairs = nullptr;
    ASSERT_EQ(0, gm_IsSelfIntersectingCurve2(pCross.get(), 0.01, 1, &n, nullptr));
    EXPECT_EQ(1, n);
    ASSERT_EQ(0, gm_IsSelfIntersectingCurve3(pCross.get(), 0.01, 0.01, 0, 0, 100, &n, nullptr));
    EXPECT_EQ(1, n);
    ASSERT_EQ(0, gm_IsSelfIntersectingCurve(pOpen.get(), 0.01, &n, &pdPairs));
    EXPECT_EQ(0, n);
    pv = pdPairs;
    if (pv != nullptr)
        ts_free(&pv);
}

TEST_F(CurveFormTest, ControlPointReversal)
{
    struct Case {
        const char* acName;
        std::vector<V4> v;
        int bReversed;
    };
    const Case acCase[] = {
        {"straight on", {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}}, 0},
        {"back and forward again", {{0, 0, 0, 1}, {2, 0, 0, 1}, {1, 0, 0, 1}, {3, 0, 0, 1}}, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr p = Polyline(c.v);
        int f = -1;
        ASSERT_EQ(0, gm_IsNbcWithCptReversal(p.get(), &f));
        EXPECT_EQ(c.bReversed, f);
        int32_t n = -1;
        ASSERT_EQ(0, gm_IsNbcWithCptReversal2(p.get(), &f, &n));
        EXPECT_EQ(c.bReversed, f);
        // Compares only zero against non-zero, leaving open how many reversals one backward leg
        // counts for.
        EXPECT_EQ(c.bReversed, n > 0 ? 1 : 0);
    }
}

TEST_F(CurveFormTest, IsoCurveOfAPlane)
{
    // o + u (2, 0, 0) + v (0, 3, 0) over [0, 1]^2, bilinear.
    evaltest::SurfacePtr pSrf = evaltest::MakeSurface(
        2, 2, 2, 2, {{0, 0, 0, 1}, {0, 3, 0, 1}, {2, 0, 0, 1}, {2, 3, 0, 1}}, {0, 0, 1, 1}, {0, 0, 1, 1});
    struct Case {
        int iDirection;
        double adStart[3];
        double adEnd[3];
    };
    // Direction 1 fixes u at 0.25, so x = 2 * 0.25 = 0.5 while y runs from 0 to 3; direction 2
    // fixes v, so y = 3 * 0.25 = 0.75 while x runs from 0 to 2.
    const Case acCase[] = {{1, {0.5, 0, 0}, {0.5, 3, 0}}, {2, {0, 0.75, 0}, {2, 0.75, 0}}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.iDirection);
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_nbsuvv(m_adTol, c.iDirection, 0.25, pSrf.get(), &pz));
        CurvePtr p(pz);
        const double* a = p->cpnt;
        // Points are stored as four doubles with the weight last, hence the stride of 4 and the
        // divisions by a[3] and b[3].
        const double* b = p->cpnt + 4 * (p->ncpnt - 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(c.adStart[i], a[i] / a[3], 1e-12);
            EXPECT_NEAR(c.adEnd[i], b[i] / b[3], 1e-12);
        }
    }
    for (int iDirection : {0, 3}) {
        // A non-null marker that is not dereferenced: finding null afterwards proves that the
        // failing call cleared its output. 0 and 3 lie just outside the valid directions 1 and 2.
        NW_CURVE* pz = reinterpret_cast<NW_CURVE*>(this);
        EXPECT_EQ(1, ax_nbsuvv(m_adTol, iDirection, 0.25, pSrf.get(), &pz));
        EXPECT_EQ(nullptr, pz);
    }
    erClear();
}

} // namespace
