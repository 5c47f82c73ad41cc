// Test support of the tangent-edge joining: bodies of planar faces in the
// plane z = 0 that share edges, and bodies of wire edges, built through the
// kernel's creation functions. The uv-curves carry boundary flag 0 and no
// 2D geometry unless a use gives its two uv end points.
//
//   Strip       two faces on either side of the collinear edges 0 (0,0) ->
//               (1,0) and 1 (1,0) -> (3,0); the vertex (1,0) joins only them
//   HalfCircle  the upper (0 -> pi) or lower (pi -> 2 pi) half of the unit
//               circle about the origin in z = 0
#ifndef TANGENT_JOIN_TEST_SUPPORT_H
#define TANGENT_JOIN_TEST_SUPPORT_H

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace tjtest {

using uvtest::P3;

// One use of an edge in a loop: index, direction (1 or -1).
struct Use {
    int iEdge;
    int iDir;
};

struct FaceDef {
    std::vector<std::vector<Use>> vLoop;  // the first loop outer
    // The plane o + u du + v dv, u and v over [0, 1].
    std::array<P3, 3> azPlane = {P3{-10, -10, 0}, P3{20, 0, 0}, P3{0, 20, 0}};
};

inline geotest::SurfacePtr Bilinear(const std::vector<P3>& v)
{
    // v fastest: (0, 0), (0, 1), (1, 0), (1, 1).
    std::vector<double> vd;
    for (int i : {0, 2, 1, 3})
        vd.insert(vd.end(), {v.at(i)[0], v.at(i)[1], v.at(i)[2], 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, vd.data(), adKnot, adKnot, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return geotest::SurfacePtr(pz);
}

inline NW_CURVE* HalfCircle(bool bUpper)
{
    const auto v = uvtest::UnitCircle();
    std::vector<double> vd;
    for (int i = bUpper ? 0 : 4, n = 0; n < 5; ++i, ++n)
        for (double d : {v[i][0] * v[i][2], v[i][1] * v[i][2], 0.0, v[i][2]})
            vd.push_back(d);
    const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 5, vd.data(), adKnot, 3, 1, &pz));
    return pz;
}

// The quarter of the circle of radius 1 about (0, 1) from (0, 0) to (1, 1).
inline NW_CURVE* QuarterArc()
{
    const double s = std::sqrt(0.5);
    const double ad[12] = {0, 0, 0, 1, s, 0, 0, s, 1, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 1, &pz));
    return pz;
}

inline double Distance(const P3& a, const P3& b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

inline P3 PointAt(const NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    P3 p = {0, 0, 0};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
    return p;
}

class TangentJoinFixture : public uvtest::UvFaceFixture {
protected:
    // A body of the vertices, the edges between them (curves taken over) and
    // planar faces on z = 0, each on its own plane surface, in one shell.
    _AX_BODY* NewBody(const std::vector<P3>& vVertex, const std::vector<uvtest::EdgeDef>& vEdge,
                      const std::vector<FaceDef>& vFace)
    {
        _AX_BODY* pzBody = NewRecordBody();
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        m_vVertex.clear();
        for (size_t i = 0; i < vVertex.size(); ++i) {
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(0, ax_AddVertex(static_cast<int>(i) + 1, 0, 1, 1, 0, -1, vVertex[i].data(), &p));
            m_vVertex.push_back(p);
        }
        m_vEdge.clear();
        for (size_t i = 0; i < vEdge.size(); ++i) {
            NW_CURVE* pzCurve = vEdge[i].pzCurve;
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(0, ax_CreateEdge2(static_cast<int>(i) + 1, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1,
                                        pzCurve->ratflg != 0 ? 1 : 0, 4, pzCurve->mord, pzCurve->ncpnt, nullptr,
                                        nullptr, pzCurve, &p));
            nwFreNbs(&pzCurve);
            m_vEdge.push_back(p);
        }
        m_vFace.clear();
        if (!vFace.empty()) {
            AX_ELEMENT* pzVolume = nullptr;
            AX_ELEMENT* pzShell = nullptr;
            EXPECT_EQ(0, ax_addvol3(pzBody, 1, 0, 1, 1, zColor, 0.01, 0.001, "Vol1", &pzVolume));
            EXPECT_EQ(0, ax_addshl2(pzVolume, 1, 0, &pzShell));
            int iLoopId = 0;
            for (size_t f = 0; f < vFace.size(); ++f) {
                const auto& a = vFace[f].azPlane;
                if (f < m_vzOwnSurface.size() && m_vzOwnSurface[f])
                    m_vzPlane.push_back(std::move(m_vzOwnSurface[f]));
                else if (f < m_vvBilinear.size() && m_vvBilinear[f].size() == 4)
                    m_vzPlane.push_back(Bilinear(m_vvBilinear[f]));
                else
                    m_vzPlane.push_back(geotest::Plane({a[0][0], a[0][1], a[0][2]}, {a[1][0], a[1][1], a[1][2]},
                                                       {a[2][0], a[2][1], a[2][2]}));
                NF_SURFACE* pzPlane = m_vzPlane.back().get();
                AX_ELEMENT* pzSurf = nullptr;
                AX_ELEMENT* pzTSur = nullptr;
                EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzPlane, &pzSurf));
                EXPECT_EQ(0, ax_cretsr(static_cast<int>(f) + 1, pzSurf, &pzTSur));
                AX_ELEMENT* pzFace = nullptr;
                EXPECT_EQ(0, ax_addfac3(pzShell, pzTSur, static_cast<int>(f) + 1, 1, 0, 1, 1, 0, zColor, &pzFace));
                for (size_t l = 0; l < vFace[f].vLoop.size(); ++l) {
                    AX_ELEMENT* pzLoop = nullptr;
                    EXPECT_EQ(0, ax_addlop2(pzFace, ++iLoopId, &pzLoop));
                    axtest::BrepObjectOf<mox::KxmBrepLoop>(pzLoop)->SetLoopTypeForVuqInternalUse(l == 0 ? 0 : 1);
                    for (const Use& z : vFace[f].vLoop[l]) {
                        AX_ELEMENT* pzUvc = nullptr;
                        EXPECT_EQ(0, ax_adduv2(pzTSur, m_vEdge.at(z.iEdge), nullptr, z.iDir, 0, 2, 2, 0, nullptr,
                                               nullptr, &pzUvc));
                        EXPECT_EQ(0, ax_atlpuv2(pzLoop, pzUvc));
                    }
                }
                m_vFace.push_back(pzFace);
            }
        }
        // Vertices last: an edge whose vertices are attached before it
        // joins a loop is numbered anew together with them.
        for (size_t i = 0; i < vEdge.size(); ++i)
            EXPECT_EQ(0, ax_AttachVertexToEdge(m_vEdge[i], m_vVertex.at(vEdge[i].iStart),
                                               m_vVertex.at(vEdge[i].iEnd)));
        return pzBody;
    }

    // The strip: faces below (y < 0) and above (y > 0) the two collinear
    // edges; with bOneFace only the face below.
    _AX_BODY* NewStrip(bool bOneFace = false, const std::array<P3, 3>* pazLowerPlane = nullptr)
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, -1, 0},
                                   {0, -1, 0}, {0, 1, 0}, {3, 1, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                              {2, 3, Line(v[2], v[3])}, {3, 4, Line(v[3], v[4])},
                                              {4, 0, Line(v[4], v[0])}};
        std::vector<FaceDef> vFace = {{{{{3, -1}, {2, -1}, {1, -1}, {0, -1}, {4, -1}}}}};
        if (pazLowerPlane != nullptr)
            vFace[0].azPlane = *pazLowerPlane;
        if (!bOneFace) {
            vEdge.push_back({0, 5, Line(v[0], v[5])});
            vEdge.push_back({5, 6, Line(v[5], v[6])});
            vEdge.push_back({6, 2, Line(v[6], v[2])});
            vFace.push_back({{{{0, 1}, {1, 1}, {7, -1}, {6, -1}, {5, -1}}}});
        }
        return NewBody(v, vEdge, vFace);
    }

    // One face below a polyline (0,0) -> (1,0) -> v2 and back along y = -1:
    // edge 0 (0,0) -> (1,0), edge 1 (1,0) -> v2 (the given curve, else the
    // line), edges 2 to 4 down, across and up again. Vertex 1 is (1,0).
    _AX_BODY* NewOneFaceStrip(const P3& v2, NW_CURVE* pzEdge1 = nullptr)
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, v2, {v2[0], -1, 0}, {0, -1, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])},
                                              {1, 2, pzEdge1 != nullptr ? pzEdge1 : Line(v[1], v[2])},
                                              {2, 3, Line(v[2], v[3])}, {3, 4, Line(v[3], v[4])},
                                              {4, 0, Line(v[4], v[0])}};
        return NewBody(v, vEdge, {{{{{3, -1}, {2, -1}, {1, -1}, {0, -1}, {4, -1}}}}});
    }

    // For every face, for every loop, the ids of the edges of its
    // uv-curves in loop order.
    static std::vector<std::vector<int>> LoopEdgeIds(_AX_BODY* pzBody)
    {
        std::vector<std::vector<int>> vv;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE))
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
                vv.emplace_back();
                for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT* pzEdge = nullptr;
                    EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                    vv.back().push_back(pzEdge != nullptr ? IdOf(pzEdge) : -1);
                }
            }
        return vv;
    }

    static std::vector<AX_ELEMENT*> EdgesOf(_AX_BODY* pzBody)
    {
        return axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE);
    }
    static int IdOf(AX_ELEMENT* p) { return axtest::BrepIdOf(p); }
    static NW_CURVE* CurveOf(AX_ELEMENT* pzEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
        return pz;
    }
    // The edge of the body with the largest id.
    static AX_ELEMENT* NewestEdge(_AX_BODY* pzBody)
    {
        AX_ELEMENT* pzBest = nullptr;
        for (AX_ELEMENT* p : EdgesOf(pzBody))
            if (pzBest == nullptr || IdOf(p) > IdOf(pzBest))
                pzBest = p;
        return pzBest;
    }

    std::vector<AX_ELEMENT*> m_vVertex, m_vFace;
    // Per face of the next NewBody: the corners (u, v) = (0, 0), (1, 0),
    // (0, 1), (1, 1) of a bilinear patch in place of the plane, or nothing.
    std::vector<std::vector<P3>> m_vvBilinear;
    // Per face of the next NewBody: a surface of its own (taken), before
    // any bilinear patch.
    std::vector<geotest::SurfacePtr> m_vzOwnSurface;
    std::vector<geotest::SurfacePtr> m_vzPlane;
};

} // namespace tjtest

#endif
