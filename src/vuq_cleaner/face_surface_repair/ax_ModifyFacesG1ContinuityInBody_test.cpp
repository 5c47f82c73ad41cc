// G1 repair on the pair of a bicubic patch and the plane z = 0 beside it,
// sharing the edge x = 1: the patch rises by `crease` before x = 1, so
// that its largest angle against the plane there is about atan(2.25 crease).
#include "vuq_cleaner/face_surface_repair/ax_ModifyFacesG1ContinuityInBody.h"

#include "vuq_heal/primitives/fixtures/G1PairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class ModifyFacesG1Test : public g1test::PatchPairFixture {
protected:
    AX_ELEMENT* Body()
    {
        _AX_BODY* pz = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pz));
        return reinterpret_cast<AX_ELEMENT*>(pz);
    }
    double Angle()
    {
        na::SurfaceHolder zPatch, zPlane;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zPatch.Out()));
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zPlane.Out()));
        return G1Angle(zPatch.Get(), zPlane.Get(), m_zC);
    }
    static std::vector<double> Net(AX_ELEMENT* pFace)
    {
        na::SurfaceHolder z;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(pFace, z.Out()));
        const NF_SURFACE* pz = z.Get();
        return pz == nullptr ? std::vector<double>{} : std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    }

    g1test::Constraints m_zC;
    QrvErrorLogScope m_zLog;
};

TEST_F(ModifyFacesG1Test, Explore)
{
    for (double c : {0.0, 0.001, 0.0058, 0.02}) {
        NewPair(c, 0, m_zC);
        double d0 = 0;
        ax_GetModelTolerance(ax_GetModel(), 0, &d0);
        const double a0 = Angle();
        const int iRc = ax_ModifyFacesG1ContinuityInBody(Body(), 0);
        std::printf("crease %g tol0 %g angle %g -> rc %d angle %g\n", c, d0, a0, iRc, Angle());
        erClear();
    }
}

}  // namespace
