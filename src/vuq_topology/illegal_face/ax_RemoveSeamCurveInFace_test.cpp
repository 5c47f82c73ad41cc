#include "vuq_topology/illegal_face/ax_RemoveSeamCurveInFace.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using uvtest::EdgeDef;
using uvtest::Line;
using uvtest::P3;

// (edge index in the fixture, direction flag) of each uv-curve of a loop.
using LoopUses = std::vector<std::pair<int, int>>;

class RemoveSeamCurveTest : public tjtest::TangentJoinFixture {
protected:
    // The fixture's edge index of an edge handle, -1 when it is none of them.
    int IndexOf(AX_ELEMENT* pzEdge) const
    {
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            if (m_vEdge[i] == pzEdge)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<LoopUses> Loops(AX_ELEMENT* pzFace) const
    {
        std::vector<LoopUses> vv;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            vv.emplace_back();
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                int iDir = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
                vv.back().emplace_back(IndexOf(pzEdge), iDir);
            }
        }
        return vv;
    }

    static std::vector<int> LoopTypes(AX_ELEMENT* pzFace)
    {
        std::vector<int> v;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            int iType = -9;
            EXPECT_EQ(0, ax_GetLoopType(pzLoop, &iType));
            v.push_back(iType);
        }
        return v;
    }

    // The square (0, 0) .. (2, 2) counter-clockwise from vertex 0 (edges 0
    // to 3), with extra vertices, edges and an outer loop laid out by the
    // caller.
    _AX_BODY* NewPlanar(std::vector<P3> vExtraVertex, std::vector<EdgeDef> vExtraEdge,
                        std::vector<tjtest::Use> vLoop, std::vector<std::vector<tjtest::Use>> vMore = {})
    {
        std::vector<P3> v = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
        v.insert(v.end(), vExtraVertex.begin(), vExtraVertex.end());
        std::vector<EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                      {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])}};
        vEdge.insert(vEdge.end(), vExtraEdge.begin(), vExtraEdge.end());
        tjtest::FaceDef zFace;
        zFace.vLoop.push_back(std::move(vLoop));
        for (auto& vL : vMore)
            zFace.vLoop.push_back(std::move(vL));
        _AX_BODY* pzBody = NewBody(v, vEdge, {zFace});
        m_pFace = m_vFace.at(0);
        return pzBody;
    }

    // A slit from vertex 1 (2, 0) to (1, 1) that the loop runs in and out
    // along between edges 0 and 1 (edge 4).
    _AX_BODY* NewPlanarSlit()
    {
        return NewPlanar({{1, 1, 0}}, {{1, 4, Line({2, 0, 0}, {1, 1, 0})}},
                         {{0, 1}, {4, 1}, {4, -1}, {1, 1}, {2, 1}, {3, 1}});
    }

    // A bridge (edge 8) from vertex 0 to the hole (0.5, 0.5) .. (1.5, 1.5)
    // (edges 4 to 7, clockwise), one loop that starts in the hole.
    _AX_BODY* NewPlanarBridge()
    {
        const std::vector<P3> vHole = {{0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}};
        return NewPlanar(vHole,
                         {{4, 5, Line(vHole[0], vHole[1])}, {5, 6, Line(vHole[1], vHole[2])},
                          {6, 7, Line(vHole[2], vHole[3])}, {7, 4, Line(vHole[3], vHole[0])},
                          {0, 4, Line({0, 0, 0}, vHole[0])}},
                         {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, -1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {8, 1}});
    }

    // The triangle (-1, 0), (1, 0), (0, 1) with base edge 0 used twice in the
    // same direction, the second time followed by the lower half circle
    // (edge 3) back: v0 -> v1 -> v2 -> v0 -> v1 -> v0.
    _AX_BODY* NewSameDirectionPair()
    {
        const std::vector<P3> v = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        _AX_BODY* pzBody = NewBody(v,
                                   {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                    {2, 0, Line(v[2], v[0])}, {0, 1, tjtest::HalfCircle(false)}},
                                   {{{{{0, 1}, {1, 1}, {2, 1}, {0, 1}, {3, -1}}}}});
        m_pFace = m_vFace.at(0);
        return pzBody;
    }

    // The quarter of the cylinder of radius 2 about z between angles 0 and
    // 90 degrees, heights 0 and 1, on the full closed cylinder surface; a
    // slit runs up the generator at 45 degrees from the bottom to height
    // 0.5 (edge 5), between the two halves of the bottom arc (edges 0, 1).
    _AX_BODY* NewCylindricalSlit()
    {
        const double r = 2, q = uvtest::PI / 4, c = r * std::cos(q);
        const std::vector<P3> v = {{r, 0, 0}, {c, c, 0}, {0, r, 0}, {0, r, 1}, {r, 0, 1}, {c, c, 0.5}};
        return NewFace(uvtest::FullCylinder(r, 1), v,
                       {{0, 1, geotest::Arc({0, 0, 0}, r, 0, q, 1).release()},
                        {1, 2, geotest::Arc({0, 0, 0}, r, q, 2 * q, 1).release()},
                        {2, 3, Line(v[2], v[3])},
                        {3, 4, geotest::Arc({0, 0, 1}, r, 2 * q, 0, 2).release()},
                        {4, 0, Line(v[4], v[0])},
                        {1, 5, Line(v[1], v[5])}},
                       {{{0, 1}, {5, 1}, {5, -1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}});
    }

    // The full cylinder of radius 2, height 1, whose loop runs along the
    // bottom in two halves (edges 0, 1, meeting at angle 180 degrees), up the
    // seam at angle 0 (edge 2), round the top (edge 3) and down the seam
    // again; between the halves a slit goes up the generator at 180 degrees
    // to height 0.5 (edge 4). The uv-curves are computed from the edges.
    _AX_BODY* NewCylinderSeamWithSlit()
    {
        const double r = 2, pi = uvtest::PI;
        const std::vector<P3> v = {{r, 0, 0}, {-r, 0, 0}, {r, 0, 1}, {-r, 0, 0.5}};
        _AX_BODY* pzBody = NewFace(uvtest::FullCylinder(r, 1), v,
                                   {{0, 1, geotest::Arc({0, 0, 0}, r, 0, pi, 2).release()},
                                    {1, 0, geotest::Arc({0, 0, 0}, r, pi, 2 * pi, 2).release()},
                                    {0, 2, Line(v[0], v[2])},
                                    {2, 2, uvtest::Circle(r, 1)},
                                    {1, 3, Line(v[1], v[3])}},
                                   {{{0, 1}, {4, 1}, {4, -1}, {1, 1}, {2, 1}, {3, -1}, {2, -1}}});
        EXPECT_EQ(0, ax_stfcpu(m_pFace));
        return pzBody;
    }

    // The same cylinder with the bottom one closed circle (edge 0), the seam
    // (edge 1), the top in two halves run backwards (edges 3, 2) and the slit
    // down from the top at 180 degrees to height 0.5 (edge 4).
    _AX_BODY* NewCylinderClosedBottomWithSlit()
    {
        const double r = 2, pi = uvtest::PI;
        const std::vector<P3> v = {{r, 0, 0}, {r, 0, 1}, {-r, 0, 1}, {-r, 0, 0.5}};
        _AX_BODY* pzBody = NewFace(uvtest::FullCylinder(r, 1), v,
                                   {{0, 0, uvtest::Circle(r, 0)},
                                    {0, 1, Line(v[0], v[1])},
                                    {1, 2, geotest::Arc({0, 0, 1}, r, 0, pi, 2).release()},
                                    {2, 1, geotest::Arc({0, 0, 1}, r, pi, 2 * pi, 2).release()},
                                    {2, 3, Line(v[2], v[3])}},
                                   {{{0, 1}, {1, 1}, {3, -1}, {4, 1}, {4, -1}, {2, -1}, {1, -1}}});
        EXPECT_EQ(0, ax_stfcpu(m_pFace));
        return pzBody;
    }

    static int32_t IdOf(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    static bool FaceExists(int32_t iId, AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* p = nullptr;
        return ax_cmoxid(iId, &p) == 0 && p == pzFace;
    }
    static bool EdgeExists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        return ax_ckegid(iId, &p) == 0 && p != nullptr;
    }
    static bool VertexExists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        return ax_ckvxid(iId, &p) == 0 && p != nullptr;
    }
    static std::vector<std::pair<AX_ELEMENT*, int>> TFaces(AX_ELEMENT* pzFace)
    {
        std::vector<std::pair<AX_ELEMENT*, int>> v;
        for (AX_ELEMENT* pzTFace : axtest::BrepListOf(pzFace, AX_LIST_FACE_TFACE)) {
            AX_ELEMENT* pzShell = nullptr;
            int iDir = 0;
            EXPECT_EQ(0, ax_GetTFaceShell(pzTFace, &pzShell));
            EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &iDir));
            v.emplace_back(pzShell, iDir);
        }
        return v;
    }
    // Ids of the fixture's vertices, read through the edges' ends.
    std::vector<int32_t> VertexIds() const
    {
        std::vector<int32_t> v;
        for (AX_ELEMENT* pzEdge : m_vEdge) {
            AX_ELEMENT* apz[2] = {nullptr, nullptr};
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &apz[0], &apz[1]));
            for (AX_ELEMENT* p : apz) {
                const int32_t i = IdOf(p);
                if (std::find(v.begin(), v.end(), i) == v.end())
                    v.push_back(i);
            }
        }
        return v;
    }

public:
    // The builders of the removal cases.
    static _AX_BODY* Cylinder(RemoveSeamCurveTest* p) { return p->NewCylinderFace(2, 1); }
    static _AX_BODY* HalfSphere(RemoveSeamCurveTest* p) { return p->NewHalfSphereFace(2); }
    static _AX_BODY* Slit(RemoveSeamCurveTest* p) { return p->NewPlanarSlit(); }
    static _AX_BODY* Bridge(RemoveSeamCurveTest* p) { return p->NewPlanarBridge(); }
    static _AX_BODY* SameDir(RemoveSeamCurveTest* p) { return p->NewSameDirectionPair(); }
    static _AX_BODY* CylSlit(RemoveSeamCurveTest* p) { return p->NewCylindricalSlit(); }
    static _AX_BODY* SeamAndSlit(RemoveSeamCurveTest* p) { return p->NewCylinderSeamWithSlit(); }
    static _AX_BODY* ClosedBottomAndSlit(RemoveSeamCurveTest* p) { return p->NewCylinderClosedBottomWithSlit(); }
};

struct RemovalCase {
    const char* acName;
    std::function<_AX_BODY*(RemoveSeamCurveTest*)> build;
    int iValidity;
    std::vector<LoopUses> vLoops;  // of the rebuilt face, in face order
    std::vector<int> viLoopTypes;
    int iTrimStatus;
    std::vector<int> viGoneEdges;  // fixture indices
    int nGoneVertices;
};

void PrintTo(const RemovalCase& z, std::ostream* pOs)
{
    *pOs << z.acName;
}

class RemoveSeamCurveCaseTest : public RemoveSeamCurveTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemoveSeamCurveCaseTest, RebuildsTheFaceWithoutTheSeamUses)
{
    const RemovalCase& z = GetParam();
    z.build(this);
    ASSERT_NE(nullptr, m_pFace);
    AX_ELEMENT* pzOld = m_pFace;
    const int32_t iOldId = IdOf(pzOld);
    const auto vOldTFaces = TFaces(pzOld);
    std::vector<int32_t> viEdgeId;
    for (AX_ELEMENT* p : m_vEdge)
        viEdgeId.push_back(IdOf(p));
    const std::vector<int32_t> viVertexId = VertexIds();

    AX_ELEMENT* pzFace = pzOld;
    ASSERT_EQ(0, ax_RemoveSeamCurveInFace2(1, &pzFace, z.iValidity));
    ASSERT_NE(pzOld, pzFace);
    EXPECT_FALSE(FaceExists(iOldId, pzOld));
    EXPECT_TRUE(FaceExists(IdOf(pzFace), pzFace));
    EXPECT_EQ(z.vLoops, Loops(pzFace));
    EXPECT_EQ(z.viLoopTypes, LoopTypes(pzFace));
    int iStatus = -1;
    EXPECT_EQ(0, ax_GetFaceTrimStatus(pzFace, &iStatus));
    EXPECT_EQ(z.iTrimStatus, iStatus);
    EXPECT_EQ(0, ax_GetFaceCreateStatus(pzFace, &iStatus));
    EXPECT_EQ(3, iStatus);
    EXPECT_EQ(vOldTFaces, TFaces(pzFace));
    for (size_t i = 0; i < viEdgeId.size(); ++i) {
        const bool bGone = std::find(z.viGoneEdges.begin(), z.viGoneEdges.end(), static_cast<int>(i)) !=
                           z.viGoneEdges.end();
        EXPECT_EQ(!bGone, EdgeExists(viEdgeId[i])) << "edge " << i;
    }
    int nGone = 0;
    for (int32_t i : viVertexId)
        nGone += VertexExists(i) ? 0 : 1;
    EXPECT_EQ(z.nGoneVertices, nGone);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, RemoveSeamCurveCaseTest,
    ::testing::Values(
        // The cylinder's loop (bottom, seam, top back, seam back) falls apart
        // into its two circles.
        RemovalCase{"CylinderSeam", RemoveSeamCurveTest::Cylinder, 0, {{{0, 1}}, {{2, -1}}}, {-1, -1}, 1, {1}, 0},
        // The pole curve stays alone and no other loop reaches the pole.
        RemovalCase{"HalfSpherePole", RemoveSeamCurveTest::HalfSphere, 0, {{{0, 1}}, {{2, 1}}}, {-1, 2}, 1, {1}, 0},
        // A slit into a planar face: the loop closes without it, the slit
        // and its inner end go.
        RemovalCase{"PlanarSlit", RemoveSeamCurveTest::Slit, 1, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}, {-1}, 0, {4}, 1},
        // A bridge to a hole: two loops, the outer one put first.
        RemovalCase{"PlanarBridge",
                    RemoveSeamCurveTest::Bridge,
                    1,
                    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}},
                    {0, 1},
                    1,
                    {8},
                    0},
        // A slit along a generator of a quarter cylinder on a closed surface:
        // not on the parameter boundary, so invalid and removed.
        RemovalCase{"CylindricalSlit",
                    RemoveSeamCurveTest::CylSlit,
                    1,
                    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                    {-1},
                    0,
                    {5},
                    1},
        // An inner slit on a face closed round the cylinder: with validity 1
        // the slit goes and the seam on the parameter boundary stays.
        RemovalCase{"CylinderSeamWithSlit",
                    RemoveSeamCurveTest::SeamAndSlit,
                    1,
                    {{{0, 1}, {1, 1}, {2, 1}, {3, -1}, {2, -1}}},
                    {-1},
                    0,
                    {4},
                    1},
        RemovalCase{"CylinderClosedBottomWithSlit",
                    RemoveSeamCurveTest::ClosedBottomAndSlit,
                    1,
                    {{{0, 1}, {1, 1}, {3, -1}, {2, -1}, {1, -1}}},
                    {-1},
                    0,
                    {4},
                    1},
        // Both uses run the same way: the two sides between them are taken
        // reversed with flipped flags, and the loop is continuous.
        RemovalCase{"SameDirectionPair", RemoveSeamCurveTest::SameDir, 0, {{{2, -1}, {1, -1}, {3, -1}}}, {-1}, 0,
                    {0}, 0},
        // The same with validity 1: the turned run makes the loop clockwise,
        // and it is directed counter-clockwise again.
        RemovalCase{"SameDirectionPairDirected", RemoveSeamCurveTest::SameDir, 1, {{{3, 1}, {1, 1}, {2, 1}}}, {-1},
                    0, {0}, 0}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.acName); });

// Where nothing goes, the face stays as it was and no second face is left.
TEST_F(RemoveSeamCurveTest, KeepsTheFaceWhenNoSeamPairGoes)
{
    struct Case {
        const char* acName;
        std::function<void()> build;
        int iValidity;
    };
    const std::vector<Case> vCases = {
        // A seam along the closed cylinder's parameter boundary is valid.
        {"ValidCylinderSeam", [this] { NewCylinderFace(2, 1); }, 1},
        {"NoPair", [this] { NewPlanar({}, {}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}); }, 0},
        {"OneUvc", [this] { NewPlanar({}, {}, {{0, 1}}); }, 0},
        {"NoLoop",
         [this] {
             NewBody({{0, 0, 0}}, {}, {tjtest::FaceDef{}});
             m_pFace = m_vFace.at(0);
         },
         0},
    };
    for (const Case& z : vCases) {
        SCOPED_TRACE(z.acName);
        z.build();
        AX_ELEMENT* pzOld = m_pFace;
        const auto vLoops = Loops(pzOld);
        AX_ELEMENT* pzFace = pzOld;
        EXPECT_EQ(12, ax_RemoveSeamCurveInFace2(0, &pzFace, z.iValidity));
        EXPECT_EQ(pzOld, pzFace);
        EXPECT_TRUE(FaceExists(IdOf(pzOld), pzOld));
        EXPECT_EQ(vLoops, Loops(pzOld));
        AX_ELEMENT* pzTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pzOld, &pzTSur));
        int nFaceOnTSur = 0;
        EXPECT_EQ(0, ax_GetAllElement(pzTSur, AX_LIST_TSUR_FACE, &nFaceOnTSur, nullptr));
        EXPECT_EQ(1, nFaceOnTSur);
    }
}

// The short form removes every seam pair, valid or not.
TEST_F(RemoveSeamCurveTest, ShortFormRemovesEverySeamPair)
{
    NewCylinderFace(2, 1);
    AX_ELEMENT* pzFace = m_pFace;
    ASSERT_EQ(0, ax_RemoveSeamCurveInFace(0, &pzFace));
    EXPECT_EQ((std::vector<LoopUses>{{{0, 1}}, {{2, -1}}}), Loops(pzFace));
}

std::vector<std::string> g_vMessages;
int CaptureMessage(int, int, const char* acText)
{
    g_vMessages.emplace_back(acText);
    return 0;
}

// Restores the debug level and the message callback.
struct MessageCapture {
    int iLevel = ax_GetDebugLevel();
    AX_MESSAGE_CALLBACK pfOld = ax_SetMessageCallback(CaptureMessage);
    explicit MessageCapture(int iNewLevel)
    {
        g_vMessages.clear();
        ax_SetDebugLevelOnly(iNewLevel);
    }
    ~MessageCapture()
    {
        ax_SetMessageCallback(pfOld);
        ax_SetDebugLevelOnly(iLevel);
    }
};

TEST_F(RemoveSeamCurveTest, ReportsTheReplacementFromDebugLevelSix)
{
    for (int iLevel : {5, 6}) {
        SCOPED_TRACE(iLevel);
        NewCylinderFace(2, 1);
        AX_ELEMENT* pzFace = m_pFace;
        const int32_t iOldId = IdOf(pzFace);
        std::vector<std::string> vSeen;
        {
            MessageCapture zCapture(iLevel);
            ASSERT_EQ(0, ax_RemoveSeamCurveInFace2(0, &pzFace, 0));
            vSeen = g_vMessages;
        }
        // The callees report their own steps at this level too.
        std::vector<std::string> vReplaced, vWant;
        for (const std::string& str : vSeen)
            if (str.find("replaced") != std::string::npos)
                vReplaced.push_back(str);
        if (iLevel >= 6)
            vWant.push_back("  Face ID=(" + std::to_string(iOldId) + ") was replaced by Face ID(" +
                            std::to_string(IdOf(pzFace)) + ")\n");
        EXPECT_EQ(vWant, vReplaced);
    }
}

TEST_F(RemoveSeamCurveTest, CleanUpDeletesOnlyUnusedEdgesAtTheLoopVertices)
{
    // Edge 4 a wire from vertex 2 out to (3, 3); edge 5 a wire far away.
    NewPlanar({{3, 3, 0}, {5, 5, 0}, {6, 6, 0}},
              {{2, 4, Line({2, 2, 0}, {3, 3, 0})}, {5, 6, Line({5, 5, 0}, {6, 6, 0})}},
              {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    std::vector<int32_t> vi;
    for (AX_ELEMENT* p : m_vEdge)
        vi.push_back(IdOf(p));
    ASSERT_EQ(0, ax_CleanRemovedSeamCurveInFace(m_pFace));
    for (size_t i = 0; i < vi.size(); ++i)
        EXPECT_EQ(i != 4, EdgeExists(vi[i])) << "edge " << i;

    // A face without loops: nothing to look at, nothing deleted.
    NewBody({{0, 0, 0}, {1, 0, 0}}, {{0, 1, Line({0, 0, 0}, {1, 0, 0})}}, {tjtest::FaceDef{}});
    const int32_t iWire = IdOf(m_vEdge[0]);
    EXPECT_EQ(0, ax_CleanRemovedSeamCurveInFace(m_vFace.at(0)));
    EXPECT_TRUE(EdgeExists(iWire));
}

TEST_F(RemoveSeamCurveTest, TempUvcCopiesTopologyWithoutGeometry)
{
    NewPlanarSlit();
    AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    const auto vUvc = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
    AX_ELEMENT* pzSource = vUvc.at(2);  // the slit back, direction -1
    ASSERT_EQ(0, ax_SetUvcBndFlag(pzSource, 3));
    for (int iMode : {0, 1}) {
        SCOPED_TRACE(iMode);
        AX_ELEMENT* pzNew = nullptr;
        ASSERT_EQ(0, ax_CreateTempUVCurve(iMode, pzSource, &pzNew));
        ASSERT_NE(nullptr, pzNew);
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzWantTSur = nullptr;
        AX_ELEMENT* pzNewLoop = nullptr;
        int iDir = 0, iBnd = 0, iStatus = -1;
        EXPECT_EQ(0, ax_GetUvcEdge(pzNew, &pzEdge));
        EXPECT_EQ(m_vEdge[4], pzEdge);
        EXPECT_EQ(0, ax_GetUvcTSur(pzNew, &pzTSur));
        EXPECT_EQ(0, ax_GetUvcTSur(pzSource, &pzWantTSur));
        EXPECT_EQ(pzWantTSur, pzTSur);
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzNew, &iDir));
        EXPECT_EQ(-1, iDir);
        EXPECT_EQ(0, ax_GetUvcBndFlag(pzNew, &iBnd));
        EXPECT_EQ(iMode == 1 ? 3 : -1, iBnd);
        EXPECT_EQ(0, ax_GetUvcGeomStatus(pzNew, &iStatus));
        EXPECT_EQ(0, iStatus);
        EXPECT_EQ(0, ax_GetUvcLoop(pzNew, &pzNewLoop));
        EXPECT_EQ(nullptr, pzNewLoop);
    }
}

TEST_F(RemoveSeamCurveTest, VertexLoopsAtAPole)
{
    // Edges: 0 equator, 1 meridian, 2 pole.
    struct Case {
        const char* acName;
        std::vector<std::vector<uvtest::EdgeUse>> vLoops;
        std::vector<int> viTypes;  // afterwards
    };
    const std::vector<Case> vCases = {
        {"PoleAlone", {{{0, 1}}, {{2, 1}}}, {0, 2}},
        // The first loop runs through the pole itself: the vertex loop goes.
        {"PoleTouched", {{{0, 1}, {1, 1}, {2, 1}, {1, -1}}, {{2, 1}}}, {0}},
        {"DegenerateAndRegular", {{{0, 1}}, {{2, 1}, {1, -1}}}, {0, 1}},
    };
    for (const Case& z : vCases) {
        SCOPED_TRACE(z.acName);
        const double r = 2;
        NewFace(uvtest::HalfSphere(r), {{r, 0, 0}, {0, 0, r}},
                {{0, 0, uvtest::Circle(r, 0)}, {0, 1, uvtest::Meridian(r)}, {1, 1, Line({0, 0, r}, {0, 0, r}), true}},
                z.vLoops);
        ASSERT_EQ(0, st_SetLoopTypeIfVertexLoopInFace(m_pFace));
        EXPECT_EQ(z.viTypes, LoopTypes(m_pFace));
    }
}

TEST_F(RemoveSeamCurveTest, OuterLoopFirstOnlyOnOpenSurfacesWithHoles)
{
    const std::vector<P3> vHole = {{0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}};
    const std::vector<P3> vFar = {{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}};
    auto holeEdges = [](const std::vector<P3>& v, int i0) {
        std::vector<EdgeDef> vE;
        for (int i = 0; i < 4; ++i)
            vE.push_back({i0 + i, i0 + (i + 1) % 4, Line(v[i], v[(i + 1) % 4])});
        return vE;
    };
    struct Case {
        const char* acName;
        std::function<void()> build;
        std::vector<int> viFirstEdgeOfLoops;  // afterwards
    };
    auto undecided = [this] {
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP))
            axtest::BrepObjectOf<mox::KxmBrepLoop>(pzLoop)->SetLoopTypeForVuqInternalUse(-1);
    };
    const std::vector<Case> vCases = {
        {"HoleFirst",
         [&] {
             NewPlanar(vHole, holeEdges(vHole, 4), {{4, 1}, {5, 1}, {6, 1}, {7, 1}}, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
             undecided();
         },
         {0, 4}},
        {"OneLoop", [&] { NewPlanar({}, {}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}); undecided(); }, {0}},
        // Two counter-clockwise squares side by side: two outer loops.
        {"TwoOuter",
         [&] {
             NewPlanar(vFar, holeEdges(vFar, 4), {{4, 1}, {5, 1}, {6, 1}, {7, 1}}, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
             undecided();
         },
         {4, 0}},
        {"ClosedSurface",
         [&] {
             NewFace(uvtest::FullCylinder(2, 1), {{2, 0, 0}, {2, 0, 1}},
                     {{0, 0, uvtest::Circle(2, 1)}, {1, 1, uvtest::Circle(2, 0)}}, {{{1, -1}}, {{0, 1}}});
             undecided();
         },
         {1, 0}},
    };
    for (const Case& z : vCases) {
        SCOPED_TRACE(z.acName);
        z.build();
        ASSERT_EQ(0, CheckLoopType(m_pFace));
        std::vector<int> vi;
        for (const LoopUses& v : Loops(m_pFace))
            vi.push_back(v.empty() ? -1 : v.front().first);
        EXPECT_EQ(z.viFirstEdgeOfLoops, vi);
    }
}

TEST_F(RemoveSeamCurveTest, AdjustLoopDirectionLeavesClosedSurfacesAlone)
{
    // A clockwise loop on the cylinder: on the closed surface nothing is
    // computed nor turned; on the plane it turns counter-clockwise.
    NewFace(uvtest::FullCylinder(2, 1), {{2, 0, 0}}, {{0, 0, uvtest::Circle(2, 0)}}, {{{0, -1}}});
    AX_ELEMENT* pzUvc = axtest::BrepListOf(axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0),
                                           AX_LIST_LOOP_UVC)
                            .at(0);
    ASSERT_EQ(0, st_AdjustLoopDirection(m_pFace));
    int iStatus = -1;
    EXPECT_EQ(0, ax_GetUvcGeomStatus(pzUvc, &iStatus));
    EXPECT_EQ(0, iStatus);

    NewPlanar({}, {}, {{3, -1}, {2, -1}, {1, -1}, {0, -1}});
    ASSERT_EQ(0, st_AdjustLoopDirection(m_pFace));
    const auto vLoops = Loops(m_pFace);
    ASSERT_EQ(1u, vLoops.size());
    for (const auto& zUse : vLoops[0])
        EXPECT_EQ(1, zUse.second);
}

} // namespace
