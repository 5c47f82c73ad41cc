/*
 * Traces one intersection curve of two surfaces from a known point and cuts it down to what two
 * faces share. ax_FaceFaceIntersectOneDir drives the chain: the (u, v) of the start point on both
 * surfaces, a direction from the normals, the trace, a cut at each surface's boundary and last the
 * cut by the face loops. The trace and the boundary cut can be called alone, and
 * ax_CalculateReferenceParamForSSI finds a start point with its (u, v) pair near a given point. In
 * tracing and cutting, having no curve is kept apart from failure, by a null curve or a negative
 * code.
 */
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_topology/offset_intersection/ax_CalcNbcParamRangeOnNbf.h"
#include "vuq_topology/offset_intersection/int_FaceFaceIntersect.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const double c_dOneDegree = 0.017453292519943295;

// Owns a trace record and frees its contents on each way out. It cannot be copied, because two
// holders would free the same curve.
struct RecordHolder {
    SSIData z{};
    RecordHolder() = default;
    RecordHolder(const RecordHolder&) = delete;
    RecordHolder& operator=(const RecordHolder&) = delete;
    ~RecordHolder() { int_SsiFreeSSIData(&z); }
    // Hands the curve over and clears the record's pointer, so that the destructor does not free
    // what the caller now owns.
    NW_CURVE* TakeCurve()
    {
        NW_CURVE* p = z.pzSsiCurve;
        z.pzSsiCurve = nullptr;
        return p;
    }
};

// The unit cross product of the normals at the two (u, v), turned to agree
// with adDirRef (may be null). 0; -1 the normals are parallel.
int st_EstimateIntersectionDirFromNbfNormal(const double adTole[3], NF_SURFACE* pzSurf0, const double adUv0[2],
                                            NF_SURFACE* pzSurf1, const double adUv1[2], const double* adDirRef,
                                            double adDir[3])
{
    return KxuLogRethrow("st_EstimateIntersectionDirFromNbfNormal", __FILE__, __LINE__, [&] {
        // Both lookups write to the same P, Su and Sv, since only the two normals are used
        // afterwards.
        double P[3], Su[3], Sv[3], N0[3], N1[3];
        if (gm_GetVectorsOnSrf(adTole, pzSurf0, adUv0, P, Su, Sv, N0) != 0 ||
            gm_GetVectorsOnSrf(adTole, pzSurf1, adUv1, P, Su, Sv, N1) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        double C[3];
        // The intersection is tangent to both surfaces and so perpendicular to both normals. With
        // N0 = (0, 0, 1) and N1 = (1, 0, 0) the product is (0, 1, 0); a reference of (0, -1, 0)
        // has a negative dot product with it and turns it to (0, -1, 0).
        hx::Cross(N0, N1, C);
        if (hxVecUnt(adTole[1], C, adDir) != 0)
            return -1;
        if (adDirRef != nullptr && hx::Dot(adDir, adDirRef) < 0.0)
            for (int i = 0; i < 3; ++i)
                adDir[i] = -adDir[i];
        return 0;
    });
}

// Has no return code: a failure is raised and reaches the guard of ax_FaceFaceIntersectOneDir,
// which turns it into 99.
void st_CalculateFaceUvGeometry(AX_ELEMENT* pzFace)
{
    KxuLogRethrow("st_CalculateFaceUvGeometry", __FILE__, __LINE__, [&] {
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        if (ax_cluvfc(pzFace) != 0)
            AX_RAISE("ax_cluvfc");
    });
}

// A copy of the curve cut by both faces. 0; 1 the array; 2 the copy; 3 the
// cut.
int st_TrimXCurveByFaceLoop(const double adTole[3], double dMinLength, int iDivideFlg, AX_ELEMENT* pzFace0,
                            NF_SURFACE* pzSurf0, AX_ELEMENT* pzFace1, NF_SURFACE* pzSurf1, NW_CURVE* pzCurve,
                            int* piNumCurve, NW_CURVE*** papzCurve, AX_ELEMENT*** papzXEdge)
{
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
        return 1;
    NW_CURVE** apzCurve = static_cast<NW_CURVE**>(pv);
    // The loop cut gets a copy, since the caller's holder still owns pzCurve and frees it.
    if (nwCpyNbs(pzCurve, &apzCurve[0]) != 0) {
        ac_FreeNbcArray2(1, &apzCurve);
        return 2;
    }
    // Count and array go in by address and hold the result after the call, so the code below reads
    // them again instead of relying on the one curve that went in.
    int nCurve = 1;
    if (ax_TrimXCurveByFaceLoop(adTole, dMinLength, iDivideFlg, pzFace0, pzSurf0, pzFace1, pzSurf1, &nCurve,
                                &apzCurve, papzXEdge) != 0)
        return 3;
    if (piNumCurve != nullptr)
        *piNumCurve = nCurve;
    // The curves have one owner: the caller if it asked for them, otherwise they are freed here.
    if (papzCurve != nullptr)
        *papzCurve = apzCurve;
    else
        ac_FreeNbcArray2(nCurve, &apzCurve);
    return 0;
}

} // namespace

int ax_CalculateSSICurveFromPointAndVector(const double adTole[3], double dMinLength, double dAngle,
                                           NF_SURFACE* const apzSurf[2], const double adStartPoint[3],
                                           const double adDir[3], const double adUvPair[4], NW_CURVE** ppzCurve)
{
    static const char* const acName = "ax_CalculateSSICurveFromPointAndVector";
    // Cleared ahead of the argument check, so that an early return leaves the caller with null and
    // not with an old pointer.
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (adTole == nullptr || apzSurf == nullptr || adStartPoint == nullptr || adDir == nullptr ||
        adUvPair == nullptr || ppzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Preset to adTole[0], which gives the trace a distance tolerance even if the lookup sets
    // none.
    double dMarch = adTole[0];
    ax_GetTolByIndex(0, &dMarch);
    const double dFit = std::max(dMarch, ax_GetModelTolCoincOrg2(ax_GetModel()));

    RecordHolder zRecord;
    int bRefined = 0;
    // A failed trace is treated as no curve: the error is cleared and the caller gets 0 with a
    // null curve.
    if (int_SsiCrvOneDir2(adTole, dMarch, dAngle, apzSurf[0], apzSurf[1], adStartPoint, adUvPair, adDir, dFit,
                          &zRecord.z, &bRefined) != 0) {
        ax_ErrorClearHere(acName, 0, "int_SsiCrvOneDir2");
        return 0;
    }
    // A second trace is made only when the first was fitted more loosely than adTole[2] and
    // reported no refinement. With dFit = 0.01 and adTole[2] = 0.001 the curve is traced again,
    // fitted to 0.001 and with half the angle; with dFit = 0.001 the first result stands.
    if (bRefined == 0 && dFit > adTole[2]) {
        // The first result is freed and the record cleared before it is used again, or the first
        // curve would be lost and old fields could reach the second trace.
        int_SsiFreeSSIData(&zRecord.z);
        zRecord.z = SSIData{};
        ax_ShowMessageString(2, 3, "recalculate SSI curve");
        if (int_SsiCrvOneDir2(adTole, dMarch, dAngle * 0.5, apzSurf[0], apzSurf[1], adStartPoint, adUvPair, adDir,
                              adTole[2], &zRecord.z, &bRefined) != 0) {
            ax_ErrorClearHere(acName, 0, "int_SsiCrvOneDir2");
            return 0;
        }
    }
    const int iStatus = zRecord.z.nStatus;
    grh::CurveHolder zOut;
    // Statuses 2 and 12 mean no result even if the record holds a curve, which its holder then
    // frees.
    if (iStatus == 2 || iStatus == 12 || zRecord.z.pzSsiCurve == nullptr) {
        return 0;
    } else if (iStatus == 4 || iStatus == 104) {
        // These two statuses mark a closed trace. It is broken at the middle of its range, at 0.5
        // for a range of 0 to 1, and the first part is kept because that is the one beginning at
        // the start point. The second part is freed by its holder.
        NW_CURVE* pzTraced = zRecord.z.pzSsiCurve;
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzTraced, &t0, &t1) != 0)
            return ax_Fail(acName, 11, "gm_GetCurveParamRange");
        int bShort = 0;
        if (gm_IsShortCurve(adTole, dMinLength, pzTraced, 1, 0.0, 1.0, &bShort, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "gm_IsShortCurve");
        // A loop that is too short as a whole cannot have a half that reaches dMinLength, so it
        // ends here without a curve.
        if (bShort != 0)
            return 0;
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        grh::CurveHolder zSecond;
        if (nwBrkNb3(&zTol, 0.5 * (t0 + t1), pzTraced, &zOut.p, &zSecond.p) != 0 || zOut.p == nullptr)
            return ax_Fail(acName, 13, "nwBrkNb3");
        ax_NormalizeCurve(zOut.p);
    } else {
        // The end fit to the start point may fail without losing the result: the holder is emptied
        // of whatever the fit left, and the traced curve is moved out of the record unchanged.
        if (ax_ftcvvx(adTole, zRecord.z.pzSsiCurve, adStartPoint, nullptr, &zOut.p) != 0 || zOut.p == nullptr) {
            ax_ErrorClearHere(acName, 0, "ax_ftcvvx");
            zOut.Reset();
            zOut.p = zRecord.TakeCurve();
        }
    }

    double dLength = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adTole, zOut.p, &dLength) != 0)
        return ax_Fail(acName, 21, "ax_CalculateCurveLengthByPassPoints");
    // Only a curve that looks too short by its pass points has its exact length computed. With
    // dMinLength = 0.1, a pass point length of 0.098 and an exact length of 0.101 the curve is
    // kept; an exact length of 0.099 gives null.
    if (dMinLength > dLength) {
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(zOut.p, &t0, &t1) != 0)
            return ax_Fail(acName, 22, "gm_GetCurveParamRange");
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        if (nwLenNbs(&zTol, t0, t1, zOut.p, &dLength) != 0)
            return ax_Fail(acName, 23, "nwLenNbs");
        if (dMinLength > dLength)
            return 0;
    }
    // Messages only: neither a large gap nor a failed check changes the curve or the return code.
    if (ax_GetDebugLevel() >= 6) {
        for (int i = 0; i < 2; ++i) {
            double dGap = 0.0;
            if (gm_CheckCurveSurfMaxGap2(adTole, adTole[2], zOut.p, apzSurf[i], nullptr, &dGap, nullptr) != 0) {
                ax_ErrorClearHere("gm_CheckCurveOnSurf", 0, "gm_CheckCurveSurfMaxGap2");
                continue;
            }
            if (dGap > adTole[2]) {
                char acText[64];
                std::snprintf(acText, sizeof acText, "    max gap=[%lf]", dGap);
                ax_ShowMessageString(2, 6, "Inaccurate SSI curve");
                ax_ShowMessageString(2, 6, acText);
            }
        }
    }
    *ppzCurve = zOut.Release();
    return 0;
}

int ax_CalculateReferenceParamForSSI(const double adTole[3], const double adPoint[3], NF_SURFACE* pzSurf0,
                                     NF_SURFACE* pzSurf1, double adRefPoint[3], double adUvPair[4])
{
    static const char* const acName = "ax_CalculateReferenceParamForSSI";
    if (adTole == nullptr || adPoint == nullptr || pzSurf0 == nullptr || pzSurf1 == nullptr ||
        adRefPoint == nullptr || adUvPair == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Has to exist before SetTolerances, so that it holds the thread's former tolerances and puts
    // them back on each return.
    na::ThreadTolScope zSaved;
    if (na::SetTolerances(adTole) != 0)
        return ax_Fail(acName, 11, "nfSetTol");
    double F0[3], F1[3], d0 = 0.0, d1 = 0.0;
    int iStatus = 0;
    // The surfaces keep their own parameter ranges: project through
    // normalised copies so that the pair is in their parameters.
    vuq::st_SurfaceProjection zProject0, zProject1;
    if (!zProject0.Init(adTole, pzSurf0) || zProject0.Global(adPoint, F0, &adUvPair[0], &adUvPair[1], &d0, &iStatus) > 0)
        return ax_Fail(acName, 12, "nfSfPrp0");
    // Projects the foot F0 and not adPoint, so d1 measures the gap between the surfaces near the
    // point, while d0 is the distance of the point from the first one.
    if (!zProject1.Init(adTole, pzSurf1) || zProject1.Global(F0, F1, &adUvPair[2], &adUvPair[3], &d1, &iStatus) > 0)
        return ax_Fail(acName, 13, "nfSfPrp0");
    double dTol = adTole[0];
    ax_GetTolByIndex(0, &dTol);
    dTol = std::max(dTol, ax_GetModelTolCoincOrg2(ax_GetModel()));
    double dStep = 2.0 * std::max(d0, d1);
    double P[3], Su[3], Sv[3], N0[3], N1[3];
    if (gm_GetVectorsOnSrf(adTole, pzSurf0, adUvPair, P, Su, Sv, N0) != 0)
        return ax_Fail(acName, 14, "gm_GetVectorsOnSrf");
    if (gm_GetVectorsOnSrf(adTole, pzSurf1, adUvPair + 2, P, Su, Sv, N1) != 0)
        return ax_Fail(acName, 15, "gm_GetVectorsOnSrf");
    // The flatter the surfaces meet, the farther away their common point can lie, so the step
    // grows with the inverse sine of the angle between the normals. With d0 = 0.01 and d1 = 0.02
    // the step is 0.04; normals 30 degrees apart have a sine of 0.5 and make it 0.08. Nearly
    // parallel normals keep 0.04, because dividing by almost zero would make the step useless.
    const double s = std::fabs(std::sin(hxVecAng(adTole[1], N0, N1)));
    if (s > adTole[1])
        dStep /= s;
    double adWork[3] = {adTole[0], adTole[1], adTole[2]};
    // adUvPair goes in with the parameters of the feet F0 and F1 as the starting guess, so both
    // projections must have been done before.
    if (int_CalcSufSurfIntPnt(adWork, F1, pzSurf0, pzSurf1, adUvPair, dTol, dStep, adRefPoint) != 0)
        return ax_Fail(acName, 16, "int_CalcSufSurfIntPnt");
    return 0;
}

int ax_TrimNbcBySurfaceBoundary(const double adTole[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurf,
                                NW_CURVE** ppzTrimmed)
{
    return KXU_GUARD_RC("ax_TrimNbcBySurfaceBoundary", 99, [&] {
        AX_CHECK(adTole != 0 && pzCurve != 0 && pzSurf != 0 && ppzTrimmed != 0);
        double t0 = 0.0, t1 = 0.0;
        // A negative code ends as -1, just like a range that already spans the whole curve: in
        // both cases the caller goes on with the curve it has.
        const int iRange = ax_CalcNbcParamRangeOnNbf(adTole, dTol, pzCurve, pzSurf, &t0, &t1);
        if (iRange < 0)
            return -1;
        if (iRange > 0)
            AX_RAISE("ax_CalcNbcParamRangeOnNbf");
        // No point over the surface: nothing to cut back to.
        if (!(t1 > t0))
            return -2;
        double s0 = 0.0, s1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &s0, &s1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        grh::CurveHolder zCurrent;
        NW_CURVE* pzCurrent = pzCurve;
        bool bBroken = false;
        // The front is cut first, then the back, both at parameters of the original curve. For a
        // curve from 0 to 1 with t0 = 0.2 and t1 = 0.7, the first break keeps 0.2 to 1 and the
        // second keeps 0.2 to 0.7. The curve may be normalised only after both breaks, since t1
        // would otherwise mark another point.
        if (t0 > s0) {
            grh::CurveHolder zFirst, zSecond;
            int iDegenerate = 0;
            if (nwBrkNb4(&zTol, t0, pzCurrent, &iDegenerate, &zFirst.p, &zSecond.p) != 0 || zSecond.p == nullptr)
                AX_RAISE("nwBrkNb4");
            // The wanted piece moves to zCurrent, while the unwanted one is freed with its holder
            // at the end of the block.
            zCurrent.Take(zSecond);
            pzCurrent = zCurrent.p;
            bBroken = true;
        }
        if (s1 > t1) {
            grh::CurveHolder zFirst, zSecond;
            int iDegenerate = 0;
            if (nwBrkNb4(&zTol, t1, pzCurrent, &iDegenerate, &zFirst.p, &zSecond.p) != 0 || zFirst.p == nullptr)
                AX_RAISE("nwBrkNb4");
            // Must follow the break, because pzCurrent may be the piece that zCurrent held until
            // now, and Take replaces it.
            zCurrent.Take(zFirst);
            pzCurrent = zCurrent.p;
            bBroken = true;
        }
        // Nothing was cut, so no copy is made and *ppzTrimmed stays as it was.
        if (!bBroken)
            return -1;
        if (ax_NormalizeCurve(zCurrent.p) != 0)
            AX_RAISE("ax_NormalizeCurve");
        *ppzTrimmed = zCurrent.Release();
        return 0;
    });
}

int ax_FaceFaceIntersectOneDir(const double adTole[3], double dMinLength, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                               const double adStartPoint[3], const double adIntersectionDirRef[3],
                               const double* adUvPair, int iDivideFlg, int* piNumCurve, NW_CURVE*** papzCurve,
                               AX_ELEMENT*** papzXEdge)
{
    return KXU_GUARD_RC("ax_FaceFaceIntersectOneDir", 99, [&] {
        AX_CHECK(adStartPoint != 0);
        AX_CHECK(adIntersectionDirRef != 0);
        AX_CHECK(adTole != 0 && pzFace0 != 0 && pzFace1 != 0);
        NF_SURFACE* apzSurf[2] = {nullptr, nullptr};
        if (ax_GetFaceSurfGeometryPtr(pzFace0, &apzSurf[0]) != 0 || apzSurf[0] == nullptr ||
            ax_GetFaceSurfGeometryPtr(pzFace1, &apzSurf[1]) != 0 || apzSurf[1] == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adUv[4] = {0, 0, 0, 0};
        if (adUvPair != nullptr) {
            // A given pair is taken as it is, so it has to belong to adStartPoint.
            std::copy(adUvPair, adUvPair + 4, adUv);
        } else {
            for (int i = 0; i < 2; ++i) {
                double F[3], d = 0.0;
                int iStatus = 0;
                // Surface i fills slots 2i and 2i + 1, so the first surface's (u, v) is in 0 and 1
                // and the second's in 2 and 3, the order in which the trace gets them.
                vuq::st_SurfaceProjection zProject;
                if (!zProject.Init(adTole, apzSurf[i]) ||
                    zProject.Global(adStartPoint, F, &adUv[2 * i], &adUv[2 * i + 1], &d, &iStatus) > 0)
                    AX_RAISE("nfSfPrp0");
            }
        }
        double adDir[3];
        const int iDir = st_EstimateIntersectionDirFromNbfNormal(adTole, apzSurf[0], adUv, apzSurf[1], adUv + 2,
                                                                 adIntersectionDirRef, adDir);
        // Parallel normals give -1 and pass without a message. Whatever the reason, the reference
        // direction then replaces adDir just as the caller gave it, without being made unit
        // length.
        if (iDir != 0) {
            if (iDir > 0)
                ax_ErrorClearHere("ax_FaceFaceIntersectOneDir", iDir, "st_EstimateIntersectionDirFromNbfNormal");
            hx::Copy3(adDir, adIntersectionDirRef);
        }
        grh::CurveHolder zCurve;
        if (ax_CalculateSSICurveFromPointAndVector(adTole, dMinLength, c_dOneDegree, apzSurf, adStartPoint, adDir,
                                                   adUv, &zCurve.p) != 0)
            AX_RAISE("ax_CalculateSSICurveFromPointAndVector");
        if (zCurve.p == nullptr)
            return -1;
        // The second pass cuts what the first one left, so the curve ends up within both surfaces.
        // A result of -1 matches none of the tests and leaves zCurve as it is; -2 means that
        // nothing is left over this surface, and the whole call ends without a curve.
        for (NF_SURFACE* pzSurf : apzSurf) {
            grh::CurveHolder zTrimmed;
            const int iRc = ax_TrimNbcBySurfaceBoundary(adTole, adTole[2], zCurve.p, pzSurf, &zTrimmed.p);
            if (iRc == -2)
                return -1;
            if (iRc > 0)
                AX_RAISE("ax_TrimNbcBySurfaceBoundary");
            if (iRc == 0)
                zCurve.Take(zTrimmed);
        }
        // Done only once a curve has survived both cuts, so faces without one are not worked on.
        // It has to come before the loop cut.
        st_CalculateFaceUvGeometry(pzFace0);
        st_CalculateFaceUvGeometry(pzFace1);
        if (st_TrimXCurveByFaceLoop(adTole, dMinLength, iDivideFlg, pzFace0, apzSurf[0], pzFace1, apzSurf[1],
                                    zCurve.p, piNumCurve, papzCurve, papzXEdge) != 0)
            AX_RAISE("st_TrimXCurveByFaceLoop");
        return 0;
    });
}
