// Mesh measures worked by hand on a unit square in two triangles: true and
// projected areas, the limit, boxes; and nearest points on small meshes with
// cutoffs, stop distances and a pole vertex.
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_geometry/check/mesh/gm_CalcDistBetweenMeshAndPoint.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// The vectors own the coordinates and indices, and zMesh only points into them. After a vector is
// changed or the struct is copied, Bind must run again, or zMesh keeps old counts and pointers.
struct MeshData {
    std::vector<double> vPoint, vUv;
    std::vector<int32_t> vTri;
    AX_MESH zMesh{};
    const AX_MESH* Bind()
    {
        // Three doubles make a point and three indices a triangle, so the square's 12 coordinates
        // give nPoint 4. Empty vectors are handed over as null, with a count of 0.
        zMesh.nPoint = static_cast<int32_t>(vPoint.size() / 3);
        zMesh.adPoint = vPoint.empty() ? nullptr : vPoint.data();
        zMesh.adUV = vUv.empty() ? nullptr : vUv.data();
        zMesh.nPolygon = static_cast<int32_t>(vTri.size() / 3);
        zMesh.aiPolygon = vTri.empty() ? nullptr : vTri.data();
        return &zMesh;
    }
};

// The unit square in z = 0, wound counter-clockwise seen from +z unless reversed.
MeshData Square(bool bReversed = false)
{
    MeshData m;
    m.vPoint = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    // Both triangles share the diagonal from point 0 to point 2 and have area 0.5. Swapping the
    // last two indices of each turns the normals to -z.
    m.vTri = bReversed ? std::vector<int32_t>{0, 2, 1, 0, 3, 2} : std::vector<int32_t>{0, 1, 2, 0, 2, 3};
    return m;
}

TEST(MeshArea, TrueProjectedAndLimited)
{
    MeshData m = Square(), r = Square(true);
    const double adZ[3] = {0, 0, 1}, adX[3] = {1, 0, 0};
    struct Case {
        const char* name;
        MeshData* mesh;
        int iKind;  // -1 true area
        const double* dir;
        double dWant;
    };
    // The square's area vector is (0, 0, 1). Kind 0 expects its signed component along dir, kind 1
    // the size of the part perpendicular to dir: z gives 1 and 0, x gives 0 and 1.
    const Case aCase[] = {
        {"true area", &m, -1, nullptr, 1.0},
        {"along z", &m, 0, adZ, 1.0},
        {"along z, reversed winding", &r, 0, adZ, -1.0},
        {"across z", &m, 1, adZ, 0.0},
        {"across x", &m, 1, adX, 1.0},
        {"along x", &m, 0, adX, 0.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        // No row expects -9, so a call that leaves d unwritten fails the comparison.
        double d = -9;
        const AX_MESH* pz = c.mesh->Bind();
        ASSERT_EQ(0, c.iKind < 0 ? gm_CalcAreaFromMesh(pz, &d) : gm_CalcAreaFromMeshProjectInDir(pz, c.iKind, c.dir, &d));
        EXPECT_NEAR(c.dWant, d, 1e-15);
    }
    // The limit stops the sum after the first triangle.
    double d = 0;
    int bExceeds = -1;
    ASSERT_EQ(0, gm_CheckAreaFromMesh(0.4, m.Bind(), &d, &bExceeds));
    EXPECT_EQ(1, bExceeds);
    EXPECT_DOUBLE_EQ(0.5, d);
    // The area 1.0 exceeds 0.0 and -1.0 yet the flag stays 0: a limit of zero or less switches the
    // check off. The limit 2.0 is real but not reached.
    for (double dLimit : {0.0, -1.0, 2.0}) {
        ASSERT_EQ(0, gm_CheckAreaFromMesh(dLimit, m.Bind(), &d, &bExceeds));
        EXPECT_EQ(0, bExceeds);
        EXPECT_DOUBLE_EQ(1.0, d);
    }
    // Without a flag to report through, the limit 0.4 does not cut the sum short: the full 1.0
    // comes back, not 0.5.
    ASSERT_EQ(0, gm_CheckAreaFromMesh(0.4, m.Bind(), &d, nullptr));
    EXPECT_DOUBLE_EQ(1.0, d);
    // Points without polygons.
    MeshData p = Square();
    // d still holds 1.0 from the call above, so reading 0.0 afterwards shows that an empty sum is
    // written and not skipped.
    p.vTri.clear();
    ASSERT_EQ(0, gm_CalcAreaFromMesh(p.Bind(), &d));
    EXPECT_EQ(0.0, d);
    QrvErrorLogScope zLog;
    // The calls from here on must be refused: kind 2 is neither of the two kinds used above and
    // gives 1, a null direction 2, a null result 1.
    EXPECT_EQ(1, gm_CalcAreaFromMeshProjectInDir(m.Bind(), 2, adZ, &d));
    EXPECT_EQ(2, gm_CalcAreaFromMeshProjectInDir(m.Bind(), 0, nullptr, &d));
    EXPECT_EQ(1, gm_CalcAreaFromMesh(m.Bind(), nullptr));
    // A triangle naming a point the mesh does not have is refused.
    MeshData b = Square();
    // Index 4 is the middle corner of the second triangle, which becomes 0, 7, 3 with points 0 to
    // 3 present. The first triangle stays valid, so the check has to reach past it.
    b.vTri[4] = 7;
    EXPECT_EQ(22, gm_CalcAreaFromMesh(b.Bind(), &d));
}

TEST(MeshBox, PointsAndEmptyMesh)
{
    MeshData m;
    m.vPoint = {1, -2, 3, -4, 5, 0, 2, 2, 7};
    double adBox[6] = {};
    ASSERT_EQ(0, gm_CalcMMBoxFromMesh(m.Bind(), adBox));
    // The three minima come first, then the three maxima. The x values 1, -4, 2 give -4 and 2. The
    // mesh has no triangles, so the box comes from the points alone.
    const std::array<double, 6> aWant = {-4, -2, 0, 2, 5, 7};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(aWant[k], adBox[k]) << k;
    MeshData e;
    double adKeep[6] = {9, 9, 9, 9, 9, 9};
    // A mesh without points answers -1 and leaves the box as it was, which the nines show.
    EXPECT_EQ(-1, gm_CalcMMBoxFromMesh(e.Bind(), adKeep));
    EXPECT_EQ(9, adKeep[0]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, gm_CalcMMBoxFromMesh(m.Bind(), nullptr));
}

class MeshDistance : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // Has to come first: the tolerance calls below work on m_pzModel, which this class never
        // sets itself.
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-3));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-10));
    }
};

// The right triangle (0,0,0) (2,0,0) (0,2,0) with (u, v) at its corners, and
// a second triangle far away at x = 10.
MeshData TwoTriangles()
{
    MeshData m;
    m.vPoint = {0, 0, 0, 2, 0, 0, 0, 2, 0, 10, 0, 0, 12, 0, 0, 10, 2, 0};
    // Both triangles carry the same (u, v) corners, so (u, v) alone cannot tell which one was hit;
    // the foot's x does.
    m.vUv = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    m.vTri = {0, 1, 2, 3, 4, 5};
    return m;
}

TEST_F(MeshDistance, FeetCutoffsAndStops)
{
    MeshData m = TwoTriangles();
    struct Case {
        const char* name;
        // The stop distance, then the cutoff, with -1 for unused. In flags the first entry reports
        // an early stop and the second that nothing lay within the cutoff.
        std::array<double, 2> search;
        std::array<double, 3> p;
        double dWant;
        std::array<double, 3> foot;
        std::array<double, 2> uv;
        std::array<int, 2> flags;
    };
    // On the second triangle u = (x - 10) / 2 and v = y / 2, so the foot (11, 0.5, 0) has (0.5,
    // 0.25). The last row's distance 3 is above its cutoff 2: the distance is -1 and foot and (u,
    // v) keep their -9.
    const Case aCase[] = {
        {"above the first", {-1, -1}, {0.5, 0.5, 3}, 3, {0.5, 0.5, 0}, {0.25, 0.25}, {0, 0}},
        {"nearer the second", {-1, -1}, {11, 0.5, 1}, 1, {11, 0.5, 0}, {0.5, 0.25}, {0, 0}},
        {"beyond a corner", {-1, -1}, {-1, -1, 0}, std::sqrt(2.0), {0, 0, 0}, {0, 0}, {0, 0}},
        {"stop distance met", {5, -1}, {0.5, 0.5, 3}, 3, {0.5, 0.5, 0}, {0.25, 0.25}, {1, 0}},
        {"cutoff below every distance", {-1, 2}, {0.5, 0.5, 3}, -1, {-9, -9, -9}, {-9, -9}, {0, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        double d = 0, adFoot[3] = {-9, -9, -9}, adUv[2] = {-9, -9};
        int aiFlags[2] = {-1, -1};
        ASSERT_EQ(0, gm_CalcDistBetweenMeshAndPoint(c.search.data(), m.Bind(), c.p.data(), adFoot, adUv, &d, aiFlags));
        EXPECT_NEAR(c.dWant, d, 1e-12);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.foot[k], adFoot[k], 1e-12) << k;
        EXPECT_NEAR(c.uv[0], adUv[0], 1e-12);
        EXPECT_NEAR(c.uv[1], adUv[1], 1e-12);
        EXPECT_EQ(c.flags[0], aiFlags[0]);
        EXPECT_EQ(c.flags[1], aiFlags[1]);
    }
}

TEST_F(MeshDistance, PoleVertexAndEmptyMesh)
{
    // Vertex 0 lies on the u-start pole: its v becomes the mean 0.5 of the
    // other two, which the foot at vertex 0 shows.
    MeshData m;
    m.vPoint = {0, 0, 0, 2, 0, 0, 0, 2, 0};
    m.vUv = {0, 0.2, 1, 0, 1, 1};
    m.vTri = {0, 1, 2};
    const int aiPole[2] = {1, -1};
    // The point stands straight above vertex 0, so the foot's (u, v) is that vertex's own pair
    // with nothing mixed in from the others.
    const double adRange[4] = {0, 1, 0, 1}, adP[3] = {0, 0, 1};
    double d = 0, adFoot[3], adUv[2];
    ASSERT_EQ(0, gm_CalcDistBetweenMeshAndPoint(m.Bind(), aiPole, adRange, adP, adFoot, adUv, &d));
    EXPECT_NEAR(1.0, d, 1e-12);
    EXPECT_NEAR(0.0, adUv[0], 1e-12);
    EXPECT_NEAR(0.5, adUv[1], 1e-12);
    // Without pole data the stored 0.2 comes back, which also shows that the call before did not
    // change the mesh's own (u, v).
    ASSERT_EQ(0, gm_CalcDistBetweenMeshAndPoint(m.Bind(), adP, adFoot, adUv, &d));
    EXPECT_NEAR(0.2, adUv[1], 1e-12);

    MeshData e;
    // One point but no triangle: the answer is the same as for a cutoff that nothing meets,
    // although no cutoff is set.
    e.vPoint = {0, 0, 0};
    const double adSearch[2] = {-1, -1};
    int aiFlags[2] = {-1, -1};
    ASSERT_EQ(0, gm_CalcDistBetweenMeshAndPoint(adSearch, e.Bind(), adP, adFoot, adUv, &d, aiFlags));
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(1, aiFlags[1]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, gm_CalcDistBetweenMeshAndPoint(m.Bind(), adP, adFoot, adUv, nullptr));
}

} // namespace
