// Fillet corners and the closing corner pass: what decides without looking
// further, what is refused, and the seam test on bodies built by the B-rep
// factory (a drilled plate's hole wall, a box's rounded edge, a cube).
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBody.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/FeatureAttrTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCorner.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBodyFinal.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/st_IsFaceWithSeam.h"
#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using spattrtest::FeatureAttrFixture;

const double ST_LIMIT = 3.0543261909900767;

class RecognisedCornerTest : public FeatureAttrFixture {
protected:
    // A fillet face on the face, its sides the first and third uv curves of
    // the face's loop (opposite sides of a cube face).
    AX_ELEMENT* FilletFaceOn(AX_ELEMENT* pzFace, double dArcAngle, bool bNonTarget = false)
    {
        const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzFace);
        EXPECT_EQ(4u, vUvc.size());
        AX_ELEMENT* const apzSide1[2] = {vUvc.at(0), vUvc.at(0)};
        AX_ELEMENT* const apzSide2[2] = {vUvc.at(2), vUvc.at(2)};
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* pzAttr = nullptr;
        if (bNonTarget)
            EXPECT_EQ(0, sp_CreateNonTargetFilletFaceAttr(pzFace, 0, 0.5, 0.5, dArcAngle, 0.1, 0.1, 1, apzSide1, 1,
                                                          apzSide2, apzEnd, 1, &pzAttr));
        else
            EXPECT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 0, 0.5, 0.5, dArcAngle, 0.1, 0.1, 1, apzSide1, 1, apzSide2,
                                                 apzEnd, 1, &pzAttr));
        return pzAttr;
    }
    static std::vector<AX_ELEMENT*> LoopUvcs(AX_ELEMENT* pzFace)
    {
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
        return vLoop.empty() ? std::vector<AX_ELEMENT*>{} : axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
    }
};

// A fillet face sweeping more than 175 degrees is a ring, never a corner,
// and is decided without looking at its neighbours; a null result, an
// attribute of another kind and a fillet face with a side of no part (the
// tests read a side's first and last uv curve) are refused.
TEST_F(RecognisedCornerTest, FilletFaceTestDecidesWhatItCanAlone)
{
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* pzRing = FilletFaceOn(Face(0), ST_LIMIT + 1e-9);
    AX_ELEMENT* pzNonTargetRing = FilletFaceOn(Face(1), 3.1, true);
    AX_ELEMENT* pzFillet = nullptr;
    AX_ELEMENT* apzChain[1] = {Face(0)};
    ASSERT_EQ(0, sp_CreateFilletAttr(1, apzChain, &pzFillet));
    // A record whose first side has no part, as a damaged file can give.
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(Face(2));
    AX_ELEMENT* const apzSide2[2] = {vUvc.at(2), vUvc.at(2)};
    AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
    AX_ELEMENT* pzOneSided = nullptr;
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(2), 0, 0.5, 0.5, 1.5, 0.1, 0.1, 0, nullptr, 1, apzSide2, apzEnd, 1,
                                         &pzOneSided));
    const struct {
        const char* acCase;
        AX_ELEMENT* pzAttr;
        bool bOut;
        int iRc;
        const char* acLogged;
    } aCase[] = {
        {"ring", pzRing, true, 0, nullptr},
        {"non-target ring", pzNonTargetRing, true, 0, nullptr},
        {"no result", pzRing, false, 1, "NULL pointer"},
        {"a fillet, not a fillet face", pzFillet, true, 2, "Illegal attribute type"},
        {"a side without parts", pzOneSided, true, 21, "st_CheckNeighborFilletFace"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        QrvErrorLogScope zLog;
        int bCorner = 7;
        EXPECT_EQ(c.iRc, sp_CheckFilletFaceIsFilletCorner(adTol, c.pzAttr, c.bOut ? &bCorner : nullptr));
        if (c.bOut) {
            EXPECT_EQ(0, bCorner);
        }
        if (c.acLogged != nullptr) {
            EXPECT_TRUE(QrvErrorLogScope::HasExact("sp_CheckFilletFaceIsFilletCorner", c.acLogged));
        } else {
            EXPECT_EQ(0, QrvErrorLogScope::Count());
        }
    }
}

// A fillet face at the angle limit is tested: on a cube face whose sides
// rest on plain faces it is supported on both sides, no triangle, so no
// corner.
TEST_F(RecognisedCornerTest, FilletFaceAtTheAngleLimitIsTested)
{
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bCorner = 7;
    EXPECT_EQ(0, sp_CheckFilletFaceIsFilletCorner(adTol, FilletFaceOn(Face(0), ST_LIMIT), &bCorner));
    EXPECT_EQ(0, bCorner);
}

// One face: an existing corner is a corner without any test; with fillet
// faces only a plain face is none; a ring is none and gets no corner; a
// null result is refused.
TEST_F(RecognisedCornerTest, OneFaceIsDecidedAndMarkedOnce)
{
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(3), &pzCorner));
    ASSERT_NE(nullptr, FilletFaceOn(Face(0), 3.1));
    const struct {
        const char* acCase;
        int iFace;
        bool bOut;
        int iRc, bCorner, nCorner;
    } aCase[] = {
        {"already a corner", 3, true, 0, 1, 1},
        {"plain face, fillet faces only", 2, true, 0, 0, 1},
        {"ring", 0, true, 0, 0, 1},
        {"no result", 2, false, 1, 0, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        QrvErrorLogScope zLog;
        int bCorner = 7;
        EXPECT_EQ(c.iRc, sp_CheckFilletCorner(Face(c.iFace), 0.2, 3.0, 20.0, 1, 1, c.bOut ? &bCorner : nullptr));
        if (c.bOut) {
            EXPECT_EQ(c.bCorner, bCorner);
        }
        EXPECT_EQ(c.nCorner, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
    }
}

// Over the body with fillet faces only: the existing corner stays, the
// ring and the plain faces do not become corners.
TEST_F(RecognisedCornerTest, BodyPassKeepsCornersAndAddsNone)
{
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(3), &pzCorner));
    ASSERT_NE(nullptr, FilletFaceOn(Face(0), 3.1));
    EXPECT_EQ(0, sp_CheckFilletCornerInBody(Body(), 0.2, 3.0, 20.0, 1));
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
}

// A fillet face that is a corner as well leaves its fillet chain.
TEST_F(RecognisedCornerTest, CornerLeavesItsFilletChain)
{
    ASSERT_NE(nullptr, FilletFaceOn(Face(0), 1.5));
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(0), &pzCorner));
    AX_ELEMENT* pzFillet = nullptr;
    AX_ELEMENT* apzChain[1] = {Face(0)};
    ASSERT_EQ(0, sp_CreateFilletAttr(1, apzChain, &pzFillet));
    EXPECT_EQ(0, sp_CheckFilletCornerInBody(Body(), 0.2, 3.0, 20.0, 1));
    AX_ELEMENT* pzRelated = nullptr;
    EXPECT_EQ(0, sp_GetRelatedFilletAttr(Face(0), &pzRelated));
    EXPECT_EQ(nullptr, pzRelated);
}

// The closing pass: count 0 does nothing at all (not even the pass over
// sharp sides, which logs here); a positive count needs its faces; over a
// cube every plane has low curvature somewhere and none becomes a corner.
TEST_F(RecognisedCornerTest, FinalPassSelection)
{
    ASSERT_NE(nullptr, FilletFaceOn(Face(0), 1.5));
    AX_ELEMENT* pzFillet = nullptr;
    AX_ELEMENT* apzChain[1] = {Face(0)};
    ASSERT_EQ(0, sp_CreateFilletAttr(1, apzChain, &pzFillet));
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_CheckFilletCornerInBodyFinal2(Body(), 0.2, 3.0, 20.0, 0, nullptr));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
    }
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, sp_CheckFilletCornerInBodyFinal2(Body(), 0.2, 3.0, 20.0, 2, nullptr));
        EXPECT_TRUE(QrvErrorLogScope::HasExact("sp_CheckFilletCornerInBodyFinal2", "apzFace != 0"));
    }
    AX_ELEMENT* const apzFace[2] = {Face(2), Face(4)};
    for (int n : {2, -1}) {
        SCOPED_TRACE(n);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_CheckFilletCornerInBodyFinal2(Body(), 0.2, 3.0, 20.0, n, n > 0 ? apzFace : nullptr));
        EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
    }
}

// A fillet face a whole side of which lies against fillet corners cannot
// be replaced by an intersection curve and becomes a corner.
TEST_F(RecognisedCornerTest, FilletFaceRestingOnCornersBecomesOne)
{
    AX_ELEMENT* pzAttr = FilletFaceOn(Face(0), 1.5);
    ASSERT_NE(nullptr, pzAttr);
    AX_ELEMENT* pzMate = nullptr;
    AX_ELEMENT* pzAcross = nullptr;
    ASSERT_EQ(0, ax_GetUvcNextInEdge(LoopUvcs(Face(0)).at(0), &pzMate));
    ASSERT_EQ(0, ax_GetUvcFace(pzMate, &pzAcross));
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(pzAcross, &pzCorner));
    EXPECT_EQ(0, sp_CheckFilletCornerInBodyFinal(Body(), 0.2, 3.0, 20.0));
    EXPECT_EQ(0, sp_GetRelatedFilletCornerAttr(Face(0), &pzCorner));
    EXPECT_NE(nullptr, pzCorner);
    EXPECT_EQ(2, CountInBody(SP_ATTR_TYPE_FILLET_CORNER));
}

class FaceSeamTest : public axtest::BrepBodyFixture {};

// A drilled plate's hole wall is a closed cylinder with a seam; a box's
// rounded edge is an open quarter cylinder; a cube's face a plane.
TEST_F(FaceSeamTest, ClosedFacesWithSeamAreTold)
{
    _AX_BODY* pzPlate = NewBody();
    AX_ELEMENT* pzHole = rmdrill::DrilledPlateBuilder(pzPlate).Build(0.5);
    ASSERT_NE(nullptr, pzHole);
    _AX_BODY* pzBox = NewBody();
    AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(pzBox).Build(0.25);
    ASSERT_NE(nullptr, pzFillet);
    _AX_BODY* pzCube = NewBody();
    axtest::BrepBodyBuilder zCube(pzCube);
    const axtest::BrepHandles z = axtest::AddCube(zCube, {4, 0, 0});
    const struct {
        const char* acCase;
        AX_ELEMENT* pzFace;
        int bSeam;
    } aCase[] = {{"hole wall", pzHole, 1}, {"rounded edge", pzFillet, 0}, {"cube face", z.vFace.at(0), 0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        int bSeam = 7;
        EXPECT_EQ(0, st_IsFaceWithSeam(c.pzFace, &bSeam));
        EXPECT_EQ(c.bSeam, bSeam);
    }
    EXPECT_EQ(1, st_IsFaceWithSeam(pzHole, nullptr));
}

} // namespace
