/*
 * Builds a triangle's planar tree inside a cube test body, dumps it to a Qox file with and without
 * vertices, and counts the edge records written. The body's edge list is compared before and
 * after, which shows that the edges made for the dump are gone again. The cached segment of the
 * deepest partition node is checked last.
 */
#include "vuq_mesh/planar_bsp/KBspTree2.h"
#include "vuq_mesh/planar_bsp/KBspTree2TestSupport.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "hdr/testing/TestDir.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vuq {
namespace {

class KBspTree2QoxTest : public shapetest::ElementShapesFixture {};

TEST_F(KBspTree2QoxTest, PartitionSegmentsAreWrittenAsEdgesAndDeletedAgain)
{
    BuildCube();
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    // Taken before the first dump, so both passes of the loop compare with the same untouched
    // count.
    const size_t nEdgeBefore = axtest::BrepListOf(static_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_EDGE).size();
    const auto pTree = bsp2test::Bsp2Tree({{0, 0}, {4, 0}, {0, 4}});
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    for (bool bWithVertices : {false, true}) {
        const std::string strFile = zDir.File(bWithVertices ? "with.qox" : "without.qox");
        pTree->DebugBspTreeInQox(strFile.c_str(), bWithVertices);
        // One edge record (element kind 301) for each of the three nodes.
        std::istringstream is(QrvTestDir::Read(strFile));
        int nEdge = 0;
        for (std::string strLine; std::getline(is, strLine);) {
            std::istringstream isLine(strLine);
            long iFirst = 0, iKind = 0;
            // A line counts only if it opens with two integers and the second is 301; lines that
            // start with text fail the extraction and are skipped.
            if (isLine >> iFirst >> iKind && iKind == 301)
                ++nEdge;
        }
        EXPECT_EQ(nEdge, 3);
        EXPECT_EQ(nEdgeBefore, axtest::BrepListOf(static_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_EDGE).size());
    }
    // The segments were computed on the way and stay cached: the last
    // partition node's is the third edge of the triangle.
    const KBspNode2* p = pTree->GetRoot()->pBack->pBack;
    ASSERT_TRUE(p->bHasSegment);
    const double adA[2] = {p->adSegment[0][0], p->adSegment[0][1]};
    const double adB[2] = {p->adSegment[1][0], p->adSegment[1][1]};
    EXPECT_NEAR(adA[0], 0, 1e-9);
    EXPECT_NEAR(adA[1], 4, 1e-9);
    EXPECT_NEAR(adB[0], 0, 1e-9);
    EXPECT_NEAR(adB[1], 0, 1e-9);
}

} // namespace
} // namespace vuq
