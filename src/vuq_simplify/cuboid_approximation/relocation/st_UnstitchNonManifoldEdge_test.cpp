// Non-manifold edges of touching boxes, built with the B-rep builder,
// separated and judged by the use counts of the body's edges.
#include "vuq_simplify/cuboid_approximation/relocation/st_UnstitchNonManifoldEdge.h"

#include "vuq_simplify/cuboid_approximation/relocation/RelocationTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_list/ax_CurrentBody.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using axtest::BrepPoint3;
using reloctest::SharedBoxBuilder;
using reloctest::UseCountHistogram;
using reloctest::VertexPositions;

// Gives each test a new current body. The table test makes a further body for each case, so that
// the use counts of one case do not mix with another's.
class UnstitchNonManifoldEdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The face's surface no longer typed as a plane, as a curved face is.
    static void MakeNonPlanar(AX_ELEMENT* pzFace)
    {
        // Undoes the plane type that SharedBoxBuilder::Face gives each face, which makes the axis
        // query of the unstitching fail.
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, reloctest::RELOC_NBF_GENERAL));
    }
    _AX_BODY* m_pzBody = nullptr;
};

// A unit box at the origin, the edge x = 1, z = 1 of its top.
const BrepPoint3 ST_TOP_RIGHT_0 = {1, 0, 1}, ST_TOP_RIGHT_1 = {1, 1, 1};

TEST_F(UnstitchNonManifoldEdgeTest, ExtraUsesGetEdgesOfTheirOwn)
{
    struct Case {
        const char* acName;
        // Builds the body; returns the non-manifold edge and, for three
        // uses, the faces that keep it.
        std::function<AX_ELEMENT*(SharedBoxBuilder&, std::set<AX_ELEMENT*>&)> fBuild;
        std::map<size_t, int> mapBefore, mapAfter;
    };
    const Case aCase[] = {
        {"two boxes along a vertical edge: four uses, each alone",
         [](SharedBoxBuilder& b, std::set<AX_ELEMENT*>&) {
             // Each box has 12 edges and the shared one is made once, which gives 22 edges with
             // two uses and one with four. Detaching all four uses turns that one into four edges
             // of one use.
             b.Box({0, 0, 0}, {1, 1, 1});
             b.Box({1, 1, 0}, {1, 1, 1});
             return b.EdgeBetween({1, 1, 0}, {1, 1, 1});
         },
         {{2, 22}, {4, 1}},
         {{1, 4}, {2, 22}}},
        {"a level sheet beside a box top: the top face is detached, the side keeps the sheet",
         [](SharedBoxBuilder& b, std::set<AX_ELEMENT*>& setKeep) {
             // The sheet adds three free edges and a third use of the box edge. Top and sheet both
             // face z and the side faces x, so one of the two z faces is detached: free edges go
             // from 3 to 4, and the former three-use edge joins the 11 that have two.
             const std::vector<AX_ELEMENT*> vBox = b.Box({0, 0, 0}, {1, 1, 1});
             AX_ELEMENT* pSheet = b.Sheet({ST_TOP_RIGHT_0, {2, 0, 1}, {2, 1, 1}, ST_TOP_RIGHT_1});
             // Index 3 is the right face (x max) in the order Box returns. The top is built before
             // it and before the sheet, so the top's use is the first of the matching pair.
             setKeep = {vBox[3], pSheet};
             return b.EdgeBetween(ST_TOP_RIGHT_0, ST_TOP_RIGHT_1);
         },
         {{1, 3}, {2, 11}, {3, 1}},
         {{1, 4}, {2, 12}}},
        {"a closed box: nothing to do",
         [](SharedBoxBuilder& b, std::set<AX_ELEMENT*>& setKeep) {
             // Top and right face are the two uses of this edge, and both must still be there
             // afterwards.
             const std::vector<AX_ELEMENT*> vBox = b.Box({0, 0, 0}, {1, 1, 1});
             setKeep = {vBox[1], vBox[3]};
             return b.EdgeBetween(ST_TOP_RIGHT_0, ST_TOP_RIGHT_1);
         },
         {{2, 12}},
         {{2, 12}}},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        SharedBoxBuilder b(pzBody);
        std::set<AX_ELEMENT*> setKeep;
        AX_ELEMENT* pzEdge = z.fBuild(b, setKeep);
        EXPECT_EQ(z.mapBefore, UseCountHistogram(pzBody));
        const std::vector<BrepPoint3> vVertex = VertexPositions(pzBody);

        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_UnstitchNonManifoldEdgeAllInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
        // A failed edge does not change the return code 0, so the empty log is what shows that
        // none failed.
        EXPECT_EQ(0, zLog.Count());
        EXPECT_EQ(z.mapAfter, UseCountHistogram(pzBody));
        // Equal lists mean that no vertex was added, removed, moved or reordered: the new edges
        // run between the existing positions.
        EXPECT_EQ(vVertex, VertexPositions(pzBody));
        // The four-use case leaves the set empty, because no pair of faces is meant to keep the
        // edge.
        if (!setKeep.empty()) {
            const std::vector<AX_ELEMENT*> vFace = axtest::BrepFacesOfEdge(pzEdge);
            EXPECT_EQ(setKeep, std::set<AX_ELEMENT*>(vFace.begin(), vFace.end()));
        }
    }
}

// A face at the edge that is not a plane stops the edge before any edit:
// the body is as it was, the failure is logged, other edges still go.
TEST_F(UnstitchNonManifoldEdgeTest, FailedQueryLeavesTheEdgeAsItWas)
{
    SharedBoxBuilder b(m_pzBody);
    b.Box({0, 0, 0}, {1, 1, 1});
    b.Box({1, 1, 0}, {1, 1, 1});
    // The last corner joins back to the first along x = 0, z = 1, which gives the first box's left
    // top edge its third use.
    AX_ELEMENT* pzSheet = b.Sheet({{0, 1, 1}, {-1, 1, 1}, {-1, 0, 1}, {0, 0, 1}});
    AX_ELEMENT* pzLeftTop = b.EdgeBetween({0, 0, 1}, {0, 1, 1});
    MakeNonPlanar(pzSheet);
    // Two boxes give 22 two-use edges and one four-use edge. The sheet turns one of the 22 into a
    // three-use edge and adds three free ones.
    const std::map<size_t, int> mapBefore = {{1, 3}, {2, 21}, {3, 1}, {4, 1}};
    ASSERT_EQ(mapBefore, UseCountHistogram(m_pzBody));
    const std::vector<BrepPoint3> vVertex = VertexPositions(m_pzBody);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, st_UnstitchOneNonManifoldEdge(pzLeftTop));
        EXPECT_TRUE(zLog.Has("st_UnstitchOneNonManifoldEdge", ""));
        EXPECT_EQ(mapBefore, UseCountHistogram(m_pzBody));
        EXPECT_EQ(vVertex, VertexPositions(m_pzBody));
        // All three faces still hang on the same edge, so nothing was detached before the axis
        // query failed.
        EXPECT_EQ(3u, axtest::BrepFacesOfEdge(pzLeftTop).size());
    }
    QrvErrorLogScope zLog;
    // The failure of the one edge is only logged here, so the whole run still answers 0.
    EXPECT_EQ(0, st_UnstitchNonManifoldEdgeAllInBody(Body()));
    EXPECT_EQ(3u, axtest::BrepFacesOfEdge(pzLeftTop).size());
    // The four-use edge between the boxes becomes four free edges, 3 + 4 = 7, while the three-use
    // edge stays.
    const std::map<size_t, int> mapAfter = {{1, 7}, {2, 21}, {3, 1}};
    EXPECT_EQ(mapAfter, UseCountHistogram(m_pzBody));
    EXPECT_EQ(vVertex, VertexPositions(m_pzBody));
}

TEST_F(UnstitchNonManifoldEdgeTest, NullArgumentsFail)
{
    QrvErrorLogScope zLog;
    // The null check sits inside the guard, so it comes back as 99 instead of an exception that
    // reaches the caller.
    EXPECT_EQ(99, st_UnstitchOneNonManifoldEdge(nullptr));
    EXPECT_EQ(99, st_UnstitchNonManifoldEdgeAllInBody(nullptr));
}

} // namespace
