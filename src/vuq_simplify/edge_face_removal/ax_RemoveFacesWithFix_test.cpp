// Face removal on factory bodies: a strip that a coplanar neighbour carries
// goes into it and the top is whole again; in the other modes, and with
// detaching, the faces go through the whole road (classification, removal,
// filling, clean-up) and leave no temporary loop, edge sequence or border
// mark behind; a failure injected at a step before the removal leaves the
// body as it was.
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/HolePlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/edge_face_removal/sp_CapFaceByFillingFace.h"
#include "vuq_simplify/free_edge_filling/FreeEdgeFillingTestSupport.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using rmtest::W;

class RemoveFacesWithFixTest : public rmtest::RemoveFacesFixture {
protected:
    // Every edge of the face lies on the face's own surface.
    bool EdgesOnOwnSurface(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pzSurface = nullptr;
        int nEdge = 0;
        AX_ELEMENT** apEdge = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pFace, &pzSurface) != 0 || ax_CollectAllEdgeInFace(pFace, &nEdge, &apEdge) != 0)
            return false;
        const std::vector<AX_ELEMENT*> vEdge(apEdge, apEdge + nEdge);
        void* pv = apEdge;
        ax_free(&pv);
        ax_GetTol(m_adTol);
        for (AX_ELEMENT* pEdge : vEdge) {
            NW_CURVE* pzCurve = nullptr;
            int bOn = 0;
            if (ax_GetEdgeGeometryPtr(pEdge, &pzCurve) != 0 ||
                gm_CheckCurveOnSurf3(m_adTol, 0.01, pzCurve, pzSurface, nullptr, nullptr, &bOn, nullptr) != 0 ||
                bOn == 0)
                return false;
        }
        return true;
    }
    bool HasFace(int32_t iId) const
    {
        AX_ELEMENT* pFace = nullptr;
        const bool bFound = ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iId, &pFace) == 0 && pFace != nullptr;
        erClear();
        return bFound;
    }
    static AX_ELEMENT* ShellOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTFace = nullptr;
        AX_ELEMENT* pShell = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstTFace(pFace, &pTFace));
        EXPECT_EQ(0, ax_GetTFaceShell(pTFace, &pShell));
        return pShell;
    }
};

int s_iFailingStep = 0;
int FailAt(int iStep)
{
    return iStep == s_iFailingStep ? 1 : 0;
}

// Nothing to remove is no work, also with a null array; a missing array or
// entry is refused.
TEST_F(RemoveFacesWithFixTest, NullInputs)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 0, nullptr, 0));
    EXPECT_EQ(0, ax_RemoveFacesWithFix5(m_adTol, 0, nullptr, 0, 0, 0, 0, 0, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    EXPECT_EQ(1, ax_RemoveFacesWithFix(m_adTol, 1, nullptr, 0));
    AX_ELEMENT* apFace[1] = {nullptr};
    EXPECT_EQ(1, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_RemoveFacesWithFix5", "NULL pointer"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("ax_RemoveFacesWithFix"));
}

// The strip goes, given once or twice, in the plain modes (0 and below):
// its entries become null, the top is one face of area 1 again, the shell
// stays closed with volume 1.
TEST_F(RemoveFacesWithFixTest, StripGoesIntoTheTopThatCarriesIt)
{
    for (int iMode : {0, -1, 4}) {
        SCOPED_TRACE(iMode);
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        AX_ELEMENT* apFace[2] = {z.vTile[1], z.vTile[1]};
        const int32_t iTop = axtest::BrepIdOf(z.vTile[0]);
        EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 2, apFace, iMode));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(nullptr, apFace[0]);
        EXPECT_EQ(nullptr, apFace[1]);
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        AX_ELEMENT* pTop = nullptr;
        ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iTop, &pTop));
        EXPECT_EQ(1u, axtest::BrepListOf(pTop, AX_LIST_FACE_LOOP).size());
        EXPECT_NEAR(1.0, degentest::FaceArea(pTop), 1e-12);
        EXPECT_TRUE(EdgesOnOwnSurface(pTop));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
        ExpectNothingStray(mAttr);
    }
}

// The top beside a column of three strips along the right side is a plane
// patch that ends at x = 1 - w: it is extended to take the middle strip
// (smooth to the top and to the corner strips, sharp to the right face)
// and cut back. The top grows by w (b - a) to 1 - w + w / 2; the volume
// stays 1 and the shell closed.
TEST_F(RemoveFacesWithFixTest, TopStoppingShortOfTheStripIsExtendedOverIt)
{
    const double A = 0.25, B = 0.75;
    const degentest::TiledTopBox z = Tiled(rmtest::ThreeStrips());
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const int32_t iTop = axtest::BrepIdOf(z.vTile[0]);
    AX_ELEMENT* apFace[1] = {z.vTile[2]};
    EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(nullptr, apFace[0]);
    EXPECT_EQ(8, Count(AX_LIST_BODY_FACE));
    AX_ELEMENT* pTop = nullptr;
    ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iTop, &pTop));
    EXPECT_NEAR(1 - W + W * (B - A), degentest::FaceArea(pTop), 1e-12);
    for (const degentest::P3& p : degentest::LoopPolygon(axtest::BrepListOf(pTop, AX_LIST_FACE_LOOP).at(0)))
        EXPECT_EQ(1.0, p[2]);
    EXPECT_TRUE(EdgesOnOwnSurface(pTop));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
}

// Faces that no neighbour carries, and the modes 1 to 3, take the whole
// road: the faces are deleted (their entries null), the gap is filled to a
// closed shell of the cube's volume, and no temporary loop, edge sequence
// or border mark is left, also when a face is given twice. Cap outputs are written in
// modes 2 and 3 only: a count, and marked faces (or their copies) when
// there are any.
TEST_F(RemoveFacesWithFixTest, TheRoadLeavesNoTemporaryElementBehind)
{
    struct Case {
        const char* acName;
        int iMode;
        int iFillMethod;
        int iFace;  // index into the tiles, or -1 - side index
    };
    const Case aCase[] = {
        {"search mode, strip", 1, 0, 1},   {"cap copies, strip", 2, 1, 1}, {"caps, strip", 3, 0, 1},
        {"plain, right side", 0, 0, -3},   {"search, extension", 1, 2, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        AX_ELEMENT* pFace = c.iFace >= 0 ? z.vTile[static_cast<size_t>(c.iFace)] : z.vSide[static_cast<size_t>(-1 - c.iFace)];
        const int32_t iId = axtest::BrepIdOf(pFace);
        // Given twice: it counts and goes once.
        AX_ELEMENT* apFace[2] = {pFace, pFace};
        int nCap = -7;
        AX_ELEMENT** apCap = nullptr;
        EXPECT_EQ(0, ax_RemoveFacesWithFix5(m_adTol, 2, apFace, c.iMode, 0, 0, c.iFillMethod, 1, 0, nullptr, &nCap,
                                            &apCap));
        erClear();
        EXPECT_EQ(nullptr, apFace[0]);
        EXPECT_EQ(nullptr, apFace[1]);
        EXPECT_FALSE(HasFace(iId));
        ExpectNothingStray(mAttr);
        // The gap is closed: the unit cube again, where mode 1 may keep the
        // border edges as wire edges. (The new side's loop may run against
        // its normal, its t-face turned: volume by mesh.)
        if (c.iMode == 1) {
            for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
                int nUvc = -1;
                EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &nUvc));
                EXPECT_TRUE(nUvc == 2 || nUvc == 0) << "edge " << axtest::BrepIdOf(pEdge) << " uses " << nUvc;
            }
        } else {
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        }
        const double adMeshTol[2] = {0.01, 10.0};
        EXPECT_NEAR(1.0, FreshVolume(adMeshTol), 1e-9);
        if (c.iMode == 2 || c.iMode == 3) {
            EXPECT_LE(0, nCap);
            EXPECT_EQ(nCap == 0, apCap == nullptr);
            for (int i = 0; i < nCap && c.iMode == 3; ++i) {
                int bCap = 0;
                EXPECT_EQ(0, sp_IsCapFaceByFillingFace(apCap[i], &bCap));
                EXPECT_EQ(1, bCap);
            }
            void* pv = apCap;
            ax_free(&pv);
        } else {
            EXPECT_EQ(-7, nCap);
            EXPECT_EQ(nullptr, apCap);
        }
    }
}

// The plain removal on bodies built by the factory closes the gap with the
// hand-worked volume: a drilled plate's hole face adds pi r^2 t, a
// filleted edge (1 - pi / 4) f^2 L, a square through-hole's four walls
// h^2 t; the shell is closed with no free edge and nothing of the
// removal's own is left.
TEST_F(RemoveFacesWithFixTest, FixtureGapsAreClosedByTheirVolume)
{
    enum Shape { DRILLED, FILLETED, SQUARE_HOLE };
    const double r = 0.5, f = 0.25, t = rmplate::ST_THICKNESS, h = rmplate::ST_HOLE;
    const struct {
        const char* acName;
        Shape eShape;
        double dAdded;
        double dMeshTol[2];
        double dRelative;  // of the mesh volume
    } aCase[] = {
        {"drilled plate", DRILLED, M_PI * r * r * 1.0, {0.01, 10.0}, 0.01},
        {"filleted box", FILLETED, (1 - M_PI / 4) * f * f * rmfillet::L, {0.002, 5.0}, 0.002},
        {"square hole", SQUARE_HOLE, h * h * t, {0.01, 10.0}, 1e-9},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        std::vector<AX_ELEMENT*> vFace;
        if (c.eShape == DRILLED) {
            vFace.push_back(rmdrill::DrilledPlateBuilder(m_pzBody).Build(r));
        } else if (c.eShape == FILLETED) {
            vFace.push_back(rmfillet::FilletedBoxBuilder(m_pzBody).Build(f));
        } else {
            std::vector<AX_ELEMENT*> vWall;
            ASSERT_TRUE(rmplate::PlateBuilder(m_pzBody).Build(1, &vWall));
            vFace = vWall;
        }
        ASSERT_FALSE(vFace.empty());
        ASSERT_NE(nullptr, vFace[0]);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const double dBefore = FreshVolume(c.dMeshTol);
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, static_cast<int>(vFace.size()), vFace.data(), 0));
        erClear();
        for (AX_ELEMENT* pFace : vFace)
            EXPECT_EQ(nullptr, pFace);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const double dAfter = FreshVolume(c.dMeshTol);
        EXPECT_NEAR(c.dAdded, dAfter - dBefore, c.dRelative * dAfter);
        ExpectNothingStray(mAttr);
    }
}

// The faces that close a drilled plate's hole in the cap modes carry the
// fill-face colour of the hole removal's settings while its flag is set
// (mode 3 the caps in the body, mode 2 their copies), and no colour when
// it is clear; the colour is the set one, not a default.
TEST_F(RemoveFacesWithFixTest, CapFacesTakeTheFillFaceColourWhileItsFlagIsSet)
{
    const struct {
        const char* acName;
        int iMode;
        int iFlag;
    } aCase[] = {
        {"caps, flag set", 3, 1},
        {"caps, flag clear", 3, 0},
        {"cap copies, flag set", 2, 1},
        {"cap copies, flag clear", 2, 0},
    };
    const int iOldFlag = sp_GetFillFaceColorFlag();
    double adOld[3] = {0, 0, 0};
    ASSERT_EQ(0, sp_GetFillFaceColor(adOld));
    const double adColour[3] = {0.75, 0.25, 0.5};
    ASSERT_EQ(0, sp_SetFillFaceColor(adColour));
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetFillFaceColorFlag(c.iFlag));
        m_pzBody = NewBody();
        AX_ELEMENT* pHole = rmdrill::DrilledPlateBuilder(m_pzBody).Build(0.5);
        ASSERT_NE(nullptr, pHole);
        int nCap = 0;
        AX_ELEMENT** apCap = nullptr;
        EXPECT_EQ(0, ax_RemoveFacesWithFix5(m_adTol, 1, &pHole, c.iMode, 0, 0, 0, 1, 0, nullptr, &nCap, &apCap));
        erClear();
        ASSERT_LT(0, nCap);
        ASSERT_NE(nullptr, apCap);
        for (int i = 0; i < nCap; ++i) {
            double adRgb[3] = {-1, -1, -1};
            int bOk = -1;
            EXPECT_EQ(0, ax_GetFaceMaterialColorRgb(apCap[i], adRgb, &bOk));
            erClear();
            EXPECT_EQ(c.iFlag, bOk);
            for (int k = 0; k < 3 && c.iFlag != 0; ++k)
                EXPECT_EQ(adColour[k], adRgb[k]);
        }
        void* pv = apCap;
        ax_free(&pv);
    }
    sp_SetFillFaceColorFlag(iOldFlag);
    sp_SetFillFaceColor(adOld);
}

// A box made by the kernel's cuboid creator off the origin: its top face
// removed, the four sides close the gap again on the top's plane, and the
// volume is the box's.
TEST_F(RemoveFacesWithFixTest, CreatorBoxLessItsTopIsWholeAgain)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzVolume = b.AddVolume();
    const double o[3] = {1, 2, 3}, u[3] = {2, 0, 0}, v[3] = {0, 3, 0}, n[3] = {0, 0, 0.5};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(pzVolume, o, u, v, n, &pzShell, &pzBottom, &pzTop));
    ASSERT_NE(nullptr, pzTop);
    const double adMeshTol[2] = {0.01, 10.0};
    ASSERT_NEAR(3.0, FreshVolume(adMeshTol), 1e-9);
    const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
    EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, &pzTop, 0));
    erClear();
    EXPECT_EQ(nullptr, pzTop);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_NEAR(3.0, FreshVolume(adMeshTol), 1e-9);
    ExpectNothingStray(mAttr);
}

// The 4 x 4 x 2 block with the pocket [1, 3]^2 of depth 1 in its top, built
// by the kernel's polyhedron builder; its top face.
AX_ELEMENT* AddPocketBlock(_AX_BODY* pzBody)
{
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 2}, {4, 0, 2}, {4, 4, 2}, {0, 4, 2},
                 {1, 1, 2}, {3, 1, 2}, {3, 3, 2}, {1, 3, 2}, {1, 1, 1}, {3, 1, 1}, {3, 3, 1}, {1, 3, 1}};
    z.vFace = {{{0, 3, 2, 1}, {}},       {{4, 5, 6, 7}, {{8, 11, 10, 9}}}, {{0, 1, 5, 4}, {}},
               {{1, 2, 6, 5}, {}},       {{2, 3, 7, 6}, {}},               {{3, 0, 4, 7}, {}},
               {{12, 13, 14, 15}, {}},   {{12, 8, 9, 13}, {}},             {{13, 9, 10, 14}, {}},
               {{14, 10, 11, 15}, {}},   {{15, 11, 8, 12}, {}}};
    axtest::BrepBodyBuilder b(pzBody);
    return steptest::AddPolyhedron(b, z).Face(1);
}

// The top of a plate with a through hole, or of a block with a pocket,
// comes back with the opening as its inner loop, whatever way its two
// loops are filled: no square seals the hole (genus 1 stays) or turns the
// pocket into a void, no second face lies on the top's plane, no edge is
// left split where the walls were extended, the shell is closed with every
// face used with a sense and each edge used once either way, and the
// volume is the body's (the mesh volume needs every face use's sense).
TEST_F(RemoveFacesWithFixTest, TopOverAnOpeningKeepsTheOpening)
{
    const struct {
        const char* acName;
        int iMode, iClassifyMode, iFillMethod;
    } aWay[] = {{"outer to inner loops", 0, 0, 0},
                {"free-edge filling", 0, 0, 1},
                {"each loop on its own", 0, 1, 1},
                {"with the search mode", 1, 0, 1},
                {"extending into the opening", 0, 0, 2}};
    const struct {
        const char* acName;
        AX_ELEMENT* (*pfBuild)(_AX_BODY*);
        int nFace, iGenus;
        double dVolume;
    } aShape[] = {{"plate with a through hole", fefilltest::AddHolePlate, 10, 1, 15.0},
                  {"block with a pocket", AddPocketBlock, 11, 0, 28.0}};
    for (const auto& zShape : aShape) {
        for (const auto& c : aWay) {
            SCOPED_TRACE(std::string(zShape.acName) + ", " + c.acName);
            m_pzBody = NewBody();
            AX_ELEMENT* pTop = zShape.pfBuild(m_pzBody);
            ASSERT_NE(nullptr, pTop);
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
            ASSERT_EQ(zShape.iGenus, fefilltest::Genus(m_pzBody));
            const double adMeshTol[2] = {0.01, 10.0};
            ASSERT_NEAR(zShape.dVolume, FreshVolume(adMeshTol), 1e-9);
            const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
            EXPECT_EQ(0, ax_RemoveFacesWithFix3(m_adTol, 1, &pTop, c.iMode, c.iClassifyMode, 0, c.iFillMethod, 0,
                                                nullptr, nullptr));
            erClear();
            EXPECT_EQ(16, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
            EXPECT_EQ(24, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
            EXPECT_EQ(zShape.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            EXPECT_EQ(zShape.iGenus, fefilltest::Genus(m_pzBody));
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(zShape.dVolume, degentest::SignedVolume(Body()), 1e-9);
            EXPECT_NEAR(zShape.dVolume, FreshVolume(adMeshTol), 1e-6);
            ExpectNothingStray(mAttr);
        }
    }
}

// The 2 x 3 x 0.5 box made by the kernel's cuboid creator off the origin;
// its top face.
AX_ELEMENT* AddCreatorBox(_AX_BODY* pzBody)
{
    axtest::BrepBodyBuilder b(pzBody);
    AX_ELEMENT* pzVolume = b.AddVolume();
    const double o[3] = {1, 2, 3}, u[3] = {2, 0, 0}, v[3] = {0, 3, 0}, n[3] = {0, 0, 0.5};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    EXPECT_EQ(0, ax_CreateCuboidInVolume2(pzVolume, o, u, v, n, &pzShell, &pzBottom, &pzTop));
    return pzTop;
}

// The top of a plate with a through hole, of a block with a pocket and of a
// plain box, removed with every fill method: the body is whole again (closed
// shell, its volume) and the run leaves no attribute of its own, of any
// type. Extending the walls of the opening into the new top (fill method 2)
// marked the T-connection edges where they met it for the clean-up of cap
// faces, and the mark stayed on the body.
TEST_F(RemoveFacesWithFixTest, TopRemovalLeavesNoWorkingAttributeOfAnyType)
{
    const struct {
        const char* acName;
        AX_ELEMENT* (*pfBuild)(_AX_BODY*);
        double dVolume;
    } aShape[] = {{"plate with a through hole", fefilltest::AddHolePlate, 15.0},
                  {"block with a pocket", AddPocketBlock, 28.0},
                  {"plain box", AddCreatorBox, 3.0}};
    for (const auto& zShape : aShape)
        for (int iFillMethod : {0, 1, 2}) {
            SCOPED_TRACE(std::string(zShape.acName) + ", fill method " + std::to_string(iFillMethod));
            m_pzBody = NewBody();
            AX_ELEMENT* pTop = zShape.pfBuild(m_pzBody);
            ASSERT_NE(nullptr, pTop);
            const double adMeshTol[2] = {0.01, 10.0};
            ASSERT_NEAR(zShape.dVolume, FreshVolume(adMeshTol), 1e-9);
            const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
            EXPECT_EQ(0, ax_RemoveFacesWithFix3(m_adTol, 1, &pTop, 0, 0, 0, iFillMethod, 0, nullptr, nullptr));
            erClear();
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(zShape.dVolume, FreshVolume(adMeshTol), 1e-6);
            // Marks of elements the run deleted may go with them; none comes.
            for (const auto& z : rmtest::AttributeTypes(m_pzBody)) {
                const auto it = mBefore.find(z.first);
                EXPECT_LE(z.second, it == mBefore.end() ? 0 : it->second) << "attribute type " << z.first;
            }
        }
}

// The block [0, 5] x [0, 3] x [0, 1.5] with an opening [a, b] x [c, e] off
// its centre cut down from the top to the floor z = f, or through it (f
// 0): faces 0 bottom (an inner loop when through), 1 top with its inner
// loop, 2-5 the sides, 6-9 the opening's walls x = a, x = b, y = c, y = e,
// then the floor of a pocket.
struct OpeningBlock {
    double a, b, c, e, f;
};
steptest::BuiltBody AddOpeningBlock(_AX_BODY* pzBody, const OpeningBlock& o)
{
    const double L = 5.0, D = 3.0, H = 1.5;
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0}, {L, 0, 0}, {L, D, 0}, {0, D, 0}, {0, 0, H}, {L, 0, H}, {L, D, H}, {0, D, H},
                 {o.a, o.c, H}, {o.b, o.c, H}, {o.b, o.e, H}, {o.a, o.e, H},
                 {o.a, o.c, o.f}, {o.b, o.c, o.f}, {o.b, o.e, o.f}, {o.a, o.e, o.f}};
    const bool bThrough = o.f == 0.0;
    z.vFace = {{{0, 3, 2, 1}, {}}, {{4, 5, 6, 7}, {{8, 11, 10, 9}}}, {{0, 1, 5, 4}, {}}, {{1, 2, 6, 5}, {}},
               {{2, 3, 7, 6}, {}}, {{3, 0, 4, 7}, {}}, {{12, 15, 11, 8}, {}}, {{14, 13, 9, 10}, {}},
               {{13, 12, 8, 9}, {}}, {{15, 14, 10, 11}, {}}};
    if (bThrough)
        z.vFace[0].vvInner.push_back({12, 13, 14, 15});
    else
        z.vFace.push_back({{12, 13, 14, 15}, {}});
    axtest::BrepBodyBuilder b(pzBody);
    return steptest::AddPolyhedron(b, z);
}

// Other openings than the centred ones above, in a plate of other size: a
// through hole [0.7, 1.9] x [1.6, 2.5] and a pocket [3.1, 4.4] x [0.4, 1.3]
// of floor 0.9. Every fill method gives the top back with the opening as
// its inner loop; removing the opening's own faces fills it up, to the
// plain block F6 E12 V8 of volume 22.5, genus 0.
TEST_F(RemoveFacesWithFixTest, OpeningsOffTheCentreOfAnotherPlate)
{
    const struct {
        const char* acName;
        int iClassifyMode, iFillMethod;
    } aWay[] = {{"outer to inner loops", 0, 0}, {"free-edge filling", 0, 1}, {"each loop on its own", 1, 1},
                {"extending into the opening", 0, 2}};
    const struct {
        const char* acName;
        OpeningBlock o;
        int nFace, iGenus;
    } aShape[] = {{"through hole", {0.7, 1.9, 1.6, 2.5, 0.0}, 10, 1},
                  {"pocket", {3.1, 4.4, 0.4, 1.3, 0.9}, 11, 0}};
    const double adMeshTol[2] = {0.01, 10.0};
    for (const auto& zShape : aShape) {
        const OpeningBlock& o = zShape.o;
        const double dVolume = 22.5 - (o.b - o.a) * (o.e - o.c) * (1.5 - o.f);
        for (const bool bTop : {true, false}) {
            for (const auto& c : aWay) {
                SCOPED_TRACE(std::string(zShape.acName) + (bTop ? ", the top, " : ", the opening, ") + c.acName);
                m_pzBody = NewBody();
                const steptest::BuiltBody z = AddOpeningBlock(m_pzBody, o);
                ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
                ASSERT_EQ(zShape.iGenus, fefilltest::Genus(m_pzBody));
                ASSERT_NEAR(dVolume, FreshVolume(adMeshTol), 1e-9);
                std::vector<AX_ELEMENT*> vGone = {z.Face(1)};
                if (!bTop)
                    vGone.assign(z.vFace.begin() + 6, z.vFace.end());
                const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
                EXPECT_EQ(0, ax_RemoveFacesWithFix3(m_adTol, static_cast<int>(vGone.size()), vGone.data(), 0,
                                                    c.iClassifyMode, 0, c.iFillMethod, 0, nullptr, nullptr));
                erClear();
                const int V = bTop ? 16 : 8, E = bTop ? 24 : 12, F = bTop ? zShape.nFace : 6;
                EXPECT_EQ(V, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
                EXPECT_EQ(E, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
                EXPECT_EQ(F, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
                EXPECT_EQ(bTop ? zShape.iGenus : 0, fefilltest::Genus(m_pzBody));
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
                for (int iType : {static_cast<int>(AX_ATTR_TYPE_GROUP), static_cast<int>(SP_ATTR_TYPE_MERGEABLE_FACES),
                                  static_cast<int>(SP_ATTR_TYPE_INTRUDED_FILLET_FACE), static_cast<int>(AX_ATTR_FFI_EDGE)})
                    EXPECT_EQ(mAttr.count(iType) != 0 ? mAttr.at(iType) : 0, mAfter[iType]) << "attribute type " << iType;
                ExpectNothingStray(mAttr);
                const double dResult = bTop ? dVolume : 22.5;
                EXPECT_NEAR(dResult, degentest::SignedVolume(Body()), 1e-9);
                EXPECT_NEAR(dResult, FreshVolume(adMeshTol), 1e-6);
            }
        }
    }
}

// A fillet removed by free-edge filling or each loop on its own, with or
// without extension, leaves the sharp box: the fillet's old corners do not
// stay on the box's straight edges (V8 E12 F6), the volume is the box's,
// and the filling's working marks (loop groups, intruded-fillet-face and
// face-face-intersection marks) are gone.
TEST_F(RemoveFacesWithFixTest, FilletRemovedByFillingLeavesTheSharpBox)
{
    const struct {
        const char* acName;
        int iClassifyMode, iFillMethod;
    } aCase[] = {{"free-edge filling", 0, 1}, {"with extension", 0, 2}, {"each loop on its own", 1, 1}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        AX_ELEMENT* pFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        ASSERT_NE(nullptr, pFillet);
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        EXPECT_EQ(0, ax_RemoveFacesWithFix3(m_adTol, 1, &pFillet, 0, c.iClassifyMode, 0, c.iFillMethod, 0, nullptr,
                                            nullptr));
        erClear();
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(rmfillet::L, degentest::SignedVolume(Body()), 1e-6);
        std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
        for (int iType : {static_cast<int>(AX_ATTR_TYPE_GROUP), static_cast<int>(SP_ATTR_TYPE_INTRUDED_FILLET_FACE),
                          static_cast<int>(AX_ATTR_FFI_EDGE)})
            EXPECT_EQ(mAttr.count(iType) != 0 ? mAttr.at(iType) : 0, mAfter[iType]) << "attribute type " << iType;
        ExpectNothingStray(mAttr);
    }
}

// The faces of a slot across a block removed by any way of filling leave
// the plain block: the top comes back as one face, not as its two halves
// (or three pieces) on one plane, with no corner left on the end faces'
// top edges; the volume is the block's and no mergeable-faces group is
// left.
TEST_F(RemoveFacesWithFixTest, SlotRemovedLeavesOneTop)
{
    const struct {
        const char* acName;
        int iClassifyMode, iFillMethod;
    } aCase[] = {{"outer to inner loops", 0, 0},
                 {"free-edge filling", 0, 1},
                 {"with extension", 0, 2},
                 {"each loop on its own", 1, 1}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const steptest::SlottedBlock z = steptest::AddSlottedBlock(b);
        AX_ELEMENT* apFace[3] = {z.apzWall[0], z.apzWall[1], z.pzFloor};
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        EXPECT_EQ(0, ax_RemoveFacesWithFix3(m_adTol, 3, apFace, 0, c.iClassifyMode, 0, c.iFillMethod, 0, nullptr,
                                            nullptr));
        erClear();
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(z.dVolume + z.dSlotVolume, degentest::SignedVolume(Body()), 1e-9);
        EXPECT_EQ(0, rmtest::AttributeTypes(m_pzBody)[SP_ATTR_TYPE_MERGEABLE_FACES]);
        ExpectNothingStray(mAttr);
    }
}

// With filling switched off (trial count 0) the top's loops stay open:
// the removal answers a failure and the plate is as it was, its top back
// in the caller's array, every fill method alike.
TEST_F(RemoveFacesWithFixTest, RemovalThatCannotCloseTheGapLeavesTheBodyAsItWas)
{
    struct TrialCount {
        ~TrialCount() { ax_SetFillFreeEdgesTrialCount(5); }
    } zRestore;
    ax_SetFillFreeEdgesTrialCount(0);
    for (int iFillMethod : {0, 1, 2}) {
        SCOPED_TRACE(iFillMethod);
        m_pzBody = NewBody();
        AX_ELEMENT* pTop = fefilltest::AddHolePlate(m_pzBody);
        ASSERT_NE(nullptr, pTop);
        AX_ELEMENT* const pGiven = pTop;
        const int32_t iTop = axtest::BrepIdOf(pTop);
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        EXPECT_NE(0, ax_RemoveFacesWithFix3(m_adTol, 1, &pTop, 0, 0, 0, iFillMethod, 0, nullptr, nullptr));
        erClear();
        EXPECT_EQ(pGiven, pTop);
        EXPECT_TRUE(HasFace(iTop));
        EXPECT_EQ(16, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(24, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(10, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(1, fefilltest::Genus(m_pzBody));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(mAttr, rmtest::AttributeTypes(m_pzBody));
        const double adMeshTol[2] = {0.01, 10.0};
        EXPECT_NEAR(15.0, FreshVolume(adMeshTol), 1e-9);
    }
}

// Detaching leaves the caller's array as it is: the strip stays in the
// body, in a shell of its own in the volume of the rest, and shares no edge
// with the top any more.
TEST_F(RemoveFacesWithFixTest, DetachingMovesTheFacesIntoANewShell)
{
    const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
    const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
    AX_ELEMENT* pStrip = z.vTile[1];
    AX_ELEMENT* pShellBefore = ShellOf(pStrip);
    AX_ELEMENT* apFace[1] = {pStrip};
    EXPECT_EQ(0, ax_RemoveFacesWithFix4(m_adTol, 1, apFace, 0, 0, 1, 0, 0, 0, nullptr));
    erClear();
    EXPECT_EQ(pStrip, apFace[0]);
    EXPECT_TRUE(HasFace(axtest::BrepIdOf(pStrip)));
    AX_ELEMENT* pShell = ShellOf(pStrip);
    EXPECT_NE(pShellBefore, pShell);
    EXPECT_EQ(2, Count(AX_LIST_BODY_SHELL));
    AX_ELEMENT* pVolume = nullptr;
    AX_ELEMENT* pVolumeBefore = nullptr;
    EXPECT_EQ(0, ax_GetShellVolume(pShell, &pVolume));
    EXPECT_EQ(0, ax_GetShellVolume(ShellOf(z.vTile[0]), &pVolumeBefore));
    EXPECT_EQ(pVolumeBefore, pVolume);
    EXPECT_EQ(1u, axtest::BrepListOf(pShell, AX_LIST_SHELL_TFACE).size());
    int nEdge = 0;
    AX_ELEMENT** apEdge = nullptr;
    ASSERT_EQ(0, ax_CollectAllEdgeInFace(pStrip, &nEdge, &apEdge));
    for (int i = 0; i < nEdge; ++i) {
        int nAround = 0;
        AX_ELEMENT** apAround = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(apEdge[i], &nAround, &apAround));
        EXPECT_EQ(1, nAround);
        void* pv = apAround;
        ax_free(&pv);
    }
    void* pv = apEdge;
    ax_free(&pv);
    ExpectNothingStray(mAttr);
}

// A step that fails before the faces are removed leaves the body as it
// was: the step's code, the faces and their entries still there, no loop,
// sequence or border mark left.
TEST_F(RemoveFacesWithFixTest, FailureBeforeTheRemovalLeavesTheBodyAsItWas)
{
    for (int iStep : {4, 5, 11, 12, 13, 14}) {
        SCOPED_TRACE(iStep);
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        const std::string strBefore = degentest::ShapeOf(Body());
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        s_iFailingStep = iStep;
        KspAutoRestoreRemoveFacesStepHook zHook(&FailAt);
        {
            QrvErrorLogScope zLog;
            EXPECT_EQ(iStep, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 1));
            EXPECT_TRUE(QrvErrorLogScope::HasName("ax_RemoveFacesWithFix5"));
        }
        EXPECT_EQ(z.vTile[1], apFace[0]);
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        ExpectNothingStray(mAttr);
    }
    EXPECT_EQ(nullptr, ax_GetRemoveFacesStepHook());
}

// A group bounded only by free edges leaves no loop to close: an open box
// removed whole loses its faces and every edge, and no loop is left over.
TEST_F(RemoveFacesWithFixTest, GroupBoundedByFreeEdgesGoesWithAllItsEdges)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z =
        axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    std::vector<AX_ELEMENT*> vFace = z.vFace;
    ASSERT_EQ(5u, vFace.size());
    EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 5, vFace.data(), 0));
    erClear();
    EXPECT_EQ(0, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, Count(AX_LIST_BODY_LOOP));
    for (AX_ELEMENT* pFace : vFace)
        EXPECT_EQ(nullptr, pFace);
}

// Faces outside the current body are refused before anything changes.
TEST_F(RemoveFacesWithFixTest, FacesOutsideTheCurrentBodyAreRefused)
{
    const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
    _AX_BODY* pzOther = m_pzBody;
    const std::string strBefore = degentest::ShapeOf(Body());
    Tiled(rmtest::NotchWithStrip());
    AX_ELEMENT* apFace[1] = {z.vTile[1]};
    QrvErrorLogScope zLog;
    EXPECT_EQ(3, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_RemoveFacesWithFix5", "faces not in the current body"));
    EXPECT_EQ(strBefore, degentest::ShapeOf(reinterpret_cast<AX_ELEMENT*>(pzOther)));
}

// A failure after the faces went takes the run back: the code of the step,
// the body and the caller's array as they were, nothing of the run left.
TEST_F(RemoveFacesWithFixTest, FailureAfterTheFacesWentLeavesTheBodyAsItWas)
{
    for (int iStep : {23, 24, 31, 33, 35, 43, 44}) {
        SCOPED_TRACE(iStep);
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        const std::string strBefore = degentest::ShapeOf(Body());
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        s_iFailingStep = iStep;
        KspAutoRestoreRemoveFacesStepHook zHook(&FailAt);
        const int iRc = ax_RemoveFacesWithFix(m_adTol, 1, apFace, 1);
        erClear();
        if (iRc == 0)
            continue;  // the step is not on this body's road
        EXPECT_EQ(iStep, iRc);
        EXPECT_EQ(z.vTile[1], apFace[0]);
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ExpectNothingStray(mAttr);
    }
}

// The middle hole of the plate of three, removed plainly and with fill
// method 2 (extension into hole loops), while the host stops the run at
// any poll or progress report: a stopped run is a failure that leaves the
// plate as it was (shape, closed shell, volume, attributes, the caller's
// array); the run the stop does not reach closes the hole. With undo
// blocked (an open processing log) the plate comes back from a copy, its
// faces, edges, vertices and attributes under their ids, the caller's
// array holding its faces again.
TEST_F(RemoveFacesWithFixTest, StoppedRemovalLeavesThePlateAsItWas)
{
    const double t = rmplate::ST_THICKNESS, h = rmplate::ST_HOLE;
    const double dHoled = 3 * t * (1 - h * h);
    for (bool bBlocked : {false, true})
        for (int iFillMethod : {0, 2})
            for (sptest::StopAt e : {sptest::StopAt::POLL, sptest::StopAt::PROGRESS}) {
                SCOPED_TRACE(std::to_string(iFillMethod) + (bBlocked ? ", undo blocked" : ""));
                sptest::ForEachStop(e, [&](int n) {
                    m_pzBody = NewBody();
                    std::vector<AX_ELEMENT*> vWall;
                    EXPECT_TRUE(rmplate::PlateBuilder(m_pzBody).Build(3, &vWall));
                    const std::vector<AX_ELEMENT*> vMiddle(vWall.begin() + 4, vWall.begin() + 8);
                    std::vector<AX_ELEMENT*> vArg = vMiddle;
                    const std::string strBefore = degentest::ShapeOf(Body());
                    const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
                    const auto vIds = sptest::AllIdsOf(m_pzBody);
                    const std::multiset<std::pair<int, int32_t>> setMiddleId = sptest::IdsOfElements(vMiddle);
                    int iRc = -1;
                    bool bStopped = false;
                    {
                        const sptest::ScopedUndoBlock zBlock(bBlocked);
                        sptest::ScopedStop zStop(e, n);
                        iRc = ax_RemoveFacesWithFix4(m_adTol, 4, vArg.data(), 0, 0, 0, iFillMethod, 0, 0, nullptr);
                        bStopped = zStop.Stopped();
                    }
                    erClear();
                    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                    ExpectNothingStray(mAttr);
                    if (bStopped) {
                        EXPECT_NE(0, iRc);
                        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
                        EXPECT_NEAR(dHoled, degentest::SignedVolume(Body()), 1e-9);
                        EXPECT_EQ(vIds, sptest::AllIdsOf(m_pzBody));
                        if (!bBlocked) {
                            EXPECT_EQ(vMiddle, vArg);
                        }
                        // The handles are the body's faces again.
                        const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
                        for (AX_ELEMENT* pFace : vArg)
                            EXPECT_NE(vFace.end(), std::find(vFace.begin(), vFace.end(), pFace));
                        EXPECT_EQ(setMiddleId, sptest::IdsOfElements(vArg));
                    } else {
                        EXPECT_EQ(0, iRc);
                        EXPECT_NEAR(dHoled + h * h * t, degentest::SignedVolume(Body()), 1e-9);
                    }
                    return bStopped;
                });
            }
}

// A NaN corner far from the hole: the removal is refused before anything
// changes, with its code and a record naming the vertex.
TEST_F(RemoveFacesWithFixTest, BodyWithNonFiniteGeometryIsRefused)
{
    for (int iFillMethod : {0, 2}) {
        SCOPED_TRACE(iFillMethod);
        m_pzBody = NewBody();
        std::vector<AX_ELEMENT*> vWall;
        ASSERT_TRUE(rmplate::PlateBuilder(m_pzBody).Build(3, &vWall));
        ASSERT_TRUE(sptest::PoisonCornerAt(m_pzBody, {3, 1, 0}));
        std::vector<AX_ELEMENT*> vArg(vWall.begin() + 4, vWall.begin() + 8);
        const std::string strBefore = degentest::ShapeOf(Body());
        QrvErrorLogScope zLog;
        EXPECT_EQ(52, ax_RemoveFacesWithFix4(m_adTol, 4, vArg.data(), 0, 0, 0, iFillMethod, 0, 0, nullptr));
        EXPECT_TRUE(QrvErrorLogScope::HasName("ax_RemoveFacesWithFix5"));
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        EXPECT_EQ(18, Count(AX_LIST_BODY_FACE));
        erClear();
    }
}

}  // namespace
