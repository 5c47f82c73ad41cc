// Face extension to the shell on an L-shaped rib (a plate with a rib
// standing at its end, drawn as a prism from its profile) whose root
// chamfer was removed: every extension runs along an open chain of one
// free edge. The rib's wall grows down through the plate to its bottom;
// the plate's top grows across the old root to the wall and divides it,
// and the wall's piece inside the plate goes; the front and the back then
// grow across their cut corner to the plate's top and the wall. The shell
// closes with the sharp root and the volume of plate and rib.
#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShell.h"

#include "vuq_simplify/extension_bridge/RootExtensionTestSupport.h"
#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/TestDir.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using P = axtest::BrepPoint3;

// The profile in the xz plane, anticlockwise: plate [0, 2] x [0, T], rib
// [X, 2] x [T, H], the root chamfered by C.
constexpr double T = 0.4, H = 1.2, X = 1.6, C = 0.2, D = 1.0;
const std::vector<std::array<double, 2>> kProfile = {{0, 0}, {2, 0}, {2, H}, {X, H}, {X, T + C}, {X - C, T}, {0, T}};
constexpr size_t kWall = 3, kChamfer = 4, kPlateTop = 5, kBottom = 0;
// Plate and rib without the chamfer.
constexpr double kSharpVolume = 2 * T * D + (2 - X) * (H - T) * D;

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }

class RibRootExtendTest : public fetest::ExtendingFaceTrimFixture {
protected:
    AX_ELEMENT* BodyElement() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> FreeEdges() const { return roottest::FreeEdges(BodyElement()); }
    // The free edge whose ends satisfy the test, or null.
    template <class F>
    AX_ELEMENT* FreeEdgeWhere(F fTest)
    {
        for (AX_ELEMENT* pz : FreeEdges()) {
            const auto e = Ends(pz);
            if (fTest(PointOf(e.first), PointOf(e.second)))
                return pz;
        }
        return nullptr;
    }

    // The prism of the profile from y = 0 to D in one closed shell; the
    // sides in profile order, each between the side edges at its two ends.
    void Prism()
    {
        const size_t n = kProfile.size();
        std::vector<AX_ELEMENT*> vf, vb, ef, eb;
        for (const auto& p : kProfile) {
            vf.push_back(Vertex({p[0], 0, p[1]}));
            vb.push_back(Vertex({p[0], D, p[1]}));
        }
        for (size_t i = 0; i < n; ++i) {
            ef.push_back(Edge(vf[i], vf[(i + 1) % n]));
            eb.push_back(Edge(vb[i], vb[(i + 1) % n]));
            m_es.push_back(Edge(vf[i], vb[i]));
        }
        AX_ELEMENT* pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        std::vector<axtest::BrepEdgeUse> vFront, vBack;
        for (size_t i = 0; i < n; ++i) {
            vFront.push_back({ef[i], 1});
            vBack.push_back({eb[n - 1 - i], -1});
        }
        PlanarFace(vFront, pzShell);
        PlanarFace(vBack, pzShell);
        for (size_t i = 0; i < n; ++i)
            m_vpzSide.push_back(PlanarFace({{ef[i], -1}, {m_es[i], 1}, {eb[i], 1}, {m_es[(i + 1) % n], -1}}, pzShell));
    }
    double Volume()
    {
        for (AX_ELEMENT* pFace : axtest::BrepListOf(BodyElement(), AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pFace));
        const double adMeshTol[2] = {0.001, 5.0};
        double d = 0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, BodyElement(), &d, nullptr));
        return d;
    }

    // The prism with its chamfer deleted: the chamfer's four edges are free.
    void RibWithoutChamfer()
    {
        Prism();
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_NEAR(kSharpVolume + 0.5 * C * C * D, Volume(), 1e-6);
        ASSERT_EQ(0, ax_delfac(0, m_vpzSide[kChamfer]));
        ASSERT_EQ(4u, FreeEdges().size());
    }

    // The extensions in their order and the removal of the wall's piece
    // inside the plate. 0, or the code of the first failing extension.
    int CloseRibRoot()
    {
        int iNoInt = 7;
        AX_ELEMENT* pzWaist = m_es[kChamfer];
        AX_ELEMENT* pzRoot = m_es[kPlateTop];
        AX_ELEMENT* pzBottom = m_vpzSide[kBottom];
        AX_ELEMENT* pzWall = m_vpzSide[kWall];
        if (const int rc =
                sp_ExtendFaceToShell(1, &pzWaist, 1, &pzBottom, -1.0, 0, 0, 0, 0, 0, 0, 0, &iNoInt, nullptr))
            return rc;
        EXPECT_EQ(0, iNoInt);
        if (const int rc = sp_ExtendFaceToShell(1, &pzRoot, 1, &pzWall, -1.0, 1, 0, 0, 0, 0, 0, 0, &iNoInt, nullptr))
            return rc;
        EXPECT_EQ(0, iNoInt);
        // The wall's piece below the plate's top ends on the plate's bottom.
        AX_ELEMENT* pzFoot = FreeEdgeWhere([](const P& a, const P& b) { return Near(a[2], 0) && Near(b[2], 0); });
        EXPECT_NE(nullptr, pzFoot);
        if (pzFoot == nullptr)
            return -1;
        for (AX_ELEMENT* pzFace : axtest::BrepFacesOfEdge(pzFoot))
            EXPECT_EQ(0, ax_delfac(0, pzFace));
        roottest::DeleteIsolatedEdges(BodyElement());
        RenewBuilder();
        // Front and back: the cut corner's slanted edge grows to the faces
        // of the two free edges beside it, the plate's top and the wall.
        for (const double y : {0.0, D}) {
            auto onSide = [y](const P& a, const P& b) { return Near(a[1], y) && Near(b[1], y); };
            AX_ELEMENT* pzSlant = FreeEdgeWhere(
                [&](const P& a, const P& b) { return onSide(a, b) && !Near(a[0], b[0]) && !Near(a[2], b[2]); });
            AX_ELEMENT* pzUp = FreeEdgeWhere([&](const P& a, const P& b) { return onSide(a, b) && Near(a[0], b[0]); });
            AX_ELEMENT* pzAlong =
                FreeEdgeWhere([&](const P& a, const P& b) { return onSide(a, b) && Near(a[2], b[2]); });
            EXPECT_TRUE(pzSlant != nullptr && pzUp != nullptr && pzAlong != nullptr);
            if (pzSlant == nullptr || pzUp == nullptr || pzAlong == nullptr)
                return -1;
            AX_ELEMENT* apzTarget[2] = {axtest::BrepFacesOfEdge(pzAlong).at(0), axtest::BrepFacesOfEdge(pzUp).at(0)};
            SP_EXTEND_FACE_TO_SHELL_OPTION z{};
            z.m_dExtendDistance = -1.0;
            z.m_fExtendTargetSurface = 1;
            z.m_fModifyTargetFace = 1;
            z.m_fAppendRibRoot = 1;
            z.m_fMergeFaceAroundTConnection = 1;
            z.m_fConnectTanCrv = 1;
            z.m_fTrimFaceSurface = 1;
            z.m_fMode = 3;
            z.m_fTrimSurfaceBeforeExtension = 1;
            if (const int rc = sp_ExtendFaceToShell4(1, &pzSlant, nullptr, 2, apzTarget, z, &iNoInt, nullptr))
                return rc;
            EXPECT_EQ(0, iNoInt);
        }
        return 0;
    }

    std::vector<AX_ELEMENT*> m_vpzSide, m_es;
};

TEST_F(RibRootExtendTest, RibRootClosesSharp)
{
    RibWithoutChamfer();
    ASSERT_EQ(0, CloseRibRoot());
    erClear();
    EXPECT_TRUE(FreeEdges().empty());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    // The prism's nine faces less the chamfer.
    EXPECT_EQ(8u, axtest::BrepListOf(BodyElement(), AX_LIST_BODY_FACE).size());
    // The sharp root: one edge along y at x = X, z = T, between two faces.
    std::vector<AX_ELEMENT*> vRoot;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(BodyElement(), AX_LIST_BODY_EDGE)) {
        const auto e = Ends(pzEdge);
        const P a = PointOf(e.first), b = PointOf(e.second);
        if (Near(a[0], X) && Near(b[0], X) && Near(a[2], T) && Near(b[2], T))
            vRoot.push_back(pzEdge);
    }
    ASSERT_EQ(1u, vRoot.size());
    EXPECT_EQ(2u, axtest::BrepFacesOfEdge(vRoot[0]).size());
    const auto e = Ends(vRoot[0]);
    EXPECT_NEAR(D, std::fabs(PointOf(e.first)[1] - PointOf(e.second)[1]), 1e-6);
    EXPECT_NEAR(kSharpVolume, Volume(), 1e-6);
    EXPECT_EQ(0, roottest::CheckItemFindings(BodyElement()));
}

// The same closing at debug level 0 and at 7 writes the same neutral file.
TEST_F(RibRootExtendTest, RibRootIsTheSameAtDebugLevels0And7)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    char acOld[4096];
    ASSERT_NE(getcwd(acOld, sizeof acOld), nullptr);
    ASSERT_EQ(0, chdir(zDir.Path().c_str()));
    std::string astrResult[2];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        if (k == 1) {
            TearDown();
            SetUp();
            m_vpzSide.clear();
            m_es.clear();
        }
        RibWithoutChamfer();
        const int iLevel = ax_GetDebugLevel();
        ax_SetDebugLevelOnly(k == 0 ? 0 : 7);
        const int rc = CloseRibRoot();
        ax_SetDebugLevelOnly(iLevel);
        ASSERT_EQ(0, rc);
        erClear();
        astrResult[k] = roottest::NeutralFileOfFaces(BodyElement(), zDir.File("rib.qox"));
        EXPECT_FALSE(astrResult[k].empty());
    }
    EXPECT_TRUE(astrResult[0] == astrResult[1]);
    // Level 7 was in force: the extensions wrote their input dumps.
    int nInput = 0;
    for (const std::string& str : QrvTestDir::Entries(zDir.Path()))
        nInput += str.rfind("ExtendFaceToShell_input_", 0) == 0 ? 1 : 0;
    EXPECT_LT(0, nInput);
    ASSERT_EQ(0, chdir(acOld));
}

}  // namespace
