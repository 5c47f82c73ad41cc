#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak.h"
#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak2.h"
#include "vuq_topology/face_division/ax_CutOffFaceSelfIntPortion.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_access/model_data/ax_ModelData.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

class SelfIntFaceTest : public shapetest::ElementShapesFixture {
protected:
    // A piecewise linear profile in the xz plane swept along y = 2v for v
    // in [0, 1], u running over the profile's knots.
    static geotest::SurfacePtr Sweep(const std::vector<P2>& vProfile, const std::vector<double>& vKnot)
    {
        std::vector<double> vCpt;
        for (const P2& p : vProfile)
            for (int j = 0; j < 2; ++j)
                vCpt.insert(vCpt.end(), {p[0], 2.0 * j, p[1], 1.0});
        std::vector<double> vU = {vKnot.front()};
        vU.insert(vU.end(), vKnot.begin(), vKnot.end());
        vU.push_back(vKnot.back());
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, static_cast<int>(vProfile.size()), 2, vCpt.data(), vU.data(), adV, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return geotest::SurfacePtr(pz);
    }

    // (0,0) (4,0) (4,2) (2,2) (2,-1) over the knots 0 .. 4: the last leg
    // crosses the first at x = 2, u = 0.5 meeting u = 3 + 2/3 along the
    // whole of v. The first leg is x = 4u.
    static geotest::SurfacePtr LoopedSweep() { return Sweep({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, -1}}, {0, 1, 2, 3, 4}); }

    // A face over u in [0, u1] of the first leg, x = dScale * u; its side
    // v = 1 dLift above the surface.
    void BuildFaceOnFlatLeg(double u1, geotest::SurfacePtr pzSurface = LoopedSweep(), double dScale = 4.0,
                            double dLift = 0.0)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const std::vector<P2> vCorner = {{0, 0}, {u1, 0}, {u1, 1}, {0, 1}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const P2& p : vCorner)
            vVertex.push_back(b.AddVertex({dScale * p[0], 2.0 * p[1], dLift * p[1]}));
        std::vector<fptest::UvcUse> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i) {
            const size_t j = (i + 1) % vCorner.size();
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[j]), 1, vCorner[i], vCorner[j], 0});
        }
        m_vEdge.clear();
        for (const fptest::UvcUse& u : vUse)
            m_vEdge.push_back(u.pEdge);
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface), vUse);
        // A free-form surface, as the readers type it.
        ASSERT_EQ(0, ax_SetFaceType(m_pFace, 0));
    }

    int SelfIntersects(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        double dTol0 = 0;
        EXPECT_EQ(0, ax_GetTolByIndex(0, &dTol0));
        int bFound = -1;
        double ad[4];
        EXPECT_EQ(0, gm_CheckSelfIntSurf2(m_adTol, dTol0, pz, &bFound, ad));
        return bFound;
    }

    void CheckNarrowEndStrip(bool bLifted, bool bRefit);

    AX_ELEMENT* m_pFace = nullptr;
    std::vector<AX_ELEMENT*> m_vEdge;
};

// A face on a surface that does not meet itself is left as it was, and the
// outputs say nothing was done whatever they held before.
TEST_F(SelfIntFaceTest, CleanFaceIsLeftAlone)
{
    BuildCube();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    const auto before = fptest::SurfaceOf(pFace);
    const std::vector<double> vKnots(before->uknot, before->uknot + before->ucpnt + before->uord);

    AX_ELEMENT* pIn = pFace;
    int bDone = 7, nFace = 7;
    AX_ELEMENT* apzJunk[1] = {pFace};
    AX_ELEMENT** apzFace = apzJunk;
    EXPECT_EQ(0, ax_AvoidSelfIntSurfaceByBreak2(m_adTol, 0.01, &pIn, nullptr, 1, 1, &bDone, &nFace, &apzFace));
    EXPECT_EQ(pFace, pIn);
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(nullptr, apzFace);

    bDone = 7;
    EXPECT_EQ(0, ax_AvoidSelfIntSurfaceByBreak(m_adTol, 0.01, &pIn, nullptr, &bDone, nullptr, nullptr));
    EXPECT_EQ(pFace, pIn);
    EXPECT_EQ(0, bDone);

    bDone = 7;
    EXPECT_EQ(0, ax_CutOffFaceSelfIntPortion(pFace, &bDone, 1));
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(0, ax_CutOffFaceSelfIntPortion(pFace, nullptr, 0));

    const auto after = fptest::SurfaceOf(pFace);
    EXPECT_EQ(before, after);
    EXPECT_EQ(vKnots, std::vector<double>(after->uknot, after->uknot + after->ucpnt + after->uord));
}

TEST_F(SelfIntFaceTest, MissingFaceIsRefused)
{
    AX_ELEMENT* pNone = nullptr;
    int bDone = 7;
    EXPECT_EQ(1, ax_AvoidSelfIntSurfaceByBreak2(m_adTol, 0.01, &pNone, nullptr, 0, 0, &bDone, nullptr, nullptr));
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(1, ax_AvoidSelfIntSurfaceByBreak2(m_adTol, 0.01, nullptr, nullptr, 0, 0, &bDone, nullptr, nullptr));
    EXPECT_EQ(1, ax_CutOffFaceSelfIntPortion(nullptr, &bDone, 0));
    erClear();
}

// The crossing lies beyond the face in u: the surface is cut between the
// face and the crossing, so that the face keeps its loop and no longer sits
// on a surface that meets itself; the face itself is not broken.
TEST_F(SelfIntFaceTest, CrossingBeyondTheFaceIsCutAway)
{
    BuildFaceOnFlatLeg(0.4);
    ASSERT_EQ(1, SelfIntersects(m_pFace));

    AX_ELEMENT* pIn = m_pFace;
    int bDone = 0, nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    EXPECT_EQ(0, ax_AvoidSelfIntSurfaceByBreak2(m_adTol, 0.01, &pIn, nullptr, 0, 1, &bDone, &nFace, &apzFace));
    erClear();
    EXPECT_EQ(m_pFace, pIn);
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(0, SelfIntersects(m_pFace));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    // The face's strip [0, 0.4] is kept, the sheet of the last leg (u from
    // 3) that crossed it is gone.
    EXPECT_LE(u0, 1e-9);
    EXPECT_GE(u1, 0.4 - 1e-9);
    EXPECT_LT(u1, 3.0);
    ax_free(reinterpret_cast<void**>(&apzFace));
}

// Only faces on surfaces of type 0 are shortened.
TEST_F(SelfIntFaceTest, CutOffLeavesOtherSurfaceTypesAlone)
{
    BuildFaceOnFlatLeg(0.4);
    ASSERT_EQ(1, SelfIntersects(m_pFace));
    ASSERT_EQ(0, ax_SetFaceType(m_pFace, 1));
    const NF_SURFACE* before = fptest::SurfaceOf(m_pFace);
    int bDone = 7;
    EXPECT_EQ(0, ax_CutOffFaceSelfIntPortion(m_pFace, &bDone, 0));
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(before, fptest::SurfaceOf(m_pFace));
    EXPECT_EQ(5, before->ucpnt);
}

// A curl within the cut distance (ten times tolerance 0, here du = 0.07)
// of the end u = umax is cut off; one whose first crossing lies further in
// is left, and so is the surface.
TEST_F(SelfIntFaceTest, CurlWithinTheEndStripIsCutOff)
{
    const struct {
        const char* acName;
        std::vector<P2> vProfile;
        std::vector<double> vKnot;
        int bHeal;
        int bCut;
    } azCase[] = {
        // Crossings at u = 3.992 and 4.033, both beyond 4.033 - 0.07.
        {"TightCurl", {{0, 0}, {4, 0}, {4, 0.01}, {3.992, 0.01}, {3.992, -0.005}}, {0, 4, 4.01, 4.018, 4.033}, 0, 1},
        {"TightCurlHealed", {{0, 0}, {4, 0}, {4, 0.01}, {3.992, 0.01}, {3.992, -0.005}}, {0, 4, 4.01, 4.018, 4.033},
         1, 1},
        // Crossings at u = 3.985 and 4.05, the first below 4.065 - 0.07.
        {"WiderCurl", {{0, 0}, {4, 0}, {4, 0.02}, {3.985, 0.02}, {3.985, -0.01}}, {0, 4, 4.02, 4.035, 4.065}, 0, 0},
    };
    for (const auto& c : azCase) {
        BuildFaceOnFlatLeg(3.5, Sweep(c.vProfile, c.vKnot), 1.0);
        ASSERT_EQ(1, SelfIntersects(m_pFace)) << c.acName;
        const NF_SURFACE* before = fptest::SurfaceOf(m_pFace);
        int bDone = 7;
        EXPECT_EQ(0, ax_CutOffFaceSelfIntPortion(m_pFace, &bDone, c.bHeal)) << c.acName;
        erClear();
        EXPECT_EQ(c.bCut, bDone) << c.acName;
        EXPECT_EQ(!c.bCut, SelfIntersects(m_pFace)) << c.acName;
        if (!c.bCut) {
            EXPECT_EQ(before, fptest::SurfaceOf(m_pFace)) << c.acName;
            continue;
        }
        // The surface now ends at x = 4.033 - 0.07 and still carries every
        // edge of the face.
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        double adEnd[3];
        ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u1, v0, pz, adEnd, nullptr, nullptr));
        EXPECT_NEAR(3.963, adEnd[0], 1e-9) << c.acName;
        EXPECT_NEAR(0.0, adEnd[2], 1e-12) << c.acName;
        int bGood = 0;
        EXPECT_EQ(0, hl_IsGoodSurfaceForFace(m_adTol, 0.01, m_pFace, pz, &bGood)) << c.acName;
        EXPECT_EQ(1, bGood) << c.acName;
        // The edge test itself: a plane 0.1 above the face carries its
        // edges within 0.2, not within 0.01.
        geotest::SurfacePtr pzAbove = geotest::Plane({0, 0, 0.1}, {4, 0, 0}, {0, 2, 0});
        for (const double dTol : {0.01, 0.2}) {
            EXPECT_EQ(0, hl_IsGoodSurfaceForFace(m_adTol, dTol, m_pFace, pzAbove.get(), &bGood)) << c.acName;
            EXPECT_EQ(dTol > 0.1 ? 1 : 0, bGood) << c.acName << " " << dTol;
        }
    }
}

// The curl of the end strip lies beyond the face [0, 3.5]: the break would
// go at u = 3.869 (a quarter of the way from the curl to the face), and
// with model tolerance 6 at 0.2 the strip beyond it (0.164 along the
// surface) is too narrow to be a face. The face is not broken; instead the
// surface is cut there and grown back at its end by 1.5 times that width,
// flat and free of the curl, and the face keeps its loop on it.
//
// With the face's far side 0.005 above the surface its edges are off the
// grown surface by more than the fitting tolerance: the surface is left
// as it was, unless switch 19 is 3, when a surface fitted to the edges from
// the cut piece takes its place, within the fitting tolerance of every
// edge. The caller's fitting limits are back afterwards.
TEST_F(SelfIntFaceTest, NarrowEndStripIsCutAndGrownBack)
{
    for (const int iCase : {0, 1, 2}) {
        SCOPED_TRACE(iCase);
        const bool bLifted = iCase > 0, bRefit = iCase == 2;
        vuq::KevAutoRestoreSwitch zSwitch(AX_SW_HEAL_EDGE_ON_FACE);
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, bRefit ? 3 : 0);
        CheckNarrowEndStrip(bLifted, bRefit);
    }
}

void SelfIntFaceTest::CheckNarrowEndStrip(bool bLifted, bool bRefit)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.2));
    const std::vector<P2> vCurl = {{0, 0}, {4, 0}, {4, 0.01}, {3.992, 0.01}, {3.992, -0.005}};
    BuildFaceOnFlatLeg(3.5, Sweep(vCurl, {0, 4, 4.01, 4.018, 4.033}), 1.0, bLifted ? 0.005 : 0.0);
    ASSERT_EQ(1, SelfIntersects(m_pFace));
    const NF_SURFACE* pzBefore = fptest::SurfaceOf(m_pFace);
    // The fitting limits are the caller's again afterwards.
    ASSERT_EQ(0, gm_SetMaxNumCntrl4FittingSurface(1234));
    ASSERT_EQ(0, gm_SetLimitTime4FittingSurface(77));

    AX_ELEMENT* pIn = m_pFace;
    int bDone = 7, nFace = 7;
    AX_ELEMENT** apzFace = nullptr;
    EXPECT_EQ(0, ax_AvoidSelfIntSurfaceByBreak2(m_adTol, 0.01, &pIn, nullptr, 0, 1, &bDone, &nFace, &apzFace));
    erClear();
    EXPECT_EQ(m_pFace, pIn);
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(1u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    if (bLifted && !bRefit) {
        EXPECT_EQ(pzBefore, fptest::SurfaceOf(m_pFace));
        EXPECT_EQ(1, SelfIntersects(m_pFace));
        return;
    }
    EXPECT_EQ(0, SelfIntersects(m_pFace));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    double adStart[3], adEnd[3];
    ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u0, v0, pz, adStart, nullptr, nullptr));
    ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u1, v0, pz, adEnd, nullptr, nullptr));
    EXPECT_NEAR(0.0, adStart[0], 1e-6);
    if (bRefit) {
        // Fitted from the cut piece, which ends at the cut.
        EXPECT_NEAR(3.869, adEnd[0], 1e-3);
    } else {
        EXPECT_GT(adEnd[0], 3.869 + 0.2);
        EXPECT_LT(adEnd[0], 3.869 + 1.5 * 0.2);
    }
    if (!bLifted) {
        EXPECT_NEAR(0.0, adEnd[2], 1e-9);
    }
    int bGood = 0;
    EXPECT_EQ(0, hl_IsGoodSurfaceForFace(m_adTol, 0.001, m_pFace, pz, &bGood));
    EXPECT_EQ(1, bGood);

    int iValue = 0;
    EXPECT_EQ(0, gm_GetMaxNumCntrl4FittingSurface(&iValue));
    EXPECT_EQ(1234, iValue);
    EXPECT_EQ(0, gm_GetLimitTime4FittingSurface(&iValue));
    EXPECT_EQ(77, iValue);
    gm_InitParams4FittingSurface();
}

} // namespace
