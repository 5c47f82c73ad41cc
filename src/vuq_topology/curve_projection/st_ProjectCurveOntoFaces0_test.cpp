#include "vuq_topology/curve_projection/st_CurveProjectionWalk.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using geotest::Point3;

enum : unsigned { BOTTOM = 1, TOP = 2, FRONT = 4, RIGHT = 8, BACK = 16, LEFT = 32, ALL = 63 };

class TargetFaceTest : public cptest::CurveProjectionFixture {
protected:
    void SetUp() override
    {
        CurveProjectionFixture::SetUp();
        BuildBox(ALL);
    }

    st_ElementIdSet Targets(const std::vector<unsigned>& v) const
    {
        st_ElementIdSet set;
        for (unsigned u : v)
            set.insert(Face(u));
        return set;
    }

    AX_ELEMENT* FirstUvcFace(int iEdge) const
    {
        AX_ELEMENT* pzUvc = nullptr;
        EXPECT_EQ(0, ax_GetEdgeFirstUvc(Edge(iEdge), &pzUvc));
        return FaceOf(pzUvc);
    }
};

// The target face under one curve point (the middle of a short line
// through it along x).
TEST_F(TargetFaceTest, SearchFindsTheNearestTargetFaceUnderThePoint)
{
    const AX_ELEMENT* const pzNone = nullptr;
    struct Case {
        const char* acName;
        Point3 p;
        std::vector<unsigned> vTarget;
        double dMaxDist;
        const AX_ELEMENT* pzExp;
    };
    const std::vector<Case> vCase = {
        {"above the top", {0.5, 0.5, 1.3}, {TOP, FRONT}, 1.0, Face(TOP)},
        {"above the top, beyond reach", {0.5, 0.5, 1.3}, {TOP, FRONT}, 0.2, pzNone},
        // Inside the box, as far from the bottom as from the top.
        {"equally near: the smaller id", {0.5, 0.5, 0.5}, {TOP, BOTTOM}, 1.0, Face(BOTTOM)},
        {"over the rim of the targets", {1.0, 0.5, 1.2}, {TOP}, 1.0, pzNone},
        {"over an edge inside the targets", {1.0, 0.5, 1.2}, {TOP, RIGHT}, 1.0, Face(TOP)},
        // Beside the top-right edge, off both faces: the face of that
        // edge's first UV curve.
        {"abreast of an inner edge", {1.1, 0.5, 1.1}, {TOP, RIGHT}, 1.0, FirstUvcFace(6)},
        {"abreast of a rim edge", {1.1, 0.5, 1.1}, {TOP, FRONT}, 1.0, pzNone},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pzCurve = LineThrough(c.p, {0.01, 0.0, 0.0});
        UvPolylineCache zCache;
        AX_ELEMENT* pzFace = Face(LEFT);  // overwritten
        st_SearchTargetFace(m_adTol, c.dMaxDist, pzCurve, 0.5, Targets(c.vTarget), &zCache, &pzFace);
        EXPECT_EQ(c.pzExp, pzFace);
    }
}

// The driver over a curve whose first target sample is its start, its
// end, or none at all.
TEST_F(TargetFaceTest, DriverWalksFromTheFirstSampleOverATarget)
{
    struct Case {
        const char* acName;
        Point3 a, b;
        int nExpPieces;
        bool bExpOnTarget;
        double dExpStartX, dExpEndX;
    };
    const std::vector<Case> vCase = {
        {"found at the start", {0.2, 0.5, 1.2}, {0.8, 0.5, 1.2}, 1, true, 0.2, 0.8},
        // The start lies beside the box, beyond the top's reach.
        {"found further on", {-0.8, 0.5, 1.2}, {0.8, 0.5, 1.2}, 1, true, 0.0, 0.8},
        // Only the end lies over the top: walked backwards alone.
        {"found at the end", {-0.8, 0.5, 1.2}, {0.02, 0.5, 1.2}, 1, true, 0.0, 0.02},
        {"over no target", {1.5, 0.2, 1.2}, {1.5, 0.8, 1.2}, 0, false, 0.0, 0.0},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        m_vzCurve.push_back(geotest::Line(c.a, c.b));
        st_ProjectionResult zResult;
        bool bOnTarget = true;
        ASSERT_EQ(0, st_ProjectCurveOntoFaces0(0, m_adTol, 0.5, m_vzCurve.back().get(), Targets({TOP}), true,
                                               &zResult, &bOnTarget));
        EXPECT_EQ(c.nExpPieces, zResult.GetNbcNum());
        EXPECT_EQ(c.bExpOnTarget, bOnTarget);
        for (int k = 0; k < zResult.GetNbcNum(); ++k)
            EXPECT_EQ(Face(TOP), zResult.GetFaces()[static_cast<size_t>(k)]);
        if (zResult.GetNbcNum() == 1) {
            // The piece runs on the top from the first point over it to
            // the last.
            NW_CURVE* pzPiece = zResult.GetNbc(0);
            double t0 = 0.0, t1 = 0.0, adP0[3], adP1[3];
            ASSERT_EQ(0, ac_GetNbcStartParam(pzPiece, &t0));
            ASSERT_EQ(0, ac_GetNbcEndParam(pzPiece, &t1));
            ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t0, pzPiece, adP0, nullptr, nullptr));
            ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t1, pzPiece, adP1, nullptr, nullptr));
            EXPECT_NEAR(c.dExpStartX, adP0[0], 1e-3);
            EXPECT_NEAR(c.dExpEndX, adP1[0], 1e-3);
            EXPECT_NEAR(1.0, adP0[2], 1e-3);
            EXPECT_NEAR(1.0, adP1[2], 1e-3);
        }
    }
    EXPECT_EQ(100, st_ProjectCurveOntoFaces0(101, m_adTol, 0.5, m_vzCurve.back().get(), Targets({TOP}), true,
                                             nullptr, nullptr));
}

} // namespace
