#include "vuq_check/items/solids/ck_CheckBodyThin.h"

#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepPoint3;

class BodyThinTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
    }
    // The box of the edge lengths d from the origin, turned by the rotation
    // R (rows) about the origin.
    AX_ELEMENT* Box(const BrepPoint3& d, const std::array<BrepPoint3, 3>& R = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}})
    {
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        std::array<BrepPoint3, 8> aCorner;
        for (size_t i = 0; i < 8; ++i) {
            const BrepPoint3 p = {(i % 4 == 1 || i % 4 == 2) ? d[0] : 0.0, (i % 4 >= 2) ? d[1] : 0.0,
                                  i >= 4 ? d[2] : 0.0};
            for (size_t k = 0; k < 3; ++k)
                aCorner[i][k] = R[k][0] * p[0] + R[k][1] * p[1] + R[k][2] * p[2];
        }
        axtest::AddHexahedron(zBuilder, aCorner);
        return reinterpret_cast<AX_ELEMENT*>(pzBody);
    }
    static std::vector<AX_ELEMENT*> Records(AX_ELEMENT* pzBody, int iCheck)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iCheck, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static std::string Log(int (*pfWrite)(AX_ELEMENT*, FILE*), AX_ELEMENT* pzAttr)
    {
        FILE* pz = std::tmpfile();
        EXPECT_EQ(0, pfWrite(pzAttr, pz));
        std::string s;
        std::rewind(pz);
        for (int ch = std::fgetc(pz); ch != EOF; ch = std::fgetc(pz))
            s += static_cast<char>(ch);
        std::fclose(pz);
        return s;
    }

    QrvErrorLogScope m_zLog;
};

// The cube of edge 10: not thin below or at 10, thin with thickness 10
// above; the box is stored either way and logged with the record.
TEST_F(BodyThinTest, ACubeIsThinOnlyUnderAThresholdAboveItsEdge)
{
    AX_ELEMENT* pzBody = Box({10, 10, 10});
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckBodyThin(pzBody, 5.0, &bFound));
    EXPECT_EQ(0, bFound);
    double adBox[6] = {-1, -1, -1, -1, -1, -1};
    ASSERT_EQ(0, ax_GetBodyMinMaxBoxProperty(pzBody, adBox));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(0.0, adBox[i], 1e-9);
        EXPECT_NEAR(10.0, adBox[i + 3], 1e-9);
    }
    ASSERT_EQ(0, ck_CheckBodyThin(pzBody, 10.0, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_TRUE(Records(pzBody, AX_CHECK_BODY_THIN).empty());

    ASSERT_EQ(0, ck_CheckBodyThin(pzBody, 12.0, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(pzBody, AX_CHECK_BODY_THIN);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOwner = nullptr;
    double dThickness = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoBodyThin(v[0], &pzOwner, &dThickness));
    EXPECT_EQ(pzBody, pzOwner);
    EXPECT_NEAR(10.0, dThickness, 1e-9);
    char acLine[160];
    std::snprintf(acLine, sizeof acLine, ",,1,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", dThickness, adBox[0], adBox[1], adBox[2],
                  adBox[3], adBox[4], adBox[5]);
    EXPECT_EQ(acLine, Log(ck_WriteLogBodyThin, v[0]));

    // 200 on the cube: its points have no preferred plane, every plane
    // through the centre fits them equally, and the cube is 10 thick
    // whichever is taken: not thin under 5.
    EXPECT_EQ(0, ck_CheckThinPart(pzBody, 5.0, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_TRUE(Records(pzBody, AX_CHECK_THIN_PART).empty());
    ASSERT_EQ(0, ck_CheckThinPart(pzBody, 12.0, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> vPart = Records(pzBody, AX_CHECK_THIN_PART);
    ASSERT_EQ(1u, vPart.size());
    double adDir[3], adPos[3];
    ASSERT_EQ(0, ck_GetErrorInfoThinPart(vPart[0], &pzOwner, &dThickness, adDir, adPos));
    EXPECT_NEAR(10.0, dThickness, 1e-9);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(5.0, adPos[i], 1e-9);
    m_zLog.Clear();
    EXPECT_EQ(1, ck_CheckThinPart(nullptr, 5.0, &bFound));
}

// A plate 100 x 50 x 1 turned 45 degrees about x and then about z: its
// axis-aligned box is far thicker than 1, its fitted plane finds 1 along
// its normal with the position at its centre.
TEST_F(BodyThinTest, ATiltedPlateIsThinOnlyInItsFreeDirection)
{
    const double c = std::sqrt(0.5);
    // Rz(45) * Rx(45).
    const std::array<BrepPoint3, 3> R = {{{c, -c * c, c * c}, {c, c * c, -c * c}, {0, c, c}}};
    AX_ELEMENT* pzBody = Box({100, 50, 1}, R);
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckBodyThin(pzBody, 2.0, &bFound));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ck_CheckThinPart(pzBody, 2.0, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(pzBody, AX_CHECK_THIN_PART);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOwner = nullptr;
    double dThickness = 0.0, adDir[3], adPos[3];
    ASSERT_EQ(0, ck_GetErrorInfoThinPart(v[0], &pzOwner, &dThickness, adDir, adPos));
    EXPECT_EQ(pzBody, pzOwner);
    EXPECT_NEAR(1.0, dThickness, 1e-6);
    // The plate's normal is R's third column; the centre R (50, 25, 0.5).
    const double adNormal[3] = {R[0][2], R[1][2], R[2][2]};
    EXPECT_NEAR(1.0, std::fabs(adDir[0] * adNormal[0] + adDir[1] * adNormal[1] + adDir[2] * adNormal[2]), 1e-6);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(R[k][0] * 50 + R[k][1] * 25 + R[k][2] * 0.5, adPos[k], 1e-6) << k;
    const std::string s = Log(ck_WriteLogThinPart, v[0]);
    EXPECT_EQ(0u, s.find("    BodyID(1), Thickness = 1.0000")) << s;
    ASSERT_EQ(0, ck_CheckThinPart(pzBody, 1.0 - 1e-3, &bFound));
    EXPECT_EQ(0, bFound);
}

// A box 30 x 20 x 10: the plane thickness equals the box's, and the
// plane's result (its normal) stands; a thickness equal to the threshold
// is not thin.
TEST_F(BodyThinTest, OnATieThePlaneResultStands)
{
    AX_ELEMENT* pzBody = Box({30, 20, 10});
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckThinPart(pzBody, 10.0, &bFound));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ck_CheckThinPart(pzBody, 12.0, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(pzBody, AX_CHECK_THIN_PART);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOwner = nullptr;
    double dThickness = 0.0, adDir[3], adPos[3];
    ASSERT_EQ(0, ck_GetErrorInfoThinPart(v[0], &pzOwner, &dThickness, adDir, adPos));
    EXPECT_NEAR(10.0, dThickness, 1e-9);
    EXPECT_NEAR(1.0, std::fabs(adDir[2]), 1e-9);
    EXPECT_NEAR(15.0, adPos[0], 1e-9);
    EXPECT_NEAR(10.0, adPos[1], 1e-9);
    EXPECT_NEAR(5.0, adPos[2], 1e-9);
}

// The body check with only 199 and 200 on, their thresholds 12: the box of
// 30 x 20 x 10 is recorded once under each id; at the default thresholds
// (model tolerance 0) nothing is.
TEST_F(BodyThinTest, TheBodyCheckRecordsBothThinBodyItems)
{
    const int iSavedLevel = ax_GetCheckedModifyNum();
    ax_SetCheckedModifyNum(-1);
    for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId)
        ASSERT_EQ(0, ck_SetCheckSwitch(iId, iId == AX_CHECK_BODY_THIN || iId == AX_CHECK_THIN_PART ? 1 : 0));
    AX_ELEMENT* pzBody = Box({30, 20, 10});
    ASSERT_EQ(0, ck_CheckAllInBody(pzBody));
    EXPECT_TRUE(Records(pzBody, AX_CHECK_BODY_THIN).empty());
    EXPECT_TRUE(Records(pzBody, AX_CHECK_THIN_PART).empty());
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_BODY_THIN, 12.0));
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_THIN_PART, 12.0));
    ASSERT_EQ(0, ck_CheckAllInBody(pzBody));
    EXPECT_EQ(1u, Records(pzBody, AX_CHECK_BODY_THIN).size());
    EXPECT_EQ(1u, Records(pzBody, AX_CHECK_THIN_PART).size());
    ax_SetCheckedModifyNum(iSavedLevel);
    ck_InitControlData2(1);
}

// An empty body: the zero box, thin for any positive threshold.
TEST_F(BodyThinTest, AnEmptyBodyHasTheZeroBox)
{
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckBodyThin(pzBody, 1e-6, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(pzBody, AX_CHECK_BODY_THIN);
    ASSERT_EQ(1u, v.size());
    double dThickness = -1.0;
    AX_ELEMENT* pzOwner = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoBodyThin(v[0], &pzOwner, &dThickness));
    EXPECT_EQ(0.0, dThickness);
}

} // namespace
