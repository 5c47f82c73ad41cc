// The first and the final S-brep of the approximation on bodies built by
// the kernel: a plain box gets one S-face per face; on
// a filleted box the fillet face is recorded by id, its boundaries to the
// planes are forced only when it is not recognised as a fillet, and the
// fillet becomes an S-edge between the planes.
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateFinalSBrep4Body.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateInitialSBrep.h"

#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_topology/volume_cut/plane_cut/ax_DivideFacesByPlane.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using cuboidtest::CountSbrep;

SP_APPROXIMATE_CUBOID_OPTION FilletOptions()
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 0.5;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bHandleFillet = 1;
    return z;
}

std::vector<AX_ELEMENT*> EdgesOf(_AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAllElement(cuboidtest::ElementOf(pzBody), AX_LIST_BODY_EDGE, &n, &apz));
    return steptest::TakeArray(n, apz);
}

int CountForced(_AX_BODY* pzBody)
{
    int n = 0;
    for (AX_ELEMENT* pzEdge : EdgesOf(pzBody)) {
        int b = 0;
        EXPECT_EQ(0, ax_IsEdgeAsSEdge(pzEdge, &b));
        n += b == 1 ? 1 : 0;
    }
    return n;
}

// The whole initial S-brep needs the recreation of fillet attributes; while
// that step is not built the function refuses at it, after the first build.
int ExpectedInitialResult()
{
    return QrvErrorLogScope::Has("st_RecreateFilletAttrInBody", "not available") ? 99 : 0;
}

int SurfaceTypeOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    int iType = -1;
    EXPECT_EQ(0, ac_GetNbfType(pzSurface, &iType));
    return iType;
}

// The fixture leaves its surfaces untyped: the fillet is typed a cylinder
// (2) and the other faces planes (1), as they are.
void TypeFilletedBox(_AX_BODY* pzBody, AX_ELEMENT* pzFillet)
{
    for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(pzBody)) {
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        pzSurface->type = pzFace == pzFillet ? 2 : 1;
    }
}

class InitialSBrepTest : public steptest::StepFixture {};

TEST_F(InitialSBrepTest, PlainBoxGetsOneSFacePerFaceAndForcedEdgesAtTypeBoundaries)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    cuboidtest::AddCuboid(b, {0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1});
    _AX_BODY* const pzBody = b.Body();
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = FilletOptions();

    QrvErrorLogScope zLog;
    std::set<int32_t> sFilletId;
    EXPECT_EQ(0, st_GetOriginalFilletIdAndStoreAllInBody(pzBody, &zOpt, &sFilletId));
    EXPECT_TRUE(sFilletId.empty());

    // The creator types its two caps as planes and leaves the sides
    // unknown (read as 0): the eight edges around the caps are type
    // boundaries, the four between sides are not.
    int nTyped = 0;
    for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(pzBody))
        nTyped += SurfaceTypeOf(pzFace) == 1 ? 1 : 0;
    ASSERT_EQ(2, nTyped);
    const int iRc = st_CreateInitialSBrep(pzBody, &zOpt);
    EXPECT_EQ(ExpectedInitialResult(), iRc);
    EXPECT_EQ(8, CountForced(pzBody));
    const cuboidtest::SbrepCounts z = CountSbrep(pzBody);
    EXPECT_EQ(6, z.nSFace);
    EXPECT_EQ(12, z.nSEdge);
    EXPECT_EQ(8, z.nSVertex);
    for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(pzBody))
        EXPECT_EQ(1u, cuboidtest::SFacesOfFace(pzFace).size());
    EXPECT_NEAR(6.0, steptest::PlanarBodyVolume(pzBody), 1e-9) << "the box is left as it was";
}

TEST_F(InitialSBrepTest, FilletedBoxRecordsTheFilletAndForcesOnlyTypeBoundaries)
{
    struct Case {
        const char* acName;
        bool bRecognise;
        bool bListOneEdge;
        size_t nFilletId;
        // The fillet face's four edges to the planes count when it is not a
        // fillet; a listed edge always.
        int nForced;
    };
    const Case aCase[] = {
        {"fillet recognised", true, false, 1, 0},
        {"fillet recognised, one edge listed", true, true, 1, 1},
        {"cylinder face not recognised", false, false, 0, 4},
        {"cylinder face not recognised, one edge listed", false, true, 0, 5},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        AX_ELEMENT* const pzFillet = rmfillet::FilletedBoxBuilder(b.Body()).Build(0.25);
        ASSERT_NE(nullptr, pzFillet);
        _AX_BODY* const pzBody = b.Body();
        TypeFilletedBox(pzBody, pzFillet);
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = FilletOptions();
        QrvErrorLogScope zLog;
        if (c.bRecognise) {
            ASSERT_EQ(0, st_CheckAllFilletInBody(cuboidtest::ElementOf(pzBody), 0.2, 10.0, 20.0));
        }

        std::set<int32_t> sFilletId;
        EXPECT_EQ(0, st_GetOriginalFilletIdAndStoreAllInBody(pzBody, &zOpt, &sFilletId));
        ASSERT_EQ(c.nFilletId, sFilletId.size());
        if (c.nFilletId == 1) {
            const int32_t iId = axtest::BrepIdOf(pzFillet);
            EXPECT_EQ(iId, *sFilletId.begin());
            int32_t iStored = 0;
            EXPECT_EQ(0, ax_GetElementStoredId(pzFillet, &iStored));
            EXPECT_EQ(iId, iStored) << "the id kept as identification";
        }

        // An edge between two planes (bottom and front).
        std::set<int32_t> sListed;
        if (c.bListOneEdge) {
            for (AX_ELEMENT* pzEdge : EdgesOf(pzBody)) {
                int nFace = 0;
                AX_ELEMENT** apzFace = nullptr;
                ASSERT_EQ(0, ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace));
                const std::vector<AX_ELEMENT*> vFace = steptest::TakeArray(nFace, apzFace);
                if (vFace.size() == 2 && vFace[0] != pzFillet && vFace[1] != pzFillet) {
                    sListed.insert(axtest::BrepIdOf(pzEdge));
                    break;
                }
            }
            ASSERT_EQ(1u, sListed.size());
        }
        EXPECT_EQ(0, st_MarkStoredBoundaryAsForcedBoundary(pzBody, sListed));
        EXPECT_EQ(c.nForced, CountForced(pzBody));
    }
}

// The fillet of the box becomes an S-edge between the planes it joins: six
// S-faces, none holding the fillet face alone; nothing is divided.
TEST_F(InitialSBrepTest, FilletedBoxFilletIsNoSFaceOfItsOwn)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    AX_ELEMENT* const pzFillet = rmfillet::FilletedBoxBuilder(b.Body()).Build(0.25);
    ASSERT_NE(nullptr, pzFillet);
    _AX_BODY* const pzBody = b.Body();
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = FilletOptions();
    QrvErrorLogScope zLog;
    const int iRc = st_CreateInitialSBrep(pzBody, &zOpt);
    EXPECT_EQ(ExpectedInitialResult(), iRc);
    int32_t iStored = 0;
    EXPECT_EQ(0, ax_GetElementStoredId(pzFillet, &iStored));
    EXPECT_EQ(axtest::BrepIdOf(pzFillet), iStored);
    EXPECT_EQ(6, CountSbrep(pzBody).nSFace);
    EXPECT_EQ(7u, cuboidtest::FacesOf(pzBody).size()) << "no face divided";
}

// The final S-brep leaves the caller's current body current (or none), on
// success and on failure; a division that makes no vertex runs once.
TEST_F(InitialSBrepTest, FinalSBrepKeepsTheCurrentBody)
{
    axtest::BrepBodyBuilder bOther = NewBuilder();
    cuboidtest::AddCuboid(bOther, {5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    axtest::BrepBodyBuilder b = NewBuilder();
    ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(b.Body()).Build(0.25));
    _AX_BODY* const pzBody = b.Body();
    ASSERT_EQ(0, ax_SetCurrentBody(bOther.Body()));
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = FilletOptions();

    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, st_CreateFinalSBrep4Body(pzBody, &zOpt));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(bOther.Body(), pzCurrent);
    EXPECT_EQ(6, CountSbrep(pzBody).nSFace);
    const std::string& strAll = zPrinted.All();
    size_t nDivision = 0;
    const std::string strStep = "st_DivideFilletFaceWithComplexSideEdge";
    for (size_t i = strAll.find(strStep); i != std::string::npos; i = strAll.find(strStep, i + 1))
        ++nDivision;
    EXPECT_LE(nDivision, 2u) << "one division, logged once by itself and once by the caller: " << strAll;

    EXPECT_EQ(99, st_CreateFinalSBrep4Body(pzBody, nullptr));
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(bOther.Body(), pzCurrent);

    // No current body before: none after.
    ax_ClearCurrentBodyForVuqInternalUse();
    EXPECT_EQ(0, st_CreateFinalSBrep4Body(pzBody, &zOpt));
    EXPECT_EQ(1, ax_GetCurrentBody(&pzCurrent));
    ASSERT_EQ(0, ax_SetCurrentBody(bOther.Body()));
}

// The side neighbours of the box's fillet are two different S-faces, each
// of a plane the fillet touches; a fillet of one face gets no dividing
// edge.
TEST_F(InitialSBrepTest, FilletSideNeighboursAreTheTouchedPlanes)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    AX_ELEMENT* const pzFillet = rmfillet::FilletedBoxBuilder(b.Body()).Build(0.25);
    ASSERT_NE(nullptr, pzFillet);
    _AX_BODY* const pzBody = b.Body();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_CheckAllFilletInBody(cuboidtest::ElementOf(pzBody), 0.2, 10.0, 20.0));
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(cuboidtest::ElementOf(pzBody), 0.2, 10.0, 20.0, 0, 2));

    std::set<AX_ELEMENT*> sTouchedSFace;
    for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(pzBody)) {
        if (pzFace == pzFillet)
            continue;
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(pzFillet, pzFace, &nEdge, &apzEdge));
        if (!steptest::TakeArray(nEdge, apzEdge).empty()) {
            AX_ELEMENT* pzSFace = nullptr;
            ASSERT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
            sTouchedSFace.insert(pzSFace);
        }
    }
    ASSERT_EQ(4u, sTouchedSFace.size()) << "two sides and two ends";

    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFillet, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    AX_ELEMENT* pzSide0 = nullptr;
    AX_ELEMENT* pzSide1 = nullptr;
    EXPECT_EQ(0, st_GetSideNeighborSFaceOfFillet(pzAttr, &pzSide0, &pzSide1));
    ASSERT_NE(nullptr, pzSide0);
    ASSERT_NE(nullptr, pzSide1);
    EXPECT_NE(pzSide0, pzSide1);
    EXPECT_EQ(1u, sTouchedSFace.count(pzSide0));
    EXPECT_EQ(1u, sTouchedSFace.count(pzSide1));

    const int nForced = CountForced(pzBody);
    EXPECT_EQ(0, st_SetFilletDividingEdge4ParallelFilletAllInBody(pzBody));
    EXPECT_EQ(nForced, CountForced(pzBody));
}

// The box cut at x = 1: its fillet is two cylinder faces between the same
// two planes (the halves of each plane make one S-face), so no dividing
// edge is set between them.
TEST_F(InitialSBrepTest, TwoCylinderPiecesBetweenTheSamePlanesStayTogether)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    AX_ELEMENT* const pzFillet = rmfillet::FilletedBoxBuilder(b.Body()).Build(0.25);
    ASSERT_NE(nullptr, pzFillet);
    _AX_BODY* const pzBody = b.Body();
    AX_ELEMENT* const pzElem = cuboidtest::ElementOf(pzBody);
    TypeFilletedBox(pzBody, pzFillet);
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    std::vector<AX_ELEMENT*> vFace = cuboidtest::FacesOf(pzBody);
    const double adOrigin[3] = {1, 0, 0};
    const double adNormal[3] = {1, 0, 0};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_DivideFacesByPlane(-1.0, adOrigin, adNormal, static_cast<int>(vFace.size()), vFace.data(),
                                       nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(12u, cuboidtest::FacesOf(pzBody).size());
    ASSERT_EQ(0, st_CheckAllFilletInBody(pzElem, 0.2, 10.0, 20.0));
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    ASSERT_EQ(0, sp_GetAllFilletAttrInBody(pzElem, &nAttr, &apzAttr));
    const std::vector<AX_ELEMENT*> vAttr = steptest::TakeArray(nAttr, apzAttr);
    ASSERT_EQ(1u, vAttr.size());
    int nPiece = 0;
    AX_ELEMENT** apzPiece = nullptr;
    ASSERT_EQ(0, sp_GetInfoFilletAttr(vAttr[0], &nPiece, &apzPiece));
    ASSERT_EQ(2u, steptest::TakeArray(nPiece, apzPiece).size());
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzElem, 0.2, 10.0, 20.0, 0, 2));
    ASSERT_EQ(6, CountSbrep(pzBody).nSFace);

    const int nForced = CountForced(pzBody);
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, st_SetFilletDividingEdge4ParallelFilletAllInBody(pzBody));
    EXPECT_EQ("", zPrinted.All()) << "every fillet is gone through";
    EXPECT_EQ(nForced, CountForced(pzBody));
}

} // namespace
