// Clearing a box built by the kernel's creators with its S-brep: no mark or
// id is left, and an emptied body keeps its shells.
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "testing/ErrorLogScope.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"

#include <gtest/gtest.h>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

// The result can be null, so the helpers below test it before touching a property.
mox::KxmSmartPtr<mox::KxmElement> st_Element(AX_ELEMENT* pz)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(pz);
}

// The approximation id as the building steps leave it.
void st_SetId(AX_ELEMENT* pz, int32_t iId)
{
    const mox::KxmSmartPtr<mox::KxmElement> p = st_Element(pz);
    // A failed ASSERT leaves only this helper, not the test that called it, so a test has to check
    // for itself that an id was set.
    ASSERT_FALSE(p.IsNull());
    p->SetIntegerProperty(mox::KxmPropertyKey(KspACKey::EdgeIdInApxBody), iId);
}

// Tells only whether the property exists; its value is not compared. An element without a model
// counterpart also gives false.
bool st_HasId(AX_ELEMENT* pz)
{
    int32_t i = 0;
    const mox::KxmSmartPtr<mox::KxmElement> p = st_Element(pz);
    return !p.IsNull() && p->GetIntegerProperty(mox::KxmPropertyKey(KspACKey::EdgeIdInApxBody), &i);
}

class ClearingTest : public steptest::StepFixture {
protected:
    // To be called first in each test, since the other helpers read m_zBox. Without bSbrep no
    // S-brep is built for the box.
    void Build(bool bSbrep)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        if (bSbrep)
            steptest::BuildSbrep(m_zBox);
    }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failed query that wrote nothing, the count is still 0.
    std::vector<AX_ELEMENT*> SEdges()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSEdge(BodyElement(m_zBox), &n, &apz));
        return TakeArray(n, apz);
    }
    std::vector<AX_ELEMENT*> STEdges(AX_ELEMENT* pzSEdge)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &n, &apz));
        return TakeArray(n, apz);
    }
    std::vector<AX_ELEMENT*> SFaces()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSFace(BodyElement(m_zBox), &n, &apz));
        return TakeArray(n, apz);
    }
    // Reads the body's list afresh on each call and so shows deletions, whereas the vectors in
    // m_zBox keep the old pointers.
    size_t Count(int iList) { return axtest::BrepListOf(m_zBox.pzBody, iList).size(); }
    steptest::PlainBox m_zBox;
};

// Ids on every second element of each kind: all go, the others are passed
// over without a record.
TEST_F(ClearingTest, StoredIdsLeaveEveryKindOfElement)
{
    Build(true);
    std::vector<AX_ELEMENT*> vAll;
    // Each S-edge is followed by its own ST-edges, so vAll[0] is an S-edge.
    for (AX_ELEMENT* pzSEdge : SEdges()) {
        vAll.push_back(pzSEdge);
        for (AX_ELEMENT* pzSTEdge : STEdges(pzSEdge))
            vAll.push_back(pzSTEdge);
    }
    const std::vector<AX_ELEMENT*> vSFace = SFaces();
    // The plain box has 12 edges and 6 faces, and its S-brep is expected to match them one to one.
    ASSERT_EQ(12u, SEdges().size());
    ASSERT_EQ(6u, vSFace.size());
    vAll.insert(vAll.end(), vSFace.begin(), vSFace.end());
    vAll.insert(vAll.end(), m_zBox.vFace.begin(), m_zBox.vFace.end());
    // S-edges, S-faces and faces alone make 24, so only ST-edges can take the list above that.
    ASSERT_GT(vAll.size(), 12u + 6u + 6u) << "the S-edges have ST-edges";
    // Indices 0, 2, 4 get the ids 1, 3, 5; adding one keeps 0 from being used as an id.
    for (size_t i = 0; i < vAll.size(); i += 2)
        st_SetId(vAll[i], static_cast<int32_t>(i + 1));
    // Proves that st_HasId can answer true; otherwise the checks after the clearing would pass
    // even if no id had been set.
    ASSERT_TRUE(st_HasId(vAll[0]));

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_ClearStoredEntityIdInSBrepAll(BodyElement(m_zBox)));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    for (AX_ELEMENT* pz : vAll)
        EXPECT_FALSE(st_HasId(pz));
}

// Without S-brep the faces still lose their ids.
TEST_F(ClearingTest, FacesLoseIdsWithoutSbrep)
{
    Build(false);
    for (AX_ELEMENT* pzFace : m_zBox.vFace)
        st_SetId(pzFace, 5);
    QrvErrorLogScope zLog;
    // The S-edge and S-face queries have to succeed here with nothing to give, since a failure in
    // either would end in 99 before the faces are reached.
    ASSERT_EQ(0, st_ClearStoredEntityIdInSBrepAll(BodyElement(m_zBox)));
    for (AX_ELEMENT* pzFace : m_zBox.vFace)
        EXPECT_FALSE(st_HasId(pzFace));
    EXPECT_EQ(-1, st_ClearFaceFaceIdInApxBody(nullptr)) << "no face element";
    EXPECT_EQ(99, st_ClearSTEdgeEdgeIdInApxBody(nullptr));
}

TEST_F(ClearingTest, NoMergeMarksLeaveEveryEdge)
{
    Build(false);
    for (AX_ELEMENT* pzEdge : m_zBox.zHandles.vEdge)
        ASSERT_EQ(0, sp_MarkNoMergeEdge(pzEdge));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_ClearAllNoMergeEdgeAttrInBody(BodyElement(m_zBox)));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    for (AX_ELEMENT* pzEdge : m_zBox.zHandles.vEdge) {
        // Starts as marked, so a query that returned 0 without writing its answer would fail the
        // check below.
        int bMarked = 1;
        ASSERT_EQ(0, sp_IsNoMergeEdge(pzEdge, &bMarked));
        EXPECT_EQ(0, bMarked);
    }
}

TEST_F(ClearingTest, AnEmptiedBodyKeepsItsShells)
{
    Build(false);
    const size_t nShell = Count(AX_LIST_BODY_SHELL);
    // With no shell to begin with, the comparison at the end would hold trivially as 0 against 0.
    ASSERT_GT(nShell, 0u);
    ASSERT_EQ(6u, Count(AX_LIST_BODY_FACE));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_ClearAllEntitiesInBody(BodyElement(m_zBox)));
    EXPECT_EQ(0u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0u, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(0u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(nShell, Count(AX_LIST_BODY_SHELL));

    // A null body already fails at the reading of the face list, which is why the log must name
    // ax_GetAllElement.
    EXPECT_EQ(99, st_ClearAllEntitiesInBody(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_ClearAllEntitiesInBody", "ax_GetAllElement"));
}

} // namespace
