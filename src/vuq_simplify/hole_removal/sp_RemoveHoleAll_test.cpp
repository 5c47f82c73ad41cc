// The faces that go with a general hole, a through slot or a wire cut, on
// polyhedra built with the kernel's builders; and the edge-length steps.
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"

#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/sp_GetGeneralThroughSlotRelatedFaces4Removal.h"
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class AddEdgeLengthTest : public axtest::BrepBodyFixture {};

TEST_F(AddEdgeLengthTest, AddsTheLengthOfEachEdgeCurve)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    AX_ELEMENT* pz3 = b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({3, 4, 0}));
    AX_ELEMENT* pz2 = b.AddLineEdge(b.AddVertex({0, 0, 1}), b.AddVertex({0, 0, 3}));
    EXPECT_NEAR(5.0, ax_AddEdgeLength(0.0, pz3), 1e-9);
    EXPECT_NEAR(8.5, ax_AddEdgeLength(1.5, pz3) + ax_AddEdgeLength(0.0, pz2), 1e-9);
    double dSum = 0.0;
    for (AX_ELEMENT* pz : {pz3, pz2, pz3})
        dSum = ax_AddEdgeLength(dSum, pz);
    EXPECT_NEAR(12.0, dSum, 1e-9);
    const double adTol[3] = {1e-6, 1e-9, 1e-6};
    double dLength = 0.0;
    EXPECT_EQ(0, ax_GetEdgeLengthByPassPoints(adTol, pz3, &dLength));
    EXPECT_NEAR(5.0, dLength, 1e-6);
}

// An edge that cannot be measured leaves the sum as it was and is logged.
TEST_F(AddEdgeLengthTest, AFailureLeavesTheSumUnchanged)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(2.5, ax_AddEdgeLength(2.5, nullptr));
    EXPECT_TRUE(zLog.HasName("ax_AddEdgeLength"));
}

using FaceHook = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);
using HoleCreator = int (*)(int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, double, AX_ELEMENT**);

struct HookCase {
    const char* acName;
    HoleCreator pfCreate;
    FaceHook pfHook;
    bool bRelationKept; // the partial-use upkeep serves through and pocket holes
};

const HookCase kHookCases[] = {
    {"pocket hole", sp_CreateGeneralPocketHoleAttr, sp_GetGeneralPocketHoleRelatedFaces4Removal, true},
    {"through hole", sp_CreateGeneralThroughHoleAttr, sp_GetGeneralThroughHoleRelatedFaces4Removal, true},
    {"through slot", sp_CreateGeneralThroughSlotAttr, sp_GetGeneralThroughSlotRelatedFaces4Removal, false},
};

std::vector<AX_ELEMENT*> CallHook(FaceHook pfHook, AX_ELEMENT* pzAttr, int* piRc)
{
    int n = -7;
    AX_ELEMENT** apz = nullptr;
    *piRc = pfHook(pzAttr, &n, &apz);
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    EXPECT_EQ(static_cast<int>(v.size()), n);
    return v;
}

size_t FaceCount(_AX_BODY* pzBody)
{
    return axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size();
}

int PartialUseCount(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetElmRelatedAttribute(pzFace, SP_ATTR_TYPE_GENERAL_PARTIAL_USE, &n, &apz));
    st_Take(n, apz);
    return n;
}

class HoleFacesForRemovalTest : public steptest::StepFixture {};

// Without partly used faces the hook hands out the hole's faces as read,
// and the body is not touched.
TEST_F(HoleFacesForRemovalTest, WithoutPartlyUsedFacesTheHoleFacesComeBackAsRead)
{
    for (const HookCase& c : kHookCases) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, c.pfCreate(3, z.apzWall.data(), 0, nullptr, 2.0, &pzAttr));
        const size_t nBefore = FaceCount(z.pzBody);
        int iRc = -7;
        const std::vector<AX_ELEMENT*> v = CallHook(c.pfHook, pzAttr, &iRc);
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(std::vector<AX_ELEMENT*>(z.apzWall.begin(), z.apzWall.end()), v);
        EXPECT_EQ(nBefore, FaceCount(z.pzBody));
        int n = -7;
        EXPECT_EQ(0, c.pfHook(pzAttr, &n, nullptr));
        EXPECT_EQ(3, n);
    }
}

// The pocket's floor runs on outside through the opening y = c: one run of
// floor edges, one pair spanning the opening, the floor is cut along the
// line between them, and the piece inside the pocket, the one sharing the
// longer boundary with the walls, goes with the walls. The rest keeps the
// body's material and loses its partial-use relation.
TEST_F(HoleFacesForRemovalTest, TheFloorIsCutAcrossTheOpeningAndThePieceInsideGoes)
{
    for (const HookCase& c : kHookCases) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
        ASSERT_TRUE(axtest::CheckClosedShell(z.pzBody));
        ASSERT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, c.pfCreate(3, z.apzWall.data(), 1, &z.pzLowerTop, 2.0, &pzAttr));
        const size_t nBefore = FaceCount(z.pzBody);
        int iRc = -7;
        const std::vector<AX_ELEMENT*> v = CallHook(c.pfHook, pzAttr, &iRc);
        ASSERT_EQ(0, iRc);
        ASSERT_EQ(4u, v.size());
        EXPECT_TRUE(std::equal(z.apzWall.begin(), z.apzWall.end(), v.begin()));
        EXPECT_NEAR(z.dFloorArea, rmtest::PlanarFaceArea(v[3]), 1e-9);
        // One face more: the floor and the rest of the lower top.
        EXPECT_EQ(nBefore + 1, FaceCount(z.pzBody));
        EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
        EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        std::vector<AX_ELEMENT*> vRest;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(z.pzBody, AX_LIST_BODY_FACE))
            if (std::find(v.begin(), v.end(), pzFace) == v.end() &&
                std::fabs(rmtest::PlanarFaceArea(pzFace) - (z.dLowerTopArea - z.dFloorArea)) < 1e-9)
                vRest.push_back(pzFace);
        ASSERT_EQ(1u, vRest.size());
        if (c.bRelationKept) {
            EXPECT_EQ(0, PartialUseCount(vRest[0]));
        }
    }
}

// Partly used faces that cannot be cut: the whole boundary on them, or none
// of it. Nothing is delivered and the body keeps its faces.
TEST_F(HoleFacesForRemovalTest, APartlyUsedFaceThatCannotBeCutFailsWithMinusOne)
{
    struct Case {
        const char* acName;
        std::vector<size_t> vHole, vPartial;
        const char* acLogged;
    };
    const Case aCase[] = {
        {"the wall's whole boundary on partly used faces", {10}, {9, 11, 5, 6}, "full loop is attached to cap-faces"},
        {"a partly used face away from the hole", {9, 10, 11}, {0}, nullptr},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
        std::vector<AX_ELEMENT*> vHole, vPartial;
        for (size_t i : c.vHole)
            vHole.push_back(z.Face(i));
        for (size_t i : c.vPartial)
            vPartial.push_back(z.Face(i));
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_CreateGeneralPocketHoleAttr(static_cast<int>(vHole.size()), vHole.data(),
                                                    static_cast<int>(vPartial.size()), vPartial.data(), 2.0,
                                                    &pzAttr));
        const size_t nBefore = FaceCount(z.pzBody);
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        int iRc = -7;
        const std::vector<AX_ELEMENT*> v = CallHook(sp_GetGeneralPocketHoleRelatedFaces4Removal, pzAttr, &iRc);
        EXPECT_EQ(-1, iRc);
        EXPECT_TRUE(v.empty());
        EXPECT_EQ(nBefore, FaceCount(z.pzBody));
        if (c.acLogged != nullptr) {
            EXPECT_TRUE(zPrinted.Has(c.acLogged)) << zPrinted.All();
        }
    }
}

TEST_F(HoleFacesForRemovalTest, AMissingCountIsRefused)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_CreateGeneralPocketHoleAttr(3, z.apzWall.data(), 0, nullptr, 2.0, &pzAttr));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_GetGeneralPocketHoleRelatedFaces4Removal(pzAttr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Raised("piNumFace"));
    EXPECT_TRUE(zLog.HasName("st_GetInfoGeneralHoleAttr"));
}

// The extent of a face's edges along a direction and the share of it on
// inner edges, on the side face x = 0 of the open-pocket block (edges: two
// along z of length H, one along y of length D at the bottom, and the
// profile of the step at the top).
TEST_F(HoleFacesForRemovalTest, PartialUseIsTheShareOfTheExtentOnInnerEdges)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::OpenPocketSize s;
    const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b, s);
    AX_ELEMENT* pzLeft = z.Face(4);  // 3, 0, 4, 11, 17, 19
    AX_ELEMENT* pzFront = z.Face(1); // 0, 1, 5, 4
    AX_ELEMENT* pzBack = z.Face(3);  // 2, 3, 19, 18
    AX_ELEMENT* pzBottom = z.Face(0);
    const auto Common = [](AX_ELEMENT* pzA, AX_ELEMENT* pzB) {
        ST_EDGE_SET setA, setB, set;
        EXPECT_EQ(0, st_CollectAllEdgeInFaces(1, &pzA, &setA));
        EXPECT_EQ(0, st_CollectAllEdgeInFaces(1, &pzB, &setB));
        for (AX_ELEMENT* pz : setA)
            if (setB.count(pz) != 0)
                set.insert(pz);
        return set;
    };
    ST_EDGE_SET setFront = Common(pzLeft, pzFront), setBack = Common(pzLeft, pzBack);
    ST_EDGE_SET setBoth = setFront;
    setBoth.insert(setBack.begin(), setBack.end());
    const ST_EDGE_SET setBottom = Common(pzLeft, pzBottom);
    ASSERT_EQ(1u, setFront.size());
    ASSERT_EQ(1u, setBack.size());
    const double z2[3] = {0, 0, 2}, y1[3] = {0, 1, 0};
    // Along z the left face's extent is H (front edge) + (H - h) (riser) +
    // h (back edge); along y, D (bottom) + c + (D - c) (top profile).
    const double dTotalZ = 2 * s.H, dTotalY = 2 * s.D;
    struct Case {
        const char* acName;
        const double* adDir;
        const ST_EDGE_SET* pset;
        bool bPartial;
        double dRatio;
    };
    const Case aCase[] = {
        {"front edge along z", z2, &setFront, true, s.H / dTotalZ},
        {"front and back edges along z", z2, &setBoth, true, (s.H + s.h) / dTotalZ},
        {"bottom edge along y", y1, &setBottom, true, s.D / dTotalY},
        {"no direction", nullptr, &setBoth, false, 0.0},
        {"no inner edge", z2, &setBottom, true, 0.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double dRatio = -1;
        EXPECT_EQ(c.bPartial, st_IsFace4PartialUse(pzLeft, c.adDir, *c.pset, &dRatio));
        EXPECT_NEAR(c.dRatio, dRatio, 1e-9);
    }
    // The front face along z: both its vertical edges inner covers it all.
    const ST_EDGE_SET setFrontSides = [&] {
        ST_EDGE_SET set = Common(pzFront, pzLeft);
        const ST_EDGE_SET setRight = Common(pzFront, z.Face(2));
        set.insert(setRight.begin(), setRight.end());
        return set;
    }();
    double dRatio = -1;
    EXPECT_FALSE(st_IsFace4PartialUse(pzFront, z2, setFrontSides, &dRatio));
    EXPECT_NEAR(1.0, dRatio, 1e-9);
}

// A wire cut through the stepped block: the walls x = a and x = b are inner
// edges from end to end along z; the walls y = c and y = e run on up the
// step on an edge of their own, (H + h) of 2H on inner edges.
TEST_F(HoleFacesForRemovalTest, WireCutFacesAreClassifiedByTheirInnerEdges)
{
    struct Case {
        const char* acName;
        std::vector<size_t> vWall; // indices into apzWall: x = a, x = b, y = c, y = e
        std::vector<size_t> vFull, vPartial;
    };
    const Case aCase[] = {
        {"all four walls", {0, 1, 2, 3}, {0, 1}, {2, 3}},
        {"no full face: the ratio rule keeps the larger share", {2, 1}, {1}, {2}},
        {"no inner edge at all: every face partly used", {2, 3}, {}, {2, 3}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
        std::vector<AX_ELEMENT*> vFace, vFull, vPartial;
        for (size_t i : c.vWall)
            vFace.push_back(z.apzWall[i]);
        for (size_t i : c.vFull)
            vFull.push_back(z.apzWall[i]);
        for (size_t i : c.vPartial)
            vPartial.push_back(z.apzWall[i]);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, qf_CreateWireCutAttr(static_cast<int>(vFace.size()), vFace.data(), &pzAttr));
        int nFull = -7, nPartial = -7;
        AX_ELEMENT **apzFull = nullptr, **apzPartial = nullptr;
        ASSERT_EQ(0, st_GetFacesInWireCutWithClassification(pzAttr, &nFull, &apzFull, &nPartial, &apzPartial));
        EXPECT_EQ(vFull, st_Take(nFull, apzFull));
        EXPECT_EQ(vPartial, st_Take(nPartial, apzPartial));
    }
}

TEST_F(HoleFacesForRemovalTest, AWireCutWithoutFacesFailsWithMinusOne)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(1, &z.apzWall[0], &pzAttr));
    ASSERT_EQ(0, ax_SeparateAttribute(z.apzWall[0], pzAttr, nullptr));
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    int nFull = -7, nPartial = -7;
    EXPECT_EQ(-1, st_GetFacesInWireCutWithClassification(pzAttr, &nFull, nullptr, &nPartial, nullptr));
    EXPECT_EQ(0, nFull);
    EXPECT_EQ(0, nPartial);
    EXPECT_TRUE(zPrinted.Has("No face in the attribute")) << zPrinted.All();
}

// A fillet face of a wire cut is a hole face whatever its edges say.
TEST_F(HoleFacesForRemovalTest, AFilletFaceOfAWireCutIsUsedInFull)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
    AX_ELEMENT* pzCorner = nullptr;
    int iKind = -1;
    EXPECT_FALSE(sp_IsFaceRelated2Fillet(z.apzWall[2], &iKind));
    EXPECT_EQ(0, iKind);
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(z.apzWall[2], &pzCorner));
    EXPECT_TRUE(sp_IsFaceRelated2Fillet(z.apzWall[2], &iKind));
    EXPECT_EQ(SP_FILLET_RELATION_CORNER, iKind);
    const std::vector<AX_ELEMENT*> vFace = {z.apzWall[2], z.apzWall[3]};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(2, vFace.data(), &pzAttr));
    int nFull = -7, nPartial = -7;
    AX_ELEMENT **apzFull = nullptr, **apzPartial = nullptr;
    ASSERT_EQ(0, st_GetFacesInWireCutWithClassification(pzAttr, &nFull, &apzFull, &nPartial, &apzPartial));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{z.apzWall[2]}, st_Take(nFull, apzFull));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{z.apzWall[3]}, st_Take(nPartial, apzPartial));
}

// A new edge counts as the existing one only between the same two vertices
// and along the same curve; then it takes the curve projected onto the face.
TEST_F(HoleFacesForRemovalTest, NewEdgesAreIdenticalOnlyAlongAnExistingEdge)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
    const std::vector<AX_ELEMENT*>& vV = z.zHandles.vVertex;
    // The existing edge 16-15 of the lower top (x = a, from y = c to e).
    int nCommon = 0;
    AX_ELEMENT** apzCommon = nullptr;
    ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(z.pzLowerTop, z.apzWall[0], &nCommon, &apzCommon));
    const std::vector<AX_ELEMENT*> vCommon = st_Take(nCommon, apzCommon);
    ASSERT_EQ(1u, vCommon.size());
    AX_ELEMENT* pzExisting = vCommon[0];
    struct Case {
        const char* acName;
        size_t iFrom, iTo;
        bool bIdentical;
    };
    const Case aCase[] = {
        {"along the edge", 16, 15, true},
        {"along the edge reversed", 15, 16, true},
        {"one vertex shared", 16, 14, false},
        {"no vertex shared", 13, 14, false},
    };
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzNew = b.AddLineEdge(vV.at(c.iFrom), vV.at(c.iTo));
        bool bIdentical = !c.bIdentical;
        EXPECT_EQ(0, st_CheckEdgesIdentical(adTol, 1e-6, z.pzLowerTop, pzExisting, pzNew, &bIdentical));
        EXPECT_EQ(c.bIdentical, bIdentical);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CheckEdgesIdentical(adTol, 1e-6, z.pzLowerTop, pzExisting, pzExisting, nullptr));
    EXPECT_TRUE(zLog.Raised("pbIdentical"));
}

// A partial-use attribute that two pocket holes share cannot be kept up.
TEST_F(HoleFacesForRemovalTest, ASharedPartialUseAttributeIsRefused)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
    AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
    ASSERT_EQ(0, sp_CreateGeneralPocketHoleAttr(3, z.apzWall.data(), 1, &z.pzLowerTop, 2.0, &pzFirst));
    ASSERT_EQ(0, sp_CreateGeneralPocketHoleAttr(1, &z.apzWall[0], 0, nullptr, 2.0, &pzSecond));
    EXPECT_EQ(0, st_MaintainPartiallyUseAttr(z.pzLowerTop));
    EXPECT_EQ(1, PartialUseCount(z.pzLowerTop));
    int nPartial = 0;
    AX_ELEMENT** apzPartial = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(z.pzLowerTop, SP_ATTR_TYPE_GENERAL_PARTIAL_USE, &nPartial, &apzPartial));
    const std::vector<AX_ELEMENT*> vPartial = st_Take(nPartial, apzPartial);
    ASSERT_EQ(1u, vPartial.size());
    ASSERT_EQ(0, ax_AttachAttribute(vPartial[0], pzSecond));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_MaintainPartiallyUseAttr(z.pzLowerTop));
    EXPECT_TRUE(zLog.Has("st_MaintainPartiallyUseAttr", "Shared partial-use attr"));
}

// The wire-cut hook: full-use faces alone come back as they are; a wire cut
// whose faces are all partly used has no hole face to cut them by.
TEST_F(HoleFacesForRemovalTest, TheWireCutHookNeedsAHoleFace)
{
    struct Case {
        const char* acName;
        std::vector<size_t> vWall;
        int iRc;
        size_t nFace;
    };
    const Case aCase[] = {
        {"x walls only: no inner edge, every face partly used", {0, 1}, -1, 0},
        {"a fillet wall among them is a hole face", {0, 1}, 0, 2},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
        std::vector<AX_ELEMENT*> vFace;
        for (size_t i : c.vWall)
            vFace.push_back(z.apzWall[i]);
        if (c.iRc == 0) {
            // Both fillet corners: both used in full, nothing partly used.
            for (AX_ELEMENT* pz : vFace) {
                AX_ELEMENT* pzCorner = nullptr;
                ASSERT_EQ(0, sp_CreateFilletCornerAttr(pz, &pzCorner));
            }
        }
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, qf_CreateWireCutAttr(static_cast<int>(vFace.size()), vFace.data(), &pzAttr));
        const size_t nBefore = FaceCount(z.pzBody);
        int iRc = -7;
        const std::vector<AX_ELEMENT*> v = CallHook(st_GetWireCutFaces4Removal, pzAttr, &iRc);
        EXPECT_EQ(c.iRc, iRc);
        EXPECT_EQ(c.nFace, v.size());
        EXPECT_EQ(nBefore, FaceCount(z.pzBody));
    }
}

} // namespace
