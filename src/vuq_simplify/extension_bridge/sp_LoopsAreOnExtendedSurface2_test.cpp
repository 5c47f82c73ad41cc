// Whether one of two faces lies on the other's extended surface, on faces
// whose surfaces are exactly their size: the unit square [0, 1]^2 at z = 0
// beside the square [1, 2] x [0, 1] (one plane), or below the square of the
// plane x = 1 over y, z in [0, 1] (an L); and the quarters of the radius-2
// cylinder about the z axis between 0 and 90 and between 90 and 180
// degrees, heights 0 to 1.
#include "vuq_simplify/extension_bridge/sp_LoopsAreOnExtendedSurface2.h"

#include "vuq_simplify/extension_bridge/SurfaceExtensionTestSupport.h"

#include "vuq_simplify/hole_recognition/sp_CalcHoleLength.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kTolA = 0.01;

// The two faces of a pair and each one's UV curve on their common edge.
struct FacePair {
    AX_ELEMENT* apFace[2] = {nullptr, nullptr};
    AX_ELEMENT* apUvc[2] = {nullptr, nullptr};
    NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
};

class LoopsAreOnExtendedSurfaceTest : public setest::SurfaceExtensionFixture {
protected:
    enum class Second { Beside, Above };
    FacePair Squares(Second eSecond)
    {
        AX_ELEMENT* p00 = Vertex({0, 0, 0});
        AX_ELEMENT* p10 = Vertex({1, 0, 0});
        AX_ELEMENT* p11 = Vertex({1, 1, 0});
        AX_ELEMENT* p01 = Vertex({0, 1, 0});
        AX_ELEMENT* e0 = Edge(p00, p10);
        AX_ELEMENT* eCommon = Edge(p10, p11);
        AX_ELEMENT* e2 = Edge(p11, p01);
        AX_ELEMENT* e3 = Edge(p01, p00);
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        FacePair z;
        z.apFace[0] = fptest::AddFaceOnSurface(*m_pzBuilder, pShell, geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                                               {{e0, 1, {0, 0}, {1, 0}, 1},
                                                {eCommon, 1, {1, 0}, {1, 1}, 4},
                                                {e2, 1, {1, 1}, {0, 1}, 2},
                                                {e3, 1, {0, 1}, {0, 0}, 3}});
        if (eSecond == Second::Beside) {
            AX_ELEMENT* q10 = Vertex({2, 0, 0});
            AX_ELEMENT* q11 = Vertex({2, 1, 0});
            AX_ELEMENT* f0 = Edge(p10, q10);
            AX_ELEMENT* f1 = Edge(q10, q11);
            AX_ELEMENT* f2 = Edge(q11, p11);
            z.apFace[1] = fptest::AddFaceOnSurface(*m_pzBuilder, pShell,
                                                   geotest::Plane({1, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                                                   {{f0, 1, {0, 0}, {1, 0}, 1},
                                                    {f1, 1, {1, 0}, {1, 1}, 4},
                                                    {f2, 1, {1, 1}, {0, 1}, 2},
                                                    {eCommon, -1, {0, 1}, {0, 0}, 3}});
        } else {
            AX_ELEMENT* r0 = Vertex({1, 0, 1});
            AX_ELEMENT* r1 = Vertex({1, 1, 1});
            AX_ELEMENT* g1 = Edge(p10, r0);
            AX_ELEMENT* g2 = Edge(r0, r1);
            AX_ELEMENT* g3 = Edge(r1, p11);
            z.apFace[1] = fptest::AddFaceOnSurface(*m_pzBuilder, pShell,
                                                   geotest::Plane({1, 0, 0}, {0, 1, 0}, {0, 0, 1}),
                                                   {{eCommon, -1, {1, 0}, {0, 0}, 1},
                                                    {g1, 1, {0, 0}, {0, 1}, 3},
                                                    {g2, 1, {0, 1}, {1, 1}, 2},
                                                    {g3, 1, {1, 1}, {1, 0}, 4}});
        }
        Finish(eCommon, &z);
        return z;
    }
    // The first quarter and the second, from 90 to 180 degrees.
    FacePair Quarters()
    {
        const SquareFace zFirst = QuarterCylinder();
        AX_ELEMENT* pB = Vertex(OnCylinder(M_PI, 0));
        AX_ELEMENT* pT = Vertex(OnCylinder(M_PI, 1));
        AX_ELEMENT* eBottom = Edge(zFirst.vVertex[1], pB, CylinderArc(M_PI / 2, M_PI, 0));
        AX_ELEMENT* eSide = Edge(pB, pT);
        AX_ELEMENT* eTop = Edge(pT, zFirst.vVertex[2], CylinderArc(M_PI, M_PI / 2, 1));
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        FacePair z;
        z.apFace[0] = zFirst.pFace;
        z.apFace[1] = fptest::AddFaceOnSurface(*m_pzBuilder, pShell,
                                               geotest::CylinderPatch({0, 0, 0}, kR, M_PI / 2, M_PI, 0, 1),
                                               {{eBottom, 1, {0, 0}, {1, 0}, 1},
                                                {eSide, 1, {1, 0}, {1, 1}, 4},
                                                {eTop, 1, {1, 1}, {0, 1}, 2},
                                                {zFirst.vEdge[1], -1, {0, 1}, {0, 0}, 3}});
        Finish(zFirst.vEdge[1], &z);
        // As a cylinder face read from a file carries it.
        for (NF_SURFACE* pz : z.apzSurface)
            EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CYLINDER));
        return z;
    }
    static void Finish(AX_ELEMENT* pCommon, FacePair* pz)
    {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(0, ax_GetEdgeUvcCorresponding2Face(pCommon, pz->apFace[i], &pz->apUvc[i]));
            pz->apzSurface[i] = const_cast<NF_SURFACE*>(fptest::SurfaceOf(pz->apFace[i]));
        }
    }
    // The distance from p to the surface.
    static double Gap(NF_SURFACE* pzSurface, const double p[3])
    {
        double adFoot[3], u = 0, v = 0, d = -1;
        int iStatus = 0;
        // -1: the iteration met its step limit; the best point stands.
        EXPECT_LE(nfSfPrp0(pzSurface, p, adFoot, &u, &v, &d, &iStatus), 0);
        return d;
    }
    struct Result {
        int iRc = -1, bFound = -1, iIndex = -2;
        NF_SURFACE* pzSurface = nullptr;
        ~Result()
        {
            if (pzSurface != nullptr)
                nfFreNbf(&pzSurface);
        }
    };
    void Run(const FacePair& z, int iOrderMode, Result* pr)
    {
        pr->iRc = sp_LoopsAreOnExtendedSurface2(m_adTol, kTolA, -1.0, z.apUvc, z.apFace, iOrderMode, z.apzSurface,
                                                nullptr, &pr->bFound, &pr->iIndex, &pr->pzSurface);
    }
};

// Coplanar squares: the surface of the face tried first, extended past
// the common edge, holds the other face's far corners. The order mode
// decides which face that is; without one the kind does, a plane before a
// free-form surface (kept free-form while G1 continuity must be kept).
TEST_F(LoopsAreOnExtendedSurfaceTest, SquaresOnOnePlane)
{
    QrvSwitchScope zSwitch;
    ax_SetSwitch(AX_SW_KEEP_G1_CONTINUITY, 1);
    const FacePair z = Squares(Second::Beside);
    const double aadFar[2][3] = {{2, 1, 0}, {0, 1, 0}};
    struct Case {
        int iMode;
        int aiKind[2];
        int iIndex;
    };
    const Case aCase[] = {
        {-1, {NF_TYPE_PLANE, NF_TYPE_PLANE}, 0}, {0, {NF_TYPE_PLANE, NF_TYPE_PLANE}, 0},
        {1, {NF_TYPE_PLANE, NF_TYPE_PLANE}, 1},  {-1, {NF_TYPE_GENERAL, NF_TYPE_PLANE}, 1},
        {0, {NF_TYPE_GENERAL, NF_TYPE_PLANE}, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.iMode << " kinds " << c.aiKind[0] << c.aiKind[1]);
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(0, ac_SetNbfType(z.apzSurface[i], c.aiKind[i]));
        Result r;
        Run(z, c.iMode, &r);
        EXPECT_EQ(0, r.iRc);
        EXPECT_EQ(1, r.bFound);
        EXPECT_EQ(c.iIndex, r.iIndex);
        ASSERT_NE(nullptr, r.pzSurface);
        EXPECT_NEAR(0.0, Gap(r.pzSurface, aadFar[c.iIndex]), 1e-7);
        erClear();
    }
}

// The hole length of a loop: the square's diagonal; across the quarter
// cylinder from (2, 0, 0) to (0, 2, 1), 3.
TEST_F(LoopsAreOnExtendedSurfaceTest, HoleLengthOfALoop)
{
    const FacePair z = Squares(Second::Beside);
    const SquareFace zQuarter = QuarterCylinder();
    struct Case {
        const char* acName;
        AX_ELEMENT* pFace;
        double dLength;
    };
    const Case aCase[] = {{"square", z.apFace[0], std::sqrt(2.0)}, {"quarter", zQuarter.pFace, 3.0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(c.pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        std::vector<AX_ELEMENT*> vEdge;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            vEdge.push_back(pEdge);
        }
        double d = -1;
        EXPECT_EQ(0, sp_CalcHoleLength(static_cast<int>(vEdge.size()), vEdge.data(), nullptr, &d));
        EXPECT_NEAR(c.dLength, d, 1e-9);
    }
}

// Squares at a right angle: neither lies on the other's plane.
TEST_F(LoopsAreOnExtendedSurfaceTest, SquaresAtARightAngle)
{
    const FacePair z = Squares(Second::Above);
    Result r;
    Run(z, -1, &r);
    EXPECT_EQ(0, r.iRc);
    EXPECT_EQ(0, r.bFound);
    EXPECT_EQ(-1, r.iIndex);
    EXPECT_EQ(nullptr, r.pzSurface);
    erClear();
}

// The first quarter's surface, enlarged to the full turn, holds the second
// quarter: its point at 135 degrees lies on it.
TEST_F(LoopsAreOnExtendedSurfaceTest, NeighbouringCylinderQuarters)
{
    const FacePair z = Quarters();
    Result r;
    Run(z, 0, &r);
    EXPECT_EQ(0, r.iRc);
    EXPECT_EQ(1, r.bFound);
    EXPECT_EQ(0, r.iIndex);
    ASSERT_NE(nullptr, r.pzSurface);
    const double p[3] = {kR * std::cos(0.75 * M_PI), kR * std::sin(0.75 * M_PI), 0.5};
    EXPECT_NEAR(0.0, Gap(r.pzSurface, p), 1e-6);
    const double q[3] = {0, -kR, 0.5};
    EXPECT_NEAR(0.0, Gap(r.pzSurface, q), 1e-6);
    erClear();
}

// A face on the whole radius-2 cylinder (closed, its seam at 0 degrees)
// covering 0 to 90 degrees, beside a quarter on its own patch: across the
// edge at 90 degrees the closed surface itself holds the neighbour; across
// the seam it is passed over and the neighbour's extended patch is taken.
TEST_F(LoopsAreOnExtendedSurfaceTest, ClosedSurfaceAcrossItsSeamIsPassedOver)
{
    for (const bool bAcrossSeam : {false, true}) {
        SCOPED_TRACE(bAcrossSeam ? "across the seam" : "inside");
        RenewBuilder();
        AX_ELEMENT* v0 = Vertex(OnCylinder(0, 0));
        AX_ELEMENT* v1 = Vertex(OnCylinder(M_PI / 2, 0));
        AX_ELEMENT* v2 = Vertex(OnCylinder(M_PI / 2, 1));
        AX_ELEMENT* v3 = Vertex(OnCylinder(0, 1));
        AX_ELEMENT* eBottom = Edge(v0, v1, CylinderArc(0, M_PI / 2, 0));
        AX_ELEMENT* e90 = Edge(v1, v2);
        AX_ELEMENT* eTop = Edge(v2, v3, CylinderArc(M_PI / 2, 0, 1));
        AX_ELEMENT* e0 = Edge(v3, v0);
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        FacePair z;
        z.apFace[0] = fptest::AddFaceOnSurface(*m_pzBuilder, pShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1),
                                               {{eBottom, 1, {0, 0}, {0.25, 0}, 1},
                                                {e90, 1, {0.25, 0}, {0.25, 1}, 0},
                                                {eTop, 1, {0.25, 1}, {0, 1}, 2},
                                                {e0, 1, {0, 1}, {0, 0}, 3}});
        const double a0 = bAcrossSeam ? -M_PI / 2 : M_PI / 2;
        const double a1 = bAcrossSeam ? 0.0 : M_PI;
        AX_ELEMENT* pCommon = bAcrossSeam ? e0 : e90;
        AX_ELEMENT* w0 = bAcrossSeam ? Vertex(OnCylinder(a0, 0)) : v1;
        AX_ELEMENT* w1 = bAcrossSeam ? v0 : Vertex(OnCylinder(a1, 0));
        AX_ELEMENT* w2 = bAcrossSeam ? v3 : Vertex(OnCylinder(a1, 1));
        AX_ELEMENT* w3 = bAcrossSeam ? Vertex(OnCylinder(a0, 1)) : v2;
        AX_ELEMENT* fBottom = Edge(w0, w1, CylinderArc(a0, a1, 0));
        AX_ELEMENT* fTop = Edge(w2, w3, CylinderArc(a1, a0, 1));
        AX_ELEMENT* fRight = bAcrossSeam ? e0 : Edge(w1, w2);
        AX_ELEMENT* fLeft = bAcrossSeam ? Edge(w3, w0) : e90;
        z.apFace[1] = fptest::AddFaceOnSurface(*m_pzBuilder, pShell,
                                               geotest::CylinderPatch({0, 0, 0}, kR, a0, a1, 0, 1),
                                               {{fBottom, 1, {0, 0}, {1, 0}, 1},
                                                {fRight, bAcrossSeam ? -1 : 1, {1, 0}, {1, 1}, 4},
                                                {fTop, 1, {1, 1}, {0, 1}, 2},
                                                {fLeft, bAcrossSeam ? 1 : -1, {0, 1}, {0, 0}, 3}});
        Finish(pCommon, &z);
        Result r;
        Run(z, 0, &r);
        EXPECT_EQ(0, r.iRc);
        EXPECT_EQ(1, r.bFound);
        EXPECT_EQ(bAcrossSeam ? 1 : 0, r.iIndex);
        ASSERT_NE(nullptr, r.pzSurface);
        // Either way the face it was not taken from lies on it.
        const double am = bAcrossSeam ? M_PI / 4 : 0.75 * M_PI;
        const double p[3] = {kR * std::cos(am), kR * std::sin(am), 0.5};
        EXPECT_NEAR(0.0, Gap(r.pzSurface, p), 1e-6);
        erClear();
    }
}

TEST_F(LoopsAreOnExtendedSurfaceTest, NullOutputsAreRefused)
{
    const FacePair z = Squares(Second::Beside);
    int bFound = -1, iIndex = -2;
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(1, sp_LoopsAreOnExtendedSurface2(m_adTol, kTolA, -1.0, z.apUvc, z.apFace, -1, z.apzSurface, nullptr,
                                               &bFound, nullptr, &pzSurface));
    EXPECT_EQ(1, sp_LoopsAreOnExtendedSurface(m_adTol, kTolA, z.apUvc, z.apFace, nullptr, nullptr, &bFound, &iIndex,
                                              &pzSurface));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(-1, iIndex);
    EXPECT_EQ(nullptr, pzSurface);
    erClear();
}

} // namespace
