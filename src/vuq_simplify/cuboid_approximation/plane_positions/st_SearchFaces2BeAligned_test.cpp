// Which edges and vertices join planar faces for alignment, and the face
// groups gathered through them, on level sheets built with the B-rep
// builder.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetRefFaceFromPos.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsEdge4FacesAlignment.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsVertex4FacesAlignment.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_SearchFaces2BeAligned.h"

#include "vuq_simplify/cuboid_approximation/relocation/RelocationTestSupport.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using axtest::BrepPoint3;
using reloctest::SharedBoxBuilder;

class FaceAlignmentTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // A unit square at height z with its lower corner at (x, y), facing +z
    // (or -z).
    static AX_ELEMENT* Square(SharedBoxBuilder& b, double x, double y, double z, bool bUp = true)
    {
        std::vector<BrepPoint3> v = {{x, y, z}, {x + 1, y, z}, {x + 1, y + 1, z}, {x, y + 1, z}};
        if (!bUp)
            v = {v[3], v[2], v[1], v[0]};
        return b.Sheet(v);
    }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(FaceAlignmentTest, AlignmentEdgesJoinTwoPlanesOfOneAxis)
{
    SharedBoxBuilder b(m_pzBody);
    b.Box({0, 0, 0}, {1, 1, 1});
    Square(b, 1, 0, 1);                        // beside the top: three faces at that edge
    Square(b, 3, 0, 1);                        // facing up ...
    AX_ELEMENT* pzDown = Square(b, 4, 0, 1, false); // ... beside one facing down
    struct Case {
        const char* acName;
        BrepPoint3 a, b;
        bool bAlign;
    };
    const Case aCase[] = {
        {"+z and -z sheets", {4, 0, 1}, {4, 1, 1}, true},
        {"+z top and +x side", {1, 0, 0}, {1, 0, 1}, false},
        {"three faces", {1, 0, 1}, {1, 1, 1}, false},
        {"a free edge of a sheet", {3, 0, 1}, {3, 1, 1}, false},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.bAlign, st_IsEdge4FacesAlignment(b.EdgeBetween(z.a, z.b)));
        EXPECT_EQ(0, zLog.Count());
    }
    // A face that is not a plane answers false with a record.
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzDown, &pz));
    ASSERT_EQ(0, ac_SetNbfType(pz, reloctest::RELOC_NBF_GENERAL));
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsEdge4FacesAlignment(b.EdgeBetween({4, 0, 1}, {4, 1, 1})));
    EXPECT_TRUE(zLog.Has("st_IsEdge4FacesAlignment", "Util::GetFacePlaneDataFromNbf"));
}

TEST_F(FaceAlignmentTest, VerticesAndGroups)
{
    SharedBoxBuilder b(m_pzBody);
    AX_ELEMENT* pzA = Square(b, 0, 0, 1);
    AX_ELEMENT* pzC = Square(b, -1, 0, 1); // across an edge of A
    AX_ELEMENT* pzD = Square(b, 1, 1, 1);  // touches A at one corner only
    AX_ELEMENT* pzE = Square(b, 5, 5, 1);  // alone
    QrvErrorLogScope zLog;
    EXPECT_TRUE(st_IsVertex4FacesAlignment(b.Vertex({1, 1, 1})));
    EXPECT_FALSE(st_IsVertex4FacesAlignment(b.Vertex({0, 1, 1})));
    EXPECT_FALSE(st_IsVertex4FacesAlignment(b.Vertex({0, 0, 1})));
    EXPECT_FALSE(st_IsVertex4FacesAlignment(b.Vertex({5, 5, 1})));

    ST_ELEMENT_ID_SET setEdge, setVertex, setTried;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
        if (st_IsEdge4FacesAlignment(pzEdge))
            setEdge.insert(pzEdge);
    for (AX_ELEMENT* pzVertex : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX))
        if (st_IsVertex4FacesAlignment(pzVertex))
            setVertex.insert(pzVertex);
    EXPECT_EQ(1u, setEdge.size());
    EXPECT_EQ(1u, setVertex.size());

    std::vector<AX_ELEMENT*> vGroup;
    ASSERT_EQ(0, st_SearchFaces2BeAligned(pzA, vGroup, setEdge, setVertex, setTried));
    EXPECT_EQ((std::set<AX_ELEMENT*>{pzA, pzC, pzD}), std::set<AX_ELEMENT*>(vGroup.begin(), vGroup.end()));
    EXPECT_EQ(pzA, vGroup.front());
    // A face of that group seeds nothing more; a lone face is no group.
    for (AX_ELEMENT* pzSeed : {pzC, pzE}) {
        std::vector<AX_ELEMENT*> vNone;
        EXPECT_EQ(0, st_SearchFaces2BeAligned(pzSeed, vNone, setEdge, setVertex, setTried));
        EXPECT_TRUE(vNone.empty());
    }
    EXPECT_EQ(1u, setTried.count(pzE));
    EXPECT_EQ(0, zLog.Count());
}

// Two up-facing squares at heights 10 and 12 bound a hole of a wall x = 0
// whose outer rectangle runs from height 0 to 20, wider along y than the
// squares: the nearest outer edge, at 20, lies above the group, so the
// group goes down onto the square at 10. Without the wall an up-facing
// group goes onto its highest face.
TEST_F(FaceAlignmentTest, ReferenceFaceKeepsTheSideOfTheNearestSurroundingEdge)
{
    struct Case {
        const char* acName;
        bool bWall;
        double dHigh;
        bool bLowIsRef;
    };
    double dTol2 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(2, &dTol2));
    const Case aCase[] = {
        {"inside a wall's hole", true, 12.0, true},
        {"no surrounding face", false, 12.0, false},
        {"levels within model tolerance 2", true, 10.0 + 0.5 * dTol2, false},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        SharedBoxBuilder b(m_pzBody);
        const double h = z.dHigh;
        AX_ELEMENT* pzLow = b.Sheet({{0, -1, 10}, {1, -1, 10}, {1, 0, 10}, {0, 0, 10}});
        AX_ELEMENT* pzHigh = b.Sheet({{0, 0, h}, {1, 0, h}, {1, 1, h}, {0, 1, h}});
        if (z.bWall) {
            AX_ELEMENT* pzWall = b.Sheet({{0, -5, 0}, {0, 5, 0}, {0, 5, 20}, {0, -5, 20}});
            b.Hole(pzWall, {{0, -1, 10}, {0, -1, 15}, {0, 1, 15}, {0, 1, h}, {0, 0, h}, {0, 0, 10}});
        }
        ASSERT_EQ(0, st_SetFaceOrgElementInfo(pzLow, 1, 1));
        ASSERT_EQ(0, st_SetFaceOrgElementInfo(pzHigh, 1, 2));
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.bLowIsRef ? pzLow : pzHigh, st_GetRefFaceFromPos({pzLow, pzHigh}));
        EXPECT_EQ(0, zLog.Count());
        // A face that does not stem from an S-face: no reference.
        ASSERT_EQ(0, st_SetFaceOrgElementInfo(pzHigh, 2, 2));
        EXPECT_EQ(nullptr, st_GetRefFaceFromPos({pzLow, pzHigh}));
    }
}

} // namespace
