#include "vuq_uv/range_gap/ax_CheckShortEdge.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

// The square [0, 4] x [0, 2] of the plane z = 0 as one face, u along x;
// edge 0 runs (0, 0, 0) -> (4, 0, 0), its UV curve from (0, 0) to the
// given end (its 3D image is 4 x that end's u long).
class ShortEdgeTest : public shapetest::ElementShapesFixture {
protected:
    void Build(const P2& uvEnd0)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const std::vector<P2> vCorner = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const P2& uv : vCorner)
            vVertex.push_back(b.AddVertex({4 * uv[0], 2 * uv[1], 0}));
        std::vector<fptest::UvcUse> vUse;
        for (size_t i = 0; i < 4; ++i)
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[(i + 1) % 4]), 1, vCorner[i],
                            i == 0 ? uvEnd0 : vCorner[(i + 1) % 4], 0});
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 2, 0}),
                                           vUse);
        m_pEdge = vUse[0].pEdge;
        m_pUvc = fptest::UvcOf(m_pEdge, m_pFace);
    }

    bool HasUvGeometry() const
    {
        AX_ELEMENT* pzGeom = nullptr;
        EXPECT_EQ(0, ax_GetUvcGeom(m_pUvc, &pzGeom));
        return pzGeom != nullptr;
    }

    AX_ELEMENT* m_pFace = nullptr;
    AX_ELEMENT* m_pEdge = nullptr;
    AX_ELEMENT* m_pUvc = nullptr;
};

TEST_F(ShortEdgeTest, CurveAndUvImages)
{
    const struct {
        const char* acName;
        double dCurveEnd;  // the edge curve runs (0, 0, 0) -> (dCurveEnd, 0, 0)
        P2 uvEnd;          // the UV curve's end; its image is 4 x u long
        int bShortPlain, bShortWithUv;
    } azCase[] = {
        {"LongCurveLongImage", 4.0, {1, 0}, 0, 0},
        {"LongCurveShortImage", 4.0, {0.00025, 0}, 0, 1},
        {"ShortCurveLongImage", 0.005, {1, 0}, 1, 1},
        // Just above the tolerance of 0.01 the curve is long again.
        {"CurveJustAboveTheTolerance", 0.0125, {0.00025, 0}, 0, 1},
    };
    for (const auto& c : azCase) {
        Build(c.uvEnd);
        fptest::SetEdgeCurve(m_pEdge, geotest::Line({0, 0, 0}, {c.dCurveEnd, 0, 0}));
        int bShort = -1;
        ASSERT_EQ(0, ax_CheckShortEdge(0.01, m_pEdge, 1, 0, &bShort)) << c.acName;
        EXPECT_EQ(c.bShortPlain, bShort) << c.acName;
        bShort = -1;
        ASSERT_EQ(0, ax_CheckShortEdge(0.01, m_pEdge, 1, 1, &bShort)) << c.acName;
        EXPECT_EQ(c.bShortWithUv, bShort) << c.acName;
    }
}

// A short curve answers at once: the UV curves are not even computed.
TEST_F(ShortEdgeTest, ShortCurveLeavesTheUvCurvesAlone)
{
    Build({1, 0});
    fptest::SetEdgeCurve(m_pEdge, geotest::Line({0, 0, 0}, {0.005, 0, 0}));
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(m_pUvc));
    int bShort = -1;
    ASSERT_EQ(0, ax_CheckShortEdge(0.01, m_pEdge, 1, 1, &bShort));
    EXPECT_EQ(1, bShort);
    EXPECT_FALSE(HasUvGeometry());
}

// A UV curve without UV geometry gets its face's UV curves computed from
// the edges, and is judged by what came out: here the image of the long
// edge, not the short 2D curve that was removed.
TEST_F(ShortEdgeTest, MissingUvGeometryIsComputedFirst)
{
    Build({0.00025, 0});
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(m_pUvc));
    int bShort = -1;
    ASSERT_EQ(0, ax_CheckShortEdge(0.01, m_pEdge, 1, 1, &bShort));
    EXPECT_EQ(0, bShort);
    EXPECT_TRUE(HasUvGeometry());
}

// A UV curve whose image cannot be had (here it lost its surface) leaves
// the answer unknown: code 3, not a plain "not short".
TEST_F(ShortEdgeTest, AUvCurveThatCannotBeJudgedFails)
{
    Build({1, 0});
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetUvcTSur(m_pUvc, &pzTSur));
    ASSERT_NE(nullptr, pzTSur);
    ASSERT_EQ(0, ax_SetUvcTSur(m_pUvc, nullptr));
    int bShort = -1;
    EXPECT_EQ(3, ax_CheckShortEdge(0.01, m_pEdge, 1, 1, &bShort));
    EXPECT_EQ(0, bShort);
    // Without the UV images the edge is judged by its curve alone.
    EXPECT_EQ(0, ax_CheckShortEdge(0.01, m_pEdge, 1, 0, &bShort));
    EXPECT_EQ(0, bShort);
    ASSERT_EQ(0, ax_SetUvcTSur(m_pUvc, pzTSur));
    erClear();
}

TEST_F(ShortEdgeTest, Refused)
{
    Build({1, 0});
    EXPECT_EQ(1, ax_CheckShortEdge(0.01, m_pEdge, 1, 1, nullptr));
    int bShort = -1;
    EXPECT_EQ(2, ax_CheckShortEdge(0.01, nullptr, 1, 1, &bShort));
    EXPECT_EQ(0, bShort);
    erClear();
}

} // namespace
