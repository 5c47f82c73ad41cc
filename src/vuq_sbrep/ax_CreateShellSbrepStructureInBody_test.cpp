// The S-brep of whole bodies made by the kernel's constructors (boxes from
// three vectors, a slotted block extruded from its outline), judged by
// counts, closed SLoops and the uses of every SEdge; the same body in
// another element order; a shell whose copy-back fails while the other
// completes; the settings the construction changes for its duration; bodies
// with fillets (a rounded edge, a rim ring, root rings, a sphere corner,
// overlapping fillets) through the fillet recognition.
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"
#include "vuq_simplify/fillet_intersection/SlabFilletsTestSupport.h"
#include "vuq_simplify/fillet_intersection/ThreeFilletCornerTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/FilletRecognitionTestSupport.h"
#include "vuq_sbrep/ax_CheckSliverSFace.h"
#include "vuq_sbrep/ax_GetMaxAngleBetweenSFaces.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "nurbs/ac/ac_surface.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using sbreptest::AttributesOfKind;
using sbreptest::Take;

const int aeKind[] = {AX_SFACE, AX_SLOOP, AX_STEDGE, AX_SEDGE, AX_STVERTEX, AX_SVERTEX, AX_SGEOMETRY};

std::vector<AX_ELEMENT*> AllSbrep(AX_ELEMENT* pzBody)
{
    std::vector<AX_ELEMENT*> v;
    for (int eKind : aeKind)
        for (AX_ELEMENT* pzAttr : AttributesOfKind(pzBody, eKind))
            v.push_back(pzAttr);
    return v;
}

std::vector<AX_ELEMENT*> Faces(AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr));
    return Take(n, apz);
}

std::vector<AX_ELEMENT*> SLoops(AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &n, &apz));
    return Take(n, apz);
}

std::vector<AX_ELEMENT*> STEdges(AX_ELEMENT* pzSLoop)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
    return Take(n, apz);
}

std::vector<AX_ELEMENT*> Edges(AX_ELEMENT* pzSEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &n, &apz, nullptr, nullptr, nullptr));
    return Take(n, apz);
}

std::string Ids(std::vector<AX_ELEMENT*> v)
{
    std::vector<int32_t> vId;
    for (AX_ELEMENT* pz : v)
        vId.push_back(axtest::BrepIdOf(pz));
    std::sort(vId.begin(), vId.end());
    std::string str;
    for (int32_t iId : vId)
        str += std::to_string(iId) + ",";
    return str;
}

// The SLoops of an SFace by ids: each the cycle of its STEdges, told by
// fnEntry(SEdge, direction), from its smallest entry; the loops sorted.
std::string SLoopsByIds(AX_ELEMENT* pzSFace, const std::function<std::string(AX_ELEMENT*, int)>& fnEntry)
{
    std::vector<std::string> vLoop;
    for (AX_ELEMENT* pzSLoop : SLoops(pzSFace)) {
        std::vector<std::string> vEntry;
        for (AX_ELEMENT* pzSTEdge : STEdges(pzSLoop)) {
            AX_ELEMENT* pzSEdge = nullptr;
            int eDir = 0;
            EXPECT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
            EXPECT_EQ(0, ax_GetSTEdgeDirection(pzSTEdge, &eDir));
            vEntry.push_back(fnEntry(pzSEdge, eDir));
        }
        if (!vEntry.empty())
            std::rotate(vEntry.begin(), std::min_element(vEntry.begin(), vEntry.end()), vEntry.end());
        std::string strLoop;
        for (const std::string& s : vEntry)
            strLoop += s + " ";
        vLoop.push_back(strLoop);
    }
    std::sort(vLoop.begin(), vLoop.end());
    std::string str;
    for (const std::string& s : vLoop)
        str += " [" + s + "]";
    return str;
}

// The S-brep told by ids, sorted: each SFace as "SFace " + fnSFace and its
// SLoops by fnEntry(SEdge, direction); each SEdge as "SEdge " +
// fnSEdge(SEdge, start SVertex, end SVertex).
std::vector<std::string> DescribeSbrep(AX_ELEMENT* pzBody, const std::function<std::string(AX_ELEMENT*)>& fnSFace,
                                       const std::function<std::string(AX_ELEMENT*, int)>& fnEntry,
                                       const std::function<std::string(AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*)>& fnSEdge)
{
    std::vector<std::string> v;
    for (AX_ELEMENT* pzSFace : AttributesOfKind(pzBody, AX_SFACE))
        v.push_back("SFace " + fnSFace(pzSFace) + SLoopsByIds(pzSFace, fnEntry));
    for (AX_ELEMENT* pzSEdge : AttributesOfKind(pzBody, AX_SEDGE)) {
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        EXPECT_EQ(0, ax_GetSEdgeSVertex(pzSEdge, AX_CON_START, nullptr, &apzEnd[0]));
        EXPECT_EQ(0, ax_GetSEdgeSVertex(pzSEdge, AX_CON_END, nullptr, &apzEnd[1]));
        v.push_back("SEdge " + fnSEdge(pzSEdge, apzEnd[0], apzEnd[1]));
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The faces an SVertex stands on (a fillet corner), or none.
std::vector<AX_ELEMENT*> SVertexFaces(AX_ELEMENT* pzSVertex)
{
    int eType = -9;
    EXPECT_EQ(0, ax_GetSVertexGeometryType(pzSVertex, &eType));
    if (eType != AX_SGEOM_TYPE_FACE)
        return {};
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* aeDir = nullptr;
    EXPECT_EQ(0, ax_GetSVertexAllFace(pzSVertex, &n, &apz, &aeDir));
    Take(n, aeDir);
    return Take(n, apz);
}

int SEdgeType(AX_ELEMENT* pzSEdge)
{
    int eType = -9;
    EXPECT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
    return eType;
}

// The faces of a fillet SEdge, or none.
std::vector<AX_ELEMENT*> SEdgeFaces(AX_ELEMENT* pzSEdge)
{
    if (SEdgeType(pzSEdge) != AX_SEDGE_TYPE_FILLET)
        return {};
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* aeDir = nullptr;
    EXPECT_EQ(0, ax_GetSEdgeAllFace(pzSEdge, &n, &apz, &aeDir, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr));
    Take(n, aeDir);
    return Take(n, apz);
}

// Walks every SLoop of the body: counts the faces of each SFace and the
// STEdge directions of each SEdge, and notes SFaces without SLoops, empty
// SLoops and STEdge cycles whose consecutive ends do not share an SVertex.
void WalkSLoops(AX_ELEMENT* pzBody, std::map<AX_ELEMENT*, int>& mapFaceUse,
                std::map<AX_ELEMENT*, std::vector<int>>& mapSEdgeDir, std::string& strFault)
{
    for (AX_ELEMENT* pzSFace : AttributesOfKind(pzBody, AX_SFACE)) {
        for (AX_ELEMENT* pzFace : Faces(pzSFace))
            ++mapFaceUse[pzFace];
        const std::vector<AX_ELEMENT*> vSLoop = SLoops(pzSFace);
        if (vSLoop.empty())
            strFault += "an SFace without SLoop; ";
        for (AX_ELEMENT* pzSLoop : vSLoop) {
            const std::vector<AX_ELEMENT*> vSTEdge = STEdges(pzSLoop);
            if (vSTEdge.empty())
                strFault += "an empty SLoop; ";
            for (size_t i = 0; i < vSTEdge.size(); ++i) {
                AX_ELEMENT* pzSEdge = nullptr;
                int eDir = 0;
                EXPECT_EQ(0, ax_GetSTEdgeSEdge(vSTEdge[i], &pzSEdge));
                EXPECT_EQ(0, ax_GetSTEdgeDirection(vSTEdge[i], &eDir));
                mapSEdgeDir[pzSEdge].push_back(eDir);
                AX_ELEMENT *pzEnd = nullptr, *pzNextStart = nullptr, *pzStart = nullptr;
                EXPECT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge[i], &pzStart, &pzEnd));
                EXPECT_EQ(0, ax_GetSTEdgeSVertices(vSTEdge[(i + 1) % vSTEdge.size()], &pzNextStart, nullptr));
                if (pzEnd == nullptr || pzStart == nullptr)
                    strFault += "an STEdge end without SVertex; ";
                else if (pzEnd != pzNextStart)
                    strFault += "consecutive STEdges meet at different SVertices; ";
            }
        }
    }
}

// What the S-brep says about the B-rep, named by element ids only: per
// SFace its faces and each SLoop as the cycle of (edges of the SEdge,
// direction, SEdge type and convexity) from its smallest entry; per SEdge
// its type, convexity, edges and the vertices of its end SVertices.
std::vector<std::string> DescribeByIds(AX_ELEMENT* pzBody)
{
    auto fnSVertex = [](AX_ELEMENT* pzSVertex) {
        AX_ELEMENT* pzVertex = nullptr;
        if (pzSVertex != nullptr) {
            EXPECT_EQ(0, ax_GetSVertexVertex(pzSVertex, &pzVertex));
        }
        return pzVertex == nullptr ? std::string("-") : std::to_string(axtest::BrepIdOf(pzVertex));
    };
    auto fnSEdge = [](AX_ELEMENT* pzSEdge) {
        int eType = -9, eConvexity = -9;
        EXPECT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
        EXPECT_EQ(0, ax_GetSEdgeConvexityType(pzSEdge, &eConvexity));
        return "t" + std::to_string(eType) + "c" + std::to_string(eConvexity) + "e" + Ids(Edges(pzSEdge));
    };
    return DescribeSbrep(
        pzBody, [](AX_ELEMENT* pzSFace) { return Ids(Faces(pzSFace)); },
        [&](AX_ELEMENT* pzSEdge, int eDir) { return fnSEdge(pzSEdge) + (eDir == 1 ? "+" : "-"); },
        [&](AX_ELEMENT* pzSEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd) {
            return fnSEdge(pzSEdge) + " v" + fnSVertex(pzStart) + ">" + fnSVertex(pzEnd);
        });
}

// The S-brep closes over the faces: every face in exactly one SFace (or,
// where bFillets, one fillet SEdge or fillet-corner SVertex); every SLoop a
// cycle of STEdges whose consecutive ends share an SVertex; every SEdge
// used by one STEdge on each side (opposite directions), but, where
// bFillets, for a degenerate one made for an end arc, which only its face's
// SLoop runs along.
::testing::AssertionResult SbrepClosesOver(AX_ELEMENT* pzBody, const std::vector<AX_ELEMENT*>& vFace, bool bFillets)
{
    std::map<AX_ELEMENT*, int> mapFaceUse;
    std::map<AX_ELEMENT*, std::vector<int>> mapSEdgeDir;
    std::string strFault;
    WalkSLoops(pzBody, mapFaceUse, mapSEdgeDir, strFault);
    if (bFillets) {
        for (AX_ELEMENT* pzSEdge : AttributesOfKind(pzBody, AX_SEDGE))
            for (AX_ELEMENT* pzFace : SEdgeFaces(pzSEdge))
                ++mapFaceUse[pzFace];
        for (AX_ELEMENT* pzSVertex : AttributesOfKind(pzBody, AX_SVERTEX))
            for (AX_ELEMENT* pzFace : SVertexFaces(pzSVertex))
                ++mapFaceUse[pzFace];
    }
    for (AX_ELEMENT* pzFace : vFace)
        if (mapFaceUse[pzFace] != 1)
            strFault += "face " + std::to_string(axtest::BrepIdOf(pzFace)) + " in " +
                        std::to_string(mapFaceUse[pzFace]) + " S-elements; ";
    if (mapFaceUse.size() != vFace.size())
        strFault += "S-elements on faces of elsewhere; ";
    for (AX_ELEMENT* pzSEdge : AttributesOfKind(pzBody, AX_SEDGE)) {
        std::vector<int> vDir = mapSEdgeDir[pzSEdge];
        std::sort(vDir.begin(), vDir.end());
        const bool bEndArc = bFillets && SEdgeType(pzSEdge) == AX_SEDGE_TYPE_DEGENERATE;
        if (bEndArc ? vDir.size() != 1 : vDir != std::vector<int>{-1, 1})
            strFault += "an SEdge of type " + std::to_string(SEdgeType(pzSEdge)) + " with " +
                        std::to_string(vDir.size()) + " STEdges; ";
    }
    if (strFault.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << strFault;
}

::testing::AssertionResult SbrepIsClosed(AX_ELEMENT* pzBody, const std::vector<AX_ELEMENT*>& vFace)
{
    return SbrepClosesOver(pzBody, vFace, false);
}

::testing::AssertionResult FilletedSbrepIsClosed(AX_ELEMENT* pzBody, const std::vector<AX_ELEMENT*>& vFace)
{
    return SbrepClosesOver(pzBody, vFace, true);
}

class SbrepConstructionTest : public sbreptest::SbrepFixture {
protected:
    void SetUp() override
    {
        SbrepFixture::SetUp();
        m_dRadiusBefore = sp_GetSbrepFilletRadius();
    }
    void TearDown() override
    {
        sp_SetSbrepFilletRadius(m_dRadiusBefore);
        SbrepFixture::TearDown();
    }

    // A new current body; its id above those made before.
    _AX_BODY* NewBody()
    {
        m_pzBody = AddBody(++m_iBodyId);
        return static_cast<_AX_BODY*>(m_pzBody);
    }
    // The axis-aligned box with its lowest corner at o and the edge lengths
    // d, made from three vectors by the kernel in a new volume and shell.
    AX_ELEMENT* AddCuboid(_AX_BODY* pzBody, const std::array<double, 3>& o, const std::array<double, 3>& d)
    {
        axtest::BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pzVolume = zBuilder.AddVolume();
        const double u[3] = {d[0], 0, 0}, v[3] = {0, d[1], 0}, n[3] = {0, 0, d[2]};
        AX_ELEMENT* pzShell = nullptr;
        EXPECT_EQ(0, ax_CreateCuboidInVolume(pzVolume, o.data(), u, v, n, &pzShell));
        return pzShell;
    }
    // The outline in z = 0 (counter-clockwise seen from +z, with clockwise
    // holes) extruded by h along +z, in a new volume and shell.
    AX_ELEMENT* AddPrism(_AX_BODY* pzBody, const std::vector<axtest::BrepPoint3>& vOuter, double h,
                         const std::vector<std::vector<axtest::BrepPoint3>>& vvHole = {})
    {
        axtest::BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pzShell = zBuilder.AddShell(zBuilder.AddVolume());
        auto fnPolygon = [&](const std::vector<axtest::BrepPoint3>& vCorner) {
            std::vector<AX_ELEMENT*> vVertex;
            for (const axtest::BrepPoint3& p : vCorner)
                vVertex.push_back(zBuilder.AddVertex(p));
            std::vector<axtest::BrepEdgeUse> vUse;
            for (size_t i = 0; i < vVertex.size(); ++i)
                vUse.push_back({zBuilder.AddLineEdge(vVertex[i], vVertex[(i + 1) % vVertex.size()]), 1});
            return vUse;
        };
        AX_ELEMENT* pzFace = zBuilder.AddPlanarFace(pzShell, fnPolygon(vOuter));
        for (const std::vector<axtest::BrepPoint3>& vHole : vvHole)
            zBuilder.AddLoop(pzFace, fnPolygon(vHole), 1);
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        EXPECT_EQ(0, ac_SetNbfType(pzSurface, NF_TYPE_PLANE));
        AX_ELEMENT* pzSolid = nullptr;
        EXPECT_EQ(0, ax_ExtrudePlanarFaceToSolid(pzFace, h, 0.0, &pzSolid, nullptr));
        EXPECT_EQ(pzShell, pzSolid);
        return pzShell;
    }
    static int Build(AX_ELEMENT* pzBody)
    {
        QrvErrorLogScope zLog;
        return ax_CreateShellSbrepStructureInBody2(pzBody, 0.2, 10.0, 20.0, 0, 0);
    }
    static std::vector<AX_ELEMENT*> ModelBodies()
    {
        return axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY);
    }
    static std::vector<AX_ELEMENT*> BodyFaces(AX_ELEMENT* pzBody)
    {
        return axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE);
    }
    static std::map<int, int> Convexities(AX_ELEMENT* pzBody)
    {
        std::map<int, int> map;
        for (AX_ELEMENT* pzSEdge : AttributesOfKind(pzBody, AX_SEDGE)) {
            int e = -9;
            EXPECT_EQ(0, ax_GetSEdgeConvexityType(pzSEdge, &e));
            ++map[e];
        }
        return map;
    }

    int m_iBodyId = 1;
    double m_dRadiusBefore = 0.0;
};

TEST_F(SbrepConstructionTest, BoxGivesSixSFacesTwelveSharpSEdgesAndEightSVertices)
{
    _AX_BODY* pzBody = NewBody();
    AX_ELEMENT* pzShell = AddCuboid(pzBody, {0, 0, 0}, {2, 3, 4});
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    ASSERT_EQ(6u, axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE).size());
    const size_t nBodyBefore = ModelBodies().size();
    ASSERT_EQ(0, Build(m_pzBody));
    // The work body is gone again.
    EXPECT_EQ(nBodyBefore, ModelBodies().size());

    EXPECT_EQ(6u, AttributesOfKind(m_pzBody, AX_SFACE).size());
    EXPECT_EQ(6u, AttributesOfKind(m_pzBody, AX_SLOOP).size());
    EXPECT_EQ(24u, AttributesOfKind(m_pzBody, AX_STEDGE).size());
    EXPECT_EQ(8u, AttributesOfKind(m_pzBody, AX_SVERTEX).size());
    const std::vector<AX_ELEMENT*> vSEdge = AttributesOfKind(m_pzBody, AX_SEDGE);
    ASSERT_EQ(12u, vSEdge.size());
    std::set<AX_ELEMENT*> setEdge;
    for (AX_ELEMENT* pzSEdge : vSEdge) {
        int eType = -9;
        EXPECT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
        EXPECT_EQ(AX_SEDGE_TYPE_SHARP, eType);
        const std::vector<AX_ELEMENT*> vEdge = Edges(pzSEdge);
        EXPECT_EQ(1u, vEdge.size());
        setEdge.insert(vEdge.begin(), vEdge.end());
    }
    const std::vector<AX_ELEMENT*> vBodyEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE);
    EXPECT_EQ(std::set<AX_ELEMENT*>(vBodyEdge.begin(), vBodyEdge.end()), setEdge);
    // Every box edge bends outward.
    EXPECT_EQ((std::map<int, int>{{AX_SEDGE_CONVEXITY_CONVEX, 12}}), Convexities(m_pzBody));
    EXPECT_TRUE(SbrepIsClosed(m_pzBody, BodyFaces(m_pzBody)));
}

// A block of 3 x 2 with a slot of 1 x 1 down its top, 4 long: ten faces,
// 24 edges, 16 vertices; the two edges along the slot's floor bend inward.
TEST_F(SbrepConstructionTest, SlottedBlockGivesClosedSLoopsWithTwoConcaveSEdges)
{
    _AX_BODY* pzBody = NewBody();
    AddPrism(pzBody, {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 4.0);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    ASSERT_EQ(10u, BodyFaces(m_pzBody).size());
    ASSERT_EQ(0, Build(m_pzBody));

    EXPECT_EQ(10u, AttributesOfKind(m_pzBody, AX_SFACE).size());
    EXPECT_EQ(24u, AttributesOfKind(m_pzBody, AX_SEDGE).size());
    EXPECT_EQ(16u, AttributesOfKind(m_pzBody, AX_SVERTEX).size());
    EXPECT_TRUE(SbrepIsClosed(m_pzBody, BodyFaces(m_pzBody)));
    EXPECT_EQ((std::map<int, int>{{AX_SEDGE_CONVEXITY_CONVEX, 22}, {AX_SEDGE_CONVEXITY_CONCAVE, 2}}),
              Convexities(m_pzBody));
}

// A plate with two square holes: the caps hold one outer and two inner
// SLoops each.
TEST_F(SbrepConstructionTest, HolesGiveInnerSLoopsOfTheirCaps)
{
    _AX_BODY* pzBody = NewBody();
    AddPrism(pzBody, {{0, 0, 0}, {6, 0, 0}, {6, 3, 0}, {0, 3, 0}}, 1.0,
             {{{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}}, {{4, 1, 0}, {4, 2, 0}, {5, 2, 0}, {5, 1, 0}}});
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    ASSERT_EQ(0, Build(m_pzBody));
    EXPECT_EQ(14u, AttributesOfKind(m_pzBody, AX_SFACE).size());
    EXPECT_EQ(18u, AttributesOfKind(m_pzBody, AX_SLOOP).size());
    EXPECT_EQ(36u, AttributesOfKind(m_pzBody, AX_SEDGE).size());
    EXPECT_TRUE(SbrepIsClosed(m_pzBody, BodyFaces(m_pzBody)));
    // The hole walls meet the caps convexly and each other concavely.
    EXPECT_EQ((std::map<int, int>{{AX_SEDGE_CONVEXITY_CONVEX, 28}, {AX_SEDGE_CONVEXITY_CONCAVE, 8}}),
              Convexities(m_pzBody));
}

// The faces, edges and vertices listed in reverse and every loop started
// elsewhere change nothing that the S-brep says about the elements.
TEST_F(SbrepConstructionTest, AnotherElementOrderGivesTheSameSbrepByIds)
{
    const std::vector<axtest::BrepPoint3> vOutline = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0},
                                                      {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    std::vector<std::string> avDescription[2];
    for (int iOrder = 0; iOrder < 2; ++iOrder) {
        SCOPED_TRACE(iOrder);
        _AX_BODY* pzBody = NewBody();
        AX_ELEMENT* pzShell = AddPrism(pzBody, vOutline, 4.0);
        if (iOrder == 1) {
            auto fnReverse = [](AX_ELEMENT* pzParent, int iList) {
                std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pzParent, iList);
                for (size_t i = 0; i + 1 < v.size() - i; ++i)
                    ASSERT_EQ(0, ax_Swap(v[i], v[v.size() - 1 - i], iList));
                const std::vector<AX_ELEMENT*> vAfter = axtest::BrepListOf(pzParent, iList);
                ASSERT_TRUE(std::equal(v.rbegin(), v.rend(), vAfter.begin()));
            };
            fnReverse(pzShell, AX_LIST_SHELL_TFACE);
            fnReverse(m_pzBody, AX_LIST_BODY_FACE);
            fnReverse(m_pzBody, AX_LIST_BODY_EDGE);
            fnReverse(m_pzBody, AX_LIST_BODY_VERTEX);
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP)) {
                const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
                ASSERT_EQ(0, ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC, vUvc[vUvc.size() / 2]));
            }
            ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
        }
        ASSERT_EQ(0, Build(m_pzBody));
        avDescription[iOrder] = DescribeByIds(m_pzBody);
        EXPECT_TRUE(SbrepIsClosed(m_pzBody, BodyFaces(m_pzBody)));
    }
    EXPECT_EQ(34u, avDescription[0].size());
    EXPECT_EQ(avDescription[0], avDescription[1]);
}

// Two boxes in one body; the attribute ids run out while the second
// shell's S-brep is copied back: that shell keeps nothing, the first keeps
// its whole S-brep and the call still answers 0.
TEST_F(SbrepConstructionTest, AShellWhoseCopyBackFailsKeepsNothingWhileTheOtherCompletes)
{
    _AX_BODY* pzBody = NewBody();
    AX_ELEMENT* apzShell[2] = {AddCuboid(pzBody, {0, 0, 0}, {1, 1, 1}), AddCuboid(pzBody, {3, 0, 0}, {1, 1, 1})};
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    // How many attributes the S-brep of one box takes.
    ASSERT_EQ(0, Build(m_pzBody));
    const size_t nPerShell = AllSbrep(m_pzBody).size() / 2;
    ASSERT_EQ(2 * nPerShell, AllSbrep(m_pzBody).size());
    const std::vector<std::string> vWhole = DescribeByIds(m_pzBody);
    ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 0));

    // Room for one shell and a half above the largest id.
    AX_ELEMENT* pzLast = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(std::numeric_limits<int32_t>::max() - static_cast<int>(nPerShell * 3 / 2), 23,
                                    m_pzBody, &pzLast));
    const size_t nAttrBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size();
    {
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody2(m_pzBody, 0.2, 10.0, 20.0, 0, 0));
        EXPECT_TRUE(zPrinted.Has("st_CreateShellSbrepStructure")) << zPrinted.All();
    }
    EXPECT_EQ(nPerShell, AllSbrep(m_pzBody).size());
    EXPECT_EQ(nAttrBefore + nPerShell, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
    const std::vector<AX_ELEMENT*> vFirst = axtest::BrepFacesOfShell(apzShell[0]);
    EXPECT_TRUE(SbrepIsClosed(m_pzBody, vFirst));
    for (AX_ELEMENT* pzFace : axtest::BrepFacesOfShell(apzShell[1])) {
        AX_ELEMENT* pzSFace = reinterpret_cast<AX_ELEMENT*>(1);
        EXPECT_EQ(-1, ax_GetFaceSFace(pzFace, &pzSFace));
        EXPECT_EQ(nullptr, pzSFace);
    }
    // What the first shell got is what it gets when both complete.
    std::vector<std::string> vFirstOnly;
    const std::vector<std::string> vNow = DescribeByIds(m_pzBody);
    for (const std::string& s : vWhole)
        if (std::find(vNow.begin(), vNow.end(), s) != vNow.end())
            vFirstOnly.push_back(s);
    EXPECT_EQ(vNow, vFirstOnly);
    EXPECT_EQ(vWhole.size() / 2, vNow.size());
}

// A new construction replaces the old S-brep; clearing leaves no attribute
// of the seven kinds, also none that no SFace reaches.
TEST_F(SbrepConstructionTest, RebuildReplacesAndClearingLeavesNoSbrepAttribute)
{
    _AX_BODY* pzBody = NewBody();
    AddCuboid(pzBody, {0, 0, 0}, {1, 2, 3});
    ASSERT_EQ(0, Build(m_pzBody));
    const std::vector<std::string> vFirst = DescribeByIds(m_pzBody);
    const size_t nFirst = AllSbrep(m_pzBody).size();
    AX_ELEMENT* pzStray = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySVertex(m_pzBody, &pzStray));
    ASSERT_EQ(0, Build(m_pzBody));
    EXPECT_EQ(nFirst, AllSbrep(m_pzBody).size());
    EXPECT_EQ(vFirst, DescribeByIds(m_pzBody));
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzStray));
    ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 0));
    EXPECT_TRUE(AllSbrep(m_pzBody).empty());
}

// The S-brep fillet radius is the one given during the call and the old one
// afterwards; the other fillet settings are as before. With the fillet
// recognition and the optimisation asked for, a box of planes has no fillets
// and gets its S-brep all the same; a call that fails reports it and keeps
// no S-brep.
TEST_F(SbrepConstructionTest, FilletServicesRunAndSettingsComeBack)
{
    _AX_BODY* pzBody = NewBody();
    AddCuboid(pzBody, {0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(0, sp_SetSbrepFilletRadius(7.5));
    ASSERT_EQ(0, sp_SetFilletCheckMode(2));
    ASSERT_EQ(0, sp_SetFilletConsistencyTolerance(0.25));
    ASSERT_EQ(0, sp_SetFilletCornerRecheck(1));
    ASSERT_EQ(0, sp_SetFilletRecheck(0));
    struct Case {
        const char* acName;
        int fFilletCheck;
        int eOptimize;
    };
    const Case azCase[] = {
        {"fillet check", 1, 0},
        {"optimised once", 0, 2},
        {"optimised per shell", 0, 1},
        {"both", 1, 2},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        ASSERT_EQ(0, Build(m_pzBody));
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody2(m_pzBody, 0.2, 3.0, 20.0, z.fFilletCheck, z.eOptimize));
        EXPECT_FALSE(AllSbrep(m_pzBody).empty());
        EXPECT_EQ(7.5, sp_GetSbrepFilletRadius());
        EXPECT_EQ(2, sp_GetFilletCheckMode());
        EXPECT_EQ(0.25, sp_GetFilletConsistencyTolerance());
        EXPECT_EQ(1, sp_GetFilletCornerRecheck());
        EXPECT_EQ(0, sp_GetFilletRecheck());
    }
    // The plain form asks for both.
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody(m_pzBody, 0.2, 3.0, 20.0));
    EXPECT_EQ(7.5, sp_GetSbrepFilletRadius());
    EXPECT_EQ(99, ax_CreateShellSbrepStructureInBody2(nullptr, 0.2, 3.0, 20.0, 0, 0));
    EXPECT_EQ(7.5, sp_GetSbrepFilletRadius());
    sp_SetFilletCheckMode(0);
    sp_SetFilletConsistencyTolerance(0.0);
    sp_SetFilletCornerRecheck(0);
}

// Faces marked as fillets (one face; a ring of four around the box; two
// that meet) become fillet SEdges only once the fillet recognition gives
// their attributes the side parts; until then the creator refuses, and a
// shell with a face in no S-element fails and keeps nothing, reported,
// while a plain shell of the same body completes.
TEST_F(SbrepConstructionTest, ShellsWhoseFilletFacesCannotBecomeSEdgesFailAndKeepNothing)
{
    struct Case {
        const char* acName;
        std::vector<size_t> viFillet;  // faces of the cuboid marked as fillets
    };
    const Case azCase[] = {
        {"filleted box", {2}},
        {"fillet ring", {2, 3, 4, 5}},
        {"overlapping fillets", {2, 3}},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewBody();
        AX_ELEMENT* pzPlain = AddCuboid(pzBody, {0, 0, 0}, {1, 1, 1});
        AX_ELEMENT* pzFilleted = AddCuboid(pzBody, {3, 0, 0}, {1, 1, 1});
        const std::vector<AX_ELEMENT*> vFace = axtest::BrepFacesOfShell(pzFilleted);
        ASSERT_EQ(6u, vFace.size());
        for (size_t i : z.viFillet) {
            AX_ELEMENT* pzFace = vFace[i];
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, ax_CreateAttributeWithRelElm(SP_ATTR_TYPE_FILLET_FACE, 1, &pzFace, &pzAttr));
        }
        const size_t nAttrBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size();
        {
            QrvErrorLogScope zLog;
            QrvPrintedErrors zPrinted;
            EXPECT_EQ(99, st_CreateShellSbrepStructure(pzFilleted, st_SbrepShellParam{0.2, 10.0, 20.0, 0}));
            EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "a face lies in no SFace and no SEdge") ||
                        zPrinted.Has("a face lies in no SFace and no SEdge"))
                << zPrinted.All();
        }
        EXPECT_EQ(nAttrBefore, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
        {
            QrvErrorLogScope zLog;
            QrvPrintedErrors zPrinted;
            EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody2(m_pzBody, 0.2, 10.0, 20.0, 0, 0));
            EXPECT_TRUE(zPrinted.Has("st_CreateShellSbrepStructure")) << zPrinted.All();
        }
        EXPECT_TRUE(SbrepIsClosed(m_pzBody, axtest::BrepFacesOfShell(pzPlain)));
        EXPECT_EQ(6u, AttributesOfKind(m_pzBody, AX_SFACE).size());
        EXPECT_EQ(nAttrBefore + AllSbrep(m_pzBody).size(), axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
    }
}

// The polls of the user interrupt: counted, and answered "stop" at one.
struct InterruptPoll {
    int nPoll = 0;
    int iStopAt = -1;
};
InterruptPoll& Poll()
{
    static InterruptPoll s_z;
    return s_z;
}
int CountPoll()
{
    return ++Poll().nPoll == Poll().iStopAt ? 1 : 0;
}

// An interruption at the first poll, one halfway or the last answers 99
// and leaves the body without S-brep, the work body removed and the
// settings as they were.
TEST_F(SbrepConstructionTest, AnInterruptionLeavesNoSbrep)
{
    _AX_BODY* pzBody = NewBody();
    AddPrism(pzBody, {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 4.0);
    const AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback(CountPoll);
    Poll() = InterruptPoll();
    ASSERT_EQ(0, Build(m_pzBody));
    const int nPoll = Poll().nPoll;
    ASSERT_GT(nPoll, 16);
    const size_t nBodyBefore = ModelBodies().size();
    const size_t nAttrBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size() - AllSbrep(m_pzBody).size();
    for (int iStopAt : {1, nPoll / 2, nPoll}) {
        SCOPED_TRACE(iStopAt);
        Poll() = InterruptPoll();
        Poll().iStopAt = iStopAt;
        ax_SetInterruptStatus(0);
        ASSERT_EQ(0, sp_SetSbrepFilletRadius(4.5));
        EXPECT_EQ(99, Build(m_pzBody));
        ax_SetInterruptStatus(0);
        EXPECT_TRUE(AllSbrep(m_pzBody).empty());
        EXPECT_EQ(nAttrBefore, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
        EXPECT_EQ(nBodyBefore, ModelBodies().size());
        EXPECT_EQ(4.5, sp_GetSbrepFilletRadius());
    }
    ax_SetInterruptCallback(pfOld);
    ax_SetInterruptStatus(0);
    Poll() = InterruptPoll();
    ASSERT_EQ(0, Build(m_pzBody));
    EXPECT_TRUE(SbrepIsClosed(m_pzBody, BodyFaces(m_pzBody)));
}

// Two constructions started at once on two bodies take turns: each body
// gets its whole S-brep and the fillet radius is the old one afterwards.
TEST_F(SbrepConstructionTest, ThreadsTakeTurnsAndEachBodyGetsItsSbrep)
{
    AX_ELEMENT* apzBody[2] = {nullptr, nullptr};
    for (AX_ELEMENT*& pzBody : apzBody) {
        AddCuboid(NewBody(), {0, 0, 0}, {1, 2, 3});
        pzBody = m_pzBody;
    }
    ASSERT_EQ(0, sp_SetSbrepFilletRadius(6.0));
    int aiRc[2] = {-1, -1};
    std::vector<std::thread> vzThread;
    for (int i = 0; i < 2; ++i)
        vzThread.emplace_back([&, i] {
            aiRc[i] = ax_CreateShellSbrepStructureInBody2(apzBody[i], 0.2, 2.0 + i, 20.0, 0, 0);
        });
    for (std::thread& z : vzThread)
        z.join();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(0, aiRc[i]);
        EXPECT_EQ(6u, AttributesOfKind(apzBody[i], AX_SFACE).size());
        EXPECT_EQ(12u, AttributesOfKind(apzBody[i], AX_SEDGE).size());
        EXPECT_TRUE(SbrepIsClosed(apzBody[i], BodyFaces(apzBody[i])));
    }
    EXPECT_EQ(6.0, sp_GetSbrepFilletRadius());
}

// A shell without faces gives nothing and is no failure.
TEST_F(SbrepConstructionTest, AShellWithoutFacesGivesNothing)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pzEmpty = zBuilder.AddShell(zBuilder.AddVolume());
    ASSERT_NE(nullptr, pzEmpty);
    AddCuboid(pzBody, {0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(0, Build(m_pzBody));
    EXPECT_EQ(6u, AttributesOfKind(m_pzBody, AX_SFACE).size());
    EXPECT_EQ(0, st_CreateShellSbrepStructure(pzEmpty, st_SbrepShellParam{0.2, 10.0, 20.0, 0}));
    EXPECT_EQ(6u, AttributesOfKind(m_pzBody, AX_SFACE).size());
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CreateShellSbrepStructure(nullptr, st_SbrepShellParam{}));
    EXPECT_TRUE(QrvErrorLogScope::Raised("0 != pzShell"));
}

} // namespace

namespace {

// The box [0, 2] x [0, 1] x [0, 1] whose top back edge is rounded by a
// fillet of radius 0.25, built by the B-rep factory: with the fillet check
// the recognition gives the rounded face its attributes and it becomes one
// fillet SEdge between the top and the back, each of its ends joined to the
// corner SVertex there by a degenerate SEdge; the box keeps six SFaces,
// eleven sharp SEdges and eight SVertices.
class FilletedSbrepTest : public SbrepConstructionTest {};

TEST_F(FilletedSbrepTest, RoundedEdgeBecomesAFilletSEdge)
{
    _AX_BODY* pzBody = NewBody();
    AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(pzBody).Build(0.25);
    ASSERT_NE(nullptr, pzFillet);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(m_pzBody, 0.01, 1.0, 20.0, 1, 0));
    std::map<int, int> mType;
    AX_ELEMENT* pzFilletSEdge = nullptr;
    for (AX_ELEMENT* pzSEdge : AttributesOfKind(m_pzBody, AX_SEDGE)) {
        int eType = -9;
        EXPECT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
        ++mType[eType];
        if (eType == AX_SEDGE_TYPE_FILLET)
            pzFilletSEdge = pzSEdge;
    }
    EXPECT_EQ(6u, AttributesOfKind(m_pzBody, AX_SFACE).size());
    EXPECT_EQ(8u, AttributesOfKind(m_pzBody, AX_SVERTEX).size());
    EXPECT_EQ((std::map<int, int>{{AX_SEDGE_TYPE_SHARP, 11}, {AX_SEDGE_TYPE_FILLET, 1}, {AX_SEDGE_TYPE_DEGENERATE, 2}}),
              mType);
    ASSERT_NE(nullptr, pzFilletSEdge);
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    int* aeDir = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeAllFace(pzFilletSEdge, &nFace, &apzFace, &aeDir, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr));
    const std::vector<AX_ELEMENT*> vpzFace = Take(nFace, apzFace);
    Take(nFace, aeDir);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFillet}, vpzFace);
    // Its radius and its quarter turn, both convex.
    EXPECT_NEAR(0.25, ax_GetSEdgeFilletRadiusWithConvexity(pzFilletSEdge), 1e-6);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    double dAngle = 0.0;
    ASSERT_EQ(0, ax_GetMaxAngleBetweenSFaces(adTol, pzFilletSEdge, &dAngle));
    EXPECT_NEAR(M_PI / 2, dAngle, 1e-6);
}

} // namespace

namespace {

// An S-element's B-rep by ids: vertex, edges or faces, by its SGeometry.
std::string GeometryByIds(AX_ELEMENT* pzSGeometry)
{
    if (pzSGeometry == nullptr)
        return "none";
    int eType = -9;
    EXPECT_EQ(0, ax_GetSGeometryType(pzSGeometry, &eType));
    std::string str = "g" + std::to_string(eType);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* aeDir = nullptr;
    if (eType == AX_SGEOM_TYPE_VERTEX) {
        AX_ELEMENT* pzVertex = nullptr;
        EXPECT_EQ(0, ax_GetSGeometryVertex(pzSGeometry, &pzVertex));
        return str + "v" + std::to_string(axtest::BrepIdOf(pzVertex));
    }
    if (eType == AX_SGEOM_TYPE_EDGE) {
        EXPECT_EQ(0, ax_GetSGeometryAllEdge(pzSGeometry, &n, &apz, &aeDir, nullptr, nullptr));
        Take(n, aeDir);
        return str + "e" + Ids(Take(n, apz));
    }
    if (eType == AX_SGEOM_TYPE_FACE) {
        EXPECT_EQ(0, ax_GetSGeometryAllFace(pzSGeometry, &n, &apz, &aeDir));
        Take(n, aeDir);
        return str + "f" + Ids(Take(n, apz));
    }
    return str;
}

// What the S-brep of a filleted body says, by element ids only: per SFace
// its geometry and each SLoop as the cycle of (SEdge type, geometry,
// direction) from its smallest entry; per SEdge its type, convexity,
// geometry and the geometry of its end SVertices.
std::vector<std::string> DescribeFilletedByIds(AX_ELEMENT* pzBody)
{
    auto fnSVertex = [](AX_ELEMENT* pzSVertex) {
        if (pzSVertex == nullptr)
            return std::string("-");
        AX_ELEMENT* pzSGeometry = nullptr;
        EXPECT_EQ(0, ax_GetSVertexSGeometry(pzSVertex, &pzSGeometry));
        return GeometryByIds(pzSGeometry);
    };
    auto fnSEdge = [](AX_ELEMENT* pzSEdge) {
        int eConvexity = -9;
        EXPECT_EQ(0, ax_GetSEdgeConvexityType(pzSEdge, &eConvexity));
        AX_ELEMENT* pzSGeometry = nullptr;
        EXPECT_EQ(0, ax_GetSEdgeSGeometry(pzSEdge, &pzSGeometry));
        return "t" + std::to_string(SEdgeType(pzSEdge)) + "c" + std::to_string(eConvexity) +
               GeometryByIds(pzSGeometry);
    };
    return DescribeSbrep(
        pzBody,
        [](AX_ELEMENT* pzSFace) {
            AX_ELEMENT* pzSGeometry = nullptr;
            EXPECT_EQ(0, ax_GetSFaceSGeometry(pzSFace, &pzSGeometry));
            return GeometryByIds(pzSGeometry);
        },
        [&](AX_ELEMENT* pzSEdge, int eDir) { return fnSEdge(pzSEdge) + "d" + std::to_string(eDir); },
        [&](AX_ELEMENT* pzSEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd) {
            return fnSEdge(pzSEdge) + " " + fnSVertex(pzStart) + ">" + fnSVertex(pzEnd);
        });
}

class FilletBodiesSbrepTest : public SbrepConstructionTest {
protected:
    std::map<int, int> SEdgeTypes()
    {
        std::map<int, int> m;
        for (AX_ELEMENT* pzSEdge : AttributesOfKind(m_pzBody, AX_SEDGE))
            ++m[SEdgeType(pzSEdge)];
        return m;
    }
    // How many SVertices stand on vertices, edges and faces.
    std::map<int, int> SVertexGeometries()
    {
        std::map<int, int> m;
        for (AX_ELEMENT* pzSVertex : AttributesOfKind(m_pzBody, AX_SVERTEX)) {
            int eType = -9;
            EXPECT_EQ(0, ax_GetSVertexGeometryType(pzSVertex, &eType));
            ++m[eType];
        }
        return m;
    }
    // Fillet recognition first, then the S-brep.
    static int BuildWithFilletCheck(AX_ELEMENT* pzBody)
    {
        QrvErrorLogScope zLog;
        return ax_CreateShellSbrepStructureInBody2(pzBody, 0.01, 1.0, 20.0, 1, 0);
    }
    // Every list of the body and its shells in reverse, every loop started
    // halfway round.
    void Reorder()
    {
        auto fnReverse = [](AX_ELEMENT* pzParent, int iList) {
            std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pzParent, iList);
            for (size_t i = 0; i + 1 < v.size() - i; ++i)
                ASSERT_EQ(0, ax_Swap(v[i], v[v.size() - 1 - i], iList));
        };
        for (AX_ELEMENT* pzShell : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL))
            fnReverse(pzShell, AX_LIST_SHELL_TFACE);
        fnReverse(m_pzBody, AX_LIST_BODY_FACE);
        fnReverse(m_pzBody, AX_LIST_BODY_EDGE);
        fnReverse(m_pzBody, AX_LIST_BODY_VERTEX);
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP)) {
            const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
            ASSERT_EQ(0, ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC, vUvc[vUvc.size() / 2]));
        }
    }
};

// Filleted bodies made by the B-rep factory, with the fillet recognition
// on: the SFaces, SLoops, SEdges by type, SVertices by what they stand on
// and the fillet radii (negative where concave), counted by hand:
// - rim ring: a cylinder boss whose top rim is rounded by a torus ring.
//   Cylinder, top and bottom are SFaces; the ring is one fillet SEdge
//   between the cylinder and the top, closed on an SVertex on its seam;
//   the bottom circle is a sharp SEdge closed on the SVertex of its vertex.
// - boss plate: two bosses on a plate, their roots rounded by concave
//   rings. Per boss the wall and the top are SFaces and the top circle a
//   sharp SEdge closed on its vertex, the ring a fillet SEdge closed on its
//   seam; the plate's top has the two rings as inner SLoops; the plate
//   itself: 6 SFaces, 12 sharp SEdges, 8 SVertices.
// - sphere corner: three fillets at one box corner meeting in a sphere
//   octant. The six planes are SFaces; 9 sharp SEdges; the octant is one
//   fillet-corner SVertex where the three fillet SEdges meet; each fillet's
//   far end is an SVertex on its end arc, which the end face's SLoop runs
//   along as a degenerate SEdge; 4 corners of the box remain as vertices.
// - overlapping fillets: the slab whose two edges at y = 1 are rounded by
//   fillets sharing a line. The five planes are SFaces; between the two
//   fillet SEdges a degenerate SFace closed by two bridging SEdges; 8 sharp
//   SEdges; 4 end arcs as degenerate SEdges; 4 front corners and 4 fillet
//   ends as SVertices.
struct FilletBodyCase {
    const char* acName;
    std::function<bool(_AX_BODY*)> fnBuild;
    size_t nSFace, nSLoop;
    std::map<int, int> mapSEdgeType;
    std::map<int, int> mapSVertexGeometry;
    std::vector<double> vFilletRadius;  // signed by convexity, ascending
};

const FilletBodyCase azFilletBody[] = {
    {"rim ring",
     [](_AX_BODY* pz) { return fillettest::RimRingBuilder(pz).Build(1.0, 0.25, 1.0) != nullptr; },
     3,
     4,
     {{AX_SEDGE_TYPE_SHARP, 1}, {AX_SEDGE_TYPE_FILLET, 1}},
     {{AX_SGEOM_TYPE_VERTEX, 1}, {AX_SGEOM_TYPE_EDGE, 1}},
     {0.25}},
    {"boss plate",
     [](_AX_BODY* pz) { return bossplate::BossPlateBuilder(pz).Build(2, nullptr); },
     10,
     14,
     {{AX_SEDGE_TYPE_SHARP, 14}, {AX_SEDGE_TYPE_FILLET, 2}},
     {{AX_SGEOM_TYPE_VERTEX, 10}, {AX_SGEOM_TYPE_EDGE, 2}},
     {-0.2, -0.2}},
    {"sphere corner",
     [](_AX_BODY* pz) { return fic3::ThreeFilletCornerBuilder(pz).Build(2.0, 1.5, 1.0, 0.25).pCorner != nullptr; },
     6,
     6,
     {{AX_SEDGE_TYPE_SHARP, 9}, {AX_SEDGE_TYPE_FILLET, 3}, {AX_SEDGE_TYPE_DEGENERATE, 3}},
     {{AX_SGEOM_TYPE_VERTEX, 4}, {AX_SGEOM_TYPE_EDGE, 3}, {AX_SGEOM_TYPE_FACE, 1}},
     {0.25, 0.25, 0.25}},
    {"overlapping fillets",
     [](_AX_BODY* pz) { return slabfillet::SlabFilletsBuilder(pz).Build(0.25).first != nullptr; },
     6,
     6,
     {{AX_SEDGE_TYPE_NONE, 2}, {AX_SEDGE_TYPE_SHARP, 8}, {AX_SEDGE_TYPE_FILLET, 2}, {AX_SEDGE_TYPE_DEGENERATE, 4}},
     {{AX_SGEOM_TYPE_VERTEX, 4}, {AX_SGEOM_TYPE_EDGE, 4}},
     {0.25, 0.25}},
};

TEST_F(FilletBodiesSbrepTest, FilletedBodiesGetClosedSbreps)
{
    for (const FilletBodyCase& z : azFilletBody) {
        SCOPED_TRACE(z.acName);
        ASSERT_TRUE(z.fnBuild(NewBody()));
        ASSERT_TRUE(axtest::CheckClosedShell(static_cast<_AX_BODY*>(m_pzBody)));
        ASSERT_EQ(0, BuildWithFilletCheck(m_pzBody));
        EXPECT_EQ(z.nSFace, AttributesOfKind(m_pzBody, AX_SFACE).size());
        EXPECT_EQ(z.nSLoop, AttributesOfKind(m_pzBody, AX_SLOOP).size());
        EXPECT_EQ(z.mapSEdgeType, SEdgeTypes());
        EXPECT_EQ(z.mapSVertexGeometry, SVertexGeometries());
        EXPECT_TRUE(FilletedSbrepIsClosed(m_pzBody, BodyFaces(m_pzBody)));
        std::vector<double> vRadius;
        for (AX_ELEMENT* pzSEdge : AttributesOfKind(m_pzBody, AX_SEDGE))
            if (SEdgeType(pzSEdge) == AX_SEDGE_TYPE_FILLET)
                vRadius.push_back(ax_GetSEdgeFilletRadiusWithConvexity(pzSEdge));
        std::sort(vRadius.begin(), vRadius.end());
        ASSERT_EQ(z.vFilletRadius.size(), vRadius.size());
        for (size_t i = 0; i < vRadius.size(); ++i)
            EXPECT_NEAR(z.vFilletRadius[i], vRadius[i], 1e-6) << i;
    }
}

// The three fillet SEdges of the sphere corner end at its one fillet-corner
// SVertex, which stands on the octant face.
TEST_F(FilletBodiesSbrepTest, SphereCornerIsTheSVertexWhereItsFilletsMeet)
{
    const fic3::ThreeFilletCorner zCorner = fic3::ThreeFilletCornerBuilder(NewBody()).Build(2.0, 1.5, 1.0, 0.25);
    ASSERT_NE(nullptr, zCorner.pCorner);
    ASSERT_EQ(0, BuildWithFilletCheck(m_pzBody));
    std::vector<AX_ELEMENT*> vCornerSVertex;
    for (AX_ELEMENT* pzSVertex : AttributesOfKind(m_pzBody, AX_SVERTEX))
        if (!SVertexFaces(pzSVertex).empty())
            vCornerSVertex.push_back(pzSVertex);
    ASSERT_EQ(1u, vCornerSVertex.size());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{zCorner.pCorner}, SVertexFaces(vCornerSVertex[0]));
    std::set<AX_ELEMENT*> setFilletFace;
    for (AX_ELEMENT* pzSEdge : AttributesOfKind(m_pzBody, AX_SEDGE)) {
        if (SEdgeType(pzSEdge) != AX_SEDGE_TYPE_FILLET)
            continue;
        for (AX_ELEMENT* pzFace : SEdgeFaces(pzSEdge))
            setFilletFace.insert(pzFace);
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        EXPECT_EQ(0, ax_GetSEdgeSVertex(pzSEdge, AX_CON_START, nullptr, &apzEnd[0]));
        EXPECT_EQ(0, ax_GetSEdgeSVertex(pzSEdge, AX_CON_END, nullptr, &apzEnd[1]));
        EXPECT_EQ(1, std::count(apzEnd, apzEnd + 2, vCornerSVertex[0]));
    }
    EXPECT_EQ((std::set<AX_ELEMENT*>(zCorner.apFillet, zCorner.apFillet + 3)), setFilletFace);
}

// The same bodies with their lists reversed and their loops started
// elsewhere give the same S-brep by ids.
TEST_F(FilletBodiesSbrepTest, AnotherElementOrderGivesTheSameSbrepByIds)
{
    for (const FilletBodyCase& z : azFilletBody) {
        SCOPED_TRACE(z.acName);
        std::vector<std::string> avDescription[2];
        for (int iOrder = 0; iOrder < 2; ++iOrder) {
            SCOPED_TRACE(iOrder);
            ASSERT_TRUE(z.fnBuild(NewBody()));
            if (iOrder == 1) {
                Reorder();
                ASSERT_TRUE(axtest::CheckClosedShell(static_cast<_AX_BODY*>(m_pzBody)));
            }
            ASSERT_EQ(0, BuildWithFilletCheck(m_pzBody));
            avDescription[iOrder] = DescribeFilletedByIds(m_pzBody);
            EXPECT_TRUE(FilletedSbrepIsClosed(m_pzBody, BodyFaces(m_pzBody)));
        }
        EXPECT_EQ(avDescription[0], avDescription[1]);
    }
}

} // namespace
