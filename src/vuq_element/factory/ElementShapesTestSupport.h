// Test support of the loop walks, collectors, marks and adjacency queries:
// four small bodies, each in a body of its own made current.
//
//   BuildCube()          the closed unit cube of AddCube (BrepBodyTestSupport.h).
//   BuildSeamCylinder()  a closed cylinder of radius 2, height 1, about the
//                        z axis: the side face on the full cylinder uses the
//                        seam edge (2, 0, 0) -> (2, 0, 1) on both of its
//                        sides; the bottom and top circles close on the two
//                        seam vertices and bound a disc each. Outward
//                        normals everywhere.
//   BuildPlateWithHole() the square [0, 3]^2 at z = 0 with the square hole
//                        [1, 2]^2: one face, an outer loop of four
//                        uv-curves and an inner loop of four, in an open
//                        shell.
//   BuildFacePair(kind)  two unit squares that share the edge
//                        (1, 0, 0) -> (1, 1, 0): flat (both in z = 0),
//                        folded up (the second turned to x = 1, rising in z,
//                        a concave fold seen from +z) or folded down; an
//                        open shell.
//   BuildFactoryCylinder() the closed cylinder again, built as operations
//                        build faces: B-rep factory and full-boundary face.
//   BuildFactoryFacePair(kind) the face pair again, made by the B-rep
//                        factory.
//
// Handles: m_zShape (what the builder made, by kind, in creation order),
// m_pShared (the seam or shared edge), m_pSide/m_pBottom/m_pTop (the
// cylinder's faces).
#ifndef ELEMENT_SHAPES_TEST_SUPPORT_H
#define ELEMENT_SHAPES_TEST_SUPPORT_H

#include "vuq_element/factory/FacePairTestSupport.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"

#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace shapetest {

using axtest::BrepEdgeUse;
using axtest::BrepHandleOf;
using axtest::BrepHandles;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

enum class FacePairKind { FLAT, FOLD_UP, FOLD_DOWN };

// Gives the edge's curve a degenerate flag as a reader would store it
// (1 degenerate, 0 not, anything else unknown).
inline void SetEdgeDegenFlag(AX_ELEMENT* pEdge, int iFlag)
{
    BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()->SetDegenerateForVuqInternalUse(iFlag);
}

inline std::vector<AX_ELEMENT*> LoopsOf(AX_ELEMENT* pFace)
{
    return BrepListOf(pFace, AX_LIST_FACE_LOOP);
}

inline std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pLoop)
{
    return BrepListOf(pLoop, AX_LIST_LOOP_UVC);
}

class ElementShapesFixture : public fptest::CurvedFacesFixture {
protected:
    // The model's own attributes need its id table.
    void SetUp() override
    {
        CurvedFacesFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        CurvedFacesFixture::TearDown();
    }

    void BuildCube()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zShape = axtest::AddCube(b);
    }

    // One full-boundary face of the surface in a shell of its own.
    void BuildOneFaceBody(const NF_SURFACE* pzSurface)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pVolume = b.AddVolume();
        vuq::KelBrepFactory f;
        AX_ELEMENT* pShell = f.CreateShell(pVolume, nullptr);
        AX_ELEMENT* pTSur = f.CreateTSurfaceWithPrototype(pzSurface, nullptr, nullptr);
        AX_ELEMENT* pFace = nullptr;
        fptest::Expect0(ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace), "ax_CreateFullBoundaryFace");
        fptest::Expect0(ax_addtfc(pFace, pShell, 1, nullptr), "ax_addtfc");
        m_zShape = axtest::BrepHandles{};
        m_zShape.vFace = {pFace};
        m_zShape.vShell = {pShell};
        m_zShape.vVolume = {pVolume};
    }

    void BuildSeamCylinder()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({kR, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({kR, 0, 1});
        m_pShared = b.AddLineEdge(v1, v2);
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v1);
        AX_ELEMENT* pTop = b.AddLineEdge(v2, v2);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, kR, 0, 2 * M_PI, 4));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, 0, 2 * M_PI, 4));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        // Each 2D curve runs along its edge's curve, also where the loop
        // uses the edge against it.
        m_pSide = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1),
                                           {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                            {m_pShared, 1, {1, 0}, {1, 1}, 4},
                                            {pTop, -1, {0, 1}, {1, 1}, 2},
                                            {m_pShared, -1, {0, 0}, {0, 1}, 3}});
        // The discs: du x dv is -z below and +z above.
        m_pBottom = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-kR, -kR, 0}, {0, 2 * kR, 0}, {2 * kR, 0, 0}),
                                             {{pBottom, -1, {0.5, 1}, {0.5, 1}, 0}});
        m_pTop = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-kR, -kR, 1}, {2 * kR, 0, 0}, {0, 2 * kR, 0}),
                                          {{pTop, 1, {1, 0.5}, {1, 0.5}, 0}});
        m_zShape = b.Handles();
        m_zShape.vFace = {m_pSide, m_pBottom, m_pTop};
        m_zShape.vShell = {pShell};
        m_zShape.vEdge = {m_pShared, pBottom, pTop};
        m_zShape.vVertex = {v1, v2};
    }

    void BuildPlateWithHole()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* o[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({3, 0, 0}), b.AddVertex({3, 3, 0}),
                            b.AddVertex({0, 3, 0})};
        AX_ELEMENT* h[4] = {b.AddVertex({1, 1, 0}), b.AddVertex({2, 1, 0}), b.AddVertex({2, 2, 0}),
                            b.AddVertex({1, 2, 0})};
        AX_ELEMENT* eo[4];
        AX_ELEMENT* eh[4];
        for (int i = 0; i < 4; ++i)
            eo[i] = b.AddLineEdge(o[i], o[(i + 1) % 4]);
        for (int i = 0; i < 4; ++i)
            eh[i] = b.AddLineEdge(h[i], h[(i + 1) % 4]);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        fptest::Expect0(ax_SetShellOpenClose(pShell, -1), "ax_SetShellOpenClose");
        AX_ELEMENT* pFace = b.AddPlanarFace(pShell, {{eo[0], 1}, {eo[1], 1}, {eo[2], 1}, {eo[3], 1}});
        // The hole runs clockwise seen from +z.
        b.AddLoop(pFace, {{eh[3], -1}, {eh[2], -1}, {eh[1], -1}, {eh[0], -1}}, 1);
        m_zShape = b.Handles();
    }

    void BuildFacePair(FacePairKind eKind)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double z = eKind == FacePairKind::FOLD_UP ? 1.0 : eKind == FacePairKind::FOLD_DOWN ? -1.0 : 0.0;
        const double x = eKind == FacePairKind::FLAT ? 2.0 : 1.0;
        AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({1, 1, 0});
        AX_ELEMENT* v4 = b.AddVertex({0, 1, 0});
        AX_ELEMENT* v5 = b.AddVertex({x, 0, z});
        AX_ELEMENT* v6 = b.AddVertex({x, 1, z});
        AX_ELEMENT* e12 = b.AddLineEdge(v1, v2);
        m_pShared = b.AddLineEdge(v2, v3);
        AX_ELEMENT* e34 = b.AddLineEdge(v3, v4);
        AX_ELEMENT* e41 = b.AddLineEdge(v4, v1);
        AX_ELEMENT* e25 = b.AddLineEdge(v2, v5);
        AX_ELEMENT* e56 = b.AddLineEdge(v5, v6);
        AX_ELEMENT* e63 = b.AddLineEdge(v6, v3);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        fptest::Expect0(ax_SetShellOpenClose(pShell, -1), "ax_SetShellOpenClose");
        b.AddPlanarFace(pShell, {{e12, 1}, {m_pShared, 1}, {e34, 1}, {e41, 1}});
        // Counter-clockwise about its normal: -x for the fold up, +x for
        // the fold down, +z when flat.
        if (eKind == FacePairKind::FOLD_DOWN)
            b.AddPlanarFace(pShell, {{m_pShared, -1}, {e25, 1}, {e56, 1}, {e63, 1}});
        else
            b.AddPlanarFace(pShell, {{e25, 1}, {e56, 1}, {e63, 1}, {m_pShared, -1}});
        m_zShape = b.Handles();
    }

    // The closed cylinder of BuildSeamCylinder as operations make it: the
    // side is the full-boundary face of the full cylinder (the seam edge
    // (2, 0, 0) -> (2, 0, 1) used on both sides, the circles closing on the
    // two seam vertices), the discs are factory faces trimmed by the circles
    // with circular uv-curves. Outward normals, one shell in one volume; the
    // loops have the type -1 that creation leaves.
    void BuildFactoryCylinder()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pVolume = b.AddVolume();
        vuq::KelBrepFactory f;
        AX_ELEMENT* pShell = f.CreateShell(pVolume, nullptr);
        geotest::SurfacePtr pzSide = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
        m_pSide = nullptr;
        AX_ELEMENT* pSideTSur = f.CreateTSurfaceWithPrototype(pzSide.get(), nullptr, nullptr);
        fptest::Expect0(ax_CreateFullBoundaryFace(m_adTol, pSideTSur, &m_pSide), "ax_CreateFullBoundaryFace");
        AX_ELEMENT* apEdge[4] = {nullptr, nullptr, nullptr, nullptr};
        const std::vector<AX_ELEMENT*> vSide = UvcsOf(LoopsOf(m_pSide).at(0));
        for (size_t i = 0; i < 4 && i < vSide.size(); ++i)
            fptest::Expect0(ax_GetUvcEdge(vSide[i], &apEdge[i]), "ax_GetUvcEdge");
        AX_ELEMENT* pBottom = apEdge[0];
        AX_ELEMENT* pTop = apEdge[2];
        m_pShared = apEdge[1];
        // Both circles are used against their direction by the discs: the
        // bottom one runs counter-clockwise seen from +z, the top one (the
        // reversed boundary v = 1) clockwise.
        const int iAgainst = -1, iInside = 0;
        geotest::SurfacePtr pzBottom = geotest::Plane({-kR, -kR, 0}, {0, 2 * kR, 0}, {2 * kR, 0, 0});
        geotest::SurfacePtr pzTop = geotest::Plane({-kR, -kR, 1}, {2 * kR, 0, 0}, {0, 2 * kR, 0});
        m_pBottom =
            f.CreateTrimmedFaceWithPrototype(pzBottom.get(), 1, &pBottom, &iAgainst, &iInside, nullptr, nullptr);
        m_pTop = f.CreateTrimmedFaceWithPrototype(pzTop.get(), 1, &pTop, &iAgainst, &iInside, nullptr, nullptr);
        // In the bottom disc's (u, v) = ((y + R) / 2R, (x + R) / 2R) the circle
        // from angle 0 to 360 degrees is the circle of centre (0.5, 0.5) from
        // 90 degrees down to -270; in the top disc's ((x + R) / 2R, (y + R) / 2R)
        // the reversed circle runs from 360 degrees down to 0.
        AttachUvCircle(UvcsOf(LoopsOf(m_pBottom).at(0)).at(0), M_PI / 2, -1.5 * M_PI);
        AttachUvCircle(UvcsOf(LoopsOf(m_pTop).at(0)).at(0), 2 * M_PI, 0);
        for (AX_ELEMENT* pFace : {m_pSide, m_pBottom, m_pTop})
            fptest::Expect0(ax_addtfc(pFace, pShell, 1, nullptr), "ax_addtfc");
        AX_ELEMENT* pStart = nullptr;
        AX_ELEMENT* pEnd = nullptr;
        fptest::Expect0(ax_GetEdgeVertices(m_pShared, &pStart, &pEnd), "ax_GetEdgeVertices");
        m_zShape = BrepHandles{};
        m_zShape.vVertex = {pStart, pEnd};
        m_zShape.vEdge = {m_pShared, pBottom, pTop};
        m_zShape.vFace = {m_pSide, m_pBottom, m_pTop};
        m_zShape.vShell = {pShell};
        m_zShape.vVolume = {pVolume};
    }

    // The face pair of BuildFacePair made by the B-rep factory: vertices,
    // line edges, two trimmed faces on planes (the second parametrised from
    // (1, 0, 0) towards its far side in u and along the shared edge in v),
    // straight uv-curves along the edges, both faces used by one open shell.
    void BuildFactoryFacePair(FacePairKind eKind)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pVolume = b.AddVolume();
        vuq::KelBrepFactory f;
        AX_ELEMENT* pShell = f.CreateShell(pVolume, nullptr);
        fptest::Expect0(ax_SetShellOpenClose(pShell, -1), "ax_SetShellOpenClose");
        const double z = eKind == FacePairKind::FOLD_UP ? 1.0 : eKind == FacePairKind::FOLD_DOWN ? -1.0 : 0.0;
        const double x = eKind == FacePairKind::FLAT ? 2.0 : 1.0;
        const geotest::Point3 p[6] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {x, 0, z}, {x, 1, z}};
        AX_ELEMENT* v[6];
        for (int i = 0; i < 6; ++i)
            v[i] = f.CreateVertex(p[i].data(), nullptr);
        auto edge = [&](int a, int c) {
            geotest::CurvePtr pz = geotest::Line(p[a], p[c]);
            return f.CreateEdge(pz.get(), v[a], v[c], nullptr);
        };
        AX_ELEMENT* e12 = edge(0, 1);
        m_pShared = edge(1, 2);
        AX_ELEMENT* e34 = edge(2, 3);
        AX_ELEMENT* e41 = edge(3, 0);
        AX_ELEMENT* e25 = edge(1, 4);
        AX_ELEMENT* e56 = edge(4, 5);
        AX_ELEMENT* e63 = edge(5, 2);
        // Each use: edge, direction, boundary flag, (u, v) of the edge's
        // start and end.
        struct Use {
            AX_ELEMENT* pEdge;
            int iDirection, iBoundary;
            double a[4];
        };
        auto face = [&](const geotest::Point3& o, const geotest::Point3& du, const geotest::Point3& dv,
                        const std::vector<Use>& vUse) {
            std::vector<AX_ELEMENT*> vEdge;
            std::vector<int> vDirection, vBoundary;
            for (const Use& u : vUse) {
                vEdge.push_back(u.pEdge);
                vDirection.push_back(u.iDirection);
                vBoundary.push_back(u.iBoundary);
            }
            geotest::SurfacePtr pz = geotest::Plane(o, du, dv);
            AX_ELEMENT* pFace = f.CreateTrimmedFaceWithPrototype(pz.get(), static_cast<int>(vUse.size()), vEdge.data(),
                                                                 vDirection.data(), vBoundary.data(), nullptr, nullptr);
            const std::vector<AX_ELEMENT*> vUvc = UvcsOf(LoopsOf(pFace).at(0));
            for (size_t i = 0; i < vUse.size() && i < vUvc.size(); ++i) {
                const double adCpnt[8] = {vUse[i].a[0], vUse[i].a[1], 0, 1, vUse[i].a[2], vUse[i].a[3], 0, 1};
                const double adKnot[4] = {0, 0, 1, 1};
                NW_CURVE* pzLine = nullptr;
                fptest::Expect0(nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzLine), "nwStNURB2");
                if (pzLine != nullptr) {
                    fptest::Expect0(ax_AttachUvcGeometry(vUvc[i], pzLine, 1), "ax_AttachUvcGeometry");
                    nwFreNbs(&pzLine);
                }
            }
            fptest::Expect0(ax_addtfc(pFace, pShell, 1, nullptr), "ax_addtfc");
            return pFace;
        };
        AX_ELEMENT* pFirst = face(p[0], {1, 0, 0}, {0, 1, 0},
                                  {{e12, 1, 1, {0, 0, 1, 0}},
                                   {m_pShared, 1, 4, {1, 0, 1, 1}},
                                   {e34, 1, 2, {1, 1, 0, 1}},
                                   {e41, 1, 3, {0, 1, 0, 0}}});
        const geotest::Point3 du = {p[4][0] - p[1][0], p[4][1] - p[1][1], p[4][2] - p[1][2]};
        const Use aSecond[4] = {{e25, 1, 1, {0, 0, 1, 0}},
                                {e56, 1, 4, {1, 0, 1, 1}},
                                {e63, 1, 2, {1, 1, 0, 1}},
                                {m_pShared, -1, 3, {0, 0, 0, 1}}};
        // Counter-clockwise about the second face's normal: the shared edge
        // comes first when the fold goes down.
        std::vector<Use> vSecond(aSecond, aSecond + 4);
        if (eKind == FacePairKind::FOLD_DOWN)
            std::rotate(vSecond.begin(), vSecond.begin() + 3, vSecond.end());
        AX_ELEMENT* pSecond = face(p[1], du, {0, 1, 0}, vSecond);
        m_zShape = BrepHandles{};
        m_zShape.vVertex.assign(v, v + 6);
        m_zShape.vEdge = {e12, m_pShared, e34, e41, e25, e56, e63};
        m_zShape.vFace = {pFirst, pSecond};
        m_zShape.vShell = {pShell};
        m_zShape.vVolume = {pVolume};
    }

    // A full circle of centre (0.5, 0.5) and radius 0.5 in (u, v) from angle
    // a0 to a1 as the uv-curve's 2D geometry.
    static void AttachUvCircle(AX_ELEMENT* pUvc, double a0, double a1)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({0.5, 0.5, 0}, 0.5, a0, a1, 4, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& p : vNet)
            v.insert(v.end(), {p[0], p[1], 0.0, p[2]});
        NW_CURVE* pz = nullptr;
        fptest::Expect0(nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 2, 1, &pz),
                        "nwStNURB2");
        if (pz == nullptr)
            return;
        fptest::Expect0(ax_AttachUvcGeometry(pUvc, pz, 1), "ax_AttachUvcGeometry");
        nwFreNbs(&pz);
    }

    BrepHandles m_zShape;
    AX_ELEMENT* m_pSide = nullptr;
    AX_ELEMENT* m_pBottom = nullptr;
    AX_ELEMENT* m_pTop = nullptr;
};

} // namespace shapetest

#endif
