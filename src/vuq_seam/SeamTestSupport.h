// Test support of seam creation: small faces with hand-checkable geometry,
// built like the curved faces of FacePairTestSupport.h.
//
//   BuildRectangle()   the face x in [1, 3], y in [0, 4] on the plane
//                      (4u, 4v, 0), loop counter-clockwise from (1, 0).
//   BuildCylinderPart(a0, a1, bReversed)
//                      the part of the full cylinder of radius 2 about the
//                      z axis (closed in u, seam at angle 0, height 0 to 1 in
//                      v) between the angles a0 < a1; its loop runs with the
//                      angle along the bottom, or the other way round.
//   BuildCircleBand(a)  on that cylinder, one loop of the two circles at
//                      heights 0 and 1, each a one-edge loop edge whose
//                      vertex lies at the angle a.
//   AddCylinderBand(b, bDiscs)
//                      the full cylinder face (radius 2, heights 0 to 1)
//                      bounded by two loops: the bottom circle as two half
//                      circles (vertices at angles 0 and 180 degrees) run
//                      with the angle, the top circle the same way run
//                      against it; with bDiscs the two planar discs on the
//                      same half circles close the shell.
//   AddLoop(b, pFace, uses)  a further loop of a face.
//   AddCircleLoopsAt(b, a)
//                      the full cylinder face bounded by two loops, the
//                      bottom and the top circle, each one edge closing on
//                      a vertex at the angle a; their uv-curves run from
//                      u = a / 2 pi to a / 2 pi + 1, out of the surface's
//                      range for a > 0.
//   AddCylinderAcrossSeam(b)
//                      the part of the full cylinder between the angles -90
//                      and 90 degrees, its bottom and top arcs each in two
//                      at angle 0 (vertices there); its uv-curves run from
//                      u = -0.25 to 0.25, out of the surface's range [0, 1].
//   FullSphere(r)      the sphere about the origin, closed in u (seam at
//                      angle 0), poles at both ends of v.
//   FullTorus(R, r)    the torus about the z axis, closed in u (about the
//                      axis) and in v (about the tube); both seams at angle
//                      0 cross at (R + r, 0, 0).
#ifndef SEAM_TEST_SUPPORT_H
#define SEAM_TEST_SUPPORT_H

#include "vuq_element/factory/FacePairTestSupport.h"

#include <cmath>
#include <vector>

namespace seamtest {

// The loop follows the face's other loops; its uv-curves on the face's
// trimmed surface.
inline AX_ELEMENT* AddLoop(axtest::BrepBodyBuilder& b, AX_ELEMENT* pFace, const std::vector<fptest::UvcUse>& vUses)
{
    _AX_BODY* pzBody = b.Body();
    mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur(
        fptest::BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface());
    mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop;
    fptest::Expect0(ax_AllocateLoop(&pzLoop), "ax_AllocateLoop");
    AX_ELEMENT* pLoop = fptest::BrepHandleOf(pzLoop);
    fptest::Expect0(ax_setidx(pLoop, static_cast<int32_t>(axtest::BrepListOf(pzBody, AX_LIST_BODY_LOOP).size()) + 1),
                    "ax_setidx(loop)");
    fptest::Expect0(ax_PushBack(pLoop, pzBody, AX_LIST_BODY_LOOP), "ax_PushBack(loop)");
    fptest::Expect0(ax_AddElementToIndexTable(pzBody, pLoop), "ax_AddElementToIndexTable(loop)");
    fptest::Expect0(ax_PushBack(pLoop, pFace, AX_LIST_FACE_LOOP), "ax_PushBack(loop in face)");
    pzLoop->SetLoopTypeForVuqInternalUse(1);
    for (const fptest::UvcUse& use : vUses) {
        AX_ELEMENT* pUvc = b.AddUvc(pzTSur, use.pEdge, use.iSense, use.iBoundary, use.uvStart, use.uvEnd);
        fptest::Expect0(ax_PushBack(pUvc, pLoop, AX_LIST_LOOP_UVC), "ax_PushBack(uvc in loop)");
    }
    return pLoop;
}

// Vertices: bottom at -90, 0, 90 degrees, then top at the same angles;
// edges: bottom -90..0, 0..90, top -90..0, 0..90, the right side at 90,
// the left side at -90 (both upwards).
struct CylinderPiece {
    AX_ELEMENT* pFace = nullptr;
    std::vector<AX_ELEMENT*> vVertex;
    std::vector<AX_ELEMENT*> vEdge;
};

inline CylinderPiece AddCylinderAcrossSeam(axtest::BrepBodyBuilder& b)
{
    const double r = 2.0;
    CylinderPiece z;
    for (double h : {0.0, 1.0})
        for (double a : {-M_PI / 2, 0.0, M_PI / 2})
            z.vVertex.push_back(b.AddVertex({r * std::cos(a), r * std::sin(a), h}));
    for (int iLevel = 0; iLevel < 2; ++iLevel)
        for (int iHalf = 0; iHalf < 2; ++iHalf) {
            AX_ELEMENT* pEdge = b.AddLineEdge(z.vVertex[3 * iLevel + iHalf], z.vVertex[3 * iLevel + iHalf + 1]);
            fptest::SetEdgeCurve(pEdge, geotest::Arc({0, 0, double(iLevel)}, r, M_PI / 2 * (iHalf - 1),
                                                     M_PI / 2 * iHalf, 1));
            z.vEdge.push_back(pEdge);
        }
    z.vEdge.push_back(b.AddLineEdge(z.vVertex[2], z.vVertex[5]));
    z.vEdge.push_back(b.AddLineEdge(z.vVertex[0], z.vVertex[3]));
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    z.pFace = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, r, 0, 1),
                                       {{z.vEdge[0], 1, {-0.25, 0}, {0, 0}, 1},
                                        {z.vEdge[1], 1, {0, 0}, {0.25, 0}, 1},
                                        {z.vEdge[4], 1, {0.25, 0}, {0.25, 1}, 0},
                                        {z.vEdge[3], -1, {0, 1}, {0.25, 1}, 2},
                                        {z.vEdge[2], -1, {-0.25, 1}, {0, 1}, 2},
                                        {z.vEdge[5], -1, {-0.25, 0}, {-0.25, 1}, 0}});
    return z;
}

// Rational biquadratic: four quarter turns in u, two in v from the south
// pole to the north pole.
inline geotest::SurfacePtr FullSphere(double r)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
    geotest::ArcNet({0, 0, 0}, r, -M_PI / 2, M_PI / 2, 2, &vV, &vKnotV);
    std::vector<double> v;
    for (const auto& a : vU)
        for (const auto& c : vV)
            v.insert(v.end(), {a[0] * c[0], a[1] * c[0], a[2] * c[1], a[2] * c[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(), vKnotU.data(),
                          vKnotV.data(), &pz));
    if (pz != nullptr) {
        geotest::SetFlags(pz, 1);
        pz->uclsflg = 1;
        pz->vratflg = 1;
        pz->vpolflg = 3;
    }
    return geotest::SurfacePtr(pz);
}

inline geotest::SurfacePtr FullTorus(double dMajor, double dMinor)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
    geotest::ArcNet({dMajor, 0, 0}, dMinor, 0.0, 2.0 * M_PI, 4, &vV, &vKnotV);
    std::vector<double> v;
    for (const auto& a : vU)
        for (const auto& c : vV)
            v.insert(v.end(), {a[0] * c[0], a[1] * c[0], a[2] * c[1], a[2] * c[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(), vKnotU.data(),
                          vKnotV.data(), &pz));
    if (pz != nullptr) {
        geotest::SetFlags(pz, 1);
        pz->vratflg = 1;
        pz->uclsflg = pz->vclsflg = 1;
    }
    return geotest::SurfacePtr(pz);
}

struct CircleLoops {
    AX_ELEMENT* pFace = nullptr;
    std::vector<AX_ELEMENT*> vVertex;  // bottom, top
    std::vector<AX_ELEMENT*> vEdge;    // bottom, top
};

inline CircleLoops AddCircleLoopsAt(axtest::BrepBodyBuilder& b, double a)
{
    const double r = 2.0, u0 = a / (2 * M_PI);
    CircleLoops z;
    for (double h : {0.0, 1.0}) {
        AX_ELEMENT* pVertex = b.AddVertex({r * std::cos(a), r * std::sin(a), h});
        AX_ELEMENT* pEdge = b.AddLineEdge(pVertex, pVertex);
        fptest::SetEdgeCurve(pEdge, geotest::Arc({0, 0, h}, r, a, a + 2 * M_PI, 4));
        z.vVertex.push_back(pVertex);
        z.vEdge.push_back(pEdge);
    }
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    z.pFace = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, r, 0, 1),
                                       {{z.vEdge[0], 1, {u0, 0}, {u0 + 1, 0}, 1}});
    AddLoop(b, z.pFace, {{z.vEdge[1], -1, {u0, 1}, {u0 + 1, 1}, 2}});
    return z;
}

struct CylinderBand {
    AX_ELEMENT* pFace = nullptr;
    AX_ELEMENT* pBottomDisc = nullptr;
    AX_ELEMENT* pTopDisc = nullptr;
    // Vertices at angle 0 and 180 degrees, bottom then top.
    std::vector<AX_ELEMENT*> vVertex;
    // Half circles: bottom 0..180, bottom 180..360, top 0..180, top 180..360.
    std::vector<AX_ELEMENT*> vEdge;
};

inline CylinderBand AddCylinderBand(axtest::BrepBodyBuilder& b, bool bDiscs)
{
    const double r = 2.0;
    CylinderBand z;
    z.vVertex = {b.AddVertex({r, 0, 0}), b.AddVertex({-r, 0, 0}), b.AddVertex({r, 0, 1}), b.AddVertex({-r, 0, 1})};
    for (int i = 0; i < 4; ++i) {
        const int iLevel = i / 2, iHalf = i % 2;
        AX_ELEMENT* pEdge = b.AddLineEdge(z.vVertex[2 * iLevel + iHalf], z.vVertex[2 * iLevel + 1 - iHalf]);
        fptest::SetEdgeCurve(pEdge, geotest::Arc({0, 0, double(iLevel)}, r, M_PI * iHalf, M_PI * (iHalf + 1), 2));
        z.vEdge.push_back(pEdge);
    }
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    z.pFace = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, r, 0, 1),
                                       {{z.vEdge[0], 1, {0, 0}, {0.5, 0}, 1}, {z.vEdge[1], 1, {0.5, 0}, {1, 0}, 1}});
    AddLoop(b, z.pFace, {{z.vEdge[3], -1, {0.5, 1}, {1, 1}, 2}, {z.vEdge[2], -1, {0, 1}, {0.5, 1}, 2}});
    if (bDiscs) {
        // Planes facing out of the band; their uv-curves are chords, which
        // is enough for the topology.
        z.pBottomDisc = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-r, r, 0}, {2 * r, 0, 0}, {0, -2 * r, 0}),
                                                 {{z.vEdge[1], -1, {0, 0.5}, {1, 0.5}, 0},
                                                  {z.vEdge[0], -1, {1, 0.5}, {0, 0.5}, 0}});
        z.pTopDisc = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-r, -r, 1}, {2 * r, 0, 0}, {0, 2 * r, 0}),
                                              {{z.vEdge[2], 1, {1, 0.5}, {0, 0.5}, 0},
                                               {z.vEdge[3], 1, {0, 0.5}, {1, 0.5}, 0}});
    }
    return z;
}

class SeamFaceFixture : public fptest::CurvedFacesFixture {
protected:
    AX_ELEMENT* BuildRectangle()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({3, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({3, 4, 0});
        AX_ELEMENT* v4 = b.AddVertex({1, 4, 0});
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}),
                                        {{b.AddLineEdge(v1, v2), 1, {0.25, 0}, {0.75, 0}, 1},
                                         {b.AddLineEdge(v2, v3), 1, {0.75, 0}, {0.75, 1}, 0},
                                         {b.AddLineEdge(v3, v4), 1, {0.75, 1}, {0.25, 1}, 2},
                                         {b.AddLineEdge(v4, v1), 1, {0.25, 1}, {0.25, 0}, 0}});
    }

    AX_ELEMENT* BuildCylinderPart(double a0, double a1, bool bReversed)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double x0 = kR * std::cos(a0), y0 = kR * std::sin(a0);
        const double x1 = kR * std::cos(a1), y1 = kR * std::sin(a1);
        AX_ELEMENT* v1 = b.AddVertex({x0, y0, 0});
        AX_ELEMENT* v2 = b.AddVertex({x1, y1, 0});
        AX_ELEMENT* v3 = b.AddVertex({x1, y1, 1});
        AX_ELEMENT* v4 = b.AddVertex({x0, y0, 1});
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v2);
        AX_ELEMENT* pTop = b.AddLineEdge(v4, v3);
        const int nSeg = static_cast<int>(std::ceil((a1 - a0) / (M_PI / 2) - 1e-9));
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, kR, a0, a1, nSeg));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, a0, a1, nSeg));
        AX_ELEMENT* pRight = b.AddLineEdge(v2, v3);
        AX_ELEMENT* pLeft = b.AddLineEdge(v1, v4);
        // The uv values are those of the angles, wrapped into [0, 1).
        auto u = [](double a) { return std::fmod(a / (2 * M_PI) + 1.0, 1.0); };
        const double s = bReversed ? -1 : 1;
        std::vector<fptest::UvcUse> vUses = {{pBottom, int(s), {u(a0), 0}, {u(a1), 0}, 1},
                                             {pRight, int(s), {u(a1), 0}, {u(a1), 1}, 0},
                                             {pTop, int(-s), {u(a0), 1}, {u(a1), 1}, 2},
                                             {pLeft, int(-s), {u(a0), 0}, {u(a0), 1}, 0}};
        if (bReversed)
            vUses = {vUses[3], vUses[2], vUses[1], vUses[0]};
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1), vUses);
    }

    AX_ELEMENT* BuildCircleBand(double a)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({kR * std::cos(a), kR * std::sin(a), 0});
        AX_ELEMENT* v2 = b.AddVertex({kR * std::cos(a), kR * std::sin(a), 1});
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v1);
        AX_ELEMENT* pTop = b.AddLineEdge(v2, v2);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, kR, a, a + 2 * M_PI, 4));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, a, a + 2 * M_PI, 4));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1),
                                        {{pBottom, 1, {0, 0}, {1, 0}, 1}, {pTop, -1, {0, 1}, {1, 1}, 2}});
    }
};

} // namespace seamtest

#endif
