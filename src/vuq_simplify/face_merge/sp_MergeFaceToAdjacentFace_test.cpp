// A small face with one loop absorbed by a neighbour.
#include "vuq_simplify/face_merge/sp_MergeFaceToAdjacentFace.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_utility/KutAxBlock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class MergeFaceToAdjacentFaceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        erClear();
    }
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    degentest::TiledTopBox Box(const std::vector<degentest::TopTile>& vTile)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return degentest::AddTiledTopBox(b, vTile);
    }
    size_t Count(int iList) { return axtest::BrepListOf(m_pzBody, iList).size(); }
    double m_adTol[3] = {};
    _AX_BODY* m_pzBody = nullptr;
};

// A strip along the right of the cube's top goes into the rest of the top
// across the edge between them, where the boundary runs straight on at both
// ends: one top face of area 1, the volume 1, the shell closed, and the
// halves of the front and back top edges joined again.
TEST_F(MergeFaceToAdjacentFaceTest, StripIsAbsorbedByTheRestOfTheTop)
{
    const double W = 0.1;
    const degentest::TiledTopBox z =
        Box({{{{0, 0}, {1 - W, 0}, {1 - W, 1}, {0, 1}}, {}}, {{{1 - W, 0}, {1, 0}, {1, 1}, {1 - W, 1}}, {}}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(7u, Count(AX_LIST_BODY_FACE));
    ASSERT_EQ(15u, Count(AX_LIST_BODY_EDGE));
    int bMerged = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, sp_MergeFaceToAdjacentFace(m_adTol, -1.0, -1.0, z.vTile[1], 0, 0, &bMerged, &pzEdge, &pzAttr,
                                            &pzFace));
    EXPECT_EQ(1, bMerged);
    EXPECT_EQ(nullptr, pzAttr);
    ASSERT_NE(nullptr, pzFace);
    EXPECT_EQ(6u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(12u, Count(AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::FaceArea(pzFace), 1e-9);
    EXPECT_NEAR(1.0, degentest::SignedVolume(m_pzBody), 1e-9);
}

// In attribute mode the strip and the rest of the top are only recorded
// as mergeable, across the edge they share: one attribute over the two
// faces, no merged face, the body's shape as it was.
TEST_F(MergeFaceToAdjacentFaceTest, AttributeModeOnlyRecordsThePair)
{
    const double W = 0.1;
    const degentest::TiledTopBox z =
        Box({{{{0, 0}, {1 - W, 0}, {1 - W, 1}, {0, 1}}, {}}, {{{1 - W, 0}, {1, 0}, {1, 1}, {1 - W, 1}}, {}}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const std::string strBefore = degentest::ShapeOf(m_pzBody);
    int nCommon = 0;
    KutAxBlock<AX_ELEMENT*> zCommon;
    ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(z.vTile[0], z.vTile[1], &nCommon, zCommon.Out()));
    ASSERT_EQ(1, nCommon);
    int bMerged = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, sp_MergeFaceToAdjacentFace(m_adTol, -1.0, -1.0, z.vTile[1], 0, 1, &bMerged, &pzEdge, &pzAttr,
                                            &pzFace));
    EXPECT_EQ(1, bMerged);
    EXPECT_EQ(zCommon[0], pzEdge);
    EXPECT_EQ(nullptr, pzFace);
    ASSERT_NE(nullptr, pzAttr);
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    ASSERT_EQ(0, sp_GetInfoMergeableFaces(pzAttr, &nFace, zFace.Out(), nullptr));
    std::set<int32_t> zIds;
    for (int i = 0; i < nFace; ++i)
        zIds.insert(axtest::BrepIdOf(zFace[static_cast<size_t>(i)]));
    EXPECT_EQ((std::set<int32_t>{axtest::BrepIdOf(z.vTile[0]), axtest::BrepIdOf(z.vTile[1])}), zIds);
    EXPECT_EQ(7u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(strBefore, degentest::ShapeOf(m_pzBody));
}

// A face with an inner loop is left alone, also when asked to extend.
TEST_F(MergeFaceToAdjacentFaceTest, FaceWithAnInnerLoopIsLeftAlone)
{
    const degentest::TiledTopBox z = Box({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{{0.4, 0.4}, {0.4, 0.6}, {0.6, 0.6}, {0.6, 0.4}}}},
                                          {{{0.4, 0.4}, {0.6, 0.4}, {0.6, 0.6}, {0.4, 0.6}}, {}}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const std::string strBefore = degentest::ShapeOf(m_pzBody);
    for (int bExtend : {0, 1}) {
        int bMerged = -1;
        ASSERT_EQ(0, sp_MergeFaceToAdjacentFace(m_adTol, -1.0, -1.0, z.vTile[0], bExtend, 0, &bMerged, nullptr,
                                                nullptr, nullptr));
        EXPECT_EQ(0, bMerged);
        EXPECT_EQ(strBefore, degentest::ShapeOf(m_pzBody));
    }
    EXPECT_EQ(1, sp_MergeFaceToAdjacentFace(m_adTol, -1.0, -1.0, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr));
}

// A strip between two parts of the top continues both straight on: of its
// two long edges of one length, the one whose faces' loops are longer in
// all (the side of the wider part) is tried first, and the wider part
// absorbs the strip; the narrower part stays as it was.
TEST_F(MergeFaceToAdjacentFaceTest, StripGoesToTheSideWithTheLongerLoops)
{
    struct Case {
        const char* acName;
        double a, b;  // the strip's sides
        int iWide, iNarrow;
    };
    const Case aCase[] = {
        {"wide part on the left", 0.6, 0.7, 0, 2},
        {"wide part on the right", 0.3, 0.4, 2, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const degentest::TiledTopBox z = Box({{{{0, 0}, {c.a, 0}, {c.a, 1}, {0, 1}}, {}},
                                              {{{c.a, 0}, {c.b, 0}, {c.b, 1}, {c.a, 1}}, {}},
                                              {{{c.b, 0}, {1, 0}, {1, 1}, {c.b, 1}}, {}}});
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const double dWide = degentest::FaceArea(z.vTile[c.iWide]) + 0.1;
        const double dNarrow = degentest::FaceArea(z.vTile[c.iNarrow]);
        const int32_t iWide = axtest::BrepIdOf(z.vTile[c.iWide]);
        const int32_t iNarrow = axtest::BrepIdOf(z.vTile[c.iNarrow]);
        int bMerged = 0;
        AX_ELEMENT* pzFace = nullptr;
        ASSERT_EQ(0, sp_MergeFaceToAdjacentFace(m_adTol, -1.0, -1.0, z.vTile[1], 0, 0, &bMerged, nullptr, nullptr,
                                                &pzFace));
        EXPECT_EQ(1, bMerged);
        ASSERT_NE(nullptr, pzFace);
        EXPECT_EQ(iWide, axtest::BrepIdOf(pzFace));
        EXPECT_NEAR(dWide, degentest::FaceArea(pzFace), 1e-9);
        EXPECT_EQ(7u, Count(AX_LIST_BODY_FACE));
        bool bNarrowKept = false;
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            if (axtest::BrepIdOf(pz) == iNarrow) {
                bNarrowKept = true;
                EXPECT_NEAR(dNarrow, degentest::FaceArea(pz), 1e-9);
            }
        EXPECT_TRUE(bNarrowKept);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::SignedVolume(m_pzBody), 1e-9);
    }
}

} // namespace
