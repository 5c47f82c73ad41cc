#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_utility/ax_Memory.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using geotest::Point3;

// Axis-aligned boxes as closed shells of one body, each built apart so that
// no two shells share a vertex.
class ShellsInterfereTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pVolume = b.AddVolume();
    }
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }

    struct Shell {
        AX_ELEMENT* pShell;
        std::vector<AX_ELEMENT*> vFace;
    };
    Shell Box(const Point3& lo, const Point3& hi)
    {
        m_vBuilder.push_back(std::make_unique<pftest::PlanarFaceBuilder>());
        pftest::PlanarFaceBuilder& f = *m_vBuilder.back();
        Shell z;
        z.pShell = f.AddShell(m_pVolume);
        z.vFace = f.AddBoxFaces(z.pShell, lo, hi);
        return z;
    }

    struct Answer {
        int iRc = -1;
        int bInterfere = -1;
        AX_ELEMENT* apPair[2] = {nullptr, nullptr};
        double adData[5] = {-1, -1, -1, -1, -1};
    };
    static Answer Check(double dToInt, const Shell& a, const Shell& b, int iMode, int bUseBox)
    {
        Answer z;
        z.iRc = ax_CheckShellsInterfere3(dToInt, nullptr, a.pShell, b.pShell, iMode, bUseBox, &z.bInterfere, z.apPair,
                                         z.adData);
        return z;
    }
    static bool Holds(const Shell& z, AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* p : z.vFace)
            if (p == pFace)
                return true;
        return false;
    }

    AX_ELEMENT* m_pVolume = nullptr;
    std::vector<std::unique_ptr<pftest::PlanarFaceBuilder>> m_vBuilder;
};

// The unit cube against boxes that cross it, touch it face to face, and
// stand 0.5 away from it.
TEST_F(ShellsInterfereTest, CrossingTouchingAndSeparateBoxes)
{
    const Shell zCube = Box({0, 0, 0}, {1, 1, 1});
    const Shell zCrossing = Box({0.5, 0.25, 0.25}, {1.5, 0.75, 0.75});
    const Shell zTouching = Box({1, 0, 0}, {2, 1, 1});
    const Shell zApart = Box({1.5, 0, 0}, {2.5, 1, 1});
    const struct {
        const char* acWhat;
        const Shell* pOther;
        int iMode;
        int bInterfere;
    } aCase[] = {
        {"crossing, rough", &zCrossing, 0, 1}, {"crossing", &zCrossing, 1, 1},
        {"touching, rough", &zTouching, 0, 1}, {"touching", &zTouching, 1, 0},
        {"apart, rough", &zApart, 0, 0},       {"apart", &zApart, 1, 0},
    };
    for (const auto& c : aCase) {
        for (int bUseBox : {0, 1}) {
            const Answer z = Check(0.01, zCube, *c.pOther, c.iMode, bUseBox);
            ASSERT_EQ(0, z.iRc) << c.acWhat;
            EXPECT_EQ(c.bInterfere, z.bInterfere) << c.acWhat << " boxes " << bUseBox;
            if (z.bInterfere == 0)
                continue;
            EXPECT_TRUE(Holds(zCube, z.apPair[0])) << c.acWhat;
            EXPECT_TRUE(Holds(*c.pOther, z.apPair[1])) << c.acWhat;
            EXPECT_LT(z.adData[0], 0.01) << c.acWhat;
        }
    }
}

// Stored shell boxes that do not overlap answer before any face is looked
// at: boxes stored far apart hide a real crossing until they are ignored.
TEST_F(ShellsInterfereTest, StoredShellBoxesThatMissAnswerAtOnce)
{
    const Shell zCube = Box({0, 0, 0}, {1, 1, 1});
    const Shell zCrossing = Box({0.5, 0.25, 0.25}, {1.5, 0.75, 0.75});
    const double aadFar[2][3] = {{10, 10, 10}, {11, 11, 11}};
    ASSERT_EQ(0, ax_SetShellMinMaxBoxProperty(zCrossing.pShell, aadFar));
    double aadBox[2][3];
    ASSERT_EQ(0, ax_GetShellMinMaxBoxProperty(zCrossing.pShell, aadBox));
    // The cube's box is computed and stored on the way.
    EXPECT_EQ(0, Check(0.01, zCube, zCrossing, 1, 1).bInterfere);
    EXPECT_EQ(1, Check(0.01, zCube, zCrossing, 1, 0).bInterfere);
}

// With properties the shells and faces keep their boxes; a shell whose face
// was edited gets a new box at the next check.
TEST_F(ShellsInterfereTest, KeptBoxesAreRebuiltAfterAFaceIsEdited)
{
    const Shell zCube = Box({0, 0, 0}, {1, 1, 1});
    const Shell zApart = Box({3, 0, 0}, {4, 1, 1});
    ASSERT_EQ(0, Check(0.01, zCube, zApart, 0, 1).bInterfere);
    double aad[2][3];
    ASSERT_EQ(0, ax_GetShellMinMaxBoxProperty(zApart.pShell, aad));
    EXPECT_NEAR(3.0, aad[0][0], 1e-9);
    EXPECT_NEAR(1.0, aad[1][2], 1e-9);
    for (AX_ELEMENT* pFace : zCube.vFace)
        EXPECT_EQ(0, ax_GetFaceMinMaxBoxProperty(pFace, aad));

    // The top face of the far box lifted to z = 3 (its surface only).
    AX_ELEMENT* pTop = zApart.vFace[1];
    AX_ELEMENT* pTSur = nullptr;
    AX_ELEMENT* pSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pTop, &pTSur));
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
    geotest::SurfacePtr pz = geotest::Plane({3, 0, 3}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(0, ax_UpdateSurfGeometryWithOrgUv(pSurface, pz.get()));
    EXPECT_EQ(-1, ax_GetShellMinMaxBoxProperty(zApart.pShell, aad));
    ASSERT_EQ(0, Check(0.01, zCube, zApart, 0, 1).iRc);
    ASSERT_EQ(0, ax_GetShellMinMaxBoxProperty(zApart.pShell, aad));
    EXPECT_NEAR(3.0, aad[1][2], 1e-9);
}

// A shell without faces has no box: it is unknown, not stored, and nothing
// interferes with it.
TEST_F(ShellsInterfereTest, AnEmptyShellHasNoBox)
{
    const Shell zCube = Box({0, 0, 0}, {1, 1, 1});
    m_vBuilder.push_back(std::make_unique<pftest::PlanarFaceBuilder>());
    const Shell zEmpty{m_vBuilder.back()->AddShell(m_pVolume), {}};
    const Answer z = Check(0.01, zCube, zEmpty, 1, 1);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bInterfere);
    double aad[2][3];
    EXPECT_EQ(-1, ax_GetShellMinMaxBoxProperty(zEmpty.pShell, aad));
}

// All findings between face lists, the first face from the first list; a
// face in both lists is found at distance 0 at the start of its first uv
// curve, without any mesh.
TEST_F(ShellsInterfereTest, FaceListsCollectEveryFinding)
{
    const Shell zCube = Box({0, 0, 0}, {1, 1, 1});
    const Shell zCrossing = Box({0.5, 0.25, 0.25}, {1.5, 0.75, 0.75});
    int bFound = -1, nFinding = -1;
    AX_ELEMENT** apPair = nullptr;
    double* pdData = nullptr;
    AX_ELEMENT* pTop = zCube.vFace[1];
    ASSERT_EQ(0, ax_CheckFacesFacesInterfere(0.01, nullptr, 1, &pTop, 1, &pTop, 1, 0, &bFound, &nFinding, &apPair,
                                             &pdData));
    ASSERT_EQ(1, nFinding);
    EXPECT_EQ(pTop, apPair[0]);
    EXPECT_EQ(pTop, apPair[1]);
    const double adWant[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(adWant[k], pdData[k], 1e-12) << k;
    AX_MESH* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetFaceMesh(pTop, &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
    void* pv = apPair;
    ax_free(&pv);
    pv = pdData;
    ax_free(&pv);

    ASSERT_EQ(0, ax_CheckFacesFacesInterfere(0.01, nullptr, 6, zCube.vFace.data(), 6, zCrossing.vFace.data(), 1, 0,
                                             &bFound, &nFinding, &apPair, &pdData));
    EXPECT_EQ(1, bFound);
    // The crossing box's four side faces pass through the cube's +x face.
    EXPECT_GE(nFinding, 4);
    for (int i = 0; i < nFinding; ++i) {
        EXPECT_TRUE(Holds(zCube, apPair[2 * i]));
        EXPECT_TRUE(Holds(zCrossing, apPair[2 * i + 1]));
        EXPECT_LT(pdData[5 * i], 0.01);
    }
    pv = apPair;
    ax_free(&pv);
    pv = pdData;
    ax_free(&pv);
}

TEST_F(ShellsInterfereTest, Refusals)
{
    const Shell zCube = Box({0, 0, 0}, {1, 1, 1});
    const Shell zCrossing = Box({0.5, 0.25, 0.25}, {1.5, 0.75, 0.75});
    // Below the zero tolerance nothing interferes.
    const Answer z = Check(-1.0, zCube, zCrossing, 1, 0);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bInterfere);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_CheckShellsInterfere(0.01, zCube.pShell, zCrossing.pShell, nullptr, nullptr, nullptr));
    int bInterfere = -1;
    EXPECT_EQ(12, ax_CheckShellsInterfere(0.01, zCube.pShell, nullptr, &bInterfere, nullptr, nullptr));
    EXPECT_EQ(0, bInterfere);
}

} // namespace
