/*
 * Checks the ruled surfaces by evaluating them at sampled parameters and comparing the points with
 * shapes known in closed form. The fixture sets fixed model tolerances and reads back the array
 * that the evaluators and the functions under test use. The case tables hold curve factories and
 * distance functions, so each case builds fresh input and states by itself where the surface
 * borders should lie. Further tests cover a curve collapsed to a point, missing arguments and a
 * broken curve record, and look at the error log as well as the return code.
 */
#include "vuq_topology/shell_path_extrusion/ax_CreateCurveToCurveRuledNbf.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using geotest::Point3;

class RuledNbfTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the lines below write into its m_pzModel.
        axtest::KernelModelFixture::SetUp();
        const double adModelTol[4] = {0.01, 1e-12, 0.001, 1.0};
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, i, adModelTol[i]));
        // Comes after the loop so that it can pick up the tolerances just set.
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    Point3 At(const NF_SURFACE* pz, double u, double v) const
    {
        // A failed evaluation is recorded with EXPECT because ASSERT cannot be used in a function
        // that returns a value. The test then goes on with whatever p holds, zeros at first.
        Point3 p{};
        EXPECT_EQ(0, nfGtPtVc(reinterpret_cast<const ZB_TOL*>(m_adTol), 0, u, v, pz, p.data(), nullptr, nullptr));
        return p;
    }
    // The parameter range of the surface in one direction.
    static std::array<double, 2> Range(const NF_SURFACE* pz, int iUV)
    {
        std::array<double, 2> a{};
        EXPECT_EQ(0, ac_GetNbfStartParam(pz, iUV, &a[0]));
        EXPECT_EQ(0, ac_GetNbfEndParam(pz, iUV, &a[1]));
        return a;
    }
    static double Dist(const Point3& a, const Point3& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    // Serves the straightness checks: on a ruling whose two ends have equal weights, the middle
    // parameter must give the middle point in space.
    static Point3 Mid(const Point3& a, const Point3& b)
    {
        return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
    }

    double m_adTol[3] = {};
};

// How far a point is from the curve it should lie on; 0 on it.
using OffCurve = std::function<double(const Point3&)>;

// Projects the point onto the line through a and b and measures the distance to that foot. The two
// ends must differ, because their squared distance l2 is a divisor.
OffCurve OnSegment(const Point3& a, const Point3& b)
{
    return [a, b](const Point3& p) {
        double t = 0.0, l2 = 0.0;
        for (int k = 0; k < 3; ++k) {
            t += (p[k] - a[k]) * (b[k] - a[k]);
            l2 += (b[k] - a[k]) * (b[k] - a[k]);
        }
        // The clamp makes a point beyond an end count as off the segment. For (0, 0, 0) to (10, 0,
        // 0) and the point (12, 0, 0), t = 1.2 becomes 1 and the distance is 2.
        t = std::max(0.0, std::min(1.0, t / l2));
        double d = 0.0;
        for (int k = 0; k < 3; ++k)
            d += std::pow(p[k] - (a[k] + t * (b[k] - a[k])), 2);
        return std::sqrt(d);
    };
}

// The circle of radius r about the z axis at height z (angle not checked).
OffCurve OnCircle(double r, double z)
{
    // The inner hypot is the distance from the axis. For r = 5 and z = 4 the point (3, 4, 4) gives
    // 0 and (6, 8, 4) gives 5.
    return [r, z](const Point3& p) { return std::hypot(std::hypot(p[0], p[1]) - r, p[2] - z); };
}

// Holds factories and not curves, because the test also builds a second, untouched first curve to
// compare with the one it passed in.
struct CurveToCurveCase {
    std::string strName;
    std::function<geotest::CurvePtr()> fFirst;
    std::function<geotest::CurvePtr()> fSecond;
    OffCurve fOnFirst;
    OffCurve fOnSecond;
    Point3 zFirstStart, zSecondEnd;  // corners (u, v) = (start, 0) and (end, 1)
};

// v = 0 runs along the first curve and v = 1 along the second, from their
// starts to their ends, and every iso-line of u is straight.
TEST_F(RuledNbfTest, CurveToCurveRulesTheTwoCurves)
{
    const std::vector<CurveToCurveCase> vCase = {
        {"parallel lines", [] { return geotest::Line({0, 0, 0}, {10, 0, 0}); },
         [] { return geotest::Line({0, 5, 3}, {10, 5, 3}); }, OnSegment({0, 0, 0}, {10, 0, 0}),
         OnSegment({0, 5, 3}, {10, 5, 3}), {0, 0, 0}, {10, 5, 3}},
        {"identical lines", [] { return geotest::Line({1, 2, 3}, {4, 6, 3}); },
         [] { return geotest::Line({1, 2, 3}, {4, 6, 3}); }, OnSegment({1, 2, 3}, {4, 6, 3}),
         OnSegment({1, 2, 3}, {4, 6, 3}), {1, 2, 3}, {4, 6, 3}},
        // Orders 2 and 3 (rational): made one order before the surface.
        {"line to quarter circle", [] { return geotest::Line({5, 0, 0}, {0, 5, 0}); },
         [] { return geotest::Arc({0, 0, 4}, 5, 0, M_PI / 2, 1); }, OnSegment({5, 0, 0}, {0, 5, 0}),
         OnCircle(5, 4), {5, 0, 0}, {0, 5, 4}},
        {"two arcs of a cylinder", [] { return geotest::Arc({0, 0, 0}, 3, 0, M_PI, 2); },
         [] { return geotest::Arc({0, 0, 2}, 3, 0, M_PI, 2); }, OnCircle(3, 0), OnCircle(3, 2), {3, 0, 0},
         {-3, 0, 2}},
    };
    const double dTol = 2e-3;  // the fit tolerance and some
    for (const CurveToCurveCase& c : vCase) {
        SCOPED_TRACE(c.strName);
        geotest::CurvePtr pzFirst = c.fFirst(), pzSecond = c.fSecond();
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_CreateCurveToCurveRuledNbf(m_adTol, pzFirst.get(), pzSecond.get(), &pz));
        ASSERT_NE(nullptr, pz);
        // Owns the surface from here on, so it is freed at the end of the case even when a later
        // ASSERT leaves the test.
        geotest::SurfacePtr zOwn(pz);
        // The range is read from the surface and not assumed, so the samples reach its real
        // borders.
        const std::array<double, 2> u = Range(pz, 0), v = Range(pz, 1);
        // The two corners pin down the direction. A curve run backwards would still pass the
        // distance checks below, which only ask whether a point lies on the right shape.
        EXPECT_LT(Dist(c.zFirstStart, At(pz, u[0], v[0])), dTol);
        EXPECT_LT(Dist(c.zSecondEnd, At(pz, u[1], v[1])), dTol);
        for (int i = 0; i <= 8; ++i) {
            // Nine samples in steps of an eighth of the range, both ends included.
            const double s = u[0] + (u[1] - u[0]) * i / 8.0;
            const Point3 p0 = At(pz, s, v[0]), p1 = At(pz, s, v[1]);
            EXPECT_LT(c.fOnFirst(p0), dTol) << i;
            EXPECT_LT(c.fOnSecond(p1), dTol) << i;
            // Checks that the ruling is straight and evenly run through: halfway in v must be
            // halfway between its ends.
            EXPECT_LT(Dist(Mid(p0, p1), At(pz, s, (v[0] + v[1]) / 2)), dTol) << i;
        }
        // The input curves are left as they were.
        int32_t iOrder = 0;
        ASSERT_EQ(0, nwGetInt(pzFirst.get(), &iOrder, nullptr, nullptr));
        EXPECT_EQ(c.fFirst()->mord, iOrder);
        int iRational = -2;
        EXPECT_EQ(0, ac_GetNbfRational(pz, 0, &iRational));
        EXPECT_NE(-1, iRational);
    }
}

// A curve of one point has no approximation: the copy serves, and the
// surface is the fan from that point to the other curve.
TEST_F(RuledNbfTest, CurveToCurveOverACollapsedCurve)
{
    // Start and end coincide, so the line has no length and its approximation fails.
    geotest::CurvePtr pzPoint = geotest::Line({0, 0, 7}, {0, 0, 7});
    geotest::CurvePtr pzArc = geotest::Arc({0, 0, 0}, 2, 0, M_PI / 2, 1);
    NF_SURFACE* pz = nullptr;
    {
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        ASSERT_EQ(0, ax_CreateCurveToCurveRuledNbf(m_adTol, pzPoint.get(), pzArc.get(), &pz));
        // The failure has to appear among the printed errors while the log stays empty, since the
        // function clears it and carries on with the copy.
        EXPECT_TRUE(zPrinted.Has("mcApNb36")) << zPrinted.All();
        EXPECT_EQ(0, zLog.Count());
    }
    ASSERT_NE(nullptr, pz);
    geotest::SurfacePtr zOwn(pz);
    const std::array<double, 2> u = Range(pz, 0), v = Range(pz, 1);
    for (int i = 0; i <= 4; ++i) {
        const double s = u[0] + (u[1] - u[0]) * i / 4.0;
        // The whole border v = start must sit on the one point, whatever u is.
        EXPECT_LT(Dist({0, 0, 7}, At(pz, s, v[0])), 1e-3) << i;
        EXPECT_LT(OnCircle(2, 0)(At(pz, s, v[1])), 1e-3) << i;
    }
}

// iOrderV and iRationalV are what the surface should take over from the curve: 2 and 0 for the
// line, 3 and 1 for the arc, whose weights are not all 1.
struct PointToCurveCase {
    std::string strName;
    std::function<geotest::CurvePtr()> fCurve;
    Point3 zApex;
    OffCurve fOnCurve;
    int iOrderV;
    int iRationalV;
};

// u = 0 collapses to the apex, u = 1 is the curve itself at the curve's
// parameters, and the rulings are straight even where the curve's weights
// are not 1.
TEST_F(RuledNbfTest, PointToCurveFansFromTheApex)
{
    const std::vector<PointToCurveCase> vCase = {
        {"line", [] { return geotest::Line({0, 0, 0}, {6, 0, 0}); }, {3, 4, 0}, OnSegment({0, 0, 0}, {6, 0, 0}), 2, 0},
        {"half circle", [] { return geotest::Arc({0, 0, 0}, 5, 0, M_PI, 2); }, {0, 0, 10}, OnCircle(5, 0), 3, 1},
    };
    for (const PointToCurveCase& c : vCase) {
        SCOPED_TRACE(c.strName);
        geotest::CurvePtr pzCurve = c.fCurve();
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_CreatePointToCurveRuledNbf(1e-12, c.zApex.data(), pzCurve.get(), &pz));
        ASSERT_NE(nullptr, pz);
        geotest::SurfacePtr zOwn(pz);
        int32_t iOrderU = 0, iOrderV = 0, nU = 0;
        ASSERT_EQ(0, nfGetInt(pz, &iOrderU, &iOrderV, &nU, nullptr, nullptr, nullptr));
        EXPECT_EQ(2, iOrderU);
        // One control row for the apex and one for the curve.
        EXPECT_EQ(2, nU);
        EXPECT_EQ(c.iOrderV, iOrderV);
        // The start value -2 equals no expected flag, so an output left unwritten fails the
        // comparison.
        int iRatU = -2, iRatV = -2;
        EXPECT_EQ(0, ac_GetNbfRational(pz, 0, &iRatU));
        EXPECT_EQ(0, ac_GetNbfRational(pz, 1, &iRatV));
        EXPECT_EQ(0, iRatU);
        EXPECT_EQ(c.iRationalV, iRatV);
        // Exact comparison is in order here, because the end knots 0 and 1 are given as literals
        // and not computed.
        EXPECT_EQ((std::array<double, 2>{0.0, 1.0}), Range(pz, 0));
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            Point3 zOnCurve{};
            // The surface keeps the curve's knots along v, so one t addresses the same place on
            // both.
            ASSERT_EQ(0, nwGtPtVc(reinterpret_cast<const ZB_TOL*>(m_adTol), 0, t, pzCurve.get(), zOnCurve.data(),
                                  nullptr, nullptr));
            // The bounds are far tighter than for two curves, as no fitting step takes part in the
            // fan.
            EXPECT_LT(Dist(c.zApex, At(pz, 0.0, t)), 1e-9) << i;
            EXPECT_LT(Dist(zOnCurve, At(pz, 1.0, t)), 1e-9) << i;
            EXPECT_LT(c.fOnCurve(At(pz, 1.0, t)), 1e-9) << i;
            // Fails if the apex row had plain weights of 1. With a curve weight of 0.5 the point
            // at u = 0.5 would then lie only a third of the way from the apex to the curve.
            EXPECT_LT(Dist(Mid(c.zApex, zOnCurve), At(pz, 0.5, t)), 1e-9) << i;
        }
    }
}

// Missing arguments are refused with 99 and a record, and the out pointer
// is left null.
TEST_F(RuledNbfTest, MissingArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 0, 0});
    const double adApex[3] = {0, 1, 0};
    // Any non-null address will do. It is never used as a surface and only shows that the function
    // overwrote the out pointer with null.
    NF_SURFACE* pzMarker = reinterpret_cast<NF_SURFACE*>(&zLog);
    struct Case {
        std::string strName;
        std::function<int(NF_SURFACE**)> fCall;
        // False where the call passes no out pointer; pz then keeps the marker and is not looked
        // at.
        bool bOut;
        const char* acName;
        // Matched against the log record, so rewording a checked condition in the function needs
        // the same change here.
        const char* acText;
    };
    const std::vector<Case> vCase = {
        {"ruled, no out", [&](NF_SURFACE**) { return ax_CreateCurveToCurveRuledNbf(m_adTol, pzLine.get(), pzLine.get(), nullptr); },
         false, "ax_CreateCurveToCurveRuledNbf", "ppzNbf != 0"},
        {"ruled, no curve", [&](NF_SURFACE** pp) { return ax_CreateCurveToCurveRuledNbf(m_adTol, pzLine.get(), nullptr, pp); },
         true, "ax_CreateCurveToCurveRuledNbf", "pzCurve1 != 0 && pzCurve2 != 0"},
        {"fan, no out", [&](NF_SURFACE**) { return ax_CreatePointToCurveRuledNbf(1e-12, adApex, pzLine.get(), nullptr); },
         false, "ax_CreatePointToCurveRuledNbf", "ppzNbf != 0"},
        {"fan, no apex", [&](NF_SURFACE** pp) { return ax_CreatePointToCurveRuledNbf(1e-12, nullptr, pzLine.get(), pp); },
         true, "ax_CreatePointToCurveRuledNbf", "adPoint != 0"},
        {"fan, no curve", [&](NF_SURFACE** pp) { return ax_CreatePointToCurveRuledNbf(1e-12, adApex, nullptr, pp); },
         true, "ax_CreatePointToCurveRuledNbf", "pzCurve != 0"},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.strName);
        // Without this, a record left by an earlier case could satisfy the check.
        zLog.Clear();
        NF_SURFACE* pz = pzMarker;
        EXPECT_EQ(99, c.fCall(&pz));
        if (c.bOut) {
            EXPECT_EQ(nullptr, pz);
        }
        EXPECT_TRUE(zLog.Has(c.acName, c.acText));
    }
}

// A curve record with an impossible order is refused under the function's
// name, before anything is allocated.
TEST_F(RuledNbfTest, BrokenCurveFailsWithoutASurface)
{
    QrvErrorLogScope zLog;
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 0, 0});
    // A copy by value takes the bad order, so that pzLine still holds a valid record when it is
    // released.
    NW_CURVE zBroken = *pzLine;
    zBroken.mord = 0;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(99, ax_CreatePointToCurveRuledNbf(1e-12, std::array<double, 3>{0, 0, 1}.data(), &zBroken, &pz));
    EXPECT_EQ(nullptr, pz);
    // The record must name the step that reads the counts, which runs before the buffers are
    // sized.
    EXPECT_TRUE(zLog.Has("ax_CreatePointToCurveRuledNbf", "nwGetInt"));
}

} // namespace
