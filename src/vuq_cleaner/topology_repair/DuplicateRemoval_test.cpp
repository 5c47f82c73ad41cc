#include "vuq_cleaner/topology_repair/ax_CleanFacesDuplicatePartlyInBody.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateFaceInBody2.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSheetInBody.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSurfaceInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/duplicates/DuplicateBodyTestSupport.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_utility/ax_CheckTimeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace axtest;
using Elements = std::vector<AX_ELEMENT*>;

class DuplicateRemovalTest : public RepairStepCubeFixture {
protected:
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, 0);
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 0);
        ch_SetFlagPDQNPMode(0);
        RepairStepCubeFixture::TearDown();
    }
    AX_ELEMENT* Top() const { return m_zCube.vFace[1]; }
    AX_ELEMENT* CubeShell() const { return m_zCube.vShell[0]; }
    Elements Faces() const { return BrepListOf(Body(), AX_LIST_BODY_FACE); }
    Elements TSurs() const { return BrepListOf(Body(), AX_LIST_BODY_TSUR); }
    Elements Shells() const { return BrepListOf(Body(), AX_LIST_BODY_SHELL); }
    bool Has(const Elements& v, AX_ELEMENT* p) const { return std::find(v.begin(), v.end(), p) != v.end(); }
    double FaceArea() const
    {
        double d = 0.0;
        for (AX_ELEMENT* p : Faces())
            d += duptest::FaceAreaOf(p);
        return d;
    }
    // The cube as it was built: six faces of area 1 in one closed shell.
    void ExpectCleanCube() const
    {
        EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
        EXPECT_EQ(m_zCube.vFace, BrepFacesOfShell(CubeShell()));
        EXPECT_EQ(6u, Faces().size());
        EXPECT_DOUBLE_EQ(6.0, FaceArea());
    }
    static std::array<double, 16> Tolerances()
    {
        std::array<double, 16> a{};
        for (int i = 0; i < 16; ++i)
            ax_GetModelTolerance(ax_GetModel(), i, &a[static_cast<size_t>(i)]);
        return a;
    }
};

// A clean cube: no step finds anything, in any mode, and the body keeps its
// bytes.
TEST_F(DuplicateRemovalTest, CleanCubeIsLeftAsItWas)
{
    const struct {
        const char* acName;
        AxSwitchId eSwitch;
        int iValue;
        std::function<int()> fn;
    } azCase[] = {
        {"surfaces exact", AX_SW_REMOVE_DUPLICATE_SURFACE, 1,
         [this] { return ax_RemoveDuplicateSurfaceInBody(Body()); }},
        {"surfaces near", AX_SW_REMOVE_DUPLICATE_SURFACE, 3,
         [this] { return ax_RemoveDuplicateSurfaceInBody(Body()); }},
        {"surfaces near, used too", AX_SW_REMOVE_DUPLICATE_SURFACE, 7,
         [this] { return ax_RemoveDuplicateSurfaceInBody(Body()); }},
        {"faces exact", AX_SW_REMOVE_DUPLICATE_FACE, 1, [this] { return ax_RemoveDuplicateFaceInBody(Body()); }},
        {"faces near, shared too", AX_SW_REMOVE_DUPLICATE_FACE, 7,
         [this] { return ax_RemoveDuplicateFaceInBody2(Body(), 1, 1, nullptr); }},
        {"sheets", AX_SW_REMOVE_DUPLICATE_FACE, 0, [this] { return ax_RemoveDuplicateSheetInBody(Body()); }},
        {"partly duplicated faces", AX_SW_REMOVE_DUPLICATE_FACE, 0,
         [this] { return ax_CleanFacesDuplicatePartlyInBody(Body()); }},
    };
    const BrepArchiveBytes vBefore = Archive();
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        ax_SetSwitch(c.eSwitch, c.iValue);
        EXPECT_EQ(0, c.fn());
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vBefore == Archive());
    }
}

// A doubled top face of no shell goes; the cube's face stays, its shell
// closed, the face area 6 as before; the caller's tolerances are back.
TEST_F(DuplicateRemovalTest, DoubledFaceIsRemovedAndTheCubeKept)
{
    for (int iSwitch : {1, 3}) {
        SCOPED_TRACE(iSwitch);
        BrepBodyBuilder zBuilder(m_pzBody);
        AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
        ASSERT_EQ(7u, Faces().size());
        ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 6, 0.02));
        const std::array<double, 16> aBefore = Tolerances();
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, iSwitch);
        int bRemoved = 0;
        EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody2(Body(), 0, 0, &bRemoved));
        EXPECT_EQ(1, bRemoved);
        EXPECT_FALSE(Has(Faces(), pDouble));
        ExpectCleanCube();
        EXPECT_EQ(6u, TSurs().size());
        EXPECT_EQ(aBefore, Tolerances());
        EXPECT_EQ(0, TakeErrors());
    }
}

// A near-duplicate pair of sheets: the smaller face lying on the larger
// goes, the larger stays. Two equal sheets: the one of smaller id stays.
TEST_F(DuplicateRemovalTest, LargerOfANearDuplicatePairIsKept)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pLarge = duptest::AddSquare(zBuilder, duptest::AddSheet(zBuilder), 0.0, 2.0, 0.0, 2.0, 5.0);
    AX_ELEMENT* pSmall = duptest::AddSquare(zBuilder, duptest::AddSheet(zBuilder), 0.5, 1.5, 0.5, 1.0, 5.0);
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 3);
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody(Body()));
    EXPECT_TRUE(Has(Faces(), pLarge));
    EXPECT_FALSE(Has(Faces(), pSmall));
    EXPECT_DOUBLE_EQ(6.0 + 4.0, FaceArea());

    AX_ELEMENT* pTwin = duptest::DoubleFace(zBuilder, pLarge, duptest::AddSheet(zBuilder));
    ASSERT_GT(BrepIdOf(pTwin), BrepIdOf(pLarge));
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 1);
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody(Body()));
    EXPECT_TRUE(Has(Faces(), pLarge));
    EXPECT_FALSE(Has(Faces(), pTwin));
    EXPECT_EQ(7u, Faces().size());
    EXPECT_EQ(0, TakeErrors());
}

// A doubled face inside the cube's shell is shared: it stays unless bit 4
// lets shared faces go; then the cube's face (the smaller id of equal
// areas) survives and the shell closes again.
TEST_F(DuplicateRemovalTest, SharedDuplicateGoesOnlyWithBit4)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), CubeShell());
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 1);
    int bRemoved = -1;
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody2(Body(), 0, 0, &bRemoved));
    EXPECT_EQ(0, bRemoved);
    EXPECT_EQ(7u, Faces().size());
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 5);
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody2(Body(), 0, 0, &bRemoved));
    EXPECT_EQ(1, bRemoved);
    EXPECT_FALSE(Has(Faces(), pDouble));
    ExpectCleanCube();
}

// The pair tests of stitching: with the adjacency flag a doubled face that
// shares its edges but leaves no free edge stays, so does a face lying on
// the top without a common edge; with the partly flag the meshes confirm
// the small face on the top, which then goes.
TEST_F(DuplicateRemovalTest, AdjacencyAndPartlyTestsDecideThePair)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
    AX_ELEMENT* pSmall = duptest::AddSquare(zBuilder, nullptr, 0.25, 0.75, 0.25, 0.75, 1.0);
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 3);
    int bRemoved = -1;
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody2(Body(), 1, 1, &bRemoved));
    EXPECT_EQ(0, bRemoved);
    EXPECT_EQ(8u, Faces().size());
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody2(Body(), 1, 0, &bRemoved));
    EXPECT_EQ(1, bRemoved);
    EXPECT_FALSE(Has(Faces(), pSmall));
    EXPECT_FALSE(Has(Faces(), pDouble));
    ExpectCleanCube();
}

// Two faces on one trimmed surface with one boundary: the exact check finds
// them through the surface; the face of smaller id stays on the shared
// surface.
TEST_F(DuplicateRemovalTest, FacesSharingOneSurfaceKeepTheSurface)
{
    duptest::FactoryFaces zFaces(nullptr);
    const duptest::Point3 o = {0, 0, 3}, du = {2, 0, 0}, dv = {0, 2, 0};
    AX_ELEMENT* pFirst = zFaces.Rectangle(o, du, dv);
    const std::vector<duptest::Point3> vCorner = {o, duptest::At(o, du, dv, 1, 0), duptest::At(o, du, dv, 1, 1),
                                                  duptest::At(o, du, dv, 0, 1)};
    AX_ELEMENT* pSecond = zFaces.FaceOn(pFirst, o, du, dv, vCorner);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFirst, &pTSur));
    ASSERT_LT(BrepIdOf(pFirst), BrepIdOf(pSecond));
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 1);
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody(Body()));
    const Elements vFace = Faces();
    EXPECT_EQ(7u, vFace.size());
    EXPECT_TRUE(Has(vFace, pFirst));
    EXPECT_TRUE(Has(TSurs(), pTSur));
    EXPECT_EQ(0, TakeErrors());
}

// Surfaces: an unused copy of the top's surface goes, and so does a larger
// unused plane the top's surface lies on (the used one survives whatever
// the areas); a used duplicate goes with its face only with bit 4.
TEST_F(DuplicateRemovalTest, DuplicateSurfacesGoUsedOnesOnlyWithBit4)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pCopy = zBuilder.AddPlaneTSur({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, 1);
    EXPECT_EQ(0, ax_RemoveDuplicateSurfaceInBody(Body()));
    EXPECT_FALSE(Has(TSurs(), pCopy));
    EXPECT_EQ(6u, TSurs().size());

    AX_ELEMENT* pLarge = zBuilder.AddPlaneTSur({-1, -1, 1}, {3, 0, 0}, {0, 3, 0});
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, 3);
    EXPECT_EQ(0, ax_RemoveDuplicateSurfaceInBody(Body()));
    EXPECT_FALSE(Has(TSurs(), pLarge));
    EXPECT_EQ(6u, TSurs().size());

    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, 1);
    EXPECT_EQ(0, ax_RemoveDuplicateSurfaceInBody(Body()));
    EXPECT_TRUE(Has(Faces(), pDouble));
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, 5);
    EXPECT_EQ(0, ax_RemoveDuplicateSurfaceInBody(Body()));
    EXPECT_FALSE(Has(Faces(), pDouble));
    ExpectCleanCube();
    EXPECT_EQ(6u, TSurs().size());
    EXPECT_EQ(0, TakeErrors());
}

// Records of one element, or of the other check, change nothing.
TEST_F(DuplicateRemovalTest, RecordsWithNothingToRemoveChangeNothing)
{
    AX_ELEMENT* apzOne[1] = {Top()};
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_FACES_DUPLICATE_EXACTLY, 1, apzOne, nullptr));
    AX_ELEMENT* apzTwo[2] = {Top(), m_zCube.vFace[0]};
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_FACES_DUPLICATE, 2, apzTwo, nullptr));
    const BrepArchiveBytes vBefore = Archive();
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 1);
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody(Body()));
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(0, TakeErrors());
}

// Groups of three, found by either check: the first-made of equal elements
// stays, the two others go, although the near check's third pair is left
// with one element once the first two are handled.
TEST_F(DuplicateRemovalTest, OneOfThreeEqualElementsStays)
{
    for (int iSwitch : {1, 3}) {
        SCOPED_TRACE(iSwitch);
        BrepBodyBuilder zBuilder(m_pzBody);
        const double z = 5.0 + iSwitch;
        AX_ELEMENT* pFace = duptest::AddSquare(zBuilder, duptest::AddSheet(zBuilder), 0.0, 2.0, 0.0, 2.0, z);
        AX_ELEMENT* pFace2 = duptest::DoubleFace(zBuilder, pFace, duptest::AddSheet(zBuilder));
        AX_ELEMENT* pFace3 = duptest::DoubleFace(zBuilder, pFace, duptest::AddSheet(zBuilder));
        AX_ELEMENT* apzTSur[3];
        for (AX_ELEMENT*& p : apzTSur)
            p = zBuilder.AddPlaneTSur({0, 0, z + 1.0}, {1, 0, 0}, {0, 1, 0});
        const size_t nFace = Faces().size(), nTSur = TSurs().size();
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, iSwitch);
        int bRemoved = 0;
        EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody2(Body(), 0, 0, &bRemoved));
        EXPECT_EQ(1, bRemoved);
        const Elements vFace = Faces();
        EXPECT_EQ(nFace - 2, vFace.size());
        EXPECT_TRUE(Has(vFace, pFace));
        EXPECT_FALSE(Has(vFace, pFace2) || Has(vFace, pFace3));
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, iSwitch);
        EXPECT_EQ(0, ax_RemoveDuplicateSurfaceInBody(Body()));
        const Elements vTSur = TSurs();
        EXPECT_EQ(nTSur - 2 - 2, vTSur.size());
        EXPECT_TRUE(Has(vTSur, apzTSur[0]));
        EXPECT_FALSE(Has(vTSur, apzTSur[1]) || Has(vTSur, apzTSur[2]));
        EXPECT_EQ(0, TakeErrors());
    }
}

// The entries work on the body they are given while another is current,
// which stays current and keeps its duplicate.
TEST_F(DuplicateRemovalTest, GivenBodyIsCleanedNotTheCurrentOne)
{
    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zOther(pzOther);
    const BrepHandles zCube = AddCube(zOther, {5, 0, 0});
    AX_ELEMENT* pOtherDouble = duptest::DoubleFace(zOther, zCube.vFace[1], nullptr);
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    for (int iSwitch : {1, 3}) {
        SCOPED_TRACE(iSwitch);
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, iSwitch | 4);
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, iSwitch);
        EXPECT_EQ(0, ax_RemoveDuplicateSurfaceInBody(Body()));
        EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody(Body()));
        EXPECT_EQ(0, ax_RemoveDuplicateSheetInBody(Body()));
        _AX_BODY* pzCurrent = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(pzOther, pzCurrent);
    }
    EXPECT_FALSE(Has(Faces(), pDouble));
    ExpectCleanCube();
    EXPECT_TRUE(Has(BrepListOf(pzOther, AX_LIST_BODY_FACE), pOtherDouble));
    EXPECT_EQ(0, TakeErrors());
}

// A stranger that took the id of a duplicate (as a file may bring in) is
// found by that id first: it is no member of the group and stays, and the
// duplicate it hides, not found by its id, stays too.
TEST_F(DuplicateRemovalTest, AStrangerOfADuplicatesIdIsLeftAlone)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
    AX_ELEMENT* pStranger = duptest::AddSquare(zBuilder, nullptr, 4.0, 5.0, 0.0, 1.0, 0.0);
    ASSERT_EQ(0, ax_setidx(pStranger, BrepIdOf(pDouble)));
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 1);
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody(Body()));
    Elements vFace = Faces();
    EXPECT_TRUE(Has(vFace, pStranger));
    EXPECT_TRUE(Has(vFace, pDouble));
    EXPECT_EQ(8u, vFace.size());

    AX_ELEMENT* pCopy = zBuilder.AddPlaneTSur({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pStrangerTSur = zBuilder.AddPlaneTSur({0, 0, 9}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(0, ax_setidx(pStrangerTSur, BrepIdOf(pCopy)));
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, 1);
    EXPECT_EQ(0, ax_RemoveDuplicateSurfaceInBody(Body()));
    EXPECT_TRUE(Has(TSurs(), pStrangerTSur));
    EXPECT_TRUE(Has(TSurs(), pCopy));
    EXPECT_EQ(8u, Faces().size());
    TakeErrors();
}

// Sheets: of two identical open shells the first goes; a sheet covered by
// the closed cube goes; two identical cubes both stay.
TEST_F(DuplicateRemovalTest, CoveredSheetsGoClosedShellsStay)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pFirst = duptest::AddSheet(zBuilder);
    AX_ELEMENT* pFace = duptest::AddSquare(zBuilder, pFirst, 0.0, 2.0, 0.0, 2.0, 5.0);
    AX_ELEMENT* pSecond = duptest::AddSheet(zBuilder);
    AX_ELEMENT* pTwin = duptest::DoubleFace(zBuilder, pFace, pSecond);
    AX_ELEMENT* pOnTop = duptest::AddSheet(zBuilder);
    duptest::DoubleFace(zBuilder, Top(), pOnTop);
    ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 6, 0.02));
    const std::array<double, 16> aBefore = Tolerances();
    EXPECT_EQ(0, ax_RemoveDuplicateSheetInBody(Body()));
    const Elements vShell = Shells();
    EXPECT_EQ((Elements{CubeShell(), pSecond}), vShell);
    EXPECT_EQ((Elements{pTwin}), BrepFacesOfShell(pSecond));
    EXPECT_EQ(7u, Faces().size());
    // The covering sheet on the top took none of the cube's edges along,
    // and left each with the two uses it had.
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
    EXPECT_EQ(m_zCube.vFace, BrepFacesOfShell(CubeShell()));
    for (const BrepEdgeUse& use : duptest::UsesOf(Top()))
        EXPECT_EQ(2u, BrepListOf(use.pEdge, AX_LIST_EDGE_UVC).size());
    EXPECT_EQ(aBefore, Tolerances());
    EXPECT_EQ(0, TakeErrors());

    BrepBodyBuilder zAgain(m_pzBody);
    const BrepHandles zTwinCube = AddCube(zAgain);
    EXPECT_EQ(0, ax_RemoveDuplicateSheetInBody(Body()));
    EXPECT_TRUE(Has(Shells(), CubeShell()));
    EXPECT_TRUE(Has(Shells(), zTwinCube.vShell[0]));
}

// A check that gives up (the time limit has passed) fails the step with
// its code, the tolerances back; in PDQNP mode the doubled face is found
// and removed as without it.
TEST_F(DuplicateRemovalTest, RefusedCheckFailsTheStepWithTolerancesBack)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    duptest::DoubleFace(zBuilder, Top(), nullptr);
    ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 6, 0.02));
    const std::array<double, 16> aBefore = Tolerances();
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 3);
    int bRemoved = -1;
    ax_SetTimeLimitStatus(AX_TIME_LIMIT_EXPIRED);
    EXPECT_EQ(12, ax_RemoveDuplicateFaceInBody2(Body(), 0, 0, &bRemoved));
    ax_SetTimeLimitStatus(AX_TIME_LIMIT_OFF);
    EXPECT_EQ(0, bRemoved);
    EXPECT_EQ(7u, Faces().size());
    EXPECT_EQ(aBefore, Tolerances());
    EXPECT_GT(TakeErrors(), 0);
    ASSERT_EQ(0, ch_SetFlagPDQNPMode(1));
    EXPECT_EQ(0, ax_RemoveDuplicateFaceInBody2(Body(), 0, 0, &bRemoved));
    ch_SetFlagPDQNPMode(0);
    EXPECT_EQ(1, bRemoved);
    EXPECT_EQ(6u, Faces().size());
    EXPECT_EQ(aBefore, Tolerances());
    EXPECT_EQ(AX_RC_INTERNAL, ax_RemoveDuplicateFaceInBody2(nullptr, 0, 0, &bRemoved));
    EXPECT_EQ(AX_RC_INTERNAL, ax_RemoveDuplicateSurfaceInBody(nullptr));
    EXPECT_EQ(AX_RC_INTERNAL, ax_RemoveDuplicateSheetInBody(nullptr));
    TakeErrors();
}

// The model entries visit every loaded body.
TEST_F(DuplicateRemovalTest, ModelEntriesVisitEveryLoadedBody)
{
    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zOther(pzOther);
    const BrepHandles zCube = AddCube(zOther, {5, 0, 0});
    duptest::DoubleFace(zOther, zCube.vFace[1], nullptr);
    BrepBodyBuilder zBuilder(m_pzBody);
    duptest::DoubleFace(zBuilder, Top(), nullptr);
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, 1);
    EXPECT_EQ(0, ax_RemoveDuplicateFaceAll());
    EXPECT_EQ(6u, Faces().size());
    EXPECT_EQ(6u, BrepListOf(pzOther, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(0, ax_RemoveDuplicateSurfaceAll());
    EXPECT_EQ(0, ax_RemoveDuplicateSheetAll());
    EXPECT_EQ(0, ax_CleanFacesDuplicatePartlyAll());
    EXPECT_EQ(0, TakeErrors());
}

} // namespace
