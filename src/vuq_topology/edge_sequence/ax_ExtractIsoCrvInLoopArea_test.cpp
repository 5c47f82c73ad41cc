/*
 * Checks the cutting of iso curves to a loop and the choice of iso parameters for a face. The knot
 * arithmetic is tested on plain numbers; the other tests build a face with one polygonal loop on a
 * plane where u and v equal x and y, so expected points can be read off the uv corners. The
 * plane's v runs over [0.5, 2.5] and not [0, 1], so a parameter left unmapped shows up as a wrong
 * number. Returned curves belong to the tests, which free them.
 */
#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"
#include "vuq_topology/edge_sequence/st_IsoParaCrvOfFace.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

// The expected ends fit a low end drawn in first and a high end that works from the result. For
// knots {0, 10} and the range [1, 2] that is 0.75 * 1 + 0.25 * 2 = 1.25, then 0.75 * 2 + 0.25 *
// 1.25 = 1.8125.
TEST(IsoKnots, LimitedToTheSampledArea)
{
    const struct {
        const char* acName;
        std::vector<double> vKnot;
        double lo, hi;
        int iRc;
        std::vector<double> vExpected;
    } azCase[] = {
        // 0.25 * 1 + 0.75 * 0.5 and 0.25 * 2 + 0.75 * 2.5.
        {"InnerRange", {0, 0, 1, 2, 3, 3}, 0.5, 2.5, 0, {0.625, 1, 2, 2.375}},
        // The low end is kept as it is; the knot at the high end is drawn in.
        {"WholeRange", {0, 0, 1, 2, 3, 3}, 0, 3, 0, {0, 0, 1, 2, 2.75}},
        // Far knots come no closer than a quarter of the range.
        {"QuarterOfTheRangeAtMost", {0, 10}, 1, 2, 0, {1.25, 1.8125}},
        {"RangeBeyondTheKnots", {0, 0, 1, 2, 3, 3}, 5, 6, 11, {0, 0, 1, 2, 3, 3}},
    };
    for (const auto& c : azCase) {
        // A copy, as the call rewrites the knots in place and returns the new count in n. The
        // refused range expects all six knots back unchanged.
        std::vector<double> v = c.vKnot;
        int n = static_cast<int>(v.size());
        EXPECT_EQ(c.iRc, st_LimitKnotArrayToEffectiveArea(c.lo, c.hi, &n, v.data())) << c.acName;
        v.resize(static_cast<size_t>(n));
        ASSERT_EQ(c.vExpected.size(), v.size()) << c.acName;
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_DOUBLE_EQ(c.vExpected[i], v[i]) << c.acName << " knot " << i;
    }
    int n = 1;
    EXPECT_EQ(1, st_LimitKnotArrayToEffectiveArea(0, 1, &n, nullptr));
    erClear();
}

TEST(IsoKnots, ParametersFromTheKnotsLeft)
{
    // Knots 0.5, 1.5 and so on up to 19.5, more than the twelve parameters a direction gets at
    // most here.
    std::vector<double> v20;
    for (int i = 0; i < 20; ++i)
        v20.push_back(0.5 + i);
    const struct {
        const char* acName;
        std::vector<double> vKnot;
        std::vector<double> vExpected;
    } azCase[] = {
        // Four evenly from the first knot to the last: 0.625 + i * 0.75 / 3.
        {"FewKnotsSpreadEvenly", {0.625, 1, 1.375}, {0.625, 0.875, 1.125, 1.375}},
        {"TwoKnots", {0.5, 2.5}, {0.5, 0.5 + 2.0 / 3, 0.5 + 4.0 / 3, 2.5}},
        {"KnotsThemselves", {0.625, 1, 2, 2.375}, {0.625, 1, 2, 2.375}},
        // Twelve from 0.5 to 19.5: steps of 19 / 11.
        {"ManyKnotsThinnedToTwelve", v20, {}},
    };
    for (const auto& c : azCase) {
        const int nKnot = static_cast<int>(c.vKnot.size());
        std::vector<double> vExpected = c.vExpected;
        // An empty expectation stands for the twelve even steps, too long to write into the table;
        // the last is 0.5 + 11 * 19 / 11 = 19.5.
        if (vExpected.empty())
            for (int i = 0; i < 12; ++i)
                vExpected.push_back(0.5 + i * 19.0 / 11);
        ASSERT_EQ(static_cast<int>(vExpected.size()), st_IsoParameterCount(nKnot)) << c.acName;
        for (int i = 0; i < st_IsoParameterCount(nKnot); ++i)
            EXPECT_NEAR(vExpected[i], st_IsoParameter(nKnot, c.vKnot.data(), i), 1e-14) << c.acName << " " << i;
    }
    // Together with the table: 2 and 3 knots give 4 parameters, 4, 8 and 12 give their own number,
    // and 20 give 12.
    EXPECT_EQ(8, st_IsoParameterCount(8));
    EXPECT_EQ(12, st_IsoParameterCount(12));
}

// Lends its pointer as an output and frees the curve at the end of the scope. A second curve
// written into it would leak the first, so it is reused just after a call that left null.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

// BuildFace has to run first in a test: the face, loop and surface members are null until it sets
// them.
class IsoCurveInLoop : public shapetest::ElementShapesFixture {
protected:
    // The kernel's default uv tolerances.
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        // Index 0 is what ax_ExtractIsoCrvInLoopArea takes as parameter tolerance and shortest
        // span, index 1 its second tolerance. Setting both keeps the too-short limit known to the
        // tests.
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-5));
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 1, 1e-12));
    }

    // The plane S(u, v) = (u, v, 0) over u in [0, 1] and v in [0.5, 2.5].
    static geotest::SurfacePtr ShiftedPlane()
    {
        // Control points as x, y, z, weight with v running fastest: (0, 0.5), (0, 2.5), then (1,
        // 0.5), (1, 2.5). Order 2 with knots equal to the coordinates makes the surface map (u, v)
        // to itself.
        const double ad[16] = {0, 0.5, 0, 1, 0, 2.5, 0, 1, 1, 0.5, 0, 1, 1, 2.5, 0, 1};
        const double adU[4] = {0, 0, 1, 1}, adV[4] = {0.5, 0.5, 2.5, 2.5};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, ad, adU, adV, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return geotest::SurfacePtr(pz);
    }

    // A face on the plane bounded by the polygon of (u, v) corners.
    void BuildFace(const std::vector<P2>& vCorner)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<AX_ELEMENT*> vVertex;
        for (const P2& p : vCorner)
            vVertex.push_back(b.AddVertex({p[0], p[1], 0}));
        std::vector<fptest::UvcUse> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i) {
            // Side i runs from corner i to the next one, and the last side returns to corner 0.
            // The uv-curve indices expected below follow this order.
            const size_t j = (i + 1) % vCorner.size();
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[j]), 1, vCorner[i], vCorner[j], 0});
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pFace = fptest::AddFaceOnSurface(b, pShell, ShiftedPlane(), vUse);
        ASSERT_EQ(0, ax_GetFaceFirstOuterLoop(m_pFace, &m_pLoop));
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &m_pzSurface));
    }

    static std::array<double, 3> At(const NW_CURVE* pz, bool bEnd)
    {
        const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
        std::array<double, 3> p = {-9, -9, -9};
        // A curve has order plus control point count knots, so this index is the last one: 2 + 2 -
        // 1 = 3 for a straight line.
        const double t = bEnd ? pz->knot[pz->mord + pz->ncpnt - 1] : pz->knot[0];
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    }

    AX_ELEMENT* m_pFace = nullptr;
    AX_ELEMENT* m_pLoop = nullptr;
    NF_SURFACE* m_pzSurface = nullptr;
};

// The square [0.25, 0.75] x [1, 2]: crossings are reported in the
// surface's running parameter, v over [0.5, 2.5] for a curve at fixed u.
TEST_F(IsoCurveInLoop, CrossingsOfTheSquare)
{
    // Side 0 is v = 1, side 1 is u = 0.75, side 2 is v = 2 and side 3 is u = 0.25. The line u =
    // 0.5 therefore enters through 0 and leaves through 2, while v = 1.25 goes from 3 to 1.
    BuildFace({{0.25, 1}, {0.75, 1}, {0.75, 2}, {0.25, 2}});
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(m_pLoop, AX_LIST_LOOP_UVC);
    const struct {
        const char* acName;
        int iDirection;
        double dValue;
        int bWhole;
        int iRc;
        double dStart, dEnd;
        int iLowUvc, iHighUvc; // -1 none
        std::array<double, 3> pStart, pEnd;
    } azCase[] = {
        {"AtU", AX_ISO_AT_U, 0.5, 0, 0, 1.0, 2.0, 0, 2, {0.5, 1, 0}, {0.5, 2, 0}},
        {"AtV", AX_ISO_AT_V, 1.25, 0, 0, 0.25, 0.75, 3, 1, {0.25, 1.25, 0}, {0.75, 1.25, 0}},
        {"WholeRange", AX_ISO_AT_U, 0.5, 1, 0, 0.5, 2.5, -1, -1, {0.5, 0.5, 0}, {0.5, 2.5, 0}},
        {"BesideTheLoop", AX_ISO_AT_U, 0.9, 0, -1, 0, 0, -1, -1, {}, {}},
        {"BelowTheLoop", AX_ISO_AT_V, 0.75, 0, -1, 0, 0, -1, -1, {}, {}},
    };
    for (const auto& c : azCase) {
        CurveHolder z;
        // Values no case expects, as are the face handles below: the rows without a crossing
        // expect zeros and nulls, which proves that the outputs are cleared.
        double dStart = -9, dEnd = -9;
        AX_ELEMENT* apzUvc[2] = {m_pFace, m_pFace};
        EXPECT_EQ(c.iRc, ax_ExtractIsoCrvInLoopArea(m_pzSurface, c.iDirection, c.dValue, m_pLoop, c.bWhole, &z.p,
                                                    &dStart, &dEnd, apzUvc))
            << c.acName;
        EXPECT_NEAR(c.dStart, dStart, 1e-9) << c.acName;
        EXPECT_NEAR(c.dEnd, dEnd, 1e-9) << c.acName;
        EXPECT_EQ(c.iLowUvc < 0 ? nullptr : vUvc.at(c.iLowUvc), apzUvc[0]) << c.acName;
        EXPECT_EQ(c.iHighUvc < 0 ? nullptr : vUvc.at(c.iHighUvc), apzUvc[1]) << c.acName;
        if (c.iRc != 0) {
            EXPECT_EQ(nullptr, z.p) << c.acName;
            continue;
        }
        ASSERT_NE(nullptr, z.p) << c.acName;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.pStart[k], At(z.p, false)[k], 1e-9) << c.acName;
            EXPECT_NEAR(c.pEnd[k], At(z.p, true)[k], 1e-9) << c.acName;
        }
    }
    // Without outputs only the result.
    EXPECT_EQ(0, ax_ExtractIsoCrvInLoopArea(m_pzSurface, AX_ISO_AT_U, 0.5, m_pLoop, 0, nullptr, nullptr, nullptr,
                                            nullptr));
}

// A diamond whose right corner (0.75, 1.5) touches the line u = 0.75.
TEST_F(IsoCurveInLoop, TouchingInOnePointIsTooShort)
{
    BuildFace({{0.5, 1}, {0.75, 1.5}, {0.5, 2}, {0.25, 1.5}});
    CurveHolder z;
    double dStart = -9, dEnd = -9;
    // Both sides at the corner meet the line at v = 1.5, so the span is 0, below the tolerance of
    // 1e-5.
    EXPECT_EQ(-3, ax_ExtractIsoCrvInLoopArea(m_pzSurface, AX_ISO_AT_U, 0.75, m_pLoop, 0, &z.p, &dStart, &dEnd,
                                             nullptr));
    EXPECT_EQ(nullptr, z.p);
    // This line passes through the corners (0.5, 1) and (0.5, 2), where two sides meet; a crossing
    // found twice must not disturb the extremes.
    EXPECT_EQ(0, ax_ExtractIsoCrvInLoopArea(m_pzSurface, AX_ISO_AT_U, 0.5, m_pLoop, 0, &z.p, &dStart, &dEnd,
                                            nullptr));
    EXPECT_NEAR(1.0, dStart, 1e-9);
    EXPECT_NEAR(2.0, dEnd, 1e-9);
}

// Knots u {0, 1} cut to the loop's u range [0.25, 0.75] leave 0.375 and
// 0.65625; v {0.5, 2.5} cut to [1, 2] leave 1.25 and 1.8125: four curves
// each way, spread evenly between those, every second one reversed.
TEST_F(IsoCurveInLoop, CurvesOfAFaceAlternate)
{
    BuildFace({{0.25, 1}, {0.75, 1}, {0.75, 2}, {0.25, 2}});
    int n = -1;
    NW_CURVE** apz = nullptr;
    ASSERT_EQ(0, st_GetIsoParaCrvOfFace(m_pFace, &n, &apz));
    ASSERT_EQ(8, n);
    // Curves 0 to 3 stand at fixed u and run along v, 4 to 7 the other way.
    for (int i = 0; i < n; ++i) {
        const bool bU = i < 4;
        const int k = i % 4;
        // Gives u = 0.375, 0.46875, 0.5625, 0.65625 and v = 1.25, 1.4375, 1.625, 1.8125. The end
        // points come from the loop, v from 1 to 2 and u from 0.25 to 0.75, not from the larger
        // surface.
        const double p = bU ? 0.375 + k * (0.65625 - 0.375) / 3 : 1.25 + k * (1.8125 - 1.25) / 3;
        std::array<double, 3> a = bU ? std::array<double, 3>{p, 1, 0} : std::array<double, 3>{0.25, p, 0};
        std::array<double, 3> b = bU ? std::array<double, 3>{p, 2, 0} : std::array<double, 3>{0.75, p, 0};
        // Four curves per direction, an even number, so the parity of i is also that of k and both
        // groups begin with a forward curve.
        if (i % 2 == 1)
            std::swap(a, b);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(a[c], At(apz[i], false)[c], 1e-7) << "curve " << i;
            EXPECT_NEAR(b[c], At(apz[i], true)[c], 1e-7) << "curve " << i;
        }
        // The curves and the array that holds them are released separately, the curves first while
        // the array can still be read.
        nwFreNbs(&apz[i]);
    }
    // ax_free takes the address of a void pointer, hence the copy.
    void* pv = apz;
    ax_free(&pv);
    EXPECT_EQ(1, st_GetIsoParaCrvOfFace(m_pFace, nullptr, &apz));
    erClear();
}

} // namespace
