// Plane validation items on the S-brep of a kernel-built 3 x 2 x 1 box
// (x in [0, 3], y in [0, 2], z in [0, 1]): the planes they read, the faces
// and S-faces they collect, the walls they build and the interference tests
// that must leave the body as it was.
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_CalcDistByOrgShape.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_DetermineDividingParameter.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_SFacePlaneDataWithoutExtension.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_list/KliListType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace pvtest {

using namespace vuq;
using steptest::BodyElement;
using steptest::TakeArray;

struct Plane {
    int eAxis = -1;
    int iSign = 0;
    double adPnt[3] = {0, 0, 0};
    double adBox[6] = {0, 0, 0, 0, 0, 0};
};

class PlaneItemsTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        steptest::BuildSbrep(m_zBox);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSFace(BodyElement(m_zBox), &n, &apz));
        m_vSFace = TakeArray(n, apz);
        ASSERT_EQ(6u, m_vSFace.size());
        // The plane data the approximation stores before it makes its
        // items: each S-face's plane, read from its face.
        for (AX_ELEMENT* pzSFace : m_vSFace) {
            Plane z;
            AX_ELEMENT* pzFace = Faces(pzSFace).at(0);
            ASSERT_EQ(0, Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, z.adBox));
            // The face is flat along its axis; its outward normal points
            // away from the box's middle.
            const double adMid[3] = {1.5, 1.0, 0.5};
            for (int k = 0; k < 3; ++k) {
                z.adPnt[k] = (z.adBox[k] + z.adBox[3 + k]) / 2;
                if (z.adBox[3 + k] - z.adBox[k] < 1e-6) {
                    ASSERT_EQ(-1, z.eAxis) << "one flat axis";
                    z.eAxis = k;
                    z.iSign = z.adPnt[k] > adMid[k] ? 1 : -1;
                }
            }
            ASSERT_NE(-1, z.eAxis);
            ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, z.adPnt, z.adBox, z.eAxis, z.iSign));
            double adU[3] = {0, 0, 0}, adV[3] = {0, 0, 0}, adN[3] = {0, 0, 0};
            const int u = st_PlaneUAxis(z.eAxis), v = st_PlaneVAxis(z.eAxis);
            adU[u] = 1;
            adV[v] = 1;
            adN[z.eAxis] = 1;
            const double ad2D[4] = {z.adBox[u] - z.adPnt[u], z.adBox[v] - z.adPnt[v], z.adBox[3 + u] - z.adPnt[u],
                                    z.adBox[3 + v] - z.adPnt[v]};
            ASSERT_EQ(0, st_SetSFaceOriginalPlaneData(pzSFace, z.adPnt, adU, adV, adN, ad2D));
            m_mPlane[pzSFace] = z;
        }
    }

    static std::vector<AX_ELEMENT*> Faces(AX_ELEMENT* pzSFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr));
        return TakeArray(n, apz);
    }
    // The S-face whose plane lies on the axis at the position.
    AX_ELEMENT* SFaceAt(int eAxis, double dPos) const
    {
        for (const auto& [pzSFace, z] : m_mPlane)
            if (z.eAxis == eAxis && std::fabs(z.adPnt[eAxis] - dPos) < 1e-9)
                return pzSFace;
        ADD_FAILURE() << "no S-face at " << eAxis << " " << dPos;
        return nullptr;
    }
    // The S-edge the two S-faces share.
    static AX_ELEMENT* SharedSEdge(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzA, &n, &apz));
        for (AX_ELEMENT* pzSLoop : TakeArray(n, apz)) {
            int m = 0;
            AX_ELEMENT** apzST = nullptr;
            EXPECT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &m, &apzST));
            for (AX_ELEMENT* pzSTEdge : TakeArray(m, apzST)) {
                AX_ELEMENT* pzOther = nullptr;
                EXPECT_EQ(0, ax_GetSTEdgeNeighborSFace(pzSTEdge, nullptr, &pzOther));
                if (pzOther == pzB) {
                    AX_ELEMENT* pzSEdge = nullptr;
                    EXPECT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
                    return pzSEdge;
                }
            }
        }
        ADD_FAILURE() << "the S-faces share no S-edge";
        return nullptr;
    }
    // An S-face item made as the approximation makes it.
    std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE> SFaceItem(AX_ELEMENT* pzSFace)
    {
        auto p = std::make_unique<ST_PLANE_VALIDATION_DATA_SFACE>(pzSFace);
        const Plane& z = m_mPlane.at(pzSFace);
        std::copy(z.adPnt, z.adPnt + 3, p->m_adPnt);
        std::copy(z.adBox, z.adBox + 6, p->m_aadBndBox[0]);
        p->m_eAxis = p->m_eNeighborAxis = z.eAxis;
        p->m_iSign = z.iSign;
        p->m_adOrgNormal[z.eAxis] = z.iSign;
        p->Get2DBox();
        EXPECT_EQ(0, p->StoreOriginalFace());
        return p;
    }
    static int Count(_AX_BODY* pzBody, int iList)
    {
        return static_cast<int>(axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), iList).size());
    }
    static SP_APPROXIMATE_CUBOID_OPTION Options(double dGap)
    {
        SP_APPROXIMATE_CUBOID_OPTION z;
        std::memset(&z, 0, sizeof z);
        z.m_dTolDeviation = 0.1;
        z.m_dTolGap = dGap;
        z.m_nTrimmedPlaneOption = 0;
        return z;
    }

    steptest::PlainBox m_zBox;
    std::vector<AX_ELEMENT*> m_vSFace;
    std::map<AX_ELEMENT*, Plane> m_mPlane;
};

TEST_F(PlaneItemsTest, BoxSFacesGiveTheirSixPlanes)
{
    std::set<std::pair<int, double>> setPlane;
    for (AX_ELEMENT* pzSFace : m_vSFace) {
        auto p = SFaceItem(pzSFace);
        setPlane.insert({p->m_eAxis, p->m_adPnt[p->m_eAxis]});
        ASSERT_EQ(1u, p->m_vecOrgFace.size());
        EXPECT_EQ(Faces(pzSFace)[0], p->m_vecOrgFace[0]);
        // The face's box is flat along the plane's axis and spans the box
        // in the other two.
        const double adExtent[3] = {3, 2, 1};
        for (int k = 0; k < 3; ++k) {
            const double dWant = k == p->m_eAxis ? 0.0 : adExtent[k];
            EXPECT_NEAR(dWant, p->m_aadOrgBndBox[1][k] - p->m_aadOrgBndBox[0][k], 1e-6) << k;
        }
        const int u = st_PlaneUAxis(p->m_eAxis), v = st_PlaneVAxis(p->m_eAxis);
        EXPECT_EQ(p->m_aadOrgBndBox[0][u], p->m_aadOrg2DBox[0]);
        EXPECT_EQ(p->m_aadOrgBndBox[1][v], p->m_aadOrg2DBox[3]);
        ASSERT_EQ(0, p->StoreConnectedSFace(1));
        EXPECT_EQ(5u, p->m_setConnectedSFace.size()) << "itself and its four neighbours";
        EXPECT_EQ(0u, p->m_setConnectedSFace.count(SFaceAt(p->m_eAxis, p->m_eAxis == 0 ? 3.0 - p->m_adPnt[0]
                                                                       : p->m_eAxis == 1 ? 2.0 - p->m_adPnt[1]
                                                                                         : 1.0 - p->m_adPnt[2])))
            << "never the opposite side";
    }
    const std::set<std::pair<int, double>> setWant = {{0, 0.0}, {0, 3.0}, {1, 0.0}, {1, 2.0}, {2, 0.0}, {2, 1.0}};
    EXPECT_EQ(setWant, setPlane);
}

// The item's moved position goes back into the S-face's stored plane,
// rounded; the stored box stays.
TEST_F(PlaneItemsTest, MovedPlaneIsStoredBackRounded)
{
    AX_ELEMENT* pzTop = SFaceAt(2, 1.0);
    auto p = SFaceItem(pzTop);
    p->m_adPnt[2] = 1.23456;
    p->m_adPnt[0] = 7.0;
    ASSERT_EQ(0, p->StorePlaneData4SBrep(2));
    double adPnt[3], adBox[6];
    int eAxis = -1, iSign = 0;
    ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, adBox, &eAxis, &iSign));
    EXPECT_NEAR(1.23, adPnt[2], 1e-12);
    EXPECT_NEAR(1.5, adPnt[0], 1e-12) << "only the position along the axis moves";
    EXPECT_NEAR(1.0, adBox[5], 1e-12);
    EXPECT_EQ(2, eAxis);
    EXPECT_EQ(p->m_iSign, iSign);
}

TEST_F(PlaneItemsTest, PlaneReachingItsNeighboursIsLeftAlone)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzTop = SFaceAt(2, 1.0);
    auto p = SFaceItem(pzTop);
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(1.0);
    ASSERT_EQ(0, p->UpdateSFacePlaneRangeByConnectingSFacePlane(&zOpt));
    double adPnt[3];
    EXPECT_EQ(-1, st_GetSFacePlaneDataWithoutExtension(pzTop, adPnt, nullptr)) << "nothing written";
    EXPECT_EQ(0, st_GetSFacePlaneDataWithoutExtension(pzTop, nullptr, nullptr));
    EXPECT_TRUE(p->m_setFace2Divide.empty());
    EXPECT_EQ(0, zLog.Count());
}

// The top plane's stored box is cut 0.5 short of every side: the
// perpendicular neighbours pull it out to the box again (less the model
// tolerance), the original plane widens with it, and the neighbours' faces
// are to be divided only when the gap exceeds the small-gap threshold.
TEST_F(PlaneItemsTest, ShortPlaneGrowsToItsNeighbours)
{
    AX_ELEMENT* pzTop = SFaceAt(2, 1.0);
    double e = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &e));
    struct Case {
        const char* acWhat;
        double dGap;
        size_t nDivide;
    };
    const Case aCase[] = {{"gap below the threshold", 1.0, 0u}, {"gap above the threshold", 0.25, 4u}};
    for (const Case& c : aCase) {
        const Plane& z = m_mPlane.at(pzTop);
        const double adShort[6] = {0.5, 0.5, 1.0, 2.5, 1.5, 1.0};
        ASSERT_EQ(0, st_ClearSFacePlaneData(pzTop));
        ASSERT_EQ(0, st_SetSFacePlaneData(pzTop, z.adPnt, adShort, 2, z.iSign));
        const double adQ[4] = {-1.0, -0.5, 1.0, 0.5};
        const double adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {0, 0, 1};
        ASSERT_EQ(0, st_ClearSFaceOriginalPlaneData(pzTop));
        ASSERT_EQ(0, st_SetSFaceOriginalPlaneData(pzTop, z.adPnt, adU, adV, adN, adQ));
        auto p = SFaceItem(pzTop);
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.dGap);
        ASSERT_EQ(0, p->UpdateSFacePlaneRangeByConnectingSFacePlane(&zOpt)) << c.acWhat;
        double adPnt[3], adBox[6];
        int eAxis = -1, iSign = 0;
        ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, adBox, &eAxis, &iSign));
        const double adWant[6] = {e, e, 1.0, 3.0 - e, 2.0 - e, 1.0};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(adWant[k], adBox[k], 1e-12) << c.acWhat << " " << k;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(z.adPnt[k], adPnt[k], 1e-12) << "the widening is even: " << c.acWhat;
        EXPECT_EQ(2, eAxis);
        double adNoExt[3], adNoExtBox[6];
        ASSERT_EQ(0, st_GetSFacePlaneDataWithoutExtension(pzTop, adNoExt, adNoExtBox));
        EXPECT_EQ(z.adPnt[0], adNoExt[0]);
        EXPECT_NEAR(3.0 - e, adNoExtBox[3], 1e-12);
        double adQ2[4], adQNoExt[4];
        ASSERT_EQ(0, st_GetSFaceOriginalPlaneData(pzTop, nullptr, nullptr, nullptr, nullptr, adQ2));
        ASSERT_EQ(0, st_GetSFaceOriginalPlane2DBoxWithoutExtension(pzTop, adQNoExt));
        const double adQWant[4] = {-1.5 + e, -1.0 + e, 1.5 - e, 1.0 - e};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(adQWant[k], adQ2[k], 1e-12) << c.acWhat << " " << k;
            EXPECT_EQ(adQ[k], adQNoExt[k]) << "the first box is kept: " << c.acWhat;
        }
        EXPECT_EQ(c.nDivide, p->m_setFace2Divide.size()) << c.acWhat;
    }
}

TEST_F(PlaneItemsTest, SEdgeItemStoresItsRoundedPlaneAndCollectsBothSides)
{
    AX_ELEMENT* pzTop = SFaceAt(2, 1.0);
    AX_ELEMENT* pzFront = SFaceAt(1, 0.0);
    ST_PLANE_VALIDATION_DATA_SEDGE zItem(SharedSEdge(pzTop, pzFront));
    zItem.m_eAxis = zItem.m_eNeighborAxis = 2;
    zItem.m_iSign = 1;
    const double adPnt[3] = {1.23456, -0.125, 0.98765};
    std::copy(adPnt, adPnt + 3, zItem.m_adPnt);
    const double adBox[6] = {0, 0, 1, 3, 0, 1};
    std::copy(adBox, adBox + 6, zItem.m_aadBndBox[0]);
    ASSERT_EQ(0, zItem.StorePlaneData4SBrep(2));
    const double adWant[3] = {1.23, -0.13, 0.99};
    double adBack[3], adBackBox[6];
    int eAxis = -1, iSign = 0;
    ASSERT_EQ(0, st_GetSEdgePlaneData(zItem.m_pzSEdge, adBack, adBackBox, &eAxis, &iSign));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(adWant[k], adBack[k], 1e-12) << k;
        EXPECT_NEAR(adWant[k], zItem.m_adPnt[k], 1e-12) << "rounded in place " << k;
    }
    EXPECT_EQ(2, eAxis);
    EXPECT_EQ(1, iSign);

    ASSERT_EQ(0, zItem.StoreOriginalFace());
    EXPECT_EQ(2u, zItem.m_vecOrgFace.size()) << "the faces of both S-faces";
    // The box of the sharp edge's curve: the top front edge.
    EXPECT_NEAR(0.0, zItem.m_aadOrgBndBox[0][0], 1e-6);
    EXPECT_NEAR(3.0, zItem.m_aadOrgBndBox[1][0], 1e-6);
    EXPECT_NEAR(0.0, zItem.m_aadOrgBndBox[1][1], 1e-6);
    EXPECT_NEAR(1.0, zItem.m_aadOrgBndBox[0][2], 1e-6);
    ASSERT_EQ(0, zItem.StoreConnectedSFace(0));
    EXPECT_EQ((std::set<AX_ELEMENT*>{pzTop, pzFront}), zItem.m_setConnectedSFace);
    ASSERT_EQ(0, zItem.StoreConnectedSFace(1));
    EXPECT_EQ(6u, zItem.m_setConnectedSFace.size());

    const std::set<AX_ELEMENT*> setCore = {pzTop, pzFront};
    const int eNeighbor = zItem.GetNeighborSFaceNormalDir();
    EXPECT_TRUE(eNeighbor == 1 || eNeighbor == 2);
    // The original normal along the signed plane normal: a quarter turn
    // from the wall it stands for.
    zItem.m_adOrgNormal[2] = 1.0;
    EXPECT_NEAR(M_PI / 2, zItem.CalcApxAngleFromOrgPlane(), 1e-12);
}

TEST_F(PlaneItemsTest, DistanceBetweenOriginalShapes)
{
    auto pTop = SFaceItem(SFaceAt(2, 1.0));
    auto pBottom = SFaceItem(SFaceAt(2, 0.0));
    auto pFront = SFaceItem(SFaceAt(1, 0.0));
    ST_PLANE_VALIDATION_DATA_SEDGE zEmpty;
    QrvErrorLogScope zLog;
    EXPECT_NEAR(1.0, st_CalcDistByOrgShape(*pTop, *pBottom), 1e-6) << "parallel faces facing each other";
    EXPECT_NEAR(1.0, st_CalcDistByOrgShape(*pBottom, *pTop), 1e-6);
    EXPECT_EQ(-1.0, st_CalcDistByOrgShape(*pTop, *pFront)) << "faces that touch are no distance apart";
    EXPECT_EQ(-1.0, st_CalcDistByOrgShape(zEmpty, zEmpty)) << "no original face";
}

// The tests of a plane against another region use the original body and
// may intersect its faces: whatever they answer, the body keeps its faces
// and edges.
TEST_F(PlaneItemsTest, InterferenceTestsLeaveTheBodyAsItWas)
{
    auto pTop = SFaceItem(SFaceAt(2, 1.0));
    const int nFace = Count(m_zBox.pzBody, AX_LIST_BODY_FACE);
    const int nEdge = Count(m_zBox.pzBody, AX_LIST_BODY_EDGE);
    ASSERT_EQ(6, nFace);
    ASSERT_EQ(12, nEdge);
    struct Case {
        const char* acWhat;
        AX_ELEMENT* pzSFace;
    };
    const Case aCase[] = {{"opposite side", SFaceAt(2, 0.0)}, {"neighbour", SFaceAt(1, 0.0)},
                          {"other neighbour", SFaceAt(0, 3.0)}};
    for (const Case& c : aCase) {
        // Planes that only touch along an edge never cross.
        EXPECT_FALSE(pTop->IsIntersectingOriginalPlanes(c.pzSFace)) << c.acWhat;
        pTop->IsIntersectingOriginalFaces(c.pzSFace);
        EXPECT_EQ(nFace, Count(m_zBox.pzBody, AX_LIST_BODY_FACE)) << c.acWhat;
        EXPECT_EQ(nEdge, Count(m_zBox.pzBody, AX_LIST_BODY_EDGE)) << c.acWhat;
    }
    EXPECT_FALSE(pTop->IsIntersectingOriginalFaces(SFaceAt(2, 0.0))) << "parallel faces";
    // The front's original plane pretended to stand at y = 1, reaching from
    // z = -0.5 to 1.5: the top plane crosses it inside its box, so the
    // answer is the face test's.
    AX_ELEMENT* pzFront = SFaceAt(1, 0.0);
    const double adO[3] = {1.5, 1.0, 0.5}, adU[3] = {1, 0, 0}, adV[3] = {0, 0, 1}, adN[3] = {0, 1, 0};
    const double adQ[4] = {-1.5, -1.0, 1.5, 1.0};
    ASSERT_EQ(0, st_ClearSFaceOriginalPlaneData(pzFront));
    ASSERT_EQ(0, st_SetSFaceOriginalPlaneData(pzFront, adO, adU, adV, adN, adQ));
    EXPECT_EQ(pTop->IsIntersectingOriginalFaces(pzFront), pTop->IsIntersectingOriginalPlanes(pzFront));
    EXPECT_EQ(nFace, Count(m_zBox.pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(nEdge, Count(m_zBox.pzBody, AX_LIST_BODY_EDGE));
    // The region test builds the S-face's trimmed plane in the body it is
    // given and intersects it with the item's plane (here the top face
    // itself); whatever it answers, or where it fails, the plane and the
    // intersection edges leave the body again.
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(1.0);
    const double adRef[4] = {0, 0, 3, 2};
    QrvErrorLogScope zLog;
    pTop->m_pzFace = Faces(SFaceAt(2, 1.0))[0];
    pTop->st_IsIntersectingInFaceRegion(BodyElement(m_zBox), &zOpt, SFaceAt(0, 3.0), 0, adRef);
    EXPECT_EQ(nFace, Count(m_zBox.pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(nEdge, Count(m_zBox.pzBody, AX_LIST_BODY_EDGE));
    ST_PLANE_VALIDATION_DATA_SEDGE zEmpty;
    EXPECT_FALSE(zEmpty.IsIntersectingOriginalFaces(SFaceAt(2, 0.0))) << "no original face";
}

// The step wall between the top and the front, with the front's plane
// pretended to lie half-way down as a horizontal plane: a rectangle of four
// line edges in the plane y = 0, from z = 0.5 to z = 1 and x = 0 to 3.
TEST_F(PlaneItemsTest, SEdgeItemBuildsItsStepWallOnce)
{
    AX_ELEMENT* pzTop = SFaceAt(2, 1.0);
    AX_ELEMENT* pzFront = SFaceAt(1, 0.0);
    AX_ELEMENT* pzSEdge = SharedSEdge(pzTop, pzFront);
    struct Case {
        const char* acWhat;
        double dLower;
        int nFace;
        int nEdge;
    };
    const Case aCase[] = {{"a step", 0.5, 1, 4}, {"one level", 1.0, 0, 1}};
    for (const Case& c : aCase) {
        const double adLow[3] = {1.5, 0.0, c.dLower}, adBox[6] = {0, 0, c.dLower, 3, 0, c.dLower};
        ASSERT_EQ(0, st_ClearSFacePlaneData(pzFront));
        ASSERT_EQ(0, st_SetSFacePlaneData(pzFront, adLow, adBox, 2, 1));
        ASSERT_EQ(0, st_ClearSEdgeFaceIdInApxBody(pzSEdge));
        _AX_BODY* pzApx = NewBody();
        ST_PLANE_VALIDATION_DATA_SEDGE zItem(pzSEdge);
        zItem.m_eAxis = 1;
        AX_ELEMENT* pzWall = nullptr;
        ASSERT_EQ(0, zItem.MakeTrimmedPlane(reinterpret_cast<AX_ELEMENT*>(pzApx), 0.0, 3, false, &pzWall))
            << c.acWhat;
        EXPECT_EQ(c.nFace, Count(pzApx, AX_LIST_BODY_FACE)) << c.acWhat;
        EXPECT_EQ(c.nEdge, Count(pzApx, AX_LIST_BODY_EDGE)) << c.acWhat;
        int nSTEdge = 0;
        AX_ELEMENT** apzSTEdge = nullptr;
        ASSERT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &nSTEdge, &apzSTEdge));
        const std::vector<AX_ELEMENT*> vSTEdge = TakeArray(nSTEdge, apzSTEdge);
        ASSERT_EQ(2u, vSTEdge.size());
        int aiEdgeId[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(0, st_GetSTEdgeEdgeIdInApxBody(vSTEdge[i], &aiEdgeId[i])) << c.acWhat;
        EXPECT_EQ(c.nFace == 0, aiEdgeId[0] == aiEdgeId[1]) << c.acWhat;
        if (c.nFace == 0) {
            EXPECT_EQ(nullptr, pzWall);
            continue;
        }
        ASSERT_NE(nullptr, pzWall);
        int32_t iWall = 0, iStored = 0;
        ASSERT_EQ(0, ax_getidx(pzWall, &iWall));
        EXPECT_EQ(0, st_GetSEdgeFaceIdInApxBody(pzSEdge, &iStored));
        EXPECT_EQ(iWall, iStored);
        int eOrgType = 0, iOrgId = 0;
        int32_t iSEdgeId = 0;
        ASSERT_EQ(0, ax_getidx(pzSEdge, &iSEdgeId));
        EXPECT_EQ(0, st_GetFaceOrgElementInfo(pzWall, &eOrgType, &iOrgId));
        EXPECT_EQ(2, eOrgType);
        EXPECT_EQ(iSEdgeId, iOrgId);
        double adWallBox[6];
        ASSERT_EQ(0, Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzWall, adWallBox));
        const double adWant[6] = {0, 0, 0.5, 3, 0, 1};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(adWant[k], adWallBox[k], 1e-6) << k;
        // Asked again, the recorded wall is the answer and nothing is built.
        AX_ELEMENT* pzAgain = nullptr;
        ASSERT_EQ(0, zItem.MakeTrimmedPlane(reinterpret_cast<AX_ELEMENT*>(pzApx), 0.0, 3, false, &pzAgain));
        EXPECT_EQ(pzWall, pzAgain);
        EXPECT_EQ(1, Count(pzApx, AX_LIST_BODY_FACE));
        EXPECT_EQ(4, Count(pzApx, AX_LIST_BODY_EDGE));
    }
}

TEST_F(PlaneItemsTest, DivisionParameters)
{
    AX_ELEMENT* pzTop = SFaceAt(2, 1.0);
    auto pTop = SFaceItem(pzTop);
    auto pBottom = SFaceItem(SFaceAt(2, 0.0));
    QrvErrorLogScope zLog;
    // A face flat along the item's axis is never divided.
    ST_FACE_DIV_MAP mDiv;
    ASSERT_EQ(0, pTop->StoreFace2Divide(*pBottom, 0, &mDiv, true));
    EXPECT_TRUE(mDiv.empty());
    EXPECT_EQ(0, zLog.Count());

    // A single break at an end of the face's range moves 10 % inside; two
    // breaks stay.
    AX_ELEMENT* pzFace = Faces(pzTop)[0];
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    double dMid = 0, dLo = 0, dHi = 0;
    ASSERT_EQ(0, sp_GetDivParamFromMinMaxBox(adTol, pzFace, 0, &dMid, &dLo, &dHi));
    ASSERT_LT(dLo, dHi);
    struct Case {
        const char* acWhat;
        int nDiv;
        double adIn[2];
        double adWant[2];
    };
    const Case aCase[] = {
        {"one at the low end", 1, {dLo, 0}, {0.9 * dLo + 0.1 * dHi, 0}},
        {"one at the high end", 1, {dHi, 0}, {0.1 * dLo + 0.9 * dHi, 0}},
        {"one inside", 1, {dMid, 0}, {dMid, 0}},
        {"two", 2, {dLo, dHi}, {dLo, dHi}},
    };
    for (const Case& c : aCase) {
        double ad[2] = {c.adIn[0], c.adIn[1]};
        ASSERT_EQ(0, st_AdjustTerminalBreakParam(pzFace, 0, c.nDiv, ad)) << c.acWhat;
        EXPECT_NEAR(c.adWant[0], ad[0], 1e-12) << c.acWhat;
        EXPECT_NEAR(c.adWant[1], ad[1], 1e-12) << c.acWhat;
    }

    // Without a distance between the shapes (-1) every border of the other
    // box is a dividing coordinate.
    const double ad2D[4] = {0, 0, 3, 2}, adAngle[2] = {0.5, 0.5}, adMidAngle[2] = {0, 0};
    ASSERT_EQ(0, st_SetSFaceData4InterferenceCheck(pzTop, ad2D, adAngle, adMidAngle));
    ST_PLANE_VALIDATION_DATA_SEDGE zNoFace;
    const double adOtherBox[4] = {1.0, 0.5, 2.0, 1.5};
    ASSERT_EQ(0, pTop->StoreDividingPlaneData(0.0, zNoFace, adOtherBox));
    EXPECT_EQ((std::set<double>{1.0, 2.0}), pTop->m_asetDivParam[0]);
    EXPECT_EQ((std::set<double>{0.5, 1.5}), pTop->m_asetDivParam[1]);
    // Dividing planes normal to x at the box's ends, spanning the face.
    const double adBox[6] = {1, 0, 0, 2, 2, 1}, adFaceBox[6] = {0, 0, 1, 3, 2, 1};
    NF_PLANE* pzLo = nullptr;
    NF_PLANE* pzHi = nullptr;
    ASSERT_EQ(0, st_CalculateDivPlane(0, adBox, adFaceBox, &pzLo, &pzHi));
    double adO[3], adN[3], dU0 = 0, dU1 = 0;
    ASSERT_EQ(0, ac_GetPlaneAll(pzHi, adO, nullptr, nullptr, adN, &dU0, &dU1, nullptr, nullptr));
    EXPECT_NEAR(2.0, adO[0], 1e-12);
    EXPECT_NEAR(1.0, adO[1], 1e-12);
    EXPECT_NEAR(1.0, adN[0], 1e-12);
    EXPECT_NEAR(2.0, dU1 - dU0, 1e-12) << "spans the face's y extent";
    for (NF_PLANE* pz : {pzLo, pzHi}) {
        void* pv = pz;
        nfFreGeo(&pv);
    }
}

TEST_F(PlaneItemsTest, DebugListingOfAnSFaceItem)
{
    auto p = SFaceItem(SFaceAt(2, 1.0));
    FILE* pzFile = std::tmpfile();
    ASSERT_NE(nullptr, pzFile);
    p->WriteDebugInfo(pzFile);
    std::rewind(pzFile);
    char ac[256] = {0};
    const size_t n = std::fread(ac, 1, sizeof ac - 1, pzFile);
    std::fclose(pzFile);
    const std::string str(ac, n);
    EXPECT_EQ(0u, str.find(" 1.000000, [SFace: ID=")) << str;
    EXPECT_EQ(str.size() - 4, str.rfind(" ] :")) << str;
}

} // namespace pvtest
