/*
 * Refines the pass parameters and knots of one surface direction until a cubic through the
 * cross-boundary vectors follows the surface along the two boundaries running that way. For each
 * boundary it approximates the boundary and a neighbouring iso-curve, builds vectors from their
 * control points, interpolates these and adds one parameter where the check fails, then starts
 * again with the larger set. The two boundaries share that set, so a change made for one can call
 * for another look at the other. The caller's arrays are replaced only after a boundary has passed
 * its checks; a failure along a boundary is cleared and leaves them as they were.
 */
#include "gr_geometry/extension_vertex/gr_mkCheckVectorInterpolation.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcCalcPolynomial1Seg.h"
#include "gr_geometry/extension_vertex/gr_mcCkApx0.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "gr_geometry/extension_vertex/gr_mkApIs38.h"
#include "gr_geometry/extension_vertex/gr_mkInsertParm.h"
#include "gr_geometry/extension_vertex/gr_mkSetAddParm.h"
#include "gr_geometry/extension_vertex/gr_mkSetWrkKnot.h"
#include "gr_geometry/extension_vertex/gr_mkapdis0.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_ReSetKnot.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

namespace {

const char* const NAME = "mkCheckVectorInterpolation";

double st_Len(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

double st_Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return st_Len(d);
}

// a / |a|, or zero when shorter than dUnd.
void st_Unit(double dUnd, const double* a, double* adOut)
{
    const double d = st_Len(a);
    for (int k = 0; k < 3; ++k)
        adOut[k] = d < dUnd ? 0.0 : a[k] / d;
}

// Describes a boundary: 1 and 2 hold u at its start and end while v runs, 3 and 4 hold v at its
// start and end while u runs.
struct BndInfo {
    int iRun = 0;      // index of the running coordinate (0 u, 1 v)
    int iFix = 0;      // index of the fixed one
    int iRequest = 0;  // nfSfVect request of the cross derivative
    int iStart = 0;    // 1 for the start boundaries 1 and 3
    double dValue = 0; // the fixed parameter
};

int st_GetSrfBndInfo(const NF_SURFACE* pzSurface, int iBnd, BndInfo* pz)
{
    const char* const acName = "st_GetSrfBndInfo";
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(acName, 2, "illegal value for fBnd");
    double adR[4] = {0, 0, 0, 0}; // u0, u1, v0, v1
    if (gr_GetSurfParamRange(pzSurface, &adR[0], &adR[1], &adR[2], &adR[3]) != 0)
        return GR_FAIL(acName, 11 + iBnd, "gr_GetSurfParamRange");
    pz->iRun = iBnd <= 2 ? 1 : 0;
    pz->iFix = 1 - pz->iRun;
    pz->iRequest = iBnd <= 2 ? 1 : 2;
    pz->iStart = iBnd == 1 || iBnd == 3 ? 1 : 0;
    // The range is stored in the order u0, u1, v0, v1 so that it matches the boundary numbers:
    // boundary 3 reads entry 2, which is v0.
    pz->dValue = adR[iBnd - 1];
    return 0;
}

void st_UV(const BndInfo& z, double dFix, double dRun, double& u, double& v)
{
    u = z.iFix == 0 ? dFix : dRun;
    v = z.iFix == 0 ? dRun : dFix;
}

// The unit cross derivative of the surface at (fixed, t).
int st_CrossDir(const double adTol[3], const NF_SURFACE* pzSurface, const BndInfo& z, double t, double* adDir)
{
    double u = 0, v = 0, adS[3], adSu[3], adSv[3];
    st_UV(z, z.dValue, t, u, v);
    if (const int iRc = nfSfVect(pzSurface, u, v, z.iRequest, adS, adSu, adSv))
        return iRc;
    // Across a boundary of fixed u the derivative is the one in u, otherwise the one in v. It
    // points towards growing parameters, so into the surface at a start boundary and out of it at
    // an end boundary; the sign is not turned. A derivative below the underflow tolerance gives a
    // zero direction.
    st_Unit(adTol[1], z.iRequest == 1 ? adSu : adSv, adDir);
    return 0;
}

// The unit mixed derivatives at both ends of the boundary.
int st_GetDuv(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd, double adStart[3], double adEnd[3])
{
    const char* const acName = "st_GetDuv";
    if (pzSurface == nullptr || adStart == nullptr || adEnd == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gr_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return GR_FAIL(acName, 11, "gr_GetSurfParamRange");
    double adU[2] = {0, 0}, adV[2] = {0, 0};
    // Sets the two corners in running order, so boundary 1 goes from (u0, v0) to (u0, v1). The
    // first result must belong to the start of the pass parameters, because it becomes the start
    // tangent of the vector curve.
    switch (iBnd) {
    case 1: adU[0] = adU[1] = u0; adV[0] = v0; adV[1] = v1; break;
    case 2: adU[0] = adU[1] = u1; adV[0] = v0; adV[1] = v1; break;
    case 3: adV[0] = adV[1] = v0; adU[0] = u0; adU[1] = u1; break;
    case 4: adV[0] = adV[1] = v1; adU[0] = u0; adU[1] = u1; break;
    default: return GR_FAIL(acName, 2, "illegal value for fBnd");
    }
    for (int e = 0; e < 2; ++e) {
        double adS[3], adSu[3], adSv[3], adSuv[3];
        if (nfSfDiff(pzSurface, adU[e], adV[e], adS, adSu, adSv, nullptr, nullptr, adSuv) != 0)
            return GR_FAIL(acName, 12, "nfSfDiff");
        st_Unit(adTol[1], adSuv, e == 0 ? adStart : adEnd);
    }
    return 0;
}

// A non-rational cubic from k knots and k - 4 control points.
int st_GetNwCurv(int k, const double* adKnot, const double* adCpt, NW_CURVE** ppz)
{
    const char* const acName = "st_GetNwCurv";
    std::vector<double> vH;
    try {
        vH.resize(4 * static_cast<size_t>(k - 4));
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 11, "no memory");
    }
    for (int i = 0; i < k - 4; ++i) {
        for (int c = 0; c < 3; ++c)
            vH[4 * static_cast<size_t>(i) + c] = adCpt[3 * static_cast<size_t>(i) + c];
        // nwStNURB takes homogeneous points of four doubles; weight 1 makes the curve non-rational
        // and lets the coordinates be copied unchanged.
        vH[4 * static_cast<size_t>(i) + 3] = 1.0;
    }
    if (nwStNURB(4, k - 4, vH.data(), adKnot, ppz) != 0)
        return GR_FAIL(acName, 12, "nwStNURB");
    return 0;
}

// The cubics through the boundary and the neighbouring iso-curve at the
// current pass parameters.
int st_CalcNewIsoCrvs(const double adTol[3], NW_CURVE* pzBnd, NW_CURVE* pzIso, int k, const double* adParam,
                      const double* adKnot, NW_CURVE** ppzBnd, NW_CURVE** ppzIso)
{
    const char* const acName = "st_CalcNewIsoCrvs";
    std::vector<double> vCpt;
    // Round 0 handles the boundary and round 1 the iso-curve, with error codes 11 to 13 and 21 to
    // 23. Both use the same parameters and knots, so control points of equal index correspond,
    // which st_CalcPassingVectors relies on.
    for (int c = 0; c < 2; ++c) {
        try {
            vCpt.assign(3 * static_cast<size_t>(k - 4), 0.0);
        } catch (const std::bad_alloc&) {
            return GR_FAIL(acName, 11 + 10 * c, "no memory");
        }
        if (gr_mkApIs38(adTol, c == 0 ? pzBnd : pzIso, k, adParam, adKnot, vCpt.data()) != 0)
            return GR_FAIL(acName, 12 + 10 * c, "gr_mkApIs38");
        if (st_GetNwCurv(k, adKnot, vCpt.data(), c == 0 ? ppzBnd : ppzIso) != 0)
            return GR_FAIL(acName, 13 + 10 * c, "st_GetNwCurv");
    }
    return 0;
}

// The cross-boundary vector at each pass parameter: the unit cross
// derivative times the distance between the matching control points of
// the two approximations.
int st_CalcPassingVectors(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd, int n, const double* adPass,
                          NW_CURVE* pzBndApx, NW_CURVE* pzIsoApx, std::vector<double>* pvVec)
{
    const char* const acName = "st_CalcPassingVectors";
    if (pzSurface == nullptr || adPass == nullptr || pzBndApx == nullptr || pzIsoApx == nullptr || pvVec == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    try {
        pvVec->assign(3 * static_cast<size_t>(n), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 11, "no memory");
    }
    BndInfo z;
    if (st_GetSrfBndInfo(pzSurface, iBnd, &z) != 0)
        return GR_FAIL(acName, 12, "st_GetSrfBndInfo");
    for (int i = 0; i < n; ++i) {
        double adDir[3];
        if (st_CrossDir(adTol, pzSurface, z, adPass[i], adDir) != 0)
            return GR_FAIL(acName, 21, "nfSfVect");
        // There are n pass points but n + 2 control points, numbered 0 to n + 1. The second and
        // the last but one come from the end tangents and are skipped: for n = 4 the points 0, 1,
        // 2, 3 use controls 0, 2, 3, 5.
        const int c = i == 0 ? 0 : (i == n - 1 ? n + 1 : i + 1);
        double adB[3], adI[3];
        if (ac_GetNbcCptOrd(adTol[1], pzBndApx, c, adB) != 0 || ac_GetNbcCptOrd(adTol[1], pzIsoApx, c, adI) != 0)
            return GR_FAIL(acName, 22, "ac_GetNbcCptOrd");
        const double d = st_Dist(adB, adI);
        for (int k = 0; k < 3; ++k)
            (*pvVec)[3 * static_cast<size_t>(i) + k] = adDir[k] * d;
    }
    return 0;
}

// The cubic through the cross-boundary vectors, its end tangents the unit
// twists scaled by the first and last chords of the vector polygon.
int st_InterpolateVectors(const double adTol[3], int k, const double* adKnot, const std::vector<double>& vVec,
                          const double adDuv0[3], const double adDuv1[3], NW_CURVE** ppz)
{
    const char* const acName = "st_InterpolateVectors";
    const int n = k - 6;
    std::vector<double> vCpt;
    try {
        vCpt.assign(3 * static_cast<size_t>(n + 2), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 11, "no memory");
    }
    // Needs at least two vectors, which the caller ensures by requiring k >= 8. With exactly two,
    // both chords are the same. A twist that was reduced to zero stays zero after scaling.
    const double dFirst = st_Dist(&vVec[0], &vVec[3]);
    const double dLast = st_Dist(&vVec[3 * static_cast<size_t>(n - 2)], &vVec[3 * static_cast<size_t>(n - 1)]);
    double adS[3], adE[3];
    for (int c = 0; c < 3; ++c) {
        adS[c] = adDuv0[c] * dFirst;
        adE[c] = adDuv1[c] * dLast;
    }
    if (gr_mcCrNb00(adTol[1], n, adKnot, vVec.data(), adS, adE, vCpt.data()) != 0)
        return GR_FAIL(acName, 12, "gr_mcCrNb00");
    if (st_GetNwCurv(k, adKnot, vCpt.data(), ppz) != 0)
        return GR_FAIL(acName, 13, "st_GetNwCurv");
    return 0;
}

// A failed preparation is passed to gr_ErrorClear and not returned, so the check goes on
// regardless.
void st_Prepare(NW_CURVE* pz)
{
    if (ac_PrepareNbcPolynomial(pz) != 0)
        gr_ErrorClear(NAME, 0, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);
}

// Compares the vector curve with the surface's cross direction at a third
// and two thirds of each span; *piSpan -1 when every deviation is within
// 1.5 times the fitting tolerance.
int st_CheckVectorInterpolation(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd, int k,
                                const double* adParam, const double* adKnot, NW_CURVE* pzBnd, NW_CURVE* pzBndApx,
                                NW_CURVE* pzVec, int* piSpan, double* pdParam)
{
    const char* const acName = "st_CheckVectorInterpolation";
    if (pzSurface == nullptr || pzBnd == nullptr || pzBndApx == nullptr || pzVec == nullptr || piSpan == nullptr ||
        pdParam == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *piSpan = -1;
    *pdParam = 0.0;
    const int n = k - 6;
    if (n < 2)
        return 0;
    BndInfo z;
    if (st_GetSrfBndInfo(pzSurface, iBnd, &z) != 0)
        return GR_FAIL(acName, 2, "st_GetSrfBndInfo");
    st_Prepare(pzBnd);
    st_Prepare(pzBndApx);
    st_Prepare(pzVec);
    // The first three entries repeat the start parameter, so pass point i lies at adParam[3 + i]
    // and belongs to knot adKnot[3 + i].
    const double* adPass = adParam + 3;
    // Serves as both threshold and running maximum: the first hit must exceed 1.5 times the
    // fitting tolerance and each later one the previous hit, so the span reported in the end is
    // the one with the largest deviation.
    double dWorst = 1.5 * adTol[2];
    for (int i = 0; i + 1 < n; ++i) {
        const double u0 = adKnot[3 + i], u1 = adKnot[4 + i], t0 = adPass[i], t1 = adPass[i + 1];
        double adK3[3], adK2[3], adK1[3], adK0[3];
        if (mcCalcPolynomial1Seg(adTol, pzBndApx, u0, u1, adK3, adK2, adK1, adK0) != 0)
            return GR_FAIL(acName, 11, "mcCalcPolynomial1Seg");
        for (int j = 1; j <= 2; ++j) {
            // The span is tested away from its ends, where the curve passes through the vectors by
            // construction. For t0 = 0 and t1 = 0.3 the two places are 0.1 and 0.2.
            const double t = t0 + j * (t1 - t0) / 3.0;
            double adP[3], s = 0.0, adV[3], adDir[3];
            if (nwCvVect(pzBnd, t, 0, adP, nullptr) != 0)
                return GR_FAIL(acName, 12, "nwCvVect");
            // Boundary and approximation need not reach the same point at proportional parameters.
            // Projecting the exact point onto this span's polynomial gives the local parameter s,
            // which is then mapped to the knot interval to read the vector curve at the matching
            // place.
            if (gr_mcPrPtPo(adTol, adP, adK3, adK2, adK1, adK0, &s, nullptr, nullptr) != 0)
                return GR_FAIL(acName, 13, "gr_mcPrPtPo");
            if (nwCvVect(pzVec, u0 + s * (u1 - u0), 0, adV, nullptr) != 0)
                return GR_FAIL(acName, 15, "nwCvVect");
            if (st_CrossDir(adTol, pzSurface, z, t, adDir) != 0)
                return GR_FAIL(acName, 21, "nfSfVect");
            // The surface direction is stretched to the length of the interpolated vector, so only
            // a difference in direction counts. For length 2 and an angle of 60 degrees the
            // deviation is 2 * 2 * sin(30 degrees) = 2.
            const double dLen = st_Len(adV);
            double adW[3];
            for (int c = 0; c < 3; ++c)
                adW[c] = adDir[c] * dLen;
            const double d = st_Dist(adV, adW);
            if (d > dWorst) {
                dWorst = d;
                *piSpan = i;
                *pdParam = t;
            }
        }
    }
    return 0;
}

// The boundary's cubic against the boundary (mcCkApx0 over its distinct
// knots); *piSpan -1 within tolerance.
int st_CheckCurveApproximation(const double adTol[3], NW_CURVE* pzBnd, NW_CURVE* pzBndApx, int k,
                               const double* adParam, const double* adKnot, int* piSpan, double* pdParam)
{
    const char* const acName = "st_CheckCurveApproximation";
    *piSpan = -1;
    *pdParam = -1.0;
    int32_t iOrd = 0, nCpt = 0, nKnot = 0;
    if (nwGetInt(pzBnd, &iOrd, &nCpt, &nKnot) != 0)
        return GR_FAIL(acName, 21, "nwGetInt");
    std::vector<double> vCpt, vKnot;
    double* pdBreak = nullptr;
    // Counts the knots from index iOrd - 1 to nCpt, the curve's own range. Order 4 with 6 control
    // points gives 4 values, at indices 3 to 6.
    const int32_t nRange = nCpt - iOrd + 2;
    if (nRange < 2)
        return GR_FAIL(acName, 51, "gr_ReSetKnot");
    try {
        vCpt.resize(4 * static_cast<size_t>(nCpt));
        vKnot.resize(static_cast<size_t>(nKnot));
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 31, "no memory");
    }
    // gr_ReSetKnot receives the addresses of both count and array, so a plain ts_calloc buffer is
    // used and read back through them afterwards. The error exits from here on must free it.
    if (ts_calloc(static_cast<size_t>(nRange), sizeof(double), reinterpret_cast<void**>(&pdBreak)) != 0)
        return GR_FAIL(acName, 31, "ts_calloc");
    if (nwGetDbl(pzBnd, vCpt.data(), vKnot.data()) != 0) {
        ts_free(reinterpret_cast<void**>(&pdBreak));
        return GR_FAIL(acName, 41, "nwGetDbl");
    }
    for (int32_t i = 0; i < nRange; ++i)
        pdBreak[i] = vKnot[static_cast<size_t>(iOrd - 1 + i)];
    int32_t nBreak = nRange;
    if (gr_ReSetKnot(&nBreak, &pdBreak) != 0) {
        ts_free(reinterpret_cast<void**>(&pdBreak));
        return GR_FAIL(acName, 51, "gr_ReSetKnot");
    }
    std::vector<double> vBreak(pdBreak, pdBreak + nBreak);
    ts_free(reinterpret_cast<void**>(&pdBreak));
    int iNeeded = 0, iNegative = 0;
    if (gr_EquiDistanceSamplingIsNeeded(adTol, pzBnd, &iNeeded, &iNegative) != 0) {
        gr_ErrorClear(acName, 0, "gr_EquiDistanceSamplingIsNeeded", __FILE__, __LINE__);
        // When the question cannot be answered the error is cleared and both flags are set to 0,
        // so the comparison runs without the equidistant option.
        iNeeded = iNegative = 0;
    }
    int iSpan = -1;
    double dParam = -1.0;
    const int iRc = mcCkApx0(adTol, nBreak, vBreak.data(), pzBnd, k, adKnot, adParam + 3, pzBndApx,
                             iNeeded == 1 || iNegative == 1, &iSpan, &dParam, nullptr, nullptr, nullptr);
    // Positive codes are failures, while -1 means the approximation misses the boundary and names
    // the span and parameter. Any other result leaves *piSpan at -1.
    if (iRc > 0)
        return GR_FAIL(acName, 61, "mcCkApx0");
    if (iRc == -1) {
        *piSpan = iSpan;
        *pdParam = dParam;
    }
    return 0;
}

// Both vectors have nCap entries, of which only the first k are in use; k is kept by the caller.
struct WorkSet {
    int nCap = 0;
    std::vector<double> vParam, vKnot;
};

int st_ReallocWorkArray(int k, WorkSet* pz)
{
    const char* const acName = "st_ReallocWorkArray";
    if (pz == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    // Grows by the current count: starting from k0 = 8 the capacity is 16, and when a 17th entry
    // is needed it becomes 16 + 16 = 32. Resizing keeps the values, and nCap changes only after
    // both vectors have grown.
    const int nNew = k + pz->nCap;
    try {
        pz->vParam.resize(static_cast<size_t>(nNew), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 11, "no memory");
    }
    try {
        pz->vKnot.resize(static_cast<size_t>(nNew), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 12, "no memory");
    }
    pz->nCap = nNew;
    return 0;
}

// A ts_calloc copy of the first k values.
double* st_NewArray(const std::vector<double>& v, int k)
{
    // The copy is handed to the caller, who frees it with ts_free, so a vector's storage cannot be
    // given away instead. Null means no memory.
    double* pd = nullptr;
    if (ts_calloc(static_cast<size_t>(k), sizeof(double), reinterpret_cast<void**>(&pd)) != 0)
        return nullptr;
    for (int i = 0; i < k; ++i)
        pd[i] = v[static_cast<size_t>(i)];
    return pd;
}

// Lets the code address u as index 0 and v as index 1. The entries point at the caller's own
// counts and arrays, so replacing an array through them is seen by the caller at once.
struct Sets {
    int* apnCount[2];
    double** appdParam[2];
    double** appdKnot[2];
    int aiOrder[2];
};

int st_CheckInterpolatedVectorAlongBoundary(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, int iPassMode,
                                            int iKnotType, const Sets& zS)
{
    const char* const acName = "st_CheckInterpolatedVectorAlongBoundary";
    if (pzSurface == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(acName, 4, "Illegal value for fBnd");
    BndInfo zInfo;
    if (st_GetSrfBndInfo(pzSurface, iBnd, &zInfo) != 0)
        return GR_FAIL(acName, 4, "Illegal value for fBnd");
    const int iRun = zInfo.iRun, iCross = zInfo.iFix;
    const int k0 = *zS.apnCount[iRun];
    const int kc = *zS.apnCount[iCross], oc = zS.aiOrder[iCross];
    // A running set below 8 entries is too short for a cubic with two pass points, and a cross set
    // below 4 is too short even for a linear one. Both count as nothing to do.
    if (k0 < 8 || kc < 4)
        return 0;
    // Picks the first cross parameter beyond the repeated end values: with order 4 and kc = 10
    // that is index 4 at a start boundary and 5 at an end boundary. Without interior parameters it
    // is the opposite edge; for order 2 and kc = 4, index 2 holds the end value and index 1 the
    // start value.
    const double dNeighbour = (*zS.appdParam[iCross])[zInfo.iStart != 0 ? oc : kc - oc - 1];
    WorkSet zW;
    try {
        zW.nCap = 2 * k0;
        zW.vParam.assign(*zS.appdParam[iRun], *zS.appdParam[iRun] + k0);
        zW.vKnot.assign(*zS.appdKnot[iRun], *zS.appdKnot[iRun] + k0);
        zW.vParam.resize(static_cast<size_t>(zW.nCap), 0.0);
        zW.vKnot.resize(static_cast<size_t>(zW.nCap), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 11, "no memory");
    }
    grh::CurveHolder zBnd, zIso;
    int iDegenerate = 0;
    if (nfEdgeCv(pzSurface, iBnd, &zBnd.p, &iDegenerate) != 0)
        return GR_FAIL(acName, 13, "nfEdgeCv");
    // A degenerate boundary is left alone and counts as success, with the caller's set unchanged.
    if (iDegenerate != 0)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double u = 0, v = 0;
    st_UV(zInfo, dNeighbour, 0.0, u, v);
    if (nfcNbsUvv(&zTol, iRun == 1 ? 1 : 2, u, v, pzSurface, &zIso.p) != 0)
        return GR_FAIL(acName, 14, "nfNbsUvv");
    double adDuv0[3], adDuv1[3];
    if (st_GetDuv(adTol, pzSurface, iBnd, adDuv0, adDuv1) != 0)
        return GR_FAIL(acName, 15, "st_GetDuv");

    int k = k0;
    bool bDeferred = false;
    // Each round adds one parameter at most, so k0 = 8 allows 40 additions. The curves are rebuilt
    // in every round because a new parameter changes the knots and thus all control points.
    for (int nAdded = 0; nAdded < 5 * k0; ++nAdded) {
        const int n = k - 6;
        grh::CurveHolder zBndApx, zIsoApx, zVec;
        if (st_CalcNewIsoCrvs(adTol, zBnd.p, zIso.p, k, zW.vParam.data(), zW.vKnot.data(), &zBndApx.p, &zIsoApx.p))
            return GR_FAIL(acName, 21, "st_CalcNewIsoCrvs");
        std::vector<double> vVec;
        if (st_CalcPassingVectors(adTol, pzSurface, iBnd, n, zW.vParam.data() + 3, zBndApx.p, zIsoApx.p, &vVec))
            return GR_FAIL(acName, 22, "st_CalcPassingVectors");
        if (st_InterpolateVectors(adTol, k, zW.vKnot.data(), vVec, adDuv0, adDuv1, &zVec.p))
            return GR_FAIL(acName, 23, "st_InterpolateVectors");
        int iSpan = -1;
        double dParam = 0.0;
        // While the check is deferred iSpan stays -1, so the round goes directly to the test of
        // the boundary curve and adds parameters for it alone.
        if (!bDeferred && st_CheckVectorInterpolation(adTol, pzSurface, iBnd, k, zW.vParam.data(), zW.vKnot.data(),
                                                      zBnd.p, zBndApx.p, zVec.p, &iSpan, &dParam))
            return GR_FAIL(acName, 24, "st_CheckVectorInterpolation");
        if (iSpan < 0) {
            if (st_CheckCurveApproximation(adTol, zBnd.p, zBndApx.p, k, zW.vParam.data(), zW.vKnot.data(), &iSpan,
                                           &dParam))
                return GR_FAIL(acName, 27, "st_CheckCurveApproximation");
            if (iSpan >= 0) {
                // The boundary itself is not met yet: the vectors wait.
                bDeferred = true;
            } else if (bDeferred) {
                // The boundary is met again, so the vectors are tested in this same round with the
                // curves already built. If they fail, iSpan is set and another parameter follows;
                // otherwise the set is finished.
                bDeferred = false;
                if (st_CheckVectorInterpolation(adTol, pzSurface, iBnd, k, zW.vParam.data(), zW.vKnot.data(), zBnd.p,
                                                zBndApx.p, zVec.p, &iSpan, &dParam))
                    return GR_FAIL(acName, 29, "st_CheckVectorInterpolation");
            }
        }
        if (iSpan < 0) {
            if (k == k0)
                return 0;
            // Both copies are made before either of the caller's arrays is freed. Running out of
            // memory halfway therefore leaves the caller with the old, matching set.
            double* pdParam = st_NewArray(zW.vParam, k);
            double* pdKnot = pdParam != nullptr ? st_NewArray(zW.vKnot, k) : nullptr;
            if (pdKnot == nullptr) {
                ts_free(reinterpret_cast<void**>(&pdParam));
                return GR_FAIL(acName, 12, "no memory");
            }
            ts_free(reinterpret_cast<void**>(zS.appdParam[iRun]));
            ts_free(reinterpret_cast<void**>(zS.appdKnot[iRun]));
            *zS.appdParam[iRun] = pdParam;
            *zS.appdKnot[iRun] = pdKnot;
            *zS.apnCount[iRun] = k;
            return 0;
        }
        if (k + 1 > zW.nCap && st_ReallocWorkArray(k, &zW) != 0)
            return GR_FAIL(acName, 31, "st_ReallocWorkArray");
        // Must be taken after the possible reallocation above, since growing the vector can move
        // its storage.
        double* adPass = zW.vParam.data() + 3;
        // Mode 0 lets gr_mkSetAddParm place the new parameter within the span; mode 1 inserts the
        // parameter at which the check failed. Another mode is refused only here, so it goes
        // unnoticed when nothing has to be added.
        if (iPassMode == 0) {
            if (gr_mkSetAddParm(adTol, zBnd.p, n, iSpan, adPass) != 0)
                return GR_FAIL(acName, 32, "gr_mkSetAddParm");
        } else if (iPassMode == 1) {
            gr_mkInsertParm(n, dParam, adPass);
        } else {
            return GR_FAIL(acName, 32, "not given APX_PARAM_PASS_POINT");
        }
        // The insertion shifts the end value over the first of its repeats, leaving one too few,
        // so one more is appended. With k = 8 the pass points move from entries 3 and 4 to 3, 4
        // and 5, and entry 8 brings the end value back to four copies.
        zW.vParam[static_cast<size_t>(k)] = zW.vParam[static_cast<size_t>(k - 1)];
        // The knots are computed anew for n + 1 pass points; k is raised only afterwards, so that
        // parameters, knots and count agree when the next round starts.
        if (gr_mkSetWrkKnot(adTol, n + 1, adPass, zBnd.p, iKnotType, zW.vKnot.data()) != 0)
            return GR_FAIL(acName, 33, "gr_mkSetWrkKnot");
        ++k;
    }
    // Too many additions: the caller's set stays.
    return 0;
}

// -1 nothing to check, 0 the u set (boundaries 3, 4), 1 the v set (1, 2).
int st_GetParameterToBeChecked(const double adTol[3], NF_SURFACE* pzSurface, int iUOrder, int iVOrder, int nU,
                               int nV, int* piDir)
{
    const char* const acName = "st_GetParameterToBeChecked";
    if (pzSurface == nullptr || piDir == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    int iPoleU = 0, iPoleV = 0;
    if (gr_CheckNbfPole(adTol, pzSurface, &iPoleU, &iPoleV) != 0)
        return GR_FAIL(acName, 11, "gr_CheckNbfPole");
    // Without a v pole value that forces v, the direction with more entries beyond its order is
    // taken, and a tie goes to u. With both orders 4, counts 10 and 14 compare as 6 < 10 and
    // select v. A chosen direction of order below 4 means nothing is checked, even if the other
    // one is cubic.
    if ((iPoleV != 0 && iPoleV != -1) || nU - iUOrder < nV - iVOrder)
        *piDir = iVOrder >= 4 ? 1 : -1;
    else
        *piDir = iUOrder >= 4 ? 0 : -1;
    return 0;
}

} // namespace

int mkCheckVectorInterpolation(const double adTol[3], NF_SURFACE* pzSurface, int iUOrder, int iVOrder, int iPassMode,
                               int iKnotType, int* piDirection, int* pnU, int* pnV, double** ppdUParam,
                               double** ppdVParam, double** ppdUKnot, double** ppdVKnot)
{
    // The arrays themselves must exist as well as the places that hold them, because they are read
    // and may be freed and replaced.
    if (adTol == nullptr || pzSurface == nullptr || pnU == nullptr || pnV == nullptr || ppdUParam == nullptr ||
        ppdVParam == nullptr || ppdUKnot == nullptr || ppdVKnot == nullptr || *ppdUParam == nullptr ||
        *ppdVParam == nullptr || *ppdUKnot == nullptr || *ppdVKnot == nullptr)
        return GR_FAIL(NAME, 11, "NULL pointer");
    int iDir = -1;
    if (st_GetParameterToBeChecked(adTol, pzSurface, iUOrder, iVOrder, *pnU, *pnV, &iDir) != 0)
        return GR_FAIL(NAME, 21, "st_GetParameterToBeChecked");
    // Returns success without writing *piDirection, so the caller's value there survives.
    if (iDir == -1)
        return 0;
    const Sets zS{{pnU, pnV}, {ppdUParam, ppdVParam}, {ppdUKnot, ppdVKnot}, {iUOrder, iVOrder}};
    const int aiBnd[2] = {iDir == 1 ? 1 : 3, iDir == 1 ? 2 : 4};
    // Remembers whether the preceding boundary left the set unchanged. Two unchanged checks in a
    // row mean both boundaries accept the same set, and the loops end; at most four checks are
    // made.
    bool bPrevSame = false;
    for (int iPass = 0; iPass < 2; ++iPass) {
        bool bStop = false;
        for (int b = 0; b < 2 && !bStop; ++b) {
            const int nU0 = *pnU, nV0 = *pnV;
            // A failure is cleared and not returned. The counts are then unchanged, so it is
            // treated like a boundary that needed no addition.
            if (const int iRc = st_CheckInterpolatedVectorAlongBoundary(adTol, pzSurface, aiBnd[b], iPassMode,
                                                                        iKnotType, zS))
                gr_ErrorClear(NAME, iRc, "st_CheckInterpolatedVectorAlongBoundary", __FILE__, __LINE__);
            // Comparing counts is enough, because a set is replaced only by a longer one.
            const bool bSame = nU0 == *pnU && nV0 == *pnV;
            bStop = bSame && bPrevSame;
            bPrevSame = bSame;
        }
        if (bStop)
            break;
    }
    if (piDirection != nullptr)
        *piDirection = iDir;
    return 0;
}
