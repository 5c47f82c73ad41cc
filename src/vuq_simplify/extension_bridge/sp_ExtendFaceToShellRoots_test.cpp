// Face extension to the shell on a body made by the kernel's creators
// whose root fillet was removed: a plate with a round boss. The boss wall
// grows down through the plate to its bottom (the bottom left as it is),
// then the plate's top grows in across the old root circle to the wall and
// divides it there; the piece of wall inside the plate goes. The shell
// closes with the sharp root circle and the volume of the plate and the
// boss without the fillet ring.
#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShell.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/extension_bridge/RootExtensionTestSupport.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const double kEval[3] = {1e-6, 1e-12, 1e-6};

class ExtendRootTest : public rmtest::RemoveFacesFixture {
protected:
    std::vector<AX_ELEMENT*> FreeEdges() { return roottest::FreeEdges(Body()); }
    static std::vector<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzEdge) { return axtest::BrepFacesOfEdge(pzEdge); }
    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pzFace) { return roottest::EdgesOf(pzFace); }
    // The edge's curve at n evenly spread parameters.
    static std::vector<std::array<double, 3>> Samples(AX_ELEMENT* pzEdge, int n)
    {
        NW_CURVE* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        std::vector<std::array<double, 3>> v;
        for (int k = 0; pzCurve != nullptr && k < n; ++k) {
            std::array<double, 3> p{};
            const double t = pzCurve->knot[pzCurve->mord - 1] +
                             (pzCurve->knot[pzCurve->ncpnt] - pzCurve->knot[pzCurve->mord - 1]) * k / n;
            EXPECT_EQ(0, ax_gtptvc(kEval, 0, t, pzCurve, p.data(), nullptr, nullptr));
            v.push_back(p);
        }
        return v;
    }
    static double LowestZ(AX_ELEMENT* pzFace)
    {
        double z = HUGE_VAL;
        for (AX_ELEMENT* pzEdge : EdgesOf(pzFace))
            for (const auto& p : Samples(pzEdge, 4))
                z = std::min(z, p[2]);
        return z;
    }
    void DeleteIsolatedEdges() { roottest::DeleteIsolatedEdges(Body()); }

    // The plate with one boss, its fillet deleted with the seam it alone
    // used: the root circle on the plate's top and the waist circle at the
    // wall's foot are free.
    void BossWithoutFillet()
    {
        m_pzBody = NewBody();
        std::vector<AX_ELEMENT*> vFillet;
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody, m_d).Build(1, &vFillet));
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(0, ax_delfac(0, vFillet.at(0)));
        DeleteIsolatedEdges();
        const std::vector<AX_ELEMENT*> vFree = FreeEdges();
        ASSERT_EQ(2u, vFree.size());
        for (AX_ELEMENT* pzEdge : vFree) {
            const std::vector<AX_ELEMENT*> vFace = FacesOf(pzEdge);
            ASSERT_EQ(1u, vFace.size());
            const bool bRoot = Samples(pzEdge, 1).at(0)[2] < m_d.dThickness + 0.5 * m_d.dFillet;
            (bRoot ? m_pzRoot : m_pzWaist) = pzEdge;
            (bRoot ? m_pzPlateTop : m_pzWall) = vFace[0];
        }
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            if (LowestZ(pzFace) > -1e-9 && LowestZ(pzFace) < 1e-9 && pzFace != m_pzWall) {
                bool bFlat = true;
                for (AX_ELEMENT* pzEdge : EdgesOf(pzFace))
                    for (const auto& p : Samples(pzEdge, 4))
                        bFlat = bFlat && std::fabs(p[2]) < 1e-9;
                if (bFlat)
                    m_pzBottom = pzFace;
            }
        ASSERT_NE(nullptr, m_pzRoot);
        ASSERT_NE(nullptr, m_pzWaist);
        ASSERT_NE(nullptr, m_pzBottom);
    }

    // The two extensions and the removal of the wall's piece inside the
    // plate. 0, or the first failing extension's code.
    int CloseBossRoot()
    {
        int iNoInt = 7;
        if (const int rc = sp_ExtendFaceToShell(1, &m_pzWaist, 1, &m_pzBottom, -1.0, 0, 0, 0, 0, 0, 0, 0, &iNoInt,
                                                nullptr))
            return rc;
        EXPECT_EQ(0, iNoInt);
        iNoInt = 7;
        AX_ELEMENT* pzTAttr = nullptr;
        if (const int rc = sp_ExtendFaceToShell(1, &m_pzRoot, 1, &m_pzWall, -1.0, 1, 0, 0, 0, 0, 0, 0, &iNoInt,
                                                &pzTAttr))
            return rc;
        EXPECT_EQ(0, iNoInt);
        EXPECT_NE(nullptr, pzTAttr);
        // The wall is divided at the plate's top; the piece below it ends
        // on the free circle on the plate's bottom.
        const std::vector<AX_ELEMENT*> vFree = FreeEdges();
        EXPECT_EQ(1u, vFree.size());
        for (AX_ELEMENT* pzEdge : vFree) {
            EXPECT_NEAR(0.0, Samples(pzEdge, 1).at(0)[2], 1e-6);
            for (AX_ELEMENT* pzFace : FacesOf(pzEdge))
                EXPECT_EQ(0, ax_delfac(0, pzFace));
        }
        DeleteIsolatedEdges();
        return 0;
    }

    bossplate::Dimensions m_d;
    AX_ELEMENT *m_pzRoot = nullptr, *m_pzWaist = nullptr;
    AX_ELEMENT *m_pzPlateTop = nullptr, *m_pzWall = nullptr, *m_pzBottom = nullptr;
};

TEST_F(ExtendRootTest, BossRootClosesSharp)
{
    BossWithoutFillet();
    EXPECT_FALSE(axtest::CheckClosedShell(m_pzBody)) << "open before";
    ASSERT_EQ(0, CloseBossRoot());
    erClear();
    EXPECT_TRUE(FreeEdges().empty());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    // The plate's six faces, the wall and the boss's top.
    EXPECT_EQ(8u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    // One edge is left at the plate's height within the old root circle:
    // the sharp root circle of radius R between the plate's top and the
    // wall, which now starts there.
    const double cx = 0.5 * m_d.dCell, cy = 0.5 * m_d.dCell;
    std::vector<AX_ELEMENT*> vSharp;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        const auto p = Samples(pzEdge, 1).at(0);
        if (std::fabs(p[2] - m_d.dThickness) < 1e-6 && std::hypot(p[0] - cx, p[1] - cy) < m_d.dCell / 2)
            vSharp.push_back(pzEdge);
    }
    ASSERT_EQ(1u, vSharp.size());
    for (const auto& p : Samples(vSharp[0], 12)) {
        EXPECT_NEAR(m_d.dRadius, std::hypot(p[0] - cx, p[1] - cy), 1e-4);
        EXPECT_NEAR(m_d.dThickness, p[2], 1e-6);
    }
    const std::vector<AX_ELEMENT*> vFace = FacesOf(vSharp[0]);
    ASSERT_EQ(2u, vFace.size());
    // Neither the flat top nor the wall goes below the plate's top.
    for (AX_ELEMENT* pzFace : vFace)
        EXPECT_NEAR(m_d.dThickness, LowestZ(pzFace), 1e-6);
    const double adMeshTol[2] = {0.0002, 5.0};
    EXPECT_NEAR(bossplate::SharpVolume(m_d, 1), FreshVolume(adMeshTol), 0.002);
    EXPECT_EQ(0, roottest::CheckItemFindings(Body()));
}

// The same closing at debug level 0 and at 7 writes the same neutral file.
TEST_F(ExtendRootTest, BossRootIsTheSameAtDebugLevels0And7)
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
            m_pzRoot = m_pzWaist = m_pzPlateTop = m_pzWall = m_pzBottom = nullptr;
        }
        BossWithoutFillet();
        const int iLevel = ax_GetDebugLevel();
        ax_SetDebugLevelOnly(k == 0 ? 0 : 7);
        const int rc = CloseBossRoot();
        ax_SetDebugLevelOnly(iLevel);
        ASSERT_EQ(0, rc);
        erClear();
        astrResult[k] = roottest::NeutralFileOfFaces(Body(), zDir.File("boss.qox"));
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
