// The bookkeeping around the fillet removal passes on built bodies: fillet
// groups, the pended mark, the end-edge slots, the record of faces that
// intersect already, the re-trim set and the cylinder test.
#include "vuq_simplify/fillet_removal/st_CollectConnectedFilletAndFilletCorner.h"

#include "vuq_simplify/fillet_removal/sp_PendedMiddleFilletFace.h"
#include "vuq_simplify/fillet_removal/sp_StoreOriginalFaceIdOfSelfIntersectingShell.h"
#include "vuq_simplify/fillet_removal/sp_TrimFacesSurroundingFilletOrChamferInBody.h"
#include "vuq_simplify/fillet_removal/st_AdjustEndEdgePos.h"
#include "vuq_simplify/fillet_removal/st_IsMidFillet4Pending.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/FeatureAttrTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FilletGroupTest : public spattrtest::FeatureAttrFixture {
protected:
    // A fillet of one face with its fillet-face attribute.
    AX_ELEMENT* Fillet(int iFace)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(Face(iFace), 0, 1, 1, 1, 0, 0, 0, nullptr, 0, nullptr, nullptr, 1,
                                             &pzAttr));
        AX_ELEMENT* const apzFace[1] = {Face(iFace)};
        AX_ELEMENT* pzFillet = nullptr;
        EXPECT_EQ(0, sp_CreateFilletAttr(1, apzFace, &pzFillet));
        return pzFillet;
    }
    std::vector<AX_ELEMENT*> Group(AX_ELEMENT* pzFillet, std::vector<AX_ELEMENT*>* pvpzCandidate)
    {
        st_ElementIdSet setGroup;
        EXPECT_EQ(0, st_CollectConnectedFilletAndFilletCorner(pzFillet, static_cast<int>(pvpzCandidate->size()),
                                                              pvpzCandidate->data(), &setGroup));
        return std::vector<AX_ELEMENT*>(setGroup.begin(), setGroup.end());
    }
};

// Front 2 and right 3 are fillets; the top 1 is a corner touching both;
// the back 4 touches the right fillet only and is no feature.
TEST_F(FilletGroupTest, AGroupTakesConnectedCandidatesAndCornersOnce)
{
    AX_ELEMENT* pzFront = Fillet(2);
    AX_ELEMENT* pzRight = Fillet(3);
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(1), &pzCorner));

    std::vector<AX_ELEMENT*> vpzCandidate{pzFront, pzRight};
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(1), Face(2), Face(3)}), Group(pzFront, &vpzCandidate));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFront, nullptr}), vpzCandidate);

    // The right fillet was taken by an earlier group: it stays out.
    std::vector<AX_ELEMENT*> vpzTaken{pzFront, nullptr};
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(1), Face(2)}), Group(pzFront, &vpzTaken));
    st_ElementIdSet setGroup;
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, st_CollectConnectedFilletAndFilletCorner(nullptr, 0, nullptr, &setGroup));
}

// Flat fillet faces lie on no cylinder: nothing waits for the second pass.
TEST_F(FilletGroupTest, AFlatFilletIsNotPended)
{
    AX_ELEMENT* pzMiddle = Fillet(2);
    Fillet(0);
    Fillet(1);
    int bPending = -1;
    ASSERT_EQ(0, st_IsMidFillet4Pending(pzMiddle, 0.1, &bPending));
    EXPECT_EQ(0, bPending);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, st_IsMidFillet4Pending(pzMiddle, 0.1, nullptr));
}

// The front face's side parts: edge 0 alone, and edges 4 to 8.
TEST_F(FilletGroupTest, SideUvCurvesAreThoseOfTheSideParts)
{
    AX_ELEMENT* const apzSide1[2] = {Uvc(8), Uvc(8)};
    AX_ELEMENT* const apzSide2[2] = {Uvc(10), Uvc(11)};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(2), 0, 1, 1, 1, 0, 0, 1, apzSide1, 1, apzSide2, nullptr, 1, &pzAttr));
    const struct {
        const char* acCase;
        AX_ELEMENT* pzUvc;
        AX_ELEMENT* pzFace;
        bool bSide;
    } aCase[] = {
        {"a one-curve part", Uvc(8), Face(2), true},
        {"the end of a two-curve part", Uvc(11), Face(2), true},
        {"between the parts", Uvc(9), Face(2), false},
        {"a face without fillet-face attribute", Uvc(0), Face(0), false},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.bSide, st_IsSideUvcOfFilletFace(c.pzUvc, c.pzFace)) << c.acCase;
}

TEST_F(FilletGroupTest, APendedMarkIsSetOnce)
{
    int b = -1;
    ASSERT_EQ(0, sp_IsPendedMiddleFilletFace(Face(0), &b));
    EXPECT_EQ(0, b);
    ASSERT_EQ(0, sp_MarkPendedMiddleFilletFace(Face(0)));
    ASSERT_EQ(0, sp_MarkPendedMiddleFilletFace(Face(0)));
    ASSERT_EQ(0, sp_IsPendedMiddleFilletFace(Face(0), &b));
    EXPECT_EQ(1, b);
    EXPECT_EQ(1, CountInBody(KEL_MARKER_PENDED_MIDDLE_FILLET));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_IsPendedMiddleFilletFace(Face(0), nullptr));
    EXPECT_TRUE(zLog.Has("sp_IsPendedMiddleFilletFace", "pbIsPended"));
}

// The front face's loop runs over edges 0, 9, 4, 8: side 1 on edge 0, side
// 2 on edge 4, the stretch between them (after side 1) is edge 9.
TEST_F(FilletGroupTest, AnOnlyEndEdgeMovesToTheSlotOfItsEnd)
{
    std::vector<AX_ELEMENT*> vpzUvc(4);
    for (int i = 0; i < 4; ++i) {
        vpzUvc[static_cast<size_t>(i)] = Uvc(8 + i);
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(Uvc(8 + i), &pzEdge));
        ASSERT_EQ(Edge(std::vector<int>{0, 9, 4, 8}[static_cast<size_t>(i)]), pzEdge);
    }
    AX_ELEMENT* const apzSide1[2] = {vpzUvc[0], vpzUvc[0]};
    AX_ELEMENT* const apzSide2[2] = {vpzUvc[2], vpzUvc[2]};
    const struct {
        const char* acCase;
        int iDir;
        AX_ELEMENT* pzFirst;
        AX_ELEMENT* pzSecond;
        AX_ELEMENT* pzFirstAfter;
        AX_ELEMENT* pzSecondAfter;
    } aCase[] = {
        {"end after side 1, direction 1", 1, Edge(9), nullptr, nullptr, Edge(9)},
        {"end after side 1, direction 0", 0, Edge(9), nullptr, Edge(9), nullptr},
        {"end before side 1, direction 0", 0, Edge(8), nullptr, nullptr, Edge(8)},
        {"end before side 1, direction 1", 1, Edge(8), nullptr, Edge(8), nullptr},
        {"both ends", 1, Edge(9), Edge(8), Edge(9), Edge(8)},
        {"only the second", 1, nullptr, Edge(9), nullptr, Edge(9)},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        AX_ELEMENT* apzEnd[2] = {c.pzFirst, c.pzSecond};
        ASSERT_EQ(0, st_AdjustEndEdgePos(c.iDir, 1, apzSide1, 1, apzSide2, apzEnd));
        EXPECT_EQ(c.pzFirstAfter, apzEnd[0]);
        EXPECT_EQ(c.pzSecondAfter, apzEnd[1]);
    }
}

TEST_F(FilletGroupTest, TheRecordHoldsBothDirectionsAndTheCheckLeavesNoAttribute)
{
    // A pair recorded before (as a reader of a checked model finds it).
    AX_ELEMENT* pzAttr = nullptr;
    const double adUv[2] = {0.5, 0.5};
    ASSERT_EQ(0, ck_SetErrorShellSelfIntersect(m_zCube.vShell[0], Face(0), Face(5), 0.0, adUv, adUv, &pzAttr));
    KspSelfIntersectingFacePairs zPairs;
    ASSERT_EQ(0, sp_StoreOriginalFaceIdOfSelfIntersectingShell(m_pzBody, &zPairs));
    const KspSelfIntersectingFacePairs zExpected = {{Id(Face(0)), {Id(Face(5))}}, {Id(Face(5)), {Id(Face(0))}}};
    EXPECT_EQ(zExpected, zPairs);
    // The closed cube intersects itself nowhere: the only 174 is the old one.
    EXPECT_EQ(1, CountInBody(174));

    // An interrupt during the checks stops with 99 and the record unchanged.
    KspSelfIntersectingFacePairs zInterrupted;
    ax_SetInterruptStatus(2);
    QrvErrorLogScope zLog;
    const int iRc = sp_StoreOriginalFaceIdOfSelfIntersectingShell(m_pzBody, &zInterrupted);
    ax_SetInterruptStatus(0);
    EXPECT_EQ(99, iRc);
    EXPECT_TRUE(zInterrupted.empty());
    EXPECT_EQ(1, CountInBody(174));
}

// A second cube, shifted by half its size, put into the first cube's
// shell: the shell intersects itself where their faces cross.
TEST_F(FilletGroupTest, NewIntersectionsAreRecordedAndTheirCheckAttributesGoAgain)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[8];
    for (int i = 0; i < 8; ++i) {
        const double x = (i % 4 == 1 || i % 4 == 2) ? 1.0 : 0.0;
        const double y = (i % 4 >= 2) ? 1.0 : 0.0;
        const double z = i >= 4 ? 1.0 : 0.0;
        v[i] = b.AddVertex({x + 0.5, y + 0.5, z + 0.5});
    }
    AX_ELEMENT* e[12];
    for (int i = 0; i < 4; ++i) {
        e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        e[4 + i] = b.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
        e[8 + i] = b.AddLineEdge(v[i], v[4 + i]);
    }
    AX_ELEMENT* pzShell = m_zCube.vShell[0];
    const std::vector<axtest::BrepEdgeUse> avLoop[6] = {
        {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}}, {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}},
        {{e[0], 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}},   {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}},
        {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}}, {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}},
    };
    for (const auto& vLoop : avLoop)
        b.AddPlanarFace(pzShell, vLoop);
    KspSelfIntersectingFacePairs zPairs;
    ASSERT_EQ(0, sp_StoreOriginalFaceIdOfSelfIntersectingShell(m_pzBody, &zPairs));
    EXPECT_FALSE(zPairs.empty());
    for (const auto& z : zPairs) {
        for (const int32_t iOther : z.second)
            EXPECT_EQ(1u, zPairs.at(iOther).count(z.first)) << z.first << " and " << iOther;
    }
    EXPECT_EQ(0, CountInBody(174));
}

TEST_F(FilletGroupTest, ReTrimmingPassesOverIdsWithoutFace)
{
    EXPECT_EQ(0, sp_TrimFacesSurroundingFilletOrChamferInBody(m_pzBody, {Id(Face(0)), 9999}));
}

class CylinderTest : public shapetest::ElementShapesFixture {};

TEST_F(CylinderTest, OnlyTheSideIsOnACylinder)
{
    BuildSeamCylinder();
    EXPECT_TRUE(st_bIsFaceOnCylindricalSurface(m_pSide));
    EXPECT_FALSE(st_bIsFaceOnCylindricalSurface(m_pBottom));
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_bIsFaceOnCylindricalSurface(nullptr));
}

} // namespace
