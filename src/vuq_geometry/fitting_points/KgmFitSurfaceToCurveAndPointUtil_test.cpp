// Chaining of constraint curves, control-point insertion, thinning of curve
// gap entries and the integer binomial.
#include "vuq_geometry/fitting_points/KgmFitSurfaceToCurveAndPointUtil.h"
#include "vuq_geometry/fitting_points/CurvePointFitTestSupport.h"
#include "vuq_geometry/fitting_points/ax_CalcNumCombination.h"
#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::Point3;
using geotest::SurfacePtr;

Point3 Start(const NW_CURVE* pc)
{
    Point3 p{};
    double d[3];
    EXPECT_EQ(0, nwCvVect(pc, pc->knot[pc->mord - 1], 0, p.data(), d));
    return p;
}

double Dist(const Point3& a, const Point3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class CurvePointFitUtil : public fittest::FittingModelFixture {
protected:
    double m_adFit[3] = {1e-4, 1e-8, 0.01};
};

TEST_F(CurvePointFitUtil, AlignCurvesChainsHeadToTail)
{
    const Point3 A{0, 0, 0}, B{1, 0, 0}, C{1, 1, 0}, D{2, 1, 0};
    struct Case {
        const char* name;
        std::vector<std::array<Point3, 2>> vCurve;
        std::vector<Point3> vStart;    // start point of each output curve
    };
    const Case aCase[] = {
        // In the order 2, 0, 1: the free end 3 (end of curve 1) comes first.
        {"chain 2 0 1", {{B, C}, {C, D}, {A, B}}, {D, C, B}},
        // End to end: curve 1 turns round to follow curve 0.
        {"end to end", {{A, B}, {C, B}}, {A, B}},
        // A closed triangle keeps curve 0 first in its own direction.
        {"loop", {{A, B}, {B, C}, {C, A}}, {A, B, C}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        std::vector<CurvePtr> vOwnA, vOwnB;
        std::vector<NW_CURVE*> vA, vB;
        for (const auto& e : c.vCurve) {
            vOwnA.push_back(geotest::Line(e[0], e[1]));
            vOwnB.push_back(geotest::Line({e[0][0], e[0][1], 1.0}, {e[1][0], e[1][1], 1.0}));
        }
        for (auto& p : vOwnA)
            vA.push_back(p.release());
        for (auto& p : vOwnB)
            vB.push_back(p.release());
        ASSERT_EQ(0, KgmFitSurfaceToCurveAndPointUtil::AlignCurves(m_adFit, static_cast<int>(vA.size()), vA.data(),
                                                                   vB.data()));
        for (size_t i = 0; i < vA.size(); ++i) {
            EXPECT_LT(Dist(Start(vA[i]), c.vStart[i]), 1e-12) << "slot " << i;
            // The target curve follows: same order, same reversal.
            const Point3 b = Start(vB[i]);
            EXPECT_LT(Dist({b[0], b[1], 0.0}, c.vStart[i]), 1e-12) << "slot " << i;
        }
        for (NW_CURVE*& p : vA)
            nwFreNbs(&p);
        for (NW_CURVE*& p : vB)
            nwFreNbs(&p);
    }
    EXPECT_EQ(99, KgmFitSurfaceToCurveAndPointUtil::AlignCurves(m_adFit, 2, nullptr, nullptr));
}

// A pair whose target curve cannot be reversed keeps its direction in both
// arrays: the curve on the surface and its target stay parameterised alike.
TEST_F(CurvePointFitUtil, AlignCurvesReversesAPairTogetherOrNotAtAll)
{
    const Point3 A{0, 0, 0}, B{1, 0, 0}, C{1, 1, 0};
    CurvePtr pA0 = geotest::Line(A, B), pA1 = geotest::Line(C, B);
    CurvePtr pB0 = geotest::Line({0, 0, 1}, {1, 0, 1}), pB1 = geotest::Line({1, 1, 1}, {1, 0, 1});
    NW_CURVE* apA[2] = {pA0.release(), pA1.release()};
    NW_CURVE* apB[2] = {pB0.release(), pB1.release()};
    // A count below the order makes the reversal of the target refuse it.
    NW_CURVE* const pzBroken = apB[1];
    const int32_t nKeep = pzBroken->ncpnt;
    pzBroken->ncpnt = 0;
    EXPECT_EQ(0, KgmFitSurfaceToCurveAndPointUtil::AlignCurves(m_adFit, 2, apA, apB));
    pzBroken->ncpnt = nKeep;
    erClear();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Point3 a = Start(apA[i]), b = Start(apB[i]);
        EXPECT_LT(Dist({b[0], b[1], 0.0}, a), 1e-12);
    }
    for (NW_CURVE*& p : apA)
        nwFreNbs(&p);
    for (NW_CURVE*& p : apB)
        nwFreNbs(&p);
}

// A biquadratic plane: the order in the chosen direction becomes 4 whether
// or not a knot goes in; a strip narrower than twice the distance tolerance
// takes none.
TEST_F(CurvePointFitUtil, InsertControlPointRaisesOrderAndSkipsNarrowStrips)
{
    const auto Quadratic = [](double s) {
        std::vector<double> v;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                v.insert(v.end(), {s * i / 2.0, s * j / 2.0, 0.0, 1.0});
        const double k[6] = {0, 0, 0, 1, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 3, 3, 3, v.data(), k, k, &pz));
        geotest::SetFlags(pz, 0);
        return pz;
    };
    struct Case {
        double dSize;
        int iRc;
        int nUCpt;  // after: order 4 gives 4, a knot more gives 5
    };
    const Case aCase[] = {{1.0, 0, 5}, {1e-5, -1, 4}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dSize);
        NF_SURFACE* pz = Quadratic(c.dSize);
        const double g = 0.5;
        EXPECT_EQ(c.iRc, KgmFitSurfaceToCurveAndPointUtil::InsertControlPoint(m_adFit, 0, 1, &g, &pz));
        ASSERT_NE(nullptr, pz);
        EXPECT_EQ(4, pz->uord);
        EXPECT_EQ(3, pz->vord);
        EXPECT_EQ(c.nUCpt, pz->ucpnt);
        nfFreNbf(&pz);
    }
    NF_SURFACE* pz = Quadratic(1.0);
    const double g = 0.5;
    EXPECT_EQ(1, KgmFitSurfaceToCurveAndPointUtil::InsertControlPoint(m_adFit, 2, 1, &g, &pz));
    EXPECT_EQ(1, KgmFitSurfaceToCurveAndPointUtil::InsertControlPoint(m_adFit, 0, 1, nullptr, &pz));
    nfFreNbf(&pz);
}

std::vector<double> AlongHalf(const std::vector<double>& vU)
{
    std::vector<double> vUv;
    for (const double u : vU)
        vUv.insert(vUv.end(), {u, 0.5});
    return vUv;
}

// A table of n entries along v = 0.5 at the given u, gaps and targets z.
struct Table : cpfittest::Table {
    Table(const std::vector<double>& vU, const std::vector<double>& vGap) : cpfittest::Table(AlongHalf(vU), vGap) {}
};

TEST_F(CurvePointFitUtil, ThinningKeepsRunEndsLargeGapsAndEverythingAfterTheCurves)
{
    SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // 20 entries of one curve in one Greville cell of a bilinear plane
    // (cells [0, 1)), then 3 points.
    std::vector<double> vU, vGap;
    for (int k = 0; k < 20; ++k) {
        vU.push_back(0.01 + 0.04 * k);
        vGap.push_back(1e-4);
    }
    for (int k = 0; k < 3; ++k) {
        vU.push_back(0.2 * k);
        vGap.push_back(0.5);
    }
    Table zIn(vU, vGap);
    struct Case {
        const char* name;
        int nCurve;
        int nFirst;     // the curve's count
        int nExpected;  // entries out
    };
    // Small gaps: the run gives its first and last entry. A count past the
    // table takes what the table holds: one run over all 23 entries, every
    // 23 / 4 = 5th kept, and the three gaps above 0.3 of the largest.
    const Case aCase[] = {{"small gaps", 1, 20, 2 + 3}, {"no curve", 0, 20, 23}, {"count past the table", 1, 40, 7}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        int aiCount[2] = {c.nFirst, 3};
        GR_GAP_TABLE zOut;
        gm_InitializeGapTable(&zOut);
        ASSERT_EQ(0, KgmFitSurfaceToCurveAndPointUtil::PrepareConstraintPntToFit1(m_adFit, 0.01, pPlane.get(),
                                                                                  c.nCurve, aiCount, &zIn.z, &zOut));
        EXPECT_EQ(c.nExpected, zOut.count);
        if (c.nCurve == 1) {
            // The counts add up to the table.
            EXPECT_EQ(zOut.count - (c.nFirst <= 20 ? 3 : 0), aiCount[0]);
            // Run ends: the first and the last entry of the curve.
            EXPECT_DOUBLE_EQ(vU[0], zOut.uvs[0]);
            EXPECT_DOUBLE_EQ(c.nFirst <= 20 ? vU[19] : vU[5], zOut.uvs[2]);
        } else {
            EXPECT_EQ(20, aiCount[0]);
            for (int k = 0; k < 23; ++k)
                EXPECT_DOUBLE_EQ(vU[static_cast<size_t>(k)], zOut.uvs[2 * k]);
        }
        gm_DiscardGapTable(&zOut);
    }
}

TEST(CalcNumCombination, BinomialsInTheIntRange)
{
    struct Case {
        int n, k, iRc, iValue;
    };
    const Case aCase[] = {{5, 2, 0, 10},     {7, 0, 0, 1},  {7, 7, 0, 1},   {9, 1, 0, 9},
                          {33, 16, 0, 1166803110}, {40, 18, 2, 0}, {34, 17, 2, 0}, {3, 4, 3, 0}};
    for (const Case& c : aCase) {
        int iValue = 0;
        EXPECT_EQ(c.iRc, ax_CalcNumCombination(c.n, c.k, &iValue)) << c.n << " over " << c.k;
        if (c.iRc == 0) {
            EXPECT_EQ(c.iValue, iValue) << c.n << " over " << c.k;
        }
        erClear();
    }
    EXPECT_EQ(1, ax_CalcNumCombination(5, 2, nullptr));
    erClear();
}

} // namespace
