/*
 * Fits one NURBS surface to a set of points with normals and hands it to the caller as a kernel
 * surface. The public overloads fill in defaults and end in one guarded call, which turns a thrown
 * failure into an error record and the code 99. Inside it a local frame is taken or computed, one
 * of two generators fills a plain working record, and that record is converted to a kernel surface
 * and normalised. Parameters of the points can be rescaled only because the surface's range is
 * read before the normalisation.
 */
#include "vuq_mosaic/ax_CalcSurfaceFromPoints.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf.h"
#include "vuq_mosaic/Dravok/frame/pnts_LocalFrame.h"
#include "vuq_mosaic/Dravok/primitive/srfit_GenPrimitiveSurf.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"
#include "vuq_utility/KutAutoPtr.h"

#include <cmath>
#include <exception>

namespace {

const char* const kSource = "src/vuq_mosaic/ax_CalcSurfaceFromPoints";
const char* const kName = "st_CalcSurfaceFromPoints";

// A failed step with its callee's code, recorded once by the catch.
struct st_StepFailure {
    // Kept as a bare pointer, so it must point to text that outlives the unwinding; the callers
    // here pass string literals.
    const char* acStep;
    int iCode;
    int iLine;
};

// Being noreturn, it lets st_Run carry on after a check without an else branch. The line is passed
// in so that the record names the check and not this helper.
[[noreturn]] void st_Fail(const char* acStep, int iCode, int iLine)
{
    throw st_StepFailure{acStep, iCode, iLine};
}

// Releases the working surface and the kernel surface unless handed over.
struct st_Owned {
    FitSurfaceData zWork;
    NF_SURFACE* pzSurface = nullptr;
    // The record is cleared first because the destructor frees it even when no generator has run.
    st_Owned() { srfitClearSurfData(&zWork); }
    ~st_Owned()
    {
        srfitFreeSurfData(&zWork);
        if (pzSurface != nullptr)
            nfFreNbf(&pzSurface);
    }
};

// x toward d made orthogonal to z; the frame stays when d is too short or
// nearly parallel to z.
void st_TurnTowardReference(const double adRefDir[3], double adAxis[9])
{
    // Stands in when the model's tolerances cannot be read. Only the second value is used here, as
    // the shortest usable length of the direction.
    double adTol[3] = {1e-7, 1e-14, 1e-7};
    double adModelTol[3];
    if (ax_GetTol(adModelTol) == 0)
        for (int k = 0; k < 3; ++k)
            adTol[k] = adModelTol[k];
    const double* z = adAxis + 6;
    const double dLen = std::sqrt(srfitDot(adRefDir, adRefDir));
    // Written as a negated comparison so that a NaN length is refused too; the second test refuses
    // an infinite one.
    if (!(dLen > adTol[1]) || !std::isfinite(dLen))
        return;
    double d[3] = {adRefDir[0] / dLen, adRefDir[1] / dLen, adRefDir[2] / dLen};
    // Removes the part along z. In frame coordinates (3, 4, 7) becomes (0.349, 0.465, 0.814) at
    // unit length, then (0.349, 0.465, 0) here, and normalising gives x = (0.6, 0.8, 0). This
    // relies on z having unit length.
    const double dz = srfitDot(d, z);
    for (int k = 0; k < 3; ++k)
        d[k] -= dz * z[k];
    // Within about 0.06 degrees of z the direction says nothing about x.
    if (srfitDot(d, d) < 1e-6 || srfitNormalizeVector(d) != 0)
        return;
    double y[3];
    // z cross x, in this order, keeps the frame right-handed. The z row is only read, so the frame
    // is changed after everything is known.
    srfitCross(z, d, y);
    srfitNormalizeVector(y);
    for (int k = 0; k < 3; ++k) {
        adAxis[k] = d[k];
        adAxis[3 + k] = y[k];
    }
}

// Does the work and reports failures by throwing, so it must be called through
// st_CalcSurfaceFromPoints. It returns 0 or -1 itself.
int st_Run(int iMode, const double* adRefDir, const double* adOrigin, const double* adAxis, int iNumPnt,
           const double* adPnt, const double* adNormal, unsigned char ucPrimKind, bool bUseTol, double dTol,
           NF_SURFACE** ppzNbf, double* adGap, double* adParam, double* adAxisOut)
{
    // The record carries the failed condition (a runtime error keeps no text).
    if (ppzNbf == nullptr)
        st_Fail("ppzNbf != 0", 0, __LINE__);
    if (adGap == nullptr)
        st_Fail("adGap != 0", 0, __LINE__);
    *ppzNbf = nullptr;
    // Zero points with null arrays pass this check; the frame calculation or, in a given frame,
    // the generator then has to answer for the empty set.
    if (iNumPnt < 0 || (iNumPnt > 0 && (adPnt == nullptr || adNormal == nullptr)))
        st_Fail("iNumPnt", 1, __LINE__);

    double origin[3], axes[9];
    // A frame counts as given only when both parts are there; one alone is ignored and the frame
    // comes from the points. Copying keeps the turn below from altering the caller's axes.
    if (adOrigin != nullptr && adAxis != nullptr) {
        for (int k = 0; k < 3; ++k)
            origin[k] = adOrigin[k];
        for (int k = 0; k < 9; ++k)
            axes[k] = adAxis[k];
    } else if (const int iRc = pntsCalcLocalAxis(iNumPnt, adPnt, adNormal, origin, axes)) {
        st_Fail("pntsCalcLocalAxis", iRc, __LINE__);
    }
    if (adRefDir != nullptr)
        st_TurnTowardReference(adRefDir, axes);
    if (iNumPnt > 0)
        if (const int iRc = srfitCheckPointSpread(iNumPnt, adPnt))
            st_Fail("srfitCheckPointSpread", iRc, __LINE__);

    FlexFitParams zParams;
    zParams.gapTolerance = 0.1;
    zParams.spanScale = 1.0;
    zParams.smoothing = 1.0;
    zParams.minSpanLength = 3.0;
    zParams.useTolerance = bUseTol ? 1 : 0;
    // A dTol that is not positive is passed on as it is, since the fit reads it as "no value
    // given".
    zParams.tolerance = bUseTol ? dTol : 1.0;
    zParams.mode = iMode;
    zParams.extensionAngle = 60.0;
    FlexFitReport zReport;
    int32_t bFound = 0;
    // Declared before the generators run, so that each later return or throw releases what they
    // allocated.
    st_Owned owned;

    // Only the flexible generator receives adParam; after a primitive fit the caller's array is
    // untouched.
    if (ucPrimKind == 0) {
        if (const int iRc = srfitGenFlexSurf(iMode, iNumPnt, adPnt, adNormal, origin, axes, &zParams, &bFound,
                                             &zReport, &owned.zWork, adGap, adParam))
            st_Fail("srfitGenFlexSurf", iRc, __LINE__);
    } else if (const int iRc = srfitGenPrimitiveSurf(iNumPnt, adPnt, adNormal, origin, axes, ucPrimKind, zParams,
                                                     &bFound, &zReport, &owned.zWork, adGap)) {
        st_Fail("srfitGenPrimitiveSurf", iRc, __LINE__);
    }
    // Finding nothing is an ordinary result: no error is recorded and *ppzNbf keeps the null set
    // above.
    if (!bFound)
        return -1;

    const FitSurfaceData& s = owned.zWork;
    const int64_t nu = s.ctrlCountU, nv = s.ctrlCountV;
    if (nu <= 0 || nv <= 0 || s.ctrl == nullptr || s.knotsU == nullptr || s.knotsV == nullptr)
        st_Fail("nfStNURB", 1, __LINE__);
    const bool bRational = s.weightCountU > 0 && s.weightCountV > 0 && s.weights != nullptr;
    KutAutoPtr<double> net(size_t(4 * nu * nv));
    for (int64_t i = 0; i < nu; ++i)
        for (int64_t j = 0; j < nv; ++j) {
            // The record runs fastest in u, the kernel net fastest in v. With nu = 3 and nv = 2,
            // the point i = 1, j = 1 is read from index 4 and written to index 3, which starts at
            // net element 12.
            const int64_t iRec = i + j * nu;
            const double w = bRational ? s.weights[iRec] : 1.0;
            double* q = net.Get() + 4 * (i * nv + j);
            // The net is homogeneous: coordinates are stored already multiplied by the weight,
            // which follows as the fourth value. Without weights w is 1 and they stay unchanged.
            for (int k = 0; k < 3; ++k)
                q[k] = w * s.ctrl[3 * iRec + k];
            q[3] = w;
        }
    // The kernel takes orders, hence degree plus one.
    if (const int iRc = nfStNURB(s.degreeU + 1, s.degreeV + 1, int32_t(nu), int32_t(nv), net.Get(), s.knotsU,
                                 s.knotsV, &owned.pzSurface))
        st_Fail("nfStNURB", iRc, __LINE__);
    double u0 = 0.0, u1 = 1.0, v0 = 0.0, v1 = 1.0;
    if (const int iRc = gm_GetSurfParamRange(owned.pzSurface, &u0, &u1, &v0, &v1))
        st_Fail("gm_GetSurfParamRange", iRc, __LINE__);
    if (const int iRc = ax_NormalizeSurface(owned.pzSurface))
        st_Fail("ax_NormalizeSurface", iRc, __LINE__);

    // Follows the surface onto the unit square: with u from 2 to 6, a parameter 3 becomes 0.25,
    // and 6.5 would give 1.125 and is held at 1. The range tests also prevent a division by zero.
    // In other modes the values stay as the generator left them.
    if (ucPrimKind == 0 && iMode == 0 && adParam != nullptr && u1 > u0 && v1 > v0) {
        for (int i = 0; i < iNumPnt; ++i) {
            double& u = adParam[2 * i];
            double& v = adParam[2 * i + 1];
            u = std::fmin(1.0, std::fmax(0.0, (u - u0) / (u1 - u0)));
            v = std::fmin(1.0, std::fmax(0.0, (v - v0) / (v1 - v0)));
        }
    }
    if (adAxisOut != nullptr)
        for (int k = 0; k < 9; ++k)
            adAxisOut[k] = axes[k];
    *ppzNbf = owned.pzSurface;
    // Ownership has passed to the caller; without this the destructor would free the surface just
    // returned.
    owned.pzSurface = nullptr;
    return 0;
}

int st_CalcSurfaceFromPoints(int iMode, const double* adRefDir, const double* adOrigin, const double* adAxis,
                             int iNumPnt, const double* adPnt, const double* adNormal, unsigned char ucPrimKind,
                             bool bUseTol, double dTol, NF_SURFACE** ppzNbf, double* adGap, double* adParam,
                             double* adAxisOut)
{
    // No exception leaves this function. The handlers go from the specific to the general, because
    // the first match wins.
    try {
        return st_Run(iMode, adRefDir, adOrigin, adAxis, iNumPnt, adPnt, adNormal, ucPrimKind, bUseTol, dTol,
                      ppzNbf, adGap, adParam, adAxisOut);
    } catch (const st_StepFailure& z) {
        KxuErrorLog::ErrorPush(kName, z.iCode, z.acStep, kSource, z.iLine);
    } catch (const KxuException& e) {
        KxuErrorLog::ErrorPush(kName, e.GetErrorCode(), e.GetMessage(), kSource, __LINE__);
    } catch (const std::exception& e) {
        KxuErrorLog::ErrorPush(kName, 0, e.what(), kSource, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(kName, 0, "Unknown exception", kSource, __LINE__);
    }
    // The pointer is tested again because a null ppzNbf is itself one of the failures that lead
    // here.
    if (ppzNbf != nullptr)
        *ppzNbf = nullptr;
    return 99;
}

} // namespace

int ax_CalcSurfaceFromPoints(int iNumPnt, const double* adPnt, const double* adNormal, NF_SURFACE** ppzNbf,
                             double* adGap, double* adParam)
{
    return ax_CalcSurfaceFromPoints(0, 0, nullptr, iNumPnt, adPnt, adNormal, ppzNbf, adGap, adParam, nullptr);
}

int ax_CalcSurfaceFromPoints(int iMode, int iUseTol, const double* adRefDir, int iNumPnt, const double* adPnt,
                             const double* adNormal, NF_SURFACE** ppzNbf, double* adGap, double* adParam,
                             double* adAxisOut)
{
    return ax_CalcSurfaceFromPoints(iMode, iUseTol, adRefDir, nullptr, nullptr, iNumPnt, adPnt, adNormal, ppzNbf,
                                    adGap, adParam, adAxisOut);
}

int ax_CalcSurfaceFromPoints(int iMode, int iUseTol, const double* adRefDir, const double* adOrigin,
                             const double* adAxis, int iNumPnt, const double* adPnt, const double* adNormal,
                             NF_SURFACE** ppzNbf, double* adGap, double* adParam, double* adAxisOut)
{
    // The flag carries no value in this form, so -1 stands for the missing tolerance.
    return st_CalcSurfaceFromPoints(iMode, adRefDir, adOrigin, adAxis, iNumPnt, adPnt, adNormal, 0, iUseTol != 0,
                                    -1.0, ppzNbf, adGap, adParam, adAxisOut);
}

int ax_CalcSurfaceFromPointsWithKind(int iMode, const double* adRefDir, const double* adOrigin,
                                     const double* adAxis, int iNumPnt, const double* adPnt,
                                     const double* adNormal, unsigned char ucPrimKind, bool bUseTol, double dTol,
                                     NF_SURFACE** ppzNbf, double* adGap, double* adParam, double* adAxisOut)
{
    return st_CalcSurfaceFromPoints(iMode, adRefDir, adOrigin, adAxis, iNumPnt, adPnt, adNormal, ucPrimKind,
                                    bUseTol, dTol, ppzNbf, adGap, adParam, adAxisOut);
}

int pntsCalcLocalAxis(int iNumPnt, const double* adPnt, const double* adNormal, double adOrigin[3],
                      double adAxis[9])
{
    if (iNumPnt <= 0 || adPnt == nullptr || adNormal == nullptr || adOrigin == nullptr || adAxis == nullptr)
        return 1;
    double m[3] = {0.0, 0.0, 0.0}, c[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < iNumPnt; ++i)
        for (int k = 0; k < 3; ++k) {
            // The 64-bit index keeps 3 * i from overflowing an int beyond about 715 million
            // points.
            m[k] += adNormal[3 * int64_t(i) + k];
            c[k] += adPnt[3 * int64_t(i) + k];
        }
    // The sum needs no division, as only its direction matters. Normals that cancel, such as equal
    // numbers of n and -n, leave no direction and end here, before adOrigin is written.
    if (srfitNormalizeVector(m) != 0)
        return 1;
    for (int k = 0; k < 3; ++k)
        adOrigin[k] = c[k] / iNumPnt;
    return pntsCalcLocalFrame(iNumPnt, adPnt, adNormal, m, adOrigin, adAxis);
}
