// Known NURBS surfaces for the surface-approximation tests: clamped nets on
// any parameter ranges, their evaluation and the largest distance between
// two surfaces over a dense grid.
#ifndef SURF_APPROX_TEST_SUPPORT_H
#define SURF_APPROX_TEST_SUPPORT_H

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace sapxt {

struct Range2 {
    double u0, u1, v0, v1;
};

// The rational biquadratic net of 5 x 4 poles whose last u span, 2.3 % of
// the u range, carries about a third of the surface's length in u: knots in
// u and v, poles with u fastest, Cartesian x y z and weight.
struct CrowdedEndNet {
    std::vector<double> vKnotU, vKnotV, vPole;
};
inline const CrowdedEndNet& CrowdedEnd()
{
    static const CrowdedEndNet z{
        {-0.49944690699088412, -0.49944690699088412, -0.49944690699088412, 0.93692415248761673, 2.1541423523499823,
         2.2168048722420961, 2.2168048722420961, 2.2168048722420961},
        {-0.69539030717880634, -0.69539030717880634, -0.69539030717880634, -0.26847493661347316, 1.8835633252250081,
         1.8835633252250081, 1.8835633252250081},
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
        }};
    return z;
}

// nu x nv points from f(i, j) (x, y, z); knots on [0, 1] scaled onto the
// ranges.
inline NF_SURFACE* MakeSurface(int iUOrd, int iVOrd, int nu, int nv,
                               const std::function<void(int, int, double*)>& f, std::vector<double> vU,
                               std::vector<double> vV, const Range2& r)
{
    std::vector<double> vCpt;
    // nfStNURB takes the points with the v index running fastest.
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            double a[3];
            f(i, j, a);
            vCpt.insert(vCpt.end(), {a[0], a[1], a[2], 1.0});
        }
    for (double& u : vU)
        u = r.u0 + (r.u1 - r.u0) * u;
    for (double& v : vV)
        v = r.v0 + (r.v1 - r.v0) * v;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrd, iVOrd, nu, nv, vCpt.data(), vU.data(), vV.data(), &pz));
    return pz;
}

// A doubly curved bicubic patch, 5 x 4 points, one interior u knot off the
// middle.
inline NF_SURFACE* MakeDome(const Range2& r)
{
    return MakeSurface(
        4, 4, 5, 4,
        [](int i, int j, double* a) {
            a[0] = i;
            a[1] = j;
            a[2] = 0.6 * std::sin(1.3 * i) * std::cos(0.9 * j) + 0.2 * i * j / 4.0;
        },
        {0, 0, 0, 0, 0.35, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, r);
}

// The i-th of n even steps from a to b, b itself at the last, so that a
// sample never leaves the range by rounding.
inline double Step(double a, double b, int i, int n)
{
    return i == n ? b : a + (b - a) * i / n;
}

inline void At(const NF_SURFACE* pz, double u, double v, double adP[3])
{
    double aU[3], aV[3];
    ASSERT_EQ(0, nfSfVect(pz, u, v, 0, adP, aU, aV));
}

// Largest distance between A(u, v) and B(s, t) over an n x n grid, B's
// parameters mapped linearly from A's ranges.
inline double MaxGap(const NF_SURFACE* pzA, const Range2& rA, const NF_SURFACE* pzB, const Range2& rB, int n = 24)
{
    double dMax = 0.0;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double a = static_cast<double>(i) / n, b = static_cast<double>(j) / n;
            double adA[3], adB[3];
            At(pzA, rA.u0 + a * (rA.u1 - rA.u0), rA.v0 + b * (rA.v1 - rA.v0), adA);
            At(pzB, rB.u0 + a * (rB.u1 - rB.u0), rB.v0 + b * (rB.v1 - rB.v0), adB);
            dMax = std::max(dMax, apxt::Dist(adA, adB));
        }
    return dMax;
}

// Largest distance from A's points on an n x n grid over its range to the
// surface B (the library's global projection onto B's copy on [0, 1]^2,
// which it requires): how far an approximation departs from its source,
// whatever its parameterisation.
inline double MaxDevTo(const NF_SURFACE* pzA, const Range2& rA, NF_SURFACE* pzSrcB, int n = 20)
{
    grh::SurfaceHolder zB;
    EXPECT_EQ(0, nfNrmPrm(pzSrcB, &zB.p));
    NF_SURFACE* pzB = zB.p;
    double dMax = 0.0;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            double adA[3], adF[3], u = 0, v = 0, d = 0;
            int iStatus = 0;
            At(pzA, Step(rA.u0, rA.u1, i, n), Step(rA.v0, rA.v1, j, n), adA);
            const int iRc = nfcSfPrp0(pzB, adA, adF, &u, &v, &d, &iStatus);
            EXPECT_TRUE(iRc == 0 || iRc == -1);
            dMax = std::max(dMax, apxt::Dist(adA, adF));
        }
    return dMax;
}


// A surface sampled on an m x m grid of its own parameters as a mesh of
// triangles, found through a grid of cells: the distance from a point to
// the mesh, and from there to the surface itself. An independent reference
// for how far an approximation departs from its source that needs no
// projection from afar (which can lose itself on a rational surface whose
// parameters crowd).
class DenseSurface {
public:
    DenseSurface(const NF_SURFACE* pz, int m) : m_pz(pz), m_m(m)
    {
        double r[4] = {0, 1, 0, 1};
        EXPECT_EQ(0, gn_GetSurfParamRange(pz, &r[0], &r[1], &r[2], &r[3]));
        std::copy(r, r + 4, m_r);
        // Samples evenly spaced along the surface rather than in its
        // parameters, which a rational surface may crowd: per direction,
        // equal steps of the largest chord over a few iso-lines.
        for (int d = 0; d < 2; ++d) {
            const int nFine = 8 * m;
            std::vector<double> vLen(static_cast<size_t>(nFine) + 1, 0.0);
            for (int l = 0; l <= 8; ++l) {
                const double o = Step(r[2 - 2 * d], r[3 - 2 * d], l, 8);
                double adPrev[3];
                for (int i = 0; i <= nFine; ++i) {
                    const double x = Step(r[2 * d], r[2 * d + 1], i, nFine);
                    double adP[3];
                    At(pz, d == 0 ? x : o, d == 0 ? o : x, adP);
                    if (i > 0)
                        vLen[static_cast<size_t>(i)] = std::max(vLen[static_cast<size_t>(i)], apxt::Dist(adP, adPrev));
                    std::copy(adP, adP + 3, adPrev);
                }
            }
            for (int i = 1; i <= nFine; ++i)
                vLen[static_cast<size_t>(i)] += vLen[static_cast<size_t>(i) - 1];
            // Each sample halfway between even length and even parameter.
            std::vector<double>& vT = m_avT[d];
            vT.assign(static_cast<size_t>(m) + 1, r[2 * d]);
            size_t f = 0;
            for (int i = 0; i <= m; ++i) {
                const double dWant = vLen.back() * i / m;
                while (f + 1 < vLen.size() && vLen[f + 1] < dWant)
                    ++f;
                const double a = f + 1 < vLen.size() && vLen[f + 1] > vLen[f] ? (dWant - vLen[f]) / (vLen[f + 1] - vLen[f]) : 0.0;
                const double tLen = r[2 * d] + (r[2 * d + 1] - r[2 * d]) * (f + std::clamp(a, 0.0, 1.0)) / nFine;
                const double tPar = r[2 * d] + (r[2 * d + 1] - r[2 * d]) * i / m;
                vT[static_cast<size_t>(i)] = std::clamp(0.5 * (tLen + tPar), r[2 * d], r[2 * d + 1]);
            }
            vT.front() = r[2 * d];
            vT.back() = r[2 * d + 1];
        }
        m_vP.resize(static_cast<size_t>((m + 1) * (m + 1)));
        for (int i = 0; i <= m; ++i)
            for (int j = 0; j <= m; ++j)
                At(pz, U(i), V(j), m_vP[Index(i, j)].data());
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        std::vector<double> vEdge;
        for (int i = 0; i <= m; ++i)
            for (int j = 0; j <= m; ++j) {
                const double* p = m_vP[Index(i, j)].data();
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], p[k]);
                    hi[k] = std::max(hi[k], p[k]);
                }
                if (i < m)
                    vEdge.push_back(apxt::Dist(p, m_vP[Index(i + 1, j)].data()));
            }
        std::nth_element(vEdge.begin(), vEdge.begin() + vEdge.size() / 2, vEdge.end());
        std::copy(lo, lo + 3, m_adLo);
        m_dCell = std::max(2.0 * vEdge[vEdge.size() / 2], 1e-9);
        for (int k = 0; k < 3; ++k)
            m_anCell[k] = static_cast<int>((hi[k] - lo[k]) / m_dCell) + 1;
        m_vvCell.resize(static_cast<size_t>(m_anCell[0]) * m_anCell[1] * m_anCell[2]);
        // Each quad is filed under every cell its box meets.
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j) {
                int a0[3], a1[3];
                for (int k = 0; k < 3; ++k) {
                    double x0 = 1e300, x1 = -1e300;
                    for (const size_t q : {Index(i, j), Index(i + 1, j), Index(i, j + 1), Index(i + 1, j + 1)}) {
                        x0 = std::min(x0, m_vP[q][k]);
                        x1 = std::max(x1, m_vP[q][k]);
                    }
                    a0[k] = Cell(k, x0);
                    a1[k] = Cell(k, x1);
                }
                for (int a = a0[0]; a <= a1[0]; ++a)
                    for (int b = a0[1]; b <= a1[1]; ++b)
                        for (int c = a0[2]; c <= a1[2]; ++c)
                            m_vvCell[(static_cast<size_t>(a) * m_anCell[1] + b) * m_anCell[2] + c].push_back(i * m + j);
            }
    }

    // Distance from X to the mesh; the fractional sample indices (u, v) of the
    // nearest point.
    double MeshDist(const double adX[3], double* pu, double* pv) const
    {
        double dBest = 1e300;
        int ac[3];
        for (int k = 0; k < 3; ++k)
            ac[k] = Cell(k, adX[k]);
        // The cells r rings away hold nothing nearer than r - 1 cell sizes;
        // a quad met before is met again in other cells (no harm).
        for (int iRing = 0; iRing <= std::max({m_anCell[0], m_anCell[1], m_anCell[2]}); ++iRing) {
            if (dBest < (iRing - 1) * m_dCell)
                break;
            for (int a = ac[0] - iRing; a <= ac[0] + iRing; ++a)
                for (int b = ac[1] - iRing; b <= ac[1] + iRing; ++b)
                    for (int c = ac[2] - iRing; c <= ac[2] + iRing; ++c) {
                        if (std::max({std::abs(a - ac[0]), std::abs(b - ac[1]), std::abs(c - ac[2])}) != iRing ||
                            a < 0 || b < 0 || c < 0 || a >= m_anCell[0] || b >= m_anCell[1] || c >= m_anCell[2])
                            continue;
                        for (const int q : m_vvCell[(static_cast<size_t>(a) * m_anCell[1] + b) * m_anCell[2] + c])
                            Quad(adX, q / m_m, q % m_m, &dBest, pu, pv);
                    }
        }
        return dBest;
    }

    // Distance from X to the surface: to its points at the mesh foot and at
    // the corners of the nearest quad, each lowered by damped Newton steps
    // on the surface (a step is taken only when it brings the point closer,
    // so the answer is the distance to a point of the surface).
    // Where that leaves more than dSearch (a quad much curved or stretched,
    // where parameters crowd), the two quads around the foot are sampled
    // densely and the nearest sample descends too.
    double Dist(const double adX[3], double dSearch = 0.0) const
    {
        double fi = 0.0, fj = 0.0;
        MeshDist(adX, &fi, &fj);
        const double i0 = std::floor(fi), j0 = std::floor(fj);
        double dBest = 1e300;
        for (const auto& st : {std::array<double, 2>{fi, fj}, std::array<double, 2>{i0, j0},
                               std::array<double, 2>{i0 + 1, j0}, std::array<double, 2>{i0, j0 + 1},
                               std::array<double, 2>{i0 + 1, j0 + 1}})
            dBest = std::min(dBest, Descend(adX, U(st[0]), V(st[1])));
        if (dBest > dSearch) {
            const int nFine = 40;
            double dNear = 1e300, uNear = U(fi), vNear = V(fj);
            for (int i = 0; i <= nFine; ++i)
                for (int j = 0; j <= nFine; ++j) {
                    const double s = U(fi + 4.0 * i / nFine - 2.0), t = V(fj + 4.0 * j / nFine - 2.0);
                    double adP[3];
                    At(m_pz, s, t, adP);
                    if (apxt::Dist(adX, adP) < dNear) {
                        dNear = apxt::Dist(adX, adP);
                        uNear = s;
                        vNear = t;
                    }
                }
            dBest = std::min(dBest, Descend(adX, uNear, vNear));
        }
        return dBest;
    }

    // Largest distance to the surface from the points of A on an n x n grid
    // over rA; dSearch as in Dist.
    double MaxDistFrom(const NF_SURFACE* pzA, const Range2& rA, int n, double dSearch = 0.0) const
    {
        double dMax = 0.0;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                double adA[3];
                At(pzA, Step(rA.u0, rA.u1, i, n), Step(rA.v0, rA.v1, j, n), adA);
                dMax = std::max(dMax, Dist(adA, dSearch));
            }
        return dMax;
    }

private:
    double Descend(const double adX[3], double u, double v) const
    {
        double adP[3], adSu[3], adSv[3];
        EXPECT_EQ(0, nfSfVect(m_pz, u, v, 3, adP, adSu, adSv));
        double d = apxt::Dist(adX, adP), dStep = 1.0;
        for (int iIter = 0; iIter < 60 && dStep > 1e-6; ++iIter) {
            const double D[3] = {adX[0] - adP[0], adX[1] - adP[1], adX[2] - adP[2]};
            const double a = Dot(adSu, adSu), b = Dot(adSu, adSv), c = Dot(adSv, adSv), g = Dot(D, adSu),
                         h = Dot(D, adSv), det = a * c - b * b;
            if (!(det > 1e-300))
                break;
            const double u2 = std::clamp(u + dStep * (c * g - b * h) / det, m_r[0], m_r[1]);
            const double v2 = std::clamp(v + dStep * (a * h - b * g) / det, m_r[2], m_r[3]);
            double adQ[3], adQu[3], adQv[3];
            EXPECT_EQ(0, nfSfVect(m_pz, u2, v2, 3, adQ, adQu, adQv));
            if (!(apxt::Dist(adX, adQ) < d)) {
                dStep *= 0.5;
                continue;
            }
            d = apxt::Dist(adX, adQ);
            dStep = std::min(1.0, 2.0 * dStep);
            u = u2;
            v = v2;
            std::copy(adQ, adQ + 3, adP);
            std::copy(adQu, adQu + 3, adSu);
            std::copy(adQv, adQv + 3, adSv);
        }
        return d;
    }
    static double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
    // The parameter at a fractional sample index, clamped to the samples.
    double Param(int d, double x) const
    {
        const std::vector<double>& vT = m_avT[d];
        x = std::clamp(x, 0.0, static_cast<double>(m_m));
        const size_t k = std::min(static_cast<size_t>(x), vT.size() - 2);
        return vT[k] + (x - k) * (vT[k + 1] - vT[k]);
    }
    double U(double i) const { return Param(0, i); }
    double V(double j) const { return Param(1, j); }
    size_t Index(int i, int j) const { return static_cast<size_t>(i) * (m_m + 1) + j; }
    int Cell(int k, double x) const
    {
        return std::min(m_anCell[k] - 1, std::max(0, static_cast<int>((x - m_adLo[k]) / m_dCell)));
    }
    // The two triangles of quad (i, j).
    void Quad(const double adX[3], int i, int j, double* pdBest, double* pu, double* pv) const
    {
        const double* P00 = m_vP[Index(i, j)].data();
        const double* P10 = m_vP[Index(i + 1, j)].data();
        const double* P01 = m_vP[Index(i, j + 1)].data();
        const double* P11 = m_vP[Index(i + 1, j + 1)].data();
        double s = 0, t = 0;
        double d = Triangle(adX, P00, P10, P11, &s, &t);
        if (d < *pdBest) {
            *pdBest = d;
            *pu = i + s + t;
            *pv = j + t;
        }
        d = Triangle(adX, P00, P11, P01, &s, &t);
        if (d < *pdBest) {
            *pdBest = d;
            *pu = i + s;
            *pv = j + s + t;
        }
    }
    // Distance from X to triangle ABC; the nearest point is A + s (B - A) + t (C - A).
    static double Triangle(const double X[3], const double A[3], const double B[3], const double C[3], double* ps,
                           double* pt)
    {
        double ab[3], ac[3], ax[3];
        for (int k = 0; k < 3; ++k) {
            ab[k] = B[k] - A[k];
            ac[k] = C[k] - A[k];
            ax[k] = X[k] - A[k];
        }
        const double d00 = Dot(ab, ab), d01 = Dot(ab, ac), d11 = Dot(ac, ac), d20 = Dot(ax, ab), d21 = Dot(ax, ac);
        const double det = d00 * d11 - d01 * d01;
        double s = 0.0, t = 0.0;
        if (det > 1e-300) {
            s = (d11 * d20 - d01 * d21) / det;
            t = (d00 * d21 - d01 * d20) / det;
        }
        if (!(det > 1e-300) || s < 0.0 || t < 0.0 || s + t > 1.0) {
            // The nearest point lies on an edge.
            double dBest = 1e300;
            const double* aE[3][2] = {{A, B}, {A, C}, {B, C}};
            for (int e = 0; e < 3; ++e) {
                double d[3], w[3];
                for (int k = 0; k < 3; ++k) {
                    d[k] = aE[e][1][k] - aE[e][0][k];
                    w[k] = X[k] - aE[e][0][k];
                }
                const double dd = Dot(d, d), f = dd > 0.0 ? std::clamp(Dot(w, d) / dd, 0.0, 1.0) : 0.0;
                double F[3];
                for (int k = 0; k < 3; ++k)
                    F[k] = aE[e][0][k] + f * d[k];
                const double dist = apxt::Dist(X, F);
                if (dist < dBest) {
                    dBest = dist;
                    s = e == 0 ? f : (e == 1 ? 0.0 : 1.0 - f);
                    t = e == 0 ? 0.0 : (e == 1 ? f : f);
                }
            }
            *ps = s;
            *pt = t;
            return dBest;
        }
        double F[3];
        for (int k = 0; k < 3; ++k)
            F[k] = A[k] + s * ab[k] + t * ac[k];
        *ps = s;
        *pt = t;
        return apxt::Dist(X, F);
    }

    const NF_SURFACE* m_pz;
    int m_m;
    double m_r[4];
    std::vector<double> m_avT[2];
    std::vector<std::array<double, 3>> m_vP;
    double m_adLo[3] = {0, 0, 0}, m_dCell = 1.0;
    int m_anCell[3] = {1, 1, 1};
    std::vector<std::vector<int>> m_vvCell;
};

} // namespace sapxt

#endif
