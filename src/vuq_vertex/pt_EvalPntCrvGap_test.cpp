#include "vuq_vertex/pt_EvalPntCrvGap.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Point = std::array<double, 3>;

// Model tolerance 0 is 0.01: points within 0.001 of an end are not
// measured against the extension.
class EvalPntCrvGapTest : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        for (NW_CURVE*& pz : m_vpzCurve)
            nwFreNbs(&pz);
        BrepBodyFixture::TearDown();
    }
    // A clamped Bezier curve of the points, over [t0, t1].
    NW_CURVE* Bezier(const std::vector<Point>& vP, double t0 = 0.0, double t1 = 1.0)
    {
        const int n = static_cast<int>(vP.size());
        std::vector<double> vCp, vKnot;
        for (const Point& p : vP)
            vCp.insert(vCp.end(), {p[0], p[1], p[2], 1.0});
        vKnot.assign(n, t0);
        vKnot.insert(vKnot.end(), n, t1);
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(n, n, vCp.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        m_vpzCurve.push_back(pz);
        return pz;
    }
    // The quarter of the unit circle about the origin from (1, 0, 0) to
    // (0, 1, 0), with its circle form attached.
    NW_CURVE* QuarterCircle()
    {
        const double w = std::sqrt(0.5);
        const double adCp[12] = {1, 0, 0, 1, w, w, 0, w, 0, 1, 0, 1};  // w x, w y, w z, w
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, adCp, adKnot, 3, 1, &pz));
        m_vpzCurve.push_back(pz);
        pz->type = 3;  // typed a circle, as a reader leaves it; the form follows
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, gm_AttachAnalyticCurve(adTol, pz));
        int iType = -1;
        EXPECT_EQ(0, ac_GetNbcType(pz, &iType));
        EXPECT_EQ(3, iType);
        return pz;
    }
    std::vector<NW_CURVE*> m_vpzCurve;
};

TEST_F(EvalPntCrvGapTest, GapsAgainstTheCurveAndItsExtension)
{
    const std::vector<Point> vLine = {{0, 0, 0}, {1, 0, 0}};
    // Beyond its end the cubic's polynomial continuation curls back (its
    // tangent turns by some 73 degrees before the nearest point); the end
    // tangent line y = 1 is then the nearer continuation.
    const std::vector<Point> vCurl = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.9, 1, 0}};
    const struct {
        const char* acName;
        std::vector<Point> vCurve;
        double t0, t1;
        Point zPoint;
        int iEnd;
        double dGap;
        Point zNear;
    } aCase[] = {
        {"inside, from the start", vLine, 0, 1, {0.5, 0.3, 0}, 1, 0.3, {0.5, 0, 0}},
        {"inside, from the end", vLine, 0, 1, {0.25, 0, 0.4}, 2, 0.4, {0.25, 0, 0}},
        {"close to the end: no extension", vLine, 0, 1, {1.0005, 0, 0}, 2, 0.0005, {1, 0, 0}},
        {"on the prolonged line", vLine, 0, 1, {1.003, 0, 0}, 2, 0.0, {1.003, 0, 0}},
        {"beside the prolonged line", vLine, 0, 1, {1.05, 0.02, 0}, 2, 0.02, {1.05, 0, 0}},
        {"before the start", vLine, 0, 1, {-0.2, 0, 0.03}, 1, 0.03, {-0.2, 0, 0}},
        {"range not from 0", vLine, 2, 5, {1.05, 0.02, 0}, 2, 0.02, {1.05, 0, 0}},
        {"very short curve: plain distance", {{0, 0, 0}, {0.005, 0, 0}}, 0, 1, {0.1, 0, 0}, 2, 0.095, {0.005, 0, 0}},
        {"turning extension: end tangent line", vCurl, 0, 1, {0.5, 1.02, 0}, 2, 0.02, {0.5, 1, 0}},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        NW_CURVE* pz = Bezier(k.vCurve, k.t0, k.t1);
        double dGap = -1.0;
        Point zNear = {-9, -9, -9};
        ASSERT_EQ(0, pt_EvalPntCrvGap(k.zPoint.data(), pz, k.iEnd, &dGap, zNear.data()));
        EXPECT_NEAR(k.dGap, dGap, 1e-6);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(k.zNear[i], zNear[i], 1e-6) << i;
        // The nearest point is optional.
        ASSERT_EQ(0, pt_EvalPntCrvGap(k.zPoint.data(), pz, k.iEnd, &dGap, nullptr));
        EXPECT_NEAR(k.dGap, dGap, 1e-6);
    }
}

// Beyond a circle's end the circle itself continues: 5 degrees past the
// end the point lies on it, and 0.01 outside it the gap is 0.01.
TEST_F(EvalPntCrvGapTest, CircleEndsAreExtendedAlongTheCircle)
{
    NW_CURVE* pz = QuarterCircle();
    const double a = 95.0 * std::acos(-1.0) / 180.0;
    for (const double r : {1.0, 1.01}) {
        SCOPED_TRACE(r);
        const double adPoint[3] = {r * std::cos(a), r * std::sin(a), 0.0};
        double dGap = -1.0, adNear[3] = {-9, -9, -9};
        ASSERT_EQ(0, pt_EvalPntCrvGap(adPoint, pz, 2, &dGap, adNear));
        EXPECT_NEAR(r - 1.0, dGap, 1e-6);
        EXPECT_NEAR(std::cos(a), adNear[0], 1e-6);
        EXPECT_NEAR(std::sin(a), adNear[1], 1e-6);
    }
}

TEST_F(EvalPntCrvGapTest, RefusesWhatItCannotMeasure)
{
    NW_CURVE* pzLine = Bezier({{0, 0, 0}, {1, 0, 0}});
    const double adPoint[3] = {1.1, 0, 0};
    double dGap = -1.0;
    for (int iEnd : {0, 3}) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(13, pt_EvalPntCrvGap(adPoint, pzLine, iEnd, &dGap, nullptr));
        EXPECT_TRUE(zLog.Has("pt_EvalPntCrvGap", "start - end is not specified correctly"));
    }
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, pt_EvalPntCrvGap(adPoint, pzLine, 2, nullptr, nullptr));
        EXPECT_TRUE(zLog.Has("pt_EvalPntCrvGap", "NULL pointer"));
    }
    // Its last two control points coincide within the underflow tolerance
    // (an exact cusp leaves the foot just inside the end): the end has no
    // direction to extend along.
    NW_CURVE* pzFlatEnd = Bezier({{0, 0, 0}, {1, 0, 0}, {1 + 1e-13, 0, 0}});
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(21, pt_EvalPntCrvGap(adPoint, pzFlatEnd, 2, &dGap, nullptr));
        EXPECT_TRUE(zLog.Has("ap_CnvDistToParam", "Too short curve to be extended"));
    }
    EXPECT_EQ(-1.0, dGap);
}

} // namespace
