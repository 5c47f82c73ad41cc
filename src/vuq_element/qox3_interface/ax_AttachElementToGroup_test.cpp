// Moving elements between bodies with the elements they are built from:
// what a detach would take, detaching, attaching to another body; the ids
// stay, the tables follow the lists, and a cube moved whole is a closed
// shell in its new body.
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_env/environment/KevObjectPlugin.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepIdOf;
using axtest::BrepListOf;

// One kind of element with the body list that holds it. The pairing lets a check read a body's
// list and its index table of the same kind side by side.
struct Kind {
    int iType;
    int iListType;
};
// The seven kinds that a move from a volume downward can reach. Attributes have a body list too
// (30) but are not in this table, so checks that loop over it say nothing about them.
const Kind s_azKinds[] = {{AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX}, {AX_TYPE_EDGE, AX_LIST_BODY_EDGE},
                          {AX_TYPE_LOOP, AX_LIST_BODY_LOOP},     {AX_TYPE_TSUR, AX_LIST_BODY_TSUR},
                          {AX_TYPE_FACE, AX_LIST_BODY_FACE},     {AX_TYPE_SHELL, AX_LIST_BODY_SHELL},
                          {AX_TYPE_VOLUME, AX_LIST_BODY_VOLUME}};

// EXPECT rather than ASSERT, because a fatal gtest assertion can only stand in a function
// returning void. For a kind without body list the test is marked failed and 0 comes back.
int BrepListTypeOf(AX_ELEMENT* p)
{
    int iListType = 0;
    EXPECT_EQ(0, ax_GetBodyElementListType(p->m_eTypeSelf, &iListType));
    return iListType;
}

// Null means the element stands in no list of that type; the call must still return 0 then. It
// serves any list type, not only the body's: with AX_LIST_TSUR_FACE it leads from a face to its
// trimmed surface.
AX_ELEMENT* ParentOf(AX_ELEMENT* p, int iListType)
{
    AX_ELEMENT* pParent = nullptr;
    EXPECT_EQ(0, ax_GetParentElement(p, iListType, &pParent));
    return pParent;
}

// Every element of the body's list is found under its id, and the table
// holds as many entries as the list.
::testing::AssertionResult TablesMatchLists(_AX_BODY* pzBody)
{
    for (const Kind& k : s_azKinds) {
        const std::vector<AX_ELEMENT*> v = BrepListOf(pzBody, k.iListType);
        for (AX_ELEMENT* p : v) {
            // Comparing the pointer, and not only the return code, catches two listed elements
            // with the same id: the table can give back just one of them for that id, so the other
            // fails here.
            AX_ELEMENT* pFound = nullptr;
            if (ax_CheckIndexTable(pzBody, k.iType, BrepIdOf(p), &pFound) != 0 || pFound != p)
                return ::testing::AssertionFailure() << "type " << k.iType << ": id " << BrepIdOf(p) << " not found";
        }
        AX_INDEX_TABLE* pzTable = nullptr;
        // The count finds what the lookups cannot, an entry left behind by an element that is
        // gone: with 2 elements listed and 3 entries, both lookups succeed but 3 != 2. Starting at
        // -1 keeps a failed call from passing as the count of an empty list.
        int32_t n = -1;
        if (ax_GetElementIndexTable(pzBody, k.iType, &pzTable) != 0 || ax_GetIndexElementNumber(pzTable, &n) != 0 ||
            n != static_cast<int32_t>(v.size()))
            return ::testing::AssertionFailure() << "type " << k.iType << ": " << n << " entries, " << v.size()
                                                 << " listed";
    }
    return ::testing::AssertionSuccess();
}

// Two bodies in one session, A where the tests build and B where elements go. Both are made anew
// for each test, so ids and counts start afresh.
class GroupTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzA = NewBody();
        m_pzB = NewBody();
    }
    _AX_BODY* m_pzA = nullptr;
    _AX_BODY* m_pzB = nullptr;
    // Collects what is logged during the test. Some return codes must come with a message and
    // others, such as 99 for a foreign parent, without one, so tests look at the log as well as
    // the code.
    QrvErrorLogScope m_zLog;
};

TEST_F(GroupTest, TheListTypesOfTheBodyLists)
{
    const struct {
        int iType;
        int iExpectedRc;
        int iExpectedList;
    } azCases[] = {{AX_TYPE_VERTEX, 0, 8}, {AX_TYPE_EDGE, 0, 9},       {AX_TYPE_TSUR, 0, 10},
                   {AX_TYPE_LOOP, 0, 11},  {AX_TYPE_FACE, 0, 12},      {AX_TYPE_SHELL, 0, 13},
                   {AX_TYPE_VOLUME, 0, 14}, {AX_TYPE_ATTRIBUTE, 0, 30}, {AX_TYPE_TFACE, -1, -5},
                   {AX_TYPE_UVCRV, -1, -5}, {AX_TYPE_BODY, -1, -5},    {255, -1, -5}};
    for (const auto& c : azCases) {
        // -5 is no list type, so finding it again after a refused type proves that the output was
        // left untouched.
        int iList = -5;
        EXPECT_EQ(c.iExpectedRc, ax_GetBodyElementListType(c.iType, &iList)) << c.iType;
        EXPECT_EQ(c.iExpectedList, iList) << c.iType;
    }
    EXPECT_TRUE(m_zLog.HasExact("ax_GetBodyElementListType", "Invalid Element"));
    // A valid element type goes with the null output, so the 1 can only come from the pointer.
    EXPECT_EQ(1, ax_GetBodyElementListType(AX_TYPE_FACE, nullptr));
}

TEST_F(GroupTest, ACubeMovesWholeAndStaysClosed)
{
    axtest::BrepBodyBuilder zBuilder(m_pzA);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    // Taken before the detach, while A's lists can still be walked; afterwards these pointers are
    // the only record of which id each element had.
    std::vector<std::pair<AX_ELEMENT*, int32_t>> vIds;
    for (const Kind& k : s_azKinds)
        for (AX_ELEMENT* p : BrepListOf(m_pzA, k.iListType))
            vIds.emplace_back(p, BrepIdOf(p));

    // Only the volume is named; all else must be reached through its shell, faces, loops and
    // edges.
    ASSERT_EQ(0, ax_DetachElementFromGroup(m_pzA, zCube.vVolume[0]));
    for (const Kind& k : s_azKinds)
        EXPECT_EQ(0, BrepCount(m_pzA, k.iListType)) << k.iType;
    EXPECT_TRUE(TablesMatchLists(m_pzA));

    ASSERT_EQ(0, ax_AttachElementToGroup(m_pzB, zCube.vVolume[0]));
    // Shared elements are reached more than once but must be listed once. The 6 faces lead to 24
    // edge visits for 12 edges, and these to 48 vertex visits for 8 vertices.
    EXPECT_EQ(8, BrepCount(m_pzB, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12, BrepCount(m_pzB, AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, BrepCount(m_pzB, AX_LIST_BODY_LOOP));
    EXPECT_EQ(6, BrepCount(m_pzB, AX_LIST_BODY_TSUR));
    EXPECT_EQ(6, BrepCount(m_pzB, AX_LIST_BODY_FACE));
    EXPECT_EQ(1, BrepCount(m_pzB, AX_LIST_BODY_SHELL));
    EXPECT_EQ(1, BrepCount(m_pzB, AX_LIST_BODY_VOLUME));
    for (const auto& zId : vIds)
        EXPECT_EQ(zId.second, BrepIdOf(zId.first)) << "ids stay";
    EXPECT_TRUE(TablesMatchLists(m_pzB));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzB));
}

// A lone edge out of A (with its vertices), then into B; a second attach
// changes nothing.
TEST_F(GroupTest, AnEdgeWithoutBodyJoinsWithItsVertices)
{
    axtest::BrepBodyBuilder zBuilder(m_pzA);
    AX_ELEMENT* v[2] = {zBuilder.AddVertex({0, 0, 0}), zBuilder.AddVertex({1, 0, 0})};
    AX_ELEMENT* pzEdge = zBuilder.AddLineEdge(v[0], v[1]);
    // With a null source the edge is taken out of whichever body it stands in, here A.
    ASSERT_EQ(0, ax_DetachElementFromGroup(nullptr, pzEdge));
    EXPECT_EQ(nullptr, ParentOf(pzEdge, AX_LIST_BODY_EDGE));
    EXPECT_EQ(nullptr, ParentOf(v[0], AX_LIST_BODY_VERTEX));
    EXPECT_EQ(0, BrepCount(m_pzA, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(TablesMatchLists(m_pzA));

    // The second pass meets the edge and both vertices already in B. Comparing whole lists, not
    // just counts, shows that nothing is added twice and that the start vertex stays ahead of the
    // end vertex.
    for (int iPass = 0; iPass < 2; ++iPass) {
        ASSERT_EQ(0, ax_AttachElementToGroup(m_pzB, pzEdge)) << iPass;
        EXPECT_EQ(BrepListOf(m_pzB, AX_LIST_BODY_EDGE), (std::vector<AX_ELEMENT*>{pzEdge}));
        EXPECT_EQ(BrepListOf(m_pzB, AX_LIST_BODY_VERTEX), (std::vector<AX_ELEMENT*>{v[0], v[1]}));
        // The ids given in A: the only edge has 1, the second vertex 2. Joining B must not number
        // them again.
        EXPECT_EQ(1, BrepIdOf(pzEdge));
        EXPECT_EQ(2, BrepIdOf(v[1]));
        EXPECT_TRUE(TablesMatchLists(m_pzB));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzB, false));
    }
}

TEST_F(GroupTest, AnElementOfAnotherBodyIsLeftAlone)
{
    axtest::BrepBodyBuilder zBuilder(m_pzA);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    // Drops whatever building the cube may have logged, so that the count below covers the refused
    // calls alone.
    m_zLog.Clear();
    // A kind from the top, the middle and near the bottom of the walk: the foreign parent has to
    // stop each before any dependent is touched.
    for (AX_ELEMENT* pzElement : {zCube.vFace[0], zCube.vEdge[0], zCube.vVolume[0]}) {
        EXPECT_EQ(99, ax_AttachElementToGroup(m_pzB, pzElement));
        // Out of A only when A is named, or no body is.
        EXPECT_EQ(99, ax_DetachElementFromGroup(m_pzB, pzElement));
        std::vector<AX_ELEMENT*> v;
        EXPECT_EQ(99, ax_CollectDetacheeElementFromGroup(m_pzB, pzElement, &v));
        EXPECT_TRUE(v.empty());
    }
    EXPECT_EQ(0, m_zLog.Count()) << "a foreign parent is no failure";
    for (const Kind& k : s_azKinds)
        EXPECT_EQ(0, BrepCount(m_pzB, k.iListType));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzA));
}

// The object model keeps a vertex with its edges: an edge that joins B
// takes along the vertices it shares with nothing else, and A's table lets
// them go too.
TEST_F(GroupTest, VerticesFollowTheirEdgeOutOfTheOtherBodysTable)
{
    axtest::BrepBodyBuilder zBuilder(m_pzA);
    AX_ELEMENT* v[2] = {zBuilder.AddVertex({0, 0, 0}), zBuilder.AddVertex({1, 0, 0})};
    AX_ELEMENT* pzEdge = zBuilder.AddLineEdge(v[0], v[1]);
    int fEmpty = 0;
    // The edge is taken out by hand, first from the list and then from the table, because
    // ax_DetachElementFromGroup would take the vertices along. The test needs them still in A,
    // which the assertion on v[0] confirms.
    ASSERT_EQ(0, ax_RemoveFromList(pzEdge, AX_LIST_BODY_EDGE, &fEmpty));
    ASSERT_EQ(0, ax_DeleteElementFromIndexTable(m_pzA, pzEdge));
    ASSERT_EQ(static_cast<AX_ELEMENT*>(m_pzA), ParentOf(v[0], AX_LIST_BODY_VERTEX));
    // 0 and not 99, although the vertices are in A at this point: the edge itself is in no body,
    // and that is what decides.
    ASSERT_EQ(0, ax_AttachElementToGroup(m_pzB, pzEdge));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzB), ParentOf(pzEdge, AX_LIST_BODY_EDGE));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzB), ParentOf(v[0], AX_LIST_BODY_VERTEX));
    EXPECT_EQ(1, BrepIdOf(pzEdge));
    EXPECT_EQ(1, BrepIdOf(v[0]));
    EXPECT_TRUE(TablesMatchLists(m_pzB));
    EXPECT_TRUE(TablesMatchLists(m_pzA));
    AX_ELEMENT* pFound = nullptr;
    // v[0] keeps id 1 in B, so a hit under 1 in A's vertex table would be the entry it left
    // behind.
    EXPECT_NE(0, ax_CheckIndexTable(m_pzA, AX_TYPE_VERTEX, 1, &pFound));
}

TEST_F(GroupTest, AClosedEdgeTakesItsVertexOnce)
{
    axtest::BrepBodyBuilder zBuilder(m_pzA);
    AX_ELEMENT* pzVertex = zBuilder.AddVertex({0, 0, 0});
    // Start and end are the same vertex. It is collected once for this edge, unlike a vertex of
    // two different edges, which comes once for each.
    AX_ELEMENT* pzEdge = zBuilder.AddLineEdge(pzVertex, pzVertex);
    std::vector<AX_ELEMENT*> v;
    ASSERT_EQ(0, ax_CollectDetacheeElementFromGroup(m_pzA, pzEdge, &v));
    EXPECT_EQ(v, (std::vector<AX_ELEMENT*>{pzEdge, pzVertex}));
    ASSERT_EQ(0, ax_DetachElementFromGroup(m_pzA, pzEdge));
    EXPECT_EQ(0, BrepCount(m_pzA, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(0, BrepCount(m_pzA, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(TablesMatchLists(m_pzA));
    ASSERT_EQ(0, ax_AttachElementToGroup(m_pzB, pzEdge));
    EXPECT_EQ(BrepListOf(m_pzB, AX_LIST_BODY_VERTEX), (std::vector<AX_ELEMENT*>{pzVertex}));
}

// Collecting changes nothing; a vertex of two edges comes once per edge.
TEST_F(GroupTest, CollectingAFaceListsWhatADetachWouldTake)
{
    axtest::BrepBodyBuilder zBuilder(m_pzA);
    AX_ELEMENT* v[3];
    // Gives the corners (0,0,0), (1,0,0) and (0,1,0): i == 1 sets x, i == 2 sets y.
    for (int i = 0; i < 3; ++i)
        v[i] = zBuilder.AddVertex({double(i == 1), double(i == 2), 0});
    AX_ELEMENT* e[3];
    // The modulo closes the triangle: e[2] runs from v[2] back to v[0].
    for (int i = 0; i < 3; ++i)
        e[i] = zBuilder.AddLineEdge(v[i], v[(i + 1) % 3]);
    AX_ELEMENT* pzFace = zBuilder.AddPlanarFace(nullptr, {{e[0], 1}, {e[1], 1}, {e[2], 1}});
    const axtest::BrepHandles& h = zBuilder.Handles();
    std::vector<AX_ELEMENT*> vCollected;
    ASSERT_EQ(0, ax_CollectDetacheeElementFromGroup(nullptr, pzFace, &vCollected));
    // Depth first: the face, its loop, each edge followed at once by its start and end vertex, and
    // the trimmed surface last. That makes 1 + 1 + 3 + 6 + 1 = 12 entries, with each of the 3
    // vertices in it twice.
    EXPECT_EQ(vCollected, (std::vector<AX_ELEMENT*>{pzFace, h.vLoop[0], e[0], v[0], v[1], e[1], v[1], v[2], e[2],
                                                    v[2], v[0], h.vTSur[0]}));
    EXPECT_EQ(3, BrepCount(m_pzA, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(1, BrepCount(m_pzA, AX_LIST_BODY_FACE));
    EXPECT_TRUE(TablesMatchLists(m_pzA));

    // The detach takes each of them once, and B takes them back whole.
    ASSERT_EQ(0, ax_DetachElementFromGroup(m_pzA, pzFace));
    for (const Kind& k : s_azKinds)
        EXPECT_EQ(0, BrepCount(m_pzA, k.iListType));
    ASSERT_EQ(0, ax_AttachElementToGroup(m_pzB, pzFace));
    EXPECT_EQ(3, BrepCount(m_pzB, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(3, BrepCount(m_pzB, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(TablesMatchLists(m_pzB));
}

// The shell merge: a face leaves B, its face use moves into A's shell (the
// object model takes the face, its loops and its trimmed surface into A
// under the ids they had, then numbers them anew), then the face is
// attached to A. Each ends with one entry, under its id.
class GroupWithTablePluginTest : public GroupTest {
protected:
    // The plugins are registered on the session, so the base set-up has to come first; the test
    // body then builds its elements with them in place.
    void SetUp() override
    {
        GroupTest::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
    }
};

TEST_F(GroupWithTablePluginTest, AFaceWhoseUseMovedIntoTheBodyIsFiledOnce)
{
    // B's cube is numbered after A's, so that no two elements of A share
    // an id when its faces come over.
    axtest::BrepBodyBuilder zBuilderA(m_pzA);
    const axtest::BrepHandles zCubeA = axtest::AddCube(zBuilderA);
    const axtest::BrepHandles zCubeB = axtest::AddCube(zBuilderA, {2, 0, 0});
    ASSERT_EQ(0, ax_DetachElementFromGroup(m_pzA, zCubeB.vVolume[0]));
    ASSERT_EQ(0, ax_AttachElementToGroup(m_pzB, zCubeB.vVolume[0]));
    ASSERT_TRUE(TablesMatchLists(m_pzA));
    ASSERT_TRUE(TablesMatchLists(m_pzB));
    // One face: a trimmed surface that comes over this way is numbered 0,
    // and two of them would share that id.
    for (int iFace : {3}) {
        AX_ELEMENT* pzFace = zCubeB.vFace[iFace];
        // The face use is found through its parent face, so the test does not rely on face uses
        // and faces having the same order in the builder's handles.
        AX_ELEMENT* pzTFace = nullptr;
        for (AX_ELEMENT* p : zCubeB.vTFace)
            if (ParentOf(p, AX_LIST_FACE_TFACE) == pzFace)
                pzTFace = p;
        ASSERT_NE(nullptr, pzTFace);
        // The parts that come into A with the face use: the face, its trimmed surface and its
        // loops. vOldIds is filled in the same order, so index i means the same element in both.
        std::vector<AX_ELEMENT*> vParts{pzFace, ParentOf(pzFace, AX_LIST_TSUR_FACE)};
        for (AX_ELEMENT* p : BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            vParts.push_back(p);
        std::vector<int32_t> vOldIds;
        for (AX_ELEMENT* p : vParts)
            vOldIds.push_back(BrepIdOf(p));

        ASSERT_EQ(0, ax_DetachElementFromGroup(m_pzB, pzFace)) << iFace;
        int fEmpty = 0;
        // Detaching the face leaves its face use in the shell of B's cube, since a face use has no
        // body list. It must leave that shell before it can join A's.
        ASSERT_EQ(0, ax_RemoveFromList(pzTFace, AX_LIST_SHELL_TFACE, &fEmpty));
        // This already brings the face into A, so the attach that follows meets an element in its
        // own body and has to put the table right rather than append.
        ASSERT_EQ(0, ax_PushBack(pzTFace, zCubeA.vShell[0], AX_LIST_SHELL_TFACE));
        ASSERT_EQ(0, ax_AttachElementToGroup(m_pzA, pzFace)) << iFace;

        for (size_t i = 0; i < vParts.size(); ++i) {
            EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzA), ParentOf(vParts[i], BrepListTypeOf(vParts[i]))) << i;
            AX_ELEMENT* pFound = nullptr;
            // Checked only where the id changed. The old id may by now belong to another element
            // of A, so a hit is allowed as long as it is not this part.
            if (BrepIdOf(vParts[i]) != vOldIds[i] &&
                ax_CheckIndexTable(m_pzA, vParts[i]->m_eTypeSelf, vOldIds[i], &pFound) == 0) {
                EXPECT_NE(vParts[i], pFound) << "no entry under the id it had in B";
            }
        }
        EXPECT_TRUE(TablesMatchLists(m_pzA)) << iFace;
        EXPECT_TRUE(TablesMatchLists(m_pzB)) << iFace;
        // A second attach finds it all in place.
        ASSERT_EQ(0, ax_AttachElementToGroup(m_pzA, pzFace));
        EXPECT_TRUE(TablesMatchLists(m_pzA)) << iFace;
    }
}

TEST_F(GroupTest, AnElementInNoBodyLeadsNowhere)
{
    axtest::BrepBodyBuilder zBuilder(m_pzA);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    int fEmpty = 0;
    // The volume leaves the body; what it is built from stays there.
    ASSERT_EQ(0, ax_RemoveFromList(zCube.vVolume[0], AX_LIST_BODY_VOLUME, &fEmpty));
    std::vector<AX_ELEMENT*> v;
    EXPECT_EQ(0, ax_CollectDetacheeElementFromGroup(nullptr, zCube.vVolume[0], &v));
    // Not even the volume itself is collected: the walk ends at an element without body before
    // going to its dependents.
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(0, ax_DetachElementFromGroup(nullptr, zCube.vVolume[0]));
    EXPECT_EQ(1, BrepCount(m_pzA, AX_LIST_BODY_SHELL));
    EXPECT_EQ(6, BrepCount(m_pzA, AX_LIST_BODY_FACE));
    ASSERT_EQ(0, ax_PushBack(zCube.vVolume[0], m_pzA, AX_LIST_BODY_VOLUME));
}

TEST_F(GroupTest, HandlesOfNoElementOrKindAreRefused)
{
    axtest::BrepBodyBuilder zBuilder(m_pzA);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    std::vector<AX_ELEMENT*> v;
    // pzBody is the target when attaching and the source when detaching or collecting. Uv-curves
    // and face uses are elements without a body list (12); a body or the model is no element at
    // all (11).
    const struct {
        const char* acCase;
        AX_ELEMENT* pzBody;
        AX_ELEMENT* pzElement;
        int iAttach;
        int iDetach;
    } azCases[] = {
        {"null element", m_pzB, nullptr, 0, 0},
        {"a uv-curve", m_pzB, zCube.vUvc[0], 12, 12},
        {"a face use", m_pzB, zCube.vTFace[0], 12, 12},
        {"a body for an element", m_pzB, m_pzA, 11, 11},
        {"the model for an element", m_pzB, m_pzModel, 11, 11},
        {"a face for a body", zCube.vFace[1], zCube.vFace[0], 1, 1},
        {"the model for a body", m_pzModel, zCube.vFace[0], 1, 1},
    };
    for (const auto& c : azCases) {
        EXPECT_EQ(c.iAttach, ax_AttachElementToGroup(c.pzBody, c.pzElement)) << c.acCase;
        EXPECT_EQ(c.iDetach, ax_DetachElementFromGroup(c.pzBody, c.pzElement)) << c.acCase;
        // One collector serves all cases, so the single check after the loop shows that no refused
        // call put anything into it.
        EXPECT_EQ(c.iDetach, ax_CollectDetacheeElementFromGroup(c.pzBody, c.pzElement, &v)) << c.acCase;
    }
    EXPECT_TRUE(v.empty());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzA));
}

} // namespace
