#include "vuq_cleaner/representation_fix/ax_DegreeStepsAll.h"
#include "vuq_cleaner/representation_fix/ax_KnotSegmentStepsAll.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace axtest;

// The cubic c(t) = (t, t^2, t^3) on [0, 1] written with nSeg equal spans
// (nSeg - 1 simple interior knots): every interior knot can go.
NW_CURVE* Cubic(int nSeg)
{
    // Control points from the blossom of the polynomial at consecutive
    // knot triples.
    auto Blossom = [](double a, double b, double c) {
        return std::vector<double>{(a + b + c) / 3.0, (a * b + b * c + a * c) / 3.0, a * b * c};
    };
    std::vector<double> vdKnot(4, 0.0);
    for (int i = 1; i < nSeg; ++i)
        vdKnot.push_back(static_cast<double>(i) / nSeg);
    vdKnot.insert(vdKnot.end(), 4, 1.0);
    const int n = nSeg + 3;
    std::vector<double> vdCpnt;
    for (int i = 0; i < n; ++i) {
        const std::vector<double> p = Blossom(vdKnot[i + 1], vdKnot[i + 2], vdKnot[i + 3]);
        vdCpnt.insert(vdCpnt.end(), {p[0], p[1], p[2], 1.0});
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, n, vdCpnt.data(), vdKnot.data(), 3, 0, &pz));
    return pz;
}

double CubicDeviation(const NW_CURVE* pz)
{
    const ZB_TOL zTol{1e-9, 1e-13, 1e-6};
    double dMax = 0.0;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        double p[3];
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p, nullptr, nullptr));
        dMax = std::fmax(dMax, std::hypot(p[0] - t, p[1] - t * t, p[2] - t * t * t));
    }
    return dMax;
}

// Distance of the curve (over its own range) from the densely sampled
// cubic, ends included: the parameterisation may change.
double CubicShapeDeviation(const NW_CURVE* pz)
{
    const ZB_TOL zTol{1e-9, 1e-13, 1e-6};
    const double t0 = pz->knot[0], t1 = pz->knot[pz->ncpnt + pz->mord - 1];
    std::vector<std::array<double, 3>> vA, vB;
    for (int i = 0; i <= 400; ++i) {
        double p[3];
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * i / 400, pz, p, nullptr, nullptr));
        vA.push_back({p[0], p[1], p[2]});
    }
    for (int i = 0; i <= 20000; ++i) {
        const double t = i / 20000.0;
        vB.push_back({t, t * t, t * t * t});
    }
    auto OneSide = [](const std::vector<std::array<double, 3>>& a, const std::vector<std::array<double, 3>>& b) {
        double dMax = 0.0;
        for (const auto& p : a) {
            double dMin = 1e300;
            for (const auto& q : b)
                dMin = std::fmin(dMin, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
            dMax = std::fmax(dMax, dMin);
        }
        return dMax;
    };
    // The curve against the densely sampled cubic, and its ends against the
    // cubic's ends (so that no part of the cubic is left uncovered).
    const double dEnds = std::fmax(std::hypot(vA.front()[0], vA.front()[1], vA.front()[2]),
                                   std::hypot(vA.back()[0] - 1.0, vA.back()[1] - 1.0, vA.back()[2] - 1.0));
    return std::fmax(OneSide(vA, vB), dEnds);
}

class DegreeKnotStepTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        ASSERT_EQ(0, ax_GetEdgeCurve(m_zCube.vEdge[0], &m_pCurve));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    NW_CURVE* Curve() const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetCurveGeometryPtr(m_pCurve, &pz));
        return pz;
    }
    void GiveFirstEdge(NW_CURVE* pz)
    {
        ASSERT_EQ(0, ax_UpdateCurveGeometry(m_pCurve, pz));
        nwFreNbs(&pz);
    }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pCurve = nullptr;
};

// Lines raised to order 3 stay lines of the same points; curves already of
// the order are left alone.
TEST_F(DegreeKnotStepTest, CurveDegreeIncrease)
{
    ASSERT_EQ(2, Curve()->mord);
    ASSERT_EQ(0, ac_SetNbcType(Curve(), 0));
    const NW_CURVE* pzBefore = Curve();
    EXPECT_EQ(0, ax_IncreaseCurveDegreeInBody(Body(), 2));
    EXPECT_EQ(pzBefore, Curve()) << "order 2 is enough";
    EXPECT_EQ(0, ax_IncreaseCurveDegreeInBody(Body(), 3));
    EXPECT_EQ(3, Curve()->mord);
    int iType = -9;
    ASSERT_EQ(0, ac_GetNbcType(Curve(), &iType));
    EXPECT_EQ(0, iType);
    // The other edges kept their line form through the raise.
    NW_CURVE* pzOther = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[1], &pzOther));
    EXPECT_EQ(3, pzOther->mord);
}

TEST_F(DegreeKnotStepTest, SurfaceDegreeIncreaseKeepsTheSurface)
{
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[0], &pz));
    ASSERT_EQ(2, pz->uord);
    const double dZ = pz->cpnt[2];
    EXPECT_EQ(0, ax_IncreaseSurfaceDegreeInBody(Body(), 4));
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[0], &pz));
    EXPECT_EQ(4, pz->uord);
    EXPECT_EQ(4, pz->vord);
    // A raised plane: every control point still on it.
    for (int k = 0; k < pz->ucpnt * pz->vcpnt; ++k) {
        const double* q = pz->cpnt + 4 * k;
        EXPECT_NEAR(dZ, q[2] / q[3], 1e-12);
    }
}

// The interior knots of a cubic written over 6 spans all go; an edge
// marked forbid-change keeps its curve.
TEST_F(DegreeKnotStepTest, CurveKnotRemovalAndForbidChange)
{
    for (bool bForbid : {false, true}) {
        SCOPED_TRACE(bForbid ? "forbid-change" : "free");
        GiveFirstEdge(Cubic(6));
        ASSERT_EQ(9, Curve()->ncpnt);
        if (bForbid) {
            ASSERT_EQ(0, ax_MarkForbidChangeEdge(m_zCube.vEdge[0]));
        }
        EXPECT_EQ(-100 * bForbid, st_RemoveCurveKnot(m_zCube.vEdge[0]));
        EXPECT_EQ(0, ax_RemoveCurveKnotInBody(Body()));
        if (bForbid) {
            EXPECT_EQ(9, Curve()->ncpnt);
        } else {
            EXPECT_EQ(4, Curve()->ncpnt);
            EXPECT_LT(CubicDeviation(Curve()), 1e-9);
        }
    }
}

// With every face and edge marked forbid-change, a cubic edge, raised
// surfaces and line edges, which the degree steps would all change, stay
// as they are: each step answers -100, its body form walks on with 0.
TEST_F(DegreeKnotStepTest, DegreeStepsLeaveForbidChangeElementsAlone)
{
    ASSERT_EQ(0, ax_IncreaseSurfaceDegreeInBody(Body(), 4));
    GiveFirstEdge(Cubic(6));
    MarkAllForbidChange(m_zCube);
    AX_ELEMENT* pCubicEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pLineEdge = m_zCube.vEdge[1];
    AX_ELEMENT* pTSur = m_zCube.vTSur[0];
    const AX_DEGREE_STEP zReduce{3, 1}, zRaise{5, 0};
    const int64_t lReduce = reinterpret_cast<int64_t>(&zReduce), lRaise = reinterpret_cast<int64_t>(&zRaise);
    struct Case {
        const char* acName;
        std::function<int()> fnElement, fnBody;
    } const aCase[] = {
        {"curve reduction", [&] { return SetBezierNurbs(pCubicEdge, lReduce); },
         [&] { return ax_ReduceCurveDegreeInBody(Body(), 3, 1); }},
        {"surface reduction", [&] { return st_ReduceSurfaceDegree(pTSur, lReduce); },
         [&] { return ax_ReduceSurfaceDegreeInBody(Body(), 3, 1); }},
        {"curve increase", [&] { return st_IncreaseCurveDegree(pLineEdge, lRaise); },
         [&] { return ax_IncreaseCurveDegreeInBody(Body(), 5); }},
        {"surface increase", [&] { return st_IncreaseSurfaceDegree(pTSur, lRaise); },
         [&] { return ax_IncreaseSurfaceDegreeInBody(Body(), 5); }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
        EXPECT_EQ(-100, c.fnElement());
        EXPECT_EQ(0, c.fnBody());
        EXPECT_TRUE(vBefore == SnapAll(m_zCube));
    }
}

// Only cubic curves of 10 segments or more are reduced, and only to fewer.
TEST_F(DegreeKnotStepTest, SegmentReductionByCount)
{
    struct Case {
        int nSeg;
        bool bReduced;
    } const aCase[] = {{9, false}, {12, true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.nSeg);
        GiveFirstEdge(Cubic(c.nSeg));
        const NW_CURVE* pzBefore = Curve();
        EXPECT_EQ(0, ax_ReduceCurveNumSegInBody(Body()));
        if (!c.bReduced) {
            EXPECT_EQ(pzBefore, Curve());
            continue;
        }
        EXPECT_LT(Curve()->ncpnt, c.nSeg + 3);
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        // Within the fitting tolerance, up to the dense sampling's step.
        EXPECT_LT(CubicShapeDeviation(Curve()), adTol[2] + 1e-4);
    }
}

}  // namespace
