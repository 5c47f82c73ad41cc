// Cooling holes on bodies built by the B-rep factory: a square plate
// [-1, 1]^2 x [0, 1] drilled through along z by a bore of radius 0.3, the
// bore cut in two, a filleted plate with three short bores, and a block
// with an L-shaped channel of two bores meeting at a mitre. A bore is a
// cooling hole exactly when the opening direction lies across it (or
// across a bore it chains with); round holes on its faces are absorbed,
// EPin holes on them go, touching cooling holes are combined, and a second
// run adds nothing. Below, the direction flag, the winding of a loop and
// the co-axiality of faces against hand-worked answers.
#include "vuq_simplify/hole_removal/qf_CoolingHole.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/hole_removal/CoolingChannelTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/volume_cut/plane_cut/ax_DivideFacesByPlane.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace qfcool {

const double ST_RADIUS = 0.3;

template <class T>
std::vector<T> st_TakeArray(int n, T* apz)
{
    std::vector<T> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

QF_CHECK_OPTION st_Option()
{
    QF_CHECK_OPTION z{};
    z.dTol = 0.01;
    z.dAngleTol = 5.0;
    z.zCoolingHole.bCheck = true;
    z.zCoolingHole.dMaxDiameter = 1.0;
    return z;
}

using P3 = std::array<double, 3>;

class CoolingHoleTest : public axtest::BrepBodyFixture {
protected:
    // A new plate (current body); its faces in the order built: the bore,
    // top (z = 1), bottom (z = 0), then the four sides.
    void BuildPlate()
    {
        m_pzBody = NewBody();
        m_pzBore = rmdrill::DrilledPlateBuilder(m_pzBody).Build(ST_RADIUS);
        ASSERT_NE(nullptr, m_pzBore);
        m_vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        ASSERT_EQ(7u, m_vFace.size());
        ASSERT_EQ(m_pzBore, m_vFace[0]);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Top() const { return m_vFace[1]; }
    AX_ELEMENT* Bottom() const { return m_vFace[2]; }
    AX_ELEMENT* Volume() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllVolume(Top(), &n, &apz));
        const std::vector<AX_ELEMENT*> v = st_TakeArray(n, apz);
        return v.size() == 1 ? v[0] : nullptr;
    }
    void Prepare(const P3& adDir)
    {
        ASSERT_EQ(0, qf_SetVolumeOpeningDir(Volume(), adDir.data()));
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.01, 0.0, 20.0, 0, 0));
    }
    std::vector<AX_ELEMENT*> CoolingHoles() const
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, qf_GetBodyAllCoolingHole(Body(), &n, &apz));
        return st_TakeArray(n, apz);
    }
    static std::set<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzHole)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, qf_GetCoolingHoleData(pzHole, &n, &apz));
        const std::vector<AX_ELEMENT*> v = st_TakeArray(n, apz);
        return std::set<AX_ELEMENT*>(v.begin(), v.end());
    }
    int Run() const
    {
        const QF_CHECK_OPTION z = st_Option();
        return st_CheckAllCoolingHoleFeatureInBody(&z, Body());
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzBore = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

const double ST_TERMINAL_ZERO[2][3] = {{0, 0, 0}, {0, 0, 1}};

// The bore is a segment of both rims; it is a cooling hole only when the
// opening direction lies across it. The recorded face is the bore itself:
// diameter 0.6 about the z axis from z = 0 to z = 1 (length 1).
TEST_F(CoolingHoleTest, BoreIsACoolingHoleOnlyAcrossTheOpeningDirection)
{
    struct Case {
        const char* acName;
        P3 adDir;
        double dMaxDiameter;
        size_t nHole;
    };
    const Case acCase[] = {
        {"across along x", {1, 0, 0}, 1.0, 1},
        {"across along -y", {0, -2, 0}, 1.0, 1},
        {"across, 4 degrees off", {1, 0, std::tan(4.0 * M_PI / 180.0)}, 1.0, 1},
        {"along the bore", {0, 0, 1}, 1.0, 0},
        {"against the bore", {0, 0, -1}, 1.0, 0},
        {"along, 4 degrees off", {std::tan(4.0 * M_PI / 180.0), 0, 1}, 1.0, 0},
        {"45 degrees", {1, 0, 1}, 1.0, 0},
        {"across, 6 degrees off", {1, 0, std::tan(6.0 * M_PI / 180.0)}, 1.0, 0},
        {"across but wider than a cooling hole", {1, 0, 0}, 0.5, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        BuildPlate();
        Prepare(c.adDir);
        QF_CHECK_OPTION zOpt = st_Option();
        zOpt.zCoolingHole.dMaxDiameter = c.dMaxDiameter;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_CheckAllCoolingHoleFeatureInBody(&zOpt, Body()));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<AX_ELEMENT*> vHole = CoolingHoles();
        ASSERT_EQ(c.nHole, vHole.size());
        if (vHole.empty())
            continue;
        EXPECT_EQ(std::set<AX_ELEMENT*>{m_pzBore}, FacesOf(vHole[0]));
        int bCircular = 0, iSide = -1;
        double adDiameter[2] = {0, 0}, adTerminal[6] = {0, 0, 0, 0, 0, 0};
        ASSERT_EQ(0, sp_IsCircularFace(m_pzBore, 0.01, 1.0, static_cast<int>(SP_CIRCULAR_HOLE_LIKE), &bCircular,
                                       &iSide, adDiameter, adTerminal));
        EXPECT_EQ(1, bCircular);
        EXPECT_NEAR(2 * ST_RADIUS, adDiameter[1], 1e-6);
        const double dLength = std::fabs(adTerminal[5] - adTerminal[2]);
        EXPECT_NEAR(1.0, dLength, 1e-6);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(0.0, adTerminal[3 * k], 1e-6);
            EXPECT_NEAR(0.0, adTerminal[3 * k + 1], 1e-6);
        }
        // A second run finds the bore taken and adds nothing.
        ASSERT_EQ(0, st_CheckAllCoolingHoleFeatureInBody(&zOpt, Body()));
        EXPECT_EQ(vHole, CoolingHoles());
    }
}

// What the faces carried before the run: round holes are absorbed whole,
// EPin holes give way, bolt holes stay, cooling holes are not repeated and
// touching ones end as one attribute; a hole without two openings is none.
TEST_F(CoolingHoleTest, AttributesOnTheFacesBeforeTheRun)
{
    enum Before { EPIN, BOLT, ROUND_WITH_TOP, ROUND_ALL, COOLING_BORE, COOLING_BORE_TOP, COOLING_TOP_BOTTOM };
    struct Case {
        const char* acName;
        Before eBefore;
        size_t nHoleFace; // faces of the one cooling hole after the run; 0 none
        int nEPin;
        int nBolt;
    };
    const Case acCase[] = {
        {"EPin hole on the bore goes", EPIN, 1, 0, 0},
        {"bolt hole on the bore stays", BOLT, 1, 0, 1},
        {"round hole with the top absorbed", ROUND_WITH_TOP, 2, 0, 0},
        {"round hole of every face: no opening", ROUND_ALL, 0, 0, 0},
        {"cooling hole on the bore not repeated", COOLING_BORE, 1, 0, 0},
        {"touching cooling holes combined", COOLING_BORE_TOP, 2, 0, 0},
        {"new bore joins top and bottom holes", COOLING_TOP_BOTTOM, 3, 0, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        BuildPlate();
        Prepare({1, 0, 0});
        AX_ELEMENT* const apzBore[1] = {m_pzBore};
        AX_ELEMENT* const apzTop[1] = {Top()};
        AX_ELEMENT* const apzBottom[1] = {Bottom()};
        AX_ELEMENT* const apzBoreTop[2] = {m_pzBore, Top()};
        const double adDiameter[2] = {0.6, 0.6};
        const double adTerminal[6] = {0, 0, 0, 0, 0, 1};
        switch (c.eBefore) {
        case EPIN:
            ASSERT_EQ(0, qf_CreateEPinHoleAttr(1, apzBore, 0.6, 0.6, ST_TERMINAL_ZERO, nullptr));
            break;
        case BOLT:
            ASSERT_EQ(0, qf_CreateBoltHoleAttr(1, apzBore, 0.6, 0.6, ST_TERMINAL_ZERO, nullptr));
            break;
        case ROUND_WITH_TOP:
            ASSERT_EQ(0, sp_CreateHoleAttr(2, apzBoreTop, adDiameter, adTerminal, nullptr));
            break;
        case ROUND_ALL:
            ASSERT_EQ(0, sp_CreateHoleAttr(7, m_vFace.data(), adDiameter, adTerminal, nullptr));
            break;
        case COOLING_BORE:
            ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, apzBore, nullptr));
            break;
        case COOLING_BORE_TOP:
            ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, apzBore, nullptr));
            ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, apzTop, nullptr));
            break;
        case COOLING_TOP_BOTTOM:
            ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, apzTop, nullptr));
            ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, apzBottom, nullptr));
            break;
        }
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, Run());
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<AX_ELEMENT*> vHole = CoolingHoles();
        ASSERT_EQ(c.nHoleFace > 0 ? 1u : 0u, vHole.size());
        if (!vHole.empty()) {
            const std::set<AX_ELEMENT*> setFace = FacesOf(vHole[0]);
            EXPECT_EQ(c.nHoleFace, setFace.size());
            EXPECT_EQ(1u, setFace.count(m_pzBore));
            if (c.nHoleFace > 1) {
                EXPECT_EQ(1u, setFace.count(Top()));
            }
            if (c.nHoleFace > 2) {
                EXPECT_EQ(1u, setFace.count(Bottom()));
            }
        }
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, qf_GetBodyAllEPinHole(Body(), &n, &apz));
        EXPECT_EQ(c.nEPin, static_cast<int>(st_TakeArray(n, apz).size()));
        ASSERT_EQ(0, qf_GetBodyAllBoltHole(Body(), &n, &apz));
        EXPECT_EQ(c.nBolt, static_cast<int>(st_TakeArray(n, apz).size()));
        if (c.eBefore == ROUND_WITH_TOP) {
            AX_ELEMENT* pzRound = nullptr;
            EXPECT_EQ(0, sp_GetRelatedHoleAttr(Top(), &pzRound));
            EXPECT_NE(nullptr, pzRound);
        }
    }
}

// A filleted plate 3 x 1 x 0.2 with three short bores of diameter 0.4 along
// z: across the opening direction each bore is a cooling hole of its own
// (they touch no common hole face but the plate's top and bottom, which
// carry none); the fillet, a quarter cylinder round the material, is none.
TEST_F(CoolingHoleTest, ShortBoresOfAFilletedPlate)
{
    struct Case {
        const char* acName;
        P3 adDir;
        size_t nHole;
    };
    const Case acCase[] = {
        {"across", {0, 1, 0}, 3},
        {"along", {0, 0, 1}, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        rhplate::RoundHolePlateBuilder zBuilder(m_pzBody);
        std::vector<AX_ELEMENT*> vBore;
        ASSERT_TRUE(zBuilder.Build(3, &vBore));
        ASSERT_EQ(3u, vBore.size());
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetFaceAllVolume(vBore[0], &n, &apz));
        const std::vector<AX_ELEMENT*> vVolume = st_TakeArray(n, apz);
        ASSERT_EQ(1u, vVolume.size());
        ASSERT_EQ(0, qf_SetVolumeOpeningDir(vVolume[0], c.adDir.data()));
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.01, 0.0, 20.0, 0, 0));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, Run());
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<AX_ELEMENT*> vHole = CoolingHoles();
        ASSERT_EQ(c.nHole, vHole.size());
        std::set<std::set<AX_ELEMENT*>> setFaces;
        for (AX_ELEMENT* pzHole : vHole)
            setFaces.insert(FacesOf(pzHole));
        if (c.nHole == 3) {
            EXPECT_EQ((std::set<std::set<AX_ELEMENT*>>{{vBore[0]}, {vBore[1]}, {vBore[2]}}), setFaces);
        }
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(-1, qf_GetRelatedCoolingHoleAttr(zBuilder.Fillet(), &pzAttr));
    }
}

// The L-shaped channel: the block is closed (every edge used twice, once
// each way) and holds 12 - 3 pi r^2; both bores are hole-like cylinders
// of diameter 2 r about their axes.
TEST_F(CoolingHoleTest, ChannelBlockIsWhatItClaims)
{
    m_pzBody = NewBody();
    const std::array<AX_ELEMENT*, 2> apBore = qfchan::ChannelBlockBuilder(m_pzBody).Build(ST_RADIUS);
    ASSERT_NE(nullptr, apBore[0]);
    ASSERT_NE(nullptr, apBore[1]);
    EXPECT_EQ(8u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    std::map<AX_ELEMENT*, int> mUse;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                ++mUse[pzEdge];
            }
        }
    }
    EXPECT_EQ(12u + 3u + 2u, mUse.size());
    for (const auto& z : mUse)
        EXPECT_EQ(2, z.second);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetFaceAllVolume(apBore[0], &n, &apz));
    const std::vector<AX_ELEMENT*> vVolume = st_TakeArray(n, apz);
    ASSERT_EQ(1u, vVolume.size());
    const double adMeshTol[2] = {0.001, 5.0};
    double dVolume = 0.0;
    ASSERT_EQ(0, ax_CalculateVolumeVolume(adMeshTol, vVolume[0], &dVolume, nullptr));
    EXPECT_NEAR(12.0 - 3.0 * M_PI * ST_RADIUS * ST_RADIUS, dVolume, 5e-3);
    const QF_CHECK_OPTION z = st_Option();
    for (AX_ELEMENT* pzBore : apBore) {
        double adP[3], adA[3];
        EXPECT_TRUE(st_IsCoAxialCylindricalFaces(&z, 1, &pzBore, adP, adA));
    }
}

// The channel's two bores are two segments that touch at the mitre: one
// cooling hole of both whenever one of them lies across the opening
// direction, none when neither does.
TEST_F(CoolingHoleTest, ChannelOfTwoBoresIsOneCoolingHole)
{
    struct Case {
        const char* acName;
        P3 adDir;
        bool bRoundWithEnds; // a round hole on the bores, the bottom and the side x = 2
        size_t nHole;
    };
    const Case acCase[] = {
        {"rising bore along, leaving bore across", {0, 0, 1}, false, 1},
        {"rising bore across, leaving bore along", {1, 0, 0}, false, 1},
        {"both across", {0, 1, 0}, false, 1},
        {"neither", {1, 0, 1}, false, 0},
        // Bottom and side share an edge: the gathered faces have one
        // boundary loop, so the channel no longer opens twice.
        {"round hole closing the ends", {0, 0, 1}, true, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        const std::array<AX_ELEMENT*, 2> apBore = qfchan::ChannelBlockBuilder(m_pzBody).Build(ST_RADIUS);
        ASSERT_NE(nullptr, apBore[0]);
        ASSERT_NE(nullptr, apBore[1]);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetFaceAllVolume(apBore[0], &n, &apz));
        const std::vector<AX_ELEMENT*> vVolume = st_TakeArray(n, apz);
        ASSERT_EQ(1u, vVolume.size());
        ASSERT_EQ(0, qf_SetVolumeOpeningDir(vVolume[0], c.adDir.data()));
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.01, 0.0, 20.0, 0, 0));
        AX_ELEMENT *pzRising = nullptr, *pzLeaving = nullptr;
        ASSERT_EQ(0, ax_GetFaceSFace(apBore[0], &pzRising));
        ASSERT_EQ(0, ax_GetFaceSFace(apBore[1], &pzLeaving));
        ASSERT_NE(pzRising, pzLeaving);
        if (c.bRoundWithEnds) {
            const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
            ASSERT_EQ(8u, vFace.size());
            // Built as: the two bores, bottom, top, y = -1, y = 1, x = -1, x = 2.
            AX_ELEMENT* const apzRound[4] = {vFace[0], vFace[1], vFace[2], vFace[7]};
            const double adDiameter[2] = {0.6, 0.6};
            const double adTerminal[6] = {0, 0, 0, 2, 0, 1};
            ASSERT_EQ(0, sp_CreateHoleAttr(4, apzRound, adDiameter, adTerminal, nullptr));
        }
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, Run());
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<AX_ELEMENT*> vHole = CoolingHoles();
        ASSERT_EQ(c.nHole, vHole.size());
        if (!vHole.empty()) {
            EXPECT_EQ((std::set<AX_ELEMENT*>{apBore[0], apBore[1]}), FacesOf(vHole[0]));
        }
        ASSERT_EQ(0, Run());
        EXPECT_EQ(vHole, CoolingHoles());
    }
}

// The bore cut in two at mid-height: one S-face of two co-axial faces, one
// cooling hole holding both.
TEST_F(CoolingHoleTest, BoreOfTwoFacesIsOneCoolingHole)
{
    BuildPlate();
    const double adOrigin[3] = {0, 0, 0.5}, adNormal[3] = {0, 0, 1};
    AX_ELEMENT* const apzBore[1] = {m_pzBore};
    int nUpper = 0, nLower = 0;
    AX_ELEMENT** apzUpper = nullptr;
    AX_ELEMENT** apzLower = nullptr;
    ASSERT_EQ(0, ax_DivideFacesByPlane(-1.0, adOrigin, adNormal, 1, apzBore, &nUpper, &apzUpper, &nLower, &apzLower));
    const std::vector<AX_ELEMENT*> vUpper = st_TakeArray(nUpper, apzUpper);
    const std::vector<AX_ELEMENT*> vLower = st_TakeArray(nLower, apzLower);
    ASSERT_EQ(1u, vUpper.size());
    ASSERT_EQ(1u, vLower.size());
    Prepare({0, 1, 0});
    AX_ELEMENT* pzSFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceSFace(vUpper[0], &pzSFace));
    AX_ELEMENT* pzLowerSFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceSFace(vLower[0], &pzLowerSFace));
    ASSERT_EQ(pzSFace, pzLowerSFace);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Run());
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    const std::vector<AX_ELEMENT*> vHole = CoolingHoles();
    ASSERT_EQ(1u, vHole.size());
    EXPECT_EQ((std::set<AX_ELEMENT*>{vUpper[0], vLower[0]}), FacesOf(vHole[0]));
}

// The segment test on the bore's S-face: flag 1 with the S-faces of top and
// bottom queued, once only; a round hole that holds the whole S-face across
// a rim is a connecting hole.
TEST_F(CoolingHoleTest, SegmentTestQueuesNeighboursAndFindsConnectingHoles)
{
    enum Round { NONE, TOP, TOP_AND_BOTTOM, TOP_AND_BOTTOM_APART };
    struct Case {
        const char* acName;
        Round eRound;
        size_t nConnecting;
    };
    const Case acCase[] = {
        {"no round hole", NONE, 0},
        {"round hole on the top", TOP, 1},
        {"one round hole on top and bottom", TOP_AND_BOTTOM, 1},
        {"two round holes, top and bottom", TOP_AND_BOTTOM_APART, 2},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        BuildPlate();
        Prepare({1, 0, 0});
        const double adDiameter[2] = {0.6, 0.6};
        const double adTerminal[6] = {0, 0, 0, 0, 0, 1};
        std::vector<std::vector<AX_ELEMENT*>> vvRound;
        if (c.eRound == TOP)
            vvRound = {{Top()}};
        else if (c.eRound == TOP_AND_BOTTOM)
            vvRound = {{Top(), Bottom()}};
        else if (c.eRound == TOP_AND_BOTTOM_APART)
            vvRound = {{Top()}, {Bottom()}};
        for (std::vector<AX_ELEMENT*>& vRound : vvRound) {
            ASSERT_EQ(0, sp_CreateHoleAttr(static_cast<int>(vRound.size()), vRound.data(), adDiameter, adTerminal,
                                           nullptr));
        }
        AX_ELEMENT *pzBoreSFace = nullptr, *pzTopSFace = nullptr, *pzBottomSFace = nullptr;
        ASSERT_EQ(0, ax_GetFaceSFace(m_pzBore, &pzBoreSFace));
        ASSERT_EQ(0, ax_GetFaceSFace(Top(), &pzTopSFace));
        ASSERT_EQ(0, ax_GetFaceSFace(Bottom(), &pzBottomSFace));
        const QF_CHECK_OPTION z = st_Option();
        const double adDir[3] = {1, 0, 0};
        std::vector<AX_ELEMENT*> vFrontier;
        st_ElementIdSet setChecked;
        st_AttrSet setConnecting;
        EXPECT_EQ(QF_COOLING_DIR_PERPENDICULAR, st_IsFacesOfCoolingHoleCandidate(&z, pzBoreSFace, adDir, &vFrontier,
                                                                                 &setChecked, &setConnecting));
        EXPECT_EQ((std::set<AX_ELEMENT*>{pzTopSFace, pzBottomSFace}),
                  std::set<AX_ELEMENT*>(vFrontier.begin(), vFrontier.end()));
        EXPECT_EQ(2u, vFrontier.size());
        EXPECT_EQ(1u, setChecked.count(pzBoreSFace));
        EXPECT_EQ(c.nConnecting, setConnecting.size());
        // Examined once: the second time it is no segment and queues nothing.
        vFrontier.clear();
        EXPECT_EQ(0, st_IsFacesOfCoolingHoleCandidate(&z, pzBoreSFace, adDir, &vFrontier, &setChecked,
                                                      &setConnecting));
        EXPECT_TRUE(vFrontier.empty());
        // A plane S-face is no segment and queues nothing either; nor does
        // the null neighbour of an open boundary.
        EXPECT_EQ(0, st_IsFacesOfCoolingHoleCandidate(&z, pzTopSFace, adDir, &vFrontier, &setChecked,
                                                      &setConnecting));
        EXPECT_EQ(0, st_IsFacesOfCoolingHoleCandidate(&z, nullptr, adDir, &vFrontier, &setChecked, &setConnecting));
        EXPECT_TRUE(vFrontier.empty());
        EXPECT_EQ(nullptr, st_GetConnectingHole(st_ElementIdSet{nullptr}));
        EXPECT_EQ(nullptr, st_GetConnectingHole(st_ElementIdSet{}));
    }
}

// Combining holes of two bodies cannot make one attribute: the failure
// must leave both holes as they were.
TEST_F(CoolingHoleTest, FailedCombinationLosesNoHole)
{
    BuildPlate();
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, &m_pzBore, &pzFirst));
    AX_ELEMENT* const pzFirstBody = Body();
    BuildPlate();
    // Ids are unique within a body only: give the second bore its own.
    ASSERT_EQ(0, ax_setidx(m_pzBore, 100000));
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, &m_pzBore, &pzSecond));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CombineConnectedCoolingHoleIntoOne(st_AttrSet{pzFirst, pzSecond}));
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_CombineConnectedCoolingHoleIntoOne"));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzSecond}, CoolingHoles());
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, qf_GetBodyAllCoolingHole(pzFirstBody, &n, &apz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFirst}, st_TakeArray(n, apz));
}

// The direction flag against hand-worked angles, with 5 degrees tolerance;
// the tolerance itself is not within (strict comparisons).
TEST_F(CoolingHoleTest, DirectionFlagOfAnAxis)
{
    const double t4 = std::tan(4.0 * M_PI / 180.0), t6 = std::tan(6.0 * M_PI / 180.0);
    struct Case {
        const char* acName;
        double dTolDeg;
        P3 adAxis;
        P3 adDir;
        int iFlag;
    };
    const Case acCase[] = {
        {"parallel", 5, {0, 0, 3}, {0, 0, 1}, QF_COOLING_DIR_PARALLEL},
        {"antiparallel", 5, {0, 0, -1}, {0, 0, 1}, QF_COOLING_DIR_PARALLEL},
        {"4 degrees off parallel", 5, {t4, 0, 1}, {0, 0, 1}, QF_COOLING_DIR_PARALLEL},
        {"4 degrees off antiparallel", 5, {t4, 0, -1}, {0, 0, 1}, QF_COOLING_DIR_PARALLEL},
        {"6 degrees off parallel", 5, {t6, 0, 1}, {0, 0, 1}, QF_COOLING_DIR_OTHER},
        {"perpendicular", 5, {1, 1, 0}, {0, 0, 1}, QF_COOLING_DIR_PERPENDICULAR},
        {"4 degrees off perpendicular", 5, {1, 0, t4}, {0, 0, 1}, QF_COOLING_DIR_PERPENDICULAR},
        {"6 degrees off perpendicular", 5, {1, 0, -t6}, {0, 0, 1}, QF_COOLING_DIR_OTHER},
        {"45 degrees", 5, {1, 0, 1}, {0, 0, 1}, QF_COOLING_DIR_OTHER},
        {"exactly the tolerance", 45, {1, 0, 1}, {0, 0, 1}, QF_COOLING_DIR_OTHER},
        {"no tolerance at all", 0, {0, 0, 1}, {0, 0, 1}, QF_COOLING_DIR_OTHER},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iFlag, st_GetDirectionFlagFromOpeningDir(c.dTolDeg, c.adAxis.data(), c.adDir.data()));
    }
    QrvErrorLogScope zLog;
    const double adZero[3] = {0, 0, 0}, adZ[3] = {0, 0, 1};
    EXPECT_EQ(QF_COOLING_DIR_UNKNOWN, st_GetDirectionFlagFromOpeningDir(5, adZero, adZ));
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_GetDirectionFlagFromOpeningDir"));
}

// Points of a loop about the z axis through (1, 2, 0): the total turn
// against the winding limit. A loop of fewer than two points has no
// direction to run in and does not wind.
TEST(CoolingHoleWindingTest, TotalTurnOfALoop)
{
    // n points from a0 on, the end a1 left out as a sampled loop does.
    const auto Arc = [](double a0, double a1, int n, double z) {
        std::vector<P3> v;
        for (int i = 0; i < n; ++i) {
            const double a = a0 + (a1 - a0) * i / n;
            v.push_back({1 + 0.5 * std::cos(a), 2 + 0.5 * std::sin(a), z});
        }
        return v;
    };
    struct Case {
        const char* acName;
        std::vector<P3> vPoint;
        double dTotal;
        bool bWinding;
    };
    const Case acCase[] = {
        {"a full rim", Arc(0, 2 * M_PI, 24, 0), 2 * M_PI * 23 / 24, true},
        {"a full rim the other way", Arc(0, -2 * M_PI, 24, 0), 2 * M_PI * 23 / 24, true},
        {"a rim at another height", Arc(1, 1 + 2 * M_PI, 36, 5), 2 * M_PI * 35 / 36, true},
        {"a half-round groove", Arc(0, M_PI, 12, 0), M_PI * 11 / 12, false},
        {"just under three quarters", Arc(0, 1.5 * M_PI, 12, 0), 1.5 * M_PI * 11 / 12, false},
        {"a single point", {{1.5, 2, 0}}, 0.0, false},
        {"no point", {}, 0.0, false},
    };
    const double adP[3] = {1, 2, 0}, adA[3] = {0, 0, 2};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        double dTotal = -1.0;
        ASSERT_EQ(0, st_CalcWindingAngleAboutAxis(1e-12, c.vPoint, adP, adA, &dTotal));
        EXPECT_NEAR(c.dTotal, std::fabs(dTotal), 1e-9);
        EXPECT_EQ(c.bWinding, std::fabs(dTotal) > QF_COOLING_WINDING_LIMIT);
    }
    // A point on the axis has no angle.
    double dTotal = 0.0;
    EXPECT_EQ(1, st_CalcWindingAngleAboutAxis(1e-12, {{1.5, 2, 0}, {1, 2, 1}}, adP, adA, &dTotal));
}

// Faces on cylinders made one by one: co-axial of one diameter within dTol
// (0.01) and hole-like, each at most 1.0 across.
TEST_F(CoolingHoleTest, CoAxialCylindricalFaces)
{
    struct Cyl {
        P3 c;
        double r;
        double z0, z1;
        bool bBossLike;
    };
    struct Case {
        const char* acName;
        std::vector<Cyl> vCyl;
        bool bCoAxial;
    };
    const Case acCase[] = {
        {"one cylinder", {{{0, 0, 0}, 0.3, 0, 1, false}}, true},
        {"two stacked", {{{0, 0, 0}, 0.3, 0, 1, false}, {{0, 0, 0}, 0.3, 1, 3, false}}, true},
        {"diameters 0.008 apart", {{{0, 0, 0}, 0.3, 0, 1, false}, {{0, 0, 0}, 0.304, 1, 2, false}}, true},
        {"diameters 0.04 apart", {{{0, 0, 0}, 0.3, 0, 1, false}, {{0, 0, 0}, 0.32, 1, 2, false}}, false},
        {"axes 0.005 apart", {{{0, 0, 0}, 0.3, 0, 1, false}, {{0.005, 0, 0}, 0.3, 1, 2, false}}, true},
        {"axes 0.05 apart", {{{0, 0, 0}, 0.3, 0, 1, false}, {{0.05, 0, 0}, 0.3, 1, 2, false}}, false},
        {"too wide", {{{0, 0, 0}, 0.6, 0, 1, false}}, false},
        {"boss-like", {{{0, 0, 0}, 0.3, 0, 1, true}}, false},
        {"no face", {}, false},
    };
    BuildPlate();
    const QF_CHECK_OPTION z = st_Option();
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    vuq::KelBrepFactory zFactory;
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vFace;
        for (const Cyl& y : c.vCyl) {
            geotest::SurfacePtr pz = geotest::Cylinder({y.c[0], y.c[1], y.c[2]}, y.r, 0.0,
                                                       y.bBossLike ? 2.0 * M_PI : -2.0 * M_PI, y.z0, y.z1, 4);
            pz->uclsflg = 1;
            AX_ELEMENT* pzTSur = zFactory.CreateTSurfaceWithPrototype(pz.get(), nullptr, nullptr);
            AX_ELEMENT* pzFace = nullptr;
            ASSERT_EQ(0, ax_CreateFullBoundaryFace(adTol, pzTSur, &pzFace));
            vFace.push_back(pzFace);
        }
        double adP[3] = {9, 9, 9}, adA[3] = {9, 9, 9};
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.bCoAxial, st_IsCoAxialCylindricalFaces(&z, static_cast<int>(vFace.size()), vFace.data(), adP, adA));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        if (c.bCoAxial) {
            EXPECT_NEAR(0.0, adP[0], 1e-6);
            EXPECT_NEAR(0.0, adP[1], 1e-6);
            EXPECT_NEAR(0.0, adA[0], 1e-6);
            EXPECT_NEAR(0.0, adA[1], 1e-6);
            EXPECT_NEAR(1.0, std::fabs(adA[2]), 1e-6);
        }
    }
}

// A null options record is refused by each step with one record, in the
// way each step reports failure.
TEST_F(CoolingHoleTest, NullOptionsAreRefused)
{
    BuildPlate();
    Prepare({1, 0, 0});
    const double adDir[3] = {1, 0, 0};
    double adP[3], adA[3];
    std::vector<AX_ELEMENT*> vFrontier;
    st_ElementIdSet setChecked;
    st_AttrSet setConnecting;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CheckAllCoolingHoleFeatureInBody(nullptr, Body()));
    EXPECT_EQ(99, st_CheckCoolingHoleFromSFace(nullptr, nullptr, &setChecked));
    EXPECT_EQ(-1, st_IsFacesOfCoolingHoleCandidate(nullptr, nullptr, adDir, &vFrontier, &setChecked,
                                                   &setConnecting));
    EXPECT_FALSE(st_IsCoAxialCylindricalFaces(nullptr, 1, &m_pzBore, adP, adA));
    for (const char* acName : {"st_CheckAllCoolingHoleFeatureInBody", "st_CheckCoolingHoleFromSFace",
                               "st_IsFacesOfCoolingHoleCandidate", "st_IsCoAxialCylindricalFaces"})
        EXPECT_TRUE(QrvErrorLogScope::HasName(acName)) << acName;
    EXPECT_TRUE(CoolingHoles().empty());
}

}  // namespace qfcool
