// Pole flags of a surface element decided from its geometry and stored.
#include "vuq_geometry/interface/query/surface/ax_CheckDgnOfSurface.h"

#include "vuq_geometry/interface/query/analytic/SurfaceElementTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Point coincidence, underflow and fitting, all far below the patch's side lengths of 2 and more,
// so only a side collapsed on purpose counts as a pole.
const double kTol[3] = {1e-4, 1e-12, 1e-3};

// A bilinear patch over [0, 1]^2 whose corner points are given as
// (u index, v index) -> point; u = 0 collapses when bStartU, v = 1 when
// bEndV.
NF_SURFACE* Patch(bool bStartU, bool bEndV)
{
    // The first index runs in u and the second in v, so aadP[0][0] and aadP[0][1] are the two ends
    // of the u = 0 side.
    double aadP[2][2][3] = {{{0, 0, 0}, {0, 2, 0}}, {{3, 0, 0}, {3, 2, 1}}};
    if (bStartU)
        for (int k = 0; k < 3; ++k)
            aadP[0][1][k] = aadP[0][0][k];
    // The v = 1 side joins aadP[0][1] and aadP[1][1]; making them equal shrinks it to the point
    // (0, 2, 0).
    if (bEndV)
        for (int k = 0; k < 3; ++k)
            aadP[1][1][k] = aadP[0][1][k];
    std::vector<double> v;
    // The control points go in with the v index running fastest, each followed by its weight 1.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {aadP[i][j][0], aadP[i][j][1], aadP[i][j][2], 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
    // -1 is no pole code, so a stored 0 can be told from a flag that was never written.
    pz->upolflg = pz->vpolflg = -1;
    return pz;
}

class CheckDgnOfSurfaceTest : public geotest::SurfaceElementFixture {};

// With "u start" the u = 0 side shrinks to the origin, giving code 1 in u, while the v = 0 and v =
// 1 sides still run from the origin to (3, 0, 0) and (3, 2, 1), giving 0 in v.
TEST_F(CheckDgnOfSurfaceTest, ThePoleFlagIsDecidedAndStored)
{
    const struct {
        const char* acName;
        bool bStartU, bEndV;
        int iDirection;
        int iPole;
    } azCases[] = {{"no pole in u", false, false, 0, 0},
                   {"no pole in v", false, false, 1, 0},
                   {"u start", true, false, 0, 1},
                   {"u start seen from v", true, false, 1, 0},
                   {"v end", false, true, 1, 2},
                   {"v end seen from u", false, true, 0, 0},
                   {"any non-zero direction is v", false, true, 7, 2}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* p = Holder(Patch(c.bStartU, c.bEndV));
        int iPole = -1;
        ASSERT_EQ(0, ax_CheckDgnOfSurface(kTol, c.iDirection, p, &iPole));
        EXPECT_EQ(c.iPole, iPole);
        const NF_SURFACE* pz = Geometry(p);
        EXPECT_EQ(c.iPole, c.iDirection == 0 ? pz->upolflg : pz->vpolflg);
        EXPECT_EQ(-1, c.iDirection == 0 ? pz->vpolflg : pz->upolflg) << "the other direction is left alone";
    }
    EXPECT_EQ(0, m_zLog.Count());
}

TEST_F(CheckDgnOfSurfaceTest, AHolderWithoutGeometryIsRefused)
{
    int iPole = -1;
    EXPECT_NE(0, ax_CheckDgnOfSurface(kTol, 0, Holder(nullptr), &iPole));
    // The starting -1 must survive, since the output is written only on success.
    EXPECT_EQ(-1, iPole);
    EXPECT_EQ(1, ax_CheckDgnOfSurface(kTol, 0, nullptr, &iPole));
    EXPECT_TRUE(m_zLog.Has("ax_CheckDgnOfSurface", "NULL pointer"));
}

} // namespace
