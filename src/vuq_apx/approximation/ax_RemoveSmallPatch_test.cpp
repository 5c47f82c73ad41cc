// Removal of small patches: tiny spans go and the surface stays on its
// shape at a 32 x 32 grid; joints of multiple knots are no tiny spans and a
// surface without short or narrow spans is left as it is.
#include "vuq_apx/approximation/ax_RemoveSmallPatch.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The third value, 1e-3, is the length limit for a short span. The parameter tolerance of 1e-12 is
// far below the gap of the tiny spans, so their two knots stay distinct.
const double TOL[3] = {1e-5, 1e-12, 1e-3};

// z = x^2 + 0.3 y^2 over the unit square as one biquadratic patch (the
// net in x and y is uniform, so x = u and y = v), with extra u knots.
NF_SURFACE* Bowl(const std::vector<double>& vExtraU)
{
    // The quadratic Bezier coefficients of t^2 are 0, 0, 1 and those of t are 0, 0.5, 1. The
    // control point at i = j = 2 is therefore (1, 1, 1.3).
    const double az[3] = {0, 0, 1};
    std::vector<double> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v.insert(v.end(), {0.5 * i, 0.5 * j, az[i] + 0.3 * az[j], 1.0});
    const double ad[6] = {0, 0, 0, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, 3, 3, v.data(), ad, ad, &pz));
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    // Knots go in one at a time, so a repeated value raises the multiplicity, as 0.5 twice gives a
    // double knot. Insertion keeps the shape, and the earlier record is freed once the new one
    // exists.
    for (double t : vExtraU) {
        const int32_t nOne = 1;
        NF_SURFACE* pzNew = nullptr;
        EXPECT_EQ(0, nfInsNts(&zTol, 0, 1, &t, &nOne, pz, &pzNew));
        nfFreNbf(&pz);
        pz = pzNew;
    }
    pz->type = NF_TYPE_GENERAL;
    pz->uratflg = pz->vratflg = 0;
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    pz->rotprm = -1;
    return pz;
}

// Largest departure from the bowl over a 32 x 32 grid, and whether the
// grid's corners are the square's.
double OffBowl(const NF_SURFACE* p)
{
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    const double u0 = p->uknot[0], u1 = p->uknot[p->ucpnt + p->uord - 1];
    const double v0 = p->vknot[0], v1 = p->vknot[p->vcpnt + p->vord - 1];
    double d = 0.0;
    // 32 samples make 31 steps, so i = 31 falls exactly on the end of the range.
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j) {
            double a[3];
            EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 31.0, v0 + (v1 - v0) * j / 31.0, p, a, nullptr,
                                  nullptr));
            // The height is compared with the formula at the x and y actually reached, so a
            // changed parametrisation does not count as a departure.
            d = std::fmax(d, std::fabs(a[2] - a[0] * a[0] - 0.3 * a[1] * a[1]));
            // The height alone would also pass for a smaller piece of the bowl. At the corners i /
            // 31 is 0 or 1, which pins the surface to the full unit square.
            if ((i == 0 || i == 31) && (j == 0 || j == 31)) {
                d = std::fmax(d, std::fabs(a[0] - i / 31.0));
                d = std::fmax(d, std::fabs(a[1] - j / 31.0));
            }
        }
    return d;
}

// Provides a volume and a shell to hang faces on, and keeps track of the surface element created
// last.
class RemoveSmallPatchTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        AX_MATERIAL_COLOR zColor{};
        ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzVolume = nullptr;
        ASSERT_EQ(0, ax_addvol3(NewBody(), 1, 0, 1, 1, zColor, 0.01, 0.001, "Vol1", &pzVolume));
        ASSERT_EQ(0, ax_addshl2(pzVolume, 1, 0, &m_pzShell));
        // With this switch at 0 the discontinuities are counted as creases and not by knot
        // multiplicity.
        ax_SetSwitch(AX_SW_REQUIRED_SRF_CONTINUITY, 0);
    }
    // The trimmed surface of a new face on a copy of the record, which is
    // freed.
    AX_ELEMENT* NewTSur(NF_SURFACE* pzSurface)
    {
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzSurface, &pzSurf));
        // The trimmed surface and its face share one number, which is raised on each call so that
        // the cases of a loop do not collide.
        EXPECT_EQ(0, ax_cretsr(++m_nId, pzSurf, &pzTSur));
        EXPECT_EQ(0, ax_addfac3(m_pzShell, pzTSur, m_nId, 1, 0, 1, 1, 0, zColor, &pzFace));
        nfFreNbf(&pzSurface);
        m_pzSurf = pzSurf;
        return pzTSur;
    }
    // Reads the pointer afresh from the latest surface element, because a successful removal may
    // have put another record there.
    NF_SURFACE* Geometry() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetSurfGeometryPtr(m_pzSurf, &pz));
        return pz;
    }
    QrvErrorLogScope m_zLog;
    AX_ELEMENT* m_pzShell = nullptr;
    AX_ELEMENT* m_pzSurf = nullptr;
    int m_nId = 0;
};

TEST_F(RemoveSmallPatchTest, OnlyTinySpansAreRemoved)
{
    // Since x = u, the knots 0.5 and 0.50001 enclose a strip about 1e-5 wide in x, well below the
    // limit of 1e-3. A double knot encloses no span at all, so the C0 joints must not trigger a
    // change.
    const struct {
        const char* acName;
        std::vector<double> vExtraU;
        bool bChanged;
    } azCase[] = {
        {"one patch", {}, false},
        {"a simple interior knot", {0.5}, false},
        {"a C0 joint (double knot)", {0.5, 0.5}, false},
        {"a tiny span", {0.5, 0.50001}, true},
        {"a tiny span beside a C0 joint", {0.3, 0.3, 0.6, 0.600005}, true},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzTSur = NewTSur(Bowl(z.vExtraU));
        const NF_SURFACE* pzBefore = Geometry();
        // The count is taken before the call, as the old record should not be read once the
        // geometry may have been replaced.
        const int nBefore = pzBefore->ucpnt;
        // Starts at -1, so the check below also proves that the call wrote the flag.
        int bChanged = -1;
        ASSERT_EQ(0, ax_RemoveSmallPatch2(TOL, pzTSur, 0, &bChanged));
        EXPECT_EQ(z.bChanged ? 1 : 0, bChanged);
        const NF_SURFACE* p = Geometry();
        if (!z.bChanged) {
            // Comparing the pointers shows that the record itself was left in place, not swapped
            // for an equal one.
            EXPECT_EQ(pzBefore, p) << "the geometry is not replaced";
            EXPECT_EQ(nBefore, p->ucpnt);
        } else {
            NF_SURFACE* pzAgain = nullptr;
            // Running the removal again on the result must find nothing, which shows that one call
            // is enough.
            EXPECT_EQ(-1, mkRmvSeg(TOL, p, &pzAgain)) << "no short span left";
            nfFreNbf(&pzAgain);
        }
        EXPECT_LE(OffBowl(p), TOL[2]);
    }
}

// A quarter of the cylinder of radius 2 and height 3 about z (u turning,
// v along the axis) with a narrow strip put into v.
NF_SURFACE* CylinderWithStrip()
{
    const double s = std::sqrt(0.5);
    // The rows hold x, y and weight of a unit quarter circle. Scaled to radius 2 and multiplied by
    // the weight, the middle row gives 1.4142, 1.4142 with weight 0.7071.
    const double aadCircle[3][3] = {{1, 0, 1}, {1, 1, s}, {0, 1, 1}};
    std::vector<double> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const double w = aadCircle[i][2];
            v.insert(v.end(), {2 * aadCircle[i][0] * w, 2 * aadCircle[i][1] * w, 3.0 * j * w, w});
        }
    const double adU[6] = {0, 0, 0, 1, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 3, 2, v.data(), adU, adV, &pz));
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    // The two knots are 1e-6 apart over a height of 3, which makes a strip 3e-6 high. The second
    // argument of nfInsNts is 1 here for v, where the bowl uses 0 for u.
    for (double t : {0.5, 0.500001}) {
        const int32_t nOne = 1;
        NF_SURFACE* pzNew = nullptr;
        EXPECT_EQ(0, nfInsNts(&zTol, 1, 1, &t, &nOne, pz, &pzNew));
        nfFreNbf(&pz);
        pz = pzNew;
    }
    // The type sends the surface down the analytic route, where the net is rebuilt from the
    // cylinder and not cleaned knot by knot.
    pz->type = NF_TYPE_CYLINDER;
    pz->uratflg = 1;
    pz->vratflg = 0;
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    pz->rotprm = -1;
    return pz;
}

TEST_F(RemoveSmallPatchTest, ACylinderWithANarrowStripIsRecomputedFromItsForm)
{
    AX_ELEMENT* pzTSur = NewTSur(CylinderWithStrip());
    int bChanged = -1;
    // Collects the printed errors so that a failed check can show why the surface was not changed.
    QrvPrintedErrors zPrinted;
    ASSERT_EQ(0, ax_RemoveSmallPatch2(TOL, pzTSur, 0, &bChanged));
    EXPECT_EQ(1, bChanged) << zPrinted.All();
    const NF_SURFACE* p = Geometry();
    int nU = -1, nV = -1;
    // The same check that triggers the recomputation must now report no narrow patch in either
    // direction.
    ASSERT_EQ(0, mkCheckNarrowPatch2(TOL, p, 1, &nU, nullptr, nullptr, &nV, nullptr, nullptr));
    EXPECT_EQ(0, nU);
    EXPECT_EQ(0, nV);
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    const double u0 = p->uknot[0], u1 = p->uknot[p->ucpnt + p->uord - 1];
    const double v0 = p->vknot[0], v1 = p->vknot[p->vcpnt + p->vord - 1];
    double d = 0.0;
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j) {
            double a[3];
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 31.0, v0 + (v1 - v0) * j / 31.0, p, a, nullptr,
                                  nullptr));
            // The distance from the z axis must stay at the radius 2 over the whole grid.
            d = std::fmax(d, std::fabs(std::hypot(a[0], a[1]) - 2.0));
        }
    EXPECT_LE(d, TOL[2]);
}

TEST_F(RemoveSmallPatchTest, NullArgumentsAreRefused)
{
    // The preset -1 must turn into 0, which shows that the flag is cleared before the null element
    // is refused.
    int bChanged = -1;
    EXPECT_EQ(1, ax_RemoveSmallPatch2(TOL, nullptr, 0, &bChanged));
    EXPECT_EQ(0, bChanged);
}

} // namespace
