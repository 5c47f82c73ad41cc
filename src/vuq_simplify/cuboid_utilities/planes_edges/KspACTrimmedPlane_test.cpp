// Trimmed axis planes of the S-faces of boxes built by the kernel's
// creators: the approximated body gets one plane per S-face, bounded by
// edges shared with the neighbouring planes, corners where three planes
// meet.
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlaneFaces.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_CreateTrimmingLoop4Face.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_list/ax_CurrentBody.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;
using P3 = std::array<double, 3>;

class CuboidTrimmedPlaneTest : public steptest::StepFixture {
protected:
    // The S-faces of the body with the plane data of their faces' vertices:
    // the flat coordinate is the axis, the side of the body the sign.
    std::vector<AX_ELEMENT*> PlanedSFaces(const steptest::BuiltBody& z, const double adBodyBox[6])
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSFace(BodyElement(z), &n, &apz));
        std::vector<AX_ELEMENT*> vSFace = TakeArray(n, apz);
        for (AX_ELEMENT* pzSFace : vSFace) {
            EXPECT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr));
            const std::vector<AX_ELEMENT*> vFace = TakeArray(n, apz);
            double adBox[6] = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
            for (AX_ELEMENT* pzFace : vFace)
                for (const P3& p : FaceVertices(pzFace))
                    for (int k = 0; k < 3; ++k) {
                        adBox[k] = std::min(adBox[k], p[k]);
                        adBox[3 + k] = std::max(adBox[3 + k], p[k]);
                    }
            int eAxis = 0;
            for (int k = 0; k < 3; ++k)
                if (adBox[3 + k] - adBox[k] < 1e-9)
                    eAxis = k;
            const int iSign = std::fabs(adBox[eAxis] - adBodyBox[eAxis]) < 1e-9 ? -1 : 1;
            const double adPnt[3] = {0.5 * (adBox[0] + adBox[3]), 0.5 * (adBox[1] + adBox[4]),
                                     0.5 * (adBox[2] + adBox[5])};
            EXPECT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adBox, eAxis, iSign));
        }
        return vSFace;
    }
    static std::vector<P3> FaceVertices(AX_ELEMENT* pzFace)
    {
        std::vector<P3> v;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzFace, &n, &apz));
        for (AX_ELEMENT* pzEdge : TakeArray(n, apz)) {
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
            for (AX_ELEMENT* pzV : {pzS, pzE}) {
                P3 p{};
                EXPECT_EQ(0, ax_GetVertexGeometry(pzV, p.data()));
                v.push_back(p);
            }
        }
        return v;
    }
};

TEST_F(CuboidTrimmedPlaneTest, ABoxGivesSixTrimmedAxisPlanes)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox zBox = steptest::AddPlainBox(b, 3, 2, 1);
    steptest::BuildSbrep(zBox);
    const double adBodyBox[6] = {0, 0, 0, 3, 2, 1};
    const std::vector<AX_ELEMENT*> vSFace = PlanedSFaces(zBox, adBodyBox);
    ASSERT_EQ(6u, vSFace.size());

    _AX_BODY* pzApx = NewBody();
    QrvErrorLogScope zLog;
    ST_SFACE_EXCLUSION_MAP mIgnored;
    std::vector<AX_ELEMENT*> vFace;
    for (AX_ELEMENT* pzSFace : vSFace) {
        AX_ELEMENT* pzFace = nullptr;
        ASSERT_EQ(0, st_MakeTrimmedPlane4SFace(pzSFace, pzApx, 0.1, 3, false, &mIgnored, nullptr, &pzFace))
            << zLog.Count();
        ASSERT_NE(nullptr, pzFace);
        vFace.push_back(pzFace);
    }
    for (int32_t k = 0; k < zLog.Count(); ++k)
        ADD_FAILURE() << zLog.Entry(k).acName << " " << zLog.Entry(k).acComment;
    EXPECT_EQ(6u, axtest::BrepListOf(pzApx, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(12u, axtest::BrepListOf(pzApx, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(8u, axtest::BrepListOf(pzApx, AX_LIST_BODY_VERTEX).size());
    // The corners are those of the box.
    std::set<P3> setCorner;
    for (AX_ELEMENT* pzVertex : axtest::BrepListOf(pzApx, AX_LIST_BODY_VERTEX)) {
        P3 p{};
        ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        setCorner.insert(p);
    }
    std::set<P3> setExpect;
    for (double x : {0.0, 3.0})
        for (double y : {0.0, 2.0})
            for (double z : {0.0, 1.0})
                setExpect.insert({x, y, z});
    EXPECT_EQ(setExpect, setCorner);
    // Every edge bounds two faces.
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzApx, AX_LIST_BODY_EDGE)) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeAllUvc(pzEdge, &n, &apz));
        EXPECT_EQ(2u, TakeArray(n, apz).size());
    }
    // Each face lies on its S-face's plane and links back to it.
    for (size_t i = 0; i < vSFace.size(); ++i) {
        double adPnt[3];
        int eAxis = -1, iSign = 0;
        ASSERT_EQ(0, st_GetSFacePlaneData(vSFace[i], adPnt, nullptr, &eAxis, &iSign));
        for (const P3& p : FaceVertices(vFace[i]))
            EXPECT_EQ(adPnt[eAxis], p[static_cast<size_t>(eAxis)]) << i;
        int eFaceAxis = -1, iFaceSign = 0;
        ASSERT_EQ(0, GetFacePlaneDataFromNbf(vFace[i], &eFaceAxis, &iFaceSign, nullptr)) << i;
        EXPECT_EQ(eAxis, eFaceAxis) << i;
        int eType = -1, iOrg = -1, iId = -1;
        ASSERT_EQ(0, st_GetFaceOrgElementInfo(vFace[i], &eType, &iOrg));
        EXPECT_EQ(KSP_AC_ORG_SFACE, eType);
        int32_t iSFaceId = 0, iFaceId = 0;
        ASSERT_EQ(0, ax_getidx(vSFace[i], &iSFaceId));
        ASSERT_EQ(0, ax_getidx(vFace[i], &iFaceId));
        EXPECT_EQ(iSFaceId, iOrg);
        ASSERT_EQ(0, st_GetSFaceFaceIdInApxBody(vSFace[i], &iId));
        EXPECT_EQ(iFaceId, iId);
    }
    // A second call finds the face and makes nothing.
    AX_ELEMENT* pzAgain = nullptr;
    ASSERT_EQ(0, st_MakeTrimmedPlane4SFace(vSFace[2], pzApx, 0.1, 3, false, &mIgnored, nullptr, &pzAgain));
    EXPECT_EQ(vFace[2], pzAgain);
    EXPECT_EQ(6u, axtest::BrepListOf(pzApx, AX_LIST_BODY_FACE).size());
}

} // namespace

namespace {

// The S-face of a box's face, by the face's plane.
AX_ELEMENT* SFaceAt(const std::vector<AX_ELEMENT*>& vSFace, int eAxis, double dPos)
{
    for (AX_ELEMENT* pz : vSFace) {
        double adPnt[3];
        int e = -1, s = 0;
        if (st_GetSFacePlaneData(pz, adPnt, nullptr, &e, &s) == 0 && e == eAxis && adPnt[eAxis] == dPos)
            return pz;
    }
    return nullptr;
}

// A neighbour whose plane is parallel to the top makes a step: the top's
// edge there is the upper edge of a wall face between the two heights, and
// the wall links back to the S-edge.
TEST_F(CuboidTrimmedPlaneTest, AParallelNeighbourPlaneMakesAStepWall)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox zBox = steptest::AddPlainBox(b, 3, 2, 1);
    steptest::BuildSbrep(zBox);
    const double adBodyBox[6] = {0, 0, 0, 3, 2, 1};
    const std::vector<AX_ELEMENT*> vSFace = PlanedSFaces(zBox, adBodyBox);
    AX_ELEMENT* const pzTop = SFaceAt(vSFace, 1, 2.0);
    AX_ELEMENT* const pzFront = SFaceAt(vSFace, 2, 1.0);
    ASSERT_NE(nullptr, pzTop);
    ASSERT_NE(nullptr, pzFront);
    // The front face's plane lowered to the top's axis at height 1.5.
    const double adPnt[3] = {1.5, 1.5, 1.0}, adBox[6] = {0, 1, 1, 3, 2, 1};
    ASSERT_EQ(0, st_SetSFacePlaneData(pzFront, adPnt, adBox, 1, 1));

    _AX_BODY* pzApx = NewBody();
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, st_MakeTrimmedPlane4SFace(pzTop, pzApx, 0.1, 3, false, nullptr, nullptr, &pzFace));
    std::vector<AX_ELEMENT*> vWall;
    for (AX_ELEMENT* pz : axtest::BrepListOf(pzApx, AX_LIST_BODY_FACE)) {
        int eType = -1, iId = -1;
        ASSERT_EQ(0, st_GetFaceOrgElementInfo(pz, &eType, &iId));
        if (eType == KSP_AC_ORG_SEDGE)
            vWall.push_back(pz);
    }
    ASSERT_EQ(1u, vWall.size());
    // The wall stands across z, between the two heights, along x.
    int eAxis = -1, iSign = 0;
    ASSERT_EQ(0, GetFacePlaneDataFromNbf(vWall[0], &eAxis, &iSign, nullptr));
    EXPECT_EQ(2, eAxis);
    std::set<double> setY;
    for (const P3& p : FaceVertices(vWall[0])) {
        EXPECT_EQ(1.0, p[2]);
        setY.insert(p[1]);
    }
    EXPECT_EQ((std::set<double>{1.5, 2.0}), setY);
    int32_t iWallId = 0;
    ASSERT_EQ(0, ax_getidx(vWall[0], &iWallId));
    bool bLinked = false;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(BodyElement(zBox), &n, &apz));
    for (AX_ELEMENT* pzSEdge : TakeArray(n, apz)) {
        int iId = 0;
        bLinked = bLinked || (st_GetSEdgeFaceIdInApxBody(pzSEdge, &iId) == 0 && iId == iWallId);
    }
    EXPECT_TRUE(bLinked);
    for (int32_t k = 0; k < zLog.Count(); ++k)
        ADD_FAILURE() << zLog.Entry(k).acName << " " << zLog.Entry(k).acComment;
}

// An STEdge towards an ignored S-face gets no edge; with ids left
// unrecorded no STEdge learns the edge made for it.
TEST_F(CuboidTrimmedPlaneTest, IgnoredNeighboursAndUnrecordedIds)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox zBox = steptest::AddPlainBox(b, 3, 2, 1);
    steptest::BuildSbrep(zBox);
    const double adBodyBox[6] = {0, 0, 0, 3, 2, 1};
    const std::vector<AX_ELEMENT*> vSFace = PlanedSFaces(zBox, adBodyBox);
    AX_ELEMENT* const pzTop = SFaceAt(vSFace, 1, 2.0);
    ASSERT_NE(nullptr, pzTop);
    _AX_BODY* pzApx = NewBody();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_MakeTrimmedPlane4SFace(pzTop, pzApx, 0.1, 3, true, nullptr, nullptr, nullptr));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(BodyElement(zBox), &n, &apz));
    for (AX_ELEMENT* pzSEdge : TakeArray(n, apz)) {
        ASSERT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &n, &apz));
        for (AX_ELEMENT* pzSTEdge : TakeArray(n, apz)) {
            int iId = 0;
            EXPECT_EQ(-1, st_GetSTEdgeEdgeIdInApxBody(pzSTEdge, &iId));
        }
    }
    EXPECT_EQ(4u, axtest::BrepListOf(pzApx, AX_LIST_BODY_EDGE).size());

    // Two of the top's neighbours ignored: two edges from the planes, the
    // rest of the loop closed by connecting edges.
    ST_SFACE_EXCLUSION_MAP mIgnored;
    for (AX_ELEMENT* pz : {SFaceAt(vSFace, 0, 0.0), SFaceAt(vSFace, 0, 3.0)}) {
        ASSERT_NE(nullptr, pz);
        int32_t iId = 0;
        ASSERT_EQ(0, ax_getidx(pz, &iId));
        mIgnored[iId] = 1;
    }
    _AX_BODY* pzApx2 = NewBody();
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, st_MakeTrimmedPlane4SFace(pzTop, pzApx2, 0.1, 3, false, &mIgnored, nullptr, &pzFace))
        << zLog.Count();
    EXPECT_EQ(1u, axtest::BrepListOf(pzApx2, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(4u, axtest::BrepListOf(pzApx2, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(4u, axtest::BrepListOf(pzApx2, AX_LIST_BODY_VERTEX).size());
}

} // namespace

namespace {

// A square of line edges at (x0, y0) with side s on the plane z = 0.
std::vector<AX_ELEMENT*> Square(double x0, double y0, double s)
{
    const double aad[4][3] = {{x0, y0, 0}, {x0 + s, y0, 0}, {x0 + s, y0 + s, 0}, {x0, y0 + s, 0}};
    AX_ELEMENT* apzV[4] = {};
    static int s_iId = 1000;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(0, ax_addvtx(++s_iId, 0, 0, 0, 0, 0, aad[k], &apzV[k]));
    std::vector<AX_ELEMENT*> v;
    for (int k = 0; k < 4; ++k) {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEdgeOfLineWith2Points(++s_iId, 0, 1, 1, 1, 1, 1, aad[k], aad[(k + 1) % 4], &pzEdge));
        EXPECT_EQ(0, ax_AttachVertexToEdge(pzEdge, apzV[k], apzV[(k + 1) % 4]));
        v.push_back(pzEdge);
    }
    return v;
}

// A plane face of one outer loop is valid, also with a hole wound like
// it (the largest loop is the outer one); a face without loop is refused.
TEST_F(CuboidTrimmedPlaneTest, AFaceNeedsExactlyOneOuterLoop)
{
    struct Case {
        const char* acWhat;
        std::vector<std::array<double, 3>> vSquare;  // x0, y0, side
        int iRc;
    };
    const Case aCase[] = {
        {"one square", {{0, 0, 2}}, 0},
        {"a square with a hole", {{0, 0, 4}, {1, 1, 1}}, 0},
        {"no loop", {}, -1},
    };
    for (const Case& c : aCase) {
        _AX_BODY* pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        double adU[3], adV[3], adN[3];
        KspACPlanes::PlaneFrame(2, 1, adU, adV, adN);
        const double adO[3] = {0, 0, 0};
        AX_ELEMENT* pzFace = KspACPlanes::NewPlaneFace(pzBody, adO, adU, adV, adN, 10, 10, nullptr);
        for (const auto& q : c.vSquare) {
            const std::vector<AX_ELEMENT*> vEdge = Square(q[0], q[1], q[2]);
            ASSERT_EQ(0, st_CreateTrimmingLoop4Face(4, vEdge.data(), pzFace)) << c.acWhat;
        }
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.iRc, st_MakeFaceValid(pzFace)) << c.acWhat;
    }
}

} // namespace
