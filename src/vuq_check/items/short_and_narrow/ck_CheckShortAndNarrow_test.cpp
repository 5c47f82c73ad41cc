// Short edges and narrow faces on factory bodies: a thin box (short risers,
// sliver sides), free boundaries with a step and with a slot, and a thin
// plate on a plane; each defect is recorded on its elements and logged from
// its record, and clean bodies record nothing.
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/framework/ck_GetUvc3dCodOnSurf.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"

#include "nurbs/zb/zb_context.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using axtest::BrepEdgeUse;

const std::initializer_list<int32_t> kIds = {
    AX_CHECK_CURVE_SHORT,         AX_CHECK_FACE_SMALL,       AX_CHECK_UV3D_SHORT,
    AX_CHECK_FACE_SMALL_WITH_UV3D, AX_CHECK_EDGE_SMALL_STEP, AX_CHECK_FACE_NARROW_EVERYWHERE,
    AX_CHECK_FACE_PARTLY_SMALL,   AX_CHECK_FACE_SMALL_IN_UV};

class ShortAndNarrowTest : public cktest::CheckItemFixture {
protected:
    void TearDown() override
    {
        ch_SetFlagWriteIdentification(0);
        ch_SetFlagCountErrorNumSimplyInDetailLog(0);
        ch_SetFlagPDQNPMode(0);
        ch_SetFlagCheckOnlyElemWithGeomOrigin(0);
        ch_SetFlagCheckIn3dForFaceWithoutUv(0);
        ch_SetFlagAvoidCreatingUv(0);
        CheckItemFixture::TearDown();
    }
    // A planar face bounded by the polygon, its edges in polygon order
    // (edge i from corner i to corner i + 1); every edge is free.
    std::vector<AX_ELEMENT*> AddPolygonFace(const std::vector<axtest::BrepPoint3>& vCorner, AX_ELEMENT** ppFace)
    {
        axtest::BrepBodyBuilder b = Builder();
        std::vector<AX_ELEMENT*> vVertex, vEdge;
        for (const auto& p : vCorner)
            vVertex.push_back(b.AddVertex(p));
        std::vector<BrepEdgeUse> vUse;
        for (size_t i = 0; i < vVertex.size(); ++i) {
            vEdge.push_back(b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vVertex.size()]));
            vUse.push_back({vEdge.back(), 1});
        }
        AX_ELEMENT* pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), vUse);
        if (ppFace != nullptr)
            *ppFace = pFace;
        return vEdge;
    }
    static AX_ELEMENT* UvcOf(AX_ELEMENT* pEdge)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(pEdge, &n, &ap));
        AX_ELEMENT* p = n > 0 ? ap[0] : nullptr;
        void* pv = ap;
        ax_free(&pv);
        return p;
    }
    static double LengthOf(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        double d = -1.0;
        EXPECT_EQ(0, ax_clcvln(pCurve, &d));
        return d;
    }
};

// The corners of a boundary whose top side steps up by 0.01 half way (a Z)
// and of one with a slot 0.01 wide cut in from the right.
const std::vector<axtest::BrepPoint3> kStep = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 1.01, 0}, {0, 1.01, 0}};
const std::vector<axtest::BrepPoint3> kSlot = {{0, 0, 0},    {3, 0, 0},    {3, 1, 0}, {2, 1, 0},
                                               {2, 1.01, 0}, {3, 1.01, 0}, {3, 2, 0}, {0, 2, 0}};

TEST_F(ShortAndNarrowTest, CleanBoxCylinderAndSphereRecordNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    cktest::AddClosedCylinder(b, 2.0);
    cktest::AddClosedSphere(b, 3.0);
    for (int32_t iId : kIds)
        ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    for (int32_t iId : kIds)
        EXPECT_TRUE(Related(iId).empty()) << iId;
}

// The fixture: each cap's UV curve traces its edge's circle on the cap's
// plane, parameter for parameter.
TEST_F(ShortAndNarrowTest, CylinderCapsFollowTheirCircles)
{
    axtest::BrepBodyBuilder b = Builder();
    const cktest::ClosedCylinder z = cktest::AddClosedCylinder(b, 2.0);
    const double adTol[2] = {1e-9, 1e-12};
    for (const auto& c : {std::pair<AX_ELEMENT*, AX_ELEMENT*>{z.pBottom, z.pBottomCap}, {z.pTop, z.pTopCap}}) {
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(c.first, &pzCurve));
        AX_ELEMENT* pUvc = fptest::UvcOf(c.first, c.second);
        for (double t : {0.0, 0.125, 0.3, 0.5, 0.9, 1.0}) {
            double adEdge[3], adCap[3];
            ASSERT_EQ(0, ax_gtptvc(adTol, 0, t, pzCurve, adEdge, nullptr, nullptr));
            ASSERT_EQ(0, ck_GetUvc3DCodFromUvParam(pUvc, t, adCap));
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(adEdge[k], adCap[k], 1e-9) << t;
        }
    }
}

// The four risers of a box 0.001 high are short edges (100) and each of
// their two UV curves is short on its face (188, one record per edge); the
// four sides are narrow faces (101, 191, 208).
TEST_F(ShortAndNarrowTest, ThinBoxHasShortRisersAndNarrowSides)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddBox(b, {0, 0, 0}, {1, 1, 0.001});
    const std::vector<AX_ELEMENT*> vRiser(z.vEdge.begin() + 8, z.vEdge.end());
    EXPECT_EQ(0, ck_CheckCurveShortInBody(m_pzBody, 0.01));
    std::vector<std::vector<AX_ELEMENT*>> vExpected;
    std::string astrLog[3];
    for (AX_ELEMENT* p : vRiser) {
        vExpected.push_back({p});
        astrLog[0] += ",," + Id(p) + ",0.001000\n";
        astrLog[1] += ",," + Id(p) + ",,0.001000\n";
        astrLog[2] += ",,<*>,<->,<->,,x,x,x,,Length: 0.001000 [mm]\n";
    }
    EXPECT_EQ(vExpected, Related(AX_CHECK_CURVE_SHORT));
    for (unsigned int uForm = 0; uForm < 3; ++uForm) {
        ASSERT_EQ(0, ch_SetFlagWriteIdentification(uForm));
        EXPECT_EQ(astrLog[uForm], Log(AX_CHECK_CURVE_SHORT)) << uForm;
    }
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(0));
    AX_ELEMENT* pEdge = nullptr;
    double dLength = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoCurveShort(Records(AX_CHECK_CURVE_SHORT)[0], &pEdge, &dLength));
    EXPECT_EQ(vRiser[0], pEdge);
    EXPECT_NEAR(0.001, dLength, 1e-12);

    EXPECT_EQ(0, ck_CheckUv3dShortInBody(m_pzBody, 0.01));
    const std::vector<std::vector<AX_ELEMENT*>> vUv3d = Related(AX_CHECK_UV3D_SHORT);
    ASSERT_EQ(4u, vUv3d.size());
    std::string strAll, strFirst;
    for (size_t i = 0; i < vUv3d.size(); ++i) {
        ASSERT_EQ(2u, vUv3d[i].size());
        for (AX_ELEMENT* pUvc : vUv3d[i]) {
            AX_ELEMENT* pOf = nullptr;
            AX_ELEMENT* pFace = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pOf));
            EXPECT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
            EXPECT_EQ(vRiser[i], pOf);
            const std::string str = ",," + Id(pOf) + "," + Id(pFace) + ",0.001000\n";
            strAll += str;
            if (pUvc == vUv3d[i][0])
                strFirst += str;
        }
    }
    EXPECT_EQ(strAll, Log(AX_CHECK_UV3D_SHORT));
    ASSERT_EQ(0, ch_SetFlagCountErrorNumSimplyInDetailLog(1));
    EXPECT_EQ(strFirst, Log(AX_CHECK_UV3D_SHORT));

    const std::vector<std::vector<AX_ELEMENT*>> vSides = {{z.vFace[2]}, {z.vFace[3]}, {z.vFace[4]}, {z.vFace[5]}};
    const std::initializer_list<int32_t> kFaceIds = {AX_CHECK_FACE_SMALL, AX_CHECK_FACE_SMALL_WITH_UV3D,
                                                     AX_CHECK_FACE_NARROW_EVERYWHERE};
    for (int32_t iId : kFaceIds) {
        ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
        ASSERT_EQ(0, ck_SetThresholdDouble(iId, 0.01));
    }
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    std::string strFaces;
    for (const auto& v : vSides)
        strFaces += ",," + Id(v[0]) + "\n";
    for (int32_t iId : kFaceIds) {
        EXPECT_EQ(vSides, Related(iId)) << iId;
        EXPECT_EQ(strFaces, Log(iId)) << iId;
    }
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<->,<->,.\n,,<*>,<->,<->,.\n,,<*>,<->,<->,.\n,,<*>,<->,<->,.\n",
              Log(AX_CHECK_FACE_SMALL_WITH_UV3D));
    EXPECT_EQ(1, ck_WriteLogFaceSmallWithUv3d(nullptr, stdout));
    EXPECT_EQ(1, ck_WriteLogFaceSmall(Records(AX_CHECK_FACE_SMALL)[0], nullptr));
}

// With the three UV flags, faces are left to the UV-curve checks, but a
// face with an edge without UV curve is still measured in 3D by 101.
TEST_F(ShortAndNarrowTest, FaceWithoutUvIsStillMeasuredUnderTheUvFlags)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddBox(b, {0, 0, 0}, {1, 1, 0.001});
    AX_ELEMENT* pUvc = fptest::UvcOf(z.vEdge[0], z.vFace[2]);
    ASSERT_NE(nullptr, pUvc);
    axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->SetGeometryStatusForVuqInternalUse(0);
    ASSERT_EQ(0, ch_SetFlagCheckOnlyElemWithGeomOrigin(1));
    ASSERT_EQ(0, ch_SetFlagCheckIn3dForFaceWithoutUv(1));
    ASSERT_EQ(0, ch_SetFlagAvoidCreatingUv(1));
    EXPECT_EQ(0, ck_CheckFaceSmallInBody(m_pzBody, 0.01));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{z.vFace[2]}}), Related(AX_CHECK_FACE_SMALL));
}

// The short-curve rule at its limit, degenerate edges, and the limits of
// check 188.
TEST_F(ShortAndNarrowTest, LimitsAndDegenerateEdges)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddBox(b, {0, 0, 0}, {1, 1, 0.5});
    AX_ELEMENT* pRiser = z.vEdge[8];
    const double dLength = LengthOf(pRiser);
    ASSERT_NEAR(0.5, dLength, 1e-9);
    struct Case {
        const char* acName;
        double dLimit;
        int bFound;
    };
    for (const Case& c : {Case{"the length itself", dLength, 0}, Case{"just above it", dLength * (1 + 1e-9), 1},
                          Case{"ends further apart than the limit", 0.25, 0}}) {
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckCurveShort(pRiser, c.dLimit, &bFound)) << c.acName;
        EXPECT_EQ(c.bFound, bFound) << c.acName;
    }
    EXPECT_EQ(1, ck_CheckCurveShort(pRiser, 1.0, nullptr));
    // An edge of two faces is no free step, however short.
    const double adStep[2] = {1.0, 30.0};
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckEdgeSmallStep(pRiser, adStep, &bFound));
    EXPECT_EQ(0, bFound);

    unsigned int uFound = 7;
    EXPECT_EQ(2, ck_CheckUv3dShort(fptest::UvcOf(z.vEdge[9], z.vFace[3]), -1.0, &uFound));
    EXPECT_EQ(0u, uFound);
    EXPECT_EQ(0, ck_CheckUv3dShortInBody(m_pzBody, -1.0));
    EXPECT_EQ(0, ck_CheckUv3dShortInBody(m_pzBody, 0.0));
    EXPECT_TRUE(Related(AX_CHECK_UV3D_SHORT).empty());

    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pRiser, &pCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    EXPECT_EQ(0, ck_CheckCurveShort(pRiser, 1.0, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckEdgeSmallStep(pRiser, adStep, &bFound));
    EXPECT_EQ(0, bFound);
    for (AX_ELEMENT* pFace : {z.vFace[3], z.vFace[5]}) {
        AX_ELEMENT* pUvc = fptest::UvcOf(pRiser, pFace);
        if (pUvc == nullptr)
            continue;
        EXPECT_EQ(0, ck_CheckUv3dShort(pUvc, 1.0, &uFound));
        EXPECT_EQ(0u, uFound);
    }
    EXPECT_EQ(1u, Related(AX_CHECK_CURVE_SHORT).size());
}

// A free boundary that steps up by 0.01 (a Z) has a tiny step edge; the
// riser of a slot 0.01 wide, whose neighbours go off to the same side, is
// short but no step.
TEST_F(ShortAndNarrowTest, StepEdgesOfFreeBoundaries)
{
    const std::vector<AX_ELEMENT*> vStep = AddPolygonFace(kStep, nullptr);
    std::vector<axtest::BrepPoint3> vSlot = kSlot;
    for (auto& p : vSlot)
        p[2] = 5.0;
    const std::vector<AX_ELEMENT*> vSlotEdge = AddPolygonFace(vSlot, nullptr);
    const double adThreshold[2] = {0.05, 30.0};
    EXPECT_EQ(0, ck_CheckEdgeSmallStepInBody(m_pzBody, adThreshold));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{vStep[3]}}), Related(AX_CHECK_EDGE_SMALL_STEP));
    EXPECT_EQ(",," + Id(vStep[3]) + ",0.010000\n", Log(AX_CHECK_EDGE_SMALL_STEP));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(1));
    EXPECT_EQ(",," + Id(vStep[3]) + ",,0.010000\n", Log(AX_CHECK_EDGE_SMALL_STEP));
    // Corners of 90 degrees pass an angle limit of 90, not one of 100.
    for (const auto& c : {std::pair<double, int>{90.0, 1}, std::pair<double, int>{100.0, 0}}) {
        const double ad[2] = {0.05, c.first};
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckEdgeSmallStep(vStep[3], ad, &bFound));
        EXPECT_EQ(c.second, bFound) << c.first;
    }
    EXPECT_EQ(1, ck_CheckEdgeSmallStep(vStep[3], nullptr, nullptr));
    EXPECT_EQ(0, ck_CheckCurveShortInBody(m_pzBody, 0.05));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{vStep[3]}, {vSlotEdge[3]}}), Related(AX_CHECK_CURVE_SHORT));
}

// A plate 1 x 0.001 and a square on a plane with the parametrisation
// (x + 10, y + 10) / 20: the plate is narrow in 3D and in its parameter
// space, the square in neither.
TEST_F(ShortAndNarrowTest, ThinPlateIsNarrowInSpaceAndInUv)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    auto AddPlate = [&](double x0, double y0, double dx, double dy) {
        const std::array<axtest::BrepPoint3, 4> aCorner = {
            {{x0, y0, 0}, {x0 + dx, y0, 0}, {x0 + dx, y0 + dy, 0}, {x0, y0 + dy, 0}}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const auto& p : aCorner)
            vVertex.push_back(b.AddVertex(p));
        std::vector<fptest::UvcUse> vUse;
        for (size_t i = 0; i < 4; ++i) {
            const auto& p = aCorner[i];
            const auto& q = aCorner[(i + 1) % 4];
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[(i + 1) % 4]), 1,
                            {(p[0] + 10) / 20, (p[1] + 10) / 20}, {(q[0] + 10) / 20, (q[1] + 10) / 20}, 0});
        }
        return fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-10, -10, 0}, {20, 0, 0}, {0, 20, 0}), vUse);
    };
    AX_ELEMENT* pThin = AddPlate(0, 0, 1, 0.001);
    AddPlate(0, 2, 1, 1);
    const std::initializer_list<int32_t> kFaceIds = {AX_CHECK_FACE_SMALL, AX_CHECK_FACE_NARROW_EVERYWHERE,
                                                     AX_CHECK_FACE_SMALL_IN_UV};
    for (int32_t iId : kFaceIds) {
        ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
        ASSERT_EQ(0, ck_SetThresholdDouble(iId, 0.01));
    }
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    for (int32_t iId : kFaceIds) {
        EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{pThin}}), Related(iId)) << iId;
        EXPECT_EQ(",," + Id(pThin) + "\n", Log(iId)) << iId;
    }
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(1));
    EXPECT_EQ(",," + Id(pThin) + ",\n", Log(AX_CHECK_FACE_SMALL_IN_UV));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<->,<->,\n", Log(AX_CHECK_FACE_NARROW_EVERYWHERE));
    int bFound = -1;
    EXPECT_EQ(1, ck_CheckFaceNarrowEverywhere(pThin, 0.01, nullptr));
    EXPECT_EQ(0, ck_CheckFaceSmallInUv(pThin, 1e-7, &bFound));
    EXPECT_EQ(0, bFound);
}

// Check 101 in PDQNP mode sets the library settings and the model's choice
// of the old sliver routine only while it runs, on a failing way too.
TEST_F(ShortAndNarrowTest, NarrowFaceCheckRestoresItsSettings)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    ZB_THREAD_CONTEXT* pzContext = zbGetThreadContext();
    const int32_t iSelfInt = pzContext->iUvSelfIntSwitch, iRefine = pzContext->iUvBndRangeRefine;
    pzContext->iUvSelfIntSwitch = 5;
    pzContext->iUvBndRangeRefine = 6;
    ASSERT_EQ(0, ch_SetFlagPDQNPMode(1));
    ax_SetFlagToUseOldRoutineToCheckSliverFace(ax_GetModel(), 0);
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckFaceSmall(z.vFace[0], 0.01, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_NE(0, ck_CheckFaceSmall(nullptr, 0.01, &bFound));
    EXPECT_EQ(5, pzContext->iUvSelfIntSwitch);
    EXPECT_EQ(6, pzContext->iUvBndRangeRefine);
    EXPECT_EQ(0, ax_GetFlagToUseOldRoutineToCheckSliverFace(ax_GetModel()));
    pzContext->iUvSelfIntSwitch = iSelfInt;
    pzContext->iUvBndRangeRefine = iRefine;
}

// A face pinched in its middle: its outer loop comes within 0.01 of itself
// where the corners of its two halves nearly meet; check 218 records each
// pair of curves that meet there, a plain square records nothing.
TEST_F(ShortAndNarrowTest, PinchedFaceIsPartlyNarrow)
{
    AX_ELEMENT* pPinched = nullptr;
    const std::vector<AX_ELEMENT*> vEdge =
        AddPolygonFace({{0, 0, 0}, {1, 0.495, 0}, {2, 0, 0}, {2, 1, 0}, {1, 0.505, 0}, {0, 1, 0}}, &pPinched);
    AX_ELEMENT* pSquare = nullptr;
    AddPolygonFace({{0, 0, 5}, {3, 0, 5}, {3, 2, 5}, {0, 2, 5}}, &pSquare);
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckFacePartlySmall(pSquare, 0.05, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_TRUE(Related(AX_CHECK_FACE_PARTLY_SMALL).empty());
    EXPECT_EQ(0, ck_CheckFacePartlySmall(pPinched, 0.05, &bFound));
    EXPECT_EQ(1, bFound);
    AX_ELEMENT* apUvc[6];
    for (size_t i = 0; i < 6; ++i)
        apUvc[i] = fptest::UvcOf(vEdge[i], pPinched);
    const std::vector<std::vector<AX_ELEMENT*>> vExpected = {
        {apUvc[0], apUvc[3]}, {apUvc[0], apUvc[4]}, {apUvc[1], apUvc[3]}, {apUvc[1], apUvc[4]}};
    EXPECT_EQ(vExpected, Related(AX_CHECK_FACE_PARTLY_SMALL));
    // Each pair meets at the ends of its curves.
    const std::string strFace = ",," + Id(pPinched) + ",";
    EXPECT_EQ(strFace + Id(vEdge[0]) + "," + Id(vEdge[3]) + ",1,1.000000,1.000000\n" + strFace + Id(vEdge[0]) + "," +
                  Id(vEdge[4]) + ",1,1.000000,0.000000\n" + strFace + Id(vEdge[1]) + "," + Id(vEdge[3]) +
                  ",1,0.000000,1.000000\n" + strFace + Id(vEdge[1]) + "," + Id(vEdge[4]) + ",1,0.000000,0.000000\n",
              Log(AX_CHECK_FACE_PARTLY_SMALL));
}

// A record of many near points holds no values: its line shows -1 and no
// pairs; one of two points shows both pairs.
TEST_F(ShortAndNarrowTest, PartlyNarrowLogLines)
{
    AX_ELEMENT* pFace = nullptr;
    const std::vector<AX_ELEMENT*> vEdge = AddPolygonFace(kSlot, &pFace);
    AX_ELEMENT* pA = fptest::UvcOf(vEdge[2], pFace);
    AX_ELEMENT* pB = fptest::UvcOf(vEdge[4], pFace);
    ASSERT_EQ(0, ck_SetErrorFacePartlySmall(pA, pB, -1, nullptr, nullptr));
    const std::string strHead = ",," + Id(pFace) + "," + Id(vEdge[2]) + "," + Id(vEdge[4]);
    EXPECT_EQ(strHead + ",-1\n", Log(AX_CHECK_FACE_PARTLY_SMALL));
    const double adPair[4] = {0.25, 0.75, 0.5, 0.5};
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFacePartlySmall(pA, pB, 2, adPair, &pAttr));
    FILE* pz = std::tmpfile();
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(0, ck_WriteLogFacePartlySmall(pAttr, pz));
    std::rewind(pz);
    char ac[256] = {};
    ASSERT_NE(nullptr, std::fgets(ac, sizeof ac, pz));
    std::fclose(pz);
    EXPECT_EQ(strHead + ",2,0.250000,0.750000,0.500000,0.500000\n", std::string(ac));
    EXPECT_EQ(1, ck_WriteLogFacePartlySmall(pAttr, nullptr));
}

} // namespace
