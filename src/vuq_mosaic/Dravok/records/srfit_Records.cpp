/*
 * Owns the memory side of the surface record and supplies the small vector and frame helpers
 * around it. srfitAllocSurfData builds the arrays in a local record and hands them over once
 * complete; srfitCopySurfData builds on it for deep copies, and srfitFreeSurfData releases and
 * clears. A plain assignment of a record shares its arrays, so one holder must be responsible for
 * freeing them. srfitMakeNurbsSurface turns a filled record into a library surface by reordering
 * and weighting its control net.
 */
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_utility/KutAutoPtr.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

// A null result means that zero bytes were asked for, not that memory ran out: exhaustion throws.
void* srfitAlloc(size_t nBytes)
{
    if (nBytes == 0)
        return nullptr;
    void* p = std::malloc(nBytes);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

// Takes blocks from srfitAlloc, which come from malloc; null is accepted and does nothing.
int srfitFree(void* p)
{
    std::free(p);
    return 0;
}

void srfitCheckArraySize(int64_t nCount, size_t nSize)
{
    // No block beyond what any machine can hold is asked of the heap: a
    // size past 2^40 bytes comes from a runaway count.
    constexpr uint64_t MAX_BYTES = uint64_t(1) << 40;
    // Dividing the limit avoids the overflow that nCount * nSize could have. The zero test must
    // come before the division. For 8-byte elements the largest count is 2^37.
    if (nCount < 0 || nSize == 0 || static_cast<uint64_t>(nCount) > MAX_BYTES / nSize)
        throw std::bad_alloc();
}

double srfitDot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void srfitCross(const double a[3], const double b[3], double out[3])
{
    // All three components are computed before the first write, so out may be the same array as a
    // or b.
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

int srfitNormalizeVector(double v[3])
{
    const double d2 = srfitDot(v, v);
    // Too short a vector has no usable direction: it becomes exactly zero and the code 1 tells the
    // caller, instead of a division by almost nothing.
    if (d2 < SRFIT_ZERO) {
        v[0] = v[1] = v[2] = 0.0;
        return 1;
    }
    const double d = std::sqrt(d2);
    v[0] /= d;
    v[1] /= d;
    v[2] /= d;
    return 0;
}

// The axes are three rows of three. The dot products are true local coordinates only when the rows
// are orthonormal, and then srfitLocalToGlobal undoes this. Here too out may be the input point.
void srfitGlobalToLocal(const double point[3], const double origin[3], const double axes[9], double out[3])
{
    const double d[3] = {point[0] - origin[0], point[1] - origin[1], point[2] - origin[2]};
    const double l0 = srfitDot(d, axes), l1 = srfitDot(d, axes + 3), l2 = srfitDot(d, axes + 6);
    out[0] = l0;
    out[1] = l1;
    out[2] = l2;
}

void srfitLocalToGlobal(const double local[3], const double origin[3], const double axes[9], double out[3])
{
    double p[3];
    for (int k = 0; k < 3; ++k)
        p[k] = origin[k] + local[0] * axes[k] + local[1] * axes[3 + k] + local[2] * axes[6 + k];
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

// Drops the pointers without releasing them, so a record that owns arrays has to go through
// srfitFreeSurfData.
int srfitClearSurfData(FitSurfaceData* pzData)
{
    *pzData = FitSurfaceData();
    return 0;
}

namespace {

// A record whose degree or first multiplicity is out of range was never
// filled: its pointers may be garbage and must not be released.
bool st_LooksFilled(int32_t iDegree, const int32_t* piMult)
{
    if (iDegree < 0 || iDegree > 128)
        return false;
    // A clamped start has multiplicity degree + 1, for example 4 for a cubic, so anything above is
    // implausible. Zero, as left by a fresh allocation, passes.
    return piMult == nullptr || (piMult[0] >= 0 && piMult[0] <= iDegree + 1);
}

template <class T>
void st_Release(T*& p)
{
    if (p != nullptr)
        srfitFree(p);
    p = nullptr;
}

} // namespace

int srfitFreeSurfData(FitSurfaceData* pzData)
{
    // Both directions must look filled before any array is released. The record is cleared in
    // either case, so a second call finds no pointers left.
    if (st_LooksFilled(pzData->degreeU, pzData->multiplicityU) &&
        st_LooksFilled(pzData->degreeV, pzData->multiplicityV)) {
        st_Release(pzData->breakpointsU);
        st_Release(pzData->breakpointsV);
        st_Release(pzData->knotsU);
        st_Release(pzData->knotsV);
        st_Release(pzData->multiplicityU);
        st_Release(pzData->multiplicityV);
        st_Release(pzData->ctrl);
        st_Release(pzData->weights);
    }
    return srfitClearSurfData(pzData);
}

namespace {

// Fills with the given value, which is not always zero: weights start at 1.
template <class T>
T* st_Zeroed(int64_t nCount, T value)
{
    T* p = srfitAllocArray<T>(nCount);
    for (int64_t i = 0; i < nCount; ++i)
        p[i] = value;
    return p;
}

// Frees a record under construction unless it was handed over.
struct st_SurfDataGuard {
    // Null once the record has been handed over; the destructor then leaves the arrays alone.
    FitSurfaceData* p;
    ~st_SurfDataGuard()
    {
        if (p != nullptr)
            srfitFreeSurfData(p);
    }
};

} // namespace

// The target is cleared without a release, so arrays it still owns must be freed beforehand. The
// counts are checked before anything is allocated, and the code names the first bad one; the
// target then stays cleared. Degrees are not set here, that is left to the caller.
int srfitAllocSurfData(int32_t nCtrlU, int32_t nCtrlV, int32_t nWeightU, int32_t nWeightV, int32_t nSpanU,
                       int32_t nSpanV, int32_t nKnotU, int32_t nKnotV, FitSurfaceData* pzData)
{
    srfitClearSurfData(pzData);
    if (nCtrlU <= 0)
        return 1;
    if (nCtrlV <= 0)
        return 2;
    if (nSpanU <= 0)
        return 3;
    if (nSpanV <= 0)
        return 4;
    if (nKnotU <= 0)
        return 5;
    if (nKnotV <= 0)
        return 6;
    if (nWeightU < 0)
        return 7;
    if (nWeightV < 0)
        return 8;
    FitSurfaceData z;
    z.ctrlCountU = nCtrlU;
    z.ctrlCountV = nCtrlV;
    z.spanCountU = nSpanU;
    z.spanCountV = nSpanV;
    z.knotCountU = nKnotU;
    z.knotCountV = nKnotV;
    z.weightCountU = nWeightU;
    z.weightCountV = nWeightV;
    // On exhaustion the arrays had so far are released as the throw goes on.
    st_SurfDataGuard guard{&z};
    // One more breakpoint than spans: 2 spans have 3 ends. The 64-bit sum cannot overflow at the
    // largest span count.
    z.breakpointsU = st_Zeroed<double>(int64_t(nSpanU) + 1, 0.0);
    z.multiplicityU = st_Zeroed<int32_t>(int64_t(nSpanU) + 1, 0);
    z.breakpointsV = st_Zeroed<double>(int64_t(nSpanV) + 1, 0.0);
    z.multiplicityV = st_Zeroed<int32_t>(int64_t(nSpanV) + 1, 0);
    z.knotsU = st_Zeroed<double>(nKnotU, 0.0);
    z.knotsV = st_Zeroed<double>(nKnotV, 0.0);
    // Three coordinates per point, multiplied in 64 bits: a 30000 x 30000 net needs 2.7e9 doubles,
    // more than a 32-bit int holds.
    z.ctrl = st_Zeroed<double>(3 * int64_t(nCtrlU) * nCtrlV, 0.0);
    // The weights pointer stays null unless both weight counts are positive.
    const int64_t nWeight = int64_t(nWeightU) * nWeightV;
    if (nWeight > 0)
        z.weights = st_Zeroed<double>(nWeight, 1.0);
    // Disarmed only after the last allocation that can throw; from here on the arrays belong to
    // the caller's record.
    guard.p = nullptr;
    *pzData = z;
    return 0;
}

// Source and target must be different records, because the allocation clears the target before the
// source arrays are read. Arrays already in the target are not released. The code is that of the
// allocation.
int srfitCopySurfData(const FitSurfaceData* pzSource, FitSurfaceData* pzTarget)
{
    const FitSurfaceData& s = *pzSource;
    const int iRc = srfitAllocSurfData(s.ctrlCountU, s.ctrlCountV, s.weightCountU, s.weightCountV, s.spanCountU,
                                       s.spanCountV, s.knotCountU, s.knotCountV, pzTarget);
    if (iRc != 0)
        return iRc;
    FitSurfaceData& t = *pzTarget;
    auto copy = [](const auto* from, auto* to, int64_t n) {
        if (from != nullptr)
            for (int64_t i = 0; i < n; ++i)
                to[i] = from[i];
    };
    copy(s.breakpointsU, t.breakpointsU, int64_t(s.spanCountU) + 1);
    copy(s.breakpointsV, t.breakpointsV, int64_t(s.spanCountV) + 1);
    copy(s.multiplicityU, t.multiplicityU, int64_t(s.spanCountU) + 1);
    copy(s.multiplicityV, t.multiplicityV, int64_t(s.spanCountV) + 1);
    copy(s.knotsU, t.knotsU, s.knotCountU);
    copy(s.knotsV, t.knotsV, s.knotCountV);
    copy(s.ctrl, t.ctrl, 3 * int64_t(s.ctrlCountU) * s.ctrlCountV);
    if (t.weights != nullptr)
        copy(s.weights, t.weights, int64_t(s.weightCountU) * s.weightCountV);
    // The allocation takes no degrees, so they have to be carried over separately.
    t.degreeU = s.degreeU;
    t.degreeV = s.degreeV;
    return 0;
}

// Code 3 means the record's counts, degrees or arrays do not fit together, 1 that construction
// failed, 2 that normalising failed. With 2 the surface was already built and is not released
// here.
int srfitMakeNurbsSurface(const FitSurfaceData* pzData, int bNormalize, NF_SURFACE** ppzSurface)
{
    const FitSurfaceData& s = *pzData;
    const int32_t nu = s.ctrlCountU, nv = s.ctrlCountV;
    // Each direction needs more control points than its degree and control count + degree + 1
    // knots, for example 5 + 3 + 1 = 9.
    if (s.degreeU < 1 || s.degreeV < 1 || nu <= s.degreeU || nv <= s.degreeV ||
        s.knotCountU != nu + s.degreeU + 1 || s.knotCountV != nv + s.degreeV + 1 || s.ctrl == nullptr ||
        s.knotsU == nullptr || s.knotsV == nullptr)
        return 3;
    // Weights count only when both counts match the net.
    const bool bRational = s.weightCountU >= 1 && s.weightCountV >= 1 && s.weights != nullptr &&
                           s.weightCountU == nu && s.weightCountV == nv;
    KutAutoPtr<double> net(size_t(4) * size_t(nu) * size_t(nv));
    for (int64_t i = 0; i < nu; ++i)
        for (int64_t j = 0; j < nv; ++j) {
            // The record runs fastest in u, the library net fastest in v. With nu = 5 and nv = 4,
            // the point i = 2, j = 1 is read from record entry 7 and written to net entry 9, which
            // starts at double 36.
            const int64_t iRec = i + j * nu;
            const double w = bRational ? s.weights[iRec] : 1.0;
            double* q = &net[size_t(4 * (i * nv + j))];
            // The net is homogeneous: coordinates are stored multiplied by their weight, with the
            // weight as fourth value.
            q[0] = w * s.ctrl[3 * iRec];
            q[1] = w * s.ctrl[3 * iRec + 1];
            q[2] = w * s.ctrl[3 * iRec + 2];
            q[3] = w;
        }
    // The constructor is given orders, which are the degrees plus one.
    if (nfStNURB(s.degreeU + 1, s.degreeV + 1, nu, nv, net.Get(), s.knotsU, s.knotsV, ppzSurface) != 0)
        return 1;
    if (bNormalize && ax_NormalizeSurface(*ppzSurface) != 0)
        return 2;
    return 0;
}
