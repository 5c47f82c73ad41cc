// What whole cuboid approximation runs do to their input: whatever a run
// does to it, the input stays one closed (or, for a sheet, the same rim),
// consistently oriented body; a refused run leaves it as it was; a run's
// result and its changes to the input do not depend on the caller's current
// body; bodies with non-finite geometry are refused untouched.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_simplify/cuboid_approximation/driver/CuboidRunPartsTestSupport.h"
#include "vuq_simplify/cuboid_approximation/driver/CuboidRunSolidsTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace cuboidinput {

using cuboidrun::ElementOf;
using cuboidrun::P3;
using cuboidrun::AddRod;
using cuboidrun::AddSteppedShaft;
using cuboidrun::ZBracketBuilder;

SP_APPROXIMATE_CUBOID_OPTION Options(bool bSheetMetal, double dTolDeviation, bool bHandleFillet = false)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = dTolDeviation;
    z.m_dTolGap = 1.0;
    z.m_dParamA = 1.0;
    z.m_dParamB = std::min(0.5, dTolDeviation);
    z.m_bHandleFillet = bHandleFillet ? 1 : 0;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bSheetMetal = bSheetMetal ? 1 : 0;
    return z;
}

// The state of a body that a run must keep or restore: its counts of
// vertices, edges, faces, shells, volumes and attributes, its free edges,
// the edges whose two uses run the same way or that have more than two, and
// its vertex coordinates in order (those with a non-finite coordinate only
// counted) and the ids of its vertices, edges, faces and attributes.
struct BodyState {
    std::array<size_t, 6> anCount{};
    int nFree = 0;
    int nSameWay = 0;
    int nManyUse = 0;
    int nNonFinite = 0;
    std::vector<P3> vVertex;
    std::vector<int32_t> vId;

    bool operator==(const BodyState& o) const
    {
        return anCount == o.anCount && nFree == o.nFree && nSameWay == o.nSameWay && nManyUse == o.nManyUse &&
               nNonFinite == o.nNonFinite && vVertex == o.vVertex && vId == o.vId;
    }
};

std::ostream& operator<<(std::ostream& os, const BodyState& z)
{
    os << "V" << z.anCount[0] << " E" << z.anCount[1] << " F" << z.anCount[2] << " shells " << z.anCount[3]
              << " volumes " << z.anCount[4] << " attributes " << z.anCount[5] << " free " << z.nFree
              << " same-way " << z.nSameWay << " many-use " << z.nManyUse << " non-finite " << z.nNonFinite
              << " ids";
    for (const int32_t iId : z.vId)
        os << " " << iId;
    return os;
}

// The way a uv-curve runs its edge in the shell: its own flag, turned
// with the face when the shell uses the face reversed.
int UseDirection(AX_ELEMENT* pzUvc)
{
    int iFlag = 0, bHasUse = 0, iFaceDir = 1;
    AX_ELEMENT* pzFace = nullptr;
    EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iFlag));
    EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pzFace));
    EXPECT_EQ(0, ax_GetFaceDirectionInShell(pzFace, &bHasUse, &iFaceDir));
    return (iFlag < 0 ? -1 : 1) * (iFaceDir < 0 ? -1 : 1);
}

BodyState StateOf(_AX_BODY* pzBody)
{
    BodyState z;
    AX_ELEMENT* const pz = ElementOf(pzBody);
    const int aiList[] = {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE,   AX_LIST_BODY_FACE,
                          AX_LIST_BODY_SHELL,  AX_LIST_BODY_VOLUME, AX_LIST_BODY_ATTRIBUTE};
    for (size_t i = 0; i < z.anCount.size(); ++i)
        z.anCount[i] = axtest::BrepListOf(pz, aiList[i]).size();
    for (AX_ELEMENT* pzVertex : axtest::BrepListOf(pz, AX_LIST_BODY_VERTEX)) {
        P3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        if (std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]))
            z.vVertex.push_back(p);
        else
            ++z.nNonFinite;
    }
    std::sort(z.vVertex.begin(), z.vVertex.end());
    for (const int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_FACE, AX_LIST_BODY_ATTRIBUTE}) {
        std::vector<int32_t> v;
        for (AX_ELEMENT* pzElement : axtest::BrepListOf(pz, iList))
            v.push_back(axtest::BrepIdOf(pzElement));
        std::sort(v.begin(), v.end());
        z.vId.insert(z.vId.end(), v.begin(), v.end());
    }
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pz, AX_LIST_BODY_EDGE)) {
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
        if (vUvc.size() == 1)
            ++z.nFree;
        if (vUvc.size() > 2)
            ++z.nManyUse;
        if (vUvc.size() != 2)
            continue;
        if (UseDirection(vUvc[0]) == UseDirection(vUvc[1]))
            ++z.nSameWay;
    }
    return z;
}

// Chordal distance and angle of the meshes that tell where a surface lies.
const double kMeshTol[2] = {0.01, 10.0};

class CuboidRunInputTest : public steptest::StepFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        StepFixture::TearDown();
    }
};

struct InputCase {
    const char* acName;
    std::function<void(axtest::BrepBodyBuilder&)> fBuild;
    bool bSheetMetal;
    double dTolDeviation;
    // The run must answer 0; otherwise it may also refuse.
    bool bApproximated = false;
};

// Whatever the run answers, its input is one closed, consistently oriented
// body on the surfaces it had; a refused run leaves it as it was and no
// body behind; a run that answers 0 gives one closed shell within the
// deviation tolerance. The slim rods and the narrow holes are approximated:
// the quarters of their walls between the cuts at 45 degrees are narrower
// than the first fillet value and were removed as slivers, which left the
// rod of radius 0.1 with no face and the others off by up to 0.18 or in
// two shells.
const InputCase aInputCase[] = {
    {"rod of radius 0.1 at 0.05", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.1, 2.0); }, false, 0.05, true},
    {"rod of radius 0.1 at 0.05, sheet metal", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.1, 2.0); }, true,
     0.05, true},
    // Its quarter walls stand within 0.015 of a plane through their
    // middles: cut into strips, they were refused by both drivers.
    {"rod of radius 0.1 at 0.02", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.1, 2.0); }, false, 0.02, true},
    {"rod of radius 0.1 at 0.02, sheet metal", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.1, 2.0); }, true,
     0.02, true},
    {"rod of radius 0.15 at 0.05", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.15, 2.0); }, false, 0.05, true},
    {"rod of radius 0.2 at 0.05", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.2, 2.0); }, false, 0.05, true},
    {"disc with a hole of radius 0.1 at 0.1",
     [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Through, 0.1, 0.0); },
     false, 0.1, true},
    {"disc with a hole of radius 0.15 at 0.1",
     [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Through, 0.15, 0.0); },
     false, 0.1, true},
    {"thin stepped shaft at 0.1", [](axtest::BrepBodyBuilder& b) { AddSteppedShaft(b, 0.4, 0.25, 1.0, 2.0); },
     false, 0.1, true},
    {"thin stepped shaft at 0.1, sheet metal",
     [](axtest::BrepBodyBuilder& b) { AddSteppedShaft(b, 0.4, 0.25, 1.0, 2.0); }, true, 0.1, true},
    // Its result kept every edge on the disc's faces while the disc's rim
    // stood 0.59 from it; then it was refused while the tangent joins
    // between the pieces of its round walls were taken for corners that
    // fix a depth.
    {"disc with a hole of radius 0.1 at 0.1, sheet metal",
     [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Through, 0.1, 0.0); },
     true, 0.1, true},
};

// One test a case, so that the shards share the long runs out.
class CuboidRunInputCaseTest : public CuboidRunInputTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(CuboidRunInputCaseTest, ARunLeavesItsInputClosedAndOnItsSurfaces)
{
    const InputCase& c = aInputCase[GetParam()];
    SCOPED_TRACE(c.acName);
    axtest::BrepBodyBuilder b = NewBuilder();
    c.fBuild(b);
    _AX_BODY* const pzBody = b.Body();
    const BodyState zBefore = StateOf(pzBody);
    ASSERT_EQ(0, zBefore.nFree);
    ASSERT_EQ(0, zBefore.nSameWay);
    const std::vector<cuboidrun::Triangle> vSurface = cuboidrun::MeshTriangles(pzBody, kMeshTol);
    const size_t nBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
    QrvErrorLogScope zLog;
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.bSheetMetal, c.dTolDeviation);
    _AX_BODY* pzOut = nullptr;
    const int iRc = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut);
    EXPECT_EQ(nBody + (iRc == 0 ? 1 : 0), axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
    const BodyState zAfter = StateOf(pzBody);
    EXPECT_EQ(0, zAfter.nFree);
    EXPECT_EQ(0, zAfter.nSameWay);
    EXPECT_EQ(0, zAfter.nManyUse);
    EXPECT_EQ(zBefore.anCount[3], zAfter.anCount[3]) << "shells of the input";
    // Both meshes lie within their distance of the surfaces: the input
    // is still on its own surfaces when they lie within twice that.
    const cuboidrun::Deviation zMoved =
        cuboidrun::DeviationBetween(vSurface, cuboidrun::MeshTriangles(pzBody, kMeshTol));
    EXPECT_LE(zMoved.dResultToInput, 2.0 * kMeshTol[0]);
    EXPECT_LE(zMoved.dInputToResult, 2.0 * kMeshTol[0]);
    if (c.bApproximated) {
        EXPECT_EQ(0, iRc);
    }
    if (iRc != 0) {
        EXPECT_EQ(99, iRc);
        EXPECT_EQ(zBefore, zAfter) << "a refused run leaves its input as it was";
        return;
    }
    ASSERT_NE(nullptr, pzOut);
    const BodyState zResult = StateOf(pzOut);
    EXPECT_EQ(0, zResult.nFree);
    EXPECT_EQ(0, zResult.nSameWay);
    EXPECT_EQ(1u, zResult.anCount[3]) << "shells of the result";
    // A result made from a broken input went astray: a rod of radius
    // 0.15 came out 0.13 off at tolerance 0.05.
    const cuboidrun::Deviation zOff =
        cuboidrun::DeviationBetween(vSurface, cuboidrun::MeshTriangles(pzOut, kMeshTol));
    EXPECT_LE(zOff.dResultToInput, c.dTolDeviation + 2.0 * kMeshTol[0]);
    EXPECT_LE(zOff.dInputToResult, c.dTolDeviation + 2.0 * kMeshTol[0]);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CuboidRunInputCaseTest,
                         ::testing::Range<size_t>(0, sizeof(aInputCase) / sizeof(aInputCase[0])));

// A refused run gives its input back with the attributes it had: a boss
// attribute on the faces of a body that the run cannot approximate still
// names the same faces, under their ids.
TEST_F(CuboidRunInputTest, ARefusedRunKeepsTheInputsAttributes)
{
    const InputCase aRefused[] = {
        {"rod of radius 0.1 at 0.015, general", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.1, 2.0); }, false,
         0.015},
        {"rod of radius 0.1 at 0.015, sheet metal", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.1, 2.0); }, true,
         0.015},
    };
    for (const InputCase& c : aRefused) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        c.fBuild(b);
        _AX_BODY* const pzBody = b.Body();
        const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_FACE);
        ASSERT_EQ(0, sp_CreateBossAttr(static_cast<int>(vFace.size()), vFace.data(), nullptr));
        std::vector<int32_t> vFaceId;
        for (AX_ELEMENT* pzFace : vFace)
            vFaceId.push_back(axtest::BrepIdOf(pzFace));
        const BodyState zBefore = StateOf(pzBody);
        ASSERT_EQ(1u, zBefore.anCount[5]);
        QrvErrorLogScope zLog;
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.bSheetMetal, c.dTolDeviation);
        _AX_BODY* pzOut = nullptr;
        ASSERT_EQ(99, sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut));
        EXPECT_EQ(zBefore, StateOf(pzBody));
        const std::vector<AX_ELEMENT*> vAttr = axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_ATTRIBUTE);
        ASSERT_EQ(1u, vAttr.size());
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, sp_GetInfoBossAttr(vAttr[0], &nFace, &apzFace));
        std::vector<int32_t> vRelated;
        for (int i = 0; i < nFace; ++i)
            vRelated.push_back(axtest::BrepIdOf(apzFace[i]));
        void* pv = apzFace;
        ax_free(&pv);
        EXPECT_EQ(vFaceId, vRelated);
    }
}

// The sheet-metal driver with fillets handled on a Z-bracket whose bends
// are of radius 0.3 and 0.6 (tolerance 0.3), run while another body is
// current, wrote past a heap block. The run now either gives a sheet of
// axis planes or refuses, and the bracket keeps its rim and orientation.
TEST_F(CuboidRunInputTest, AZBracketRunWithAnotherBodyCurrentKeepsTheHeap)
{
    axtest::BrepBodyBuilder zOther = NewBuilder();
    steptest::AddPolyhedron(zOther, steptest::Prism({{5, 0}, {6, 0}, {6, 1}, {5, 1}}, 1));
    axtest::BrepBodyBuilder b = NewBuilder();
    ZBracketBuilder(b.Body()).Build(0.3, 0.6);
    _AX_BODY* const pzBody = b.Body();
    const BodyState zBefore = StateOf(pzBody);
    ASSERT_EQ(12, zBefore.nFree);
    ASSERT_EQ(0, zBefore.nSameWay);
    ASSERT_EQ(0, ax_SetCurrentBody(zOther.Body()));
    QrvErrorLogScope zLog;
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(true, 0.3, true);
    _AX_BODY* pzOut = nullptr;
    const int iRc = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut);
    const BodyState zAfter = StateOf(pzBody);
    EXPECT_EQ(0, zAfter.nSameWay);
    EXPECT_EQ(0, zAfter.nManyUse);
    EXPECT_EQ(1u, zAfter.anCount[3]);
    if (iRc != 0) {
        EXPECT_EQ(99, iRc);
        EXPECT_EQ(zBefore, zAfter) << "a refused run leaves the bracket as it was";
        return;
    }
    ASSERT_NE(nullptr, pzOut);
    const BodyState zResult = StateOf(pzOut);
    EXPECT_EQ(1u, zResult.anCount[3]);
    EXPECT_EQ(0, zResult.nSameWay);
    EXPECT_EQ(0, zResult.nManyUse);
}

// The same body run with itself current and with another body current
// answers the same, gives the same result and divides its input the same
// way. The sheet-metal driver's body for the disc stood 0.59 from its rim
// at tolerance 0.2 and answered 0; it now lies within the tolerance.
const InputCase aCurrentCase[] = {
    {"disc with a boss", [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Boss, 0.5, 1.0); },
     false, 0.2, true},
    {"disc with a hole", [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Through, 0.5, 0.0); },
     false, 0.2, true},
    {"disc with a hole, sheet metal", [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Through, 0.5, 0.0); },
     true, 0.2, true},
    {"thin stepped shaft, sheet metal", [](axtest::BrepBodyBuilder& b) { AddSteppedShaft(b, 0.4, 0.25, 1.0, 2.0); },
     true, 0.1, true},
};

class CuboidRunCurrentBodyTest : public CuboidRunInputTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(CuboidRunCurrentBodyTest, TheCallersCurrentBodyChangesNothing)
{
    const InputCase& c = aCurrentCase[GetParam()];
    SCOPED_TRACE(c.acName);
    std::array<BodyState, 2> azInput, azResult;
    std::array<int, 2> aiRc{};
    for (int iRun = 0; iRun < 2; ++iRun) {
        axtest::BrepBodyBuilder zOther = NewBuilder();
        steptest::AddPolyhedron(zOther, steptest::Prism({{5, 0}, {6, 0}, {6, 1}, {5, 1}}, 1));
        axtest::BrepBodyBuilder b = NewBuilder();
        c.fBuild(b);
        if (iRun == 1) {
            ASSERT_EQ(0, ax_SetCurrentBody(zOther.Body()));
        }
        QrvErrorLogScope zLog;
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.bSheetMetal, c.dTolDeviation);
        _AX_BODY* pzOut = nullptr;
        const size_t k = static_cast<size_t>(iRun);
        aiRc[k] = sp_ApproximateBodyIntoCuboids(b.Body(), &zOpt, &pzOut);
        if (c.bApproximated) {
            ASSERT_EQ(0, aiRc[k]);
        }
        azInput[k] = StateOf(b.Body());
        if (aiRc[k] == 0) {
            ASSERT_NE(nullptr, pzOut);
            azResult[k] = StateOf(pzOut);
        }
    }
    EXPECT_EQ(aiRc[0], aiRc[1]);
    EXPECT_EQ(azInput[0], azInput[1]);
    EXPECT_EQ(azResult[0], azResult[1]);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CuboidRunCurrentBodyTest,
                         ::testing::Range<size_t>(0, sizeof(aCurrentCase) / sizeof(aCurrentCase[0])));

// A corner of a box far from anything with a NaN coordinate: the entry
// refuses the body with a code and leaves it as it was, with no new body.
TEST_F(CuboidRunInputTest, ABodyWithANonFiniteCoordinateIsRefusedUnchanged)
{
    for (const bool bSheetMetal : {false, true}) {
        SCOPED_TRACE(bSheetMetal ? "sheet metal" : "general");
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::AddPolyhedron(b, steptest::Prism({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}}, 1));
        _AX_BODY* const pzBody = b.Body();
        AX_ELEMENT* pzCorner = nullptr;
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_VERTEX)) {
            double ad[3] = {0, 0, 0};
            ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, ad));
            if (ad[0] > 2.5 && ad[1] > 0.5 && ad[2] < 0.5)
                pzCorner = pzVertex;
        }
        ASSERT_NE(nullptr, pzCorner);
        AX_ELEMENT* pzPoint = nullptr;
        ASSERT_EQ(0, ax_GetVertexPoint(pzCorner, &pzPoint));
        const double adNan[3] = {std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0};
        ASSERT_EQ(0, ax_SetPointGeometry(pzPoint, adNan));
        const BodyState zBefore = StateOf(pzBody);
        const size_t nBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
        QrvErrorLogScope zLog;
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(bSheetMetal, 0.2);
        _AX_BODY* pzOut = nullptr;
        const int iRc = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut);
        EXPECT_EQ(99, iRc);
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_EQ(zBefore, StateOf(pzBody));
        EXPECT_EQ(nBody, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzCorner, ad));
        EXPECT_TRUE(std::isnan(ad[0]));
    }
}

} // namespace cuboidinput
