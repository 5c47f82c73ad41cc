// Holes whose rim is convex only in stretches, on bodies built with the
// creators (an open pocket cut into a riser, a square through hole), the
// path-distance test worked by hand, and the absorption of protrusions.
#include "vuq_simplify/hole_recognition/st_IncompleteConvexBoundary.h"

#include "vuq_simplify/hole_recognition/GeneralHoleBlockTestSupport.h"
#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_CapFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_JudgeHoleWithIncompleteConvexBoundary.h"
#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<AX_ELEMENT*>> st_Loops(std::vector<AX_ELEMENT*> vFace)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    EXPECT_EQ(0, ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nLoop, &anSize,
                                                    &aapz));
    std::vector<std::vector<AX_ELEMENT*>> vv;
    for (int i = 0; i < nLoop; ++i)
        vv.push_back(st_Take(anSize[i], aapz[i]));
    void* pv = aapz;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    return vv;
}

int st_Mark(AX_ELEMENT* pzFace)
{
    int iType = ST_SEARCH_NONE;
    EXPECT_EQ(0, st_GetHoleSearchType(pzFace, &iType));
    return iType;
}

class IncompleteConvexTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::BrepBodyFixture::TearDown();
    }
    static AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        EXPECT_NE(nullptr, pzSFace);
        return pzSFace;
    }
    // The open pocket with its S-brep; the upper top is the walls' parent.
    rmtest::OpenPocketBlock Pocket()
    {
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        EXPECT_EQ(0,
                  ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 10.0, 20.0, 1, 1));
        for (AX_ELEMENT* pzWall : z.apzWall)
            EXPECT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.pzUpperTop), SFaceOf(pzWall)));
        return z;
    }
};

struct Judged {
    int iRc = -100;
    bool bHole = false;
    AX_ELEMENT* pzAttr = nullptr;
    st_ElementIdSet setFace;
};

Judged st_Judge(std::vector<AX_ELEMENT*> vGroup, std::vector<AX_ELEMENT*> vLoop, bool bCreate, double dValue)
{
    Judged z;
    const int n = static_cast<int>(vGroup.size());
    z.iRc = st_JudgeHoleWithIncompleteConvexBoundary(n, vGroup.data(), n, vGroup.data(), dValue,
                                                     static_cast<int>(vLoop.size()), vLoop.data(), bCreate, &z.bHole,
                                                     &z.pzAttr, &z.setFace);
    return z;
}

// The pocket's rim runs convexly over the upper top and both risers and
// concavely along the floor, the only cap. The floor does not touch the
// upper top, the walls' parent, so its samples are kept, and their normals
// run along the hole axis: not a rounding shape closed by caps. With the
// risers as parents too, the walls have two parent directions, which the
// sampling refuses as a loop. Either way nothing is judged or written.
TEST_F(IncompleteConvexTest, AnOpenPocketWithItsFloorAsCapIsNotJudged)
{
    for (bool bRiserParents : {false, true}) {
        SCOPED_TRACE(bRiserParents ? "risers as parents" : "the upper top as parent");
        const rmtest::OpenPocketBlock z = Pocket();
        if (bRiserParents) {
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.Face(7)), SFaceOf(z.apzWall[0])));
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.Face(8)), SFaceOf(z.apzWall[2])));
        }
        const std::vector<AX_ELEMENT*> vGroup(z.apzWall.begin(), z.apzWall.end());
        const std::vector<std::vector<AX_ELEMENT*>> vvLoop = st_Loops(vGroup);
        ASSERT_EQ(1u, vvLoop.size());
        for (bool bCreate : {false, true}) {
            const Judged zJ = st_Judge(vGroup, vvLoop[0], bCreate, 2.5);
            EXPECT_EQ(0, zJ.iRc);
            EXPECT_FALSE(zJ.bHole);
            EXPECT_EQ(nullptr, zJ.pzAttr);
            EXPECT_TRUE(zJ.setFace.empty());
        }
        for (AX_ELEMENT* pzFace : z.vFace)
            EXPECT_EQ(ST_SEARCH_NONE, st_Mark(pzFace));
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        ASSERT_EQ(0, sp_GetAllGeneralPocketHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(z.pzBody), &nAttr, &apzAttr));
        EXPECT_EQ(0u, st_Take(nAttr, apzAttr).size());
    }
}

// The cap samples of the pocket's convex run: terminal 0 at the run's end
// and terminal 1 at its start, both on the floor at the risers' foot
// (x = a or b, y = c, z = h) with the floor's normal +z. A terminal record
// whose parent axis lies within 45 degrees of that normal rejects the caps.
struct CapAxisCase {
    const char* acName;
    std::array<double, 3> adAxisZ;
    bool bParent;
    int iRc;
};

TEST_F(IncompleteConvexTest, CapSamplesSitAtTheRunsEndsOnTheCap)
{
    const double dR = std::sqrt(0.5);
    const CapAxisCase aCase[] = {
        {"no parent", {0, 0, 1}, false, 0},
        {"across the normal", {0, 1, 0}, true, 0},
        {"along the normal", {0, 0, 1}, true, -1},
        {"opposite the normal", {0, 0, -1}, true, 0},
        {"30 degrees off", {0, 0.5, std::sqrt(0.75)}, true, -1},
        {"60 degrees off", {0, std::sqrt(0.75), 0.5}, true, 0},
        {"46 degrees off", {0, std::sin(46 * M_PI / 180), std::cos(46 * M_PI / 180)}, true, 0},
        {"44 degrees off", {0, std::sin(44 * M_PI / 180), std::cos(44 * M_PI / 180)}, true, -1},
        {"45 degrees off", {0, dR, dR}, true, 0},
    };
    const rmtest::OpenPocketBlock z = Pocket();
    const rmtest::OpenPocketSize s;
    const std::vector<AX_ELEMENT*> vGroup(z.apzWall.begin(), z.apzWall.end());
    std::vector<AX_ELEMENT*> vLoop = st_Loops(vGroup).at(0);
    bool bTarget = false;
    int nConvex = 0, nConcave = 0;
    std::vector<AX_ELEMENT*> avConvex[2], avConcave[2];
    ASSERT_EQ(0, st_GetConvexEdgeArrays(static_cast<int>(vLoop.size()), vLoop.data(), 3,
                                        const_cast<AX_ELEMENT**>(vGroup.data()), &bTarget, &nConvex, avConvex,
                                        &nConcave, avConcave));
    ASSERT_EQ(1, nConvex);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const CapAxisCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        ST_ROUND_SHAPE_CHECK zData;
        bool bInvalid = true;
        ASSERT_EQ(0, st_GetNormalVectorAlongEdgeArray(adTol, static_cast<int>(avConvex[0].size()), avConvex[0].data(),
                                                      3, vGroup.data(), false, false, &zData, &bInvalid));
        ASSERT_FALSE(bInvalid);
        ASSERT_EQ(5u, zData.m_zEdges.size());
        for (ST_ROUND_SHAPE_CHECK_FOR_EDGE& r : zData.m_zEdges) {
            r.m_pzParentSFace = c.bParent ? SFaceOf(z.pzUpperTop) : nullptr;
            std::copy(c.adAxisZ.begin(), c.adAxisZ.end(), r.m_adLocalAxisZ);
        }
        double adTrm[6] = {0, 0, 0, 0, 0, 0};
        AX_ELEMENT* apzVtx[2] = {nullptr, nullptr};
        ASSERT_EQ(c.iRc, st_AddNormalVectorsOnCapFacesAtTerminal(adTol, avConvex[0], z.pzLowerTop, z.pzLowerTop,
                                                                 &zData, adTrm, apzVtx));
        if (c.iRc != 0) {
            EXPECT_EQ(5u, zData.m_zEdges.size());
            continue;
        }
        ASSERT_EQ(6u, zData.m_zEdges.size());
        const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zCap = zData.m_zEdges.back();
        EXPECT_TRUE(zCap.m_bCapFace);
        EXPECT_EQ(nullptr, zCap.m_pzEdge);
        ASSERT_EQ(2u, zCap.m_zSamples.size());
        std::set<std::pair<double, double>> setXy;
        for (int i = 0; i < 2; ++i) {
            const ST_ROUND_SHAPE_SAMPLE& zS = zCap.m_zSamples[static_cast<size_t>(i)];
            EXPECT_TRUE(zS.m_bOnCapFace);
            double adV[3];
            ASSERT_EQ(0, ax_GetVertexGeometry(apzVtx[i], adV));
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(adV[k], adTrm[3 * i + k], 1e-9);
                EXPECT_NEAR(adV[k], zS.m_adPoint[k], 1e-9);
                EXPECT_NEAR(k == 2 ? 1.0 : 0.0, zS.m_adNormal[k], 1e-9);
            }
            EXPECT_NEAR(s.c, adV[1], 1e-9);
            EXPECT_NEAR(s.h, adV[2], 1e-9);
            setXy.insert({std::round(adV[0]), adV[1]});
        }
        EXPECT_EQ(2u, setXy.size()); // one at x = a, one at x = b
        EXPECT_NEAR(s.a + s.b, adTrm[0] + adTrm[3], 1e-9);
        // The cap record's axis is the mean of the end records' axes.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.adAxisZ[static_cast<size_t>(k)], zCap.m_adLocalAxisZ[k], 1e-9);
    }
}

// One convex run makes a pocket, two a through hole; the path faces are
// the related faces and the value the size.
TEST_F(IncompleteConvexTest, TheAttributesTypeFollowsTheNumberOfConvexRuns)
{
    const struct {
        int nRun, iType;
    } aCase[] = {{1, 513}, {2, 512}};
    const rmtest::OpenPocketBlock z = Pocket();
    const std::vector<AX_ELEMENT*> vGroup(z.apzWall.begin(), z.apzWall.end());
    const st_ElementIdSet setRelated = {z.pzLowerTop, z.Face(7)};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.nRun);
        AX_ELEMENT* pzHole = nullptr;
        ASSERT_EQ(0, st_CreateHoleAttr4IncompleteConvexEdge(3, vGroup.data(), c.nRun, setRelated, 1.5, &pzHole));
        ASSERT_NE(nullptr, pzHole);
        int nFace = 0, nRelated = 0;
        AX_ELEMENT** apzFace = nullptr;
        AX_ELEMENT** apzRelated = nullptr;
        double dSize = 0;
        ASSERT_EQ(0, sp_GetInforGeneralHoleAttr(pzHole, c.iType, &nFace, &apzFace, &nRelated, &apzRelated, &dSize));
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        const std::vector<AX_ELEMENT*> vRelated = st_Take(nRelated, apzRelated);
        EXPECT_EQ(st_ElementIdSet(vGroup.begin(), vGroup.end()), st_ElementIdSet(vFace.begin(), vFace.end()));
        EXPECT_EQ(setRelated, st_ElementIdSet(vRelated.begin(), vRelated.end()));
        EXPECT_DOUBLE_EQ(1.5, dSize);
    }
}

// A rim convex all round has no concave-to-convex turn: the negative code,
// no judgement and no mark.
TEST_F(IncompleteConvexTest, ARimConvexAllRoundIsNoTarget)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b);
    const std::vector<AX_ELEMENT*> vGroup(z.apzWall.begin(), z.apzWall.end());
    const std::vector<std::vector<AX_ELEMENT*>> vvLoop = st_Loops(vGroup);
    ASSERT_EQ(2u, vvLoop.size());
    const Judged zJ = st_Judge(vGroup, vvLoop[0], true, 1.0);
    EXPECT_LT(zJ.iRc, 0);
    EXPECT_FALSE(zJ.bHole);
    EXPECT_EQ(nullptr, zJ.pzAttr);
    EXPECT_TRUE(zJ.setFace.empty());
    for (AX_ELEMENT* pzFace : z.vFace)
        EXPECT_EQ(ST_SEARCH_NONE, st_Mark(pzFace));
}

// A pocket cut into the lower top against a step: the rim of its walls
// (with or without the floor) runs convexly along the lower top, the walls'
// parent, and concavely down the riser, which caps both ends of the run.
// The walls' normals +y, -x, -y and the riser's +x turn a full circle, the
// riser's normal is square to the parent's, and the path between the caps
// is the riser alone: judged a hole. Asked to create, it makes a pocket on
// the group with the riser as related face; otherwise it marks the riser a
// cap.
TEST_F(IncompleteConvexTest, APocketAgainstAStepIsJudgedAHoleCappedByTheRiser)
{
    for (bool bFloor : {false, true})
        for (bool bCreate : {false, true}) {
            SCOPED_TRACE(std::string(bFloor ? "walls and floor" : "walls") + (bCreate ? ", creating" : ""));
            _AX_BODY* pzBody = NewBody();
            axtest::BrepBodyBuilder b(pzBody);
            const ghtest::StepPocketBlock z = ghtest::AddStepPocketBlock(b);
            ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
            ASSERT_EQ(0,
                      ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 10.0, 20.0, 1, 1));
            for (AX_ELEMENT* pzWall : z.apzWall)
                ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.pzLowerTop), SFaceOf(pzWall)));
            std::vector<AX_ELEMENT*> vGroup(z.apzWall.begin(), z.apzWall.end());
            if (bFloor)
                vGroup.push_back(z.pzFloor);
            const std::vector<std::vector<AX_ELEMENT*>> vvLoop = st_Loops(vGroup);
            ASSERT_EQ(1u, vvLoop.size());
            const Judged zJ = st_Judge(vGroup, vvLoop[0], bCreate, 2.5);
            EXPECT_EQ(0, zJ.iRc);
            EXPECT_TRUE(zJ.bHole);
            EXPECT_EQ(st_ElementIdSet{z.pzRiser}, zJ.setFace);
            int nAttr = 0;
            AX_ELEMENT** apzAttr = nullptr;
            ASSERT_EQ(0, sp_GetAllGeneralPocketHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nAttr, &apzAttr));
            const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
            if (!bCreate) {
                EXPECT_TRUE(vAttr.empty());
                EXPECT_EQ(nullptr, zJ.pzAttr);
                EXPECT_EQ(ST_SEARCH_CAP, st_Mark(z.pzRiser));
                continue;
            }
            ASSERT_EQ(1u, vAttr.size());
            EXPECT_EQ(vAttr[0], zJ.pzAttr);
            EXPECT_EQ(ST_SEARCH_NONE, st_Mark(z.pzRiser));
            int nFace = 0, nRelated = 0;
            AX_ELEMENT** apzFace = nullptr;
            AX_ELEMENT** apzRelated = nullptr;
            double dSize = 0;
            ASSERT_EQ(0, sp_GetInforGeneralHoleAttr(vAttr[0], SP_ATTR_TYPE_GENERAL_POCKET_HOLE, &nFace, &apzFace,
                                                    &nRelated, &apzRelated, &dSize));
            const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
            EXPECT_EQ(st_ElementIdSet(vGroup.begin(), vGroup.end()), st_ElementIdSet(vFace.begin(), vFace.end()));
            EXPECT_EQ(std::vector<AX_ELEMENT*>{z.pzRiser}, st_Take(nRelated, apzRelated));
            EXPECT_DOUBLE_EQ(2.5, dSize);
        }
}

TEST(IncompleteConvexArguments, BadArgumentsAreRefused)
{
    bool bHole = true;
    AX_ELEMENT* pzAttr = reinterpret_cast<AX_ELEMENT*>(&bHole);
    EXPECT_EQ(99, st_JudgeHoleWithIncompleteConvexBoundary(0, nullptr, 0, nullptr, -1.0, 0, nullptr, false, nullptr,
                                                            &pzAttr, nullptr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_EQ(99, st_JudgeHoleWithIncompleteConvexBoundary(0, nullptr, -1, nullptr, -1.0, 0, nullptr, false, &bHole,
                                                            nullptr, nullptr));
    EXPECT_FALSE(bHole);
    bHole = true;
    EXPECT_EQ(99, st_JudgeHoleWithIncompleteConvexBoundary(0, nullptr, 0, nullptr, -1.0, 3, nullptr, false, &bHole,
                                                            nullptr, nullptr));
    EXPECT_FALSE(bHole);

    AX_ELEMENT* pzHole = nullptr;
    EXPECT_EQ(99, st_CreateHoleAttr4IncompleteConvexEdge(0, nullptr, 1, st_ElementIdSet(), 1.0, &pzHole));
    EXPECT_EQ(nullptr, pzHole);

    const double adTol[3] = {1e-6, 1e-6, 1e-6};
    const double adZero[6] = {0, 0, 0, 0, 0, 0};
    double dMax = 5;
    EXPECT_EQ(99, st_IsFacePathNotFarAwayFromTouchingPoints(adTol, adZero, adZero, {}, {}, ST_ROUND_SHAPE_CHECK(),
                                                            nullptr, &dMax));
    AX_ELEMENT* apzVtx[2] = {nullptr, nullptr};
    ST_ROUND_SHAPE_CHECK zData;
    EXPECT_EQ(99, st_AddNormalVectorsOnCapFacesAtTerminal(adTol, {}, nullptr, nullptr, &zData, nullptr, apzVtx));
    EXPECT_TRUE(zData.m_zEdges.empty());
    EXPECT_EQ(99, st_AdjustRegionByLocalProtrusion(-1, nullptr, nullptr));
}

// Touching planes z = 0 (plane 0 through (0, 0, 0)) and x = 10 (plane 1
// through (10, 0, 0), normal +x); the samples lie up to 2 above plane 0.
// Path faces after the first must lie no further from either plane.
struct PathCase {
    const char* acName;
    std::vector<std::array<double, 3>> vPoint; // the path faces' points
    bool bNear;
    double dMax;
};

TEST(IncompleteConvexPath, PathFacesMustStayWithinTheSamplesDistance)
{
    const PathCase aCase[] = {
        {"two faces, however far", {{0, 0, 50}, {0, 0, 90}}, true, 0},
        {"within", {{0, 0, 90}, {1, 0, 1}, {2, 0, 2}}, true, 2},
        {"the first face is not judged", {{0, 0, 90}, {9, 0, 0}, {8, 0, 1}}, true, 2},
        {"above plane 0", {{5, 0, 0}, {5, 0, 2.5}, {5, 0, 0}}, false, 0},
        {"the last face counts", {{5, 0, 0}, {5, 0, 0}, {5, 0, 3}}, false, 0},
        {"past plane 1", {{5, 0, 0}, {12.5, 0, 0}, {5, 0, 0}}, false, 0},
        {"below both planes", {{5, 0, 0}, {-5, 0, -30}, {5, 0, 0}}, true, 2},
    };
    const double adTol[3] = {1e-6, 1e-6, 1e-6};
    const double adTrm[6] = {0, 0, 0, 10, 0, 0};
    const double adNormal[6] = {0, 0, 1, 1, 0, 0};
    ST_ROUND_SHAPE_CHECK zData;
    zData.m_zEdges.resize(2);
    for (double dZ : {0.5, 2.0}) {
        ST_ROUND_SHAPE_SAMPLE s;
        s.m_adPoint[0] = 3;
        s.m_adPoint[2] = dZ;
        zData.m_zEdges[dZ < 1 ? 0 : 1].m_zSamples.push_back(s);
    }
    // Faces are keys only; they are never looked into.
    static char acFace[8];
    for (const PathCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vPath;
        st_FacePointCache mapPoint;
        for (size_t i = 0; i < c.vPoint.size(); ++i) {
            AX_ELEMENT* pzFace = reinterpret_cast<AX_ELEMENT*>(acFace + i);
            vPath.push_back(pzFace);
            mapPoint[pzFace] = c.vPoint[i];
        }
        bool bNear = !c.bNear;
        double dMax = -7;
        ASSERT_EQ(0, st_IsFacePathNotFarAwayFromTouchingPoints(adTol, adTrm, adNormal, vPath, mapPoint, zData, &bNear,
                                                               &dMax));
        EXPECT_EQ(c.bNear, bNear);
        EXPECT_DOUBLE_EQ(c.dMax, dMax);
    }
}

// Group: the three walls and the upper top. The riser x < a, a protrusion
// of the upper top and the wall x = a, borders them along 4 + 2 of its 12:
// absorbed. The riser x > b has one protrusion parent only; the bottom has
// two but borders none of the region.
TEST_F(IncompleteConvexTest, ProtrusionsBetweenTwoGroupSFacesThatBorderTheRegionBecomeWalls)
{
    const rmtest::OpenPocketBlock z = Pocket();
    AX_ELEMENT* const pzRiserLeft = z.Face(7);
    AX_ELEMENT* const pzRiserRight = z.Face(8);
    AX_ELEMENT* const pzBottom = z.Face(0);
    for (AX_ELEMENT* pzChild : {pzRiserLeft, pzBottom}) {
        ASSERT_EQ(0, st_SetSFaceProtrusionSearchRelation(SFaceOf(z.pzUpperTop), SFaceOf(pzChild)));
        ASSERT_EQ(0, st_SetSFaceProtrusionSearchRelation(SFaceOf(z.apzWall[0]), SFaceOf(pzChild)));
    }
    ASSERT_EQ(0, st_SetSFaceProtrusionSearchRelation(SFaceOf(z.pzUpperTop), SFaceOf(pzRiserRight)));
    for (AX_ELEMENT* pzFace : {pzRiserLeft, pzRiserRight, pzBottom})
        ASSERT_EQ(0, st_SetNonHoleProperty(pzFace));

    std::vector<AX_ELEMENT*> vGroup(z.apzWall.begin(), z.apzWall.end());
    vGroup.push_back(z.pzUpperTop);
    st_ElementIdSet setCandidate(vGroup.begin(), vGroup.end());
    ASSERT_EQ(0, st_AdjustRegionByLocalProtrusion(static_cast<int>(vGroup.size()), vGroup.data(), &setCandidate));

    st_ElementIdSet setExpected(vGroup.begin(), vGroup.end());
    setExpected.insert(pzRiserLeft);
    EXPECT_EQ(setExpected, setCandidate);
    EXPECT_EQ(ST_SEARCH_WALL, st_Mark(pzRiserLeft));
    EXPECT_EQ(ST_SEARCH_NON_HOLE, st_Mark(pzRiserRight));
    EXPECT_EQ(ST_SEARCH_NON_HOLE, st_Mark(pzBottom));
}

TEST_F(IncompleteConvexTest, WithoutProtrusionsTheRegionStays)
{
    const rmtest::OpenPocketBlock z = Pocket();
    const std::vector<AX_ELEMENT*> vGroup(z.apzWall.begin(), z.apzWall.end());
    st_ElementIdSet setCandidate(vGroup.begin(), vGroup.end());
    ASSERT_EQ(0, st_AdjustRegionByLocalProtrusion(3, vGroup.data(), &setCandidate));
    EXPECT_EQ(st_ElementIdSet(vGroup.begin(), vGroup.end()), setCandidate);
    for (AX_ELEMENT* pzFace : z.vFace)
        EXPECT_EQ(ST_SEARCH_NONE, st_Mark(pzFace));
}

} // namespace
