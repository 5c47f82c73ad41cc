// Bolt and EPin holes from the round holes of plates built by the B-rep
// factory: a blind hole (one rim) becomes a bolt hole, a through or
// counterbored hole along the opening direction an EPin hole, with the
// recorded diameters and axis ends; other directions, disabled checks,
// cooling holes and a second run give nothing new. EPin pieces of one
// stepped hole merge across their shoulder; a rim without a convex edge
// drops an EPin hole.
#include "vuq_simplify/hole_removal/qf_BoltEPinHole.h"

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "vuq_simplify/hole_removal/QuickHoleDiscTestSupport.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using qfdisc::FaceSet;
using qfdisc::Feature;

// Only the bolt and EPin checks are configurable here, and members not assigned keep what the
// empty braces give them. The limit of 10.0 is well above the diameters of 0.8 to 1.6 used by the
// cases with literal sizes, so size does not decide their outcome.
QF_CHECK_OPTION st_Option(bool bBolt, bool bEPin, double dAngleTol = 5.0)
{
    QF_CHECK_OPTION z{};
    z.dTol = 0.01;
    z.dAngleTol = dAngleTol;
    z.zBoltHole.bCheck = bBolt;
    z.zBoltHole.dMaxDiameter = 10.0;
    z.zEPinHole.bCheck = bEPin;
    z.zEPinHole.dMaxDiameter = 10.0;
    return z;
}

// The axis runs along z over [zLow, zHigh].
void st_ExpectAxisAlongZ(const Feature& z, double zLow, double zHigh)
{
    // Both ends must sit at x = y = 0. Checking one end and the length alone would let a tilted
    // axis pass.
    for (int j = 0; j < 2; ++j) {
        EXPECT_NEAR(0.0, z.aadAxis[j][0], 1e-9);
        EXPECT_NEAR(0.0, z.aadAxis[j][1], 1e-9);
    }
    // Which end comes first is not part of the contract, so the ends are ordered by z before they
    // are compared.
    EXPECT_NEAR(zLow, std::min(z.aadAxis[0][2], z.aadAxis[1][2]), 1e-9);
    EXPECT_NEAR(zHigh, std::max(z.aadAxis[0][2], z.aadAxis[1][2]), 1e-9);
}

// Run drives the whole sequence of creating, merging and dropping on the current body. Tests that
// need one step in isolation call that step directly on pieces they add by hand.
class BoltEPinHoleTest : public qfdisc::QuickHoleDiscFixture {
protected:
    int Run(const QF_CHECK_OPTION& z) { return st_CheckCircularHoleFeaturesInBody(&z, Body()); }
};

TEST_F(BoltEPinHoleTest, RoundHolesBecomeBoltOrEPinHolesByTheirRims)
{
    // The fields r, d and r2 shape the hole, the two flags switch the checks, and the rest is the
    // expected result. At most one of nBolt and nEPin is 1, which the choice of list further down
    // relies on. Rows with both at 0 never have their diameter and axis columns read.
    struct Case {
        const char* acName;
        rhdisc::Kind eKind;
        double r, d, r2;
        bool bBolt, bEPin;
        int nBolt, nEPin;
        double dMin, dMax, zLow, zHigh;
    };
    // The expected diameters are twice the radii: 0.5 gives 1.0 as both smallest and largest for a
    // single bore, while the counterbore has two different values, 0.8 and 1.6. Switching off the
    // matching check must leave the hole without any feature rather than turn it into the other
    // kind.
    const Case acCase[] = {
        {"blind hole", rhdisc::Kind::Blind, 0.5, 1.0, 0, true, true, 1, 0, 1.0, 1.0, 1.0, rhdisc::H},
        {"blind hole, bolt check off", rhdisc::Kind::Blind, 0.5, 1.0, 0, false, true, 0, 0, 0, 0, 0, 0},
        {"through hole", rhdisc::Kind::Through, 0.5, 0, 0, true, true, 0, 1, 1.0, 1.0, 0.0, rhdisc::H},
        {"through hole, EPin check off", rhdisc::Kind::Through, 0.5, 0, 0, true, false, 0, 0, 0, 0, 0, 0},
        // One round hole of three faces; the axis runs through both bores.
        {"counterbored hole", rhdisc::Kind::Counterbore, qfdisc::R1, qfdisc::D1, qfdisc::R2, true, true, 0, 1, 0.8,
         1.6, 0.0, rhdisc::H},
        {"boss", rhdisc::Kind::Boss, 0.5, 0.5, 0, true, true, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc zDisc = Make(c.eKind, c.r, c.d, c.r2);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, Run(st_Option(c.bBolt, c.bEPin)));
        // A return of 0 is not enough, because failures of single holes and steps are recorded
        // without failing the run. The empty log shows that no step was skipped that way.
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<Feature> vBolt = Bolts();
        const std::vector<Feature> vEPin = EPins();
        // These assertions end the whole test on a mismatch, which also protects the later access
        // to v[0].
        ASSERT_EQ(static_cast<size_t>(c.nBolt), vBolt.size());
        ASSERT_EQ(static_cast<size_t>(c.nEPin), vEPin.size());
        // With no bolt hole expected this picks the EPin list, which is empty for rows that expect
        // nothing, and the loop then moves on to the next case.
        const std::vector<Feature>& v = c.nBolt == 1 ? vBolt : vEPin;
        if (v.empty())
            continue;
        EXPECT_EQ(FaceSet(zDisc.vHole.begin(), zDisc.vHole.end()), v[0].setFace);
        EXPECT_NEAR(c.dMin, v[0].dMin, 1e-6);
        EXPECT_NEAR(c.dMax, v[0].dMax, 1e-6);
        st_ExpectAxisAlongZ(v[0], c.zLow, c.zHigh);
    }
}

TEST_F(BoltEPinHoleTest, ABlindCounterboredHoleIsOneBoltHole)
{
    const rhdisc::Disc z = MakeBlindCounterbore();
    ASSERT_EQ(4u, z.vHole.size());
    // The fixture: the plate less both bores.
    const double adMeshTol[2] = {0.001, 5.0};
    double dVolume = 0.0;
    ASSERT_EQ(0, ax_CalculateVolumeVolume(adMeshTol, Volume(z), &dVolume, nullptr));
    // Expected volume is the full plate, pi R^2 H, less two stacked cylinders. D2 therefore counts
    // from the shoulder down and not from the top face, otherwise the narrow bore would be
    // subtracted twice where it passes through the wide one.
    const double dPlate = M_PI * rhdisc::R * rhdisc::R * rhdisc::H;
    EXPECT_NEAR(dPlate - M_PI * (qfdisc::R1 * qfdisc::R1 * qfdisc::D1 + qfdisc::R2 * qfdisc::R2 * qfdisc::D2), dVolume,
                2e-2);
    // The body is not rebuilt between the two passes, so the second one also meets the bolt hole
    // of the first. Finding exactly one afterwards shows that the repeat did not add a duplicate.
    for (const bool bEPin : {true, false}) {
        SCOPED_TRACE(bEPin ? "EPin check on" : "EPin check off");
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, Run(st_Option(true, bEPin)));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        EXPECT_TRUE(EPins().empty());
        const std::vector<Feature> v = Bolts();
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(FaceSet(z.vHole.begin(), z.vHole.end()), v[0].setFace);
        // The narrow bore R2 supplies the smallest diameter and the wide bore R1 the largest,
        // although both belong to one feature.
        EXPECT_NEAR(2 * qfdisc::R2, v[0].dMin, 1e-6);
        EXPECT_NEAR(2 * qfdisc::R1, v[0].dMax, 1e-6);
        // The axis ends lie on the z axis within the hole.
        for (int j = 0; j < 2; ++j) {
            EXPECT_NEAR(0.0, v[0].aadAxis[j][0], 1e-6);
            EXPECT_NEAR(0.0, v[0].aadAxis[j][1], 1e-6);
            // The lower bound is the floor of the narrow bore, both depths below the top face.
            // Only a range is required here, not exact ends as for the plain blind hole.
            EXPECT_GE(v[0].aadAxis[j][2], rhdisc::H - qfdisc::D1 - qfdisc::D2 - 1e-6);
            EXPECT_LE(v[0].aadAxis[j][2], rhdisc::H + 1e-6);
        }
    }
}

TEST_F(BoltEPinHoleTest, EachHoleOfAFilletedPlateIsAnEPinHoleAlongItsOpeningDirection)
{
    struct Case {
        const char* acName;
        double adDir[3];
        size_t nEPin;
    };
    const Case acCase[] = {{"opening along z", {0, 0, 1}, 3}, {"opening along x", {1, 0, 0}, 0}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        // Every case starts from a fresh body, since holes recorded for the first direction would
        // otherwise still be present when the second expects none.
        m_pzBody = NewBody();
        rhplate::RoundHolePlateBuilder zBuilder(m_pzBody);
        std::vector<AX_ELEMENT*> vWall;
        ASSERT_TRUE(zBuilder.Build(3, &vWall));
        // Run works from round holes already recorded on the body, so this recognition has to come
        // before it.
        ASSERT_EQ(0, sp_CheckHoleInBody(Body(), 0.01, 10.0, 1, 0));
        int nVolume = 0;
        AX_ELEMENT** apzVolume = nullptr;
        ASSERT_EQ(0, ax_GetFaceAllVolume(vWall.at(0), &nVolume, &apzVolume));
        const std::vector<AX_ELEMENT*> vVolume = qfdisc::TakeArray(nVolume, apzVolume);
        // A wall face of a solid plate bounds a single volume. That volume carries the opening
        // direction, which must be set before Run because the EPin decision depends on it.
        ASSERT_EQ(1u, vVolume.size());
        ASSERT_EQ(0, qf_SetVolumeOpeningDir(vVolume[0], c.adDir));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, Run(st_Option(true, true)));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<Feature> v = EPins();
        ASSERT_EQ(c.nEPin, v.size());
        // Each feature has exactly one face, so three features whose faces together equal the
        // three walls prove that no wall was used twice and none was missed.
        FaceSet setSeen;
        for (const Feature& z : v) {
            ASSERT_EQ(1u, z.setFace.size());
            setSeen.insert(*z.setFace.begin());
            EXPECT_NEAR(2 * rhplate::ST_RADIUS, z.dMin, 1e-6);
            EXPECT_NEAR(2 * rhplate::ST_RADIUS, z.dMax, 1e-6);
            EXPECT_NEAR(rhplate::ST_THICKNESS, std::fabs(z.aadAxis[1][2] - z.aadAxis[0][2]), 1e-6);
        }
        EXPECT_EQ(c.nEPin == 0 ? FaceSet() : FaceSet(vWall.begin(), vWall.end()), setSeen);
        // A through hole across the opening direction is open at both sides and so gets no feature
        // at all; it does not fall back to a bolt hole.
        EXPECT_TRUE(Bolts().empty());
    }
}

// The hole axis has no sign, so angles are folded at 90 degrees: 171 counts as 180 - 171 = 9,
// which is below 10 and passes, while 11 fails. The comparison is strict, so 0 against a tolerance
// of 0 fails as well.
TEST_F(BoltEPinHoleTest, AThroughHoleIsAnEPinHoleOnlyStrictlyWithinTheAngle)
{
    struct Case {
        const char* acName;
        double dDegrees; // the opening direction's angle to the hole axis
        double dAngleTol;
        bool bEPin;
    };
    const Case acCase[] = {
        {"along", 0, 10, true},
        {"9 degrees off", 9, 10, true},
        {"against, 9 degrees off", 171, 10, true},
        {"against", 180, 10, true},
        {"11 degrees off", 11, 10, false},
        {"across", 90, 10, false},
        // The angle equals the tolerance of 0: not strictly within.
        {"along, no tolerance", 0, 0, false},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc zDisc = Make(rhdisc::Kind::Through, 0.5, 0);
        const double a = c.dDegrees * M_PI / 180.0;
        // The direction is tilted in the xz plane from the hole axis z, so 0 degrees gives (0, 0,
        // 1) and 90 gives (1, 0, 0), up to rounding.
        const double adDir[3] = {std::sin(a), 0.0, std::cos(a)};
        ASSERT_EQ(0, qf_SetVolumeOpeningDir(Volume(zDisc), adDir));
        ASSERT_EQ(0, Run(st_Option(true, true, c.dAngleTol)));
        EXPECT_EQ(c.bEPin ? 1u : 0u, EPins().size());
        EXPECT_TRUE(Bolts().empty());
    }
}

TEST_F(BoltEPinHoleTest, CoolingHolesAndRepeatedRunsAddNothing)
{
    {
        SCOPED_TRACE("a round hole on a cooling hole's face");
        const rhdisc::Disc zDisc = Make(rhdisc::Kind::Through, 0.5, 0);
        // The cooling hole is put on the wall before the run, because the run must find the face
        // already taken. One face is enough, as a plain through hole is a single wall.
        ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, zDisc.vHole.data(), nullptr));
        ASSERT_EQ(0, Run(st_Option(true, true)));
        EXPECT_TRUE(EPins().empty());
    }
    struct Case {
        const char* acName;
        rhdisc::Kind eKind;
        double r, d;
    };
    const Case acCase[] = {{"bolt hole", rhdisc::Kind::Blind, 0.5, 1.0}, {"EPin hole", rhdisc::Kind::Through, 0.5, 0}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(std::string("a second run over a ") + c.acName);
        Make(c.eKind, c.r, c.d);
        ASSERT_EQ(0, Run(st_Option(true, true)));
        const size_t nBolt = Bolts().size(), nEPin = EPins().size();
        // The first run must really have created something; otherwise comparing the counts after
        // the second run would prove nothing.
        EXPECT_EQ(1u, nBolt + nEPin);
        ASSERT_EQ(0, Run(st_Option(true, true)));
        EXPECT_EQ(nBolt, Bolts().size());
        EXPECT_EQ(nEPin, EPins().size());
    }
    QrvErrorLogScope zLog;
    // A null option raises inside the function, which turns it into 99 and a record under its own
    // name that mentions the argument.
    EXPECT_EQ(99, st_CheckCircularHoleFeaturesInBody(nullptr, Body()));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CheckCircularHoleFeaturesInBody", "pzCheckOpt"));
}

TEST_F(BoltEPinHoleTest, CoAxialPiecesMergeAcrossTheirShoulder)
{
    struct Case {
        const char* acName;
        bool bLowerFirst; // which piece is created first
        double dOffsetFactor; // the lower axis moved sideways, in model tolerances 0
        size_t nEPin;
    };
    const Case acCase[] = {
        {"upper piece first", false, 0, 1},
        {"lower piece first", true, 0, 1},
        {"lower axis half a tolerance aside", false, 0.5, 1},
        {"lower axis ten tolerances aside", false, 10, 2},
    };
    // The sideways offset is scaled by the model's own tolerance 0, the limit used for comparing
    // axis ends. Half of it must still merge and ten times it must not, whatever its value.
    double dTol0 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_GT(dTol0, 0.0);
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc z = MakeCounterbore(false);
        ASSERT_EQ(3u, z.vHole.size());
        // In vHole, index 0 is the upper bore, 1 the shoulder and 2 the lower bore. Neither piece
        // gets the shoulder, so the merge has to find that face by itself.
        const auto AddUpper = [&] { return AddFeature(qf_CreateEPinHoleAttr, {z.vHole[0]}, 1.6, 1.5, rhdisc::H); };
        const auto AddLower = [&] {
            return AddFeature(qf_CreateEPinHoleAttr, {z.vHole[2]}, 0.8, 0.0, 1.5, c.dOffsetFactor * dTol0);
        };
        if (c.bLowerFirst) {
            AddLower();
            AddUpper();
        } else {
            AddUpper();
            AddLower();
        }
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_CombineCoAxialHoleFeatures(Body()));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        const std::vector<Feature> v = EPins();
        ASSERT_EQ(c.nEPin, v.size());
        if (c.nEPin != 1)
            continue;
        // The merged hole owns all three faces, including the shoulder that belonged to neither
        // piece. Its axis joins 0 to 1.5 and 1.5 to H into 0 to H.
        EXPECT_EQ(FaceSet(z.vHole.begin(), z.vHole.end()), v[0].setFace);
        EXPECT_NEAR(0.8, v[0].dMin, 1e-12);
        EXPECT_NEAR(1.6, v[0].dMax, 1e-12);
        EXPECT_NEAR(0.0, std::min(v[0].aadAxis[0][2], v[0].aadAxis[1][2]), 1e-9);
        EXPECT_NEAR(rhdisc::H, std::max(v[0].aadAxis[0][2], v[0].aadAxis[1][2]), 1e-9);
    }
}

TEST_F(BoltEPinHoleTest, AFailedMergeKeepsThePieces)
{
    // A connecting face of another body makes the merged hole's creation fail.
    const rhdisc::Disc zOther = MakeCounterbore(false);
    AX_ELEMENT* pzForeign = zOther.vHole[1];
    const rhdisc::Disc z = MakeCounterbore(false);
    AX_ELEMENT* pzUpper = AddFeature(qf_CreateEPinHoleAttr, {z.vHole[0]}, 1.6, 1.5, rhdisc::H);
    AX_ELEMENT* pzLower = AddFeature(qf_CreateEPinHoleAttr, {z.vHole[2]}, 0.8, 0.0, 1.5);
    QrvErrorLogScope zLog;
    // The old attributes go only once the new one is in place. A failed creation must therefore
    // leave both pieces with their own faces and nothing of the foreign body.
    EXPECT_EQ(99, st_MergeEpinHoleAttr({pzUpper, pzLower}, {pzForeign}));
    const std::vector<Feature> v = EPins();
    ASSERT_EQ(2u, v.size());
    FaceSet setAll;
    for (const Feature& zHole : v)
        setAll.insert(zHole.setFace.begin(), zHole.setFace.end());
    EXPECT_EQ((FaceSet{z.vHole[0], z.vHole[2]}), setAll);
}

TEST_F(BoltEPinHoleTest, AnEPinHoleNeedsAConvexEdgeOnEveryRim)
{
    enum Group { Upper, Lower, Whole, ThroughWall };
    struct Case {
        const char* acName;
        Group eGroup;
        bool bSuitable;
    };
    // Only loops on the boundary of the face set count. The upper bore alone ends at the concave
    // shoulder edge and fails, but in the whole counterbore that edge lies inside the set and no
    // longer matters.
    const Case acCase[] = {
        {"upper bore: its lower rim meets the shoulder concavely", Upper, false},
        {"lower bore: both rims convex", Lower, true},
        {"the whole counterbore", Whole, true},
        {"a through bore", ThroughWall, true},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vFace;
        if (c.eGroup == ThroughWall) {
            vFace = Make(rhdisc::Kind::Through, 0.5, 0, 0, false).vHole;
        } else {
            const rhdisc::Disc z = MakeCounterbore(false);
            vFace = c.eGroup == Upper ? std::vector<AX_ELEMENT*>{z.vHole[0]}
                    : c.eGroup == Lower ? std::vector<AX_ELEMENT*>{z.vHole[2]}
                                        : z.vHole;
        }
        EXPECT_EQ(c.bSuitable, st_IsFacesSuitable4EPinHole(static_cast<int>(vFace.size()), vFace.data()));
        // The diameter and axis values are placeholders, since the rim test receives nothing but
        // the faces.
        AddFeature(qf_CreateEPinHoleAttr, vFace, 1.0, 0.0, rhdisc::H);
        ASSERT_EQ(0, st_ExcludeInvalidEPinHoleAllInBody(Body()));
        EXPECT_EQ(c.bSuitable ? 1u : 0u, EPins().size());
    }
    QrvErrorLogScope zLog;
    // A negative count and a missing array must both yield false, the same answer as for an
    // unsuitable hole, so a caller cannot tell the two apart by the result.
    EXPECT_FALSE(st_IsFacesSuitable4EPinHole(-1, nullptr));
    EXPECT_FALSE(st_IsFacesSuitable4EPinHole(1, nullptr));
}

// Merging and the rim test run even with the EPin check off. Their order matters: tested first,
// the upper bore would be dropped for its concave lower rim and nothing would be left to merge
// with the lower one.
TEST_F(BoltEPinHoleTest, EarlierPiecesAreMergedAndValidatedWithOnlyTheBoltCheck)
{
    const rhdisc::Disc z = MakeCounterbore(false);
    AddFeature(qf_CreateEPinHoleAttr, {z.vHole[0]}, 1.6, 1.5, rhdisc::H);
    AddFeature(qf_CreateEPinHoleAttr, {z.vHole[2]}, 0.8, 0.0, 1.5);
    // A lone upper bore elsewhere would be dropped; here it merges first.
    ASSERT_EQ(0, Run(st_Option(true, false)));
    const std::vector<Feature> v = EPins();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(FaceSet(z.vHole.begin(), z.vHole.end()), v[0].setFace);
    EXPECT_TRUE(Bolts().empty());
}

TEST_F(BoltEPinHoleTest, TheShoulderMeetsTheBoresAsTheFixtureClaims)
{
    const rhdisc::Disc z = MakeCounterbore(false);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    st_UvcFacePairs v;
    ASSERT_EQ(0, st_GetUncheckedNeighborAroundFace(z.vHole[1], {}, &v));
    ASSERT_EQ(2u, v.size());
    for (const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair : v) {
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(zPair.first, &pzEdge));
        int c = 0;
        ASSERT_EQ(0, ax_CheckConvexConcave(adTol, pzEdge, &c));
        // The shoulder is concave (-1) towards the upper bore and convex (1) towards the lower
        // one. Merging relies on this opposite bend to tell a step inside one hole from other
        // faces between two holes.
        EXPECT_EQ(zPair.second == z.vHole[0] ? -1 : 1, c);
    }
}

TEST_F(BoltEPinHoleTest, TheNeighboursAcrossAFaceAreThoseOutsideTheSet)
{
    const rhdisc::Disc z = MakeCounterbore(false);
    // The ring touches the upper bore (outer rim) and the lower bore.
    st_UvcFacePairs v;
    ASSERT_EQ(0, st_GetUncheckedNeighborAroundFace(z.vHole[1], {z.vHole[0]}, &v));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(z.vHole[2], v[0].second);
    AX_ELEMENT* pzFace = nullptr;
    // The returned uv-curve belongs to the neighbour's side of the shared edge, so asking for its
    // face gives the neighbour and not the ring.
    ASSERT_EQ(0, ax_GetUvcFace(v[0].first, &pzFace));
    EXPECT_EQ(z.vHole[2], pzFace);
    // The function appends to the vector, so without clearing it the earlier pair would be counted
    // again.
    v.clear();
    ASSERT_EQ(0, st_GetUncheckedNeighborAroundFace(z.vHole[1], {}, &v));
    EXPECT_EQ(2u, v.size());
}

} // namespace
