// The records of the surface-fitting library and its small vector helpers.
// Routines return 0 or a small code per failure site; whether a surface was
// produced travels in a separate found flag. Work arrays come from
// srfitAlloc, which throws on exhaustion so that the entry reports 99.
#ifndef SRFIT_RECORDS_H
#define SRFIT_RECORDS_H

#include "nurbs/zb/zb_types.h"

#include <cstddef>
#include <cstdint>

// Values below this magnitude count as zero throughout the library.
constexpr double SRFIT_ZERO = 1e-100;
// Start values of minimum and maximum searches.
constexpr double SRFIT_HUGE = 1e100;

// Origin and three unit axes (x, y, z, one row each); right-handed.
struct LocalFrame {
    double origin[3] = {0.0, 0.0, 0.0};
    double axes[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
};

// The working tensor-product B-spline surface. Control point (i, j) and its
// weight are at index i + j * ctrlCountU; control points are Cartesian.
struct FitSurfaceData {
    int32_t degreeU = 0;
    int32_t degreeV = 0;
    int32_t ctrlCountU = 0;
    int32_t ctrlCountV = 0;
    int32_t spanCountU = 0;
    int32_t spanCountV = 0;
    int32_t knotCountU = 0;
    int32_t knotCountV = 0;
    double* breakpointsU = nullptr; // spanCountU + 1
    double* breakpointsV = nullptr; // spanCountV + 1
    double* knotsU = nullptr;       // knotCountU
    double* knotsV = nullptr;       // knotCountV
    int32_t* multiplicityU = nullptr; // spanCountU + 1
    int32_t* multiplicityV = nullptr; // spanCountV + 1
    double* ctrl = nullptr;           // 3 * ctrlCountU * ctrlCountV
    int32_t weightCountU = 0;         // 0 for a polynomial surface
    int32_t weightCountV = 0;
    double* weights = nullptr; // weightCountU * weightCountV, when positive
};

struct FlexFitParams {
    double gapTolerance = 0.1;
    double spanScale = 1.0;
    double smoothing = 1.0;
    double minSpanLength = 3.0;
    int32_t useTolerance = 0;
    double tolerance = 1.0;
    int32_t mode = 0;
    double extensionAngle = 60.0; // degrees
};

struct FlexFitReport {
    uint8_t found = 0;
    double smoothingWeightU = 0.0;
    double smoothingWeightV = 0.0;
    int32_t polynomialKind = 0;
    double polynomialCoefficients[15] = {};
};

// z = f(x, y) in a local frame; kind 1..4 is the degree.
struct HeightPolynomial {
    int32_t kind = 0;
    double coefficients[15] = {};
};

// Process-heap block; throws std::bad_alloc when a non-empty block cannot be
// had, so callers never see null for a positive size.
void* srfitAlloc(size_t nBytes);
int srfitFree(void* p);

// nCount elements of T, counted in 64 bits; throws std::bad_alloc on a
// negative count, an overflowing size or exhaustion. Null for 0.
void srfitCheckArraySize(int64_t nCount, size_t nSize);
template <class T>
T* srfitAllocArray(int64_t nCount)
{
    srfitCheckArraySize(nCount, sizeof(T));
    return static_cast<T*>(srfitAlloc(static_cast<size_t>(nCount) * sizeof(T)));
}

// Owner of a work array from srfitAllocArray, released on every way out.
template <class T>
class SrfitWork {
public:
    explicit SrfitWork(int64_t nCount) : m_p(srfitAllocArray<T>(nCount)) {}
    SrfitWork(const SrfitWork&) = delete;
    SrfitWork& operator=(const SrfitWork&) = delete;
    ~SrfitWork() { srfitFree(m_p); }
    T* Get() const { return m_p; }
    T& operator[](int64_t i) const { return m_p[i]; }

private:
    T* m_p;
};

double srfitDot(const double a[3], const double b[3]);
void srfitCross(const double a[3], const double b[3], double out[3]);
// 1 (v set to zero) when the squared length is below 1e-100; else 0.
int srfitNormalizeVector(double v[3]);
void srfitGlobalToLocal(const double point[3], const double origin[3], const double axes[9], double out[3]);
void srfitLocalToGlobal(const double local[3], const double origin[3], const double axes[9], double out[3]);

int srfitClearSurfData(FitSurfaceData* pzData);
// Releases the arrays unless the degrees or first multiplicities show a
// record that was never filled; clears the record in both cases.
int srfitFreeSurfData(FitSurfaceData* pzData);
// 1 ctrlCountU <= 0, 2 ctrlCountV <= 0, 3 spanCountU <= 0, 4 spanCountV <= 0,
// 5 knotCountU <= 0, 6 knotCountV <= 0, 7 weightCountU < 0, 8 weightCountV < 0
// (the record stays cleared); else 0 with zeroed arrays and weights of 1.0.
int srfitAllocSurfData(int32_t nCtrlU, int32_t nCtrlV, int32_t nWeightU, int32_t nWeightV, int32_t nSpanU,
                       int32_t nSpanV, int32_t nKnotU, int32_t nKnotV, FitSurfaceData* pzData);
// A deep copy into a target that holds no arrays; the allocation code.
int srfitCopySurfData(const FitSurfaceData* pzSource, FitSurfaceData* pzTarget);

// The kernel surface of the record (*ppzSurface must hold null): 1 nfStNURB
// failed, 2 the normalisation failed (the surface is still handed out), 3 the record is not a consistent
// clamped surface (degrees, counts or missing arrays).
int srfitMakeNurbsSurface(const FitSurfaceData* pzData, int bNormalize, NF_SURFACE** ppzSurface);

#endif
