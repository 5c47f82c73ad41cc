// The extended sliver removal on unit cubes whose top is tiled: slivers
// with one smooth and one sharp side go and the top closes up again (one
// face of area 1, volume 1); slivers of any other shape, faces that are no
// slivers, sliver rings and the clean cube stay exactly as they were.
#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include "vuq_cleaner/healing_driver/faces_slivers/ax_MergeSliverFaceExtendedAll.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;
using degentest::P2;
using degentest::TopTile;

// Sliver width and the length of the strips along the right side.
const double W = 0.02;
const double A = 0.25, M = 0.5, B = 0.75;

// The top with a notch [1 - w, 1] x [a, b] at its right side, filled by
// the strip; the strip's first corner and its further corners given.
TopTile NotchedTop(double w)
{
    return {{{0, 0}, {1, 0}, {1, A}, {1 - w, A}, {1 - w, B}, {1, B}, {1, 1}, {0, 1}}, {}};
}

// The tiles of each case; the slivers among them are named by index.
struct TopCase {
    const char* acName;
    std::vector<TopTile> vTile;
    std::vector<size_t> vSliver;
};

std::vector<TopCase> RemovedCases()
{
    return {
        // Loop flags 1, 0, 1, 1: smooth to the top, sharp to the right face.
        {"strip in a notch", {NotchedTop(W), {{{1 - W, A}, {1, A}, {1, B}, {1 - W, B}}, {}}}, {1}},
        // Flags 1, 1, 0, 0, 1: the sharp side is two collinear edges.
        {"strip with a split sharp side",
         {NotchedTop(W), {{{1 - W, B}, {1 - W, A}, {1, A}, {1, M}, {1, B}}, {}}},
         {1}},
        // Two touching strips that leave one hole go together.
        {"two strips in one notch",
         {NotchedTop(W), {{{1 - W, A}, {1, A}, {1, M}, {1 - W, M}}, {}}, {{{1 - W, M}, {1, M}, {1, B}, {1 - W, B}}, {}}},
         {1, 2}},
        // Every side smooth: a strip in a hole of the top.
        {"strip in a hole",
         {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{{0.3, 0.5}, {0.7, 0.5}, {0.7, 0.5 + W}, {0.3, 0.5 + W}}}},
          {{{0.3, 0.5}, {0.7, 0.5}, {0.7, 0.5 + W}, {0.3, 0.5 + W}}, {}}},
         {1}},
    };
}

std::vector<TopCase> KeptCases()
{
    const double c0 = 0.38, c1 = 0.40, c2 = 0.60, c3 = 0.62;
    return {
        // Flags 0, 1, 0, 1: a strip across the top, sharp at both ends.
        {"strip across the top",
         {{{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, {}},
          {{{0.5, 0}, {0.5 + W, 0}, {0.5 + W, 1}, {0.5, 1}}, {}},
          {{{0.5 + W, 0}, {1, 0}, {1, 1}, {0.5 + W, 1}}, {}}},
         {1}},
        // The sharp chain turns the corner (1, 0): not tangent-continuous.
        {"strip at a corner",
         {{{{0, 0}, {1 - W, 0}, {1 - W, B}, {1, B}, {1, 1}, {0, 1}}, {}},
          {{{1 - W, 0}, {1, 0}, {1, B}, {1 - W, B}}, {}}},
         {1}},
        // Wider than the width: no sliver.
        {"wide strip in a notch", {NotchedTop(0.3), {{{1 - 0.3, A}, {1, A}, {1, B}, {1 - 0.3, B}}, {}}}, {}},
        // Four slivers round a middle face: their union has two boundary
        // loops.
        {"sliver ring",
         {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{{c0, c0}, {c3, c0}, {c3, c3}, {c0, c3}}}},
          {{{c0, c0}, {c3, c0}, {c3, c1}, {c0, c1}}, {}},
          {{{c2, c1}, {c3, c1}, {c3, c2}, {c2, c2}}, {}},
          {{{c0, c2}, {c3, c2}, {c3, c3}, {c0, c3}}, {}},
          {{{c0, c1}, {c1, c1}, {c1, c2}, {c0, c2}}, {}},
          {{{c1, c1}, {c2, c1}, {c2, c2}, {c1, c2}}, {}}},
         {1, 2, 3, 4}},
    };
}

class ExtendedSliverTest : public degentest::DegenerateRepairFixture {
protected:
    void SetUp() override
    {
        DegenerateRepairFixture::SetUp();
        ax_SetTol4MergingSmallFace(m_pzModel, 0.1);
    }
    void TearDown() override
    {
        ax_SetTol4MergingSmallFace(m_pzModel, -1.0);
        DegenerateRepairFixture::TearDown();
    }
    // A new current body with the tiled top, checked against what it
    // claims: closed, volume 1, the tiles covering the unit square.
    degentest::TiledTopBox Tiled(const std::vector<TopTile>& vTile, bool bOpenRight = false)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const degentest::TiledTopBox z = degentest::AddTiledTopBox(b, vTile, bOpenRight);
        if (!bOpenRight) {
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
        }
        double dTop = 0.0;
        for (AX_ELEMENT* pFace : z.vTile)
            dTop += degentest::FaceArea(pFace);
        EXPECT_NEAR(1.0, dTop, 1e-12);
        return z;
    }
    // The named tiles, and only they, are slivers of the width 0.1.
    static void ExpectSlivers(const degentest::TiledTopBox& z, const std::vector<size_t>& vSliver)
    {
        for (size_t i = 0; i < z.vTile.size(); ++i) {
            int bSliver = -1;
            EXPECT_EQ(0, ax_IsSliverFace2(0, 0.1, z.vTile[i], &bSliver, nullptr, nullptr, nullptr, nullptr, nullptr));
            const bool bNamed = std::find(vSliver.begin(), vSliver.end(), i) != vSliver.end();
            EXPECT_EQ(bNamed ? 1 : 0, bSliver) << "tile " << i;
        }
    }
    // The faces whose outer polygon lies in the top plane.
    std::vector<AX_ELEMENT*> TopFaces() const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pFace : BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            bool bTop = true;
            for (const degentest::P3& p : degentest::LoopPolygon(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)))
                bTop = bTop && p[2] == 1.0;
            if (bTop)
                v.push_back(pFace);
        }
        return v;
    }
    bool HasFace(int32_t iId) const
    {
        AX_ELEMENT* pFace = nullptr;
        const bool bFound = ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iId, &pFace) == 0 && pFace != nullptr;
        erClear();
        return bFound;
    }

private:
    QrvSwitchScope m_zSwitches;
};

// Each sliver goes, with either check mode (switch 196): the top is one
// face of area 1 and one loop, the right face keeps area 1, the shell is
// closed and its volume and area stay 1 and 6.
TEST_F(ExtendedSliverTest, SliverWithOneSharpSideGoesAndTheTopClosesUp)
{
    for (int iUseUv3d : {0, 1})
        for (const TopCase& c : RemovedCases()) {
            SCOPED_TRACE(c.acName);
            SCOPED_TRACE(iUseUv3d);
            ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, iUseUv3d);
            const degentest::TiledTopBox z = Tiled(c.vTile);
            ExpectSlivers(z, c.vSliver);
            std::vector<int32_t> viSliver;
            for (size_t i : c.vSliver)
                viSliver.push_back(BrepIdOf(z.vTile[i]));
            const int32_t iRight = BrepIdOf(z.vSide[2]);
            const int nFace = Count(AX_LIST_BODY_FACE);

            {
                QrvPrintedErrors zPrinted;
                EXPECT_EQ(0, ax_MergeSliverFaceExtendedInBody(Body()));
                EXPECT_EQ(0, TakeErrors());
                EXPECT_EQ("", zPrinted.All());
            }

            EXPECT_EQ(nFace - static_cast<int>(viSliver.size()), Count(AX_LIST_BODY_FACE));
            EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
            for (int32_t iId : viSliver)
                EXPECT_FALSE(HasFace(iId)) << iId;
            const std::vector<AX_ELEMENT*> vTop = TopFaces();
            ASSERT_EQ(1u, vTop.size());
            EXPECT_EQ(1u, BrepListOf(vTop[0], AX_LIST_FACE_LOOP).size());
            EXPECT_NEAR(1.0, degentest::FaceArea(vTop[0]), 1e-12);
            AX_ELEMENT* pRight = nullptr;
            ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iRight, &pRight));
            EXPECT_NEAR(1.0, degentest::FaceArea(pRight), 1e-12);
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
            double dArea = 0.0;
            for (AX_ELEMENT* pFace : BrepListOf(Body(), AX_LIST_BODY_FACE))
                dArea += degentest::FaceArea(pFace);
            EXPECT_NEAR(6.0, dArea, 1e-12);
        }
}

// Slivers of any other shape, faces that are no slivers and a ring of
// slivers keep their shape, and nothing is logged.
TEST_F(ExtendedSliverTest, OtherFacesStayAsTheyWere)
{
    for (const TopCase& c : KeptCases()) {
        SCOPED_TRACE(c.acName);
        ExpectSlivers(Tiled(c.vTile), c.vSliver);
        const std::string strBefore = degentest::ShapeOf(Body());
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, ax_MergeSliverFaceExtendedInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ("", zPrinted.All());
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    }
}

// A sliver whose sharp side is a free edge (the right face is missing) is
// no case for the removal.
TEST_F(ExtendedSliverTest, SliverAtAFreeEdgeStays)
{
    Tiled(RemovedCases()[0].vTile, true);
    const std::string strBefore = degentest::ShapeOf(Body());
    EXPECT_EQ(0, ax_MergeSliverFaceExtendedInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
}

// Below model tolerance 6 (0.05), also at its default -1, the special
// tolerance leaves the removal off; from 0.05 on it is the width.
TEST_F(ExtendedSliverTest, SpecialToleranceBelowTolerance6LeavesItOff)
{
    struct Case {
        double dMerging;
        int nFace;
    };
    for (const Case& c : {Case{-1.0, 7}, Case{0.04, 7}, Case{0.05, 6}}) {
        SCOPED_TRACE(c.dMerging);
        ax_SetTol4MergingSmallFace(m_pzModel, c.dMerging);
        Tiled(RemovedCases()[0].vTile);
        EXPECT_EQ(0, ax_MergeSliverFaceExtendedInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(c.nFace, Count(AX_LIST_BODY_FACE));
    }
}

// The clean cube stays as it was, by either form; a null body is refused.
TEST_F(ExtendedSliverTest, CleanCubeIsLeftAlone)
{
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_MergeSliverFaceExtendedInBody(Body()));
    EXPECT_EQ(0, ax_MergeSliverFaceExtendedAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
    EXPECT_EQ(1, ax_MergeSliverFaceExtendedInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// The model form visits every loaded body: the sliver body loses its
// strip, the cube beside it keeps its shape.
TEST_F(ExtendedSliverTest, ModelFormRemovesTheSliverOfEachLoadedBody)
{
    _AX_BODY* pzCube = m_pzBody;
    ASSERT_EQ(0, ax_SetBodyLoadF(pzCube, 1));
    const std::string strCube = degentest::ShapeOf(Body());
    Tiled(RemovedCases()[0].vTile);
    _AX_BODY* pzSliver = m_pzBody;
    ASSERT_EQ(0, ax_SetBodyLoadF(pzSliver, 1));

    EXPECT_EQ(0, ax_MergeSliverFaceExtendedAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
    m_pzBody = pzCube;
    EXPECT_EQ(strCube, degentest::ShapeOf(Body()));
}

// The removal works on the current body: a sliver body that is not current
// is refused by the removal (logged, result 22) and neither body changes.
TEST_F(ExtendedSliverTest, BodyThatIsNotCurrentIsRefusedUnchanged)
{
    Tiled(RemovedCases()[0].vTile);
    _AX_BODY* pzSliver = m_pzBody;
    const std::string strSliver = degentest::ShapeOf(Body());
    Tiled(RemovedCases()[0].vTile);
    const std::string strCurrent = degentest::ShapeOf(Body());

    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(22, ax_MergeSliverFaceExtendedInBody(reinterpret_cast<AX_ELEMENT*>(pzSliver)));
        EXPECT_TRUE(QrvErrorLogScope::HasName("ax_RemoveFacesWithFix"));
        EXPECT_TRUE(QrvErrorLogScope::HasName("ax_MergeSliverFaceExtendedInBody"));
    }
    EXPECT_EQ(strCurrent, degentest::ShapeOf(Body()));
    m_pzBody = pzSliver;
    EXPECT_EQ(strSliver, degentest::ShapeOf(Body()));
}

}  // namespace
