// The dividing line of a face division and its crossings with the loops:
// a square plane face with a square hole (x = 4u, y = 4v), the seamed
// cylinder and the half sphere with its pole.
#include "vuq_topology/face_division_param/df_SetIsoCrv.h"

#include "vuq_topology/face_division_param/df_CreateLoopDataTable.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

// Holds the face's loop tables, the crossing table and the current line with its iso curve for one
// test. A test makes a face, runs Prepare, then Line, then Cross for the loops it wants, and last
// df_MntIntPnt. Crossings pile up in m_zPt over successive Cross calls, which the tests rely on.
class IsoLineTest : public uvtest::UvFaceFixture {
protected:
    // Runs after a test that stopped early as well, so it copes with members still in their zero
    // state. The loop data go before the base fixture takes down the model that their elements
    // belong to.
    void TearDown() override
    {
        for (int i = 0; i < m_nLoop && m_apzTable != nullptr; ++i)
            df_FreeLoopData(&m_apzTable[i]);
        void* pv = m_apzTable;
        ax_free(&pv);
        df_FreeIntPt(&m_zPt);
        df_FreeIntCurveData(&m_zData);
        if (m_pzLine != nullptr)
            nwFreNbs(&m_pzLine);
        if (m_pzIso != nullptr)
            nwFreNbs(&m_pzIso);
        UvFaceFixture::TearDown();
    }
    void NewHoledSquare()
    {
        // The outer ring runs counter-clockwise and the hole clockwise. The hole starts with the
        // side x = 1 from (1, 1) to (1, 3), so that side has position 0 in its loop, which the
        // boundary test depends on.
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                   {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vUse;
        for (const std::vector<int>& vRing : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{4, 5, 6, 7}}) {
            vUse.emplace_back();
            for (size_t i = 0; i < vRing.size(); ++i) {
                const int a = vRing[i], b = vRing[(i + 1) % vRing.size()];
                // The size is taken before the edge is pushed, so it is the index that edge is
                // about to get: 0 to 3 for the outer ring, 4 to 7 for the hole.
                vUse.back().push_back({static_cast<int>(vEdge.size()), 1});
                vEdge.push_back({a, b, uvtest::Line(v[a], v[b])});
            }
        }
        NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), v, vEdge, vUse);
        Prepare();
    }
    // The UV curves must exist before the loop tables are made, since those tables hand them to
    // the crossing search. A failed ASSERT leaves just this helper, not the calling test.
    void Prepare()
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], m_pFace));
        ASSERT_EQ(0, df_CreateLoopDataTable(m_pFace, &m_nLoop, &m_apzTable));
        ASSERT_EQ(0, df_InitIntPt(&m_zPt));
        ASSERT_EQ(0, df_InitIntCurveData(&m_zData));
    }
    NF_SURFACE* Surface()
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        return pz;
    }
    // The old curves are freed first because df_SetIsoCrv sets both pointers to null without
    // freeing what they held. The crossing table is left as it is.
    void Line(int iDir, double dPar)
    {
        if (m_pzLine != nullptr)
            nwFreNbs(&m_pzLine);
        if (m_pzIso != nullptr)
            nwFreNbs(&m_pzIso);
        ASSERT_EQ(0, df_SetIsoCrv(Surface(), iDir, dPar, &m_pzLine, &m_iClosed, &m_pzIso));
    }
    // The crossings with loop i; *pbOverlap.
    int Cross(int i, int* pbOverlap)
    {
        // Starts at -1 so that a count that was not written cannot pass for zero crossings.
        int nInt = -1;
        EXPECT_EQ(0, df_CalUvIntersection2(m_pzLine, m_apzTable[i]->numuvc, m_apzTable[i]->uv_table, i, 0, pbOverlap,
                                           &nInt, &m_zPt));
        return nInt;
    }
    static void At(NW_CURVE* pz, double t, double adP[3])
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_gtptvc(adTol, 0, t, pz, adP, nullptr, nullptr));
    }
    int m_nLoop = 0;
    DF_LOOP_DATA** m_apzTable = nullptr;
    DF_INT_PT m_zPt{};
    DF_INT_CURVE_DATA m_zData{};
    NW_CURVE* m_pzLine = nullptr;
    NW_CURVE* m_pzIso = nullptr;
    int m_iClosed = -1;
};

TEST_F(IsoLineTest, LineCrossesOuterLoopAndHoleAndMapsOntoTheIsoCurve)
{
    // On this face u = x / 4 and v = y / 4, so the line u = 0.5 lies over x = 2, through the
    // middle of the hole.
    NewHoledSquare();
    Line(1, 0.5);
    double adP[3];
    At(m_pzLine, 0.0, adP);
    EXPECT_NEAR(0.5, adP[0], 1e-12);
    EXPECT_NEAR(-0.5, adP[1], 1e-12);
    At(m_pzLine, 1.0, adP);
    EXPECT_NEAR(1.5, adP[1], 1e-12);
    EXPECT_EQ(0, m_iClosed);

    // The hole is crossed before the outer loop, so the table is filled in the order hole, hole,
    // outer, outer and the loop numbers checked below come out right only if it was sorted.
    int bOverlap = -1;
    EXPECT_EQ(2, Cross(1, &bOverlap));
    EXPECT_EQ(0, bOverlap);
    EXPECT_EQ(2, Cross(0, &bOverlap));
    ASSERT_EQ(4, m_zPt.numpnt);
    int bNeedBreak = -1, bDegenerate = -1;
    double adA[3], adB[3];
    ASSERT_EQ(0, df_MntIntPnt(m_pzLine, Surface(), m_pzIso, &m_zPt, &m_zData, &bNeedBreak, adA, adB, &bDegenerate));
    EXPECT_EQ(1, bNeedBreak);
    EXPECT_EQ(0, bDegenerate);
    // Sorted along the line: y = 0, 1, 3, 4 on x = 2; outer, hole, hole, outer.
    const double adY[4] = {0, 1, 3, 4};
    const int aiLoop[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        // The line runs from v = -0.5 to 1.5 over parameter 0 to 1, so its parameter is (v + 0.5)
        // / 2. For y = 1, v is 0.25 and the parameter 0.375; the four values are 0.25, 0.375,
        // 0.625 and 0.75.
        EXPECT_NEAR((adY[i] / 4.0 + 0.5) / 2.0, m_zPt.para[i], 1e-7);
        EXPECT_EQ(aiLoop[i], m_zPt.loop_no[i]);
        double t = -1.0, adQ[3];
        ASSERT_EQ(0, df_GetIntParamAndPointFromIntCurveData(&m_zData, i, &t, adQ));
        EXPECT_NEAR(2.0, adQ[0], 1e-6);
        EXPECT_NEAR(adY[i], adQ[1], 1e-6);
        // Evaluating the iso curve at the stored parameter checks that parameter and stored point
        // belong together.
        At(m_pzIso, t, adP);
        EXPECT_NEAR(adY[i], adP[1], 1e-6);
    }
    double t = 0.0;
    // Index 4 is the first one not written. It is refused when a parameter is asked for, but
    // accepted when both outputs are null.
    EXPECT_EQ(11, df_GetIntParamAndPointFromIntCurveData(&m_zData, 4, &t, nullptr));
    EXPECT_EQ(0, df_GetIntParamAndPointFromIntCurveData(&m_zData, 4, nullptr, nullptr));
}

TEST_F(IsoLineTest, LineAlongABoundaryOrMissingTheLoopRecordsNothingFromIt)
{
    NewHoledSquare();
    // Along the hole's first side x = 1 from (1, 1) to (1, 3): the side
    // gives no point, its neighbours one each at the corners.
    Line(1, 0.25);
    int bOverlap = -1;
    EXPECT_EQ(2, Cross(1, &bOverlap));
    EXPECT_EQ(1, bOverlap);
    // Position 0 is the side lying on the line, so no recorded crossing may name it.
    for (int i = 0; i < m_zPt.numpnt; ++i)
        EXPECT_NE(0, m_zPt.ints_pos[i]);
    // Beside the hole.
    Line(1, 0.1);
    EXPECT_EQ(0, Cross(1, &bOverlap));
    EXPECT_EQ(0, bOverlap);
    EXPECT_EQ(2, m_zPt.numpnt);
}

TEST_F(IsoLineTest, TwoCrossingsAtOnePointAreDegenerateOnlyNearThePole)
{
    // Around the cylinder the line meets the seam twice at one point, a full
    // turn apart: an ordinary closed cut.
    NewCylinderFace(1.0, 2.0);
    Prepare();
    // A line of constant v runs around the cylinder in u, the closed direction, hence the non-zero
    // flag.
    Line(2, 1.0);
    EXPECT_NE(0, m_iClosed);
    int bOverlap = -1;
    EXPECT_EQ(2, Cross(0, &bOverlap));
    int bNeedBreak = -1, bDegenerate = -1;
    double adA[3], adB[3];
    ASSERT_EQ(0, df_MntIntPnt(m_pzLine, Surface(), m_pzIso, &m_zPt, &m_zData, &bNeedBreak, adA, adB, &bDegenerate));
    EXPECT_EQ(1, bNeedBreak);
    EXPECT_EQ(0, bDegenerate);
}

TEST_F(IsoLineTest, LineThroughThePoleRegionIsDegenerate)
{
    NewHalfSphereFace(1.0);
    Prepare();
    // The line stays 1e-7 short of the pole at v = PI / 2. On a sphere of radius 1 the iso curve
    // is then a circle of radius about 1e-7, so the whole piece between its two crossings is
    // practically a point.
    Line(2, 0.5 * PI - 1e-7);
    int bOverlap = -1;
    ASSERT_EQ(2, Cross(0, &bOverlap));
    int bNeedBreak = -1, bDegenerate = -1;
    double adA[3], adB[3];
    ASSERT_EQ(0, df_MntIntPnt(m_pzLine, Surface(), m_pzIso, &m_zPt, &m_zData, &bNeedBreak, adA, adB, &bDegenerate));
    EXPECT_EQ(0, bNeedBreak);
    EXPECT_EQ(1, bDegenerate);
    EXPECT_NEAR(0.5 * PI - 1e-7, adA[1], 1e-9);
    EXPECT_NEAR(0.5 * PI - 1e-7, adB[1], 1e-9);
    // The two points fall together in space but remain far apart in u, so both are handed back.
    EXPECT_GT(std::fabs(adA[0] - adB[0]), 1.0);
}

TEST(IsoLineTables, TablesGrowKeepingTheirEntries)
{
    DF_INT_PT z{};
    ASSERT_EQ(0, df_InitIntPt(&z));
    // The 101st entry overruns the initial capacity of 100 and forces one doubling. The parameters
    // fall from 100 to 0, so sorting must reverse the table completely: entry i then is the one
    // added as number 100 - i, with its other three values moved along.
    for (int i = 0; i < 101; ++i)
        ASSERT_EQ(0, df_AddValueToIntPt(&z, 100.0 - i, i % 3, i, 0.5 * i));
    EXPECT_EQ(200, z.maxpnt);
    EXPECT_EQ(101, z.numpnt);
    for (int i = 0; i < 101; ++i) {
        EXPECT_EQ(100.0 - i, z.para[i]);
        EXPECT_EQ(i, z.ints_pos[i]);
    }
    ASSERT_EQ(0, df_SortIntPnt(&z));
    for (int i = 0; i < 101; ++i) {
        EXPECT_EQ(i, z.para[i]);
        EXPECT_EQ(100 - i, z.ints_pos[i]);
        EXPECT_EQ((100 - i) % 3, z.loop_no[i]);
        EXPECT_EQ(0.5 * (100 - i), z.para2[i]);
    }
    df_FreeIntPt(&z);
    EXPECT_EQ(nullptr, z.para);
    // A second free of an already freed table must do no harm.
    df_FreeIntPt(&z);

    DF_INT_CURVE_DATA zData{};
    ASSERT_EQ(0, df_InitIntCurveData(&zData));
    // Index 10, the eleventh entry, is written with the capacity at 20 afterwards, and entry 3
    // must have survived.
    for (int i = 0; i < 11; ++i) {
        const double adP[3] = {1.0 * i, 2.0 * i, 3.0 * i};
        ASSERT_EQ(0, df_SetIntParamAndPointToIntCurveData(&zData, i, 0.1 * i, adP));
    }
    EXPECT_EQ(20, zData.maxdata);
    double t = 0.0, adP[3];
    ASSERT_EQ(0, df_GetIntParamAndPointFromIntCurveData(&zData, 3, &t, adP));
    // 0.1 * 3 is not exactly 0.3 in binary, so this compares within a few units in the last place;
    // 3.0 * 3 is exact.
    EXPECT_DOUBLE_EQ(0.3, t);
    EXPECT_EQ(9.0, adP[2]);
    df_FreeIntCurveData(&zData);

    DF_CURVE_TABLE zTable{};
    ASSERT_EQ(0, df_InitCurveTable(&zTable));
    NW_CURVE* pzKept = uvtest::Line({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(0, df_SetCurveToCurveTable(&zTable, 0, uvtest::Line({0, 0, 0}, {0, 1, 0})));
    // Writing slot 130 straight after slot 0 makes the count 131, the highest index plus one, and
    // the slots between must read as null.
    ASSERT_EQ(0, df_SetCurveToCurveTable(&zTable, 130, pzKept));
    EXPECT_EQ(200, zTable.maxcrv);
    EXPECT_EQ(131, zTable.numcrv);
    EXPECT_EQ(nullptr, zTable.curve[129]);
    // Handing a curve back: the table forgets it.
    ASSERT_EQ(0, df_SetCurveToCurveTable(&zTable, 130, nullptr));
    // Frees the curve in slot 0. pzKept was handed back before, so it is still valid and is freed
    // separately below.
    df_FreeCurveTable(&zTable);
    EXPECT_EQ(0, zTable.numcrv);
    nwFreNbs(&pzKept);
}

} // namespace
