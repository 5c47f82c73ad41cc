// The evaluation block pool and records: what each allocator lists where,
// that frees and resizes keep the rest intact, that failed allocations
// leave nothing behind, and the record preparation and copies.
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <thread>

namespace {

// Follows the chain to its null end, so an empty list gives 0. It counts nodes, not the elements
// in their blocks.
int ListCount(const EvBlockPool& z, int iList)
{
    int n = 0;
    for (const EvPoolNode* p = z.apzHead[iList]; p != nullptr; p = p->pzNext)
        ++n;
    return n;
}

// Compares addresses only and does not read the block, so it can be asked about an array that has
// just been freed, as the resize test does.
bool Listed(const EvBlockPool& z, int iList, const void* pBlock)
{
    for (const EvPoolNode* p = z.apzHead[iList]; p != nullptr; p = p->pzNext)
        if (p->pBlock == pBlock)
            return true;
    return false;
}

// The error state and the allocation countdown outlive a test, so each test starts with the error
// cleared and ends with the countdown switched off, even when an ASSERT leaves it early. The pool
// member is released with the fixture, after TearDown.
class EvPool : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    void TearDown() override { EvFailAllocationAfter(0); }
    EvScopedPool m_zPool;
    EvBlockPool* P() { return m_zPool.Get(); }
};

TEST_F(EvPool, AllocatorsListTheirBlocks)
{
    struct Case {
        const char* acName;
        std::function<void*(EvBlockPool*)> fn;
        std::vector<int> viList;  // lists that gain one node each
    };
    // The numbers follow from what a record is made of. S_GETSUR fills lists 24 and 5 twice, once
    // for each knot vector, where S_GETCUR with one knot vector fills them once. S_GETSU1 with a
    // count of 2 makes 3 records, hence list 19 three times beside one node in list 20.
    const std::vector<Case> vz = {
        {"F1D", [](EvBlockPool* p) { return static_cast<void*>(S_GETF1D(3, p)); }, {0}},
        {"I1D", [](EvBlockPool* p) { return static_cast<void*>(S_GETI1D(3, p)); }, {2}},
        {"R1D", [](EvBlockPool* p) { return static_cast<void*>(S_GETR1D(3, p)); }, {5}},
        {"R1P", [](EvBlockPool* p) { return static_cast<void*>(S_GETR1P(3, p)); }, {6}},
        {"P1D", [](EvBlockPool* p) { return static_cast<void*>(S_GETP1D(3, p)); }, {9}},
        {"C1D", [](EvBlockPool* p) { return static_cast<void*>(S_GETC1D(3, p)); }, {12}},
        {"R2D", [](EvBlockPool* p) { return static_cast<void*>(S_GETR2D(2, 3, p)); }, {5, 6}},
        {"P2D", [](EvBlockPool* p) { return static_cast<void*>(S_GETP2D(2, 3, p)); }, {9, 10}},
        {"C2D", [](EvBlockPool* p) { return static_cast<void*>(S_GETC2D(2, 3, p)); }, {12, 13}},
        {"R3D", [](EvBlockPool* p) { return static_cast<void*>(S_GETR3D(1, 2, 3, p)); }, {5, 6, 7}},
        {"CUR", [](EvBlockPool* p) { return static_cast<void*>(S_GETCUR(3, 3, 7, p)); }, {12, 15, 22, 24, 5}},
        {"SUR", [](EvBlockPool* p) { return static_cast<void*>(S_GETSUR(1, 2, 1, 2, 3, 5, p)); },
         {23, 12, 13, 24, 24, 5, 5, 19}},
        {"SU1", [](EvBlockPool* p) { return static_cast<void*>(S_GETSU1(2, 1, p)); }, {20, 19, 19, 19}},
    };
    for (const Case& c : vz) {
        // A new pool for each allocator starts the lists at zero. All kEvPoolLists counts are
        // compared, so a block entered in a wrong list fails as well as a missing one.
        EvScopedPool zPool;
        ASSERT_NE(nullptr, c.fn(zPool.Get())) << c.acName;
        std::vector<int> viWant(kEvPoolLists, 0);
        for (int i : c.viList)
            ++viWant[static_cast<size_t>(i)];
        for (int i = 0; i < kEvPoolLists; ++i)
            EXPECT_EQ(viWant[static_cast<size_t>(i)], ListCount(*zPool.Get(), i)) << c.acName << " list " << i;
    }
}

TEST_F(EvPool, MultiDimensionalLayout)
{
    double** ap = S_GETR2D(2, 3, P());
    ASSERT_NE(nullptr, ap);
    // Last index 3 means 4 elements a row, so row 2 starts 8 elements after row 0.
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(ap[0] + i * 4, ap[i]) << "row " << i << " starts at i(a + 1)";
    double*** aap = S_GETR3D(1, 2, 3, P());
    ASSERT_NE(nullptr, aap);
    double* pData = aap[0][0];
    // The sizes are 2 by 3 by 4: element [1][2][3] must sit at (1 * 3 + 2) * 4 + 3 = 23, the last
    // of 24.
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 3; ++k)
                EXPECT_EQ(pData + (i * 3 + j) * 4 + k, &aap[i][j][k]);
    EvSurface*** aapz = S_GETSU3(1, 1, 1, 1, 3, 3, 1, 2, P());
    ASSERT_NE(nullptr, aapz);
    // With a = 2 a row holds 3 surface pointers, and the second row must begin right behind the
    // first.
    EXPECT_EQ(aapz[0] + 3, aapz[1]);
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 2; ++j) {
            ASSERT_NE(nullptr, aapz[i][j]);
            EXPECT_EQ(1, aapz[i][j]->pzNet->nu);
            EXPECT_EQ(3, aapz[i][j]->pzKnotV->m);
        }
    EXPECT_EQ(1, ListCount(*P(), EV_LIST_SU3_ROWS));
}

TEST_F(EvPool, FreesTakeOnlyTheirOwnBlock)
{
    double* a = S_GETR1D(4, P());
    double* b = S_GETR1D(4, P());
    // An array on the stack must never reach the heap's free, so the list search has to come first
    // and end without a match.
    double stray[5];
    S_FRER1D(stray, P());
    S_FRER1D(nullptr, P());
    EXPECT_EQ(2, ListCount(*P(), EV_LIST_R1D)) << "a pointer not listed changes nothing";
    S_FRER1D(a, P());
    EXPECT_EQ(1, ListCount(*P(), EV_LIST_R1D));
    EXPECT_TRUE(Listed(*P(), EV_LIST_R1D, b));

    // A two-dimensional array whose row array is not in the pool: its data
    // block is not touched either.
    double** ap = S_GETR2D(1, 1, P());
    // A copy of the row pointers: its first entry is a listed data block, but the array itself is
    // not listed. S_FRER2D has to find the row array before it touches the data, or this call
    // would free the block that ap still uses.
    double* aRow[2] = {ap[0], ap[1]};
    S_FRER2D(aRow, P());
    EXPECT_TRUE(Listed(*P(), EV_LIST_R1D, ap[0]));
    S_FRER2D(ap, P());
    EXPECT_EQ(1, ListCount(*P(), EV_LIST_R1D));
    EXPECT_EQ(0, ListCount(*P(), EV_LIST_R1P));

    EvCurve* pzCurve = S_GETCUR(3, 2, 6, P());
    S_FRECUR(pzCurve, P());
    EXPECT_TRUE(U_CUREMP(pzCurve));
    EXPECT_EQ(1, ListCount(*P(), EV_LIST_CURVE)) << "the record itself stays";
    // Counts cannot be negative, so a sum of 0 proves each of these lists empty.
    EXPECT_EQ(0, ListCount(*P(), EV_LIST_POLYGON) + ListCount(*P(), EV_LIST_KNOTS) + ListCount(*P(), EV_LIST_C1D));

    EvSurface* pzSurface = S_GETSUR(2, 2, 1, 1, 4, 4, P());
    S_FRESUR(pzSurface, P());
    EXPECT_TRUE(U_SUREMP(pzSurface));
    EXPECT_EQ(1, ListCount(*P(), EV_LIST_R1D)) << "b alone is left";
    EXPECT_EQ(0, ListCount(*P(), EV_LIST_NET) + ListCount(*P(), EV_LIST_C2D_ROWS) + ListCount(*P(), EV_LIST_C1D));

    // A released pool is empty and can be used again.
    EvReleasePool(P());
    for (int i = 0; i < kEvPoolLists; ++i)
        EXPECT_EQ(0, ListCount(*P(), i));
    // Sizes are last indexes, so 0 still asks for one element.
    EXPECT_NE(nullptr, S_GETI1D(0, P()));
}

TEST_F(EvPool, ResizesKeepWhatBothSizesHold)
{
    double* a = S_GETR1D(9, P());
    for (int i = 0; i <= 9; ++i)
        a[i] = i;
    double* pOld = a;
    ASSERT_EQ(0, S_RESR1D(&a, 9, 4, P()));
    // The new block must be made while the old one is still held, because a failed allocation has
    // to leave the old array in place; the two addresses therefore differ.
    EXPECT_NE(pOld, a);
    EXPECT_FALSE(Listed(*P(), EV_LIST_R1D, pOld));
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(i, a[i]);
    // Growing back promises nothing about elements 5 to 9, so only the five that survived the
    // shrink are compared.
    ASSERT_EQ(0, S_RESR1D(&a, 4, 9, P()));
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(i, a[i]);
    EXPECT_EQ(1, ListCount(*P(), EV_LIST_R1D));

    EvWeightedPoint** ap = S_GETC2D(1, 3, P());
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 3; ++j)
            ap[i][j] = {double(i), double(j), 0, 1};
    // From 2 rows of 4 to 4 rows of 2, the sizes share rows 0 to 1 and columns 0 to 1. The row
    // length changes, so element [1][0] moves from offset 4 to offset 2 and a flat copy of the
    // block would misplace it.
    ASSERT_EQ(0, S_RESC2D(&ap, 1, 3, 3, 1, P()));
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 1; ++j) {
            EXPECT_EQ(i, ap[i][j].x);
            EXPECT_EQ(j, ap[i][j].y);
        }
    EXPECT_EQ(1, ListCount(*P(), EV_LIST_C1D));
    EXPECT_EQ(1, ListCount(*P(), EV_LIST_C2D_ROWS));

    // A failed allocation keeps the old array.
    pOld = a;
    EvFailAllocationAfter(1);
    EXPECT_EQ(1, S_RESR1D(&a, 9, 20, P()));
    EXPECT_EQ(pOld, a);
    EXPECT_EQ(EV_ERR_MEMORY, EvGetError());
    EXPECT_EQ(4, a[4]);
}

TEST_F(EvPool, FailedAllocationsLeaveNothingUnlisted)
{
    // Every allocation of a composite call failing in turn: null, code 15
    // with an allocator's tag, and whatever was made is still the pool's
    // (LeakSanitizer sees the rest).
    const std::vector<std::pair<const char*, std::function<void*(EvBlockPool*)>>> vz = {
        {"S_GETR2D", [](EvBlockPool* p) { return static_cast<void*>(S_GETR2D(3, 3, p)); }},
        {"S_GETR3D", [](EvBlockPool* p) { return static_cast<void*>(S_GETR3D(2, 2, 2, p)); }},
        {"S_GETCUR", [](EvBlockPool* p) { return static_cast<void*>(S_GETCUR(3, 3, 7, p)); }},
        {"S_GETSUR", [](EvBlockPool* p) { return static_cast<void*>(S_GETSUR(2, 2, 1, 1, 4, 4, p)); }},
        {"S_GETCU2", [](EvBlockPool* p) { return static_cast<void*>(S_GETCU2(1, 1, 3, 2, p)); }},
        {"S_GETSU1", [](EvBlockPool* p) { return static_cast<void*>(S_GETSU1(2, 1, p)); }},
        {"S_GETSU3", [](EvBlockPool* p) { return static_cast<void*>(S_GETSU3(1, 1, 1, 1, 3, 3, 1, 1, p)); }},
    };
    for (const auto& c : vz) {
        // Raises n until the call needs fewer than n allocations and succeeds, so each allocation
        // it makes has failed once by then.
        for (int n = 1;; ++n) {
            EvScopedPool zPool;
            EvClearError();
            EvFailAllocationAfter(n);
            void* p = c.second(zPool.Get());
            // Switched off at once, because in the last round the countdown has not run out and
            // would hit a later allocation.
            EvFailAllocationAfter(0);
            if (p != nullptr)
                break;
            EXPECT_EQ(EV_ERR_MEMORY, EvGetError()) << c.first << " " << n;
            EXPECT_EQ('S', EvGetLastError().acTag[0]) << c.first << " " << n;
            ASSERT_LT(n, 200) << c.first;
        }
    }
}

TEST_F(EvPool, PreparingKeepsArraysOrRefuses)
{
    EvCurve zCurve;
    U_CUREMK(&zCurve);
    EXPECT_TRUE(U_CUREMP(&zCurve));
    // The first call finds an empty record and sets the room to n 5 and m 9. The next one, with 3
    // and 6, fits and keeps the arrays; 7 and 11 do not fit and must be refused without changing
    // the sizes or the degree.
    ASSERT_EQ(0, U_CURPRE(&zCurve, 5, 3, 9, "N_TESTER", P()));
    EXPECT_EQ(5, zCurve.pzPolygon->n);
    EvWeightedPoint* pzPoint = zCurve.pzPolygon->pzPoint;
    ASSERT_EQ(0, U_CURPRE(&zCurve, 3, 2, 6, "N_TESTER", P()));
    EXPECT_EQ(pzPoint, zCurve.pzPolygon->pzPoint) << "room to spare: only the indexes shrink";
    EXPECT_EQ(3, zCurve.pzPolygon->n);
    EXPECT_EQ(6, zCurve.pzKnot->m);
    EXPECT_EQ(2, zCurve.p);
    EXPECT_EQ(1, U_CURPRE(&zCurve, 7, 3, 11, "N_TESTER", P()));
    EXPECT_EQ(EV_ERR_TOO_SMALL, EvGetError());
    EXPECT_STREQ("N_TESTER", EvGetLastError().acTag);
    EXPECT_EQ(3, zCurve.pzPolygon->n) << "unchanged";
    EXPECT_EQ(2, zCurve.p);

    EvSurface zSurface;
    U_SUREMK(&zSurface);
    ASSERT_EQ(0, U_SURPRE(&zSurface, 4, 4, 2, 2, 7, 7, "N_TESTER", P()));
    EvWeightedPoint** ppzRow = zSurface.pzNet->ppzRow;
    ASSERT_EQ(0, U_SURPRE(&zSurface, 3, 2, 1, 1, 5, 4, "N_TESTER", P()));
    EXPECT_EQ(ppzRow, zSurface.pzNet->ppzRow);
    EXPECT_EQ(2, zSurface.pzNet->nv);
    EvClearError();
    // The net of 3 by 2 and last u knot 5 fit the room of 4 by 4 and 7 made above. Only last v
    // knot 8 exceeds its 7, so the knot room has to be checked apart from the net.
    EXPECT_EQ(1, U_SURPRE(&zSurface, 3, 2, 1, 1, 5, 8, "N_SURTAG", P())) << "v knots too few";
    EXPECT_EQ(EV_ERR_TOO_SMALL, EvGetError());
    EXPECT_STREQ("N_SURTAG", EvGetLastError().acTag);
    EXPECT_EQ(4, zSurface.pzKnotV->m);
}

TEST_F(EvPool, CopiesIntoEmptyAndRoomyRecords)
{
    EvCurve* pzSource = S_GETCUR(2, 1, 4, P());
    for (int i = 0; i <= 2; ++i)
        pzSource->pzPolygon->pzPoint[i] = {double(i), 2.0 * i, 0.0, kEvNoWeight};
    const double adKnot[5] = {0, 0, 0.5, 1, 1};
    std::copy(adKnot, adKnot + 5, pzSource->pzKnot->adKnot);
    EvCurve zEmpty;
    U_CUREMK(&zEmpty);
    ASSERT_EQ(0, U_CURCOP(pzSource, &zEmpty, P()));
    EvCurve* pzRoomy = S_GETCUR(6, 3, 10, P());
    ASSERT_EQ(0, U_CURCOP(pzSource, pzRoomy, P()));
    // One target had to get storage and the other had to shrink from 6, 3 and 10; afterwards both
    // must show the source's sizes and values in arrays of their own.
    for (const EvCurve* pz : std::vector<const EvCurve*>{&zEmpty, pzRoomy}) {
        EXPECT_EQ(2, pz->pzPolygon->n);
        EXPECT_EQ(1, pz->p);
        EXPECT_EQ(4, pz->pzKnot->m);
        EXPECT_EQ(2.0, pz->pzPolygon->pzPoint[1].y);
        EXPECT_EQ(0.5, pz->pzKnot->adKnot[2]);
        EXPECT_NE(pzSource->pzPolygon->pzPoint, pz->pzPolygon->pzPoint);
    }

    EvSurface* pzSurf = S_GETSUR(1, 2, 1, 1, 3, 4, P());
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 2; ++j)
            pzSurf->pzNet->ppzRow[i][j] = {double(i), double(j), 1.0, 1.0};
    for (int k = 0; k <= 3; ++k)
        pzSurf->pzKnotU->adKnot[k] = k < 2 ? 0.0 : 1.0;
    for (int k = 0; k <= 4; ++k)
        pzSurf->pzKnotV->adKnot[k] = k < 2 ? 0.0 : (k < 3 ? 0.5 : 2.0);
    // Rows here hold 6 points against 3 in the source, so the net has to be copied row by row. The
    // last v knot must then be read at index 4, not 8: the range ends at 2.0 only if m was taken
    // over too.
    EvSurface* pzWide = S_GETSUR(3, 5, 2, 2, 6, 8, P());
    ASSERT_EQ(0, U_SURCOP(pzSurf, pzWide, P()));
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 2; ++j) {
            EXPECT_EQ(i, pzWide->pzNet->ppzRow[i][j].x);
            EXPECT_EQ(j, pzWide->pzNet->ppzRow[i][j].y);
        }
    double adRange[4];
    U_SURRNG(pzWide, adRange);
    EXPECT_EQ(0.0, adRange[0]);
    EXPECT_EQ(1.0, adRange[1]);
    EXPECT_EQ(0.0, adRange[2]);
    EXPECT_EQ(2.0, adRange[3]);
}

TEST(EvRecords, CartesianFormKeepsTheSentinels)
{
    // Weight 2 divides the coordinates, so (2, 4, 6) becomes (1, 2, 3). With kEvNoWeight they are
    // taken as they stand, and kEvNoZ gives z = 0 instead of being divided like a number.
    const EvPoint3 a = EvToCartesian({2, 4, 6, 2});
    EXPECT_EQ(1, a.x);
    EXPECT_EQ(3, a.z);
    const EvPoint3 b = EvToCartesian({2, 4, 6, kEvNoWeight});
    EXPECT_EQ(2, b.x);
    EXPECT_EQ(6, b.z);
    const EvPoint3 c = EvToCartesian({2, 4, kEvNoZ, 2});
    EXPECT_EQ(2, c.y);
    EXPECT_EQ(0, c.z);
    const EvPoint3 d = EvToCartesian({2, 4, kEvNoZ, kEvNoWeight});
    EXPECT_EQ(4, d.y);
    EXPECT_EQ(0, d.z);
}

TEST(EvRecords, OverflowPreCheck)
{
    struct Case {
        double a, b;
        int iOp, iFails;
    };
    // Operations 1 to 4 are add, subtract, multiply and divide; 0 and 5 lie outside and must fail.
    // Results too small count as failures too: 1e-200 * 1e-200 would be 1e-400, below the range of
    // a double, while an exact zero operand passes in 0 / 3 and 0 * 1e300.
    const Case az[] = {
        {1, 0, 4, 1},        {0, 3, 4, 0},         {1e200, 1e-200, 4, 1}, {1e140, 1, 4, 0},
        {1e130, 1, 4, 0},    {1e-200, 1e200, 4, 1}, {-1e300, 1e-10, 4, 1}, {1, 3, 4, 0},
        {DBL_MAX, DBL_MAX, 1, 1}, {DBL_MAX, -DBL_MAX, 1, 0}, {1, 2, 1, 0},
        {-DBL_MAX, DBL_MAX, 2, 1}, {DBL_MAX, DBL_MAX, 2, 0},
        {1e200, 1e200, 3, 1}, {1e-200, 1e-200, 3, 1}, {0, 1e300, 3, 0}, {1e150, 1e150, 3, 0},
        {1, 1, 0, 1},        {1, 1, 5, 1},
    };
    for (const Case& c : az)
        EXPECT_EQ(c.iFails, EvOverflowCheck(c.a, c.b, c.iOp)) << c.a << " op " << c.iOp << " " << c.b;
}

TEST(EvRecords, StateIsTheCallingThreads)
{
    EvSetError(EV_ERR_RANGE, "N_CUREVN");
    EvGetSettings().dDistTol = 1e-3;
    // The new thread has to see the defaults although this one has just changed both its error and
    // a setting.
    std::thread t([] {
        EXPECT_EQ(EV_OK, EvGetError());
        EXPECT_STREQ(" ", EvGetLastError().acTag);
        EXPECT_EQ(1e-7, EvGetSettings().dDistTol);
        EXPECT_EQ(50, EvGetSettings().nIterLimit);
        EXPECT_EQ(0.01, EvGetSettings().dMinWeight);
    });
    t.join();
    EXPECT_EQ(EV_ERR_RANGE, EvGetError());
    EXPECT_STREQ("N_CUREVN", EvGetLastError().acTag);
    // These tests have no fixture to clean up, so the thread's state is put back by hand for
    // whatever test runs next.
    EvClearError();
    EvGetSettings() = EvSettings();
}

} // namespace
