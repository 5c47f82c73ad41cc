/*
 * Checks the connected-face walks on small bodies: a cube, cylinders, a lone triangle, a flat face
 * pair and a row of squares split over two shells. The helpers call the functions under test, copy
 * the result into a vector and free the array, so the tests compare plain vectors. They cover the
 * order of the result, the effect of a degenerate edge, the shell boundary and the refusal of
 * missing arguments.
 */
#include "vuq_element/factory/ax_GetConnectedTFace.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepListOf;

std::vector<AX_ELEMENT*> Connected(AX_ELEMENT* pTFace)
{
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_GetConnectedTFace(pTFace, &n, &ap));
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    // ax_free takes the address of a void pointer, so the array goes through a local of that type.
    void* pv = ap;
    ax_free(&pv);
    return v;
}

std::vector<AX_ELEMENT*> ConnectedFaces(const std::vector<AX_ELEMENT*>& vFace)
{
    int n = -1;
    // A non-null start value makes the null result visible: it can only come from the function
    // having set the output itself.
    AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(1);
    // For an empty vector data() may be null, which the function accepts together with a count of
    // 0.
    EXPECT_EQ(0, ax_GetConnectedFace(static_cast<int>(vFace.size()), vFace.data(), &n, &ap));
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    else
        EXPECT_EQ(0, n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// A face has one use for each shell side it takes part in, so a test must pick the use by its
// shell. Gives null when the shell does not use the face.
AX_ELEMENT* UseOf(AX_ELEMENT* pFace, AX_ELEMENT* pShell)
{
    for (AX_ELEMENT* pTFace : BrepListOf(pFace, AX_LIST_FACE_TFACE)) {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetTFaceShell(pTFace, &p));
        if (p == pShell)
            return pTFace;
    }
    return nullptr;
}

class ConnectedTFaceTest : public shapetest::ElementShapesFixture {};

TEST_F(ConnectedTFaceTest, CubeIsOneComponentStartingAtTheGivenUse)
{
    BuildCube();
    // A use from the middle of the list, so that coming first in the result is due to being the
    // start and not to list order.
    AX_ELEMENT* pStart = m_zShape.vTFace.at(3);
    const std::vector<AX_ELEMENT*> v = Connected(pStart);
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ(pStart, v[0]);
    // The neighbours of the start come in scan order, so beyond the first entry only membership is
    // compared.
    EXPECT_TRUE(std::is_permutation(v.begin(), v.end(), m_zShape.vTFace.begin()));

    // All faces of the closed shell: nothing else is connected. One face:
    // the other five, ordered by handle value.
    EXPECT_TRUE(ConnectedFaces(m_zShape.vFace).empty());
    // Sorted because the result follows handle values, not the order in which the faces were
    // built.
    std::vector<AX_ELEMENT*> vOthers(m_zShape.vFace.begin() + 1, m_zShape.vFace.end());
    std::sort(vOthers.begin(), vOthers.end());
    EXPECT_EQ(vOthers, ConnectedFaces({m_zShape.vFace.at(0)}));
    EXPECT_TRUE(ConnectedFaces({}).empty());
}

TEST_F(ConnectedTFaceTest, SeamCylinderAndASingleFace)
{
    // Built by the readers' way and by the operations' way.
    BuildSeamCylinder();
    // The top disc touches only the side face, so a count of 3 shows that the walk went on through
    // the side to the bottom.
    EXPECT_EQ(3u, Connected(UseOf(m_pTop, m_zShape.vShell.at(0))).size());
    BuildFactoryCylinder();
    const std::vector<AX_ELEMENT*> v = Connected(UseOf(m_pBottom, m_zShape.vShell.at(0)));
    ASSERT_EQ(3u, v.size());
    // The order is fixed here: the bottom shares its circle with the side alone, and the top can
    // be reached only from the side's other circle.
    EXPECT_EQ(UseOf(m_pBottom, m_zShape.vShell.at(0)), v[0]);
    EXPECT_EQ(UseOf(m_pSide, m_zShape.vShell.at(0)), v[1]);
    EXPECT_EQ(UseOf(m_pTop, m_zShape.vShell.at(0)), v[2]);

    // A lone triangle: its three edges lead back to the face itself, which is already taken, so
    // the result is just the starting use.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* v3 = b.AddVertex({0, 1, 0});
    AX_ELEMENT* pFace =
        b.AddPlanarFace(pShell, {{b.AddLineEdge(v1, v2), 1}, {b.AddLineEdge(v2, v3), 1}, {b.AddLineEdge(v3, v1), 1}});
    AX_ELEMENT* pTFace = BrepListOf(pFace, AX_LIST_FACE_TFACE).at(0);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pTFace}, Connected(pTFace));
}

TEST_F(ConnectedTFaceTest, DegenerateSharedEdgeDoesNotConnect)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    AX_ELEMENT* pShell = m_zShape.vShell.at(0);
    AX_ELEMENT* pFirst = UseOf(m_zShape.vFace.at(0), pShell);
    EXPECT_EQ(2u, Connected(pFirst).size());
    // The same pair counted 2 just above. Flagging the one edge the faces share as degenerate
    // keeps it out of the queue and leaves the start alone.
    shapetest::SetEdgeDegenFlag(m_pShared, 1);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pFirst}, Connected(pFirst));
}

// Three squares in a row, the middle one used only by a second shell: the
// walk in the first shell stops at it; the second shell's use of the
// first face never shows in the first shell's part.
TEST_F(ConnectedTFaceTest, UsesInAnotherShellAreNotCrossed)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pVolume = b.AddVolume();
    AX_ELEMENT* pS1 = b.AddShell(pVolume);
    AX_ELEMENT* pS2 = b.AddShell(pVolume);
    AX_ELEMENT* lo[4];
    AX_ELEMENT* hi[4];
    for (int i = 0; i < 4; ++i) {
        lo[i] = b.AddVertex({double(i), 0, 0});
        hi[i] = b.AddVertex({double(i), 1, 0});
    }
    // The upright edges are made once and shared by neighbouring squares. They are the only
    // connection between the faces, since each square gets its own bottom and top edges.
    AX_ELEMENT* up[4];
    for (int i = 0; i < 4; ++i)
        up[i] = b.AddLineEdge(lo[i], hi[i]);
    AX_ELEMENT* pFace[3];
    // Each loop runs counterclockwise. For i = 0 it goes (0,0), (1,0), (1,1), (0,1) and back down;
    // up[i] points upwards, so the last side takes it with direction -1.
    for (int i = 0; i < 3; ++i)
        pFace[i] = b.AddPlanarFace(i == 1 ? pS2 : pS1, {{b.AddLineEdge(lo[i], lo[i + 1]), 1},
                                                         {up[i + 1], 1},
                                                         {b.AddLineEdge(hi[i + 1], hi[i]), 1},
                                                         {up[i], -1}});
    // Gives the first square a second, reversed use, so it now belongs to both shells.
    ASSERT_EQ(0, ax_addtfc(pFace[0], pS2, -1, nullptr));

    // From the first square, up[1] leads to the middle one, which has no use in the first shell.
    // Its edges are not queued, so up[2] is not reached and the third square stays out although it
    // lies in the first shell.
    AX_ELEMENT* pA1 = UseOf(pFace[0], pS1);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pA1}, Connected(pA1));
    // In the second shell the middle square reaches the first through that shell's reversed use,
    // while the third has no use there.
    const std::vector<AX_ELEMENT*> v = Connected(UseOf(pFace[1], pS2));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{UseOf(pFace[1], pS2), UseOf(pFace[0], pS2)}), v);
    // Through either shell the first face reaches the middle one.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pFace[1]}, ConnectedFaces({pFace[0]}));
}

TEST_F(ConnectedTFaceTest, MissingOutputsAreRefused)
{
    BuildCube();
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(99, ax_GetConnectedTFace(m_zShape.vTFace.at(0), nullptr, &ap));
    EXPECT_EQ(99, ax_GetConnectedTFace(m_zShape.vTFace.at(0), &n, nullptr));
    // A null face array is refused here because the count is 1.
    EXPECT_EQ(99, ax_GetConnectedFace(1, nullptr, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    EXPECT_EQ(99, ax_GetConnectedFace(1, m_zShape.vFace.data(), nullptr, &ap));
}

} // namespace
