// Attributes that follow moved elements into their new body, and the sweep
// of the attributes that no longer belong in a body.
#include "vuq_element/qox3_interface/ax_MoveAttributeToBody.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "mox_model/object/KxmAttribute.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

enum : int { kNote = 6, kDependentType = 17, kIndependentType = 2 };

class MoveAttributeTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzA = AddBody(1);
        m_pzB = AddBody(2);
        axtest::BrepBodyBuilder zA(m_pzA);
        m_zCubeA = axtest::AddCube(zA);
        axtest::BrepBodyBuilder zB(m_pzB);
        m_zCubeB = axtest::AddCube(zB);
    }
    // An attribute of the owner with the id and type, related to each
    // element.
    AX_ELEMENT* Attribute(AX_ELEMENT* pzOwner, int32_t iId, int iType, const std::vector<AX_ELEMENT*>& vElement)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iId, iType, pzOwner, &pzAttr));
        for (AX_ELEMENT* pzElement : vElement)
            EXPECT_EQ(0, ax_ForceToAttachAttribute(pzElement, pzAttr));
        return pzAttr;
    }
    AX_ELEMENT* OwnerOf(AX_ELEMENT* pzAttr)
    {
        AX_ELEMENT* pzOwner = nullptr;
        EXPECT_EQ(0, ax_GetAttrOwner(pzAttr, nullptr, &pzOwner));
        return pzOwner;
    }
    AX_ELEMENT* Found(AX_ELEMENT* pzOwner, int32_t iId)
    {
        AX_ELEMENT* pzFound = nullptr;
        if (ax_CheckIndexTable(pzOwner, AX_TYPE_ATTRIBUTE, iId, &pzFound) != 0)
            return nullptr;
        return pzFound;
    }

    _AX_BODY* m_pzA = nullptr;
    _AX_BODY* m_pzB = nullptr;
    axtest::BrepHandles m_zCubeA, m_zCubeB;
    QrvErrorLogScope m_zLog;
};

TEST_F(MoveAttributeTest, TheCommonBodyOfTheRelatedElements)
{
    AX_ELEMENT* pzInA = Attribute(m_pzA, 1, kNote, {m_zCubeA.vFace[0], m_zCubeA.vEdge[0]});
    AX_ELEMENT* pzInBoth = Attribute(m_pzA, 2, kNote, {m_zCubeA.vFace[0], m_zCubeB.vFace[0]});
    AX_ELEMENT* pzOnBody = Attribute(m_pzA, 3, kNote, {m_zCubeA.vFace[0], m_pzA});
    AX_ELEMENT* pzAlone = Attribute(m_pzA, 4, kNote, {});
    const struct {
        const char* acCase;
        AX_ELEMENT* pzAttr;
        _AX_BODY* pzExpected;
        int bRelated;
    } azCases[] = {
        {"elements of A", pzInA, m_pzA, 1},
        {"elements of A and B", pzInBoth, nullptr, 1},
        {"related to a body", pzOnBody, nullptr, 1},
        {"related to nothing", pzAlone, nullptr, 0},
    };
    for (const auto& c : azCases) {
        _AX_BODY* pzBody = m_pzB;
        int bRelated = -1;
        EXPECT_EQ(0, ax_GetAttributeCommonBody(c.pzAttr, &pzBody, &bRelated)) << c.acCase;
        EXPECT_EQ(c.pzExpected, pzBody) << c.acCase;
        EXPECT_EQ(c.bRelated, bRelated) << c.acCase;
    }
    _AX_BODY* pzBody = nullptr;
    EXPECT_EQ(1, ax_GetAttributeCommonBody(pzInA, nullptr, nullptr));
    EXPECT_EQ(1, ax_GetAttributeCommonBody(nullptr, &pzBody, nullptr));
    EXPECT_EQ(1, ax_GetAttributeCommonBody(m_zCubeA.vFace[0], &pzBody, nullptr)) << "a face is no attribute";
}

// The cube of A goes to B whole; its attributes follow it, ids and all.
TEST_F(MoveAttributeTest, AttributesFollowAMovedVolume)
{
    AX_ELEMENT* pzOnFace = Attribute(m_pzA, 11, kNote, {m_zCubeA.vFace[2]});
    AX_ELEMENT* pzOnVertex = Attribute(m_pzA, 12, kDependentType, {m_zCubeA.vVertex[3]});
    AX_ELEMENT* pzOnLoopAndEdge = Attribute(m_pzA, 13, kNote, {m_zCubeA.vLoop[1], m_zCubeA.vEdge[5]});
    AX_ELEMENT* pzOfModel = Attribute(m_pzModel, 14, kNote, {m_zCubeA.vTSur[4]});
    AX_ELEMENT* pzStays = Attribute(m_pzA, 15, kNote, {m_pzA});

    ASSERT_EQ(0, ax_DetachElementFromGroup(m_pzA, m_zCubeA.vVolume[0]));
    ASSERT_EQ(0, ax_AttachElementToGroup(m_pzB, m_zCubeA.vVolume[0]));
    ASSERT_EQ(0, ax_MoveBodyAttributeByElement(m_zCubeA.vVolume[0], m_pzB));
    const std::pair<AX_ELEMENT*, int32_t> azMoved[] = {
        {pzOnFace, 11}, {pzOnVertex, 12}, {pzOnLoopAndEdge, 13}, {pzOfModel, 14}};
    for (const auto& zMoved : azMoved) {
        const int32_t iId = zMoved.second;
        EXPECT_EQ(iId, BrepIdOf(zMoved.first));
        EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzB), OwnerOf(zMoved.first)) << iId;
        EXPECT_EQ(zMoved.first, Found(m_pzB, iId)) << iId;
        EXPECT_EQ(nullptr, Found(m_pzA, iId)) << iId;
    }
    EXPECT_EQ(nullptr, Found(m_pzModel, 14));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzA), OwnerOf(pzStays));
    EXPECT_EQ(BrepListOf(m_pzA, AX_LIST_BODY_ATTRIBUTE), (std::vector<AX_ELEMENT*>{pzStays}));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzB));
}

TEST_F(MoveAttributeTest, AnAttributeMovesOnlyIntoItsCommonBody)
{
    AX_ELEMENT* pzInBoth = Attribute(m_pzA, 1, kNote, {m_zCubeA.vFace[0], m_zCubeB.vFace[0]});
    AX_ELEMENT* pzInB = Attribute(m_pzA, 2, kNote, {m_zCubeB.vFace[0]});
    AX_ELEMENT* pzInA = Attribute(m_pzA, 3, kNote, {m_zCubeA.vFace[0]});
    const struct {
        const char* acCase;
        AX_ELEMENT* pzAttr;
        AX_ELEMENT* pzBody;
        int iStatus;
        AX_ELEMENT* pzOwner;
    } azCases[] = {
        {"elements in two bodies", pzInBoth, nullptr, 1, m_pzA},
        {"another body than the common one", pzInB, m_pzA, 2, m_pzA},
        {"in place", pzInA, m_pzA, 0, m_pzA},
        {"into the common body", pzInB, m_pzB, 0, m_pzB},
    };
    for (const auto& c : azCases) {
        int iStatus = -5;
        EXPECT_EQ(0, ax_MoveAttributeToBody(c.pzAttr, c.pzBody, &iStatus)) << c.acCase;
        EXPECT_EQ(c.iStatus, iStatus) << c.acCase;
        EXPECT_EQ(c.pzOwner, OwnerOf(c.pzAttr)) << c.acCase;
    }
    EXPECT_EQ(pzInB, Found(m_pzB, 2));
    EXPECT_EQ(nullptr, Found(m_pzA, 2));

    int iStatus = 0;
    EXPECT_EQ(1, ax_MoveAttributeToBody(nullptr, m_pzB, &iStatus));
    EXPECT_EQ(-1, iStatus);
    EXPECT_EQ(1, ax_MoveAttributeToBody(m_zCubeA.vFace[0], m_pzB, &iStatus)) << "a face is no attribute";
    EXPECT_EQ(1, ax_MoveAttributeToBody(pzInA, m_zCubeA.vFace[0], &iStatus)) << "a face is no body";
    EXPECT_EQ(2, ax_MoveBodyAttributeByElement(m_zCubeA.vFace[0], nullptr));
    EXPECT_EQ(2, ax_MoveBodyAttributeByElement(m_zCubeA.vFace[0], m_zCubeB.vFace[0]));
    EXPECT_EQ(0, ax_MoveBodyAttributeByElement(nullptr, m_pzB));
}

TEST_F(MoveAttributeTest, TheSweepDeletesOnlyWhatDoesNotBelong)
{
    AX_ELEMENT* pzInA = Attribute(m_pzA, 1, kNote, {m_zCubeA.vFace[0], m_zCubeA.vEdge[0]});
    Attribute(m_pzA, 2, kNote, {m_zCubeB.vFace[0]});
    Attribute(m_pzA, 3, kNote, {m_zCubeA.vFace[0], m_zCubeB.vFace[0]});
    AX_ELEMENT* pzOnOwnBody = Attribute(m_pzA, 4, kNote, {m_pzA});
    AX_ELEMENT* pzOnOwnBodyAndFace = Attribute(m_pzA, 5, kNote, {m_pzA, m_zCubeA.vFace[1]});
    Attribute(m_pzA, 6, kNote, {m_pzB});
    AX_ELEMENT* pzAloneIndependent = Attribute(m_pzA, 7, kIndependentType, {});
    Attribute(m_pzA, 8, kDependentType, {});
    AX_ELEMENT* pzInB = Attribute(m_pzB, 9, kNote, {m_zCubeA.vFace[0]});

    ASSERT_EQ(0, ax_DeleteIllegalBodyAttributeInBody(m_pzA));
    EXPECT_EQ(BrepListOf(m_pzA, AX_LIST_BODY_ATTRIBUTE),
              (std::vector<AX_ELEMENT*>{pzInA, pzOnOwnBody, pzOnOwnBodyAndFace, pzAloneIndependent}));
    for (int32_t iGone : {2, 3, 6, 8})
        EXPECT_EQ(nullptr, Found(m_pzA, iGone)) << iGone;
    EXPECT_EQ(BrepListOf(m_pzB, AX_LIST_BODY_ATTRIBUTE), (std::vector<AX_ELEMENT*>{pzInB})) << "B is not swept";
}

// Deleting a stray takes along the attribute that depends on it, which the
// sweep meets later in its table: it must pass it over.
TEST_F(MoveAttributeTest, TheSweepPassesOverAnAttributeDeletedWithAnother)
{
    AX_ELEMENT* pzStray = Attribute(m_pzA, 1, kNote, {m_zCubeB.vFace[0]});
    Attribute(m_pzA, 2, kDependentType, {pzStray});
    AX_ELEMENT* pzKept = Attribute(m_pzA, 3, kNote, {m_zCubeA.vFace[0]});
    ASSERT_EQ(0, ax_DeleteIllegalBodyAttributeInBody(m_pzA));
    EXPECT_EQ(BrepListOf(m_pzA, AX_LIST_BODY_ATTRIBUTE), (std::vector<AX_ELEMENT*>{pzKept}));
}

TEST_F(MoveAttributeTest, TheSweepNeedsABody)
{
    EXPECT_EQ(99, ax_DeleteIllegalBodyAttributeInBody(nullptr));
    EXPECT_EQ(99, ax_DeleteIllegalBodyAttributeInBody(m_zCubeA.vFace[0]));
    EXPECT_EQ(99, ax_DeleteIllegalBodyAttributeInBody(m_pzModel));
    EXPECT_TRUE(m_zLog.Raised("pzBody != 0"));
}

} // namespace
