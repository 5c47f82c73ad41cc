#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak.h"
#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak2.h"
#include "vuq_topology/face_division/ax_CutOffFaceSelfIntPortion.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

class SelfIntFaceTest : public shapetest::ElementShapesFixture {
protected:
    // The profile (0,0) (4,0) (4,2) (2,2) (2,-1) in the xz plane, piecewise
    // linear in u over [0, 4], swept along y = 2v for v in [0, 1]. Its last
    // leg crosses the first at x = 2: u = 0.5 meets u = 3 + 2/3 along the
    // whole of v. The strip u < 0.5 is flat and free of the crossing.
    static geotest::SurfacePtr LoopedSweep()
    {
        const double aadProfile[5][2] = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, -1}};
        std::vector<double> vCpt;
        for (const auto& p : aadProfile)
            for (int j = 0; j < 2; ++j)
                vCpt.insert(vCpt.end(), {p[0], 2.0 * j, p[1], 1.0});
        const double adU[7] = {0, 0, 1, 2, 3, 4, 4}, adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 5, 2, vCpt.data(), adU, adV, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return geotest::SurfacePtr(pz);
    }

    static std::array<double, 3> OnSweep(const P2& uv)
    {
        // The first leg: x = 4u for u in [0, 1].
        return {4.0 * uv[0], 2.0 * uv[1], 0.0};
    }

    // A face on the looped sweep over the first leg's u range [0, u1].
    void BuildFaceOnFlatLeg(double u1)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const std::vector<P2> vCorner = {{0, 0}, {u1, 0}, {u1, 1}, {0, 1}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const P2& p : vCorner)
            vVertex.push_back(b.AddVertex(OnSweep(p)));
        std::vector<fptest::UvcUse> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i) {
            const size_t j = (i + 1) % vCorner.size();
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[j]), 1, vCorner[i], vCorner[j], 0});
        }
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), LoopedSweep(), vUse);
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

    AX_ELEMENT* m_pFace = nullptr;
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

} // namespace
