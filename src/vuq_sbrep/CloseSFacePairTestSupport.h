// Test support of the close-pair steps: bodies built through the kernel's
// lists, whose meshes are released on tear-down, with hand-checkable gaps.
//
//   AddTallSeamCylinder(r, h) one face on the full cylinder of radius r about
//                     the z axis, heights 0 to h, whose loop uses the seam
//                     edge (r, 0, 0) -> (r, 0, h) on both sides; in the
//                     current body.
//   BuildThinWall(t)  one closed box [0, 10] x [0, 10] x [0, t]: its top and
//                     bottom faces lie t apart through the material.
//   BuildSlot(g)      two closed unit-height blocks [0, 4] x [0, 4] x [0, 1]
//                     and [4 + g, 8 + g] x [0, 4] x [0, 1] in one body: their
//                     faces x = 4 and x = 4 + g face each other across a
//                     slot of width g.
//   FaceAt(z, axis, value) the face of a box's handles lying in the plane
//                     coordinate[axis] = value.
//   Group(faces, sense) a face group of the faces, each with the sense.
//   BoxMap(faces)     the faces' boxes, each as the ray cast caches it.
#ifndef CLOSE_SFACE_PAIR_TEST_SUPPORT_H
#define CLOSE_SFACE_PAIR_TEST_SUPPORT_H

#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace closetest {

class CloseFixture : public solidtest::SolidFixture {
protected:
    fptest::SeamCylinder AddTallSeamCylinder(double r, double h)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        fptest::SeamCylinder z;
        AX_ELEMENT* v1 = b.AddVertex({r, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({r, 0, h});
        z.vVertex = {v1, v2};
        z.pSeam = b.AddLineEdge(v1, v2);
        z.pBottom = b.AddLineEdge(v1, v1);
        z.pTop = b.AddLineEdge(v2, v2);
        fptest::SetEdgeCurve(z.pBottom, geotest::Arc({0, 0, 0}, r, 0, 2 * M_PI, 4));
        fptest::SetEdgeCurve(z.pTop, geotest::Arc({0, 0, h}, r, 0, 2 * M_PI, 4));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        z.pFace = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, r, 0, h),
                                           {{z.pBottom, 1, {0, 0}, {1, 0}, 1},
                                            {z.pSeam, 1, {1, 0}, {1, 1}, 4},
                                            {z.pTop, -1, {0, 1}, {1, 1}, 2},
                                            {z.pSeam, -1, {0, 0}, {0, 1}, 3}});
        return z;
    }

    axtest::BrepHandles BuildThinWall(double t) { return AddBoxBody({0, 0, 0}, {10, 10, t}); }

    // Both blocks' handles, the left one first.
    std::vector<axtest::BrepHandles> BuildSlot(double g)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<axtest::BrepHandles> v;
        v.push_back(axtest::AddBox(b, {0, 0, 0}, {4, 4, 1}));
        v.push_back(axtest::AddBox(b, {4 + g, 0, 0}, {4, 4, 1}));
        return v;
    }

    // The face all of whose vertices have coordinate iAxis equal to d.
    static AX_ELEMENT* FaceAt(const axtest::BrepHandles& z, int iAxis, double d)
    {
        for (AX_ELEMENT* pFace : z.vFace) {
            bool bAll = true;
            for (AX_ELEMENT* pLoop : shapetest::LoopsOf(pFace))
                for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
                    AX_ELEMENT* pEdge = nullptr;
                    EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                    for (AX_ELEMENT* pVertex : {axtest::BrepBodyBuilder::StartOf(pEdge), axtest::BrepBodyBuilder::EndOf(pEdge)}) {
                        double p[3];
                        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p));
                        bAll = bAll && std::fabs(p[iAxis] - d) < 1e-9;
                    }
                }
            if (bAll)
                return pFace;
        }
        ADD_FAILURE() << "no face at coordinate " << iAxis << " = " << d;
        return nullptr;
    }

    static StFaceGroup Group(const std::vector<AX_ELEMENT*>& vFace, int iSense = 1)
    {
        StFaceGroup v;
        for (AX_ELEMENT* p : vFace)
            v.push_back({p, iSense});
        return v;
    }

    StFaceBoxMap BoxMap(const std::vector<AX_ELEMENT*>& vFace) const
    {
        StFaceBoxMap m;
        for (AX_ELEMENT* p : vFace) {
            AxMinMaxBox z = ax_EmptyMinMaxBox();
            EXPECT_EQ(0, st_GetFaceMinMaxBox(m_adTol, p, &z));
            m[p] = z;
        }
        return m;
    }

    static double Dist(const double* a, const double* b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
};

} // namespace closetest

#endif
