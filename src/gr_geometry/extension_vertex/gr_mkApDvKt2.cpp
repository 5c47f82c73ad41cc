/*
 * Chooses order, parameters and knots in u and v for an approximation of a surface. Each direction
 * is reduced to its distinct breakpoints and then divided by means of iso-curves: if all of them
 * are straight it becomes linear, otherwise gr_mkApDIs0 finds a cubic division common to them. The
 * u direction has to come first, because the limit on the v division is computed from the u knot
 * count. Both results stay in local owners until the end, so a failure or an exceeded limit hands
 * out no arrays.
 */
#include "gr_geometry/extension_vertex/gr_mkApDvKt2.h"

#include "gr_geometry/extension_vertex/gm_GetNumCptOfBezierSurface.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcCkOnLn2.h"
#include "gr_geometry/extension_vertex/gr_mkapdis0.h"
#include "gr_geometry/extension_vertex/gr_mkSetWrkKnot.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_ReSetKnot.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

namespace {

const char* const NAME = "gr_mkApDvKt2";

// Result of one direction, owning both arrays until gr_mkApDvKt2 hands them out. nCount is the
// number of knots, not of control points: 4 for the linear case with its two points.
struct Direction {
    int iOrder = 2, nCount = 0;
    double* pdParam = nullptr;
    double* pdKnot = nullptr;
    Direction() = default;
    Direction(const Direction&) = delete;
    Direction& operator=(const Direction&) = delete;
    ~Direction()
    {
        ts_free(reinterpret_cast<void**>(&pdParam));
        ts_free(reinterpret_cast<void**>(&pdKnot));
    }
};

// Frees the iso-curves on each way out of st_Divide. Null entries are skipped, so a list filled
// only in part is handled too.
struct CurveList {
    std::vector<NW_CURVE*> v;
    ~CurveList()
    {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
    }
};

// The step number, 2 to 10, tells which call failed and is combined with that call's own code. The
// line is passed in because __LINE__ used here would name this function instead of the failing
// call.
int st_Fail(int iCallee, int iStep, const char* acCallee, int iLine)
{
    const int iCode = gr_ComposeCode(iCallee, 10, iStep);
    gr_ErrorPush(NAME, iCode, acCallee, __FILE__, iLine);
    return iCode;
}

// Start, start, end, end on the surface's range; knots 0, 0, 1, 1.
int st_SetLinear(double t0, double t1, Direction& zD)
{
    // If the second allocation fails, the first array already belongs to zD and is freed with it.
    if (ts_calloc(4, sizeof(double), reinterpret_cast<void**>(&zD.pdParam)) != 0 ||
        ts_calloc(4, sizeof(double), reinterpret_cast<void**>(&zD.pdKnot)) != 0)
        return GR_FAIL(NAME, 1, "ts_calloc");
    const double adP[4] = {t0, t0, t1, t1}, adK[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        zD.pdParam[i] = adP[i];
        zD.pdKnot[i] = adK[i];
    }
    zD.iOrder = 2;
    zD.nCount = 4;
    return 0;
}

// Breakpoints of one direction: the distinct knots over the range, the last
// the range's end.
int st_Breakpoints(const std::vector<double>& vKnot, int iOrder, int nCpt, std::vector<double>& vBreak)
{
    // The range runs from knot iOrder - 1 to knot nCpt. For order 4 and 5 points with knots 0, 0,
    // 0, 0, .5, 1, 1, 1, 1 that is three values: 0, .5, 1.
    const int32_t nRange = nCpt - iOrder + 2;
    double* pd = nullptr;
    if (ts_calloc(static_cast<size_t>(nRange), sizeof(double), reinterpret_cast<void**>(&pd)) != 0)
        return GR_FAIL(NAME, 1, "ts_calloc");
    for (int32_t i = 0; i < nRange; ++i)
        pd[i] = vKnot[static_cast<size_t>(iOrder - 1 + i)];
    int32_t n = nRange;
    // Both the count and the array pointer are passed by address, so n and pd have to be read
    // again after the call.
    if (const int iRc = gr_ReSetKnot(&n, &pd)) {
        ts_free(reinterpret_cast<void**>(&pd));
        return st_Fail(iRc, 8, "gr_ReSetKnot", __LINE__);
    }
    vBreak.assign(pd, pd + n);
    ts_free(reinterpret_cast<void**>(&pd));
    // Writes the end knot back exactly, whatever value the reduction left in last place.
    vBreak.back() = vKnot[static_cast<size_t>(nCpt)];
    return 0;
}

double st_Unit(double dUnd, double* adV)
{
    const double d = std::sqrt(adV[0] * adV[0] + adV[1] * adV[1] + adV[2] * adV[2]);
    // A vector shorter than dUnd becomes zero instead of being divided by a tiny length. The
    // length from before scaling is returned.
    for (int k = 0; k < 3; ++k)
        adV[k] = d < dUnd ? 0.0 : adV[k] / d;
    return d;
}

// One direction (iDir 0 u, 1 v): iso-curves at fixed other-direction values
// sampled h times per other span, straightness, else gr_mkApDIs0.
int st_Divide(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, int iDir, int iOrder, int nCpt,
              int iOtherOrder, const std::vector<double>& vBreak, const std::vector<double>& vOther,
              int iOpnCls, int iCurveMode, int iCheckMode, int iKnotMode, int iPassCap, int iLimit, int nMax,
              int iMinSamples, Direction& zD, bool& bNotConverged, bool& bExceeded)
{
    // Order 2 with two points is already linear in this direction, so no iso-curves are needed.
    if (iOrder == 2 && nCpt == 2)
        return st_SetLinear(vBreak.front(), vBreak.back(), zD);
    // Samples per span grow with the other direction's order: 2 below order 8, 3 at order 8, 5 at
    // order 12.
    int h = iOtherOrder < 8 ? 2 : iOtherOrder / 2 - 1;
    // With fewer than three spans across, iMinSamples asks for at least 4 samples each: a single
    // span 0 to 1 then gives curves at 0, .25, .5, .75 and 1 instead of 0, .5 and 1.
    if (iMinSamples != 0 && vOther.size() < 4 && h < 4)
        h = 4;
    std::vector<double> vAt;
    // Each span adds its start and inner values but not its end, so shared breakpoints appear
    // once; the end of the range is appended after the loop.
    for (size_t j = 0; j + 1 < vOther.size(); ++j)
        for (int i = 0; i < h; ++i)
            vAt.push_back(vOther[j] + i * (vOther[j + 1] - vOther[j]) / h);
    vAt.push_back(vOther.back());
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // dirflg 2 holds v and runs along u (the u division), 1 holds u.
    const int iFlag = iDir == 0 ? 2 : 1;
    CurveList zCurves;
    std::vector<double> vStart, vEnd;
    try {
        // The list gets its full length of null pointers first, which lets the destructor run
        // after a failure at any curve.
        zCurves.v.assign(vAt.size(), nullptr);
        vStart.assign(3 * vAt.size(), 0.0);
        vEnd.assign(3 * vAt.size(), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, 1, "no memory");
    }
    const double t0 = vBreak.front(), t1 = vBreak.back();
    for (size_t i = 0; i < vAt.size(); ++i) {
        // The running parameter is set to the start of its range and the other one to the sample
        // value that the iso-curve holds fixed.
        const double u = iDir == 0 ? t0 : vAt[i], v = iDir == 0 ? vAt[i] : t0;
        if (const int iRc = nfcNbsUvv(&zTol, iFlag, u, v, pzSurface, &zCurves.v[i]))
            return st_Fail(iRc, 4, "nfNbsUvv", __LINE__);
        ac_SetNbcOpnCls(zCurves.v[i], iOpnCls);
        double adP[3];
        // Only the first derivative is kept; the position in adP is a by-product. The derivatives
        // at both ends become unit tangents for gr_mkApDIs0, or zero vectors where the curve has
        // practically no speed.
        if (const int iRc = gr_gtptvc(adTol, 1, t0, zCurves.v[i], adP, &vStart[3 * i], nullptr))
            return st_Fail(iRc, 5, "gr_gtptvc", __LINE__);
        if (const int iRc = gr_gtptvc(adTol, 1, t1, zCurves.v[i], adP, &vEnd[3 * i], nullptr))
            return st_Fail(iRc, 5, "gr_gtptvc", __LINE__);
        st_Unit(adTol[1], &vStart[3 * i]);
        st_Unit(adTol[1], &vEnd[3 * i]);
    }
    bool bStraight = true;
    // One curve that is not straight settles the question, so the loop stops there. The linear
    // form needs every sampled curve to pass.
    for (size_t i = 0; i < vAt.size() && bStraight; ++i) {
        int b = 0;
        if (const int iRc = mcCkOnLn2(adTol, dAngle, static_cast<int>(vBreak.size()), vBreak.data(), zCurves.v[i], &b))
            return st_Fail(iRc, 6, "mcCkOnLn2", __LINE__);
        bStraight = b != 0;
    }
    if (bStraight)
        return st_SetLinear(t0, t1, zD);
    int nKnot = 0, iExceeded = 0;
    // The arrays are written straight into zD, which therefore owns them whatever the return code.
    // The address for the exceeded flag is passed only when a limit is in force.
    const int iRc = gr_mkApDIs0(adTol, static_cast<int>(vAt.size()), zCurves.v.data(), vStart.data(), vEnd.data(),
                                static_cast<int>(vBreak.size()), vBreak.data(), iCurveMode, iCheckMode, iKnotMode,
                                iPassCap, iLimit, nMax, &nKnot, &zD.pdParam, &zD.pdKnot,
                                iLimit != 0 ? &iExceeded : nullptr);
    // This outcome gets a code of its own, -99, and no entry is pushed on the error stack here.
    if (iRc == -1)
        return -99;
    // -2 still comes with a usable division, so work goes on and the shortfall is reported at the
    // very end.
    if (iRc != 0 && iRc != -2)
        return st_Fail(iRc, 7, "gr_mkApDIs0", __LINE__);
    // Returns 0 without setting order and count, so the caller has to test bExceeded before it
    // reads zD.
    if (iExceeded != 0) {
        bExceeded = true;
        return 0;
    }
    // The flag is shared by both directions; the "or" keeps a shortfall in u from being lost when
    // v converges.
    bNotConverged = bNotConverged || iRc == -2;
    zD.iOrder = 4;
    zD.nCount = nKnot;
    return 0;
}

} // namespace

int gr_mkApDvKt2(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, int iCurveMode, int iCheckMode,
                 int iKnotMode, const int* aiPassCap, int iLimit, int iMinSamples, int* piUOrder, int* piVOrder,
                 int* pnU, int* pnV, double** ppdUParam, double** ppdVParam, double** ppdUKnot, double** ppdVKnot,
                 int* piExceeded)
{
    // aiPassCap may be null, and piExceeded may be null as long as iLimit is 0.
    if (adTol == nullptr || pzSurface == nullptr || piUOrder == nullptr || piVOrder == nullptr || pnU == nullptr ||
        pnV == nullptr || ppdUParam == nullptr || ppdVParam == nullptr || ppdUKnot == nullptr ||
        ppdVKnot == nullptr || (iLimit != 0 && piExceeded == nullptr))
        return GR_FAIL(NAME, 1, "NULL pointer");
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    if (const int iRc = nfGetInt(pzSurface, &iUOrd, &iVOrd, &nU, &nV, &nUKnot, &nVKnot))
        return st_Fail(iRc, 2, "nfGetInt", __LINE__);
    int iUCls = 0, iVCls = 0;
    if (const int iRc = gr_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iUCls, &iVCls))
        return st_Fail(iRc, 9, "gr_CheckNbfOpnCls", __LINE__);
    std::vector<double> vUKnot, vVKnot, vUBreak, vVBreak;
    try {
        vUKnot.assign(static_cast<size_t>(nUKnot), 0.0);
        vVKnot.assign(static_cast<size_t>(nVKnot), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, 1, "no memory");
    }
    if (const int iRc = nfGetDbl(pzSurface, nullptr, vUKnot.data(), vVKnot.data()))
        return st_Fail(iRc, 3, "nfGetDbl", __LINE__);
    if (const int iRc = st_Breakpoints(vUKnot, iUOrd, nU, vUBreak))
        return iRc;
    if (const int iRc = st_Breakpoints(vVKnot, iVOrd, nV, vVBreak))
        return iRc;
    int32_t nBezU = 0, nBezV = 0;
    if (iLimit != 0)
        if (const int iRc = gm_GetNumCptOfBezierSurface(adTol[1], pzSurface, 4, &nBezU, &nBezV))
            return st_Fail(iRc, 10, "gm_GetNumCptOfBezierSurface", __LINE__);
    // Without caps from the caller, both directions get -1.
    const int iUCap = aiPassCap != nullptr ? aiPassCap[0] : -1, iVCap = aiPassCap != nullptr ? aiPassCap[1] : -1;
    Direction zU, zV;
    bool bNotConverged = false, bExceeded = false;
    // The u division runs without a limit, since its knot count is needed to work out the limit
    // for v.
    if (const int iRc = st_Divide(adTol, dAngle, pzSurface, 0, iUOrd, nU, iVOrd, vUBreak, vVBreak, iUCls, iCurveMode,
                                  iCheckMode, iKnotMode, iUCap, 0, 0, iMinSamples, zU, bNotConverged, bExceeded))
        return iRc;
    int nMax = 0;
    if (iLimit != 0) {
        // The v pass count that keeps the result below the Bezier count; a
        // linear u (divisor -8) leaves at most 1, so a cubic v exceeds it.
        const double dN = static_cast<double>(nBezU) * static_cast<double>(nBezV);
        // With 13 by 13 Bezier points and 11 knots in u, 169 / 13 gives 13, (13 - 1) / 3 gives 4,
        // and nMax is 5. The divisor cannot be zero, because 20 is not a multiple of 3.
        nMax = static_cast<int>(std::ceil((std::ceil(dN / (3.0 * zU.nCount - 20.0)) - 1.0) / 3.0)) + 1;
    }
    // The same call with the roles exchanged: v is divided and u supplies the sample positions.
    if (const int iRc = st_Divide(adTol, dAngle, pzSurface, 1, iVOrd, nV, iUOrd, vVBreak, vUBreak, iVCls, iCurveMode,
                                  iCheckMode, iKnotMode, iVCap, iLimit, nMax, iMinSamples, zV, bNotConverged,
                                  bExceeded))
        return iRc;
    // Only the flag is written in this case; the other outputs keep the caller's values and the u
    // arrays are freed with zU. piExceeded is not cleared on the other paths, so the caller must
    // set it to 0 beforehand.
    if (bExceeded) {
        *piExceeded = 1;
        return 0;
    }
    *piUOrder = zU.iOrder;
    *piVOrder = zV.iOrder;
    *pnU = zU.nCount;
    *pnV = zV.nCount;
    *ppdUParam = zU.pdParam;
    *ppdVParam = zV.pdParam;
    *ppdUKnot = zU.pdKnot;
    *ppdVKnot = zV.pdKnot;
    // The caller now owns the four arrays; without this the destructors would free them on return.
    zU.pdParam = zU.pdKnot = zV.pdParam = zV.pdKnot = nullptr;
    // With -2 all outputs are set just as with 0, and the caller has to free the arrays in both
    // cases.
    return bNotConverged ? -2 : 0;
}

int gr_mkApDvKt(const double adTol[3], NF_SURFACE* pzSurface, int* piUOrder, int* piVOrder, int* pnU, int* pnV,
                double** ppdUParam, double** ppdVParam, double** ppdUKnot, double** ppdVKnot)
{
    // The null piExceeded is accepted because iLimit is 0 here.
    return gr_mkApDvKt2(adTol, 0.0, pzSurface, 0, 0, GR_PARAM_CENTRIPETAL, nullptr, 0, 0, piUOrder, piVOrder, pnU,
                        pnV, ppdUParam, ppdVParam, ppdUKnot, ppdVKnot, nullptr);
}
