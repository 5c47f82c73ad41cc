// Embedded faces of quick hole features on plates built by the B-rep
// factory. The counterbored plate's shoulder ring lies between its two
// bores: a feature on both bores encloses it and gains it, whatever the
// feature's kind; a feature on one bore alone, a through bore opening onto
// the plate's faces, or a blind hole of one rim gains nothing. The relaxed
// box and the inclusion test against hand-worked boxes.
#include "vuq_simplify/hole_removal/qf_EmbeddedShapes.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/hole_removal/QuickHoleDiscTestSupport.h"
#include "vuq_simplify/hole_removal/qf_FeatureLoops.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qfdisc::FaceSet;

// The inherited fixture supplies the body and the builders for discs and counterbored plates used
// below.
class EmbeddedShapesTest : public qfdisc::QuickHoleDiscFixture {};

TEST_F(EmbeddedShapesTest, TheRelaxedBoxScalesTheFaceBoxesAndThickensFlatOnes)
{
    m_pzBody = NewBody();
    // Bore (radius 0.3 through [0, 1]), top z = 1, bottom z = 0, the sides.
    AX_ELEMENT* pzBore = rmdrill::DrilledPlateBuilder(m_pzBody).Build(0.3);
    ASSERT_NE(nullptr, pzBore);
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    // The cases pick faces by their place in this list, so the count is checked first: one bore,
    // top, bottom and four sides make seven.
    ASSERT_EQ(7u, vFace.size());
    struct Case {
        const char* acName;
        FaceSet setFace;
        double dFactor;
        double adBox[6];
    };
    // With top and bottom together z runs from 0 to 1, so the half extent 0.5 becomes 0.6 about
    // 0.5, giving -0.1 to 1.1, and the minimum of 0.12 has no effect. Unscaled, the flat top has
    // half extents 1, 1 and 0, and the last is raised to 0.1.
    const Case acCase[] = {
        // Half extents 1.2, 1.2 and 0, the last raised to 0.12.
        {"the flat top", {vFace[1]}, 1.2, {-1.2, -1.2, 0.88, 1.2, 1.2, 1.12}},
        {"top and bottom", {vFace[1], vFace[2]}, 1.2, {-1.2, -1.2, -0.1, 1.2, 1.2, 1.1}},
        {"top unscaled", {vFace[1]}, 1.0, {-1, -1, 0.9, 1, 1, 1.1}},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        double adBox[6] = {0, 0, 0, 0, 0, 0};
        ASSERT_EQ(0, st_CalcRelaxedBoxOfFaces(c.setFace, c.dFactor, adBox));
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(c.adBox[k], adBox[k], 1e-9) << k;
    }
    QrvErrorLogScope zLog;
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    // No faces means no box: the check raises, the guard returns 99 and the record quotes the
    // failed condition.
    EXPECT_EQ(99, st_CalcRelaxedBoxOfFaces(FaceSet(), 1.2, adBox));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcRelaxedBoxOfFaces", "!setFace.empty()"));
}

TEST(EmbeddedBox, InclusionAllowsTouchingAndNothingOutside)
{
    const double adOuter[6] = {0, 0, 0, 2, 2, 2};
    struct Case {
        const char* acName;
        double adInner[6];
        bool bIncluded;
    };
    // Each case that must fail breaks one bound on one axis, so a lost comparison cannot hide
    // behind another. The step of -1e-9 pins down that there is no tolerance.
    const Case acCase[] = {
        {"well inside", {0.5, 0.5, 0.5, 1.5, 1.5, 1.5}, true},
        {"the same box", {0, 0, 0, 2, 2, 2}, true},
        {"touching the low x side", {0, 0.5, 0.5, 1, 1, 1}, true},
        {"below in x", {-1e-9, 0.5, 0.5, 1, 1, 1}, false},
        {"above in y", {0.5, 0.5, 0.5, 1, 2.001, 1}, false},
        {"below in z", {0.5, 0.5, -0.5, 1, 1, 1}, false},
        {"above in z", {0.5, 0.5, 0.5, 1, 1, 3}, false},
    };
    for (const Case& c : acCase)
        EXPECT_EQ(c.bIncluded, st_IsBoxIncluded(c.adInner, adOuter)) << c.acName;
    QrvErrorLogScope zLog;
    // A null box raises inside the guard, which answers false.
    EXPECT_FALSE(st_IsBoxIncluded(nullptr, adOuter));
}

TEST_F(EmbeddedShapesTest, OnlyFacesEnclosedBetweenTheFeatureFacesAreFound)
{
    // Names which faces are handed over as the feature; the shoulder ring itself is never among
    // them in the counterbore cases.
    enum Group { BothBores, UpperBore, LowerBore, ThroughWall, BlindHole };
    struct Case {
        const char* acName;
        Group eGroup;
        bool bRing; // the shoulder ring is found
    };
    // The upper bore alone first accepts the ring, then meets the lower bore as the ring's
    // neighbour, outside the box, and drops both. The lower bore alone fails at once, because the
    // ring is wider than its enlarged box. The blind hole has a single loop and returns before a
    // search starts.
    const Case acCase[] = {
        {"both bores enclose the shoulder", BothBores, true},
        {"the upper bore alone: the lower bore leaves its box", UpperBore, false},
        {"the lower bore alone: the shoulder leaves its box", LowerBore, false},
        {"a through bore opens onto the plate", ThroughWall, false},
        {"a blind hole has one rim", BlindHole, false},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vGroup;
        AX_ELEMENT* pzRing = nullptr;
        if (c.eGroup == ThroughWall) {
            vGroup = Make(rhdisc::Kind::Through, 0.5, 0, 0, false).vHole;
        } else if (c.eGroup == BlindHole) {
            vGroup = Make(rhdisc::Kind::Blind, 0.5, 1.0, 0, false).vHole;
        } else {
            const rhdisc::Disc z = MakeCounterbore(false);
            ASSERT_EQ(3u, z.vHole.size());
            // The hole faces come in the order upper bore, shoulder ring, lower bore; the indices
            // here and in the later tests rely on it.
            pzRing = z.vHole[1];
            // The two conditions exclude one bore each, so BothBores passes both and gets the
            // pair.
            if (c.eGroup != LowerBore)
                vGroup.push_back(z.vHole[0]);
            if (c.eGroup != UpperBore)
                vGroup.push_back(z.vHole[2]);
        }
        QrvErrorLogScope zLog;
        FaceSet setFound;
        ASSERT_EQ(0, st_CollectEmbeddedFacesInsideFaceGroup(static_cast<int>(vGroup.size()), vGroup.data(),
                                                            &setFound));
        // Comparing whole sets also catches extra faces, not just a missing ring.
        EXPECT_EQ(c.bRing ? FaceSet{pzRing} : FaceSet(), setFound);
        // A loop that opens onto the plate is an ordinary result and must leave no record.
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

TEST_F(EmbeddedShapesTest, EveryFeatureKindGainsTheEnclosedShoulderOnce)
{
    using Faces = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);
    using Related = int (*)(AX_ELEMENT*, AX_ELEMENT**);
    // The creating functions take different arguments, so the kind number selects the call below
    // instead of a pointer in the table.
    struct Case {
        const char* acName;
        int (*pfInclude)(AX_ELEMENT*);
        Faces pfFaces;
        Related pfRelated;
        int iKind;
    };
    // The lambda drops the three further outputs; having no captures, it converts to the plain
    // function pointer the table needs.
    static const Faces pfBolt = [](AX_ELEMENT* p, int* n, AX_ELEMENT*** a) {
        return qf_GetBoltHoleData(p, n, a, nullptr, nullptr, nullptr);
    };
    static const Faces pfEPin = [](AX_ELEMENT* p, int* n, AX_ELEMENT*** a) {
        return qf_GetEPinHoleData(p, n, a, nullptr, nullptr, nullptr);
    };
    const Case acCase[] = {
        {"bolt hole", st_IncludeComplexShapeInsideBoltHoleAllInBody, pfBolt, qf_GetRelatedBoltHoleAttr, 0},
        {"EPin hole", st_IncludeComplexShapeInsideEPinHoleAllInBody, pfEPin, qf_GetRelatedEPinHoleAttr, 1},
        {"cooling hole", st_IncludeComplexShapeInsideCoolingHoleAllInBody, qf_GetCoolingHoleData,
         qf_GetRelatedCoolingHoleAttr, 2},
        {"wire cut", st_IncludeComplexShapeInsideWireCutAllInBody, qf_GetWireCutData, qf_GetRelatedWireCutAttr, 3},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const rhdisc::Disc z = MakeCounterbore(false);
        ASSERT_EQ(3u, z.vHole.size());
        // The attribute starts with the two bores only, so a third face can come only from the
        // function under test.
        std::vector<AX_ELEMENT*> vBores = {z.vHole[0], z.vHole[2]};
        const double aadAxis[2][3] = {{0, 0, 0}, {0, 0, rhdisc::H}};
        AX_ELEMENT* pzAttr = nullptr;
        const int n = static_cast<int>(vBores.size());
        if (c.iKind == 0)
            ASSERT_EQ(0, qf_CreateBoltHoleAttr(n, vBores.data(), 0.8, 1.6, aadAxis, &pzAttr));
        else if (c.iKind == 1)
            ASSERT_EQ(0, qf_CreateEPinHoleAttr(n, vBores.data(), 0.8, 1.6, aadAxis, &pzAttr));
        else if (c.iKind == 2)
            ASSERT_EQ(0, qf_CreateCoolingHoleAttr(n, vBores.data(), &pzAttr));
        else
            ASSERT_EQ(0, qf_CreateWireCutAttr(n, vBores.data(), &pzAttr));
        // After the first run the ring belongs to the feature, so the second run starts from three
        // faces whose remaining rims open onto the plate. It must therefore add nothing.
        for (int iRun = 0; iRun < 2; ++iRun) {
            SCOPED_TRACE(iRun == 0 ? "first run" : "second run");
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, c.pfInclude(Body()));
            EXPECT_EQ(0, QrvErrorLogScope::Count());
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            ASSERT_EQ(0, c.pfFaces(pzAttr, &nFace, &apzFace));
            const std::vector<AX_ELEMENT*> vFace = qfdisc::TakeArray(nFace, apzFace);
            // The count is checked on the list as well, because a face attached twice would vanish
            // in the set comparison that follows.
            EXPECT_EQ(3u, vFace.size());
            EXPECT_EQ(FaceSet(z.vHole.begin(), z.vHole.end()), FaceSet(vFace.begin(), vFace.end()));
            AX_ELEMENT* pzFound = nullptr;
            // Looks from the ring back to the attribute, so the link is tested in both directions.
            EXPECT_EQ(0, c.pfRelated(z.vHole[1], &pzFound));
            EXPECT_EQ(pzAttr, pzFound);
        }
        // The plate's own faces stay out.
        for (AX_ELEMENT* pzFace : z.vOther) {
            AX_ELEMENT* pzFound = nullptr;
            // The lookup answers -1 for a face that carries no attribute of the kind.
            EXPECT_EQ(-1, c.pfRelated(pzFace, &pzFound));
        }
    }
}

TEST_F(EmbeddedShapesTest, AFreeRimFailsItsLoopOnlyAndTheOtherLoopsAreStillSearched)
{
    const rhdisc::Disc z = MakeCounterbore(false);
    ASSERT_EQ(3u, z.vOther.size());
    // Without the top face the upper bore's top rim has nothing outside.
    ASSERT_EQ(0, ax_delfac(0, z.vOther[1]));
    std::vector<AX_ELEMENT*> vGroup = {z.vHole[0], z.vHole[2]};
    QrvErrorLogScope zLog;
    FaceSet setFound;
    // The result is 0 although one loop fails, since the collector only warns about it. The ring
    // is still reached from the lower rim of the upper bore.
    ASSERT_EQ(0, st_CollectEmbeddedFacesInsideFaceGroup(2, vGroup.data(), &setFound));
    EXPECT_EQ(FaceSet{z.vHole[1]}, setFound);
    // Loop by loop: only the free rim fails, and it adds nothing.
    const double adAll[6] = {-10, -10, -10, 10, 10, 10};
    // The box is wide enough for the whole plate, so no loop is turned down for size and a
    // non-zero result can come only from the missing outer face.
    int nFailed = 0;
    for (const std::vector<AX_ELEMENT*>& vEdge : qfloop::BoundaryLoops(vGroup)) {
        FaceSet setLoop;
        const int iRc = st_SearchEmbeddedFacesFromOneLoop(static_cast<int>(vEdge.size()), vEdge.data(), 2,
                                                          vGroup.data(), adAll, &setLoop);
        if (iRc != 0) {
            EXPECT_EQ(99, iRc);
            // The failing search raises before it writes its output, so no partial find leaks out.
            EXPECT_TRUE(setLoop.empty());
            ++nFailed;
        }
    }
    EXPECT_EQ(1, nFailed);
}

TEST_F(EmbeddedShapesTest, BadArgumentsAreRefused)
{
    MakeCounterbore(false);
    QrvErrorLogScope zLog;
    FaceSet setFound;
    // The negative count is tested before the pointer, so this call records "n >= 0" and the next
    // one, with a count of 2, records the pointer condition.
    EXPECT_EQ(99, st_CollectEmbeddedFacesInsideFaceGroup(-1, nullptr, &setFound));
    EXPECT_EQ(99, st_CollectEmbeddedFacesInsideFaceGroup(2, nullptr, &setFound));
    const double adBox[6] = {0, 0, 0, 1, 1, 1};
    EXPECT_EQ(99, st_SearchEmbeddedFacesFromOneLoop(1, nullptr, 0, nullptr, adBox, &setFound));
    // Empty lists with null pointers are allowed, so the null output is the only thing wrong here.
    EXPECT_EQ(99, st_SearchEmbeddedFacesFromOneLoop(0, nullptr, 0, nullptr, adBox, nullptr));
    EXPECT_TRUE(setFound.empty());
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CollectEmbeddedFacesInsideFaceGroup", "n >= 0"));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CollectEmbeddedFacesInsideFaceGroup", "n == 0 || apz != nullptr"));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_SearchEmbeddedFacesFromOneLoop", "psetOut != nullptr"));
}

} // namespace
