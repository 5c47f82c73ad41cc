/*
 * Traces the curve shared by two surfaces both ways from a start point and joins the halves. The
 * first trace runs along the cross product of the normals, turned to the reference; the second
 * runs against the first's start tangent and is skipped when the first is closed. Both go through
 * st_SsiCrvOneDir, which retries short results from seam images of the start parameters. The
 * joined curve gives way to an exact line or circle if int_SimplifyIntersectionCurve finds one.
 * Holders free the intermediate curves and trace records, so a curve handed out must first be
 * detached.
 */
#include "vuq_intersect/surface_surface/int_SsiCrv2Dir.h"

#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/tolerances/gm_ZbTol.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// Owns a trace record; a curve that must outlive it has to be copied out.
struct TraceHolder {
    SSIData z{};
    ~TraceHolder() { int_SsiFreeSSIData(&z); }
};

// The parameter pairs that give the point (u, v) of a surface: the pair
// itself, then its images across the seams of a closed surface.
int st_SeamImages(const double adTol[3], NF_SURFACE* pzSurf, const double adUv[2], double aadImage[4][2],
                  int* pnImage, int iCodeClosed, int iCodeSeam)
{
    // Carries the caller's name, so failures here are logged as failures of st_SsiCrvOneDir, with
    // the codes it passes in.
    static const char* const acName = "st_SsiCrvOneDir";
    aadImage[0][0] = adUv[0];
    aadImage[0][1] = adUv[1];
    *pnImage = 1;
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurf, &iU, &iV) != 0)
        return ax_Fail(acName, iCodeClosed, "gm_CheckNbfOpnCls");
    if (iU == 0 && iV == 0)
        return 0;
    int n = 0;
    double adU[3] = {0, 0, 0}, adV[3] = {0, 0, 0};
    int aiSide[3] = {0, 0, 0};
    if (nfCheckPntOnSeam(pzSurf, adUv[0], adUv[1], 0.01, &n, adU, adV, aiSide) != 0)
        return ax_Fail(acName, iCodeSeam, "nfCheckPntOnSeam");
    // The count is held to 3 because the arrays take three images; with the pair itself they fill
    // the four rows of aadImage.
    n = std::min(std::max(n, 0), 3);
    for (int i = 0; i < n; ++i) {
        aadImage[*pnImage][0] = adU[i];
        aadImage[*pnImage][1] = adV[i];
        ++*pnImage;
    }
    return 0;
}

// One trace into *pzData (the caller's record, zero-filled); a trace that
// stays shorter than dTol is tried again from the seam images of the start
// parameters, and the first retry longer than model tolerance 0 replaces
// it. The caller's record stays as traced until a retry is accepted.
int st_SsiCrvOneDir(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                    const double adStartPnt[3], const double adStartUv[4], const double adRefDir[3], double dMaxTol,
                    SSIData* pzData)
{
    static const char* const acName = "st_SsiCrvOneDir";
    if (int_SsiCrvOneDir2(adTol, dTol, dAngle, pzSurf1, pzSurf2, adStartPnt, adStartUv, adRefDir, dMaxTol, pzData,
                          nullptr) != 0)
        return ax_Fail(acName, 10, "int_SsiCrvOneDir2");
    // Retries start at the given point, or at the far end of the short curve if there was one.
    double adStart[3] = {adStartPnt[0], adStartPnt[1], adStartPnt[2]};
    if (pzData->pzSsiCurve != nullptr) {
        int bShort = 0;
        if (gm_IsShortCurve(adTol, dTol, pzData->pzSsiCurve, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "gm_IsShortCurve");
        if (bShort == 0)
            return 0;
        double adEnd[3];
        if (gm_GetNbcTerminals(adTol, pzData->pzSsiCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "gm_GetNbcTerminals");
        std::copy(adEnd, adEnd + 3, adStart);
    }
    double aadImage1[4][2], aadImage2[4][2];
    int n1 = 0, n2 = 0;
    if (int iRc = st_SeamImages(adTol, pzSurf1, adStartUv, aadImage1, &n1, 13, 14); iRc != 0)
        return iRc;
    if (int iRc = st_SeamImages(adTol, pzSurf2, adStartUv + 2, aadImage2, &n2, 15, 16); iRc != 0)
        return iRc;
    // No seam image on either surface leaves nothing else to try. The short or absent curve is
    // returned with 0, so the caller must test pzSsiCurve.
    if (n1 == 1 && n2 == 1)
        return 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || dTol0 <= 0.0)
        dTol0 = dTol;
    // Each entry of one surface is paired with each of the other: two and three entries give six
    // pairs, less the one already traced, so at most five retries.
    for (int i = 0; i < n1; ++i) {
        for (int j = 0; j < n2; ++j) {
            if (i == 0 && j == 0)
                continue;
            const double adUv[4] = {aadImage1[i][0], aadImage1[i][1], aadImage2[j][0], aadImage2[j][1]};
            SSIData zRetry{};
            if (int_SsiCrvOneDir(adTol, dTol0, pzSurf1, pzSurf2, adStart, adUv, adRefDir, dMaxTol, &zRetry) != 0) {
                ax_Warn(acName, 20, "int_SsiCrvOneDir");
                if (int_SsiFreeSSIData(&zRetry) != 0)
                    return ax_Fail(acName, 31, "int_SsiFreeSSIData");
                continue;
            }
            // Starts as short so that a retry without a curve is discarded.
            int bShort = 1;
            if (zRetry.pzSsiCurve != nullptr &&
                gm_IsShortCurve(adTol, dTol0, zRetry.pzSsiCurve, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0) {
                int_SsiFreeSSIData(&zRetry);
                return ax_Fail(acName, 21, "gm_IsShortCurve");
            }
            // The old record is freed before the structure copy, which hands zRetry's pointers to
            // pzData; zRetry must not be freed afterwards.
            if (bShort == 0) {
                if (int_SsiFreeSSIData(pzData) != 0) {
                    int_SsiFreeSSIData(&zRetry);
                    return ax_Fail(acName, 31, "int_SsiFreeSSIData");
                }
                *pzData = zRetry;
                return 0;
            }
            if (int_SsiFreeSSIData(&zRetry) != 0)
                return ax_Fail(acName, 31, "int_SsiFreeSSIData");
        }
    }
    return 0;
}

} // namespace

int int_SimplifyIntersectionCurve(const double adTol[3], NW_CURVE* pzCurve, int* pbSimplified, NW_CURVE** ppzExact)
{
    static const char* const acName = "int_SimplifyIntersectionCurve";
    // Cleared ahead of the null check so that the flag is defined even when another argument is
    // null.
    if (pbSimplified != nullptr)
        *pbSimplified = 0;
    if (adTol == nullptr || pzCurve == nullptr || pbSimplified == nullptr || ppzExact == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzExact = nullptr;
    int bShort = 0;
    if (gm_IsShortCurve(adTol, adTol[2], pzCurve, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
        return ax_Fail(acName, 10, "gm_IsShortCurve");
    if (bShort != 0)
        return 0;
    const ZB_TOL zTol = gmMakeZbTol(adTol);
    int iId = 0;
    void* pForm = nullptr;
    // The form is freed on failure too, since pForm may have been set by then.
    if (nwApNbAn(&zTol, adTol[2], pzCurve, &iId, &pForm) != 0) {
        if (pForm != nullptr)
            nwFreGeo(&pForm);
        return ax_Fail(acName, 11, "nwApNbAn");
    }
    int iRc = 0;
    // Type 1 is a line and 3 a circle. Other forms, such as the ellipse (4), leave the flag at 0
    // and produce no exact curve.
    if ((iId == 1 || iId == 3) && pForm != nullptr) {
        if (gm_nwCvAnalNb(adTol, pForm, ppzExact) != 0)
            iRc = ax_Fail(acName, 12, "gm_nwCvAnalNb");
        else
            *pbSimplified = 1;
    }
    if (pForm != nullptr)
        nwFreGeo(&pForm);
    return iRc;
}

int int_SsiCrv2Dir(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                   const double adStartPnt[3], const double adStartUv[4], const double* adRefDir,
                   NW_CURVE** ppzSsiCurve)
{
    static const char* const acName = "int_SsiCrv2Dir";
    // The guard turns a failed check, a failed call or an exception in the body into 99; the plain
    // returns pass through.
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(ppzSsiCurve != 0);
        *ppzSsiCurve = nullptr;
        KXU_CHECK(adTol != nullptr && pzSurf1 != nullptr && pzSurf2 != nullptr && adStartPnt != nullptr &&
                  adStartUv != nullptr);
        // A model tolerance that cannot be read is not fatal: with dOrg at 0 the trace is limited
        // by dTol.
        double dOrg = 0.0;
        if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0) {
            ax_ErrorClear(acName, 0, "ax_GetModelTolCoincOrg", __FILE__, __LINE__);
            dOrg = 0.0;
        }
        const double dMaxTol = std::max(dTol, dOrg);

        double adStart[3] = {adStartPnt[0], adStartPnt[1], adStartPnt[2]};
        double adN1[3], adN2[3];
        KXU_CALL(acName, "int_SsiNormVecs",
                 int_SsiNormVecs(adTol, pzSurf1, pzSurf2, adStartUv, adStartUv + 2, adN1, adN2, nullptr));
        // The curve's tangent lies in both tangent planes, hence the cross product: normals (0, 0,
        // 1) and (1, 0, 0) give (0, 1, 0), and a reference (0, -1, 0) flips it.
        double adDir[3] = {adN1[1] * adN2[2] - adN1[2] * adN2[1], adN1[2] * adN2[0] - adN1[0] * adN2[2],
                           adN1[0] * adN2[1] - adN1[1] * adN2[0]};
        if (adRefDir != nullptr && adDir[0] * adRefDir[0] + adDir[1] * adRefDir[1] + adDir[2] * adRefDir[2] < 0.0)
            for (double& d : adDir)
                d = -d;

        // Slot 0 takes the forward half, slot 1 the backward half turned round to run towards the
        // start.
        KxmAutoNwCurvArray zHalf;
        zHalf.Resize(2);
        {
            TraceHolder zFirst;
            if (st_SsiCrvOneDir(adTol, dTol, dAngle, pzSurf1, pzSurf2, adStart, adStartUv, adDir, dMaxTol,
                                &zFirst.z) != 0 ||
                zFirst.z.pzSsiCurve == nullptr) {
                ax_ErrorClear(acName, -1, "st_SsiCrvOneDir", __FILE__, __LINE__);
                return -1;
            }
            double adEnd[3], adD0[3], adD1[3];
            // adStart is overwritten with the first half's own start, which a retry may have
            // moved, so that the second half begins where the first does. The reversed start
            // tangent becomes its direction.
            KXU_CALL(acName, "gm_GetNbcTerminals",
                     gm_GetNbcTerminals(adTol, zFirst.z.pzSsiCurve, 1, adStart, adEnd, adD0, adD1));
            KXU_CALL(acName, "nwCpyNbs", nwCpyNbs(zFirst.z.pzSsiCurve, &zHalf[0]));
            for (int k = 0; k < 3; ++k)
                adDir[k] = -adD0[k];
        }
        int iClosed = 0;
        KXU_CALL(acName, "gm_CheckNbcOpnCls", gm_CheckNbcOpnCls(adTol, dTol, zHalf[0], &iClosed));
        // A closed first half already covers the whole loop; a second pass would trace it again.
        if (iClosed != 1 && iClosed != 2) {
            TraceHolder zSecond;
            if (st_SsiCrvOneDir(adTol, dTol, dAngle, pzSurf1, pzSurf2, adStart, adStartUv, adDir, dMaxTol,
                                &zSecond.z) == 0 &&
                zSecond.z.pzSsiCurve != nullptr) {
                KXU_CALL(acName, "nwRevNbs", nwRevNbs(zSecond.z.pzSsiCurve, &zHalf[1]));
            } else {
                // The backward trace may fail, for instance with the start on a border; the first
                // half then stands alone.
                ax_ErrorClear(acName, 0, "st_SsiCrvOneDir", __FILE__, __LINE__);
            }
        }

        CurveHolder zJoined;
        const int nHalf = (zHalf[0] != nullptr ? 1 : 0) + (zHalf[1] != nullptr ? 1 : 0);
        if (nHalf == 0)
            return -1;
        if (nHalf == 1) {
            KXU_CALL(acName, "nwCpyNbs", nwCpyNbs(zHalf[0] != nullptr ? zHalf[0] : zHalf[1], &zJoined.p));
        } else {
            // Backward half first, then forward: from y = 2 on a line from -5 to 5, with the first
            // trace towards 5, slot 1 runs -5 to 2 and slot 0 runs 2 to 5, giving one curve in the
            // sense of the first trace.
            KXU_CALL(acName, "gm_ForceToConnect2Nbs", gm_ForceToConnect2Nbs(adTol, zHalf[1], zHalf[0], &zJoined.p));
        }
        if (zJoined.p == nullptr)
            throw KxuRuntimeError("Invalid nXCur", __FILE__, __LINE__);

        int bSimplified = 0;
        CurveHolder zExact;
        if (int_SimplifyIntersectionCurve(adTol, zJoined.p, &bSimplified, &zExact.p) != 0) {
            ax_ErrorClear(acName, 0, "int_SimplifyIntersectionCurve", __FILE__, __LINE__);
            bSimplified = 0;
        }
        // The pointer passes to the caller and the holder is set to null, or its destructor would
        // free the returned curve.
        if (bSimplified != 0 && zExact.p != nullptr) {
            *ppzSsiCurve = zExact.p;
            zExact.p = nullptr;
        } else {
            *ppzSsiCurve = zJoined.p;
            zJoined.p = nullptr;
        }
        return 0;
    });
}
