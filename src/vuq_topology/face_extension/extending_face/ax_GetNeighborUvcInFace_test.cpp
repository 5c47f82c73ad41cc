// The UV curves at a corner of a square face: the other edge's, not the
// excluded one's, and nothing of an edge off the face.
#include "vuq_topology/face_extension/extending_face/ax_GetNeighborUvcInFace.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include <gtest/gtest.h>

namespace {

class NeighborUvcTest : public fetest::FaceExtensionFixture {};

TEST_F(NeighborUvcTest, OtherEdgesOnTheFaceAreListed)
{
    const SquareFace z = Square({0, 0, 0}, 1.0, false);
    AX_ELEMENT* pzV0 = z.vVertex[0];
    Edge(pzV0, Vertex({-1, -1, 0}));  // meets the corner, lies on no face
    const struct {
        const char* acName;
        AX_ELEMENT* pzExcluded;
        std::vector<AX_ELEMENT*> vpzUvc;
    } aCase[] = {
        {"without the first edge", z.vEdge[0], {fptest::UvcOf(z.vEdge[3], z.pFace)}},
        {"without the last edge", z.vEdge[3], {fptest::UvcOf(z.vEdge[0], z.pFace)}},
        {"nothing excluded", nullptr, {fptest::UvcOf(z.vEdge[0], z.pFace), fptest::UvcOf(z.vEdge[3], z.pFace)}},
    };
    for (const auto& c : aCase) {
        std::vector<AX_ELEMENT*> vpzUvc;
        EXPECT_EQ(0, ax_GetNeighborUvcInFace(pzV0, c.pzExcluded, z.pFace, &vpzUvc)) << c.acName;
        std::sort(vpzUvc.begin(), vpzUvc.end());
        std::vector<AX_ELEMENT*> vpzExpected = c.vpzUvc;
        std::sort(vpzExpected.begin(), vpzExpected.end());
        EXPECT_EQ(vpzUvc, vpzExpected) << c.acName;
    }
    // Appended to what the vector held.
    std::vector<AX_ELEMENT*> vpzUvc{nullptr};
    EXPECT_EQ(0, ax_GetNeighborUvcInFace(pzV0, z.vEdge[0], z.pFace, &vpzUvc));
    EXPECT_EQ(vpzUvc.size(), 2u);
    EXPECT_EQ(99, ax_GetNeighborUvcInFace(pzV0, nullptr, z.pFace, nullptr));
}

} // namespace
