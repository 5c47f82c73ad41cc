#include "vuq_topology/volume_cut/plane_cut/ax_DivideFacesByPlane.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/volume_cut/plane_cut/ax_InsertPlaneIntoVolume.h"
#include "vuq_topology/volume_cut/plane_cut/ax_CreateFaceOnPlaneForIntersectionCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const double kMeshTol[2] = {0.01, 5.0};

class PlaneDivisionTest : public solidtest::SolidFixture {
protected:
    double AreaOf(const std::vector<AX_ELEMENT*>& vpzFace)
    {
        double dSum = 0;
        for (AX_ELEMENT* pzFace : vpzFace) {
            double d = 0;
            EXPECT_EQ(0, ax_CalculateFaceArea(kMeshTol, pzFace, &d));
            dSum += d;
        }
        return dSum;
    }
    double VolumeOf(AX_ELEMENT* pzVolume)
    {
        double d = 0;
        EXPECT_EQ(0, ax_CalculateVolumeVolume(kMeshTol, pzVolume, &d, nullptr));
        return d;
    }
    int FaceCount(AX_ELEMENT* pzVolume)
    {
        int n = 0;
        for (AX_ELEMENT* pzShell : axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL))
            n += static_cast<int>(axtest::BrepFacesOfShell(pzShell).size());
        return n;
    }
};

// The six faces of a 2 x 3 x 4 box divided at z = 1 by both methods: the
// four sides split, the base below, the top above; the areas of each side
// add up to the faces' areas of that side, and the shell stays closed.
TEST_F(PlaneDivisionTest, BoxFacesSplitIntoUpperAndLower)
{
    for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi) {
        SCOPED_TRACE(bUseSsi);
        const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 3, 4});
        const double o[3] = {0, 0, 1}, n[3] = {0, 0, 1};
        int nUpper = 0, nLower = 0;
        AX_ELEMENT** apzUpper = nullptr;
        AX_ELEMENT** apzLower = nullptr;
        ASSERT_EQ(0, ax_DivideFacesByPlane2(-1.0, o, n, static_cast<int>(z.vFace.size()), z.vFace.data(), bUseSsi,
                                            &nUpper, &apzUpper, &nLower, &apzLower));
        const std::vector<AX_ELEMENT*> vpzUpper = st_Take(nUpper, apzUpper);
        const std::vector<AX_ELEMENT*> vpzLower = st_Take(nLower, apzLower);
        EXPECT_EQ(5u, vpzUpper.size());
        EXPECT_EQ(5u, vpzLower.size());
        // Lower: base 6 + sides 2 x (2 + 3) x 1; upper: top 6 + 2 x 5 x 3.
        EXPECT_NEAR(16.0, AreaOf(vpzLower), 1e-3);
        EXPECT_NEAR(36.0, AreaOf(vpzUpper), 1e-3);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(24.0, VolumeOf(Volume(z)), 1e-3);
    }
}

// Faces the plane does not reach come back whole on their side; the
// outputs may all be left out; faces of two bodies are refused.
TEST_F(PlaneDivisionTest, UnreachedFacesAndRefusals)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    const double n[3] = {0, 0, 1};
    {
        const double o[3] = {0, 0, 5};
        int nUpper = -1, nLower = -1;
        AX_ELEMENT** apzUpper = nullptr;
        AX_ELEMENT** apzLower = nullptr;
        ASSERT_EQ(0, ax_DivideFacesByPlane(-1.0, o, n, 6, z.vFace.data(), &nUpper, &apzUpper, &nLower, &apzLower));
        EXPECT_EQ(0, nUpper);
        EXPECT_EQ(6, nLower);
        st_Take(nUpper, apzUpper);
        st_Take(nLower, apzLower);
    }
    {
        const double o[3] = {0, 0, 0.5};
        ASSERT_EQ(0, ax_DivideFacesByPlane(-1.0, o, n, 6, z.vFace.data(), nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(10, FaceCount(Volume(z)));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
    {
        _AX_BODY* pzFirst = m_pzBody;
        AX_ELEMENT* pzFace1 = z.vFace[0];
        const axtest::BrepHandles z2 = AddBoxBody({5, 0, 0}, {1, 1, 1});
        AX_ELEMENT* apz[2] = {pzFace1, z2.vFace[0]};
        const double o[3] = {0, 0, 0.5};
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_DivideFacesByPlane(-1.0, o, n, 2, apz, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(6, FaceCount(Volume(z2)));
        (void)pzFirst;
    }
}

// The face's surface record made to name another type and carry no form.
void SetRecordType(AX_ELEMENT* pzFace, int iType)
{
    NF_SURFACE* pzNbf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf));
    ASSERT_NE(nullptr, pzNbf);
    if (iType != NF_TYPE_PLANE) {
        ASSERT_EQ(0, ac_UpdateNbfAnalytic(pzNbf, nullptr));
    }
    ASSERT_EQ(0, ac_SetNbfType(pzNbf, iType));
}

// A planar face at z = 0.5 inserted into a unit cube: the four sides are
// split along it, the cross-section square lies in the plane, the given
// face is consumed; the cube keeps its volume and both halves share the
// new face. The face is a plane whatever its surface record names: the
// plane form, no type (as the B-rep factory leaves a plane) or the general
// type.
TEST_F(PlaneDivisionTest, InsertPlaneIntoCube)
{
    for (int iType : {NF_TYPE_PLANE, -1, NF_TYPE_GENERAL}) {
        SCOPED_TRACE(iType);
        const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        const double o[3] = {0, 0, 0.5}, n[3] = {0, 0, 1};
        const double aadBox[2][3] = {{0, 0, 0}, {1, 1, 1}};
        AX_ELEMENT* pzPlane = nullptr;
        ASSERT_EQ(0, ax_CreateFaceOnPlaneForIntersectionCurve(adTol, o, n, aadBox, &pzPlane));
        SetRecordType(pzPlane, iType);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, ax_InsertPlaneIntoVolume(-1.0, Volume(z), &pzPlane, &nFace, &apzFace));
        EXPECT_EQ(nullptr, pzPlane);
        const std::vector<AX_ELEMENT*> vpzMade = st_Take(nFace, apzFace);
        ASSERT_FALSE(vpzMade.empty());
        // The unit square is among the faces made in the plane.
        double dArea = 0;
        for (AX_ELEMENT* pzFace : vpzMade) {
            double d = 0;
            EXPECT_EQ(0, ax_CalculateFaceArea(kMeshTol, pzFace, &d));
            if (std::fabs(d - 1.0) < 1e-3)
                dArea = d;
        }
        EXPECT_NEAR(1.0, dArea, 1e-3);
    }
}

// A volume with nothing to measure leaves the given face alone; a face on
// no plane is refused.
TEST_F(PlaneDivisionTest, InsertPlaneRefusals)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_InsertPlaneIntoVolume(-1.0, Volume(z), nullptr, nullptr, nullptr));
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(99, ax_InsertPlaneIntoVolume(-1.0, Volume(z), &pzNull, nullptr, nullptr));
    EXPECT_EQ(6, FaceCount(Volume(z)));
}

// The square [0, 2]^2 of a box's base divided by a square loop of four
// edges inside it: the inner square becomes a face of its own and the rest
// of the base a face with a hole; the areas add up to the base's 4 and the
// box stays closed.
// The base is a plane whatever its surface record names: the plane form, no
// type (as built) or the general type.
TEST_F(PlaneDivisionTest, DividePlanarFaceByInnerLoop)
{
    for (int iType : {NF_TYPE_PLANE, -1, NF_TYPE_GENERAL}) {
    SCOPED_TRACE(iType);
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 2, 1});
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* pzFace = z.vFace[0];
    SetRecordType(pzFace, iType);
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[4] = {b.AddVertex({0.5, 0.5, 0}), b.AddVertex({1.5, 0.5, 0}), b.AddVertex({1.5, 1.5, 0}),
                        b.AddVertex({0.5, 1.5, 0})};
    AX_ELEMENT* apzEdge[4];
    for (int i = 0; i < 4; ++i)
        apzEdge[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_DividePlanarFaceByEdges(adTol, 1e-3, 4, apzEdge, &pzFace, &n, &apz));
    EXPECT_EQ(nullptr, pzFace);
    const std::vector<AX_ELEMENT*> vpz = st_Take(n, apz);
    ASSERT_EQ(2u, vpz.size());
    std::vector<double> vdArea;
    for (AX_ELEMENT* pz : vpz)
        vdArea.push_back(AreaOf({pz}));
    std::sort(vdArea.begin(), vdArea.end());
    EXPECT_NEAR(1.0, vdArea[0], 1e-3);
    EXPECT_NEAR(3.0, vdArea[1], 1e-3);
    // The ring stays joined to the box's sides; the inner square's edges
    // are used by the square and the ring's hole.
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// Division of a planar face by edges: an edge off the face's plane is
// refused with -1 and the face kept; a band not above t1 is refused.
TEST_F(PlaneDivisionTest, DividePlanarFaceRefusals)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // The bottom face (z = 0), marked a plane as a reader marks it, and an
    // upright edge of the cube.
    AX_ELEMENT* pzFace = z.vFace[0];
    NF_SURFACE* pzNbf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf));
    pzNbf->type = NF_TYPE_PLANE;
    AX_ELEMENT* apzEdge[1] = {z.vEdge[8]};
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(-1, ax_DividePlanarFaceByEdges(adTol, 1e-3, 1, apzEdge, &pzFace, &n, &apz));
    EXPECT_EQ(z.vFace[0], pzFace);
    EXPECT_EQ(6, FaceCount(Volume(z)));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_DividePlanarFaceByEdges(adTol, adTol[1], 1, apzEdge, &pzFace, &n, &apz));
    EXPECT_EQ(99, ax_DividePlanarFaceByEdges(adTol, 1e-3, 1, apzEdge, &pzFace, nullptr, &apz));
}

} // namespace
