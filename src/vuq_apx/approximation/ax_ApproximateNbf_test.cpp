// The kernel's surface-approximation entries: results within the distance
// tolerance of the source, and the same surfaces as the geometry layer's
// approximation given the model's tolerances.
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/mkRmvSeg.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mkapnb38.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

class KernelSurfaceApproximation : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-3));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dTol0));
        ASSERT_EQ(0, ax_GetTolByIndex(3, &m_dTol3));
    }
    const double m_adTol[3] = {1e-5, 1e-10, 1e-3};
    double m_dTol0 = 0.0, m_dTol3 = 0.0;
};

// A rational patch: each entry gives a non-rational surface on the source
// within the distance tolerance at 32 x 32 samples, equal to what the
// geometry layer makes with the model's tolerances and the entry's options.
TEST_F(KernelSurfaceApproximation, EntriesForwardTheirOptions)
{
    const double w = std::sqrt(0.5);
    const double aadArc[3][3] = {{2, 0, 1}, {2, 2, w}, {0, 2, 1}};
    std::vector<double> vCpt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const double wt = aadArc[i][2], dx = (j == 1 || j == 2) ? 0.3 : 0.0;
            vCpt.insert(vCpt.end(), {(aadArc[i][0] + dx) * wt, aadArc[i][1] * wt, 1.2 * j * wt, wt});
        }
    const double adU[] = {0, 0, 0, 1, 1, 1}, adV[] = {0, 0, 0, 0, 1, 1, 1, 1};
    grh::SurfaceHolder zSrc;
    ASSERT_EQ(0, nfStNURB(3, 4, 3, 4, vCpt.data(), adU, adV, &zSrc.p));

    struct Entry {
        const char* acName;
        std::function<int(NF_SURFACE**)> fKernel;
        double dStraight;
        int bCheck;
    };
    const Entry aEntry[] = {
        {"mkApNb38", [&](NF_SURFACE** pp) { return mkApNb38(m_adTol, zSrc.p, pp); }, -1.0, 0},
        {"mkApNb39", [&](NF_SURFACE** pp) { return mkApNb39(m_adTol, 10.0, zSrc.p, pp); }, 10.0, 0},
        {"mkApNb40", [&](NF_SURFACE** pp) { return mkApNb40(m_adTol, 10.0, 1, zSrc.p, pp); }, 10.0, 1},
        {"ax_ApproximateNbf",
         [&](NF_SURFACE** pp) {
             return ax_ApproximateNbf(m_adTol, -1.0, 5.0, 1, 0, -1, zSrc.p, pp, nullptr, nullptr);
         },
         5.0, 1},
    };
    const GrgGeometryRoutines zCtx(m_pzModel);
    for (const Entry& e : aEntry) {
        SCOPED_TRACE(e.acName);
        grh::SurfaceHolder zOut, zRef;
        ASSERT_EQ(0, e.fKernel(&zOut.p));
        ASSERT_NE(nullptr, zOut.p);
        EXPECT_EQ(0, zOut.p->uratflg == 1 || zOut.p->vratflg == 1);
        EXPECT_LT(sapxt::MaxDevTo(zOut.p, {0, 1, 0, 1}, zSrc.p, 31), m_adTol[2]);
        ASSERT_EQ(0, gr_mkApNb39(&zCtx, m_adTol, m_dTol0, m_dTol3, -1.0, e.dStraight, e.bCheck, 0, -1, zSrc.p,
                                 &zRef.p, nullptr, nullptr));
        EXPECT_EQ(0.0, sapxt::MaxGap(zOut.p, {0, 1, 0, 1}, zRef.p, {0, 1, 0, 1}, 31));
    }
    // Nothing short to remove.
    NF_SURFACE* pzNone = nullptr;
    EXPECT_LT(mkRmvSeg(m_adTol, zSrc.p, &pzNone), 0);
    EXPECT_EQ(nullptr, pzNone);
}

// A surface's nearest point to any place, found without losing itself where
// the surface's parameters crowd (a short last knot span carrying a long
// stretch of it, where a grid even over the whole range has a sample or two
// and a search round the best of them stalls far from the foot): seeds
// evenly spaced inside every knot span, then damped Gauss-Newton steps from
// the nearest few, each taken only when it brings the point closer, so that
// every distance is one to a point of the surface.
class SpanSeededSurface {
public:
    explicit SpanSeededSurface(const NF_SURFACE* pz)
    {
        int32_t uo = 0, vo = 0, nu = 0, nv = 0, ku = 0, kv = 0;
        EXPECT_EQ(0, nfGetInt(pz, &uo, &vo, &nu, &nv, &ku, &kv));
        std::vector<double> vCpt(4 * static_cast<size_t>(nu) * nv), vU(static_cast<size_t>(ku)),
            vV(static_cast<size_t>(kv));
        EXPECT_EQ(0, nfGetDbl(pz, vCpt.data(), vU.data(), vV.data()));
        m_aiDeg = {uo - 1, vo - 1};
        m_anCpt = {nu, nv};
        m_avKnot[0] = vU;
        m_avKnot[1] = vV;
        m_vCpt = vCpt;
        m_ar = {vU[uo - 1], vU[nu], vV[vo - 1], vV[nv]};
        EXPECT_TRUE(uo <= 8 && vo <= 8);
        // The net read as the library evaluates it.
        for (const double f : {0.0, 0.37, 0.91, 1.0}) {
            const double u = m_ar[0] + f * (m_ar[1] - m_ar[0]), v = m_ar[3] - f * (m_ar[3] - m_ar[2]);
            double adP[3], adQ[3], adSu[3], adSv[3];
            At(u, v, adP);
            EXPECT_EQ(0, nfSfVect(pz, u, v, 0, adQ, adSu, adSv));
            EXPECT_LT(apxt::Dist(adP, adQ), 1e-9);
        }
        m_avT[0] = Seeds(vU, uo - 1, nu);
        m_avT[1] = Seeds(vV, vo - 1, nv);
        for (double u : m_avT[0])
            for (double v : m_avT[1]) {
                std::array<double, 3> P{};
                At(u, v, P.data());
                m_vSeed.push_back({P, {u, v}});
            }
    }
    const std::array<double, 4>& Range() const { return m_ar; }
    // The seed parameters of a direction: fine where the knots crowd.
    const std::vector<double>& Params(int d) const { return m_avT[d]; }
    void At(double u, double v, double adP[3]) const
    {
        double adSu[3], adSv[3];
        Eval(u, v, adP, adSu, adSv);
    }
    // Distance from X to the surface; with iSide 1 to 4 (u-min, u-max,
    // v-min, v-max) to that boundary curve only.
    double Dist(const double adX[3], int iSide = 0) const
    {
        // The three nearest seeds, nearest first.
        double adNear[3] = {1e300, 1e300, 1e300};
        const Seed* apNear[3] = {nullptr, nullptr, nullptr};
        for (const Seed& z : m_vSeed) {
            if (iSide != 0 && z.t[(iSide - 1) / 2] != m_ar[iSide - 1])
                continue;
            const double d = apxt::Dist(adX, z.P.data());
            if (d >= adNear[2])
                continue;
            int k = 2;
            for (; k > 0 && d < adNear[k - 1]; --k) {
                adNear[k] = adNear[k - 1];
                apNear[k] = apNear[k - 1];
            }
            adNear[k] = d;
            apNear[k] = &z;
        }
        double dBest = 1e300;
        for (int k = 0; k < 3 && apNear[k] != nullptr; ++k)
            dBest = std::min(dBest, Descend(adX, apNear[k]->t[0], apNear[k]->t[1], adNear[k], iSide));
        return dBest;
    }

private:
    struct Seed {
        std::array<double, 3> P;
        std::array<double, 2> t;
    };
    static std::vector<double> Seeds(const std::vector<double>& vK, int a, int b)
    {
        int nSpan = 0;
        for (int i = a; i < b; ++i)
            nSpan += vK[i + 1] > vK[i] ? 1 : 0;
        const int nPer = std::max(2, (40 + nSpan - 1) / std::max(nSpan, 1));
        std::vector<double> v;
        for (int i = a; i < b; ++i)
            if (vK[i + 1] > vK[i])
                for (int s = 0; s < nPer; ++s)
                    v.push_back(vK[i] + (vK[i + 1] - vK[i]) * s / nPer);
        v.push_back(vK[b]);
        return v;
    }
    double Descend(const double adX[3], double u, double v, double d, int iSide) const
    {
        for (int iIter = 0; iIter < 40; ++iIter) {
            double adP[3], adSu[3], adSv[3];
            Eval(u, v, adP, adSu, adSv);
            const double adD[3] = {adX[0] - adP[0], adX[1] - adP[1], adX[2] - adP[2]};
            const auto Dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
            const double a = Dot(adSu, adSu), b = Dot(adSu, adSv), c = Dot(adSv, adSv);
            const double g = Dot(adD, adSu), h = Dot(adD, adSv);
            double du = 0.0, dv = 0.0;
            if (iSide == 1 || iSide == 2)
                dv = c > 1e-300 ? h / c : 0.0;
            else if (iSide == 3 || iSide == 4)
                du = a > 1e-300 ? g / a : 0.0;
            else if (a * c - b * b > 1e-300) {
                du = (c * g - b * h) / (a * c - b * b);
                dv = (a * h - b * g) / (a * c - b * b);
            }
            // A step below a billionth of the range moves the point by less
            // than anything measured here.
            const double dStep = std::abs(du) / (m_ar[1] - m_ar[0]) + std::abs(dv) / (m_ar[3] - m_ar[2]);
            bool bCloser = false;
            for (double f = 1.0; f * dStep > 1e-9 && !bCloser; f *= 0.25) {
                const double uNew = std::clamp(u + f * du, m_ar[0], m_ar[1]);
                const double vNew = std::clamp(v + f * dv, m_ar[2], m_ar[3]);
                double adQ[3];
                At(uNew, vNew, adQ);
                if (apxt::Dist(adX, adQ) < d) {
                    d = apxt::Dist(adX, adQ);
                    u = uNew;
                    v = vNew;
                    bCloser = true;
                }
            }
            if (!bCloser)
                break;
        }
        return d;
    }
    // The basis functions of degree p that are not zero at t in span s and
    // their first derivatives.
    static void Basis(const std::vector<double>& vK, int s, int p, double t, double* adN, double* adD)
    {
        // Upper triangle: the basis functions of each degree; lower: knot
        // differences.
        double a[8][8], vL[8], vR[8];
        a[0][0] = 1.0;
        for (int j = 1; j <= p; ++j) {
            vL[j] = t - vK[s + 1 - j];
            vR[j] = vK[s + j] - t;
            double dSaved = 0.0;
            for (int r = 0; r < j; ++r) {
                a[j][r] = vR[r + 1] + vL[j - r];
                const double dTemp = a[r][j - 1] / a[j][r];
                a[r][j] = dSaved + vR[r + 1] * dTemp;
                dSaved = vL[j - r] * dTemp;
            }
            a[j][j] = dSaved;
        }
        for (int r = 0; r <= p; ++r) {
            adN[r] = a[r][p];
            double d = 0.0;
            if (p > 0 && r >= 1)
                d += a[r - 1][p - 1] / a[p][r - 1];
            if (p > 0 && r <= p - 1)
                d -= a[r][p - 1] / a[p][r];
            adD[r] = p * d;
        }
    }
    int Span(int d, double t) const
    {
        const std::vector<double>& vK = m_avKnot[d];
        const int p = m_aiDeg[d], n = m_anCpt[d];
        if (t >= vK[n])
            return n - 1;
        int s = p;
        while (s + 1 < n && vK[s + 1] <= t)
            ++s;
        return s;
    }
    // The point and first derivatives from the net itself (homogeneous,
    // v fastest), evaluated here rather than by the library.
    void Eval(double u, double v, double adP[3], double adSu[3], double adSv[3]) const
    {
        const int p = m_aiDeg[0], q = m_aiDeg[1], su = Span(0, u), sv = Span(1, v);
        double adNu[8], adDu[8], adNv[8], adDv[8];
        Basis(m_avKnot[0], su, p, u, adNu, adDu);
        Basis(m_avKnot[1], sv, q, v, adNv, adDv);
        double A[4] = {0, 0, 0, 0}, Au[4] = {0, 0, 0, 0}, Av[4] = {0, 0, 0, 0};
        for (int i = 0; i <= p; ++i)
            for (int j = 0; j <= q; ++j) {
                const double* e = &m_vCpt[4 * (static_cast<size_t>(sv - q + j) + static_cast<size_t>(su - p + i) * m_anCpt[1])];
                for (int k = 0; k < 4; ++k) {
                    A[k] += adNu[i] * adNv[j] * e[k];
                    Au[k] += adDu[i] * adNv[j] * e[k];
                    Av[k] += adNu[i] * adDv[j] * e[k];
                }
            }
        for (int k = 0; k < 3; ++k) {
            adP[k] = A[k] / A[3];
            adSu[k] = (Au[k] - Au[3] * adP[k]) / A[3];
            adSv[k] = (Av[k] - Av[3] * adP[k]) / A[3];
        }
    }
    std::array<int, 2> m_aiDeg{}, m_anCpt{};
    std::vector<double> m_avKnot[2], m_vCpt;
    std::array<double, 4> m_ar{};
    std::vector<double> m_avT[2];
    std::vector<Seed> m_vSeed;
};

// The largest distance from A to B over A's whole range, ends included: A
// sampled evenly in its parameters and again at its seed parameters (fine
// where its knots crowd). With bSides, A's boundary curves to B's matching
// boundary curves instead: a result that reaches past the end of its source
// leaves the source's boundary, however close the source lies to it.
double st_MaxDist(const SpanSeededSurface& zA, const SpanSeededSurface& zB, bool bSides = false)
{
    const std::array<double, 4>& r = zA.Range();
    std::vector<double> av[2];
    for (int d = 0; d < 2; ++d) {
        for (int i = 0; i <= 24; ++i)
            av[d].push_back(i == 24 ? r[2 * d + 1] : r[2 * d] + (r[2 * d + 1] - r[2 * d]) * i / 24);
        const std::vector<double>& vT = zA.Params(d);
        for (size_t i = 0; i < vT.size(); i += std::max<size_t>(1, vT.size() / 16))
            av[d].push_back(vT[i]);
    }
    double dMax = 0.0;
    const auto Take = [&](double u, double v, int iSide) {
        double adP[3];
        zA.At(u, v, adP);
        dMax = std::max(dMax, zB.Dist(adP, iSide));
    };
    if (bSides) {
        for (int iSide = 1; iSide <= 2; ++iSide)
            for (double v : av[1])
                Take(r[iSide - 1], v, iSide);
        for (int iSide = 3; iSide <= 4; ++iSide)
            for (double u : av[0])
                Take(u, r[iSide - 1], iSide);
        return dMax;
    }
    for (double u : av[0])
        for (double v : av[1])
            Take(u, v, 0);
    return dMax;
}

// A biquadratic net, 5 x 4 poles (u fastest, Cartesian x y z and weight),
// whose last u span takes a few hundredths of the knot range and a good part
// of the surface's length, so that its parameters crowd at that end.
struct st_EndNet {
    const char* acWhat;
    std::vector<double> vKnotU, vKnotV, vPole;
};
const st_EndNet c_aEndNet[] = {
    {"biquadratic, rational", sapxt::CrowdedEnd().vKnotU, sapxt::CrowdedEnd().vKnotV, sapxt::CrowdedEnd().vPole},
    // The last u span 3 % of the range, the first v span 5 %, poles evenly
    // spread: each of those spans carries about a quarter of its direction.
    {"biquadratic on [0, 1], short end spans in u and v",
     {0, 0, 0, 0.5, 0.97, 1, 1, 1},
     {0, 0, 0, 0.05, 1, 1, 1},
     {
         0.0, 0.0, 0.0, 1.1, 1.0, 0.1, 0.2, 0.9, 2.0, -0.1, -0.1, 1.2, 3.1, 0.1, 0.3, 0.8, 4.0, 0.0, 0.0, 1.1,
         0.1, 1.0, -0.2, 0.9, 1.0, 1.1, 0.3, 1.3, 2.1, 0.9, 0.1, 0.85, 2.9, 1.0, -0.4, 1.05, 4.1, 1.1, 0.2, 0.95,
         0.0, 2.0, 0.1, 1.2, 1.1, 2.1, -0.3, 0.8, 2.0, 1.9, 0.4, 1.1, 3.0, 2.0, 0.2, 0.9, 3.9, 2.1, -0.2, 1.25,
         0.1, 3.0, -0.1, 0.9, 0.9, 3.1, 0.2, 1.15, 2.1, 3.0, -0.2, 0.95, 3.1, 2.9, 0.1, 1.2, 4.0, 3.0, 0.3, 0.85,
     }},
};

// How a row hands the net over: every weight 1 (a plain biquadratic
// patch), u or v reversed, u and v swapped.
enum st_EndForm : unsigned { END_UNIT_WEIGHTS = 1, END_REVERSE_U = 2, END_REVERSE_V = 4, END_SWAP_UV = 8 };

NF_SURFACE* st_FromEndNet(const st_EndNet& n, unsigned uForm)
{
    std::vector<double> vU = n.vKnotU, vV = n.vKnotV;
    const auto Reverse = [](std::vector<double>& v) {
        const double a = v.front(), b = v.back();
        std::reverse(v.begin(), v.end());
        for (double& t : v)
            t = a + b - t;
    };
    if ((uForm & END_REVERSE_U) != 0)
        Reverse(vU);
    if ((uForm & END_REVERSE_V) != 0)
        Reverse(vV);
    const bool bSwap = (uForm & END_SWAP_UV) != 0;
    const int nU = 5, nV = 4;
    std::vector<double> vCpt;
    // The library's array: the second direction fastest, homogeneous.
    for (int a = 0; a < (bSwap ? nV : nU); ++a)
        for (int b = 0; b < (bSwap ? nU : nV); ++b) {
            int i = bSwap ? b : a, j = bSwap ? a : b;
            if ((uForm & END_REVERSE_U) != 0)
                i = nU - 1 - i;
            if ((uForm & END_REVERSE_V) != 0)
                j = nV - 1 - j;
            const double* p = &n.vPole[4 * static_cast<size_t>(j * nU + i)];
            const double w = (uForm & END_UNIT_WEIGHTS) != 0 ? 1.0 : p[3];
            vCpt.insert(vCpt.end(), {p[0] * w, p[1] * w, p[2] * w, w});
        }
    if (bSwap)
        std::swap(vU, vV);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, bSwap ? nV : nU, bSwap ? nU : nV, vCpt.data(), vU.data(), vV.data(), &pz));
    if (pz != nullptr && (uForm & END_UNIT_WEIGHTS) != 0) {
        EXPECT_EQ(0, ac_SetNbfRationalFlag(pz, 0, 0));
        EXPECT_EQ(0, ac_SetNbfRationalFlag(pz, 1, 0));
    }
    return pz;
}

// The measure itself: nothing between the first net and itself; the net
// moved by three times the tolerance, that far both ways; the net whose
// last row of poles is pushed on past its end (a surface that reaches past
// its source and otherwise keeps close to it), off the source's boundary.
TEST(CrowdedEndMeasure, FindsTheGapsThatAreThere)
{
    const double dTol = 1e-3;
    grh::SurfaceHolder zSrc, zMoved, zLonger;
    zSrc.p = st_FromEndNet(c_aEndNet[0], 0);
    st_EndNet zNet = c_aEndNet[0];
    for (size_t k = 2; k < zNet.vPole.size(); k += 4)
        zNet.vPole[k] += 3.0 * dTol;
    zMoved.p = st_FromEndNet(zNet, 0);
    zNet = c_aEndNet[0];
    for (size_t j = 0; j < 4; ++j)
        for (size_t k = 0; k < 3; ++k) {
            double* p = &zNet.vPole[4 * (5 * j + 4)];
            const double* q = &zNet.vPole[4 * (5 * j + 3)];
            p[k] += 0.1 * (p[k] - q[k]);
        }
    zLonger.p = st_FromEndNet(zNet, 0);
    ASSERT_TRUE(zSrc.p != nullptr && zMoved.p != nullptr && zLonger.p != nullptr);
    const SpanSeededSurface zS(zSrc.p), zM(zMoved.p), zL(zLonger.p);
    EXPECT_LT(st_MaxDist(zS, zS), 1e-9);
    EXPECT_LT(st_MaxDist(zS, zS, true), 1e-9);
    EXPECT_NEAR(st_MaxDist(zM, zS), 3.0 * dTol, 0.1 * dTol);
    EXPECT_NEAR(st_MaxDist(zS, zM), 3.0 * dTol, 0.1 * dTol);
    EXPECT_GT(st_MaxDist(zL, zS, true), 10.0 * dTol);
    // The forms are the same surface.
    for (const unsigned uForm : {0u + END_SWAP_UV, 0u + (END_REVERSE_U | END_REVERSE_V), 0u + (END_SWAP_UV | END_REVERSE_V)}) {
        grh::SurfaceHolder zForm;
        zForm.p = st_FromEndNet(c_aEndNet[0], uForm);
        ASSERT_NE(nullptr, zForm.p);
        EXPECT_LT(st_MaxDist(SpanSeededSurface(zForm.p), zS), 1e-9) << uForm;
    }
}

// Nets whose parameters crowd at an end, rational and with every weight 1,
// in several forms and fitting tolerances, through the kernel entry and the
// geometry layer's with the model's distance and angle tolerances: each
// result lies within the tolerance of its source and its source within the
// tolerance of it, over both whole ranges, and its boundary curves lie on
// the source's (it reaches no farther than the source's ends); or the call
// refuses with nothing handed out.
struct st_EndRow {
    size_t iNet;
    unsigned uForm;
    double dTol;
    bool bKernelEntry;
};

class CrowdedEndApproximation : public KernelSurfaceApproximation, public testing::WithParamInterface<st_EndRow> {};

TEST_P(CrowdedEndApproximation, WithinToleranceBothWaysOverWholeRangesOrRefused)
{
    const st_EndRow& w = GetParam();
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-2));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 10.0));
    double dDist = 0.0, dAngle = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dDist));
    ASSERT_EQ(0, ax_GetTolByIndex(3, &dAngle));
    const GrgGeometryRoutines zCtx(m_pzModel);
    SCOPED_TRACE(testing::Message() << c_aEndNet[w.iNet].acWhat << ", form " << w.uForm << ", tolerance " << w.dTol
                                    << (w.bKernelEntry ? ", kernel entry" : ""));
    const double adTol[3] = {1e-4, 1e-10, w.dTol};
    grh::SurfaceHolder zSrc, zApx;
    zSrc.p = st_FromEndNet(c_aEndNet[w.iNet], w.uForm);
    ASSERT_NE(nullptr, zSrc.p);
    const int iRc = w.bKernelEntry ? mkApNb38(adTol, zSrc.p, &zApx.p)
                                   : mkApNb38(&zCtx, adTol, dDist, dAngle, zSrc.p, &zApx.p);
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
    if (iRc != 0) {
        EXPECT_GT(iRc, 0);
        EXPECT_EQ(nullptr, zApx.p);
        return;
    }
    ASSERT_NE(nullptr, zApx.p);
    const SpanSeededSurface zS(zSrc.p), zA(zApx.p);
    EXPECT_LT(st_MaxDist(zA, zS), w.dTol);
    EXPECT_LT(st_MaxDist(zS, zA), w.dTol);
    EXPECT_LT(st_MaxDist(zA, zS, true), w.dTol);
    EXPECT_LT(st_MaxDist(zS, zA, true), w.dTol);
}

INSTANTIATE_TEST_SUITE_P(Nets, CrowdedEndApproximation,
                         testing::Values(st_EndRow{0, 0, 1e-3, false}, st_EndRow{0, END_UNIT_WEIGHTS, 1e-3, false},
                                         st_EndRow{0, 0, 1e-3, true},
                                         st_EndRow{0, END_UNIT_WEIGHTS | END_SWAP_UV, 1e-3, true},
                                         st_EndRow{0, END_SWAP_UV, 1e-3, false},
                                         st_EndRow{0, END_REVERSE_U, 1e-3, false},
                                         st_EndRow{0, END_UNIT_WEIGHTS | END_REVERSE_U | END_REVERSE_V, 1e-3, false},
                                         st_EndRow{0, 0, 1e-2, false}, st_EndRow{0, END_UNIT_WEIGHTS, 3e-4, true},
                                         st_EndRow{1, 0, 1e-3, false}, st_EndRow{1, END_UNIT_WEIGHTS, 1e-3, true},
                                         st_EndRow{1, END_SWAP_UV | END_REVERSE_V, 1e-3, false}));

} // namespace
