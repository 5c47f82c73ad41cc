// Step-wall items of S-edges on the S-brep of a kernel-built box, the sign
// of a wall by hand, and the name and guard of the trial planes.
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateValidationPlaneData4SEdge.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreatePlanesWithoutFillingHole.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_ExcludeSFace2BeIgnored.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using vuq::ST_PLANE_VALIDATION_DATA;

class StepWallItemTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        cuboidtest::AddCuboid(b, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {0, 0, 2});
        m_pzBody = b.Body();
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(m_pzBody));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSEdge(Body(), &n, &apz));
        m_vSEdge = steptest::TakeArray(n, apz);
        ASSERT_FALSE(m_vSEdge.empty());
        m_zOpt.m_dTolDeviation = 0.5;
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> SFacesBeside(AX_ELEMENT* pzSEdge) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &n, &apz));
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzSTEdge : steptest::TakeArray(n, apz)) {
            AX_ELEMENT* pzSFace = nullptr;
            EXPECT_EQ(0, ax_GetSTEdgeSFace(pzSTEdge, &pzSFace));
            v.push_back(pzSFace);
        }
        return v;
    }
    void GivePlane(AX_ELEMENT* pzSFace, int eAxis, double dPos)
    {
        double adPnt[3] = {1, 1, 1};
        adPnt[eAxis] = dPos;
        double adBox[6] = {0, 0, 0, 4, 3, 2};
        adBox[eAxis] = adBox[3 + eAxis] = dPos;
        ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adBox, eAxis, 1));
    }

    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vSEdge;
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

} // namespace

// The wall faces +1 along its axis exactly when the first S-face lies above
// the wall's centre along one of the two axes and not along the other,
// given that S-face's sign; otherwise the other way.
TEST_F(StepWallItemTest, SignOfAStepWallByHand)
{
    struct Case {
        double adPnt[3];
        int iSign;
        int iExpected;
    };
    const double adCentre[3] = {5, 5, 5};
    // S-faces facing z, the wall facing y.
    const Case aCase[] = {
        {{0, 9, 9}, 1, -1}, // above along both
        {{0, 1, 9}, 1, 1},  // above along z only
        {{0, 9, 1}, 1, 1},  // above along y only
        {{0, 1, 1}, 1, -1}, // above along neither
        {{0, 9, 9}, -1, 1},
        {{0, 1, 9}, -1, -1},
    };
    for (const Case& c : aCase) {
        int iSign = 0;
        ASSERT_EQ(0, st_JudgeSignOfStepFace(c.adPnt, 2, c.iSign, adCentre, 1, &iSign));
        EXPECT_EQ(c.iExpected, iSign) << c.adPnt[1] << " " << c.adPnt[2] << " " << c.iSign;
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_JudgeSignOfStepFace(aCase[0].adPnt, 2, 1, adCentre, 1, nullptr));
}

// No wall between S-faces of different axes or at one level; an S-edge
// with stored plane data gets an item with the positive axis vector as its
// normal, whatever its sign.
TEST_F(StepWallItemTest, ItemsOfSEdgesWithoutAndWithAWall)
{
    AX_ELEMENT* const pzSEdge = m_vSEdge.front();
    const std::vector<AX_ELEMENT*> vSFace = SFacesBeside(pzSEdge);
    ASSERT_EQ(2u, vSFace.size());
    _AX_BODY* const pzApx = NewBody();
    AX_ELEMENT* const pzApxElement = reinterpret_cast<AX_ELEMENT*>(pzApx);
    struct Case {
        const char* acName;
        int aeAxis[2];
        double adPos[2];
    };
    const Case aCase[] = {
        {"different axes", {2, 0}, {2, 4}},
        {"one level", {2, 2}, {2, 2.0 + 1e-9}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        for (int k = 0; k < 2; ++k)
            GivePlane(vSFace[k], c.aeAxis[k], c.adPos[k]);
        ST_PLANE_VALIDATION_DATA* pzItem = reinterpret_cast<ST_PLANE_VALIDATION_DATA*>(&m_zOpt);
        ASSERT_EQ(0, st_CreateValidationPlaneData4SEdge(Body(), pzApxElement, &m_zOpt, pzSEdge, &pzItem));
        EXPECT_EQ(nullptr, pzItem);
    }

    {
        // Two levels 2 apart make a new wall in the approximated body.
        SCOPED_TRACE("a step");
        GivePlane(vSFace[0], 2, 2.0);
        GivePlane(vSFace[1], 2, 0.0);
        ST_PLANE_VALIDATION_DATA* pzRaw = nullptr;
        ASSERT_EQ(0, st_CreateValidationPlaneData4SEdge(Body(), pzApxElement, &m_zOpt, pzSEdge, &pzRaw));
        std::unique_ptr<ST_PLANE_VALIDATION_DATA> pzItem(pzRaw);
        ASSERT_NE(nullptr, pzItem);
        EXPECT_EQ(vuq::ST_PVD_TYPE_SEDGE, pzItem->GetType());
        EXPECT_EQ(1u, axtest::BrepListOf(pzApx, AX_LIST_BODY_FACE).size());
        // Forget the wall, so that the stored plane data below are read.
        ASSERT_EQ(0, st_ClearSEdgeFaceIdInApxBody(pzSEdge));
    }

    const double adPnt[3] = {2, 0, 1}, adBox[6] = {0, 0, 0, 4, 0, 2};
    ASSERT_EQ(0, st_SetSEdgePlaneData(pzSEdge, adPnt, adBox, 1, -1));
    ST_PLANE_VALIDATION_DATA* pzRaw = nullptr;
    ASSERT_EQ(0, st_CreateValidationPlaneData4SEdge(Body(), pzApxElement, &m_zOpt, pzSEdge, &pzRaw));
    std::unique_ptr<ST_PLANE_VALIDATION_DATA> pzItem(pzRaw);
    ASSERT_NE(nullptr, pzItem);
    EXPECT_EQ(vuq::ST_PVD_TYPE_SEDGE, pzItem->GetType());
    EXPECT_EQ(1, pzItem->m_eAxis);
    EXPECT_EQ(-1, pzItem->m_iSign);
    EXPECT_EQ(0.0, pzItem->m_adOrgNormal[0]);
    EXPECT_EQ(1.0, pzItem->m_adOrgNormal[1]);
    EXPECT_EQ(0.0, pzItem->m_adOrgNormal[2]);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(adPnt[c], pzItem->m_adPnt[c]);
        EXPECT_EQ(adBox[c], pzItem->m_aadBndBox[0][c]);
        EXPECT_EQ(adBox[3 + c], pzItem->m_aadBndBox[1][c]);
    }
    // The extended box reaches over both S-faces beside the S-edge.
    auto* pzEdgeItem = static_cast<vuq::ST_PLANE_VALIDATION_DATA_SEDGE*>(pzItem.get());
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(pzEdgeItem->m_aadRegionBox[0][c], pzItem->m_aadBndBox[0][c]);
        EXPECT_GE(pzEdgeItem->m_aadRegionBox[1][c], pzItem->m_aadBndBox[1][c]);
    }

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CreateValidationPlaneData4SEdge(Body(), pzApxElement, &m_zOpt, pzSEdge, nullptr));
}

// The trial planes clear the approximated body: the original body passed
// in its place is refused and keeps its faces.
TEST_F(StepWallItemTest, TrialPlanesNeverClearTheOriginalBody)
{
    const size_t nFace = cuboidtest::FacesOf(m_pzBody).size();
    std::vector<ST_PLANE_VALIDATION_DATA*> av[3];
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CreatePlanesWithoutFillingHole(Body(), Body(), &m_zOpt, av));
    EXPECT_EQ(nFace, cuboidtest::FacesOf(m_pzBody).size());
    for (const auto& v : av)
        EXPECT_TRUE(v.empty());
}

// Without fillets nothing is ignored: all S-faces come back in their order
// in an array of their own; the outputs are required.
TEST_F(StepWallItemTest, NoSFaceIsIgnoredWithoutFillets)
{
    std::vector<AX_ELEMENT*> vSFace = cuboidtest::SFacesOf(m_pzBody);
    std::reverse(vSFace.begin(), vSFace.end());
    ST_SFACE_EXCLUSION_MAP mIgnore;
    int nKept = 0;
    AX_ELEMENT** apzKept = nullptr;
    ASSERT_EQ(0, st_ExcludeSFace2BeIgnored(m_pzBody, static_cast<int>(vSFace.size()), vSFace.data(), &nKept, &apzKept,
                                           &mIgnore));
    EXPECT_EQ(vSFace, steptest::TakeArray(nKept, apzKept));
    EXPECT_TRUE(mIgnore.empty());
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_ExcludeSFace2BeIgnored(m_pzBody, static_cast<int>(vSFace.size()), vSFace.data(), nullptr,
                                            &apzKept, &mIgnore));
    EXPECT_TRUE(zLog.Has("st_ExcludeSFace2BeIgnored", "pnAllEffectiveSFace && papzAllEffectiveSFace"));
}
