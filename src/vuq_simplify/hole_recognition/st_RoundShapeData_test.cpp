// The sample data of boundary loops on bodies built by the kernel's
// builders, with the S-brep built by the kernel and the general-hole
// relations laid by hand: a round hole's rims (normals radial, the axis
// along the hole), the wall of a through slot between a top and a side
// face (two parents at 90 degrees), and the axis rules on data laid out by
// hand.
#include "vuq_simplify/hole_recognition/st_RoundShapeData.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using RsV3 = std::array<double, 3>;

void RsExpectVec(const RsV3& adExpected, const double* ad, const char* acWhat, double dTol = 1e-9)
{
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(adExpected[k], ad[k], dTol) << acWhat << " [" << k << "]";
}

class RoundShapeDataTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace) const
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        return pzSFace;
    }
    void Relate(AX_ELEMENT* pzParentFace, AX_ELEMENT* pzChildFace) const
    {
        ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(pzParentFace), SFaceOf(pzChildFace)));
    }

    double m_adTol[3] = {0, 0, 0};
};

// The drilled plate [-1, 1]^2 x [0, 1] with a hole of radius 0.3 about the
// z axis; faces: the hole, the top, the bottom, the sides.
class DrilledRimTest : public RoundShapeDataTest {
protected:
    void SetUp() override
    {
        RoundShapeDataTest::SetUp();
        _AX_BODY* pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        rmdrill::DrilledPlateBuilder zBuilder(pzBody);
        m_pzHole = zBuilder.Build(ST_R);
        ASSERT_NE(nullptr, m_pzHole);
        const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE);
        ASSERT_EQ(7u, vFace.size());
        m_pzTop = vFace[1];
        m_pzBottom = vFace[2];
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.01, 1.0, 20.0, 1, 1));
    }

    static constexpr double ST_R = 0.3;
    AX_ELEMENT* m_pzHole = nullptr;
    AX_ELEMENT* m_pzTop = nullptr;
    AX_ELEMENT* m_pzBottom = nullptr;
};

TEST_F(DrilledRimTest, ARimIsSampledWithRadialNormalsAndTheAxisAlongTheHole)
{
    struct Case {
        const char* acName;
        bool bRelate, bTop, bUsePlane;
        int iNumParent;
        RsV3 adZ, adX, adY; // zero X and Y: not checked (a fitted plane's)
    };
    // From the normal n the axes are Y = n x e_x, X = Y x n.
    const Case aCase[] = {
        {"top rim under the top", true, true, false, 1, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"bottom rim over the bottom", true, false, false, 1, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
        {"top rim, no parent: the plane decides", false, true, false, 0, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
        {"top rim, plane asked for", true, true, true, 0, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, st_RemoveSFaceGeneralHoleSearchRelation(SFaceOf(m_pzHole)));
        if (c.bRelate) {
            Relate(m_pzTop, m_pzHole);
            Relate(m_pzBottom, m_pzHole);
        }
        AX_ELEMENT* pzParentFace = c.bTop ? m_pzTop : m_pzBottom;
        AX_ELEMENT* pzRim = holetest::SharedEdge(m_pzHole, pzParentFace);
        ST_ROUND_SHAPE_CHECK zData;
        bool bInvalid = true;
        ASSERT_EQ(0, st_GetNormalVectorAlongEdgeArray(m_adTol, 1, &pzRim, 1, &m_pzHole, false, c.bUsePlane, &zData,
                                                      &bInvalid));
        EXPECT_FALSE(bInvalid);
        ASSERT_EQ(1u, zData.m_zEdges.size());
        const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord = zData.m_zEdges[0];
        EXPECT_EQ(pzRim, zRecord.m_pzEdge);
        EXPECT_EQ(m_pzHole, zRecord.m_pzFace);
        EXPECT_TRUE(zRecord.m_eDir == 1 || zRecord.m_eDir == -1);
        EXPECT_EQ(c.bRelate ? SFaceOf(pzParentFace) : nullptr, zRecord.m_pzParentSFace);
        EXPECT_FALSE(zRecord.m_bCapFace);
        // The circle's Greville points: radius r at the rim's height, unit
        // normals pointing to the axis.
        ASSERT_GE(zRecord.m_zSamples.size(), 5u);
        const double dZ = c.bTop ? 1.0 : 0.0;
        RsV3 adMean = {0, 0, 0};
        for (const ST_ROUND_SHAPE_SAMPLE& s : zRecord.m_zSamples) {
            EXPECT_NEAR(ST_R, std::hypot(s.m_adPoint[0], s.m_adPoint[1]), 1e-9);
            EXPECT_NEAR(dZ, s.m_adPoint[2], 1e-9);
            RsExpectVec({-s.m_adPoint[0] / ST_R, -s.m_adPoint[1] / ST_R, 0.0}, s.m_adNormal, "normal", 1e-7);
            EXPECT_FALSE(s.m_bOnCapFace);
            for (size_t k = 0; k < 3; ++k)
                adMean[k] += s.m_adPoint[k] / static_cast<double>(zRecord.m_zSamples.size());
        }
        EXPECT_EQ(c.iNumParent, zData.m_iNumParent);
        if (c.iNumParent == 1) {
            RsExpectVec(c.adZ, zData.m_adAxisZ, "Z");
            RsExpectVec(c.adX, zData.m_adAxisX, "X");
            RsExpectVec(c.adY, zData.m_adAxisY, "Y");
            RsExpectVec(c.adZ, zRecord.m_adLocalAxisZ, "record Z");
            RsExpectVec(c.adX, zRecord.GetLocalAxis(0), "record X");
            RsExpectVec(c.adY, zRecord.GetLocalAxis(1), "record Y");
            RsExpectVec(adMean, zData.m_adCenter, "centre: the mean sample point");
            EXPECT_LT(std::hypot(zData.m_adCenter[0], zData.m_adCenter[1]), ST_R) << "the centre lies inside the hole";
        } else {
            // A plane through the normals' tips, which lie on the unit circle
            // about the origin in z = 0.
            EXPECT_NEAR(1.0, std::fabs(zData.m_adAxisZ[2]), 1e-7);
            EXPECT_NEAR(0.0, zData.m_adCenter[2], 1e-7);
            EXPECT_NEAR(0.0, zData.m_adAxisX[2], 1e-7);
            EXPECT_NEAR(0.0, zData.m_adAxisY[2], 1e-7);
            RsExpectVec({zData.m_adAxisZ[0], zData.m_adAxisZ[1], zData.m_adAxisZ[2]}, zRecord.m_adLocalAxisZ, "record Z");
        }
    }
}

// The slotted block's wall x = a (2) between the left top z = H (3) and
// the front y = 0, both made its parents: the rim of the wall runs top
// edge, back edge, floor edge, front edge.
TEST_F(RoundShapeDataTest, AWallBetweenATopAndASideTakesTheAxesOfBothParents)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SlottedBlock z = steptest::AddSlottedBlock(b);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(z.pzBody), 0.01, 1.0, 20.0, 1, 1));
    AX_ELEMENT* pzWall = z.Face(5);
    AX_ELEMENT* pzTop = z.Face(6);
    AX_ELEMENT* pzFront = z.Face(8);
    Relate(pzTop, pzWall);
    Relate(pzFront, pzWall);
    AX_ELEMENT* apzEdge[4] = {holetest::SharedEdge(pzWall, pzTop), holetest::SharedEdge(pzWall, z.Face(9)),
                              holetest::SharedEdge(pzWall, z.Face(4)), holetest::SharedEdge(pzWall, pzFront)};

    // One dominant parent (the top, its edge 2 against the front's 1) with
    // the front's normal at 90 degrees to it: not a valid loop.
    {
        ST_ROUND_SHAPE_CHECK zData;
        bool bInvalid = false;
        ASSERT_EQ(0, st_GetNormalVectorAlongEdgeArray(m_adTol, 4, apzEdge, 1, &pzWall, false, false, &zData, &bInvalid));
        EXPECT_TRUE(bInvalid);
        ASSERT_EQ(4u, zData.m_zEdges.size());
        const AX_ELEMENT* apzParent[4] = {SFaceOf(pzTop), nullptr, nullptr, SFaceOf(pzFront)};
        const RsV3 aadZ[4] = {{0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, -1, 0}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(apzEdge[i], zData.m_zEdges[i].m_pzEdge) << i;
            EXPECT_EQ(apzParent[i], zData.m_zEdges[i].m_pzParentSFace) << i;
            RsExpectVec(aadZ[i], zData.m_zEdges[i].m_adLocalAxisZ, "parent normal");
            ASSERT_EQ(2u, zData.m_zEdges[i].m_zSamples.size()) << "a line's two Greville points";
            for (const ST_ROUND_SHAPE_SAMPLE& s : zData.m_zEdges[i].m_zSamples) {
                RsExpectVec({1, 0, 0}, s.m_adNormal, "the wall faces into the slot");
                EXPECT_NEAR(2.0, s.m_adPoint[0], 1e-9);
            }
        }
    }
    // Two parents allowed: X = n0 x n1 = e_x along their common line;
    // records of the top get Y = n0 x X = e_y, the others (the parentless
    // back and floor records lie at 90 degrees to both normals, and go to
    // the next side) Y = n1 x X = e_z. The front side's edges (1 + 2 + 1
    // against 2) dominate; the centre is the mean of its six sample points.
    ST_ROUND_SHAPE_CHECK zData;
    bool bInvalid = true;
    ASSERT_EQ(0, st_GetNormalVectorAlongEdgeArray(m_adTol, 4, apzEdge, 1, &pzWall, true, false, &zData, &bInvalid));
    EXPECT_FALSE(bInvalid);
    ASSERT_EQ(4u, zData.m_zEdges.size());
    EXPECT_EQ(2, zData.m_iNumParent);
    RsExpectVec({1, 0, 0}, zData.m_adAxisX, "X");
    RsExpectVec({0, 0, 1}, zData.m_adAxisY, "Y");
    RsExpectVec({0, -1, 0}, zData.m_adAxisZ, "Z");
    RsExpectVec({2, 1, 3 - 2.0 / 3.0}, zData.m_adCenter, "centre");
    for (size_t i = 0; i < 4; ++i) {
        const ST_ROUND_SHAPE_CHECK_FOR_EDGE& r = zData.m_zEdges[i];
        const bool bTopSide = i == 0;
        EXPECT_EQ(SFaceOf(bTopSide ? pzTop : pzFront), r.m_pzParentSFace) << i;
        RsExpectVec(bTopSide ? RsV3{0, 0, 1} : RsV3{0, -1, 0}, r.GetLocalAxis(2), "record Z");
        RsExpectVec({1, 0, 0}, r.GetLocalAxis(0), "record X");
        RsExpectVec(bTopSide ? RsV3{0, 1, 0} : RsV3{0, 0, 1}, r.GetLocalAxis(1), "record Y");
    }
}

// The stepped block's wall x = 2 (3) under the upper top (4) and the lower
// top (2), both facing +z: the pair's folded angle is 0, so one parent
// decides with or without two parents allowed, and the centre is the mean
// of the wall's eight Greville points (each corner twice).
TEST_F(RoundShapeDataTest, AStepWallUnderTwoParallelParentsTakesOneParentsAxis)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(z.pzBody), 0.01, 1.0, 20.0, 1, 1));
    AX_ELEMENT* pzWall = z.Face(3);
    Relate(z.Face(4), pzWall);
    Relate(z.Face(2), pzWall);
    AX_ELEMENT* apzEdge[4] = {holetest::SharedEdge(pzWall, z.Face(4)), holetest::SharedEdge(pzWall, z.Face(7)),
                              holetest::SharedEdge(pzWall, z.Face(2)), holetest::SharedEdge(pzWall, z.Face(6))};
    for (bool bAllowTwo : {false, true}) {
        ST_ROUND_SHAPE_CHECK zData;
        bool bInvalid = true;
        ASSERT_EQ(0, st_GetNormalVectorAlongEdgeArray(m_adTol, 4, apzEdge, 1, &pzWall, bAllowTwo, false, &zData,
                                                      &bInvalid))
            << bAllowTwo;
        EXPECT_FALSE(bInvalid) << bAllowTwo;
        ASSERT_EQ(4u, zData.m_zEdges.size()) << bAllowTwo;
        EXPECT_EQ(SFaceOf(z.Face(4)), zData.m_zEdges[0].m_pzParentSFace) << bAllowTwo;
        EXPECT_EQ(nullptr, zData.m_zEdges[1].m_pzParentSFace) << bAllowTwo;
        EXPECT_EQ(SFaceOf(z.Face(2)), zData.m_zEdges[2].m_pzParentSFace) << bAllowTwo;
        EXPECT_EQ(nullptr, zData.m_zEdges[3].m_pzParentSFace) << bAllowTwo;
        EXPECT_EQ(1, zData.m_iNumParent) << bAllowTwo;
        RsExpectVec({0, 0, 1}, zData.m_adAxisZ, "Z");
        RsExpectVec({1, 0, 0}, zData.m_adAxisX, "X");
        RsExpectVec({0, 1, 0}, zData.m_adAxisY, "Y");
        RsExpectVec({2, 1, 1.5}, zData.m_adCenter, "centre");
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& r : zData.m_zEdges)
            RsExpectVec({0, 0, 1}, r.m_adLocalAxisZ, "record Z");
    }
}

// The axis rules on data laid out by hand; the records' edges are real
// (their lengths weigh the parents), the parents any two SFaces.
TEST_F(DrilledRimTest, TheOneParentAxisRefusesAlignedNormalsAndStrayParents)
{
    AX_ELEMENT* pzTopRim = holetest::SharedEdge(m_pzHole, m_pzTop);
    AX_ELEMENT* pzBottomRim = holetest::SharedEdge(m_pzHole, m_pzBottom);
    AX_ELEMENT* pzA = SFaceOf(m_pzTop);
    AX_ELEMENT* pzB = SFaceOf(m_pzBottom);
    const double dTen = 10.0 * M_PI / 180.0;
    struct Rec {
        AX_ELEMENT* pzEdge;
        AX_ELEMENT* pzParent;
        RsV3 adZ;
        std::vector<RsV3> vNormal;
    };
    struct Case {
        const char* acName;
        std::vector<Rec> vRec;
        int iRc;
        bool bInvalid;
    };
    const Case aCase[] = {
        {"no parent", {{pzTopRim, nullptr, {0, 0, 1}, {{1, 0, 0}}}}, -1, false},
        {"a sample normal 10 degrees off the axis",
         {{pzTopRim, pzA, {0, 0, 1}, {{1, 0, 0}, {std::sin(dTen), 0, std::cos(dTen)}}}}, -3, false},
        {"a sample normal 10 degrees off the opposite axis",
         {{pzTopRim, pzA, {0, 0, 1}, {{0, 1, 0}, {0, std::sin(dTen), -std::cos(dTen)}}}}, -3, false},
        {"no sample", {{pzTopRim, pzA, {0, 0, 1}, {}}}, -2, false},
        {"two parents facing opposite ways", {{pzTopRim, pzA, {0, 0, 1}, {{1, 0, 0}}}, {pzBottomRim, pzB, {0, 0, -1}, {{-1, 0, 0}}}}, 0, false},
        {"a second parent at 90 degrees", {{pzTopRim, pzA, {0, 0, 1}, {{1, 0, 0}}}, {pzBottomRim, pzB, {0, 1, 0}, {{-1, 0, 0}}}}, 0, true},
        {"a second parent at 50 degrees", {{pzTopRim, pzA, {0, 0, 1}, {{1, 0, 0}}}, {pzBottomRim, pzB, {0, std::sin(5 * dTen), std::cos(5 * dTen)}, {{-1, 0, 0}}}}, 0, false},
    };
    for (const Case& c : aCase) {
        ST_ROUND_SHAPE_CHECK zData;
        for (const Rec& r : c.vRec) {
            ST_ROUND_SHAPE_CHECK_FOR_EDGE z;
            z.m_pzEdge = r.pzEdge;
            z.m_pzParentSFace = r.pzParent;
            std::copy(r.adZ.begin(), r.adZ.end(), z.m_adLocalAxisZ);
            for (const RsV3& n : r.vNormal) {
                ST_ROUND_SHAPE_SAMPLE s;
                std::copy(n.begin(), n.end(), s.m_adNormal);
                z.m_zSamples.push_back(s);
            }
            zData.m_zEdges.push_back(z);
        }
        bool bInvalid = !c.bInvalid;
        EXPECT_EQ(c.iRc, st_SetOneParent4NormalVector(m_adTol, &zData, &bInvalid)) << c.acName;
        EXPECT_EQ(c.bInvalid, bInvalid) << c.acName;
        if (c.iRc == 0 && !c.bInvalid) {
            EXPECT_EQ(1, zData.m_iNumParent) << c.acName;
        }
    }
}

TEST(RoundShapeDataRecords, PlaneFitNeedsSpreadAndThreeDistinctNormals)
{
    double adTol[3] = {0.01, 1e-12, 0.001};
    auto ring = [](std::initializer_list<double> liDeg) {
        std::vector<RsV3> v;
        for (double a : liDeg)
            v.push_back({std::cos(a * M_PI / 180.0), std::sin(a * M_PI / 180.0), 0.0});
        return v;
    };
    struct Case {
        const char* acName;
        std::vector<RsV3> vNormal;
        bool bSpreadCheck;
        int iRc;
    };
    const Case aCase[] = {
        {"a half turn", ring({0, 45, 90, 135, 180}), true, 0},
        {"a full turn", ring({0, 90, 180, 270}), true, 0},
        {"spread 80 degrees", ring({0, 20, 40, 60, 80}), true, -1},
        {"spread 80 degrees, unchecked", ring({0, 20, 40, 60, 80}), false, 0},
        {"two distinct normals", ring({0, 5, 10, 90, 95}), false, -1},
        {"a single normal", ring({0}), false, -1},
        {"nothing", {}, false, -1},
    };
    for (const Case& c : aCase) {
        ST_ROUND_SHAPE_CHECK zData;
        zData.m_iNumParent = 7;
        ST_ROUND_SHAPE_CHECK_FOR_EDGE zRecord;
        for (const RsV3& n : c.vNormal) {
            ST_ROUND_SHAPE_SAMPLE s;
            std::copy(n.begin(), n.end(), s.m_adNormal);
            zRecord.m_zSamples.push_back(s);
        }
        zData.m_zEdges.push_back(zRecord);
        EXPECT_EQ(c.iRc, st_SetNormalVectorByPlane(adTol, c.bSpreadCheck, &zData)) << c.acName;
        EXPECT_EQ(7, zData.m_iNumParent) << c.acName << ": kept";
        if (c.iRc == 0) {
            EXPECT_NEAR(1.0, std::fabs(zData.m_adAxisZ[2]), 1e-9) << c.acName;
            EXPECT_NEAR(0.0, zData.m_adCenter[2], 1e-9) << c.acName;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(zData.m_adAxisZ[k], zData.m_zEdges[0].m_adLocalAxisZ[k]) << c.acName;
        }
    }
}

TEST(RoundShapeDataRecords, AxesAndAnglesAreReadByIndex)
{
    ST_ROUND_SHAPE_CHECK zData;
    ST_ROUND_SHAPE_CHECK_FOR_EDGE zRecord;
    ST_ROUND_SHAPE_SAMPLE s;
    s.m_adNormalLocal[0] = -1.0;
    s.m_adNormalLocal[1] = 1.0;
    zRecord.m_zSamples.push_back(s);
    zRecord.m_adLocalAxisX[0] = 1.0;
    zRecord.m_adLocalAxisY[1] = 1.0;
    zRecord.m_adLocalAxisZ[2] = 1.0;
    zData.m_zEdges.push_back(zRecord);
    EXPECT_DOUBLE_EQ(0.75 * M_PI, zData.GetAngle(0, 0));
    for (int iDim = 0; iDim < 3; ++iDim)
        EXPECT_EQ(1.0, zData.m_zEdges[0].GetLocalAxis(iDim)[iDim]) << iDim;
    EXPECT_THROW(zData.m_zEdges[0].GetLocalAxis(3), KxuException);
    EXPECT_THROW(zData.m_zEdges[0].GetLocalAxis(-1), KxuException);
    EXPECT_THROW(zData.GetAngle(1, 0), KxuException);
    EXPECT_THROW(zData.GetAngle(0, 1), KxuException);
    EXPECT_THROW(ST_ROUND_SHAPE_CHECK().GetAngle(0, 0), KxuException);
}

TEST_F(RoundShapeDataTest, NullOutputsAndEmptyArraysAreRefused)
{
    ST_ROUND_SHAPE_CHECK zData;
    bool bInvalid = false;
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(99, st_GetNormalVectorAlongEdgeArray(m_adTol, 1, &pzNone, 0, nullptr, false, false, &zData, nullptr));
    EXPECT_EQ(99, st_GetNormalVectorAlongEdgeArray(m_adTol, 0, nullptr, 0, nullptr, false, false, &zData, &bInvalid));
    EXPECT_EQ(99, st_GetNormalVectorAlongEdgeArray(m_adTol, 1, &pzNone, -1, nullptr, false, false, &zData, &bInvalid));
    EXPECT_EQ(99, st_GetNormalVectorAlongEdgeArray(m_adTol, 1, &pzNone, 2, nullptr, false, false, &zData, &bInvalid));
    EXPECT_EQ(99, st_CalcNormalVectorAtConnectingEdges(m_adTol, nullptr, nullptr, {}, nullptr));
    EXPECT_EQ(99, st_SetOneParent4NormalVector(m_adTol, &zData, nullptr));
    EXPECT_EQ(99, st_SetTwoParents4NormalVector(m_adTol, &zData, 0, 1, &bInvalid)) << "no such records";
    EXPECT_TRUE(zData.m_zEdges.empty());
}

} // namespace
