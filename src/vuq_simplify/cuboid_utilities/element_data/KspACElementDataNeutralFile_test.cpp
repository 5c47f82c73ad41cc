// The approximation's element data of a cube through the neutral file: the
// plane data, ids, marks and forced positions of its faces, the plane data
// of its S-faces and the duplicated-face constraint come back by ids in a
// model of their own.
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test a cube in the fixture's first model, set as the current body, with its edge
// curves typed as lines and its faces as planes. Attribute writing is switched on for the test,
// since the data under test is kept partly in attributes.
class CuboidElementDataFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        // The previous value is kept so that TearDown can put the switch back.
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
        m_pzCube = ReadBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzCube));
        axtest::BrepBodyBuilder b(m_pzCube);
        m_zCube = axtest::AddCube(b);
        for (AX_ELEMENT* pzEdge : m_zCube.vEdge)
            ac_SetNbcType(axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->GetGeometryPtr(), NW_TYPE_LINE);
        // The faces typed as planes, as a read types them.
        for (AX_ELEMENT* pzFace : m_zCube.vFace) {
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            ac_SetNbfType(pzSurface, NF_TYPE_PLANE);
        }
    }
    void TearDown() override
    {
        SetVersionSwitches(0, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        NeutralFileFixture::TearDown();
    }
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }
    // Ids link the written model to the read one, whose elements are other objects with other
    // addresses. A failed read records a failure and leaves -1.
    static int IdOf(AX_ELEMENT* pz)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
    // Scans the body's face list and returns null when no face has the id, which callers must rule
    // out before using the result.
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

TEST_F(CuboidElementDataFileTest, FaceDataAndTheConstraintComeBackByIds)
{
    // The S-face's plane first: it reaches its single face, whose own data
    // is written after it.
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(m_pzCube), 0.2, 10.0, 20.0, 1, 1));
    AX_ELEMENT* pzSFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceSFace(Face(4), &pzSFace));
    // Distinct numbers, so that a component read back from the wrong place shows. Axis 0 with sign
    // -1 differs from the defaults that the read-back starts from.
    const double adSPnt[3] = {7, 8, 9}, adSBox[6] = {6, 7, 8, 9, 10, 11};
    // Made after the loop below, this call would put the S-face's point, box and axis over the
    // data of face 4, and the comparison with that face's own plane could fail.
    ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, adSPnt, adSBox, 0, -1));
    // The plane of each face as its surface gives it, stored as its data.
    std::vector<int> vAxis, vSign;
    for (int i = 0; i < 6; ++i) {
        int eAxis = -1, iSign = 0;
        double adO[3];
        ASSERT_EQ(0, GetFacePlaneDataFromNbf(Face(i), &eAxis, &iSign, adO));
        vAxis.push_back(eAxis);
        vSign.push_back(iSign);
        // A box reaching 1 to either side of the point, so its maximum x must still be the point's
        // x plus 1 after the read.
        const double adBox[6] = {adO[0] - 1, adO[1] - 1, adO[2] - 1, adO[0] + 1, adO[1] + 1, adO[2] + 1};
        ASSERT_EQ(0, st_SetFacePlaneData(Face(i), adO, adBox, eAxis, iSign));
        ASSERT_EQ(0, st_SetFaceFaceIdInApxBody(Face(i), 100 + i));
    }
    // A cube's six faces: each axis twice, once per sign.
    for (int a = 0; a < 3; ++a)
        for (int s : {-1, 1}) {
            // Counts the faces with this axis and sign. Exactly one for each of the six pairs
            // means that no two faces share a direction.
            int n = 0;
            for (int i = 0; i < 6; ++i)
                n += vAxis[i] == a && vSign[i] == s ? 1 : 0;
            EXPECT_EQ(1, n) << a << " " << s;
        }
    // Face 1 alone is marked, so the read-back can also show that the mark has not spread to the
    // other five.
    ASSERT_EQ(0, MarkConstrainedFace(Face(1)));
    ASSERT_EQ(0, SetFaceForcedPosition(Face(1), 2, 0.75));
    ASSERT_EQ(0, st_SetFaceOrgElementInfo(Face(2), KSP_AC_ORG_SFACE, 31));
    // Faces 0 and 3 form one group and face 5 the other, with offsets of opposite sign so that
    // swapped groups show. Face 4 is left out and serves as the case without constraint.
    AX_ELEMENT* const apz0[2] = {Face(0), Face(3)};
    AX_ELEMENT* const apz1[1] = {Face(5)};
    ASSERT_EQ(0, CreateDuplicatedFaceGroupsConstraint(2, apz0, 0.5, 1, apz1, -0.5));

    SetVersionSwitches(0, 0);
    // Preset to a failure, so that a write that sets no result cannot pass as a success.
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    // Switched before reading, so that the body arrives in the second model while the cube of the
    // first stays available for comparison.
    EnterSecondModel();
    {
        // A scope of its own for the read: it ends before the next log scope opens, so the count
        // checked at the end covers the getters and not the reading.
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    }
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size());
    // The list holds general element handles; the cast to a body goes through the record head.
    _AX_BODY* pzRead = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]));
    QrvErrorLogScope zLog;
    for (int i = 0; i < 6; ++i) {
        AX_ELEMENT* pzFace = FaceById(pzRead, IdOf(Face(i)));
        ASSERT_NE(nullptr, pzFace) << i;
        double adP[3], adB[6];
        int eAxis = -1, iSign = 0, iId = 0;
        ASSERT_EQ(0, GetFacePlaneData(pzFace, adP, adB, &eAxis, &iSign)) << i;
        EXPECT_EQ(vAxis[i], eAxis) << i;
        EXPECT_EQ(vSign[i], iSign) << i;
        EXPECT_DOUBLE_EQ(adP[0] + 1, adB[3]) << i;
        ASSERT_EQ(0, st_GetFaceFaceIdInApxBody(pzFace, &iId)) << i;
        EXPECT_EQ(100 + i, iId) << i;
        EXPECT_EQ(i == 1, IsConstrainedFace(pzFace)) << i;
    }
    AX_ELEMENT* pzFace1 = FaceById(pzRead, IdOf(Face(1)));
    double dPos = 0.0;
    // Asked on axis 2, where the position was stored. Asking on another axis would return -1 and
    // also remove the forced position.
    ASSERT_EQ(0, GetFaceForcedPositionInSpecifiedAxis(pzFace1, 2, &dPos));
    EXPECT_EQ(0.75, dPos);
    int eType = -1, iOrg = -1;
    ASSERT_EQ(0, st_GetFaceOrgElementInfo(FaceById(pzRead, IdOf(Face(2))), &eType, &iOrg));
    EXPECT_EQ(KSP_AC_ORG_SFACE, eType);
    EXPECT_EQ(31, iOrg);

    int n0 = 0, n1 = 0;
    AX_ELEMENT **apzRead0 = nullptr, **apzRead1 = nullptr;
    double d0 = 0.0, d1 = 0.0;
    // Asked through face 3, the second member of group 0, to show that the constraint is found
    // from a member other than the first.
    ASSERT_EQ(0, GetFaceDuplicatedFaceGroupsConstraint(FaceById(pzRead, IdOf(Face(3))), &n0, &apzRead0, &d0, &n1,
                                                       &apzRead1, &d1));
    ASSERT_EQ(2, n0);
    ASSERT_EQ(1, n1);
    // Both groups come back in the order in which they were given.
    EXPECT_EQ(IdOf(Face(0)), IdOf(apzRead0[0]));
    EXPECT_EQ(IdOf(Face(3)), IdOf(apzRead0[1]));
    EXPECT_EQ(IdOf(Face(5)), IdOf(apzRead1[0]));
    EXPECT_EQ(0.5, d0);
    EXPECT_EQ(-0.5, d1);
    // The arrays were allocated for the caller, who releases them. ax_free takes the address of a
    // void pointer, hence the detour through pv.
    void* pv = apzRead0;
    ax_free(&pv);
    pv = apzRead1;
    ax_free(&pv);
    // Face 4 is in neither group, so the answer is -1; the null outputs are simply not filled.
    EXPECT_EQ(-1, GetFaceDuplicatedFaceGroupsConstraint(FaceById(pzRead, IdOf(Face(4))), &n0, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr));
    // The S-face is reached from the read face 4. It must still hold the values set on it at the
    // start, although that face's own data was overwritten afterwards.
    AX_ELEMENT* pzReadSFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceSFace(FaceById(pzRead, IdOf(Face(4))), &pzReadSFace));
    ASSERT_NE(nullptr, pzReadSFace);
    double adSP[3], adSB[6];
    int eSAxis = -1, iSSign = 0;
    ASSERT_EQ(0, st_GetSFacePlaneData(pzReadSFace, adSP, adSB, &eSAxis, &iSSign));
    EXPECT_EQ(8.0, adSP[1]);
    EXPECT_EQ(11.0, adSB[5]);
    EXPECT_EQ(0, eSAxis);
    EXPECT_EQ(-1, iSSign);
    // None of the getters may have logged anything, including the one that answered -1: a face
    // without constraint is an ordinary result.
    EXPECT_EQ(0, zLog.Count());

    // The read model writes again; a package's bytes are not compared, as
    // they differ after a read even for a cube without data.
    SetVersionSwitches(0, 0);
    WriteQoxFile(&iRc);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    // Done while the second model is still entered, before the fixture goes back to the first.
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    LeaveSecondModel();
}

// Two constraints on one face cannot be told apart: refused.
TEST_F(CuboidElementDataFileTest, TwoConstraintsOnAFaceAreRefused)
{
    AX_ELEMENT* const apz[1] = {Face(0)};
    // Face 0 stands in both groups of this constraint and in group 0 of the next, so two
    // attributes end up on it. The second one also shows that an empty group 1 with a null array
    // is accepted.
    ASSERT_EQ(0, CreateDuplicatedFaceGroupsConstraint(1, apz, 1.0, 1, apz, 2.0));
    ASSERT_EQ(0, CreateDuplicatedFaceGroupsConstraint(1, apz, 1.0, 0, nullptr, 2.0));
    // Opened after both creations have succeeded, so the messages looked for below come from the
    // refused calls.
    QrvErrorLogScope zLog;
    int n = 0;
    EXPECT_EQ(99, GetFaceDuplicatedFaceGroupsConstraint(Face(0), &n, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("GetFaceDuplicatedFaceGroupsConstraint", "More than one constraint is attached"));
    // No face of group 0: no body to hold the constraint.
    EXPECT_EQ(99, CreateDuplicatedFaceGroupsConstraint(0, nullptr, 1.0, 1, apz, 2.0));
    // The body is derived from the faces of group 0 alone; the valid face in group 1 does not
    // help, and the failed step is logged by its name.
    EXPECT_TRUE(zLog.Has("CreateDuplicatedFaceGroupsConstraint", "ax_GetElementCommonBody"));
}

} // namespace
