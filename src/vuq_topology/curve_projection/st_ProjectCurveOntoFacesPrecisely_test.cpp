#include "vuq_topology/curve_projection/st_CurveProjectionWalk.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using geotest::Point3;

enum : unsigned { TOP = 2, RIGHT = 8, ALL = 63 };

class PreciseProjectionTest : public cptest::CurveProjectionFixture {
protected:
    void SetUp() override
    {
        CurveProjectionFixture::SetUp();
        BuildBox(ALL);
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dCoinTol));
    }

    // The whole curve as one stretch onto the face, from a result started
    // at the curve's start.
    int ProjectStretch(NW_CURVE* pzCurve, AX_ELEMENT* pzFace, bool bRestricted, const st_ElementIdSet& setTarget)
    {
        const st_Termination zStart = st_Termination::FromCurve(pzCurve, false);
        const st_Termination zEnd = st_Termination::FromCurve(pzCurve, true);
        m_zResult.Init(zStart);
        return st_ProjectCurveSegmentOntoFacesPrecisely(0, m_adTol, m_dCoinTol, 1.0, pzCurve, zStart.m_dParam,
                                                        zEnd.m_dParam, zStart, zEnd, pzFace, nullptr, bRestricted,
                                                        setTarget, &m_zResult);
    }

    double m_dCoinTol = 0.0;
    st_ProjectionResult m_zResult;
    const st_ElementIdSet m_setNone{};
};

// Stretches over the top that cross no loop (or only at their start).
TEST_F(PreciseProjectionTest, StretchWithoutCrossingsKeepsOrSnapsItsFreeStart)
{
    struct Case {
        const char* acName;
        Point3 a, b;
        int nExpPieces;
        int iExpStartKind;
    };
    const std::vector<Case> vCase = {
        {"shorter than the distance tolerance", {0.5, 0.5, 1.2}, {0.5002, 0.5, 1.2}, 0, ST_TERM_FREE},
        {"inside the face", {0.2, 0.5, 1.2}, {0.8, 0.5, 1.2}, 1, ST_TERM_FREE},
        {"starting over the boundary", {0.0, 0.5, 1.2}, {0.8, 0.5, 1.2}, 1, ST_TERM_EDGE},
        {"starting beyond the face", {-0.2, 0.5, 1.2}, {0.8, 0.5, 1.2}, 1, ST_TERM_EDGE},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        m_vzCurve.push_back(geotest::Line(c.a, c.b));
        ASSERT_EQ(0, ProjectStretch(m_vzCurve.back().get(), Face(TOP), false, m_setNone));
        ASSERT_EQ(c.nExpPieces, m_zResult.GetNbcNum());
        const st_Termination& zStart = m_zResult.GetTerminations().front();
        EXPECT_EQ(c.iExpStartKind, zStart.m_iKind);
        if (c.nExpPieces == 0)
            continue;
        EXPECT_EQ(Face(TOP), m_zResult.GetFaces()[0]);
        EXPECT_EQ(0, m_zResult.GetFlags()[0]);
        if (c.iExpStartKind == ST_TERM_EDGE) {
            // On the top's left edge, below the line.
            EXPECT_EQ(Edge(8), zStart.m_pzEdge);
            EXPECT_NEAR(0.0, zStart.m_adPoint[0], 1e-3);
            EXPECT_NEAR(0.5, zStart.m_adPoint[1], 1e-3);
        }
    }
}

// A line over the square crossing its hole, on a plane that reaches past
// the face: split at both crossings of the hole. With the face the only
// target the stretch over the hole leaves a gap; otherwise, with no face
// beyond the hole, it is laid across the hole as a piece along the boundary.
class PreciseHoleTest : public cptest::PlaneFaceFixture {};

TEST_F(PreciseHoleTest, StretchLeavingTheFaceAndComingBackIsSplitAtBothCrossings)
{
    NewSquareWithHole();
    double dCoinTol = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dCoinTol));
    geotest::CurvePtr pzCurve = geotest::Line({3, 5, 0.5}, {7, 5, 0.5});
    const st_Termination zStart = st_Termination::FromCurve(pzCurve.get(), false);
    const st_Termination zEnd = st_Termination::FromCurve(pzCurve.get(), true);
    for (bool bRestricted : {true, false}) {
        SCOPED_TRACE(bRestricted ? "restricted" : "unrestricted");
        st_ElementIdSet setTarget;
        if (bRestricted)
            setTarget.insert(m_pFace);
        st_ProjectionResult zResult;
        zResult.Init(zStart);
        ASSERT_EQ(0, st_ProjectCurveSegmentOntoFacesPrecisely(0, m_adTol, dCoinTol, 1.0, pzCurve.get(), 0.0, 1.0,
                                                              zStart, zEnd, m_pFace, nullptr, bRestricted, setTarget,
                                                              &zResult));
        ASSERT_EQ(3, zResult.GetNbcNum());
        EXPECT_EQ(m_pFace, zResult.GetFaces()[0]);
        EXPECT_EQ(m_pFace, zResult.GetFaces()[2]);
        EXPECT_EQ(std::vector<int>({0, bRestricted ? 0 : 1, 0}), zResult.GetFlags());
        EXPECT_EQ(bRestricted, zResult.GetNbc(1) == nullptr);
        const std::vector<st_Termination>& v = zResult.GetTerminations();
        // The hole's left side (index 4) at x = 4, its right side (6) at 6.
        const int aiSide[2] = {4, 6};
        for (size_t k = 1; k <= 2; ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(ST_TERM_EDGE, v[k].m_iKind);
            EXPECT_EQ(m_vEdge[static_cast<size_t>(aiSide[k - 1])], v[k].m_pzEdge);
            EXPECT_NEAR(2.0 + 2.0 * static_cast<double>(k), v[k].m_adPoint[0], 1e-3);
            EXPECT_NEAR(5.0, v[k].m_adPoint[1], 1e-3);
            EXPECT_NEAR(0.0, v[k].m_adPoint[2], 1e-3);
        }
    }
}

} // namespace
