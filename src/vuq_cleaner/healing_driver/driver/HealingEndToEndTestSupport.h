// Test support of healing whole bodies through the driver: factory bodies
// each with one planted defect (or several), loaded in the current model
// beside the driver fixture's clean cube, and the measures a healed body is
// judged by.
//
//   PlantDefect(b, e)  the body of defect e in the builder's body
//   SignedVolume(body) the volume the shells' face uses enclose, each loop's
//                      polygon a cone from the origin turned by its use
//   LoopGaps(body)     check 109's gaps wider than 0.01, records removed
//   SelfIntersecting(body)  loops that check 111 finds crossing themselves,
//                      records removed (the body must be current)
//   FaceAreasAboutZ(body)  each face's loop polygons' signed areas about +z
//                      summed, in face order
//   BodyCounts(body)   vertices, edges, faces, shells
#ifndef HEALING_END_TO_END_TEST_SUPPORT_H
#define HEALING_END_TO_END_TEST_SUPPORT_H

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_cleaner/healing_driver/short_edges/ShortEdgeTestSupport.h"
#include "vuq_topology/face_division/GapVertexTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_utility/KutAxBlock.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace e2etest {

using degentest::P3;

enum class Defect {
    CLEAN,           // the unit cube
    EDGE_FACE_GAP,   // the cube's vertical edge at (0, 0) moved 0.05 off its faces
    OPEN_LOOP,       // that edge ending 0.05 short of the corner (0, 0, 1)
    REVERSED_LOOP,   // the cube's top loop run clockwise
    TURNED_FACE,     // the cube's top face used against its shell
    TINY_EDGE,       // [0, 10]^3 with a 0.001 long edge drawn out of a corner
    DUPLICATE_VERTEX,  // the cube's corner (0, 0, 0) two vertices joined by a degenerate edge
    UNSTITCHED_CORNER,  // the cube's corner (1, 1, 1) two vertices, the edges to it doubled
    ILLEGAL_FACE,    // one plane face whose loop is a figure eight touching itself
    ALL,             // duplicate vertex, reversed top loop, open loop at (1, 1, 1)
};

inline const char* NameOf(Defect e)
{
    switch (e) {
    case Defect::CLEAN: return "clean cube";
    case Defect::EDGE_FACE_GAP: return "gap between edge and face";
    case Defect::OPEN_LOOP: return "open loop";
    case Defect::REVERSED_LOOP: return "reversed loop";
    case Defect::TURNED_FACE: return "turned face";
    case Defect::TINY_EDGE: return "tiny edge";
    case Defect::DUPLICATE_VERTEX: return "duplicate vertices";
    case Defect::UNSTITCHED_CORNER: return "unstitched corner";
    case Defect::ILLEGAL_FACE: return "illegal face";
    case Defect::ALL: return "all";
    }
    return "?";
}

// The line from pa to pb as the edge's curve, its uv-curves kept.
inline void GiveEdgeLine(AX_ELEMENT* pEdge, const P3& pa, const P3& pb)
{
    geotest::CurvePtr p = geotest::Line(pa, pb);
    p->clsflg = 0;
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
}

inline AX_ELEMENT* TopLoop(const axtest::BrepHandles& z)
{
    return axtest::BrepListOf(z.vFace.at(1), AX_LIST_FACE_LOOP).at(0);
}

inline void PlantDefect(axtest::BrepBodyBuilder& b, Defect e)
{
    switch (e) {
    case Defect::CLEAN:
        axtest::AddCube(b);
        break;
    case Defect::EDGE_FACE_GAP:
        gvtest::DriftedCorner(b, 0.05, 0.05);
        break;
    case Defect::OPEN_LOOP:
        gvtest::OffsetCorner(b, 0.05);
        break;
    case Defect::REVERSED_LOOP: {
        const axtest::BrepHandles z = axtest::AddCube(b);
        ASSERT_EQ(0, ax_ReverseLoop(TopLoop(z)));
        break;
    }
    case Defect::TURNED_FACE: {
        const axtest::BrepHandles z = axtest::AddCube(b);
        ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace.at(1), -1));
        break;
    }
    case Defect::TINY_EDGE:
        shortedgetest::AddCornerBox(b, 0.001);
        break;
    case Defect::DUPLICATE_VERTEX:
        degentest::AddSplitCornerCube(b, 0.0, true);
        break;
    case Defect::UNSTITCHED_CORNER:
        // Vertex 8 the copy of vertex 6 at (1, 1, 1): the top and back faces
        // meet the right face along edges of their own, free.
        gvtest::AddSolid(b,
                         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
                          {1, 1, 1}},
                         {{{0, 0, -1}, {0, 1, 2, 3}}, {{0, 0, 1}, {4, 5, 8, 7}}, {{0, -1, 0}, {0, 1, 5, 4}},
                          {{1, 0, 0}, {1, 2, 6, 5}}, {{0, 1, 0}, {2, 3, 7, 8}}, {{-1, 0, 0}, {3, 0, 4, 7}}});
        break;
    case Defect::ILLEGAL_FACE: {
        // Two counter-clockwise lobes meeting at (5, 5).
        std::vector<AX_ELEMENT*> v;
        for (const P3& p : std::vector<P3>{{5, 5, 0}, {1, 9, 0}, {1, 1, 0}, {9, 1, 0}, {9, 9, 0}})
            v.push_back(b.AddVertex(p));
        const std::vector<AX_ELEMENT*> ve = {b.AddLineEdge(v[0], v[1]), b.AddLineEdge(v[1], v[2]),
                                             b.AddLineEdge(v[2], v[0]), b.AddLineEdge(v[0], v[3]),
                                             b.AddLineEdge(v[3], v[4]), b.AddLineEdge(v[4], v[0])};
        // Begun at the convex corner (1, 9), where the builder takes the
        // plane's axes, so that the plane faces +z with the loop.
        b.AddPlanarFace(b.AddShell(b.AddVolume()),
                        {{ve[1], 1}, {ve[2], 1}, {ve[3], 1}, {ve[4], 1}, {ve[5], 1}, {ve[0], 1}});
        break;
    }
    case Defect::ALL: {
        const degentest::SplitCube z = degentest::AddSplitCornerCube(b, 0.0, true);
        ASSERT_EQ(0, ax_ReverseLoop(axtest::BrepListOf(z.vFace.at(1), AX_LIST_FACE_LOOP).at(0)));
        // Edge 10 from (1, 1, 0) up to (1, 1, 1) stops short of its top.
        GiveEdgeLine(z.vEdge.at(10), {1, 1, 0}, {1, 1, 0.95});
        break;
    }
    }
}

inline double SignedVolume(AX_ELEMENT* pBody)
{
    double d = 0.0;
    for (AX_ELEMENT* pShell : axtest::BrepListOf(pBody, AX_LIST_BODY_SHELL))
        for (AX_ELEMENT* pTFace : axtest::BrepListOf(pShell, AX_LIST_SHELL_TFACE)) {
            int iDir = 0;
            AX_ELEMENT* pFace = nullptr;
            EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &iDir));
            EXPECT_EQ(0, ax_GetTFaceFace(pTFace, &pFace));
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
                const std::vector<P3> v = degentest::LoopPolygon(pLoop);
                const P3 a = degentest::VectorArea(v);
                d += iDir * (a[0] * v[0][0] + a[1] * v[0][1] + a[2] * v[0][2]) / 3.0;
            }
        }
    return d;
}

// The records of a check on the body's elements, counted then removed.
inline size_t TakeRecords(AX_ELEMENT* pBody, int iCheck)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pBody, iCheck, &n, z.Out()));
    size_t nUsed = 0;
    for (int i = 0; i < n && z.Get() != nullptr; ++i)
        nUsed += z[i] != nullptr ? 1 : 0;
    EXPECT_EQ(0, ax_RemoveAttributeOwnerAll(pBody, iCheck));
    return nUsed;
}

inline size_t LoopGaps(AX_ELEMENT* pBody, double dThreshold = 0.01)
{
    EXPECT_EQ(0, ck_CheckLoopGapInBody(pBody, dThreshold));
    return TakeRecords(pBody, AX_CHECK_LOOP_GAP);
}

inline size_t SelfIntersecting(AX_ELEMENT* pBody)
{
    size_t n = 0;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pBody, AX_LIST_BODY_LOOP)) {
        unsigned b = 0;
        EXPECT_EQ(0, ck_CheckLoopSelfIntersect(pLoop, 1e-6, &b));
        n += b != 0 ? 1 : 0;
    }
    TakeRecords(pBody, AX_CHECK_LOOP_SELF_INTERSECT);
    return n;
}

// The signed area of each face about +z (the plane faces of the fixtures
// lie in z = const where this is asked).
inline std::vector<double> FaceAreasAboutZ(AX_ELEMENT* pBody)
{
    std::vector<double> v;
    for (AX_ELEMENT* pFace : axtest::BrepListOf(pBody, AX_LIST_BODY_FACE)) {
        double d = 0.0;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            d += degentest::VectorArea(degentest::LoopPolygon(pLoop))[2];
        v.push_back(d);
    }
    return v;
}

struct Counts {
    size_t nVertex = 0, nEdge = 0, nFace = 0, nShell = 0;
    bool operator==(const Counts& z) const
    {
        return nVertex == z.nVertex && nEdge == z.nEdge && nFace == z.nFace && nShell == z.nShell;
    }
};

inline Counts BodyCounts(AX_ELEMENT* pBody)
{
    return {axtest::BrepListOf(pBody, AX_LIST_BODY_VERTEX).size(), axtest::BrepListOf(pBody, AX_LIST_BODY_EDGE).size(),
            axtest::BrepListOf(pBody, AX_LIST_BODY_FACE).size(), axtest::BrepListOf(pBody, AX_LIST_BODY_SHELL).size()};
}

inline std::ostream& operator<<(std::ostream& os, const Counts& z)
{
    return os << z.nVertex << "v " << z.nEdge << "e " << z.nFace << "f " << z.nShell << "s";
}

}  // namespace e2etest

#endif
