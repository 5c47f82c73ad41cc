// Evaluation core of a curve's polynomial form, shared by nwGtPtVP2 and the
// fast path of the curve point functions (private: no public header
// includes this). Nothing here logs; the callers decide what a refusal means.
#ifndef NW_POLY_EVAL_H
#define NW_POLY_EVAL_H

#include "nurbs/nw/nw_internal.h"
#include "nurbs/zb/zb_types.h"

#include <cmath>
#include <cstdint>

namespace nw {

// The segment whose tbgn is the last one not above t, t lying in the form's
// range. Segments run in increasing parameter order, so that segment is the
// one with tbgn <= t < the next tbgn, and bisection finds the same one as
// this check of the previous evaluation's segment and its successor:
// evaluations come in runs of nearby parameters. The hint is only a guess, shared by every thread
// that reads the form, so it is read and written as a relaxed atomic and
// checked before use.
__attribute__((always_inline)) inline int32_t FindPolySegment(const NW_POLYCURVE* pzPol, double t)
{
    const int32_t nSeg = pzPol->nseg;
    const NW_POLYSEGMENT* aSeg = pzPol->seg;
    const int32_t iHint = __atomic_load_n(&pzPol->hint, __ATOMIC_RELAXED);
    if (iHint >= 0 && iHint < nSeg && aSeg[iHint].tbgn <= t) {
        if (iHint + 1 == nSeg || t < aSeg[iHint + 1].tbgn)
            return iHint;
        if (iHint + 2 == nSeg || t < aSeg[iHint + 2].tbgn) {
            __atomic_store_n(&pzPol->hint, iHint + 1, __ATOMIC_RELAXED);
            return iHint + 1;
        }
    }
    int32_t lo = 0;
    int32_t hi = nSeg - 1;
    int32_t probe = nSeg / 2;
    while (lo < hi) {
        if (aSeg[probe].tbgn <= t)
            lo = probe;
        else
            hi = probe - 1;
        const int32_t next = (lo + hi + 1) / 2;
        if (next == lo)
            break;
        probe = next;
    }
    if (lo != iHint)
        __atomic_store_n(&pzPol->hint, lo, __ATOMIC_RELAXED);
    return lo;
}

// The coordinates a segment evaluation carries: (x, y) in two lanes, then
// (z, w) in two lanes when the form is rational (NC = 4), or z alone when it
// is not (NC = 3: the weight is 1 and never needed).
template <int NC>
struct PolyCoords;

template <>
struct PolyCoords<4> {
    Lanes2 xy, zw;
    static PolyCoords Load(const double* c) { return {LoadLanes(c), LoadLanes(c + 2)}; }
    PolyCoords Scaled(double f) const { return {Splat(f) * xy, Splat(f) * zw}; }
    PolyCoords Horner(double s, const PolyCoords& c) const { return {xy * Splat(s) + c.xy, zw * Splat(s) + c.zw}; }
    double W() const { return zw[1]; }
};

template <>
struct PolyCoords<3> {
    Lanes2 xy;
    double z;
    static PolyCoords Load(const double* c) { return {LoadLanes(c), c[2]}; }
    PolyCoords Scaled(double f) const { return {Splat(f) * xy, f * z}; }
    PolyCoords Horner(double s, const PolyCoords& c) const { return {xy * Splat(s) + c.xy, z * s + c.z}; }
};

// Horner's rule on a segment's coefficients (quadruples, lowest power
// first) in the normalised parameter s: A = sum c_j s^j, and the first and
// second derivatives in s, each from its own coefficients (j + 1) c_(j+1)
// and (j + 1)(j + 2) c_(j+2), as the scalar loops over each coordinate have
// always computed them. DEG is the degree when known at compile time (the
// cubic is by far the most common, and its loops unroll), else -1 and deg
// holds it.
template <int NC, int DEG>
__attribute__((always_inline)) inline PolyCoords<NC> HornerValue(const double* c, int32_t deg, double s)
{
    const int32_t d = DEG >= 0 ? DEG : deg;
    PolyCoords<NC> A = PolyCoords<NC>::Load(c + d * 4);
#pragma GCC unroll 4
    for (int32_t j = d - 1; j >= 0; --j)
        A = A.Horner(s, PolyCoords<NC>::Load(c + j * 4));
    return A;
}

template <int NC, int DEG>
__attribute__((always_inline)) inline PolyCoords<NC> HornerFirst(const double* c, int32_t deg, double s)
{
    const int32_t d = DEG >= 0 ? DEG : deg;
    PolyCoords<NC> A = PolyCoords<NC>::Load(c + d * 4).Scaled(d);
#pragma GCC unroll 4
    for (int32_t j = d - 2; j >= 0; --j)
        A = A.Horner(s, PolyCoords<NC>::Load(c + (j + 1) * 4).Scaled(j + 1));
    return A;
}

template <int NC, int DEG>
__attribute__((always_inline)) inline PolyCoords<NC> HornerSecond(const double* c, int32_t deg, double s)
{
    const int32_t d = DEG >= 0 ? DEG : deg;
    PolyCoords<NC> A = PolyCoords<NC>::Load(c + d * 4).Scaled(static_cast<double>(d - 1) * d);
#pragma GCC unroll 4
    for (int32_t j = d - 3; j >= 0; --j)
        A = A.Horner(s, PolyCoords<NC>::Load(c + (j + 2) * 4).Scaled(static_cast<double>(j + 1) * (j + 2)));
    return A;
}

inline void Store3(double* ad, const PolyCoords<3>& a)
{
    ad[0] = a.xy[0];
    ad[1] = a.xy[1];
    ad[2] = a.z;
}

// Cartesian results of one segment; b = 1 / (tend - tbgn). A derivative
// asked for beyond the degree is zero.
template <int DEG>
__attribute__((always_inline)) inline void PolySegmentPlain(const double* c, int32_t deg, double s, double b,
                                                            double* adPnt, double* adD1, double* adD2)
{
    Store3(adPnt, HornerValue<3, DEG>(c, deg, s));
    if (adD1 != nullptr) {
        const PolyCoords<3> A1 = deg >= 1 ? HornerFirst<3, DEG>(c, deg, s) : PolyCoords<3>{Lanes2{0.0, 0.0}, 0.0};
        Store3(adD1, A1.Scaled(b));
    }
    if (adD2 != nullptr) {
        const PolyCoords<3> A2 = deg >= 2 ? HornerSecond<3, DEG>(c, deg, s) : PolyCoords<3>{Lanes2{0.0, 0.0}, 0.0};
        Store3(adD2, A2.Scaled(b * b));
    }
}

// The rational quotient: P = A / w, first b (A' - P w') / w, second
// b^2 (A'' - P w'' - 2 w' (A' - P w') / w) / w. The weight is not tested: a
// zero weight gives non-finite numbers, as the de Boor path's caller would
// see from a degenerate record.
template <int DEG>
__attribute__((always_inline)) inline void PolySegmentRational(const double* c, int32_t deg, double s, double b,
                                                               double* adPnt, double* adD1, double* adD2)
{
    const PolyCoords<4> A = HornerValue<4, DEG>(c, deg, s);
    const double w = A.W();
    const Lanes2 Wv = Splat(w);
    const Lanes2 Pxy = A.xy / Wv;
    const double Pz = A.zw[0] / w;
    if (adD1 == nullptr && adD2 == nullptr) {
        adPnt[0] = Pxy[0];
        adPnt[1] = Pxy[1];
        adPnt[2] = Pz;
        return;
    }
    const PolyCoords<4> zero{Lanes2{0.0, 0.0}, Lanes2{0.0, 0.0}};
    const PolyCoords<4> A1 = adD1 != nullptr && deg >= 1 ? HornerFirst<4, DEG>(c, deg, s) : zero;
    const PolyCoords<4> A2 = adD2 != nullptr && deg >= 2 ? HornerSecond<4, DEG>(c, deg, s) : zero;
    const double w1 = A1.W();
    const double w2 = A2.W();
    const Lanes2 Qxy = A1.xy - Pxy * Splat(w1);
    const double Qz = A1.zw[0] - Pz * w1;
    const double bb = b * b;
    const Lanes2 D2xy = Splat(bb) * (A2.xy - Pxy * Splat(w2) - Splat(2.0 * w1) * Qxy / Wv) / Wv;
    const double D2z = bb * (A2.zw[0] - Pz * w2 - 2.0 * w1 * Qz / w) / w;
    // Outputs in the order point, first, second, as the callers' copies
    // have always been made.
    adPnt[0] = Pxy[0];
    adPnt[1] = Pxy[1];
    adPnt[2] = Pz;
    if (adD1 != nullptr) {
        const Lanes2 D1xy = Splat(b) * Qxy / Wv;
        adD1[0] = D1xy[0];
        adD1[1] = D1xy[1];
        adD1[2] = b * Qz / w;
    }
    if (adD2 != nullptr) {
        adD2[0] = D2xy[0];
        adD2[1] = D2xy[1];
        adD2[2] = D2z;
    }
}

// One segment by Horner's rule on the homogeneous coordinates. Returns 1 for
// a segment shorter than undflw. Derivatives are taken in s and scaled by
// b = 1 / (tend - tbgn); each is computed for a non-null output, and only
// when a point output is given.
__attribute__((always_inline)) inline int PolySegment(const ZB_TOL* pzTol, const NW_POLYSEGMENT* pzSeg, int32_t deg,
                                                      int32_t ratflg, double t, double* adPnt, double* adD1,
                                                      double* adD2)
{
    const double dLen = pzSeg->tend - pzSeg->tbgn;
    if (std::fabs(dLen) < pzTol->undflw)
        return 1;
    if (adPnt == nullptr)
        return 0;
    const double b = 1.0 / dLen;
    const double s = (t - pzSeg->tbgn) * b;
    const double* c = pzSeg->coef;
    if (ratflg == 0) {
        if (deg == 3)
            PolySegmentPlain<3>(c, deg, s, b, adPnt, adD1, adD2);
        else
            PolySegmentPlain<-1>(c, deg, s, b, adPnt, adD1, adD2);
    } else {
        if (deg == 3)
            PolySegmentRational<3>(c, deg, s, b, adPnt, adD1, adD2);
        else
            PolySegmentRational<-1>(c, deg, s, b, adPnt, adD1, adD2);
    }
    return 0;
}

// Whether nwGtPtVP2 takes t on this form: the checks it makes before its
// segment search, without logging.
__attribute__((always_inline)) inline bool PolyFormTakes(const NW_POLYCURVE* pzPol, double t)
{
    return pzPol != nullptr && static_cast<uint32_t>(pzPol->deg) <= 24 && pzPol->nseg >= 1 && pzPol->seg != nullptr &&
           t >= pzPol->seg[0].tbgn && t <= pzPol->seg[pzPol->nseg - 1].tend;
}

} // namespace nw

#endif
