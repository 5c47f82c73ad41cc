// The surface guards of boss recognition on a tower built through the
// B-rep factory: what recognition annotates or replaces is given back, a
// deleted face is reported and the others still restored; and a torus
// approximated as a general surface keeps its own form.
#include "vuq_simplify/boss_rib/recognition/st_BossSurfaceGuards.h"

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/st_BossAxisGeometry.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

class BossSurfaceGuardTest : public axtest::BrepBodyFixture {
protected:
    bosstower::Tower Build()
    {
        m_pzBody = NewBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        bosstower::Tower z = bosstower::AddTower(b, {{1.0, 0.5, 1.0}, {0.25, 0.25, 1.0}});
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ax_GetTol(m_adTol));
        return z;
    }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        return pz;
    }
    // The form code and whether an analytic record is attached.
    static std::pair<int, bool> FormOf(const NF_SURFACE* pz)
    {
        int iType = -1;
        EXPECT_EQ(0, ac_GetNbfType(pz, &iType));
        void* pForm = nullptr;
        return {iType, ac_GetNbfAnalytic(pz, &pForm) == 0 && pForm != nullptr};
    }
    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
};

// Sets an environment variable for the scope of a test.
class EnvScope {
public:
    EnvScope(const char* acKey, const char* acValue) : m_acKey(acKey)
    {
        if (const char* ac = std::getenv(acKey)) {
            m_bHad = true;
            m_sOld = ac;
        }
        if (acValue != nullptr)
            setenv(acKey, acValue, 1);
        else
            unsetenv(acKey);
    }
    ~EnvScope()
    {
        if (m_bHad)
            setenv(m_acKey, m_sOld.c_str(), 1);
        else
            unsetenv(m_acKey);
    }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    const char* m_acKey;
    bool m_bHad = false;
    std::string m_sOld;
};

TEST(BossReplaceGeomSwitch, ReadsTheEnvironmentAtEveryCall)
{
    struct Case {
        const char* acValue;
        bool bSet;
    };
    const Case aCase[] = {{nullptr, false}, {"0", false}, {"1", true}, {"12", true}, {"abc", false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acValue == nullptr ? "unset" : c.acValue);
        EnvScope zEnv(QRV_REPLACE_GEOM_IN_CALC_ANALYTIC, c.acValue);
        EXPECT_EQ(c.bSet, sp_IsReplaceGeomInCalcAnalytic());
    }
}

TEST_F(BossSurfaceGuardTest, AnalyticGuardGivesTheFormsBack)
{
    const bosstower::Tower z = Build();
    std::vector<std::pair<int, bool>> vBefore;
    for (AX_ELEMENT* pzFace : z.vFace)
        vBefore.push_back(FormOf(SurfaceOf(pzFace)));
    {
        AutoRestoreAnalytic zGuard;
        zGuard.Store(static_cast<int>(z.vFace.size()), z.vFace.data());
        EnvScope zEnv(QRV_REPLACE_GEOM_IN_CALC_ANALYTIC, "0");
        for (AX_ELEMENT* pzFace : z.vWall) {
            int bChanged = 0;
            ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, pzFace, 0, 0, &bChanged));
            EXPECT_EQ(1, bChanged);
        }
        EXPECT_EQ(3, FormOf(SurfaceOf(z.vWall[0])).first);
        EXPECT_TRUE(FormOf(SurfaceOf(z.vWall[0])).second);
    }
    for (size_t i = 0; i < z.vFace.size(); ++i)
        EXPECT_EQ(vBefore[i], FormOf(SurfaceOf(z.vFace[i]))) << "face " << i;
}

TEST_F(BossSurfaceGuardTest, AnalyticGuardReportsADeletedFaceAndRestoresTheRest)
{
    const bosstower::Tower z = Build();
    const std::pair<int, bool> zBefore = FormOf(SurfaceOf(z.vWall[1]));
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    {
        AutoRestoreAnalytic zGuard;
        const std::vector<AX_ELEMENT*> vStored = {z.vWall[0], z.vWall[1]};
        zGuard.Store(2, vStored.data());
        for (AX_ELEMENT* pzFace : vStored)
            ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, pzFace, 0, 0, nullptr));
        ASSERT_EQ(0, ax_delfac(0, z.vWall[0]));
        erClear();
    }
    EXPECT_TRUE(zPrinted.Has("face is deleted during check !!")) << zPrinted.All();
    EXPECT_EQ(zBefore, FormOf(SurfaceOf(z.vWall[1])));
}

// The control net of a surface: counts, then the points.
std::vector<double> NetOf(const NF_SURFACE* pz)
{
    int nU = 0, nV = 0;
    EXPECT_EQ(0, ac_GetNbfNumCpt(pz, 0, &nU));
    EXPECT_EQ(0, ac_GetNbfNumCpt(pz, 1, &nV));
    std::vector<double> v = {double(nU), double(nV)};
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            double ad[4] = {0, 0, 0, 0};
            EXPECT_EQ(0, ac_GetNbfCntrolPoint(pz, i, j, ad));
            v.insert(v.end(), ad, ad + 4);
        }
    return v;
}

// With the geometry replaced, the stored copy goes back: the face has its own control net
// again and the body its volume.
TEST_F(BossSurfaceGuardTest, SurfaceGuardPutsReplacedGeometryBack)
{
    const bosstower::Tower z = Build();
    const std::vector<double> vNet = NetOf(SurfaceOf(z.vWall[0]));
    {
        AutoRestoreSurfaceGeometry zGuard;
        zGuard.Store(static_cast<int>(z.vWall.size()), z.vWall.data());
        EnvScope zEnv(QRV_REPLACE_GEOM_IN_CALC_ANALYTIC, "1");
        int bChanged = 0;
        ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, z.vWall[0], 0, 0, &bChanged));
        EXPECT_EQ(1, bChanged);
        EXPECT_EQ(3, FormOf(SurfaceOf(z.vWall[0])).first);
        EXPECT_NE(vNet, NetOf(SurfaceOf(z.vWall[0])));
    }
    EXPECT_EQ(vNet, NetOf(SurfaceOf(z.vWall[0])));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(M_PI * 4 * 2 + M_PI * (1 + 0.5 + 0.25) / 3 + M_PI * 0.0625,
                bosstower::MeshVolume(reinterpret_cast<AX_ELEMENT*>(m_pzBody)), 0.02);
}

// A torus approximated as a general surface: the approximation is a new
// record, the torus itself keeps its form and record.
TEST_F(BossSurfaceGuardTest, TorusTakenAsGeneralKeepsItsForm)
{
    Build();
    std::vector<rhplate::P3> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    rhplate::ArcNet(0.0, 0.0, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
    rhplate::ArcNet(1.5, 0.0, 0.5, 0.0, M_PI, 2, &vV, &vKnotV);
    std::vector<double> v;
    for (const rhplate::P3& a : vU)
        for (const rhplate::P3& c : vV)
            v.insert(v.end(), {a[0] * c[0], a[1] * c[0], a[2] * c[1], a[2] * c[2]});
    NF_SURFACE* pzRaw = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 3, static_cast<int32_t>(vU.size()), static_cast<int32_t>(vV.size()), v.data(),
                          vKnotU.data(), vKnotV.data(), &pzRaw));
    geotest::SurfacePtr pzTorus(pzRaw);
    geotest::SetFlags(pzTorus.get(), 1);
    pzTorus->uclsflg = 1;
    ASSERT_EQ(0, ac_SetNbfType(pzTorus.get(), 5));
    ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pzTorus.get()));
    ASSERT_EQ(std::make_pair(5, true), FormOf(pzTorus.get()));
    for (const int bTorusAsGeneral : {0, 1}) {
        SCOPED_TRACE(bTorusAsGeneral);
        NF_SURFACE* pzApx = nullptr;
        ASSERT_EQ(0, st_ApproximateSurfaceIntoAnalytic(m_adTol, 0.01, pzTorus.get(), bTorusAsGeneral, 0, &pzApx));
        geotest::SurfacePtr pzHeld(pzApx);
        EXPECT_EQ(std::make_pair(5, true), FormOf(pzTorus.get()));
        if (bTorusAsGeneral == 0) {
            EXPECT_EQ(nullptr, pzApx);
        } else if (pzApx != nullptr) {
            EXPECT_EQ(5, FormOf(pzApx).first);
        }
    }
}

// The root fillet of a boss (a general NURBS torus): approximated once,
// then left alone, unless the torus is to be taken as general, when it is
// approximated afresh and installed; annotated in place while the
// environment does not ask for replacement.
TEST_F(BossSurfaceGuardTest, TorusFaceApproximatedAfreshOnlyWhenAsked)
{
    m_pzBody = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    ASSERT_EQ(0, ax_GetTol(m_adTol));
    bossplate::BossPlateBuilder b(m_pzBody);
    std::vector<AX_ELEMENT*> vFillet;
    ASSERT_TRUE(b.Build(1, &vFillet));
    AX_ELEMENT* pzTorus = vFillet.at(0);
    NF_SURFACE* pzSurface = SurfaceOf(pzTorus);
    EnvScope zEnv(QRV_REPLACE_GEOM_IN_CALC_ANALYTIC, "0");
    struct Case {
        const char* acName;
        int bTorusAsGeneral;
        int bChanged;
    };
    const Case aCase[] = {{"general surface", 0, 1}, {"a torus already", 0, 0}, {"torus as general", 1, 1}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int bChanged = -1;
        ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, pzTorus, c.bTorusAsGeneral, 0, &bChanged));
        EXPECT_EQ(c.bChanged, bChanged);
        EXPECT_EQ(std::make_pair(5, true), FormOf(SurfaceOf(pzTorus)));
        EXPECT_EQ(pzSurface, SurfaceOf(pzTorus));
    }
}

} // namespace
