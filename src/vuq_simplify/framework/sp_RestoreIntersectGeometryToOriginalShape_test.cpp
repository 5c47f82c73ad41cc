#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

class InterferenceShellsTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b);
        m_vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        // The last body made is current: the shells go there.
        m_pzWork = NewBody();
    }
    void TearDown() override
    {
        KelOriginalShapeManager zStore;
        zStore.Terminate();
        axtest::BrepBodyFixture::TearDown();
    }
    _AX_BODY* m_pzBody = nullptr;
    _AX_BODY* m_pzWork = nullptr;
    std::vector<AX_ELEMENT*> m_vpzFace;
};

TEST_F(InterferenceShellsTest, ShellsOfCurrentOriginalAndOppositeFaces)
{
    AX_ELEMENT* pzEmpty = nullptr;
    ASSERT_EQ(0, st_CreateEmptyShell(m_pzWork, &pzEmpty));
    EXPECT_EQ(1, BrepCount(m_pzWork, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(99, st_CreateEmptyShell(nullptr, &pzEmpty));

    KelOriginalShapeManager zStore;
    ASSERT_EQ(0, zStore.Initialize());
    int iIndex = -1;
    ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(KelBody4Trial::FaceSet{m_vpzFace[0], m_vpzFace[2]},
                                                             &iIndex));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateReplacedFacesAttr(3, m_vpzFace.data() + 3, iIndex, &pzAttr));
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzWork));

    AX_ELEMENT* pzCurrent = nullptr;
    ASSERT_EQ(0, st_AppendShellOfReplacedFaces(m_pzWork, pzAttr, &pzCurrent));
    EXPECT_EQ(3u, axtest::BrepFacesOfShell(pzCurrent).size());
    AX_ELEMENT* pzOriginal = nullptr;
    ASSERT_EQ(0, st_AppendShellOfOriginalFaces(m_pzWork, pzAttr, &pzOriginal));
    EXPECT_EQ(2u, axtest::BrepFacesOfShell(pzOriginal).size());

    // A record whose face is gone is passed over.
    const int32_t iBody = axtest::BrepIdOf(m_pzBody);
    const OppositeFaceList vzRecord = {{axtest::BrepIdOf(m_vpzFace[1]), iBody}, {9999, iBody}};
    AX_ELEMENT* pzOpposite = nullptr;
    ASSERT_EQ(0, st_AppendShellOfOppositeFaceData(m_pzWork, vzRecord, &pzOpposite));
    EXPECT_EQ(1u, axtest::BrepFacesOfShell(pzOpposite).size());
    OppositeFaceMap mzOriginal;
    mzOriginal.emplace(pzAttr, OppositeFaceRecord{axtest::BrepIdOf(m_vpzFace[1]), iBody});
    AX_ELEMENT* pzOppositeOriginal = nullptr;
    ASSERT_EQ(0, st_AppendShellOfOppositeOriginalFaceData(m_pzWork, mzOriginal, &pzOppositeOriginal));
    EXPECT_EQ(2u, axtest::BrepFacesOfShell(pzOppositeOriginal).size());
    EXPECT_EQ(5, BrepCount(m_pzWork, AX_LIST_BODY_SHELL));
    EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

TEST_F(InterferenceShellsTest, PathMatricesAndOwnPathsAmongBodies)
{
    double adMatrix[16];
    ASSERT_EQ(0, st_GetMatrixOfInstancePath({}, adMatrix, true));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(i % 5 == 0 ? 1.0 : 0.0, adMatrix[i]);
    EXPECT_EQ(99, st_GetMatrixOfInstancePath({}, nullptr, false));
    EXPECT_EQ(99, st_GetMatrixOfInstancePath({12345}, adMatrix, false));

    AX_ELEMENT* pzShell = nullptr;
    ASSERT_EQ(0, st_CreateEmptyShell(m_pzWork, &pzShell));
    const int32_t iBody = axtest::BrepIdOf(m_pzBody);
    OppositeFaceRecordAmongBodies zA;
    zA.faceId = axtest::BrepIdOf(m_vpzFace[1]);
    zA.bodyId = iBody;
    OppositeFaceRecordAmongBodies zB = zA;
    zB.faceId = axtest::BrepIdOf(m_vpzFace[2]);
    // Empty paths: the faces come untransformed, sharing their edge.
    ASSERT_EQ(0, st_CopyOppositeFaces2Shell(OppositeFaceListAmongBodies{zA, zB}, pzShell));
    EXPECT_EQ(2u, axtest::BrepFacesOfShell(pzShell).size());
    // One inverse transformation cannot serve records of two own paths.
    zB.ownPath = {7};
    EXPECT_EQ(99, st_CopyOppositeFaces2Shell(OppositeFaceListAmongBodies{zA, zB}, pzShell));
    EXPECT_EQ(2u, axtest::BrepFacesOfShell(pzShell).size());
}

} // namespace
