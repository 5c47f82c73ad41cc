// The rounding judgement of boundary loops: on data laid out by hand (every
// rule of the angle walk, the full-turn and half-turn decisions) and on
// bodies built by the kernel's builders with the S-brep built by the kernel
// and the general-hole relations laid by hand: a drilled hole's rims, a
// square hole's rims, a square boss's rims, a step wall, and a notch
// through a block judged as a through slot.
#include "vuq_simplify/hole_recognition/st_RoundingShape.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using RgV3 = std::array<double, 3>;
const double RG_DEG = M_PI / 180.0;

class RoundingShapeTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    static void BuildSbrep(_AX_BODY* pzBody)
    {
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.01, 1.0, 20.0, 1, 1));
    }
    static AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        return pzSFace;
    }
    static void Relate(const std::vector<AX_ELEMENT*>& vParent, const std::vector<AX_ELEMENT*>& vChild)
    {
        for (AX_ELEMENT* pzChild : vChild)
            for (AX_ELEMENT* pzParent : vParent)
                ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(pzParent), SFaceOf(pzChild)));
    }
    // The boundary loops of the group as edge chains.
    static std::vector<std::vector<AX_ELEMENT*>> Loops(std::vector<AX_ELEMENT*> vFace)
    {
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapz = nullptr;
        EXPECT_EQ(0, ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nLoop, &anSize,
                                                        &aapz));
        std::vector<std::vector<AX_ELEMENT*>> vv;
        for (int i = 0; i < nLoop; ++i)
            vv.push_back(sbreptest::Take(anSize[i], aapz[i]));
        void* pv = aapz;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
        return vv;
    }
    // The judgement of every boundary loop of the group.
    static std::vector<int> JudgeLoops(const std::vector<AX_ELEMENT*>& vFace, bool bAllowTwo = false)
    {
        std::vector<int> v;
        for (const std::vector<AX_ELEMENT*>& vLoop : Loops(vFace)) {
            int f = 7;
            st_ElementIdSet set;
            EXPECT_EQ(0, st_IsRoundingFaceGroupBoundary(static_cast<int>(vFace.size()), vFace.data(),
                                                        static_cast<int>(vLoop.size()), vLoop.data(), bAllowTwo, &f,
                                                        nullptr, &set, false));
            EXPECT_TRUE(set.empty());
            v.push_back(f);
        }
        return v;
    }

    double m_adTol[3] = {0, 0, 0};
};

// Hand-laid data: records with the global axes as local ones, samples by
// point and normal.
struct RgSample {
    RgV3 p, n;
    bool bCap;
};
struct RgRecord {
    std::vector<RgSample> v;
    bool bCapRecord, bNoDownwardExclusion;
};

ST_ROUND_SHAPE_CHECK RgData(const std::vector<RgRecord>& vRecord, AX_ELEMENT* pzFace)
{
    ST_ROUND_SHAPE_CHECK z;
    for (const RgRecord& r : vRecord) {
        ST_ROUND_SHAPE_CHECK_FOR_EDGE e;
        e.m_adLocalAxisX[0] = e.m_adLocalAxisY[1] = e.m_adLocalAxisZ[2] = 1.0;
        e.m_bCapFace = r.bCapRecord;
        e.m_bNoDownwardExclusion = r.bNoDownwardExclusion;
        e.m_pzFace = pzFace;
        for (const RgSample& s : r.v) {
            ST_ROUND_SHAPE_SAMPLE zs;
            std::copy(s.p.begin(), s.p.end(), zs.m_adPoint);
            std::copy(s.n.begin(), s.n.end(), zs.m_adNormal);
            zs.m_bOnCapFace = s.bCap;
            e.m_zSamples.push_back(zs);
        }
        z.m_zEdges.push_back(e);
    }
    z.m_adAxisX[0] = z.m_adAxisY[1] = z.m_adAxisZ[2] = 1.0;
    return z;
}

// Samples on the unit circle at the angles (degrees) with normals toward
// the centre (or away), tilted by dTilt degrees toward +z.
std::vector<RgSample> RgArc(std::initializer_list<double> liDeg, bool bInward, double dTilt = 0.0, bool bCap = false)
{
    std::vector<RgSample> v;
    const double c = std::cos(dTilt * RG_DEG), s = std::sin(dTilt * RG_DEG);
    for (double a : liDeg) {
        const double x = std::cos(a * RG_DEG), y = std::sin(a * RG_DEG), k = bInward ? -c : c;
        v.push_back({{x, y, 0}, {k * x, k * y, s}, bCap});
    }
    return v;
}

TEST_F(RoundingShapeTest, TheWalkJudgesTurnsByTheirAngleAndDirection)
{
    // Only its identity matters: the face of records along the axis.
    _AX_BODY* pzBody = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    rmdrill::DrilledPlateBuilder zBuilder(pzBody);
    AX_ELEMENT* pzFace = zBuilder.Build(0.3);
    ASSERT_NE(nullptr, pzFace);
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE);
    ASSERT_EQ(7u, vFace.size());

    const std::initializer_list<double> liFull = {0, 45, 90, 135, 180, 225, 270, 315};
    // A half turn walks back along the loop's other side, as a slot's rim
    // does: a walk that stopped at 180 degrees would close ambiguously.
    const std::initializer_list<double> liHalf = {0, 45, 90, 135, 180, 135, 90, 45};
    // Walls turning half a circle, then a cap.
    const std::initializer_list<double> liForward = {0, 45, 90, 135, 180};
    const RgSample zDown = {{0, 0, 0}, {0, 0, -1}, true};
    struct Case {
        const char* acName;
        std::vector<RgRecord> vRecord;
        bool bDrop;
        int iExpected;
    };
    const Case aCase[] = {
        {"a full turn toward the axis", {{RgArc(liFull, true), false, false}}, false, 1},
        {"a full turn away from the axis", {{RgArc(liFull, false), false, false}}, false, -1},
        {"a full turn over two records", {{RgArc({0, 90, 180}, true), false, false}, {RgArc({225, 270, 315}, true), false, false}}, false, 1},
        // The near side's normals still have x or y components above 0.5.
        {"a full turn tilted 50 degrees", {{RgArc(liFull, true, 50), false, false}}, false, 1},
        {"a full turn tilted 70 degrees: no usable extreme", {{RgArc(liFull, true, 70), false, false}}, false, -1},
        {"a half turn, the ends facing", {{RgArc(liHalf, true), false, false}}, false, -3},
        {"a half turn, the ends facing away", {{RgArc(liHalf, false), false, false}}, false, -1},
        {"a turn of 170 degrees, the ends facing", {{RgArc({0, 45, 90, 135, 170, 135, 90, 45}, true), false, false}}, false, -3},
        {"a turn of 170 degrees, one normal 20 degrees off the plane",
         {{RgArc({0, 45, 90}, true), false, false}, {RgArc({135}, true, 20), false, false}, {RgArc({170, 135, 90, 45}, true), false, false}}, false, -1},
        {"a quarter turn", {{RgArc({0, 45, 90}, true), false, false}}, false, -1},
        {"a cap sample at the start", {{RgArc({0}, true, 0, true), false, false}, {RgArc({45, 90, 135, 180, 225, 270, 315}, true), false, false}}, false, -1},
        {"a cap sample after a half turn", {{RgArc(liFull, true), false, false}, {RgArc({350}, true, 0, true), true, false}}, false, 1},
        // A cap record's samples along the axis are not walls along it.
        {"a downward sample on a cap record, kept", {{RgArc(liForward, true), false, false}, {{zDown, zDown, RgArc({170}, true, 0, true)[0]}, true, false}}, false, -1},
        {"two downward cap samples dropped after a half turn", {{RgArc(liForward, true), false, false}, {{zDown, zDown, RgArc({170}, true, 0, true)[0]}, true, false}}, true, -2},
        {"two downward cap samples not to be dropped", {{RgArc(liForward, true), false, false}, {{zDown, zDown, RgArc({170}, true, 0, true)[0]}, true, true}}, true, -1},
        {"one downward cap sample dropped", {{RgArc(liForward, true), false, false}, {{zDown, RgArc({170}, true, 0, true)[0]}, true, false}}, true, -1},
        {"a wall normal 5 degrees off the axis", {{RgArc({0, 45, 90}, true), false, false}, {RgArc({135}, true, 85), false, false}}, false, 0},
        {"a wall normal 5 degrees off the opposite axis", {{RgArc({0, 45, 90}, true), false, false}, {RgArc({135}, true, -85), false, false}}, true, 0},
        {"a wall normal 15 degrees off the axis", {{RgArc(liFull, true), false, false}, {RgArc({350}, true, 75), false, false}}, false, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ST_ROUND_SHAPE_CHECK zData = RgData(c.vRecord, pzFace);
        st_ElementIdSet set = {vFace[1]}; // cleared by the evaluation
        int f = 7;
        ASSERT_EQ(0, st_EvaluateNormalVectors2JudgeRoundingShape(m_adTol, &zData, c.bDrop, &f, &set));
        EXPECT_EQ(c.iExpected, f);
        if (c.iExpected == 0) {
            ASSERT_EQ(1u, set.size());
            EXPECT_EQ(pzFace, *set.begin());
        } else {
            EXPECT_TRUE(set.empty());
        }
        // The local normals are the normals in the record's axes; dropped
        // samples read zero.
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& r : zData.m_zEdges)
            for (const ST_ROUND_SHAPE_SAMPLE& s : r.m_zSamples) {
                const bool bDropped = c.bDrop && s.m_bOnCapFace && s.m_adNormal[2] < -0.99 && !r.m_bNoDownwardExclusion;
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(bDropped ? 0.0 : s.m_adNormal[k], s.m_adNormalLocal[k]);
            }
    }
}

// The full turn's local points are taken from the first change of parent
// along the loop when there are two parents; the judgement stays.
TEST_F(RoundingShapeTest, TheFullTurnsOriginMovesLocalPointsOnly)
{
    for (int iNumParent : {1, 2}) {
        ST_ROUND_SHAPE_CHECK zData =
            RgData({{RgArc({0, 90, 180}, true), false, false}, {RgArc({225, 270, 315}, true), false, false}}, nullptr);
        AX_ELEMENT* apzParent[2] = {reinterpret_cast<AX_ELEMENT*>(&zData), reinterpret_cast<AX_ELEMENT*>(&iNumParent)};
        zData.m_zEdges[0].m_pzParentSFace = apzParent[0];
        zData.m_zEdges[1].m_pzParentSFace = apzParent[1];
        zData.m_iNumParent = iNumParent;
        int f = 7;
        ASSERT_EQ(0, st_EvaluateNormalVectors2JudgeRoundingShape(m_adTol, &zData, false, &f, nullptr));
        EXPECT_EQ(1, f) << iNumParent;
        // The origin: none, or the last point of the first record (180).
        const double dX = iNumParent == 2 ? -1.0 : 0.0;
        const ST_ROUND_SHAPE_SAMPLE& s = zData.m_zEdges[0].m_zSamples[0];
        EXPECT_NEAR(1.0 - dX, s.m_adPointLocal[0], 1e-12) << iNumParent;
        EXPECT_NEAR(0.0, s.m_adPointLocal[1], 1e-12) << iNumParent;
    }
}

TEST_F(RoundingShapeTest, BadArgumentsAndEmptyDataAreRefused)
{
    ST_ROUND_SHAPE_CHECK zEmpty;
    int f = 7;
    EXPECT_EQ(99, st_EvaluateNormalVectors2JudgeRoundingShape(m_adTol, &zEmpty, false, &f, nullptr));
    ST_ROUND_SHAPE_CHECK zNoSample = RgData({{{}, false, false}}, nullptr);
    EXPECT_EQ(99, st_EvaluateNormalVectors2JudgeRoundingShape(m_adTol, &zNoSample, false, &f, nullptr));
    ST_ROUND_SHAPE_CHECK zData = RgData({{RgArc({0, 90}, true), false, false}}, nullptr);
    EXPECT_EQ(99, st_EvaluateNormalVectors2JudgeRoundingShape(m_adTol, &zData, false, nullptr, nullptr));
    EXPECT_EQ(99, st_IsRoundingFaceGroupBoundary(0, nullptr, 0, nullptr, false, nullptr, nullptr, nullptr, false));
    EXPECT_EQ(99, st_IsRoundingFaceGroupBoundary(0, nullptr, 0, nullptr, false, &f, nullptr, nullptr, false));
    bool b = true;
    EXPECT_EQ(99, st_DetectThroughSlot(0, nullptr, zData, nullptr));
    EXPECT_EQ(99, st_DetectThroughSlot(-1, nullptr, zData, &b));
    EXPECT_FALSE(b);
    EXPECT_EQ(99, st_DetectThroughSlot(2, nullptr, zData, &b));
}

// The drilled plate [-1, 1]^2 x [0, 1] with a hole of radius 0.3 about z:
// the hole's normals point at the axis along both rims.
TEST_F(RoundingShapeTest, ADrilledHolesRimsAreRound)
{
    _AX_BODY* pzBody = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    rmdrill::DrilledPlateBuilder zBuilder(pzBody);
    AX_ELEMENT* pzHole = zBuilder.Build(0.3);
    ASSERT_NE(nullptr, pzHole);
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE);
    ASSERT_EQ(7u, vFace.size());
    BuildSbrep(pzBody);
    Relate({vFace[1], vFace[2]}, {pzHole});
    for (bool bTop : {true, false}) {
        SCOPED_TRACE(bTop ? "top rim" : "bottom rim");
        AX_ELEMENT* pzRim = holetest::SharedEdge(pzHole, bTop ? vFace[1] : vFace[2]);
        for (bool bUsePlane : {false, true}) {
            int f = 7;
            ST_LOCAL_AXIS zAxis{};
            st_ElementIdSet set;
            ASSERT_EQ(0, st_IsRoundingFaceGroupBoundary(1, &pzHole, 1, &pzRim, false, &f, &zAxis, &set, bUsePlane));
            EXPECT_EQ(1, f) << bUsePlane;
            EXPECT_TRUE(set.empty());
            EXPECT_NEAR(1.0, std::fabs(zAxis.m_adAxisZ[2]), 1e-7) << "the axis runs along the hole";
            EXPECT_LT(std::hypot(zAxis.m_adOrigin[0], zAxis.m_adOrigin[1]), 0.3);
            if (!bUsePlane) {
                EXPECT_NEAR(bTop ? 1.0 : 0.0, zAxis.m_adOrigin[2], 1e-7) << "the rim's mean point";
                EXPECT_NEAR(bTop ? 1.0 : -1.0, zAxis.m_adAxisZ[2], 1e-9) << "the parent's normal";
                EXPECT_NEAR(1.0, zAxis.m_adAxisX[0], 1e-9);
            }
        }
    }
}

// Square walls turn a full circle in four steps of 90 degrees: the hole's
// rims (normals at the axis) are judged round, the boss's (normals away)
// not; a step wall does not turn at all.
TEST_F(RoundingShapeTest, SquareWallsAreJudgedByTheSideTheirNormalsFace)
{
    {
        SCOPED_TRACE("square through hole");
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b);
        BuildSbrep(z.pzBody);
        const std::vector<AX_ELEMENT*> vWall(z.apzWall.begin(), z.apzWall.end());
        Relate({z.Face(1), z.Face(0)}, vWall);
        EXPECT_EQ((std::vector<int>{1, 1}), JudgeLoops(vWall));
        // Not a notch: two boundary loops.
        ST_ROUND_SHAPE_CHECK zData;
        bool bSlot = true;
        EXPECT_EQ(0, st_DetectThroughSlot(4, vWall.data(), zData, &bSlot));
        EXPECT_FALSE(bSlot);
    }
    {
        SCOPED_TRACE("square boss in a pocket");
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::BossInPocket z = steptest::AddBossInPocket(b);
        BuildSbrep(z.pzBody);
        const std::vector<AX_ELEMENT*> vWall(z.apzBossWall.begin(), z.apzBossWall.end());
        Relate({z.pzBossTop, z.pzFloor}, vWall);
        EXPECT_EQ((std::vector<int>{-1, -1}), JudgeLoops(vWall));
    }
    {
        SCOPED_TRACE("step wall");
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
        BuildSbrep(z.pzBody);
        Relate({z.Face(4), z.Face(2)}, {z.Face(3)});
        EXPECT_EQ((std::vector<int>{-1}), JudgeLoops({z.Face(3)}));
    }
}

// The slotted block's groove (walls x = a, x = b, floor z = H - s) is a
// notch through the block's depth along y: with the front and back faces
// as parents its one rim turns half a circle between facing walls.
TEST_F(RoundingShapeTest, ANotchBetweenOppositeParentsIsAThroughSlot)
{
    struct Case {
        const char* acName;
        bool bFloorParent, bReverse, bAllowTwo;
        int iExpected;
    };
    const Case aCase[] = {
        {"every face under the front and back", true, false, false, -3},
        {"the same, faces made in reverse", true, true, false, -3},
        {"the same, two parents allowed", true, false, true, -3},
        {"the floor without parent: a blind notch", false, false, false, -1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::SlottedBlock z = steptest::AddSlottedBlock(b, {}, c.bReverse);
        BuildSbrep(z.pzBody);
        AX_ELEMENT* pzFront = z.Face(8);
        AX_ELEMENT* pzBack = z.Face(9);
        const std::vector<AX_ELEMENT*> vGroup = {z.apzWall[0], z.pzFloor, z.apzWall[1]};
        Relate({pzFront, pzBack}, {z.apzWall[0], z.apzWall[1]});
        if (c.bFloorParent)
            Relate({pzFront, pzBack}, {z.pzFloor});
        const std::vector<std::vector<AX_ELEMENT*>> vvLoop = Loops(vGroup);
        ASSERT_EQ(1u, vvLoop.size());
        EXPECT_EQ(8u, vvLoop[0].size());
        int f = 7;
        ST_LOCAL_AXIS zAxis{};
        st_ElementIdSet set;
        ASSERT_EQ(0, st_IsRoundingFaceGroupBoundary(3, vGroup.data(), 8, vvLoop[0].data(), c.bAllowTwo, &f, &zAxis,
                                                    &set, false));
        EXPECT_EQ(c.iExpected, f);
        EXPECT_TRUE(set.empty());
        // The axis is the parents' normal, the block's depth direction.
        EXPECT_NEAR(1.0, std::fabs(zAxis.m_adAxisZ[1]), 1e-9);

        // The through-slot rules alone on the same data.
        ST_ROUND_SHAPE_CHECK zData;
        bool bInvalid = true;
        ASSERT_EQ(0, st_GetNormalVectorAlongEdgeArray(m_adTol, 8, vvLoop[0].data(), 3, vGroup.data(), c.bAllowTwo,
                                                      false, &zData, &bInvalid));
        bool bSlot = !c.bFloorParent;
        ASSERT_EQ(0, st_DetectThroughSlot(3, vGroup.data(), zData, &bSlot));
        EXPECT_EQ(c.bFloorParent, bSlot);
    }
}

// Parents whose normals are not parallel make no through slot; one wall
// alone has a concave SEdge on its rim, the left top alone (all its rim
// convex) no inner SEdge at all.
TEST_F(RoundingShapeTest, AThroughSlotNeedsParallelParentsAndConcaveInnerEdges)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SlottedBlock z = steptest::AddSlottedBlock(b);
    BuildSbrep(z.pzBody);
    const std::vector<AX_ELEMENT*> vGroup = {z.apzWall[0], z.pzFloor, z.apzWall[1]};
    Relate({z.Face(8), z.Face(9)}, vGroup);
    Relate({z.Face(8), z.Face(9)}, {z.Face(6)});
    auto record = [&](AX_ELEMENT* pzParentFace, RgV3 n) {
        ST_ROUND_SHAPE_CHECK_FOR_EDGE e;
        e.m_pzParentSFace = SFaceOf(pzParentFace);
        std::copy(n.begin(), n.end(), e.m_adLocalAxisZ);
        return e;
    };
    const double dTen = 10 * RG_DEG, dTwenty = 20 * RG_DEG;
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vFace;
        RgV3 nBack;
        bool bSlot;
    };
    const Case aCase[] = {
        {"opposite normals", vGroup, {0, 1, 0}, true},
        {"normals 10 degrees from opposite", vGroup, {std::sin(dTen), std::cos(dTen), 0}, true},
        {"normals 20 degrees from opposite", vGroup, {std::sin(dTwenty), std::cos(dTwenty), 0}, false},
        {"normals at 90 degrees", vGroup, {1, 0, 0}, false},
        {"one wall: a concave edge on its rim", {z.apzWall[0]}, {0, 1, 0}, false},
        {"the left top: no concave inner edge", {z.Face(6)}, {0, 1, 0}, false},
    };
    for (const Case& c : aCase) {
        ST_ROUND_SHAPE_CHECK zData;
        zData.m_zEdges = {record(z.Face(8), {0, -1, 0}), record(z.Face(9), c.nBack)};
        bool bSlot = !c.bSlot;
        ASSERT_EQ(0, st_DetectThroughSlot(static_cast<int>(c.vFace.size()), c.vFace.data(), zData, &bSlot))
            << c.acName;
        EXPECT_EQ(c.bSlot, bSlot) << c.acName;
    }
}

// A wall between a top and a side at 90 degrees with one parent allowed is
// an invalid loop: -1, the axis record left as it was.
TEST_F(RoundingShapeTest, AnInvalidLoopLeavesTheAxisRecord)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SlottedBlock z = steptest::AddSlottedBlock(b);
    BuildSbrep(z.pzBody);
    AX_ELEMENT* pzWall = z.Face(5);
    Relate({z.Face(6), z.Face(8)}, {pzWall});
    const std::vector<std::vector<AX_ELEMENT*>> vvLoop = Loops({pzWall});
    ASSERT_EQ(1u, vvLoop.size());
    int f = 7;
    ST_LOCAL_AXIS zAxis;
    std::fill(&zAxis.m_adOrigin[0], &zAxis.m_adOrigin[0] + 12, 5.0);
    st_ElementIdSet set = {z.Face(0)};
    ASSERT_EQ(0, st_IsRoundingFaceGroupBoundary(1, &pzWall, static_cast<int>(vvLoop[0].size()), vvLoop[0].data(),
                                                false, &f, &zAxis, &set, false));
    EXPECT_EQ(-1, f);
    EXPECT_EQ(1u, set.size()) << "the face set is not touched";
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(5.0, zAxis.m_adAxisZ[k]);
}

} // namespace
