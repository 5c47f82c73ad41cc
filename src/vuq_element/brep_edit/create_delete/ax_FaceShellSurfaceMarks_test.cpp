#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/heal_helper/ax_HandleMidFaceThicknessInfo.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"
#include "vuq_element/heal_helper/ax_HandleSurfaceAlmostPlane.h"
#include "vuq_element/heal_helper/ax_HandleTSurReferenceStatus.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FaceShellSurfaceMarks : public shapetest::ElementShapesFixture {
protected:
    std::vector<AX_ELEMENT*> Marks(AX_ELEMENT* p, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(p, iType, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    std::vector<AX_ELEMENT*> TSurs() { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR); }
    NF_SURFACE* SurfaceOf(AX_ELEMENT* pTSur)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        return pz;
    }
    int Status(AX_ELEMENT* pTSur)
    {
        int i = -7;
        EXPECT_EQ(0, ax_GetTSurReferenceStatus(pTSur, &i));
        return i;
    }
    template <class F>
    std::vector<AX_ELEMENT*> Listed(F&& fn)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, fn(m_pzBody, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
};

TEST_F(FaceShellSurfaceMarks, AThicknessRecordKeepsItsFacesAndValues)
{
    BuildCube();
    AX_ELEMENT* apFace[2] = {m_zShape.vFace[0], m_zShape.vFace[5]};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateMidFaceThicknessInfo(2, apFace, 0.5, 2.0, 1.25, &pzAttr));
    double dMean = 0;
    ASSERT_EQ(0, ax_GetMidFaceThicknessInfo(pzAttr, nullptr, nullptr, nullptr, nullptr, &dMean));
    EXPECT_EQ(1.25, dMean);
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    double dMin = 0, dMax = 0;
    ASSERT_EQ(0, ax_GetMidFaceThicknessInfo(pzAttr, &nFace, &apzFace, &dMin, &dMax, nullptr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apFace[0], apFace[1]}), std::vector<AX_ELEMENT*>(apzFace, apzFace + nFace));
    void* pv = apzFace;
    ax_free(&pv);
    EXPECT_EQ(0.5, dMin);
    EXPECT_EQ(2.0, dMax);
    ASSERT_EQ(0, ax_AttachMidFaceThicknessInfo(pzAttr, m_zShape.vFace[2]));
    int nAttr = 0;
    ASSERT_EQ(0, ax_GetFaceRelatedThicknessInfo(m_zShape.vFace[2], &nAttr, nullptr));
    EXPECT_EQ(1, nAttr);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzAttr}), Listed(ax_GetAllMidFaceThicknessInfo));
    // A record without a value: the value asked fails.
    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(90, AX_ATTR_TYPE_MID_FACE_THICKNESS, m_pzBody, &pzBare));
    EXPECT_EQ(99, ax_GetMidFaceThicknessInfo(pzBare, nullptr, nullptr, nullptr, nullptr, &dMean));
    erClear();
}

TEST_F(FaceShellSurfaceMarks, AThicknessRecordOverTwoBodiesIsRefused)
{
    BuildCube();
    AX_ELEMENT* pFirst = m_zShape.vFace[0];
    BuildCube();
    AX_ELEMENT* apFace[2] = {pFirst, m_zShape.vFace[0]};
    AX_ELEMENT* pzAttr = nullptr;
    EXPECT_EQ(99, ax_CreateMidFaceThicknessInfo(2, apFace, 0.5, 2.0, 1.25, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_TRUE(Marks(pFirst, AX_ATTR_TYPE_MID_FACE_THICKNESS).empty());
    EXPECT_EQ(99, ax_CreateMidFaceThicknessInfo(0, apFace, 0.5, 2.0, 1.25, &pzAttr));
    erClear();
}

TEST_F(FaceShellSurfaceMarks, TheOriginalOpenCloseFlagIsStoredOnceAndShared)
{
    BuildCube();
    AX_ELEMENT* pShell = m_zShape.vShell[0];
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pOther = b.AddShell(b.AddVolume());
    int iFlag = 5;
    EXPECT_EQ(-1, ax_GetOrgShellOpenCloseAttr(pShell, &iFlag));
    EXPECT_EQ(-1, iFlag);
    ASSERT_EQ(0, ax_SetShellOpenClose(pShell, 1));
    ASSERT_EQ(0, ax_CreateOrgShellOpenCloseAttr(pShell));
    ASSERT_EQ(0, ax_SetShellOpenClose(pShell, 0));
    ASSERT_EQ(0, ax_GetOrgShellOpenCloseAttr(pShell, &iFlag));
    EXPECT_EQ(1, iFlag);
    ASSERT_EQ(0, ax_SetOrgShellOpenCloseAttr(pShell, -1));
    ASSERT_EQ(0, ax_SetOrgShellOpenCloseAttr(pShell, 0));
    const std::vector<AX_ELEMENT*> vMark = Marks(pShell, AX_ATTR_TYPE_ORG_SHELL_OPEN_CLOSE);
    ASSERT_EQ(1u, vMark.size());
    EXPECT_EQ((std::vector<pmitest::Property>{{"ORG_OPCL", "       0"}}), pmitest::PropertiesOf(vMark[0]));
    // Shared by a second shell: deleting it from one only detaches it.
    ASSERT_EQ(0, ax_AttachAttribute(pOther, vMark[0]));
    ASSERT_EQ(0, ax_DeleteOrgShellOpenCloseAttr(pShell));
    EXPECT_EQ(-1, ax_GetOrgShellOpenCloseAttr(pShell, &iFlag));
    ASSERT_EQ(0, ax_GetOrgShellOpenCloseAttr(pOther, &iFlag));
    EXPECT_EQ(0, iFlag);
    const size_t nAttr = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size();
    ASSERT_EQ(0, ax_DeleteOrgShellOpenCloseAttr(pOther));
    EXPECT_EQ(nAttr - 1, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
}

TEST_F(FaceShellSurfaceMarks, AnOpenCloseRecordWithADamagedValueIsRefused)
{
    BuildCube();
    AX_ELEMENT* pShell = m_zShape.vShell[0];
    ASSERT_EQ(0, ax_SetOrgShellOpenCloseAttr(pShell, 1));
    AX_ELEMENT* pzMark = Marks(pShell, AX_ATTR_TYPE_ORG_SHELL_OPEN_CLOSE)[0];
    ASSERT_EQ(0, ax_AddAttributeProperty(pzMark, "ORG_OPCL", "       1", 0));
    int iFlag = 5;
    EXPECT_EQ(14, ax_GetOrgShellOpenCloseAttr(pShell, &iFlag));
    EXPECT_EQ(-1, iFlag);
    erClear();
}

TEST_F(FaceShellSurfaceMarks, OnlyASurfaceFlatWithinTheLooserToleranceIsAlmostPlane)
{
    BuildCube();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const std::vector<AX_ELEMENT*> v = TSurs();
    // Lift one corner by 0.01: flat within 0.05, not within 0.001.
    NF_SURFACE* pzBent = SurfaceOf(v[1]);
    double* pdCorner = pzBent->cpnt + 4 * (pzBent->ucpnt * pzBent->vcpnt - 1);
    double* pdOther = pzBent->cpnt;
    // The lift goes along the direction in which the patch has no extent.
    int k = 0;
    for (int i = 0; i < 3; ++i)
        if (pdCorner[i] == pdOther[i])
            k = i;
    pdCorner[k] += 0.01;
    ASSERT_EQ(0, ac_SetNbfType(SurfaceOf(v[2]), NF_TYPE_PLANE));
    const struct {
        const char* acCase;
        AX_ELEMENT* pTSur;
        int bAlmost;
    } aCase[] = {{"flat without form", v[0], 0}, {"bent", v[1], 1}, {"plane form", v[2], 0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        int b = -1;
        ASSERT_EQ(0, ax_CheckSurfaceAlmostPlane(adTol, 0.001, 0.05, c.pTSur, &b));
        EXPECT_EQ(c.bAlmost, b);
    }
    int b = -1;
    ASSERT_EQ(0, ax_CheckSurfaceAlmostPlane(adTol, 0.001, 0.005, v[1], &b));
    EXPECT_EQ(0, b);
}

TEST_F(FaceShellSurfaceMarks, AlmostPlaneMarksListTheirSurfacesAndFaces)
{
    BuildCube();
    const std::vector<AX_ELEMENT*> v = TSurs();
    ASSERT_EQ(0, ax_MarkSurfaceAlmostPlane(v[3]));
    ASSERT_EQ(0, ax_MarkSurfaceAlmostPlane(v[1]));
    const std::vector<AX_ELEMENT*> vAttr = Listed(ax_GetAllSurfaceAlmostPlaneAttrInBody);
    ASSERT_EQ(2u, vAttr.size());
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetInfoSurfaceAlmostPlane(vAttr[0], &pTSur));
    EXPECT_EQ(v[3], pTSur);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{v[3], v[1]}), Listed(ax_GetAllSurfaceAlmostPlaneInBody));
    std::vector<AX_ELEMENT*> vFace;
    for (AX_ELEMENT* p : {v[3], v[1]}) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetTSurAllFace(p, &n, &apz));
        vFace.insert(vFace.end(), apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
    }
    EXPECT_EQ(vFace, Listed(ax_GetAllSurfaceAlmostPlaneFaceInBody));
    // A mark on a face is refused by the reader.
    AX_ELEMENT* pzWrong = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(77, AX_ATTR_TYPE_SURFACE_ALMOST_PLANE, m_pzBody, &pzWrong));
    ASSERT_EQ(0, ax_AttachAttribute(m_zShape.vFace[0], pzWrong));
    EXPECT_EQ(24, ax_GetInfoSurfaceAlmostPlane(pzWrong, &pTSur));
    EXPECT_EQ(nullptr, pTSur);
    ASSERT_EQ(0, ax_AttachAttribute(v[0], pzWrong));
    EXPECT_EQ(22, ax_GetInfoSurfaceAlmostPlane(pzWrong, &pTSur));
    AX_ELEMENT* pzOtherType = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(78, 16, m_pzBody, &pzOtherType));
    EXPECT_EQ(12, ax_GetInfoSurfaceAlmostPlane(pzOtherType, &pTSur));
    erClear();
}

TEST_F(FaceShellSurfaceMarks, TheReferenceStatusNeedsAPlane)
{
    BuildSeamCylinder();
    const std::vector<AX_ELEMENT*> v = TSurs();
    AX_ELEMENT* pCylinder = v[0];
    AX_ELEMENT* pPlane = v[1];
    ASSERT_EQ(0, ac_SetNbfType(SurfaceOf(pCylinder), NF_TYPE_CYLINDER));
    ASSERT_EQ(0, ac_SetNbfType(SurfaceOf(pPlane), NF_TYPE_PLANE));
    EXPECT_EQ(-1, ax_SetTSurReferenceStatus(pCylinder, 2));
    EXPECT_EQ(0, Status(pCylinder));
    const struct {
        int iSet;
        int iStatus;
        size_t nMark;
    } aStep[] = {{1, 1, 1}, {2, 2, 1}, {2, 2, 1}, {7, 2, 1}, {0, 0, 0}};
    for (const auto& s : aStep) {
        SCOPED_TRACE(s.iSet);
        ASSERT_EQ(0, ax_SetTSurReferenceStatus(pPlane, s.iSet));
        EXPECT_EQ(s.iStatus, Status(pPlane));
        EXPECT_EQ(s.nMark, Marks(pPlane, AX_ATTR_TYPE_REFERENCE_STATUS_1).size() +
                               Marks(pPlane, AX_ATTR_TYPE_REFERENCE_STATUS_2).size());
    }
    EXPECT_EQ(0, ax_SetTSurReferenceStatus(pCylinder, 0));
}

} // namespace
