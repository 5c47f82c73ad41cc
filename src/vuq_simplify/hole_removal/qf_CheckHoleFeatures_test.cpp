// The quick check end to end on plates built by the B-rep factory: round
// plates with a blind, through or counterbored hole, a boss, and a square
// plate drilled by a bore of radius 0.3. Each switch records only its kind
// on exactly the hole's faces; a second run adds nothing; null options and
// the missing wire-cut recogniser are reported.
#include "vuq_simplify/hole_removal/qf_CheckHoleFeatures.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/hole_removal/CoolingChannelTestSupport.h"
#include "vuq_simplify/hole_removal/QuickHoleDiscTestSupport.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using qfdisc::FaceSet;
using qfdisc::Feature;

// The limits of 10.0 for bolt and EPin holes lie well above the diameters drilled in these tests,
// so unless a test lowers them the switches alone decide. Rebuild and fillet flags stay false from
// the empty braces.
QF_CHECK_OPTION st_Option(bool bBolt, bool bEPin, bool bCooling = false, bool bWireCut = false)
{
    QF_CHECK_OPTION z{};
    z.dTol = 0.01;
    z.dAngleTol = 5.0;
    z.dFilletRadius = 0.0;
    z.zBoltHole = {bBolt, 10.0};
    z.zEPinHole = {bEPin, 10.0};
    z.zCoolingHole = {bCooling, 1.0};
    z.zWireCut = {bWireCut, 0.0};
    return z;
}

// Uses EXPECT and not ASSERT because a fatal assertion needs a function returning void; a failed
// query is still reported, and the count is handed back regardless.
size_t st_CoolingCount(AX_ELEMENT* pzBody)
{
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, qf_GetBodyAllCoolingHole(pzBody, &n, &apz));
    return qfdisc::TakeArray(n, apz).size();
}

class CheckHoleFeaturesTest : public qfdisc::QuickHoleDiscFixture {};

// A hole belongs to one kind by its shape: blind ones are bolt holes, through and counterbored
// ones EPin holes. Switching off the matching check must leave the hole unrecorded and not move it
// to the other kind.
TEST_F(CheckHoleFeaturesTest, EachSwitchRecordsItsKindOnTheHoleFaces)
{
    // The fields r, d and r2 go to the disc builder; dMin and dMax are the expected diameters, so
    // a radius of 0.5 gives 1.0 for both, while the counterbored hole has 0.8 and 1.6.
    struct Case {
        const char* acName;
        rhdisc::Kind eKind;
        double r, d, r2;
        bool bBolt, bEPin;
        size_t nBolt, nEPin;
        double dMin, dMax;
    };
    const Case acCase[] = {
        {"blind hole", rhdisc::Kind::Blind, 0.5, 1.0, 0, true, true, 1, 0, 1.0, 1.0},
        {"blind hole, only the EPin check", rhdisc::Kind::Blind, 0.5, 1.0, 0, false, true, 0, 0, 0, 0},
        {"through hole", rhdisc::Kind::Through, 0.5, 0, 0, true, true, 0, 1, 1.0, 1.0},
        {"through hole, only the bolt check", rhdisc::Kind::Through, 0.5, 0, 0, true, false, 0, 0, 0, 0},
        {"through hole, no check", rhdisc::Kind::Through, 0.5, 0, 0, false, false, 0, 0, 0, 0},
        {"counterbored hole", rhdisc::Kind::Counterbore, qfdisc::R1, qfdisc::D1, qfdisc::R2, true, true, 0, 1, 0.8,
         1.6},
        {"boss", rhdisc::Kind::Boss, 0.5, 0.5, 0, true, true, 0, 0, 0, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc zDisc = Make(c.eKind, c.r, c.d, c.r2, false);
        const size_t nFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
        const QF_CHECK_OPTION zOpt = st_Option(c.bBolt, c.bEPin);
        // The run gets a copy, which is compared bytewise with the original afterwards to show
        // that the options are left as they were.
        QF_CHECK_OPTION zCopy = zOpt;
        // The second run meets the attributes of the first on the same body; equal counts in both
        // runs show that a hole already recorded is not recorded again.
        for (int iRun = 0; iRun < 2; ++iRun) {
            SCOPED_TRACE(iRun == 0 ? "first run" : "second run");
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, qf_CheckHoleFeatures(&zCopy, Body()));
            // A return of 0 does not exclude a recogniser that failed and was only recorded, so
            // the log has to be empty as well.
            EXPECT_EQ(0, QrvErrorLogScope::Count());
            EXPECT_EQ(0, std::memcmp(&zOpt, &zCopy, sizeof zOpt));
            // Recognition may add attributes but must not edit the shape: the face count stays and
            // the shell stays closed.
            EXPECT_EQ(nFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            const std::vector<Feature> vBolt = Bolts();
            const std::vector<Feature> vEPin = EPins();
            ASSERT_EQ(c.nBolt, vBolt.size());
            ASSERT_EQ(c.nEPin, vEPin.size());
            EXPECT_EQ(0u, st_CoolingCount(Body()));
            // No row expects both a bolt and an EPin hole, so one list is enough to look at; rows
            // without a feature end here.
            const std::vector<Feature>& v = c.nBolt == 1 ? vBolt : vEPin;
            if (v.empty())
                continue;
            // Compared as sets, since the order of the faces in the attribute does not matter,
            // while a missing or an extra face does.
            EXPECT_EQ(FaceSet(zDisc.vHole.begin(), zDisc.vHole.end()), v[0].setFace);
            EXPECT_NEAR(c.dMin, v[0].dMin, 1e-6);
            EXPECT_NEAR(c.dMax, v[0].dMax, 1e-6);
        }
    }
}

// The round-hole recognition takes the largest diameter of the enabled
// checks; the wire cut stands in with a tenth of the box diagonal, here
// 0.1 * |(4, 4, 2)| = 0.6. The EPin check alone allows 0.4.
TEST_F(CheckHoleFeaturesTest, TheLargestDiameterComesFromTheEnabledChecks)
{
    struct Case {
        const char* acName;
        double r;
        QF_FEATURE_CHECK zWireCut, zBolt, zCooling;
        size_t nEPin;
    };
    // With the EPin limit at 0.4, a hole of diameter 0.5 is found only if another enabled check
    // raises the limit. The wire cut raises it to 0.6, which admits 0.5 but not 1.0; its own 5.0
    // would admit 1.0, so a count of 0 there shows that it is not used. Switched-off and negative
    // diameters must leave 0.4 in force.
    const Case acCase[] = {
        {"EPin check alone, hole 0.5", 0.25, {false, 0}, {false, 0}, {false, 0}, 0},
        {"wire cut on, hole 0.5", 0.25, {true, 0}, {false, 0}, {false, 0}, 1},
        {"wire cut on, hole 1.0", 0.5, {true, 0}, {false, 0}, {false, 0}, 0},
        {"wire cut off with a diameter", 0.25, {false, 5.0}, {false, 0}, {false, 0}, 0},
        {"wire cut's own diameter unused", 0.5, {true, 5.0}, {false, 0}, {false, 0}, 0},
        {"bolt on at 0.6", 0.25, {false, 0}, {true, 0.6}, {false, 0}, 1},
        {"bolt off at 0.6", 0.25, {false, 0}, {false, 0.6}, {false, 0}, 0},
        {"bolt on, negative", 0.25, {false, 0}, {true, -1.0}, {false, 0}, 0},
        {"cooling off at 0.6", 0.25, {false, 0}, {false, 0}, {false, 0.6}, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        Make(rhdisc::Kind::Through, c.r, 0, 0, false);
        QF_CHECK_OPTION zOpt = st_Option(false, true);
        // Set below the smallest hole of the table, diameter 0.5, so that the EPin check cannot
        // admit one by its own limit.
        zOpt.zEPinHole.dMaxDiameter = 0.4;
        zOpt.zWireCut = c.zWireCut;
        zOpt.zBoltHole = c.zBolt;
        zOpt.zCoolingHole = c.zCooling;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, qf_CheckHoleFeatures(&zOpt, Body()));
        EXPECT_EQ(c.nEPin, EPins().size());
        // The holes are through holes, so even the rows with the bolt check on expect no bolt
        // hole.
        EXPECT_TRUE(Bolts().empty());
    }
}

TEST_F(CheckHoleFeaturesTest, ABoreAcrossTheOpeningDirectionIsACoolingHoleNotAnEPinHole)
{
    struct Case {
        const char* acName;
        double adDir[3];
        size_t nCooling, nEPin;
    };
    // The bore itself is the same in both rows; turning the opening direction from x to z alone
    // changes the result from a cooling hole to an EPin hole.
    const Case acCase[] = {
        {"across", {1, 0, 0}, 1, 0},
        {"along", {0, 0, 1}, 0, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        AX_ELEMENT* pzBore = rmdrill::DrilledPlateBuilder(m_pzBody).Build(0.3);
        ASSERT_NE(nullptr, pzBore);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetFaceAllVolume(pzBore, &n, &apz));
        const std::vector<AX_ELEMENT*> vVolume = qfdisc::TakeArray(n, apz);
        // The opening direction is stored on a volume, so the bore must belong to exactly one for
        // the setting below to be unambiguous.
        ASSERT_EQ(1u, vVolume.size());
        ASSERT_EQ(0, qf_SetVolumeOpeningDir(vVolume[0], c.adDir));
        QF_CHECK_OPTION zOpt = st_Option(true, true, true);
        // The cooling hole search walks S-faces, so the S-brep is rebuilt from the freshly made
        // plate before it.
        zOpt.bRebuildSbrep = true;
        // On the second run the cooling hole is already there and its faces are passed over, so
        // the count must stay at one.
        for (int iRun = 0; iRun < 2; ++iRun) {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, qf_CheckHoleFeatures(&zOpt, Body()));
            EXPECT_EQ(c.nCooling, st_CoolingCount(Body()));
            EXPECT_EQ(c.nEPin, EPins().size());
            EXPECT_TRUE(Bolts().empty());
        }
    }
}

// A block with an L-shaped channel: a bore rising along z meets a bore
// leaving along x. The channel is one cooling hole on both bores when the
// opening direction lies across either; the bolt and EPin recognition then
// leaves the channel's round hole alone.
TEST_F(CheckHoleFeaturesTest, AChannelOfTwoBoresIsOneCoolingHole)
{
    struct Case {
        const char* acName;
        double adDir[3];
        size_t nCooling;
    };
    // Along z the rising bore is parallel and the other perpendicular, and one perpendicular
    // segment is enough. Along y both are perpendicular. The direction (1, 0, 1) stands at 45
    // degrees to both bores, far outside the tolerance of 5, so neither can be a segment.
    const Case acCase[] = {
        {"rising bore along", {0, 0, 1}, 1},
        {"both across", {0, 1, 0}, 1},
        {"neither", {1, 0, 1}, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        const std::array<AX_ELEMENT*, 2> apBore = qfchan::ChannelBlockBuilder(m_pzBody).Build(0.3);
        ASSERT_NE(nullptr, apBore[0]);
        ASSERT_NE(nullptr, apBore[1]);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetFaceAllVolume(apBore[0], &n, &apz));
        const std::vector<AX_ELEMENT*> vVolume = qfdisc::TakeArray(n, apz);
        ASSERT_EQ(1u, vVolume.size());
        ASSERT_EQ(0, qf_SetVolumeOpeningDir(vVolume[0], c.adDir));
        QF_CHECK_OPTION zOpt = st_Option(true, true, true);
        zOpt.bRebuildSbrep = true;
        for (int iRun = 0; iRun < 2; ++iRun) {
            SCOPED_TRACE(iRun == 0 ? "first run" : "second run");
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, qf_CheckHoleFeatures(&zOpt, Body()));
            int nHole = -1;
            AX_ELEMENT** apzHole = nullptr;
            ASSERT_EQ(0, qf_GetBodyAllCoolingHole(Body(), &nHole, &apzHole));
            const std::vector<AX_ELEMENT*> vHole = qfdisc::TakeArray(nHole, apzHole);
            ASSERT_EQ(c.nCooling, vHole.size());
            // Without a cooling hole there are no faces to compare, and this row makes no
            // statement about the other kinds.
            if (vHole.empty())
                continue;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            ASSERT_EQ(0, qf_GetCoolingHoleData(vHole[0], &nFace, &apzFace));
            const std::vector<AX_ELEMENT*> vFace = qfdisc::TakeArray(nFace, apzFace);
            // One attribute holding exactly the two bores shows that the walk went round the
            // corner and took in no outer face of the block.
            EXPECT_EQ((FaceSet{apBore[0], apBore[1]}), FaceSet(vFace.begin(), vFace.end()));
            EXPECT_TRUE(EPins().empty());
            EXPECT_TRUE(Bolts().empty());
        }
    }
}

// With all four checks on, a 4 by 3 by 2 block must come back with its six faces, a closed shell
// and an empty list for each kind queried here.
TEST_F(CheckHoleFeaturesTest, APlainBoxHasNoFeature)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const double o[3] = {0, 0, 0}, u[3] = {4, 0, 0}, v[3] = {0, 3, 0}, n[3] = {0, 0, 2};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    QF_CHECK_OPTION zOpt = st_Option(true, true, true, true);
    zOpt.bRebuildSbrep = true;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, qf_CheckHoleFeatures(&zOpt, Body()));
    EXPECT_EQ(6u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_TRUE(Bolts().empty());
    EXPECT_TRUE(EPins().empty());
    EXPECT_EQ(0u, st_CoolingCount(Body()));
}

// With the wire-cut check on, the round through hole is no wire cut (its
// rims are convex): the run records its EPin hole and nothing else.
TEST_F(CheckHoleFeaturesTest, TheWireCutCheckLeavesARoundHoleAnEPinHole)
{
    const rhdisc::Disc zDisc = Make(rhdisc::Kind::Through, 0.5, 0, 0, false);
    QrvErrorLogScope zLog;
    const QF_CHECK_OPTION zOpt = st_Option(true, true, false, true);
    ASSERT_EQ(0, qf_CheckHoleFeatures(&zOpt, Body()));
    EXPECT_FALSE(QrvErrorLogScope::Has("st_CheckAllGeneralHoleFeaturesInBody", ""));
    // The hole still has to be found by the EPin check, so the enabled wire-cut step neither
    // claims it nor ends the run early.
    EXPECT_EQ(1u, EPins().size());
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, qf_GetBodyAllWireCut(Body(), &n, &apz));
    EXPECT_EQ(0u, qfdisc::TakeArray(n, apz).size());
}

TEST_F(CheckHoleFeaturesTest, NullOptionsChangeNothing)
{
    Make(rhdisc::Kind::Through, 0.5, 0, 0, false);
    QrvErrorLogScope zLog;
    // The disc carries a through hole that a run with the EPin check on would record, so the empty
    // list below shows that nothing was recognised before the options were rejected.
    EXPECT_EQ(99, qf_CheckHoleFeatures(nullptr, Body()));
    EXPECT_TRUE(QrvErrorLogScope::Has("qf_CheckHoleFeatures", "pzCheckOpt"));
    EXPECT_TRUE(EPins().empty());
}

TEST_F(CheckHoleFeaturesTest, EveryVolumeOpensUpAfterInitialisation)
{
    const rhdisc::Disc zDisc = Make(rhdisc::Kind::Through, 0.5, 0, 0, false);
    AX_ELEMENT* pzVolume = Volume(zDisc);
    ASSERT_NE(nullptr, pzVolume);
    // The volume is first turned to x, so the test cannot pass merely because the direction was
    // already (0, 0, 1).
    const double adSide[3] = {1, 0, 0};
    ASSERT_EQ(0, qf_SetVolumeOpeningDir(pzVolume, adSide));
    ASSERT_EQ(0, qf_InitializeVolOpeningDirAllInBody(Body()));
    double adDir[3] = {};
    ASSERT_EQ(0, qf_GetVolumeOpeningDir(pzVolume, adDir));
    EXPECT_NEAR(0.0, adDir[0], 1e-12);
    EXPECT_NEAR(0.0, adDir[1], 1e-12);
    EXPECT_NEAR(1.0, adDir[2], 1e-12);
}

} // namespace
