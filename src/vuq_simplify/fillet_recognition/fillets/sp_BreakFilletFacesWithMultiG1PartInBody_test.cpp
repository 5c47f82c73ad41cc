/*
 * Tests the breaking of fillet faces on three levels: the tangential stretches between two sides,
 * the run over a whole body, and the merging of break parameters. The two fixtures build one
 * closed face whose edge i runs from vertex i to the next vertex, so sides and ends are chosen by
 * edge index. The body tests record that face as a fillet face, start the run and read the result
 * back as the x ranges of the faces. The curve method switch is saved and restored around each
 * body test, because its value would otherwise carry over into later tests.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiG1PartInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_simplify/fillet_recognition/fillets/st_BreakParameterList.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A planar face shaped like a fillet face seen flat: side 1 the edge
// e0 P0 (0, 0) - P1 (4, 0), side 2 the edge e3 P3 (4, 2) - P4 (0, 2). Between
// them, e1 P1 - P2 (4, 1) and e2 P2 - P3 run on one line (a tangent end);
// e4 P4 - P5 (-0.5, 1) and e5 P5 - P0 bend at P5.
class ExtendedEndTest : public cktest::CheckItemFixture {
protected:
    void SetUp() override
    {
        CheckItemFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        axtest::BrepBodyBuilder b = Builder();
        const std::vector<axtest::BrepPoint3> vp = {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {0, 2, 0}, {-0.5, 1, 0}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const auto& p : vp)
            vVertex.push_back(b.AddVertex(p));
        std::vector<axtest::BrepEdgeUse> vUse;
        // The modulo closes the loop: with six vertices, edge 5 runs from P5 back to P0. The order
        // of the edges here is the order in which the stretches are walked later.
        for (size_t i = 0; i < vp.size(); ++i) {
            m_vEdge.push_back(b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vp.size()]));
            vUse.push_back({m_vEdge.back(), 1});
        }
        m_pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), vUse);
    }

    // The uv curve of edge i in the face. A negative index gives null, so a -1 in the case table
    // compares directly with an empty stretch; an index past the last edge throws from at().
    AX_ELEMENT* U(int i) const { return i < 0 ? nullptr : fptest::UvcOf(m_vEdge.at(i), m_pFace); }

    double m_adTol[3] = {};
    // Edges in loop order, so the index is the number in the names e0 to e5.
    std::vector<AX_ELEMENT*> m_vEdge;
    AX_ELEMENT* m_pFace = nullptr;
};

// Each case names its sides by first and last edge and expects the first and last curve of both
// stretches. With sides e0 and e3 in direction 0, A is e1 to e2, which lie on the line x = 4, and
// B is e4 to e5, which turn by about 53 degrees at P5 and so give null. Direction 1 exchanges the
// two results.
TEST_F(ExtendedEndTest, TangentStretchesBetweenTheSides)
{
    const struct {
        const char* acCase;
        int iCircularDir;
        // First and last edge of the single part on each side. In the third case side 2 starts at
        // e1, directly after side 1, so nothing is left between them for A; in the fourth, side 1
        // ends at e1 and e2 alone is both first and last of A.
        int aiSide1[2], aiSide2[2];
        int aiA[2], aiB[2];  // -1: none
    } aCase[] = {
        {"direction 0: A tangent, B bent", 0, {0, 0}, {3, 3}, {1, 2}, {-1, -1}},
        {"direction 1: the roles swap", 1, {0, 0}, {3, 3}, {-1, -1}, {1, 2}},
        {"sides that meet leave A empty", 0, {0, 0}, {1, 3}, {-1, -1}, {-1, -1}},
        {"a one-curve stretch", 0, {0, 1}, {3, 3}, {2, 2}, {-1, -1}},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* apz1[2] = {U(c.aiSide1[0]), U(c.aiSide1[1])};
        AX_ELEMENT* apz2[2] = {U(c.aiSide2[0]), U(c.aiSide2[1])};
        // Both outputs start with a non-null pointer, so an expected null is met only if the
        // function really writes it.
        AX_ELEMENT* apzA[2] = {m_pFace, m_pFace};
        AX_ELEMENT* apzB[2] = {m_pFace, m_pFace};
        // The counts are numbers of parts, not of pointers: one part is a pair of first and last
        // uv curve, hence 1 with an array of two.
        ASSERT_EQ(0, sp_GetExtendedEndUvc(m_adTol, 1.0, c.iCircularDir, 1, apz1, 1, apz2, apzA, apzB)) << c.acCase;
        EXPECT_EQ(U(c.aiA[0]), apzA[0]) << c.acCase;
        EXPECT_EQ(U(c.aiA[1]), apzA[1]) << c.acCase;
        EXPECT_EQ(U(c.aiB[0]), apzB[0]) << c.acCase;
        EXPECT_EQ(U(c.aiB[1]), apzB[1]) << c.acCase;
    }
}

// A side with no parts is refused with 99, and the outputs are still cleared: the face pointers
// put in beforehand must be gone even though the call fails.
TEST_F(ExtendedEndTest, RefusesMissingSides)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* apz1[2] = {U(0), U(0)};
    AX_ELEMENT* apzA[2] = {m_pFace, m_pFace};
    AX_ELEMENT* apzB[2] = {m_pFace, m_pFace};
    EXPECT_EQ(99, sp_GetExtendedEndUvc(m_adTol, 1.0, 0, 1, apz1, 0, nullptr, apzA, apzB));
    EXPECT_EQ(nullptr, apzA[0]);
    EXPECT_EQ(nullptr, apzB[1]);
}

// A face recorded as a fillet face running along x (circular direction 1:
// the plane's u runs along x, v along y), its ends x = 0 and x = 4, side 2
// the top edge y = 2. Side 1 along the bottom is, by kind:
//   BENT      two edges bending at (2, 0) (14 degrees), one part;
//   STRAIGHT  one edge;
//   GAP       the parts x in [0, 1.5] and [2.5, 4], the edge between them
//             left out of the side.
enum class SideKind { BENT, STRAIGHT, GAP };

class BreakFilletFaceTest : public cktest::CheckItemFixture {
protected:
    // Puts the method switch back before the base class cleans up, since the tests change it for
    // their own cases.
    void TearDown() override
    {
        sp_SetFilletIntCrvMethodSwitch(m_iSavedMethod);
        CheckItemFixture::TearDown();
    }

    // Builds the face on m_pzBody and records it as a fillet face. In all three shapes the last
    // three edges are the end x = 4, the top and the end x = 0, so these are indexed from the
    // back, and whatever comes before them lies along the bottom.
    void Build(SideKind eSide, int iCircularDir)
    {
        axtest::BrepBodyBuilder b = Builder();
        std::vector<axtest::BrepPoint3> vp = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
        if (eSide == SideKind::BENT) {
            vp = {{0, 0, 0}, {2, 0, 0}, {4, 0.5, 0}, {4, 2, 0}, {0, 2, 0}};
        } else if (eSide == SideKind::GAP) {
            vp = {{0, 0, 0}, {1.5, 0, 0}, {2.5, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
        }
        std::vector<AX_ELEMENT*> vVertex;
        for (const auto& p : vp)
            vVertex.push_back(b.AddVertex(p));
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vp.size(); ++i) {
            vEdge.push_back(b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vp.size()]));
            vUse.push_back({vEdge.back(), 1});
        }
        AX_ELEMENT* pzFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), vUse);
        auto U = [&](size_t i) { return fptest::UvcOf(vEdge[i], pzFace); };
        const size_t n = vEdge.size();
        // One part from the first to the last bottom edge. BENT has n = 5, so n - 4 = 1 and the
        // part covers edges 0 and 1; STRAIGHT has n = 4, so first and last are both edge 0.
        std::vector<AX_ELEMENT*> vpzSide1 = {U(0), U(n - 4)};
        if (eSide == SideKind::GAP)
            vpzSide1 = {U(0), U(0), U(2), U(2)};
        // The top edge is the next to last one: index 2 for STRAIGHT, 3 for BENT, 4 for GAP.
        AX_ELEMENT* const apzSide2[2] = {U(n - 2), U(n - 2)};
        // The ends are passed as edges, while the sides are passed as uv curves of the face.
        AX_ELEMENT* const apzEnd[2] = {vEdge[n - 3], vEdge[n - 1]};
        AX_ELEMENT* pzAttr = nullptr;
        // The number of parts is half the array size, as each part takes two entries: 1 for BENT
        // and STRAIGHT, 2 for GAP, where edge 1 belongs to no part.
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(pzFace, iCircularDir, 1.0, 1.0, 1.0, 0.0, 0.0,
                                             static_cast<int>(vpzSide1.size() / 2), vpzSide1.data(), 1, apzSide2,
                                             apzEnd, 1, &pzAttr));
    }

    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }

    // The x range of the face's vertices.
    static std::pair<double, double> XRange(AX_ELEMENT* pzFace)
    {
        // Start values outside any test geometry, so the first vertex replaces both. A face
        // without vertices would return the reversed range (1e9, -1e9).
        double x0 = 1e9, x1 = -1e9;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
                // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function
                // that returns a value.
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
                for (AX_ELEMENT* pzV : {pzStart, pzEnd}) {
                    const double x = axtest::BrepBodyBuilder::PointOf(pzV)[0];
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
            }
        return {x0, x1};
    }

    // Null for the fillet count and ids makes the run take every fillet face of the body.
    int Run() { return sp_BreakFilletFacesWithMultiG1PartInBody(m_pzBody, nullptr, nullptr, 0.01, 10.0, 1.0); }

    // Read when the fixture is constructed, thus before a test body can change the switch.
    const int m_iSavedMethod = sp_GetFilletIntCrvMethodSwitch();
};

// The face is broken across the running direction at the block junctions
// of side 1: once where two blocks meet at a vertex, at both ends of a gap
// between two parts.
TEST_F(BreakFilletFaceTest, BlocksOfASideBreakTheFaceAtTheirJunctions)
{
    using Ranges = std::vector<std::pair<double, double>>;
    const struct {
        const char* acCase;
        SideKind eSide;
        int iMethod;
        Ranges vRange;
    } aCase[] = {
        {"two blocks meeting, the method off", SideKind::BENT, 0, {{0, 2}, {2, 4}}},
        {"two blocks meeting, the method on", SideKind::BENT, 1, {{0, 2}, {2, 4}}},
        {"two parts with a gap", SideKind::GAP, 0, {{0, 1.5}, {1.5, 2.5}, {2.5, 4}}},
    };
    for (const auto& c : aCase) {
        // A new body for each case, since Faces() lists all faces of m_pzBody and those of the
        // case before would be counted too.
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(c.iMethod));
        Build(c.eSide, 1);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, Run()) << c.acCase;
        Ranges vRange;
        for (AX_ELEMENT* pzFace : Faces())
            vRange.push_back(XRange(pzFace));
        // Sorted by start x, so the comparison does not depend on the order in which the body
        // lists its faces.
        std::sort(vRange.begin(), vRange.end());
        // Fatal on a wrong count, because the loop below indexes both lists with the same i.
        ASSERT_EQ(c.vRange.size(), vRange.size()) << c.acCase;
        for (size_t i = 0; i < vRange.size(); ++i) {
            EXPECT_NEAR(c.vRange[i].first, vRange[i].first, 1e-6) << c.acCase << i;
            EXPECT_NEAR(c.vRange[i].second, vRange[i].second, 1e-6) << c.acCase << i;
        }
    }
}

// Two ways to stay whole. STRAIGHT has one block on each side and no crease, so there is nothing
// to break at. BENT would give two faces, but the recorded direction 2 makes the face step fail;
// the run still returns 0 and leaves the face as it was.
TEST_F(BreakFilletFaceTest, AFaceWithoutAReasonOrWithABadDirectionStaysWhole)
{
    const struct {
        const char* acCase;
        SideKind eSide;
        int iCircularDir, iMethod;
        const char* acLogged;  // the face step's report, or null
    } aCase[] = {
        {"one block a side, the method off", SideKind::STRAIGHT, 1, 0, nullptr},
        {"one block a side, the method on", SideKind::STRAIGHT, 1, 1, nullptr},
        {"a reason but direction 2", SideKind::BENT, 2, 0, "Illegal value for eCircularParam"},
    };
    for (const auto& c : aCase) {
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(c.iMethod));
        Build(c.eSide, c.iCircularDir);
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, Run()) << c.acCase;
        ASSERT_EQ(1u, Faces().size()) << c.acCase;
        const std::pair<double, double> zRange = XRange(Faces()[0]);
        EXPECT_NEAR(0.0, zRange.first, 1e-9) << c.acCase;
        EXPECT_NEAR(4.0, zRange.second, 1e-9) << c.acCase;
        // acLogged only serves as a flag here: the message must appear when it is set and must be
        // absent when it is null.
        EXPECT_EQ(c.acLogged != nullptr, zPrinted.Has("Illegal value for eCircularParam")) << c.acCase;
    }
}

// A fillet face on a surface folded along u = 0.5 (x = 2: the plane z = 0
// for x <= 2, rising by 1 over x in [2, 4]), whose sides bend there too: the
// crease and the block junction give one break, not a sliver between two.
TEST_F(BreakFilletFaceTest, ACreaseAtABlockJunctionBreaksOnce)
{
    // Three points along u by two along v, with v running fastest, each followed by its weight 1.
    // The surface is linear in both directions, so x = 4u and y = 2v.
    std::vector<double> vdCpnt;
    for (const auto& p : std::vector<axtest::BrepPoint3>{{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {2, 2, 0}, {4, 0, 1}, {4, 2, 1}})
        vdCpnt.insert(vdCpnt.end(), {p[0], p[1], p[2], 1.0});
    // The single inner knot 0.5 leaves a surface of order 2 continuous in position only, which
    // allows the fold at x = 2.
    const double adKnotU[5] = {0, 0, 0.5, 1, 1}, adKnotV[4] = {0, 0, 1, 1};
    NF_SURFACE* pzFold = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 3, 2, vdCpnt.data(), adKnotU, adKnotV, &pzFold));
    geotest::SetFlags(pzFold, 0);
    // Owns the surface from here on; pzFold stays usable for the crease check until ownership
    // moves on to the face.
    geotest::SurfacePtr pzSurface(pzFold);
    double adTol[3] = {};
    ASSERT_EQ(0, ax_GetTol(adTol));
    int nU = 0, nV = 0;
    double *adU = nullptr, *adV = nullptr;
    ASSERT_EQ(0, ax_CheckSurfaceCrease(adTol, pzFold, &nU, &adU, nullptr, &nV, &adV, nullptr, nullptr));
    // A precondition of the test: were the crease not detected, the block junction alone would
    // give the same two faces and nothing would be shown about merging.
    ASSERT_EQ(1, nU);  // the fixture's crease
    EXPECT_EQ(0.5, adU[0]);
    void* pv = adU;
    ax_free(&pv);
    pv = adV;
    ax_free(&pv);

    axtest::BrepBodyBuilder b = Builder();
    const std::vector<axtest::BrepPoint3> vp = {{0, 0, 0}, {2, 0, 0}, {4, 0, 1}, {4, 2, 1}, {2, 2, 0}, {0, 2, 0}};
    // Corner parameters in the order of vp, following x = 4u and y = 2v: the vertex (2, 0, 0) has
    // uv (0.5, 0).
    const std::vector<std::array<double, 2>> vUv = {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0, 1}};
    // One boundary number per edge, matching vUv: 1 along v = 0, 2 along v = 1, 3 along u = 0 and
    // 4 along u = 1. Edges 0 and 1 share a number because the fold vertex splits that boundary.
    const int aiBoundary[6] = {1, 1, 4, 2, 2, 3};
    std::vector<AX_ELEMENT*> vVertex, vEdge;
    for (const auto& p : vp)
        vVertex.push_back(b.AddVertex(p));
    std::vector<fptest::UvcUse> vUse;
    for (size_t i = 0; i < vp.size(); ++i) {
        vEdge.push_back(b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vp.size()]));
        vUse.push_back({vEdge.back(), 1, vUv[i], vUv[(i + 1) % vp.size()], aiBoundary[i]});
    }
    AX_ELEMENT* pzFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface), vUse);
    auto U = [&](size_t i) { return fptest::UvcOf(vEdge[i], pzFace); };
    // Both sides are one part of two edges that bend at x = 2, so the junction has to be found by
    // the run itself.
    AX_ELEMENT* const apzSide1[2] = {U(0), U(1)};
    AX_ELEMENT* const apzSide2[2] = {U(3), U(4)};
    AX_ELEMENT* const apzEnd[2] = {vEdge[2], vEdge[5]};
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 1, 1.0, 1.0, 1.0, 0.0, 0.0, 1, apzSide1, 1, apzSide2, apzEnd, 1,
                                         nullptr));
    ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(0));
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, Run());
    std::vector<std::pair<double, double>> vRange;
    for (AX_ELEMENT* pz : Faces())
        vRange.push_back(XRange(pz));
    std::sort(vRange.begin(), vRange.end());
    // Two faces mean one break; a second break beside the first would add a third face.
    ASSERT_EQ(2u, vRange.size());
    EXPECT_NEAR(2.0, vRange[0].second, 1e-6);
    EXPECT_NEAR(2.0, vRange[1].first, 1e-6);
}

// The user stops the run before the first face: 99, nothing broken.
TEST_F(BreakFilletFaceTest, AUserInterruptionEndsTheRunWith99)
{
    // Built before the callback is installed, so that only the run meets the interruption. BENT is
    // used because it would be broken into two faces if the run went on.
    Build(SideKind::BENT, 1);
    // Installs a callback that always asks to stop, and on leaving the scope restores the former
    // one and clears the interrupt status, so later calls and tests are not stopped as well.
    struct Stop {
        AX_INTERRUPT_CALLBACK pfSaved = ax_SetInterruptCallback([] { return 1; });
        ~Stop()
        {
            ax_SetInterruptCallback(pfSaved);
            ax_SetInterruptStatus(0);
        }
    };
    {
        Stop zStop;
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, Run());
    }
    EXPECT_EQ(1u, Faces().size());
}

// A crease of the surface that falls on a block junction (up to the
// parameter error of the vertex) would break off a sliver face.
TEST(BreakParameterList, CreasesNextToAnotherBreakMerge)
{
    const double dTol = 1e-6;
    const struct {
        const char* acCase;
        std::vector<double> vdVertex, vdCrease, vdExpected;
    } aCase[] = {
        {"a vertex reached twice", {0.5, 0.5}, {}, {0.5}},
        {"a crease on a vertex", {0.5}, {0.5 + 1e-9}, {0.5}},
        {"a crease just beyond the tolerance", {0.5}, {0.5 + 2e-6}, {0.5, 0.5 + 2e-6}},
        {"two creases at one place", {}, {0.25, 0.25 + 1e-8}, {0.25}},
        {"creases and vertices sorted", {0.75, 0.25}, {0.5}, {0.25, 0.5, 0.75}},
        {"separate gap-end vertices stay", {0.4, 0.4 + 1e-9}, {}, {0.4, 0.4 + 1e-9}},
    };
    for (const auto& c : aCase) {
        st_BreakParameterList z;
        for (double d : c.vdVertex)
            z.AddVertexValue(d);
        for (double d : c.vdCrease)
            z.AddCreaseValue(d);
        // Compared exactly, without a tolerance: the list must return the given values unchanged
        // and in ascending order, not an average of those it merged.
        EXPECT_EQ(c.vdExpected, z.Values(dTol)) << c.acCase;
    }
}

} // namespace
