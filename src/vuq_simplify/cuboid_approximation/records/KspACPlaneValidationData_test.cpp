// The shared records of the cuboid approximation on the S-brep of a plain
// box built with the kernel's creators: the item kinds and their simple
// slots, the length folds over S-loops, and the two scope guards.
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/KspACAutoRestore.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <type_traits>

namespace {

using namespace vuq;
using steptest::BodyElement;
using steptest::TakeArray;

constexpr double PI = 3.14159265358979323846;

// Each test calls BuildBox first, because the three list helpers read the body held in m_zBox. The
// helpers query the S-brep again on every call, so their result reflects changes made in between.
// Their EXPECT_EQ reports a failed query but lets the test run on.
class CuboidRecordsTest : public steptest::StepFixture {
protected:
    // A 3 x 2 x 1 box with its S-brep: six S-faces, twelve sharp S-edges.
    void BuildBox()
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        steptest::BuildSbrep(m_zBox);
    }
    std::vector<AX_ELEMENT*> SFaces()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSFace(BodyElement(m_zBox), &n, &apz));
        return TakeArray(n, apz);
    }
    std::vector<AX_ELEMENT*> SEdges()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSEdge(BodyElement(m_zBox), &n, &apz));
        return TakeArray(n, apz);
    }
    // Gathers the S-loops face by face, in the order of SFaces(). The plain box gives one per
    // S-face, six in all.
    std::vector<AX_ELEMENT*> SLoops()
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzSFace : SFaces()) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &n, &apz));
            for (AX_ELEMENT* p : TakeArray(n, apz))
                v.push_back(p);
        }
        return v;
    }
    steptest::PlainBox m_zBox;
};

// Guards the ground the other tests stand on: they index SFaces()[0], SFaces()[1] and SEdges()[0]
// without checking the size. When this test fails too, look at the box or its S-brep before the
// items.
TEST_F(CuboidRecordsTest, BoxHasTheSBrepTheTestsRelyOn)
{
    BuildBox();
    EXPECT_EQ(6u, SFaces().size());
    ASSERT_EQ(12u, SEdges().size());
    for (AX_ELEMENT* pzSEdge : SEdges()) {
        // Starts at -1 so that a query returning 0 without writing the type cannot pass for type
        // 0.
        int eType = -1;
        EXPECT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
        EXPECT_EQ(0, eType);
    }
}

TEST_F(CuboidRecordsTest, ItemKindsAnswerTheirTypeAndWallGroup)
{
    BuildBox();
    QrvErrorLogScope zLog;
    // Held through the base class, so every call below goes through the virtual slots and the
    // items are destroyed through the virtual destructor.
    std::vector<std::unique_ptr<ST_PLANE_VALIDATION_DATA>> vItem;
    vItem.emplace_back(new ST_PLANE_VALIDATION_DATA_SFACE(SFaces()[0]));
    vItem.emplace_back(new ST_PLANE_VALIDATION_DATA_SEDGE(SEdges()[0]));
    EXPECT_EQ(ST_PVD_TYPE_SFACE, vItem[0]->GetType());
    // The literal pins the number itself: a renumbered enum would still pass the line above but
    // not this one.
    EXPECT_EQ(1000016, vItem[0]->GetType());
    EXPECT_EQ(1000019, vItem[1]->GetType());
    EXPECT_FALSE(vItem[1]->IsWallFaceGroup());
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << "an S-edge item is never a wall-face group";
    // No face of the plain box was put in a wall-face group.
    EXPECT_FALSE(vItem[0]->IsWallFaceGroup());
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

TEST_F(CuboidRecordsTest, StoringPlaneDataOnTheSBrepOfAnSFaceItemIsTheUpdate)
{
    BuildBox();
    QrvErrorLogScope zLog;
    ST_PLANE_VALIDATION_DATA_SFACE zItem(SFaces()[0]);
    for (int nDigit : {-1, 0, 3}) {
        // Both calls start from an empty log, so their return codes and entry counts can be
        // compared one to one. The second erClear also means that the name found afterwards was
        // logged by StorePlaneData4SBrep, which shows that it ran the update and did not merely
        // return the same code.
        erClear();
        const int iUpdate = zItem.UpdateStoredSFacePlaneData(nDigit);
        const int nUpdate = QrvErrorLogScope::Count();
        erClear();
        EXPECT_EQ(iUpdate, zItem.StorePlaneData4SBrep(nDigit)) << nDigit;
        EXPECT_EQ(nUpdate, QrvErrorLogScope::Count()) << nDigit;
        EXPECT_TRUE(QrvErrorLogScope::Has("UpdateStoredSFacePlaneData", "")) << nDigit;
    }
    // Without stored plane data there is nothing to update: a failure,
    // never success without the work.
    EXPECT_EQ(99, zItem.StorePlaneData4SBrep(2));
}

TEST_F(CuboidRecordsTest, CoreAndSurroundingSFaces)
{
    BuildBox();
    AX_ELEMENT* const pzSFace = SFaces()[0];
    ST_PLANE_VALIDATION_DATA_SFACE zFace(pzSFace);
    // The second slot starts non-null on purpose: an S-face item has no second core S-face, and
    // the call must write null there and not leave the old pointer.
    AX_ELEMENT* apzCore[2] = {nullptr, pzSFace};
    EXPECT_EQ(0, zFace.GetCoreSFace(apzCore));
    EXPECT_EQ(pzSFace, apzCore[0]);
    EXPECT_EQ(nullptr, apzCore[1]);
    int nAround = 0;
    AX_ELEMENT** apzAround = nullptr;
    EXPECT_EQ(0, zFace.GetSurroundingSFaces(&nAround, &apzAround));
    // Of the six S-faces, the item's own and the opposite one drop out: 6 - 2 = 4.
    EXPECT_EQ(4u, TakeArray(nAround, apzAround).size()) << "a box face touches four others";

    for (AX_ELEMENT* pzSEdge : SEdges()) {
        ST_PLANE_VALIDATION_DATA_SEDGE zEdge(pzSEdge);
        AX_ELEMENT* apz[2] = {nullptr, nullptr};
        ASSERT_EQ(0, zEdge.GetCoreSFace(apz));
        ASSERT_NE(nullptr, apz[0]);
        ASSERT_NE(nullptr, apz[1]);
        EXPECT_NE(apz[0], apz[1]);
        int n = 0;
        AX_ELEMENT** apzSFace = nullptr;
        EXPECT_EQ(0, zEdge.GetSurroundingSFaces(&n, &apzSFace));
        const std::vector<AX_ELEMENT*> v = TakeArray(n, apzSFace);
        // Compared as sets, so neither the order of the two sides nor a repeated entry matters.
        // The S-faces around an S-edge are exactly its two core S-faces.
        EXPECT_EQ(std::set<AX_ELEMENT*>(apz, apz + 2), std::set<AX_ELEMENT*>(v.begin(), v.end()));
        // Adjacent to a plane whose connected S-faces hold one of its sides.
        ST_PLANE_VALIDATION_DATA_SFACE zOther(apz[1]);
        EXPECT_FALSE(zEdge.IsAdjacentPlane(zOther));
        // Standing for apz[1] is not enough to make zOther adjacent. Its connected set is empty
        // after construction, and only this insert turns the answer to true.
        zOther.m_setConnectedSFace.insert(apz[1]);
        EXPECT_TRUE(zEdge.IsAdjacentPlane(zOther));
    }
    QrvErrorLogScope zLog;
    ST_PLANE_VALIDATION_DATA_SEDGE zEdge(SEdges()[0]);
    // Null outputs must give 99 and an entry naming the argument. The ASSERT on the count comes
    // before Top() is used in the message, so there is an entry to print.
    EXPECT_EQ(99, zEdge.GetSurroundingSFaces(nullptr, nullptr));
    ASSERT_GT(QrvErrorLogScope::Count(), 0);
    EXPECT_TRUE(QrvErrorLogScope::Has("ST_PLANE_VALIDATION_DATA_SEDGE", "pnSFace"))
        << QrvErrorLogScope::Top().acName << ": " << QrvErrorLogScope::Top().acComment;
}

// The relation is one-sided: an item looks for its own S-face in the connected set of the
// argument. With v[0] put into the set of zB alone, zA finds itself there, while zB searches the
// still empty set of zA. Code that needs a symmetric answer has to fill both sets or ask both
// ways.
TEST_F(CuboidRecordsTest, SFaceItemIsAdjacentWhenTheOtherHoldsItsSFace)
{
    BuildBox();
    const std::vector<AX_ELEMENT*> v = SFaces();
    ST_PLANE_VALIDATION_DATA_SFACE zA(v[0]), zB(v[1]);
    EXPECT_FALSE(zA.IsAdjacentPlane(zB));
    zB.m_setConnectedSFace.insert(v[0]);
    EXPECT_TRUE(zA.IsAdjacentPlane(zB));
    EXPECT_FALSE(zB.IsAdjacentPlane(zA));
}

TEST_F(CuboidRecordsTest, NoChangeMarkReachesEveryFaceOfTheSFace)
{
    BuildBox();
    ST_PLANE_VALIDATION_DATA_SFACE zItem(SFaces()[0]);
    EXPECT_FALSE(zItem.IsNoChangeFace());
    EXPECT_EQ(0, zItem.MarkFaceAsNoChangeElement());
    EXPECT_TRUE(zItem.IsNoChangeFace());
    // Marking twice succeeds, so callers need not ask IsNoChangeFace first. The item of another
    // S-face, checked below, shows that the mark does not spread over the body.
    EXPECT_EQ(0, zItem.MarkFaceAsNoChangeElement()) << "a marked face is left alone";
    ST_PLANE_VALIDATION_DATA_SFACE zOther(SFaces()[1]);
    EXPECT_FALSE(zOther.IsNoChangeFace());
}

TEST_F(CuboidRecordsTest, NewOriginalFaceByIdLimit)
{
    BuildBox();
    ST_PLANE_VALIDATION_DATA_SFACE zItem(SFaces()[0]);
    EXPECT_TRUE(zItem.HasNewOriginalFace(0)) << "0 asks for every face, also none";
    // From 1 on, the original faces decide, and a fresh item has none, so nothing can lie above
    // the limit.
    EXPECT_FALSE(zItem.HasNewOriginalFace(1));
    int32_t iId = 0;
    ASSERT_EQ(0, ax_getidx(m_zBox.Face(2), &iId));
    zItem.m_vecOrgFace = {m_zBox.Face(0), m_zBox.Face(2)};
    int32_t iMax = 0;
    // The highest id is computed, so the test does not depend on the order in which the builder
    // numbers the faces.
    for (AX_ELEMENT* p : zItem.m_vecOrgFace) {
        int32_t i = 0;
        ASSERT_EQ(0, ax_getidx(p, &i));
        iMax = std::max(iMax, i);
    }
    // The limit itself still counts as old. If the highest id were 9, a limit of 8 would answer
    // true and a limit of 9 false.
    EXPECT_TRUE(zItem.HasNewOriginalFace(iMax - 1));
    EXPECT_FALSE(zItem.HasNewOriginalFace(iMax));
}

// Hand-worked planes: the signed normal flips v so that u x v stays the
// normal; the angle to the original normal is 0 along it and pi against.
TEST(CuboidPlaneItemTest, OriginalPlaneDataAndAngles)
{
    struct Case {
        int eAxis, iSign;
        double adU[3], adV[3], adN[3];
    };
    // Worked for axis 1 with sign -1: u is axis (1 + 1) % 3 = 2, so z, and v is axis (1 + 2) % 3 =
    // 0, so x. The negative sign turns v into -x, and z x (-x) = -y is the signed normal.
    const Case aCase[] = {
        {2, -1, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        {2, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {0, 1, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {1, -1, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : aCase) {
        // The S-edge item does not override GetOriginalPlaneData, so this reaches the base
        // version, which can be fed by fields alone, without an S-brep. Axis, sign, point and 2D
        // box must be set before the call.
        ST_PLANE_VALIDATION_DATA_SEDGE zItem;
        zItem.m_eAxis = c.eAxis;
        zItem.m_iSign = c.iSign;
        zItem.m_adPnt[0] = 1, zItem.m_adPnt[1] = 2, zItem.m_adPnt[2] = 3;
        for (int i = 0; i < 4; ++i)
            zItem.m_aad2DBox[i] = i + 0.5;
        double adP[3], adU[3], adV[3], adN[3], adBox[4];
        ASSERT_EQ(0, zItem.GetOriginalPlaneData(adP, adU, adV, adN, adBox));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.adU[i], adU[i]) << c.eAxis << c.iSign;
            EXPECT_EQ(c.adV[i], adV[i]) << c.eAxis << c.iSign;
            EXPECT_EQ(c.adN[i], adN[i]) << c.eAxis << c.iSign;
            EXPECT_EQ(zItem.m_adPnt[i], adP[i]);
        }
        // Exact comparison is fine here: the components are 0, 1 or -1, and a -0.0 from the
        // products compares equal to 0.0.
        const double adCross[3] = {adU[1] * adV[2] - adU[2] * adV[1], adU[2] * adV[0] - adU[0] * adV[2],
                                   adU[0] * adV[1] - adU[1] * adV[0]};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(adN[i], adCross[i]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(i + 0.5, adBox[i]);
        // Callers may ask for just some of the outputs; even with none wanted the call succeeds.
        EXPECT_EQ(0, zItem.GetOriginalPlaneData(nullptr, nullptr, nullptr, nullptr, nullptr));
    }
}

class CuboidAngleTest : public axtest::BrepBodyFixture {};

TEST_F(CuboidAngleTest, AngleFromTheOriginalPlane)
{
    struct Case {
        int iSign;
        double adOrg[3];
        double dApx, dDeviation;
    };
    // The first angle is measured against the signed normal, the second against the bare axis. In
    // the third case the signed normal is (0, 0, -1), equal to the original one, so the first
    // angle is 0, while the axis (0, 0, 1) points the opposite way and gives pi. The length 2 in
    // the first case shows that the original normal need not be a unit vector.
    const Case aCase[] = {
        {1, {0, 0, 2}, 0.0, 0.0},
        {1, {0, 0, -1}, PI, PI},
        {-1, {0, 0, -1}, 0.0, PI},
        {1, {1, 0, 1}, PI / 4, PI / 4},
    };
    for (const Case& c : aCase) {
        // The S-edge item overrides CalcApxAngleFromOrgPlane, so an S-face item is used to reach
        // the base version. Its S-face may be null because only the axis, the sign and the
        // original normal are set and needed.
        ST_PLANE_VALIDATION_DATA_SFACE zItem(nullptr);
        zItem.m_eAxis = 2;
        zItem.m_iSign = c.iSign;
        std::copy(c.adOrg, c.adOrg + 3, zItem.m_adOrgNormal);
        EXPECT_NEAR(c.dApx, zItem.CalcApxAngleFromOrgPlane(), 1e-12);
        EXPECT_NEAR(c.dDeviation, zItem.IsLargeDeviationFromOrg(), 1e-12);
    }
}

TEST(CuboidPlaneItemTest, TwoDimensionalBoxTakesTheInPlaneAxes)
{
    ST_PLANE_VALIDATION_DATA_SEDGE zItem;
    const double aadBox[2][3] = {{1, 2, 3}, {4, 5, 6}};
    std::memcpy(zItem.m_aadBndBox, aadBox, sizeof(aadBox));
    // The rows follow the cyclic axis order. For axis 1 the plane axes are (z, x), so the corners
    // (1, 2, 3) and (4, 5, 6) give the minimum (3, 1) and the maximum (6, 4), not (1, 3) and (4,
    // 6).
    const double aadExpected[3][4] = {{2, 3, 5, 6}, {3, 1, 6, 4}, {1, 2, 4, 5}};
    for (int eAxis = 0; eAxis < 3; ++eAxis) {
        zItem.m_eAxis = eAxis;
        zItem.Get2DBox();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(aadExpected[eAxis][i], zItem.m_aad2DBox[i]) << eAxis;
        double adOut[4] = {0, 0, 0, 0};
        EXPECT_EQ(0, zItem.GetOriginalPlane2DBoxWithoutExtension(adOut));
        EXPECT_EQ(0, std::memcmp(adOut, zItem.m_aad2DBox, sizeof(adOut)));
    }
    QrvErrorLogScope zLog;
    // Get2DBox returns nothing, so an exception is its only sign of failure. Axis 3 is the first
    // value outside 0..2.
    zItem.m_eAxis = 3;
    EXPECT_THROW(zItem.Get2DBox(), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("Get2DBox", ""));
}

TEST(CuboidPlaneItemTest, FreshItemHoldsTheStartValues)
{
    ST_PLANE_VALIDATION_DATA_SEDGE zItem;
    EXPECT_EQ(nullptr, zItem.m_pzFace);
    EXPECT_EQ(nullptr, zItem.m_pzSEdge);
    EXPECT_EQ(1, zItem.m_bPrimaryAxis);
    EXPECT_EQ(0u, zItem.m_nSpare);
    EXPECT_TRUE(zItem.m_setConnectedSFace.empty());
    EXPECT_TRUE(zItem.m_setClosestPlane.empty());
    EXPECT_TRUE(zItem.m_vecOrgFace.empty());
    EXPECT_FALSE(zItem.IsRelated2Fillet());
    EXPECT_EQ(0, zItem.DebugElement());
    // For an S-edge item the two update slots are the base versions, which succeed without an
    // S-edge or options. An S-face item overrides both, and its update fails when no plane data is
    // stored.
    EXPECT_EQ(0, zItem.UpdateStoredSFacePlaneData(2));
    EXPECT_EQ(0, zItem.UpdateSFacePlaneRangeByConnectingSFacePlane(nullptr));
}

TEST(CuboidSampleTest, ClassesAndWeightSum)
{
    const int aAxis[6] = {0, 0, 1, 1, 2, 2};
    const int aSign[6] = {1, -1, 1, -1, 1, -1};
    // The tables are written out to pin the class order. They hold six entries, so they have to
    // grow together with ST_PLANE_CALC_CLASS_COUNT, or the loop reads past them.
    for (int i = 0; i < ST_PLANE_CALC_CLASS_COUNT; ++i) {
        EXPECT_EQ(aAxis[i], st_PlaneCalcClassAxis(i));
        EXPECT_EQ(aSign[i], st_PlaneCalcClassSign(i));
    }
    ST_PLANE_CALC_DATA zClass;
    // The weights are exact in binary, so the sum can be compared with EXPECT_EQ.
    for (double d : {1.0, 1.0, 0.25})
        zClass.m_vecPoint.push_back({{0, 0, 0}, {0, 0, 1}, d});
    EXPECT_EQ(2.25, std::accumulate(zClass.m_vecPoint.begin(), zClass.m_vecPoint.end(), 0.0, st_AddSamplePointWeight));
}

// The box's S-loops run around faces of 3 x 1, 3 x 2 and 2 x 1, each twice:
// 2 (8 + 10 + 6) = 48.
TEST_F(CuboidRecordsTest, LoopLengthsFoldOverSLoops)
{
    BuildBox();
    std::vector<AX_ELEMENT*> v = SLoops();
    ASSERT_EQ(6u, v.size());
    EXPECT_NEAR(48.0, std::accumulate(v.begin(), v.end(), 0.0, st_AddSLoopLength), 1e-9);

    QrvErrorLogScope zLog;
    AX_ELEMENT* pzEmpty = nullptr;
    // Created after v was collected, so the sum above covers just the six real loops.
    ASSERT_EQ(0, ax_CreateEmptySLoop(SFaces()[0], &pzEmpty));
    // A start value other than 0 tells an unchanged sum from one that was reset.
    EXPECT_EQ(5.5, st_AddSLoopLength(5.5, pzEmpty)) << "no ST-edges add nothing";
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    // A face is no S-loop: its ST-edges cannot be read, the sum stays.
    EXPECT_EQ(5.5, st_AddSLoopLength(5.5, m_zBox.Face(0)));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AddSLoopLength", "ax_GetSLoopAllSTEdge"));
    erClear();
    EXPECT_EQ(5.5, st_AddSTEdgeLength(5.5, m_zBox.Face(0)));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AddSTEdgeLength", "ax_CalcSTEdgeLength"));
    // The two loops without a length come last, when the sum is already 48; a fold that returned 0
    // for them would lose everything added before.
    v.push_back(pzEmpty);
    v.push_back(m_zBox.Face(0));
    EXPECT_NEAR(48.0, std::accumulate(v.begin(), v.end(), 0.0, st_AddSLoopLength), 1e-9) << "the fold goes on";
}

// ---- guards ----

class CuboidGuardTest : public axtest::BrepBodyFixture {
protected:
    int32_t DstCadId() const { return m_pzModel->iDstCadId; }
    int32_t ProductId() const { return m_pzModel->iProductId; }
};

enum class Exit { Normal, Throw };

TEST_F(CuboidGuardTest, TargetSystemComesBackOnEveryPath)
{
    struct Case {
        int32_t iTarget; // 0: the unset id of a new model
        Exit eExit;
    };
    const Case aCase[] = {{200, Exit::Normal}, {200, Exit::Throw}, {0, Exit::Normal}, {0, Exit::Throw}};
    for (const Case& c : aCase) {
        // Clears what the previous case left behind, so that the cases with target 0 really start
        // from unset ids.
        m_pzModel->iDstCadId = 0;
        m_pzModel->iProductId = 0;
        m_pzModel->iOrgCadId = 104;
        if (c.iTarget != 0) {
            ASSERT_EQ(0, ax_SetTargetSystem(c.iTarget));
        }
        // Taken right before the guard is built; this is the state that has to come back, whatever
        // the target was.
        const int32_t iCadId = DstCadId(), iProduct = ProductId();
        try {
            // The guard lives inside the try block, so its destructor has run before the checks
            // below, at the end of the block or while the exception unwinds.
            KspACUtil::AutoRestoreTargetSystem zGuard;
            EXPECT_TRUE(zGuard.IsArmed());
            EXPECT_EQ(iCadId, zGuard.Saved());
            ASSERT_EQ(0, ax_SetTargetSystem(100));
            // A second change makes sure that the guard returns to the value at its construction
            // and not to the one before the last change.
            ASSERT_EQ(0, ax_SetTargetSystem(300));
            if (c.eExit == Exit::Throw)
                throw std::runtime_error("phase failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(iCadId, DstCadId()) << c.iTarget;
        EXPECT_EQ(iProduct, ProductId()) << c.iTarget;
    }
}

// Without a model at construction nothing was read, so the guard writes
// nothing back, least of all its start value.
TEST_F(CuboidGuardTest, TargetSystemNotReadIsNotWritten)
{
    m_pzModel->iOrgCadId = 104;
    ASSERT_EQ(0, ax_SetTargetSystem(200));
    {
        // The model is away only while the guard is built. It is set again before the guard's
        // destructor runs, so a write-back would be possible and its absence is the guard's own
        // decision.
        ax_SetModel(nullptr);
        KspACUtil::AutoRestoreTargetSystem zGuard;
        ax_SetModel(m_pzModel);
        EXPECT_FALSE(zGuard.IsArmed());
        EXPECT_EQ(100, zGuard.Saved());
        ASSERT_EQ(0, ax_SetTargetSystem(300));
    }
    // The three ids tell the outcomes apart: 300 means untouched, 100 would be the guard's start
    // value written back, and 200 the id from before the block.
    EXPECT_EQ(300, DstCadId());
}

TEST_F(CuboidGuardTest, FillHoleSettingsComeBackOnEveryPath)
{
    // The fill mode and time are not tied to a model, so they are put back at the end for the
    // tests that follow.
    const int iMode = sp_GetFillFreeEdgeMode(), iTime = sp_GetFillFreeEdgeMaxTime();
    const int32_t iFlag = ax_GetFlagToMergeShellInStitchEdges(m_pzModel);
    for (Exit eExit : {Exit::Normal, Exit::Throw}) {
        // These values differ from the 2, 15 and 0 the guard sets, so both its setting and its
        // restoring are visible.
        ASSERT_EQ(0, sp_SetFillFreeEdgeMode(1));
        ASSERT_EQ(0, sp_SetFillFreeEdgeMaxTime(40));
        ax_SetFlagtoMergeShellInStitchEdges(m_pzModel, 1);
        try {
            AutoRestoreFillHoleSettings zGuard;
            EXPECT_EQ(2, sp_GetFillFreeEdgeMode());
            EXPECT_EQ(15, sp_GetFillFreeEdgeMaxTime());
            EXPECT_EQ(0, ax_GetFlagToMergeShellInStitchEdges(m_pzModel));
            // The phase changes them again; the guard still restores what
            // it saw.
            sp_SetFillFreeEdgeMode(3);
            sp_SetFillFreeEdgeMaxTime(7);
            ax_SetFlagtoMergeShellInStitchEdges(m_pzModel, 1);
            if (eExit == Exit::Throw)
                throw std::runtime_error("phase failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(1, sp_GetFillFreeEdgeMode());
        EXPECT_EQ(40, sp_GetFillFreeEdgeMaxTime());
        EXPECT_EQ(1, ax_GetFlagToMergeShellInStitchEdges(m_pzModel));
    }
    sp_SetFillFreeEdgeMode(iMode);
    sp_SetFillFreeEdgeMaxTime(iTime);
    ax_SetFlagtoMergeShellInStitchEdges(m_pzModel, iFlag);
}

TEST(CuboidOptionTest, RecordIsPlainAndZeroInitialisable)
{
    // The braces matter: the fields have no default initialisers, so a local record declared
    // without them holds indeterminate values.
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    EXPECT_EQ(0.0, zOpt.m_dTolDeviation);
    EXPECT_EQ(0, zOpt.m_nTrimmedPlaneOption);
    EXPECT_EQ(0u, zOpt.m_nParamD);
    // Fails at compile time once a field such as a string or vector is added, which would end
    // plain byte-wise copying of the record.
    static_assert(std::is_trivially_copyable<SP_APPROXIMATE_CUBOID_OPTION>::value, "plain record");
}

} // namespace
