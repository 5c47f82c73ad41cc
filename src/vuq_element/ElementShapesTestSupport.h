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
//
// Handles: m_zShape (what the builder made, by kind, in creation order),
// m_pShared (the seam or shared edge), m_pSide/m_pBottom/m_pTop (the
// cylinder's faces).
#ifndef ELEMENT_SHAPES_TEST_SUPPORT_H
#define ELEMENT_SHAPES_TEST_SUPPORT_H

#include "vuq_element/FacePairTestSupport.h"

#include "vuq_access/ax_IndexTable.h"
#include "vuq_access/ax_SetShellData.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"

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
        m_pSide = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1),
                                           {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                            {m_pShared, 1, {1, 0}, {1, 1}, 4},
                                            {pTop, -1, {1, 1}, {0, 1}, 2},
                                            {m_pShared, -1, {0, 1}, {0, 0}, 3}});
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

    BrepHandles m_zShape;
    AX_ELEMENT* m_pSide = nullptr;
    AX_ELEMENT* m_pBottom = nullptr;
    AX_ELEMENT* m_pTop = nullptr;
};

} // namespace shapetest

#endif
