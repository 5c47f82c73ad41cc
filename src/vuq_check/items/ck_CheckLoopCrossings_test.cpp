// Checks 111 and 112 on plane faces (x = 10 u, y = 10 v) with planted
// crossings, the parameters worked by hand on the line edges (each over
// [0, 1] from its first vertex to its second):
//   bow tie (0, 0)-(10, 10)-(10, 0)-(0, 10): edges 0 and 2 cross at their
//     middles, (5, 5);
//   two holes, A (2, 2)-(6, 6) and B (4, 4)-(8, 8), in the square
//     (0, 0)-(10, 10): A's right side (6, 2)-(6, 6) meets B's bottom side
//     (4, 4)-(8, 4) at (6, 4), at 1/2 on both; A's top side (6, 6)-(2, 6)
//     meets B's left side (4, 8)-(4, 4) at (4, 6), at 1/2 on both.
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectWithUv3d.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/items/ck_CheckLoopsIntersectWithUv3d.h"
#include "vuq_check/items/st_LoopCrossingCheck.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "nurbs/zb/zb_context.h"
#include "vuq_utility/KutAxBlock.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

class LoopCrossingCheckTest : public illegaltest::IllegalFaceFixture {
protected:
    void TearDown() override
    {
        ch_SetFlagPDQNPMode(0);
        ch_SetFlagCheckOnlyElemWithGeomOrigin(0);
        ch_SetFlagCheckIn3dForFaceWithoutUv(0);
        ch_SetFlagAvoidCreatingUv(0);
        ch_SetFlagWriteIdentification(0);
        IllegalFaceFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Records(int iType) const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iType, &n, z.Out()));
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + n);
    }
    // The edge index (in the order the fixture made them) of a UV curve.
    int EdgeIndexOf(AX_ELEMENT* pzUvc) const
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
        return static_cast<int>(std::find(v.begin(), v.end(), pzEdge) - v.begin());
    }
    std::string Id(int iEdge) const
    {
        return IdOf(axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).at(static_cast<size_t>(iEdge)));
    }
    static std::string IdOf(AX_ELEMENT* pz)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return std::to_string(i);
    }
    // The lines one writer makes of every record of the type, in the form
    // the WriteIdentification flag asks for.
    std::string Log(int iType, int (*pfWrite)(AX_ELEMENT*, FILE*), int iForm = 0) const
    {
        EXPECT_EQ(0, ch_SetFlagWriteIdentification(static_cast<unsigned>(iForm)));
        FILE* pz = std::tmpfile();
        for (AX_ELEMENT* pzAttr : Records(iType))
            EXPECT_EQ(0, pfWrite(pzAttr, pz));
        ch_SetFlagWriteIdentification(0);
        std::rewind(pz);
        std::string str;
        char ac[512];
        while (std::fgets(ac, sizeof ac, pz) != nullptr)
            str += ac;
        std::fclose(pz);
        return str;
    }
    void NewBowTie()
    {
        NewRings({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    void NewTwoHoles()
    {
        NewRings({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {2, 2, 0}, {6, 2, 0}, {6, 6, 0}, {2, 6, 0},
                  {4, 4, 0}, {8, 4, 0}, {8, 8, 0}, {4, 8, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {8, 9}, {9, 10}, {10, 11}, {11, 8}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}},
                  {{7, -1}, {6, -1}, {5, -1}, {4, -1}},
                  {{11, -1}, {10, -1}, {9, -1}, {8, -1}}});
    }
};

TEST_F(LoopCrossingCheckTest, BowTieLoopCrossesItself)
{
    NewRings({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
             {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    unsigned bFound = 9;
    ASSERT_EQ(0, ck_CheckLoopSelfIntersect(pzLoop, 1e-6, &bFound));
    EXPECT_EQ(1u, bFound);
    const std::vector<AX_ELEMENT*> v = Records(111);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    KutAxBlock<double> zPair;
    ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersect(v[0], apzUvc, &n, zPair.Out()));
    ASSERT_EQ(1, n);
    EXPECT_EQ((std::set<int>{0, 2}), (std::set<int>{EdgeIndexOf(apzUvc[0]), EdgeIndexOf(apzUvc[1])}));
    EXPECT_NEAR(0.5, zPair[0], 1e-6);
    EXPECT_NEAR(0.5, zPair[1], 1e-6);
    // The loops of one face do not cross each other: there is one.
    int bLoops = 9;
    EXPECT_EQ(0, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 0, &bLoops));
    EXPECT_EQ(0, bLoops);
    EXPECT_TRUE(Records(112).empty());
}

TEST_F(LoopCrossingCheckTest, OverlappingHolesCrossEachOther)
{
    NewTwoHoles();
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 0, &bFound));
    EXPECT_EQ(1, bFound);
    std::set<std::set<int>> vPairs;
    for (AX_ELEMENT* pzAttr : Records(112)) {
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int n = 0;
        KutAxBlock<double> zPair;
        ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersect(pzAttr, apzUvc, &n, zPair.Out()));
        ASSERT_EQ(1, n);
        EXPECT_NEAR(0.5, zPair[0], 1e-6);
        EXPECT_NEAR(0.5, zPair[1], 1e-6);
        vPairs.insert({EdgeIndexOf(apzUvc[0]), EdgeIndexOf(apzUvc[1])});
    }
    EXPECT_EQ((std::set<std::set<int>>{{5, 8}, {6, 11}}), vPairs);
    // No loop crosses itself.
    for (AX_ELEMENT* pzLoop : axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP)) {
        unsigned b = 9;
        EXPECT_EQ(0, ck_CheckLoopSelfIntersect2(pzLoop, 1e-6, 1e-6, &b));
        EXPECT_EQ(0u, b);
    }
    EXPECT_TRUE(Records(111).empty());
}

TEST_F(LoopCrossingCheckTest, CleanSquareAndRefusals)
{
    NewSquare();
    AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    unsigned b = 9;
    EXPECT_EQ(0, ck_CheckLoopSelfIntersect(pzLoop, 1e-6, &b));
    EXPECT_EQ(0u, b);
    int bLoops = 9;
    EXPECT_EQ(0, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 0, &bLoops));
    EXPECT_EQ(0, bLoops);
    EXPECT_TRUE(Records(111).empty());
    EXPECT_TRUE(Records(112).empty());

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ck_CheckLoopSelfIntersect2(pzLoop, 1e-6, 1e-6, nullptr));
    EXPECT_GE(QrvErrorLogScope::Count(), 1);
    erClear();
    EXPECT_EQ(0, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 1, &bLoops));
    EXPECT_EQ(0, bLoops);
    EXPECT_EQ(1, ck_CheckLoopsIntersectInBody(nullptr, 1e-6));
    EXPECT_EQ(1, ck_CheckLoopSelfIntersectInBody(nullptr, 1e-6));
    EXPECT_EQ(1, ck_WriteLogLoopsIntersect(nullptr, nullptr));
    AX_ELEMENT* pzUvc = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC).at(0);
    int bHit = 0;
    EXPECT_EQ(1, ck_Check2UvcIntersect(pzUvc, pzUvc, 1e-6, 0, &bHit));
}

// The face pass gives the loops fresh ids and replaces its earlier
// records, so that checking twice leaves one record per crossing; the body
// category walks the faces the same way, and the log line of each form is
// made of the record: the crossing of edges 0 and 2 at their middles, the
// point (5, 5, 0).
TEST_F(LoopCrossingCheckTest, FacePassOfSelfIntersectionAndItsLog)
{
    NewBowTie();
    AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    int32_t iOldId = 0;
    ASSERT_EQ(0, ax_getidx(pzLoop, &iOldId));
    for (int iPass = 0; iPass < 2; ++iPass) {
        SCOPED_TRACE(iPass);
        int bFound = 9;
        ASSERT_EQ(0, ck_CheckLoopSelfIntersectInFace(m_pFace, 1e-6, &bFound));
        EXPECT_EQ(1, bFound);
        EXPECT_EQ(1u, Records(111).size());
    }
    int32_t iNewId = 0;
    ASSERT_EQ(0, ax_getidx(pzLoop, &iNewId));
    EXPECT_GT(iNewId, iOldId);
    ASSERT_EQ(0, ck_CheckLoopSelfIntersectInBody(Body(), 1e-6));
    const std::vector<AX_ELEMENT*> v = Records(111);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersect(v[0], apzUvc, &n, nullptr));
    const std::string strIds = "," + IdOf(m_pFace) + "," + Id(EdgeIndexOf(apzUvc[0])) + "," +
                               Id(EdgeIndexOf(apzUvc[1]));
    EXPECT_EQ("," + strIds + ",1,0.500000,0.500000\n", Log(111, &ck_WriteLogLoopSelfIntersect));
    EXPECT_EQ("," + strIds + ",,,,1,0.500000,0.500000\n", Log(111, &ck_WriteLogLoopSelfIntersect, 1));
    EXPECT_EQ(",,<*>,<*>,<*>,,5.000000,5.000000,0.000000,,Found 1 intersection(s)\n",
              Log(111, &ck_WriteLogLoopSelfIntersect, 2));
    EXPECT_EQ(1, ck_WriteLogLoopSelfIntersect(v[0], nullptr));
}

// Check 193 finds the same crossing on the UV-3D curves and stores the
// point of the first crossing on both curves; its face pass and category
// replace its earlier records too.
TEST_F(LoopCrossingCheckTest, SelfIntersectionOnUv3dCurvesAndItsLog)
{
    NewBowTie();
    int bFound = 9;
    ASSERT_EQ(0, ck_CheckLoopSelfIntersectWithUv3dInFace(m_pFace, 1e-6, &bFound));
    EXPECT_EQ(1, bFound);
    ASSERT_EQ(0, ck_CheckLoopSelfIntersectWithUv3dInBody(Body(), 1e-6));
    const std::vector<AX_ELEMENT*> v = Records(193);
    ASSERT_EQ(1u, v.size());
    EXPECT_TRUE(Records(111).empty());
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    KutAxBlock<double> zPair;
    double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersectWithUv3d(v[0], apzUvc, &n, zPair.Out(), aadPoint));
    ASSERT_EQ(1, n);
    for (const auto& a : aadPoint) {
        EXPECT_NEAR(5.0, a[0], 1e-6);
        EXPECT_NEAR(5.0, a[1], 1e-6);
        EXPECT_NEAR(0.0, a[2], 1e-6);
    }
    const std::string strIds = "," + IdOf(m_pFace) + "," + Id(EdgeIndexOf(apzUvc[0])) + "," +
                               Id(EdgeIndexOf(apzUvc[1]));
    char ac[64];
    std::snprintf(ac, sizeof ac, ",1,%lf,%lf\n", zPair[0], zPair[1]);
    EXPECT_EQ("," + strIds + ac, Log(193, &ck_WriteLogLoopSelfIntersectWithUv3d));
    EXPECT_EQ("," + strIds + ",,," + ac, Log(193, &ck_WriteLogLoopSelfIntersectWithUv3d, 1));
    EXPECT_EQ(",,<*>,<*>,<*>,,5.000000,5.000000,0.000000,,Found 1 intersection(s).\n",
              Log(193, &ck_WriteLogLoopSelfIntersectWithUv3d, 2));
}

// With record mode 1 the crossings of the two holes become 218 records;
// check 220 finds them on the UV-3D curves with the crossing points (6, 4)
// and (4, 6); the 112 log line holds the parameters of the crossing.
TEST_F(LoopCrossingCheckTest, CrossingHolesUnderEveryRecordAndTheirLogs)
{
    NewTwoHoles();
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 1, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(2u, Records(218).size());
    EXPECT_TRUE(Records(112).empty());

    ASSERT_EQ(0, ck_CheckLoopsIntersectWithUv3dInBody(Body(), 1e-6));
    std::set<std::array<long, 2>> vPoint;
    std::set<std::set<int>> vPairs;
    for (AX_ELEMENT* pzAttr : Records(220)) {
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int n = 0;
        KutAxBlock<double> zPair;
        double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
        ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersectWithUv3d(pzAttr, apzUvc, &n, zPair.Out(), aadPoint));
        ASSERT_EQ(1, n);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(aadPoint[0][k], aadPoint[1][k], 1e-6);
        vPoint.insert({std::lround(aadPoint[0][0]), std::lround(aadPoint[0][1])});
        vPairs.insert({EdgeIndexOf(apzUvc[0]), EdgeIndexOf(apzUvc[1])});
    }
    EXPECT_EQ((std::set<std::array<long, 2>>{{6, 4}, {4, 6}}), vPoint);
    EXPECT_EQ((std::set<std::set<int>>{{5, 8}, {6, 11}}), vPairs);
    EXPECT_TRUE(Records(112).empty());
    const std::string str220 = Log(220, &ck_WriteLogLoopsIntersectWithUv3d, 2);
    EXPECT_NE(std::string::npos, str220.find(",,6.000000,4.000000,0.000000,,Found 1 intersection(s).\n")) << str220;

    ASSERT_EQ(0, ck_CheckLoopsIntersectInBody(Body(), 1e-6));
    const std::string str112 = Log(112, &ck_WriteLogLoopsIntersect);
    EXPECT_NE(std::string::npos, str112.find(",," + IdOf(m_pFace) + "," + Id(5) + "," + Id(8) +
                                             ",1,0.500000,0.500000\n"))
        << str112;
}

// Two UV curves of one edge (the cut of a hole, used both ways in one
// loop) are one geometry: a record without values, logged so.
TEST_F(LoopCrossingCheckTest, UvCurvesOfOneEdgeAreTheSameGeometry)
{
    NewCutToHole();
    std::vector<AX_ELEMENT*> vCut;
    for (AX_ELEMENT* pzUvc : axtest::BrepListOf(axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC))
        if (EdgeIndexOf(pzUvc) == 8)
            vCut.push_back(pzUvc);
    ASSERT_EQ(2u, vCut.size());
    int bHit = 0;
    ASSERT_EQ(0, ck_Check2UvcIntersect(vCut[0], vCut[1], 1e-6, 0, &bHit));
    EXPECT_EQ(1, bHit);
    const std::string strIds = ",," + IdOf(m_pFace) + "," + Id(8) + "," + Id(8);
    EXPECT_EQ(strIds + ",,Same geometry\n", Log(112, &ck_WriteLogLoopsIntersect));
    EXPECT_EQ(strIds + ",,,\n,,Same geometry\n", Log(112, &ck_WriteLogLoopsIntersect, 1));
    bHit = 0;
    ASSERT_EQ(0, ck_Check2UvcIntersectWithUv3d(vCut[0], vCut[1], 1e-6, &bHit));
    EXPECT_EQ(1, bHit);
    EXPECT_EQ(strIds + ",,Same geometry\n", Log(220, &ck_WriteLogLoopsIntersectWithUv3d));
    EXPECT_EQ(",,<*>,<*>,<*>,,x,x,x,,Found many intersections.\n", Log(220, &ck_WriteLogLoopsIntersectWithUv3d, 2));
    EXPECT_EQ(1, ck_Check2UvcIntersectWithUv3d(vCut[0], vCut[0], 1e-6, &bHit));
}

// Under the geometry-origin restriction a loop whose edges carry no origin
// is passed over by 111, unless UV curves are neither to be made nor
// relied on and the loop lacks one: then its edges' curves are checked all
// the same. The PDQNP settings of the loop test are put back afterwards.
TEST_F(LoopCrossingCheckTest, LoopWithoutUvIsCheckedInThreeD)
{
    NewBowTie();
    AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC).at(1)));
    struct Case {
        const char* acName;
        unsigned uIn3d;
        unsigned bFound;
    };
    const Case azCase[] = {{"restricted", 0, 0}, {"restricted, checked in 3D", 1, 1}};
    ZB_THREAD_CONTEXT* pzContext = zbGetThreadContext();
    const int32_t iSelfInt = pzContext->iUvSelfIntSwitch, iRefine = pzContext->iUvBndRangeRefine;
    ASSERT_EQ(0, ch_SetFlagPDQNPMode(1));
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ch_SetFlagCheckOnlyElemWithGeomOrigin(1));
        ASSERT_EQ(0, ch_SetFlagCheckIn3dForFaceWithoutUv(c.uIn3d));
        ASSERT_EQ(0, ch_SetFlagAvoidCreatingUv(c.uIn3d));
        unsigned b = 9;
        EXPECT_EQ(0, ck_CheckLoopSelfIntersect(pzLoop, 1e-6, &b));
        EXPECT_EQ(c.bFound, b);
        EXPECT_EQ(iSelfInt, pzContext->iUvSelfIntSwitch);
        EXPECT_EQ(iRefine, pzContext->iUvBndRangeRefine);
    }
}

// A face pass starts with its flag cleared, and a loop that could not be
// checked fails it: a loop is not clean because its test broke down. The
// loop checks before the failing one keep what they found.
int FailingLoopCheck(AX_ELEMENT*, double, unsigned* pbFound)
{
    *pbFound = 1;
    return 99;
}

TEST_F(LoopCrossingCheckTest, FacePassFailsWhenALoopCannotBeChecked)
{
    NewTwoHoles();
    const StLoopCrossingFacePass zPass = {111, "FacePassUnderTest", "FailingLoopCheck", &FailingLoopCheck};
    int bFound = 9;
    EXPECT_EQ(11, st_CheckLoopCrossingsInFace(zPass, m_pFace, 1e-6, &bFound));
    EXPECT_EQ(0, bFound);
    erClear();
    // A face without a crossing clears the flag it was given.
    bFound = 9;
    NewSquare();
    EXPECT_EQ(0, ck_CheckLoopSelfIntersectInFace(m_pFace, 1e-6, &bFound));
    EXPECT_EQ(0, bFound);
    bFound = 9;
    EXPECT_EQ(0, ck_CheckLoopSelfIntersectWithUv3dInFace(m_pFace, 1e-6, &bFound));
    EXPECT_EQ(0, bFound);
}

// A pair with "many intersections" is stored without values: form 0 of
// the 111 line gives the count -1, form 1 the words, form 2 no point; the
// 193 lines likewise.
TEST_F(LoopCrossingCheckTest, ManyIntersectionsAreLoggedWithoutPoints)
{
    NewSquare();
    const std::vector<AX_ELEMENT*> vUvc =
        axtest::BrepListOf(axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    ASSERT_EQ(0, ck_SetErrorLoopSelfIntersect(vUvc[0], vUvc[2], -1, nullptr, nullptr));
    ASSERT_EQ(0, ck_SetErrorLoopSelfIntersectWithUv3d(1, vUvc[0], vUvc[2], -1, nullptr, nullptr));
    const std::string strIds = ",," + IdOf(m_pFace) + "," + Id(EdgeIndexOf(vUvc[0])) + "," + Id(EdgeIndexOf(vUvc[2]));
    EXPECT_EQ(strIds + ",-1\n", Log(111, &ck_WriteLogLoopSelfIntersect));
    EXPECT_EQ(strIds + ",,,,many intersections\n", Log(111, &ck_WriteLogLoopSelfIntersect, 1));
    EXPECT_EQ(",,<*>,<*>,<*>,,x,x,x,,Found many intersections\n", Log(111, &ck_WriteLogLoopSelfIntersect, 2));
    EXPECT_EQ(strIds + ",many intersections\n", Log(193, &ck_WriteLogLoopSelfIntersectWithUv3d));
    EXPECT_EQ(strIds + ",,,,many intersections\n", Log(193, &ck_WriteLogLoopSelfIntersectWithUv3d, 1));
    EXPECT_EQ(",,<*>,<*>,<*>,,x,x,x,,Found many intersections.\n",
              Log(193, &ck_WriteLogLoopSelfIntersectWithUv3d, 2));
    EXPECT_EQ(1, ck_WriteLogLoopSelfIntersectWithUv3d(nullptr, nullptr));
    EXPECT_EQ(99, ck_WriteLogLoopSelfIntersectWithUv3d(m_pFace, stdout));
    erClear();
}

} // namespace
