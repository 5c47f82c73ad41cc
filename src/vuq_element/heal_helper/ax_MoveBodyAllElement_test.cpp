// Moving all of a body into another: what arrives, the order it can be put
// in, and the source given back whole when a step fails.
#include "vuq_element/heal_helper/ax_MoveBodyAllElement.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

enum : int { kNote = 6 };

const int g_aiList[] = {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE,  AX_LIST_BODY_TSUR,   AX_LIST_BODY_LOOP,
                        AX_LIST_BODY_FACE,   AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME, AX_LIST_BODY_ATTRIBUTE};

// A body's lists: every member by handle and id, in list order.
using BodyLists = std::vector<std::vector<std::pair<AX_ELEMENT*, int32_t>>>;

BodyLists ListsOf(_AX_BODY* pzBody)
{
    BodyLists v;
    for (int iList : g_aiList) {
        v.emplace_back();
        for (AX_ELEMENT* p : BrepListOf(pzBody, iList))
            v.back().emplace_back(p, BrepIdOf(p));
    }
    return v;
}

std::vector<int32_t> IdsOf(_AX_BODY* pzBody, int iList)
{
    std::vector<int32_t> v;
    for (AX_ELEMENT* p : BrepListOf(pzBody, iList))
        v.push_back(BrepIdOf(p));
    return v;
}

class MoveBodyAllElementTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzSource = AddBody(1);
        m_pzDestination = AddBody(2);
    }
    AX_ELEMENT* Attribute(_AX_BODY* pzOwner, int32_t iId, const std::vector<AX_ELEMENT*>& vElement)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iId, kNote, pzOwner, &pzAttr));
        for (AX_ELEMENT* pzElement : vElement)
            EXPECT_EQ(0, ax_ForceToAttachAttribute(pzElement, pzAttr));
        return pzAttr;
    }
    static AX_ELEMENT* Found(_AX_BODY* pzOwner, int iType, int32_t iId)
    {
        AX_ELEMENT* pzFound = nullptr;
        if (ax_CheckIndexTable(pzOwner, iType, iId, &pzFound) != 0)
            return nullptr;
        return pzFound;
    }

    _AX_BODY* m_pzSource = nullptr;
    _AX_BODY* m_pzDestination = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(MoveBodyAllElementTest, EverythingArrivesWithItsIdsAndTheSourceIsLeftEmpty)
{
    axtest::BrepBodyBuilder zSource(m_pzSource);
    const axtest::BrepHandles zCube = axtest::AddCube(zSource, {5, 0, 0});
    AX_ELEMENT* pzLoose = zSource.AddLineEdge(zSource.AddVertex({0, 0, 9}), zSource.AddVertex({1, 0, 9}));
    AX_ELEMENT* pzFaceNote = Attribute(m_pzSource, 7, {zCube.vFace[2]});
    AX_ELEMENT* pzEdgeNote = Attribute(m_pzSource, 3, {pzLoose});
    axtest::BrepBodyBuilder zDestination(m_pzDestination);
    axtest::AddCube(zDestination);
    AX_ELEMENT* pzOwnNote = Attribute(m_pzDestination, 1, {});
    const BodyLists zSourceBefore = ListsOf(m_pzSource);
    const BodyLists zDestinationBefore = ListsOf(m_pzDestination);

    ASSERT_EQ(0, ax_MoveBodyAllElement(m_pzSource, m_pzDestination)) << axtest::ErrorStackText();

    for (const auto& vList : ListsOf(m_pzSource))
        EXPECT_TRUE(vList.empty());
    const BodyLists zAfter = ListsOf(m_pzDestination);
    for (size_t k = 0; k < zAfter.size(); ++k) {
        SCOPED_TRACE(g_aiList[k]);
        // What the destination held stays in front, in its order; every
        // element of the source follows with its id.
        ASSERT_GE(zAfter[k].size(), zDestinationBefore[k].size());
        EXPECT_TRUE(std::equal(zDestinationBefore[k].begin(), zDestinationBefore[k].end(), zAfter[k].begin()));
        auto vMoved = std::vector<std::pair<AX_ELEMENT*, int32_t>>(
            zAfter[k].begin() + static_cast<std::ptrdiff_t>(zDestinationBefore[k].size()), zAfter[k].end());
        auto vExpected = zSourceBefore[k];
        std::sort(vMoved.begin(), vMoved.end());
        std::sort(vExpected.begin(), vExpected.end());
        EXPECT_EQ(vExpected, vMoved);
    }
    // Attributes keep their order and are found by id where they now live.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzOwnNote, pzFaceNote, pzEdgeNote}),
              BrepListOf(m_pzDestination, AX_LIST_BODY_ATTRIBUTE));
    EXPECT_EQ(pzFaceNote, Found(m_pzDestination, AX_TYPE_ATTRIBUTE, 7));
    EXPECT_EQ(pzEdgeNote, Found(m_pzDestination, AX_TYPE_ATTRIBUTE, 3));
    EXPECT_EQ(nullptr, Found(m_pzSource, AX_TYPE_ATTRIBUTE, 7));
    EXPECT_EQ(zCube.vFace[2], Found(m_pzDestination, AX_TYPE_FACE, BrepIdOf(zCube.vFace[2])));
    EXPECT_EQ(nullptr, Found(m_pzSource, AX_TYPE_FACE, BrepIdOf(zCube.vFace[2])));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzDestination, false));
    int nRelated = 0;
    AX_ELEMENT** apzRelated = nullptr;
    ASSERT_EQ(0, ax_GetAttrAllElements(pzFaceNote, &nRelated, &apzRelated));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{zCube.vFace[2]}), std::vector<AX_ELEMENT*>(apzRelated, apzRelated + nRelated));
    void* pv = apzRelated;
    ax_free(&pv);
}

TEST_F(MoveBodyAllElementTest, AnEmptyBodyMovesItsAttributesOnly)
{
    AX_ELEMENT* pzNote = Attribute(m_pzSource, 4, {});
    axtest::BrepBodyBuilder zDestination(m_pzDestination);
    axtest::AddCube(zDestination);
    const BodyLists zBefore = ListsOf(m_pzDestination);

    ASSERT_EQ(0, ax_MoveBodyAllElement2(m_pzSource, m_pzDestination, 1)) << axtest::ErrorStackText();

    BodyLists zExpected = zBefore;
    zExpected.back().emplace_back(pzNote, 4);
    EXPECT_EQ(zExpected, ListsOf(m_pzDestination));
    EXPECT_TRUE(BrepListOf(m_pzSource, AX_LIST_BODY_ATTRIBUTE).empty());
}

TEST_F(MoveBodyAllElementTest, ReorderingSortsEveryListButTheLoops)
{
    // Edges made in the order of ids 5, 2, 9; a cube whose loops are
    // numbered against their list order.
    axtest::BrepBodyBuilder zSource(m_pzSource);
    const axtest::BrepHandles zCube = axtest::AddCube(zSource);
    const int32_t aiEdgeId[] = {5, 2, 9};
    std::vector<AX_ELEMENT*> vLoose;
    for (int32_t iId : aiEdgeId)
        vLoose.push_back(zSource.AddLineEdge(zSource.AddVertex({0, 0, double(iId)}),
                                             zSource.AddVertex({1, 0, double(iId)})));
    // Numbered when the builder is done (it keeps the ids it gave).
    for (size_t i = 0; i < vLoose.size(); ++i)
        ASSERT_EQ(0, ax_setidx(vLoose[i], 100 + aiEdgeId[i]));
    for (size_t i = 0; i < zCube.vLoop.size(); ++i)
        ASSERT_EQ(0, ax_setidx(zCube.vLoop[i], static_cast<int32_t>(50 - i)));
    // And elements of the destination numbered among them.
    axtest::BrepBodyBuilder zDestination(m_pzDestination);
    AX_ELEMENT* pzOwnEdge = zDestination.AddLineEdge(zDestination.AddVertex({9, 9, 9}), zDestination.AddVertex({9, 9, 8}));
    ASSERT_EQ(0, ax_setidx(pzOwnEdge, 104));
    for (AX_ELEMENT* pzVertex : BrepListOf(m_pzDestination, AX_LIST_BODY_VERTEX))
        ASSERT_EQ(0, ax_setidx(pzVertex, 60 - BrepIdOf(pzVertex) * 3));

    ASSERT_EQ(0, ax_MoveBodyAllElement2(m_pzSource, m_pzDestination, 1)) << axtest::ErrorStackText();

    for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_FACE,
                      AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME}) {
        SCOPED_TRACE(iList);
        const std::vector<int32_t> v = IdsOf(m_pzDestination, iList);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    }
    const std::vector<int32_t> vEdge = IdsOf(m_pzDestination, AX_LIST_BODY_EDGE);
    EXPECT_EQ((std::vector<int32_t>{102, 104, 105, 109}), std::vector<int32_t>(vEdge.end() - 4, vEdge.end()));
    EXPECT_EQ(16u, vEdge.size());
    // The loops come as the faces brought them.
    EXPECT_EQ((std::vector<int32_t>{50, 49, 48, 47, 46, 45}), IdsOf(m_pzDestination, AX_LIST_BODY_LOOP));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzDestination, false));
}

TEST_F(MoveBodyAllElementTest, MovingABodyIntoItselfOnlyReorders)
{
    axtest::BrepBodyBuilder zSource(m_pzSource);
    axtest::AddCube(zSource);
    Attribute(m_pzSource, 2, {});
    const BodyLists zBefore = ListsOf(m_pzSource);
    ASSERT_EQ(0, ax_MoveBodyAllElement(m_pzSource, m_pzSource)) << axtest::ErrorStackText();
    EXPECT_EQ(zBefore, ListsOf(m_pzSource));
}

// A step that fails after the source was changed: the source gets every
// element and attribute back, with its ids, in its list order, and the
// destination is as it was.
TEST_F(MoveBodyAllElementTest, AFailedMoveGivesTheSourceBackWhole)
{
    axtest::BrepBodyBuilder zDestination(m_pzDestination);
    const axtest::BrepHandles zOther = axtest::AddCube(zDestination, {0, 0, 4});
    const BodyLists zDestinationBefore = ListsOf(m_pzDestination);

    axtest::BrepBodyBuilder zSource(m_pzSource);
    const axtest::BrepHandles zCube = axtest::AddCube(zSource);
    Attribute(m_pzSource, 1, {zCube.vFace[0]});
    Attribute(m_pzSource, 2, {});

    const struct {
        const char* acName;
        std::function<_AX_BODY*()> fnTarget;
        int iExpected;
    } azCase[] = {
        {"NullDestination", [] { return static_cast<_AX_BODY*>(nullptr); }, AX_MOVE_BODY_RC_ATTACH},
        // Everything has left the source when the first attach fails.
        {"AttachFailsOnADestinationThatIsNoBody",
         [&] { return reinterpret_cast<_AX_BODY*>(zOther.vFace[0]); }, AX_MOVE_BODY_RC_ATTACH},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzTarget = c.fnTarget();
        const BodyLists zBefore = ListsOf(m_pzSource);

        EXPECT_EQ(c.iExpected, ax_MoveBodyAllElement2(m_pzSource, pzTarget, 1));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzSource));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_MoveBodyAllElement2", "")) << axtest::ErrorStackText();

        EXPECT_EQ(zBefore, ListsOf(m_pzSource));
        EXPECT_EQ(zDestinationBefore, ListsOf(m_pzDestination));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzDestination, true));
        EXPECT_EQ(zCube.vFace[0], Found(m_pzSource, AX_TYPE_FACE, BrepIdOf(zCube.vFace[0])));
        for (const auto& vList : zBefore)
            for (const auto& zMember : vList)
                EXPECT_EQ(zMember.first, Found(m_pzSource, zMember.first->m_eTypeSelf, zMember.second))
                    << "id " << zMember.second << " is found in the source again";
        erClear();
    }
}

} // namespace
