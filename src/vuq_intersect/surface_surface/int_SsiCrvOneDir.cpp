/*
 * Traces the intersection curve of two surfaces in one direction from a start point on it, and
 * returns the points, a curve through them and a status. A pair recognised as planes is solved in
 * closed form; if that yields no segment, or for other pairs, a march predicts a point, iterates
 * it onto both surfaces and appends it to a vector until it ends. The points are then thinned and
 * interpolated, and the curve is replaced by an exact section or a recomputed curve where one is
 * obtained. The thinning works on a copy, so the record still gets the traced points. A march that
 * stops early is not an error: its reason travels in the status. Attempts that may fail take their
 * entries off the error stack again.
 */
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_geometry/interface/plane_box/gm_IntPlanePlane.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/plane_box/gm_LineCanonicalForm.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_intersect/analytic_plane/int_IntAnalSrfs.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"
#include "vuq_intersect/surface_surface/int_SsiOptimizeCurve.h"
#include "vuq_intersect/surface_surface/int_SsiStepVector.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

const char* const c_acName = "int_SsiCrvOneDir2";

// Owns an analytic form, which nfFreGeo frees on leaving the scope. Copying is deleted because two
// holders of one pointer would free it twice.
struct FormHolder {
    void* p = nullptr;
    FormHolder() = default;
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;
    ~FormHolder()
    {
        if (p != nullptr)
            nfFreGeo(&p);
    }
};

struct LineHolder {
    NW_LINE* p = nullptr;
    LineHolder() = default;
    LineHolder(const LineHolder&) = delete;
    LineHolder& operator=(const LineHolder&) = delete;
    ~LineHolder()
    {
        if (p != nullptr) {
            void* pv = p;
            nwFreGeo(&pv);
        }
    }
};

// The analytic form attached to a surface (owned by the surface), or null.
// The analytic form of a surface as an own copy: the attached one, or for a
// surface not typed yet the recognised one; null when it has none (what
// the attempts recorded goes: that is no failure).
void* st_FormOf(const double adTol[3], NF_SURFACE* pzSurf)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int iType = 0;
    void* pForm = nullptr;
    void* pCopy = nullptr;
    if (ac_GetNbfType(pzSurf, &iType) == 0 && iType > 0) {
        // A typed surface keeps its own form, so only a copy goes out and the caller can free it.
        // Results of gm_AttachAnalyticSurface up to 0 count as success. The cast to NF_PLANE only
        // reads the type tag, which relies on the forms sharing that leading layout. If a step
        // fails here, recognition is not tried and the result is null.
        if (gm_AttachAnalyticSurface(adTol, pzSurf) <= 0 && ac_GetNbfAnalytic(pzSurf, &pForm) == 0 &&
            pForm != nullptr && nfCpyGeo(static_cast<const NF_PLANE*>(pForm)->type, pForm, &pCopy) != 0)
            pCopy = nullptr;
    } else if (gm_ApNfAn(adTol, adTol[2], pzSurf, &iType, &pCopy, nullptr, nullptr) != 0) {
        pCopy = nullptr;
    }
    if (pCopy == nullptr)
        erClearTo(nKeep);
    return pCopy;
}

// The record's points and curve: nPnt points (parameters included) copied.
int st_FillRecord(const std::vector<SSIPoint>& vPoints, NW_CURVE* pzCurve, int iStatus, SSIData* pzData)
{
    void* pv = nullptr;
    // The record is written only after the allocation succeeded, so on 55 it is untouched and the
    // curve still belongs to the caller.
    if (ax_calloc(vPoints.size(), sizeof(SSIPoint), &pv) != 0 || pv == nullptr)
        return 55;
    SSIPoint* pPnt = static_cast<SSIPoint*>(pv);
    std::copy(vPoints.begin(), vPoints.end(), pPnt);
    pzData->pPnt = pPnt;
    pzData->nPnt = static_cast<int32_t>(vPoints.size());
    pzData->pzSsiCurve = pzCurve;
    pzData->nStatus = iStatus;
    return 0;
}

// Two planes: their common segment from the start point's foot to its end
// in the travel direction. 0 filled; -1 no segment through the start point.
int st_IntPlPlOneDir(const double adTol[3], const NF_PLANE* pzPlane1, const NF_PLANE* pzPlane2,
                     const double adStartPnt[3], const double adRefDir[3], SSIData* pzData)
{
    LineHolder zLine;
    int iAnswer = 0;
    if (gm_IntPlanePlane(adTol, pzPlane1, pzPlane2, &zLine.p, &iAnswer) != 0)
        return ax_Fail("st_IntPlPlOneDir", 95, "gm_IntPlanePlane");
    // An answer other than 1 is no error: -1 makes int_SsiCrvOneDir2 go on with the march.
    if (iAnswer != 1 || zLine.p == nullptr)
        return -1;
    double O[3], D[3], t0 = 0.0, t1 = 0.0;
    if (ac_GetLineParam(zLine.p, O, D, &t0, &t1) != 0)
        return ax_Fail("st_IntPlPlOneDir", 105, "ac_GetLineParam");
    if (t0 > t1)
        return ax_Fail("st_IntPlPlOneDir", 115, "the line is invalid");
    double W[3];
    hx::Sub(adStartPnt, O, W);
    // The start point's foot as a parameter on the line. The dot product is a parameter only for a
    // D of unit length.
    const double m = hx::Dot(W, D);
    // The foot may lie up to adTol[1] beyond either end. Written as a negated condition, the test
    // also turns away a NaN.
    if (!(t0 - adTol[1] < m && m < t1 + adTol[1]))
        return -1;
    // The caller passes adRefDir as a unit vector, so this is a cosine whose sign picks the end to
    // run to. Within adTol[1] of zero the direction is across the line and neither end can be
    // chosen.
    const double c = hx::Dot(D, adRefDir);
    // From an end of the segment outwards there is nothing to trace.
    if ((c > adTol[1] && t1 - m < adTol[0]) || (c < -adTol[1] && m - t0 < adTol[0]))
        return -1;
    LineHolder zPart;
    if (c > adTol[1]) {
        if (ac_CreateLine(O, D, m, t1, &zPart.p) != 0)
            return ax_Fail("st_IntPlPlOneDir", 125, "ac_CreateLine");
    } else if (c < -adTol[1]) {
        // Against D the line is described with the reversed direction, so the parameters change
        // sign and still ascend. With t0 = 0, t1 = 10 and m = 4, travel along D gives 4 to 10, and
        // travel against it gives -4 to 0 on R, from the same foot back to O.
        const double R[3] = {-D[0], -D[1], -D[2]};
        if (ac_CreateLine(O, R, -m, -t0, &zPart.p) != 0)
            return ax_Fail("st_IntPlPlOneDir", 125, "ac_CreateLine");
    } else {
        return ax_Fail("st_IntPlPlOneDir", 120, "direction is indefinite");
    }
    grh::CurveHolder zCurve;
    if (gm_CnvLineToNURB(zPart.p, &zCurve.p) != 0 || zCurve.p == nullptr)
        return ax_Fail("st_IntPlPlOneDir", 205, "gm_CnvLineToNURB");
    // The end points are evaluated at 0 and 1 below, which needs the curve on that parameter
    // range.
    if (ax_NormalizeCurve(zCurve.p) != 0)
        return ax_Fail("st_IntPlPlOneDir", 215, "ax_NormalizeCurve");
    if (pzData == nullptr)
        return 0;
    // Only the positions are filled in; the surface parameters of these two points stay zero.
    std::vector<SSIPoint> vEnds(2, SSIPoint{});
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwGtPtVc(&zTol, 0, 0.0, zCurve.p, vEnds[0].adPnt, nullptr, nullptr) != 0)
        return ax_Fail("st_IntPlPlOneDir", 225, "ax_gtptvc");
    if (nwGtPtVc(&zTol, 0, 1.0, zCurve.p, vEnds[1].adPnt, nullptr, nullptr) != 0)
        return ax_Fail("st_IntPlPlOneDir", 235, "ax_gtptvc");
    if (st_FillRecord(vEnds, zCurve.p, 1, pzData) != 0)
        return ax_Fail("st_IntPlPlOneDir", 245, "ax_calloc");
    // The record owns the curve from here on. Releasing earlier would leak it if st_FillRecord
    // failed.
    zCurve.Release();
    return 0;
}

// Termination codes of the march.
enum {
    // The march ends here when no further step vector is found or the point has left a surface.
    // These values reach callers through SSIData::nStatus, so their numbers are part of the
    // interface.
    TERM_OUT = 1,
    // The trace met its own start point.
    TERM_CLOSED = 4,
    TERM_NO_POINT = 5,
    // Held at a border with no way across a seam, or more than ten steps shorter than adTol[0].
    TERM_STALLED = 6,
    TERM_LIMIT = 8,
    // The trace met one of its earlier points other than the start.
    TERM_BACK = 10,
    // Not set by the march: st_ResultCurve puts it in place of the march's code when the curve is
    // a straight line.
    TERM_LINE = 13,
};

// The point limit grows with the surfaces but stays bounded: computed in
// double so that a huge surface or a zero tolerance cannot overflow it, and
// capped because the closing test makes a trace quadratic in its points (a
// caller traces again from the last point of a trace that stopped at it).
const double c_dMinPointLimit = 1000.0;
// Also the bound that keeps the conversion of the limit to int within range.
const double c_dMaxPointLimit = 20000.0;

struct QVectorHolder {
    QVector* p = nullptr;
    QVectorHolder() = default;
    QVectorHolder(const QVectorHolder&) = delete;
    QVectorHolder& operator=(const QVectorHolder&) = delete;
    ~QVectorHolder()
    {
        if (p != nullptr)
            ax_QVectorDelete(&p);
    }
};

// The flat order is the two parameters on surface 1, then the two on surface 2. Code that passes
// adParam + 2 for the second surface depends on it; st_FromParam is the inverse.
void st_ToParam(const SSIPoint& z, double adParam[4])
{
    adParam[0] = z.adUv1[0], adParam[1] = z.adUv1[1];
    adParam[2] = z.adUv2[0], adParam[3] = z.adUv2[1];
}

void st_FromParam(const double adParam[4], SSIPoint* pz)
{
    pz->adUv1[0] = adParam[0], pz->adUv1[1] = adParam[1];
    pz->adUv2[0] = adParam[2], pz->adUv2[1] = adParam[3];
}

// The next point near the guess. 0 accepted; -1 rejected (adParam
// restored); 1 the normals; 11 no point.
int st_CalcSufSurfIntPnt(const double adTol[3], const double adCurPnt[3], const double adGuess[3],
                         NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, int iAttempt, double adParam[4], double dMaxTol,
                         double dLimit, double adPoint[3])
{
    // int_CalcSufSurfIntPnt widens the tolerance it is given. Working on a copy lets the next
    // point start again from the caller's tolerance.
    double adCopy[3] = {adTol[0], adTol[1], adTol[2]};
    double dCos = 0.0;
    if (int_SsiNormVecs(adTol, pzSurf1, pzSurf2, adParam, adParam + 2, nullptr, nullptr, &dCos) != 0)
        return 1;
    // Nearly tangent surfaces meet in a flat valley: iterate more tightly.
    if (std::fabs(dCos) > std::cos(0.017453292519943295))
        adCopy[2] *= 0.25;
    const double adSaved[4] = {adParam[0], adParam[1], adParam[2], adParam[3]};
    double Q[3];
    if (int_CalcSufSurfIntPnt(adCopy, adGuess, pzSurf1, pzSurf2, adParam, dMaxTol, dLimit, Q) != 0)
        return 11;
    // A point found at less than half the guess's distance means the guess overshot. With the
    // guess 10 away, a point at 4 is rejected (10 > 8) and one at 5 is accepted. From the fifth
    // attempt on a found point is taken whatever its distance, so this test cannot keep the march
    // from moving on.
    if (iAttempt < 5 && hx::Dist(adGuess, adCurPnt) > 2.0 * hx::Dist(Q, adCurPnt)) {
        std::copy(adSaved, adSaved + 4, adParam);
        return -1;
    }
    hx::Copy3(adPoint, Q);
    return 0;
}

// What a trace reads of the model, once at its start: the model's records
// are reference counted without atomics, so traces running on several
// threads take them in turn.
struct ModelSettings {
    double dModLimit = 0.0; // the largest movement of a point
    bool bHealing = false;
};

// Reads the settings under one lock and hands them back by value, so the march needs no lock of
// its own for them. The lock is shared by the callers of this function because it is a static
// local.
ModelSettings st_ReadModelSettings(const double adTol[3], double dMaxTol)
{
    static std::mutex s_zModelLock;
    const std::lock_guard<std::mutex> zLock(s_zModelLock);
    ModelSettings z;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    double dLim = 0.0;
    if (ax_GetLimitOfMod(&dLim) == 0 && dLim > 0.0) {
        z.dModLimit = dLim;
    } else {
        erClearTo(nKeep);
        // Fallback without a usable model limit: a tolerance of 0.001 gives 0.1, while 0.05 would
        // give 5 and is held at 1.
        z.dModLimit = std::min(100.0 * adTol[2], 1.0);
    }
    // Below the working tolerance (up to dMaxTol) the point iteration would
    // read the model again on every call.
    z.dModLimit = std::max({z.dModLimit, adTol[2], dMaxTol});
    z.bHealing = ax_IsCallingProcessHealing(ax_GetModel()) != 0;
    return z;
}

// The next point from the prediction's own feet on both surfaces: true when
// it moves at least half the step forward (adParam, Q written).
bool st_AcrossSeam(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adFrom[3],
                   const double adPred[3], const double adStep[3], double dMaxTol, double dModLimit,
                   double adParam[4], double Q[3])
{
    double adUv[4], F[3], dDist = 0.0;
    int iStatus = 0;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    // Each projection finds its parameters from the predicted position alone, not from the current
    // ones. That is what lets them land on the other side of a seam, where an iteration from the
    // current parameters would stay at the border.
    if (nfSfPrp0(pzSurf1, adPred, F, &adUv[0], &adUv[1], &dDist, &iStatus) > 0 ||
        nfSfPrp0(pzSurf2, adPred, F, &adUv[2], &adUv[3], &dDist, &iStatus) > 0) {
        erClearTo(nKeep);
        return false;
    }
    double adCopy[3] = {adTol[0], adTol[1], adTol[2]};
    double P[3], W[3];
    if (int_CalcSufSurfIntPnt(adCopy, adPred, pzSurf1, pzSurf2, adUv, dMaxTol, dModLimit, P) != 0) {
        erClearTo(nKeep);
        return false;
    }
    hx::Sub(P, adFrom, W);
    // Compares progress along the step with half its length, both sides multiplied by that length.
    // For a step of 10 the point must get at least 5 forward, so one that slid sideways or back is
    // refused and adParam and Q stay as they were.
    if (hx::Dot(W, adStep) < 0.5 * hx::Dot(adStep, adStep))
        return false;
    std::copy(adUv, adUv + 4, adParam);
    hx::Copy3(Q, P);
    return true;
}

// *pbOut 1 when the point is farther than adTol[2] from either surface at
// its own parameters. 0; 11 ax_sfvect.
int st_IsPointOutOfBnd(const double adTol[3], const SSIPoint* pzPnt, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                       int* pbOut)
{
    *pbOut = 0;
    double P[3];
    // Evaluating at the stored parameters shows whether they still describe the point: parameters
    // outside a surface's range are no proof by themselves that the point is off the surface.
    if (ax_sfvect(adTol, 0, pzPnt->adUv1[0], pzPnt->adUv1[1], pzSurf1, P, nullptr, nullptr) != 0)
        return ax_Fail("st_IsPointOutOfBnd", 11, "ax_sfvect");
    if (hx::Dist(P, pzPnt->adPnt) > adTol[2]) {
        *pbOut = 1;
        return 0;
    }
    if (ax_sfvect(adTol, 0, pzPnt->adUv2[0], pzPnt->adUv2[1], pzSurf2, P, nullptr, nullptr) != 0)
        return ax_Fail("st_IsPointOutOfBnd", 11, "ax_sfvect");
    if (hx::Dist(P, pzPnt->adPnt) > adTol[2])
        *pbOut = 1;
    return 0;
}

// The exact section of a plane with a plane, cylinder, cone or sphere along
// the traced curve; null when the pair has none.
NW_CURVE* st_ExactSection(const double adTol[3], const void* pForm1, const void* pForm2, const NW_CURVE* pzRef)
{
    if (pForm1 == nullptr || pForm2 == nullptr)
        return nullptr;
    const int t1 = static_cast<const NF_PLANE*>(pForm1)->type;
    const int t2 = static_cast<const NF_PLANE*>(pForm2)->type;
    const auto quadric = [](int t) {
        return t == NF_TYPE_PLANE || t == NF_TYPE_CYLINDER || t == NF_TYPE_CONE || t == NF_TYPE_SPHERE;
    };
    // At least one of the two must be a plane. A pair of planes gets here too, when
    // st_IntPlPlOneDir found no segment and the march ran instead.
    if (!((t1 == NF_TYPE_PLANE && quadric(t2)) || (t2 == NF_TYPE_PLANE && quadric(t1))))
        return nullptr;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    FormHolder zLim1, zLim2;
    grh::CurveHolder zExact;
    int iStatus = 0;
    // Only status 1 together with a normalised curve is accepted. Otherwise the stack is taken
    // back and null sends st_ResultCurve to the recomputation; the limit forms are freed by their
    // holders in either case.
    if (int_IntAnalSrfs(adTol, pForm1, pForm2, pzRef, &zLim1.p, &zLim2.p, &zExact.p, &iStatus) != 0 ||
        zExact.p == nullptr || iStatus != 1 || ax_NormalizeCurve(zExact.p) != 0) {
        erClearTo(nKeep);
        return nullptr;
    }
    NW_CURVE* pz = zExact.p;
    zExact.p = nullptr;
    return pz;
}

// What the march hands to the result: its termination and flag.
struct MarchEnd {
    int iTerm = 0;
    bool bStepFailed = false;
};

// The march from the start point; the points go into pzVector. 0 or a
// set-up code (pushed).
int st_March(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
             const double adStartPnt[3], const double adStartUv[4], const double adRefDir[3], double dMaxTol,
             const ModelSettings& zModel, QVector* pzVector, MarchEnd* pzEnd)
{
    const double tol = std::max(dTol, 0.01);
    // Starting values for int_SsiStepVector, to which the march returns after a point found at the
    // first attempt. A dTol of 0.001 is raised to 0.01 and gives 0.04 and 2; a dTol of 0.1 gives
    // the cap 0.2618 and 20.
    const double K0 = std::min(0.2617993877991494, 4.0 * tol);
    const double L0 = 200.0 * tol;
    double K = K0, L = L0;
    const double adWork[3] = {adTol[0], adTol[1], adTol[2]};

    SSIPoint zCur{};
    hx::Copy3(zCur.adPnt, adStartPnt);
    st_FromParam(adStartUv, &zCur);

    double r1[4], r2[4];
    if (gm_GetSurfParamRange(pzSurf1, &r1[0], &r1[1], &r1[2], &r1[3]) != 0)
        return ax_Fail(c_acName, 11, "gm_GetSurfParamRange");
    if (gm_GetSurfParamRange(pzSurf2, &r2[0], &r2[1], &r2[2], &r2[3]) != 0)
        return ax_Fail(c_acName, 12, "gm_GetSurfParamRange");
    double adExtent[2];
    NF_SURFACE* apz[2] = {pzSurf1, pzSurf2};
    for (int k = 0; k < 2; ++k) {
        double dShort = 0.0, dLong0 = 0.0, dLong1 = 0.0;
        if (gm_CalcMinMaxOfIsoparaLength(adTol, apz[k], 0, &dShort, &dLong0) != 0)
            return ax_Fail(c_acName, 13, "gm_CalcMinMaxOfIsoparaLength");
        if (gm_CalcMinMaxOfIsoparaLength(adTol, apz[k], 1, &dShort, &dLong1) != 0)
            return ax_Fail(c_acName, 14, "gm_CalcMinMaxOfIsoparaLength");
        adExtent[k] = dLong0 + dLong1;
    }
    // Half the smaller extent divided by the tolerance: extents of 300 and 500 at 0.01 give 15000.
    // At 0.001 it would be 150000 and the cap of 20000 applies. A zero tolerance gives infinity
    // and also ends at the cap, while 0/0 gives NaN, which the negated comparison below turns into
    // the minimum.
    double dLimit = std::trunc(std::min(adExtent[0], adExtent[1]) / (2.0 * adTol[2]));
    if (!(dLimit >= c_dMinPointLimit))
        dLimit = c_dMinPointLimit;
    const int nLimit = static_cast<int>(std::min(dLimit, c_dMaxPointLimit));

    double adUv1[2], adUv2[2];
    double adParam[4] = {adStartUv[0], adStartUv[1], adStartUv[2], adStartUv[3]};
    if (int_SsiConvertUVParam(adParam, adUv1, adUv2) != 0)
        return ax_Fail(c_acName, 13, "int_SsiConvertUVParam");
    double N1[3], N2[3], dCos = 0.0;
    if (int_SsiNormVecs(adTol, pzSurf1, pzSurf2, adUv1, adUv2, N1, N2, &dCos) != 0)
        return ax_Fail(c_acName, 14, "int_SsiNormVecs");
    // Decided once at the start and passed unchanged to each step, like iDir. The reference
    // direction is used only to fix iDir here, so a curve that later bends away from it is still
    // followed the same way.
    const int bParallelStart = std::fabs(dCos) > 0.97 ? 1 : 0;
    int iDir = -1;
    double adPrevStep[3];
    if (int_SsiCalcStepVectorFromNormalAndRefVector2(adTol, dAngle, N1, N2, &iDir, adRefDir, 0, adPrevStep,
                                                     nullptr) != 0)
        return ax_Fail(c_acName, 15, "int_SsiCalcStepVectorFromNormalAndRefVector2");
    // The start point must be element 0: the closing test below recognises a closed curve by that
    // index.
    if (ax_QVectorPushBack(pzVector, &zCur) != 0)
        return ax_Fail(c_acName, 16, "ax_QVectorPushBack");

    int n = 0, nTiny = 0, nNearBnd = 0, nAttempt = 0;
    double adStep[3], adPred[3];
    int iRc = int_SsiStepVector(adTol, dAngle, K, L, pzSurf1, pzSurf2, adUv1, adUv2, 1, iDir, zCur.adPnt,
                                adPrevStep, bParallelStart, adStep, adPred, nullptr);
    for (;;) {
        // The step is computed ahead of the loop and again at its end, and judged here. A failure
        // ends the trace normally, so the points gathered so far still become a curve.
        if (iRc != 0) {
            pzEnd->iTerm = TERM_OUT;
            pzEnd->bStepFailed = iRc == 1000;
            if (iRc != 1000)
                ax_ErrorClear(c_acName, TERM_OUT, "int_SsiStepVector", __FILE__, __LINE__);
            return 0;
        }
        hx::Copy3(adPrevStep, adStep);
        // Kept because zCur is overwritten below, while the step length, the seam test and the
        // extrapolation need the point before it.
        const SSIPoint zPrev = zCur;
        double adGuess[3];
        hx::Copy3(adGuess, adPred);
        const double dStepLen = hx::Dist(zCur.adPnt, adPred);

        double Q[3];
        nAttempt = 0;
        int iFound = st_CalcSufSurfIntPnt(adWork, zCur.adPnt, adGuess, pzSurf1, pzSurf2, 0, adParam, dMaxTol,
                                          zModel.dModLimit, Q);
        // The nonzero results are handled alike: the guess moves halfway back to the current
        // point, so a prediction 8 away is retried at 4, 2, 1 and so on. adParam is as it was
        // before each retry, because a failed or rejected attempt restores it.
        while (iFound != 0) {
            if (++nAttempt >= 100) {
                ax_ErrorClear(c_acName, TERM_NO_POINT, "st_CalcSufSurfIntPnt", __FILE__, __LINE__);
                pzEnd->iTerm = TERM_NO_POINT;
                return 0;
            }
            for (int k = 0; k < 3; ++k)
                adGuess[k] = 0.5 * (zCur.adPnt[k] + adGuess[k]);
            iFound = st_CalcSufSurfIntPnt(adWork, zCur.adPnt, adGuess, pzSurf1, pzSurf2, nAttempt, adParam,
                                          dMaxTol, zModel.dModLimit, Q);
        }

        double d = hx::Dist(zPrev.adPnt, Q);
        // Needs the point before to have been at or beyond a parameter border (nNearBnd), as well
        // as a move that is short both absolutely and against the step. Short moves inside the
        // surfaces are left to the nTiny count.
        if (d < tol && d < 0.5 * dStepLen && nNearBnd > 0) {
            // Held at a border: across the seam of a closed surface the
            // prediction's own feet go on (callers rely on closed sections of
            // closed surfaces); at a true border they stay put.
            if (!st_AcrossSeam(adWork, pzSurf1, pzSurf2, zPrev.adPnt, adPred, adStep, dMaxTol, zModel.dModLimit,
                               adParam, Q)) {
                pzEnd->iTerm = TERM_STALLED;
                return 0;
            }
            d = hx::Dist(zPrev.adPnt, Q);
        }
        if (d < adTol[0]) {
            // Counted over the whole march and not reset by a longer step: the first ten short
            // moves are kept as points, the eleventh ends the trace without being stored.
            if (++nTiny > 10) {
                pzEnd->iTerm = TERM_STALLED;
                return 0;
            }
        } else if (d > adTol[2]) {
            // Only a move longer than adTol[2] gives the next direction. For a shorter one the
            // computed step stays in adPrevStep, since the difference of two nearly equal points
            // is mostly noise.
            hx::Sub(Q, zPrev.adPnt, adPrevStep);
        }
        hx::Copy3(zCur.adPnt, Q);
        st_FromParam(adParam, &zCur);

        // n counts the points after the start, so a limit of 1000 leaves 1001 points in the vector
        // and drops the one just found.
        if (n >= nLimit) {
            pzEnd->iTerm = TERM_LIMIT;
            return 0;
        }
        ++n;
        if (ax_QVectorPushBack(pzVector, &zCur) != 0) {
            // Out of memory mid-march: what was traced still becomes a curve.
            ax_ErrorClear(c_acName, TERM_LIMIT, "ax_QVectorPushBack", __FILE__, __LINE__);
            pzEnd->iTerm = TERM_LIMIT;
            return 0;
        }

        // First run with six points in the vector. Closer to the start, neighbouring segments
        // could be mistaken for a meeting of the curve with itself.
        if (n > 4) {
            int bSelf = 0, iPos = -1;
            if (int_CheckPolylineSelfIntAtLastPoint(adTol, dTol, pzVector, 1, &bSelf, &iPos) != 0) {
                ax_ErrorClear(c_acName, 0, "int_CheckPolylineSelfIntAtLastPoint", __FILE__, __LINE__);
            } else if (bSelf != 0) {
                SSIPoint zAt{};
                const int nLast = ax_QVectorGetSize(pzVector) - 1;
                // The last point is overwritten with the one it met, parameters included, so a
                // closed trace begins and ends in identical points. If that fails, the march goes
                // on.
                if (ax_QVectorGet(pzVector, iPos, &zAt) == 0 && ax_QVectorReplace(pzVector, nLast, &zAt) == 0) {
                    pzEnd->iTerm = iPos == 0 ? TERM_CLOSED : TERM_BACK;
                    return 0;
                }
                ax_ErrorClear(c_acName, 0, "ax_QVectorReplace", __FILE__, __LINE__);
            }
        }

        // Nonzero means the parameters are inside both ranges. Otherwise the distance to the
        // surfaces decides, and the point is already stored, so a trace that ends here keeps it as
        // its last one.
        if (int_SsiCheckUvInParamRange(adTol, r1[0], r1[1], r1[2], r1[3], r2[0], r2[1], r2[2], r2[3], adParam,
                                       nullptr) != 0) {
            nNearBnd = 0;
        } else {
            int bOut = 0;
            if (st_IsPointOutOfBnd(adTol, &zCur, pzSurf1, pzSurf2, &bOut) != 0) {
                ax_ErrorClear(c_acName, TERM_OUT, "st_IsPointOutOfBnd", __FILE__, __LINE__);
                // A point that cannot be evaluated counts as outside, which ends the march instead
                // of stepping on from unknown ground.
                bOut = 1;
            }
            if (bOut != 0) {
                pzEnd->iTerm = TERM_OUT;
                return 0;
            }
            ++nNearBnd;
        }

        // Must come before the extrapolation: the step vector needs the parameters of the point
        // itself, while adParam may become only a starting value for the next iteration.
        int_SsiConvertUVParam(adParam, adUv1, adUv2);
        double adPrevParam[4], adExtra[4];
        st_ToParam(zPrev, adPrevParam);
        for (int k = 0; k < 4; ++k)
            adExtra[k] = 2.0 * adParam[k] - adPrevParam[k];
        if (int_SsiCheckUvInParamRange(adTol, r1[0], r1[1], r1[2], r1[3], r2[0], r2[1], r2[2], r2[3], adExtra,
                                       nullptr) != 0)
            std::copy(adExtra, adExtra + 4, adParam);

        if (nAttempt > 1) {
            // Shrinks by the halvings beyond the first: three retries give a factor 0.25, and two
            // more at the next point make it 0.125 in all. One retry leaves the values alone.
            const double f = std::ldexp(1.0, -(nAttempt - 1));
            K *= f;
            L *= f;
        } else if (nAttempt == 0) {
            K = K0;
            L = L0;
        }
        iRc = int_SsiStepVector(adTol, dAngle, K, L, pzSurf1, pzSurf2, adUv1, adUv2, 0, iDir, zCur.adPnt,
                                adPrevStep, bParallelStart, adStep, adPred, nullptr);
    }
}

// The curve through the traced points: thinned, interpolated and
// recomputed on the surfaces. 0 or 55, 132 (pushed).
int st_ResultCurve(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                   const void* pForm1, const void* pForm2, const ModelSettings& zModel, QVector* pzVector,
                   const MarchEnd& zEnd,
                   NW_CURVE** ppzCurve, int* piStatus, int* piExact)
{
    const double tol = std::max(dTol, 0.01);
    const int N = ax_QVectorGetSize(pzVector);
    void* pv = nullptr;
    if (N < 1 || ax_calloc(static_cast<size_t>(N), 3 * sizeof(double), &pv) != 0 || pv == nullptr)
        return ax_Fail(c_acName, 55, "ax_calloc");
    // Frees the array at each return below, the failing ones included.
    struct ArrayHolder {
        void* p;
        ~ArrayHolder() { ax_free(&p); }
    } zArray{pv};
    double* adXyz = static_cast<double*>(pv);
    int g = 0;
    // While healing each traced point goes into the interpolation; otherwise close points are
    // dropped first.
    if (zModel.bHealing) {
        for (int i = 0; i < N; ++i)
            hx::Copy3(adXyz + 3 * g++, static_cast<const SSIPoint*>(ax_QVectorAtNoCheck(pzVector, i))->adPnt);
    } else {
        // Limits how many points in a row may be dropped: with 40 points it is 9, so the tenth is
        // kept. Below 8 points the limit is 0 or less and nothing is dropped.
        const int nSkipLimit = N / 4 - 1;
        double dSum = 0.0;
        int nSkip = 0;
        for (int i = 0; i < N; ++i) {
            const double* p = static_cast<const SSIPoint*>(ax_QVectorAtNoCheck(pzVector, i))->adPnt;
            if (g > 0)
                dSum += hx::Dist(adXyz + 3 * (g - 1), p);
            if (g == 0 || dSum > dTol || nSkip >= nSkipLimit) {
                hx::Copy3(adXyz + 3 * g++, p);
                dSum = 0.0;
                nSkip = 0;
            } else if (i == N - 1) {
                // The trace's end must stay the curve's end, so it takes the place of the last
                // kept point. The skip limit ensures a second point has been kept by then, so the
                // start is not overwritten.
                hx::Copy3(adXyz + 3 * (g - 1), p);
            } else {
                ++nSkip;
            }
        }
    }
    double(*aadPnt)[3] = reinterpret_cast<double(*)[3]>(adXyz);
    if (g >= 3) {
        int32_t nOut = g;
        // Up to five points get four times the tolerance of longer lists. A failure here ends the
        // call with 101, unlike the second thinning, which only stops.
        if (int_SsiOptimizeCurve1(g > 5 ? 2.0 * tol / 100.0 : 8.0 * tol / 100.0, g, aadPnt, &nOut) != 0)
            return ax_Fail(c_acName, 101, "int_SsiOptimizeCurve1");
        g = nOut;
    }
    if (zEnd.iTerm != TERM_BACK) {
        // Repeats until a pass removes nothing or fewer than 14 points remain. The tolerance falls
        // with the count: at tol 0.01 it is 0.04 for 70 points and 0.008 for 14.
        while (g >= 14) {
            int32_t nOut = g;
            if (int_SsiOptimizeCurve2(adTol, g * 4.0 * tol / 70.0, g, aadPnt, &nOut) != 0) {
                // The points as they are still give a curve.
                ax_ErrorClear(c_acName, 0, "int_SsiOptimizeCurve2", __FILE__, __LINE__);
                break;
            }
            if (nOut == g)
                break;
            g = nOut;
        }
    }
    grh::CurveHolder zCurve;
    if (gm_InterpolPntsByBsplineCrv(adTol, adXyz, g, g >= 4 ? 1 : 0, std::min(g, 4), &zCurve.p) != 0 ||
        zCurve.p == nullptr)
        return ax_Fail(c_acName, 132, "gm_InterpolPntsByBsplineCrv");
    int iStatus = zEnd.iTerm;
    int bLine = 0;
    // Gets the address of the curve pointer, so from here on the curve must be reached through
    // zCurve.p again.
    if (gm_LineCanonicalForm(adTol, &zCurve.p, &bLine) != 0) {
        ax_ErrorClear(c_acName, 0, "gm_LineCanonicalForm", __FILE__, __LINE__);
        bLine = 0;
    }
    if (bLine != 0) {
        iStatus = TERM_LINE;
        *piExact = 1;
    } else {
        NW_CURVE* pzNew = st_ExactSection(adTol, pForm1, pForm2, zCurve.p);
        if (pzNew == nullptr) {
            const int iRc = int_ReCalcIntSplSpl3(adTol, zModel.dModLimit, zCurve.p, pzSurf1, pzSurf2, nullptr,
                                                 nullptr, 1, 0, 0, 0, &pzNew, nullptr);
            // Positive results are failures. Of the negative ones only -400 keeps its curve; for
            // the others it is freed, and the test below relies on nwFreNbs setting pzNew to null.
            if (iRc > 0)
                ax_ErrorClear(c_acName, iRc, "int_ReCalcIntSplSpl3", __FILE__, __LINE__);
            else if (iRc < 0 && iRc != -400 && pzNew != nullptr)
                nwFreNbs(&pzNew);
        }
        if (pzNew != nullptr) {
            nwFreNbs(&zCurve.p);
            zCurve.p = pzNew;
            *piExact = 1;
        } else {
            // Marks that the interpolated curve was kept: a closed trace gives 4 with a replaced
            // curve and 104 without. A trace ended by result 1000 gives 1 and 1001, or 101 and
            // 1101.
            iStatus += 100;
        }
    }
    if (zEnd.bStepFailed)
        iStatus += 1000;
    *ppzCurve = zCurve.p;
    zCurve.p = nullptr;
    *piStatus = iStatus;
    return 0;
}

} // namespace

// Returns 0 or a positive code, and writes pzData only on success. With pzData null the trace
// still runs and just *piExact is reported. On success the record owns its points and its curve.
int int_SsiCrvOneDir2(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                      const double adStartPnt[3], const double adStartUv[4], const double adRefDir[3], double dMaxTol,
                      SSIData* pzData, int* piExact)
{
    int iExact = 0;
    if (piExact != nullptr)
        *piExact = 0;
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adStartPnt == nullptr ||
        adStartUv == nullptr || adRefDir == nullptr)
        return ax_Fail(c_acName, 4, "NULL pointer");
    int iType1 = 0, iType2 = 0;
    if (ac_GetNbfType(pzSurf1, &iType1) != 0)
        return ax_Fail(c_acName, 4, "ac_GetNbfType");
    if (ac_GetNbfType(pzSurf2, &iType2) != 0)
        return ax_Fail(c_acName, 5, "ac_GetNbfType");
    // The wider of the two tolerances serves only to recognise the forms and to intersect planes.
    // The march starts from adTol itself and widens per point where needed.
    const double adWork[3] = {adTol[0], adTol[1], dMaxTol > adTol[2] ? dMaxTol : adTol[2]};
    FormHolder zForm1, zForm2;
    zForm1.p = st_FormOf(adWork, pzSurf1);
    zForm2.p = st_FormOf(adWork, pzSurf2);
    const void* pForm1 = zForm1.p;
    const void* pForm2 = zForm2.p;
    if (pForm1 != nullptr && pForm2 != nullptr && static_cast<const NF_PLANE*>(pForm1)->type == NF_TYPE_PLANE &&
        static_cast<const NF_PLANE*>(pForm2)->type == NF_TYPE_PLANE) {
        double adDir[3];
        // st_IntPlPlOneDir compares the direction's cosine with a tolerance, which needs unit
        // length.
        if (hxVecUnt(adTol[1], adRefDir, adDir) != 0)
            return ax_Fail(c_acName, 7, "hxVecUnt");
        SSIData zLocal{};
        const int iRc = st_IntPlPlOneDir(adWork, static_cast<const NF_PLANE*>(pForm1),
                                         static_cast<const NF_PLANE*>(pForm2), adStartPnt, adDir, &zLocal);
        if (iRc > 0)
            return ax_Fail(c_acName, 7, "st_IntPlPlOneDir");
        // A negative result is neither success nor error: control falls through to the march, and
        // zLocal holds nothing to free.
        if (iRc == 0) {
            if (piExact != nullptr)
                *piExact = 1;
            // Copying the struct passes on its pointers, so zLocal must not be freed in this
            // branch.
            if (pzData != nullptr)
                *pzData = zLocal;
            else
                int_SsiFreeSSIData(&zLocal);
            return 0;
        }
    }

    QVectorHolder zVector;
    // The element size must be that of SSIPoint, because the unwrapped buffer becomes the record's
    // point array as it is.
    if (ax_QVectorNew(&zVector.p, static_cast<int>(sizeof(SSIPoint))) != 0 || zVector.p == nullptr)
        return ax_Fail(c_acName, 10, "ax_QVectorNew");
    MarchEnd zEnd;
    const ModelSettings zModel = st_ReadModelSettings(adTol, dMaxTol);
    const int iRc = st_March(adTol, dTol, dAngle, pzSurf1, pzSurf2, adStartPnt, adStartUv, adRefDir, dMaxTol, zModel,
                             zVector.p, &zEnd);
    if (iRc != 0)
        return iRc;
    grh::CurveHolder zCurve;
    int iStatus = 0;
    const int iRes = st_ResultCurve(adTol, dTol, pzSurf1, pzSurf2, pForm1, pForm2, zModel, zVector.p, zEnd,
                                    &zCurve.p, &iStatus, &iExact);
    if (iRes != 0)
        return iRes;
    if (piExact != nullptr)
        *piExact = iExact;
    if (pzData == nullptr)
        return 0;
    int nCount = 0;
    void* pBuffer = nullptr;
    // Comes after st_ResultCurve, which still reads the points from the vector. The holder deletes
    // the vector on return, so this relies on ax_QVectorUnwrap having detached the buffer.
    if (ax_QVectorUnwrap(zVector.p, &nCount, &pBuffer) != 0 || pBuffer == nullptr)
        return ax_Fail(c_acName, 55, "ax_QVectorUnwrap");
    pzData->pPnt = static_cast<SSIPoint*>(pBuffer);
    pzData->nPnt = static_cast<int32_t>(nCount);
    pzData->pzSsiCurve = zCurve.p;
    pzData->nStatus = static_cast<int32_t>(iStatus);
    zCurve.Release();
    return 0;
}

// The same trace with an angle of one degree, in radians, and without the report on exactness.
int int_SsiCrvOneDir(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                     const double adStartPnt[3], const double adStartUv[4], const double adRefDir[3], double dMaxTol,
                     SSIData* pzData)
{
    return int_SsiCrvOneDir2(adTol, dTol, 0.017453292519943295, pzSurf1, pzSurf2, adStartPnt, adStartUv, adRefDir,
                             dMaxTol, pzData, nullptr);
}

// Iterates a guess onto both surfaces, doubling the tolerance after each failure up to dMaxTol.
// adTol[2] is in and out: on success it holds the tolerance that worked, so callers pass a copy if
// they need the old one. On failure it is unchanged and adUv is restored, which the retries of the
// march depend on.
int int_CalcSufSurfIntPnt(double adTol[3], const double adGuess[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                          double adUv[4], double dMaxTol, double dLimit, double adPoint[3])
{
    if (adTol == nullptr || adGuess == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adUv == nullptr ||
        adPoint == nullptr)
        return ax_Fail("int_CalcSufSurfIntPnt", 1, "NULL pointer");
    double dWork = adTol[2];
    const double adSaved[4] = {adUv[0], adUv[1], adUv[2], adUv[3]};
    int iState = 0;
    // A working tolerance of 0 never grows: the passes are counted too.
    for (int iPass = 0; iState < 2 && iPass < 64; ++iPass) {
        const double adCopy[3] = {adTol[0], adTol[1], dWork};
        if (mcItePnt2(adCopy, adGuess, pzSurf1, pzSurf2, dLimit, 1, adUv, adPoint, nullptr, nullptr) == 0) {
            adTol[2] = dWork;
            return 0;
        }
        ax_ErrorClear("int_CalcSufSurfIntPnt", 1, "mcItePnt2", __FILE__, __LINE__);
        dWork *= 2.0;
        if (iState == 0 && dWork > dMaxTol) {
            dWork = dMaxTol;
            iState = 1;
        } else if (iState == 1) {
            iState = 2;
        }
        // A failed iteration may have moved the parameters, so each pass starts again from the
        // caller's.
        std::copy(adSaved, adSaved + 4, adUv);
    }
    return 1;
}
