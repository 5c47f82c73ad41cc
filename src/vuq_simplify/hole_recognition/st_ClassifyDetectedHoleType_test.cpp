// The classification driver on a plate with a square pocket built through
// the body builder, and the removal of general hole attributes that lie on
// faces kept out of simplification.
#include "vuq_simplify/hole_recognition/st_ClassifyDetectedHoleType.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllGeneralThroughSlotAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralThroughHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// Supplies a plate with a pocket, the marks that the driver expects to find on it, and readers for
// the resulting attributes. A test calls Build first, then MarkPocket, then the function under
// test.
class ClassifyDetectedHoleTypeTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        // Needs the model that the base SetUp provides, so it comes second; TearDown releases the
        // table before the base takes the model away.
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        steptest::StepFixture::TearDown();
    }
    // The parent relation is set between SFaces while the wall and non-hole marks are set on
    // faces, hence this step from one to the other.
    static AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        return pzSFace;
    }
    // A 10 x 10 x 3 plate with a 6 x 6 pocket 2 deep. Faces: 0 bottom, 1 top
    // with the rim, 2-5 sides, 6-9 walls, 10 floor.
    steptest::BuiltBody Build()
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::Polyhedron z;
        // Corners 8-11 are the rim at height 3 and 12-15 the floor at height 1. In vFace each
        // entry holds the outer loop and then the inner loops; the rim runs against the direction
        // of the top's outer loop because it bounds an opening.
        z.vCorner = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 3}, {10, 0, 3}, {10, 10, 3},
                     {0, 10, 3}, {2, 2, 3}, {8, 2, 3},   {8, 8, 3},   {2, 8, 3}, {2, 2, 1}, {8, 2, 1},
                     {8, 8, 1},  {2, 8, 1}};
        z.vFace = {{{0, 3, 2, 1}, {}},   {{4, 5, 6, 7}, {{8, 11, 10, 9}}}, {{0, 1, 5, 4}, {}},
                   {{1, 2, 6, 5}, {}},   {{2, 3, 7, 6}, {}},              {{3, 0, 4, 7}, {}},
                   {{12, 8, 9, 13}, {}}, {{13, 9, 10, 14}, {}},           {{14, 10, 11, 15}, {}},
                   {{15, 11, 8, 12}, {}}, {{12, 13, 14, 15}, {}}};
        // The plate's 300 less the pocket's 72 leaves 228, which catches a wrongly turned or
        // missing face. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_NEAR(300 - 36 * 2, steptest::VolumeOf(z), 1e-9);
        steptest::BuiltBody zOut = steptest::AddPolyhedron(b, z);
        EXPECT_TRUE(axtest::CheckClosedShell(zOut.pzBody));
        // Has to run before MarkPocket, which looks up the SFace of the top and of each wall.
        EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(zOut.pzBody), 0.01, 1.0, 20.0,
                                                         1, 1));
        return zOut;
    }
    // The marks the wall detection leaves around the pocket's rim: the top
    // is the parent of the walls, the walls and the floor are walls.
    static void MarkPocket(const steptest::BuiltBody& z)
    {
        // Only the walls 6-9 are related to the top. The floor, face 10, shares no edge with it
        // and gets just the wall mark in the next loop. A failing ASSERT leaves this helper only,
        // not the test that called it.
        for (size_t i = 6; i < 10; ++i)
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.Face(1)), SFaceOf(z.Face(i))));
        for (size_t i = 6; i < 11; ++i)
            ASSERT_EQ(0, st_SetGeneralHoleWallProperty(z.Face(i)));
        ASSERT_EQ(0, st_SetNonHoleProperty(z.Face(1)));
    }
    // With bThrough set it lists the general through holes, otherwise the general pocket holes.
    static std::vector<AX_ELEMENT*> Attrs(_AX_BODY* pzBody, bool bThrough)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        EXPECT_EQ(0, bThrough ? sp_GetAllGeneralThroughHoleAttrInBody(pzBodyElement, &n, &apz)
                              : sp_GetAllGeneralPocketHoleAttrInBody(pzBodyElement, &n, &apz));
        return sbreptest::Take(n, apz);
    }
    // iType must name the kind of attribute pzHole is. Returned as a set, so a comparison does not
    // depend on the order in which the attribute lists its faces.
    static std::set<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzHole, int iType)
    {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        EXPECT_EQ(0, sp_GetInforGeneralHoleAttr(pzHole, iType, &nFace, &apzFace, nullptr, nullptr, nullptr));
        const std::vector<AX_ELEMENT*> v = sbreptest::Take(nFace, apzFace);
        return std::set<AX_ELEMENT*>(v.begin(), v.end());
    }
};

// The diagonal of the 6 x 6 rim, about 8.485, which is the extent that the size limit is measured
// against.
const double ST_RIM_EXTENT = 6 * std::sqrt(2.0);

// The size limit is the given diameter enlarged by model tolerance 0: an
// opening larger than the diameter by less than the tolerance still makes
// the pocket, one larger by more does not.
TEST_F(ClassifyDetectedHoleTypeTest, AMarkedPocketBecomesAPocketOnItsFacesWithinTheEnlargedSize)
{
    double dTol = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol));
    // With a tolerance of 0 the last two cases below would have the same diameter but opposite
    // expectations.
    ASSERT_GT(dTol, 0);
    struct Case {
        const char* acName;
        double dDiameter;
        bool bPocket;
    };
    // The second diameter gives a limit of the extent plus half a tolerance, so the rim fits. The
    // third gives the extent minus one tolerance, so the rim is too wide.
    const Case aCase[] = {
        {"a large diameter", 100, true},
        {"the rim within the tolerance above the diameter", ST_RIM_EXTENT - dTol / 2, true},
        {"the rim beyond the diameter and the tolerance", ST_RIM_EXTENT - 2 * dTol, false},
    };
    for (const Case& c : aCase) {
        // A new body for each case, because a run leaves marks and attributes behind that would
        // affect the next one.
        const steptest::BuiltBody z = Build();
        MarkPocket(z);
        ASSERT_EQ(0, st_ClassifyDetectedHoleType(reinterpret_cast<AX_ELEMENT*>(z.pzBody), c.dDiameter, false))
            << c.acName;
        const std::vector<AX_ELEMENT*> vPocket = Attrs(z.pzBody, false);
        EXPECT_TRUE(Attrs(z.pzBody, true).empty()) << c.acName;
        ASSERT_EQ(c.bPocket ? 1u : 0u, vPocket.size()) << c.acName;
        if (c.bPocket) {
            // The four walls and the floor; the top is the parent and must not be part of the
            // pocket.
            const std::set<AX_ELEMENT*> sExpected = {z.Face(6), z.Face(7), z.Face(8), z.Face(9), z.Face(10)};
            EXPECT_EQ(sExpected, FacesOf(vPocket[0], SP_ATTR_TYPE_GENERAL_POCKET_HOLE)) << c.acName;
        }
    }
}

// A 6 x 6 square hole through the 10 x 10 x 3 plate opens on the top and
// the bottom: a through hole on exactly its four walls.
TEST_F(ClassifyDetectedHoleTypeTest, AMarkedSquareHoleThroughThePlateBecomesAThroughHole)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::Polyhedron zShape;
    // Corners 12-15 lie at height 0 here, so the walls span the full thickness and there is no
    // floor face. The bottom gets an inner loop of its own, again running against its outer loop.
    zShape.vCorner = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 3}, {10, 0, 3}, {10, 10, 3},
                      {0, 10, 3}, {2, 2, 3}, {8, 2, 3},   {8, 8, 3},   {2, 8, 3}, {2, 2, 0}, {8, 2, 0},
                      {8, 8, 0},  {2, 8, 0}};
    // Faces: 0 bottom, 1 top, 2-5 sides, 6-9 walls.
    zShape.vFace = {{{0, 3, 2, 1}, {{12, 13, 14, 15}}}, {{4, 5, 6, 7}, {{8, 11, 10, 9}}}, {{0, 1, 5, 4}, {}},
                    {{1, 2, 6, 5}, {}},                 {{2, 3, 7, 6}, {}},              {{3, 0, 4, 7}, {}},
                    {{12, 8, 9, 13}, {}},               {{13, 9, 10, 14}, {}},           {{14, 10, 11, 15}, {}},
                    {{15, 11, 8, 12}, {}}};
    // The hole takes 6 x 6 x 3 = 108 from 300, leaving 192.
    ASSERT_NEAR(300 - 36 * 3, steptest::VolumeOf(zShape), 1e-9);
    const steptest::BuiltBody z = steptest::AddPolyhedron(b, zShape);
    ASSERT_TRUE(axtest::CheckClosedShell(z.pzBody));
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(z.pzBody), 0.01, 1.0, 20.0, 1, 1));
    // Bottom and top are both parents of every wall, which gives eight relations; the pocket has
    // only the four to its top.
    for (size_t iParent = 0; iParent < 2; ++iParent) {
        for (size_t i = 6; i < 10; ++i)
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.Face(iParent)), SFaceOf(z.Face(i))));
        ASSERT_EQ(0, st_SetNonHoleProperty(z.Face(iParent)));
    }
    for (size_t i = 6; i < 10; ++i)
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(z.Face(i)));
    ASSERT_EQ(0, st_ClassifyDetectedHoleType(reinterpret_cast<AX_ELEMENT*>(z.pzBody), 100, false));
    EXPECT_TRUE(Attrs(z.pzBody, false).empty());
    const std::vector<AX_ELEMENT*> vThrough = Attrs(z.pzBody, true);
    ASSERT_EQ(1u, vThrough.size());
    const std::set<AX_ELEMENT*> sExpected = {z.Face(6), z.Face(7), z.Face(8), z.Face(9)};
    EXPECT_EQ(sExpected, FacesOf(vThrough[0], SP_ATTR_TYPE_GENERAL_THROUGH_HOLE));
}

// The same pocket as above, but without MarkPocket: the shape alone is not enough, since the
// driver starts from marks. The run still succeeds, and a null body gives 99.
TEST_F(ClassifyDetectedHoleTypeTest, ABodyWithoutWallMarksGetsNoAttribute)
{
    const steptest::BuiltBody z = Build();
    ASSERT_EQ(0, st_ClassifyDetectedHoleType(reinterpret_cast<AX_ELEMENT*>(z.pzBody), 100, false));
    EXPECT_TRUE(Attrs(z.pzBody, false).empty());
    EXPECT_TRUE(Attrs(z.pzBody, true).empty());
    EXPECT_EQ(99, st_ClassifyDetectedHoleType(nullptr, 100, false));
    EXPECT_EQ(99, st_RefineComplexHole(nullptr, 100));
}

// Gathers the edges of all boundary loops of one face in a set, so that two faces can be tested
// for a common edge.
std::set<AX_ELEMENT*> st_BoundaryEdges(AX_ELEMENT* pzFace)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    EXPECT_EQ(0, ax_GetBoundayLoopsOfConnectedFaces(1, &pzFace, &nLoop, &anSize, &aapz));
    std::set<AX_ELEMENT*> s;
    // Each loop's edge array is handed to Take on its own; the two outer arrays are left and are
    // freed below.
    for (int i = 0; i < nLoop; ++i)
        for (AX_ELEMENT* pzEdge : sbreptest::Take(anSize[i], aapz[i]))
            s.insert(pzEdge);
    // ax_free wants the address of a void pointer, so both typed pointers go through pv.
    void* pv = aapz;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    return s;
}

// A blind round hole whose wall alone carries a round-hole attribute: the
// group is no general hole either way; with the flag clear the round hole
// is rebuilt over wall and floor, with it set it is left as it was.
TEST_F(ClassifyDetectedHoleTypeTest, ARoundHoleRegionKeepsItsRoundHoleAttribute)
{
    struct Case {
        const char* acName;
        bool bCircularHoleFlag;
        // Number of faces the round-hole attribute should have after the run: 2 for wall and
        // floor, 1 for the wall alone.
        int nRoundFace;
    };
    const Case aCase[] = {
        {"rebuilt over the region", false, 2},
        {"left to the round hole", true, 1},
    };
    for (const Case& c : aCase) {
        // The builder fills this body directly, so each case needs its own and does not see the
        // attribute rebuilt by the case before.
        _AX_BODY* pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        axtest::BrepBodyBuilder b(pzBody);
        const rhdisc::Disc z = rhdisc::AddDisc(b, reinterpret_cast<AX_ELEMENT*>(pzBody), rhdisc::Kind::Blind, 0.5, 1);
        ASSERT_TRUE(axtest::CheckClosedShell(pzBody)) << c.acName;
        // The rest of the test relies on this order: vHole[0] is the wall and vHole[1] the floor.
        ASSERT_EQ(2u, z.vHole.size()) << c.acName;
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.01, 1.0, 20.0, 1, 1));
        AX_ELEMENT* pzTop = nullptr;
        // The top is found through its edges and not by a fixed index: it is the face other than
        // the floor that shares a boundary edge with the wall.
        const std::set<AX_ELEMENT*> setWallEdge = st_BoundaryEdges(z.vHole[0]);
        for (AX_ELEMENT* pzFace : z.vOther)
            for (AX_ELEMENT* pzEdge : st_BoundaryEdges(pzFace))
                if (pzFace != z.vHole[1] && setWallEdge.count(pzEdge) != 0)
                    pzTop = pzFace;
        ASSERT_NE(nullptr, pzTop) << c.acName;
        // As with the square pocket, only the wall is related to the top, while wall and floor
        // both get the wall mark.
        ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(pzTop), SFaceOf(z.vHole[0])));
        ASSERT_EQ(0, st_SetNonHoleProperty(pzTop));
        for (AX_ELEMENT* pzFace : z.vHole)
            ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
        // Two diameters of 1, and the end points (0, 0, 2) and (0, 0, 1) packed into one array of
        // six.
        const double adD[2] = {1, 1}, adT[6] = {0, 0, 2, 0, 0, 1};
        AX_ELEMENT* pzRound = nullptr;
        // The count of 1 takes only the first entry of vHole, the wall. That makes an untouched
        // attribute, with one face, distinguishable from one rebuilt over two.
        ASSERT_EQ(0, sp_CreateHoleAttr(1, z.vHole.data(), adD, adT, &pzRound)) << c.acName;
        ASSERT_EQ(0, st_ClassifyDetectedHoleType(reinterpret_cast<AX_ELEMENT*>(pzBody), 100, c.bCircularHoleFlag))
            << c.acName;
        EXPECT_TRUE(Attrs(pzBody, false).empty()) << c.acName;
        EXPECT_TRUE(Attrs(pzBody, true).empty()) << c.acName;
        int nRound = -1;
        AX_ELEMENT** apzRound = nullptr;
        ASSERT_EQ(0, sp_GetAllHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nRound, &apzRound));
        const std::vector<AX_ELEMENT*> vRound = sbreptest::Take(nRound, apzRound);
        // One attribute in both cases: rebuilding must replace the old one, not add a second
        // beside it.
        ASSERT_EQ(1u, vRound.size()) << c.acName;
        double adDiameter[2] = {0, 0}, adTerminal[6] = {0, 0, 0, 0, 0, 0};
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, sp_GetInfoHoleAttr(vRound[0], &nFace, &apzFace, adDiameter, adTerminal));
        // Only the count is compared below; the call is there to take over the array.
        sbreptest::Take(nFace, apzFace);
        EXPECT_EQ(c.nRoundFace, nFace) << c.acName;
    }
}

// Which faces are non-targets, and how strongly, decides whether the
// attribute goes; through-slot attributes are left alone.
TEST_F(ClassifyDetectedHoleTypeTest, AttributesOnNonTargetFacesAreRemoved)
{
    // TARGET means no mark at all, while WEAK and STRONG are passed to sp_SetNonTargetElement as 0
    // and 1.
    enum Mark { TARGET, WEAK, STRONG };
    struct Case {
        const char* acName;
        std::vector<Mark> vMark; // of the walls 6-9
        bool bKept;
    };
    // The strong face is tried last and first, because the removal loop stops at it: neither the
    // targets seen before it nor those never reached may save the attribute.
    const Case aCase[] = {
        {"all targets", {TARGET, TARGET, TARGET, TARGET}, true},
        {"one target and weak non-targets", {WEAK, TARGET, WEAK, WEAK}, true},
        {"all weak non-targets", {WEAK, WEAK, WEAK, WEAK}, false},
        {"a strong non-target after targets", {TARGET, TARGET, TARGET, STRONG}, false},
        {"a strong non-target first", {STRONG, TARGET, TARGET, TARGET}, false},
    };
    for (const Case& c : aCase) {
        // Five cases for two kinds give ten bodies, each with one attribute of the kind under
        // test.
        for (const bool bThrough : {true, false}) {
            const steptest::BuiltBody z = Build();
            const std::vector<AX_ELEMENT*> vWall = {z.Face(6), z.Face(7), z.Face(8), z.Face(9)};
            AX_ELEMENT *pzHole = nullptr, *pzSlot = nullptr;
            // The attribute is created directly, without a classification run, so the walls need
            // no relation and no wall marks here.
            ASSERT_EQ(0, bThrough ? sp_CreateGeneralThroughHoleAttr(4, vWall.data(), 6.0, &pzHole)
                                  : sp_CreateGeneralPocketHoleAttr(4, vWall.data(), 6.0, &pzHole))
                << c.acName;
            // Lies on the same four walls, so a removal that went by faces and not by the kind of
            // attribute would take it as well.
            ASSERT_EQ(0, sp_CreateGeneralThroughSlotAttr(4, vWall.data(), 0, nullptr, 6.0, &pzSlot)) << c.acName;
            for (size_t i = 0; i < vWall.size(); ++i) {
                if (c.vMark[i] != TARGET) {
                    ASSERT_EQ(0, sp_SetNonTargetElement(vWall[i], c.vMark[i] == STRONG ? 1 : 0)) << c.acName;
                }
            }
            ASSERT_EQ(0, st_RemoveSpecifiedGeneralHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(z.pzBody)))
                << c.acName;
            EXPECT_EQ(c.bKept ? 1u : 0u, Attrs(z.pzBody, bThrough).size()) << c.acName;
            // The other kind was never created, so nothing of it may turn up after the removal.
            EXPECT_TRUE(Attrs(z.pzBody, !bThrough).empty()) << c.acName;
            int nSlot = 0;
            AX_ELEMENT** apzSlot = nullptr;
            ASSERT_EQ(0, sp_GetAllGeneralThroughSlotAttrInBody(reinterpret_cast<AX_ELEMENT*>(z.pzBody), &nSlot,
                                                               &apzSlot));
            // The slot has to survive in every case, even where a strong non-target removes the
            // hole on the same faces.
            EXPECT_EQ(1u, sbreptest::Take(nSlot, apzSlot).size()) << c.acName;
        }
    }
    // A null address and the address of a null pointer are both refused with 99.
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(99, st_RemoveSpecifiedGeneralHoleAttr(nullptr));
    EXPECT_EQ(99, st_RemoveSpecifiedGeneralHoleAttr(&pzNone));
    EXPECT_EQ(99, st_RemoveSpecifiedGeneralHoleAttrInBody(nullptr));
}

} // namespace
