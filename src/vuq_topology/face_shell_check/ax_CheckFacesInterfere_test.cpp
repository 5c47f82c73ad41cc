#include "vuq_topology/face_shell_check/ax_CheckFacesInterfere.h"

#include "vuq_topology/face_shell_check/ax_CheckDistFromPointToEdges.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using pftest::PlaneRect;

// Squares and strips on planes with hand-made grid meshes. Lengths in model
// units; the zero tolerance is 1e-12.
class FacesInterfereTest : public pftest::PlanarShellFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        PlanarShellFixture::TearDown();
    }

    AX_ELEMENT* Face(const PlaneRect& r, int nGrid = 3)
    {
        AX_ELEMENT* pFace = m_zFaces.AddRect(m_pShell, r);
        pftest::AttachGridMesh(pFace, r, nGrid);
        return pFace;
    }
    // The square [0, 4]^2 of z = 0, facing +z.
    AX_ELEMENT* Floor() { return Face({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}); }

    struct Answer {
        int iRc = -1;
        int bInterfere = -1;
        double dDist = -1;
        double adUvA[2] = {-1, -1};
        double adUvB[2] = {-1, -1};
    };
    static Answer Check(double dToInt, AX_ELEMENT* pA, AX_ELEMENT* pB, int iMode,
                        const TempDataFor2Faces* pzData = nullptr)
    {
        Answer z;
        z.iRc = ax_CheckFacesInterfere2(dToInt, nullptr, pA, pB, iMode, pzData, &z.bInterfere, &z.dDist, z.adUvA,
                                        z.adUvB);
        return z;
    }

};

// Squares 0.5 apart: the rough mode widens the distance by twice the mesh
// distance tolerance (0.05), so 0.2 reaches 0.3 and 0.45 reaches 0.55.
TEST_F(FacesInterfereTest, TheRoughModeWidensTheDistanceByTheMeshTolerance)
{
    AX_ELEMENT* pA = Floor();
    AX_ELEMENT* pB = Face({{0, 0, 0.5}, {4, 0, 0}, {0, 4, 0}});
    const struct {
        double dToInt;
        int bInterfere;
    } aCase[] = {{0.2, 0}, {0.45, 1}};
    for (const auto& c : aCase) {
        const Answer z = Check(c.dToInt, pA, pB, 0);
        ASSERT_EQ(0, z.iRc) << c.dToInt;
        EXPECT_EQ(c.bInterfere, z.bInterfere) << c.dToInt;
        if (c.bInterfere != 0) {
            EXPECT_NEAR(0.5, z.dDist, 1e-9);
            // The uv points lie one above the other.
            EXPECT_NEAR(z.adUvA[0], z.adUvB[0], 1e-9);
            EXPECT_NEAR(z.adUvA[1], z.adUvB[1], 1e-9);
        }
    }
    // The same meshes with ax_CheckFacesInterfere's defaults.
    int bInterfere = -1;
    ASSERT_EQ(0, ax_CheckFacesInterfere(0.45, pA, pB, &bInterfere, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, bInterfere);
}

// The same on the trimmed surfaces alone, meshed over their whole range.
TEST_F(FacesInterfereTest, TrimmedSurfacesByTheRoughMeshTest)
{
    AX_ELEMENT* pA = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
    AX_ELEMENT* pB = m_zFaces.AddRect(m_pShell, {{0, 0, 0.5}, {4, 0, 0}, {0, 4, 0}});
    AX_ELEMENT* pTSurA = nullptr;
    AX_ELEMENT* pTSurB = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pA, &pTSurA));
    ASSERT_EQ(0, ax_GetFaceTSur(pB, &pTSurB));
    for (double dToInt : {0.2, 0.45}) {
        int bInterfere = -1;
        double dDist = -1;
        ASSERT_EQ(0, ax_CheckSurfacesInterfere(dToInt, pTSurA, pTSurB, &bInterfere, &dDist, nullptr, nullptr));
        EXPECT_EQ(dToInt > 0.3 ? 1 : 0, bInterfere) << dToInt;
        if (bInterfere != 0) {
            EXPECT_NEAR(0.5, dDist, 1e-9);
        }
    }
    QrvErrorLogScope zLog;
    int bInterfere = -1;
    EXPECT_EQ(1, ax_CheckSurfacesInterfere(0.1, nullptr, pTSurB, &bInterfere, nullptr, nullptr, nullptr));
}

// The plane x = 2 (y in [1, 3], z in [-1, 1]) crosses the floor in its
// interior: every mode finds it, and the crossing modes report a point on
// the line x = 2, y in [1, 3] of the floor.
TEST_F(FacesInterfereTest, FacesCrossingInTheirInteriorsInterfere)
{
    AX_ELEMENT* pA = Floor();
    AX_ELEMENT* pB = Face({{2, 1, -1}, {0, 2, 0}, {0, 0, 2}});
    for (int iMode : {0, 1, 2}) {
        const Answer z = Check(0.01, pA, pB, iMode);
        ASSERT_EQ(0, z.iRc) << iMode;
        EXPECT_EQ(1, z.bInterfere) << iMode;
        if (iMode > 0) {
            EXPECT_NEAR(0.0, z.dDist, 1e-9);
            EXPECT_NEAR(0.5, z.adUvA[0], 1e-9);
            EXPECT_GE(z.adUvA[1], 0.25 - 1e-9);
            EXPECT_LE(z.adUvA[1], 0.75 + 1e-9);
            // On B the point lies at height 0: v = 0.5.
            EXPECT_NEAR(0.5, z.adUvB[1], 1e-9);
        }
    }
}

// Coplanar squares that overlap over [2, 4] x [1, 3]: close in the rough
// mode, merely overlapping in the crossing mode. A strip tilted by 0.3
// degrees crosses the floor at x = 2 but stays within 0.005 of it: the
// surfaces do not cross steeply enough, and the faces overlap.
TEST_F(FacesInterfereTest, CoplanarOverlapIsNoCrossing)
{
    AX_ELEMENT* pA = Floor();
    AX_ELEMENT* pB = Face({{2, 1, 0}, {4, 0, 0}, {0, 2, 0}});
    AX_ELEMENT* pTilted = Face({{1, 1, -0.005}, {2, 0, 0.01}, {0, 2, 0}});
    for (AX_ELEMENT* p : {pB, pTilted}) {
        Answer z = Check(0.01, pA, p, 0);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(1, z.bInterfere);
        // The first pair within reach: no farther than the strip's ends.
        EXPECT_LE(z.dDist, 0.005 + 1e-9);
        z = Check(0.01, pA, p, 1);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(0, z.bInterfere);
    }
    // Tilted by 14 degrees the strip crosses.
    AX_ELEMENT* pSteep = Face({{1, 1, -0.25}, {2, 0, 0.5}, {0, 2, 0}});
    const Answer z = Check(0.01, pA, pSteep, 1);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bInterfere);
}

// The wall x = 4 meets the floor along their common edge: touching there,
// which the contact data excuses; without it the meshes touch and count.
TEST_F(FacesInterfereTest, TouchingAtACommonEdgeIsExcusedByTheContactData)
{
    AX_ELEMENT* pA = Floor();
    AX_ELEMENT* pB = Face({{4, 4, 0}, {0, -4, 0}, {0, 0, 4}});
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(pA, pB, &nEdge, &apzEdge));
    ASSERT_EQ(1, nEdge);
    TempDataFor2Faces zData;
    zData.pzFaceA = pA;
    zData.pzFaceB = pB;
    zData.nCommonEdge = nEdge;
    zData.apzCommonEdge = apzEdge;
    Answer z = Check(0.01, pA, pB, 0);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bInterfere);
    z = Check(0.01, pA, pB, 0, &zData);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bInterfere);
    void* pv = apzEdge;
    ax_free(&pv);

    // A wall that crosses the floor beyond the common edge still counts.
    AX_ELEMENT* pC = Face({{3, 0, -1}, {0, 4, 0}, {0, 0, 2}});
    z = Check(0.01, pA, pC, 1);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bInterfere);
}

// The plane x = 0.02 crosses the floor within 5 x 0.01 of its free edge
// x = 0: the crossing mode keeps it (the surfaces cannot tell), mode 2
// passes over candidates near a free edge.
TEST_F(FacesInterfereTest, ModeTwoIgnoresCandidatesNearAFreeEdge)
{
    AX_ELEMENT* pA = Floor();
    AX_ELEMENT* pB = Face({{0.02, 1, -1}, {0, 2, 0}, {0, 0, 2}});
    Answer z = Check(0.01, pA, pB, 1);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bInterfere);
    z = Check(0.01, pA, pB, 2);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bInterfere);
}

TEST_F(FacesInterfereTest, RefusalsAndTheUserInterrupt)
{
    AX_ELEMENT* pA = Floor();
    AX_ELEMENT* pB = Face({{2, 1, -1}, {0, 2, 0}, {0, 0, 2}});
    QrvErrorLogScope zLog;
    // Below the zero tolerance nothing interferes; the outputs are zeros.
    Answer z = Check(-1.0, pA, pB, 1);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bInterfere);
    EXPECT_EQ(0.0, z.dDist);
    EXPECT_EQ(1, ax_CheckFacesInterfere2(0.01, nullptr, pA, pB, 1, nullptr, nullptr, nullptr, nullptr, nullptr));

    // A user who asks to stop during the surface tests.
    struct Restore {
        AX_INTERRUPT_CALLBACK pf = ax_SetInterruptCallback([]() { return 1; });
        ~Restore()
        {
            ax_SetInterruptCallback(pf);
            ax_SetInterruptStatus(0);
        }
    } zRestore;
    z = Check(0.01, pA, pB, 1);
    EXPECT_EQ(33, z.iRc);
    EXPECT_EQ(2, ax_GetInterruptStatus());
}

// The corner test refuses a distance below the zero tolerance and a pair
// farther apart than the distance.
TEST_F(FacesInterfereTest, TheCornerTestRefusesWhatItCannotJudge)
{
    AX_ELEMENT* pA = Floor();
    AX_ELEMENT* pB = Face({{0, 0, 0.5}, {4, 0, 0}, {0, 4, 0}});
    const double uv[2] = {0.5, 0.5};
    QrvErrorLogScope zLog;
    int bValid = 1;
    EXPECT_EQ(3, ax_CheckValidityOfInterferingAboutNearFaces(m_adTol, 0.0, pA, pB, uv, uv, 0, nullptr, &bValid));
    EXPECT_EQ(255, ax_CheckValidityOfInterferingAboutNearFaces(m_adTol, 0.1, pA, pB, uv, uv, 0, nullptr, &bValid));
    EXPECT_TRUE(zLog.Has("ax_CheckValidityOfInterferingAboutNearFaces", "invalid interfering point"));
    EXPECT_EQ(1, bValid);
}

// The point (1, 2, 1) above the floor: nearest to its edge x = 0 at
// sqrt(2), foot (0, 2, 0).
TEST_F(FacesInterfereTest, TheNearestEdgeOfAPoint)
{
    AX_ELEMENT* pA = Floor();
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_CollectAllEdgeInFace(pA, &nEdge, &apzEdge));
    ASSERT_EQ(4, nEdge);
    const double adPoint[3] = {1, 2, 1};
    double dDist = 0, adFoot[3] = {0, 0, 0};
    AX_ELEMENT* pzNearest = nullptr;
    ASSERT_EQ(0, ax_CheckDistFromPointToEdges(m_adTol, adPoint, nEdge, apzEdge, &dDist, &pzNearest, adFoot));
    EXPECT_NEAR(std::sqrt(2.0), dDist, 1e-9);
    const double adWant[3] = {0, 2, 0};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(adWant[k], adFoot[k], 1e-9);
    ASSERT_NE(nullptr, pzNearest);

    // Within 2 the same edge; within 1 none, and the distance is the bound.
    AX_ELEMENT* pzWithin = nullptr;
    ASSERT_EQ(0, ax_FindNearestEdgeFromPointWithinGivenDist(m_adTol, 2.0, adPoint, nEdge, apzEdge, nullptr, &pzWithin,
                                                             &dDist, nullptr));
    EXPECT_EQ(pzNearest, pzWithin);
    EXPECT_NEAR(std::sqrt(2.0), dDist, 1e-9);
    ASSERT_EQ(0, ax_FindNearestEdgeFromPointWithinGivenDist(m_adTol, 1.0, adPoint, nEdge, apzEdge, nullptr, &pzWithin,
                                                             &dDist, nullptr));
    EXPECT_EQ(nullptr, pzWithin);
    EXPECT_EQ(1.0, dDist);

    // No edge: distance -1. A map that misses an edge is refused.
    ASSERT_EQ(0, ax_CheckDistFromPointToEdges(m_adTol, adPoint, 0, nullptr, &dDist, nullptr, nullptr));
    EXPECT_EQ(-1.0, dDist);
    QrvErrorLogScope zLog;
    const KtpEdgeGeomMap zEmpty;
    EXPECT_EQ(99, ax_FindNearestEdgeFromPointWithinGivenDist(m_adTol, 2.0, adPoint, nEdge, apzEdge, &zEmpty,
                                                              &pzWithin, &dDist, nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "it != pmapEdgeToGeomData->end()"));
    EXPECT_EQ(99, ax_FindNearestEdgeFromPointWithinGivenDist(m_adTol, 0.0, adPoint, nEdge, apzEdge, nullptr,
                                                              &pzWithin, &dDist, nullptr));
    EXPECT_EQ(99, ax_CheckDistFromPointToEdges(m_adTol, adPoint, nEdge, apzEdge, nullptr, nullptr, nullptr));
    void* pv = apzEdge;
    ax_free(&pv);
}

} // namespace
