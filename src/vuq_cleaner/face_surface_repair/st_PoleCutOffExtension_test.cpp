/*
 * Checks the extension to a pole from its small parts up to the whole. Flag decoding, line meeting
 * and row snapping are tested on plain numbers or a cut sphere; then a sphere is extended
 * directly, and a face inside a body is extended with collection of its shared vertices. The last
 * case runs the path for surfaces without an axis and expects a refusal. The fixture supplies the
 * tolerances and the pole record that the calls share.
 */
#include "vuq_cleaner/face_surface_repair/st_PoleCutOffExtension.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// T = model tolerance 0 = 0.01.
class PoleCutOffExtensionTest : public RepairStepCubeFixture {
protected:
    // The base fixture must be set up first, since the tolerances are read from the current model
    // and the pole record is built from them.
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adRec));
        st_PoleRecord(m_adRec, 0.01, m_adPole);
    }
    // The sphere of radius 1 about z (u the turn), cut at the latitudes
    // whose circles have the radii rStart (v start) and rEnd.
    static geotest::SurfacePtr CutSphere(double rStart, double rEnd)
    {
        // A point at latitude a lies cos(a) from the axis, so acos turns a radius into a latitude:
        // 0.5 gives 60 degrees north. The minus sign puts the start circle in the south.
        geotest::SurfacePtr p = bftest::Revolved(0, 0, 1, -std::acos(rStart), std::acos(rEnd), 2);
        EXPECT_EQ(0, ac_SetNbfType(p.get(), NF_TYPE_SPHERE));
        return p;
    }
    // The largest distance of the side's boundary curve from the point.
    double SideFrom(NF_SURFACE* pz, int iSide, const double* adP) const
    {
        NW_CURVE* pzCurve = nullptr;
        EXPECT_EQ(0, ac_GetNbfBndCrv(pz, iSide, &pzCurve, nullptr));
        double d = -1.0;
        // The huge limit keeps the sampling from stopping early, so d is the true largest sampled
        // distance.
        EXPECT_EQ(0, st_CalcMaxDistFromPnt(m_adRec, 1e9, pzCurve, adP, &d));
        return d;
    }
    double m_adRec[3] = {0, 0, 0};
    double m_adPole[3] = {0, 0, 0};
};

TEST_F(PoleCutOffExtensionTest, SidePoleTestReadsTheBitOfTheSide)
{
    // Each direction must ignore the other's flag: side 2 with flags (1, 3) is no pole although v
    // has both bits. The rows with -1 guard the test for non-positive flags, as -1 & 2 would be
    // nonzero.
    struct Case {
        int iSide, iU, iV;
        bool bPole;
    } const azCase[] = {
        {1, 1, 0, true}, {1, 2, 0, false}, {1, 3, 0, true},  {2, 2, 0, true}, {2, 1, 3, false},
        {3, 0, 1, true}, {3, 3, 2, false}, {4, 0, 2, true},  {4, 0, 3, true}, {4, 3, -1, false},
        {1, -1, 0, false},
    };
    for (const Case& c : azCase)
        EXPECT_EQ(c.bPole, st_IsSidePole(c.iSide, c.iU, c.iV)) << c.iSide << " " << c.iU << " " << c.iV;
}

// Lines toward the origin from points 0.01 away meet there (within 2T =
// 0.02 along each line); from 0.05 away they meet too far ahead.
TEST_F(PoleCutOffExtensionTest, ExtendingLinesMustMeetInOnePointClose_Ahead)
{
    struct Case {
        const char* acName;
        std::vector<double> vStart, vDir;
        int bOk;
        std::array<double, 3> adPole;
    } const azCase[] = {
        {"three meet at the origin", {0.01, 0, 0, 0, 0.01, 0, -0.01, 0, 0}, {-1, 0, 0, 0, -1, 0, 1, 0, 0}, 1, {0, 0, 0}},
        {"diverging", {0.01, 0, 0, 0, 0.01, 0, -0.01, 0, 0}, {1, 0, 0, 0, 1, 0, -1, 0, 0}, 0, {0, 0, 0}},
        {"meeting too far ahead", {0.05, 0, 0, 0, 0.05, 0, -0.05, 0, 0}, {-1, 0, 0, 0, -1, 0, 1, 0, 0}, 0, {0, 0, 0}},
        {"two from one point", {0.2, 0, 0, 0.2, 0, 0}, {1, 1, 0, 0, 1, 1}, 1, {0.2, 0, 0}},
        {"one line", {0.01, 0, 0}, {-1, 0, 0}, 0, {0, 0, 0}},
        {"skew beyond tol0", {0.01, 0, 0, 0, 0.01, 0.02}, {-1, 0, 0, 0, -1, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        int bOk = -1;
        // Start values no call would return, so an output left unwritten shows up.
        double adP[3] = {-9, -9, -9};
        ASSERT_EQ(0, st_VerifyExtension(m_adRec, 0.01, 0.01, static_cast<int32_t>(c.vStart.size() / 3),
                                        c.vStart.data(), c.vDir.data(), &bOk, adP));
        EXPECT_EQ(c.bOk, bOk);
        if (c.bOk) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.adPole[static_cast<size_t>(k)], adP[k], 1e-12);
        }
    }
}

TEST_F(PoleCutOffExtensionTest, BoundaryRowIsPutOnThePoleKeepingWeights)
{
    // Side 3 is the v start, so j = 0 in every u row is the part that must move.
    geotest::SurfacePtr p = CutSphere(0.005, 0.5);
    const double P[3] = {0.0, 0.0, -1.0};
    std::vector<double> vBefore(static_cast<size_t>(4 * p->ucpnt * p->vcpnt));
    ASSERT_EQ(0, nfGetDbl(p.get(), vBefore.data(), nullptr, nullptr));
    ASSERT_EQ(0, st_MaintainCptAroundPole(p.get(), 3, P));
    std::vector<double> vAfter(vBefore.size());
    ASSERT_EQ(0, nfGetDbl(p.get(), vAfter.data(), nullptr, nullptr));
    for (int i = 0; i < p->ucpnt; ++i)
        for (int j = 0; j < p->vcpnt; ++j) {
            const double* a = &vAfter[static_cast<size_t>(4 * (i * p->vcpnt + j))];
            const double* b = &vBefore[static_cast<size_t>(4 * (i * p->vcpnt + j))];
            // Compared exactly, because the weight is never written, only used as a factor.
            EXPECT_EQ(b[3], a[3]);
            for (int k = 0; k < 3; ++k)
                EXPECT_DOUBLE_EQ(j == 0 ? P[k] * b[3] : b[k], a[k]);
        }
    // With all control points of the row on P, the boundary curve has to be that point to
    // rounding.
    EXPECT_NEAR(0.0, SideFrom(p.get(), 3, P), 1e-12);
}

// The sphere cut at radius 0.005 round its south pole: extended at v start
// that boundary collapses into (0, 0, -1); the other sides stay.
TEST_F(PoleCutOffExtensionTest, CutSphereIsExtendedToItsPole)
{
    geotest::SurfacePtr p = CutSphere(0.005, 0.5);
    NF_SURFACE* pzOut = nullptr;
    int bDone = -1;
    double adP[3] = {-9, -9, -9};
    ASSERT_EQ(0, st_ExtendRevSurfOneBoundaryToPole(m_adRec, m_adPole, 0.01, p.get(), 3, &pzOut, &bDone, adP));
    // The result belongs to the caller; it is put into a holder before the assertions, so an early
    // return does not leak it.
    geotest::SurfacePtr pOut(pzOut);
    ASSERT_EQ(1, bDone);
    ASSERT_NE(nullptr, pzOut);
    const double S[3] = {0, 0, -1};
    EXPECT_LT(std::sqrt(adP[0] * adP[0] + adP[1] * adP[1] + (adP[2] + 1) * (adP[2] + 1)), 1e-3);
    EXPECT_LT(SideFrom(pzOut, 3, S), 0.01);
    int iU = -2, iV = -2;
    ASSERT_EQ(0, gm_CheckNbfPole(m_adPole, pzOut, &iU, &iV));
    EXPECT_TRUE(st_IsSidePole(3, iU, iV));
    // The end circle of radius 0.5 must stay open: only the side asked for may become a pole.
    EXPECT_FALSE(st_IsSidePole(4, iU, iV));
    EXPECT_EQ(0, TakeErrors());
}

// A quarter of the unit sphere (u the turn from the x axis to the y axis)
// from the latitude of radius 0.005 near the south pole up to the equator,
// as one face whose bottom edge AB it shares with a small flat face: A and
// B are used by two faces, the top vertices by one.
TEST_F(PoleCutOffExtensionTest, FaceSurfaceExtendedAndSharedVerticesCollected)
{
    // The height of the cut is z0 = -sqrt(1 - 0.000025), about -0.9999875, so A and B lie some
    // 0.005 from the pole, well within 2T = 0.02.
    const double z0 = -std::sqrt(1 - 0.005 * 0.005), a0 = -std::acos(0.005);
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1, &vU, &vKnotU);
    geotest::ArcNet({0, 0, 0}, 1.0, a0, 0.0, 1, &vV, &vKnotV);
    // The net is the product of two weighted arcs: the turn gives (x, y, w), the profile radius,
    // height and weight. The u points form the outer loop because v runs fastest in the stored
    // net.
    std::vector<double> vNet;
    for (const auto& a : vU)
        for (const auto& q : vV)
            vNet.insert(vNet.end(), {a[0] * q[0], a[1] * q[0], a[2] * q[1], a[2] * q[2]});
    NF_SURFACE* pzSphere = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 3, 3, 3, vNet.data(), vKnotU.data(), vKnotV.data(), &pzSphere));
    pzSphere->uratflg = pzSphere->vratflg = 1;
    ASSERT_EQ(0, ac_SetNbfType(pzSphere, NF_TYPE_SPHERE));

    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder b(pzBody);
    AX_ELEMENT* vA = b.AddVertex({0.005, 0, z0});
    AX_ELEMENT* vB = b.AddVertex({0, 0.005, z0});
    AX_ELEMENT* vC = b.AddVertex({0, 1, 0});
    AX_ELEMENT* vD = b.AddVertex({1, 0, 0});
    AX_ELEMENT* eAB = b.AddLineEdge(vA, vB);
    AX_ELEMENT* eBC = b.AddLineEdge(vB, vC);
    AX_ELEMENT* eCD = b.AddLineEdge(vC, vD);
    AX_ELEMENT* eAD = b.AddLineEdge(vA, vD);
    // A second edge between the same vertices closes the loop of the small flat face.
    AX_ELEMENT* eBA = b.AddLineEdge(vA, vB);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(pzSphere),
                                                 {{eAB, 1, {0, 0}, {1, 0}, 1},
                                                  {eBC, 1, {1, 0}, {1, 1}, 4},
                                                  {eCD, 1, {1, 1}, {0, 1}, 2},
                                                  {eAD, -1, {0, 0}, {0, 1}, 3}});
    // The plane is 0.02 wide from -0.01, so A at x = 0.005 has the parameters (0.75, 0.5) and B
    // (0.5, 0.75). Edge AB is used backwards here, from B to A.
    fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-0.01, -0.01, z0}, {0.02, 0, 0}, {0, 0.02, 0}),
                             {{eAB, -1, {0.5, 0.75}, {0.75, 0.5}, 0}, {eBA, 1, {0.75, 0.5}, {0.5, 0.75}, 0}});
    NF_SURFACE* pzFaceSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzFaceSurface));
    NF_SURFACE* pzWork = nullptr;
    ASSERT_EQ(0, nfCpyNbf(pzFaceSurface, &pzWork));
    geotest::SurfacePtr pWork(pzWork);

    StPoleVertexMap zMap;
    int n = -1;
    NF_SURFACE* pzOut = nullptr;
    // Only side 3 is flagged short, and the axial switch is on, so the direct extension is used
    // and the line test is not involved.
    ASSERT_EQ(0, st_ExtendSurfaceToPole(m_adRec, m_adPole, 0.01, pFace, pzWork, 1, 1, 0, {0, 0, 1, 0}, &n, &pzOut,
                                        &zMap));
    geotest::SurfacePtr pOut(pzOut);
    ASSERT_EQ(1, n);
    ASSERT_NE(nullptr, pzOut);
    const double S[3] = {0, 0, -1};
    EXPECT_LT(SideFrom(pzOut, 3, S), 0.01);
    int32_t iA = 0, iB = 0;
    ASSERT_EQ(0, ax_getidx(vA, &iA));
    ASSERT_EQ(0, ax_getidx(vB, &iB));
    // C and D are vertices of this face too, but no second face uses them, so they must be absent.
    ASSERT_EQ(2u, zMap.size());
    EXPECT_EQ(1u, zMap.count(iA));
    EXPECT_EQ(1u, zMap.count(iB));
    for (const auto& e : zMap) {
        EXPECT_EQ(pFace, e.second.pzFace);
        EXPECT_LT(std::fabs(e.second.adPole[2] + 1.0), 1e-3);
    }
    // Nothing short: nothing extended, nothing handed out.
    StPoleVertexMap zNone;
    // pzOut still holds the pointer from the first call, so the null expected below proves that
    // the function resets it.
    ASSERT_EQ(0, st_ExtendSurfaceToPole(m_adRec, m_adPole, 0.01, pFace, pzWork, 1, 1, 0, {0, 0, 0, 0}, &n, &pzOut,
                                        &zNone));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_TRUE(zNone.empty());
    EXPECT_EQ(0, TakeErrors());
}

// A strip whose short side's lines of extension are parallel has no pole:
// nothing extended, the given surface untouched, the archive kept.
TEST_F(PoleCutOffExtensionTest, StripWithoutPoleIsLeftAlone)
{
    // The short sides are 0.05 long, below 4 pi T of about 0.126, so flagging sides 3 and 4 is
    // realistic. A 2 by 2 net of four doubles each gives the 16 values.
    geotest::SurfacePtr p = geotest::Plane({0, 0, 0}, {0.05, 0, 0}, {0, 1, 0});
    std::vector<double> vBefore(16);
    ASSERT_EQ(0, nfGetDbl(p.get(), vBefore.data(), nullptr, nullptr));
    const BrepArchiveBytes zBefore = Archive();
    StPoleVertexMap zMap;
    int n = -1;
    NF_SURFACE* pzOut = nullptr;
    // With the axial switch off, the parallel lines yield no meeting point and the attempt ends
    // before the cube face's edges are measured.
    ASSERT_EQ(0, st_ExtendSurfaceToPole(m_adRec, m_adPole, 0.01, m_zCube.vFace[0], p.get(), 0, 0, -1, {0, 0, 1, 1},
                                        &n, &pzOut, &zMap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_TRUE(zMap.empty());
    std::vector<double> vAfter(16);
    ASSERT_EQ(0, nfGetDbl(p.get(), vAfter.data(), nullptr, nullptr));
    EXPECT_EQ(vBefore, vAfter);
    EXPECT_EQ(zBefore, Archive());
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
