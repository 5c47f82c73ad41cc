/*
 * Runs the face classifiers on small bodies whose grouping can be read off by hand: a cube, a pair
 * of faces, two squares touching at a corner, and three squares on one edge. The fixture's
 * wrappers call a classifier, expect success, and turn the returned arrays into nested vectors
 * while freeing them. Comparing those vectors checks the order of groups and faces as well as
 * membership, which is why many inputs are given out of order. The last test calls the functions
 * directly to cover optional outputs and refused arguments.
 */
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shapetest::ElementShapesFixture;
using shapetest::FacePairKind;
using Groups = std::vector<std::vector<AX_ELEMENT*>>;

// Frees what the classification handed out and gives it as vectors.
Groups TakeGroups(int nGroup, int* anSize, AX_ELEMENT*** apzGroup)
{
    // Each face array is copied by its size and freed before the outer array, since its address is
    // read from there. For no group both pointers are null, the loop is skipped, and the result is
    // empty.
    Groups vv;
    for (int i = 0; i < nGroup && anSize != nullptr && apzGroup != nullptr; ++i) {
        vv.emplace_back(apzGroup[i], apzGroup[i] + anSize[i]);
        void* pv = apzGroup[i];
        ax_free(&pv);
    }
    void* pv = apzGroup;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    return vv;
}

// The cube and the face pairs come from the base fixture and are found in m_zShape, while the two
// builders below fill m_vFace. A test must take its faces from the member that belongs to the
// builder it called.
class ClassifyFaces : public ElementShapesFixture {
protected:
    // Uses the overload without a mode argument, which means mode 0. An empty barrier list goes in
    // with count 0.
    Groups ByEdges(std::vector<AX_ELEMENT*> vFace, std::vector<AX_ELEMENT*> vBarrier = {})
    {
        int n = -1;
        int* an = nullptr;
        AX_ELEMENT*** aap = nullptr;
        EXPECT_EQ(0, ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vFace.size()), vFace.data(),
                                                        static_cast<int>(vBarrier.size()), vBarrier.data(), &n,
                                                        &an, &aap));
        return TakeGroups(n, an, aap);
    }
    // Mode 1 is passed through the overload that has no barrier arguments.
    Groups ByVertices(std::vector<AX_ELEMENT*> vFace)
    {
        int n = -1;
        int* an = nullptr;
        AX_ELEMENT*** aap = nullptr;
        EXPECT_EQ(0, ax_ClassifyFacesIntoConnectedFaces(1, static_cast<int>(vFace.size()), vFace.data(), &n, &an,
                                                        &aap));
        return TakeGroups(n, an, aap);
    }
    // The angle of -1.0 is not positive, so the model tolerance serves as the smoothness
    // threshold.
    Groups Smooth(std::vector<AX_ELEMENT*> vFace, int bAtMidPoint)
    {
        int n = -1;
        int* an = nullptr;
        AX_ELEMENT*** aap = nullptr;
        EXPECT_EQ(0, ax_ClassifyFacesIntoG1ConnectedFaces(m_adTol, -1.0, bAtMidPoint,
                                                          static_cast<int>(vFace.size()), vFace.data(), &n, &an,
                                                          &aap));
        return TakeGroups(n, an, aap);
    }

    // The bounds-checked access makes a wrong index, or a call before BuildCube, throw instead of
    // reading past the vector.
    AX_ELEMENT* CubeFace(int i) const { return m_zShape.vFace.at(i); }

    // Unit squares [0,1]x[0,1] (A) and [1,2]x[0,1] (B) at z = 0 and the
    // square C standing on their shared edge (1,0,0) -> (1,1,0) in x = 1.
    void BuildThreeFacesOnOneEdge()
    {
        // Starts a new body on each call, so the test loop can build the shape again for its
        // second pass.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[8] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                            b.AddVertex({0, 1, 0}), b.AddVertex({2, 0, 0}), b.AddVertex({2, 1, 0}),
                            b.AddVertex({1, 0, 1}), b.AddVertex({1, 1, 1})};
        // Made once and reused by all three faces. A separate line edge per face between the same
        // two vertices would leave the faces without a common edge.
        m_pShared = b.AddLineEdge(v[1], v[2]);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        // The sign gives the direction in which a loop runs along the edge. A goes 0-1-2-3 and
        // uses the shared edge forwards; B goes 1-4-5-2 and closes backwards over it, so both
        // squares turn the same way and lie flat. Braced lists are evaluated left to right, so the
        // faces are created in the order A, B, C that the expected groups rely on.
        m_vFace = {
            b.AddPlanarFace(pShell, {{b.AddLineEdge(v[0], v[1]), 1}, {m_pShared, 1},
                                     {b.AddLineEdge(v[2], v[3]), 1}, {b.AddLineEdge(v[3], v[0]), 1}}),
            b.AddPlanarFace(pShell, {{b.AddLineEdge(v[1], v[4]), 1}, {b.AddLineEdge(v[4], v[5]), 1},
                                     {b.AddLineEdge(v[5], v[2]), 1}, {m_pShared, -1}}),
            b.AddPlanarFace(pShell, {{m_pShared, -1}, {b.AddLineEdge(v[1], v[6]), 1},
                                     {b.AddLineEdge(v[6], v[7]), 1}, {b.AddLineEdge(v[7], v[2]), 1}}),
        };
    }

    // Unit squares at z = 0 that touch only at the corner (1, 1, 0).
    void BuildCornerSquares()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        // Vertex v[2] is the one corner both loops pass through. No edge is used twice, so only
        // the vertex mode can join the squares.
        AX_ELEMENT* v[7] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                            b.AddVertex({0, 1, 0}), b.AddVertex({2, 1, 0}), b.AddVertex({2, 2, 0}),
                            b.AddVertex({1, 2, 0})};
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_vFace = {b.AddPlanarFace(pShell, {{b.AddLineEdge(v[0], v[1]), 1}, {b.AddLineEdge(v[1], v[2]), 1},
                                            {b.AddLineEdge(v[2], v[3]), 1}, {b.AddLineEdge(v[3], v[0]), 1}}),
                   b.AddPlanarFace(pShell, {{b.AddLineEdge(v[2], v[4]), 1}, {b.AddLineEdge(v[4], v[5]), 1},
                                            {b.AddLineEdge(v[5], v[6]), 1}, {b.AddLineEdge(v[6], v[2]), 1}})};
    }

    std::vector<AX_ELEMENT*> m_vFace;
};

// Cube faces 0..5: bottom, top, front, right, back, left; edges 0..3 the
// bottom ring, 8..11 the uprights.
TEST_F(ClassifyFaces, ThroughEdgesOfTheCube)
{
    // The barrier cases rest on three shared edges: 0 between bottom and front, 1 between bottom
    // and right, 9 between front and right. Barring edge 0 alone leaves the way from bottom over 1
    // to right and over 9 to front, so one group remains; barring all three leaves three groups.
    BuildCube();
    const auto f = [&](int i) { return CubeFace(i); };
    const auto e = [&](int i) { return m_zShape.vEdge.at(i); };
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vFace, vBarrier;
        Groups vvExpected;
    } azCase[] = {
        {"NoFaceNoGroup", {}, {}, {}},
        {"WholeCube", {f(5), f(3), f(0), f(1), f(2), f(4)}, {}, {{f(0), f(1), f(2), f(3), f(4), f(5)}}},
        // The sides join them, but the sides are not asked about.
        {"OppositeFacesStayApart", {f(1), f(0)}, {}, {{f(0)}, {f(1)}}},
        {"BarrierSeparates", {f(0), f(2)}, {e(0)}, {{f(0)}, {f(2)}}},
        {"BarrierBypassed", {f(2), f(0), f(3)}, {e(0)}, {{f(0), f(2), f(3)}}},
        {"AllSharedEdgesBarred", {f(0), f(2), f(3)}, {e(0), e(1), e(9)}, {{f(0)}, {f(2)}, {f(3)}}},
        {"UnsharedBarrierChangesNothing", {f(0), f(2)}, {e(11)}, {{f(0), f(2)}}},
    };
    // All cases fail on the same source line, so the name is streamed to tell which one it was.
    for (const auto& c : azCase)
        EXPECT_EQ(c.vvExpected, ByEdges(c.vFace, c.vBarrier)) << c.acName;
}

TEST_F(ClassifyFaces, ThroughVerticesOrEdges)
{
    // The same pair is classified both ways, so the one group against two comes from the mode
    // alone.
    BuildCornerSquares();
    EXPECT_EQ(Groups({{m_vFace[0], m_vFace[1]}}), ByVertices(m_vFace));
    EXPECT_EQ(Groups({{m_vFace[0]}, {m_vFace[1]}}), ByEdges(m_vFace));
    BuildCube();
    // Opposite faces of the cube share no vertex either.
    EXPECT_EQ(Groups({{CubeFace(0)}, {CubeFace(1)}}), ByVertices({CubeFace(1), CubeFace(0)}));
    // Top, front and right meet pairwise along edges and so share vertices too. The input starts
    // with the front, yet the top is expected first.
    EXPECT_EQ(Groups({{CubeFace(1), CubeFace(2), CubeFace(3)}}),
              ByVertices({CubeFace(2), CubeFace(1), CubeFace(3)}));
}

// Groups and their faces follow element ids, not the input or creation
// order: with the ids reversed the top comes before the bottom.
TEST_F(ClassifyFaces, OrderFollowsElementIds)
{
    BuildCube();
    // The bottom gets id 20, the top 19, the front 18 and the right 17. Right, front, bottom is
    // then the ascending order 17, 18, 20 expected below.
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(0, ax_setidx(CubeFace(i), 20 - i));
    EXPECT_EQ(Groups({{CubeFace(1)}, {CubeFace(0)}}), ByEdges({CubeFace(0), CubeFace(1)}));
    EXPECT_EQ(Groups({{CubeFace(3), CubeFace(2), CubeFace(0)}}),
              ByEdges({CubeFace(0), CubeFace(2), CubeFace(3)}));
    // The smooth form orders its groups through the disjoint set and not through the flood fill,
    // so the rule is checked there separately.
    EXPECT_EQ(Groups({{CubeFace(1)}, {CubeFace(0)}}), Smooth({CubeFace(0), CubeFace(1)}, 1));
}

TEST_F(ClassifyFaces, AcrossSmoothEdgesOnly)
{
    // Runs everything once with samples along the edge and once with the middle point only. On
    // straight edges between planar faces both must agree.
    for (int bAtMid : {0, 1}) {
        BuildCube();
        Groups vvCube;
        // Every cube edge is a right angle, so the expected result is six groups of one face each.
        for (int i = 0; i < 6; ++i)
            vvCube.push_back({CubeFace(i)});
        EXPECT_EQ(vvCube, Smooth(m_zShape.vFace, bAtMid)) << "sharp cube edges, mid " << bAtMid;

        BuildFacePair(FacePairKind::FLAT);
        EXPECT_EQ(Groups({m_zShape.vFace}), Smooth(m_zShape.vFace, bAtMid)) << "flat pair, mid " << bAtMid;
        BuildFacePair(FacePairKind::FOLD_UP);
        EXPECT_EQ(Groups({{m_zShape.vFace[0]}, {m_zShape.vFace[1]}}), Smooth(m_zShape.vFace, bAtMid))
            << "folded pair, mid " << bAtMid;

        BuildThreeFacesOnOneEdge();
        // Copied out because the calls below pass the faces reversed or in part, while the
        // expected groups stay in the order a, b, c.
        const auto a = m_vFace[0], b = m_vFace[1], c = m_vFace[2];
        // Three uses of the edge inside the set: it joins nothing.
        EXPECT_EQ(Groups({{a}, {b}, {c}}), Smooth({c, b, a}, bAtMid)) << "three faces, mid " << bAtMid;
        // Leaving c out drops its use of the shared edge. Two uses remain, and the edge that
        // joined nothing a moment ago now joins a and b.
        EXPECT_EQ(Groups({{a, b}}), Smooth({b, a}, bAtMid)) << "flat two of three, mid " << bAtMid;
        EXPECT_EQ(Groups({{a}, {c}}), Smooth({a, c}, bAtMid)) << "folded two of three, mid " << bAtMid;
    }
}

TEST_F(ClassifyFaces, OutputsAndRefusals)
{
    BuildCube();
    std::vector<AX_ELEMENT*> v = m_zShape.vFace;
    const int n = static_cast<int>(v.size());
    // The count alone, and the sizes without the groups.
    int nGroup = -1;
    // The cube hangs together over its edges, so the count is 1 even though no arrays are asked
    // for.
    EXPECT_EQ(0, ax_ClassifyFacesIntoConnectedFaces(n, v.data(), &nGroup, nullptr, nullptr));
    EXPECT_EQ(1, nGroup);
    int* an = nullptr;
    AX_ELEMENT*** aap = reinterpret_cast<AX_ELEMENT***>(&nGroup);
    EXPECT_EQ(0, ax_ClassifyFacesIntoG1ConnectedFaces(m_adTol, 0.0, 1, n, v.data(), &nGroup, &an, nullptr));
    // Stops the test on a wrong count or a null array, because the loop below reads six entries.
    ASSERT_EQ(6, nGroup);
    ASSERT_NE(nullptr, an);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(1, an[i]);
    // The sizes belong to the caller even when no groups were requested.
    void* pv = an;
    ax_free(&pv);
    // Mode 0 through the mode form, barrier-free.
    an = nullptr;
    aap = nullptr;
    EXPECT_EQ(0, ax_ClassifyFacesIntoConnectedFaces(0, n, v.data(), &nGroup, &an, &aap));
    EXPECT_EQ(Groups({v}), TakeGroups(nGroup, an, aap));

    // A missing count output is refused under the function's name.
    EXPECT_EQ(99, ax_ClassifyFacesIntoConnectedFaces(n, v.data(), nullptr, nullptr, nullptr));
    EXPECT_EQ(99, ax_ClassifyFacesIntoG1ConnectedFaces(m_adTol, 0.0, 0, n, v.data(), nullptr, nullptr, nullptr));
    // No faces: no group and nothing handed out.
    an = reinterpret_cast<int*>(&nGroup);
    // Non-null start values show that the call itself clears both outputs; the addresses are never
    // read through. The null face array is accepted because the count is 0.
    aap = reinterpret_cast<AX_ELEMENT***>(&nGroup);
    EXPECT_EQ(0, ax_ClassifyFacesIntoG1ConnectedFaces(m_adTol, 0.0, 0, 0, nullptr, &nGroup, &an, &aap));
    EXPECT_EQ(0, nGroup);
    EXPECT_EQ(nullptr, an);
    EXPECT_EQ(nullptr, aap);
}

} // namespace
