#include "vuq_sbrep/ax_DefineSFace.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/object/KxmAttribute.h"
#include "vuq_access/model_data/KelElementCast.h"

#include <set>
#include <vector>

namespace {

using sbreptest::Take;

struct Region {
    int iRc = -100;
    std::vector<std::vector<AX_ELEMENT*>> vvUvc;
    std::vector<std::vector<int>> vvDir;
    std::vector<AX_ELEMENT*> vFace;
};

Region Define(AX_ELEMENT* pzSeed, int eSense, AX_ELEMENT* pzShell)
{
    Region z;
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzUvc = nullptr;
    int** aaeDir = nullptr;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    z.iRc = ax_DefineSFaceRegion(pzSeed, eSense, pzShell, &nLoop, &anSize, &aapzUvc, &aaeDir, &nFace, &apzFace);
    const std::vector<int> vSize = Take(nLoop, anSize);
    for (size_t i = 0; i < vSize.size(); ++i) {
        z.vvUvc.push_back(Take(vSize[i], aapzUvc != nullptr ? aapzUvc[i] : nullptr));
        z.vvDir.push_back(Take(vSize[i], aaeDir != nullptr ? aaeDir[i] : nullptr));
    }
    void* pv = aapzUvc;
    ax_free(&pv);
    pv = aaeDir;
    ax_free(&pv);
    z.vFace = Take(nFace, apzFace);
    return z;
}

int DirOf(AX_ELEMENT* pzUvc)
{
    int eDir = 0;
    EXPECT_EQ(0, ax_getdir(pzUvc, &eDir));
    return eDir;
}

AX_ELEMENT* EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
    return pzEdge;
}

AX_ELEMENT* Attach(int iType, AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    EXPECT_EQ(0, ax_CreateAttributeWithRelElm(iType, 1, &pzFace, &pzAttr));
    return pzAttr;
}

class DefineSFaceTest : public shapetest::ElementShapesFixture {
protected:
    AX_ELEMENT* Shell() const { return m_zShape.vShell.at(0); }
    AX_ELEMENT* Face(size_t i) const { return m_zShape.vFace.at(i); }
};

} // namespace

// A face with sharp edges only is its own region; its loop comes in loop
// order with the uv-curves' own flags, or backwards with reversed flags.
TEST_F(DefineSFaceTest, SharpFacesGiveTheSeedLoopInTheSense)
{
    BuildCube();
    const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(shapetest::LoopsOf(Face(0)).at(0));
    ASSERT_EQ(4u, vUvc.size());
    for (int eSense : {1, -1}) {
        SCOPED_TRACE(eSense);
        const Region z = Define(Face(0), eSense, Shell());
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(0)}, z.vFace);
        ASSERT_EQ(1u, z.vvUvc.size());
        std::vector<AX_ELEMENT*> vWant = vUvc;
        if (eSense < 0)
            std::reverse(vWant.begin() + 1, vWant.end());
        EXPECT_EQ(vWant, z.vvUvc[0]);
        for (size_t i = 0; i < vWant.size(); ++i)
            EXPECT_EQ(eSense * DirOf(vWant[i]), z.vvDir[0].at(i));
    }
}

// Across a tangent, equally curved edge the region takes the neighbour and
// the boundary runs round it; a fold, a forced SEdge, a fillet face or a
// face of an SFace made before stop it.
TEST_F(DefineSFaceTest, GrowsOnlyAcrossCrossableEdges)
{
    enum class Stop { NONE, FOLD, FORCED, FILLET_FACE, IN_SFACE };
    struct Case {
        const char* acName;
        Stop eStop;
        size_t nFace;
        size_t nEntry;
    };
    const Case aCase[] = {
        {"tangent planes", Stop::NONE, 2, 6},      {"fold", Stop::FOLD, 1, 4},
        {"forced SEdge", Stop::FORCED, 1, 4},      {"fillet face", Stop::FILLET_FACE, 1, 4},
        {"face of an SFace", Stop::IN_SFACE, 1, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildFacePair(c.eStop == Stop::FOLD ? shapetest::FacePairKind::FOLD_UP : shapetest::FacePairKind::FLAT);
        int bMarked = -1;
        ASSERT_EQ(0, ax_IsEdgeAsSEdge(m_pShared, &bMarked));
        EXPECT_EQ(0, bMarked);
        if (c.eStop == Stop::FORCED) {
            ASSERT_EQ(0, ax_MarkEdgeAsSEdge(m_pShared));
            ASSERT_EQ(0, ax_IsEdgeAsSEdge(m_pShared, &bMarked));
            EXPECT_EQ(1, bMarked);
        }
        if (c.eStop == Stop::FILLET_FACE)
            Attach(SP_ATTR_TYPE_FILLET_FACE, Face(1));
        if (c.eStop == Stop::IN_SFACE) {
            AX_ELEMENT* pzSFace = nullptr;
            ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
            AX_ELEMENT* pzFace = Face(1);
            const int aeDir[1] = {1};
            ASSERT_EQ(0, ax_UpdateSFaceBrep(pzSFace, 1, &pzFace, aeDir));
        }
        const Region z = Define(Face(0), 1, Shell());
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(c.nFace, z.vFace.size());
        ASSERT_EQ(1u, z.vvUvc.size());
        EXPECT_EQ(c.nEntry, z.vvUvc[0].size());
        const bool bHasShared = std::any_of(z.vvUvc[0].begin(), z.vvUvc[0].end(),
                                            [&](AX_ELEMENT* pzUvc) { return EdgeOf(pzUvc) == m_pShared; });
        EXPECT_EQ(c.nFace == 1, bHasShared);
        // Each boundary entry keeps the sense of its own face's loop.
        for (size_t i = 0; i < z.vvUvc[0].size(); ++i)
            EXPECT_EQ(DirOf(z.vvUvc[0][i]), z.vvDir[0][i]);
    }
}

// The seam of a cylinder joins the side to itself: the loop through the
// seam splits into the two rims.
TEST_F(DefineSFaceTest, SeamSplitsTheLoopIntoTheRims)
{
    BuildSeamCylinder();
    const Region z = Define(m_pSide, 1, Shell());
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pSide}, z.vFace);
    ASSERT_EQ(2u, z.vvUvc.size());
    std::set<AX_ELEMENT*> setRim;
    for (const std::vector<AX_ELEMENT*>& v : z.vvUvc) {
        ASSERT_EQ(1u, v.size());
        setRim.insert(EdgeOf(v[0]));
    }
    EXPECT_EQ((std::set<AX_ELEMENT*>{m_zShape.vEdge[1], m_zShape.vEdge[2]}), setRim);
}

// A seed face the shell does not use, or loop sizes not asked for, leave
// the outputs as they were.
TEST_F(DefineSFaceTest, OutputsStayUntouchedWhenNotDue)
{
    BuildCube();
    AX_ELEMENT* pzCubeFace = Face(0);
    AX_ELEMENT* pzCubeShell = Shell();
    BuildFacePair(shapetest::FacePairKind::FLAT);
    int nLoop = -7;
    int nFace = -7;
    EXPECT_EQ(0, ax_DefineSFaceRegion(pzCubeFace, 1, Shell(), &nLoop, nullptr, nullptr, nullptr, &nFace, nullptr));
    EXPECT_EQ(-7, nLoop);
    EXPECT_EQ(-7, nFace);

    AX_ELEMENT** apzSentinel = reinterpret_cast<AX_ELEMENT**>(&nLoop);
    AX_ELEMENT*** aapzUvc = &apzSentinel;
    int* aeSentinel = &nFace;
    int** aaeDir = &aeSentinel;
    EXPECT_EQ(0, ax_DefineSFaceRegion(pzCubeFace, 1, pzCubeShell, &nLoop, nullptr, &aapzUvc, &aaeDir, &nFace,
                                      nullptr));
    EXPECT_EQ(1, nLoop);
    EXPECT_EQ(1, nFace);
    EXPECT_EQ(&apzSentinel, aapzUvc);
    EXPECT_EQ(&aeSentinel, aaeDir);
}

TEST_F(DefineSFaceTest, RefusesBadArguments)
{
    BuildCube();
    int n = 0;
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_DefineSFaceRegion(nullptr, 1, nullptr, &n, nullptr, nullptr,
                                                                   nullptr, nullptr, nullptr); },
                                 "0 != pzSeedFace"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_DefineSFaceRegion(Face(0), 0, nullptr, &n, nullptr, nullptr,
                                                                   nullptr, nullptr, nullptr); },
                                 nullptr));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_IsEdgeAsSEdge(nullptr, &n); }, "0 != pzEdge"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_IsFilletRelatedFace(Face(0), nullptr); }, "0 != pbIsRelated"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckFaceRelatedToChamferOrFillet(nullptr, &n); },
                                 "0 != pzFace"));
}

// A non-target fillet neighbour needs the fillet-corner test, which the
// fillet recognition brings: until then the growth fails instead of
// guessing.
TEST_F(DefineSFaceTest, NonTargetFilletNeighbourFailsWithoutTheCornerTest)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    Attach(SP_ATTR_TYPE_NON_TARGET_FILLET_FACE, Face(1));
    int nFace = 0;
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_DefineSFaceRegion(Face(0), 1, Shell(), nullptr, nullptr, nullptr,
                                                                   nullptr, &nFace, nullptr); },
                                 "sp_CheckFilletFaceIsFilletCorner"));
}

// The relation bits of a face, each from its attribute; a fillet corner
// counts only while it stands for an SVertex.
TEST_F(DefineSFaceTest, FaceRelationBits)
{
    struct Case {
        const char* acName;
        std::vector<int> viAttr;
        int iCornerForSVertex; // -1: key not set
        int iBits;
        int bFilletRelated;
    };
    const Case aCase[] = {
        {"plain", {}, -1, 0, 0},
        {"chamfer face", {SP_ATTR_TYPE_CHAMFER_FACE}, -1, 1, 0},
        {"fillet face", {SP_ATTR_TYPE_FILLET_FACE}, -1, 2, 1},
        {"chamfer and fillet face", {SP_ATTR_TYPE_CHAMFER_FACE, SP_ATTR_TYPE_FILLET_FACE}, -1, 3, 1},
        {"chamfer corner", {SP_ATTR_TYPE_CHAMFER_CORNER, SP_ATTR_TYPE_FILLET_CORNER}, -1, 4, 1},
        {"fillet corner", {SP_ATTR_TYPE_FILLET_CORNER}, -1, 8, 1},
        {"fillet corner for an SVertex", {SP_ATTR_TYPE_FILLET_CORNER}, 1, 8, 1},
        {"fillet corner not for an SVertex", {SP_ATTR_TYPE_FILLET_CORNER}, 0, 0, 0},
        // A corner is no fillet face of its own.
        {"fillet face that is a corner", {SP_ATTR_TYPE_FILLET_FACE, SP_ATTR_TYPE_FILLET_CORNER}, 0, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildCube();
        for (int iType : c.viAttr) {
            AX_ELEMENT* pzAttr = Attach(iType, Face(0));
            if (iType == SP_ATTR_TYPE_FILLET_CORNER && c.iCornerForSVertex >= 0)
                vuq::KelElementCast::GetQox3Attribute(pzAttr)->SetIntegerProperty(SP_KEY_FILLET_CORNER_FOR_SVERTEX,
                                                                                  c.iCornerForSVertex);
        }
        int iBits = -1;
        ASSERT_EQ(0, ax_CheckFaceRelatedToChamferOrFillet(Face(0), &iBits));
        EXPECT_EQ(c.iBits, iBits);
        int bRelated = -1;
        ASSERT_EQ(0, ax_IsFilletRelatedFace(Face(0), &bRelated));
        EXPECT_EQ(c.bFilletRelated, bRelated);
    }
    // Two attributes of one kind are no answer.
    BuildCube();
    Attach(SP_ATTR_TYPE_FILLET_FACE, Face(0));
    Attach(SP_ATTR_TYPE_FILLET_FACE, Face(0));
    int bRelated = -1;
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_IsFilletRelatedFace(Face(0), &bRelated); },
                                 "sp_GetRelatedFilletFaceAttr"));
}

// Four coplanar squares round one corner, A B / G C: with the edge A|G
// forced, G is reached from C but touches the blocked edge and stays out;
// without it the region takes all four and meets itself round the corner.
TEST_F(DefineSFaceTest, BlockedEdgeKeepsItsFacesOut)
{
    for (bool bForced : {false, true}) {
        SCOPED_TRACE(bForced);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                v[i][j] = b.AddVertex({static_cast<double>(i), static_cast<double>(j), 0});
        // Horizontal edges h[i][j] from (i, j) to (i + 1, j), vertical ones
        // w[i][j] from (i, j) to (i, j + 1).
        AX_ELEMENT* h[2][3];
        AX_ELEMENT* w[3][2];
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j)
                h[i][j] = b.AddLineEdge(v[i][j], v[i + 1][j]);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                w[i][j] = b.AddLineEdge(v[i][j], v[i][j + 1]);
        AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
        ASSERT_EQ(0, ax_SetShellOpenClose(pzShell, -1));
        auto fnSquare = [&](int i, int j) {
            return b.AddPlanarFace(pzShell, {{h[i][j], 1}, {w[i + 1][j], 1}, {h[i][j + 1], -1}, {w[i][j], -1}});
        };
        AX_ELEMENT* pzA = fnSquare(0, 0);
        AX_ELEMENT* pzB = fnSquare(1, 0);
        AX_ELEMENT* pzC = fnSquare(1, 1);
        AX_ELEMENT* pzG = fnSquare(0, 1);
        if (bForced) {
            ASSERT_EQ(0, ax_MarkEdgeAsSEdge(h[0][1]));
        }
        const Region z = Define(pzA, 1, pzShell);
        ASSERT_EQ(0, z.iRc);
        std::vector<AX_ELEMENT*> vWant{pzA, pzB, pzC};
        if (!bForced) {
            vWant.push_back(pzG);
        }
        std::sort(vWant.begin(), vWant.end(), KelCompareIdElementPtr());
        EXPECT_EQ(vWant, z.vFace);
        // The outline of the region, eight unit edges either way, each
        // once.
        std::set<AX_ELEMENT*> setEntry;
        size_t nEntry = 0;
        for (const std::vector<AX_ELEMENT*>& vLoop : z.vvUvc) {
            nEntry += vLoop.size();
            setEntry.insert(vLoop.begin(), vLoop.end());
        }
        EXPECT_EQ(nEntry, setEntry.size());
        EXPECT_EQ(8u, nEntry);
        ASSERT_EQ(1u, z.vvUvc.size());
    }
}

// An unset direction flag on the boundary is taken from the geometry.
TEST_F(DefineSFaceTest, UnsetDirectionFlagIsResolved)
{
    BuildCube();
    const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(shapetest::LoopsOf(Face(0)).at(0));
    int eStored = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(vUvc.at(1), &eStored));
    ASSERT_NE(0, eStored);
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(vUvc.at(1), 0));
    const Region z = Define(Face(0), 1, Shell());
    ASSERT_EQ(0, z.iRc);
    ASSERT_EQ(1u, z.vvUvc.size());
    const auto it = std::find(z.vvUvc[0].begin(), z.vvUvc[0].end(), vUvc.at(1));
    ASSERT_NE(z.vvUvc[0].end(), it);
    EXPECT_EQ(eStored, z.vvDir[0][static_cast<size_t>(it - z.vvUvc[0].begin())]);
}

// At debug level 4 the judged edge's curve carries the reason as its
// colour: tangent planes 3, a fold 1, a forced SEdge 9.
TEST_F(DefineSFaceTest, ReasonColoursAtDebugLevelFour)
{
    struct Case {
        const char* acName;
        shapetest::FacePairKind eKind;
        bool bForced;
        int iColour;
    };
    const Case aCase[] = {
        {"tangent planes", shapetest::FacePairKind::FLAT, false, AX_SFACE_EDGE_G2},
        {"fold", shapetest::FacePairKind::FOLD_DOWN, false, AX_SFACE_EDGE_NOT_TANGENT},
        {"forced SEdge", shapetest::FacePairKind::FLAT, true, AX_SFACE_EDGE_FORCED_SEDGE},
    };
    const int iSavedLevel = ax_GetDebugLevel();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildFacePair(c.eKind);
        if (c.bForced) {
            ASSERT_EQ(0, ax_MarkEdgeAsSEdge(m_pShared));
        }
        ax_SetDebugLevelOnly(4);
        const Region z = Define(Face(0), 1, Shell());
        ax_SetDebugLevelOnly(iSavedLevel);
        ASSERT_EQ(0, z.iRc);
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_pShared, &pzCurve));
        int iColour = -1;
        ASSERT_EQ(0, ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_COLOR_ID, &iColour));
        // The colour id is stored as its colour: read back the colour of
        // the reason itself.
        int iWant = -2;
        ASSERT_EQ(0, ax_SetCurveDispAttr(pzCurve, AX_CURVE_DISP_COLOR_ID, c.iColour));
        ASSERT_EQ(0, ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_COLOR_ID, &iWant));
        EXPECT_EQ(iWant, iColour);
        for (int iOther : {AX_SFACE_EDGE_G2, AX_SFACE_EDGE_NOT_TANGENT, AX_SFACE_EDGE_FORCED_SEDGE}) {
            if (iOther == c.iColour)
                continue;
            int iOtherColour = -3;
            ASSERT_EQ(0, ax_SetCurveDispAttr(pzCurve, AX_CURVE_DISP_COLOR_ID, iOther));
            ASSERT_EQ(0, ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_COLOR_ID, &iOtherColour));
            EXPECT_NE(iOtherColour, iColour);
        }
    }
}
