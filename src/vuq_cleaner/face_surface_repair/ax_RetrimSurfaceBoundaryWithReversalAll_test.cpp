// The retrim of reversed boundaries on flat faces over hand-made nets of
// order 3 in u (knots 0, 1/4, 1/2, 3/4, 1): the first column at x = 0.3
// behind the second at x = 0 folds the strip u < 1/4 back under the face.
// The row x(u) = 0.3 - 2.4 u + 12.8 u^2 on that span turns at x = 0.1875
// and reaches x = 0.5 on the knot line, so the cut-away row is 0.425 long.
// The surface is cut at u = 1/4 and extended back past x = 0.1875; the face
// keeps its edges on it and its surface no longer folds.
#include "vuq_cleaner/face_surface_repair/ax_RetrimSurfaceBoundaryWithReversalAll.h"

#include "vuq_cleaner/face_surface_repair/FoldedSurfaceTestSupport.h"
#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

namespace {

class RetrimReversalTest : public foldtest::FoldedSurfaceFixture {
protected:
    NF_SURFACE* Geometry() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        return pz;
    }
};

const foldtest::Row kFolded = {0.3, 0, 1, 2, 3, 4};
// The length's quadrature meets the kink of |x'| where the row turns.
constexpr double kLengthTol = 2e-3;

TEST_F(RetrimReversalTest, TheFoldIsFoundAtTheFirstKnotLineWithTheCutAwayLength)
{
    NewNetFace(3, kFolded, kFolded);
    int bRev = -1;
    double dParam = -1, dLength = -1;
    ASSERT_EQ(0, st_CheckNbfCptReversalOneBoundary(m_adTol, 1, Geometry(), 0.015, &bRev, &dParam, &dLength));
    EXPECT_EQ(1, bRev);
    EXPECT_NEAR(0.25, dParam, 1e-12);
    EXPECT_NEAR(0.425, dLength, kLengthTol);
    // The other three boundaries run straight.
    for (int iBnd = 2; iBnd <= 4; ++iBnd) {
        SCOPED_TRACE(iBnd);
        ASSERT_EQ(0, st_CheckNbfCptReversalOneBoundary(m_adTol, iBnd, Geometry(), 0.015, &bRev, &dParam, &dLength));
        EXPECT_EQ(0, bRev);
    }
    // The same fold at the u end, seen from the other side.
    NewNetFace(3, {0, 1, 2, 3, 4, 3.7}, {0, 1, 2, 3, 4, 3.7});
    ASSERT_EQ(0, st_CheckNbfCptReversalOneBoundary(m_adTol, 2, Geometry(), 0.015, &bRev, &dParam, &dLength));
    EXPECT_EQ(1, bRev);
    EXPECT_NEAR(0.75, dParam, 1e-12);
    EXPECT_NEAR(0.425, dLength, kLengthTol);
    EXPECT_EQ(1, st_CheckNbfCptReversalOneBoundary(m_adTol, 1, Geometry(), 0.015, nullptr, &dParam, &dLength));
    TakeErrors();
}

TEST_F(RetrimReversalTest, AFoldedBoundaryIsCutOffAndExtendedAgainUnderTheFace)
{
    for (bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        NewNetFace(3, kFolded, kFolded);
        ASSERT_EQ(0, bModel ? ax_RetrimSurfaceBoundaryWithReversalAll()
                            : ax_RetrimSurfaceBoundaryWithReversalInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        ASSERT_EQ(1u, Faces().size());
        m_pFace = Faces()[0];
        NF_SURFACE* pz = Geometry();
        ASSERT_NE(nullptr, pz);
        // Every edge stays on the new surface.
        int bGood = 0;
        ASSERT_EQ(0, hl_IsGoodSurfaceForFace(m_adTol, 0.001, m_pFace, pz, &bGood));
        EXPECT_EQ(1, bGood);
        // Sampled over its range, the surface lies in z = 0 between the turn of
        // the fold and the far side, and faces one way throughout.
        double a[4];
        ASSERT_EQ(0, gm_GetSurfParamRange(pz, &a[0], &a[1], &a[2], &a[3]));
        double n0[3] = {0, 0, 0};
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 4; ++j) {
                double p[3], su[3], sv[3];
                ASSERT_EQ(0, ax_sfvect(m_adTol, 1, a[0] + (a[1] - a[0]) * i / 20, a[2] + (a[3] - a[2]) * j / 4, pz, p,
                                       su, sv));
                EXPECT_NEAR(0.0, p[2], 1e-9);
                EXPECT_GT(p[0], 0.1875 - 0.2);
                EXPECT_LT(p[0], 4.0 + 1e-6);
                const double n = su[0] * sv[1] - su[1] * sv[0];
                if (i == 0 && j == 0)
                    n0[2] = n;
                EXPECT_GT(n * n0[2], 0.0);
            }
        int bRev = -1;
        double dParam = 0, dLength = 0;
        ASSERT_EQ(0, st_CheckNbfCptReversalOneBoundary(m_adTol, 1, pz, 0.015, &bRev, &dParam, &dLength));
        EXPECT_EQ(0, bRev);
        erClear();
    }
}

// A plain sheet and a clean box keep their archive; a fold outside the
// fold distance of the tangent plane is no reversal.
TEST_F(RetrimReversalTest, StraightSheetsAndTheBoxKeepTheirArchive)
{
    NewNetFace(3, kFolded, kFolded);
    int bRev = -1;
    double dParam = 0, dLength = 0;
    ASSERT_EQ(0, st_CheckNbfCptReversalOneBoundary(m_adTol, 1, Geometry(), 0.0, &bRev, &dParam, &dLength));
    EXPECT_EQ(0, bRev);
    // Also for destination 147, whose log fields are read only for a retrim.
    for (int32_t iCad : {117, 147}) {
        SCOPED_TRACE(iCad);
        ASSERT_EQ(0, ax_SetModelDstCadId(ax_GetModel(), iCad));
        NewNetFace(3, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5});
        const axtest::BrepArchiveBytes vSheet = axtest::BodyArchive(m_pzBody);
        EXPECT_EQ(0, ax_RetrimSurfaceBoundaryWithReversalInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vSheet == axtest::BodyArchive(m_pzBody));
    }
    CleanCube();
    const axtest::BrepArchiveBytes vCube = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_RetrimSurfaceBoundaryWithReversalInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vCube == axtest::BodyArchive(m_pzBody));
}

// An installed retrim leaves one line for destination 147 and none for
// others.
TEST_F(RetrimReversalTest, OnlyDestination147LogsTheRetrim)
{
    for (int32_t iCad : {147, 117}) {
        SCOPED_TRACE(iCad);
        ASSERT_EQ(0, ax_SetModelDstCadId(ax_GetModel(), iCad));
        NewNetFace(3, kFolded, kFolded);
        axtest::MessageCapture zLog(1);
        EXPECT_EQ(0, ax_RetrimSurfaceBoundaryWithReversalInBody(Body()));
        const std::vector<std::string> v = axtest::MessageCapture::Lines("LogForBDF,");
        ASSERT_EQ(iCad == 147 ? 1u : 0u, v.size());
        if (!v.empty()) {
            EXPECT_EQ(0u, v[0].find("LogForBDF,RetrimSurfaceBoundaryReversal,"));
        }
        erClear();
    }
}

TEST_F(RetrimReversalTest, NoBodyIsRefused)
{
    EXPECT_EQ(1, ax_RetrimSurfaceBoundaryWithReversalInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
