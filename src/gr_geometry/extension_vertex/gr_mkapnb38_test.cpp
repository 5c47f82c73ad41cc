// Surface approximation with self-intersection tries: known NURBS surfaces,
// polynomial and rational, on any ranges come back as non-rational
// B-splines within tolerance; the lower-bound switch, the count limit and
// bad arguments.
#include "gr_geometry/extension_vertex/gr_mkapnb38.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "nurbs/ac/ac_surface.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using apxt::kTol;
using sapxt::Range2;

const Range2 c_aRanges[] = {{0, 1, 0, 1}, {2, 5, -1, 3}};

GrgGeometryRoutines st_Context(int32_t iSrfLimit, double dUnderBound, int32_t iNoSelfIntCheck = 0)
{
    ::CurveIntersectionOptions z = {{1, 1, 1, 1, 0, 0}};
    return GrgGeometryRoutines(0, 0, 0, 0, 0, 0, iSrfLimit, iNoSelfIntCheck, 0, 0, 0.0, 0.0, 0.0, 0.0, dUnderBound, 0,
                               0, 0, 0, 0, z, 0.0, 0, nullptr);
}

// A quarter of a cylinder of radius 2: rational quadratic arcs in u, a
// slightly bent cubic in v.
NF_SURFACE* st_RationalCylinder(const Range2& r)
{
    const double w = std::sqrt(0.5);
    std::vector<double> vCpt;
    const double aadArc[3][3] = {{2, 0, 1}, {2, 2, w}, {0, 2, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const double z = 1.2 * j, dx = j == 1 || j == 2 ? 0.3 : 0.0, wt = aadArc[i][2];
            // Homogeneous: the Cartesian point times its weight.
            vCpt.insert(vCpt.end(), {(aadArc[i][0] + dx) * wt, aadArc[i][1] * wt, z * wt, wt});
        }
    std::vector<double> vU = {0, 0, 0, 1, 1, 1}, vV = {0, 0, 0, 0, 1, 1, 1, 1};
    for (double& u : vU)
        u = r.u0 + (r.u1 - r.u0) * u;
    for (double& v : vV)
        v = r.v0 + (r.v1 - r.v0) * v;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 4, 3, 4, vCpt.data(), vU.data(), vV.data(), &pz));
    return pz;
}

bool st_AllWeightsOne(const NF_SURFACE* pz)
{
    int nU = 0, nV = 0;
    EXPECT_EQ(0, ac_GetNbfNumCpt(pz, 0, &nU));
    EXPECT_EQ(0, ac_GetNbfNumCpt(pz, 1, &nV));
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            double ad[4];
            EXPECT_EQ(0, ac_GetNbfCntrolPoint(pz, i, j, ad));
            if (ad[3] != 1.0)
                return false;
        }
    return true;
}

TEST(MkApNb39, ReproducesPolynomialAndRationalSurfacesOnAnyRange)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    for (const Range2& r : c_aRanges)
        for (int iShape = 0; iShape < 2; ++iShape) {
            SCOPED_TRACE(testing::Message() << (iShape == 0 ? "dome" : "rational cylinder") << " range " << r.u0
                                            << ".." << r.u1);
            grh::SurfaceHolder zSrc, zApx;
            zSrc.p = iShape == 0 ? sapxt::MakeDome(r) : st_RationalCylinder(r);
            int iWithin = -1, iExceeded = -1;
            ASSERT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 0, -1, zSrc.p, &zApx.p, &iWithin,
                                  &iExceeded));
            ASSERT_NE(nullptr, zApx.p);
            EXPECT_EQ(1, iWithin);
            EXPECT_EQ(0, iExceeded);
            EXPECT_TRUE(st_AllWeightsOne(zApx.p));
            // Both ways round: the result lies on the source and covers it.
            EXPECT_LT(sapxt::MaxDevTo(zApx.p, {0, 1, 0, 1}, zSrc.p), kTol[2]);
            EXPECT_LT(sapxt::MaxGap(zSrc.p, r, zApx.p, {0, 1, 0, 1}, 4), 1.0);
            grh::SurfaceHolder zShort;
            EXPECT_EQ(0, mkApNb38(&zCtx, kTol, 1e-3, 1.0, zSrc.p, &zShort.p));
            ASSERT_NE(nullptr, zShort.p);
            EXPECT_LT(sapxt::MaxGap(zApx.p, {0, 1, 0, 1}, zShort.p, {0, 1, 0, 1}), 1e-12);
        }
}

// A rational surface on an odd range with random control points (a bent
// grid) and weights in 0.2 .. 5, orders 2 or 3 and random interior knots:
// creases and crowded parameters, where a cubic through pass points bulges
// between them.
NF_SURFACE* st_RandomRationalSurface(unsigned uSeed, int iBaseOrder, Range2* pr)
{
    std::mt19937 g(uSeed);
    *pr = {2.0 + 0.1 * (uSeed % 3), 5.0, -1.0, 3.0 - 0.2 * (uSeed % 5)};
    const int iOrdU = iBaseOrder + static_cast<int>(uSeed % 2), iOrdV = iBaseOrder + static_cast<int>((uSeed / 2) % 2);
    const int nu = iOrdU + 1 + static_cast<int>(uSeed % 4), nv = iOrdV + 1 + static_cast<int>((uSeed / 3) % 4);
    std::uniform_real_distribution<double> h(-0.4, 0.4), w(0.2, 5.0), k(0.0, 1.0);
    std::vector<double> vCpt;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double x = i + 0.3 * h(g), y = j + 0.3 * h(g), z = 6.0 * h(g), wt = w(g);
            vCpt.insert(vCpt.end(), {x * wt, y * wt, z * wt, wt});
        }
    const auto Knots = [&](int iOrd, int n, double t0, double t1) {
        std::vector<double> vIn;
        for (int i = 0; i < n - iOrd; ++i)
            vIn.push_back(k(g));
        std::sort(vIn.begin(), vIn.end());
        std::vector<double> v(static_cast<size_t>(iOrd), 0.0);
        v.insert(v.end(), vIn.begin(), vIn.end());
        v.insert(v.end(), static_cast<size_t>(iOrd), 1.0);
        for (double& t : v)
            t = t0 + (t1 - t0) * t;
        return v;
    };
    std::vector<double> vU = Knots(iOrdU, nu, pr->u0, pr->u1);
    std::vector<double> vV = Knots(iOrdV, nv, pr->v0, pr->v1);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iOrdU, iOrdV, nu, nv, vCpt.data(), vU.data(), vV.data(), &pz));
    return pz;
}

// The reference of the test below against distances known in closed form:
// a flat square [0, 3]^2 at z = 0 whose weights crowd its parameters.
TEST(MkApNb39, DenseSurfaceReferenceMeasuresAFlatSquare)
{
    const double aw[3] = {0.2, 5.0, 0.5};
    std::vector<double> vCpt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double w = aw[i] * aw[j];
            vCpt.insert(vCpt.end(), {1.5 * i * w, 1.5 * j * w, 0.0, w});
        }
    const std::vector<double> vKnot = {-1, -1, -1, 2, 2, 2};
    grh::SurfaceHolder zFlat;
    ASSERT_EQ(0, nfStNURB(3, 3, 3, 3, vCpt.data(), vKnot.data(), vKnot.data(), &zFlat.p));
    const sapxt::DenseSurface zRef(zFlat.p, 60);
    struct Case {
        double adX[3], dDist;
    };
    const Case aCase[] = {
        {{1.3, 0.7, 0.25}, 0.25},  {{2.9, 0.05, -0.01}, 0.01}, {{3.5, 1.0, 0.0}, 0.5},
        {{-0.3, -0.4, 0.0}, 0.5}, {{1.0, 4.0, 0.3}, std::hypot(1.0, 0.3)},
    };
    for (const Case& c : aCase)
        EXPECT_NEAR(c.dDist, zRef.Dist(c.adX, 0.0), 1e-9) << c.adX[0] << " " << c.adX[1] << " " << c.adX[2];
}

// The result must stay within the tolerance of its source both ways, also
// between the points it was built through, or be refused with nothing
// handed out; never a success that leaves the source.
TEST(MkApNb39, RandomRationalSurfacesAreApproximatedWithinToleranceOrRefused)
{
    struct Case {
        const char* acWhat;
        unsigned uSeed;
        int iBaseOrder;
    };
    const Case aCase[] = {
        {"bilinear, bulged 28 times the tolerance near u = 0.9", 0, 2},
        {"bilinear in v, bulged 34 times", 12, 2},
        {"bilinear, bulged 29 times", 16, 2},
        {"bilinear, bulged 10 times", 36, 2},
        {"quadratic in u, needs more pass points than allowed", 9, 2},
        {"biquadratic and bicubic, bulged just beyond", 16, 3},
    };
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.acWhat << ": seed " << c.uSeed);
        Range2 r{};
        grh::SurfaceHolder zSrc, zApx;
        zSrc.p = st_RandomRationalSurface(c.uSeed, c.iBaseOrder, &r);
        const int iRc = mkApNb38(&zCtx, kTol, 1e-3, 1.0, zSrc.p, &zApx.p);
        if (iRc != 0) {
            EXPECT_GT(iRc, 0);
            EXPECT_EQ(nullptr, zApx.p);
            continue;
        }
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_LT(sapxt::DenseSurface(zSrc.p, 200).MaxDistFrom(zApx.p, {0, 1, 0, 1}, 30, 0.5 * kTol[2]), kTol[2]);
        EXPECT_LT(sapxt::DenseSurface(zApx.p, 200).MaxDistFrom(zSrc.p, r, 30, 0.5 * kTol[2]), kTol[2]);
    }
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

// Two nets the approximation once got wrong: a rational biquadratic whose
// first result left it by 0.028 near u = 0.9 of the result's range, and a
// cubic by quadratic (all weights equal) that was refused though a 5 x 4
// net approximates it. Poles with u fastest, Cartesian x y z and weight.
struct st_Net {
    int iOrdU, iOrdV, nU, nV;
    std::vector<double> vKnotU, vKnotV, vPole;
};
const st_Net c_aNet[] = {
    {3, 3, 5, 4,
     {-0.49944690699088412, -0.49944690699088412, -0.49944690699088412, 0.93692415248761673, 2.1541423523499823, 2.2168048722420961, 2.2168048722420961, 2.2168048722420961},
     {-0.69539030717880634, -0.69539030717880634, -0.69539030717880634, -0.26847493661347316, 1.8835633252250081, 1.8835633252250081, 1.8835633252250081},
     {
         0.09506605980561772, -0.088731736585192067, 0.029165814190244176, 1.1863161927476253,
         0.76033039251193446, 0.082599197934581592, 0.18438526171736322, 1.289262691863547,
         2.2710615586693437, -0.14837120282123806, -0.052380824940145419, 0.93920684632820373,
         3.1130261952879934, 0.13685720814659408, 0.15880714969955542, 1.2304345922065174,
         4.3605978950064213, -0.092632982630399818, 0.47140836338609088, 0.8726109453169848,
         0.34303196704514194, 1.0489661333431139, -0.14783028438815451, 1.2804521257888943,
         0.98510793051427348, 1.0763925767811251, 0.14736397092918216, 1.2979765358224811,
         2.3556344791406598, 0.97515308877894979, 0.41115994915383447, 0.87659259155019598,
         2.7835187837410156, 0.77982078523334497, -0.50069246730093264, 1.090411729112517,
         4.1945196824439925, 1.3122404761900546, -0.029960967319231344, 1.0153660489187288,
         0.31853302597518085, 2.1384278160940275, 0.071732345422655844, 0.8233550052499583,
         0.66120843101065152, 1.96265426343267, -0.24987908747261459, 0.94676245106971801,
         2.1453811911614924, 2.3669140592099152, -0.022612397512165639, 0.85693903480137346,
         3.3231676972410931, 2.2904664473085394, 0.41812055237180595, 1.1548072350929393,
         4.1613893107108684, 1.7830455097597706, -0.2100167184021087, 1.2626340520650368,
         0.38149097891529737, 2.9922868867190591, -0.43832209059909538, 1.048306149505474,
         0.72206416361348535, 3.0098683001067457, 0.18919069193105073, 0.78764227993769675,
         2.0222897326796656, 2.7119405636258413, 0.20746569495697154, 1.1471464216294591,
         3.2649563942937947, 3.2206966280026936, -0.1685060307269545, 0.90108181238513863,
         3.9137427182954516, 2.7409218313719181, 0.02215758371049854, 1.1621709100871653,
     }},
    {4, 3, 5, 4,
     {0.85278942483734532, 0.85278942483734532, 0.85278942483734532, 0.85278942483734532, 1.1660658297087505, 1.6020819018225676, 1.6020819018225676, 1.6020819018225676, 1.6020819018225676},
     {0.45263985757354908, 0.45263985757354908, 0.45263985757354908, 0.87340504260198593, 0.99449484094842677, 0.99449484094842677, 0.99449484094842677},
     {
         0.092232498420638354, 0.042357166363471754, -0.44538081141615449, 0.94999999999999996,
         1.2765661565018822, 0.21343730778062586, -0.028528758108838946, 0.94999999999999996,
         1.6189355722869092, -0.20015334696635975, -0.16963324310655872, 0.94999999999999996,
         3.3569398983716381, -0.039689174946848371, -0.192603262788754, 0.94999999999999996,
         4.0405503088808112, 0.20925291224781084, 0.20609844305784433, 0.94999999999999996,
         0.13792271969108127, 1.1582297799615027, -0.16515992691009207, 0.94999999999999996,
         1.1927167805015684, 0.60737975548880829, 0.56375140598493834, 0.94999999999999996,
         1.689986736045094, 0.871301840755351, 0.18025556964789802, 0.94999999999999996,
         2.6920292397690777, 1.0728492141260879, 0.092736305381373799, 0.94999999999999996,
         4.2454799221560346, 0.72819689371855145, 0.33383259248394864, 0.94999999999999996,
         0.1454825304271179, 2.3079335498479452, -0.10755598507341887, 0.94999999999999996,
         1.0439266678167982, 2.0269027470794012, 0.21376696136685738, 0.94999999999999996,
         2.2511813946474617, 1.8057942987116702, 0.59144903266464199, 0.94999999999999996,
         3.1850848275896526, 1.8129744148164579, -0.57285995111274202, 0.94999999999999996,
         4.3344601231749342, 2.099207039149197, -0.46364133953637438, 0.94999999999999996,
         0.39914920048355973, 3.3468777491980868, -0.047880220067192121, 0.94999999999999996,
         0.97344767610895466, 3.0038375605706342, -0.065020637206019583, 0.94999999999999996,
         1.7643160257685431, 3.2789947017724645, -0.35281515211255654, 0.94999999999999996,
         3.0214883348765249, 2.688896428317288, -0.024643902259444992, 0.94999999999999996,
         3.9542895956795872, 2.9972952386494276, -0.30475978679021626, 0.94999999999999996,
     }},
};

NF_SURFACE* st_FromNet(const st_Net& n, Range2* pr)
{
    std::vector<double> vCpt;
    for (int i = 0; i < n.nU; ++i)
        for (int j = 0; j < n.nV; ++j) {
            const double* p = &n.vPole[4 * static_cast<size_t>(j * n.nU + i)];
            vCpt.insert(vCpt.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
        }
    *pr = {n.vKnotU.front(), n.vKnotU.back(), n.vKnotV.front(), n.vKnotV.back()};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(n.iOrdU, n.iOrdV, n.nU, n.nV, vCpt.data(), n.vKnotU.data(), n.vKnotV.data(), &pz));
    return pz;
}

// Each net comes back within the fitting tolerance both ways, measured by
// nearest points on dense samples of both, with the model's settings.
class MkApNb39Model : public axtest::KernelModelFixture {};

TEST_F(MkApNb39Model, NetsOnceMissedAreApproximatedWithinTolerance)
{
    const GrgGeometryRoutines zCtx(ax_GetModel());
    const double adTol[3] = {1e-4, 1e-10, 1e-3};
    for (size_t k = 0; k < sizeof c_aNet / sizeof c_aNet[0]; ++k) {
        SCOPED_TRACE(k);
        Range2 r{};
        grh::SurfaceHolder zSrc, zApx;
        zSrc.p = st_FromNet(c_aNet[k], &r);
        ASSERT_NE(nullptr, zSrc.p);
        ASSERT_EQ(0, mkApNb38(&zCtx, adTol, 1e-2, 10.0, zSrc.p, &zApx.p));
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_TRUE(st_AllWeightsOne(zApx.p));
        Range2 rApx{};
        ASSERT_EQ(0, gn_GetSurfParamRange(zApx.p, &rApx.u0, &rApx.u1, &rApx.v0, &rApx.v1));
        EXPECT_LT(sapxt::DenseSurface(zSrc.p, 200).MaxDistFrom(zApx.p, rApx, 60, 0.5 * adTol[2]), adTol[2]);
        EXPECT_LT(sapxt::DenseSurface(zApx.p, 200).MaxDistFrom(zSrc.p, r, 60, 0.5 * adTol[2]), adTol[2]);
    }
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

TEST(MkApNb39, ExplicitTolerancesAreMet)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    const Range2 r = c_aRanges[1];
    for (double dTol : {1e-2, 1e-4}) {
        SCOPED_TRACE(dTol);
        grh::SurfaceHolder zSrc, zApx;
        zSrc.p = st_RationalCylinder(r);
        ASSERT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, dTol, -1.0, 1, 0, -1, zSrc.p, &zApx.p, nullptr, nullptr));
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_LT(sapxt::MaxDevTo(zApx.p, {0, 1, 0, 1}, zSrc.p), dTol);
    }
}

TEST(MkApNb39, LowerBoundLimitCountLimitAndBadArguments)
{
    const Range2 r = c_aRanges[1];
    grh::SurfaceHolder zSrc;
    zSrc.p = st_RationalCylinder(r);
    {
        // A tolerance below the lower bound with the limit switch: a copy.
        const GrgGeometryRoutines zCtx = st_Context(1, 0.01);
        grh::SurfaceHolder zApx;
        EXPECT_EQ(-1, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 0, -1, zSrc.p, &zApx.p, nullptr, nullptr));
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_EQ(0.0, sapxt::MaxGap(zSrc.p, r, zApx.p, r));
        EXPECT_FALSE(st_AllWeightsOne(zApx.p));
    }
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    {
        // With the count limit a tiny tolerance needs too many points.
        grh::SurfaceHolder zApx;
        int iExceeded = 0;
        EXPECT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, 1e-7, -1.0, 0, 1, -1, zSrc.p, &zApx.p, nullptr, &iExceeded));
        EXPECT_EQ(1, iExceeded);
        EXPECT_EQ(nullptr, zApx.p);
    }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(1, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 1, -1, zSrc.p, &pz, nullptr, nullptr));
    EXPECT_EQ(1, mkApNb38(&zCtx, kTol, 1e-3, 1.0, nullptr, &pz));
    EXPECT_EQ(nullptr, pz);
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

} // namespace
