// Conversion of surfaces into Bezier form: what is left alone, and results
// in Bezier form that lie on the input shape at a 32 x 32 grid.
#include "vuq_apx/bezier/ax_ConvertSurfIntoBezier.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "testing/ErrorLogScope.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using P4 = std::array<double, 4>;
using Shape = std::function<double(const double*)>;

// The test passes these to the conversion and to the evaluator alike. The third value, 1e-3, is
// also the bound that the distance to the cylinder and torus is checked against.
const double TOL[3] = {1e-5, 1e-12, 1e-3};
// Middle weight of a quarter circle written as a rational quadratic, the cosine of 45 degrees.
const double s_dW = std::sqrt(0.5);
const double s_aadCircle[3][3] = {{1, 0, 1}, {1, 1, s_dW}, {0, 1, 1}};

// Points u outer, v inner, Cartesian with their weight.
NF_SURFACE* Make(int ku, int kv, int nu, int nv, const std::vector<P4>& vPoint, const std::vector<double>& vU,
                 const std::vector<double>& vV, int iType, int iURat, int iVRat)
{
    // The record holds homogeneous points, so x, y and z are multiplied by the weight first: (2,
    // 2, 0) with weight 0.7071 goes in as (1.414, 1.414, 0, 0.7071).
    std::vector<double> v;
    for (const P4& p : vPoint)
        v.insert(v.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(ku, kv, nu, nv, v.data(), vU.data(), vV.data(), &pz));
    // Type and rational flags come from the caller and are not derived from the points, so a case
    // can give the same net another type.
    pz->type = iType;
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    pz->uratflg = iURat;
    pz->vratflg = iVRat;
    pz->rotprm = -1;
    return pz;
}

// A quarter cylinder of radius 2 and height 3 about z.
NF_SURFACE* Cylinder(int iType)
{
    // u runs round the arc and v up the height, so each arc point is pushed twice, at z = 0 and z
    // = 3, with the same weight.
    std::vector<P4> v;
    for (const auto& c : s_aadCircle)
        for (int j = 0; j < 2; ++j)
            v.push_back({2 * c[0], 2 * c[1], 3.0 * j, c[2]});
    return Make(3, 2, 3, 2, v, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1}, iType, 1, 0);
}

// A quarter of the torus of radii 3 and 1 about z, turning in u.
NF_SURFACE* Torus()
{
    // The profile rows are distance from the axis, height and weight: a quarter circle of radius 1
    // about (3, 0), from (4, 0) to (3, 1).
    const double aadProfile[3][3] = {{4, 0, 1}, {4, 1, s_dW}, {3, 1, 1}};
    std::vector<P4> v;
    // The turn scales the unit circle by the profile's distance from the axis, and the two weights
    // multiply. The middle point of both arcs therefore has weight 0.5.
    for (const auto& c : s_aadCircle)
        for (const auto& q : aadProfile)
            v.push_back({q[0] * c[0], q[0] * c[1], q[1], c[2] * q[2]});
    return Make(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1}, NF_TYPE_TORUS, 1, 1);
}

// A bicubic bump of two spans in u and one in v.
NF_SURFACE* Bump()
{
    // Five points of order 4 leave one simple interior knot at 0.5. Bezier form needs it three
    // times, so this surface is polynomial but still has to be converted.
    std::vector<P4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({1.0 * i, 1.0 * j, (i == 2 && (j == 1 || j == 2)) ? 1.5 : 0.1 * i * j, 1.0});
    return Make(4, 4, 5, 4, v, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, NF_TYPE_GENERAL, 0, 0);
}

std::array<double, 3> At(const NF_SURFACE* p, double s, double t)
{
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    // s and t run from 0 to 1 over whatever range the knots span, so surfaces whose knots were
    // reset can be sampled in the same way. The last knot has index points + order - 1.
    const double u = p->uknot[0] + (p->uknot[p->ucpnt + p->uord - 1] - p->uknot[0]) * s;
    const double v = p->vknot[0] + (p->vknot[p->vcpnt + p->vord - 1] - p->vknot[0]) * t;
    std::array<double, 3> a{};
    EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u, v, p, a.data(), nullptr, nullptr));
    return a;
}

// Largest value of the shape's distance function over a 32 x 32 grid.
double Off(const NF_SURFACE* p, const Shape& fDistance)
{
    double d = 0.0;
    // Dividing by 31 puts the first and last samples exactly on the borders of the surface.
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            d = std::fmax(d, fDistance(At(p, i / 31.0, j / 31.0).data()));
    return d;
}

// Every interior knot of multiplicity order - 1.
bool IsBezier(int k, int n, const double* adKnot)
{
    // Interior knots have the indices k to n - 1 and are taken in runs of equal values. With order
    // 4 and 7 points, indices 4, 5 and 6 must be one run of three. A single patch has n equal to k
    // and passes without entering the loop. The comparison is exact, so nearly equal knots count
    // as different.
    for (int i = k; i < n;) {
        int m = 1;
        while (i + m < n && adKnot[i + m] == adKnot[i])
            ++m;
        if (m != k - 1)
            return false;
        i += m;
    }
    return true;
}

bool IsBezier(const NF_SURFACE* p)
{
    return IsBezier(p->uord, p->ucpnt, p->uknot) && IsBezier(p->vord, p->vcpnt, p->vknot);
}

bool HasWeights(const NF_SURFACE* p)
{
    // Reads the stored weights, every fourth double, instead of the rational flags, so a result
    // that is merely flagged as non-rational does not pass. The margin of 1e-12 allows for
    // rounding.
    for (int i = 0; i < p->ucpnt * p->vcpnt; ++i)
        if (std::fabs(p->cpnt[4 * i + 3] - 1.0) > 1e-12)
            return true;
    return false;
}

// Supplies a body with one volume and one shell, to which Holder adds a face for each surface,
// because the conversion works on a surface element and not on a bare NURBS record.
class ConvertSurfIntoBezierTest : public axtest::BrepBodyFixture {
protected:
    std::string Stack() const
    {
        // Joins the logged entries, one per line, so that a failed conversion prints the chain of
        // errors that led to it.
        std::string str;
        for (int32_t i = 0; i < m_zLog.Count(); ++i)
            str += std::string(m_zLog.Entry(i).acName) + ": " + m_zLog.Entry(i).acComment + "\n";
        return str;
    }
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        // Form switches are zeroed before and after a test, so a value set by one case cannot
        // steer another test.
        Reset();
        AX_MATERIAL_COLOR zColor{};
        ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzVolume = nullptr;
        ASSERT_EQ(0, ax_addvol3(NewBody(), 1, 0, 1, 1, zColor, 0.01, 0.001, "Vol1", &pzVolume));
        ASSERT_EQ(0, ax_addshl2(pzVolume, 1, 0, &m_pzShell));
    }
    void TearDown() override
    {
        Reset();
        axtest::BrepBodyFixture::TearDown();
    }
    // The surface element of a new face on a copy of the record; the
    // record is freed.
    AX_ELEMENT* Holder(NF_SURFACE* pzSurface)
    {
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzSurface, &pzSurf));
        // The counter rises with each call, giving each trimmed surface and its face a number of
        // their own within the shell.
        EXPECT_EQ(0, ax_cretsr(++m_nId, pzSurf, &pzTSur));
        EXPECT_EQ(0, ax_addfac3(m_pzShell, pzTSur, m_nId, 1, 0, 1, 1, 0, zColor, &pzFace));
        // Only the local pointer is passed here, so the caller's own pointer must not be used
        // after this call.
        nfFreNbf(&pzSurface);
        return pzSurf;
    }
    static NF_SURFACE* Geometry(AX_ELEMENT* p)
    {
        // Yields the element's own record, not a copy: the first test relies on its address to see
        // whether the record was replaced, and callers do not free it.
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetSurfGeometryPtr(p, &pz));
        return pz;
    }
    static void Reset()
    {
        for (int i : {AX_SW_SPHERE_FORM, AX_SW_TORUS_FORM, AX_SW_CYLINDER_FORM, AX_SW_CONE_FORM, AX_SW_REVOLVE_FORM,
                      AX_SW_TABCYL_FORM, AX_SW_USE_OLD_SRF_APX, AX_SW_APX_LMT_SRF_ORD})
            ax_SetSwitch(i, 0);
    }
    AX_ELEMENT* m_pzShell = nullptr;
    int m_nId = 0;
    QrvErrorLogScope m_zLog;
};

// Measures only the distance from the radius; the height plays no part.
const Shape s_fCylinder = [](const double* a) { return std::fabs(std::hypot(a[0], a[1]) - 2.0); };
// The inner difference is the distance from the centre circle of radius 3 seen from the axis, the
// outer one compares with the tube radius. For (3, 0, 1) this gives hypot(0, 1) - 1 = 0.
const Shape s_fTorus = [](const double* a) { return std::fabs(std::hypot(std::hypot(a[0], a[1]) - 3.0, a[2]) - 1.0); };

TEST_F(ConvertSurfIntoBezierTest, PlanesAndPlainBezierSurfacesAreLeftAlone)
{
    const struct {
        const char* acName;
        NF_SURFACE* (*pfMake)();
    } azCase[] = {
        {"plane",
         [] {
             return Make(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {2, 0, 0, 1}, {2, 1, 0, 1}}, {0, 0, 1, 1},
                         {0, 0, 1, 1}, NF_TYPE_PLANE, 0, 0);
         }},
        {"infinite plane, rational net",
         [] {
             // The weight of 2 would call for an approximation on a general surface; here the
             // plane type alone must keep the net as it is.
             return Make(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 2}, {2, 0, 0, 1}, {2, 1, 0, 1}}, {0, 0, 1, 1},
                         {0, 0, 1, 1}, NF_TYPE_INFINITE_PLANE, 1, 1);
         }},
        {"plain single patch",
         [] {
             // Orders 4 and 3 with 4 by 3 points leave no interior knots, and all weights are 1,
             // so there is nothing to convert.
             std::vector<P4> v;
             for (int i = 0; i < 4; ++i)
                 for (int j = 0; j < 3; ++j)
                     v.push_back({1.0 * i, 1.0 * j, 0.2 * i * j, 1.0});
             return Make(4, 3, 4, 3, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1}, NF_TYPE_GENERAL, 0, 0);
         }},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzSurface = Holder(z.pfMake());
        const NF_SURFACE* pzBefore = Geometry(pzSurface);
        // The points are copied out before the call, since comparing the record with itself
        // afterwards would not show a change made in place.
        std::vector<double> vBefore(pzBefore->cpnt, pzBefore->cpnt + 4 * pzBefore->ucpnt * pzBefore->vcpnt);
        ASSERT_EQ(0, ax_ConvertSurfIntoBezier(TOL, 0, pzSurface));
        const NF_SURFACE* pzAfter = Geometry(pzSurface);
        EXPECT_EQ(pzBefore, pzAfter) << "the record is not replaced";
        EXPECT_EQ(vBefore, std::vector<double>(pzAfter->cpnt, pzAfter->cpnt + vBefore.size()));
    }
}

// Runs each input through the conversion with its own switch and reset setting, then checks knot
// layout, weights, type and shape. The torus appears twice to show both routes: without the switch
// it becomes a polynomial general surface, with it a revolution that keeps its weights.
TEST_F(ConvertSurfIntoBezierTest, ResultsAreBezierAndStayOnTheShape)
{
    const struct {
        const char* acName;
        NF_SURFACE* (*pfMake)();
        const Shape* pfShape;  // null: compare with the input itself
        int iRevolve, iReset;
        bool bRational;  // weights stay in the turning direction
        int iType;
    } azCase[] = {
        {"rational general surface", [] { return Cylinder(NF_TYPE_GENERAL); }, &s_fCylinder, 0, 0, false,
         NF_TYPE_GENERAL},
        {"cylinder without its form switch", [] { return Cylinder(NF_TYPE_CYLINDER); }, &s_fCylinder, 0, 1, false,
         NF_TYPE_GENERAL},
        {"torus through the NURBS path", Torus, &s_fTorus, 0, 0, false, NF_TYPE_GENERAL},
        {"torus as a Bezier revolution", Torus, &s_fTorus, 1, 0, true, NF_TYPE_REVOLUTION},
        {"plain bump of two spans", Bump, nullptr, 0, 0, false, NF_TYPE_GENERAL},
        {"plain bump, knots reset", Bump, nullptr, 0, 1, false, NF_TYPE_GENERAL},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        // Set for every case, zero included, because the torus case that turns it on is followed
        // by cases that need it off.
        ax_SetSwitch(AX_SW_REVOLVE_FORM, z.iRevolve);
        NF_SURFACE* pzInput = z.pfMake();
        NF_SURFACE* pzKeep = nullptr;
        // Holder frees the input and the conversion may replace the element's geometry, so the
        // comparison below needs a separate copy.
        ASSERT_EQ(0, nfCpyNbf(pzInput, &pzKeep));
        AX_ELEMENT* pzSurface = Holder(pzInput);
        ASSERT_EQ(0, ax_ConvertSurfIntoBezier(TOL, z.iReset, pzSurface)) << Stack();
        const NF_SURFACE* p = Geometry(pzSurface);
        EXPECT_TRUE(IsBezier(p));
        EXPECT_EQ(z.bRational, HasWeights(p));
        EXPECT_EQ(z.iType, p->type);
        if (z.bRational) {
            // The torus is rational both ways on input. Afterwards only the turn may be, as the
            // profile has been brought into polynomial form.
            EXPECT_EQ(1, p->uratflg) << "the quarter turn runs in u";
            EXPECT_EQ(0, p->vratflg);
        }
        if (z.pfShape != nullptr) {
            // These results may come from an approximation, so they are held to the distance
            // tolerance and not to rounding error.
            EXPECT_LE(Off(p, *z.pfShape), TOL[2]);
        } else {
            // Knot insertion keeps the shape; a reset moves parameters, so
            // the comparison is against the input's nearest grid point
            // only where the parameters were kept.
            if (z.iReset == 0) {
                double d = 0.0;
                for (int i = 0; i < 32; ++i)
                    for (int j = 0; j < 32; ++j) {
                        const auto a = At(p, i / 31.0, j / 31.0), b = At(pzKeep, i / 31.0, j / 31.0);
                        d = std::fmax(d, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
                    }
                // Inserting knots changes neither shape nor parameters, so points at equal
                // parameters may differ by rounding alone.
                EXPECT_LE(d, 1e-9);
            }
            // Two cubic patches share their middle row: 2 * 3 + 1 = 7, which is the 5 input points
            // plus the two inserted knots. The single span in v keeps its 4 points, and a knot
            // reset must not alter either count.
            EXPECT_EQ(7, p->ucpnt) << "two cubic patches in u";
            EXPECT_EQ(4, p->vcpnt);
        }
        nfFreNbf(&pzKeep);
    }
}

} // namespace
