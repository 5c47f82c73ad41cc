// Connected faces, common edges and group boundaries on the shapes of
// ElementShapesTestSupport.h.
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_utility/ax_QVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using shapetest::ElementShapesFixture;
using Handles = std::vector<AX_ELEMENT*>;

// Copies the handles, then frees the array, so a test can call this once per result and keep the
// vector. With a null array n is ignored and the vector is empty. The local pv is there because
// ax_free takes the address of a void pointer.
Handles Take(int n, AX_ELEMENT** apz)
{
    Handles v;
    if (apz != nullptr)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

class ConnectedFaces : public ElementShapesFixture {
protected:
    // Cube faces: 0 bottom, 1 top, 2 front, 3 right, 4 back, 5 left; edges
    // 0-3 the bottom ring, 4-7 the top ring, 8-11 upwards.
    AX_ELEMENT* F(int i) const { return m_zShape.vFace[i]; }
    // Indexes follow the builder's creation order, which the tests rely on when they name expected
    // edges by number.
    AX_ELEMENT* E(int i) const { return m_zShape.vEdge[i]; }
    Handles FacesOf(std::initializer_list<int> li) const
    {
        Handles v;
        for (int i : li)
            v.push_back(F(i));
        return v;
    }
    Handles EdgesOf(std::initializer_list<int> li) const
    {
        Handles v;
        for (int i : li)
            v.push_back(E(i));
        return v;
    }
};

// Checks both single-face searches on the bottom of the cube.
TEST_F(ConnectedFaces, CubeFaceNeighbours)
{
    BuildCube();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetFaceAllConnectedFaces(F(0), &n, &apz));
    Handles v = Take(n, apz);
    // Sorting both sides by address removes the discovery order from the comparison, so the test
    // does not pin the order in which edges are visited.
    std::sort(v.begin(), v.end());
    Handles vExpected = FacesOf({2, 3, 4, 5});
    std::sort(vExpected.begin(), vExpected.end());
    EXPECT_EQ(vExpected, v);
    ASSERT_EQ(0, ax_GetFaceAllConnectedFaces2(F(0), &n, &apz));
    // Left unsorted on purpose of the check: the vertex form promises id order, which here matches
    // the face index order. Face 0 appears because this form keeps the face itself, and the top is
    // absent as it shares no corner.
    EXPECT_EQ(FacesOf({0, 2, 3, 4, 5}), Take(n, apz));
    // The null count is refused with 99 before any search runs.
    EXPECT_EQ(99, ax_GetFaceAllConnectedFaces(F(0), nullptr, nullptr));
}

// Bottom and top touch the same four sides and not each other, so edge mode and vertex mode must
// agree, whichever face is given first.
TEST_F(ConnectedFaces, UnionOverFacesDoesNotDependOnTheirOrder)
{
    BuildCube();
    for (int bThroughVertices = 0; bThroughVertices < 2; ++bThroughVertices) {
        for (const Handles& vIn : {FacesOf({0, 1}), FacesOf({1, 0})}) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, ax_GetFacesAllConnectedFaces(2, const_cast<AX_ELEMENT**>(vIn.data()), bThroughVertices, &n,
                                                      &apz));
            EXPECT_EQ(FacesOf({2, 3, 4, 5}), Take(n, apz));
        }
    }
    // Starting from -1 shows that the zero was really written. A null face list is allowed here
    // because the count is 0.
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetFacesAllConnectedFaces(0, nullptr, 0, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

// Across a collapsed shared edge the faces are neighbours only through
// their vertices.
TEST_F(ConnectedFaces, DegenerateSharedEdgeConnectsOnlyThroughVertices)
{
    // The two faces share one edge, m_pShared, so flagging that edge as degenerate removes their
    // only edge connection.
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetFaceAllConnectedFaces(F(0), &n, &apz));
    EXPECT_EQ(Handles({F(1)}), Take(n, apz));
    shapetest::SetEdgeDegenFlag(m_pShared, 1);
    ASSERT_EQ(0, ax_GetFaceAllConnectedFaces(F(0), &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    // The shared edge's end vertices still join the faces. F(0) is found as well but is dropped
    // because it was given.
    ASSERT_EQ(0, ax_GetFacesAllConnectedFaces(1, &m_zShape.vFace[0], 1, &n, &apz));
    EXPECT_EQ(Handles({F(1)}), Take(n, apz));
    // The common edge is still common.
    ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(F(0), F(1), &n, &apz));
    EXPECT_EQ(Handles({m_pShared}), Take(n, apz));
}

// The plate has no neighbours, which separates the form that keeps the face itself from the one
// that removes the given faces.
TEST_F(ConnectedFaces, IsolatedPlateSeesOnlyItself)
{
    BuildPlateWithHole();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetFaceAllConnectedFaces2(F(0), &n, &apz));
    EXPECT_EQ(Handles({F(0)}), Take(n, apz));
    ASSERT_EQ(0, ax_GetFacesAllConnectedFaces(1, &m_zShape.vFace[0], 1, &n, &apz));
    EXPECT_EQ(0, n);
    // Both loops bound the plate, the hole too.
    ASSERT_EQ(0, ax_GetBoundaryEdgesOfConnectedFaces(1, &m_zShape.vFace[0], &n, &apz));
    // Four outer edges and four hole edges are each used once, below the limit of two, so all
    // eight are boundary.
    EXPECT_EQ(8u, Take(n, apz).size());
    // In the plate's edge order: the outer loop, then the hole the other
    // way round.
    ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(F(0), F(0), &n, &apz));
    EXPECT_EQ(EdgesOf({0, 1, 2, 3, 7, 6, 5, 4}), Take(n, apz));
}

TEST_F(ConnectedFaces, FacesOfEdges)
{
    BuildCube();
    AX_ELEMENT* apzEdge[1] = {E(0)};
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetEdgesAllConnectedFaces(1, apzEdge, 0, &n, &apz));
    // Edge 0 lies between bottom and front.
    EXPECT_EQ(FacesOf({0, 2}), Take(n, apz));
    ASSERT_EQ(0, ax_GetEdgesAllConnectedFaces(1, apzEdge, 1, &n, &apz));
    // The two ends of edge 0 are cube corners with three faces each: bottom, front and left at
    // one, bottom, front and right at the other. Their union is four faces.
    EXPECT_EQ(FacesOf({0, 2, 3, 5}), Take(n, apz));
    EXPECT_EQ(99, ax_GetEdgesAllConnectedFaces(1, nullptr, 0, &n, &apz));
}

TEST_F(ConnectedFaces, CommonEdgesOfTwoFaces)
{
    BuildCube();
    const struct {
        const char* acName;
        int i1, i2;
        Handles vExpected;
    } azCase[] = {
        {"BottomAndFront", 0, 2, {E(0)}},
        {"BottomAndTop", 0, 1, {}},
        {"FrontAndRight", 2, 3, {E(9)}},
    };
    for (const auto& c : azCase) {
        int n = -1;
        // The count and the pointer start with values the function must replace. The address 1 is
        // never a real array, so a function that left it in place for an empty result would fail
        // the null check.
        AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(1);
        ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(F(c.i1), F(c.i2), &n, &apz)) << c.acName;
        // An empty result has to be a null pointer, not an allocated array of length zero.
        if (c.vExpected.empty()) {
            EXPECT_EQ(nullptr, apz) << c.acName;
        }
        EXPECT_EQ(c.vExpected, Take(n, apz)) << c.acName;
    }
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // Compared with itself, a face has all of its edges in common, four for a cube side.
    ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(F(0), F(0), &n, &apz));
    EXPECT_EQ(4u, Take(n, apz).size());
    // This function tests its count pointer outside the guard and has its own code for it, hence
    // 10 and not 99.
    EXPECT_EQ(10, ax_GetFaceFaceCommonEdges(F(0), F(1), nullptr, &apz));
}

TEST_F(ConnectedFaces, BoundaryEdgesOfGroups)
{
    BuildCube();
    int n = -1, bNonManifold = 0;
    AX_ELEMENT** apz = nullptr;
    // In the whole cube every edge is used by two faces, so none falls below the limit and none
    // exceeds it.
    ASSERT_EQ(0, ax_GetBoundaryEdgesOfConnectedFaces2(6, m_zShape.vFace.data(), 1, &n, &apz, &bNonManifold));
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, bNonManifold);
    Take(n, apz);
    // Bottom and front list four edges each. Edge 0 is in both and reaches two uses, leaving three
    // from each face.
    Handles vGroup = FacesOf({0, 2});
    ASSERT_EQ(0, ax_GetBoundaryEdgesOfConnectedFaces(2, vGroup.data(), &n, &apz));
    Handles v = Take(n, apz);
    std::sort(v.begin(), v.end());
    Handles vExpected = EdgesOf({1, 2, 3, 4, 8, 9});
    std::sort(vExpected.begin(), vExpected.end());
    EXPECT_EQ(vExpected, v);
    // Without the within-group rule the shared edge does not count either,
    // but every edge that also has a face outside does.
    ASSERT_EQ(0, ax_GetBoundaryEdgesOfConnectedFaces2(2, vGroup.data(), 0, &n, &apz, nullptr));
    // Every cube edge has exactly two faces, so the limit is 2 under either rule and the same six
    // edges result.
    EXPECT_EQ(6u, Take(n, apz).size());

    Handles vBottom = FacesOf({0});
    Handles vSides = FacesOf({2, 3});
    ASSERT_EQ(0, ax_Get2FaceGroupsCommonEdges(1, vBottom.data(), 2, vSides.data(), &n, &apz));
    // Front and right touch the bottom along edges 0 and 1. Their own common edge 9 is inside that
    // group and is no boundary.
    EXPECT_EQ(EdgesOf({0, 1}), Take(n, apz));
    // The complete cube has no boundary edges, so there is nothing to intersect and the early
    // return must still leave count 0 and a null array.
    ASSERT_EQ(0, ax_Get2FaceGroupsCommonEdges(6, m_zShape.vFace.data(), 2, vSides.data(), &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

// The seam edge is used twice by the side face: the closed cylinder has no
// boundary.
TEST_F(ConnectedFaces, SeamCylinderHasNoBoundary)
{
    BuildSeamCylinder();
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBoundaryEdgesOfConnectedFaces(3, m_zShape.vFace.data(), &n, &apz));
    EXPECT_EQ(0, n);
    Handles vSide = {m_pSide};
    // For the side face alone the seam already counts two uses, so only the two rings, used once
    // each, are boundary.
    ASSERT_EQ(0, ax_GetBoundaryEdgesOfConnectedFaces(1, vSide.data(), &n, &apz));
    EXPECT_EQ(EdgesOf({1, 2}), Take(n, apz));
    ASSERT_EQ(0, ax_GetFaceAllConnectedFaces(m_pSide, &n, &apz));
    // Compared unsorted, so this does pin the discovery order. The seam leads back to the side
    // itself, which is excluded.
    EXPECT_EQ(Handles({m_pBottom, m_pTop}), Take(n, apz));
}

// A third face on the shared edge of the pair.
TEST_F(ConnectedFaces, EdgeOfThreeFacesIsNonManifoldNotBoundary)
{
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v2 = m_zShape.vVertex[1];
    AX_ELEMENT* v3 = m_zShape.vVertex[2];
    AX_ELEMENT* v7 = b.AddVertex({1, 0, -1});
    AX_ELEMENT* v8 = b.AddVertex({1, 1, -1});
    // The loop runs along the shared edge backwards, then through the new vertices v7 and v8 and
    // back to the vertex where it began.
    AX_ELEMENT* pThird = b.AddPlanarFace(m_zShape.vShell[0], {{m_pShared, -1},
                                                              {b.AddLineEdge(v2, v7), 1},
                                                              {b.AddLineEdge(v7, v8), 1},
                                                              {b.AddLineEdge(v8, v3), 1}});
    Handles vGroup = {F(0), F(1), pThird};
    int n = 0, bNonManifold = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBoundaryEdgesOfConnectedFaces2(3, vGroup.data(), 1, &n, &apz, &bNonManifold));
    const Handles v = Take(n, apz);
    EXPECT_EQ(1, bNonManifold);
    // Three four-sided faces make twelve edge uses. The shared edge takes three of them, which
    // leaves nine edges used once.
    EXPECT_EQ(9u, v.size());
    EXPECT_EQ(v.end(), std::find(v.begin(), v.end(), m_pShared));
}

// A pointer vector, read back and deleted.
class PointerVector {
public:
    // EXPECT is used because a fatal ASSERT returns from the function and cannot be used in a
    // constructor.
    PointerVector() { EXPECT_EQ(0, ax_PVectorNew(&m_pz)); }
    ~PointerVector() { ax_PVectorDelete(&m_pz); }
    QVector* Get() const { return m_pz; }
    void Push(AX_ELEMENT* p) { EXPECT_EQ(0, ax_PVectorPushBack(m_pz, p)); }
    // Returns a copy, so a test may sort the items without disturbing the vector.
    Handles Items() const
    {
        Handles v;
        for (int i = 0; i < ax_PVectorGetSize(m_pz); ++i) {
            void* pv = nullptr;
            EXPECT_EQ(0, ax_PVectorGet(m_pz, i, &pv));
            v.push_back(static_cast<AX_ELEMENT*>(pv));
        }
        return v;
    }

private:
    QVector* m_pz = nullptr;
};

TEST_F(ConnectedFaces, VectorFormsAppendWithoutOverlap)
{
    BuildCube();
    PointerVector zFaces;
    ASSERT_EQ(0, ax_QGetFaceAllConnectedFaces(F(0), zFaces.Get()));
    // The second call repeats the first on the same vector and must add nothing.
    ASSERT_EQ(0, ax_QGetFaceAllConnectedFaces(F(0), zFaces.Get()));
    Handles v = zFaces.Items();
    std::sort(v.begin(), v.end());
    Handles vExpected = FacesOf({2, 3, 4, 5});
    std::sort(vExpected.begin(), vExpected.end());
    EXPECT_EQ(vExpected, v);

    // The group bottom + front: their outer-loop neighbours, the group
    // itself erased.
    PointerVector zGroup, zAround;
    zGroup.Push(F(0));
    zGroup.Push(F(2));
    // The walks bring in 2, 3, 4, 5 from the bottom and 0, 1, 3, 5 from the front. Removing 0 and
    // 2 leaves 1, 3, 4, 5.
    ASSERT_EQ(0, ax_GetFaceGroupAllConnectedByOuterLoopFaces(zGroup.Get(), zAround.Get()));
    v = zAround.Items();
    std::sort(v.begin(), v.end());
    vExpected = FacesOf({1, 3, 4, 5});
    std::sort(vExpected.begin(), vExpected.end());
    EXPECT_EQ(vExpected, v);
    // A one-face group erases nothing; the face was never appended.
    PointerVector zOne, zOneAround;
    zOne.Push(F(1));
    ASSERT_EQ(0, ax_GetFaceGroupAllConnectedByOuterLoopFaces(zOne.Get(), zOneAround.Get()));
    EXPECT_EQ(4u, zOneAround.Items().size());

    PointerVector zEdges, zSides;
    zSides.Push(F(2));
    zSides.Push(F(3));
    zSides.Push(F(1));
    ASSERT_EQ(0, ax_GetFaceFaceGroupCommonEdges(F(0), zSides.Get(), zEdges.Get()));
    // Results follow group order: front gives edge 0, right gives edge 1, and the top shares
    // nothing with the bottom.
    EXPECT_EQ(EdgesOf({0, 1}), zEdges.Items());
}

// Degenerate edges count for the outer-loop form, not for the plain one.
TEST_F(ConnectedFaces, OuterLoopFormKeepsDegenerateEdges)
{
    // With the only shared edge flagged as degenerate, the two vector forms must give different
    // answers for the same face.
    BuildFacePair(shapetest::FacePairKind::FLAT);
    shapetest::SetEdgeDegenFlag(m_pShared, 1);
    PointerVector zPlain, zOuter;
    ASSERT_EQ(0, ax_QGetFaceAllConnectedFaces(F(0), zPlain.Get()));
    ASSERT_EQ(0, ax_QGetFaceAllConnectedByOuterLoopFaces(F(0), zOuter.Get()));
    EXPECT_TRUE(zPlain.Items().empty());
    EXPECT_EQ(Handles({F(1)}), zOuter.Items());
}

} // namespace
