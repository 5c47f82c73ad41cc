// The step-like attributes of a cube through a package of the current
// version: written, read into a model of their own with every role, value
// and point, and written again from there. (A package's bytes differ from
// one writing to the next, so the records are compared, not the bytes.)
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using KindCounts = std::map<int, int>;

// SetUp leaves a cube with line-typed edge curves in the first model. The helpers compare bodies
// by attribute counts and element ids, because pointers of the first model mean nothing in the one
// read back.
class StepAttrNeutralFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the inherited m_pzModel is used right after it.
        NeutralFileFixture::SetUp();
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        // The old value is saved before the switch is set to 1, so that TearDown can put it back.
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
        m_pzCube = ReadBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzCube));
        axtest::BrepBodyBuilder b(m_pzCube);
        m_zCube = axtest::AddCube(b);
        for (AX_ELEMENT* pzEdge : m_zCube.vEdge)
            ac_SetNbcType(axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->GetGeometryPtr(), NW_TYPE_LINE);
    }
    void TearDown() override
    {
        // Done here and not at the end of the test, since a failed ASSERT leaves the test body
        // early.
        SetVersionSwitches(0, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        NeutralFileFixture::TearDown();
    }
    // A negative index turns into a huge size_t, so at() throws for it as it does for one past the
    // end.
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }
    // A type without attributes gets no entry, so comparing two maps also catches a kind that was
    // lost or added.
    static KindCounts Kinds(_AX_BODY* pzBody)
    {
        KindCounts z;
        for (AX_ELEMENT* pzAttr : axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(pzAttr, &iType));
            ++z[iType];
        }
        return z;
    }
    static int IdOf(AX_ELEMENT* pz) { return axtest::BrepIdOf(pz); }
    // The array's order is kept, so the comparisons below check the order of the faces as well as
    // their number.
    static std::vector<int> Ids(int n, AX_ELEMENT** apz)
    {
        std::vector<int> v;
        for (AX_ELEMENT* pz : st_Take(n, apz))
            v.push_back(IdOf(pz));
        return v;
    }
    // Finds the read counterpart of a face of the first cube, which works as long as the package
    // keeps element ids. Gives null when no face has the id.
    static AX_ELEMENT* FaceById(_AX_BODY* pzBody, int iId)
    {
        for (AX_ELEMENT* pz : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE))
            if (IdOf(pz) == iId)
                return pz;
        return nullptr;
    }

    _AX_BODY* m_pzCube = nullptr;
    axtest::BrepHandles m_zCube;
    int m_iWriteAttribute = 0;
};

TEST_F(StepAttrNeutralFileTest, TheCurrentPackageCarriesStepsGeneralStepsGroovesAndPairs)
{
    AX_ELEMENT* apzWall[2] = {Face(2), Face(3)};
    AX_ELEMENT* apzConvex[1] = {Face(5)};
    AX_ELEMENT* apzConcave[1] = {Face(4)};
    // The two points differ just in z, 0 against 1, so reading 1.0 at [1][2] later shows that the
    // second point is not a copy of the first.
    const double aadLoc[2][3] = {{0.5, 0.25, 0}, {0.5, 0.25, 1}};
    AX_ELEMENT* pzGeneral = nullptr;
    ASSERT_EQ(0, sp_CreateGeneralStepAttr(2, apzWall, 1, apzConvex, 1, apzConcave, 0.75, aadLoc, &pzGeneral));
    // Face 2 is already a wall. Appending it here puts it at the end of the concave faces too, so
    // the third list read back is {4, 2} while the walls stay {2, 3}.
    ASSERT_EQ(0, sp_AppendGeneralStepSideFaces(pzGeneral, 1, 1, &apzWall[0]));
    ASSERT_EQ(0, sp_MarkGeneralStepUnable2Remove(pzGeneral));
    const double aadWidth[2][3] = {{0, 0, 1}, {1, 0, 1}};
    // Concave comes before convex here, the reverse of the general step's order, so face 5 is the
    // top. The groove shares faces 2, 4 and 5 with the general step, so the lookups below must
    // tell the two kinds apart.
    ASSERT_EQ(0, sp_CreateGrooveAttr(1, apzWall, 1, apzConcave, 1, apzConvex, 0.5, aadLoc, 1.5, aadWidth, nullptr));
    AX_ELEMENT* apzStep[2] = {Face(0), Face(1)};
    ASSERT_EQ(0, sp_CreateStepAttr(2, apzStep, nullptr));
    AX_ELEMENT* pzPair = nullptr;
    ASSERT_EQ(0, sp_CreateOppositeUvcPairAttr(m_zCube.vUvc.at(0), m_zCube.vUvc.at(6), &pzPair));
    // One terminal of index 1 gets a value and index 0 gets none, so that both a set and an unset
    // parameter are checked after reading.
    ASSERT_EQ(0, sp_SetOppositeUvcPairTerminalParam(pzPair, 1, SP_OUP_TERMINAL_END, 0.25));
    const KindCounts zWritten = Kinds(m_pzCube);
    // One of each kind also shows that appending a face, marking and setting a parameter changed
    // existing attributes and made no new ones.
    EXPECT_EQ((KindCounts{{AX_SP_GENERAL_STEP, 1}, {AX_SP_GROOVE, 1}, {AX_SP_STEP, 1}, {AX_SP_OPPOSITE_UVC_PAIR, 1}}),
              zWritten);

    SetVersionSwitches(0, 0);
    // Starts at -1 so that a write that never sets it fails the check.
    int iRc = -1;
    std::string strPath;
    const std::string strFirst = WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    // Reading goes into the second model, and the first cube stays there to supply the expected
    // ids.
    EnterSecondModel();
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    }
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size());
    // The cast is unchecked and relies on the model's body list holding bodies.
    _AX_BODY* pzRead = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]));
    EXPECT_EQ(zWritten, Kinds(pzRead));

    // The general step, by face ids, with its expanded face and its mark.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // Face 4 is also the groove's bottom, yet exactly one attribute is expected.
    ASSERT_EQ(0, sp_GetRelatedGeneralStepAttr(FaceById(pzRead, IdOf(Face(4))), &n, &apz));
    const std::vector<AX_ELEMENT*> vGeneral = st_Take(n, apz);
    ASSERT_EQ(1u, vGeneral.size());
    int anFace[3] = {0, 0, 0};
    AX_ELEMENT** aapzFace[3] = {nullptr, nullptr, nullptr};
    // Zeroed, so the 0.75, 0.25 and 1.0 expected below can only come from the call.
    double dHeight = 0, aadLocRead[2][3] = {};
    ASSERT_EQ(0, sp_GetInfoGeneralStepAttr(vGeneral[0], &anFace[0], &aapzFace[0], &anFace[1], &aapzFace[1],
                                           &anFace[2], &aapzFace[2], &dHeight, aadLocRead));
    EXPECT_EQ((std::vector<int>{IdOf(Face(2)), IdOf(Face(3))}), Ids(anFace[0], aapzFace[0]));
    EXPECT_EQ((std::vector<int>{IdOf(Face(5))}), Ids(anFace[1], aapzFace[1]));
    EXPECT_EQ((std::vector<int>{IdOf(Face(4)), IdOf(Face(2))}), Ids(anFace[2], aapzFace[2]));
    // Values such as 0.75 and 0.25 are exact in binary, so they are compared without a tolerance.
    EXPECT_EQ(0.75, dHeight);
    EXPECT_EQ(0.25, aadLocRead[1][1]);
    EXPECT_EQ(1.0, aadLocRead[1][2]);
    int bMarked = 0;
    ASSERT_EQ(0, sp_IsGeneralStepUnable2Remove(vGeneral[0], &bMarked));
    EXPECT_EQ(1, bMarked);

    // The groove's values and points.
    ASSERT_EQ(0, sp_GetRelatedGrooveAttr(FaceById(pzRead, IdOf(Face(2))), &n, &apz));
    const std::vector<AX_ELEMENT*> vGroove = st_Take(n, apz);
    ASSERT_EQ(1u, vGroove.size());
    double dGrooveHeight = 0, dWidth = 0, aadW[2][3] = {};
    int nTop = 0;
    // Null is passed for the walls, bottoms and location points, which are not compared here. apz
    // is reused for the tops.
    ASSERT_EQ(0, sp_GetInfoGrooveAttr(vGroove[0], nullptr, nullptr, nullptr, nullptr, &nTop, &apz, &dGrooveHeight,
                                      nullptr, &dWidth, aadW));
    EXPECT_EQ((std::vector<int>{IdOf(Face(5))}), Ids(nTop, apz));
    EXPECT_EQ(0.5, dGrooveHeight);
    EXPECT_EQ(1.5, dWidth);
    EXPECT_EQ(1.0, aadW[1][0]);

    // The step on its two faces.
    AX_ELEMENT* pzStep = nullptr;
    // Asked from face 1, the second of the step's faces, so the step must be reachable from more
    // than its first face.
    ASSERT_EQ(0, sp_GetAttachedStepAttr(FaceById(pzRead, IdOf(Face(1))), &pzStep));
    ASSERT_NE(nullptr, pzStep);
    ASSERT_EQ(0, sp_GetInfoStepAttr(pzStep, &n, &apz));
    EXPECT_EQ((std::vector<int>{IdOf(Face(0)), IdOf(Face(1))}), Ids(n, apz));

    // The pair, with its one parameter.
    std::vector<AX_ELEMENT*> vPair;
    // The pair was made on two uv-curves and not on faces, so it is picked out of the body's
    // attributes by type.
    for (AX_ELEMENT* pzAttr : axtest::BrepListOf(pzRead, AX_LIST_BODY_ATTRIBUTE)) {
        int iType = 0;
        EXPECT_EQ(0, ax_GetAttrType(pzAttr, &iType));
        if (iType == AX_SP_OPPOSITE_UVC_PAIR)
            vPair.push_back(pzAttr);
    }
    ASSERT_EQ(1u, vPair.size());
    double dParam = 0;
    EXPECT_EQ(0, sp_GetOppositeUvcPairTerminalParam(vPair[0], 1, SP_OUP_TERMINAL_END, &dParam));
    EXPECT_EQ(0.25, dParam);
    // Index 0 was never set, so -1 is the expected answer and dParam is not looked at again.
    EXPECT_EQ(-1, sp_GetOppositeUvcPairTerminalParam(vPair[0], 0, SP_OUP_TERMINAL_END, &dParam));

    SetVersionSwitches(0, 0);
    // Written from the second model, so this checks that attributes that came from a package can
    // be written out again.
    const std::string strSecond = WriteQoxFile(&iRc);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_FALSE(strSecond.empty());
    EXPECT_FALSE(strFirst.empty());
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    LeaveSecondModel();
}

} // namespace
