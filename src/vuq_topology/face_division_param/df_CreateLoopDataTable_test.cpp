// The UV-curve lists of face division on a square plane face with a square
// hole: built in loop order, grown without losing entries, and a loop
// without UV geometry leaves nothing behind to free twice.
#include "vuq_topology/face_division_param/df_CreateLoopDataTable.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uvtest::P3;

// Provides the holed face in two steps. Building the face and making its UV geometry are separate,
// so that a test can also run on UV curves without geometry.
class LoopDataTest : public uvtest::UvFaceFixture {
protected:
    // The 4 x 4 square with the hole 1..3, UV curves without geometry.
    void NewHoledSquare()
    {
        // Vertices 0 to 3 run counterclockwise round the square and 4 to 7 clockwise round the
        // hole.
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                   {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vUse;
        for (const std::vector<int>& vRing : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{4, 5, 6, 7}}) {
            vUse.emplace_back();
            for (size_t i = 0; i < vRing.size(); ++i) {
                // The remainder closes each ring: the last edges run from 3 to 0 and from 7 to 4.
                const int a = vRing[i], b = vRing[(i + 1) % vRing.size()];
                // The edge's index is taken before the edge is added, so it equals the current
                // size. The square uses edges 0 to 3 and the hole 4 to 7.
                vUse.back().push_back({static_cast<int>(vEdge.size()), 1});
                vEdge.push_back({a, b, uvtest::Line(v[a], v[b])});
            }
        }
        NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), v, vEdge, vUse);
    }
    void MakeUv()
    {
        double adTol[3];
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], m_pFace));
    }
    static void FreeTable(int n, DF_LOOP_DATA** apz)
    {
        // Entries go before the array that holds them. The null test covers a table that was never
        // handed out.
        for (int i = 0; i < n && apz != nullptr; ++i)
            df_FreeLoopData(&apz[i]);
        void* pv = apz;
        ax_free(&pv);
    }
};

TEST_F(LoopDataTest, TableListsEveryLoopInOrderWithRoomToGrow)
{
    NewHoledSquare();
    MakeUv();
    int nLoop = 0;
    DF_LOOP_DATA** apz = nullptr;
    ASSERT_EQ(0, df_CreateLoopDataTable(m_pFace, &nLoop, &apz));
    ASSERT_EQ(2, nLoop);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_vLoop[i], apz[i]->loop);
        EXPECT_EQ(4, apz[i]->numuvc);
        // Twice the four UV curves of each loop.
        EXPECT_EQ(8, apz[i]->maxuvc);
        EXPECT_EQ(0, apz[i]->numint);
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[i]);
        // Compares pointers in sequence, so a wrong order fails as well as a missing curve.
        EXPECT_EQ(vUvc, std::vector<AX_ELEMENT*>(apz[i]->uv_table, apz[i]->uv_table + apz[i]->numuvc));
    }
    FreeTable(nLoop, apz);
}

TEST_F(LoopDataTest, LoopWithoutUvGeometryLeavesNothingToFreeTwice)
{
    NewHoledSquare();
    // The nonzero start values show that the call itself writes the zeros.
    int nMax = 7, nUvc = 7;
    AX_ELEMENT** apzUvc = nullptr;
    // MakeUv was not called, so the very first UV curve has no geometry and gives code 1.
    EXPECT_EQ(1, df_CreateUvCurveTableInLoop(m_vLoop[0], &nMax, &nUvc, &apzUvc));
    EXPECT_EQ(0, nMax);
    EXPECT_EQ(0, nUvc);
    EXPECT_EQ(nullptr, apzUvc);

    // The face's table: partly built, every record freeable.
    int nLoop = 0;
    DF_LOOP_DATA** apz = nullptr;
    // The code comes through from the loop's table. The count is already 2, because the table is
    // handed over before any ring is read.
    EXPECT_EQ(1, df_CreateLoopDataTable(m_pFace, &nLoop, &apz));
    ASSERT_EQ(2, nLoop);
    ASSERT_NE(nullptr, apz);
    EXPECT_EQ(nullptr, apz[0]->uv_table);
    EXPECT_EQ(0, apz[0]->numuvc);
    EXPECT_EQ(0, apz[0]->maxuvc);
    FreeTable(nLoop, apz);
}

TEST_F(LoopDataTest, RecordsGrowKeepingTheirEntries)
{
    std::vector<AX_ELEMENT*> v(21);
    // Made-up addresses 16 apart serve as distinct values. This works because the records only
    // store the pointers and never follow them.
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = reinterpret_cast<AX_ELEMENT*>(0x1000 + 16 * i);
    DF_LOOP_DATA* pz = nullptr;
    ASSERT_EQ(0, df_AllocateLoopData(20, &pz));
    // The 21st entry exceeds the capacity of 20 and forces one doubling to 40.
    for (AX_ELEMENT* p : v)
        ASSERT_EQ(0, df_AddUVcpLoopData(p, &pz));
    EXPECT_EQ(21, pz->numuvc);
    EXPECT_EQ(40, pz->maxuvc);
    EXPECT_EQ(v, std::vector<AX_ELEMENT*>(pz->uv_table, pz->uv_table + 21));

    DF_FACE_DATA* pzFace = nullptr;
    ASSERT_EQ(0, df_AllocateFaceData(10, &pzFace));
    // The 11th copy exceeds the 10 slots and doubles them to 20.
    for (int i = 0; i < 11; ++i)
        ASSERT_EQ(0, df_AddLoopDataToFaceData(pz, pzFace));
    EXPECT_EQ(11, pzFace->numloop);
    EXPECT_EQ(20, pzFace->maxloop);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(nullptr, pzFace->loop_data[i]->loop);
        // A copy takes over the capacity of 40, not just the 21 slots in use.
        EXPECT_EQ(40, pzFace->loop_data[i]->maxuvc);
        EXPECT_EQ(v, std::vector<AX_ELEMENT*>(pzFace->loop_data[i]->uv_table, pzFace->loop_data[i]->uv_table + 21));
    }
    // Slots gained by growing but not yet used must be null.
    for (int i = 11; i < 20; ++i)
        EXPECT_EQ(nullptr, pzFace->loop_data[i]);
    df_FreeFaceData(&pzFace);
    EXPECT_EQ(nullptr, pzFace);

    // The source record is still usable after the face record is gone, which shows that the copies
    // had arrays of their own.
    df_ReverseUvcTable(pz->numuvc, pz->uv_table);
    EXPECT_EQ(std::vector<AX_ELEMENT*>(v.rbegin(), v.rend()),
              std::vector<AX_ELEMENT*>(pz->uv_table, pz->uv_table + 21));
    df_FreeLoopData(&pz);
    EXPECT_EQ(nullptr, pz);
    // A second call meets the cleared pointer and must do nothing.
    df_FreeLoopData(&pz);
}

} // namespace
