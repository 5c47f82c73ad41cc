/*
 * Decides whether a parameter curve can be treated as a straight segment and, if so, swaps it for
 * a two-point line. The decision first measures each interior control point against the chord in
 * (u, v), then compares the surface points of the control point and of its foot on the chord. A
 * curve whose ends coincide has no chord direction and is judged by the length of its control
 * polygon instead. The replacement runs that decision itself and frees the old curve only once the
 * new line is allocated, so a failure up to then leaves the caller's curve in place.
 */
#include "nurbs/uv/uvStraightenUVCrv.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_record_checks.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

const char* const kLinear = "uvIsLinearUVCrv";
// Largest distance of an interior control point from the chord, in
// parameter units.
const double kChordOffset = 0.01;
// Largest 3D distance between the surface points of a control point and of
// its foot on the chord, in fitting tolerances.
const double kSurfaceOffset = 0.4;

int Fail(int32_t* pbIsLinear, int iCode, const char* acComment)
{
    *pbIsLinear = 0;
    erPush(kLinear, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

double Dist3(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

} // namespace

extern "C" int uvIsLinearUVCrv(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
                               int32_t* pbIsLinear, double adStart[3], double adEnd[3])
{
    if (pbIsLinear == nullptr) {
        erPush(kLinear, 1, "illegal inputs ( pbIsLinear == NULLL ).");
        return 1;
    }
    if (pzTol == nullptr || pzSurface == nullptr || !nwIsSoundRecord(pzUv))
        return Fail(pbIsLinear, 5, "illegal inputs ( crvp or srfp == NULL ).");
    *pbIsLinear = 1;

    // (u, v, 0) of every control point; a weight near zero gives no point.
    const int32_t n = pzUv->ncpnt;
    // Divides by the weight without testing it, so the loop below must have accepted the weights
    // before the first call.
    auto Point = [&](int32_t i, double adP[3]) {
        double adQ[4];
        nwGetXYZW(pzUv, i, adQ);
        const double w = pzUv->ratflg == 0 ? 1.0 : adQ[3];
        adP[0] = adQ[0] / w, adP[1] = adQ[1] / w, adP[2] = 0.0;
    };
    for (int32_t i = 0; i < n; ++i) {
        double adQ[4];
        nwGetXYZW(pzUv, i, adQ);
        if (pzUv->ratflg != 0 && std::fabs(adQ[3]) < pzTol->undflw) {
            *pbIsLinear = 0;
            return 4;
        }
    }

    double adP0[3], adPn[3], adChord[3], adDir[3] = {0, 0, 0};
    Point(0, adP0);
    Point(n - 1, adPn);
    for (int k = 0; k < 3; ++k)
        adChord[k] = adPn[k] - adP0[k];
    const double dChord = hxVecNrm(pzTol->undflw, adChord, adDir);
    if (!(dChord > pzTol->undflw)) {
        // Closed or point-like: linear while the control polygon stays short.
        double dSum = 0.0, adPrev[3], adCur[3];
        Point(0, adPrev);
        for (int32_t i = 1; i < n && *pbIsLinear != 0; ++i) {
            Point(i, adCur);
            dSum += Dist3(adPrev, adCur);
            if (dSum > pzTol->pnttol)
                *pbIsLinear = 0;
            for (int k = 0; k < 3; ++k)
                adPrev[k] = adCur[k];
        }
        // The ends may still differ by up to undflw; reporting the last point for both makes start
        // and end identical.
        for (int k = 0; k < 3; ++k)
            adP0[k] = adPn[k];
    } else {
        NF_SURFACE* pzSrf = const_cast<NF_SURFACE*>(pzSurface);  // only read by the clamp
        // A curve of two distinct points has no interior point and so counts as linear without any
        // surface evaluation.
        for (int32_t i = 1; i < n - 1; ++i) {
            double adQ[3], adFoot[3] = {0, 0, 0}, dDist = 0.0;
            Point(i, adQ);
            hxVecPtL(pzTol->undflw, adQ, adP0, adDir, adFoot, &dDist);
            // On a chord from (0.1, 0.1) to (0.9, 0.5) the point (0.3, 0.22) lies 0.02 * 0.894 =
            // 0.018 away and is rejected here, while (0.3, 0.205) lies 0.0045 away and goes on to
            // the surface test.
            if (dDist > kChordOffset) {
                *pbIsLinear = 0;
                return 0;
            }
            // The adjustment follows the distance test, so dDist refers to the coordinates as the
            // curve stores them.
            uvAdjustParamBySurfParamRange(pzSrf, &adQ[0], &adQ[1]);
            uvAdjustParamBySurfParamRange(pzSrf, &adFoot[0], &adFoot[1]);
            double adSq[3], adSf[3];
            if (nfSfVect(pzSurface, adQ[0], adQ[1], 0, adSq, nullptr, nullptr) != 0)
                return Fail(pbIsLinear, 2, "error in nfSfVect()");
            if (nfSfVect(pzSurface, adFoot[0], adFoot[1], 0, adSf, nullptr, nullptr) != 0)
                return Fail(pbIsLinear, 3, "error in nfSfVect()");
            if (Dist3(adSq, adSf) > kSurfaceOffset * pzTol->fittol) {
                *pbIsLinear = 0;
                return 0;
            }
        }
    }
    // Of the two branches above, only the polygon one can arrive here with the flag cleared; the
    // chord branch has returned by then.
    if (*pbIsLinear != 0) {
        for (int k = 0; k < 3; ++k) {
            if (adStart != nullptr)
                adStart[k] = adP0[k];
            if (adEnd != nullptr)
                adEnd[k] = adPn[k];
        }
    }
    return 0;
}

extern "C" void uvStraightenUVCrv(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, NW_CURVE** ppzUv)
{
    if (ppzUv == nullptr || *ppzUv == nullptr || (*ppzUv)->ncpnt == 2)
        return;
    int32_t bLinear = 0;
    double adStart[3], adEnd[3];
    if (uvIsLinearUVCrv(pzTol, pzSurface, *ppzUv, &bLinear, adStart, adEnd) != 0 || bLinear == 0)
        return;
    NW_CURVE* pzLine = nullptr;
    if (nwAlcNbs2(2, 2, 2, 0, &pzLine) != 0 || pzLine == nullptr)
        return;
    // adStart and adEnd are copies, so the old curve can go before the new points are filled in.
    nwFreNbs(ppzUv);
    ZB_CHANGE_HEADER* pzHeader = &pzLine->chghdr;
    // With order 2, the doubled end knots make the line start and end on its control points. The
    // old curve's own parameter range is not carried over.
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    for (int k = 0; k < 4; ++k)
        zbSetDoubleField(pzHeader, &pzLine->knot[k], adKnot[k]);
    for (int c = 0; c < 2; ++c) {
        zbSetDouble(nwGetCptRef(pzLine, 0, c), adStart[c]);
        zbSetDouble(nwGetCptRef(pzLine, 1, c), adEnd[c]);
    }
    zbSetIntField(pzHeader, &pzLine->type, NW_TYPE_LINE);
    zbSetIntField(pzHeader, &pzLine->clsflg, 0);
    zbSetIntField(pzHeader, &pzLine->plnflg, -1);
    *ppzUv = pzLine;
}
