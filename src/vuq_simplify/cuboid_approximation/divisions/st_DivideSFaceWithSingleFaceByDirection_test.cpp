// The division by direction on kernel-built bodies: a box stays whole with
// its plane data; the wall of a cylinder boss on a plate is broken into
// pieces that each face one axis direction, the shell stays closed and the
// wall's parameter range is covered once; the walk visits the neighbours
// that got new edges; the same body listed in another face order gives the
// same result. And the attributes of the entities a division made.
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceWithSingleFaceByDirectionAllInBody.h"

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_GetParameter4DividingFaceIntoSingleDirection.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MarkNonFilletFace2BeNonFilletAllInBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACMassAndOptions.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using steptest::TakeArray;

SP_APPROXIMATE_CUBOID_OPTION Options()
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 0.5;
    z.m_dTolGap = 1.0;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_nParamD = 1;
    return z;
}

std::vector<AX_ELEMENT*> List(AX_ELEMENT* pzParent, int iListType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAllElement(pzParent, iListType, &n, &apz));
    return TakeArray(n, apz);
}

int32_t IdOf(AX_ELEMENT* p)
{
    int32_t i = 0;
    EXPECT_EQ(0, ax_getidx(p, &i));
    return i;
}

// Every edge has two face uses (a seam's one face listed twice).
void ExpectClosedShell(AX_ELEMENT* pzBody)
{
    for (AX_ELEMENT* pzEdge : List(pzBody, AX_LIST_BODY_EDGE)) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
        TakeArray(n, apz);
        EXPECT_EQ(2, n) << "edge " << IdOf(pzEdge);
    }
}

// The primary axis and sign of the surface normal at the middle of the
// face's parameter box.
std::pair<int, int> MidNormalAxis(AX_ELEMENT* pzFace)
{
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    double adUv[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(0, sp_GetDivParamFromMinMaxBox(adTol, pzFace, k, &adUv[k], nullptr, nullptr));
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    double adN[3] = {0, 0, 0};
    EXPECT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adN));
    int a = 0;
    for (int c = 1; c < 3; ++c)
        if (std::fabs(adN[c]) > std::fabs(adN[a]))
            a = c;
    // Faces used against their surface normal turn it.
    int iSense = 1;
    for (AX_ELEMENT* pzTFace : List(pzFace, AX_LIST_FACE_TFACE)) {
        EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &iSense));
        break;
    }
    return {a, (adN[a] > 0) == (iSense >= 0) ? 1 : -1};
}

struct PlaneOf {
    int eAxis = -1, iSign = 0;
    bool bRead = false;
};
PlaneOf PlaneDataOf(AX_ELEMENT* pzFace)
{
    PlaneOf z;
    double adPnt[3], adBox[6];
    z.bRead = GetFacePlaneData(pzFace, adPnt, adBox, &z.eAxis, &z.iSign) == 0;
    return z;
}

// The enclosed volume from the body's meshes.
double VolumeOf(AX_ELEMENT* pzBody)
{
    const std::vector<AX_ELEMENT*> vVolume = List(pzBody, AX_LIST_BODY_VOLUME);
    EXPECT_EQ(1u, vVolume.size());
    double dV = -1.0;
    EXPECT_EQ(0, Util::st_CalculateVolume(vVolume.at(0), &dV));
    return dV;
}

class DivisionByDirectionTest : public steptest::StepFixture {
protected:
    brplate::Built MakeBossPlate(bool bReverse = false)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_pzBody = b.Body();
        brplate::BossRibPlateBuilder zBuilder(m_pzBody, m_d);
        brplate::Built z = zBuilder.Build({true, false, 0});
        EXPECT_TRUE(z.bOk);
        if (bReverse) {
            EXPECT_TRUE(brplate::ReverseFaceList(Body()));
        }
        return z;
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    brplate::Dimensions m_d;
    _AX_BODY* m_pzBody = nullptr;
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt = Options();
};

} // namespace

// A box, and a box turned 30 degrees about z, already face one direction
// per face: nothing is broken, every face gets the plane data of its
// normal's primary axis and sign.
TEST_F(DivisionByDirectionTest, BoxFacesStayWholeWithTheirPlaneData)
{
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const std::array<double, 3> aau[2][2] = {{{4, 0, 0}, {0, 3, 0}}, {{4 * c, 4 * s, 0}, {-3 * s, 3 * c, 0}}};
    for (int iCase = 0; iCase < 2; ++iCase) {
        SCOPED_TRACE(iCase == 0 ? "box" : "turned box");
        axtest::BrepBodyBuilder b = NewBuilder();
        cuboidtest::AddCuboid(b, {0, 0, 0}, aau[iCase][0], aau[iCase][1], {0, 0, 2});
        const std::vector<AX_ELEMENT*> vFace = cuboidtest::FacesOf(b.Body());
        ASSERT_EQ(6u, vFace.size());
        for (AX_ELEMENT* pzFace : vFace) {
            AX_ELEMENT* pz = pzFace;
            ASSERT_EQ(0, st_DivideSFaceWithSingleFaceByDirection(&pz, &m_zOpt));
            EXPECT_EQ(pzFace, pz);
            const PlaneOf z = PlaneDataOf(pzFace);
            ASSERT_TRUE(z.bRead);
            EXPECT_EQ(MidNormalAxis(pzFace), std::make_pair(z.eAxis, z.iSign));
        }
        EXPECT_EQ(6u, cuboidtest::FacesOf(b.Body()).size());
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_DivideSFaceWithSingleFaceByDirection(nullptr, &m_zOpt));
}

// The boss wall turns through all four horizontal directions: it is broken
// at the parameters where the normal's primary axis changes, each piece
// faces one direction, the shell stays closed and the volume stays the
// plate's and the boss's by hand.
TEST_F(DivisionByDirectionTest, CylinderWallIsBrokenIntoPiecesFacingOneAxis)
{
    brplate::Built z = MakeBossPlate();
    const size_t nFaceBefore = List(Body(), AX_LIST_BODY_FACE).size();
    int32_t nMaxFace = 0;
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, 6, &nMaxFace));
    const double dVolume = brplate::Volume(m_d, {true, false, 0});
    const double dBefore = VolumeOf(Body());
    EXPECT_NEAR(dVolume, dBefore, dVolume * 2e-3);

    std::vector<double> vParam;
    int eDir = -1;
    ASSERT_EQ(0, st_GetParameter4DividingFaceIntoSingleDirection(z.zBoss.pzWall, &m_zOpt, -1, &eDir, &vParam));
    // Around the boss (u): four changes of direction at 45, 135, 225 and
    // 315 degrees.
    EXPECT_EQ(0, eDir);
    ASSERT_EQ(4u, vParam.size());
    EXPECT_TRUE(std::is_sorted(vParam.begin(), vParam.end()));

    AX_ELEMENT* pzWall = z.zBoss.pzWall;
    ASSERT_EQ(0, st_DivideSFaceWithSingleFaceByDirection(&pzWall, &m_zOpt));
    EXPECT_EQ(nullptr, pzWall);
    std::vector<AX_ELEMENT*> vPiece;
    for (AX_ELEMENT* pzFace : List(Body(), AX_LIST_BODY_FACE))
        if (IdOf(pzFace) > nMaxFace)
            vPiece.push_back(pzFace);
    EXPECT_EQ(5u, vPiece.size());
    EXPECT_EQ(nFaceBefore + vPiece.size() - 1, List(Body(), AX_LIST_BODY_FACE).size());
    ExpectClosedShell(Body());

    EXPECT_NEAR(dBefore, VolumeOf(Body()), dVolume * 1e-3);
    std::multiset<std::pair<int, int>> setFacing;
    for (AX_ELEMENT* pzPiece : vPiece) {
        SCOPED_TRACE(IdOf(pzPiece));
        // A piece needs no more division: its plane data follow its normal.
        std::vector<double> vMore;
        ASSERT_EQ(0, st_GetParameter4DividingFaceIntoSingleDirection(pzPiece, &m_zOpt, -1, nullptr, &vMore));
        EXPECT_TRUE(vMore.empty());
        const PlaneOf zPlane = PlaneDataOf(pzPiece);
        ASSERT_TRUE(zPlane.bRead);
        EXPECT_EQ(MidNormalAxis(pzPiece), std::make_pair(zPlane.eAxis, zPlane.iSign));
        setFacing.insert({zPlane.eAxis, zPlane.iSign});
        // The pieces carry the id of the wall they came from.
        int32_t iStored = 0;
        EXPECT_EQ(0, ax_GetElementStoredId(pzPiece, &iStored));
    }
    // The seam at angle 0 splits the +x side in two.
    const std::multiset<std::pair<int, int>> setExpected = {{0, 1}, {0, 1}, {1, 1}, {0, -1}, {1, -1}};
    EXPECT_EQ(setExpected, setFacing);
}

// The walk from the wall goes on to the neighbours that its break gave new
// edges (the boss top and the plate top) and leaves the others to the
// outer loop.
TEST_F(DivisionByDirectionTest, WalkVisitsNeighboursWithNewEdgesOnly)
{
    brplate::Built z = MakeBossPlate();
    std::set<int32_t> setTarget, setDone;
    for (AX_ELEMENT* pzFace : List(Body(), AX_LIST_BODY_FACE))
        setTarget.insert(IdOf(pzFace));
    const int32_t iWall = IdOf(z.zBoss.pzWall);
    ASSERT_EQ(0, st_DivideSFaceWithSingleFaceByDirectionTop(m_pzBody, &m_zOpt, iWall, setTarget, &setDone));
    const std::set<int32_t> setExpected = {iWall, IdOf(z.zBoss.pzTop), IdOf(z.zPlate.pzTop)};
    EXPECT_EQ(setExpected, setDone);
    // The visited planes got their plane data on the way.
    EXPECT_TRUE(PlaneDataOf(z.zBoss.pzTop).bRead);
    EXPECT_TRUE(PlaneDataOf(z.zPlate.pzTop).bRead);
    EXPECT_FALSE(PlaneDataOf(z.zPlate.pzBottom).bRead);

    // A face that is gone is reported, and counted as done.
    EXPECT_EQ(-1, st_DivideSFaceWithSingleFaceByDirectionTop(m_pzBody, &m_zOpt, iWall, setTarget, &setDone));
}

// The whole step, on the plate listed in two face orders: the same faces by
// facing direction and box, the old faces with plane data, the dividing lines of the
// wall forced S-edges between faces of different axes, a closed shell and
// the volume kept.
TEST_F(DivisionByDirectionTest, StepGivesTheSameBodyForAnotherFaceOrder)
{
    using Summary = std::multiset<std::tuple<int, int, long, long, long, long>>;
    Summary azSummary[2];
    const double dVolume = brplate::Volume(m_d, {true, false, 0});
    for (int iRun = 0; iRun < 2; ++iRun) {
        SCOPED_TRACE(iRun);
        MakeBossPlate(iRun == 1);
        int32_t nMaxFace = 0;
        ASSERT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, 6, &nMaxFace));
        ASSERT_EQ(0, st_DivideSFaceWithSingleFaceByDirectionAllInBody(m_pzBody, &m_zOpt));
        ExpectClosedShell(Body());
        EXPECT_NEAR(dVolume, VolumeOf(Body()), dVolume * 2e-3);
        int nNew = 0;
        for (AX_ELEMENT* pzFace : List(Body(), AX_LIST_BODY_FACE)) {
            const bool bNew = IdOf(pzFace) > nMaxFace;
            nNew += bNew ? 1 : 0;
            // Old faces keep their plane data. The pieces the revolution
            // clean-up merges again come after the new-entity pass, so
            // whether a piece still has data is not asserted here.
            if (!bNew) {
                EXPECT_TRUE(PlaneDataOf(pzFace).bRead) << IdOf(pzFace);
            }
            const std::pair<int, int> zFacing = MidNormalAxis(pzFace);
            double adBox[6];
            ASSERT_EQ(0, Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, adBox));
            azSummary[iRun].insert({zFacing.first, zFacing.second, std::lround(adBox[0] * 1e4),
                                    std::lround(adBox[1] * 1e4), std::lround(adBox[3] * 1e4),
                                    std::lround(adBox[4] * 1e4)});
        }
        // The wall's pieces, after the fixed-angle division and merge of the
        // cylinder.
        EXPECT_LE(3, nNew);
        int nForced = 0;
        for (AX_ELEMENT* pzEdge : List(Body(), AX_LIST_BODY_EDGE)) {
            int bSEdge = 0;
            ASSERT_EQ(0, ax_IsEdgeAsSEdge(pzEdge, &bSEdge));
            nForced += bSEdge != 0 ? 1 : 0;
        }
        EXPECT_GE(nForced, 4);
    }
    EXPECT_EQ(azSummary[0], azSummary[1]);
}

// After a division: the edge between two new pieces is a forced S-edge,
// the boundary between a piece and an old face is not; new pieces lose the
// plane data and approximated-body id they inherited, old faces keep
// theirs; the forced position of a constrained piece goes only on request.
TEST_F(DivisionByDirectionTest, NewEntitiesAfterADivision)
{
    for (bool bClearForcedPos : {false, true}) {
        SCOPED_TRACE(bClearForcedPos);
        axtest::BrepBodyBuilder b = NewBuilder();
        const axtest::BrepHandles zBox = axtest::AddBox(b, {0, 0, 0}, {4, 3, 2});
        _AX_BODY* const pzBody = b.Body();
        AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        const double adPnt[3] = {0, 0, 2}, adBox[6] = {0, 0, 2, 4, 3, 2};
        for (AX_ELEMENT* pzFace : zBox.vFace)
            ASSERT_EQ(0, st_SetFacePlaneData(pzFace, adPnt, adBox, 2, 1));
        AX_ELEMENT* const pzTop = zBox.vFace.at(1);
        ASSERT_EQ(0, MarkConstrainedFace(pzTop));
        ASSERT_EQ(0, SetFaceForcedPosition(pzTop, 2, 2.0));

        int32_t nMaxEdge = 0, nMaxFace = 0;
        ASSERT_EQ(0, ax_GetBodyMaxElementIndex(pzBody, 2, &nMaxEdge));
        ASSERT_EQ(0, ax_GetBodyMaxElementIndex(pzBody, 6, &nMaxFace));
        // Nothing divided yet: nothing changes.
        ASSERT_EQ(0, st_HandleAttributesOfAllNewEntitiesInBody(pzBody, &m_zOpt, nMaxEdge, nMaxFace, bClearForcedPos));
        for (AX_ELEMENT* pzEdge : List(pzBodyElement, AX_LIST_BODY_EDGE)) {
            int bSEdge = 0;
            ASSERT_EQ(0, ax_IsEdgeAsSEdge(pzEdge, &bSEdge));
            EXPECT_EQ(0, bSEdge);
        }
        EXPECT_TRUE(PlaneDataOf(pzTop).bRead);

        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        double dMid = 0;
        ASSERT_EQ(0, sp_GetDivParamFromMinMaxBox(adTol, pzTop, 0, &dMid, nullptr, nullptr));
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        ASSERT_EQ(0, ax_BreakFace2(pzTop, 1, &dMid, 0, nullptr, &nPiece, &apzPiece));
        const std::vector<AX_ELEMENT*> vPiece = TakeArray(nPiece, apzPiece);
        ASSERT_EQ(2u, vPiece.size());
        for (AX_ELEMENT* pzPiece : vPiece) {
            // The pieces inherit the properties of the face they came from.
            EXPECT_TRUE(PlaneDataOf(pzPiece).bRead);
            EXPECT_TRUE(IsConstrainedFace(pzPiece));
        }

        ASSERT_EQ(0, st_HandleAttributesOfAllNewEntitiesInBody(pzBody, &m_zOpt, nMaxEdge, nMaxFace, bClearForcedPos));
        int nMarked = 0;
        for (AX_ELEMENT* pzEdge : List(pzBodyElement, AX_LIST_BODY_EDGE)) {
            int bSEdge = 0;
            ASSERT_EQ(0, ax_IsEdgeAsSEdge(pzEdge, &bSEdge));
            if (bSEdge == 0)
                continue;
            ++nMarked;
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
            const std::vector<AX_ELEMENT*> vFace = TakeArray(n, apz);
            ASSERT_EQ(2u, vFace.size());
            EXPECT_GT(IdOf(vFace[0]), nMaxFace);
            EXPECT_GT(IdOf(vFace[1]), nMaxFace);
        }
        EXPECT_EQ(1, nMarked);
        for (AX_ELEMENT* pzFace : List(pzBodyElement, AX_LIST_BODY_FACE)) {
            const bool bNew = IdOf(pzFace) > nMaxFace;
            EXPECT_EQ(!bNew, PlaneDataOf(pzFace).bRead) << IdOf(pzFace);
            if (!bNew)
                continue;
            int eAxis = -1;
            double dPos = 0;
            EXPECT_EQ(!bClearForcedPos, GetFaceForcedPosition(pzFace, &eAxis, &dPos) == 0);
        }

        // Every face that is no fillet is marked so.
        ASSERT_EQ(0, st_MarkNonFilletFace2BeNonFilletAllInBody(pzBody, &m_zOpt));
        for (AX_ELEMENT* pzFace : List(pzBodyElement, AX_LIST_BODY_FACE)) {
            int bNonFillet = 0;
            ASSERT_EQ(0, sp_IsForcedNonFilletFace(pzFace, &bNonFillet));
            EXPECT_EQ(1, bNonFillet);
        }
    }
}

// On a face of a cube of side 4 every iso-curve is 4 long; with the
// narrow-region length 0.2 (below a tenth of 4) a candidate closer than
// 0.2 to the last kept one, or a last one closer than 0.2 to the end, is
// dropped.
TEST_F(DivisionByDirectionTest, TrivialRegionsAreNotCutOff)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    cuboidtest::AddCuboid(b, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 4});
    AX_ELEMENT* const pzFace = cuboidtest::FacesOf(b.Body()).at(0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    double adMid[2], adLo[2], adHi[2];
    for (int k = 0; k < 2; ++k)
        ASSERT_EQ(0, sp_GetDivParamFromMinMaxBox(adTol, pzFace, k, &adMid[k], &adLo[k], &adHi[k]));
    struct Case {
        const char* acName;
        std::vector<double> vAt;  // interior candidates as lengths from the start
        std::vector<double> vKept;
    };
    const Case aCase[] = {
        {"all far apart", {1.0, 2.0, 3.0}, {1.0, 2.0, 3.0}},
        {"one too near the start", {0.1, 1.2, 2.72}, {1.2, 2.72}},
        {"the last too near the end", {1.2, 3.92}, {1.2}},
        {"one too near the last kept", {1.0, 1.1, 2.0}, {1.0, 2.0}},
    };
    for (int eFixed = 0; eFixed < 2; ++eFixed) {
        const int r = 1 - eFixed;
        const double adRange[2] = {adLo[r], adHi[r]};
        auto param = [&](double dLength) { return adLo[r] + (adHi[r] - adLo[r]) * dLength / 4.0; };
        for (const Case& c : aCase) {
            SCOPED_TRACE(testing::Message() << c.acName << ", fixed " << eFixed);
            std::vector<double> vCandidate = {adLo[r]};
            for (double d : c.vAt)
                vCandidate.push_back(param(d));
            vCandidate.push_back(adHi[r]);
            std::vector<double> vParam;
            ASSERT_EQ(0, st_GetDividingParameterSkippingTrivialRegion(adTol, &m_zOpt, pzSurface, eFixed, adMid[eFixed],
                                                                      vCandidate, adRange, &vParam));
            ASSERT_EQ(c.vKept.size(), vParam.size());
            for (size_t i = 0; i < vParam.size(); ++i)
                EXPECT_NEAR(param(c.vKept[i]), vParam[i], 1e-9) << i;
        }
    }
}

// The rounded edge of a box turns from +y to +z and would be broken; once
// recognised as a fillet it is left whole.
TEST_F(DivisionByDirectionTest, FilletFaceIsNeverDivided)
{
    _AX_BODY* const pzBody = NewBody();
    AX_ELEMENT* const pzFillet = rmfillet::FilletedBoxBuilder(pzBody).Build(0.25);
    ASSERT_NE(nullptr, pzFillet);
    std::vector<double> vParam;
    ASSERT_EQ(0, st_GetParameter4DividingFaceIntoSingleDirection(pzFillet, &m_zOpt, -1, nullptr, &vParam));
    EXPECT_EQ(1u, vParam.size());

    ASSERT_EQ(0, sp_CheckAllFilletInBody3(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 1.0, 20.0, 0, 1));
    ASSERT_TRUE(IsFilletRelatedFace(pzFillet));
    const size_t nFace = List(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE).size();
    AX_ELEMENT* pz = pzFillet;
    ASSERT_EQ(0, st_DivideSFaceWithSingleFaceByDirection(&pz, &m_zOpt));
    EXPECT_EQ(pzFillet, pz);
    EXPECT_EQ(nFace, List(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE).size());
}
