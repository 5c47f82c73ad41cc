// Reference ids: numbered from 1 after a reset, kept once given, found
// again by element type and id in the body.
#include "vuq_element/conversion/ax_HandleReferenceId.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a body with a unit cube and a counter at 0, so expected ids do not depend on
// which tests ran before.
class ReferenceIdTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0);
        ax_ResetReferenceId();
    }
    void TearDown() override
    {
        // The counter outlives the fixture, so it is put back for whatever runs next in the
        // process.
        ax_ResetReferenceId();
        AttributeModelFixture::TearDown();
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
};

// Follows the counter through two elements, a repeated request and a reset.
TEST_F(ReferenceIdTest, IdsCountFromOneAndAreKept)
{
    int32_t iId = 0;
    ASSERT_EQ(0, ax_GetReferenceId(m_zCube.vFace[0], &iId));
    EXPECT_EQ(-1, iId) << "no id yet";
    ASSERT_EQ(0, ax_SetReferenceId(m_zCube.vFace[0], &iId));
    EXPECT_EQ(1, iId);
    ASSERT_EQ(0, ax_SetReferenceId(m_zCube.vEdge[3], &iId));
    EXPECT_EQ(2, iId);
    // An element that has one keeps it and gets no second attribute.
    ASSERT_EQ(0, ax_SetReferenceId(m_zCube.vFace[0], &iId));
    EXPECT_EQ(1, iId);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 30, &n, &apz));
    // Three set calls but two attributes: the repeat on face 0 found id 1 and returned early.
    EXPECT_EQ(2, n);
    void* pv = apz;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetReferenceId(m_zCube.vEdge[3], &iId));
    EXPECT_EQ(2, iId);
    // After a reset a new run counts from 1 again.
    ax_ResetReferenceId();
    // Face 0 still holds id 1 from before the reset, so ids are distinct only among those given
    // out between two resets.
    ASSERT_EQ(0, ax_SetReferenceId(m_zCube.vVertex[0], &iId));
    EXPECT_EQ(1, iId);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetReferenceId(m_zCube.vFace[0], nullptr));
}

// The face gets id 1 and the edge id 2, so each lookup has to pass over or reject the other's
// attribute.
TEST_F(ReferenceIdTest, TheBodyGivesTheElementOfTypeAndId)
{
    int32_t iFace = 0, iEdge = 0;
    ASSERT_EQ(0, ax_SetReferenceId(m_zCube.vFace[2], &iFace));
    ASSERT_EQ(0, ax_SetReferenceId(m_zCube.vEdge[5], &iEdge));
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    AX_ELEMENT* pz = nullptr;
    ASSERT_EQ(0, ax_GetBodyReferredElement(pzBody, AX_TYPE_FACE, iFace, &pz));
    EXPECT_EQ(m_zCube.vFace[2], pz);
    ASSERT_EQ(0, ax_GetBodyReferredElement(pzBody, AX_TYPE_EDGE, iEdge, &pz));
    EXPECT_EQ(m_zCube.vEdge[5], pz);
    // A matching id of another element type is no match.
    ASSERT_EQ(0, ax_GetBodyReferredElement(pzBody, AX_TYPE_EDGE, iFace, &pz));
    // The pointer still held edge 5 from the call before, so null here shows that the search
    // clears its output first.
    EXPECT_EQ(nullptr, pz);
    ASSERT_EQ(0, ax_GetBodyReferredElement(pzBody, AX_TYPE_FACE, 99, &pz));
    EXPECT_EQ(nullptr, pz);
}

// Each case passes the checks that stop the cases before it, so the codes also pin the order of
// the checks.
TEST_F(ReferenceIdTest, AttributesThatAreNoReferenceIdsAreRefused)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* apz[2] = {m_zCube.vFace[0], m_zCube.vFace[1]};
    struct Case {
        const char* acName;
        int iType;
        int nElement;
        const char* acData;
        int iRc;
    };
    // The last case has valid text and fails only because two faces are related to it.
    for (const Case& z : {Case{"another type", 6, 1, "5", 12}, Case{"no data", 30, 1, nullptr, 14},
                          Case{"no number", 30, 1, "five", 15}, Case{"two elements", 30, 2, "5", 22}}) {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttributeWithRelElm(z.iType, z.nElement, apz, &pzAttr)) << z.acName;
        // A null text adds no data string, which leaves the length at zero for the second case.
        if (z.acData != nullptr) {
            const char* aac[1] = {z.acData};
            ASSERT_EQ(0, ax_addatr(pzAttr, 1, aac)) << z.acName;
        }
        AX_ELEMENT* pzElement = nullptr;
        int32_t iId = 0;
        // Both outputs are passed because a null one would skip its check: without the element
        // pointer the last case would return 0.
        EXPECT_EQ(z.iRc, ax_GetReferenceIdFromAttr(pzAttr, &pzElement, &iId)) << z.acName;
    }
}

} // namespace
