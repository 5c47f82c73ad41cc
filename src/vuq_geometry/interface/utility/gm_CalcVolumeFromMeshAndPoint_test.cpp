// Mesh volume, centroid and second moments on a unit cube worked by hand,
// from two reference points, with the winding reversed, open, flat and
// empty.
#include "vuq_geometry/interface/utility/gm_CalcVolumeFromMeshAndPoint.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct MeshData {
    std::vector<double> vPoint;
    std::vector<int32_t> vTri;
    AX_MESH zMesh{};
    void Bind()
    {
        zMesh.nPoint = static_cast<int32_t>(vPoint.size() / 3);
        zMesh.adPoint = vPoint.empty() ? nullptr : vPoint.data();
        zMesh.nPolygon = static_cast<int32_t>(vTri.size() / 3);
        zMesh.aiPolygon = vTri.empty() ? nullptr : vTri.data();
    }
};

// Corner i = x + 2y + 4z of the unit cube; each face in two triangles wound
// outwards.
MeshData UnitCube(bool bReversed = false, bool bOpenTop = false)
{
    MeshData m;
    for (int i = 0; i < 8; ++i)
        m.vPoint.insert(m.vPoint.end(), {double(i & 1), double((i >> 1) & 1), double((i >> 2) & 1)});
    const int aTri[12][3] = {{0, 2, 3}, {0, 3, 1}, {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3},
                             {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}, {4, 5, 7}, {4, 7, 6}};
    for (int f = 0; f < (bOpenTop ? 10 : 12); ++f) {
        if (bReversed)
            m.vTri.insert(m.vTri.end(), {aTri[f][0], aTri[f][2], aTri[f][1]});
        else
            m.vTri.insert(m.vTri.end(), {aTri[f][0], aTri[f][1], aTri[f][2]});
    }
    m.Bind();
    return m;
}

class MeshVolume : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-10));
    }
};

struct Case {
    const char* name;
    std::array<double, 3> ref;
    double volume;
    std::array<double, 3> centroid;
    // y² + z², x² + z², x² + y², xy, yz, xz, measured from ref.
    std::array<double, 6> moments;
};

TEST_F(MeshVolume, UnitCubeFromTwoReferencePoints)
{
    // From (5, -3, 2) the cube spans x -5..-4, y 3..4, z -2..-1:
    // ∫x² = 61/3, ∫y² = 37/3, ∫z² = 7/3, ∫xy = -4.5 · 3.5 and so on.
    const Case aCase[] = {
        {"origin", {0, 0, 0}, 1.0, {0.5, 0.5, 0.5}, {2.0 / 3, 2.0 / 3, 2.0 / 3, 0.25, 0.25, 0.25}},
        {"outside", {5, -3, 2}, 1.0, {0.5, 0.5, 0.5}, {44.0 / 3, 68.0 / 3, 98.0 / 3, -15.75, -5.25, 6.75}},
        // x -0.25..0.75, y -0.5..0.5, z -0.75..0.25: ∫x² = ∫z² = 7/48, ∫y² = 1/12.
        {"inside", {0.25, 0.5, 0.75}, 1.0, {0.5, 0.5, 0.5}, {11.0 / 48, 7.0 / 24, 11.0 / 48, 0, 0, -1.0 / 16}},
    };
    MeshData m = UnitCube();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        double dVol = 0, adC[3] = {-1, -1, -1}, adM[6] = {};
        ASSERT_EQ(0, gm_CalcMassPropertiesFromMeshAndPoint(&m.zMesh, c.ref.data(), &dVol, adC, adM));
        EXPECT_NEAR(c.volume, dVol, 1e-12);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.centroid[k], adC[k], 1e-12) << k;
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(c.moments[k], adM[k], 1e-12) << k;
        double dVol2 = 0, adC2[3] = {};
        ASSERT_EQ(0, gm_CalcVolumeAndGravityPointFromMeshAndPoint(&m.zMesh, c.ref.data(), &dVol2, adC2));
        EXPECT_EQ(dVol, dVol2);
        ASSERT_EQ(0, gm_CalcVolumeFromMeshAndPoint(&m.zMesh, c.ref.data(), &dVol2));
        EXPECT_EQ(dVol, dVol2);
    }
}

TEST_F(MeshVolume, WindingOpennessAndEmptyMeshes)
{
    const double adOrigin[3] = {0, 0, 0}, adFar[3] = {3, 4, 5};
    double dVol = 0, adC[3];
    MeshData r = UnitCube(true);
    ASSERT_EQ(0, gm_CalcVolumeFromMeshAndPoint(&r.zMesh, adFar, &dVol));
    EXPECT_NEAR(-1.0, dVol, 1e-12);

    // Without its top the cube no longer gives one volume for every point:
    // from a point in the top plane the missing face adds nothing.
    MeshData o = UnitCube(false, true);
    const double adTop[3] = {0.5, 0.5, 1.0};
    ASSERT_EQ(0, gm_CalcVolumeFromMeshAndPoint(&o.zMesh, adTop, &dVol));
    EXPECT_NEAR(1.0, dVol, 1e-12);
    // From the origin the two missing tetrahedra of 1/6 are lost.
    ASSERT_EQ(0, gm_CalcVolumeFromMeshAndPoint(&o.zMesh, adOrigin, &dVol));
    EXPECT_NEAR(2.0 / 3, dVol, 1e-12);

    // A single triangle seen from a point in its plane: no volume, so the
    // centroid is the origin, not the reference point.
    MeshData flat;
    flat.vPoint = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    flat.vTri = {0, 1, 2};
    flat.Bind();
    const double adInPlane[3] = {7, 7, 0};
    ASSERT_EQ(0, gm_CalcVolumeAndGravityPointFromMeshAndPoint(&flat.zMesh, adInPlane, &dVol, adC));
    EXPECT_EQ(0.0, dVol);
    for (double c : adC)
        EXPECT_EQ(0.0, c);

    MeshData empty;
    empty.Bind();
    dVol = 9.0;
    ASSERT_EQ(0, gm_CalcVolumeFromMeshAndPoint(&empty.zMesh, adOrigin, &dVol));
    EXPECT_EQ(0.0, dVol);
    EXPECT_EQ(1, gm_CalcVolumeFromMeshAndPoint(&empty.zMesh, adOrigin, nullptr));

    // A triangle naming a point the mesh does not have.
    MeshData bad = UnitCube();
    bad.vTri[4] = 8;
    EXPECT_EQ(22, gm_CalcVolumeFromMeshAndPoint(&bad.zMesh, adOrigin, &dVol));
}

} // namespace
