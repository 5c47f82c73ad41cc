/*
 * Exercises the three S-brep checks on a cube body, plus the copy behaviour of the SLoop record.
 * The fixture's helpers build SEdges, SVertices and SLoops in the test body; the tests then run
 * tables of named cases through the checks, and the case name is printed when one fails.
 * Out-values start with a value the case does not expect, so a check that returns 0 without
 * writing its answer is caught. After the tables, wrong arguments are passed, together with the
 * text of the condition that must refuse them.
 */
#include "vuq_sbrep/st_ShellSbrepChecks.h"

#include "vuq_sbrep/KsbInchostSLoopPtr.h"
#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_list/ax_CurrentBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"

#include <gtest/gtest.h>

#include <memory>
#include <map>
#include <vector>

namespace {

using sbreptest::Fails;

// Adds builders to the shared S-brep fixture, which supplies the body and the cube. They use
// EXPECT and not ASSERT, because they return a value and gtest's ASSERT macros need a function
// returning void; a failed step is therefore reported, but the builder still runs to its end.
class ShellSbrepChecksTest : public sbreptest::SbrepFixture {
protected:
    // Creates an empty sharp SEdge first and then bases it on one B-rep edge, taken along its
    // direction.
    AX_ELEMENT* NewSharpSEdge(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pz));
        const int eDir = AX_SBREP_DIR_ALONG;
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByEdge(pz, 1, &pzEdge, &eDir));
        return pz;
    }
    // All edges get the same direction flag, since the tests compare which edges the SVertex has
    // and not how they run.
    AX_ELEMENT* EdgeSVertex(std::vector<AX_ELEMENT*> vEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pz));
        // One flag per edge: the update call reads both arrays with the same count.
        const std::vector<int> vDir(vEdge.size(), AX_SBREP_DIR_ALONG);
        EXPECT_EQ(0, ax_UpdateSVertexBrepByEdge(pz, static_cast<int>(vEdge.size()), vEdge.data(), vDir.data(), 0.0,
                                                1.0));
        return pz;
    }
    // An SFace with one SLoop holding the SEdges; of the faces, or
    // degenerate without.
    AX_ELEMENT* SLoopOn(const std::vector<AX_ELEMENT*>& vFace, const std::vector<AX_ELEMENT*>& vSEdge)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
        // An empty face list selects the degenerate SFace, so SLoopOn({}, ...) is how a test asks
        // for one.
        if (vFace.empty()) {
            EXPECT_EQ(0, ax_UpdateSFaceDegenerate(pzSFace));
        } else {
            const std::vector<int> vDir(vFace.size(), AX_SBREP_DIR_ALONG);
            EXPECT_EQ(0, ax_UpdateSFaceBrep(pzSFace, static_cast<int>(vFace.size()), vFace.data(), vDir.data()));
        }
        AX_ELEMENT* pzSLoop = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
        // The SEdges are added in the order given, each along its direction; the STEdge made for
        // it is not asked for.
        for (AX_ELEMENT* pzSEdge : vSEdge)
            EXPECT_EQ(0, ax_AddSLoopSEdge(pzSLoop, pzSEdge, AX_SBREP_DIR_ALONG, nullptr));
        return pzSLoop;
    }
    static int Dir(AX_ELEMENT* pzUvc)
    {
        int eDir = 0;
        EXPECT_EQ(0, ax_getdir(pzUvc, &eDir));
        return eDir;
    }
    // The uv-curve of the edge on the face.
    static AX_ELEMENT* UvcOn(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
    {
        // An edge is used by several faces, so its uses are searched for the one on pzFace. Null
        // when the edge does not border that face; the seed table checks for this before it uses
        // the entry.
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pz = nullptr;
            if (ax_GetUvcFace(pzUvc, &pz) == 0 && pz == pzFace)
                return pzUvc;
        }
        return nullptr;
    }
};

// A temporary loop along the bottom SFace of the cube (edges 3, 2, 1, 0 in
// loop order) asked against region faces and seed arrays: the first of its
// uv-curves whose partner on the region stands in a seed array decides.
TEST_F(ShellSbrepChecksTest, TheFirstDecidingUvcGivesTheSeedDirection)
{
    const sbreptest::BoxSbrep zBox = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    std::vector<AX_ELEMENT*> vSLoop;
    {
        // The list comes back as a count and a raw array, which Take turns into a vector.
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllSLoop(zBox.vSFace[0], &n, &ap));
        vSLoop = sbreptest::Take(n, ap);
    }
    // One SLoop is required, as the temporary loop is made from the first and the table assumes
    // that it runs round the whole bottom.
    ASSERT_EQ(1u, vSLoop.size());
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzCube));
    AX_ELEMENT* pzTemp = nullptr;
    ASSERT_EQ(0, ax_CreateSLoopTemporaryLoop(vSLoop[0], &pzTemp, nullptr));
    ASSERT_NE(nullptr, pzTemp);
    // The temporary loop's sense on each edge.
    std::map<AX_ELEMENT*, int> mapTempDir;
    // The expected directions are read from the temporary loop itself, so the table does not
    // depend on which way round it was made.
    for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzTemp, AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        mapTempDir[pzEdge] = Dir(pzUvc);
    }
    // Four distinct edges, one for each side of the bottom face; two uv-curves on one edge would
    // have overwritten each other in the map.
    ASSERT_EQ(4u, mapTempDir.size());
    AX_ELEMENT* pzFront = m_zCube.vFace[2];
    AX_ELEMENT* pzRight = m_zCube.vFace[3];
    AX_ELEMENT* pzTop = m_zCube.vFace[1];
    AX_ELEMENT* pzE0 = m_zCube.vEdge[0]; // bottom-front
    AX_ELEMENT* pzE1 = m_zCube.vEdge[1]; // bottom-right, met first in loop order
    AX_ELEMENT* pzE4 = m_zCube.vEdge[4]; // top-front, not on the loop

    struct Seed {
        AX_ELEMENT* pzUvc;
        int eDir;
    };
    // A seed entry that agrees with the temporary loop, or not.
    auto agree = [&](AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, bool bSame) {
        // Negating the loop's flag gives a seed that disagrees: a flag of 1 becomes -1, and the
        // comparison in the check then fails.
        return Seed{UvcOn(pzEdge, pzFace), bSame ? mapTempDir[pzEdge] : -mapTempDir[pzEdge]};
    };
    // Each row names the region faces, the seed arrays and the expected answer. In the rows with
    // both pzE0 and pzE1 the two seeds contradict each other, and pzE1 wins because the loop meets
    // it first. One row puts them in two arrays with pzE1 in the second, the other in one array
    // with pzE1 last, so the position among the seeds is shown not to matter.
    const struct {
        const char* acCase;
        std::vector<AX_ELEMENT*> vRegion;
        std::vector<std::vector<Seed>> vvSeed;
        bool bSame;
    } aCase[] = {
        {"no region face: no partner decides", {}, {{agree(pzE0, pzFront, false)}}, true},
        {"a partner in no seed array decides nothing", {pzFront}, {{agree(pzE4, pzFront, false)}}, true},
        {"one partner against", {pzFront}, {{agree(pzE0, pzFront, false)}}, false},
        {"one partner along", {pzFront}, {{agree(pzE0, pzFront, true)}}, true},
        {"the first decides against, a later one along",
         {pzFront, pzRight},
         {{agree(pzE0, pzFront, true)}, {agree(pzE1, pzRight, false)}},
         false},
        {"the first decides along, a later one against",
         {pzFront, pzRight},
         {{agree(pzE0, pzFront, false), agree(pzE1, pzRight, true)}},
         true},
        {"a region face off the loop", {pzTop}, {{agree(pzE0, pzFront, false)}}, true},
    };
    for (const auto& c : aCase) {
        st_ElementIdSet setRegion(c.vRegion.begin(), c.vRegion.end());
        std::vector<std::vector<AX_ELEMENT*>> vvUvc;
        std::vector<std::vector<int>> vvDir;
        // The seeds are split into parallel arrays of uv-curves and directions, the layout the
        // check expects.
        for (const std::vector<Seed>& v : c.vvSeed) {
            vvUvc.emplace_back();
            vvDir.emplace_back();
            for (const Seed& z : v) {
                ASSERT_NE(nullptr, z.pzUvc) << c.acCase;
                vvUvc.back().push_back(z.pzUvc);
                vvDir.back().push_back(z.eDir);
            }
        }
        // Pointers into the inner vectors are taken in a second pass, once they are full; a
        // push_back after that could move their storage and leave the pointers dangling.
        std::vector<int> vn;
        std::vector<AX_ELEMENT* const*> vpUvc;
        std::vector<const int*> vpDir;
        for (size_t k = 0; k < vvUvc.size(); ++k) {
            vn.push_back(static_cast<int>(vvUvc[k].size()));
            vpUvc.push_back(vvUvc[k].data());
            vpDir.push_back(vvDir[k].data());
        }
        // Starts as the opposite of the expected answer, so an unwritten result shows up as a
        // failure.
        bool bSame = !c.bSame;
        EXPECT_EQ(0, st_IsSameDirAsSeedFace(pzTemp, setRegion, static_cast<int>(vn.size()), vn.data(), vpUvc.data(),
                                            vpDir.data(), &bSame))
            << c.acCase;
        EXPECT_EQ(c.bSame, bSame) << c.acCase;
    }

    // A failure is reported, not taken for an answer.
    st_ElementIdSet setRegion{pzFront};
    // One seed array that claims one entry while its pointers are null, which is the combination
    // the per-array check must refuse.
    const int nOne = 1;
    AX_ELEMENT* const* apNone = nullptr;
    const int* aeNone = nullptr;
    bool bSame = false;
    EXPECT_TRUE(Fails([&] { return st_IsSameDirAsSeedFace(nullptr, setRegion, 0, nullptr, nullptr, nullptr, &bSame); },
                      "0 != pzTempLoop"));
    EXPECT_TRUE(Fails([&] { return st_IsSameDirAsSeedFace(pzTemp, setRegion, 1, &nOne, &apNone, &aeNone, &bSame); },
                      "anSeedUvc[k] <= 0 || (aapzSeedUvc[k] && aaeSeedDir[k])"));
    // Still the initial value: both calls were refused before anything was written.
    EXPECT_FALSE(bSame);
    // The test had the temporary loop made, so it also deletes it.
    EXPECT_EQ(0, ax_dellop(1, pzTemp));
}

TEST_F(ShellSbrepChecksTest, AnEdgeSVertexIsIdenticalToExactlyItsEdges)
{
    const std::vector<AX_ELEMENT*>& e = m_zCube.vEdge;
    AX_ELEMENT* pzVertexSVertex = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pzVertexSVertex));
    ASSERT_EQ(0, ax_UpdateSVertexBrepByVertex(pzVertexSVertex, m_zCube.vVertex[0]));
    // An SVertex that was created but never given any geometry.
    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pzBare));
    AX_ELEMENT* pzTwo = EdgeSVertex({e[0], e[1]});
    AX_ELEMENT* pzThree = EdgeSVertex({e[0], e[1], e[2]});
    // The last two rows pass an empty edge list. The count alone could match there, so they show
    // that the geometry type is looked at first.
    const struct {
        const char* acCase;
        AX_ELEMENT* pzSVertex;
        std::vector<AX_ELEMENT*> vEdge;
        int bIdentical;
    } aCase[] = {
        {"the same edges in another order", pzTwo, {e[1], e[0]}, 1},
        {"one edge more given", pzTwo, {e[0], e[1], e[2]}, 0},
        {"the SVertex has one edge more", pzThree, {e[0], e[1]}, 0},
        {"as many, one of them other", pzTwo, {e[0], e[2]}, 0},
        {"a vertex SVertex with no edges", pzVertexSVertex, {}, 0},
        {"no geometry", pzBare, {}, 0},
    };
    for (const auto& c : aCase) {
        // Neither 0 nor 1, so it cannot be mistaken for an answer.
        int bIdentical = -1;
        EXPECT_EQ(0, st_CheckSVertexEntityIdenticalTo(c.pzSVertex, static_cast<int>(c.vEdge.size()), c.vEdge.data(),
                                                      &bIdentical))
            << c.acCase;
        EXPECT_EQ(c.bIdentical, bIdentical) << c.acCase;
    }
    int b = 0;
    EXPECT_TRUE(Fails([&] { return st_CheckSVertexEntityIdenticalTo(nullptr, 0, nullptr, &b); }, "0 != pzSVertex"));
    EXPECT_TRUE(Fails([&] { return st_CheckSVertexEntityIdenticalTo(pzTwo, 0, nullptr, nullptr); },
                      "0 != pbIdentical"));
    // Two edges are announced without an array. A null array is acceptable with a count of 0 only.
    EXPECT_TRUE(Fails([&] { return st_CheckSVertexEntityIdenticalTo(pzTwo, 2, nullptr, &b); },
                      "nEdge == 0 || apzEdge"));
}

TEST_F(ShellSbrepChecksTest, TwoSEdgesShareADegenerateSFaceOnlyThroughOneSLoop)
{
    const std::vector<AX_ELEMENT*>& e = m_zCube.vEdge;
    AX_ELEMENT* pzA = NewSharpSEdge(e[0]);
    AX_ELEMENT* pzB = NewSharpSEdge(e[1]);
    AX_ELEMENT* pzC = NewSharpSEdge(e[2]);
    AX_ELEMENT* pzD = NewSharpSEdge(e[3]);
    AX_ELEMENT* pzE = NewSharpSEdge(e[4]);
    AX_ELEMENT* pzF = NewSharpSEdge(e[5]);
    // Each call makes an SFace and an SLoop of its own, so SEdges share an SLoop just when they
    // stand in the same call.
    SLoopOn({m_zCube.vFace[0]}, {pzA, pzB}); // an SFace with a face
    SLoopOn({}, {pzC, pzD});                 // a degenerate SFace
    SLoopOn({}, {pzE});                      // two degenerate SFaces,
    SLoopOn({}, {pzF});                      // one SEdge in each
    // The rows separate the two conditions: pzA and pzB share an SLoop whose SFace has a face,
    // while pzE and pzF both lie on degenerate SFaces but in different SLoops. Only pzC and pzD
    // meet both.
    const struct {
        const char* acCase;
        AX_ELEMENT* pzSEdge0;
        AX_ELEMENT* pzSEdge1;
        int bIsSame;
    } aCase[] = {
        {"an SLoop of an SFace with faces", pzA, pzB, 0},
        {"an SLoop of a degenerate SFace", pzC, pzD, 1},
        {"SLoops of different degenerate SFaces", pzE, pzF, 0},
        {"no SLoop in common", pzA, pzC, 0},
    };
    for (const auto& c : aCase) {
        int bIsSame = -1;
        EXPECT_EQ(0, st_CheckTwoSEdgeParentSameDegeneratedSFace(c.pzSEdge0, c.pzSEdge1, &bIsSame)) << c.acCase;
        EXPECT_EQ(c.bIsSame, bIsSame) << c.acCase;
    }
    int b = 0;
    EXPECT_TRUE(Fails([&] { return st_CheckTwoSEdgeParentSameDegeneratedSFace(nullptr, pzB, &b); },
                      "0 != pzSEdge0"));
    EXPECT_TRUE(Fails([&] { return st_CheckTwoSEdgeParentSameDegeneratedSFace(pzA, nullptr, &b); },
                      "0 != pzSEdge1"));
    EXPECT_TRUE(Fails([&] { return st_CheckTwoSEdgeParentSameDegeneratedSFace(pzA, pzB, nullptr); },
                      "0 != pbIsSameSLoop"));
}

TEST(InchostSLoopTest, ACopyOwnsItsOwnArrays)
{
    // Made-up addresses; the test stores and compares them and does not read through them.
    AX_ELEMENT* apz[2] = {reinterpret_cast<AX_ELEMENT*>(0x10), reinterpret_cast<AX_ELEMENT*>(0x20)};
    vuq::KsbInchostSLoopPtr zOriginal(apz[0]);
    zOriginal.m_vpzUvc = {apz[0], apz[1]};
    zOriginal.m_veUvcDir = {1, -1};
    {
        // The copy is changed and then destroyed at the end of the block, so the comparisons below
        // cover both: neither its edits nor its destruction may reach the original's arrays.
        auto pzCopy = std::make_unique<vuq::KsbInchostSLoopPtr>(zOriginal);
        pzCopy->m_vpzUvc.push_back(apz[1]);
        pzCopy->m_veUvcDir[0] = -1;
    }
    EXPECT_EQ(apz[0], zOriginal.m_pzSLoop);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apz[0], apz[1]}), zOriginal.m_vpzUvc);
    EXPECT_EQ((std::vector<int32_t>{1, -1}), zOriginal.m_veUvcDir);
}

} // namespace
