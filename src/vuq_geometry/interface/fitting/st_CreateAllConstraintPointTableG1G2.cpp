/*
 * Builds the G1 or G2 constraint points that pull a fitted surface towards its neighbours along
 * constraint curves. Each curve is sampled on both surfaces; each sample then gets a measure of
 * the present mismatch and three target vectors, the tangents and normal for G1 or the second
 * derivatives for G2. Curves of the own type keep the surface's present vectors as targets
 * instead. The per-curve tables are joined, processed at the curve ends and handed over. The
 * point-data functions settle the pole flags of both surfaces first, since the G1 vectors at a
 * pole read these flags.
 */
#include "vuq_geometry/interface/fitting/st_CreateAllConstraintPointTableG1G2.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/fitting/gm_CheckG1ConstraintCondition.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/fitting/st_ConstraintPointTables.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_geometry/interface/query/surface/ax_CheckDgnOfNbf.h"
#include "vuq_geometry/interface/query/curve/gm_CalcNbcCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nf/nf_eval.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_transform.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Records the callee's code but returns the caller's own code iCode. The line is passed in so that
// the record names the place of the failure and not this helper.
int st_Fail(const char* acName, int iCode, int iCallee, const char* acCallee, int iLine)
{
    ax_ErrorPush(acName, iCallee, acCallee, __FILE__, iLine);
    return iCode;
}

// The result goes through locals, so r may be the same array as a or b.
void st_Cross(const double a[3], const double b[3], double r[3])
{
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    r[0] = x;
    r[1] = y;
    r[2] = z;
}

double st_Len(const double a[3]) { return std::sqrt(hxVecDot(a, a)); }

void st_Copy(const double a[3], double r[3]) { std::memcpy(r, a, 3 * sizeof(double)); }

// Gets the pole flag of one direction, 0 for u and 1 for v. A stored -1 means undecided: the flag
// is then computed and written to the surface, so the next call just reads it, and pbNew tells the
// caller that this happened. The three possible failures return iReadCode, iReadCode + 1 and
// iReadCode + 2.
int st_ReadPole(NF_SURFACE* pzSurface, int iDir, const double adRec[3], int iReadCode, int* piFlag, bool* pbNew)
{
    static const char* const acName = "st_CheckSurfaceDegeneracyFlags";
    *pbNew = false;
    if (const int iRc = ac_GetNbfPoleFlag(pzSurface, iDir, piFlag))
        return st_Fail(acName, iReadCode, iRc, "ac_GetNbfPoleFlag", __LINE__);
    if (*piFlag != -1)
        return 0;
    if (const int iRc = ax_CheckDgnOfNbf(adRec, iDir, pzSurface, piFlag))
        return st_Fail(acName, iReadCode + 1, iRc, "ax_CheckDgnOfNbf", __LINE__);
    if (const int iRc = ac_SetNbfPoleFlag(pzSurface, iDir, *piFlag))
        return st_Fail(acName, iReadCode + 2, iRc, "ac_SetNbfPoleFlag", __LINE__);
    *pbNew = true;
    return 0;
}

// Applies a 4x4 affine map to a direction through the origin.
int st_Apply(const double adM[16], const double adV[3], double adOut[3])
{
    // With 1 as the fourth coordinate a translation in the map would be added to the vector. The
    // result is a direction only because the maps used here are rotations about the origin.
    const double adH[4] = {adV[0], adV[1], adV[2], 1.0};
    double adR[4];
    if (hxMtxPrd(4, 4, 1, adM, adH, adR) != 0)
        return 1;
    st_Copy(adR, adOut);
    return 0;
}

// The start shared by the G1 and G2 point data: the type checked, the pole
// flags of both surfaces decided, then n zeroed points. 0; 65 the type; 11,
// 13 the flags; 10 memory.
int st_StartPointData(const char* acName, const double adTol[3], int iType, NF_SURFACE* pzSurface,
                      NF_SURFACE* pzNeighbour, int32_t n, GM_CONSTRAINT_POINT** ppzPoints)
{
    // The own type is refused: it has no target to blend towards and is handled by the table
    // function without coming here.
    if (iType != GM_CONSTRAINT_TYPE_NEIGHBOUR && iType != GM_CONSTRAINT_TYPE_MEAN)
        return ax_Fail(acName, 65, "Invalid type given");
    // Must run before any G1 vectors are taken, for both surfaces. It can change them: undecided
    // flags are stored, and the control points of a newly found pole are collapsed.
    if (const int iRc = st_CheckSurfaceDegeneracyFlags(adTol, pzSurface, nullptr, nullptr))
        return st_Fail(acName, 11, iRc, "st_CheckSurfaceDegeneracyFlags", __LINE__);
    if (const int iRc = st_CheckSurfaceDegeneracyFlags(adTol, pzNeighbour, nullptr, nullptr))
        return st_Fail(acName, 13, iRc, "st_CheckSurfaceDegeneracyFlags", __LINE__);
    // Allocated last, so the failures above have nothing to free.
    if (!st_Alloc(static_cast<size_t>(n), ppzPoints))
        return ax_Fail(acName, 10, "ax_calloc");
    return 0;
}

// A failure after the start: the points begun are freed, then recorded.
auto st_FailFreeing(const char* acName, GM_CONSTRAINT_POINT** ppzPoints)
{
    // Holds the address of the caller's pointer, not its value, so it frees whatever the pointer
    // refers to when the failure occurs and leaves successful paths alone.
    return [acName, ppzPoints](int iCode, int iCallee, const char* acCallee, int iLine) {
        st_Free(ppzPoints);
        return st_Fail(acName, iCode, iCallee, acCallee, iLine);
    };
}

// Owns the sampling arrays and frees them on each way out of the table function. Copying the
// struct would free them twice. Suffix 1 belongs to the neighbour and 2 to the fitted surface; (u,
// v) arrays hold two numbers per sample and point arrays three.
struct Samples {
    int32_t n = 0;
    double* param = nullptr;
    double* curvePoint = nullptr;
    double* uv1 = nullptr;
    double* foot1 = nullptr;
    double* uv2 = nullptr;
    double* foot2 = nullptr;
    ~Samples()
    {
        st_Free(&param);
        st_Free(&curvePoint);
        st_Free(&uv1);
        st_Free(&foot1);
        st_Free(&uv2);
        st_Free(&foot2);
    }
};

// Shared body of the two per-curve tables.
int st_CreateTableForOneCurve(int iKind, const double adTol[3], double dDistTol, NF_SURFACE* pzSurface,
                              const GM_CONSTRAINT_CURVE* pzCurve, GM_G1_SAMPLING_DATA_CACHE** ppzCache,
                              GM_CONSTRAINT_POINT_TABLE* pzOut)
{
    const char* const acName = iKind == GM_CONSTRAINT_KIND_G1 ? "st_CreateG1ConstraintPointTableForOneCurve"
                                                              : "st_CreateG2ConstraintPointTableForOneCurve";
    if (adTol == nullptr || pzSurface == nullptr || pzCurve == nullptr || pzCurve->curve == nullptr ||
        pzCurve->surface == nullptr || ppzCache == nullptr || pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // The cache is created on the first call and left with the caller, also when a later step
    // fails, so that the next trial hands the same arrays to the sampling again.
    if (*ppzCache == nullptr) {
        if (!st_Alloc(1, ppzCache))
            return ax_Fail(acName, 5, "ax_calloc");
        if (st_InitializeG1SamplingDataCache(*ppzCache) != 0)
            return ax_Fail(acName, 6, "st_InitializeG1SamplingDataCache");
    }
    GM_G1_SAMPLING_DATA_CACHE* pc = *ppzCache;
    Samples s;
    // The neighbour goes in before the fitted surface, and its (u, v) range before the own one.
    // This order decides which outputs carry suffix 1 and which suffix 2.
    if (const int iRc = gm_CreateSamplingPointsForG1Continuity3(
            adTol, pzCurve->curve, pzCurve->surface, pzSurface, pzCurve->neighbourUv, pzCurve->ownUv, &s.n,
            &s.param, &s.curvePoint, &s.uv1, &s.foot1, &s.uv2, &s.foot2, &pc->count, &pc->arrays[0],
            &pc->arrays[1], &pc->arrays[2], &pc->arrays[3]))
        return st_Fail(acName, 10, iRc, "gm_CreateSamplingPointsForG1Continuity3", __LINE__);
    const int32_t n = std::max<int32_t>(s.n, 0);
    GM_CONSTRAINT_POINT* az = nullptr;
    int32_t nOut = 0;
    double dLargest = 0.0, dLargestRel = 0.0, adUv[2] = {0.0, 0.0};
    // Own type: the targets are the surface's present vectors, so there is no mismatch to measure.
    // The measures and flags keep their zeros from the allocation, and the table's largest values
    // stay 0.
    if (pzCurve->type == GM_CONSTRAINT_TYPE_OWN) {
        if (!st_Alloc(static_cast<size_t>(n), &az))
            return ax_Fail(acName, 20, "ax_calloc");
        for (int32_t i = 0; i < n; ++i) {
            GM_CONSTRAINT_POINT& p = az[i];
            p.uv[0] = s.uv2[2 * i];
            p.uv[1] = s.uv2[2 * i + 1];
            double adSu[3], adSv[3];
            // G1 stores Su, Sv and the normal, here not scaled to unit length. G2 stores Suu, Suv
            // and Svv and drops the first derivatives.
            const int iRc = iKind == GM_CONSTRAINT_KIND_G1
                                ? st_GetG1Vectors(adTol, pzSurface, p.uv, p.point, p.target1, p.target2, p.target3)
                                : st_GetG2Vectors(adTol, pzSurface, p.uv, p.point, adSu, adSv, p.target1, p.target2,
                                                  p.target3);
            if (iRc != 0) {
                st_Free(&az);
                return st_Fail(acName, 30, iRc, iKind == GM_CONSTRAINT_KIND_G1 ? "st_GetG1Vectors" : "st_GetG2Vectors",
                               __LINE__);
            }
            // The foot from the sampling replaces the point just evaluated, as in the tables of
            // the other types.
            st_Copy(s.foot2 + 3 * i, p.point);
        }
        nOut = n;
    } else {
        // Neighbour and mean types. The builder hands over its points in az only on success, so
        // there is nothing to free when it fails.
        const int iRc =
            iKind == GM_CONSTRAINT_KIND_G1
                ? st_CreateG1ConstraintPointDataForOneCurve(adTol, dDistTol, n, pzCurve->type, pzSurface, s.uv2,
                                                            s.foot2, pzCurve->surface, s.uv1, &nOut, &dLargest,
                                                            adUv, &az)
                : st_CreateG2ConstraintPointDataForOneCurve(adTol, n, pzCurve->type, pzCurve->curve, s.param,
                                                            pzSurface, s.uv2, s.foot2, pzCurve->surface, s.uv1,
                                                            &nOut, &dLargest, &dLargestRel, adUv, &az);
        if (iRc != 0)
            return st_Fail(acName, 31, iRc,
                           iKind == GM_CONSTRAINT_KIND_G1 ? "st_CreateG1ConstraintPointDataForOneCurve"
                                                          : "st_CreateG2ConstraintPointDataForOneCurve",
                           __LINE__);
    }
    // The first and last points get the flag and those between have it cleared. A single point is
    // both ends at once.
    for (int32_t i = 0; i < nOut; ++i)
        gm_SetConstraintFlag(&az[i].flags, GM_CPT_FLAG_CURVE_END, i == 0 || i == nOut - 1);
    // Replaces the output's contents without freeing its old points; the points in az now belong
    // to the table.
    pzOut->count = nOut;
    pzOut->points = az;
    pzOut->largestMeasure1 = dLargest;
    // The fifth measure holds the relative curvature gap, which only G2 computes.
    pzOut->largestMeasure5 = iKind == GM_CONSTRAINT_KIND_G2 ? dLargestRel : 0.0;
    pzOut->largestUv[0] = adUv[0];
    pzOut->largestUv[1] = adUv[1];
    return 0;
}

} // namespace

// Makes sure both pole flags of the surface are decided and optionally returns them; either result
// pointer may be null. The surface is changed on the first call only, as later calls find the
// flags already stored.
int st_CheckSurfaceDegeneracyFlags(const double adTol[3], NF_SURFACE* pzSurface, int* piUPole, int* piVPole)
{
    static const char* const acName = "st_CheckSurfaceDegeneracyFlags";
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    double dTol0 = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0))
        return st_Fail(acName, 1, iRc, "ax_GetModelTolerance", __LINE__);
    // The degeneracy check gets the model's own tolerance as its third value in place of the
    // caller's.
    const double adRec[3] = {adTol[0], adTol[1], dTol0};
    int iU = 0, iV = 0;
    bool bNewU = false, bNewV = false;
    // The base codes keep the directions apart: u fails with 10 to 12, v with 15 to 17.
    if (const int iRc = st_ReadPole(pzSurface, 0, adRec, 10, &iU, &bNewU))
        return iRc;
    if (const int iRc = st_ReadPole(pzSurface, 1, adRec, 15, &iV, &bNewV))
        return iRc;
    // Only poles found now need their control points collapsed; decided
    // flags were maintained when they were decided.
    if ((bNewU && iU != 0) || (bNewV && iV != 0))
        if (const int iRc = gm_MaintainDegenCpt(adTol, iU, iV, pzSurface))
            return st_Fail(acName, 20, iRc, "gm_MaintainDegenCpt", __LINE__);
    if (piUPole != nullptr)
        *piUPole = iU;
    if (piVPole != nullptr)
        *piVPole = iV;
    return 0;
}

// Returns the point, the first derivatives and a normal that is not scaled to unit length. At a
// pole the vanishing derivative is returned as it is; only the normal is repaired. The pole flag
// of the surface must be decided beforehand, or the call fails with 57 or 71.
int st_GetG1Vectors(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], double adP[3],
                    double adSu[3], double adSv[3], double adN[3])
{
    static const char* const acName = "st_GetG1Vectors";
    if (adTol == nullptr || pzSurface == nullptr || adUv == nullptr || adP == nullptr || adSu == nullptr ||
        adSv == nullptr || adN == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (const int iRc = nfGtPtVc(&zTol, 3, adUv[0], adUv[1], pzSurface, adP, adSu, adSv))
        return st_Fail(acName, 10, iRc, "nfGtPtVc", __LINE__);
    const double c = adTol[0];
    // A derivative shorter than the first tolerance counts as vanished. If both vanish, no
    // direction is left to build a normal from.
    const bool bDegU = st_Len(adSu) < c, bDegV = st_Len(adSv) < c;
    if (bDegU && bDegV)
        return ax_Fail(acName, 50, "Degenerated in both direction");
    if (!bDegU && !bDegV) {
        st_Cross(adSu, adSv, adN);
        return 0;
    }
    // At a pole the normal is the limit of Su x Sv: the mixed derivative
    // takes the place of the vanishing one.
    double adD[3], adS[3], adDu[3], adDv[3], adDuu[3], adDvv[3], adDuv[3];
    // The mixed derivative Suv, first order in both directions.
    if (const int iRc = nfGtDriv(&zTol, 1, 1, adUv[0], adUv[1], pzSurface, adD))
        return st_Fail(acName, 55, iRc, "nfGtDriv", __LINE__);
    if (const int iRc = nfSfDiff(pzSurface, adUv[0], adUv[1], adS, adDu, adDv, adDuu, adDvv, adDuv))
        return st_Fail(acName, 55, iRc, "nfSfDiff", __LINE__);
    int iPole = 0;
    double adW[3];
    if (bDegU) {
        // Su vanishes where a whole edge of constant v has shrunk to a point, so the flag of the v
        // direction is the one to read.
        if (const int iRc = ac_GetNbfPoleFlag(pzSurface, 1, &iPole))
            return st_Fail(acName, 56, iRc, "ac_GetNbfPoleFlag", __LINE__);
        if (iPole != 1 && iPole != 2)
            return ax_Fail(acName, 57, "Degen flag is not set");
        // Near the pole at v0, Su is about (v - v0) Suv. Inside the surface that points along Suv
        // at the low end of v and against it at the high end. The sign is put on Sv, which gives
        // the same cross product, so the normal does not flip on reaching the pole.
        const double f = iPole == 1 ? 1.0 : -1.0;
        for (int k = 0; k < 3; ++k)
            adW[k] = f * adSv[k];
        st_Cross(adD, adW, adN);
        return 0;
    }
    if (const int iRc = ac_GetNbfPoleFlag(pzSurface, 0, &iPole))
        return st_Fail(acName, 70, iRc, "ac_GetNbfPoleFlag", __LINE__);
    if (iPole != 1 && iPole != 2)
        return ax_Fail(acName, 71, "Degen flag is not set");
    // The mirrored case: Sv is about (u - u0) Suv, so the sign depends on which end of u has
    // shrunk. It goes on Su, and the factors keep their order, u before v.
    const double f = iPole == 1 ? 1.0 : -1.0;
    for (int k = 0; k < 3; ++k)
        adW[k] = f * adSu[k];
    st_Cross(adW, adD, adN);
    return 0;
}

int st_GetG2Vectors(const double adTol[3], const NF_SURFACE* pzSurface, const double adUv[2], double adP[3],
                    double adSu[3], double adSv[3], double adSuu[3], double adSuv[3], double adSvv[3])
{
    static const char* const acName = "st_GetG2Vectors";
    if (adTol == nullptr || pzSurface == nullptr || adUv == nullptr || adP == nullptr || adSu == nullptr ||
        adSv == nullptr || adSuu == nullptr || adSuv == nullptr || adSvv == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // nfSfDiff delivers Svv before Suv, while this function's own outputs run Suu, Suv, Svv.
    // Swapping the two would go unnoticed by the compiler.
    if (const int iRc = nfSfDiff(pzSurface, adUv[0], adUv[1], adP, adSu, adSv, adSuu, adSvv, adSuv))
        return st_Fail(acName, 2, iRc, "nfSfDiff", __LINE__);
    return 0;
}

// For each sample, turns the surface's normal towards the neighbour's, or towards the mean of
// both, and lays the two tangents into the plane of the turned normal with their lengths and their
// angle restored. The outputs are written only after the last sample has succeeded, and the caller
// then owns the points.
int st_CreateG1ConstraintPointDataForOneCurve(const double adTol[3], double dDistTol, int32_t n, int iType,
                                              NF_SURFACE* pzSurface, const double* pdUv, const double* pdFoot,
                                              NF_SURFACE* pzNeighbour, const double* pdNeighbourUv,
                                              int32_t* pnOut, double* pdLargest, double adLargestUv[2],
                                              GM_CONSTRAINT_POINT** ppzPoints)
{
    static const char* const acName = "st_CreateG1ConstraintPointDataForOneCurve";
    // The sample arrays may be null when n is 0; the result is then an empty set with a largest
    // angle of -1.
    if (adTol == nullptr || n < 0 || pzSurface == nullptr || pzNeighbour == nullptr || pnOut == nullptr ||
        pdLargest == nullptr || adLargestUv == nullptr || ppzPoints == nullptr ||
        (n > 0 && (pdUv == nullptr || pdFoot == nullptr || pdNeighbourUv == nullptr)))
        return ax_Fail(acName, 1, "NULL input");
    GM_CONSTRAINT_POINT* az = nullptr;
    if (const int iRc = st_StartPointData(acName, adTol, iType, pzSurface, pzNeighbour, n, &az))
        return iRc;
    const auto Fail = st_FailFreeing(acName, &az);
    const double z = adTol[1];
    const double adO[3] = {0.0, 0.0, 0.0};
    // Starts below zero so that a first sample with angle 0 still records its (u, v).
    double dMax = -1.0, adMaxUv[2] = {0.0, 0.0};
    for (int32_t i = 0; i < n; ++i) {
        double adP1[3], adSu[3], adSv[3], adN1[3], adP2[3], adSu2[3], adSv2[3], adN2[3];
        if (const int iRc = st_GetG1Vectors(adTol, pzSurface, pdUv + 2 * i, adP1, adSu, adSv, adN1))
            return Fail(50, iRc, "st_GetG1Vectors", __LINE__);
        if (const int iRc = st_GetG1Vectors(adTol, pzNeighbour, pdNeighbourUv + 2 * i, adP2, adSu2, adSv2, adN2))
            return Fail(51, iRc, "st_GetG1Vectors", __LINE__);
        // The blend runs between unit normals, so that a step of s turns the
        // normal by about s times the angle whatever the parametrisation.
        if (hxVecUnt(z, adN1, adN1) != 0 || hxVecUnt(z, adN2, adN2) != 0)
            return Fail(70, 0, "hxVecUnt", __LINE__);
        double adT[3];
        // With the mean type the target lies halfway between the normals, so the angle measured
        // next is half the angle between the surfaces: normals 0.2 apart give 0.1.
        for (int k = 0; k < 3; ++k)
            adT[k] = iType == GM_CONSTRAINT_TYPE_NEIGHBOUR ? adN2[k] : 0.5 * (adN1[k] + adN2[k]);
        const double dTheta = std::fabs(hxVecAng(z, adN1, adT));
        if (dTheta > dMax) {
            dMax = dTheta;
            adMaxUv[0] = pdUv[2 * i];
            adMaxUv[1] = pdUv[2 * i + 1];
        }
        // One step turns the normal by at most about 45 degrees. An angle of 0.5 gives s = 1 and
        // reaches the target at once; an angle of pi/2 gives s = 0.5 and stops halfway. Below the
        // tolerance s is 0, which also avoids dividing by a vanishing angle.
        const double s = dTheta < z ? 0.0 : std::min(dTheta, M_PI / 4.0) / dTheta;
        double adNew[3];
        for (int k = 0; k < 3; ++k)
            adNew[k] = adN1[k] * (1.0 - s) + adT[k] * s;
        if (hxVecUnt(z, adNew, adNew) != 0)
            return Fail(70, 0, "hxVecUnt", __LINE__);
        double adPu[3], adPv[3];
        // The tangents are directions, so the plane is taken through the origin. Dropping Su and
        // Sv onto it makes both perpendicular to the new normal.
        if (const int iRc = gm_CalPlanePoint(adSu, adO, adNew, adPu, nullptr))
            return Fail(71, iRc, "gm_CalPlanePoint", __LINE__);
        if (const int iRc = gm_CalPlanePoint(adSv, adO, adNew, adPv, nullptr))
            return Fail(72, iRc, "gm_CalPlanePoint", __LINE__);
        const double dPu = st_Len(adPu), dPv = st_Len(adPv);
        // Projecting shortens a vector, and these factors restore the length: a tangent of length
        // 2 tilted by 45 degrees projects to 1.414 and gets the factor 1.414. If either projection
        // nearly vanishes, both factors stay 1 so that nothing is divided by a length near zero.
        double ku = 1.0, kv = 1.0;
        if (!(dPu < z || dPv < z)) {
            ku = st_Len(adSu) / dPu;
            kv = st_Len(adSv) / dPv;
        }
        // Turn both projections back by half the change of their angle each,
        // so the target keeps the surface's angle between u and v.
        const double m = 0.5 * (hxVecAng(z, adPu, adPv) - hxVecAng(z, adSu, adSv));
        double adRp[16], adRm[16], adPu2[3], adPv2[3];
        if (const int iRc = hxAfnRot(z, adO, adNew, m, adRp))
            return Fail(90, iRc, "hxAfnRot", __LINE__);
        if (const int iRc = hxAfnRot(z, adO, adNew, -m, adRm))
            return Fail(91, iRc, "hxAfnRot", __LINE__);
        // A rotation about the new normal keeps the vectors in the tangent plane and keeps their
        // lengths, so the factors ku and kv remain right.
        if (st_Apply(adRp, adPu, adPu2) != 0)
            return Fail(92, 0, "hxMtxPrd", __LINE__);
        if (st_Apply(adRm, adPv, adPv2) != 0)
            return Fail(93, 0, "hxMtxPrd", __LINE__);
        GM_CONSTRAINT_POINT& p = az[i];
        p.flags = 0;
        // The first measure is the normal's angle to the full target, not the limited step. The
        // next two tell how far each tangent leaves its old direction by the projection alone,
        // before the turn that restores their angle. The last two have no meaning for G1.
        p.measure[0] = dTheta;
        p.measure[1] = std::fabs(hxVecAng(z, adSu, adPu));
        p.measure[2] = std::fabs(hxVecAng(z, adSv, adPv));
        p.measure[3] = p.measure[4] = 0.0;
        p.uv[0] = pdUv[2 * i];
        p.uv[1] = pdUv[2 * i + 1];
        st_Copy(pdFoot + 3 * i, p.point);
        for (int k = 0; k < 3; ++k) {
            // The scaling is applied here and not to the projections, because the measures and the
            // rotations work on the unscaled vectors.
            p.target1[k] = ku * adPu2[k];
            p.target2[k] = kv * adPv2[k];
            p.target3[k] = adNew[k];
        }
        // The two surfaces are compared at their own parameters of the same sample. A point
        // further apart than the tolerance is flagged but stays in the table with its targets.
        const double adD[3] = {adP1[0] - adP2[0], adP1[1] - adP2[1], adP1[2] - adP2[2]};
        if (st_Len(adD) > dDistTol)
            gm_SetConstraintFlag(&p.flags, GM_CPT_FLAG_FAR_GAP, true);
    }
    *pnOut = n;
    *pdLargest = dMax;
    // These belong to the sample with the largest angle, or are (0, 0) when there are no samples.
    adLargestUv[0] = adMaxUv[0];
    adLargestUv[1] = adMaxUv[1];
    *ppzPoints = az;
    return 0;
}

// For each sample, finds second derivatives that give the fitted surface the wanted normal
// curvature along the curve and across it. Only the components of Suu and Svv along the surface
// normal are changed. As for G1, the outputs are written only on success and an empty input gives
// largest values of -1.
int st_CreateG2ConstraintPointDataForOneCurve(const double adTol[3], int32_t n, int iType, const NW_CURVE* pzCurve,
                                              const double* pdParam, NF_SURFACE* pzSurface, const double* pdUv,
                                              const double* pdFoot, NF_SURFACE* pzNeighbour,
                                              const double* pdNeighbourUv, int32_t* pnOut, double* pdLargest,
                                              double* pdLargestRel, double adLargestUv[2],
                                              GM_CONSTRAINT_POINT** ppzPoints)
{
    static const char* const acName = "st_CreateG2ConstraintPointDataForOneCurve";
    if (adTol == nullptr || n < 0 || pzCurve == nullptr || pzSurface == nullptr || pzNeighbour == nullptr ||
        pnOut == nullptr || pdLargest == nullptr || pdLargestRel == nullptr || adLargestUv == nullptr ||
        ppzPoints == nullptr ||
        (n > 0 && (pdParam == nullptr || pdUv == nullptr || pdFoot == nullptr || pdNeighbourUv == nullptr)))
        return ax_Fail(acName, 1, "NULL input");
    GM_CONSTRAINT_POINT* az = nullptr;
    if (const int iRc = st_StartPointData(acName, adTol, iType, pzSurface, pzNeighbour, n, &az))
        return iRc;
    const auto Fail = st_FailFreeing(acName, &az);
    const double z = adTol[1];
    double dMax = -1.0, dMaxRel = -1.0, adMaxUv[2] = {0.0, 0.0};
    for (int32_t i = 0; i < n; ++i) {
        const double* pdUvI = pdUv + 2 * i;
        double adP[3], adSu[3], adSv[3], adSuu[3], adSuv[3], adSvv[3], adQ[6][3];
        if (const int iRc = st_GetG2Vectors(adTol, pzSurface, pdUvI, adP, adSu, adSv, adSuu, adSuv, adSvv))
            return Fail(50, iRc, "st_GetG2Vectors", __LINE__);
        if (const int iRc = st_GetG2Vectors(adTol, pzNeighbour, pdNeighbourUv + 2 * i, adQ[0], adQ[1], adQ[2],
                                            adQ[3], adQ[4], adQ[5]))
            return Fail(51, iRc, "st_GetG2Vectors", __LINE__);
        double adFirst[3], adCN[3], dKappa = 0.0, adT[3];
        // The curve supplies the tangent for the sample and the curvature that any surface
        // containing the curve has to follow. A zero first derivative leaves no direction to
        // measure in, so the sample fails.
        if (const int iRc = gm_CalcNbcCurvature(adTol, pzCurve, pdParam[i], nullptr, adFirst, adCN, &dKappa))
            return Fail(1, iRc, "gm_CalcNbcCurvature", __LINE__);
        if (hxVecUnt(z, adFirst, adT) != 0)
            return Fail(1, 0, "zero tangent", __LINE__);
        double adNf[3], adNn[3], dAlong = 0.0, kfb = 0.0, knb = 0.0;
        if (const int iRc = gm_CalcNbfCurvature(adTol, pzSurface, pdUvI, GM_CURV_TANGENT_DIRECTION, adT, adNf,
                                                nullptr, nullptr, nullptr, nullptr, &dAlong))
            return Fail(20, iRc, "gm_CalcNbfCurvature", __LINE__);
        // The curvature across the curve is the part the curve itself does not fix, so this is
        // where the two surfaces can disagree.
        if (const int iRc = gm_CalcNbfCurvature(adTol, pzSurface, pdUvI, GM_CURV_CROSS_DIRECTION, adT, adNf,
                                                nullptr, nullptr, nullptr, nullptr, &kfb))
            return Fail(21, iRc, "gm_CalcNbfCurvature", __LINE__);
        if (const int iRc = gm_CalcNbfCurvature(adTol, pzNeighbour, pdNeighbourUv + 2 * i,
                                                GM_CURV_TANGENT_DIRECTION, adT, adNn, nullptr, nullptr, nullptr,
                                                nullptr, &dAlong))
            return Fail(20, iRc, "gm_CalcNbfCurvature", __LINE__);
        if (const int iRc = gm_CalcNbfCurvature(adTol, pzNeighbour, pdNeighbourUv + 2 * i, GM_CURV_CROSS_DIRECTION,
                                                adT, adNn, nullptr, nullptr, nullptr, nullptr, &knb))
            return Fail(21, iRc, "gm_CalcNbfCurvature", __LINE__);
        // A normal curvature has the sign of the normal it is measured
        // against: a neighbour oriented the other way is turned first.
        if (hxVecDot(adNf, adNn) < 0.0) {
            // Normal and curvature change sign together, so the neighbour's shape is unchanged: a
            // curvature of -0.5 against the opposite normal becomes 0.5. Without this, two
            // surfaces that match but are oriented differently would show a gap of 1.
            for (double& d : adNn)
                d = -d;
            knb = -knb;
        }
        double adTarget[3];
        for (int k = 0; k < 3; ++k)
            adTarget[k] = iType == GM_CONSTRAINT_TYPE_NEIGHBOUR ? adNn[k] : 0.5 * (adNf[k] + adNn[k]);
        // The curvature along the curve is the part of the curve's own curvature that lies along
        // the target normal, by Meusnier's theorem.
        const double kt = dKappa * hxVecDot(adCN, adTarget);
        const double kb = iType == GM_CONSTRAINT_TYPE_NEIGHBOUR ? knb : 0.5 * (kfb + knb);
        const double dGap = std::fabs(kb - kfb);
        // The relative gap divides by the mean of the two magnitudes: 0.3 against 0.1 gives 0.2 /
        // 0.2 = 1. When the target curvature is almost flat the absolute gap is used instead,
        // which keeps the divisor away from zero.
        const double dRel = std::fabs(kb) > 1e-4 ? 2.0 * dGap / (std::fabs(kb) + std::fabs(kfb)) : dGap;
        // The recorded (u, v) follows the absolute gap; the largest relative gap is kept on its
        // own and may come from another sample.
        if (dGap > dMax) {
            dMax = dGap;
            adMaxUv[0] = pdUvI[0];
            adMaxUv[1] = pdUvI[1];
        }
        dMaxRel = std::max(dMaxRel, dRel);
        // t and b = t x nf in the unit derivatives; where the derivatives
        // are too near parallel or the two directions give no system the
        // surface's own second derivatives stay the target.
        double dL = 0.0, dN = 0.0;
        double adUnitU[3], adUnitV[3];
        const double dLu = hxVecNrm(z, adSu, adUnitU), dLv = hxVecNrm(z, adSv, adUnitV);
        // U is the cosine of the angle between the derivatives and V the square of its sine, so V
        // near 0 means that they are almost parallel and cannot serve as a basis.
        const double U = hxVecDot(adUnitU, adUnitV), V = 1.0 - U * U;
        if (dLu > z && dLv > z && V > z) {
            double adB[3];
            st_Cross(adT, adNf, adB);
            // Writes t as W times the unit u derivative plus S times the unit v derivative, and b
            // likewise with J and K. The terms in U correct for a skew basis: with U = 0.6 and t
            // along the u derivative, W = (1 - 0.36) / 0.64 = 1 and S = (0.6 - 0.6) / 0.64 = 0.
            const double W = (hxVecDot(adT, adUnitU) - U * hxVecDot(adT, adUnitV)) / V;
            const double S = (hxVecDot(adT, adUnitV) - U * hxVecDot(adT, adUnitU)) / V;
            const double J = (hxVecDot(adB, adUnitU) - U * hxVecDot(adB, adUnitV)) / V;
            const double K = (hxVecDot(adB, adUnitV) - U * hxVecDot(adB, adUnitU)) / V;
            // The determinant of the two equations for L and N, taken with unit derivatives so
            // that the test does not depend on the parametrisation. It vanishes, for instance,
            // when u and v are perpendicular and the curve runs at 45 degrees between them: each
            // square is then 0.5 and the determinant 0.25 - 0.25 = 0.
            const double dDelta = W * W * K * K - S * S * J * J;
            if (std::fabs(dDelta) > z) {
                // Parameter steps (du, dv) of t and b: the normal curvature
                // is (L du^2 + 2M du dv + N dv^2) / (E du^2 + 2F du dv + G dv^2).
                const double w = W / dLu, sv = S / dLv, j = J / dLu, k = K / dLv;
                const double E = hxVecDot(adSu, adSu), F = hxVecDot(adSu, adSv), G = hxVecDot(adSv, adSv);
                // The twist term is taken from the surface as it is and held fixed. This leaves L
                // and N as the two unknowns for the two wanted curvatures, and is why Suv itself
                // is never changed.
                const double M = hxVecDot(adSuv, adNf);
                // The curvature formula solved for its unknown part, so that L w^2 + N sv^2 = At
                // along the curve and L j^2 + N k^2 = Ab across it.
                const double At = kt * (E * w * w + 2.0 * F * w * sv + G * sv * sv) - 2.0 * M * w * sv;
                const double Ab = kb * (E * j * j + 2.0 * F * j * k + G * k * k) - 2.0 * M * j * k;
                const double D = w * w * k * k - sv * sv * j * j;
                // Cramer's rule gives the wanted L and N; subtracting the surface's present values
                // leaves the changes to apply.
                dL = (k * k * At - sv * sv * Ab) / D - hxVecDot(adSuu, adNf);
                dN = (w * w * Ab - j * j * At) / D - hxVecDot(adSvv, adNf);
            }
        }
        GM_CONSTRAINT_POINT& p = az[i];
        p.flags = 0;
        // The second and fourth measures are the changes to Suu and Svv, and the third is 0
        // because Suv is kept. If no system could be solved these changes are 0, although the
        // curvature gap in the first measure may still be large.
        p.measure[0] = dGap;
        p.measure[1] = std::fabs(dL);
        p.measure[2] = 0.0;
        p.measure[3] = std::fabs(dN);
        p.measure[4] = dRel;
        p.uv[0] = pdUvI[0];
        p.uv[1] = pdUvI[1];
        st_Copy(pdFoot + 3 * i, p.point);
        for (int k = 0; k < 3; ++k) {
            // Adding along the surface normal changes only the normal component, so the tangential
            // part of the derivatives, which reflects the parametrisation, stays as it was.
            p.target1[k] = adSuu[k] + dL * adNf[k];
            p.target2[k] = adSuv[k];
            p.target3[k] = adSvv[k] + dN * adNf[k];
        }
    }
    *pnOut = n;
    *pdLargest = dMax;
    *pdLargestRel = dMaxRel;
    adLargestUv[0] = adMaxUv[0];
    adLargestUv[1] = adMaxUv[1];
    *ppzPoints = az;
    return 0;
}

// In the resulting table target1 and target2 are the wanted derivatives along u and v, and target3
// is the wanted normal.
int st_CreateG1ConstraintPointTableForOneCurve(const double adTol[3], double dDistTol, NF_SURFACE* pzSurface,
                                               const GM_CONSTRAINT_CURVE* pzCurve,
                                               GM_G1_SAMPLING_DATA_CACHE** ppzCache,
                                               GM_CONSTRAINT_POINT_TABLE* pzOut)
{
    return st_CreateTableForOneCurve(GM_CONSTRAINT_KIND_G1, adTol, dDistTol, pzSurface, pzCurve, ppzCache, pzOut);
}

// In the resulting table target1, target2 and target3 are the wanted Suu, Suv and Svv, in that
// order.
int st_CreateG2ConstraintPointTableForOneCurve(const double adTol[3], double dDistTol, NF_SURFACE* pzSurface,
                                               const GM_CONSTRAINT_CURVE* pzCurve,
                                               GM_G1_SAMPLING_DATA_CACHE** ppzCache,
                                               GM_CONSTRAINT_POINT_TABLE* pzOut)
{
    return st_CreateTableForOneCurve(GM_CONSTRAINT_KIND_G2, adTol, dDistTol, pzSurface, pzCurve, ppzCache, pzOut);
}

// Builds the points of all curves for one kind, joins them in curve order and processes the curve
// ends on the joined table. The output's old points are not freed, so the caller must clear it
// beforehand, and on failure before the hand-over it stays untouched.
int st_CreateAllConstraintPointTableG1G2(int iKind, const double adTol[3], double dC0Tol, double dG1Tol,
                                         double dG2Tol, NF_SURFACE* pzSurface, int nCount,
                                         const GM_CONSTRAINT_CURVE* azCurves, GM_G1_SAMPLING_DATA_CACHE** apzCaches,
                                         GM_CONSTRAINT_POINT_TABLE* pzOut)
{
    static const char* const acName = "st_CreateAllConstraintPointTableG1G2";
    if (iKind != GM_CONSTRAINT_KIND_G1 && iKind != GM_CONSTRAINT_KIND_G2)
        return ax_Fail(acName, 1, "Not for G1 or G2 continuation");
    GM_CONSTRAINT_POINT_TABLE zAll;
    if (st_InitializeConstraintPointTable(&zAll) != 0)
        return ax_Fail(acName, 10, "st_InitializeConstraintPointTable");
    // Tested before the null checks, so an empty list of curves needs neither curves, caches nor a
    // surface.
    if (nCount == 0) {
        if (st_InitializeConstraintPointTable(pzOut) != 0)
            return ax_Fail(acName, 20, "st_InitializeConstraintPointTable");
        return 0;
    }
    if (adTol == nullptr || pzSurface == nullptr || nCount < 0 || azCurves == nullptr || apzCaches == nullptr ||
        pzOut == nullptr)
        return ax_Fail(acName, 30, "NULL input");
    GM_CONSTRAINT_POINT_TABLE* az = nullptr;
    if (!st_Alloc(static_cast<size_t>(nCount), &az))
        return ax_Fail(acName, 40, "ax_calloc");
    // Done clears the tables of all curves, also those not yet built, so each must be valid before
    // the first failure can occur.
    for (int i = 0; i < nCount; ++i)
        st_InitializeConstraintPointTable(&az[i]);
    // The per-curve tables are temporary and are freed on success as well; the joined table is
    // freed only while it is still owned here.
    const auto Done = [&](int iCode, const char* acCallee) {
        for (int i = 0; i < nCount; ++i)
            st_ClearConstraintPointTable(&az[i]);
        st_Free(&az);
        if (iCode != 0) {
            if (iCode != 70)  // the output holds the points by then
                st_ClearConstraintPointTable(&zAll);
            return ax_Fail(acName, iCode, acCallee);
        }
        return 0;
    };
    const bool bG1 = iKind == GM_CONSTRAINT_KIND_G1;
    for (int i = 0; i < nCount; ++i) {
        // Each curve works with its own cache entry. Entries created before another curve fails
        // stay with the caller and serve the next trial.
        const int iRc =
            bG1 ? st_CreateG1ConstraintPointTableForOneCurve(adTol, dC0Tol, pzSurface, &azCurves[i], &apzCaches[i],
                                                             &az[i])
                : st_CreateG2ConstraintPointTableForOneCurve(adTol, dC0Tol, pzSurface, &azCurves[i], &apzCaches[i],
                                                             &az[i]);
        if (iRc != 0)
            return Done(50, bG1 ? "st_CreateG1ConstraintPointTableForOneCurve"
                                : "st_CreateG2ConstraintPointTableForOneCurve");
    }
    if (st_ConcatinateConstraintPointTablesG1G2(nCount, az, &zAll) != 0)
        return Done(60, "st_ConcatinateConstraintPointTablesG1G2");
    // Runs before the output is assigned, so a failure here can still discard the joined table
    // without the caller seeing it half processed.
    const int iRc = bG1 ? st_ProcessG1ConstraintPointAtCurveEnd(adTol, dG1Tol, dG2Tol, GM_CURVE_END_APPLY, &zAll)
                        : st_ProcessG2ConstraintPointAtCurveEnd(adTol, dG1Tol, dG2Tol, GM_CURVE_END_APPLY, &zAll);
    if (iRc != 0)
        return Done(61, bG1 ? "st_ProcessG1ConstraintPointAtCurveEnd" : "st_ProcessG2ConstraintPointAtCurveEnd");
    *pzOut = zAll;
    // The points have passed to *pzOut, so the local table is emptied without freeing them.
    if (st_InitializeConstraintPointTable(&zAll) != 0)
        return Done(70, "st_InitializeConstraintPointTable");
    return Done(0, nullptr);
}
