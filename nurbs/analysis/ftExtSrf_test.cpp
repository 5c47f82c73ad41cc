#include "nurbs/analysis/ftExtSrf.h"

#include "nurbs/analysis/ExtensionTestSupport.h"
#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/nf/nf_iso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace exttest;

class SurfaceExtension : public ProjectionTest {};

double Bernstein3(int i, double t)
{
    const double s = 1 - t;
    const double a[4] = {s * s * s, 3 * t * s * s, 3 * t * t * s, t * t * t};
    return a[i];
}

// The bicubic Bezier fixture as a polynomial, valid outside [0, 1] too.
V3 BicubicPolynomial(const NF_SURFACE* pz, double u, double v)
{
    V3 p = {0, 0, 0};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double* q = pz->cpnt + 4 * (i + 4 * j);
            const double b = Bernstein3(i, u) * Bernstein3(j, v);
            for (int c = 0; c < 3; ++c)
                p[c] += b * q[c] / q[3];
        }
    return p;
}

double LastKnot(const NF_SURFACE* pz, bool bU)
{
    return bU ? pz->uknot[pz->uord + pz->ucpnt - 1] : pz->vknot[pz->vord + pz->vcpnt - 1];
}

NF_SURFACE* ExtendSurface(const NF_SURFACE* pz, int iU, int iV, double du, double dv, double* pdGu = nullptr,
                          double* pdGv = nullptr)
{
    NF_SURFACE* pzOut = nullptr;
    double gu = -1, gv = -1;
    EXPECT_EQ(0, ftExtSrf(pz, iU, iV, du, dv, &pzOut, &gu, &gv)) << TopError().name << " " << TopError().comment;
    if (pdGu != nullptr)
        *pdGu = gu;
    if (pdGv != nullptr)
        *pdGv = gv;
    return pzOut;
}

TEST_F(SurfaceExtension, NoRequestGivesCopyWithUnknownPoles)
{
    SurfacePtr s = Bicubic();
    s->upolflg = 0;
    s->vpolflg = 0;
    double gu = -1, gv = -1;
    SurfacePtr e(ExtendSurface(s.get(), 0, 0, 0.0, 0.0, &gu, &gv));
    ASSERT_TRUE(e);
    EXPECT_EQ(-1, e->upolflg);
    EXPECT_EQ(-1, e->vpolflg);
    EXPECT_EQ(0.0, gu);
    EXPECT_EQ(0.0, gv);
    EXPECT_EQ(0, std::memcmp(s->cpnt, e->cpnt, 16 * 4 * sizeof(double)));
}

// The bicubic patch extended at the u end by 0.5: u range [0, 1.5], v knots
// unchanged, the same polynomial everywhere.
TEST_F(SurfaceExtension, UEndContinuesThePatch)
{
    SurfacePtr s = Bicubic();
    SurfacePtr e(ExtendSurface(s.get(), 2, 0, 0.5, 0.0));
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(1.5, LastKnot(e.get(), true));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(s->vknot[k], e->vknot[k]);
    EXPECT_LT(SurfaceGap(s.get(), e.get(), 0, 1, 0, 1), 1e-12);
    for (double u : {1.2, 1.5})
        for (double v : {0.0, 0.4, 1.0})
            EXPECT_LT(Dist(BicubicPolynomial(s.get(), u, v), SurfacePoint(e.get(), u, v)), 1e-9) << u << " " << v;
}

// Both directions at both ends: the v phase extends the columns of the
// u-extended surface, so the corners are extended too.
TEST_F(SurfaceExtension, BothDirectionsExtendTheCorners)
{
    SurfacePtr s = Bicubic();
    SurfacePtr e(ExtendSurface(s.get(), 3, 3, 0.25, 0.5));
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(-0.25, e->uknot[0]);
    EXPECT_DOUBLE_EQ(1.25, LastKnot(e.get(), true));
    EXPECT_DOUBLE_EQ(-0.5, e->vknot[0]);
    EXPECT_DOUBLE_EQ(1.5, LastKnot(e.get(), false));
    EXPECT_LT(SurfaceGap(s.get(), e.get(), 0, 1, 0, 1), 1e-12);
    for (double u : {-0.25, 1.25})
        for (double v : {-0.5, 1.5})
            EXPECT_LT(Dist(BicubicPolynomial(s.get(), u, v), SurfacePoint(e.get(), u, v)), 1e-9) << u << " " << v;
}

// The rational half cylinder extended round its axis stays on radius 2.
TEST_F(SurfaceExtension, RationalCylinderStaysOnCylinder)
{
    SurfacePtr s = HalfCylinder(false);
    double gv = 0;
    SurfacePtr e(ExtendSurface(s.get(), 0, 3, 0.0, 0.1, nullptr, &gv));
    ASSERT_TRUE(e);
    EXPECT_GT(gv, 0.0);
    EXPECT_LT(SurfaceGap(s.get(), e.get(), 0, 1, 0, 1), 1e-12);
    for (double u : {0.0, 0.5, 1.0})
        for (double v : {-0.1, -0.05, 1.05, 1.1}) {
            const V3 p = SurfacePoint(e.get(), u, v);
            EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-12) << u << " " << v;
        }
}

// A random rational net of 5 x 4 points, cubic by quadratic with inner
// knots (fixed seed; weights near 1, so that the continued end weights stay
// positive): extended at both ends of both directions it keeps its
// shape on the old range, and at a point of the u-extension it agrees with
// the same extension of the iso-curve there.
TEST_F(SurfaceExtension, RandomRationalSurfaceKeepsShape)
{
    std::mt19937 zGen(20261228);
    std::uniform_real_distribution<double> zCoord(-1.0, 1.0), zWeight(0.8, 1.25);
    std::vector<V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({i + 0.3 * zCoord(zGen), j + 0.3 * zCoord(zGen), zCoord(zGen), zWeight(zGen)});
    SurfacePtr s = MakeSurface(4, 3, 5, 4, v, {0, 0, 0, 0, 0.4, 1, 1, 1, 1}, {0, 0, 0, 0.5, 1, 1, 1});
    double gu = 0, gv = 0;
    SurfacePtr e(ExtendSurface(s.get(), 3, 3, 0.2, 0.15, &gu, &gv));
    ASSERT_TRUE(e);
    EXPECT_GT(gu, 0.0);
    EXPECT_GT(gv, 0.0);
    EXPECT_LT(SurfaceGap(s.get(), e.get(), 0, 1, 0, 1), 1e-12);
    // The v = 0.3 iso-curve of the input, extended as a curve.
    NW_CURVE* pzIso = nullptr;
    ASSERT_EQ(0, nfUisoCv(s.get(), 0.3, &pzIso));
    CurvePtr iso(pzIso);
    NW_CURVE* pzExt = nullptr;
    ASSERT_EQ(0, ftExtCrv(iso.get(), 3, 0.2, &pzExt, nullptr));
    CurvePtr ext(pzExt);
    for (double u : {-0.2, -0.1, 1.1, 1.2})
        EXPECT_LT(Dist(CurvePoint(ext.get(), u), SurfacePoint(e.get(), u, 0.3)), 1e-9) << u;
}

struct DriverRefusal {
    const char* name;
    int u, v;
    double du, dv;
    int code;
    const char* comment;
};

TEST_F(SurfaceExtension, DriverRefusalsTable)
{
    const DriverRefusal aCase[] = {
        {"u flag 4", 4, 0, 0.1, 0.1, 2, "u request flag not 0,1,2,3."},
        {"negative u flag", -1, 0, 0.1, 0.1, 2, "u request flag not 0,1,2,3."},
        {"negative v flag", 0, -2, 0.1, 0.1, 3, "v request flag not 0,1,2,3."},
        {"zero u increment", 1, 0, 0.0, 0.1, 4, "u too small extension."},
        {"tiny v increment", 0, 2, 0.1, 1e-13, 5, "v too small extension."},
    };
    SurfacePtr s = Bicubic();
    for (const DriverRefusal& k : aCase) {
        SCOPED_TRACE(k.name);
        erClear();
        NF_SURFACE* pzOut = reinterpret_cast<NF_SURFACE*>(&pzOut);
        EXPECT_EQ(k.code, ftExtSrf(s.get(), k.u, k.v, k.du, k.dv, &pzOut, nullptr, nullptr));
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_EQ("ftExtSrf", TopError().name);
        EXPECT_EQ(k.comment, TopError().comment);
    }
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(1, ftExtSrf(nullptr, 1, 1, 0.1, 0.1, &pzOut, nullptr, nullptr));
}

// Rows and columns out of the net and back leave it as it was.
TEST_F(SurfaceExtension, RowAndColumnTransferRoundTrips)
{
    SurfacePtr s = HalfCylinder(false);
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, nfCpyNURBS(s.get(), &pzCopy));
    SurfacePtr t(pzCopy);
    const size_t nBytes = static_cast<size_t>(s->ucpnt) * s->vcpnt * 4 * sizeof(double);
    std::memset(t->cpnt, 0, nBytes);
    NW_CURVE *pzRow = nullptr, *pzColumn = nullptr;
    ASSERT_EQ(0, nwAlcNbs2(s->uord, s->ucpnt, -1, -1, &pzRow));
    ASSERT_EQ(0, nwAlcNbs2(s->vord, s->vcpnt, -1, -1, &pzColumn));
    CurvePtr row(pzRow), column(pzColumn);
    for (int32_t j = 0; j < s->vcpnt; ++j) {
        ASSERT_EQ(0, nfGetIsoCurveCptData(0, j, s.get(), row.get()));
        ASSERT_EQ(0, nfSetIsoCurveCptData(0, j, t.get(), row.get()));
    }
    EXPECT_EQ(0, std::memcmp(s->cpnt, t->cpnt, nBytes));
    std::memset(t->cpnt, 0, nBytes);
    for (int32_t i = 0; i < s->ucpnt; ++i) {
        ASSERT_EQ(0, ap_vgetcv(i, s.get(), column.get()));
        ASSERT_EQ(0, ap_vsetcp(i, t.get(), column.get()));
    }
    EXPECT_EQ(0, std::memcmp(s->cpnt, t->cpnt, nBytes));
    // A column read is the surface's iso-curve at that u.
    ASSERT_EQ(0, ap_vgetcv(0, s.get(), column.get()));
    EXPECT_LT(Dist(CurvePoint(column.get(), 0.3), SurfacePoint(s.get(), 0.0, 0.3)), 1e-12);
}

struct TransferRefusal {
    const char* name;
    int selector;
    int32_t index;
    bool bSet;
    bool bWrongSize;
    const char* acName;
    int code;
    const char* comment;
};

// Indices and sizes are checked before anything is read or written.
TEST_F(SurfaceExtension, TransferRefusalsTable)
{
    const TransferRefusal aCase[] = {
        {"selector 2", 2, 0, false, false, "(nfGetIsoCurveCptData)", 1, "Invalid UV"},
        {"set selector -1", -1, 0, true, false, "(nfSetIsoCurveCptData)", 1, "Invalid UV"},
        {"row past the net", 0, 4, false, false, "(ap_ugetcv)", 2, "isoparm. pos. out of range."},
        {"negative column", 1, -1, false, false, "(ap_vgetcv)", 2, "isoparm. pos. out of range."},
        {"set row past the net", 0, 4, true, false, "(ap_usetcp)", 4, "isoparm. pos. out of range."},
        {"set negative column", 1, -3, true, false, "(ap_vsetcp)", 4, "isoparm. pos. out of range."},
        {"row of another size", 0, 0, false, true, "(ap_ugetcv)", 3, "curve not agree with surf."},
        {"set column of another size", 1, 0, true, true, "(ap_vsetcp)", 3, "curve not agree with surf."},
    };
    SurfacePtr s = Bicubic();
    std::vector<double> vdBefore(s->cpnt, s->cpnt + 64);
    for (const TransferRefusal& k : aCase) {
        SCOPED_TRACE(k.name);
        erClear();
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwAlcNbs2(4, k.bWrongSize ? 5 : 4, -1, -1, &pz));
        CurvePtr c(pz);
        const int iRet = k.bSet ? nfSetIsoCurveCptData(k.selector, k.index, s.get(), c.get())
                                : nfGetIsoCurveCptData(k.selector, k.index, s.get(), c.get());
        EXPECT_EQ(k.code, iRet);
        EXPECT_EQ(k.acName, ErrorAt(0).name);
        EXPECT_EQ(k.comment, ErrorAt(0).comment);
        EXPECT_EQ(vdBefore, std::vector<double>(s->cpnt, s->cpnt + 64));
    }
}

// Rectangle [0, 4] x [0, 2]: rows 4 long, columns 2, ranges 1.
TEST_F(SurfaceExtension, LengthAndDistanceToIncrements)
{
    SurfacePtr s = Plane(false);
    double du = -1, dv = -1;
    EXPECT_EQ(0, ftDstPrm(s.get(), 1.0, &du, &dv));
    EXPECT_NEAR(0.175, du, 1e-15);
    EXPECT_NEAR(0.35, dv, 1e-15);
    EXPECT_EQ(0, ftDstPrm(s.get(), 0.0, &du, &dv));
    EXPECT_EQ(0.0, du);
    EXPECT_EQ(0.0, dv);
    EXPECT_EQ(2, ftDstPrm(s.get(), -1.0, &du, &dv));
    EXPECT_EQ("extension length negative.", TopError().comment);

    EXPECT_EQ(0, ap_CnvDistToSurfaceUParam(&kTol, s.get(), 1, 1.0, &du));
    EXPECT_NEAR(0.25, du, 1e-15);
    du = dv = -1;
    EXPECT_EQ(0, ftCnvDistToSurfaceParam(&kTol, s.get(), 1, 3, 1.0, &du, &dv));
    EXPECT_NEAR(0.25, du, 1e-15);
    EXPECT_NEAR(0.5, dv, 1e-15);
    EXPECT_EQ(0, ftCnvDistToSurfaceParam(&kTol, s.get(), 0, 2, 1.0, &du, nullptr));
    EXPECT_NEAR(0.25, du, 1e-15);  // request 0 leaves the output alone
    erClear();
    EXPECT_EQ(11, ftCnvDistToSurfaceParam(&kTol, s.get(), 5, 0, 1.0, &du, &dv));
    EXPECT_EQ("ap_CnvDistToSurfaceParam1Dir", ErrorAt(0).name);
    EXPECT_EQ(0, ErrorAt(0).code);
    EXPECT_EQ("invalid input", ErrorAt(0).comment);
    EXPECT_EQ(1, ftCnvDistToSurfaceParam(&kTol, nullptr, 1, 1, 1.0, &du, &dv));
}

// A biquadratic cone-like net: row 0 is a pole at the origin, rows 1 and 2
// are straight lines of length 2 and 4 along x.
SurfacePtr PoleNet(double dRow1Length = 2.0)
{
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i) {
        const double x = 0.5 * i;
        v.push_back({0, 0, 0, 1});
        v.push_back({dRow1Length * x, 1, 0, 1});
        v.push_back({4 * x, 2, 0, 1});
    }
    return MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
}

// Lengths falling over the rows must not bend the surface on its old range:
// every row gets the same increment, the one that gives the longest row its
// length.
TEST_F(SurfaceExtension, PoleDriverKeepsShapeOnOldRange)
{
    SurfacePtr s = Bicubic();
    NF_SURFACE* pzOut = nullptr;
    double du = -1, dv = -1;
    ASSERT_EQ(0, ftExtSrfAtPole(&kTol, 1e-3, s.get(), 2, 0, 0.5, 0.0, 0, 0, 0.5, 0.5, &pzOut, &du, &dv));
    SurfacePtr e(pzOut);
    EXPECT_LT(SurfaceGap(s.get(), e.get(), 0, 1, 0, 1), 1e-12);
    EXPECT_GT(LastKnot(e.get(), true), 1.0);
    EXPECT_GT(du, 0.0);
    EXPECT_LE(du, 1.0 + 1e-12);
    EXPECT_EQ(0.0, dv);
    for (double v : {0.0, 0.5, 1.0})
        EXPECT_LT(Dist(BicubicPolynomial(s.get(), LastKnot(e.get(), true), v),
                       SurfacePoint(e.get(), LastKnot(e.get(), true), v)),
                  1e-9);
}

// The pole row is replaced by row 1 scaled to the row's length with its last
// control point on the pole (the start of the rows is extended).
TEST_F(SurfaceExtension, PoleRowOpensToScaledNeighbour)
{
    SurfacePtr s = PoleNet();
    NF_SURFACE* pzOut = nullptr;
    double du = -1;
    ASSERT_EQ(0, ftExtSrfAtPole(&kTol, 1e-3, s.get(), 1, 0, 0.5, 0.0, 2, 2, 0.5, 0.5, &pzOut, &du, nullptr))
        << TopError().name << " " << TopError().comment;
    SurfacePtr e(pzOut);
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwAlcNbs2(3, 3, -1, -1, &pz));
    CurvePtr row(pz);
    ASSERT_EQ(0, ap_ugetcv(0, e.get(), row.get()));
    double dLen = 0;
    ASSERT_EQ(0, ap_GetLength(row.get(), &dLen));
    double adLast[3];
    ASSERT_EQ(0, ap_GetRefCpt(&kTol, row.get(), 1, 0.5, adLast));
    ExpectNear3({0, 0, 0}, adLast, 1e-12, "pole");
    // Row 1 extended at its start and scaled to 0.5; row 2 (speed 4) grows
    // by 1 under the increment 0.25 that gives row 1 its 0.5.
    EXPECT_NEAR(0.5, dLen, 1e-12);
    EXPECT_NEAR(1.0, du, 1e-12);
    EXPECT_DOUBLE_EQ(-0.25, e->uknot[0]);
    EXPECT_LT(SurfaceGap(s.get(), e.get(), 0, 1, 1, 1), 1e-12);
}

TEST_F(SurfaceExtension, PoleNearShortReferenceIsRefused)
{
    // Row 1 is 0.2 long with its last point 0.05 from the pole, shorter than
    // the length 0.5 asked for the pole row.
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i) {
        v.push_back({0, 0, 0, 1});
        v.push_back({-0.25 + 0.1 * i, 0, 0, 1});
        v.push_back({4.0 * i, 2, 0, 1});
    }
    SurfacePtr s = MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(18, ftExtSrfAtPole(&kTol, 1e-3, s.get(), 1, 0, 0.5, 0.0, 2, 2, 0.5, 0.5, &pzOut, nullptr, nullptr));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ("ftExtSrfAtPole", TopError().name);
    EXPECT_EQ("unknown error.", TopError().comment);
}

TEST_F(SurfaceExtension, ReferenceSearchOnFlatNetFails)
{
    std::vector<V4> v(9, V4{1, 1, 1, 1});
    SurfacePtr s = MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwAlcNbs2(3, 3, -1, -1, &pz));
    CurvePtr row(pz);
    double d = -1;
    EXPECT_EQ(12, ap_SearchRefCrv(1e-3, 0, 0, 3, s.get(), row.get(), &d));
    EXPECT_EQ("degenerated surface", TopError().comment);
    int iFound = -1;
    EXPECT_EQ(0, ap_SearchRefCrvInOneDir(1e-3, 1, 0, 2, 3, s.get(), row.get(), &iFound, &d));
    EXPECT_EQ(0, iFound);
    EXPECT_EQ(0.0, d);
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(4, ftExtSrfAtPole(&kTol, 1e-3, s.get(), 1, 0, 1e-4, 0.0, 2, 2, 0.5, 0.5, &pzOut, nullptr, nullptr));
    EXPECT_EQ(41, ftExtSrfAtPole(&kTol, 1e-3, s.get(), 0, 1, 0.0, 0.5, 2, 7, 0.5, 0.5, &pzOut, nullptr, nullptr));
}

} // namespace
