// The crossing records of UV curves (111 loop crossing itself, 112 two
// loops crossing, 218 partly small face) written with the model as a
// version-2 neutral file (check results kept) and read into a second
// model: the file names a UV curve by its face and edge, and each getter
// reads the same UV curves and parameters back there.
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// A UV curve by the ids of its face and edge.
std::array<int32_t, 2> FaceAndEdgeOf(AX_ELEMENT* pzUvc)
{
    // Pointers differ between the two models, so a UV curve is identified by ids that can be
    // compared across them.
    AX_ELEMENT *pzFace = nullptr, *pzEdge = nullptr;
    EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pzFace));
    EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
    std::array<int32_t, 2> a = {-1, -1};
    EXPECT_EQ(0, ax_getidx(pzFace, &a[0]));
    EXPECT_EQ(0, ax_getidx(pzEdge, &a[1]));
    return a;
}

// Turns on the writing of check results for the test and puts the former switch value back
// afterwards, so that other tests keep their setting.
class CrossingRecordsFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the switch is touched and torn down after it is
        // restored; keep this nesting.
        NeutralFileFixture::SetUp();
        ax_GetSwitch(AX_SW_WRITE_CHECK_RESULT, &m_iWriteCheckResult);
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, 1);
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, m_iWriteCheckResult);
        NeutralFileFixture::TearDown();
    }

    int m_iWriteCheckResult = 0;
};

// Sets one record of each check on the same two UV curves, sends the model through a file, and
// compares elements and parameters in the second model.
TEST_F(CrossingRecordsFileTest, UvCurveRecordsReadBackOnTheirUvCurves)
{
    using Setter = int (*)(AX_ELEMENT*, AX_ELEMENT*, int, const double*, AX_ELEMENT**);
    using Getter = int (*)(AX_ELEMENT*, AX_ELEMENT*[2], int*, double**);
    // The three checks share their setter and getter signatures, so one table drives both the
    // writing and the reading loop.
    const struct {
        int32_t iCheck;
        Setter pfSet;
        Getter pfGet;
    } azCase[] = {{AX_CHECK_LOOP_SELF_INTERSECT, &ck_SetErrorLoopSelfIntersect, &ck_GetErrorInfoLoopSelfIntersect},
                  {AX_CHECK_LOOPS_INTERSECT, &ck_SetErrorLoopsIntersect, &ck_GetErrorInfoLoopsIntersect},
                  {AX_CHECK_FACE_PARTLY_SMALL, &ck_SetErrorFacePartlySmall, &ck_GetErrorInfoFacePartlySmall}};
    ax_SwitchWriteAttribute(1);
    ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
    NewCubeBody();
    TypeCubeEdgesAsLines();
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(m_zCube.vLoop.at(0), AX_LIST_LOOP_UVC);
    // Entries 0 and 2 are used below, so fewer than three UV curves must stop the test here.
    ASSERT_GE(vUvc.size(), 3u);
    // Two different values, so that a swapped pair would show.
    const double adPair[2] = {0.25, 0.5};
    for (const auto& c : azCase)
        ASSERT_EQ(0, c.pfSet(vUvc[0], vUvc[2], 1, adPair, nullptr)) << c.iCheck;
    // Taken while the first model is in use; the ids are what is compared after reading the file.
    const std::array<int32_t, 2> aFirst = FaceAndEdgeOf(vUvc[0]), aSecond = FaceAndEdgeOf(vUvc[2]);

    SetVersionSwitches(2, 7);
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size());
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.iCheck);
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        // Looked up by check type, since the attribute pointers of the first model mean nothing
        // here. Exactly one is expected, as each setter ran once.
        ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(vBody[0], c.iCheck, &n, zAttr.Out()));
        ASSERT_EQ(1, n);
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int nPair = 0;
        KutAxBlock<double> zPair;
        ASSERT_EQ(0, c.pfGet(zAttr[0], apzUvc, &nPair, zPair.Out()));
        // The order matters: the first UV curve given to the setter must come back first.
        EXPECT_EQ(aFirst, FaceAndEdgeOf(apzUvc[0]));
        EXPECT_EQ(aSecond, FaceAndEdgeOf(apzUvc[1]));
        ASSERT_EQ(1, nPair);
        // Exact comparison is sound: 0.25 and 0.5 are binary fractions that the 16 decimals of the
        // stored text reproduce without rounding.
        EXPECT_EQ(0.25, zPair[0]);
        EXPECT_EQ(0.5, zPair[1]);
    }
    LeaveSecondModel();
}

} // namespace
