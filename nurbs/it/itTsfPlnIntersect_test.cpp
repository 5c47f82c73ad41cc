/*
 * Runs the plane and surface intersection on small surfaces with known sections and compares the
 * curves with closed formulas, projection or a sampled grid. The fixture sets the thread's working
 * tolerances, MakePlane fills the shared plane data, and Section sends a copy of the surface
 * through intersect, gathers the curves from the patch tree and frees the tree. Release then frees
 * the curves, which belong to the test. Other tests call the classification, piece building,
 * checking and split point routines directly with hand-made input. A test that changes the plane
 * must free the old plane data before it calls MakePlane again.
 */
#include "nurbs/it/itTsfPlnIntersect.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/itTsfPlnCheck.h"
#include "nurbs/it/itTsfPlnSegment.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace natest;

// Working setting of the plane intersection for the tests' thread triple.
class TsfPlnTest : public ::testing::Test {
protected:
    // Turns the given triple into the working triple m_adWork and makes it the thread's tolerance,
    // so direct calls and calls through intersect see the same values. m_zKeep is a member, so it
    // is constructed before this runs and destroyed after TearDown, which puts the caller's
    // tolerances back last. The error list is cleared because one test counts its entries.
    void SetUp() override
    {
        const double adGiven[3] = {1e-6, 1e-12, 1e-5};
        double p = 0, z = 0;
        st_SetWorkTolerance(adGiven, nullptr, &p, &z, m_adWork);
        ASSERT_EQ(0, nfSetTol(m_adWork, m_adWork[2]));
        erClear();
    }
    // Frees the last plane of the test; earlier ones are freed in the test body before m_zPlane is
    // filled again.
    void TearDown() override
    {
        st_FreePlaneData(&m_zPlane);
        erClear();
    }
    // Fills m_zPlane for the plane through o with normal n. The normal may have any non-zero
    // length, as it is scaled to 1 first; a zero normal would divide by zero.
    void MakePlane(const V3& o, V3 n)
    {
        const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (double& x : n)
            x /= l;
        // Any two axes perpendicular to n.
        V3 a = std::fabs(n[0]) < 0.9 ? V3{1, 0, 0} : V3{0, 1, 0};
        // The cross product of a and n is perpendicular to n. The choice of a keeps it away from
        // zero length: with |n[0]| below 0.9 its length is above 0.43, otherwise |n[1]| is at most
        // 0.44 and the length is at least 0.9, so the division by lu is well conditioned.
        V3 u = {a[1] * n[2] - a[2] * n[1], a[2] * n[0] - a[0] * n[2], a[0] * n[1] - a[1] * n[0]};
        const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        for (double& x : u)
            x /= lu;
        // n and u are perpendicular unit vectors, so v has length 1 without scaling, and u, v, n
        // form a right-handed frame.
        const V3 v = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
        NF_PLANE* pz = nullptr;
        ASSERT_EQ(0, ac_CreatePlane(o.data(), u.data(), v.data(), n.data(), -1, -1, -1, -1, &pz));
        ASSERT_EQ(0, st_AllocPlaneData(m_adWork[0], pz, &m_zPlane));
        void* pv = pz;
        nfFreGeo(&pv);
    }
    // The value is signed. Tests of closeness take its absolute value, while the grid test reads a
    // change of sign between cell corners as a crossing.
    double Dist(const double* P) const
    {
        double f = 0;
        plane_dist(&m_zPlane, P, 0, &f);
        return f;
    }
    // Runs the patch intersection on a copy of the surface and gathers the
    // curves; the caller frees them with Release.
    int Section(const NF_SURFACE* pzSrf, std::vector<IT_PLANE_INT_CURVE>& a)
    {
        // The patch is built on a copy, so the caller's surface stays valid for the checks made
        // after the tree is gone. The copy is handed to alloc_patch and not freed here separately.
        NF_SURFACE* pzCopy = nullptr;
        EXPECT_EQ(0, nfCpyNbf(pzSrf, &pzCopy));
        IT_PATCH* root = alloc_patch(pzCopy);
        // m_adWork[0] serves as the distance below which a point counts as on the plane, and -1
        // says that no sibling patch handles a boundary.
        const int iRc = intersect(root, &m_zPlane, m_adWork, IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, m_adWork[0], -1);
        int32_t n = 0;
        IT_PLANE_INT_CURVE* p = nullptr;
        // Gathering must come before free_patch, since it reads the tree. It runs for failing
        // results too, so a caller can check that nothing was produced.
        st_GatherPatchCurves(root, &n, &p);
        // Copies the records with their curve pointers, so freeing the array p leaves the curves
        // alive in a. With no curves the range is empty and free gets a null pointer, which does
        // nothing.
        a.assign(p, p + n);
        std::free(p);
        free_patch(root);
        return iRc;
    }
    // Frees the space and parameter curve of each record and empties the list, so that no freed
    // pointer stays behind in it.
    static void Release(std::vector<IT_PLANE_INT_CURVE>& a)
    {
        for (IT_PLANE_INT_CURVE& e : a) {
            nwFreNbs(&e.uvcv);
            nwFreNbs(&e.xyzcv);
        }
        a.clear();
    }

    // The tests read element 0 as the distance tolerance for points on the plane and element 2 as
    // the bound on how far a section curve may stray.
    double m_adWork[3] = {0, 0, 0};
    // Value-initialised because tests that loop over planes call st_FreePlaneData at the head of
    // each pass, the first time before a plane has been made.
    IT_PLANE_DATA m_zPlane{};

private:
    // The caller's tolerances come back exactly, also where it had none.
    na::ThreadTolScope m_zKeep;
};

// Maps s from 0 to 1 onto the curve's valid range, from knot[mord - 1] to knot[ncpnt], so callers
// need not know the parametrisation. With order 4 and 4 control points these are knots 3 and 4. A
// failed evaluation marks the test as failed but does not stop it; a null curve must be ruled out
// beforehand.
V3 CurveAt(const NW_CURVE* c, double s)
{
    const double t0 = c->knot[c->mord - 1], t1 = c->knot[c->ncpnt];
    V3 p{0, 0, 0};
    EXPECT_EQ(0, nwCvVect(c, t0 + (t1 - t0) * s, 0, p.data(), nullptr));
    return p;
}

double Len(const V3& a, const V3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Length of the arc of the half cylinder r = 2 cut by 0.3 y + z = 1.5
// (normal unnormalised): theta in [0, pi], |P'| = sqrt(4 + 0.36 cos^2).
double ObliqueCylinderLength()
{
    // Midpoint rule over theta. The arc is (2 cos t, 2 sin t, 1.5 - 0.6 sin t), whose z derivative
    // gives the 0.36 cos^2 term. The result lies between 2 pi and pi * sqrt(4.36), about 6.42,
    // with an error far below the 2e-3 relative bound it is compared under.
    const int n = 20000;
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const double t = M_PI * (i + 0.5) / n, c = std::cos(t);
        s += std::sqrt(4.0 + 0.36 * c * c) * M_PI / n;
    }
    return s;
}

} // namespace

// Checks four things for each section: the space curves lie on plane and surface, the parameter
// curves map onto the plane, both agree at their ends, and the total length is right. The length
// is what reveals a missing or doubled piece, which the pointwise checks cannot see.
TEST_F(TsfPlnTest, SectionCurvesLieOnPlaneAndSurface)
{
    // A null offSurface means that the distance is found by projection, and a negative length
    // means that no length is compared. The surface is given as a function, so each case builds
    // its own when its turn comes.
    struct Case {
        std::string name;
        std::function<SurfacePtr()> surface;
        V3 origin, normal;
        std::function<double(const V3&)> offSurface;  // distance from the exact surface
        double length;                                // of the whole section
    };
    // Largest of |z| and the overshoot past the rectangle [0, 4] x [0, 2]; the 0.0 keeps it from
    // going negative. For (4.5, 1, 0) the terms give 0.5, the amount by which x is too large.
    auto OnPlaneZ0 = [](const V3& P) { return std::max({std::fabs(P[2]), -P[0], P[0] - 4, -P[1], P[1] - 2, 0.0}); };
    // Radius 2 about the z axis, height 0 to 3 and the half with y >= 0; leaving the patch counts
    // as error just like leaving the cylinder.
    auto OnCylinder = [](const V3& P) {
        return std::max(std::fabs(std::hypot(P[0], P[1]) - 2.0), std::max({-P[2], P[2] - 3, -P[1], 0.0}));
    };
    // Radius 2 about the origin, limited to the half with y >= 0.
    auto OnSphere = [](const V3& P) {
        return std::max(std::fabs(std::sqrt(P[0] * P[0] + P[1] * P[1] + P[2] * P[2]) - 2.0), std::max(-P[1], 0.0));
    };
    // The lengths follow from the geometry. The oblique plane meets z = 0 in x + y = 3, from (3,
    // 0) to (1, 2), which is 2 sqrt(2). A plane at distance d from the sphere's centre cuts a half
    // circle of radius sqrt(4 - d^2): d = 1 gives pi * sqrt(3), and x + z = 2 has d = sqrt(2),
    // hence pi * sqrt(2).
    const Case aCase[] = {
        {"plane by x = 1", [] { return Plane(false); }, {1, 0, 0}, {1, 0, 0}, OnPlaneZ0, 2.0},
        {"plane by oblique", [] { return Plane(false); }, {2, 1, 0}, {1, 1, 0.5}, OnPlaneZ0, 2.0 * std::sqrt(2.0)},
        {"cylinder by z = 1.5", [] { return HalfCylinder(false); }, {0, 0, 1.5}, {0, 0, 1}, OnCylinder, 2.0 * M_PI},
        {"cylinder by x = 1", [] { return HalfCylinder(false); }, {1, 0, 0}, {1, 0, 0}, OnCylinder, 3.0},
        {"cylinder by oblique", [] { return HalfCylinder(false); }, {0, 0, 1.5}, {0, 0.3, 1}, OnCylinder,
         ObliqueCylinderLength()},
        {"sphere by z = 1", [] { return sptest::HalfSphere(); }, {0, 0, 1}, {0, 0, 1}, OnSphere, M_PI * std::sqrt(3.0)},
        {"sphere by x = 1", [] { return sptest::HalfSphere(); }, {1, 0, 0}, {1, 0, 0}, OnSphere, M_PI * std::sqrt(3.0)},
        {"sphere through both poles", [] { return sptest::HalfSphere(); }, {0, 0, 0}, {1, 0, 0}, OnSphere, 2 * M_PI},
        {"sphere tilted through a pole", [] { return sptest::HalfSphere(); }, {0, 0, 2}, {1, 0, 1}, OnSphere,
         M_PI * std::sqrt(2.0)},
        // Free-form nets: the distance to the surface by projection.
        {"bicubic by oblique", [] { return Bicubic(); }, {1.5, 1.5, 0.2}, {0.3, -0.2, 1}, nullptr, -1},
        {"rational by x = 2.2", [] { return sptest::RandomRational(7); }, {2.2, 0, 0}, {1, 0.1, 0.2}, nullptr, -1},
    };
    const double f = m_adWork[2];
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        SurfacePtr s = c.surface();
        // For surfaces without a formula, nfStatPt supplies the start parameters and nfSfPrp1
        // projects from there. Only a positive result of the projection counts as a failure;
        // negative ones are accepted.
        auto OffSurface = [&](const V3& P) {
            if (c.offSurface)
                return c.offSurface(P);
            double F[3], u = 0, v = 0, d = 1, G[3], uu = 0, vv = 0;
            int iPos = 0;
            EXPECT_EQ(0, nfStatPt(s.get(), P.data(), F, &u, &v, &d));
            EXPECT_GE(0, nfSfPrp1(s.get(), P.data(), u, v, G, &uu, &vv, &d, &iPos));
            return d;
        };
        ASSERT_TRUE(s);
        st_FreePlaneData(&m_zPlane);
        MakePlane(c.origin, c.normal);
        std::vector<IT_PLANE_INT_CURVE> a;
        ASSERT_EQ(0, Section(s.get(), a));
        ASSERT_FALSE(a.empty());
        double dLength = 0;
        for (const IT_PLANE_INT_CURVE& e : a) {
            ASSERT_NE(nullptr, e.xyzcv);
            ASSERT_NE(nullptr, e.uvcv);
            // A single-point record must still carry both curves, but it adds no length and is not
            // sampled.
            if (e.pntflg != 0)
                continue;
            const int n = 64;
            V3 prev{};
            for (int i = 0; i <= n; ++i) {
                const V3 P = CurveAt(e.xyzcv, double(i) / n);
                EXPECT_LE(std::fabs(Dist(P.data())), f) << "space point " << i;
                EXPECT_LE(OffSurface(P), f) << "space point " << i;
                const V3 X = CurveAt(e.uvcv, double(i) / n);
                double S[3];
                // The parameter curve is mapped through the surface, so its image is on the
                // surface by construction and only the distance to the plane needs checking.
                ASSERT_EQ(0, nfSfVect(s.get(), X[0], X[1], 0, S, nullptr, nullptr));
                EXPECT_LE(std::fabs(Dist(S)), 2 * f) << "parameter point " << i;
                // Adds up chords over the pieces of the section. For a half circle in one piece,
                // 64 chords fall short by about 1e-4 of the length, well inside the 2e-3 allowed
                // below.
                if (i > 0)
                    dLength += Len(prev, P);
                prev = P;
            }
            // Both curves start and end at one surface point.
            for (double t : {0.0, 1.0}) {
                const V3 X = CurveAt(e.uvcv, t), P = CurveAt(e.xyzcv, t);
                double S[3];
                ASSERT_EQ(0, nfSfVect(s.get(), X[0], X[1], 0, S, nullptr, nullptr));
                EXPECT_LE(Len({S[0], S[1], S[2]}, P), 10 * f) << "end " << t;
            }
        }
        if (c.length > 0) {
            EXPECT_NEAR(c.length, dLength, 2e-3 * c.length);
        }
        Release(a);
    }
}

// The rectangle lies in z = 0. The plane z = 1 misses it, which is a normal result without curves;
// z = 0 contains it, which has its own return code and also yields no curves.
TEST_F(TsfPlnTest, NetApartOrInPlane)
{
    SurfacePtr s = Plane(false);
    MakePlane({0, 0, 1}, {0, 0, 1});
    std::vector<IT_PLANE_INT_CURVE> a;
    EXPECT_EQ(0, Section(s.get(), a));
    EXPECT_TRUE(a.empty());
    st_FreePlaneData(&m_zPlane);
    MakePlane({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(IT_ISECT_IN_PLANE, Section(s.get(), a));
    EXPECT_TRUE(a.empty());

    // The parent gives an in-plane patch its centre point.
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, nfCpyNbf(s.get(), &pzCopy));
    IT_PATCH* p = alloc_patch(pzCopy);
    // Called on a fresh patch, because a patch that already has a combined curve gets no centre
    // point.
    add_center_point(p, &m_zPlane, m_adWork, m_adWork[0]);
    ASSERT_NE(nullptr, p->xyzcmb);
    EXPECT_EQ(1, p->ncv);
    const V3 C = CurveAt(p->xyzcmb, 0.0);
    // The middle of the parameter range maps to the middle of [0, 4] x [0, 2], that is (2, 1).
    EXPECT_NEAR(2.0, C[0], 1e-12);
    EXPECT_NEAR(1.0, C[1], 1e-12);
    int32_t n = 0;
    IT_PLANE_INT_CURVE* pa = nullptr;
    st_GatherPatchCurves(p, &n, &pa);
    ASSERT_EQ(1, n);
    EXPECT_EQ(1, pa[0].pntflg);
    // The gathered curves are the caller's to free, one by one, and the record array separately
    // with free.
    nwFreNbs(&pa[0].uvcv);
    nwFreNbs(&pa[0].xyzcv);
    std::free(pa);
    free_patch(p);
}

// Moves the plane over one fixed net to obtain the classes apart, crossing and touching, and then
// checks the refusal of a null result pointer.
TEST_F(TsfPlnTest, ClassesOfNetAndCurve)
{
    SurfacePtr s = Bicubic();
    int iCls = 0;
    MakePlane({0, 0, 5}, {0, 0, 1});
    ASSERT_EQ(0, classify_surface(s.get(), &m_zPlane, 1e-14, 1e-6, -1, &iCls));
    EXPECT_EQ(IT_CLS_APART, iCls);
    st_FreePlaneData(&m_zPlane);
    MakePlane({1.5, 0, 0}, {1, 0, 0});
    ASSERT_EQ(0, classify_surface(s.get(), &m_zPlane, 1e-14, 1e-6, -1, &iCls));
    EXPECT_EQ(IT_CLS_CROSSES, iCls);
    st_FreePlaneData(&m_zPlane);
    // x = 0 holds the row u0 only: touching, and apart without that row.
    MakePlane({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(0, classify_surface(s.get(), &m_zPlane, 1e-14, 1e-6, -1, &iCls));
    EXPECT_EQ(IT_CLS_TOUCHES, iCls);
    // Same net and plane as the call before; only iSkipRow changes from -1 to 0. Leaving out row
    // u0 removes the control points on the plane, so touching becomes apart.
    ASSERT_EQ(0, classify_surface(s.get(), &m_zPlane, 1e-14, 1e-6, 0, &iCls));
    EXPECT_EQ(IT_CLS_APART, iCls);
    EXPECT_EQ(1, classify_surface(s.get(), &m_zPlane, 1e-14, 1e-6, -1, nullptr));
    erClear();
}

// Follows one piece through the routines in their working order: create_ps_cv makes the parameter
// curve and the end tangents, create_ms_cv uses both for the space curve, and check_inter_cv
// judges the pair.
TEST_F(TsfPlnTest, IsoLinePieceAndItsChecks)
{
    // Section x = 1 of the rectangle [0, 4] x [0, 2]: the iso line u = 0.25.
    SurfacePtr s = Plane(false);
    MakePlane({1, 0, 0}, {1, 0, 0});
    // u runs over x from 0 to 4, so x = 1 is u = 0.25, and v from 0 to 1 covers y from 0 to 2.
    const double uv0[3] = {0.25, 0, 0}, uv1[3] = {0.25, 1, 0};
    double P0[3], P1[3], Su0[3], Sv0[3], Su1[3], Sv1[3], T0[3], T1[3];
    // The argument 3 asks for the derivatives in u and v as well; the calls with 0 pass null for
    // them and get the point alone.
    ASSERT_EQ(0, nfSfVect(s.get(), uv0[0], uv0[1], 3, P0, Su0, Sv0));
    ASSERT_EQ(0, nfSfVect(s.get(), uv1[0], uv1[1], 3, P1, Su1, Sv1));
    int iLine = 7, iDir = IT_DIR_UNDECIDED;
    NW_CURVE* pzUv = create_ps_cv(s.get(), &m_zPlane, uv0, uv1, P0, P1, Su0, Sv0, Su1, Sv1, 1, 1, m_adWork,
                                  IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, m_adWork[0], T0, T1, &iLine, &iDir);
    ASSERT_NE(nullptr, pzUv);
    EXPECT_EQ(IT_SEG_ISO_U, iLine);
    EXPECT_EQ(2, pzUv->ncpnt);
    EXPECT_NE(IT_DIR_UNDECIDED, iDir);
    EXPECT_NEAR(0.0, T0[0], 1e-12); // the tangent runs along v, i.e. y
    EXPECT_GT(T0[1], 0.0);
    NW_CURVE* pzXyz = create_ms_cv(s.get(), P0, T0, P1, T1, pzUv, iLine, m_adWork);
    ASSERT_NE(nullptr, pzXyz);
    const V3 A = CurveAt(pzXyz, 0), B = CurveAt(pzXyz, 1), M = CurveAt(pzXyz, 0.5);
    EXPECT_NEAR(0, Len(A, {1, 0, 0}), 1e-9);
    EXPECT_NEAR(0, Len(B, {1, 2, 0}), 1e-9);
    EXPECT_NEAR(0, Len(M, {1, 1, 0}), 1e-9);
    // Starts at a non-zero value so that the 0 expected below has to be written by the call.
    int iErr = 5;
    EXPECT_EQ(1, check_inter_cv(s.get(), &m_zPlane, pzXyz, pzUv, iLine, m_adWork, &iErr));
    EXPECT_EQ(0, iErr);

    // A piece whose samples leave the parameter box is refused.
    const double out0[3] = {0.25, -0.5, 0}, out1[3] = {0.25, 1.5, 0};
    // v runs from -0.5 to 1.5 here, outside the range 0 to 1. The refusal shows in the return
    // value 0 while iErr stays 0, so a rejected piece is not an error.
    NW_CURVE* pzOut = create_line_cv(m_adWork, out0, out1);
    EXPECT_EQ(0, check_inter_cv(s.get(), &m_zPlane, pzXyz, pzOut, iLine, m_adWork, &iErr));
    EXPECT_EQ(0, iErr);

    // A range shorter than 0.05 gives no split point.
    int iFound = 0;
    double adUv[3], adP[3], adIso[2] = {-1, -1};
    // This range has length 0.04, just under the limit. Its box is ordered (u0, v0, u1, v1).
    const double adRange[2] = {0.5, 0.54}, adBox[4] = {0, 0, 1, 1};
    search_split_pnt(s.get(), pzUv, adRange, &m_zPlane, m_adWork, IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, adBox,
                     &iFound, adUv, adP, adIso);
    EXPECT_EQ(0, iFound);
    nwFreNbs(&pzOut);
    nwFreNbs(&pzUv);
    nwFreNbs(&pzXyz);
}

// Joining the two ends by a straight line in the parameter plane keeps u = 0.5, or z = 1.5,
// throughout. Halfway, at y = 2, the plane is at z = 0.9, so the piece is off the plane by 0.6 /
// sqrt(1.09), about 0.57, and has to be split.
TEST_F(TsfPlnTest, SplitPointOfABadPieceLiesOnTheSection)
{
    // A straight parameter piece across the cylinder section z = 1.5 + 0.6 y
    // misses the curved section in the middle; the split point is on it.
    SurfacePtr s = HalfCylinder(false);
    MakePlane({0, 0, 1.5}, {0, 0.3, 1});
    // Section ends: theta 0 (v = 0) and pi (v = 1) at z = 1.5 (u = 0.5).
    const double uv0[3] = {0.5, 0, 0}, uv1[3] = {0.5, 1, 0};
    NW_CURVE* pzUv = create_line_cv(m_adWork, uv0, uv1);
    int iFound = 0;
    double adUv[3], adP[3], adIso[2] = {-1, -1};
    const double adRange[2] = {0, 1}, adBox[4] = {0, 0, 1, 1};
    search_split_pnt(s.get(), pzUv, adRange, &m_zPlane, m_adWork, IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, adBox,
                     &iFound, adUv, adP, adIso);
    ASSERT_EQ(1, iFound);
    EXPECT_LE(std::fabs(Dist(adP)), 1e-6);
    // The split point must be on the surface as well as on the plane, hence the radius check next
    // to the distance check.
    EXPECT_NEAR(2.0, std::hypot(adP[0], adP[1]), 1e-9);
    EXPECT_NEAR(0.5, adUv[1], 0.05); // near the middle of the piece
    nwFreNbs(&pzUv);
}

// Needs no fixture, since the helpers that depend on a tolerance get the triple as an argument.
TEST(TsfPlnPiece, ControlPolygonHelpers)
{
    const double tol[3] = {1e-6, 1e-12, 1e-5};
    const double P0[3] = {0, 0, 0}, P1[3] = {3, 0, 0}, V[3] = {1, 0, 0};
    double B[4][3];
    // The end vectors are used as the legs of the control polygon, not as derivatives: the inner
    // points become 0 + 1 = 1 and 3 - 1 = 2. Vectors taken as derivatives would be divided by 3
    // first.
    hermite_to_bezier(2, P0, P1, V, V, B);
    EXPECT_EQ(1, B[1][0]);
    EXPECT_EQ(2, B[2][0]);
    EXPECT_EQ(1, is_straight_cpt(2, B, tol));
    EXPECT_EQ(1, is_same_side_cpt(B));
    // Lifts one inner point 0.5 off the chord, far above the tolerance of 1e-6, so the polygon is
    // no longer straight.
    B[1][1] = 0.5;
    EXPECT_EQ(0, is_straight_cpt(2, B, tol));
    // The order is (u0, u1, v0, v1), unlike the (u0, v0, u1, v1) box passed to search_split_pnt.
    const double box[4] = {0, 1, 0, 1};
    const double onU0[3] = {0, 0.5, 0}, in[3] = {0.2, 0, 0}, out[3] = {-0.2, 0, 0}, along[3] = {0, 0.2, 0};
    // From a point on a boundary the result is 1 for a vector into the box, -1 for one out of it
    // and 0 for one along the boundary.
    EXPECT_EQ(1, exit_direction(box, onU0, in));
    EXPECT_EQ(-1, exit_direction(box, onU0, out));
    EXPECT_EQ(0, exit_direction(box, onU0, along));
    const double mid[3] = {0.5, 0.5, 0};
    // An inner point reports 1 even for the vector that counted as leaving at the boundary. The
    // test of disagreeing end vectors relies on this.
    EXPECT_EQ(1, exit_direction(box, mid, out));
    const double A[3] = {0, 0, 0}, E[3] = {2, 0, 0}, Q[3] = {0.5, 1, 0};
    double F[3], sPos = 0;
    // The foot of Q on the chord from (0, 0) to (2, 0) is at x = 0.5. The return value is that
    // length along the chord, and sPos is its fraction, 0.5 / 2 = 0.25.
    EXPECT_DOUBLE_EQ(0.5, project_on_chord(A, E, Q, F, &sPos));
    EXPECT_DOUBLE_EQ(0.25, sPos);
    int iValid = 9;
    const double Eshort[3] = {1e-6, 0, 0};
    // The chord is only as long as the point tolerance, too short to give a direction, so iValid
    // must be set to 0.
    project_on_chord3(tol, A, Eshort, Q, &iValid, &sPos);
    EXPECT_EQ(0, iValid);
    const double V0[3] = {0, 1, 0};
    // The third argument is the vertex: seen from the origin, (2, 0, 0) and (0, 1, 0) are at a
    // right angle. With V0 as the vertex the angle would be about 63 degrees.
    EXPECT_NEAR(M_PI / 2, st_CalcVertexAngle(E, V0, A), 1e-12);
}

TEST_F(TsfPlnTest, FailingChildIsDumpedWithTheThreadCounter)
{
    // The root's boundaries are known to be free of crossings, so only the
    // children meet the plane-curve step, which refuses an underflow value
    // above the square of its point tolerance.
    SurfacePtr s = Plane(false);
    MakePlane({1, 0, 0}, {1, 0, 0});
    // The counter is shared by the thread, so its value is kept here and put back after the loop.
    uint32_t* puCounter = zbGetDumpCounter();
    const uint32_t uKeep = *puCounter;
    // Start value 0 means no dump and leaves the counter at 0. Start value 3 names the file
    // ProblemSur3.sfdbg and moves the counter on to 4.
    for (uint32_t uStart : {0u, 3u}) {
        SCOPED_TRACE(uStart);
        // A file left by an earlier run would make the pass without a dump fail.
        std::remove("ProblemSur3.sfdbg");
        *puCounter = uStart;
        NF_SURFACE* pzCopy = nullptr;
        ASSERT_EQ(0, nfCpyNbf(s.get(), &pzCopy));
        IT_PATCH* root = alloc_patch(pzCopy);
        for (int k = 0; k < 4; ++k)
            root->bndflg[k] = IT_BND_NO_CROSSING;
        // The argument 1e-6 takes the place of IT_PLN_CRV_UNDFLW and provokes the refusal. The
        // root reports it as a failed child, not with the code of the step that failed.
        EXPECT_EQ(IT_ISECT_CHILD, intersect(root, &m_zPlane, m_adWork, IT_PLN_CRV_PNTTOL, 1e-6, m_adWork[0], -1));
        free_patch(root);
        std::FILE* pf = std::fopen("ProblemSur3.sfdbg", "r");
        if (uStart == 0) {
            EXPECT_EQ(nullptr, pf);
            EXPECT_EQ(0u, *puCounter);
        } else {
            ASSERT_NE(nullptr, pf);
            char acLine[256] = {0};
            EXPECT_NE(nullptr, std::fgets(acLine, sizeof(acLine), pf));
            EXPECT_NE(nullptr, std::strstr(acLine, "NF_SURFACE")) << acLine;
            EXPECT_EQ(4u, *puCounter);
        }
        if (pf != nullptr)
            std::fclose(pf);
        std::remove("ProblemSur3.sfdbg");
        erClear();
    }
    *puCounter = uKeep;
}

// The plane contains a whole boundary but not the patch. Exactly one curve is expected, so neither
// a neighbouring boundary nor a subdivided half may add the same line again.
TEST_F(TsfPlnTest, InPlaneBoundaryGivesItsIsoCurveOnce)
{
    // x = 0 holds the boundary u = 0 of the rectangle [0, 4] x [0, 2].
    SurfacePtr s = Plane(false);
    MakePlane({0, 0, 0}, {1, 0, 0});
    std::vector<IT_PLANE_INT_CURVE> a;
    ASSERT_EQ(0, Section(s.get(), a));
    ASSERT_EQ(1u, a.size());
    EXPECT_EQ(0, a[0].pntflg);
    for (double t : {0.0, 0.5, 1.0}) {
        const V3 P = CurveAt(a[0].xyzcv, t), X = CurveAt(a[0].uvcv, t);
        EXPECT_NEAR(0.0, P[0], 1e-12);
        EXPECT_NEAR(0.0, X[0], 1e-12);
    }
    // The absolute value leaves the direction of the curve open; only the full width of 2 is
    // required.
    EXPECT_NEAR(2.0, std::fabs(CurveAt(a[0].xyzcv, 1.0)[1] - CurveAt(a[0].xyzcv, 0.0)[1]), 1e-12);
    Release(a);
}

// The boundary u = 0 shrinks to the pole, the one point shared with the plane. It has to be
// recorded as one crossing on that boundary, with no section curve and no children, because
// splitting would only repeat the same touch in smaller patches.
TEST_F(TsfPlnTest, TouchAtAPoleIsNotSplit)
{
    // z = 2 touches the half sphere at its north pole (the boundary u = 0).
    SurfacePtr s = sptest::HalfSphere();
    MakePlane({0, 0, 2}, {0, 0, 1});
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, nfCpyNbf(s.get(), &pzCopy));
    IT_PATCH* root = alloc_patch(pzCopy);
    EXPECT_EQ(0, intersect(root, &m_zPlane, m_adWork, IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, m_adWork[0], -1));
    EXPECT_EQ(nullptr, root->child1);
    EXPECT_EQ(0, root->ncv);
    EXPECT_EQ(1, root->ncross);
    EXPECT_EQ(IT_BND_CROSSING, root->bndflg[IT_BND_U0]);
    free_patch(root);
}

TEST_F(TsfPlnTest, EndVectorsThatDisagreeAreRefused)
{
    // With the boundary flag the end vector is turned when it enters the
    // box, which an inner point always reports: the two ends then run
    // against each other.
    SurfacePtr s = Plane(false);
    MakePlane({1, 0, 0}, {1, 0, 0});
    const double uv0[3] = {0.25, 0.2, 0}, uv1[3] = {0.25, 0.8, 0};
    double P0[3], P1[3], Su0[3], Sv0[3], Su1[3], Sv1[3], T0[3], T1[3];
    ASSERT_EQ(0, nfSfVect(s.get(), uv0[0], uv0[1], 3, P0, Su0, Sv0));
    ASSERT_EQ(0, nfSfVect(s.get(), uv1[0], uv1[1], 3, P1, Su1, Sv1));
    int iLine = 0, iDir = IT_DIR_UNDECIDED;
    erClear();
    EXPECT_EQ(nullptr, create_ps_cv(s.get(), &m_zPlane, uv0, uv1, P0, P1, Su0, Sv0, Su1, Sv1, 1, 1, m_adWork,
                                    IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, m_adWork[0], T0, T1, &iLine, &iDir));
    // The exact count works because the error list was cleared just before the call.
    ASSERT_EQ(1, ErrorCount());
    EXPECT_EQ("create_ps_cv", ErrorAt(0).name);
    EXPECT_EQ(1, ErrorAt(0).code);
    EXPECT_EQ("inconsistent terminal direction", ErrorAt(0).comment);
    erClear();

    // Without the flag both ends follow the chord; a given direction code is
    // followed by a later piece.
    iDir = IT_DIR_UNDECIDED;
    NW_CURVE* pzUv = create_ps_cv(s.get(), &m_zPlane, uv0, uv1, P0, P1, Su0, Sv0, Su1, Sv1, 1, 0, m_adWork,
                                  IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, m_adWork[0], T0, T1, &iLine, &iDir);
    ASSERT_NE(nullptr, pzUv);
    EXPECT_GT(T0[1], 0);
    EXPECT_GT(T1[1], 0);
    const int iFirst = iDir;
    // The ends are swapped while iDir keeps the code set by the first piece. That code outranks
    // the chord, so the tangent still points to +y although the chord now runs to -y. Resetting
    // iDir in between would let the piece follow its chord.
    NW_CURVE* pzBack = create_ps_cv(s.get(), &m_zPlane, uv1, uv0, P1, P0, Su1, Sv1, Su0, Sv0, 1, 0, m_adWork,
                                    IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, m_adWork[0], T0, T1, &iLine, &iDir);
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(iFirst, iDir);
    EXPECT_GT(T0[1], 0); // still along +y, against its own chord
    // A piece already on the plane near its ends is not tuned.
    double B[4][3];
    const double V0[3] = {0, 0.2, 0}, V1[3] = {0, 0.2, 0};
    // The legs of 0.2 put the inner points at v = 0.4 and 0.6 on u = 0.25, so the cubic is the
    // straight line x = 1, already on the plane.
    hermite_to_bezier(2, uv0, uv1, V0, V1, B);
    NW_CURVE* pzCubic = create_bezier_cv(m_adWork, B);
    double W0[3] = {0, 0.2, 0}, W1[3] = {0, 0.2, 0};
    // A null return here means that no replacement curve was made, and the end vector must come
    // back unchanged.
    EXPECT_EQ(nullptr, tune_terminal_vec(1, s.get(), pzCubic, &m_zPlane, uv0, uv1, W0, W1, m_adWork,
                                         IT_PLN_CRV_PNTTOL, IT_PLN_CRV_UNDFLW, m_adWork[0]));
    EXPECT_EQ(0.2, W0[1]);
    nwFreNbs(&pzCubic);
    nwFreNbs(&pzUv);
    nwFreNbs(&pzBack);
}

// Cuts 15 surfaces with 5 planes each. Points sampled on the curves show that what was found is
// right; the grid search shows that nothing large was missed.
TEST_F(TsfPlnTest, SeededRationalNetsGiveSectionsOnBothSurfaces)
{
    const double f = m_adWork[2];
    int nCurves = 0;
    // Seed 0 is the bicubic bowl; the level planes cut closed loops. Seeds 35
    // and 169 have sections that come close to themselves, where one fit over
    // a patch fails and its halves must be tried.
    std::vector<unsigned> vSeed;
    for (unsigned u = 0; u <= 12; ++u)
        vSeed.push_back(u);
    vSeed.insert(vSeed.end(), {35u, 169u});
    for (unsigned uSeed : vSeed) {
        SurfacePtr s = uSeed == 0 ? Bicubic() : sptest::RandomRational(uSeed);
        const V3 aO[5] = {{1.3, 2.1, 0}, {2.0, 2.0, 0.1}, {0.7, 3.1, 0}, {0, 0, 0.15}, {0, 0, -0.1}};
        const V3 aN[5] = {{1, 0.4, 0.3}, {0.2, 0.3, 1}, {-0.5, 1, 0.2}, {0, 0, 1}, {0.05, 0, 1}};
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "seed " << uSeed << " plane " << k);
            st_FreePlaneData(&m_zPlane);
            MakePlane(aO[k], aN[k]);
            std::vector<IT_PLANE_INT_CURVE> a;
            ASSERT_EQ(0, Section(s.get(), a));
            std::vector<V3> aSample;
            for (const IT_PLANE_INT_CURVE& e : a)
                for (int i = 0; e.pntflg == 0 && i <= 400; ++i)
                    aSample.push_back(CurveAt(e.xyzcv, i / 400.0));
            // Brute force: every grid cell the plane crosses lies near a section curve.
            const int n = 40;
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    // The four corners of the cell come from c % 2 in u and c / 2 in v: (0, 0),
                    // (1, 0), (0, 1), (1, 1).
                    double dMin = HUGE_VAL, dMax = -HUGE_VAL, C[3];
                    for (int c = 0; c < 4; ++c) {
                        double S[3];
                        ASSERT_EQ(0, nfSfVect(s.get(), double(i + c % 2) / n, double(j + c / 2) / n, 0, S, nullptr,
                                              nullptr));
                        dMin = std::min(dMin, Dist(S));
                        dMax = std::max(dMax, Dist(S));
                    }
                    // Only cells with corners more than 1e-3 away on both sides count as crossed.
                    // A cell ranging from -0.0005 to 0.3 is skipped, since the plane barely grazes
                    // it.
                    if (dMin > -1e-3 || dMax < 1e-3)
                        continue;
                    ASSERT_EQ(0, nfSfVect(s.get(), (i + 0.5) / n, (j + 0.5) / n, 0, C, nullptr, nullptr));
                    // Stays infinite when the section has no sampled curve, so a crossed cell then
                    // fails the test.
                    double dNear = HUGE_VAL;
                    for (const V3& P : aSample)
                        dNear = std::min(dNear, Len(P, {C[0], C[1], C[2]}));
                    EXPECT_LE(dNear, 0.2) << "cell " << i << " " << j;
                }
            }
            for (const IT_PLANE_INT_CURVE& e : a) {
                if (e.pntflg != 0)
                    continue;
                ++nCurves;
                for (int i = 0; i <= 16; ++i) {
                    const V3 P = CurveAt(e.xyzcv, i / 16.0);
                    EXPECT_LE(std::fabs(Dist(P.data())), f);
                    const V3 X = CurveAt(e.uvcv, i / 16.0);
                    double S[3];
                    ASSERT_EQ(0, nfSfVect(s.get(), X[0], X[1], 0, S, nullptr, nullptr));
                    EXPECT_LE(std::fabs(Dist(S)), 2 * f);
                }
            }
            Release(a);
        }
    }
    // Guards against an empty success: without curves the loops over the sections would check
    // nothing.
    EXPECT_GT(nCurves, 12);
}

// A piece along an iso line is expected to follow the exact arc or ruling of the cylinder,
// whichever way it runs and also when it starts at the end of the parameter range.
TEST_F(TsfPlnTest, IsoPieceInSpaceIsTheTrimmedIsoCurve)
{
    SurfacePtr s = HalfCylinder(false);
    struct Case {
        const char* name;
        double a[3], b[3];
        int iLine;
    };
    const Case aCase[] = {
        {"along v", {0.5, 0.2, 0}, {0.5, 0.7, 0}, IT_SEG_ISO_U},
        {"along v backwards", {0.5, 0.7, 0}, {0.5, 0.2, 0}, IT_SEG_ISO_U},
        {"along u", {0.1, 0.4, 0}, {0.6, 0.4, 0}, IT_SEG_ISO_V},
        {"along u backwards, from the range end", {1.0, 0.4, 0}, {0.3, 0.4, 0}, IT_SEG_ISO_V},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        double P0[3], P1[3];
        ASSERT_EQ(0, nfSfVect(s.get(), c.a[0], c.a[1], 0, P0, nullptr, nullptr));
        ASSERT_EQ(0, nfSfVect(s.get(), c.b[0], c.b[1], 0, P1, nullptr, nullptr));
        NW_CURVE* pzUv = create_line_cv(m_adWork, c.a, c.b);
        // Zero end vectors show that for iso pieces the shape has to come from the surface and not
        // from the tangents.
        const double T[3] = {0, 0, 0};
        NW_CURVE* pzXyz = create_ms_cv(s.get(), P0, T, P1, T, pzUv, c.iLine, m_adWork);
        ASSERT_NE(nullptr, pzXyz);
        // The ends are compared in order, so a piece that runs backwards must yield a curve that
        // also starts at P0.
        EXPECT_LE(Len(CurveAt(pzXyz, 0), {P0[0], P0[1], P0[2]}), 1e-6);
        EXPECT_LE(Len(CurveAt(pzXyz, 1), {P1[0], P1[1], P1[2]}), 1e-6);
        for (double t : {0.25, 0.5, 0.75}) {
            const V3 P = CurveAt(pzXyz, t);
            EXPECT_NEAR(2.0, std::hypot(P[0], P[1]), 1e-9);
            // With u fixed at 0.5 the height stays at half of 3; along u the height changes and
            // only the radius can be checked.
            if (c.iLine == IT_SEG_ISO_U) {
                EXPECT_NEAR(1.5, P[2], 1e-9);
            }
        }
        nwFreNbs(&pzUv);
        nwFreNbs(&pzXyz);
    }
}
