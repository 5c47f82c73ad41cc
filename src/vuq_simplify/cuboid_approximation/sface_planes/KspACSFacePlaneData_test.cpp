#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFacePlaneData.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFaceSamples.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetSFaceForcedPos.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_IsAmbiguousNormal.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_list/ax_ElementType.h"

#include "testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Plane = std::tuple<int, int, double>; // axis, sign, position

SP_APPROXIMATE_CUBOID_OPTION PlaneOptions(int iLocation = 1, int nDigit = 0)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 0.1;
    z.m_nParamD = static_cast<uint32_t>(iLocation);
    z.m_nTrimmedPlaneOption = nDigit;
    return z;
}

class SFacePlaneDataTest : public steptest::StepFixture {
protected:
    // Every S-face's plane (axis, sign, position rounded to 1e-9).
    static std::multiset<Plane> PlanesOf(_AX_BODY* pzBody)
    {
        std::multiset<Plane> set;
        for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(pzBody)) {
            double adPnt[3], aadBox[6];
            int eAxis = -1, iSign = 0;
            EXPECT_EQ(0, st_GetSFacePlaneData(pzSFace, adPnt, aadBox, &eAxis, &iSign));
            if (eAxis >= 0 && eAxis <= 2)
                set.insert({eAxis, iSign, std::round(adPnt[eAxis] * 1e9) / 1e9});
        }
        return set;
    }
    static AX_ELEMENT* OnlyFaceOf(AX_ELEMENT* pzSFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        int* ai = nullptr;
        EXPECT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apz, &ai));
        void* pv = ai;
        ax_free(&pv);
        const std::vector<AX_ELEMENT*> v = steptest::TakeArray(n, apz);
        EXPECT_EQ(1u, v.size());
        return v.empty() ? nullptr : v[0];
    }
    // The S-face whose plane data has the axis and sign.
    static AX_ELEMENT* SFaceWith(_AX_BODY* pzBody, int eAxis, int iSign)
    {
        for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(pzBody)) {
            double adPnt[3], aadBox[6];
            int e = -1, s = 0;
            if (st_GetSFacePlaneData(pzSFace, adPnt, aadBox, &e, &s) == 0 && e == eAxis && s == iSign)
                return pzSFace;
        }
        return nullptr;
    }
};

// The axis planes of the kernel's bodies: a box gives its six sides with
// their signs and positions, the tilted box still one S-face per class,
// and the L-bracket its eight planes; built in another face order the
// L-bracket gives the same planes.
TEST_F(SFacePlaneDataTest, KernelBodiesGetTheirAxisPlanes)
{
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = PlaneOptions();
    const double c = std::cos(0.5), s = std::sin(0.5);
    struct Case {
        const char* acName;
        int iBody;
        std::multiset<Plane> setWant;
    };
    // The tilted box turns 0.5 about z around (1, 2, 3): its sides'
    // centres along their main axes are hand-worked below.
    const double dCx = 1 + 1.5 * c - 1.0 * s, dCy = 2 + 1.5 * s + 1.0 * c;
    const Case aCase[] = {
        {"box", 0, {{0, -1, 0}, {0, 1, 3}, {1, -1, 0}, {1, 1, 2}, {2, -1, 0}, {2, 1, 1}}},
        {"L-bracket",
         2,
         {{0, -1, 0}, {0, 1, 3}, {0, 1, 1}, {1, -1, 0}, {1, 1, 2}, {2, -1, 0}, {2, 1, 1}, {2, 1, 3}}},
        {"L-bracket in another order",
         3,
         {{0, -1, 0}, {0, 1, 3}, {0, 1, 1}, {1, -1, 0}, {1, 1, 2}, {2, -1, 0}, {2, 1, 1}, {2, 1, 3}}},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        if (z.iBody == 0)
            steptest::AddPlainBox(b);
        else
            steptest::AddPolyhedron(b, cuboidtest::LBracketShape(), z.iBody == 3);
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(b.Body(), &zOpt, false, nullptr, -1, false));
        EXPECT_EQ(z.setWant, PlanesOf(b.Body()));
    }
    {
        SCOPED_TRACE("tilted box");
        axtest::BrepBodyBuilder b = NewBuilder();
        cuboidtest::AddCuboid(b, {1, 2, 3}, {3 * c, 3 * s, 0}, {-2 * s, 2 * c, 0}, {0, 0, 1});
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(b.Body(), &zOpt, false, nullptr, -1, false));
        std::set<std::pair<int, int>> setClass;
        for (const Plane& p : PlanesOf(b.Body()))
            setClass.insert({std::get<0>(p), std::get<1>(p)});
        EXPECT_EQ(6u, setClass.size()) << "one S-face per direction class";
        // The box's centre is the centre of the top's and bottom's planes.
        double adPnt[3], aadBox[6];
        int e = 0, sg = 0;
        AX_ELEMENT* pzTop = SFaceWith(b.Body(), 2, 1);
        ASSERT_NE(nullptr, pzTop);
        ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, aadBox, &e, &sg));
        EXPECT_NEAR(dCx, adPnt[0], 1e-6);
        EXPECT_NEAR(dCy, adPnt[1], 1e-6);
        EXPECT_NEAR(4.0, adPnt[2], 1e-9);
    }
}

// The samples of one face of the box fall into its outward class alone,
// from the parameter grid (weight 1 each) or from the face's mesh; a
// class's total weight is the sum of its points' weights.
TEST_F(SFacePlaneDataTest, SamplesOfAFaceFallIntoItsOutwardClass)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddPlainBox(b);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    for (bool bUseMesh : {false, true}) {
        SCOPED_TRACE(bUseMesh ? "mesh" : "grid");
        for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(b.Body())) {
            vuq::ST_PLANE_CALC_DATA az[vuq::ST_PLANE_CALC_CLASS_COUNT];
            std::vector<vuq::ST_DIV_DATA> vDiv;
            bool bClosed = true;
            ASSERT_EQ(0, st_CreateClassifiedSamplePointsOnSFace(pzSFace, az, &vDiv, &bClosed, bUseMesh));
            EXPECT_FALSE(bClosed);
            int nFilled = 0;
            for (int i = 0; i < vuq::ST_PLANE_CALC_CLASS_COUNT; ++i) {
                EXPECT_EQ(vuq::st_PlaneCalcClassAxis(i), az[i].m_eAxis);
                EXPECT_EQ(vuq::st_PlaneCalcClassSign(i), az[i].m_iSign);
                double dSum = 0.0;
                for (const vuq::ST_SAMPLE_POINT& p : az[i].m_vecPoint) {
                    dSum += p.m_dWeight;
                    EXPECT_GT(p.m_adNormal[az[i].m_eAxis] * az[i].m_iSign, 0.0);
                    if (!bUseMesh) {
                        EXPECT_EQ(1.0, p.m_dWeight);
                    }
                }
                EXPECT_NEAR(dSum, az[i].m_dValue, 1e-12);
                if (az[i].m_vecPoint.empty())
                    continue;
                ++nFilled;
                if (!bUseMesh) {
                    EXPECT_GE(az[i].m_vecPoint.size(), 25u) << "the grid at least";
                }
            }
            EXPECT_EQ(1, nFilled);
        }
    }
    vuq::ST_PLANE_CALC_DATA az[vuq::ST_PLANE_CALC_CLASS_COUNT];
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CreateClassifiedSamplePointsOnSFace(cuboidtest::SFacesOf(b.Body())[0], az, nullptr, nullptr,
                                                         false));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CreateClassifiedSamplePointsOnSFace", "azPlaneCalcData && pbIsClosedDegSFace"));
}

// The plane point of a box (0, 0, 0)-(10, 4, 2) on the z axis.
TEST(PlanePointTest, CentreOrTheSideByWallAndSign)
{
    const double adBox[6] = {0, 0, 0, 10, 4, 2};
    struct Case {
        int iLocation;
        bool bWall;
        int iSign;
        double dZ;
    };
    const Case aCase[] = {{1, false, 1, 1}, {1, true, -1, 1}, {2, false, 1, 0}, {2, true, 1, 2},
                          {2, false, -1, 2}, {2, true, -1, 0}, {3, true, 1, 1}};
    for (const Case& c : aCase) {
        double adPnt[3] = {-1, -1, -1};
        ASSERT_EQ(0, st_GetPlanePntCod(adBox, c.iLocation, c.bWall, c.iSign, 2, adPnt));
        EXPECT_EQ(5.0, adPnt[0]);
        EXPECT_EQ(2.0, adPnt[1]);
        EXPECT_EQ(c.dZ, adPnt[2]) << c.iLocation << " " << c.bWall << " " << c.iSign;
    }
    double adPnt[3];
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetPlanePntCod(adBox, 1, false, 1, 3, adPnt));
}

// A forced position on the single face of an S-face moves its plane; the
// sampling path rounds it, the plane data already on the face keep it as
// it is.
TEST_F(SFacePlaneDataTest, ForcedPositionIsRoundedOnlyOnTheSamplingPath)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddPlainBox(b);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = PlaneOptions(1, 2);
    ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(b.Body(), &zOpt, false, nullptr, -1, false));
    AX_ELEMENT* pzTop = SFaceWith(b.Body(), 2, 1);
    ASSERT_NE(nullptr, pzTop);
    ASSERT_EQ(0, st_SetSFaceForcedPos(pzTop, 2, 1.23456));
    int eAxis = -1;
    double dPos = 0.0;
    ASSERT_EQ(0, GetFaceForcedPosition(OnlyFaceOf(pzTop), &eAxis, &dPos));
    EXPECT_EQ(2, eAxis);
    EXPECT_EQ(1.23456, dPos);

    QrvErrorLogScope zLog;
    double adPnt[3], aadBox[6];
    int e = 0, s = 0;
    // No original plane on the face yet: the samples are taken again.
    ASSERT_EQ(0, st_SetPlaneData4SFace(pzTop, &zOpt, false, false));
    ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, aadBox, &e, &s));
    EXPECT_EQ(1.23, adPnt[2]);
    // With an original plane on the face its data are taken over unrounded.
    const double adO[3] = {1.5, 1, 1}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {0, 0, 1};
    const double ad2D[4] = {0, 0, 3, 2};
    ASSERT_EQ(0, st_SetFaceOriginalPlaneData(OnlyFaceOf(pzTop), adO, adU, adV, adN, ad2D));
    ASSERT_EQ(0, st_SetPlaneData4SFace(pzTop, &zOpt, false, false));
    ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, aadBox, &e, &s));
    EXPECT_EQ(1.23456, adPnt[2]);
    double adGot[3], adGotN[3];
    EXPECT_EQ(0, st_GetSFaceOriginalPlaneData(pzTop, adGot, nullptr, nullptr, adGotN, nullptr));
    EXPECT_EQ(1.0, adGotN[2]);
    EXPECT_EQ(99, st_SetPlaneData4SFace(pzTop, nullptr, false, false));
}

// A new axis takes its sign from the original normal and keeps point and
// box; the axis it already has changes nothing.
TEST_F(SFacePlaneDataTest, ChangeOfAxisFollowsTheOriginalNormal)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddPlainBox(b);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = PlaneOptions();
    ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(b.Body(), &zOpt, false, nullptr, -1, false));
    AX_ELEMENT* pzTop = SFaceWith(b.Body(), 2, 1);
    ASSERT_NE(nullptr, pzTop);
    ASSERT_EQ(0, st_ModifySFacePlaneNormal(&zOpt, pzTop, 2));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_ModifySFacePlaneNormal(&zOpt, pzTop, 0)) << "no original plane to take the sign from";

    const double adO[3] = {1.5, 1, 1}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {-0.8, 0, 0.6};
    const double ad2D[4] = {0, 0, 3, 2};
    ASSERT_EQ(0, st_SetSFaceOriginalPlaneData(pzTop, adO, adU, adV, adN, ad2D));
    ASSERT_EQ(0, st_ModifySFacePlaneNormal(&zOpt, pzTop, 0));
    double adPnt[3], aadBox[6];
    int e = 0, s = 0;
    ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adPnt, aadBox, &e, &s));
    EXPECT_EQ(0, e);
    EXPECT_EQ(-1, s);
    EXPECT_EQ(1.0, adPnt[2]);
    EXPECT_NE(0, st_GetSFaceOriginalPlaneData(pzTop, adPnt, nullptr, nullptr, nullptr, nullptr));
}

// A plane taken from the neighbours: on the box's top the longest shared
// ST-edges lead to the y sides, whose axis, sign and position it takes,
// its box widened by the move; without neighbour planes nothing is taken.
TEST_F(SFacePlaneDataTest, FilletPlaneComesFromTheLongestNeighbour)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddPlainBox(b);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    AX_ELEMENT* pzAny = cuboidtest::SFacesOf(b.Body())[0];
    int e = 2, s = 1;
    double adPnt[3] = {1.5, 1, 1}, aadBox[6] = {0, 0, 1, 3, 2, 1};
    EXPECT_EQ(-1, st_GetPlaneData4FilletSFace(pzAny, &e, &s, adPnt, aadBox));

    const SP_APPROXIMATE_CUBOID_OPTION zOpt = PlaneOptions();
    ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(b.Body(), &zOpt, false, nullptr, -1, false));
    AX_ELEMENT* pzTop = SFaceWith(b.Body(), 2, 1);
    ASSERT_NE(nullptr, pzTop);
    ASSERT_EQ(0, st_GetPlaneData4FilletSFace(pzTop, &e, &s, adPnt, aadBox));
    EXPECT_EQ(1, e);
    EXPECT_EQ(adPnt[1] == 0.0 ? -1 : 1, s);
    EXPECT_TRUE(adPnt[1] == 0.0 || adPnt[1] == 2.0) << adPnt[1];
    EXPECT_EQ(-1.0, aadBox[1]);
    EXPECT_EQ(3.0, aadBox[4]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetPlaneData4FilletSFace(pzTop, nullptr, &s, adPnt, aadBox));
}

// Normals within 2.5 degrees of a diagonal between two axes, or too short,
// are ambiguous.
TEST_F(SFacePlaneDataTest, AmbiguousNormalsLieNearADiagonal)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const double r = 1.0 / std::sqrt(2.0);
    struct Case {
        double ad[3];
        bool bWant;
    };
    const Case aCase[] = {{{0.7, 0.68, 0.2}, true}, {{0.8, 0.6, 0}, false}, {{r, r, 0}, true},
                          {{0, 0, -1}, false},      {{0, 0, 0}, true},      {{0.2, -0.19, 0.99}, false}};
    for (const Case& c : aCase)
        EXPECT_EQ(c.bWant, st_IsAmbiguousNormal(c.ad)) << c.ad[0] << " " << c.ad[1] << " " << c.ad[2];
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsAmbiguousNormal(nullptr));
}

// A face whose stored id is among the fillet marks (a piece cut from a
// fillet face keeps that id) is marked again before the planes are set.
TEST_F(SFacePlaneDataTest, FacesWithAMarkedStoredIdAreMarkedAgain)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::BuiltBody zBox = steptest::AddPlainBox(b);
    for (AX_ELEMENT* pzFace : zBox.vFace)
        ASSERT_EQ(0, ax_SetIndexAsIdentification(pzFace));
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(zBox.pzBody));
    int32_t iTop = 0;
    ASSERT_EQ(0, ax_getidx(zBox.Face(2), &iTop));
    const ST_FILLET_RELATION_MAP m{{iTop, 1}};
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = PlaneOptions();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(zBox.pzBody, &zOpt, false, &m, -1, false));
    for (size_t i = 0; i < zBox.vFace.size(); ++i) {
        int iKind = 0;
        EXPECT_EQ(i == 2, st_IsFaceRelatedToFilletByAttr(zBox.Face(i), &iKind)) << "face " << i;
        EXPECT_EQ(i == 2 ? 1 : 0, iKind) << "face " << i;
    }
    EXPECT_EQ(6u, PlanesOf(zBox.pzBody).size()) << "the planes are set all the same";
}

} // namespace
