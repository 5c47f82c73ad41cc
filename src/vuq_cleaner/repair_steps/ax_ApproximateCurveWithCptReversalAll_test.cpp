#include "vuq_cleaner/repair_steps/ax_ApproximateCurveWithCptReversalAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

const ZB_TOL kTol{1e-7, 1e-14, 1e-4};

// A cubic from (0,0,0) to (1,0,0), the first edge's ends, whose control
// polygon steps back once in x while the curve runs forward.
NW_CURVE* FoldedCubic()
{
    const double ax[7] = {0.0, 0.15, 0.35, 0.3, 0.55, 0.8, 1.0};
    const double ay[7] = {0.0, 0.04, 0.07, 0.08, 0.07, 0.03, 0.0};
    std::vector<double> vCpnt;
    for (int i = 0; i < 7; ++i)
        vCpnt.insert(vCpnt.end(), {ax[i], ay[i], 0.0, 1.0});
    const double adKnot[11] = {0, 0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 7, vCpnt.data(), adKnot, 3, 0, &pz));
    return pz;
}

// The largest distance of dense samples of pzA from dense samples of pzB.
double Departure(const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    auto samples = [](const NW_CURVE* pz, int n) {
        std::vector<std::array<double, 3>> v;
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        for (int k = 0; k <= n; ++k) {
            std::array<double, 3> p{};
            EXPECT_EQ(0, nwGtPtVc(&kTol, 0, t0 + (t1 - t0) * k / n, pz, p.data(), nullptr, nullptr));
            v.push_back(p);
        }
        return v;
    };
    const auto vA = samples(pzA, 200), vB = samples(pzB, 20000);
    double dWorst = 0.0;
    for (const auto& a : vA) {
        double dBest = 1e300;
        for (const auto& b : vB)
            dBest = std::fmin(dBest, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
        dWorst = std::fmax(dWorst, dBest);
    }
    return dWorst;
}

int Reversed(NW_CURVE* pz)
{
    int b = -1;
    EXPECT_EQ(0, gm_IsNbcWithCptReversal(pz, &b));
    return b;
}

class ApproximateCurveWithCptReversalTest : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 0.05));
    }
    AX_ELEMENT* Edge() const { return m_zCube.vEdge[0]; }
    NW_CURVE* Geometry() const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(Edge(), &pz));
        return pz;
    }
    void GiveFold()
    {
        NW_CURVE* pz = FoldedCubic();
        ASSERT_EQ(1, Reversed(pz));
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(Edge(), &pCurve));
        ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pz));
        nwFreNbs(&pz);
    }
};

// The folded edge gets a curve without reversal that stays within the
// approximation tolerance of the old one; the other edges keep theirs.
TEST_F(ApproximateCurveWithCptReversalTest, FoldedEdgeIsReplacedWithinTolerance)
{
    GiveFold();
    NW_CURVE* pzOld = FoldedCubic();
    std::vector<GeometrySnapshot> vOthers;
    for (size_t i = 1; i < m_zCube.vEdge.size(); ++i) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[i], &pz));
        vOthers.push_back(SnapCurve(pz));
    }
    EXPECT_EQ(0, ax_ApproximateCurveWithCptReversalInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(0, Reversed(Geometry()));
    EXPECT_LE(Departure(Geometry(), pzOld), adTol[2] * 1.01);
    EXPECT_LE(Departure(pzOld, Geometry()), adTol[2] * 1.01);
    nwFreNbs(&pzOld);
    for (size_t i = 1; i < m_zCube.vEdge.size(); ++i) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[i], &pz));
        EXPECT_EQ(vOthers[i - 1], SnapCurve(pz)) << "edge " << i;
    }
}

// Above 1000 control points the reversals are counted and the try at the
// normal tolerance is skipped: one fold in 1201 points starts from
// tolerance 8, and the stored curve has no reversal.
TEST_F(ApproximateCurveWithCptReversalTest, LongCurveStartsFromTheLargeTolerance)
{
    const int n = 1201;
    std::vector<double> vCpnt, vKnot = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        double x = double(i) / (n - 1);
        if (i == 600)
            x -= 2.0 / (n - 1);
        vCpnt.insert(vCpnt.end(), {x, 0.05 * std::sin(M_PI * x), 0.0, 1.0});
    }
    for (int i = 0; i <= n - 3; ++i)
        vKnot.push_back(double(i) / (n - 3));
    vKnot.insert(vKnot.end(), {1, 1, 1});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, n, vCpnt.data(), vKnot.data(), 3, 0, &pz));
    int bReversed = 0;
    int32_t nCount = 0;
    ASSERT_EQ(0, gm_IsNbcWithCptReversal2(pz, &bReversed, &nCount));
    ASSERT_EQ(1, bReversed);
    ASSERT_GE(nCount, 1);
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(Edge(), &pCurve));
    ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pz));
    EXPECT_EQ(0, st_ApproximateCurveWithCptReversal(Edge()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(0, Reversed(Geometry()));
    EXPECT_LT(Geometry()->ncpnt, n);
    EXPECT_LE(Departure(Geometry(), pz), 0.05 * 1.01);
    nwFreNbs(&pz);
}

// A body without folded polygons, and a folded edge marked forbid-change,
// come out as they went in.
TEST_F(ApproximateCurveWithCptReversalTest, CleanBodyAndForbidChangeEdgeAreKept)
{
    BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_ApproximateCurveWithCptReversalAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(vBefore, Archive());

    GiveFold();
    ASSERT_EQ(0, ax_MarkForbidChangeElement(Edge(), AX_FORBID_TYPE_PLAIN));
    vBefore = Archive();
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_ApproximateCurveWithCptReversal(Edge()));
    EXPECT_EQ(0, ax_ApproximateCurveWithCptReversalInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(vBefore, Archive());
}

// With counted reversals the try at the normal tolerance is skipped: the
// result comes from the halved large tolerance, never below tol3; a large
// tolerance below tol3 gives none.
TEST_F(ApproximateCurveWithCptReversalTest, LargeToleranceSequence)
{
    NW_CURVE* pzFold = FoldedCubic();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // One reversal in seven control points is more than a tenth of them:
    // the start is 100 times the coincidence tolerance 0.01, at most 1.0,
    // or tolerance 8 when that is larger.
    struct Case {
        double dTol8, dTol2;
        int iRc, bLarge;
        double dStart;
    } const aCase[] = {
        {0.05, 0.001, 0, 1, 1.0},
        {2.0, 0.001, 0, 1, 2.0},
        {0.05, 1.5, -1, 0, 0.0},  // the start lies below tol3
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dTol8);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, c.dTol8));
        const double adUse[3] = {adTol[0], adTol[1], std::fmax(c.dTol2, adTol[0])};
        NW_CURVE* pzOut = nullptr;
        int bLarge = -1;
        EXPECT_EQ(c.iRc, st_ApxNbcUsingLargeTol(adUse, pzFold, 1, &pzOut, &bLarge));
        EXPECT_EQ(c.bLarge, bLarge);
        if (c.iRc == 0) {
            ASSERT_NE(nullptr, pzOut);
            EXPECT_EQ(0, Reversed(pzOut));
            EXPECT_LE(Departure(pzOut, pzFold), c.dStart * 1.01);
        } else {
            EXPECT_EQ(nullptr, pzOut);
        }
        nwFreNbs(&pzOut);
    }
    EXPECT_EQ(0, TakeErrors());
    nwFreNbs(&pzFold);
    EXPECT_EQ(1, st_ApxNbcUsingLargeTol(adTol, nullptr, 0, nullptr, nullptr));
    TakeErrors();
}

}  // namespace
