// Cleaning the faces a filling divided, on a cube whose top has a notch
// filled by a thin strip (a face the top's plane carries): the strip goes
// when it counts as new, made by division, bounded by new edges only and
// folded against a neighbour within the angle tolerance; it stays when
// any of these fails.
#include "vuq_simplify/free_edge_filling/ax_CleanAllNewDividedFacesInBody.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using degentest::TopTile;

const double W = 0.02;

class CleanNewDividedFacesTest : public degentest::DegenerateRepairFixture {};

// The strip meets the right side at 90 degrees: with an angle tolerance
// above 90 that counts as folding onto it. Removed, the strip goes into
// the top, which is one face of area 1 again, and the box keeps volume 1.
TEST_F(CleanNewDividedFacesTest, OnlyAFoldedNewDividedFaceOfNewEdgesGoes)
{
    struct Case {
        const char* acName;
        int iStatus;
        double dAngleTol;
        bool bOldEdges;
        bool bFaceOld;
        bool bRemoved;
    };
    for (const Case& c : {Case{"divided, new edges, folded", 2, 91.0, false, false, true},
                          Case{"not made by division", 0, 91.0, false, false, false},
                          Case{"not folded", 2, 89.0, false, false, false},
                          Case{"old edges", 2, 91.0, true, false, false},
                          Case{"old face", 2, 91.0, false, true, false}}) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const degentest::TiledTopBox z = degentest::AddTiledTopBox(
            b, {{{{0, 0}, {1, 0}, {1, 0.25}, {1 - W, 0.25}, {1 - W, 0.75}, {1, 0.75}, {1, 1}, {0, 1}}, {}},
                {{{1 - W, 0.25}, {1, 0.25}, {1, 0.75}, {1 - W, 0.75}}, {}}});
        ASSERT_EQ(0, ax_SetFaceCreateStatus(z.vTile[1], c.iStatus));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, c.dAngleTol));
        int32_t iMaxEdge = 0, iMaxFace = 0;
        ASSERT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, AX_TYPE_EDGE, &iMaxEdge));
        ASSERT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, AX_TYPE_FACE, &iMaxFace));
        const int nBefore = Count(AX_LIST_BODY_FACE);
        EXPECT_EQ(0, ax_CleanAllNewDividedFacesInBody(Body(), c.bFaceOld ? iMaxFace : 0, c.bOldEdges ? iMaxEdge : 0));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(c.bRemoved ? nBefore - 1 : nBefore, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
        EXPECT_EQ(0, ax_GetCleanNewDividedFacesNesting());
    }
}

}  // namespace
