// Test support of the checks between the two faces of an edge: bodies of
// faces on curved surfaces, built through the kernel's lists like the cube
// of BrepBodyTestSupport.h, with hand-checkable geometry.
//
//   AddFaceOnSurface   a face with one outer loop on any surface; each use
//                      gives its uv-curve's ends (edge start, edge end) and
//                      boundary flag.
//   SetEdgeCurve       gives an edge another curve (arcs for line stand-ins).
//   AddSeamCylinder    the full cylinder face whose loop uses its seam edge
//                      on both sides, added to any body.
//   CurvedFacesFixture three bodies about the z axis, radius 2:
//     BuildTangentPair(bCylinderBelow)  the quarter cylinder of angles
//         0 .. 90 degrees, and below the shared generator x = 2, y = 0
//         either the plane x = 2 (y in [-1, 0]) or the quarter cylinder of
//         angles -90 .. 0; heights 0 .. 1; du x dv pointing outward.
//     BuildSeamCylinder()  one face on the full cylinder, closed in u, whose
//         loop uses the seam edge (angle 0) on both sides.
#ifndef FACE_PAIR_TEST_SUPPORT_H
#define FACE_PAIR_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <array>
#include <cmath>
#include <vector>

namespace fptest {

using axtest::BrepHandleOf;
using axtest::BrepObjectOf;

// One oriented use of an edge with its uv-curve: (u, v) of the edge's start
// and end vertex on the face's surface.
struct UvcUse {
    AX_ELEMENT* pEdge;
    int iSense;
    std::array<double, 2> uvStart, uvEnd;
    int iBoundary;
};

inline void Expect0(int iRc, const char* acWhat)
{
    EXPECT_EQ(iRc, 0) << acWhat;
}

// The face takes the surface; the t-face goes into the shell.
inline AX_ELEMENT* AddFaceOnSurface(axtest::BrepBodyBuilder& b, AX_ELEMENT* pShell, geotest::SurfacePtr pzSurface,
                                    const std::vector<UvcUse>& vUses)
{
    _AX_BODY* pzBody = b.Body();
    AX_ELEMENT* pTSur = b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = BrepObjectOf<mox::KxmBrepTSurface>(pTSur);
    pzTSur->GetSurface()->SetSurfaceForVuqInternalUse(pzSurface.release());

    mox::KxmSmartPtr<mox::KxmBrepFace> pzFace;
    Expect0(ax_AllocateFace(&pzFace), "ax_AllocateFace");
    AX_ELEMENT* pFace = BrepHandleOf(pzFace);
    Expect0(ax_setidx(pFace, static_cast<int32_t>(axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size()) + 1),
            "ax_setidx(face)");
    pzFace->SetTrimStatusForVuqInternalUse(0);
    pzFace->SetCreateStatusForVuqInternalUse(1);
    Expect0(ax_PushBack(pFace, pzBody, AX_LIST_BODY_FACE), "ax_PushBack(face)");
    Expect0(ax_PushBack(pFace, pTSur, AX_LIST_TSUR_FACE), "ax_PushBack(face on tsur)");
    if (pShell != nullptr)
        b.AddTFace(pFace, pShell);
    Expect0(ax_AddElementToIndexTable(pzBody, pFace), "ax_AddElementToIndexTable(face)");

    mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop;
    Expect0(ax_AllocateLoop(&pzLoop), "ax_AllocateLoop");
    AX_ELEMENT* pLoop = BrepHandleOf(pzLoop);
    Expect0(ax_setidx(pLoop, static_cast<int32_t>(axtest::BrepListOf(pzBody, AX_LIST_BODY_LOOP).size()) + 1),
            "ax_setidx(loop)");
    pzLoop->SetLoopTypeForVuqInternalUse(-1);
    Expect0(ax_PushBack(pLoop, pzBody, AX_LIST_BODY_LOOP), "ax_PushBack(loop)");
    Expect0(ax_AddElementToIndexTable(pzBody, pLoop), "ax_AddElementToIndexTable(loop)");
    Expect0(ax_PushBack(pLoop, pFace, AX_LIST_FACE_LOOP), "ax_PushBack(loop in face)");
    pzLoop->SetLoopTypeForVuqInternalUse(0);
    for (const UvcUse& use : vUses) {
        AX_ELEMENT* pUvc = b.AddUvc(pzTSur, use.pEdge, use.iSense, use.iBoundary, use.uvStart, use.uvEnd);
        Expect0(ax_PushBack(pUvc, pLoop, AX_LIST_LOOP_UVC), "ax_PushBack(uvc in loop)");
    }
    return pFace;
}

inline void SetEdgeCurve(AX_ELEMENT* pEdge, geotest::CurvePtr pzCurve)
{
    BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()->SetCurveForVuqInternalUse(pzCurve.release());
}

// The uv-curve of the edge in the face (the first when it has two).
inline AX_ELEMENT* UvcOf(AX_ELEMENT* pEdge, AX_ELEMENT* pFace)
{
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC))
        if (BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetLoop()->GetFace()) == pFace)
            return pUvc;
    return nullptr;
}

inline const NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
{
    return BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
}

// One face on the full cylinder of radius r about the z axis, heights 0 to
// 1, closed in u: the circles at heights 0 and 1 close on the vertices
// (r, 0, 0) and (r, 0, 1), and the loop uses the seam edge between them
// (angle 0) on both sides.
struct SeamCylinder {
    std::vector<AX_ELEMENT*> vVertex;  // bottom, top
    AX_ELEMENT* pSeam = nullptr;
    AX_ELEMENT* pBottom = nullptr;
    AX_ELEMENT* pTop = nullptr;
    AX_ELEMENT* pFace = nullptr;
};

inline SeamCylinder AddSeamCylinder(axtest::BrepBodyBuilder& b, double r)
{
    SeamCylinder z;
    AX_ELEMENT* v1 = b.AddVertex({r, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({r, 0, 1});
    z.vVertex = {v1, v2};
    z.pSeam = b.AddLineEdge(v1, v2);
    z.pBottom = b.AddLineEdge(v1, v1);
    z.pTop = b.AddLineEdge(v2, v2);
    SetEdgeCurve(z.pBottom, geotest::Arc({0, 0, 0}, r, 0, 2 * M_PI, 4));
    SetEdgeCurve(z.pTop, geotest::Arc({0, 0, 1}, r, 0, 2 * M_PI, 4));
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    z.pFace = AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, r, 0, 1),
                               {{z.pBottom, 1, {0, 0}, {1, 0}, 1},
                                {z.pSeam, 1, {1, 0}, {1, 1}, 4},
                                {z.pTop, -1, {0, 1}, {1, 1}, 2},
                                {z.pSeam, -1, {0, 0}, {0, 1}, 3}});
    return z;
}

class CurvedFacesFixture : public axtest::BrepBodyFixture {
protected:
    static constexpr double kR = 2.0;

    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
    }

    // Vertices 1 (2, 0, 0) and 2 (2, 0, 1) end the shared edge; 3, 4 the
    // lower face's far side; 5 (0, 2, 0) and 6 (0, 2, 1) the upper face's.
    void BuildTangentPair(bool bCylinderBelow)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double y = bCylinderBelow ? -kR : -1.0, x = bCylinderBelow ? 0.0 : kR;
        AX_ELEMENT* v1 = b.AddVertex({kR, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({kR, 0, 1});
        AX_ELEMENT* v3 = b.AddVertex({x, y, 0});
        AX_ELEMENT* v4 = b.AddVertex({x, y, 1});
        AX_ELEMENT* v5 = b.AddVertex({0, kR, 0});
        AX_ELEMENT* v6 = b.AddVertex({0, kR, 1});
        m_apVertex = {v1, v2, v3, v4, v5, v6};
        m_pShared = b.AddLineEdge(v1, v2);
        AX_ELEMENT* e31 = b.AddLineEdge(v3, v1);
        AX_ELEMENT* e24 = b.AddLineEdge(v2, v4);
        AX_ELEMENT* e43 = b.AddLineEdge(v4, v3);
        AX_ELEMENT* e15 = b.AddLineEdge(v1, v5);
        AX_ELEMENT* e56 = b.AddLineEdge(v5, v6);
        AX_ELEMENT* e62 = b.AddLineEdge(v6, v2);
        m_pUpperSide = e56;
        SetEdgeCurve(e15, geotest::Arc({0, 0, 0}, kR, 0, M_PI / 2, 1));
        SetEdgeCurve(e62, geotest::Arc({0, 0, 1}, kR, M_PI / 2, 0, 1));
        if (bCylinderBelow) {
            SetEdgeCurve(e31, geotest::Arc({0, 0, 0}, kR, -M_PI / 2, 0, 1));
            SetEdgeCurve(e24, geotest::Arc({0, 0, 1}, kR, 0, -M_PI / 2, 1));
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        geotest::SurfacePtr pzLower = bCylinderBelow ? geotest::CylinderPatch({0, 0, 0}, kR, -M_PI / 2, 0, 0, 1)
                                                     : geotest::Plane({kR, -1, 0}, {0, 1, 0}, {0, 0, 1});
        m_pLower = AddFaceOnSurface(b, pShell, std::move(pzLower),
                                    {{e31, 1, {0, 0}, {1, 0}, 1},
                                     {m_pShared, 1, {1, 0}, {1, 1}, 4},
                                     {e24, 1, {1, 1}, {0, 1}, 2},
                                     {e43, 1, {0, 1}, {0, 0}, 3}});
        m_pUpper = AddFaceOnSurface(b, pShell, geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 0, 1),
                                    {{e15, 1, {0, 0}, {1, 0}, 1},
                                     {e56, 1, {1, 0}, {1, 1}, 4},
                                     {e62, 1, {1, 1}, {0, 1}, 2},
                                     {m_pShared, -1, {0, 0}, {0, 1}, 3}});
    }

    // Vertices 1 (2, 0, 0) and 2 (2, 0, 1); the circles at heights 0 and 1
    // close on them.
    void BuildSeamCylinder()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const SeamCylinder z = AddSeamCylinder(b, kR);
        m_apVertex = z.vVertex;
        m_pShared = z.pSeam;
        m_pUpper = m_pLower = z.pFace;
    }

    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_apVertex;
    AX_ELEMENT* m_pShared = nullptr;
    AX_ELEMENT* m_pUpperSide = nullptr;
    AX_ELEMENT* m_pLower = nullptr;
    AX_ELEMENT* m_pUpper = nullptr;
};

} // namespace fptest

#endif
