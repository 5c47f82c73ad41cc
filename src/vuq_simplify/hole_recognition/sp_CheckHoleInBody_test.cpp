// Round-hole recognition of whole bodies built with the kernel's creators:
// through, blind and counterbored holes in a round plate, the drilled and
// the round-hole plates, a boss and a plain box. Each hole is checked
// against its hand-worked faces, diameters, axis ends and type, read back
// through the attribute readers; the settings filter and delete holes;
// touching holes are combined; the face order does not matter.
#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"

#include "vuq_simplify/hole_recognition/FilletedRimPlateTestSupport.h"
#include "vuq_simplify/hole_recognition/GeneralHoleBlockTestSupport.h"
#include "vuq_simplify/hole_recognition/RadialRodTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/hole_recognition/SteppedHoleBlockTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_GetAllGeneralThroughSlotAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/sp_CombineHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralThroughHoleAttr.h"
#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_recognition/st_HoleDepthAndRegions.h"
#include "vuq_simplify/hole_recognition/st_HoleTypeProperty.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/step_recognition/sp_CheckHoleInModel.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

const double ST_TOL = 0.01;
const double ST_MAX_DIAMETER = 10.0;

std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// What one hole attribute says.
struct Hole {
    AX_ELEMENT* pzHole = nullptr;
    std::set<AX_ELEMENT*> sFace;
    double adD[2] = {0, 0};
    double adT[6] = {0, 0, 0, 0, 0, 0};
    int iType = -1;
};

// Puts a setting back when the test ends.
template <class T>
class SettingScope {
public:
    SettingScope(T (*pfGet)(), int (*pfSet)(T), T value) : m_pfSet(pfSet), m_old(pfGet()) { EXPECT_EQ(0, pfSet(value)); }
    ~SettingScope() { m_pfSet(m_old); }
    SettingScope(const SettingScope&) = delete;
    SettingScope& operator=(const SettingScope&) = delete;

private:
    int (*m_pfSet)(T);
    T m_old;
};

class CheckHoleTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_iSearchMode = sp_GetHoleFaceAddition();
        ASSERT_EQ(0, sp_SetHoleFaceAddition(1));
    }
    void TearDown() override
    {
        sp_SetHoleFaceAddition(m_iSearchMode);
        axtest::BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    rhdisc::Disc MakeDisc(rhdisc::Kind eKind, double r, double d, double r2 = 0, bool bReverse = false)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        rhdisc::Disc z = rhdisc::AddDisc(b, Body(), eKind, r, d, r2, bReverse);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        return z;
    }
    std::vector<Hole> Holes() const
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllHoleAttrInBody(Body(), &n, &apz));
        std::vector<Hole> v;
        for (AX_ELEMENT* pzHole : st_Take(n, apz)) {
            Hole z;
            z.pzHole = pzHole;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            EXPECT_EQ(0, sp_GetInfoHoleAttr(pzHole, &nFace, &apzFace, z.adD, z.adT));
            for (AX_ELEMENT* pzFace : st_Take(nFace, apzFace)) {
                z.sFace.insert(pzFace);
                // Each face finds its one hole.
                AX_ELEMENT* pzFound = nullptr;
                EXPECT_EQ(0, sp_GetRelatedHoleAttr(pzFace, &pzFound));
                EXPECT_EQ(pzHole, pzFound);
            }
            st_GetHoleTypeProperty(pzHole, &z.iType);
            v.push_back(z);
        }
        return v;
    }
    int Check(int iOption = 1) { return sp_CheckHoleInBody(Body(), ST_TOL, ST_MAX_DIAMETER, iOption, 0); }

    _AX_BODY* m_pzBody = nullptr;
    int m_iSearchMode = 0;
};

// The axis ends lie on the z axis and span [zLow, zHigh].
void st_ExpectAxis(const Hole& z, double zLow, double zHigh)
{
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(0.0, z.adT[3 * k], 1e-6);
        EXPECT_NEAR(0.0, z.adT[3 * k + 1], 1e-6);
    }
    EXPECT_NEAR(zLow, std::min(z.adT[2], z.adT[5]), 1e-6);
    EXPECT_NEAR(zHigh, std::max(z.adT[2], z.adT[5]), 1e-6);
}

TEST_F(CheckHoleTest, EachHoleIsRecordedWithItsFacesDiametersAxisAndType)
{
    struct Case {
        const char* acName;
        rhdisc::Kind eKind;
        double r, d, r2;
        double dSmallest, dLargest;
        int iType;
        // The axis ends: the hole's whole length.
        double zLow, zHigh;
    };
    const Case acCase[] = {
        {"through hole", rhdisc::Kind::Through, 0.5, 0, 0, 1.0, 1.0, SP_HOLE_TYPE_THROUGH, 0.0, rhdisc::H},
        {"blind hole", rhdisc::Kind::Blind, 0.5, 1.0, 0, 1.0, 1.0, SP_HOLE_TYPE_BLIND, 1.0, rhdisc::H},
        {"counterbored hole", rhdisc::Kind::Counterbore, 0.8, 0.5, 0.4, 0.8, 1.6, SP_HOLE_TYPE_THROUGH, 0.0,
         rhdisc::H},
    };
    for (const Case& c : acCase) {
        for (bool bReverse : {false, true}) {
            SCOPED_TRACE(std::string(c.acName) + (bReverse ? ", faces walked backwards" : ""));
            const rhdisc::Disc zDisc = MakeDisc(c.eKind, c.r, c.d, c.r2, bReverse);
            ASSERT_EQ(0, Check());
            const std::vector<Hole> v = Holes();
            ASSERT_EQ(1u, v.size());
            EXPECT_EQ(std::set<AX_ELEMENT*>(zDisc.vHole.begin(), zDisc.vHole.end()), v[0].sFace);
            EXPECT_NEAR(c.dSmallest, v[0].adD[0], 1e-6);
            EXPECT_NEAR(c.dLargest, v[0].adD[1], 1e-6);
            EXPECT_EQ(c.iType, v[0].iType);
            st_ExpectAxis(v[0], c.zLow, c.zHigh);
        }
    }
}

TEST_F(CheckHoleTest, GrowingOneFaceAtATimeFindsTheSameHoles)
{
    // The one-at-a-time growth tells planes by their surface type, so the
    // surfaces are made analytic first.
    struct Case {
        const char* acName;
        rhdisc::Kind eKind;
        double r, d, r2;
        double dSmallest, dLargest;
        int iType;
    };
    const Case acCase[] = {
        {"through hole", rhdisc::Kind::Through, 0.5, 0, 0, 1.0, 1.0, SP_HOLE_TYPE_THROUGH},
        {"blind hole", rhdisc::Kind::Blind, 0.5, 1.0, 0, 1.0, 1.0, SP_HOLE_TYPE_BLIND},
        {"counterbored hole", rhdisc::Kind::Counterbore, 0.8, 0.5, 0.4, 0.8, 1.6, SP_HOLE_TYPE_THROUGH},
    };
    ASSERT_EQ(0, sp_SetHoleFaceAddition(0));
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc zDisc = MakeDisc(c.eKind, c.r, c.d, c.r2);
        ASSERT_EQ(0, sp_CheckHoleInBody(Body(), ST_TOL, ST_MAX_DIAMETER, 1));
        const std::vector<Hole> v = Holes();
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(std::set<AX_ELEMENT*>(zDisc.vHole.begin(), zDisc.vHole.end()), v[0].sFace);
        EXPECT_NEAR(c.dSmallest, v[0].adD[0], 1e-6);
        EXPECT_NEAR(c.dLargest, v[0].adD[1], 1e-6);
        EXPECT_EQ(c.iType, v[0].iType);
    }
}

TEST_F(CheckHoleTest, PlatesWithRoundHolesGiveOneThroughHoleEach)
{
    {
        SCOPED_TRACE("drilled plate");
        m_pzBody = NewBody();
        rmdrill::DrilledPlateBuilder zBuilder(m_pzBody);
        AX_ELEMENT* pzWall = zBuilder.Build(0.3);
        ASSERT_NE(nullptr, pzWall);
        ASSERT_EQ(0, Check());
        const std::vector<Hole> v = Holes();
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(std::set<AX_ELEMENT*>{pzWall}, v[0].sFace);
        EXPECT_NEAR(0.6, v[0].adD[0], 1e-6);
        EXPECT_NEAR(0.6, v[0].adD[1], 1e-6);
        EXPECT_EQ(SP_HOLE_TYPE_THROUGH, v[0].iType);
        st_ExpectAxis(v[0], 0.0, 1.0);
    }
    {
        SCOPED_TRACE("filleted plate with two round holes");
        m_pzBody = NewBody();
        rhplate::RoundHolePlateBuilder zBuilder(m_pzBody);
        std::vector<AX_ELEMENT*> vWall;
        ASSERT_TRUE(zBuilder.Build(2, &vWall));
        ASSERT_EQ(2u, vWall.size());
        ASSERT_EQ(0, Check());
        const std::vector<Hole> v = Holes();
        ASSERT_EQ(2u, v.size());
        std::set<AX_ELEMENT*> sSeen;
        for (const Hole& z : v) {
            ASSERT_EQ(1u, z.sFace.size());
            AX_ELEMENT* const pzWall = *z.sFace.begin();
            EXPECT_NE(vWall.end(), std::find(vWall.begin(), vWall.end(), pzWall));
            sSeen.insert(pzWall);
            EXPECT_NEAR(2 * rhplate::ST_RADIUS, z.adD[0], 1e-6);
            EXPECT_NEAR(2 * rhplate::ST_RADIUS, z.adD[1], 1e-6);
            EXPECT_EQ(SP_HOLE_TYPE_THROUGH, z.iType);
            EXPECT_NEAR(rhplate::ST_THICKNESS, std::fabs(z.adT[5] - z.adT[2]), 1e-6);
        }
        EXPECT_EQ(2u, sSeen.size());
        AX_ELEMENT* pzOnFillet = nullptr;
        EXPECT_EQ(0, sp_GetRelatedHoleAttr(zBuilder.Fillet(), &pzOnFillet));
        EXPECT_EQ(nullptr, pzOnFillet);
    }
}

TEST_F(CheckHoleTest, BossAndPlainBoxGiveNoHole)
{
    {
        SCOPED_TRACE("boss on a round plate");
        MakeDisc(rhdisc::Kind::Boss, 0.5, 1.0);
        ASSERT_EQ(0, Check());
        EXPECT_TRUE(Holes().empty());
    }
    {
        SCOPED_TRACE("plain box");
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        ASSERT_EQ(0, Check());
        EXPECT_TRUE(Holes().empty());
    }
}

TEST_F(CheckHoleTest, RunningTwiceRecordsNothingMore)
{
    const rhdisc::Disc zDisc = MakeDisc(rhdisc::Kind::Blind, 0.5, 1.0);
    ASSERT_EQ(0, Check());
    ASSERT_EQ(1u, Holes().size());
    const AX_ELEMENT* const pzFirst = Holes()[0].pzHole;
    ASSERT_EQ(0, Check());
    const std::vector<Hole> v = Holes();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(pzFirst, v[0].pzHole);
    // The per-face step answers that the face already belongs to a hole.
    int bIsHole = 0;
    EXPECT_EQ(0, st_CheckOneHole(zDisc.vHole[1], ST_TOL, ST_MAX_DIAMETER, true, &bIsHole));
    EXPECT_EQ(1, bIsHole);
    EXPECT_EQ(1u, Holes().size());
}

TEST_F(CheckHoleTest, TheTypeSettingKeepsOnlyHolesOfItsType)
{
    struct Case {
        const char* acName;
        rhdisc::Kind eKind;
        int iSetting;
        size_t nHoles;
    };
    const Case acCase[] = {
        {"through hole, all types", rhdisc::Kind::Through, 0, 1},
        {"through hole, through holes only", rhdisc::Kind::Through, 1, 1},
        {"through hole, blind holes only", rhdisc::Kind::Through, 2, 0},
        {"blind hole, through holes only", rhdisc::Kind::Blind, 1, 0},
        {"blind hole, blind holes only", rhdisc::Kind::Blind, 2, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const SettingScope<int> zScope(sp_GetHoleTypeToDetect, sp_SetHoleTypeToDetect, c.iSetting);
        MakeDisc(c.eKind, 0.5, 1.0);
        ASSERT_EQ(0, Check());
        EXPECT_EQ(c.nHoles, Holes().size());
    }
    // The per-face step with its filter on leaves nothing behind.
    const SettingScope<int> zScope(sp_GetHoleTypeToDetect, sp_SetHoleTypeToDetect, 1);
    const rhdisc::Disc zDisc = MakeDisc(rhdisc::Kind::Blind, 0.5, 1.0);
    int bIsHole = 1;
    EXPECT_EQ(0, st_CheckOneHole(zDisc.vHole[0], ST_TOL, ST_MAX_DIAMETER, true, &bIsHole));
    EXPECT_EQ(0, bIsHole);
    EXPECT_TRUE(Holes().empty());
}

TEST_F(CheckHoleTest, HolesBelowTheSmallestDiameterAreDeleted)
{
    // Diameter 1; model tolerance 0 is 0.01.
    struct Case {
        double dMinimum;
        size_t nHoles;
    };
    const Case acCase[] = {{0.0, 1}, {0.9, 1}, {1.0 + 0.01, 1}, {1.02, 0}, {1.5, 0}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.dMinimum);
        const SettingScope<double> zScope(sp_GetHoleCheckValue, sp_SetHoleCheckValue, c.dMinimum);
        MakeDisc(rhdisc::Kind::Through, 0.5, 0);
        ASSERT_EQ(0, Check());
        EXPECT_EQ(c.nHoles, Holes().size());
    }
}

TEST_F(CheckHoleTest, TouchingHolesAreCombinedOnTheirAxisOrAnyAxis)
{
    // A hole already recorded on the floor of a blind hole, with an axis
    // off the wall's: the wall's hole touches it across the floor's edge.
    struct Case {
        const char* acName;
        int iOption;
        double dOffset;
        size_t nHoles;
    };
    const Case acCase[] = {
        {"any axis", 1, 0.5, 1},
        {"same axis only, axes apart", 0, 0.5, 2},
        {"same axis only, one axis", 0, 0.0, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc zDisc = MakeDisc(rhdisc::Kind::Blind, 0.5, 1.0);
        const double adD[2] = {0.2, 0.3};
        const double adT[6] = {c.dOffset, 0, 1.0, c.dOffset, 0, 0.5};
        AX_ELEMENT* pzFloor = nullptr;
        ASSERT_EQ(0, sp_CreateHoleAttr(1, &zDisc.vHole[1], adD, adT, &pzFloor));
        ASSERT_EQ(0, st_SetHoleTypeProperty(pzFloor, SP_HOLE_TYPE_BLIND));
        ASSERT_EQ(0, Check(c.iOption));
        const std::vector<Hole> v = Holes();
        ASSERT_EQ(c.nHoles, v.size());
        if (c.nHoles != 1)
            continue;
        EXPECT_EQ(std::set<AX_ELEMENT*>(zDisc.vHole.begin(), zDisc.vHole.end()), v[0].sFace);
        EXPECT_NEAR(0.2, v[0].adD[0], 1e-9);
        EXPECT_NEAR(1.0, v[0].adD[1], 1e-6);
    }
}

TEST_F(CheckHoleTest, CombinedTypeFollowsBothHoles)
{
    struct Case {
        int iA, iB, iCombined;
    };
    const Case acCase[] = {
        {SP_HOLE_TYPE_THROUGH, SP_HOLE_TYPE_THROUGH, SP_HOLE_TYPE_THROUGH},
        {SP_HOLE_TYPE_THROUGH, SP_HOLE_TYPE_BLIND, SP_HOLE_TYPE_BLIND},
        {SP_HOLE_TYPE_THROUGH, SP_HOLE_TYPE_OTHER, SP_HOLE_TYPE_OTHER},
        {SP_HOLE_TYPE_BLIND, SP_HOLE_TYPE_BLIND, SP_HOLE_TYPE_BLIND},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(std::to_string(c.iA) + " with " + std::to_string(c.iB));
        const rhdisc::Disc zDisc = MakeDisc(rhdisc::Kind::Counterbore, 0.8, 0.5, 0.4);
        const double adDa[2] = {1.6, 1.6}, adDb[2] = {0.8, 0.8};
        const double adTa[6] = {0, 0, 2, 0, 0, 1.5}, adTb[6] = {0, 0, 1.5, 0, 0, 0};
        AX_ELEMENT *pzA = nullptr, *pzB = nullptr, *pzNew = nullptr;
        ASSERT_EQ(0, sp_CreateHoleAttr(2, zDisc.vHole.data(), adDa, adTa, &pzA));
        ASSERT_EQ(0, sp_CreateHoleAttr(2, zDisc.vHole.data() + 1, adDb, adTb, &pzB));
        ASSERT_EQ(0, st_SetHoleTypeProperty(pzA, c.iA));
        ASSERT_EQ(0, st_SetHoleTypeProperty(pzB, c.iB));
        ASSERT_EQ(0, st_CombineHoleAttr(&pzA, &pzB, &pzNew));
        EXPECT_EQ(nullptr, pzA);
        EXPECT_EQ(nullptr, pzB);
        const std::vector<Hole> v = Holes();
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(pzNew, v[0].pzHole);
        EXPECT_EQ(c.iCombined, v[0].iType);
        EXPECT_EQ(std::set<AX_ELEMENT*>(zDisc.vHole.begin(), zDisc.vHole.end()), v[0].sFace);
        EXPECT_DOUBLE_EQ(0.8, v[0].adD[0]);
        EXPECT_DOUBLE_EQ(1.6, v[0].adD[1]);
        // The two steps share their axis: it runs from A's top down
        // through B.
        const double adT[6] = {0, 0, 2, 0, 0, 0};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(adT[i], v[0].adT[i], 1e-12);
    }
}

TEST_F(CheckHoleTest, AFailedCombinationKeepsBothHoles)
{
    // Walls of two bodies share no body, so the combined hole cannot be
    // made: both holes must survive that.
    const rhdisc::Disc zFirst = MakeDisc(rhdisc::Kind::Through, 0.5, 0);
    const rhdisc::Disc zSecond = MakeDisc(rhdisc::Kind::Through, 0.4, 0);
    const double adD[2] = {1, 1}, adT[6] = {0, 0, 2, 0, 0, 0};
    AX_ELEMENT *pzA = nullptr, *pzB = nullptr, *pzNew = nullptr;
    ASSERT_EQ(0, sp_CreateHoleAttr(1, zFirst.vHole.data(), adD, adT, &pzA));
    ASSERT_EQ(0, sp_CreateHoleAttr(1, zSecond.vHole.data(), adD, adT, &pzB));
    EXPECT_EQ(33, st_CombineHoleAttr(&pzA, &pzB, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    for (AX_ELEMENT* pzWall : {zFirst.vHole[0], zSecond.vHole[0]}) {
        AX_ELEMENT* pzHole = nullptr;
        EXPECT_EQ(0, sp_GetRelatedHoleAttr(pzWall, &pzHole));
        ASSERT_NE(nullptr, pzHole);
        EXPECT_TRUE(pzHole == pzA || pzHole == pzB);
        double adRead[2] = {};
        EXPECT_EQ(0, sp_GetInfoHoleAttr(pzHole, nullptr, nullptr, adRead, nullptr));
    }
}

TEST_F(CheckHoleTest, TheDiscsWallsFaceTheWayTheyClaim)
{
    struct Case {
        const char* acName;
        rhdisc::Kind eKind;
        int bHoleLike;
    };
    const Case acCase[] = {{"hole wall", rhdisc::Kind::Through, 1}, {"pin", rhdisc::Kind::Boss, 0}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc z = MakeDisc(c.eKind, 0.5, 1.0);
        AX_ELEMENT* const pzWall = c.eKind == rhdisc::Kind::Boss ? z.vOther[1] : z.vHole[0];
        int bCircular = -1, iSide = -1;
        double adD[2] = {}, adT[6] = {};
        ASSERT_EQ(0, sp_IsCircularFace(pzWall, ST_TOL, ST_MAX_DIAMETER, SP_CIRCULAR_HOLE_LIKE, &bCircular, &iSide,
                                       adD, adT));
        EXPECT_EQ(c.bHoleLike, bCircular);
        const double dHoleLike = adD[1];
        ASSERT_EQ(0, sp_IsCircularFace(pzWall, ST_TOL, ST_MAX_DIAMETER, SP_CIRCULAR_BOSS_LIKE, &bCircular, &iSide,
                                       adD, adT));
        EXPECT_EQ(1 - c.bHoleLike, bCircular);
        // Radius 0.5 either way.
        EXPECT_NEAR(1.0, c.bHoleLike == 1 ? dHoleLike : adD[1], 1e-6);
    }
}

TEST_F(CheckHoleTest, ExcludedBodiesAndFacesKeepOrDropHoles)
{
    {
        SCOPED_TRACE("excluded body: nothing recorded");
        // The body's mark belongs to the model, whose attributes need their
        // id table.
        struct ModelAttrIndex {
            AX_INDEX_TABLE* pz = nullptr;
            ModelAttrIndex()
            {
                EXPECT_EQ(0, ax_GetModelAttrIndex(ax_GetModel(), &pz));
                EXPECT_EQ(0, ax_InitializeIndexTable(pz));
            }
            ~ModelAttrIndex() { ax_TerminateIndexTable(pz); }
        } zIndex;
        MakeDisc(rhdisc::Kind::Through, 0.5, 0);
        ASSERT_EQ(0, sp_SetNonTargetElement(Body(), 1));
        ASSERT_EQ(0, Check());
        EXPECT_TRUE(Holes().empty());
    }
    struct Case {
        const char* acName;
        int iWall;  // -1 target, 0 weak, 1 strong exclusion
        int iFloor;
        size_t nHoles;
    };
    const Case acCase[] = {
        {"all faces excluded", 0, 0, 0},
        {"one strong exclusion", -1, 1, 0},
        {"a weak exclusion beside a target", 0, -1, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc zDisc = MakeDisc(rhdisc::Kind::Blind, 0.5, 1.0);
        if (c.iWall >= 0) {
            ASSERT_EQ(0, sp_SetNonTargetElement(zDisc.vHole[0], c.iWall));
        }
        if (c.iFloor >= 0) {
            ASSERT_EQ(0, sp_SetNonTargetElement(zDisc.vHole[1], c.iFloor));
        }
        ASSERT_EQ(0, Check());
        EXPECT_EQ(c.nHoles, Holes().size());
    }
}

TEST_F(CheckHoleTest, TheBodyCallbackRunsTheCheck)
{
    const rhdisc::Disc zDisc = MakeDisc(rhdisc::Kind::Blind, 0.5, 1.0);
    SP_HOLE_CHECK_RECORD zRecord{ST_TOL, ST_MAX_DIAMETER};
    EXPECT_EQ(0, st_CheckHoleInBodyCallback(Body(), reinterpret_cast<int64_t>(&zRecord)));
    const std::vector<Hole> v = Holes();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(SP_HOLE_TYPE_BLIND, v[0].iType);
    EXPECT_NE(0, st_CheckHoleInBodyCallback(Body(), 0));
}

// Round and general holes of one body.
class CheckGeneralHoleTest : public CheckHoleTest {
protected:
    int General(double dCircle, double dGeneral, int bBuild = 1)
    {
        return sp_CheckGeneralHoleInBody(Body(), ST_TOL, dCircle, dGeneral, 20.0, bBuild, 1, 1);
    }
    void MakeBox()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
};

TEST_F(CheckGeneralHoleTest, BothDiametersZeroChangeNothing)
{
    MakeDisc(rhdisc::Kind::Blind, 0.5, 1.0);
    for (double d : {0.0, -1.0}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(0, General(d, d));
        EXPECT_TRUE(Holes().empty());
    }
}

TEST_F(CheckGeneralHoleTest, TheRoundPassRecordsEachHoleWithItsTypeAndFaces)
{
    struct Case {
        const char* acName;
        rhdisc::Kind eKind;
        double r, d, r2;
        double dSmallest, dLargest;
        int iType;
    };
    const Case acCase[] = {
        {"through hole", rhdisc::Kind::Through, 0.5, 0, 0, 1.0, 1.0, SP_HOLE_TYPE_THROUGH},
        {"blind hole", rhdisc::Kind::Blind, 0.5, 1.0, 0, 1.0, 1.0, SP_HOLE_TYPE_BLIND},
        // Both walls share the axis, so they make one hole.
        {"counterbored hole", rhdisc::Kind::Counterbore, 0.8, 0.5, 0.4, 0.8, 1.6, SP_HOLE_TYPE_THROUGH},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc zDisc = MakeDisc(c.eKind, c.r, c.d, c.r2);
        ASSERT_EQ(0, General(ST_MAX_DIAMETER, 0.0));
        const std::vector<Hole> v = Holes();
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(std::set<AX_ELEMENT*>(zDisc.vHole.begin(), zDisc.vHole.end()), v[0].sFace);
        EXPECT_NEAR(c.dSmallest, v[0].adD[0], 1e-6);
        EXPECT_NEAR(c.dLargest, v[0].adD[1], 1e-6);
        EXPECT_EQ(c.iType, v[0].iType);
    }
}

TEST_F(CheckGeneralHoleTest, TheRoundPassFindsTheDrilledPlatesHole)
{
    m_pzBody = NewBody();
    rmdrill::DrilledPlateBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzWall = zBuilder.Build(0.3);
    ASSERT_NE(nullptr, pzWall);
    ASSERT_EQ(0, General(ST_MAX_DIAMETER, 0.0));
    const std::vector<Hole> v = Holes();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(std::set<AX_ELEMENT*>{pzWall}, v[0].sFace);
    EXPECT_NEAR(0.6, v[0].adD[0], 1e-6);
    EXPECT_NEAR(0.6, v[0].adD[1], 1e-6);
    EXPECT_EQ(SP_HOLE_TYPE_THROUGH, v[0].iType);
    st_ExpectAxis(v[0], 0.0, 1.0);
}

TEST_F(CheckGeneralHoleTest, AHoleTooLargeForTheRoundPassIsNotRecorded)
{
    MakeDisc(rhdisc::Kind::Blind, 0.5, 1.0);
    ASSERT_EQ(0, General(0.5, 0.0));
    EXPECT_TRUE(Holes().empty());
}

// A box has no hole wall, so the general pass ends before any
// classification and records nothing, with or without the S-brep built.
TEST_F(CheckGeneralHoleTest, ABodyWithoutHoleWallsGivesNothing)
{
    for (int bBuild : {1, 0}) {
        SCOPED_TRACE(bBuild);
        MakeBox();
        if (bBuild == 0) {
            ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), ST_TOL, 10.0, 20.0, 1, 1));
        }
        EXPECT_EQ(0, General(0.0, ST_MAX_DIAMETER, bBuild));
        EXPECT_TRUE(Holes().empty());
        EXPECT_EQ(0, General(ST_MAX_DIAMETER, ST_MAX_DIAMETER, bBuild));
        EXPECT_TRUE(Holes().empty());
    }
}

// A block with a square through hole [3, 6] x [2, 5]: the general pass
// records one general through hole on exactly its four walls.
TEST_F(CheckGeneralHoleTest, ASquareHoleThroughABlockIsAGeneralThroughHole)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const auto zBlock = rmtest::AddSquareHoleBlock(b);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(0, General(1.0, 10.0));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetAllGeneralThroughHoleAttrInBody(Body(), &n, &apz));
    std::vector<AX_ELEMENT*> vHole(apz, apz + n);
    ax_free(reinterpret_cast<void**>(&apz));
    ASSERT_EQ(1u, vHole.size());
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    double dSize = 0;
    ASSERT_EQ(0, sp_GetInfoGeneralThroughHoleAttr(vHole[0], &nFace, &apzFace, &dSize));
    const std::set<AX_ELEMENT*> setFace(apzFace, apzFace + nFace);
    ax_free(reinterpret_cast<void**>(&apzFace));
    EXPECT_EQ(std::set<AX_ELEMENT*>(zBlock.apzWall.begin(), zBlock.apzWall.end()), setFace);
}

// What the general pass records: per kind, the faces of each attribute.
struct GeneralHoles {
    std::vector<std::set<AX_ELEMENT*>> vPocket, vThrough, vSlot;
    std::vector<double> vdPocketSize, vdThroughSize, vdSlotSize;
};

GeneralHoles st_GeneralHoles(AX_ELEMENT* pzBody)
{
    GeneralHoles z;
    struct Kind {
        int (*pfAll)(AX_ELEMENT*, int*, AX_ELEMENT***);
        int iType;
        std::vector<std::set<AX_ELEMENT*>>* pv;
        std::vector<double>* pvd;
    };
    for (const Kind& k : {Kind{sp_GetAllGeneralPocketHoleAttrInBody, SP_ATTR_TYPE_GENERAL_POCKET_HOLE, &z.vPocket, &z.vdPocketSize},
                          Kind{sp_GetAllGeneralThroughHoleAttrInBody, SP_ATTR_TYPE_GENERAL_THROUGH_HOLE, &z.vThrough,
                               &z.vdThroughSize},
                          Kind{sp_GetAllGeneralThroughSlotAttrInBody, SP_ATTR_TYPE_GENERAL_THROUGH_SLOT, &z.vSlot,
                               &z.vdSlotSize}}) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, k.pfAll(pzBody, &n, &apz));
        for (AX_ELEMENT* pzHole : st_Take(n, apz)) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            double dSize = 0;
            EXPECT_EQ(0, sp_GetInforGeneralHoleAttr(pzHole, k.iType, &nFace, &apzFace, nullptr, nullptr, &dSize));
            const std::vector<AX_ELEMENT*> v = st_Take(nFace, apzFace);
            k.pv->push_back(std::set<AX_ELEMENT*>(v.begin(), v.end()));
            k.pvd->push_back(dSize);
        }
    }
    return z;
}

std::set<AX_ELEMENT*> st_SetOf(const std::vector<AX_ELEMENT*>& v)
{
    return std::set<AX_ELEMENT*>(v.begin(), v.end());
}

// Pockets, square through holes and through slots, alone and side by side
// in one plate, in either order of making: each is recorded under its type
// on exactly its faces, with its size the largest extent of its rim
// (pocket and hole 4 x 4 across: 4 sqrt 2; the notches 2 x 3 and 3 x 4 wide
// and deep through thicknesses 2 and 4: sqrt 17 and sqrt 41). A pocket with
// a boss standing in it takes the boss in (rim 6 x 6: 6 sqrt 2); a square
// hole down into a tunnel opens three ways and is one through hole, whose
// size is the largest of its openings (the 2 x 2 rim, 2 sqrt 2, against the
// tunnel's 2 x 1 mouths).
TEST_F(CheckGeneralHoleTest, PocketsSquareHolesAndSlotsAreRecordedUnderTheirTypes)
{
    struct Expected {
        std::vector<std::set<AX_ELEMENT*>> vPocket, vThrough, vSlot;
    };
    struct Case {
        const char* acName;
        std::function<Expected(axtest::BrepBodyBuilder&, bool)> fnBuild;
        double dPocketSize, dThroughSize, dSlotSize;
    };
    const double r32 = std::sqrt(32.0);
    const Case azCase[] = {
        {"pocket in a block",
         [](axtest::BrepBodyBuilder& b, bool r) {
             const ghtest::PocketBlock z = ghtest::AddPocketBlock(b, {}, r);
             return Expected{{st_SetOf(z.vPocket[0].Faces())}, {}, {}};
         },
         r32, 0, 0},
        {"notch through a plate",
         [](axtest::BrepBodyBuilder& b, bool r) {
             const ghtest::NotchPlate z = ghtest::AddNotchPlate(b, {}, r);
             return Expected{{}, {}, {st_SetOf({z.apzWall.begin(), z.apzWall.end()})}};
         },
         0, 0, std::sqrt(17.0)},
        {"notch, square hole and pocket in one plate",
         [](axtest::BrepBodyBuilder& b, bool r) {
             const ghtest::HolePlate z = ghtest::AddHolePlate(b, {}, r);
             return Expected{{st_SetOf(z.zPocket.Faces())},
                             {st_SetOf({z.apzHoleWall.begin(), z.apzHoleWall.end()})},
                             {st_SetOf({z.apzNotchWall.begin(), z.apzNotchWall.end()})}};
         },
         r32, r32, std::sqrt(41.0)},
        {"boss standing in a pocket",
         [](axtest::BrepBodyBuilder& b, bool r) {
             const steptest::BossInPocket z = steptest::AddBossInPocket(b, {}, r);
             return Expected{{st_SetOf({z.vFace.begin() + 6, z.vFace.end()})}, {}, {}};
         },
         std::sqrt(72.0), 0, 0},
        {"hole down into a tunnel",
         [](axtest::BrepBodyBuilder& b, bool r) {
             const ghtest::HoleIntoTunnel z = ghtest::AddHoleIntoTunnel(b, {}, r);
             return Expected{{}, {st_SetOf(z.vWall)}, {}};
         },
         0, std::sqrt(8.0), 0},
    };
    for (const Case& c : azCase)
        for (bool bReverse : {false, true}) {
            SCOPED_TRACE(std::string(c.acName) + (bReverse ? ", reversed" : ""));
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            const Expected zWant = c.fnBuild(b, bReverse);
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
            ASSERT_EQ(0, General(1.0, 10.0));
            const GeneralHoles z = st_GeneralHoles(Body());
            EXPECT_EQ(zWant.vPocket, z.vPocket);
            EXPECT_EQ(zWant.vThrough, z.vThrough);
            EXPECT_EQ(zWant.vSlot, z.vSlot);
            for (double d : z.vdPocketSize)
                EXPECT_NEAR(c.dPocketSize, d, 1e-6);
            for (double d : z.vdThroughSize)
                EXPECT_NEAR(c.dThroughSize, d, 1e-6);
            for (double d : z.vdSlotSize)
                EXPECT_NEAR(c.dSlotSize, d, 1e-6);
            EXPECT_TRUE(Holes().empty());
        }
}

// The same three openings with rounded corners (radius q) and top rims
// rounded by fillets (radius r), for three sizes, in either order of making. The S-brep
// takes the fillets as strips between the S-faces: the corner cylinders
// join the walls concavely, the rim fillets the walls to the top convexly,
// and the tori over the corners lie in no S-face and no strip. The pocket
// and the through hole are decided last, so the fringe grown round them
// takes in the rim fillets and the tori: each holds all its walls, corner
// cylinders, fillets and tori (the pocket its floor too). Their size is the
// extent of the walls' top loop, the fringe left out: corner arc middle to
// corner arc middle, sqrt 2 (4 - 2 q) + 2 q. The slot is recorded by the
// first check, on its planes and corner cylinders alone; its size is the
// extent of their one loop, from the front corner (3, 0, 0) to the middle
// of the far corner's arc at the walls' top z = H - r. A wall group that
// holds a fillet face (in no S-face) still has its S-faces read: the
// hole's planes are its pure wall S-faces.
TEST_F(CheckGeneralHoleTest, FilletedRimsKeepEachOpeningUnderItsType)
{
    struct Case {
        double r, q;
        double dRounded, dSlot; // worked out by hand below
    };
    const Case azCase[] = {
        {0.5, 0.75, 5.035534, 5.854155},
        {0.25, 0.5, 5.242641, 6.087293},
        {0.8, 1.0, 4.828427, 5.595629},
    };
    for (const Case& c : azCase) {
        rimtest::RimPlateSize s;
        s.r = c.r;
        s.q = c.q;
        const double q = s.q, m = q / std::sqrt(2.0);
        EXPECT_NEAR(std::sqrt(2.0) * (4 - 2 * q) + 2 * q, c.dRounded, 1e-6);
        EXPECT_NEAR(std::hypot(std::hypot(6 - q - 3 + m, 4 - q + m), s.H - s.r), c.dSlot, 1e-6);
        for (bool bReverse : {false, true}) {
            SCOPED_TRACE("r " + std::to_string(c.r) + ", q " + std::to_string(c.q) + (bReverse ? ", reversed" : ""));
            m_pzBody = NewBody();
            rimtest::RimPlate zPlate;
            ASSERT_TRUE(rimtest::AddRimPlate(m_pzBody, &zPlate, s, bReverse));
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
            ASSERT_EQ(0, General(1.0, 10.0));
            const GeneralHoles z = st_GeneralHoles(Body());
            EXPECT_EQ(std::vector<std::set<AX_ELEMENT*>>{st_SetOf(zPlate.zPocket.Faces())}, z.vPocket);
            EXPECT_EQ(std::vector<std::set<AX_ELEMENT*>>{st_SetOf(zPlate.zHole.Faces())}, z.vThrough);
            EXPECT_EQ(std::vector<std::set<AX_ELEMENT*>>{st_SetOf(zPlate.zSlot.vWall)}, z.vSlot);
            for (const std::vector<double>& vd : {z.vdPocketSize, z.vdThroughSize})
                for (double d : vd)
                    EXPECT_NEAR(c.dRounded, d, 1e-5);
            for (double d : z.vdSlotSize)
                EXPECT_NEAR(c.dSlot, d, 1e-5);
            EXPECT_TRUE(Holes().empty());

            const std::vector<AX_ELEMENT*> vHole = zPlate.zHole.Faces();
            st_ElementIdSet setPure, setTouching;
            ASSERT_EQ(0, st_GetPureWallFace(static_cast<int>(vHole.size()), vHole.data(), &setPure, &setTouching));
            st_ElementIdSet setPlane;
            for (size_t i = 0; i < zPlate.zHole.vWall.size(); i += 2) {
                AX_ELEMENT* pzSFace = nullptr;
                ASSERT_EQ(0, ax_GetFaceSFace(zPlate.zHole.vWall[i], &pzSFace));
                setPlane.insert(pzSFace);
            }
            EXPECT_EQ(4u, setPlane.size());
            EXPECT_EQ(setPlane, setPure);
            EXPECT_TRUE(setTouching.empty());
        }
    }
}

// A square through hole whose top rim is rounded only along one wall: the
// top's loop meets that wall across the fillet strip and the walls beside
// it at the fillet's ends. One through hole on the four walls and the
// fillet; its size is the extent of the walls' top loop, which reaches
// out beside the fillet to y = 3 - r: from (3, 3 - r, H) to (7, 7, H),
// sqrt(4^2 + (4 + r)^2).
TEST_F(CheckGeneralHoleTest, AHoleRoundedOnlyAlongOneWallIsAThroughHole)
{
    const rimtest::RimPlateSize s;
    const double dSize = std::hypot(4.0, 4.0 + s.r);
    EXPECT_NEAR(6.020797, dSize, 1e-6);
    for (bool bReverse : {false, true}) {
        SCOPED_TRACE(bReverse ? "reversed" : "in order");
        m_pzBody = NewBody();
        rimtest::PartRimBlock zBlock;
        ASSERT_TRUE(rimtest::AddPartRimBlock(m_pzBody, &zBlock, s, bReverse));
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(0, General(1.0, 10.0));
        const GeneralHoles z = st_GeneralHoles(Body());
        EXPECT_TRUE(z.vPocket.empty());
        EXPECT_EQ(std::vector<std::set<AX_ELEMENT*>>{st_SetOf(zBlock.Faces())}, z.vThrough);
        EXPECT_TRUE(z.vSlot.empty());
        for (double d : z.vdThroughSize)
            EXPECT_NEAR(dSize, d, 1e-6);
        EXPECT_TRUE(Holes().empty());
    }
}

// A round hole of radius q whose top rim is rounded by a fillet of radius
// r, both in quarters: the round pass records one through hole on the four
// wall quarters and the four fillet quarters, all about one axis, from the
// wall's diameter 2 q to the fillet's top 2 (q + r); the general pass
// leaves that region to it and records nothing.
TEST_F(CheckGeneralHoleTest, ARoundHoleWithAFilletedRimIsLeftToTheRoundPass)
{
    rimtest::RimPlateSize s;
    s.q = 1.5;
    for (bool bReverse : {false, true}) {
        SCOPED_TRACE(bReverse ? "reversed" : "in order");
        m_pzBody = NewBody();
        rimtest::RoundRimBlock zBlock;
        ASSERT_TRUE(rimtest::AddRoundRimBlock(m_pzBody, &zBlock, s, bReverse));
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(0, General(10.0, 10.0));
        const std::vector<Hole> v = Holes();
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(st_SetOf(zBlock.zHole.Faces()), v[0].sFace);
        EXPECT_NEAR(2 * s.q, v[0].adD[0], 1e-6);
        EXPECT_NEAR(2 * (s.q + s.r), v[0].adD[1], 1e-6);
        EXPECT_EQ(SP_HOLE_TYPE_THROUGH, v[0].iType);
        const GeneralHoles z = st_GeneralHoles(Body());
        EXPECT_TRUE(z.vPocket.empty());
        EXPECT_TRUE(z.vThrough.empty());
        EXPECT_TRUE(z.vSlot.empty());
    }
}

// A pocket cut into the lower top against a step: its rim is convex along
// the lower top and concave down the riser, which closes it as a cap. It is
// a pocket on its three walls and floor, with the riser as its related face
// and its size the loop's extent, corner (6, 5, 3) to corner (4, 3, 1):
// 2 sqrt 3.
TEST_F(CheckGeneralHoleTest, APocketAgainstAStepIsAPocketClosedByTheRiser)
{
    for (bool bReverse : {false, true}) {
        SCOPED_TRACE(bReverse);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const ghtest::StepPocketBlock zBlock = ghtest::AddStepPocketBlock(b, {}, bReverse);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(0, General(1.0, 10.0));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, sp_GetAllGeneralPocketHoleAttrInBody(Body(), &n, &apz));
        const std::vector<AX_ELEMENT*> vHole = st_Take(n, apz);
        ASSERT_EQ(1u, vHole.size());
        int nFace = 0, nRelated = 0;
        AX_ELEMENT** apzFace = nullptr;
        AX_ELEMENT** apzRelated = nullptr;
        double dSize = 0;
        ASSERT_EQ(0, sp_GetInforGeneralHoleAttr(vHole[0], SP_ATTR_TYPE_GENERAL_POCKET_HOLE, &nFace, &apzFace, &nRelated,
                                                &apzRelated, &dSize));
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        const std::vector<AX_ELEMENT*> vRelated = st_Take(nRelated, apzRelated);
        std::vector<AX_ELEMENT*> vWant(zBlock.apzWall.begin(), zBlock.apzWall.end());
        vWant.push_back(zBlock.pzFloor);
        EXPECT_EQ(st_SetOf(vWant), st_SetOf(vFace));
        EXPECT_EQ(std::vector<AX_ELEMENT*>{zBlock.pzRiser}, vRelated);
        EXPECT_NEAR(std::sqrt(12.0), dSize, 1e-6);
        const GeneralHoles z = st_GeneralHoles(Body());
        EXPECT_TRUE(z.vThrough.empty());
        EXPECT_TRUE(z.vSlot.empty());
    }
}

TEST_F(CheckGeneralHoleTest, AnExcludedBodyKeepsItsHoles)
{
    struct ModelAttrIndex {
        AX_INDEX_TABLE* pz = nullptr;
        ModelAttrIndex()
        {
            EXPECT_EQ(0, ax_GetModelAttrIndex(ax_GetModel(), &pz));
            EXPECT_EQ(0, ax_InitializeIndexTable(pz));
        }
        ~ModelAttrIndex() { ax_TerminateIndexTable(pz); }
    } zIndex;
    const rhdisc::Disc zDisc = MakeDisc(rhdisc::Kind::Blind, 0.5, 1.0);
    ASSERT_EQ(0, Check());
    ASSERT_EQ(1u, Holes().size());
    const AX_ELEMENT* const pzHole = Holes()[0].pzHole;
    ASSERT_EQ(0, sp_SetNonTargetElement(Body(), 1));
    EXPECT_EQ(0, General(ST_MAX_DIAMETER, ST_MAX_DIAMETER));
    const std::vector<Hole> v = Holes();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(pzHole, v[0].pzHole);
    EXPECT_EQ(std::set<AX_ELEMENT*>(zDisc.vHole.begin(), zDisc.vHole.end()), v[0].sFace);
}

TEST_F(CheckGeneralHoleTest, TheBodyCallbackRunsTheCheckWithItsRecord)
{
    MakeBox();
    SP_GENERAL_HOLE_CHECK_RECORD zRecord{ST_TOL, ST_MAX_DIAMETER, 20.0, 1, 1};
    EXPECT_EQ(0, st_CheckGeneralHoleInBodyCallback(Body(), reinterpret_cast<int64_t>(&zRecord)));
    EXPECT_TRUE(Holes().empty());
    EXPECT_EQ(1, st_CheckGeneralHoleInBodyCallback(Body(), 0));
}

TEST_F(CheckHoleTest, TheModelWideCheckRecordsTheHolesOfEveryBody)
{
    MakeDisc(rhdisc::Kind::Through, 0.5, 0);
    AX_ELEMENT* const pzFirst = Body();
    MakeDisc(rhdisc::Kind::Blind, 0.4, 1.0);
    ASSERT_EQ(0, sp_CheckHoleInModel(ST_TOL, ST_MAX_DIAMETER));
    struct Case {
        AX_ELEMENT* pzBody;
        double dDiameter;
        int iType;
    };
    for (const Case& c : {Case{pzFirst, 1.0, SP_HOLE_TYPE_THROUGH}, Case{Body(), 0.8, SP_HOLE_TYPE_BLIND}}) {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, sp_GetAllHoleAttrInBody(c.pzBody, &n, &apz));
        const std::vector<AX_ELEMENT*> v = st_Take(n, apz);
        ASSERT_EQ(1u, v.size());
        double adD[2] = {};
        EXPECT_EQ(0, sp_GetInfoHoleAttr(v[0], nullptr, nullptr, adD, nullptr));
        EXPECT_NEAR(c.dDiameter, adD[0], 1e-6);
        int iType = -1;
        EXPECT_EQ(0, st_GetHoleTypeProperty(v[0], &iType));
        EXPECT_EQ(c.iType, iType);
    }
}

TEST_F(CheckHoleTest, TypeOfAFaceGroupNeedsFacesInOneShell)
{
    const rhdisc::Disc zDisc = MakeDisc(rhdisc::Kind::Through, 0.5, 0);
    int iType = -1;
    EXPECT_EQ(-1, st_CheckCircularHoleType(0, zDisc.vHole.data(), &iType));
    EXPECT_EQ(SP_HOLE_TYPE_OTHER, iType);
    EXPECT_EQ(0, st_CheckCircularHoleType(1, zDisc.vHole.data(), &iType));
    EXPECT_EQ(SP_HOLE_TYPE_THROUGH, iType);
    // Every face of the shell: no other face is left.
    std::vector<AX_ELEMENT*> vAll = zDisc.vHole;
    vAll.insert(vAll.end(), zDisc.vOther.begin(), zDisc.vOther.end());
    EXPECT_EQ(0, st_CheckCircularHoleType(static_cast<int>(vAll.size()), vAll.data(), &iType));
    EXPECT_EQ(SP_HOLE_TYPE_OTHER, iType);
}

} // namespace

namespace {

TEST(HoleTypeToDetect, EachSettingKeepsItsTypes)
{
    // Rows: the setting; columns: hole types 0, 1, 2 and 3 (not a type).
    const bool aabKeep[3][4] = {
        {true, true, true, false},
        {false, true, false, false},
        {false, false, true, false},
    };
    const int iOld = sp_GetHoleTypeToDetect();
    for (int iSetting = 0; iSetting < 3; ++iSetting) {
        ASSERT_EQ(0, sp_SetHoleTypeToDetect(iSetting));
        for (int iType = 0; iType < 4; ++iType) {
            SCOPED_TRACE(std::to_string(iSetting) + ", type " + std::to_string(iType));
            EXPECT_EQ(aabKeep[iSetting][iType], st_IsHoleType2BeDetected(iType));
        }
    }
    sp_SetHoleTypeToDetect(iOld);
}

} // namespace

namespace {

// A rod with one radial feature (RadialRodTestSupport.h).
class RadialRodTest : public CheckHoleTest {
protected:
    void Build(const radialrod::Size& s)
    {
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zRod = radialrod::AddRod(b, s);
        ASSERT_NE(nullptr, m_zRod.pzFeatureEnd);
    }
    radialrod::Rod m_zRod;
};

// The fixture is what it claims: a closed, consistently oriented shell of
// genus 0 (V - E + F - (L - F) = 2) whose volume is the hand-worked one,
// for a hole and a boss, with a polyline or a cubic foot, on the rod and
// on cones narrowing or widening upwards.
TEST_F(RadialRodTest, TheRodIsClosedAndHasItsVolume)
{
    struct Case {
        const char* acName;
        bool bBoss;
        double dEnd;
        int iOrder;
        double R1 = -1.0;
    };
    const Case aCase[] = {{"hole, polyline rim", false, 3.0, 2},
                          {"hole, cubic rim", false, 3.0, 4},
                          {"boss, cubic root", true, 5.0, 4},
                          {"hole in a narrowing cone, polyline rim", false, 2.5, 2, 3.0},
                          {"boss on a widening cone, cubic root", true, 5.0, 4, 5.0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        radialrod::Size s;
        s.bBoss = c.bBoss;
        s.dEnd = c.dEnd;
        s.iOrder = c.iOrder;
        s.nStep = c.iOrder == 4 ? 16 : 128;
        s.R1 = c.R1;
        Build(s);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(5, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_LOOP));
        EXPECT_NEAR(radialrod::Volume(s), bosstower::MeshVolume(Body()), 0.001 * radialrod::RodVolume(s));
    }
}

// A blind hole drilled radially into a rod: its rim is a saddle whose UV
// curve on the hole's wall bulges between its control points. The axis
// runs from the floor (x = -3) to the rim's farthest point (x = -R) within
// the model's fit tolerance, not on to where the control points reach. The
// same holds for holes drilled into a cone's side, whose rim is farthest
// from the axis where the cone is widest.
TEST_F(RadialRodTest, ARadialHoleSpansItsDepthAlongTheAxis)
{
    struct Case {
        double r, R1;
    };
    for (const Case& c : {Case{0.3, -1.0}, Case{0.6, -1.0}, Case{1.2, -1.0}, Case{0.6, 3.0}, Case{1.2, 5.0}}) {
        SCOPED_TRACE(std::to_string(c.r) + (c.R1 > 0.0 ? ", cone to " + std::to_string(c.R1) : ""));
        radialrod::Size s;
        s.r = c.r;
        s.R1 = c.R1;
        s.H = 3.0;
        s.zc = 1.5;
        s.iOrder = 4;
        s.nStep = 16;
        Build(s);
        double dFarthest = 0.0;
        for (int i = 0; i < 3600; ++i)
            dFarthest = std::max(dFarthest, -radialrod::FootAt(s, 2.0 * M_PI * i / 3600)[0]);
        ASSERT_EQ(0, Check());
        const std::vector<Hole> v = Holes();
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ((std::set<AX_ELEMENT*>{m_zRod.pzFeatureWall, m_zRod.pzFeatureEnd}), v[0].sFace);
        EXPECT_EQ(2, v[0].iType);
        EXPECT_NEAR(2 * c.r, v[0].adD[1], 1e-6);
        const double* adT = v[0].adT;
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(0.0, adT[3 * k + 1], 1e-9);
            EXPECT_NEAR(s.zc, adT[3 * k + 2], 1e-9);
        }
        EXPECT_NEAR(-dFarthest, std::min(adT[0], adT[3]), 0.001);
        EXPECT_NEAR(-s.dEnd, std::max(adT[0], adT[3]), 0.001);
    }
}

} // namespace

namespace {

// A block with a stepped round hole (SteppedHoleBlockTestSupport.h).
class SteppedHoleBlockTest : public CheckHoleTest {
protected:
    shblock::Block Build(const shblock::Size& s, bool bReverse)
    {
        m_pzBody = NewBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        const shblock::Block z = shblock::AddBlock(b, s);
        if (bReverse) {
            std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
            std::reverse(vFace.begin(), vFace.end());
            for (AX_ELEMENT* pzFace : vFace) {
                int bEmpty = 0;
                EXPECT_EQ(0, ax_RemoveFromList(pzFace, AX_LIST_BODY_FACE, &bEmpty));
                EXPECT_EQ(0, ax_PushBack(pzFace, Body(), AX_LIST_BODY_FACE));
            }
        }
        return z;
    }
};

// The axis of a stepped hole runs its whole length, from the block's top
// to the through hole's exit or the floor of its last step, whichever
// step the hole is found from and however the hole grows (a face set at
// once, or one face at a time on analytic surfaces): a counterbore over a
// through or a blind hole, three steps, counterbores of other depths, the
// block turned onto x or y, each wall one face with a seam or two halves.
TEST_F(SteppedHoleBlockTest, TheAxisSpansTheWholeHole)
{
    using shblock::Axis;
    using shblock::Wall;
    struct Case {
        const char* acName;
        std::vector<shblock::Step> vStep;
        bool bThrough;
        Axis eAxis;
        Wall eWall;
    };
    const Case aCase[] = {
        {"counterbore 2 deep over a through hole", {{1.0, 2.0}, {0.5, 0.0}}, true, Axis::Z, Wall::Seam},
        {"counterbore 1 deep", {{1.0, 3.0}, {0.5, 0.0}}, true, Axis::Z, Wall::Seam},
        {"counterbore 3 deep", {{1.0, 1.0}, {0.5, 0.0}}, true, Axis::Z, Wall::Seam},
        {"counterbore over a blind hole", {{1.0, 2.0}, {0.5, 0.8}}, false, Axis::Z, Wall::Seam},
        {"three steps", {{1.5, 3.0}, {1.0, 1.5}, {0.5, 0.0}}, true, Axis::Z, Wall::Seam},
        {"halves", {{1.0, 2.0}, {0.5, 0.0}}, true, Axis::Z, Wall::Halves},
        {"along x", {{1.0, 2.0}, {0.5, 0.0}}, true, Axis::X, Wall::Seam},
        {"along y, halves", {{1.0, 2.5}, {0.5, 0.0}}, true, Axis::Y, Wall::Halves},
        {"blind along x, halves", {{1.0, 2.0}, {0.5, 1.0}}, false, Axis::X, Wall::Halves},
        {"three steps along y", {{1.5, 3.5}, {1.0, 2.0}, {0.5, 0.0}}, true, Axis::Y, Wall::Seam},
    };
    for (const Case& c : aCase)
        for (const int iAddition : {1, 0})
            for (bool bReverse : {false, true}) {
                SCOPED_TRACE(std::string(c.acName) + (bReverse ? ", faces walked backwards" : "") +
                             (iAddition == 0 ? ", one face at a time" : ""));
                ASSERT_EQ(0, sp_SetHoleFaceAddition(iAddition));
                shblock::Size s;
                s.vStep = c.vStep;
                s.bThrough = c.bThrough;
                s.eAxis = c.eAxis;
                s.eWall = c.eWall;
                const shblock::Block z = Build(s, bReverse);
                ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
                EXPECT_NEAR(z.dVolume, bosstower::MeshVolume(Body()), 0.002 * z.dVolume);
                ASSERT_EQ(0, sp_CheckHoleInBody(Body(), ST_TOL, ST_MAX_DIAMETER, 1, iAddition == 0 ? 1 : 0));
                const std::vector<Hole> v = Holes();
                ASSERT_EQ(1u, v.size());
                EXPECT_EQ(std::set<AX_ELEMENT*>(z.vHole.begin(), z.vHole.end()), v[0].sFace);
                EXPECT_NEAR(2 * c.vStep.back().r, v[0].adD[0], 1e-6);
                EXPECT_NEAR(2 * c.vStep.front().r, v[0].adD[1], 1e-6);
                EXPECT_EQ(c.bThrough ? SP_HOLE_TYPE_THROUGH : SP_HOLE_TYPE_BLIND, v[0].iType);
                // Both ends on the axis, one at the top, one at the lowest point.
                const double* adT = v[0].adT;
                const auto Dist = [&](const double* a, const shblock::P3& p) {
                    return std::sqrt(std::pow(a[0] - p[0], 2) + std::pow(a[1] - p[1], 2) + std::pow(a[2] - p[2], 2));
                };
                const bool bTopFirst = Dist(adT, z.zTop) < Dist(adT + 3, z.zTop);
                EXPECT_NEAR(0.0, Dist(bTopFirst ? adT : adT + 3, z.zTop), 1e-6);
                EXPECT_NEAR(0.0, Dist(bTopFirst ? adT + 3 : adT, z.zBottom), 1e-6);
            }
}

} // namespace
