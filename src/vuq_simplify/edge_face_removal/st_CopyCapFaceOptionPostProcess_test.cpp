// Growth of the cap-face set through new faces, on a cube whose top is a
// row of strips x in [i/n, (i+1)/n]: the sides count as old, the strips as
// new, and the set starts from the first strip, so each round reaches one
// strip further.
#include "vuq_simplify/edge_face_removal/st_CopyCapFaceOptionPostProcess.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

class CapFaceGrowthTest : public degentest::DegenerateRepairFixture {};

int32_t IdOf(AX_ELEMENT* pzFace)
{
    int32_t iId = 0;
    EXPECT_EQ(0, ax_getidx(pzFace, &iId));
    return iId;
}

// A row the rounds reach to its end is collected whole; a longer one is
// reported as not grown to its end rather than handed on as if it were.
TEST_F(CapFaceGrowthTest, ARowOfNewFacesIsCollectedWholeOrReportedCut)
{
    struct Case {
        int nStrip;
        bool bWhole;
    };
    // Twenty rounds reach twenty strips beyond the first.
    for (const Case& c : {Case{21, true}, Case{22, false}}) {
        SCOPED_TRACE(c.nStrip);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<degentest::TopTile> vTile;
        for (int i = 0; i < c.nStrip; ++i) {
            const double x0 = static_cast<double>(i) / c.nStrip, x1 = static_cast<double>(i + 1) / c.nStrip;
            vTile.push_back({{{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}}, {}});
        }
        const degentest::TiledTopBox z = degentest::AddTiledTopBox(b, vTile);
        int32_t iFaceIndex = 0;
        for (AX_ELEMENT* pzSide : z.vSide)
            iFaceIndex = std::max(iFaceIndex, IdOf(pzSide));
        for (AX_ELEMENT* pzTile : z.vTile)
            ASSERT_GT(IdOf(pzTile), iFaceIndex);

        StCapFaceSet zSet = {z.vTile[0]};
        const int iRc = st_CollectArcwiseConnectedCapFaces(zSet, iFaceIndex);
        if (c.bWhole) {
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(StCapFaceSet(z.vTile.begin(), z.vTile.end()), zSet);
            EXPECT_EQ(0, TakeErrors());
        } else {
            EXPECT_NE(0, iRc);
            // What was reached stays in the set: the first strips, in order.
            EXPECT_EQ(z.vTile.size() - 1, zSet.size());
            EXPECT_EQ(StCapFaceSet(z.vTile.begin(), z.vTile.begin() + static_cast<long>(zSet.size())), zSet);
            TakeErrors();
        }
    }
}

}  // namespace
