// A new surface for the patch beside the plane: one that keeps the joint
// tangent needs nothing; one that creases it needs a G1-keeping surface,
// which the constraint-curve fit gives; the face ends with its own surface
// whatever happens.
#include "vuq_heal/primitives/surface_fit/hl_CalcNewNbf2KeepG1Continuity.h"

#include "vuq_heal/primitives/fixtures/G1PairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include <gtest/gtest.h>

namespace {

using g1test::Constraints;
using g1test::Heights;
using g1test::Patch;

class CalcNewNbf2KeepG1ContinuityTest : public g1test::PatchPairFixture {
protected:
    // The control net as plain numbers, four for each control point, so a net of 4 x 4 gives 64
    // values. Two surfaces are then compared exactly, without a tolerance.
    static std::vector<double> Net(const NF_SURFACE* pz)
    {
        return std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    }
};

TEST_F(CalcNewNbf2KeepG1ContinuityTest, OnlyACreasingSurfaceNeedsAG1Surface)
{
    QrvErrorLogScope zLog;
    struct Case {
        const char* acName;
        double faceCrease;  // the face's own surface
        double newCrease;   // the surface proposed
        int bOldFit;        // switch USE_OLD_FIT_SURF_TO_EDGES_G1
        bool bWithEdge;     // a single edge given with its curve
        int iResult;
        int bNeed;
        bool bG1Surface;
    };
    // The first case has a face already creased by 0.3, so its joint is no G1 edge and the same
    // crease in the new surface costs nothing. The last three propose the same creased surface and
    // differ in the switch and the edge given, which select the constraint-curve fit, the early
    // return without a surface, and the G1 fit on the face.
    for (const Case c : {Case{"no G1 edge on the face", 0.3, 0.3, 0, false, 0, 0, false},
                         Case{"tangent kept", 0, 0, 0, false, 0, 0, false},
                         Case{"crease, constraint-curve fit", 0, 0.3, 1, false, 0, 1, true},
                         Case{"crease, single edge without the old fit", 0, 0.3, 0, true, 0, 1, false},
                         Case{"crease, the face's surface cannot do better", 0, 0.3, 0, false, 30, 1, false}}) {
        SCOPED_TRACE(c.acName);
        QrvSwitchScope zSwitches;
        // Set anew for each case, because the switch decides which of the two fits runs.
        ax_SetSwitch(AX_SW_USE_OLD_FIT_SURF_TO_EDGES_G1, c.bOldFit);
        Constraints zC;
        NewPair(c.faceCrease, 0, zC);
        // Taken before the call, as the G1 fit works on the face itself.
        na::SurfaceHolder zBefore;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zBefore.Out()));
        na::SurfaceHolder zNew(Patch(Heights(c.newCrease, 0)));
        // Starting at -1 shows that the call really wrote both flags.
        int bNeed = -1, bTolerated = -1;
        na::SurfaceHolder zG1, zCopy;
        NW_CURVE* pzEdgeCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[1], &pzEdgeCurve));
        // Mode 0 makes any loss hard, so the tolerated flag must stay 0 and no copy may come back,
        // even in the case that ends with 30.
        EXPECT_EQ(c.iResult, hl_CalcNewNbf2KeepG1Continuity2(m_adTol, 0, 1e-3, 0.5, m_vFace[0], zNew.Get(),
                                                             c.bWithEdge ? m_vEdge[1] : nullptr,
                                                             c.bWithEdge ? pzEdgeCurve : nullptr, &bNeed, zG1.Out(),
                                                             &bTolerated, zCopy.Out()));
        EXPECT_EQ(c.bNeed, bNeed);
        EXPECT_EQ(c.bG1Surface, zG1.Get() != nullptr);
        EXPECT_EQ(0, bTolerated);
        EXPECT_EQ(nullptr, zCopy.Get());
        if (zG1.Get() != nullptr) {
            NF_SURFACE* pzPlane = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_vFace[1], &pzPlane));
            // The kept surface must still pass through the joint and meet the plane there; the
            // angle bound of 1.0 is twice the 0.5 given to the call.
            EXPECT_LT(G0Gap(zG1.Get(), zC), 1e-3);
            EXPECT_LT(G1Angle(zG1.Get(), pzPlane, zC), 1.0);
        }
        na::SurfaceHolder zAfter;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zAfter.Out()));
        // Exact equality holds because the saved geometry is put back, not fitted again.
        EXPECT_EQ(Net(zBefore.Get()), Net(zAfter.Get()));
    }
}

TEST_F(CalcNewNbf2KeepG1ContinuityTest, NeedFlagIsRequired)
{
    QrvErrorLogScope zLog;
    Constraints zC;
    NewPair(0, 0, zC);
    na::SurfaceHolder zNew(Patch(Heights(0.3, 0)));
    // The other outputs are null as well, but those are optional: the 1 comes from the missing
    // need flag, before the face is looked at.
    EXPECT_EQ(1, hl_CalcNewNbf2KeepG1Continuity(m_adTol, 0, 1e-3, 0.5, m_vFace[0], zNew.Get(), nullptr, nullptr,
                                                nullptr, nullptr));
}

} // namespace
