// Renumbering bodies: ids run per kind through the bodies in model order,
// the index tables know each element under its new id and nothing else,
// the topology is untouched, and the current body and the user-interrupt
// callback are as they were.
#include "vuq_element/qox3_interface/ax_SetSequentialId.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepIdOf;
using axtest::BrepListOf;

std::vector<int32_t> IdsOf(const std::vector<AX_ELEMENT*>& v)
{
    std::vector<int32_t> vi;
    for (AX_ELEMENT* p : v)
        vi.push_back(BrepIdOf(p));
    return vi;
}

// Every element of the body's list is found under its id, and the table
// holds as many entries as the list.
::testing::AssertionResult TableMatchesList(_AX_BODY* pzBody, int iType, int iListType)
{
    const std::vector<AX_ELEMENT*> v = BrepListOf(pzBody, iListType);
    for (AX_ELEMENT* p : v) {
        AX_ELEMENT* pFound = nullptr;
        if (ax_CheckIndexTable(pzBody, iType, BrepIdOf(p), &pFound) != 0 || pFound != p)
            return ::testing::AssertionFailure() << "type " << iType << ": id " << BrepIdOf(p) << " finds another";
    }
    AX_INDEX_TABLE* pzTable = nullptr;
    int32_t n = -1;
    if (ax_GetElementIndexTable(pzBody, iType, &pzTable) != 0 || ax_GetIndexElementNumber(pzTable, &n) != 0)
        return ::testing::AssertionFailure() << "type " << iType << ": no table";
    if (n != static_cast<int32_t>(v.size()))
        return ::testing::AssertionFailure() << "type " << iType << ": " << n << " entries, " << v.size() << " listed";
    return ::testing::AssertionSuccess();
}

struct Kind {
    int iType;
    int iListType;
};
const Kind s_azKinds[] = {{AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX}, {AX_TYPE_EDGE, AX_LIST_BODY_EDGE},
                          {AX_TYPE_LOOP, AX_LIST_BODY_LOOP},     {AX_TYPE_TSUR, AX_LIST_BODY_TSUR},
                          {AX_TYPE_FACE, AX_LIST_BODY_FACE},     {AX_TYPE_SHELL, AX_LIST_BODY_SHELL},
                          {AX_TYPE_VOLUME, AX_LIST_BODY_VOLUME}};

std::vector<int32_t> Range(int32_t iFrom, int32_t iTo)
{
    std::vector<int32_t> v;
    for (int32_t i = iFrom; i <= iTo; ++i)
        v.push_back(i);
    return v;
}

int s_nInterruptCalls = 0;
int AskToStop()
{
    ++s_nInterruptCalls;
    return 1;
}

class SequentialIdTest : public axtest::BrepBodyFixture {
protected:
    // A body of n vertices whose ids are scrambled: 90, 80, ...
    _AX_BODY* BodyOfVertices(int n)
    {
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        for (int i = 0; i < n; ++i)
            zBuilder.AddVertex({double(i), 0, 0});
        int32_t iId = 90;
        for (AX_ELEMENT* p : BrepListOf(pzBody, AX_LIST_BODY_VERTEX)) {
            EXPECT_EQ(0, ax_setidx(p, iId));
            iId -= 10;
        }
        return pzBody;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(SequentialIdTest, VerticesRunOnThroughTheBodiesAndFromOneInABody)
{
    _AX_BODY* pzFirst = BodyOfVertices(3);
    _AX_BODY* pzSecond = BodyOfVertices(2);
    ASSERT_EQ(0, ax_SetSequentialId());
    EXPECT_EQ(IdsOf(BrepListOf(pzFirst, AX_LIST_BODY_VERTEX)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(IdsOf(BrepListOf(pzSecond, AX_LIST_BODY_VERTEX)), (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(TableMatchesList(pzFirst, AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(TableMatchesList(pzSecond, AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX));
    AX_ELEMENT* pFound = nullptr;
    EXPECT_NE(0, ax_CheckIndexTable(pzFirst, AX_TYPE_VERTEX, 90, &pFound)) << "the old id is gone";

    ASSERT_EQ(0, ax_SetSequentialIdInBody(pzSecond));
    EXPECT_EQ(IdsOf(BrepListOf(pzSecond, AX_LIST_BODY_VERTEX)), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(TableMatchesList(pzSecond, AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(IdsOf(BrepListOf(pzFirst, AX_LIST_BODY_VERTEX)), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(SequentialIdTest, EveryKindOfTwoCubesIsNumberedAndTheShellsStayClosed)
{
    _AX_BODY* apzBody[2] = {NewBody(), NewBody()};
    for (_AX_BODY* pzBody : apzBody) {
        axtest::BrepBodyBuilder zBuilder(pzBody);
        axtest::AddCube(zBuilder);
        // Ids as a merge leaves them: all the same.
        for (const Kind& k : s_azKinds)
            for (AX_ELEMENT* p : BrepListOf(pzBody, k.iListType))
                ASSERT_EQ(0, ax_setidx(p, 7));
    }
    ASSERT_EQ(0, ax_SetSequentialId());
    for (const Kind& k : s_azKinds) {
        const int n = BrepCount(apzBody[0], k.iListType);
        EXPECT_EQ(IdsOf(BrepListOf(apzBody[0], k.iListType)), Range(1, n)) << k.iType;
        EXPECT_EQ(IdsOf(BrepListOf(apzBody[1], k.iListType)), Range(n + 1, 2 * n)) << k.iType;
        for (_AX_BODY* pzBody : apzBody)
            EXPECT_TRUE(TableMatchesList(pzBody, k.iType, k.iListType));
    }
    for (_AX_BODY* pzBody : apzBody)
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));

    ASSERT_EQ(0, ax_SetSequentialIdInBody(apzBody[1]));
    for (const Kind& k : s_azKinds) {
        EXPECT_EQ(IdsOf(BrepListOf(apzBody[1], k.iListType)), Range(1, BrepCount(apzBody[1], k.iListType)));
        EXPECT_TRUE(TableMatchesList(apzBody[1], k.iType, k.iListType));
    }
    EXPECT_TRUE(axtest::CheckClosedShell(apzBody[1]));
}

TEST_F(SequentialIdTest, AStaleTableEntryDoesNotSurvive)
{
    _AX_BODY* pzBody = BodyOfVertices(2);
    // An element the table knows but the body no longer lists.
    axtest::BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pGone = zBuilder.AddVertex({5, 5, 5});
    int fEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pGone, AX_LIST_BODY_VERTEX, &fEmpty));
    AX_ELEMENT* pFound = nullptr;
    ASSERT_EQ(0, ax_CheckIndexTable(pzBody, AX_TYPE_VERTEX, BrepIdOf(pGone), &pFound));
    ASSERT_EQ(0, ax_SetSequentialIdInBody(pzBody));
    EXPECT_TRUE(TableMatchesList(pzBody, AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX));
    EXPECT_NE(0, ax_CheckIndexTable(pzBody, AX_TYPE_VERTEX, 3, &pFound));
    ax_UnlockElementForListInterface(pGone, pzBody, AX_LIST_BODY_VERTEX);
}

// The body's renumbering hands its table to the id change; the change ends
// as the one that looks the owner up: an element the table knew is found
// under its new id, one it did not know stays out.
TEST_F(SequentialIdTest, AnIdChangeGivenTheTableEndsAsOneThatLooksItUp)
{
    struct Outcome {
        std::vector<int32_t> viIds;
        std::vector<bool> vbFound;
    };
    auto fnRun = [&](bool bGivenTable) {
        _AX_BODY* pzBody = BodyOfVertices(3);
        const std::vector<AX_ELEMENT*> v = BrepListOf(pzBody, AX_LIST_BODY_VERTEX);
        AX_INDEX_TABLE* pzTable = nullptr;
        EXPECT_EQ(0, ax_GetElementIndexTable(pzBody, AX_TYPE_VERTEX, &pzTable));
        EXPECT_EQ(0, ax_DeleteElementEntryFromIndexTable2(pzTable, BrepIdOf(v[1]), v[1]));
        for (size_t i = 0; i < v.size(); ++i) {
            const int32_t iId = static_cast<int32_t>(i) + 1;
            EXPECT_EQ(0, bGivenTable ? ax_setidxInTable(v[i], pzTable, iId) : ax_setidx(v[i], iId));
        }
        Outcome z;
        z.viIds = IdsOf(v);
        for (AX_ELEMENT* p : v) {
            AX_ELEMENT* pFound = nullptr;
            z.vbFound.push_back(ax_CheckIndexTable(pzBody, AX_TYPE_VERTEX, BrepIdOf(p), &pFound) == 0 && pFound == p);
        }
        return z;
    };
    const Outcome zLooked = fnRun(false);
    const Outcome zGiven = fnRun(true);
    EXPECT_EQ(Range(1, 3), zLooked.viIds);
    EXPECT_EQ((std::vector<bool>{true, false, true}), zLooked.vbFound);
    EXPECT_EQ(zLooked.viIds, zGiven.viIds);
    EXPECT_EQ(zLooked.vbFound, zGiven.vbFound);

    // No table: only the id changes. No element: refused as ax_setidx does.
    _AX_BODY* pzBody = BodyOfVertices(1);
    AX_ELEMENT* p = BrepListOf(pzBody, AX_LIST_BODY_VERTEX)[0];
    EXPECT_EQ(0, ax_setidxInTable(p, nullptr, 7));
    EXPECT_EQ(7, BrepIdOf(p));
    EXPECT_EQ(1, ax_setidxInTable(nullptr, nullptr, 7));
}

TEST_F(SequentialIdTest, TheCurrentBodyAndTheInterruptCallbackAreAsTheyWere)
{
    _AX_BODY* pzFirst = BodyOfVertices(3);
    _AX_BODY* pzSecond = BodyOfVertices(2);
    ASSERT_EQ(0, ax_SetCurrentBody(pzFirst));
    s_nInterruptCalls = 0;
    ax_SetInterruptCallback(AskToStop);
    // A stop request would leave the second body's ids clashing with the
    // first's: the renumbering runs to its end.
    EXPECT_EQ(0, ax_SetSequentialId());
    EXPECT_EQ(0, ax_SetSequentialIdToAttributes());
    EXPECT_EQ(0, s_nInterruptCalls);
    EXPECT_EQ(AskToStop, ax_SetInterruptCallback(nullptr));
    EXPECT_EQ(IdsOf(BrepListOf(pzSecond, AX_LIST_BODY_VERTEX)), (std::vector<int32_t>{4, 5}));
    _AX_BODY* pzNow = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzNow));
    EXPECT_EQ(pzFirst, pzNow);
}

TEST_F(SequentialIdTest, FaceUsesOfAShellTakeTheRunningCounter)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    int32_t iCounter = 10;
    ASSERT_EQ(0, ax_SetSequentialIdToTFaceInShell(zCube.vShell[0], &iCounter));
    EXPECT_EQ(IdsOf(BrepListOf(zCube.vShell[0], AX_LIST_SHELL_TFACE)), Range(10, 15));
    EXPECT_EQ(16, iCounter);
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
}

TEST_F(SequentialIdTest, BadHandlesAreRefused)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    AX_ELEMENT* pzShell = zCube.vShell[0];
    int32_t iCounter = 1;
    const struct {
        const char* acCase;
        AX_ELEMENT* pzShell;
        int32_t* piCounter;
    } azTFaceCases[] = {
        {"null shell", nullptr, &iCounter},
        {"a face for a shell", zCube.vFace[0], &iCounter},
        {"null counter", pzShell, nullptr},
    };
    for (const auto& c : azTFaceCases)
        EXPECT_EQ(1, ax_SetSequentialIdToTFaceInShell(c.pzShell, c.piCounter)) << c.acCase;
    EXPECT_EQ(1, iCounter);

    const struct {
        const char* acCase;
        AX_ELEMENT* pzBody;
    } azBodyCases[] = {{"null body", nullptr}, {"a shell for a body", pzShell}, {"the model", m_pzModel}};
    for (const auto& c : azBodyCases)
        EXPECT_EQ(99, ax_SetSequentialIdInBody(c.pzBody)) << c.acCase;
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));

    axtest::BrepDeletedHandle zDeleted(pzShell);
    EXPECT_EQ(1, ax_SetSequentialIdToTFaceInShell(zDeleted.Get(), &iCounter)) << "a deleted shell";
}

class SequentialAttributeIdTest : public attrtest::AttributeModelFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(SequentialAttributeIdTest, AttributesOfTheBodiesRunOnAndTheModelsKeepTheirs)
{
    _AX_BODY* pzFirst = AddBody(1);
    _AX_BODY* pzSecond = AddBody(2);
    AX_ELEMENT* apzAttr[4] = {};
    ASSERT_EQ(0, ax_CreateAttribute(40, 6, pzFirst, &apzAttr[0]));
    ASSERT_EQ(0, ax_CreateAttribute(30, 6, pzFirst, &apzAttr[1]));
    ASSERT_EQ(0, ax_CreateAttribute(40, 6, pzSecond, &apzAttr[2]));
    ASSERT_EQ(0, ax_CreateAttribute(55, 6, m_pzModel, &apzAttr[3]));
    ASSERT_EQ(0, ax_SetSequentialIdToAttributes());
    EXPECT_EQ(IdsOf(BrepListOf(pzFirst, AX_LIST_BODY_ATTRIBUTE)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(IdsOf(BrepListOf(pzSecond, AX_LIST_BODY_ATTRIBUTE)), (std::vector<int32_t>{3}));
    EXPECT_EQ(55, BrepIdOf(apzAttr[3]));
    EXPECT_TRUE(TableMatchesList(pzFirst, AX_TYPE_ATTRIBUTE, AX_LIST_BODY_ATTRIBUTE));
    EXPECT_TRUE(TableMatchesList(pzSecond, AX_TYPE_ATTRIBUTE, AX_LIST_BODY_ATTRIBUTE));
}

} // namespace
