// Test support of the surface divisions and extensions: one face over the
// whole of a surface swept along y from a profile in x and z (the profile
// surfaces kCrease and kCurvatureJump of PatchTestSupport.h), under the
// model's own tolerances of healtest::HealBodyFixture.
//
//   NewProfileFace   the face over all of the surface: its sides v = 0 and
//                    v = 1 are the profile rows as curves, u = 0 and u = 1
//                    lines; the outer loop runs (0,0) (1,0) (1,1) (0,1).
//   MeshArea         a face's area from its mesh (meshes are released when
//                    the fixture ends).
#ifndef SURFACE_BREAK_TEST_SUPPORT_H
#define SURFACE_BREAK_TEST_SUPPORT_H

#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"
#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace breaktest {

using patchtest::kCrease;
using patchtest::kCurvatureJump;
using patchtest::Profile7;
using patchtest::ProfileLength;
constexpr double kWidth = patchtest::kProfileWidth;

class SurfaceBreakFixture : public healtest::HealBodyFixture {
protected:
    // The meshes that areas and distances leave on faces and trimmed
    // surfaces go before the session.
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        HealBodyFixture::TearDown();
    }

    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE); }
    std::vector<AX_ELEMENT*> TSurs() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_TSUR); }

    AX_ELEMENT* NewProfileFace(const Profile7& a)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        geotest::SurfacePtr pzSurface = patchtest::ProfileSurface(a);
        const axtest::BrepPoint3 aCorner[4] = {
            {a[0][0], 0, a[0][1]}, {a[6][0], 0, a[6][1]}, {a[6][0], kWidth, a[6][1]}, {a[0][0], kWidth, a[0][1]}};
        AX_ELEMENT* v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = b.AddVertex(aCorner[i]);
        AX_ELEMENT* e[4];
        for (int i = 0; i < 4; ++i)
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        fptest::SetEdgeCurve(e[0], patchtest::ProfileRow(a, 0.0, false));
        fptest::SetEdgeCurve(e[2], patchtest::ProfileRow(a, kWidth, true));
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface),
                                           {{e[0], 1, {0, 0}, {1, 0}, 1},
                                            {e[1], 1, {1, 0}, {1, 1}, 4},
                                            {e[2], 1, {1, 1}, {0, 1}, 2},
                                            {e[3], 1, {0, 1}, {0, 0}, 3}});
        return m_pFace;
    }

    static double MeshArea(AX_ELEMENT* pFace)
    {
        const double adMeshTol[2] = {0.002, 5.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pFace, &d));
        return d;
    }
    double TotalArea() const
    {
        double d = 0.0;
        for (AX_ELEMENT* p : Faces())
            d += MeshArea(p);
        return d;
    }

    AX_ELEMENT* m_pFace = nullptr;
};

} // namespace breaktest

#endif
