// Releasing the polynomial forms of a body's geometry leaves the geometry
// as it was and can be repeated.
#include "vuq_element/heal_helper/ax_FreePolynomialAll.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepListOf;

// Collects the raw geometry pointers of a body once and reuses them before and after the release.
// That works because releasing a form leaves the curve and surface records in place.
class FreePolynomialTest : public axtest::KernelBodyFixture {
protected:
    // The body's surfaces, edge curves and 2D uv-curves.
    struct Geometry {
        std::vector<NF_SURFACE*> vSurface;
        std::vector<NW_CURVE*> vCurve;
    };
    static Geometry GeometryOf(_AX_BODY* pzBody)
    {
        Geometry z;
        for (AX_ELEMENT* p : BrepListOf(pzBody, AX_LIST_BODY_TSUR)) {
            NF_SURFACE* pz = nullptr;
            EXPECT_EQ(0, ax_GetTSurGeometryPtr(p, &pz));
            z.vSurface.push_back(pz);
        }
        for (AX_ELEMENT* p : BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
            NW_CURVE* pz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeGeometryPtr(p, &pz));
            z.vCurve.push_back(pz);
            for (AX_ELEMENT* pUvc : BrepListOf(p, AX_LIST_EDGE_UVC)) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
                // Applies the same condition as the release code, status 1 and a non-null curve,
                // so the list holds just the 2D curves that are expected to lose their form.
                if (iStatus == 1 && pz2D != nullptr)
                    z.vCurve.push_back(pz2D);
            }
        }
        return z;
    }
    // A failed assertion here leaves only this helper, not the test that called it.
    static void Prepare(const Geometry& z)
    {
        for (NF_SURFACE* pz : z.vSurface)
            ASSERT_EQ(0, ac_PrepareNbfPolynomial(pz));
        for (NW_CURVE* pz : z.vCurve)
            ASSERT_EQ(0, ac_PrepareNbcPolynomial(pz));
    }
    // How many of the records carry a polynomial form.
    static int WithForm(const Geometry& z)
    {
        int n = 0, iHas = 0;
        // The sum adds 1 only when the query succeeds and the flag is nonzero; a failing query
        // therefore counts as no form.
        for (NF_SURFACE* pz : z.vSurface)
            n += ac_CheckNbfPolynomial(pz, &iHas) == 0 && iHas != 0;
        for (NW_CURVE* pz : z.vCurve)
            n += ac_CheckNbcPolynomial(pz, &iHas) == 0 && iHas != 0;
        return n;
    }
    // Flattens the control points into one list so that two snapshots can be compared exactly,
    // number by number.
    static std::vector<double> Coefficients(const Geometry& z)
    {
        std::vector<double> v;
        // Each surface control point takes four doubles, so a net of 2 by 2 points adds 16 values.
        for (NF_SURFACE* pz : z.vSurface)
            v.insert(v.end(), pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
        for (NW_CURVE* pz : z.vCurve) {
            int32_t nComponent = 0;
            // A curve's number of doubles per point varies, so it is asked for instead of assumed
            // to be four.
            nwGetCmpCtp(pz, &nComponent);
            v.insert(v.end(), pz->cpnt, pz->cpnt + nComponent * pz->ncpnt);
        }
        return v;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(FreePolynomialTest, TheFormsGoTheGeometryStaysAndASecondReleaseIsHarmless)
{
    _AX_BODY* pzBody = NewCubeBody();
    const Geometry z = GeometryOf(pzBody);
    ASSERT_EQ(6u, z.vSurface.size());
    // The 12 edges of a cube give 12 curves, so a larger count proves that uv-curves were
    // collected too.
    ASSERT_GT(z.vCurve.size(), 12u) << "edge curves and the uv-curves' 2D curves";
    Prepare(z);
    // Every record must carry a form first, otherwise the count of 0 after the release would prove
    // nothing.
    ASSERT_EQ(static_cast<int>(z.vSurface.size() + z.vCurve.size()), WithForm(z));
    const std::vector<double> vBefore = Coefficients(z);

    EXPECT_EQ(0, ax_FreePolynomialInBody(pzBody)) << axtest::ErrorStackText();
    EXPECT_EQ(0, WithForm(z));
    EXPECT_EQ(vBefore, Coefficients(z));
    // The second release meets records whose forms are already gone, and must still succeed and
    // leave the coefficients alone.
    EXPECT_EQ(0, ax_FreePolynomialInBody(pzBody)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, Coefficients(z));
    // The walks go on past failing elements, so the log is checked as well as the return codes.
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << axtest::ErrorStackText();
}

TEST_F(FreePolynomialTest, EveryBodyOfTheModel)
{
    // Two bodies are needed to show that the model walk does not stop after the first one.
    _AX_BODY* pzFirst = NewCubeBody();
    _AX_BODY* pzSecond = NewCubeBody({3, 0, 0});
    const Geometry zFirst = GeometryOf(pzFirst), zSecond = GeometryOf(pzSecond);
    Prepare(zFirst);
    Prepare(zSecond);
    EXPECT_EQ(0, ax_FreePolynomialAll()) << axtest::ErrorStackText();
    EXPECT_EQ(0, WithForm(zFirst));
    EXPECT_EQ(0, WithForm(zSecond));
}

} // namespace
