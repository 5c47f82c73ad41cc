// Kernel curves and surfaces in evaluation form: the sentinels, the rational
// decision, the knot vector, the refusals, and the converted geometry
// evaluated against the kernel's own evaluation.
#include "tessellator/meshing/qvconvert.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvtessellator.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using evaltest::CurvePtr;
using evaltest::SurfacePtr;
using evaltest::V4;

// The middle weight of a quarter circle, the cosine of half its 90 degree angle.
const double kHalf = std::sqrt(0.5);
// Used only for the kernel evaluations that serve as reference; the conversion fetches its own
// tolerances.
const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

// The pool is a fixture member, so the arrays of a converted record stay readable for the whole
// test, after the helper that filled them has returned.
class QvConvertTest : public axtest::BrepBodyFixture {
protected:
    EvScopedPool m_zPool;

    // The code the conversion throws, or -1 when it answers.
    int32_t CurveError(const NW_CURVE* pzCurve, EvCurve* pzOut)
    {
        // The expectation on the return value sits inside the try, so it counts only when nothing
        // is thrown; a thrown code goes back to the test to compare.
        try {
            EXPECT_EQ(1, QvTess::ConvertNlibCurve(pzCurve, pzOut, m_zPool.Get()));
        } catch (_eTessError e) {
            return e;
        }
        return -1;
    }
    int32_t SurfaceError(const NF_SURFACE* pzSurface, EvSurface* pzOut)
    {
        try {
            EXPECT_TRUE(QvTess::ConvertNlibSurface(pzSurface, pzOut, m_zPool.Get()));
        } catch (_eTessError e) {
            return e;
        }
        return -1;
    }
    // True when each list head of the pool is null, which the refusal test takes as the sign that
    // no array was asked for.
    bool PoolEmpty()
    {
        for (const EvPoolNode* pz : m_zPool.Get()->apzHead) {
            if (pz != nullptr) {
                return false;
            }
        }
        return true;
    }
};

// A single quadratic span: order 3 with three points needs six knots, and the triple knots at 0
// and 1 make the curve start and end on its outer points.
CurvePtr QuarterCircle(int32_t iRat = 1)
{
    return evaltest::MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, kHalf}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, iRat);
}

struct CurveCase {
    std::string name;
    std::function<CurvePtr()> make;
    bool bRational;
    bool bPlanar;
};

TEST_F(QvConvertTest, CurvesCarryTheirSentinelsAndTheirWeightsOnlyWhenRational)
{
    const std::vector<CurveCase> vCases = {
        {"planar non-rational line", [] { return evaltest::MakeCurve(2, {{0, 0, 0, 1}, {2, 1, 0, 1}}, {0, 0, 1, 1}, 2, 0); },
         false, true},
        {"planar rational arc", [] {
             return evaltest::MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, kHalf}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 1);
         },
         true, true},
        {"rational arc", [] { return QuarterCircle(); }, true, false},
        {"rational flag with unit weights stays rational",
         [] { return evaltest::MakeCurve(2, {{0, 0, 0, 1}, {1, 2, 3, 1}}, {0, 0, 1, 1}, 3, 1); }, true, false},
        {"another flag with unit weights is not rational",
         [] {
             CurvePtr p = evaltest::MakeCurve(2, {{0, 0, 0, 1}, {1, 2, 3, 1}}, {0, 0, 1, 1}, 3, 1);
             // Only a flag of exactly 1 declares a curve rational, so 2 with unit weights has to
             // lose its weights.
             p->ratflg = 2;
             return p;
         },
         false, false},
        {"another flag with a zero weight is rational",
         [] {
             CurvePtr p = QuarterCircle();
             // The flag no longer speaks for rational, which leaves the decision to the weights
             // alone.
             p->ratflg = 2;
             for (int c = 0; c < 4; ++c) {
                 // Points take four doubles each, so offset 4 is the middle point; its coordinates
                 // are zeroed along with its weight. That zero weight must still differ from
                 // kEvNoWeight below.
                 p->cpnt[4 + c] = 0.0;
             }
             return p;
         },
         true, false},
    };
    for (const CurveCase& c : vCases) {
        SCOPED_TRACE(c.name);
        CurvePtr pCurve = c.make();
        ASSERT_NE(pCurve, nullptr);
        EvCurve zCurve{};
        ASSERT_EQ(-1, CurveError(pCurve.get(), &zCurve));
        // The record holds last indices and the degree: 3 points of order 3 give n = 2, p = 2 and
        // m = 5.
        ASSERT_EQ(zCurve.pzPolygon->n, pCurve->ncpnt - 1);
        EXPECT_EQ(zCurve.p, pCurve->mord - 1);
        EXPECT_EQ(zCurve.pzKnot->m, pCurve->ncpnt + pCurve->mord - 1);
        for (int32_t i = 0; i < pCurve->ncpnt; ++i) {
            const EvWeightedPoint& z = zCurve.pzPolygon->pzPoint[i];
            // Comparing truth values checks both directions: the sentinel must be there for planar
            // curves and absent for the others, even where z is 0.
            EXPECT_EQ(c.bPlanar, z.z == kEvNoZ);
            EXPECT_EQ(!c.bRational, z.w == kEvNoWeight);
        }
    }
}

TEST_F(QvConvertTest, ConvertedGeometryEvaluatesAsTheKernelDoes)
{
    // A rational arc, and a cubic with an interior knot.
    std::vector<CurvePtr> vCurves;
    vCurves.push_back(QuarterCircle());
    // Five points of order 4 take nine knots, which leaves one interior knot at 0.4.
    vCurves.push_back(evaltest::MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, -1, 1, 1}, {3, 0, 2, 1}, {4, 1, 0, 1}},
                                          {0, 0, 0, 0, 0.4, 1, 1, 1, 1}));
    for (const CurvePtr& pCurve : vCurves) {
        EvCurve zCurve{};
        ASSERT_EQ(-1, CurveError(pCurve.get(), &zCurve));
        // Steps of 0.05 take in both ends, and i = 8 lands exactly on the interior knot 0.4 of the
        // cubic.
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            double adKernel[3] = {0, 0, 0}, adD1[3], adD2[3];
            ASSERT_EQ(0, nwCvDiff(&kTol, 0, t, pCurve.get(), adKernel, adD1, adD2));
            EvPoint3 z{};
            ASSERT_EQ(0, N_CUREVN(&zCurve, t, 1, &z));
            EXPECT_NEAR(z.x, adKernel[0], 1e-12);
            EXPECT_NEAR(z.y, adKernel[1], 1e-12);
            EXPECT_NEAR(z.z, adKernel[2], 1e-12);
        }
    }

    // A quarter cylinder: rational in u, straight in v.
    std::vector<V4> vNet;
    // The v points run innermost, so the net is three rows in u of two points in v, as the 3 and 2
    // passed to MakeSurface say.
    for (const V4& c : std::vector<V4>{{1, 0, 0, 1}, {1, 1, 0, kHalf}, {0, 1, 0, 1}}) {
        for (double z : {0.0, 2.0}) {
            vNet.push_back({c[0], c[1], z, c[3]});
        }
    }
    SurfacePtr pSurface = evaltest::MakeSurface(3, 2, 3, 2, vNet, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    ASSERT_NE(pSurface, nullptr);
    pSurface->uratflg = 1;
    EvSurface zSurface{};
    ASSERT_EQ(-1, SurfaceError(pSurface.get(), &zSurface));
    // Row 1 is the middle of the arc, whose weight is not 1.
    EXPECT_NE(zSurface.pzNet->ppzRow[1][0].w, kEvNoWeight);
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 4; ++j) {
            const double u = i / 8.0, v = j / 4.0;
            double adKernel[3] = {0, 0, 0};
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, u, v, pSurface.get(), adKernel, nullptr, nullptr));
            EvPoint3 z{};
            ASSERT_EQ(0, N_SUREVN(&zSurface, u, v, 1, 1, &z));
            EXPECT_NEAR(z.x, adKernel[0], 1e-12);
            EXPECT_NEAR(z.y, adKernel[1], 1e-12);
            EXPECT_NEAR(z.z, adKernel[2], 1e-12);
            // Checks against the true shape, apart from the kernel. If the weighted points were
            // read without their weights, u = 0.5 would give about (0.604, 0.604), a radius near
            // 0.854 instead of 1.
            EXPECT_NEAR(1.0, std::hypot(z.x, z.y), 1e-12) << "on the unit cylinder";
        }
    }
}

TEST_F(QvConvertTest, AKnotThatStepsBackIsRaisedToItsPredecessor)
{
    CurvePtr pCurve =
        evaltest::MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 1}}, {0, 0, 0.5, 0.5, 1, 1});
    // Puts the second of the two 0.5 knots just below the first, so the vector is no longer in
    // order.
    pCurve->knot[3] = 0.4999999;
    EvCurve zCurve{};
    ASSERT_EQ(-1, CurveError(pCurve.get(), &zCurve));
    const std::vector<double> vExpected = {0, 0, 0.5, 0.5, 1, 1};
    // An m of 5 means six knots: the doubled knot joins the distinct points (1,0) and (1,1), so
    // none is dropped.
    ASSERT_EQ(zCurve.pzKnot->m, 5);
    for (int i = 0; i <= 5; ++i) {
        // Exact equality is right here, because a raised knot is a copy of its predecessor and not
        // a computed value.
        EXPECT_EQ(zCurve.pzKnot->adKnot[i], vExpected[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(QvConvertTest, SurfacesKeepTheirWeightsUnlessEveryWeightIsOne)
{
    const std::vector<V4> vUnit = {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}};
    std::vector<V4> vWeighted = vUnit;
    // One weight in the last corner is enough to make the whole surface rational.
    vWeighted[3][3] = 2.0;
    struct Case {
        const char* name;
        const std::vector<V4>* pvNet;
        int32_t iRatU;
        bool bRational;
    } aCases[] = {
        {"flags 0, unit weights", &vUnit, 0, false},
        {"flag 1, unit weights", &vUnit, 1, true},
        {"flags 0, a weight of 2", &vWeighted, 0, true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        SurfacePtr pSurface = evaltest::MakeSurface(2, 2, 2, 2, *c.pvNet, {0, 0, 1, 1}, {0, 0, 1, 1});
        ASSERT_NE(pSurface, nullptr);
        pSurface->uratflg = c.iRatU;
        // With the v flag at 0, the outcome depends on the u flag and the weights only.
        pSurface->vratflg = 0;
        EvSurface zSurface{};
        ASSERT_EQ(-1, SurfaceError(pSurface.get(), &zSurface));
        EXPECT_EQ(zSurface.pzNet->nu, 1);
        EXPECT_EQ(zSurface.pzNet->nv, 1);
        EXPECT_EQ(zSurface.pu, 1);
        EXPECT_EQ(zSurface.pzKnotV->m, 3);
        EXPECT_EQ(!c.bRational, zSurface.pzNet->ppzRow[1][1].w == kEvNoWeight);
        // Shows the homogeneous form: the corner has z = 1, so weight 2 stores 1 * 2 = 2, while
        // unit weights store 1.
        EXPECT_EQ(zSurface.pzNet->ppzRow[1][1].z, c.bRational ? c.pvNet->at(3)[3] : 1.0);
    }
}

TEST_F(QvConvertTest, UnreadableRecordsAreRefusedBeforeAnythingIsSized)
{
    CurvePtr pCurve = QuarterCircle();
    const int32_t nSaved = pCurve->ncpnt;
    EvCurve zCurve{};
    // The first two fail the lower bound of one point; the largest int32 fails because adding the
    // order 3 would overflow the knot count.
    for (int32_t n : {0, -5, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(n);
        pCurve->ncpnt = n;
        EXPECT_EQ(QV_ERR_KERNEL, CurveError(pCurve.get(), &zCurve));
        EXPECT_TRUE(PoolEmpty());
    }
    // The curve is only released after this, and it gets its true count back for that.
    pCurve->ncpnt = nSaved;

    SurfacePtr pSurface = evaltest::MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                                {0, 0, 1, 1}, {0, 0, 1, 1});
    // An order of 0 in v alone must refuse the surface, although u is valid.
    pSurface->vord = 0;
    EvSurface zSurface{};
    EXPECT_EQ(QV_ERR_KERNEL, SurfaceError(pSurface.get(), &zSurface));
    EXPECT_TRUE(PoolEmpty());
    // A null curve is a caller's error and has its own code, distinct from an unreadable record.
    EXPECT_EQ(QV_ERR_INTERNAL, CurveError(nullptr, &zCurve));
}

TEST_F(QvConvertTest, APoolThatCannotSupplyTheArraysGivesError14)
{
    CurvePtr pCurve = QuarterCircle();
    EvCurve zCurve{};
    EvFailAllocationAfter(1);
    EXPECT_EQ(QV_ERR_EV_RECORD, CurveError(pCurve.get(), &zCurve));
    // Zero switches the forced failure off again; without this the last conversion below would not
    // be a fair retry.
    EvFailAllocationAfter(0);
    // A failed conversion must leave an empty record, not one with some of its arrays.
    EXPECT_TRUE(U_CUREMP(&zCurve));
    EXPECT_EQ(-1, CurveError(pCurve.get(), &zCurve)) << "and works once the pool can";
}

TEST_F(QvConvertTest, AKnotRepeatedAsOftenAsTheOrderIsReadFromTheRepairedCopy)
{
    // Order 2 with the knot 0.5 twice: the kernel's repair drops one knot
    // and the doubled point; the geometry stays.
    CurvePtr pCurve = evaltest::MakeCurve(2, {{0, 0, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}, {2, 0, 1, 1}},
                                          {0, 0, 0.5, 0.5, 1, 1});
    EvCurve zCurve{};
    ASSERT_EQ(-1, CurveError(pCurve.get(), &zCurve));
    // The last index is 2 because one of the four points was dropped.
    EXPECT_EQ(zCurve.pzPolygon->n, 2) << "three control points";
    EXPECT_EQ(pCurve->ncpnt, 4) << "the kernel's curve is not touched";
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        double adKernel[3] = {0, 0, 0}, adD1[3], adD2[3];
        // The kernel evaluates the original four-point curve and the record holds the repaired
        // one, so agreement shows that the repair kept the shape. At i = 5 the parameter is
        // exactly the doubled knot 0.5.
        ASSERT_EQ(0, nwCvDiff(&kTol, 0, t, pCurve.get(), adKernel, adD1, adD2));
        EvPoint3 z{};
        ASSERT_EQ(0, N_CUREVN(&zCurve, t, 1, &z));
        EXPECT_NEAR(z.x, adKernel[0], 1e-12);
        EXPECT_NEAR(z.y, adKernel[1], 1e-12);
        EXPECT_NEAR(z.z, adKernel[2], 1e-12);
    }
}

}  // namespace
