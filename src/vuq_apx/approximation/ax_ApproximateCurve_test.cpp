// Curve approximation of edges: which edges are touched, the stored result
// within the distance tolerance of the old curve at 1001 samples both ways,
// the Bezier form and the colour marking of approximated edges.
#include "vuq_apx/approximation/ax_ApproximateCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// Takes points as x, y, z and weight and passes them on multiplied by the weight, so {10, 10, 0,
// 0.7071} goes in as {7.071, 7.071, 0, 0.7071}. The caller owns the returned curve.
NW_CURVE* Make(int k, const std::vector<std::array<double, 4>>& vPoint, const std::vector<double>& vKnot, int iRat)
{
    std::vector<double> v;
    for (const auto& p : vPoint)
        v.insert(v.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    NW_CURVE* pz = nullptr;
    // The knot count is not passed, so vKnot must hold as many values as points plus order: three
    // points of order 3 need six knots.
    EXPECT_EQ(0, nwStNURB2(k, int32_t(vPoint.size()), v.data(), vKnot.data(), 3, iRat, &pz));
    return pz;
}

P3 At(const NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{1e-6, 1e-12, 1e-3};
    P3 a{};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, a.data(), nullptr, nullptr));
    return a;
}

// The largest distance of 1001 points of B from A taken as 4000 chords.
double OneWay(const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    // The knot vector has ncpnt + mord entries, so three points of order 3 put the last knot at
    // index 5.
    const double a0 = pzA->knot[0], a1 = pzA->knot[pzA->ncpnt + pzA->mord - 1];
    const double b0 = pzB->knot[0], b1 = pzB->knot[pzB->ncpnt + pzB->mord - 1];
    std::vector<P3> vA;
    for (int i = 0; i <= 4000; ++i)
        vA.push_back(At(pzA, a0 + (a1 - a0) * i / 4000.0));
    double dMax = 0.0;
    for (int m = 0; m <= 1000; ++m) {
        const P3 p = At(pzB, b0 + (b1 - b0) * m / 1000.0);
        double dMin = 1e300;
        for (size_t i = 0; i + 1 < vA.size(); ++i) {
            P3 d{}, w{};
            double dd = 0.0, dw = 0.0;
            for (int c = 0; c < 3; ++c) {
                d[c] = vA[i + 1][c] - vA[i][c];
                w[c] = p[c] - vA[i][c];
                dd += d[c] * d[c];
                dw += d[c] * w[c];
            }
            // The foot of the perpendicular is clamped to the chord. For the chord from (0,0,0) to
            // (2,0,0) and the point (3,1,0), dw / dd is 6 / 4, s becomes 1 and the distance is the
            // square root of 2. A chord of no length uses its start point, which avoids a division
            // by zero.
            const double s = dd > 0.0 ? std::fmin(1.0, std::fmax(0.0, dw / dd)) : 0.0;
            double q = 0.0;
            for (int c = 0; c < 3; ++c)
                q += (w[c] - s * d[c]) * (w[c] - s * d[c]);
            dMin = std::fmin(dMin, std::sqrt(q));
        }
        dMax = std::fmax(dMax, dMin);
    }
    return dMax;
}

// Both directions are needed: if B covered only half of A, the distance of B from A would still be
// about 0, and only the other direction would show the missing half.
double Deviation(const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    return std::fmax(OneWay(pzA, pzB), OneWay(pzB, pzA));
}

// The cosine of 45 degrees, the weight of the middle control point of a quarter circle. At
// parameter 0.5 it gives x = y = 7.071, which lies at radius 10.
const double s_dW = std::sqrt(0.5);

// A quarter circle of radius 10 without its analytic type.
NW_CURVE* QuarterCircle()
{
    return Make(3, {{10, 0, 0, 1}, {10, 10, 0, s_dW}, {0, 10, 0, 1}}, {0, 0, 0, 1, 1, 1}, 1);
}

// Gives each test a new body, the model's tolerances and neutral settings. Switches and the
// environment variable outlive a single test, so they are reset both before and after it.
class ApproximateCurveTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        NewBody();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(ax_GetModel(), m_adTol));
        for (int i : {AX_SW_APPROXIMATE_CRV, AX_SW_APX_LMT_CRV_ORD, AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS})
            ax_SetSwitch(i, 0);
        unsetenv("JQ_CHANGE_COL_OF_APX_EDGE");
    }
    void TearDown() override
    {
        for (int i : {AX_SW_APPROXIMATE_CRV, AX_SW_APX_LMT_CRV_ORD, AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS})
            ax_SetSwitch(i, 0);
        unsetenv("JQ_CHANGE_COL_OF_APX_EDGE");
        axtest::BrepBodyFixture::TearDown();
    }
    // Uses up pzCurve: it is freed here, so the caller must not touch it again. The counter is
    // raised first, so the first edge of a test gets 101.
    AX_ELEMENT* NewEdge(NW_CURVE* pzCurve, int iType)
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEdge2(++m_nEdge, 0, 1, 1, -1, 0, 0, iType, 0, 0, -1, pzCurve->ratflg, 4, pzCurve->mord,
                                    pzCurve->ncpnt, nullptr, nullptr, pzCurve, &pzEdge));
        nwFreNbs(&pzCurve);
        return pzEdge;
    }
    // The pointer belongs to the edge and must not be freed. It has to be fetched again after an
    // approximation, which can replace the geometry.
    static NW_CURVE* Geometry(AX_ELEMENT* pzEdge)
    {
        NW_CURVE* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &p));
        return p;
    }
    // A snapshot that does not change with the edge, for comparison after the call; the caller
    // frees it.
    static NW_CURVE* Copy(AX_ELEMENT* pzEdge)
    {
        NW_CURVE* p = nullptr;
        EXPECT_EQ(0, nwCpyNbs(Geometry(pzEdge), &p));
        return p;
    }
    // The comparison is exact, without a tolerance, because an untouched curve must keep its very
    // numbers. The sizes are compared first so that the loops stay inside both arrays; each
    // control point takes four doubles.
    static bool Same(const NW_CURVE* a, const NW_CURVE* b)
    {
        if (a->mord != b->mord || a->ncpnt != b->ncpnt)
            return false;
        for (int i = 0; i < a->mord + a->ncpnt; ++i)
            if (a->knot[i] != b->knot[i])
                return false;
        for (int i = 0; i < 4 * a->ncpnt; ++i)
            if (a->cpnt[i] != b->cpnt[i])
                return false;
        return true;
    }
    double m_adTol[3] = {};
    int m_nEdge = 100;
};

// The circle has switch value 2 and would be approximated if its type did not stop it, so it tests
// the type filter. The other two are of general type and get as far as ax_ApproximateNurbsCurve2.
// All run in mode 0, where the knot copy is not tried.
TEST_F(ApproximateCurveTest, EdgesThatNeedNothingKeepTheirCurve)
{
    const struct {
        const char* acName;
        int iApxSwitch, iMode, iType;
        NW_CURVE* (*pfMake)();
    } azCase[] = {
        {"analytic circle, always approximate", 2, 0, NW_TYPE_CIRCLE, QuarterCircle},
        {"plain cubic, switch 0", 0, 0, NW_TYPE_GENERAL,
         [] { return Make(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 1, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1}, 0); }},
        {"two-point polyline, switch 1", 1, 0, NW_TYPE_GENERAL,
         [] { return Make(2, {{0, 0, 0, 1}, {5, 1, 0, 1}}, {0, 0, 1, 1}, 0); }},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzEdge = NewEdge(z.pfMake(), z.iType);
        NW_CURVE* pzOld = Copy(pzEdge);
        EXPECT_EQ(0, ax_ApproximateCurve(m_adTol, z.iMode, 0, z.iApxSwitch, pzEdge, 0));
        EXPECT_TRUE(Same(pzOld, Geometry(pzEdge)));
        nwFreNbs(&pzOld);
    }
}

// Covers a polyline in general mode and two curves in Bezier mode. The two-span cubic is plain and
// of order 4, so it meets the conditions of the knot copy, while the rational quarter circle does
// not.
TEST_F(ApproximateCurveTest, ReplacedCurvesStayWithinTheTolerance)
{
    const struct {
        const char* acName;
        int iApxSwitch, iMode;
        NW_CURVE* (*pfMake)();
    } azCase[] = {
        {"polyline of four points, switch 1", 1, 0,
         [] {
             return Make(2, {{0, 0, 0, 1}, {1, 0.5, 0, 1}, {2, 0.8, 0.2, 1}, {3, 0.9, 0.3, 1}}, {0, 0, 1, 2, 3, 3}, 0);
         }},
        {"rational quarter circle, Bezier mode", 0, 1, QuarterCircle},
        {"cubic of two spans, Bezier mode", 0, 1,
         [] {
             return Make(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, 3, 0, 1}, {3, 2, 1, 1}, {4, 0, 0, 1}},
                         {0, 0, 0, 0, 0.4, 1, 1, 1, 1}, 0);
         }},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzEdge = NewEdge(z.pfMake(), NW_TYPE_GENERAL);
        NW_CURVE* pzOld = Copy(pzEdge);
        ASSERT_EQ(0, ax_ApproximateCurve(m_adTol, z.iMode, 0, z.iApxSwitch, pzEdge, 0));
        const NW_CURVE* pzNew = Geometry(pzEdge);
        ASSERT_NE(nullptr, pzNew);
        // Without this check a curve left as it was would pass the tolerance test with no
        // deviation at all.
        EXPECT_FALSE(Same(pzOld, pzNew));
        EXPECT_EQ(0, pzNew->ratflg);
        EXPECT_LE(Deviation(pzOld, pzNew), m_adTol[2]);
        if (z.iMode == 1) {
            EXPECT_EQ(NW_TYPE_GENERAL, pzNew->type);
            // Every interior knot of multiplicity order - 1.
            const int k = pzNew->mord, n = pzNew->ncpnt;
            // Indices from the order up to the point count are the interior knots. If the cubic's
            // knot 0.4 is raised from one to three, the points grow from 5 to 7 and the loop finds
            // m = 3 at indices 4 to 6.
            for (int i = k; i < n;) {
                int m = 1;
                while (i + m < n && pzNew->knot[i + m] == pzNew->knot[i])
                    ++m;
                EXPECT_EQ(k - 1, m) << "knot " << pzNew->knot[i];
                i += m;
            }
        }
        nwFreNbs(&pzOld);
    }
}

// Marking needs both the switch and a number above 0, so four of the five cases must leave the
// attribute alone.
TEST_F(ApproximateCurveTest, ApproximatedEdgesAreColouredOnlyWhenAsked)
{
    const struct {
        const char* acValue;
        int iSwitch318;
        bool bMarked;
    } azCase[] = {
        {nullptr, 1, false}, {"0", 1, false}, {"-4", 1, false}, {"6", 0, false}, {"6", 1, true},
    };
    // The overload called below takes its approximation setting from this switch instead of an
    // argument.
    ax_SetSwitch(AX_SW_APPROXIMATE_CRV, 2);
    for (const auto& z : azCase) {
        SCOPED_TRACE(std::string(z.acValue ? z.acValue : "unset") + " switch " + std::to_string(z.iSwitch318));
        if (z.acValue != nullptr)
            setenv("JQ_CHANGE_COL_OF_APX_EDGE", z.acValue, 1);
        else
            unsetenv("JQ_CHANGE_COL_OF_APX_EDGE");
        ax_SetSwitch(AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS, z.iSwitch318);
        // Each case gets its own edge, so a colour set in one case cannot show up in the next.
        AX_ELEMENT* pzEdge = NewEdge(QuarterCircle(), NW_TYPE_GENERAL);
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        int iBefore = 0, iAfter = 0, iMarked = 0;
        ASSERT_EQ(0, ax_GetCurveDispAttr(pzCurve, 5, &iBefore));
        ASSERT_EQ(0, ax_ApproximateCurve(m_adTol, 0, pzEdge, 1));
        ASSERT_EQ(0, ax_GetCurveDispAttr(pzCurve, 5, &iAfter));
        if (z.bMarked) {
            // A second curve is given colour 6 directly and read back, so the expected value comes
            // from the same getter and the test does not assume that it returns the plain 6.
            AX_ELEMENT* pzProbe = NewEdge(QuarterCircle(), NW_TYPE_GENERAL);
            AX_ELEMENT* pzProbeCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(pzProbe, &pzProbeCurve));
            ASSERT_EQ(0, ax_SetCurveDispAttr(pzProbeCurve, 5, 6));
            ASSERT_EQ(0, ax_GetCurveDispAttr(pzProbeCurve, 5, &iMarked));
            EXPECT_EQ(iMarked, iAfter);
            // Shows that the attribute really changed; if the initial value already matched the
            // mark, the check above would prove nothing.
            EXPECT_NE(iBefore, iAfter);
        } else {
            EXPECT_EQ(iBefore, iAfter);
        }
    }
}

} // namespace
