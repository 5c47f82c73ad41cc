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
#include "nurbs/zb/zb_tolerance.h"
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

// Nets the approximation once got wrong: a rational biquadratic whose
// first result left it by 0.028 near u = 0.9 of the result's range; a
// cubic by quadratic (all weights equal) that was refused though a 5 x 4
// net approximates it; and two rational nets, cubic by linear and
// bilinear, whose creases the refinement did not bring within the
// tolerance (refused with 31): the first stopped at twice its pass
// parameters while each round took it closer, the second went farther off
// with every round, its new pass points put in the middle of their knot
// spans where the source's parameters crowd. Poles with u fastest,
// Cartesian x y z and weight.
struct st_Net {
    int iOrdU, iOrdV, nU, nV;
    std::vector<double> vKnotU, vKnotV, vPole;
};
const st_Net c_aNet[] = {
    {3, 3, 5, 4, sapxt::CrowdedEnd().vKnotU, sapxt::CrowdedEnd().vKnotV, sapxt::CrowdedEnd().vPole},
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
    {4, 2, 5, 4,
     {-0.181883000165732, -0.181883000165732, -0.181883000165732, -0.181883000165732, 2.4406456801853169, 2.5026043252097785, 2.5026043252097785, 2.5026043252097785, 2.5026043252097785},
     {-0.5000054873069133, -0.5000054873069133, -0.48392208947005505, 1.7276326360340799, 1.7702925233789972, 1.7702925233789972},
     {
         -0.14326905572098292, -0.17379050060223072, -0.25792867208868331, 0.94507975838544045,
         0.93412516512593036, -0.010177302295418217, 0.2354116703011967, 0.82128107577642773,
         1.800650851975981, -0.022037221196364476, -0.22507277581305851, 1.18439571555247,
         3.0151480013610086, -0.20000471550389151, 0.1503687591970807, 0.77277345957928201,
         4.0864981723288825, -0.1704791787250361, 0.015263265432161832, 0.87811827219851457,
         -0.2465007969060794, 0.76162606837254843, -0.31492230774191865, 1.2367304086275661,
         0.7694621689607376, 1.232342139295582, -0.34766482895813616, 1.2674723453449546,
         1.9299385634421442, 1.2130815793073486, 0.16888928300852224, 1.0833144435441269,
         3.1725854106988596, 0.97968083122013039, 0.16916132805115303, 1.0082695756656994,
         4.0677280668029585, 1.2366458507401878, -0.12036553181926368, 1.2816444763042021,
         -0.095875887006811544, 2.0152298813910301, 0.26582815386134184, 0.95536709429060096,
         0.94391339077865555, 1.8960881443474262, -0.35089488966175886, 1.1223720240462993,
         1.9310636348656289, 2.0972560860945806, 0.004731997804378274, 0.76212967867219872,
         3.0001180562824601, 1.9032966017484918, -0.0059818066793747016, 0.80021638139337536,
         4.2321071140877269, 2.1292096329685792, -0.44992523203009427, 0.79173218126078526,
         0.18319422273248792, 3.0714503878781683, -0.14782772820948153, 1.1550985380734864,
         1.0118101072083463, 3.0287627595211131, -0.087241627445248049, 0.96435828487029795,
         1.9603574549524845, 2.8543961804039273, -0.43435660051887431, 0.75029956729279967,
         3.1809354061048949, 3.0485675616757817, -0.27785881680183189, 1.0261310496465024,
         3.9817781161001964, 3.0263722240214412, -0.18452884207307413, 1.2763730765418031,
     }},
    {2, 2, 5, 4,
     {-0.084348069301170447, -0.084348069301170447, 1.8130265169086042, 1.8337049655898245, 2.1450506946190102, 2.2797107882033991, 2.2797107882033991},
     {-0.50247641722971204, -0.50247641722971204, 1.325394426632662, 1.4775529831895744, 2.2207767867902466, 2.2207767867902466},
     {
         0.21711166961584671, 0.22948061854047247, -0.34182703459802233, 0.84129005780107668,
         0.8958403280971885, -0.12486890607493722, -0.29433793125807173, 0.8130331846191422,
         1.7892137231572967, -0.044408054282605053, 0.050282863659927846, 0.85013529900227303,
         2.7510970427377615, -0.16535253412173279, -0.35314366575923406, 1.2691183450456316,
         4.0417114371652536, -0.041033174992889776, 0.47154659649784192, 0.93448639871317019,
         0.0050159007670248501, 0.96853718921968213, 0.021721476177837151, 1.2084394555712132,
         0.96079196173067116, 0.79465822442373291, 0.087992151070739877, 0.8368322158161936,
         1.9023726298825836, 1.0338554192276908, 0.20776190682908624, 1.2288996339332463,
         3.2150964329609808, 0.84535384925091894, 0.43879014304999187, 1.0641069929601321,
         4.2413031226340339, 0.87668506059176809, -0.087629027485082112, 1.1355265977110514,
         0.12099823121362013, 1.8377494748332699, -0.036628039991903616, 1.2186247904338887,
         0.78225730169147256, 1.9216414432814264, 0.49175534437504598, 1.2410885203322897,
         2.0323804502162441, 1.9823858523960247, -0.080082141808105411, 1.2214089858907593,
         3.2361455127055629, 1.9532707354335253, -0.39684389330571901, 1.1529182802533844,
         3.8410986535526237, 1.7914588242629939, -0.093486585326530702, 0.95465887974908514,
         0.23387396270329375, 2.8942222545530218, 0.2792953949874647, 0.88850155525178554,
         0.78547468614252658, 2.9571965480420102, -0.38743819567005849, 1.1880462838131929,
         2.1898528377315944, 3.1567339347711112, 0.02209740555849049, 0.85905714326549865,
         2.761439043948231, 2.8139663554187826, -0.29205039379650399, 0.96212209522127501,
         4.1814389031571846, 3.0859217821867353, 0.30004226475800044, 1.0787775582206809,
     }},
};

// How a test hands a net over: its poles as homogeneous quadruples (x w,
// y w, z w, w) or as given (x y z w, another surface, as a caller that
// takes the record for Cartesian points builds it), either direction
// reversed, the directions swapped, the knots mapped onto [0, 1].
enum st_NetForm : unsigned {
    NET_AS_GIVEN = 1,
    NET_REVERSE_U = 2,
    NET_REVERSE_V = 4,
    NET_SWAP_UV = 8,
    NET_UNIT_RANGE = 16,
    // Both rational flags 0 whatever the weights, as a caller may mark a
    // net of equal weights (polynomial in fact).
    NET_MARKED_POLYNOMIAL = 32,
};

NF_SURFACE* st_FromNet(const st_Net& n, Range2* pr, unsigned uForm = 0)
{
    std::vector<double> vU = n.vKnotU, vV = n.vKnotV;
    int iOrdU = n.iOrdU, iOrdV = n.iOrdV, nU = n.nU, nV = n.nV;
    const auto Pole = [&](int i, int j) {
        if ((uForm & NET_REVERSE_U) != 0)
            i = n.nU - 1 - i;
        if ((uForm & NET_REVERSE_V) != 0)
            j = n.nV - 1 - j;
        return &n.vPole[4 * static_cast<size_t>(j * n.nU + i)];
    };
    const auto Reverse = [](std::vector<double>& v) {
        const double a = v.front(), b = v.back();
        std::reverse(v.begin(), v.end());
        for (double& t : v)
            t = a + b - t;
    };
    if ((uForm & NET_REVERSE_U) != 0)
        Reverse(vU);
    if ((uForm & NET_REVERSE_V) != 0)
        Reverse(vV);
    if ((uForm & NET_UNIT_RANGE) != 0)
        for (std::vector<double>* pv : {&vU, &vV}) {
            const double a = pv->front(), b = pv->back();
            for (double& t : *pv)
                t = (t - a) / (b - a);
        }
    const bool bSwap = (uForm & NET_SWAP_UV) != 0;
    std::vector<double> vCpt;
    // nfStNURB takes the points with the second index running fastest.
    for (int a = 0; a < (bSwap ? nV : nU); ++a)
        for (int b = 0; b < (bSwap ? nU : nV); ++b) {
            const double* p = bSwap ? Pole(b, a) : Pole(a, b);
            const double w = (uForm & NET_AS_GIVEN) != 0 ? 1.0 : p[3];
            vCpt.insert(vCpt.end(), {p[0] * w, p[1] * w, p[2] * w, p[3]});
        }
    if (bSwap) {
        std::swap(vU, vV);
        std::swap(iOrdU, iOrdV);
        std::swap(nU, nV);
    }
    *pr = {vU.front(), vU.back(), vV.front(), vV.back()};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iOrdU, iOrdV, nU, nV, vCpt.data(), vU.data(), vV.data(), &pz));
    if (pz != nullptr && (uForm & NET_MARKED_POLYNOMIAL) != 0) {
        EXPECT_EQ(0, ac_SetNbfRationalFlag(pz, 0, 0));
        EXPECT_EQ(0, ac_SetNbfRationalFlag(pz, 1, 0));
    }
    return pz;
}

// The result within the tolerance of the source both ways, by nearest
// points on dense samples of both, each grid ending on its range's ends.
void st_ExpectWithin(const NF_SURFACE* pzSrc, const Range2& r, const NF_SURFACE* pzApx, double dTol)
{
    Range2 rApx{};
    ASSERT_EQ(0, gn_GetSurfParamRange(pzApx, &rApx.u0, &rApx.u1, &rApx.v0, &rApx.v1));
    EXPECT_LT(sapxt::DenseSurface(pzSrc, 200).MaxDistFrom(pzApx, rApx, 60, 0.5 * dTol), dTol);
    EXPECT_LT(sapxt::DenseSurface(pzApx, 200).MaxDistFrom(pzSrc, r, 60, 0.5 * dTol), dTol);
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
        st_ExpectWithin(zSrc.p, r, zApx.p, adTol[2]);
    }
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

// The first two nets handed over in other ways and through every entry
// form and context a caller may use, also on a thread whose NURBS
// tolerances a caller set to the model's defaults (the library's own are
// all 0, as elsewhere here): each call gives a surface within the tolerance
// it was asked for, or a failure with nothing handed out. Where the net is
// known to be approximable (the second, of equal weights, also when marked
// polynomial, which once dropped its weights in the fit and refused it with
// 31), it must not be refused.
TEST_F(MkApNb39Model, NetsInEveryFormAndEntryAreWithinToleranceOrRefused)
{
    const GrgGeometryRoutines zModel(ax_GetModel());
    const GrgGeometryRoutines zNoSelfIntCheck = st_Context(0, 0.0, 1);
    const double adTol[3] = {1e-4, 1e-10, 1e-3}, adFine[3] = {1e-6, 1e-12, 1e-3};
    enum Entry { SHORT, STRAIGHT_ANGLE, EXPLICIT_TOL_BOUNDARY_CHECK };
    struct Case {
        const char* acWhat;
        size_t iNet;
        unsigned uForm;
        const GrgGeometryRoutines* pzCtx;
        const double* adTol;
        Entry eEntry;
        double dTol;       // what the result is held to
        bool bModelThread; // the thread's tolerances at the model's defaults
        bool bApproximable;
    };
    const Case aCase[] = {
        {"poles as given, u reversed", 0, NET_AS_GIVEN | NET_REVERSE_U, &zModel, adTol, SHORT, 1e-3, false, false},
        {"swapped and reversed on [0, 1]", 1, NET_SWAP_UV | NET_REVERSE_V | NET_UNIT_RANGE, &zModel, adTol, SHORT, 1e-3,
         false, false},
        {"no context, finer point tolerances", 0, 0, nullptr, adFine, SHORT, 1e-3, false, false},
        {"no self-intersection check, straightness angle", 0, 0, &zNoSelfIntCheck, adTol, STRAIGHT_ANGLE, 1e-3,
         false, false},
        {"explicit tolerance, boundary check", 1, 0, &zModel, adTol, EXPLICIT_TOL_BOUNDARY_CHECK, 3e-4, false, false},
        {"thread at the model's defaults", 0, 0, &zModel, adTol, SHORT, 1e-3, true, true},
        {"thread at the model's defaults", 1, 0, &zModel, adTol, SHORT, 1e-3, true, true},
        {"thread at the model's defaults, poles as given", 1, NET_AS_GIVEN, &zModel, adTol, SHORT, 1e-3, true, true},
        {"equal weights marked polynomial", 1, NET_MARKED_POLYNOMIAL, &zModel, adTol, SHORT, 1e-3, false, true},
        {"equal weights marked polynomial, on [0, 1], thread at the model's defaults", 1,
         NET_MARKED_POLYNOMIAL | NET_UNIT_RANGE, &zModel, adTol, SHORT, 1e-3, true, true},
        // Its weights differ: a record at odds with itself, held to the
        // surface its weights make, or refused.
        {"rational marked polynomial", 0, NET_MARKED_POLYNOMIAL, &zModel, adTol, SHORT, 1e-3, false, false},
    };
    for (const Case& c : aCase) {
        const size_t k = c.iNet;
        SCOPED_TRACE(testing::Message() << "net " << k << ", " << c.acWhat);
        NfThreadTolGuard zKeep;
        if (c.bModelThread) {
            const double adPair[2] = {1e-4, 1e-12};
            ASSERT_EQ(0, nfSetTol(adPair, 0.005));
        }
        Range2 r{};
        grh::SurfaceHolder zSrc, zApx;
        zSrc.p = st_FromNet(c_aNet[k], &r, c.uForm);
        ASSERT_NE(nullptr, zSrc.p);
        int iRc = -1;
        switch (c.eEntry) {
        case SHORT:
            iRc = mkApNb38(c.pzCtx, c.adTol, 1e-2, 10.0, zSrc.p, &zApx.p);
            break;
        case STRAIGHT_ANGLE:
            iRc = mkApNb38(c.pzCtx, c.adTol, 1e-2, 10.0, 10.0, zSrc.p, &zApx.p);
            break;
        case EXPLICIT_TOL_BOUNDARY_CHECK:
            iRc = gr_mkApNb39(c.pzCtx, c.adTol, 1e-2, 10.0, c.dTol, -1.0, 0, 0, -1, zSrc.p, &zApx.p, nullptr,
                              nullptr);
            break;
        }
        if (iRc != 0) {
            EXPECT_FALSE(c.bApproximable) << "refused with " << iRc;
            EXPECT_GT(iRc, 0);
            EXPECT_EQ(nullptr, zApx.p);
            continue;
        }
        ASSERT_NE(nullptr, zApx.p);
        st_ExpectWithin(zSrc.p, r, zApx.p, c.dTol);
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

