#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartly.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyWithMesh.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_TimeLimitClock.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using duptest::Point3;

const double kMeshTol[2] = {0.1, 10.0};
const double kMerge = 0.01;
const Point3 kX = {1, 0, 0}, kY = {0, 1, 0};

class PartlyDuplicateTest : public duptest::DuplicateFaceFixture {
protected:
    // A face carrying a hand-made grid mesh of its own plane square.
    AX_ELEMENT* MeshedRectangle(duptest::FactoryFaces& f, const Point3& o, const Point3& du, const Point3& dv, int n)
    {
        AX_ELEMENT* pFace = f.Rectangle(o, du, dv);
        EXPECT_EQ(0, ax_UpdateFaceMesh(pFace, duptest::GridMesh(o, du, dv, n, kMeshTol)));
        return pFace;
    }

    static VM_OBB MeshBox(AX_ELEMENT* pFace)
    {
        AX_MESH* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceMesh(pFace, &pz));
        VM_OBB z{};
        const ZB_TOL zTol = {1e-4, 1e-12, 1e-3};
        if (pz != nullptr) {
            EXPECT_EQ(0, vmOBBPnt(&zTol, kMerge, pz->nPoint, reinterpret_cast<const double(*)[3]>(pz->adPoint), &z));
        }
        return z;
    }

    struct Overlap {
        int iRc = -99;
        int bDuplicate = -1;
        double dArea0 = -1.0, dArea1 = -1.0;
    };

    static Overlap MeshTest(AX_ELEMENT* pA, AX_ELEMENT* pB, double dTolArea, int bStop)
    {
        const VM_OBB zA = MeshBox(pA), zB = MeshBox(pB);
        Overlap z;
        z.iRc = ax_CheckFacesDuplicatePartlyWithMesh2(kMerge, dTolArea, bStop, 0, pA, pB, &zA, &zB, &z.bDuplicate,
                                                      &z.dArea0, &z.dArea1);
        return z;
    }
};

// The fixture's faces share their common edges and the hand-made meshes
// cover their squares.
TEST_F(PartlyDuplicateTest, FixtureSharesEdgesAndMeshesCoverTheFaces)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = f.Rectangle({0, 0, 0}, kX, kY);
    AX_ELEMENT* pB = f.Rectangle({1, 0, 0}, kX, kY);
    int nEdge = 0;
    AX_ELEMENT** apEdge = nullptr;
    ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(pA, pB, &nEdge, &apEdge));
    EXPECT_EQ(1, nEdge);
    void* pv = apEdge;
    ax_free(&pv);
    ASSERT_EQ(0, ax_PrepareMeshForFace(kMeshTol, pB, nullptr));
    ASSERT_EQ(0, ax_UpdateFaceMesh(pA, duptest::GridMesh({0, 0, 0}, {2, 0, 0}, {0, 3, 0}, 4, kMeshTol)));
    for (auto [pFace, dArea] : {std::pair<AX_ELEMENT*, double>{pA, 6.0}, {pB, 1.0}}) {
        AX_MESH* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceMesh(pFace, &pz));
        double d = 0.0;
        ASSERT_EQ(0, gm_CalcAreaFromMesh(pz, &d));
        EXPECT_NEAR(dArea, d, 1e-12);
    }
}

// The unit square at z = 0 against squares and slabs about it, on coarse
// meshes (compared pair by pair) and fine ones (compared through a grid,
// which is flat in z): the overlap on each face is the area both cover.
TEST_F(PartlyDuplicateTest, MeshOverlapOfCoplanarSquaresAndSlabs)
{
    const struct {
        const char* acName;
        Point3 o, du, dv;
        double dArea0, dArea1;
    } aCase[] = {
        {"half over", {0.5, 0, 0}, kX, kY, 0.5, 0.5},
        {"a quarter at a corner", {0.5, 0.5, 0}, kX, kY, 0.25, 0.25},
        {"inside a larger square", {-1, -1, 0}, {3, 0, 0}, {0, 3, 0}, 1.0, 1.0},
        {"facing the other way", {0, 0, 0}, kY, kX, 1.0, 1.0},
        {"a slab thinner than the tolerance", {0, 0, 0.005}, kX, kY, 1.0, 1.0},
        {"a slab thicker than the tolerance", {0, 0, 0.05}, kX, kY, 0.0, 0.0},
        {"touching along an edge", {1, 0, 0}, kX, kY, 0.0, 0.0},
        {"apart", {2, 0, 0}, kX, kY, 0.0, 0.0},
    };
    for (int n : {2, 4, 8}) {
        for (const auto& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + ", cells " + std::to_string(n));
            duptest::FactoryFaces f(m_pShell);
            AX_ELEMENT* pA = MeshedRectangle(f, {0, 0, 0}, kX, kY, n);
            AX_ELEMENT* pB = MeshedRectangle(f, c.o, c.du, c.dv, n);
            const Overlap z = MeshTest(pA, pB, 0.1, 0);
            ASSERT_EQ(0, z.iRc);
            EXPECT_NEAR(c.dArea0, z.dArea0, 1e-9);
            EXPECT_NEAR(c.dArea1, z.dArea1, 1e-9);
            EXPECT_EQ(c.dArea0 > 0.1 ? 1 : 0, z.bDuplicate);
        }
    }
}

// Tiny clusters of triangles a billion apart: the grid's cells along x
// would overflow an int; counted in double and clamped, the clusters still
// meet their partners.
TEST_F(PartlyDuplicateTest, GridOverAVastExtentFindsEveryOverlap)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = f.Rectangle({0, 0, 0}, kX, kY);
    AX_ELEMENT* pB = f.Rectangle({0, 0, 1}, kX, kY);
    duptest::MeshData zA, zB;
    for (double x : {0.0, 1e9}) {
        zA.AddGrid({x, 0, 0}, {0.4, 0, 0}, {0, 0.4, 0}, 4);
        zB.AddGrid({x + 0.2, 0, 0}, {0.4, 0, 0}, {0, 0.4, 0}, 4);
    }
    ASSERT_EQ(0, ax_UpdateFaceMesh(pA, zA.Make(kMeshTol)));
    ASSERT_EQ(0, ax_UpdateFaceMesh(pB, zB.Make(kMeshTol)));
    const Overlap z = MeshTest(pA, pB, 0.1, 0);
    ASSERT_EQ(0, z.iRc);
    EXPECT_NEAR(2 * 0.08, z.dArea0, 1e-6);
    EXPECT_NEAR(2 * 0.08, z.dArea1, 1e-6);
    EXPECT_EQ(1, z.bDuplicate);
}

// With the stop flag the test ends once an area passes the tolerance area;
// without it both areas are complete.
TEST_F(PartlyDuplicateTest, StopFlagEndsTheTestEarly)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = MeshedRectangle(f, {0, 0, 0}, kX, kY, 8);
    AX_ELEMENT* pB = MeshedRectangle(f, {-1, -1, 0}, {3, 0, 0}, {0, 3, 0}, 8);
    const Overlap zStop = MeshTest(pA, pB, 0.1, 1);
    ASSERT_EQ(0, zStop.iRc);
    EXPECT_EQ(1, zStop.bDuplicate);
    EXPECT_GT(zStop.dArea0, 0.1);
    EXPECT_LT(zStop.dArea0, 0.5);
    const Overlap zFull = MeshTest(pA, pB, 0.1, 0);
    EXPECT_NEAR(1.0, zFull.dArea0, 1e-9);
    EXPECT_NEAR(1.0, zFull.dArea1, 1e-9);
}

// A clock that moves 6 seconds at every reading.
int64_t SlowClock()
{
    static int64_t s_iNow = 0;
    return s_iNow += 6000000000LL;
}

struct ClockScope {
    explicit ClockScope(AX_TIME_LIMIT_CLOCK pf) : pfOld(st_SetTimeLimitClock(pf)) {}
    ~ClockScope() { st_SetTimeLimitClock(pfOld); }
    AX_TIME_LIMIT_CLOCK pfOld;
};

// Two coincident squares of 8 triangles each: after the second triangle of
// face 0 more than 10 seconds have passed, so the overlap of two triangles
// (a quarter of the square on each face) is all that was measured. The
// mesh test says so with -1; the pair test decides on it.
TEST_F(PartlyDuplicateTest, TimeLimitHandsOutTheOverlapFoundSoFar)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = MeshedRectangle(f, {0, 0, 0}, kX, kY, 2);
    AX_ELEMENT* pB = MeshedRectangle(f, {0, 0, 0}, kX, kY, 2);
    {
        ClockScope zClock(&SlowClock);
        const Overlap z = MeshTest(pA, pB, 0.2, 0);
        EXPECT_EQ(AX_DUPLICATE_PARTLY_TIME_OUT, z.iRc);
        EXPECT_NEAR(0.25, z.dArea0, 1e-9);
        EXPECT_NEAR(0.25, z.dArea1, 1e-9);
        EXPECT_EQ(1, z.bDuplicate);
    }
    for (double dTolArea : {0.2, 0.3}) {
        SCOPED_TRACE(dTolArea);
        ClockScope zClock(&SlowClock);
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        int bDuplicate = -1;
        double dArea0 = -1, dArea1 = -1;
        ASSERT_EQ(0, ax_CheckFacesDuplicatePartly(pA, pB, kMerge, dTolArea, kMeshTol, &bDuplicate, &dArea0, &dArea1));
        EXPECT_EQ(dTolArea < 0.25 ? 1 : 0, bDuplicate);
        EXPECT_NEAR(0.25, dArea0, 1e-9);
        EXPECT_TRUE(zPrinted.Has("time out"));
    }
    // The steady clock is back: the whole overlap is measured.
    const Overlap z = MeshTest(pA, pB, 0.2, 0);
    EXPECT_EQ(0, z.iRc);
    EXPECT_NEAR(1.0, z.dArea0, 1e-9);
}

TEST_F(PartlyDuplicateTest, MeshTestRefusesMissingMeshesAndArguments)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = MeshedRectangle(f, {0, 0, 0}, kX, kY, 2);
    AX_ELEMENT* pB = f.Rectangle({0, 0, 0}, kX, kY);
    QrvErrorLogScope zLog;
    const VM_OBB zA = MeshBox(pA);
    int bDuplicate = -1;
    EXPECT_EQ(4, ax_CheckFacesDuplicatePartlyWithMesh2(kMerge, 0.1, 0, 0, pA, pB, &zA, &zA, &bDuplicate, nullptr,
                                                       nullptr));
    EXPECT_EQ(0, bDuplicate);
    EXPECT_EQ(99, ax_CheckFacesDuplicatePartlyWithMesh2(kMerge, 0.1, 0, 0, pA, nullptr, &zA, &zA, &bDuplicate,
                                                        nullptr, nullptr));
    EXPECT_EQ(99, ax_CheckFacesDuplicatePartlyWithMesh(kMerge, 0.1, 0, pA, pA, &zA, &zA, nullptr, nullptr, nullptr));
}

// The pair test on factory faces meshed by the face mesh preparation.
TEST_F(PartlyDuplicateTest, PairsOfFactoryFaces)
{
    const struct {
        const char* acName;
        Point3 o, du, dv;
        double dTolArea;
        int bDuplicate;
        double dArea;
        bool bMeshed;
    } aCase[] = {
        {"half over", {0.5, 0, 0}, kX, kY, 0.1, 1, 0.5, true},
        {"half over, more allowed", {0.5, 0, 0}, kX, kY, 0.6, 0, 0.5, true},
        {"sharing an edge", {1, 0, 0}, kX, kY, -1.0, 0, 0.0, true},
        {"in a plane across", {0.5, 0, -0.5}, {0, 0, 1}, kY, 0.1, 0, 0.0, true},
        {"control points apart", {3, 0, 0}, kX, kY, 0.1, 0, 0.0, false},
        {"slab beyond the tolerance", {0, 0, 0.5}, kX, kY, 0.1, 0, 0.0, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        duptest::FactoryFaces f(m_pShell);
        AX_ELEMENT* pA = f.Rectangle({0, 0, 0}, kX, kY);
        AX_ELEMENT* pB = f.Rectangle(c.o, c.du, c.dv);
        int bDuplicate = -1;
        double dArea0 = -1, dArea1 = -1;
        ASSERT_EQ(0, ax_CheckFacesDuplicatePartly(pA, pB, kMerge, c.dTolArea, kMeshTol, &bDuplicate, &dArea0, &dArea1));
        EXPECT_EQ(c.bDuplicate, bDuplicate);
        if (c.bMeshed) {
            EXPECT_NEAR(c.dArea, dArea0, 1e-9);
            EXPECT_NEAR(c.dArea, dArea1, 1e-9);
        }
        AX_MESH* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceMesh(pB, &pz));
        EXPECT_EQ(c.bMeshed, pz != nullptr);
    }
}

// Two faces on one boundary (all edges shared) are allowed only the zero
// tolerance as common area, so their whole overlap makes them duplicates
// even when the caller asks for the tolerance area to be computed.
TEST_F(PartlyDuplicateTest, FacesOnOneBoundaryAreDuplicates)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = f.Rectangle({0, 0, 0}, kX, kY);
    AX_ELEMENT* pB = f.Rectangle({0, 0, 0}, kX, kY);
    int bDuplicate = -1;
    ASSERT_EQ(0, ax_CheckFacesDuplicatePartly(pA, pB, kMerge, -1.0, kMeshTol, &bDuplicate, nullptr, nullptr));
    EXPECT_EQ(1, bDuplicate);
}

TEST_F(PartlyDuplicateTest, PairTestRefusesBadInput)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = f.Rectangle({0, 0, 0}, kX, kY);
    AX_ELEMENT* pB = f.Rectangle({0.5, 0, 0}, kX, kY);
    QrvErrorLogScope zLog;
    int bDuplicate = -1;
    EXPECT_EQ(1, ax_CheckFacesDuplicatePartly(pA, nullptr, kMerge, 0.1, kMeshTol, &bDuplicate, nullptr, nullptr));
    EXPECT_EQ(1, ax_CheckFacesDuplicatePartly(pA, pB, kMerge, 0.1, nullptr, &bDuplicate, nullptr, nullptr));
    EXPECT_EQ(1, ax_CheckFacesDuplicatePartly(pA, pB, kMerge, 0.1, kMeshTol, nullptr, nullptr, nullptr));
    // A negative merge tolerance is reported and answered "no duplicate"
    // before anything is meshed.
    QrvPrintedErrors zPrinted;
    ASSERT_EQ(0, ax_CheckFacesDuplicatePartly(pA, pB, -1.0, 0.1, kMeshTol, &bDuplicate, nullptr, nullptr));
    EXPECT_EQ(0, bDuplicate);
    EXPECT_TRUE(zPrinted.Has("invalid input (dTolMerge<0)"));
    AX_MESH* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceMesh(pA, &pz));
    EXPECT_EQ(nullptr, pz);
}

// The tolerance area of a pair: t/2 times the length of the edges they
// share, at most half the mesh area of either face; the zero tolerance when
// they share no edge or every edge.
TEST_F(PartlyDuplicateTest, ToleranceAreaOfAPair)
{
    const struct {
        const char* acName;
        Point3 o, du, dv;
        double dArea;
    } aCase[] = {
        {"one common edge", {1, 0, 0}, kX, kY, 0.5 * 0.01 * 1.0},
        {"one common edge of length 2", {1, 0, 0}, kX, {0, 2, 0}, 0.5 * 0.01 * 2.0},
        {"a narrow neighbour", {1, 0, 0}, {0.004, 0, 0}, kY, 0.5 * 0.004},
        {"no common edge", {2, 0, 0}, kX, kY, 1e-12},
        {"every edge common", {0, 0, 0}, kX, kY, 1e-12},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        duptest::FactoryFaces f(m_pShell);
        // The first face's side at x = 1 is as long as the second's.
        AX_ELEMENT* pA = f.Rectangle({0, 0, 0}, kX, c.dv);
        AX_ELEMENT* pB = f.Rectangle(c.o, c.du, c.dv);
        ASSERT_EQ(0, ax_PrepareMeshForFace(kMeshTol, pA, nullptr));
        ASSERT_EQ(0, ax_PrepareMeshForFace(kMeshTol, pB, nullptr));
        double dArea = -1.0;
        ASSERT_EQ(0, st_CalcTolArea(m_adTol, 0.01, pA, pB, &dArea));
        EXPECT_NEAR(c.dArea, dArea, 1e-12);
    }
}

} // namespace
