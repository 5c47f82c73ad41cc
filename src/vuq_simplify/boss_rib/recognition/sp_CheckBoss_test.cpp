// Boss recognition on the plate with bosses and ribs built by the B-rep
// factory: the entry points' refusals, the attribute writers read back
// through the boss readers, and the geometric helpers of the collector
// judged against the plate's hand-worked shape.
#include "vuq_simplify/boss_rib/recognition/sp_CheckBoss.h"

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"
#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckForOneSurfaceGroup.h"
#include "vuq_simplify/boss_rib/recognition/st_CollectBossHoleFaceSet.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/hole_recognition/RadialRodTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace vuq_private_sp_CheckBoss_cpp;

namespace {

class BossRecognitionTest : public axtest::BrepBodyFixture {
protected:
    brplate::Built Make(const brplate::Features& f = brplate::Features())
    {
        m_pzBody = NewBody();
        brplate::BossRibPlateBuilder b(m_pzBody, m_d);
        brplate::Built z = b.Build(f);
        EXPECT_TRUE(z.bOk);
        EXPECT_EQ(0, ax_GetTol(m_adTol));
        return z;
    }
    AX_ELEMENT* Body() const { return m_pzBody; }
    AX_ELEMENT* Volume() const
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(Body(), AX_LIST_BODY_VOLUME);
        return v.empty() ? nullptr : v.front();
    }
    // The body's boss attributes.
    std::vector<AX_ELEMENT*> Bosses() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllBossAttrInBody(Body(), &n, &apz));
        const std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    int BossCount() const
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllBossAttrInBody(Body(), &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    // The use of the edge in the face.
    static AX_ELEMENT* UseIn(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(pzEdge, &n, &apz));
        AX_ELEMENT* pzUse = nullptr;
        for (int i = 0; i < n && pzUse == nullptr; ++i) {
            AX_ELEMENT* pzOwner = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(apz[i], &pzOwner));
            if (pzOwner == pzFace)
                pzUse = apz[i];
        }
        void* pv = apz;
        ax_free(&pv);
        return pzUse;
    }
    // The edge that the two faces share.
    static AX_ELEMENT* CommonEdge(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzA, &n, &apz));
        AX_ELEMENT* pzCommon = nullptr;
        for (int i = 0; i < n && pzCommon == nullptr; ++i) {
            if (UseIn(apz[i], pzB) != nullptr)
                pzCommon = apz[i];
        }
        void* pv = apz;
        ax_free(&pv);
        return pzCommon;
    }
    // The form code and surface of every face of the body.
    std::vector<std::pair<int, NF_SURFACE*>> Surfaces() const
    {
        std::vector<std::pair<int, NF_SURFACE*>> v;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            NF_SURFACE* pzSurface = nullptr;
            int iType = -1;
            EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            EXPECT_EQ(0, ac_GetNbfType(pzSurface, &iType));
            v.emplace_back(iType, pzSurface);
        }
        return v;
    }
    st_AxisData BossAxis(const double adCentre[2]) const
    {
        const double adPoint[3] = {adCentre[0], adCentre[1], 0.0}, adDir[3] = {0.0, 0.0, 1.0};
        return st_AxisData(m_adTol[1], adPoint, adDir);
    }

    brplate::Dimensions m_d;
    double m_adTol[3] = {0.0, 0.0, 0.0};
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(BossRecognitionTest, AnEmptyDiameterRangeExaminesNothing)
{
    Make();
    const double t1 = m_adTol[1];
    const struct {
        const char* acName;
        double dMin, dMax;
    } aCase[] = {
        {"minimum above maximum", 5.0, 4.0},
        {"maximum below the length tolerance", 0.0, 0.5 * t1},
        {"negative maximum", -1.0, -0.5},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        for (int iMode = 0; iMode <= 2; ++iMode)
            EXPECT_EQ(0, sp_CheckAllBossInVolume2(Volume(), c.dMin, c.dMax, 0.2, 1.0, 0.01, 0, 1, 1, iMode));
        EXPECT_EQ(0, BossCount());
    }
}

TEST_F(BossRecognitionTest, MissingElementsAreRefused)
{
    Make();
    const double adPoint[3] = {1, 1, 0}, adDir[3] = {0, 0, 1};
    int n = -1;
    EXPECT_EQ(99, sp_CheckAllBossInVolume2(nullptr, 0.1, 10.0, 0.2, 1.0, 0.01, 0, 1, 1, 0));
    EXPECT_EQ(99, sp_CheckAllBossInVolume(nullptr, 0.1, 10.0, 0.2, 1.0, 0.01, 0, 2));
    EXPECT_EQ(99, sp_CheckAllBossInBody(nullptr, 0.2, 1.0, 0.1, 10.0));
    EXPECT_EQ(99, sp_CheckAllBossInClassifiedFacesByAxis(-1, nullptr, Volume(), adPoint, adDir, 0.2, 1.0, 0.1, 10.0,
                                                         1, 1, &n, nullptr));
    EXPECT_EQ(99, sp_CheckAllBossInClassifiedFacesByAxis(1, nullptr, Volume(), adPoint, adDir, 0.2, 1.0, 0.1, 10.0,
                                                         1, 1, &n, nullptr));
    EXPECT_EQ(-1, n);
    EXPECT_EQ(0, BossCount());
}

// Bodies without a boss get no attribute, and the guarded run leaves every
// face its surface as it was: the plain plate, ribs alone, and round
// plates with a blind and a through hole, whose outer wall stands on no
// base.
TEST_F(BossRecognitionTest, NothingIsRecordedWithoutABoss)
{
    const struct {
        const char* acName;
        bool bDisc;
        brplate::Features f;
        rhdisc::Kind eKind;
    } aCase[] = {
        {"plain plate", false, {false, false, 0}, rhdisc::Kind::Blind},
        {"ribs only", false, {false, false, 2}, rhdisc::Kind::Blind},
        {"blind hole", true, {}, rhdisc::Kind::Blind},
        {"through hole", true, {}, rhdisc::Kind::Through},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bDisc) {
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            rhdisc::AddDisc(b, Body(), c.eKind, 0.5, 1.0);
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        } else {
            Make(c.f);
        }
        const auto vBefore = Surfaces();
        EXPECT_EQ(0, sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 10.0));
        EXPECT_EQ(0, BossCount());
        EXPECT_EQ(vBefore, Surfaces());
    }
}

// What one boss or boss-step attribute records.
struct BossRecord {
    int nFace = 0;
    double dHeight = 0, dRootDiameter = 0, dTopDiameter = 0, dHalfWidth = 0, dTaper = 0, dHoleDepth = 0,
           dHoleRoot = 0;
    std::array<double, 3> adOrigin = {}, adDir = {}, adTopPoint = {};
};

BossRecord ReadBoss(AX_ELEMENT* pzAttr)
{
    BossRecord r;
    AX_ELEMENT** apzFace = nullptr;
    EXPECT_EQ(0, sp_GetInfoBossAttr2(pzAttr, &r.nFace, &apzFace, nullptr, &r.dHeight, &r.dRootDiameter,
                                     &r.dHalfWidth, &r.dTaper, &r.dHoleDepth, &r.dHoleRoot, r.adOrigin.data(),
                                     r.adDir.data()));
    void* pv = apzFace;
    ax_free(&pv);
    EXPECT_EQ(0, sp_GetBossTopDiameter(pzAttr, &r.dTopDiameter));
    EXPECT_EQ(0, sp_GetBossTopPointOnAxis(pzAttr, r.adTopPoint.data()));
    return r;
}

void ExpectRecord(const BossRecord& zExpected, const BossRecord& r)
{
    EXPECT_EQ(zExpected.nFace, r.nFace);
    const double e = 1e-6;
    EXPECT_NEAR(zExpected.dHeight, r.dHeight, e);
    EXPECT_NEAR(zExpected.dRootDiameter, r.dRootDiameter, e);
    EXPECT_NEAR(zExpected.dTopDiameter, r.dTopDiameter, e);
    EXPECT_NEAR(zExpected.dHalfWidth, r.dHalfWidth, e);
    EXPECT_NEAR(zExpected.dTaper, r.dTaper, e);
    EXPECT_NEAR(zExpected.dHoleDepth, r.dHoleDepth, e);
    EXPECT_NEAR(zExpected.dHoleRoot, r.dHoleRoot, e);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(zExpected.adOrigin[k], r.adOrigin[k], e);
        EXPECT_NEAR(zExpected.adDir[k], r.adDir[k], e);
        EXPECT_NEAR(zExpected.adTopPoint[k], r.adTopPoint[k], e);
    }
}

// The x of the axis origin and the root diameter of each of the body's
// boss attributes, ascending.
std::vector<std::pair<double, double>> RecordedBosses(AX_ELEMENT* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, sp_GetAllBossAttrInBody(pzBody, &n, &apz));
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < n; ++i) {
        const BossRecord r = ReadBoss(apz[i]);
        v.emplace_back(std::round(r.adOrigin[0] * 1e6) / 1e6, std::round(r.dRootDiameter * 1e6) / 1e6);
    }
    void* pv = apz;
    ax_free(&pv);
    std::sort(v.begin(), v.end());
    return v;
}

// The plate with a cylinder boss, a stepped boss with a blind hole and ribs
// between them: each boss recorded once with its measures worked by hand
// (heights from the plate's top, diameters of the walls, the stepped
// boss's top ring between radii 0.2 and 0.4, its hole 0.4 deep), its steps
// root first, and the same records when the body's faces are walked in
// the other order, and with the axis direction and the points on the axis
// turned when the plate is turned upside down.
TEST_F(BossRecognitionTest, RecordsEachBossWithHandWorkedMeasures)
{
    // Boss faces plus hole faces; measures; steps.
    BossRecord zCylinder;
    zCylinder.nFace = 2;
    zCylinder.dHeight = 1.0;
    zCylinder.dRootDiameter = zCylinder.dTopDiameter = 1.0;
    zCylinder.dHalfWidth = 0.5;
    zCylinder.adOrigin = {1.0, 1.0, 0.0};
    zCylinder.adDir = {0.0, 0.0, 1.0};
    zCylinder.adTopPoint = {1.0, 1.0, 1.4};
    BossRecord zStepped;
    zStepped.nFace = 6;
    zStepped.dHeight = 1.2;
    zStepped.dRootDiameter = 1.2;
    zStepped.dTopDiameter = 0.8;
    zStepped.dHalfWidth = 0.2;
    zStepped.dHoleDepth = 0.4;
    zStepped.dHoleRoot = 0.4;
    zStepped.adOrigin = {5.0, 1.0, 0.0};
    zStepped.adDir = {0.0, 0.0, 1.0};
    zStepped.adTopPoint = {5.0, 1.0, 1.6};
    BossRecord zLowerStep = zStepped, zUpperStep = zStepped;
    zLowerStep.nFace = 2;
    zLowerStep.dHeight = 0.6;
    zLowerStep.dRootDiameter = zLowerStep.dTopDiameter = 1.2;
    zLowerStep.dHalfWidth = 0.6;
    zLowerStep.dHoleDepth = zLowerStep.dHoleRoot = 0.0;
    zLowerStep.adTopPoint = {5.0, 1.0, 1.0};
    zUpperStep.nFace = 2;
    zUpperStep.dHeight = 0.6;
    zUpperStep.dRootDiameter = zUpperStep.dTopDiameter = 0.8;
    zUpperStep.dHalfWidth = 0.4;
    zUpperStep.dHoleDepth = zUpperStep.dHoleRoot = 0.0;
    const std::vector<BossRecord> vCylinderSteps = {zCylinder};
    const std::vector<BossRecord> vSteppedSteps = {zLowerStep, zUpperStep};

    // Turned upside down about the x axis, the bosses grow along -z.
    const double adTurn[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    const auto Turned = [](BossRecord r) {
        for (std::array<double, 3>* p : {&r.adOrigin, &r.adDir, &r.adTopPoint}) {
            (*p)[1] = -(*p)[1];
            (*p)[2] = -(*p)[2];
        }
        return r;
    };
    const struct {
        const char* acName;
        bool bReverse, bTurn;
    } aCase[] = {
        {"faces in building order", false, false},
        {"faces walked backwards", true, false},
        {"upside down", false, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const brplate::Built z = Make();
        if (c.bReverse) {
            ASSERT_TRUE(brplate::ReverseFaceList(Body()));
        }
        if (c.bTurn) {
            ASSERT_EQ(0, ax_TransformVolume(Volume(), adTurn));
        }
        const auto Expected = [&](const BossRecord& r) { return c.bTurn ? Turned(r) : r; };
        const auto vBefore = Surfaces();
        ASSERT_EQ(0, sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 10.0));
        EXPECT_EQ(vBefore, Surfaces());
        int n = 0;
        AX_ELEMENT** apzBoss = nullptr;
        ASSERT_EQ(0, sp_GetAllBossAttrInBody(Body(), &n, &apzBoss));
        std::vector<AX_ELEMENT*> vBoss(apzBoss, apzBoss + n);
        void* pv = apzBoss;
        ax_free(&pv);
        ASSERT_EQ(2u, vBoss.size());
        std::vector<BossRecord> vRecord;
        for (AX_ELEMENT* p : vBoss)
            vRecord.push_back(ReadBoss(p));
        if (vRecord[0].adOrigin[0] > vRecord[1].adOrigin[0]) {
            std::swap(vRecord[0], vRecord[1]);
            std::swap(vBoss[0], vBoss[1]);
        }
        {
            SCOPED_TRACE("cylinder boss");
            ExpectRecord(Expected(zCylinder), vRecord[0]);
        }
        {
            SCOPED_TRACE("stepped boss");
            ExpectRecord(Expected(zStepped), vRecord[1]);
        }
        const std::vector<BossRecord>* apvSteps[2] = {&vCylinderSteps, &vSteppedSteps};
        for (int i = 0; i < 2; ++i) {
            int nStep = 0;
            AX_ELEMENT** apzStep = nullptr;
            ASSERT_EQ(0, sp_GetBossStepAttr(vBoss[static_cast<size_t>(i)], &nStep, &apzStep));
            const std::vector<AX_ELEMENT*> vStep(apzStep, apzStep + nStep);
            void* pvStep = apzStep;
            ax_free(&pvStep);
            ASSERT_EQ(apvSteps[i]->size(), vStep.size());
            for (size_t k = 0; k < vStep.size(); ++k) {
                SCOPED_TRACE(k);
                ExpectRecord(Expected((*apvSteps[i])[k]), ReadBoss(vStep[k]));
            }
        }
        int nTop = 0;
        AX_ELEMENT** apzTop = nullptr;
        ASSERT_EQ(0, sp_GetBossTopFaces(vBoss[0], &nTop, &apzTop));
        EXPECT_EQ(std::vector<AX_ELEMENT*>{z.zBoss.pzTop}, std::vector<AX_ELEMENT*>(apzTop, apzTop + nTop));
        pv = apzTop;
        ax_free(&pv);
        int nHole = 0;
        AX_ELEMENT** apzHole = nullptr;
        ASSERT_EQ(0, sp_GetBossHoleFaces(vBoss[1], &nHole, &apzHole));
        st_FaceSet zHole(apzHole, apzHole + nHole);
        pv = apzHole;
        ax_free(&pv);
        EXPECT_EQ((st_FaceSet{z.zStep.pzHoleWall, z.zStep.pzHoleFloor}), zHole);
    }
}

// The hole mode of the settings chooses the bosses: both, only those with
// a hole (the stepped boss), only those without (the cylinder boss).
TEST_F(BossRecognitionTest, TheHoleModeChoosesBossesWithOrWithoutHole)
{
    const int iSaved = sp_GetBossRibMode();
    const struct {
        const char* acName;
        int iMode;
        std::vector<std::pair<double, double>> vBoss; // x of the axis, root diameter
    } aCase[] = {
        {"both", 0, {{1.0, 1.0}, {5.0, 1.2}}},
        {"with hole", 1, {{5.0, 1.2}}},
        {"without hole", 2, {{1.0, 1.0}}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Make();
        ASSERT_EQ(0, sp_SetBossRibMode(c.iMode));
        const int iRc = sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 10.0);
        ASSERT_EQ(0, sp_SetBossRibMode(iSaved));
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(c.vBoss, RecordedBosses(Body()));
    }
}

// A hole closed inside its boss keeps its faces under every topology
// mode: no face beyond the hole's wall and floor is joined to them.
TEST_F(BossRecognitionTest, AHoleClosedInsideItsBossStaysUnderEveryTopologyMode)
{
    for (int iTopology : {0, 1, 2}) {
        SCOPED_TRACE(iTopology);
        const brplate::Built z = Make();
        ASSERT_EQ(0, sp_CheckAllBossInVolume2(Volume(), 0.1, 10.0, 0.2, 1.0, 0.01, iTopology, 1, 1, 2));
        const std::vector<std::pair<double, double>> vExpected = {{1.0, 1.0}, {5.0, 1.2}};
        EXPECT_EQ(vExpected, RecordedBosses(Body()));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, sp_GetRelatedBossAttr(z.zStep.pzHoleFloor, &n, &apz));
        EXPECT_EQ(1, n);
        void* pv = apz;
        ax_free(&pv);
    }
}

// The diameter range of the call, widened by the distance tolerance 0.01:
// the cylinder boss's root diameter is 1.0, the stepped boss's 1.2. A
// lower wall too wide for the range is no boss wall, so that the stepped
// boss's upper step (diameter 0.8) stands alone on it.
TEST_F(BossRecognitionTest, TheDiameterRangeChoosesTheBosses)
{
    const struct {
        const char* acName;
        double dMin, dMax;
        std::vector<std::pair<double, double>> vBoss;
    } aCase[] = {
        {"both inside", 0.1, 10.0, {{1.0, 1.0}, {5.0, 1.2}}},
        {"the smaller below the minimum", 1.1, 10.0, {{5.0, 1.2}}},
        {"the larger above the maximum", 0.1, 1.1, {{1.0, 1.0}, {5.0, 0.8}}},
        {"the minimum within tolerance of the larger", 1.205, 10.0, {{5.0, 1.2}}},
        {"both outside", 1.3, 10.0, {}},
        {"the upper step alone", 0.7, 0.9, {{5.0, 0.8}}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Make();
        ASSERT_EQ(0, sp_CheckAllBossInBody(Body(), 0.2, 1.0, c.dMin, c.dMax));
        EXPECT_EQ(c.vBoss, RecordedBosses(Body()));
    }
}

// Bosses whose roots are rounded by fillet rings: each boss once, its
// fillet the root fringe, the root where the wall's profile meets the
// plate's top (height h - t, diameter 2 R), the top at h.
// With the torus groups tried as bosses without side faces, a fillet ring
// that belongs to a boss already is not offered again.
TEST_F(BossRecognitionTest, ARootFilletIsTheRootFringeOfItsBoss)
{
    const int iSaved = sp_GetBossRibFlag3();
    for (int bTorusGroups : {0, 1}) {
        SCOPED_TRACE(bTorusGroups);
        m_pzBody = NewBody();
        const bossplate::Dimensions d;
        std::vector<AX_ELEMENT*> vFillet;
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody, d).Build(2, &vFillet));
        ASSERT_EQ(0, sp_SetBossRibFlag3(bTorusGroups));
        const int iRc = sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 10.0);
        ASSERT_EQ(0, sp_SetBossRibFlag3(iSaved));
        ASSERT_EQ(0, iRc);
        int n = 0;
        AX_ELEMENT** apzBoss = nullptr;
        ASSERT_EQ(0, sp_GetAllBossAttrInBody(Body(), &n, &apzBoss));
        std::vector<AX_ELEMENT*> vBoss(apzBoss, apzBoss + n);
        void* pv = apzBoss;
        ax_free(&pv);
        ASSERT_EQ(2u, vBoss.size());
        for (AX_ELEMENT* pzBoss : vBoss) {
            const BossRecord r = ReadBoss(pzBoss);
            const int i = r.adOrigin[0] < d.dCell ? 0 : 1;
            SCOPED_TRACE(i);
            BossRecord zExpected;
            zExpected.nFace = 3; // wall, top, fillet
            zExpected.dHeight = d.dTop - d.dThickness;
            zExpected.dRootDiameter = zExpected.dTopDiameter = 2.0 * d.dRadius;
            zExpected.dHalfWidth = d.dRadius;
            zExpected.adOrigin = {(i + 0.5) * d.dCell, 0.5 * d.dCell, 0.0};
            zExpected.adDir = {0.0, 0.0, 1.0};
            zExpected.adTopPoint = {(i + 0.5) * d.dCell, 0.5 * d.dCell, d.dTop};
            ExpectRecord(zExpected, r);
            int nFringe = 0;
            AX_ELEMENT** apzFringe = nullptr;
            ASSERT_EQ(0, sp_GetBossRootFringeFaces(pzBoss, &nFringe, &apzFringe));
            EXPECT_EQ(std::vector<AX_ELEMENT*>{vFillet[static_cast<size_t>(i)]},
                      std::vector<AX_ELEMENT*>(apzFringe, apzFringe + nFringe));
            pv = apzFringe;
            ax_free(&pv);
        }
    }
}

// Cone walls narrowing from R = 0.5 at the fillet's top (z = 0.6) to Q at
// the top (z = 1.0): the taper atan((R - Q) / 0.4), the root where the
// cone's line meets the plate's top (radius R + (R - Q) / 2), the top
// diameter 2 Q. A taper beyond the limit (10 degrees by default) is no
// boss. The convexity angle 20 degrees lets the root fillet, which meets
// the cone at a kink, count as tangent to it.
TEST_F(BossRecognitionTest, ConeWallsGiveTheirTaperAndTooSteepOnesNoBoss)
{
    const double dSavedLimit = sp_GetBossRibAngle1();
    const struct {
        const char* acName;
        double dTopRadius, dTaperLimit;
        bool bBoss;
    } aCase[] = {
        {"7 degrees", 0.45, dSavedLimit, true},
        {"3.6 degrees", 0.475, dSavedLimit, true},
        {"14 degrees", 0.4, dSavedLimit, false},
        {"14 degrees under a limit of 15", 0.4, 15.0 * M_PI / 180.0, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        bossplate::Dimensions d;
        d.dTopRadius = c.dTopRadius;
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody, d).Build(1, nullptr));
        ASSERT_EQ(0, sp_SetBossRibAngle1(c.dTaperLimit));
        const int iRc = sp_CheckAllBossInBody(Body(), 0.2, 20.0, 0.1, 10.0);
        ASSERT_EQ(0, sp_SetBossRibAngle1(dSavedLimit));
        ASSERT_EQ(0, iRc);
        const std::vector<AX_ELEMENT*> vBoss = Bosses();
        ASSERT_EQ(c.bBoss ? 1u : 0u, vBoss.size());
        if (!c.bBoss)
            continue;
        const double R = d.dRadius, Q = c.dTopRadius, g = d.dThickness + d.dFillet;
        const double dSlope = (R - Q) / (d.dTop - g);
        BossRecord zExpected;
        zExpected.nFace = 3;
        zExpected.dHeight = d.dTop - d.dThickness;
        zExpected.dRootDiameter = 2.0 * (R + dSlope * d.dFillet);
        zExpected.dTopDiameter = 2.0 * Q;
        zExpected.dHalfWidth = Q;
        zExpected.dTaper = std::atan(dSlope);
        zExpected.adOrigin = {0.5 * d.dCell, 0.5 * d.dCell, 0.0};
        zExpected.adDir = {0.0, 0.0, 1.0};
        zExpected.adTopPoint = {0.5 * d.dCell, 0.5 * d.dCell, d.dTop};
        ExpectRecord(zExpected, ReadBoss(vBoss[0]));
    }
}

// A root fillet ring offered alone as a boss without side faces: with the
// range too narrow for the wall (maximum diameter 0.9), only the ring is
// left, and a concave ring with no plane above it across the torus is no
// pad; with the torus groups off it is not offered at all.
TEST_F(BossRecognitionTest, AFilletRingAloneIsNoPad)
{
    const int iSaved = sp_GetBossRibFlag3();
    for (int bTorusGroups : {0, 1}) {
        SCOPED_TRACE(bTorusGroups);
        m_pzBody = NewBody();
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody).Build(1, nullptr));
        const auto vBefore = Surfaces();
        ASSERT_EQ(0, sp_SetBossRibFlag3(bTorusGroups));
        const int iRc = sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 0.9);
        ASSERT_EQ(0, sp_SetBossRibFlag3(iSaved));
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(0, BossCount());
        EXPECT_EQ(vBefore, Surfaces());
    }
}

// The round pad of the boss plate fixture is what it claims: one closed
// shell of the plate's and the pad's hand-worked volume, with and without
// a blind hole in the disc.
TEST_F(BossRecognitionTest, ThePadPlateIsOneClosedShellOfItsVolume)
{
    for (double dHole : {0.0, 0.2}) {
        SCOPED_TRACE(dHole);
        m_pzBody = NewBody();
        bossplate::Dimensions d;
        d.bPad = true;
        d.dPadHoleRadius = dHole;
        d.dPadHoleDepth = 0.3;
        std::vector<AX_ELEMENT*> vRim;
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody, d).Build(1, &vRim));
        ASSERT_EQ(1u, vRim.size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(dHole > 0.0 ? 10u : 8u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        const double adMeshTol[2] = {0.0002, 5.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        EXPECT_NEAR(d.dCell * d.dCell * d.dThickness + bossplate::PadVolume(d), dVolume, 0.002);
    }
}

// A round pad whose rim is one convex torus is a boss without side faces
// when the torus groups are tried: the disc and the rim, root and top
// diameter 2 (R + r), height r, taper 0, the disc its top; a blind hole in
// the disc gives the hole faces, its depth and diameter, and no boss when
// only bosses without holes are asked for. With the torus groups off the
// pad is no boss.
TEST_F(BossRecognitionTest, ARoundPadIsABossWithoutSideFaces)
{
    const int iSavedTorus = sp_GetBossRibFlag3(), iSavedHole = sp_GetBossRibMode();
    const struct {
        const char* acName;
        int bTorusGroups;
        double dHole;
        int iHoleMode;
        bool bBoss;
    } aCase[] = {
        {"torus groups off", 0, 0.0, 0, false},
        {"pad", 1, 0.0, 0, true},
        {"pad with a hole", 1, 0.2, 0, true},
        {"pad with a hole, only bosses without", 1, 0.2, 2, false},
        {"pad without hole, only bosses with", 1, 0.0, 1, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        bossplate::Dimensions d;
        d.bPad = true;
        d.dPadHoleRadius = c.dHole;
        d.dPadHoleDepth = 0.3;
        std::vector<AX_ELEMENT*> vRim;
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody, d).Build(1, &vRim));
        const auto vBefore = Surfaces();
        ASSERT_EQ(0, sp_SetBossRibFlag3(c.bTorusGroups));
        ASSERT_EQ(0, sp_SetBossRibMode(c.iHoleMode));
        const int iRc = sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 10.0);
        ASSERT_EQ(0, sp_SetBossRibFlag3(iSavedTorus));
        ASSERT_EQ(0, sp_SetBossRibMode(iSavedHole));
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(vBefore, Surfaces());
        const std::vector<AX_ELEMENT*> vBoss = Bosses();
        ASSERT_EQ(c.bBoss ? 1u : 0u, vBoss.size());
        if (vBoss.empty())
            continue;
        const double x = 0.5 * d.dCell, g = d.dThickness + d.dFillet;
        BossRecord zExpected;
        zExpected.nFace = c.dHole > 0.0 ? 4 : 2;
        zExpected.dHeight = d.dFillet;
        zExpected.dRootDiameter = zExpected.dTopDiameter = 2.0 * (d.dRadius + d.dFillet);
        zExpected.dHalfWidth = d.dRadius;
        zExpected.dHoleDepth = c.dHole > 0.0 ? d.dPadHoleDepth : 0.0;
        zExpected.dHoleRoot = 2.0 * c.dHole;
        zExpected.adOrigin = {x, x, 0.0};
        zExpected.adDir = {0.0, 0.0, 1.0};
        zExpected.adTopPoint = {x, x, g};
        ExpectRecord(zExpected, ReadBoss(vBoss[0]));
        int nTop = 0, nHole = 0;
        AX_ELEMENT **apzTop = nullptr, **apzHole = nullptr;
        ASSERT_EQ(0, sp_GetBossTopFaces(vBoss[0], &nTop, &apzTop));
        ASSERT_EQ(1, nTop);
        EXPECT_NE(vRim[0], apzTop[0]);
        void* pv = apzTop;
        ax_free(&pv);
        ASSERT_EQ(0, sp_GetBossHoleFaces(vBoss[0], &nHole, &apzHole));
        EXPECT_EQ(c.dHole > 0.0 ? 2 : 0, nHole);
        pv = apzHole;
        ax_free(&pv);
    }
}

// The model entry checks every body of the current model.
TEST_F(BossRecognitionTest, TheModelEntryChecksEveryBody)
{
    std::vector<AX_ELEMENT*> vBody;
    for (int k = 0; k < 2; ++k) {
        Make();
        vBody.push_back(Body());
    }
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    rhdisc::AddDisc(b, Body(), rhdisc::Kind::Blind, 0.5, 1.0);
    vBody.push_back(Body());
    ASSERT_EQ(0, sp_CheckAllBossInModel(0.2, 1.0, 0.1, 10.0));
    const std::vector<std::pair<double, double>> vPlate = {{1.0, 1.0}, {5.0, 1.2}};
    EXPECT_EQ(vPlate, RecordedBosses(vBody[0]));
    EXPECT_EQ(vPlate, RecordedBosses(vBody[1]));
    EXPECT_TRUE(RecordedBosses(vBody[2]).empty());
}

// The classified-face entry on the round plate with a blind hole: the
// faces of its one axis (the hole wall given twice) hold no boss, the
// outer wall standing on no base; nothing is handed out, with or without
// the count.
TEST_F(BossRecognitionTest, ClassifiedFacesOfAHoledPlateHoldNoBoss)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const rhdisc::Disc z = rhdisc::AddDisc(b, Body(), rhdisc::Kind::Blind, 0.5, 1.0);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    std::vector<AX_ELEMENT*> vFace = {z.vHole[0], z.vOther[0], z.vHole[0]};
    const double adPoint[3] = {0, 0, 0}, adDir[3] = {0, 0, 1};
    int n = -1;
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    EXPECT_EQ(0, sp_CheckAllBossInClassifiedFacesByAxis(static_cast<int>(vFace.size()), vFace.data(), Volume(),
                                                        adPoint, adDir, 0.2, 1.0, 0.1, 10.0, 1, 1, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(0, sp_CheckAllBossInClassifiedFacesByAxis(static_cast<int>(vFace.size()), vFace.data(), Volume(),
                                                        adPoint, adDir, 0.2, 1.0, 0.1, 10.0, 1, 1, nullptr, nullptr));
    EXPECT_EQ(0, BossCount());
}

// The classified-face entry on the cylinder boss's wall, the faces given
// their analytic forms first (the entry approximates nothing): one boss
// attribute with the hand-worked measures, handed out in an array.
TEST_F(BossRecognitionTest, ClassifiedFacesOfTheCylinderBossGiveOneBoss)
{
    const brplate::Built z = Make({true, false, 0});
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
        ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 10.0 * m_adTol[2], pzFace, 1, 0, nullptr));
    std::vector<AX_ELEMENT*> vFace = {z.zBoss.pzWall};
    const double adPoint[3] = {1, 1, 0}, adDir[3] = {0, 0, 1};
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_CheckAllBossInClassifiedFacesByAxis(1, vFace.data(), Volume(), adPoint, adDir, 0.2, 1.0, 0.1,
                                                        10.0, 1, 1, &n, &apz));
    ASSERT_EQ(1, n);
    ASSERT_NE(nullptr, apz);
    const BossRecord r = ReadBoss(apz[0]);
    void* pv = apz;
    ax_free(&pv);
    EXPECT_NEAR(1.0, r.dHeight, 1e-6);
    EXPECT_NEAR(1.0, r.dRootDiameter, 1e-6);
    EXPECT_NEAR(1.0, r.dTopDiameter, 1e-6);
    EXPECT_NEAR(0.0, r.dHoleDepth, 1e-12);
    EXPECT_NEAR(1.4, r.adTopPoint[2], 1e-6);
    EXPECT_EQ(1, BossCount());
}

// Approximation mode 2 gives the faces their surface data back; mode 1
// keeps the analytic forms it wrote (the boss wall becomes a cylinder).
TEST_F(BossRecognitionTest, GuardedModeGivesSurfacesBackAndModeOneKeepsThem)
{
    const brplate::Built z = Make({true, false, 0});
    const auto vBefore = Surfaces();
    NF_SURFACE* pzWall = nullptr;
    int iType = -1;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.zBoss.pzWall, &pzWall));
    ASSERT_EQ(0, ac_GetNbfType(pzWall, &iType));
    ASSERT_NE(2, iType);
    EXPECT_EQ(0, sp_CheckAllBossInVolume(Volume(), 0.1, 10.0, 0.2, 1.0, 0.01, 0, 2));
    EXPECT_EQ(vBefore, Surfaces());
    EXPECT_EQ(0, sp_CheckAllBossInVolume(Volume(), 0.1, 10.0, 0.2, 1.0, 0.01, 0, 1));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.zBoss.pzWall, &pzWall));
    ASSERT_EQ(0, ac_GetNbfType(pzWall, &iType));
    EXPECT_EQ(2, iType);
}

int AskToStop()
{
    return 1;
}

// A user who asks to stop ends the volume check with 99 before any group
// is checked; the guarded mode still gives every face its surface back,
// and the caller's callback and a clear status come back afterwards.
TEST_F(BossRecognitionTest, AnInterruptEndsTheCheckWithTheSurfacesGivenBack)
{
    Make();
    const auto vBefore = Surfaces();
    const AX_INTERRUPT_CALLBACK pfSaved = ax_SetInterruptCallback(AskToStop);
    const int iRc = sp_CheckAllBossInVolume(Volume(), 0.1, 10.0, 0.2, 1.0, 0.01, 0, 2);
    ax_SetInterruptCallback(pfSaved);
    EXPECT_EQ(AX_INTERRUPT_ABORTED, ax_GetInterruptStatus());
    ax_SetInterruptStatus(0);
    EXPECT_EQ(99, iRc);
    EXPECT_EQ(vBefore, Surfaces());
    EXPECT_EQ(0, BossCount());
}

// The user's callback asks to stop once the body polled has two bosses.
AX_ELEMENT* s_pzPolledBody = nullptr;
int StopAfterTwoBosses()
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (sp_GetAllBossAttrInBody(s_pzPolledBody, &n, &apz) != 0)
        n = 0;
    void* pv = apz;
    ax_free(&pv);
    return n >= 2 ? 1 : 0;
}

// Asked to stop once two of five filleted bosses are recorded, the check
// answers 99 at the third axis group, the two bosses recorded before stay
// and every face's surface is given back.
TEST_F(BossRecognitionTest, AnInterruptKeepsTheBossesMadeBefore)
{
    m_pzBody = NewBody();
    ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody).Build(5, nullptr));
    const auto vBefore = Surfaces();
    s_pzPolledBody = Body();
    const AX_INTERRUPT_CALLBACK pfSaved = ax_SetInterruptCallback(StopAfterTwoBosses);
    const int iRc = sp_CheckAllBossInVolume(Volume(), 0.1, 10.0, 0.2, 1.0, 0.01, 0, 2);
    ax_SetInterruptCallback(pfSaved);
    ax_SetInterruptStatus(0);
    EXPECT_EQ(99, iRc);
    EXPECT_EQ(2, BossCount());
    EXPECT_EQ(vBefore, Surfaces());
}

// The taper that the boss and its steps record is |atan(dr / dh)| of a
// wall's profile from (h0, r0) to (h1, r1): a profile without axial extent
// must not divide zero by zero. The profiles are set on a group built from
// the cylinder boss's wall.
TEST_F(BossRecognitionTest, TaperIsTheAbsoluteSlopeAngleForEveryProfile)
{
    const brplate::Built z = Make({true, false, 0});
    st_SideFaceGroup g(m_adTol[1], m_adTol[1], z.zBoss.pzWall, BossAxis(m_d.adBossCentre));
    EXPECT_NEAR(0.0, g.CalcTaperAngle(), 1e-6);
    const struct {
        const char* acName;
        double h0, r0, h1, r1, dTaper;
    } aCase[] = {
        {"cylinder", 0.4, 0.5, 1.4, 0.5, 0.0},
        {"narrowing cone", 0.0, 0.6, 1.0, 0.5, std::atan(0.1)},
        {"widening cone", 0.0, 0.5, 1.0, 0.6, std::atan(0.1)},
        {"walked downwards", 1.0, 0.5, 0.0, 0.6, std::atan(0.1)},
        {"45 degree chamfer", 2.0, 1.0, 2.5, 0.5, 0.25 * M_PI},
        {"flat ring", 1.0, 0.3, 1.0, 0.6, 0.5 * M_PI},
        {"a point", 1.0, 0.5, 1.0, 0.5, 0.0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        g.m_dBottom = c.h0;
        g.m_dBottomRadius = c.r0;
        g.m_dTop = c.h1;
        g.m_dTopRadius = c.r1;
        const double d = g.CalcTaperAngle();
        ASSERT_FALSE(std::isnan(d));
        EXPECT_NEAR(c.dTaper, d, 1e-12);
    }
}

TEST_F(BossRecognitionTest, FaceSetsShareAFaceOnlyWhenOneIsInBoth)
{
    const brplate::Built z = Make();
    const st_FaceSet zBoss = {z.zBoss.pzWall, z.zBoss.pzTop};
    const struct {
        const char* acName;
        st_FaceSet zOther;
        bool bCommon;
    } aCase[] = {
        {"empty", {}, false},
        {"the plate", {z.zPlate.pzTop, z.zPlate.pzBottom}, false},
        {"the top among others", {z.zPlate.pzTop, z.zBoss.pzTop, z.zStep.pzTop}, true},
        {"itself", zBoss, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bCommon, st_HasCommonFace(zBoss, c.zOther));
        EXPECT_EQ(c.bCommon, st_HasCommonFace(c.zOther, zBoss));
    }
}

// A boss attribute written by the recognition's writers reads back through
// the boss readers: the boss faces then the hole faces attached, the
// measures, and the face lists, an empty list left unwritten.
TEST_F(BossRecognitionTest, WrittenBossAttributeReadsBack)
{
    const brplate::Built z = Make();
    const brplate::SteppedBoss& s = z.zStep;
    const st_FaceSet zBoss = {s.pzLowerWall, s.pzStep, s.pzUpperWall, s.pzTop};
    const st_FaceSet zHole = {s.pzHoleWall, s.pzHoleFloor};
    st_MeasuredParams M;
    M.m_dHeight = 1.2;
    M.m_dRootDiameter = 1.2;
    M.m_dTopAreaHalfWidth = 0.2;
    M.m_dTaperAngle = 0.0;
    M.m_dHoleDepth = 0.4;
    M.m_dHoleRootDiameter = 0.4;
    const double adOrigin[3] = {5.0, 1.0, 0.0}, adDir[3] = {0.0, 0.0, 1.0};
    for (int k = 0; k < 3; ++k) {
        M.m_adAxisOrigin[k] = adOrigin[k];
        M.m_adAxisDirection[k] = adDir[k];
    }
    AX_ELEMENT* pzAttr = st_CreateBossAttribute(Volume(), zBoss, zHole, M);
    ASSERT_NE(nullptr, pzAttr);
    st_AddFaceSetToAttribute(pzAttr, SP_KEY_BOSS_TOP_FACES, {s.pzTop});
    st_AddFaceSetToAttribute(pzAttr, SP_KEY_BOSS_HOLE_FACES, zHole);
    st_AddFaceSetToAttribute(pzAttr, SP_KEY_BOSS_TIP_FRINGE_FACES, {});

    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    AX_ELEMENT* pzVolume = nullptr;
    double dHeight = 0, dRoot = 0, dHalf = 0, dTaper = -1, dDepth = 0, dHoleRoot = 0, adO[3] = {}, adD[3] = {};
    ASSERT_EQ(0, sp_GetInfoBossAttr2(pzAttr, &nFace, &apzFace, &pzVolume, &dHeight, &dRoot, &dHalf, &dTaper, &dDepth,
                                     &dHoleRoot, adO, adD));
    std::vector<AX_ELEMENT*> vExpected(zBoss.begin(), zBoss.end());
    vExpected.insert(vExpected.end(), zHole.begin(), zHole.end());
    EXPECT_EQ(vExpected, std::vector<AX_ELEMENT*>(apzFace, apzFace + nFace));
    void* pv = apzFace;
    ax_free(&pv);
    EXPECT_EQ(Volume(), pzVolume);
    EXPECT_DOUBLE_EQ(1.2, dHeight);
    EXPECT_DOUBLE_EQ(1.2, dRoot);
    EXPECT_DOUBLE_EQ(0.2, dHalf);
    EXPECT_DOUBLE_EQ(0.0, dTaper);
    EXPECT_DOUBLE_EQ(0.4, dDepth);
    EXPECT_DOUBLE_EQ(0.4, dHoleRoot);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(adOrigin[k], adO[k]);
        EXPECT_DOUBLE_EQ(adDir[k], adD[k]);
    }

    const struct {
        const char* acName;
        int (*pfRead)(AX_ELEMENT*, int*, AX_ELEMENT***);
        std::vector<AX_ELEMENT*> vFace;
    } aList[] = {
        {"top faces", sp_GetBossTopFaces, {s.pzTop}},
        {"hole faces", sp_GetBossHoleFaces, std::vector<AX_ELEMENT*>(zHole.begin(), zHole.end())},
        {"tip fringe faces", sp_GetBossTipFringeFaces, {}},
    };
    for (const auto& c : aList) {
        SCOPED_TRACE(c.acName);
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, c.pfRead(pzAttr, &n, &apz));
        EXPECT_EQ(c.vFace, std::vector<AX_ELEMENT*>(apz, apz + n));
        void* pvList = apz;
        ax_free(&pvList);
    }
    EXPECT_EQ(1, BossCount());
}

// An accepted stepped boss written with its steps: the boss's face lists,
// top diameter and top point on the axis, and one step attribute per step,
// root first, each with its faces and hand-set measures, the taper taken
// from its first wall and the hole values 0.
TEST_F(BossRecognitionTest, WrittenBossWithStepsReadsBack)
{
    const brplate::Built z = Make();
    const brplate::SteppedBoss& s = z.zStep;
    const st_AxisData zAxis = BossAxis(m_d.adStepCentre);
    st_BossCandidate c;
    c.zBoss = {s.pzLowerWall, s.pzStep, s.pzUpperWall, s.pzTop};
    c.zTop = {s.pzTop};
    c.zHole = {s.pzHoleWall, s.pzHoleFloor};
    st_MeasuredParams& M = c.zParams;
    M.m_dHeight = 1.2;
    M.m_dRootDiameter = 1.2;
    M.m_dTopDiameter = 0.8;
    M.m_dTopAreaHalfWidth = 0.2;
    M.m_dHoleDepth = 0.4;
    M.m_dHoleRootDiameter = 0.4;
    M.m_dTopCoord = 1.6;
    for (int k = 0; k < 3; ++k) {
        M.m_adAxisOrigin[k] = zAxis.m_adOrigin[k];
        M.m_adAxisDirection[k] = zAxis.m_adDirection[k];
    }
    const struct {
        AX_ELEMENT *pzWall, *pzTop;
        double dRoot, dTop, dRadius;
    } aStep[] = {{s.pzLowerWall, s.pzStep, 0.4, 1.0, 0.6}, {s.pzUpperWall, s.pzTop, 1.0, 1.6, 0.4}};
    for (const auto& a : aStep) {
        st_OuterStepInfo zStep(st_SideFaceGroup(m_adTol[1], m_adTol[1], a.pzWall, zAxis));
        zStep.m_zTopFaces = {a.pzTop};
        zStep.m_zStepFaces.insert(a.pzTop);
        zStep.m_dRootCoord = a.dRoot;
        zStep.m_dTopCoord = a.dTop;
        zStep.m_dRootRadius = zStep.m_dTopRadius = a.dRadius;
        c.vStep.push_back(zStep);
    }
    std::vector<AX_ELEMENT*> vMade;
    st_WriteBossAttributes(Volume(), c, &vMade);
    ASSERT_EQ(1u, vMade.size());
    EXPECT_EQ(1, BossCount());

    double dTopDiameter = 0, adTop[3] = {};
    EXPECT_EQ(0, sp_GetBossTopDiameter(vMade[0], &dTopDiameter));
    EXPECT_NEAR(0.8, dTopDiameter, 1e-12);
    EXPECT_EQ(0, sp_GetBossTopPointOnAxis(vMade[0], adTop));
    const double adTopExpected[3] = {5.0, 1.0, 1.6};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(adTopExpected[k], adTop[k], 1e-9);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetBossStepAttr(vMade[0], &n, &apz));
    const std::vector<AX_ELEMENT*> vStep(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    ASSERT_EQ(2u, vStep.size());
    for (size_t k = 0; k < vStep.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& a = aStep[k];
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        double dHeight = -1, dRoot = -1, dHalf = -1, dTaper = -1, dDepth = -1, dHoleRoot = -1;
        double adO[3] = {}, adD[3] = {}, adStepTop[3] = {}, dStepTopDiameter = -1;
        ASSERT_EQ(0, sp_GetInfoBossAttr2(vStep[k], &nFace, &apzFace, nullptr, &dHeight, &dRoot, &dHalf, &dTaper,
                                         &dDepth, &dHoleRoot, adO, adD));
        EXPECT_EQ((st_FaceSet{a.pzWall, a.pzTop}), st_FaceSet(apzFace, apzFace + nFace));
        pv = apzFace;
        ax_free(&pv);
        EXPECT_NEAR(0.6, dHeight, 1e-12);
        EXPECT_NEAR(2.0 * a.dRadius, dRoot, 1e-12);
        EXPECT_NEAR(a.dRadius, dHalf, 1e-12);
        EXPECT_NEAR(0.0, dTaper, 1e-3);
        EXPECT_EQ(0.0, dDepth);
        EXPECT_EQ(0.0, dHoleRoot);
        EXPECT_EQ(0, sp_GetBossTopDiameter(vStep[k], &dStepTopDiameter));
        EXPECT_NEAR(2.0 * a.dRadius, dStepTopDiameter, 1e-12);
        EXPECT_EQ(0, sp_GetBossTopPointOnAxis(vStep[k], adStepTop));
        EXPECT_NEAR(a.dTop, adStepTop[2], 1e-9);
        int nTop = 0;
        AX_ELEMENT** apzTop = nullptr;
        ASSERT_EQ(0, sp_GetBossTopFaces(vStep[k], &nTop, &apzTop));
        EXPECT_EQ(std::vector<AX_ELEMENT*>{a.pzTop}, std::vector<AX_ELEMENT*>(apzTop, apzTop + nTop));
        pv = apzTop;
        ax_free(&pv);
    }
}

TEST_F(BossRecognitionTest, ABossAttributeNeedsAVolumeAndFaces)
{
    const brplate::Built z = Make();
    const st_MeasuredParams M;
    EXPECT_THROW(st_CreateBossAttribute(nullptr, {z.zBoss.pzWall}, {}, M), KxuException);
    EXPECT_THROW(st_CreateBossAttribute(Volume(), {}, {}, M), KxuException);
    EXPECT_THROW(st_AddFaceSetToAttribute(nullptr, SP_KEY_BOSS_TOP_FACES, {z.zBoss.pzTop}), KxuException);
    EXPECT_EQ(0, BossCount());
}

// The face of an edge use stands above the edge along the axis: the wall
// of the cylinder boss above its root circle, below its top circle.
TEST_F(BossRecognitionTest, BottomEdgeIsWhereTheBossFaceStandsAboveTheEdge)
{
    const brplate::Built z = Make();
    const brplate::CylinderBoss& b = z.zBoss;
    AX_ELEMENT* pzTopCircle = CommonEdge(b.pzWall, b.pzTop);
    ASSERT_NE(nullptr, pzTopCircle);
    const double adUp[3] = {0, 0, 1}, adDown[3] = {0, 0, -1};
    const struct {
        const char* acName;
        AX_ELEMENT* pzEdge;
        AX_ELEMENT* pzFace;
        const double* adAxis;
        bool bBottom;
    } aCase[] = {
        {"wall over its root", b.pzRoot, b.pzWall, adUp, true},
        {"wall under its root, axis turned", b.pzRoot, b.pzWall, adDown, false},
        {"wall under its top circle", pzTopCircle, b.pzWall, adUp, false},
        {"wall over its top circle, axis turned", pzTopCircle, b.pzWall, adDown, true},
        {"plate top facing up", b.pzRoot, z.zPlate.pzTop, adUp, true},
        {"top face facing up", pzTopCircle, b.pzTop, adUp, true},
        {"top face against the turned axis", pzTopCircle, b.pzTop, adDown, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzUse = UseIn(c.pzEdge, c.pzFace);
        ASSERT_NE(nullptr, pzUse);
        EXPECT_EQ(c.bBottom, st_IsBottomEdgeOfBoss(m_adTol, 1.0, pzUse, c.adAxis));
    }
    EXPECT_FALSE(st_IsBottomEdgeOfBoss(m_adTol, 1.0, nullptr, adUp));
}

// Of the planes facing along the axis with an edge near it, the highest:
// the cylinder boss's top over the plate's top, which meets the axis's
// neighbourhood only at the boss's root.
TEST_F(BossRecognitionTest, HighestPlaneAroundTheAxisIsTheBossTop)
{
    const brplate::Built z = Make();
    const st_AxisData zAxis = BossAxis(m_d.adBossCentre);
    const double dLimit = m_d.dBossRadius + 0.01;
    const st_IsNearEdgeFromAxis zNear(m_adTol, dLimit, zAxis);
    const double adUp[3] = {0, 0, 1};
    const double dInf = std::numeric_limits<double>::infinity();
    const struct {
        const char* acName;
        st_FaceSet zFaces;
        int iSense;
        st_FaceSet zHighest;
        double dHeight;
    } aCase[] = {
        {"boss top over plate top", {z.zPlate.pzTop, z.zBoss.pzTop, z.vRib[0].pzTop}, 1, {z.zBoss.pzTop}, 1.4},
        {"plate top alone", {z.zPlate.pzTop, z.vRib[0].pzTop}, 1, {z.zPlate.pzTop}, 0.4},
        {"a rib top is far from the axis", {z.vRib[0].pzTop}, 1, {}, -dInf},
        {"the wall is no plane", {z.zBoss.pzWall}, 1, {}, -dInf},
        {"downwards only the plate bottom faces, far away", {z.zPlate.pzBottom, z.zBoss.pzTop}, -1, {}, -dInf},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        st_FaceSet zOut = {z.zStep.pzTop};
        const double h = st_CollectHeighestVerticalPlaneAroundAxis(m_adTol, 0.01, 1.0, adUp, c.iSense, zNear,
                                                                   c.zFaces, &zOut);
        EXPECT_EQ(c.zHighest, zOut);
        if (std::isinf(c.dHeight))
            EXPECT_EQ(c.dHeight, h);
        else
            EXPECT_NEAR(c.dHeight, h, 1e-6);
    }
    EXPECT_TRUE(st_IsFaceEdgeAroundAxis(z.zPlate.pzTop, zNear));
    EXPECT_FALSE(st_IsFaceEdgeAroundAxis(z.zPlate.pzBottom, zNear));
    EXPECT_FALSE(st_IsFaceEdgeAroundAxis(z.zStep.pzTop, zNear));
}

} // namespace


namespace {

// Sets the two root settings of the boss check for a scope.
class RootSettingScope {
public:
    RootSettingScope(int iHighest, int iLowestFlag) : m_iHighest(sp_GetBossRibFlag2()), m_iLowest(sp_GetBossRibFlag4())
    {
        EXPECT_EQ(0, sp_SetBossRibFlag2(iHighest));
        EXPECT_EQ(0, sp_SetBossRibFlag4(iLowestFlag));
    }
    ~RootSettingScope()
    {
        sp_SetBossRibFlag2(m_iHighest);
        sp_SetBossRibFlag4(m_iLowest);
    }
    RootSettingScope(const RootSettingScope&) = delete;
    RootSettingScope& operator=(const RootSettingScope&) = delete;

private:
    int m_iHighest, m_iLowest;
};

// A boss standing on a rod's wall (RadialRodTestSupport.h): its root is the
// saddle where the two cylinders meet, so the rod's normal leans away from
// the boss's axis at the saddle's lowest points and lies across it only at
// its highest. Every root setting takes it, with the boss's diameter and its
// axis along -x: one boss of its wall and top, no failure. By default its
// height runs from the saddle's lowest point, sqrt(R^2 - r^2) from the
// rod's axis, to the top at x = -5, as on a plate from the foot.
TEST_F(BossRecognitionTest, ABossOnACurvedWallIsTakenByEveryRootSetting)
{
    struct Case {
        const char* acName;
        int iHighest, iLowestFlag;
        bool bLowest;
    };
    const Case aCase[] = {
        {"lowest root", 0, 0, true}, {"highest root", 1, 0, false}, {"wall group's end", 0, 1, false}};
    for (double r : {0.3, 0.6, 1.2}) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + " r " + std::to_string(r));
            m_pzBody = NewBody();
            ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
            axtest::BrepBodyBuilder b(m_pzBody);
            radialrod::Size s;
            s.r = r;
            s.H = 3.0;
            s.zc = 1.5;
            s.bBoss = true;
            s.dEnd = 5.0;
            s.iOrder = 4;
            s.nStep = 16;
            const radialrod::Rod z = radialrod::AddRod(b, s);
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
            RootSettingScope zRoot(c.iHighest, c.iLowestFlag);
            QrvErrorLogScope zLog;
            EXPECT_EQ(0, sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 10.0));
            EXPECT_EQ(0, QrvErrorLogScope::Count());
            const std::vector<AX_ELEMENT*> vBoss = Bosses();
            ASSERT_EQ(1u, vBoss.size());
            const BossRecord zRecord = ReadBoss(vBoss[0]);
            EXPECT_EQ(2, zRecord.nFace);
            EXPECT_NEAR(2 * r, zRecord.dRootDiameter, 1e-6);
            EXPECT_NEAR(-1.0, zRecord.adDir[0], 1e-9);
            if (c.bLowest) {
                EXPECT_NEAR(5.0 - std::sqrt(16.0 - r * r), zRecord.dHeight, 1e-6);
                EXPECT_NEAR(2 * r, zRecord.dTopDiameter, 1e-6);
                EXPECT_NEAR(-5.0, zRecord.adTopPoint[0], 1e-6);
                EXPECT_NEAR(0.0, zRecord.adTopPoint[1], 1e-6);
                EXPECT_NEAR(1.5, zRecord.adTopPoint[2], 1e-6);
            }
            for (AX_ELEMENT* pzFace : z.Faces()) {
                int nFound = 0;
                AX_ELEMENT** apzFound = nullptr;
                EXPECT_EQ(0, sp_GetRelatedBossAttr(pzFace, &nFound, &apzFound));
                const bool bBossFace = pzFace == z.pzFeatureWall || pzFace == z.pzFeatureEnd;
                EXPECT_EQ(bBossFace ? 1 : 0, nFound);
                if (bBossFace && nFound == 1) {
                    EXPECT_EQ(vBoss[0], apzFound[0]);
                }
                void* pvFound = apzFound;
                ax_free(&pvFound);
            }
        }
    }
}

// With the default settings, bosses on rods of other radii are taken from
// the saddle's lowest point, and a blind hole drilled radially into a rod
// or a cone, or a plain rod or cone, is no boss. A radial boss on a cone's
// side (square to the cone's axis, so leaning with the side off its normal),
// whose base nowhere lies across its axis, is taken from its highest root.
TEST_F(BossRecognitionTest, OnRodsOfOtherRadiiABossIsTakenAndARadialHoleIsNot)
{
    struct Case {
        double R, r;
        bool bBoss;
        double dEnd;
        double R1 = -1.0; // a cone's radius at the top
    };
    const Case aCase[] = {{2.0, 1.2, true, 3.5},  {8.0, 0.6, true, 9.5},       {2.0, 1.2, false, 1.0},
                          {4.0, 0.6, false, 3.0}, {8.0, 0.6, false, 7.0},      {4.0, 0.6, true, 5.0, 3.0},
                          {3.0, 0.6, true, 5.0, 4.0}, {4.0, 0.6, false, 2.5, 3.0}, {4.0, 0.0, false, 0.0},
                          {4.0, 0.0, false, 0.0, 3.0}, {3.0, 0.0, false, 0.0, 4.0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::string(c.r == 0.0 ? "plain" : c.bBoss ? "boss" : "hole") + " R " + std::to_string(c.R) +
                     " R1 " + std::to_string(c.R1) + " r " + std::to_string(c.r));
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        radialrod::Size s;
        s.R = c.R;
        s.r = c.r;
        s.H = 3.0;
        s.zc = 1.5;
        s.bBoss = c.bBoss;
        s.dEnd = c.dEnd;
        s.iOrder = 4;
        s.nStep = 16;
        s.R1 = c.R1;
        radialrod::AddRod(b, s);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const bool bCone = c.R1 > 0.0;
        RootSettingScope zRoot(bCone && c.bBoss ? 1 : 0, 0);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 10.0));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<AX_ELEMENT*> vBoss = Bosses();
        ASSERT_EQ(c.bBoss ? 1u : 0u, vBoss.size());
        if (!c.bBoss)
            continue;
        const BossRecord zRecord = ReadBoss(vBoss[0]);
        EXPECT_EQ(2, zRecord.nFace);
        EXPECT_NEAR(2 * c.r, zRecord.dRootDiameter, 1e-6);
        EXPECT_NEAR(-1.0, zRecord.adDir[0], 1e-9);
        if (!bCone) {
            EXPECT_NEAR(c.dEnd - std::sqrt(c.R * c.R - c.r * c.r), zRecord.dHeight, 1e-6);
        }
    }
}

} // namespace

namespace {

// The deepest point of the foot along the feature's axis, as the
// feature-frame x nearest the rod's axis: finely sampled, then refined
// between the neighbours of the best sample.
double DeepestFootX(const radialrod::Size& s)
{
    const radialrod::Turn t(s);
    const auto X = [&](double a) {
        return radialrod::WallCrossing(s, t, s.r * std::cos(a), s.zc + s.r * std::sin(a));
    };
    const int n = 720;
    int iBest = 0;
    for (int i = 1; i < n; ++i)
        if (X(2.0 * M_PI * i / n) > X(2.0 * M_PI * iBest / n))
            iBest = i;
    double lo = 2.0 * M_PI * (iBest - 1) / n, hi = 2.0 * M_PI * (iBest + 1) / n;
    for (int i = 0; i < 100; ++i) {
        const double m1 = lo + (hi - lo) / 3.0, m2 = hi - (hi - lo) / 3.0;
        (X(m1) < X(m2) ? lo : hi) = X(m1) < X(m2) ? m1 : m2;
    }
    return X(0.5 * (lo + hi));
}

// A boss standing along the normal of a cone's side (narrowing or widening
// upwards, the side leaning 18.4 degrees) meets it in a saddle: the cone's
// normal lies along the boss's axis on the side's line through the boss's
// centre and leans away at the saddle's lowest points. The default settings
// take it: one boss of its wall and top, no failure, its axis along the
// normal, its height from the saddle's lowest point to the top, its top
// centre on the axis. A boss leaning 18.4 degrees off its base's normal (on
// a rod, or square to the cone's axis) has its base across the axis nowhere
// and a hole along the cone's normal is no boss: neither is taken.
TEST_F(BossRecognitionTest, ABossAlongAConesNormalIsTakenByTheDefaultSettings)
{
    struct Case {
        const char* acName;
        double R1;  // below 0 a rod
        double r;
        bool bBoss, bAlongNormal;
        double dLean;
        bool bTaken;
    };
    const double dSide = std::atan(1.0 / 3.0);
    const Case aCase[] = {
        {"narrowing cone, r 0.3", 3.0, 0.3, true, true, 0.0, true},
        {"narrowing cone, r 0.6", 3.0, 0.6, true, true, 0.0, true},
        {"narrowing cone, r 1.2", 3.0, 1.2, true, true, 0.0, true},
        {"widening cone, r 0.3", 5.0, 0.3, true, true, 0.0, true},
        {"widening cone, r 0.6", 5.0, 0.6, true, true, 0.0, true},
        {"widening cone, r 1.2", 5.0, 1.2, true, true, 0.0, true},
        {"boss square to a narrowing cone's axis", 3.0, 0.6, true, false, 0.0, false},
        {"boss square to a widening cone's axis", 5.0, 0.6, true, false, 0.0, false},
        {"boss leaning up on a rod", -1.0, 0.6, true, false, dSide, false},
        {"boss leaning down on a rod", -1.0, 0.6, true, false, -dSide, false},
        {"hole along a narrowing cone's normal", 3.0, 0.6, false, true, 0.0, false},
        {"hole along a widening cone's normal", 5.0, 0.6, false, true, 0.0, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        radialrod::Size s;
        s.R = 4.0;
        s.R1 = c.R1;
        s.r = c.r;
        s.H = 3.0;
        s.zc = 1.5;
        s.bBoss = c.bBoss;
        s.dEnd = c.bBoss ? 5.5 : 3.0;
        s.iOrder = 4;
        s.nStep = 32;
        s.bAlongNormal = c.bAlongNormal;
        s.dLean = c.dLean;
        const radialrod::Rod z = radialrod::AddRod(b, s);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_CheckAllBossInBody(Body(), 0.2, 1.0, 0.1, 10.0));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<AX_ELEMENT*> vBoss = Bosses();
        ASSERT_EQ(c.bTaken ? 1u : 0u, vBoss.size());
        if (!c.bTaken)
            continue;
        const BossRecord zRecord = ReadBoss(vBoss[0]);
        EXPECT_EQ(2, zRecord.nFace);
        const double k = (c.R1 - s.R) / s.H, w = std::sqrt(1.0 + k * k);
        const radialrod::P3 n = {-1.0 / w, 0.0, -k / w};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(n[i], zRecord.adDir[i], 1e-9);
        const radialrod::P3 p = radialrod::Turn(s).Point({-s.dEnd, 0.0, s.zc});
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(p[i], zRecord.adTopPoint[i], 1e-6);
        // The foot is a cubic through 32 points of the saddle, off it by
        // up to about 2e-5 between them.
        EXPECT_NEAR(s.dEnd + DeepestFootX(s), zRecord.dHeight, 5e-5);
        EXPECT_NEAR(2 * c.r, zRecord.dRootDiameter, 1e-4);
        EXPECT_NEAR(2 * c.r, zRecord.dTopDiameter, 1e-6);
        for (AX_ELEMENT* pzFace : z.Faces()) {
            int nFound = 0;
            AX_ELEMENT** apzFound = nullptr;
            EXPECT_EQ(0, sp_GetRelatedBossAttr(pzFace, &nFound, &apzFound));
            EXPECT_EQ(pzFace == z.pzFeatureWall || pzFace == z.pzFeatureEnd ? 1 : 0, nFound);
            void* pvFound = apzFound;
            ax_free(&pvFound);
        }
    }
}

} // namespace
