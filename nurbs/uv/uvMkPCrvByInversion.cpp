#include "nurbs/uv/uvMkPCrvByInversion.h"

#include "nurbs/uv/uvGetSurfaceShape.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "uvMkPCrvByInversion";

// Refinement stops here: a curve that needs more points is not followed.
const size_t MAX_SAMPLES = 4096;
const int NEWTON_STEPS = 60;
// Grid of the start search, per control point and direction.
const int GRID_PER_CPNT = 4;
const int GRID_MAX = 96;

using V3 = std::array<double, 3>;
using Uv = std::array<double, 2>;

double Dot(const V3& a, const V3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
V3 Minus(const V3& a, const V3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double Dist(const V3& a, const V3& b)
{
    const V3 d = Minus(a, b);
    return std::sqrt(Dot(d, d));
}

int Fail(int iCode, const char* acComment)
{
    erPush(NAME, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// The surface with its shape, evaluated with periodic shift in closed
// directions and clamping in open ones.
class Surface {
public:
    Surface(const NF_SURFACE* pz, const ZB_TOL& zTol) : m_pz(pz), m_zTol(zTol) {}

    int Init()
    {
        if (uvGetSurfaceShape(m_pz, m_zTol.pnttol, m_adRange, m_aiClosed, m_aiPole) != 0)
            return UV_MKPCRV_RC_DATA;
        return 0;
    }

    double Lo(int d) const { return m_adRange[2 * d]; }
    double Hi(int d) const { return m_adRange[2 * d + 1]; }
    double Period(int d) const { return Hi(d) - Lo(d); }
    bool Closed(int d) const { return m_aiClosed[d] != 0; }

    // In range: shifted by periods where closed, clamped where open.
    double Wrap(int d, double x) const
    {
        const double a = Lo(d), b = Hi(d), p = b - a;
        if (Closed(d) && p > 0.0) {
            if (x < a || x > b)
                x = a + (x - a) - p * std::floor((x - a) / p);
            return std::min(std::max(x, a), b);
        }
        return std::min(std::max(x, a), b);
    }

    bool Eval(double u, double v, V3* pP, V3* pSu, V3* pSv) const
    {
        double ad[3] = {0, 0, 0}, adU[3] = {0, 0, 0}, adV[3] = {0, 0, 0};
        const int iReq = pSu != nullptr ? 3 : 0;
        if (nfGtPtVc(&m_zTol, iReq, Wrap(0, u), Wrap(1, v), m_pz, ad, adU, adV) != 0)
            return false;
        *pP = {ad[0], ad[1], ad[2]};
        if (pSu != nullptr) {
            *pSu = {adU[0], adU[1], adU[2]};
            *pSv = {adV[0], adV[1], adV[2]};
        }
        return true;
    }

    // Gauss-Newton from (u, v); open directions stay in range, closed ones
    // run on freely. False when the surface cannot be evaluated.
    bool Newton(const V3& p, Uv* pUv, double* pdDist) const
    {
        double u = (*pUv)[0], v = (*pUv)[1];
        V3 s, su, sv;
        for (int k = 0; k < NEWTON_STEPS; ++k) {
            if (!Eval(u, v, &s, &su, &sv))
                return false;
            const V3 r = Minus(s, p);
            const double a = Dot(su, su), b = Dot(su, sv), c = Dot(sv, sv);
            const double e = -Dot(su, r), f = -Dot(sv, r);
            const double lam = 1e-12 * (a + c) + 1e-300;
            const double det = (a + lam) * (c + lam) - b * b;
            if (!(det > 0.0))
                break;
            double du = (e * (c + lam) - f * b) / det;
            double dv = (f * (a + lam) - e * b) / det;
            // Long steps overshoot on curved surfaces.
            const double dMaxU = 0.5 * Period(0), dMaxV = 0.5 * Period(1);
            du = std::max(-dMaxU, std::min(dMaxU, du));
            dv = std::max(-dMaxV, std::min(dMaxV, dv));
            const double uNew = Closed(0) ? u + du : std::min(std::max(u + du, Lo(0)), Hi(0));
            const double vNew = Closed(1) ? v + dv : std::min(std::max(v + dv, Lo(1)), Hi(1));
            const bool bDone = std::fabs(uNew - u) <= 1e-15 * (1.0 + Period(0)) &&
                               std::fabs(vNew - v) <= 1e-15 * (1.0 + Period(1));
            u = uNew;
            v = vNew;
            if (bDone)
                break;
        }
        if (!Eval(u, v, &s, nullptr, nullptr))
            return false;
        *pUv = {u, v};
        *pdDist = Dist(s, p);
        return true;
    }

    // The nearest grid point, then Newton.
    bool Search(const V3& p, Uv* pUv, double* pdDist) const
    {
        const int nU = std::min(GRID_MAX, std::max(8, GRID_PER_CPNT * m_pz->ucpnt));
        const int nV = std::min(GRID_MAX, std::max(8, GRID_PER_CPNT * m_pz->vcpnt));
        double dBest = HUGE_VAL;
        Uv zBest = {Lo(0), Lo(1)};
        for (int i = 0; i <= nU; ++i) {
            for (int j = 0; j <= nV; ++j) {
                const double u = Lo(0) + Period(0) * i / nU, v = Lo(1) + Period(1) * j / nV;
                V3 s;
                if (!Eval(u, v, &s, nullptr, nullptr))
                    return false;
                const double d = Dist(s, p);
                if (d < dBest) {
                    dBest = d;
                    zBest = {u, v};
                }
            }
        }
        *pUv = zBest;
        return Newton(p, pUv, pdDist);
    }

    // Whether moving along direction d at (u, v) hardly moves the point: a
    // collapsed side.
    bool Collapsed(const Uv& uv, int d) const
    {
        V3 s, su, sv;
        if (!Eval(uv[0], uv[1], &s, &su, &sv))
            return false;
        const V3& g = d == 0 ? su : sv;
        return std::sqrt(Dot(g, g)) * Period(d) < 10.0 * m_zTol.pnttol;
    }

    // d(u, v)/dt of a curve point with tangent dc; false where the
    // parameters do not follow the point (a pole).
    bool Tangent(const Uv& uv, const V3& dc, Uv* pd) const
    {
        V3 s, su, sv;
        if (!Eval(uv[0], uv[1], &s, &su, &sv))
            return false;
        const double a = Dot(su, su), b = Dot(su, sv), c = Dot(sv, sv);
        const double det = a * c - b * b;
        if (!(det > 1e-24 * (a + c) * (a + c)) || Collapsed(uv, 0) || Collapsed(uv, 1))
            return false;
        const double e = Dot(su, dc), f = Dot(sv, dc);
        *pd = {(e * c - f * b) / det, (f * a - e * b) / det};
        return true;
    }

    const int* Pole() const { return m_aiPole; }

private:
    const NF_SURFACE* m_pz;
    ZB_TOL m_zTol;
    double m_adRange[4] = {0, 1, 0, 1};
    int m_aiClosed[2] = {0, 0};
    int m_aiPole[4] = {0, 0, 0, 0};
};

struct Sample {
    double t;
    V3 c, dc;  // curve point and tangent
    Uv uv;
    Uv duv, duvIn;  // d(u, v)/dt leaving the sample and arriving at it
    bool bPoleU = false, bPoleV = false;  // the parameter is not fixed by the point
    bool bTangent = false;
    // One end of a run along a collapsed side: where a curve passes a pole
    // its free parameter turns there from the value it came with to the one
    // it leaves with, so the run is straight and the ends keep their values.
    bool bCorner = false;
};

// The cubic Hermite segment between two samples at t.
Uv Hermite(const Sample& a, const Sample& b, double t)
{
    const double h = b.t - a.t;
    const double s = (t - a.t) / h;
    const double h00 = (1 + 2 * s) * (1 - s) * (1 - s), h10 = s * (1 - s) * (1 - s);
    const double h01 = s * s * (3 - 2 * s), h11 = s * s * (s - 1);
    Uv r;
    for (int k = 0; k < 2; ++k)
        r[k] = h00 * a.uv[k] + h10 * h * a.duv[k] + h01 * b.uv[k] + h11 * h * b.duvIn[k];
    return r;
}

class Builder {
public:
    Builder(const Surface& zSurface, const NW_CURVE* pzCurve, const ZB_TOL& zTol, int iBoundary)
        : m_zS(zSurface), m_pzC(pzCurve), m_zTol(zTol), m_iBoundary(iBoundary)
    {
    }

    double Gap() const { return m_dGap; }

    int Run(NW_CURVE** ppz2D, int* piPole, int* piSeam)
    {
        const int32_t k = m_pzC->mord, n = m_pzC->ncpnt;
        const double t0 = m_pzC->knot[k - 1], t1 = m_pzC->knot[n];
        if (!(t1 > t0))
            return Fail(UV_MKPCRV_RC_DATA, "empty curve range");
        // A few samples per knot span to start with.
        std::vector<double> vdT;
        for (int32_t i = k - 1; i < n; ++i) {
            const double a = m_pzC->knot[i], b = m_pzC->knot[i + 1];
            if (!(b > a))
                continue;
            const int m = std::max(4, 2 * k);
            for (int j = 0; j < m; ++j)
                vdT.push_back(a + (b - a) * j / m);
        }
        vdT.push_back(t1);
        for (size_t i = 0; i < vdT.size(); ++i) {
            Sample z;
            if (const int iRc = MakeSample(vdT[i], i == 0 ? nullptr : &m_vSample.back(), &z))
                return iRc;
            m_vSample.push_back(z);
        }
        FillPoles();
        if (const int iRc = TurnAtPoles())
            return iRc;
        Tangents();
        // Refine where the image leaves the curve.
        // The gap handed out is that of the final segments (with the
        // samples' own distances), not of the coarser passes before.
        for (;;) {
            std::vector<size_t> viBad;
            double dPass = 0.0;
            for (size_t i = 0; i + 1 < m_vSample.size(); ++i) {
                double d = 0.0;
                if (const int iRc = SegmentGap(i, &d))
                    return iRc;
                dPass = std::max(dPass, d);
                if (d > m_zTol.fittol)
                    viBad.push_back(i);
            }
            if (viBad.empty()) {
                m_dGap = std::max(m_dGap, dPass);
                break;
            }
            if (m_vSample.size() + viBad.size() > MAX_SAMPLES) {
                m_dGap = std::max(m_dGap, dPass);
                return Fail(UV_MKPCRV_RC_ACCURACY, "no parameter curve within the tolerance");
            }
            for (auto it = viBad.rbegin(); it != viBad.rend(); ++it) {
                const Sample& a = m_vSample[*it];
                const Sample& b = m_vSample[*it + 1];
                Sample z;
                z.uv = Hermite(a, b, 0.5 * (a.t + b.t));
                if (const int iRc = MakeSample(0.5 * (a.t + b.t), &a, &z, &z.uv))
                    return iRc;
                m_vSample.insert(m_vSample.begin() + static_cast<std::ptrdiff_t>(*it + 1), z);
            }
            FillPoles();
            if (const int iRc = TurnAtPoles())
                return iRc;
            Tangents();
        }
        if (piPole != nullptr)
            *piPole = m_bPole ? 1 : 0;
        if (piSeam != nullptr)
            *piSeam = SeamCode();
        return Build(ppz2D);
    }

private:
    // The point at t inverted onto the surface, continuing from the
    // previous sample (or from a guess) and falling back on a search.
    int MakeSample(double t, const Sample* pzPrev, Sample* pz, const Uv* pzGuess = nullptr)
    {
        double adP[3] = {0, 0, 0}, adD[3] = {0, 0, 0};
        if (nwGtPtVc(&m_zTol, 1, t, m_pzC, adP, adD, nullptr) != 0)
            return Fail(UV_MKPCRV_RC_DATA, "nwGtPtVc");
        pz->t = t;
        pz->c = {adP[0], adP[1], adP[2]};
        pz->dc = {adD[0], adD[1], adD[2]};
        Uv uv = {0, 0};
        double d = HUGE_VAL;
        bool bFound = false;
        if (pzPrev != nullptr || pzGuess != nullptr) {
            uv = pzGuess != nullptr ? *pzGuess : pzPrev->uv;
            bFound = m_zS.Newton(pz->c, &uv, &d);
        }
        if (!bFound || d > m_zTol.fittol) {
            Uv uvSearch;
            double dSearch = HUGE_VAL;
            if (!m_zS.Search(pz->c, &uvSearch, &dSearch))
                return Fail(UV_MKPCRV_RC_DATA, "nfGtPtVc");
            if (!bFound || dSearch < d) {
                uv = uvSearch;
                d = dSearch;
            }
        }
        if (d > m_zTol.fittol) {
            m_dGap = std::max(m_dGap, d);
            return Fail(UV_MKPCRV_RC_OFF, "curve off the surface");
        }
        m_dGap = std::max(m_dGap, d);
        // Closed directions: the period nearest the previous point.
        if (pzPrev != nullptr) {
            for (int k = 0; k < 2; ++k)
                if (m_zS.Closed(k) && m_zS.Period(k) > 0.0)
                    uv[k] += m_zS.Period(k) * std::round((pzPrev->uv[k] - uv[k]) / m_zS.Period(k));
        }
        pz->uv = uv;
        pz->bPoleU = m_zS.Collapsed(uv, 0);
        pz->bPoleV = m_zS.Collapsed(uv, 1);
        m_bPole = m_bPole || pz->bPoleU || pz->bPoleV;
        Force(pz);
        return 0;
    }

    void Force(Sample* pz) const
    {
        switch (m_iBoundary) {
        case 1:
            pz->uv[0] = m_zS.Lo(0);
            break;
        case 2:
            pz->uv[0] = m_zS.Hi(0);
            break;
        case 3:
            pz->uv[1] = m_zS.Lo(1);
            break;
        case 4:
            pz->uv[1] = m_zS.Hi(1);
            break;
        default:
            break;
        }
    }

    // At a pole the collapsed parameter is the one the curve comes from
    // (or goes to, at its start).
    void FillPoles()
    {
        for (int k = 0; k < 2; ++k) {
            auto pole = [k](const Sample& z) { return k == 0 ? z.bPoleU : z.bPoleV; };
            const size_t n = m_vSample.size();
            for (size_t i = 0; i < n; ++i) {
                if (!pole(m_vSample[i]) || m_vSample[i].bCorner)
                    continue;
                // Nearest fixed sample, the earlier one preferred.
                size_t iFrom = n;
                for (size_t j = 1; j < n && iFrom == n; ++j) {
                    if (i >= j && !pole(m_vSample[i - j]))
                        iFrom = i - j;
                    else if (i + j < n && !pole(m_vSample[i + j]))
                        iFrom = i + j;
                }
                if (iFrom < n)
                    m_vSample[i].uv[k] = m_vSample[iFrom].uv[k];
            }
        }
        for (Sample& z : m_vSample)
            Force(&z);
    }

    // Tangents from the surface, finite differences where it gives none.
    // A corner's tangents are one-sided: towards its neighbour off the
    // pole, and along the straight run to the other corner.
    void Tangents()
    {
        const size_t n = m_vSample.size();
        for (Sample& z : m_vSample)
            z.bTangent = !z.bPoleU && !z.bPoleV && m_zS.Tangent(z.uv, z.dc, &z.duv);
        auto slope = [](const Sample& a, const Sample& b, Uv* pd) {
            const double h = b.t - a.t;
            for (int k = 0; k < 2; ++k)
                (*pd)[k] = h > 0.0 ? (b.uv[k] - a.uv[k]) / h : 0.0;
        };
        for (size_t i = 0; i < n; ++i) {
            Sample& z = m_vSample[i];
            const Sample& a = m_vSample[i == 0 ? 0 : i - 1];
            const Sample& b = m_vSample[i + 1 < n ? i + 1 : n - 1];
            if (z.bCorner) {
                slope(a, z, &z.duvIn);
                slope(z, b, &z.duv);
            } else {
                if (!z.bTangent)
                    slope(a, b, &z.duv);
                z.duvIn = z.duv;
            }
            for (Uv* pd : {&z.duv, &z.duvIn}) {
                if (m_iBoundary == 1 || m_iBoundary == 2)
                    (*pd)[0] = 0.0;
                if (m_iBoundary == 3 || m_iBoundary == 4)
                    (*pd)[1] = 0.0;
            }
        }
    }

    // A sample inside the curve that lies on a pole, between neighbours
    // off it whose free parameters differ (the curve passes the pole and
    // leaves it in another direction), becomes two corners a little before
    // and after it: the first keeps the free parameter the curve came with,
    // the second takes the one it leaves with, and the curve runs straight
    // along the collapsed side between them. Their span is short enough
    // that the curve moves less than a quarter of the tolerance over it,
    // where the image stays at the pole.
    int TurnAtPoles()
    {
        for (size_t i = 1; i + 1 < m_vSample.size(); ++i) {
            const Sample z = m_vSample[i];
            if (z.bCorner || (z.bPoleU == z.bPoleV))
                continue;
            const int k = z.bPoleU ? 0 : 1;
            const Sample& a = m_vSample[i - 1];
            const Sample& b = m_vSample[i + 1];
            auto pole = [k](const Sample& y) { return k == 0 ? y.bPoleU : y.bPoleV; };
            if (pole(a) || pole(b))
                continue;
            const double dTurn = b.uv[k] - a.uv[k];
            const double dScale = m_zS.Period(k) > 0.0 ? m_zS.Period(k) : m_zS.Hi(k) - m_zS.Lo(k);
            if (!(std::fabs(dTurn) > 1e-9 * dScale))
                continue;
            const double dSpeed = std::sqrt(Dot(z.dc, z.dc));
            double e = 0.25 * std::min(z.t - a.t, b.t - z.t);
            if (dSpeed > 0.0)
                e = std::min(e, 0.25 * m_zTol.fittol / dSpeed);
            if (!(e > 0.0))
                continue;
            Sample zIn, zOut;
            for (Sample* pz : {&zIn, &zOut}) {
                const double t = pz == &zIn ? z.t - e : z.t + e;
                double adP[3] = {0, 0, 0}, adD[3] = {0, 0, 0};
                if (nwGtPtVc(&m_zTol, 1, t, m_pzC, adP, adD, nullptr) != 0)
                    return Fail(UV_MKPCRV_RC_DATA, "nwGtPtVc");
                *pz = z;
                pz->t = t;
                pz->c = {adP[0], adP[1], adP[2]};
                pz->dc = {adD[0], adD[1], adD[2]};
                pz->uv[k] = pz == &zIn ? a.uv[k] : b.uv[k];
                pz->bCorner = true;
            }
            m_vSample[i] = zIn;
            m_vSample.insert(m_vSample.begin() + static_cast<std::ptrdiff_t>(i + 1), zOut);
            ++i;
        }
        return 0;
    }

    // The largest distance inside one segment between the image and the curve.
    int SegmentGap(size_t i, double* pd)
    {
        const Sample& a = m_vSample[i];
        const Sample& b = m_vSample[i + 1];
        *pd = 0.0;
        for (double f : {0.25, 0.5, 0.75}) {
            const double t = a.t + f * (b.t - a.t);
            double adP[3] = {0, 0, 0};
            if (nwGtPtVc(&m_zTol, 0, t, m_pzC, adP, nullptr, nullptr) != 0)
                return Fail(UV_MKPCRV_RC_DATA, "nwGtPtVc");
            const Uv uv = Hermite(a, b, t);
            V3 s;
            if (!m_zS.Eval(uv[0], uv[1], &s, nullptr, nullptr))
                return Fail(UV_MKPCRV_RC_DATA, "nfGtPtVc");
            *pd = std::max(*pd, Dist(s, {adP[0], adP[1], adP[2]}));
        }
        return 0;
    }

    int SeamCode() const
    {
        for (int k = 0; k < 2; ++k) {
            if (!m_zS.Closed(k) || !(m_zS.Period(k) > 0.0))
                continue;
            const double p = m_zS.Period(k);
            bool bOn = true;
            for (const Sample& z : m_vSample) {
                const double r = std::remainder(z.uv[k] - m_zS.Lo(k), p);
                if (std::fabs(r) > 1e-9 * p) {
                    bOn = false;
                    break;
                }
            }
            if (bOn)
                return k == 0 ? UV_SEAM_U : UV_SEAM_V;
        }
        return UV_SEAM_NONE;
    }

    // A straight line over the whole range when it follows the curve as
    // well; else the cubic segments.
    int Build(NW_CURVE** ppz2D)
    {
        const Sample& a = m_vSample.front();
        const Sample& b = m_vSample.back();
        bool bLine = true;
        for (size_t i = 0; i < m_vSample.size() && bLine; ++i) {
            const Sample& z = m_vSample[i];
            const double s = (z.t - a.t) / (b.t - a.t);
            const Uv uv = {a.uv[0] + s * (b.uv[0] - a.uv[0]), a.uv[1] + s * (b.uv[1] - a.uv[1])};
            V3 p;
            if (!m_zS.Eval(uv[0], uv[1], &p, nullptr, nullptr))
                return Fail(UV_MKPCRV_RC_DATA, "nfGtPtVc");
            bLine = Dist(p, z.c) <= 0.5 * m_zTol.fittol;
            if (bLine && i + 1 < m_vSample.size()) {
                // Between the samples too.
                const double tm = 0.5 * (z.t + m_vSample[i + 1].t);
                double adP[3] = {0, 0, 0};
                if (nwGtPtVc(&m_zTol, 0, tm, m_pzC, adP, nullptr, nullptr) != 0)
                    return Fail(UV_MKPCRV_RC_DATA, "nwGtPtVc");
                const double sm = (tm - a.t) / (b.t - a.t);
                if (!m_zS.Eval(a.uv[0] + sm * (b.uv[0] - a.uv[0]), a.uv[1] + sm * (b.uv[1] - a.uv[1]), &p, nullptr,
                               nullptr))
                    return Fail(UV_MKPCRV_RC_DATA, "nfGtPtVc");
                bLine = Dist(p, {adP[0], adP[1], adP[2]}) <= 0.5 * m_zTol.fittol;
            }
        }
        std::vector<double> vdCpnt, vdKnot;
        auto push = [&vdCpnt](const Uv& uv) {
            vdCpnt.insert(vdCpnt.end(), {uv[0], uv[1], 0.0, 1.0});
        };
        int32_t iOrder = 0;
        if (bLine) {
            iOrder = 2;
            push(a.uv);
            push(b.uv);
            vdKnot = {a.t, a.t, b.t, b.t};
        } else {
            iOrder = 4;
            vdKnot.assign(4, a.t);
            push(a.uv);
            for (size_t i = 0; i + 1 < m_vSample.size(); ++i) {
                const Sample& p = m_vSample[i];
                const Sample& q = m_vSample[i + 1];
                const double h = (q.t - p.t) / 3.0;
                push({p.uv[0] + h * p.duv[0], p.uv[1] + h * p.duv[1]});
                push({q.uv[0] - h * q.duvIn[0], q.uv[1] - h * q.duvIn[1]});
                push(q.uv);
                if (i + 2 < m_vSample.size())
                    vdKnot.insert(vdKnot.end(), 3, q.t);
            }
            vdKnot.insert(vdKnot.end(), 4, b.t);
        }
        const int32_t nPoint = static_cast<int32_t>(vdCpnt.size() / 4);
        if (nwStNURB2(iOrder, nPoint, vdCpnt.data(), vdKnot.data(), 2, 0, ppz2D) != 0)
            return Fail(UV_MKPCRV_RC_BUILD, "nwStNURB2");
        return 0;
    }

    const Surface& m_zS;
    const NW_CURVE* m_pzC;
    ZB_TOL m_zTol;
    int m_iBoundary;
    std::vector<Sample> m_vSample;
    double m_dGap = 0.0;
    bool m_bPole = false;
};

} // namespace

extern "C" int uvMkPCrvByInversion(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iBoundary,
                                   NW_CURVE** ppz2D, double* pdGap, int* piPole, int* piSeam)
{
    if (pzSurface == nullptr || pzCurve == nullptr || ppz2D == nullptr || *ppz2D != nullptr || iBoundary < 0 ||
        iBoundary > 4)
        return Fail(UV_MKPCRV_RC_INPUT, "bad input arguments");
    if (pzCurve->mord < 2 || pzCurve->ncpnt < pzCurve->mord || pzCurve->knot == nullptr || pzCurve->cpnt == nullptr)
        return Fail(UV_MKPCRV_RC_DATA, "broken curve record");
    double adPair[2] = {1e-7, 1e-14};
    double dFit = 1e-5;
    nfGetTol(adPair, &dFit);
    const ZB_TOL zTol = {adPair[0], adPair[1], dFit > 0.0 ? dFit : adPair[0]};
    Surface zSurface(pzSurface, zTol);
    if (zSurface.Init() != 0)
        return Fail(UV_MKPCRV_RC_DATA, "uvGetSurfaceShape");
    Builder zBuilder(zSurface, pzCurve, zTol, iBoundary);
    const int iRc = zBuilder.Run(ppz2D, piPole, piSeam);
    if (pdGap != nullptr)
        *pdGap = zBuilder.Gap();
    return iRc;
}
