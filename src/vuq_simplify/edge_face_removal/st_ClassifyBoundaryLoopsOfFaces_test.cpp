// The boundary loops of face groups of a factory cube, sorted by how the
// gap would be closed: one face leaves one loop to fill, a ring of four
// sides a pair (or two loops when every loop is filled on its own), two
// faces apart one loop each, a group bounded only by free edges nothing.
// Every loop handed out is a temporary loop of four edges.
#include "vuq_simplify/edge_face_removal/st_ClassifyBoundaryLoopsOfFaces.h"

#include "vuq_simplify/edge_face_removal/HolePlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_dellop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BREP_CUBE_ALL;
using axtest::BREP_CUBE_TOP;

class ClassifyBoundaryLoopsTest : public rmtest::RemoveFacesFixture {};

// Face indices of AddCube: bottom, top, front, right, back, left.
enum { BOTTOM = 0, TOP = 1, FRONT = 2, RIGHT = 3, BACK = 4, LEFT = 5 };

TEST_F(ClassifyBoundaryLoopsTest, LoopsAreSortedIntoLoopsToFillAndPairs)
{
    struct Case {
        const char* acName;
        unsigned uCube;
        std::vector<int> viFace;
        int iClassifyMode;
        int iFillMethod;
        int nLoop;
        int nPair;
    };
    const Case aCase[] = {
        {"one face", BREP_CUBE_ALL, {TOP}, 0, 0, 1, 0},
        {"ring of sides", BREP_CUBE_ALL, {FRONT, RIGHT, BACK, LEFT}, 0, 0, 0, 1},
        {"ring, each loop", BREP_CUBE_ALL, {FRONT, RIGHT, BACK, LEFT}, 1, 0, 2, 0},
        {"ring, free-edge filling", BREP_CUBE_ALL, {FRONT, RIGHT, BACK, LEFT}, 0, 1, 0, 1},
        {"two faces apart", BREP_CUBE_ALL, {TOP, BOTTOM}, 0, 0, 2, 0},
        {"open box, all faces", BREP_CUBE_ALL & ~BREP_CUBE_TOP, {BOTTOM, FRONT, RIGHT, BACK, LEFT}, 0, 0, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0, c.uCube);
        std::vector<AX_ELEMENT*> vFace;
        for (int i : c.viFace) {
            // The open box has no top: the later faces move up by one.
            const int k = c.uCube == BREP_CUBE_ALL || i < TOP ? i : i - 1;
            vFace.push_back(z.vFace.at(static_cast<size_t>(k)));
        }
        std::vector<AX_ELEMENT*> vpzExtend;
        int nLoop = -1, nPair = -1;
        AX_ELEMENT** apzLoop = nullptr;
        AX_ELEMENT** apzPair = nullptr;
        ASSERT_EQ(0, st_ClassifyBoundaryLoopsOfFaces(static_cast<int>(vFace.size()), vFace.data(), c.iClassifyMode,
                                                     c.iFillMethod, vpzExtend, &nLoop, &apzLoop, &nPair, &apzPair));
        erClear();
        EXPECT_EQ(c.nLoop, nLoop);
        EXPECT_EQ(c.nPair, nPair);
        EXPECT_TRUE(vpzExtend.empty());
        EXPECT_EQ(c.nLoop + 2 * c.nPair, rmtest::FacelessLoops(Body()));
        std::vector<AX_ELEMENT*> vLoop(apzLoop, apzLoop + nLoop);
        vLoop.insert(vLoop.end(), apzPair, apzPair + 2 * nPair);
        for (AX_ELEMENT* pLoop : vLoop) {
            EXPECT_EQ(4u, axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC).size());
            EXPECT_EQ(0, ax_dellop(1, pLoop));
        }
        EXPECT_EQ(0, rmtest::FacelessLoops(Body()));
        void* pv = apzLoop;
        ax_free(&pv);
        pv = apzPair;
        ax_free(&pv);
    }
}

// The walls of a through-hole leave two loops that do not separate the
// plate's surface on their own: one pair per hole, or every loop filled on
// its own in classification mode 1.
TEST_F(ClassifyBoundaryLoopsTest, WallsOfAThroughHoleLeaveOnePair)
{
    struct Case {
        const char* acName;
        size_t nWall;
        int iClassifyMode;
        int nLoop;
        int nPair;
    };
    const Case aCase[] = {{"one hole", 4, 0, 0, 1}, {"two holes", 8, 0, 0, 2}, {"two holes, each loop", 8, 1, 4, 0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        std::vector<AX_ELEMENT*> vWall;
        ASSERT_TRUE(rmplate::PlateBuilder(m_pzBody).Build(2, &vWall));
        vWall.resize(c.nWall);
        std::vector<AX_ELEMENT*> vpzExtend;
        int nLoop = -1, nPair = -1;
        AX_ELEMENT** apzLoop = nullptr;
        AX_ELEMENT** apzPair = nullptr;
        ASSERT_EQ(0, st_ClassifyBoundaryLoopsOfFaces(static_cast<int>(vWall.size()), vWall.data(), c.iClassifyMode,
                                                     1, vpzExtend, &nLoop, &apzLoop, &nPair, &apzPair));
        erClear();
        EXPECT_EQ(c.nLoop, nLoop);
        EXPECT_EQ(c.nPair, nPair);
        std::vector<AX_ELEMENT*> vLoop(apzLoop, apzLoop + nLoop);
        vLoop.insert(vLoop.end(), apzPair, apzPair + 2 * nPair);
        for (AX_ELEMENT* pLoop : vLoop)
            EXPECT_EQ(0, ax_dellop(1, pLoop));
        EXPECT_EQ(0, rmtest::FacelessLoops(Body()));
        void* pv = apzLoop;
        ax_free(&pv);
        pv = apzPair;
        ax_free(&pv);
    }
}

// A loop with an edge of more than one face is not ignored; one whose
// edges all have a single face is.
TEST_F(ClassifyBoundaryLoopsTest, LoopOfFreeEdgesIsIgnored)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0, BREP_CUBE_ALL & ~BREP_CUBE_TOP);
    // Edges 5 to 8 ran around the missing top.
    std::vector<AX_ELEMENT*> vRim(z.vEdge.begin() + 4, z.vEdge.begin() + 8);
    int bIgnore = -1;
    EXPECT_EQ(0, st_IsLoop2BeIgnored(4, vRim.data(), &bIgnore));
    EXPECT_EQ(1, bIgnore);
    std::vector<AX_ELEMENT*> vBottom(z.vEdge.begin(), z.vEdge.begin() + 4);
    EXPECT_EQ(0, st_IsLoop2BeIgnored(4, vBottom.data(), &bIgnore));
    EXPECT_EQ(0, bIgnore);
}

}  // namespace
