// The records of checks 106 and 190 on a cube whose right face is moved
// out by 0.05, written with the model as a version-2 neutral file (check
// results kept) and read into a second model: the log lines made there are
// the lines made before.
#include "vuq_check/items/ck_CheckUv3dGap.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_check/items/ck_CheckUvCurveGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Compares the log text of gap records before and after a trip through a neutral file. The fixture
// switches on the writing of check results and changes the checked-modify level, keeping both old
// values so that TearDown can put them back. The test plants the gap, runs both checks and
// collects their lines, then writes the model, reads it into a second one and collects again.
// Lines turns the records of one check into sorted text, so the comparison does not depend on the
// order in which a model returns its records.
class FaceGapsFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        // The old value has to be read before the next line overwrites it, because TearDown
        // restores it from this member.
        ax_GetSwitch(AX_SW_WRITE_CHECK_RESULT, &m_iWriteCheckResult);
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, 1);
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLevel = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLevel);
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, m_iWriteCheckResult);
        NeutralFileFixture::TearDown();
    }
    // Every log line of the records of the check in the body, sorted.
    static std::vector<std::string> Lines(AX_ELEMENT* pzBody, int32_t iCheck, int (*pfWrite)(AX_ELEMENT*, FILE*))
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iCheck, &n, z.Out()));
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) {
            // Each record gets its own temporary file, so the one line read back belongs to that
            // record alone.
            FILE* pz = std::tmpfile();
            EXPECT_EQ(0, pfWrite(z[static_cast<size_t>(i)], pz));
            std::rewind(pz);
            char ac[512] = {};
            // A record that writes nothing still adds an empty string, which keeps the number of
            // lines equal to the number of records.
            v.emplace_back(std::fgets(ac, sizeof ac, pz) != nullptr ? ac : "");
            std::fclose(pz);
        }
        std::sort(v.begin(), v.end());
        return v;
    }

    int m_iWriteCheckResult = 0;
    int m_iSavedLevel = -1;
};

TEST_F(FaceGapsFileTest, LogLinesAreTheSameAfterTheModelIsReadBack)
{
    ax_SwitchWriteAttribute(1);
    ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
    AX_ELEMENT* pzBody = NewCubeBody();
    TypeCubeEdgesAsLines();
    // The right face: the one whose plane holds x = 1 at every corner.
    AX_ELEMENT* pzRight = nullptr;
    for (AX_ELEMENT* pzFace : m_zCube.vFace) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        bool bRight = true;
        // Control points are stored as four doubles with the weight last and the coordinates
        // multiplied by it, so x is the first value divided by the fourth.
        for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i)
            bRight = bRight && std::abs(pz->cpnt[4 * i] / pz->cpnt[4 * i + 3] - 1.0) < 1e-12;
        if (bRight)
            pzRight = pzFace;
    }
    ASSERT_NE(nullptr, pzRight);
    NF_SURFACE* pzMoved = nullptr;
    ASSERT_EQ(0, ax_CopyFaceSurfGeometry(pzRight, &pzMoved));
    // The shift is scaled by the weight because the stored x is too: with weight 2, a stored 2.0
    // becomes 2.1, which is x = 1.05.
    for (int i = 0; i < pzMoved->ucpnt * pzMoved->vcpnt; ++i)
        pzMoved->cpnt[4 * i] += 0.05 * pzMoved->cpnt[4 * i + 3];
    AX_ELEMENT *pzTSur = nullptr, *pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pzRight, &pzTSur));
    ASSERT_EQ(0, ax_GetTSurSurface(pzTSur, &pzSurface));
    // The UV curves stay as they are, so the face's boundary moves out with its plane while the
    // neighbours' boundaries stay on the cube.
    ASSERT_EQ(0, ax_ReplaceSurfaceGeometry2(pzSurface, pzMoved, AX_UV_MODE_KEEP));
    nfFreNbf(&pzMoved);

    // The threshold 0.01 lies below the planted 0.05, so each of the right face's four edges gives
    // a record in both checks.
    ASSERT_EQ(0, ck_CheckUvCurveGapInBody(pzBody, 0.01));
    ASSERT_EQ(0, ck_CheckUv3dGapInBody(pzBody, 0.01));
    const std::vector<std::string> v106 = Lines(pzBody, AX_CHECK_UV_CURVE_GAP, &ck_WriteLogUvCurveGap);
    const std::vector<std::string> v190 = Lines(pzBody, AX_CHECK_UV3D_GAP, &ck_WriteLogUv3dGap);
    // Without these counts, two empty lists would compare equal at the end and the test would pass
    // without any record.
    ASSERT_EQ(4u, v106.size());
    ASSERT_EQ(4u, v190.size());

    SetVersionSwitches(2, 7);
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    // pzBody belongs to the first model, so the body that was read has to be fetched from the
    // second.
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size());
    EXPECT_EQ(v106, Lines(vBody[0], AX_CHECK_UV_CURVE_GAP, &ck_WriteLogUvCurveGap));
    EXPECT_EQ(v190, Lines(vBody[0], AX_CHECK_UV3D_GAP, &ck_WriteLogUv3dGap));
    LeaveSecondModel();
}

} // namespace
