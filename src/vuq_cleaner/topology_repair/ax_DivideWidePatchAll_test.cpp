// Wide-patch division on a face of the unit cube whose plane becomes a flat
// net z = 0 with x along u and y along v, the rows' positions chosen so
// that hand-worked patch widths (the lengths of the iso lines at the knots)
// fall just at, just over or far over the limit of 100. The refined
// surface evaluates as the original everywhere, so the face keeps its area
// and its UV curves stay valid.
#include "vuq_cleaner/topology_repair/ax_DivideWidePatchAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_utility/KutAxBlock.h"

#include "testing/TestDir.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace axtest;
using Knots = std::vector<double>;

// One direction of the net: order, control positions, knot vector.
struct Row {
    int iOrder;
    std::vector<double> vdPos;
    Knots vdKnot;
};

class DivideWidePatchTest : public RepairStepCubeFixture {
protected:
    AX_ELEMENT* TSur() const { return m_zCube.vTSur[0]; }
    // The first trimmed surface gets the net P(i, j) = (x_i, y_j, 0).
    void Give(const Row& u, const Row& v, bool bRational = false)
    {
        std::vector<double> vdXyz;
        for (double x : u.vdPos)
            for (double y : v.vdPos)
                vdXyz.insert(vdXyz.end(), {x, y, 0.0});
        GiveSurface(TSur(), u.iOrder, v.iOrder, static_cast<int>(u.vdPos.size()), static_cast<int>(v.vdPos.size()),
                    vdXyz, u.vdKnot, v.vdKnot);
        if (bRational)
            Geometry()->uratflg = 1;
    }
    NF_SURFACE* Geometry() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(TSur(), &pz));
        return pz;
    }
    // The distinct knots of the first trimmed surface in a direction.
    Knots Distinct(int iDir) const { return DistinctOf(Geometry(), iDir); }
    static Knots DistinctOf(const NF_SURFACE* pz, int iDir)
    {
        int n = 0;
        KutAxBlock<double> zKnot;
        KutAxBlock<int> zMult;
        EXPECT_EQ(0, gm_GetNbfKnots2(1e-12, pz, iDir, &n, zKnot.Out(), zMult.Out()));
        return Knots(zKnot.Get(), zKnot.Get() + n);
    }
    static std::vector<double> Point(const NF_SURFACE* pz, double u, double v)
    {
        const ZB_TOL zTol = {1e-7, 1e-14, 1e-7};
        std::vector<double> ad(3, 0.0);
        EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pz, ad.data(), nullptr, nullptr));
        return ad;
    }
    // The points of a 9 x 9 grid over the parameter range.
    static std::vector<double> Grid(const NF_SURFACE* pz)
    {
        const Knots u = DistinctOf(pz, 0), v = DistinctOf(pz, 1);
        std::vector<double> vd;
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) {
                const auto p = Point(pz, u.front() + (u.back() - u.front()) * i / 8,
                                     v.front() + (v.back() - v.front()) * j / 8);
                vd.insert(vd.end(), p.begin(), p.end());
            }
        return vd;
    }
    static void ExpectSameGrid(const std::vector<double>& a, const std::vector<double>& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], 1e-9) << i;
    }
    // What ax_ErrorClear printed while the step ran.
    std::string Printed(const std::function<void()>& fn) const
    {
        const std::string str = m_zDir.File("printed.txt");
        erSetFileName(str.c_str());
        fn();
        erSetFileName("");
        return QrvTestDir::Read(str);
    }
    QrvTestDir m_zDir;
};

const Row kUnitV = {2, {0, 1}, {0, 0, 1, 1}};

// Each case: the net, and the distinct knots afterwards in u and in v.
TEST_F(DivideWidePatchTest, WidePatchesAreCutIntoEqualParameterParts)
{
    const struct {
        const char* acName;
        Row u, v;
        Knots vdU, vdV;
    } azCase[] = {
        // 100 long: at the limit, kept.
        {"Exactly100", {2, {0, 100}, {0, 0, 1, 1}}, kUnitV, {0, 1}, {0, 1}},
        // 100.5 long on [3, 5]: R = 2, one knot in the middle.
        {"JustOver", {2, {0, 100.5}, {3, 3, 5, 5}}, kUnitV, {3, 4, 5}, {0, 1}},
        // 250 long on [-2, 1]: R = 3.
        {"ThreeParts", {2, {0, 250}, {-2, -2, 1, 1}}, kUnitV, {-2, -1, 0, 1}, {0, 1}},
        // 150 wide in v on [0, 2].
        {"AlongV", {2, {0, 1}, {0, 0, 1, 1}}, {2, {0, 150}, {0, 0, 2, 2}}, {0, 1}, {0, 1, 2}},
        // Patches 50 and 250: only the second is cut, in three.
        {"SecondPatchOnly", {2, {0, 50, 300}, {0, 0, 1, 2, 2}}, kUnitV, {0, 1, 4.0 / 3, 5.0 / 3, 2}, {0, 1}},
        // Quadratic patches 120 and 60 (rows at 0, 60, 120 | 150, 180):
        // the first is halved, and its new knot made double.
        {"Quadratic", {3, {0, 60, 120, 150, 180}, {0, 0, 0, 1, 1, 2, 2, 2}}, kUnitV, {0, 0.5, 1, 2}, {0, 1}},
        // x(t) = 20 t + 300 t^2, 320 long: four equal parameter parts are
        // 23.75, 61.25, 98.75 and 136.25 long, so the second round halves
        // the last.
        {"SecondRound", {3, {0, 10, 320}, {0, 0, 0, 1, 1, 1}}, kUnitV, {0, 0.25, 0.5, 0.75, 0.875, 1}, {0, 1}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Give(c.u, c.v);
        const std::vector<double> vdBefore = Grid(Geometry());
        EXPECT_EQ(0, ax_DivideWidePatchInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        const Knots vdU = Distinct(0), vdV = Distinct(1);
        ASSERT_EQ(c.vdU.size(), vdU.size());
        for (size_t i = 0; i < vdU.size(); ++i)
            EXPECT_NEAR(c.vdU[i], vdU[i], 1e-12) << i;
        ASSERT_EQ(c.vdV.size(), vdV.size());
        for (size_t i = 0; i < vdV.size(); ++i)
            EXPECT_NEAR(c.vdV[i], vdV[i], 1e-12) << i;
        // Still Bezier patches: the step would leave the result alone.
        NF_SURFACE* pzAgain = nullptr;
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, st_DivideWidePatch(adTol, Geometry(), &pzAgain));
        EXPECT_EQ(nullptr, pzAgain);
        ExpectSameGrid(vdBefore, Grid(Geometry()));
    }
}

TEST_F(DivideWidePatchTest, SurfacesTheStepDoesNotTakeAreLeftAlone)
{
    const Row kWideQuadratic = {3, {0, 150, 300, 450}, {0, 0, 0, 1, 2, 2, 2}};
    const struct {
        const char* acName;
        Row u;
        bool bRational;
        const char* acPrinted;
    } azCase[] = {
        // A single interior knot of a quadratic: not Bezier form.
        {"NotBezierForm", kWideQuadratic, false, "st_DivideWidePatch"},
        {"Rational", {2, {0, 300}, {0, 0, 1, 1}}, true, "invalid ratiional flag"},
        // 100001 long: 1001 parts are more than allowed.
        {"TooLarge", {2, {0, 100001}, {0, 0, 1, 1}}, false, "too large patch"},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Give(c.u, kUnitV, c.bRational);
        const Knots vdBefore = Distinct(0);
        const std::string strPrinted = Printed([this] { EXPECT_EQ(0, ax_DivideWidePatchInBody(Body())); });
        EXPECT_NE(std::string::npos, strPrinted.find(c.acPrinted)) << strPrinted;
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(vdBefore, Distinct(0));
    }
    // The worker's own answers.
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    Give(kWideQuadratic, kUnitV);
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(-1, st_DivideWidePatch(adTol, Geometry(), &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    Give({2, {0, 100001}, {0, 0, 1, 1}}, kUnitV);
    EXPECT_EQ(51, st_DivideWidePatch(adTol, Geometry(), &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(1, TakeErrors());
    EXPECT_EQ(1, st_DivideWidePatch(adTol, Geometry(), nullptr));
    EXPECT_EQ(1, TakeErrors());
}

TEST_F(DivideWidePatchTest, AMarkedSurfaceIsLeftAlone)
{
    Give({2, {0, 250}, {0, 0, 1, 1}}, kUnitV);
    for (AX_ELEMENT* pFace : BrepListOf(TSur(), AX_LIST_TSUR_FACE))
        ASSERT_EQ(0, ax_MarkForbidChangeFace(pFace));
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_DivideWidePatchForTSur(TSur()));
    EXPECT_EQ(0, ax_DivideWidePatchInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(2u, Distinct(0).size());
}

TEST_F(DivideWidePatchTest, ACleanCubeKeepsItsArchive)
{
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_DivideWidePatchAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(vBefore, Archive());
}

TEST_F(DivideWidePatchTest, AWideSurfaceIsRefinedFromTheModelEntry)
{
    Give({2, {0, 250}, {0, 0, 1, 1}}, kUnitV);
    EXPECT_EQ(0, ax_DivideWidePatchAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(4u, Distinct(0).size());
}

}  // namespace
