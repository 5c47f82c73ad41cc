// The small-feature queries on the S-brep of a 3 x 2 x 1 box built with
// the kernel's builder, its neighbours marked as walls or as carriers of
// movable S-edges case by case.
#include "vuq_simplify/cuboid_approximation/faces_features/st_GetSFaceAnotherSideOfSmallFeature.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSEdgePrepared4MovableSEdge.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSFace2BeAligned2Neighbor.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSFace4SmallFeature.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsSEdge4SFacesAlignment.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_SearchSFace2BeAligned.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using steptest::SFaceOf;
using steptest::TakeArray;

enum StSide { TOP, BOTTOM, FRONT, BACK, LEFT, RIGHT };

// Builds a box and its S-brep for each test and keys the faces by side. Tests put plane data or
// group marks on chosen sides through SetPlane and MarkGroup and then run a query, so the stored
// data decides the outcome while the geometry stays the same.
class SmallFeatureQueryTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b, 3, 2, 1);
        steptest::BuildSbrep(m_zBox);
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(steptest::BodyElement(m_zBox), AX_LIST_BODY_FACE))
            m_mapFace[SideOf(pzFace)] = pzFace;
        // Two faces taken for the same side would share one entry, so six entries show that each
        // side was found.
        ASSERT_EQ(6u, m_mapFace.size());
    }
    void TearDown() override
    {
        for (AX_ELEMENT*& pzGroup : m_vGroup)
            EXPECT_EQ(0, ax_delatr(&pzGroup));
        StepFixture::TearDown();
    }
    // The side of the box a face lies on, from its vertices.
    static StSide SideOf(AX_ELEMENT* pzFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllVertex(pzFace, 1, &n, &apz));
        std::vector<std::array<double, 3>> v;
        for (AX_ELEMENT* pzVertex : TakeArray(n, apz)) {
            std::array<double, 3> p{};
            EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
            v.push_back(p);
        }
        // Every vertex has to lie on the plane: two vertices of the front face also have z = 1,
        // yet it is not the top.
        auto all = [&](int c, double d) {
            for (const auto& p : v)
                if (std::fabs(p[static_cast<size_t>(c)] - d) > 1e-9)
                    return false;
            return true;
        };
        // The prism's profile lies in x-z (3 by 1) and runs 2 along y.
        if (all(2, 1))
            return TOP;
        if (all(2, 0))
            return BOTTOM;
        if (all(0, 0))
            return LEFT;
        if (all(0, 3))
            return RIGHT;
        return all(1, 0) ? FRONT : BACK;
    }
    AX_ELEMENT* SFace(StSide e) { return SFaceOf(m_mapFace.at(e)); }
    // Goes from the STEdge of a that borders b to its S-edge, so the two sides must be adjacent:
    // TOP and BOTTOM share none. EXPECT is used because ASSERT cannot leave a function that
    // returns a value.
    AX_ELEMENT* SEdgeBetween(StSide a, StSide b)
    {
        AX_ELEMENT* pzSTEdge = steptest::STEdgeToward(SFace(a), m_mapFace.at(b));
        AX_ELEMENT* pzSEdge = nullptr;
        EXPECT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
        return pzSEdge;
    }
    // Stores a plane that need not match the real side, which lets a test give the front a z
    // plane. Only the coordinate on eAxis is set in the point.
    void SetPlane(StSide e, int eAxis, int iSign, double dPos)
    {
        double adPnt[3] = {0, 0, 0};
        adPnt[eAxis] = dPos;
        const double adBox[6] = {0, 0, 0, 3, 2, 1};
        ASSERT_EQ(0, st_SetSFacePlaneData(SFace(e), adPnt, adBox, eAxis, iSign));
    }
    // Marks a side as a wall or as carrier of a movable S-edge, depending on fMark, by grouping
    // all B-rep faces of its S-face. A failed ASSERT leaves only this function, not the calling
    // test.
    void MarkGroup(StSide e, int (*fMark)(AX_ELEMENT*))
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllFace(SFace(e), &n, &apz, nullptr));
        const std::vector<AX_ELEMENT*> vFace = TakeArray(n, apz);
        AX_ELEMENT* pzGroup = nullptr;
        ASSERT_EQ(0, ax_CreateTempElementGroup(static_cast<int>(vFace.size()), vFace.data(), &pzGroup));
        ASSERT_EQ(0, fMark(pzGroup));
        m_vGroup.push_back(pzGroup);
    }
    steptest::PlainBox m_zBox;
    std::map<StSide, AX_ELEMENT*> m_mapFace;
    std::vector<AX_ELEMENT*> m_vGroup;
};

// The top is 3 long on its front and back sides and 2 on its ends.
TEST_F(SmallFeatureQueryTest, SmallFeatureByTheKindsAroundIt)
{
    // A side in neither list stays a plain neighbour, and one such neighbour of the top is enough
    // for false.
    struct Case {
        const char* acName;
        std::vector<StSide> vWall, vMovable;
        bool bSmall;
    };
    // The top's one loop is 10 long. Walls on the ends take 4 and movable sides 6, so the mixed
    // loop passes; swapped, 6 of wall against 4 fails. With walls all round, the longest loop is
    // also the longest wall loop.
    const Case aCase[] = {
        {"plain neighbours", {}, {}, false},
        {"one plain neighbour left", {LEFT, RIGHT}, {FRONT}, false},
        {"walls only: the longest loop is the wall loop", {FRONT, BACK, LEFT, RIGHT}, {}, false},
        {"movable sides longer than the wall ends: one mixed loop", {LEFT, RIGHT}, {FRONT, BACK}, true},
        {"wall sides longer than the movable ends", {FRONT, BACK}, {LEFT, RIGHT}, false},
        {"movable all round: an open loop", {}, {FRONT, BACK, LEFT, RIGHT}, true},
        {"the S-face is a wall itself", {TOP, LEFT, RIGHT}, {FRONT, BACK}, false},
        {"the S-face carries a movable S-edge itself", {LEFT, RIGHT}, {TOP, FRONT, BACK}, false},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        // Marks left from the previous case would add to this one. The list is then cleared so
        // that TearDown does not delete the groups a second time.
        for (AX_ELEMENT*& pzGroup : m_vGroup)
            ASSERT_EQ(0, ax_delatr(&pzGroup));
        m_vGroup.clear();
        for (StSide e : z.vWall)
            MarkGroup(e, MarkWallFaceGroup);
        for (StSide e : z.vMovable)
            MarkGroup(e, MarkMovableSEdgeGroup);
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.bSmall, st_IsSFace4SmallFeature(SFace(TOP)));
        // An error also gives false, so the empty log shows that the false cases are real answers.
        EXPECT_EQ(0, zLog.Count());
    }
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsSFace4SmallFeature(nullptr));
    EXPECT_TRUE(zLog.Has("st_IsSFace4SmallFeature", ""));
}

// The front borders the top, bottom, left and right, so axis 2 has two candidates and axis 1 has
// none, the back not being connected to it.
TEST_F(SmallFeatureQueryTest, OtherSideIsTheOneConnectedSFaceOfTheAxis)
{
    const std::map<StSide, int> mapAxis = {{TOP, 2}, {BOTTOM, 2}, {FRONT, 1}, {BACK, 1}, {LEFT, 0}, {RIGHT, 0}};
    for (const auto& [e, eAxis] : mapAxis) {
        const double adPnt[3] = {0, 0, 0}, adBox[6] = {0, 0, 0, 3, 2, 1};
        ASSERT_EQ(0, st_SetSFacePlaneData(SFace(e), adPnt, adBox, eAxis, 1));
    }
    struct Case {
        const char* acName;
        int eAxis;
        std::vector<StSide> vExcluded;
        int iResult;
        bool bFound;
        StSide eFound;
    };
    const Case aCase[] = {
        {"top and bottom both face z", 2, {}, -1, false, TOP},
        {"the top excluded: the bottom", 2, {TOP}, 0, true, BOTTOM},
        {"both excluded: none", 2, {TOP, BOTTOM}, 0, false, TOP},
        {"no neighbour faces y", 1, {}, 0, false, TOP},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        ST_ELEMENT_ID_SET setExcluded;
        for (StSide e : z.vExcluded)
            setExcluded.insert(SFace(e));
        // Starts as a real S-face, so a null afterwards shows that the query reset it.
        AX_ELEMENT* pzOther = SFace(LEFT);
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.iResult, st_GetSFaceAnotherSideOfSmallFeature(nullptr, setExcluded, z.eAxis, SFace(FRONT), &pzOther));
        if (z.iResult == 0) {
            EXPECT_EQ(z.bFound ? SFace(z.eFound) : nullptr, pzOther);
        }
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetSFaceAnotherSideOfSmallFeature(nullptr, {}, 2, SFace(FRONT), nullptr));
    EXPECT_TRUE(zLog.Has("st_GetSFaceAnotherSideOfSmallFeature", "ppzAnotherSideCurr"));
}

TEST_F(SmallFeatureQueryTest, PreparedSharpSEdgeByItsEdges)
{
    AX_ELEMENT* pzSTEdge = steptest::STEdgeToward(SFace(TOP), m_mapFace.at(FRONT));
    ASSERT_NE(nullptr, pzSTEdge);
    AX_ELEMENT* pzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &n, &apz, nullptr, nullptr, nullptr));
    const std::vector<AX_ELEMENT*> vEdge = TakeArray(n, apz);
    ASSERT_FALSE(vEdge.empty());

    // The set will take every edge of the body but the first of this S-edge. That works because
    // the S-edge has just one; a second would be in the set and turn the answer true too early.
    ST_ELEMENT_ID_SET setPrepared;
    EXPECT_FALSE(st_IsSEdgePrepared4MovableSEdge(pzSEdge, setPrepared));
    // Another edge of the body, and the S-edge's faces, do not prepare it.
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(steptest::BodyElement(m_zBox), AX_LIST_BODY_EDGE))
        if (pzEdge != vEdge[0])
            setPrepared.insert(pzEdge);
    // Faces count only for a fillet S-edge, and this one is sharp.
    setPrepared.insert(m_mapFace.at(TOP));
    EXPECT_FALSE(st_IsSEdgePrepared4MovableSEdge(pzSEdge, setPrepared));
    setPrepared.insert(vEdge[0]);
    EXPECT_TRUE(st_IsSEdgePrepared4MovableSEdge(pzSEdge, setPrepared));
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsSEdgePrepared4MovableSEdge(nullptr, setPrepared));
}

// Plane data stored by hand: the top and the front take z planes so that
// the S-edge between them is a step of the given height.
TEST_F(SmallFeatureQueryTest, AlignmentSEdgeIsASmallStepBetweenLikePlanes)
{
    struct Case {
        const char* acName;
        double dTop, dFront;
        int iFrontSign;
        bool bAlign;
    };
    // The steps are 0.3, 0, 0.5 and again 0.3 against a largest step of 0.45. The last case
    // differs from the first only in the front's sign, so the sign alone rules it out.
    const Case aCase[] = {
        {"a step of 0.3", 5.0, 5.3, 1, true},
        {"level: no step", 5.0, 5.0, 1, false},
        {"a step above the largest", 5.0, 5.5, 1, false},
        {"the other sign", 5.0, 5.3, -1, false},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        SetPlane(TOP, 2, 1, z.dTop);
        SetPlane(FRONT, 2, z.iFrontSign, z.dFront);
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.bAlign, st_IsSEdge4SFacesAlignment(0.45, 0.01, SEdgeBetween(TOP, FRONT)));
        EXPECT_EQ(0, zLog.Count());
    }
}

TEST_F(SmallFeatureQueryTest, SFaceGroupFollowsAlignmentSEdgesOnly)
{
    AX_ELEMENT* pzTopFront = SEdgeBetween(TOP, FRONT);
    AX_ELEMENT* pzFrontBottom = SEdgeBetween(FRONT, BOTTOM);
    // The search can go from the top to the front and on to the bottom. Left and right touch these
    // too, but their S-edges are not in the set.
    const ST_ELEMENT_ID_SET setAlign = {pzTopFront, pzFrontBottom};
    ST_ELEMENT_ID_SET setVisited;
    std::vector<AX_ELEMENT*> vGroup;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_SearchSFace2BeAligned(pzTopFront, vGroup, setAlign, setVisited));
    EXPECT_EQ((std::set<AX_ELEMENT*>{SFace(TOP), SFace(FRONT), SFace(BOTTOM)}),
              std::set<AX_ELEMENT*>(vGroup.begin(), vGroup.end()));
    // The set comparison above hides repeats; the count shows that no S-face was added twice.
    EXPECT_EQ(3u, vGroup.size());
    EXPECT_EQ(setAlign, setVisited);
    EXPECT_EQ(0, zLog.Count());
}

TEST_F(SmallFeatureQueryTest, NeighbourPositionNextToASmallFeature)
{
    // The top is the feature; the front looks for a connected S-face that
    // faces like it.
    SetPlane(TOP, 2, 1, 1.0);
    // The bottom gets sign 1 so that it counts as facing like the top. Its position 0.25 differs
    // from its real height 0, so the result must come from the stored plane.
    SetPlane(BOTTOM, 2, 1, 0.25);
    // The ends face x and never match, but once the bottom is a wall the query reads both their
    // planes and needs a valid axis there.
    SetPlane(LEFT, 0, -1, 0.0);
    SetPlane(RIGHT, 0, 1, 3.0);
    double dPos = -1.0;
    QrvErrorLogScope zLog;
    EXPECT_TRUE(st_IsSFace2BeAligned2Neighbor(SFace(FRONT), SFace(TOP), &dPos));
    EXPECT_EQ(0.25, dPos);
    // A wall does not count.
    MarkGroup(BOTTOM, MarkWallFaceGroup);
    // No side is stored at -1, so finding it unchanged shows that a false answer leaves the output
    // alone.
    dPos = -1.0;
    EXPECT_FALSE(st_IsSFace2BeAligned2Neighbor(SFace(FRONT), SFace(TOP), &dPos));
    EXPECT_EQ(-1.0, dPos);
    EXPECT_EQ(0, zLog.Count());
    EXPECT_FALSE(st_IsSFace2BeAligned2Neighbor(SFace(FRONT), SFace(TOP), nullptr));
    EXPECT_TRUE(zLog.Has("st_IsSFace2BeAligned2Neighbor", "pdAlignedPos"));
}

} // namespace
