/*
 * Breaks a face along lines of constant u and v, in one of two ways. The all-at-once way maps the
 * surface to the unit square, runs queues of pieces past each parameter, u before v, then trims
 * and cleans up; its helpers throw, and the entry point catches. The one-at-a-time way cuts the
 * lower piece off the remaining face again and again, lays strips of a surface copy on the pieces,
 * and reports by return code. Both need ascending parameters, and both follow faces by id where a
 * step may delete them. ax_BreakFace rehearses on a copied face first.
 */
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/illegal_face/ax_BreakFace2.h"
#include "vuq_topology/illegal_face/ax_BreakFace4.h"
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"

#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <vector>

namespace {

const char* const FILE_NAME = "ax_BreakFace";
const char* const ALL_AT_ONCE = "ax_BreakFaceAtMultipleParamsAtATime2";
// Caps how many pieces one parameter may put back in the queue, so that pieces which still reach
// across the line after a cut cannot keep the walk going for ever.
constexpr int MAX_RECURSION = 50;
// Stands for an open end of a strip; st_TrimAtParameter clamps it to the surface's range.
constexpr double HUGE_BOUND = 1e300;

// Both macros throw. Use them only below a function that catches, as
// ax_BreakFaceAtMultipleParamsAtATime2 does; the one-at-a-time functions pass return codes and
// have no handler.
#define BF_FAIL(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)
#define BF_REQUIRE(cond) \
    do { \
        if (!(cond)) \
            throw KxuRuntimeError(#cond, __FILE__, __LINE__); \
    } while (0)

// Owns a surface and frees it at the end of the scope. Copying is deleted because two holders
// would free the same surface twice. Calls fill it through the address of p, and passing p to
// ax_ReplaceSurfaceOfFace does not empty it, so the holder still frees it afterwards.
struct SurfacePtr {
    NF_SURFACE* p = nullptr;
    SurfacePtr() = default;
    SurfacePtr(const SurfacePtr&) = delete;
    SurfacePtr& operator=(const SurfacePtr&) = delete;
    ~SurfacePtr()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

ZB_TOL st_Zb(const double adTol[3]) { return ZB_TOL{adTol[0], adTol[1], adTol[2]}; }

// 0 stands for no face, whether the pointer is null or the id cannot be read; st_Live answers null
// to it, so the two can be chained.
int st_Id(AX_ELEMENT* p)
{
    int32_t i = 0;
    return p != nullptr && ax_getidx(p, &i) == 0 ? i : 0;
}

// The face of the id in the current body, the one being broken: ids are
// unique only within a body, whichever bodies switch 116 CHECK_ALL_INDEX
// has other lookups search.
AX_ELEMENT* st_Live(int iId)
{
    AX_ELEMENT* p = nullptr;
    return iId > 0 && ax_SearchElementById(0, static_cast<char>(AX_TYPE_FACE), iId, &p) == 0 ? p : nullptr;
}

// The face's surface range in direction iDir (0 u, 1 v).
int st_Range(AX_ELEMENT* pzFace, int iDir, double* pd0, double* pd1)
{
    NF_SURFACE* pz = nullptr;
    double ad[4];
    // The four values come as u start, u end, v start, v end, so 2 * iDir picks the start of the
    // wanted direction. On failure the outputs are left as they were.
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr ||
        gm_GetSurfParamRange(pz, &ad[0], &ad[1], &ad[2], &ad[3]) != 0)
        return 1;
    *pd0 = ad[2 * iDir];
    *pd1 = ad[2 * iDir + 1];
    return 0;
}

// The extent in direction iDir (0 u, 1 v) of the outer loop's UV curves, by
// their loop-start and mid points. 15 a UV curve without 2D curve.
int st_OuterExtent(AX_ELEMENT* pzFace, int iDir, double* pdMin, double* pdMax)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return 1;
    const ZB_TOL zTol = st_Zb(adTol);
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return 2;
    st_CollectedElementArray z;
    if (ax_GetAllUvcInLoop(pzLoop, &z.n, &z.ap) != 0)
        return 3;
    double dMin = 1e12, dMax = -1e12;
    for (int i = 0; i < z.n; ++i) {
        int iStatus = 0, iFlag = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(z.ap[i], &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr)
            return 15;
        ax_GetUvcDirectionFlag(z.ap[i], &iFlag);
        // A spline of order mord with ncpnt control points is valid from knot[mord - 1] to
        // knot[ncpnt]. A negative direction flag makes t1 the end where the loop enters the curve.
        // The far end is not sampled, as the next curve of the loop starts there.
        const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
        for (const double t : {iFlag >= 0 ? t0 : t1, 0.5 * (t0 + t1)}) {
            double ad[3] = {0, 0, 0};
            if (nwGtPtVc(&zTol, 0, t, pz2D, ad, nullptr, nullptr) != 0)
                return 4;
            dMin = std::min(dMin, ad[iDir]);
            dMax = std::max(dMax, ad[iDir]);
        }
    }
    *pdMin = dMin;
    *pdMax = dMax;
    return 0;
}

// The side of t on which the face lies (direction 1 u, 2 v): 1 below, 0
// above, -1 across t.
int st_CheckArea(AX_ELEMENT* pzFace, int iDir, double t, int* piSide)
{
    *piSide = -1;
    double d = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &d) != 0)
        return 1;
    double dMin = 0.0, dMax = 0.0;
    if (const int iRc = st_OuterExtent(pzFace, iDir - 1, &dMin, &dMax))
        return iRc == 15 ? ax_Fail("st_CheckArea", 15, "NO UV CURVE") : ax_Fail("st_CheckArea", iRc, "outer loop");
    // A face reaching past t by more than d on both sides gives a positive product, and -1 stays.
    // With d 0.001 and a face from 0.2 to 0.5, t = 0.5 gives -0.001 * 0.299, and 0.3 > 0 makes it
    // 1, below. t = 0.1 gives a negative product too, but -0.1 > 0.4 fails, so it is 0, above.
    if ((dMax - (t + d)) * ((t - d) - dMin) <= 0.0)
        *piSide = t - dMin > dMax - t ? 1 : 0;
    return 0;
}

// Whether the face's UV curves leave the part of its surface below t
// (bUpper 0) or above t (bUpper 1) in direction iDir (0 u, 1 v).
bool st_OutOfRange(AX_ELEMENT* pzFace, int iDir, double t, int bUpper)
{
    BF_REQUIRE(pzFace != nullptr);
    NF_SURFACE* pz = nullptr;
    double ad[4];
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr ||
        gm_GetSurfParamRange(pz, &ad[0], &ad[1], &ad[2], &ad[3]) != 0)
        BF_FAIL("gm_GetSurfParamRange");
    // The surface's rectangle is cut back to the wanted side: for t = 0.4 on a u range of 0 to 1,
    // the lower test box has u 0 to 0.4 and the upper one 0.4 to 1.
    ad[2 * iDir + (bUpper ? 0 : 1)] = t;
    int bOut = 0;
    if (ax_CheckUVMinMax(pzFace, ad[0], ad[1], ad[2], ad[3], 2, &bOut) != 0)
        BF_FAIL("ax_CheckUVMinMax");
    return bOut != 0;
}

// True when some UV curve of the face lacks its 2D curve (a failure counts
// as no).
bool st_IsFaceWithUVCWithout2DGeom(AX_ELEMENT* pzFace)
{
    st_CollectedElementArray zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.ap) != 0) {
        ax_Warn("st_IsFaceWithUVCWithout2DGeom", 1, "ax_GetFaceAllLoop");
        return false;
    }
    for (int l = 0; l < zLoop.n; ++l) {
        st_CollectedElementArray z;
        if (ax_GetAllUvcInLoop(zLoop.ap[l], &z.n, &z.ap) != 0) {
            ax_Warn("st_IsFaceWithUVCWithout2DGeom", 2, "ax_GetAllUvcInLoop");
            return false;
        }
        for (int i = 0; i < z.n; ++i) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(z.ap[i], &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr)
                return true;
        }
    }
    return false;
}

// A face whose UV curves are not all there is divided again after its UV
// geometry was dropped where the surface folds. -1 nothing to recreate; 0;
// 1 the division failed; 99 an exception.
int st_RecreateUvAndDivideAgain(AX_ELEMENT* pzFace, int iDir, double t, int iLoose, int* pbDivided,
                                AX_ELEMENT** ppzLower, AX_ELEMENT** ppzUpper)
{
    static const char* const acName = "st_RecreateUvAndDivideAgain";
    *pbDivided = 0;
    try {
        // Only a face that lacks a 2D curve gets a second try; with all of them present nothing
        // would be changed before dividing again.
        if (!st_IsFaceWithUVCWithout2DGeom(pzFace))
            return -1;
        double adTol[3], dTol0 = 0.0;
        NF_SURFACE* pz = nullptr;
        // Starts as folded and goes back to folded when the check fails, so that in doubt the UV
        // geometry is dropped.
        int bSelf = 1;
        double adUV[4];
        if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(0, &dTol0) != 0 ||
            ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr ||
            gm_CheckSelfIntSurf2(adTol, dTol0, pz, &bSelf, adUV) != 0) {
            ax_Warn(acName, 0, "gm_CheckSelfIntSurf2");
            bSelf = 1;
        }
        if (bSelf != 0 && ax_RemoveFaceUvGeometry(pzFace) != 0)
            ax_Warn(acName, 0, "ax_RemoveFaceUvGeometry");
        int nFace = 0;
        // The direction is 1 for u and 2 for v here. The piece pointers go straight to the
        // division and are not reset on failure, so a caller must look at them as well as at
        // pbDivided.
        if (df_DivideFaceByParameter3(pzFace, iDir, t, 0, iLoose, &nFace, ppzLower, ppzUpper, nullptr, nullptr) !=
                0 ||
            *ppzLower == nullptr || *ppzUpper == nullptr)
            return ax_Fail(acName, 1, "df_DivideFaceByParameter3");
        *pbDivided = 1;
        return 0;
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acName, 0, e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 0, "Unknown exception", __FILE__, __LINE__);
    }
    return 99;
}

// The two pieces of a division, lower first in direction iDir (0 u, 1 v).
void st_OrderPieces(int iDir, AX_ELEMENT** ppzLower, AX_ELEMENT** ppzUpper)
{
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    // The sums are twice the middles of the extents: 0.4 to 1 against 0 to 0.4 gives 1.4 > 0.4, so
    // the two are swapped. If either extent cannot be measured, the order stays as the division
    // gave it.
    if (st_OuterExtent(*ppzLower, iDir, &a0, &a1) == 0 && st_OuterExtent(*ppzUpper, iDir, &b0, &b1) == 0 &&
        a0 + a1 > b0 + b1)
        std::swap(*ppzLower, *ppzUpper);
}

// ---------------------------------------------------------------- all at once

struct Piece {
    AX_ELEMENT* pzFace;
    int iDir;
    // The strip of the surface this face should keep, in the direction of the current pass. It
    // starts open at both ends and is narrowed as parameters are passed.
    double dLow, dHigh;
};

// Parameters and surface mapped onto the unit square, unless the surface
// already spans it.
void st_NormalizeSurfaceAndParameter(AX_ELEMENT* pzFace, std::vector<double>& vU, std::vector<double>& vV)
{
    NF_SURFACE* pz = nullptr;
    double ad[4], dTol1 = 0.0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr ||
        gm_GetSurfParamRange(pz, &ad[0], &ad[1], &ad[2], &ad[3]) != 0 || ax_GetTolByIndex(1, &dTol1) != 0)
        BF_FAIL("st_NormalizeSurfaceAndParameter");
    // Returning here leaves the parameters alone too, as they are already on the unit square.
    if (std::fabs(ad[0]) <= dTol1 && std::fabs(ad[1] - 1.0) <= dTol1 && std::fabs(ad[2]) <= dTol1 &&
        std::fabs(ad[3] - 1.0) <= dTol1)
        return;
    // Written so that an empty range and one that is not a number both fail here, before the range
    // is divided by below.
    if (!(ad[1] > ad[0]) || !(ad[3] > ad[2]))
        BF_FAIL("st_NormalizeSurfaceAndParameter");
    // For a u range of 2 to 6 the parameter 3 becomes 0.25. The caller's vectors are changed in
    // place, to match the surface put on the face below.
    for (double& p : vU)
        p = (p - ad[0]) / (ad[1] - ad[0]);
    for (double& p : vV)
        p = (p - ad[2]) / (ad[3] - ad[2]);
    SurfacePtr zCopy;
    if (ax_CopyFaceSurfGeometry(pzFace, &zCopy.p) != 0 || zCopy.p == nullptr || ax_NormalizeSurface(zCopy.p) != 0 ||
        ax_ReplaceSurfaceOfFace(pzFace, zCopy.p, 0, ad[0], ad[1], ad[2], ad[3]) != 0)
        BF_FAIL("st_NormalizeSurfaceAndParameter");
}

// The piece's surface cut to [lower, upper] in direction iDir (0 u, 1 v).
void st_TrimAtParameter(AX_ELEMENT* pzFace, int iDir, double dLow, double dHigh)
{
    BF_REQUIRE(iDir == 0 || iDir == 1);
    double adTol[3];
    NF_SURFACE* pz = nullptr;
    double ad[4];
    if (ax_GetTol(adTol) != 0 || ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr ||
        gm_GetSurfParamRange(pz, &ad[0], &ad[1], &ad[2], &ad[3]) != 0) {
        ax_Warn("st_TrimAtParameter", 1, "surface");
        return;
    }
    // Open ends of 1e300 shrink to the surface's own range: -1e300 to 0.4 on 0 to 1 becomes 0 to
    // 0.4. If nothing is left to cut off, the surface stays as it is.
    const double d0 = std::max(ad[2 * iDir], dLow), d1 = std::min(ad[2 * iDir + 1], dHigh);
    if (d0 <= ad[2 * iDir] + adTol[1] && d1 >= ad[2 * iDir + 1] - adTol[1])
        return;
    ad[2 * iDir] = d0;
    ad[2 * iDir + 1] = d1;
    SurfacePtr z;
    if (gm_TrimSurface(adTol, pz, ad[0], ad[1], ad[2], ad[3], &z.p) != 0 || z.p == nullptr) {
        ax_Warn("st_TrimAtParameter", 2, "gm_TrimSurface");
        return;
    }
    if (ax_NormalizeSurface(z.p) != 0 || ax_ReplaceSurfaceOfFace(pzFace, z.p, 0, ad[0], ad[1], ad[2], ad[3]) != 0)
        ax_Warn("st_TrimAtParameter", 3, "ax_ReplaceSurfaceOfFace");
}

// Works through the parameters in order. qCur holds the pieces still to be tried at this t, qNext
// those waiting for the next t, vResult the finished ones. A piece below t is finished for good,
// so the parameters must ascend. With 0.3 and 0.6, the first cut gives one finished piece and one
// for qNext, and the second cut finishes both of its pieces.
void st_BreakFacesAtMultipleParamsInOneDir(const std::vector<AX_ELEMENT*>& vIn, int iTrim, int iCheck, int iLoose,
                                           int iDir, const std::vector<double>& vPar, int* pbBroken,
                                           std::vector<AX_ELEMENT*>& vOut)
{
    BF_REQUIRE(pbBroken != nullptr);
    // Without parameters pbBroken is not touched, so the caller sets it beforehand.
    if (vPar.empty()) {
        vOut = vIn;
        return;
    }
    *pbBroken = 0;
    std::deque<Piece> qCur, qNext;
    std::vector<Piece> vResult;
    for (AX_ELEMENT* p : vIn)
        qCur.push_back({p, iDir, -HUGE_BOUND, HUGE_BOUND});
    for (size_t k = 0; k < vPar.size(); ++k) {
        const double t = vPar[k];
        const bool bLast = k + 1 == vPar.size();
        int nRequeue = 0;
        bool bEnd = false;
        while (!qCur.empty()) {
            Piece z = qCur.front();
            qCur.pop_front();
            int bDivided = 0, bFatal = 0, bUnsuitable = 0;
            AX_ELEMENT* pLow = nullptr;
            AX_ELEMENT* pUp = nullptr;
            // At the cap a piece is no longer divided; it falls through to the end of the loop and
            // goes on as it is.
            if (nRequeue >= MAX_RECURSION) {
                ax_Warn(ALL_AT_ONCE, 0, "Reaching to MAX_RECURSION.");
            } else {
                int nFace = 0;
                const int iRc = df_DivideFaceByParameter3(z.pzFace, iDir + 1, t, iCheck, iLoose, &nFace, &pLow, &pUp,
                                                          &bFatal, &bUnsuitable);
                // Pieces made by a division that then failed are in the body
                // but in no list: the breaking cannot hand back every piece.
                if (iRc != 0 && (pLow != nullptr || pUp != nullptr))
                    BF_FAIL("df_DivideFaceByParameter3");
                bDivided = iRc == 0 && pLow != nullptr && pUp != nullptr;
                if (iRc != 0 && bFatal && !bUnsuitable)
                    ax_Warn(ALL_AT_ONCE, iRc, "df_DivideFaceByParameter3");
                else if (iRc != 0)
                    erClear();
                if (!bDivided && bUnsuitable) {
                    // The face may lie wholly on one side of t. Then there is nothing to divide,
                    // but its strip is narrowed and it counts as broken, so that its surface is
                    // still trimmed and the caller does not report failure. A face across t goes
                    // on undivided.
                    int iSide = -1;
                    if (st_CheckArea(z.pzFace, iDir + 1, t, &iSide) != 0)
                        BF_FAIL("st_CheckArea");
                    BF_REQUIRE(iSide <= 1);
                    if (iSide == 0) {
                        z.dLow = t;
                        (bLast ? vResult.push_back(z) : qNext.push_back(z));
                        *pbBroken = 1;
                        continue;
                    }
                    if (iSide == 1) {
                        z.dHigh = t;
                        vResult.push_back(z);
                        *pbBroken = 1;
                        continue;
                    }
                } else if (!bDivided && !bFatal) {
                    const int iRe = st_RecreateUvAndDivideAgain(z.pzFace, iDir + 1, t, iLoose, &bDivided, &pLow, &pUp);
                    if (iRe < 0)
                        ax_Warn(ALL_AT_ONCE, iRe, "this face has uv geom");
                    else if (iRe > 0)
                        ax_Warn(ALL_AT_ONCE, iRe, "st_RecreateUvAndDivideAgain");
                    if (!bDivided && (pLow != nullptr || pUp != nullptr))
                        BF_FAIL("st_RecreateUvAndDivideAgain");
                }
            }
            if (bDivided) {
                *pbBroken = 1;
                // The order must be settled before the range tests, which check the first piece
                // against the part below t and the second against the part above.
                st_OrderPieces(iDir, &pLow, &pUp);
                if (st_OutOfRange(pLow, iDir, t, 0)) {
                    // A piece that still reaches across t goes back with the strip it had, to be
                    // divided at the same t again.
                    qCur.push_back({pLow, iDir, z.dLow, z.dHigh});
                    ++nRequeue;
                } else {
                    vResult.push_back({pLow, iDir, z.dLow, t});
                }
                if (st_OutOfRange(pUp, iDir, t, 1)) {
                    qCur.push_back({pUp, iDir, z.dLow, z.dHigh});
                    ++nRequeue;
                } else {
                    const Piece zUp{pUp, iDir, t, z.dHigh};
                    (bLast ? vResult.push_back(zUp) : qNext.push_back(zUp));
                }
                continue;
            }
            if (bLast) {
                vResult.push_back(z);
            } else if (bFatal && qCur.empty() && qNext.empty()) {
                // No other piece is open, so the remaining parameters are given up and this piece
                // is kept.
                vResult.push_back(z);
                bEnd = true;
                break;
            } else {
                qNext.push_back(z);
            }
        }
        if (bEnd)
            break;
        std::swap(qCur, qNext);
        qNext.clear();
    }
    // Pieces still queued when the walk ended early are kept as they are.
    for (const Piece& z : qCur)
        vResult.push_back(z);
    vOut.clear();
    for (const Piece& z : vResult) {
        // Trimming waits until all cuts of this direction are made, because it normalises the
        // surface and the later parameters would no longer fit it.
        if (iTrim != 0 && *pbBroken != 0)
            st_TrimAtParameter(z.pzFace, iDir, z.dLow, z.dHigh);
        vOut.push_back(z.pzFace);
    }
}

// Degenerate pieces removed; the pieces whose face still exists, in order.
void st_ResetFaceAfterRemoveDegenFace(std::vector<AX_ELEMENT*>& vFace)
{
    std::vector<int> vId;
    // Ids are taken before anything is removed, since a removal may delete faces and leave their
    // pointers dangling. Each face is looked up again before use, and a result with no face left
    // throws.
    for (AX_ELEMENT* p : vFace)
        vId.push_back(st_Id(p));
    for (const int iId : vId) {
        AX_ELEMENT* p = st_Live(iId);
        int bRemoved = 0;
        if (p != nullptr && ax_RemoveDegeneratedFace(p, &bRemoved) != 0)
            ax_Warn("st_ResetFaceAfterRemoveDegenFace", 0, "ax_RemoveDegeneratedFace");
    }
    vFace.clear();
    for (const int iId : vId)
        if (AX_ELEMENT* p = st_Live(iId))
            vFace.push_back(p);
    BF_REQUIRE(!vFace.empty());
}

// A UV curve whose 2D curve has shrunk below the underflow tolerance loses
// it, and its loop's UV curves are made again.
void st_CheckUv2dCurveDegenAndRecalcUv(const std::vector<AX_ELEMENT*>& vFace)
{
    static const char* const acName = "st_CheckUv2dCurveDegenAndRecalcUv";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        BF_FAIL(acName);
    for (AX_ELEMENT* pzFace : vFace) {
        st_CollectedElementArray zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.ap) != 0)
            BF_FAIL(acName);
        for (int l = 0; l < zLoop.n; ++l) {
            st_CollectedElementArray z;
            if (ax_GetAllUvcInLoop(zLoop.ap[l], &z.n, &z.ap) != 0)
                BF_FAIL(acName);
            for (int i = 0; i < z.n; ++i) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                if (ax_GetUvc2DCurveGeometryPtr(z.ap[i], &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr)
                    continue;
                double dLen = 0.0;
                if (ax_CalculateCurveLengthByPassPoints(adTol, pz2D, &dLen) != 0) {
                    ax_Warn(acName, 0, "ax_CalculateCurveLengthByPassPoints");
                    continue;
                }
                if (dLen >= adTol[1])
                    continue;
                if (ax_RemoveUvc2DGeometry(z.ap[i]) != 0)
                    BF_FAIL(acName);
                // A loop that cannot be made again is only a warning, unlike a failed removal
                // above, which throws.
                if (ax_SetPreciseUVCurveToLoop(adTol, adTol[2], zLoop.ap[l]) != 0)
                    ax_Warn(acName, 0, "ax_SetPreciseUVCurveToLoop");
                // One short curve is enough: the whole loop has just been made again, so the list
                // collected before that is not walked further.
                break;
            }
        }
    }
}

// Hands the faces over in an ax_calloc array (null when not asked for).
int st_HandOver(const std::vector<AX_ELEMENT*>& vFace, int* pnFace, AX_ELEMENT*** pppzFace)
{
    if (pnFace != nullptr)
        *pnFace = static_cast<int>(vFace.size());
    if (pppzFace == nullptr)
        return 0;
    void* pv = nullptr;
    // At least one slot is asked for, so that an empty list does not turn into a request for zero
    // bytes. The caller frees the array with ax_free.
    if (const int iRc = ax_calloc(std::max<size_t>(vFace.size(), 1), sizeof(AX_ELEMENT*), &pv))
        return iRc;
    AX_ELEMENT** pp = static_cast<AX_ELEMENT**>(pv);
    std::copy(vFace.begin(), vFace.end(), pp);
    *pppzFace = pp;
    return 0;
}

// ------------------------------------------------------ one parameter at a time

// Face ids in the order of their pieces, each once.
struct FaceTable {
    // Ids instead of pointers, because a later step may delete a face while the table still names
    // it.
    std::vector<int> v;
    void Add(AX_ELEMENT* p)
    {
        const int iId = st_Id(p);
        if (iId > 0 && std::find(v.begin(), v.end(), iId) == v.end())
            v.push_back(iId);
    }
};

int st_BreakFaceAtParameters(AX_ELEMENT* pzFace, int bTrim, int iDir, int nPar, const double* adPar, int iBudget,
                             int bSkipTrim, int iLoose, std::vector<AX_ELEMENT*>& vOut);

// The surface copy's strip [dS, dE] in direction iDir (1 u, 2 v), put on
// the piece in place of its rectangle with t0..t1 in that direction.
int st_SetStrip(const double adTol[3], const NF_SURFACE* pzCopy, AX_ELEMENT* pzPiece, int iDir, double dS,
                double dE, double t0, double t1)
{
    // Each strip is cut from the untouched copy, not from the piece's own surface, so that dS and
    // dE stay on the copy's range however often the pieces have been normalised. adC selects the
    // strip there; adP names the same strip on the piece's present surface.
    double adC[4], adP[4];
    NF_SURFACE* pz = nullptr;
    if (gm_GetSurfParamRange(pzCopy, &adC[0], &adC[1], &adC[2], &adC[3]) != 0 ||
        ax_GetFaceSurfGeometryPtr(pzPiece, &pz) != 0 || pz == nullptr ||
        gm_GetSurfParamRange(pz, &adP[0], &adP[1], &adP[2], &adP[3]) != 0)
        return 1;
    const int k = 2 * (iDir - 1);
    adC[k] = dS;
    adC[k + 1] = dE;
    adP[k] = t0;
    adP[k + 1] = t1;
    SurfacePtr z;
    if (gm_TrimSurface(adTol, pzCopy, adC[0], adC[1], adC[2], adC[3], &z.p) != 0 || z.p == nullptr)
        return 2;
    if (ax_NormalizeSurface(z.p) != 0)
        return 3;
    return ax_ReplaceSurfaceOfFace(pzPiece, z.p, 3, adP[0], adP[1], adP[2], adP[3]);
}

// The face's surface cut at t on the side the face lies; *piSide as
// st_CheckArea. -1 the face crosses t.
int st_TrimBaseSurface(AX_ELEMENT* pzFace, int iDir, double t, int bLast, int* piSide)
{
    static const char* const acName = "st_TrimBaseSurface";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    if (st_CheckArea(pzFace, iDir, t, piSide) != 0)
        return ax_Fail(acName, 11, "st_CheckArea");
    // -1 is an outcome here, not a failure: nothing was trimmed and the caller keeps the face.
    if (*piSide < 0)
        return -1;
    NF_SURFACE* pz = nullptr;
    double ad[4];
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr ||
        gm_GetSurfParamRange(pz, &ad[0], &ad[1], &ad[2], &ad[3]) != 0)
        return ax_Fail(acName, 11, "surface");
    // A face below t gives up what lies above, so its upper bound becomes t; a face above t has
    // its lower bound moved. For direction v and a face below, k is 3.
    const int k = 2 * (iDir - 1) + (*piSide == 1 ? 1 : 0);
    if (t <= ad[2 * (iDir - 1)] + adTol[1] || t >= ad[2 * (iDir - 1) + 1] - adTol[1])
        return 0;  // t is at an end of the surface: nothing to cut
    ad[k] = t;
    SurfacePtr z;
    if (gm_TrimSurface(adTol, pz, ad[0], ad[1], ad[2], ad[3], &z.p) != 0 || z.p == nullptr)
        return ax_Fail(acName, 14, "gm_TrimSurface");
    if (ax_NormalizeSurface(z.p) != 0)
        return ax_Fail(acName, 15, "ax_NormalizeSurface");
    const int iRc = ax_ReplaceSurfaceOfFace(pzFace, z.p, 2, ad[0], ad[1], ad[2], ad[3]);
    // Only at the last parameter, with the switch at 2, is a negative code met by trimming to the
    // outer loop's box instead. At an earlier one the box would upset st_BreakFaceAtParameters,
    // which takes the surface's range to stand for s to e.
    if (iRc < 0 && bLast && ax_GetSwitch(AX_SW_TRIM_SURFACE, nullptr) == 2) {
        ax_Warn(acName, iRc, "ax_ReplaceSurfaceOfFace");
        AX_ELEMENT* pzLoop = nullptr;
        double adBox[4];
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 21, "outer loop");
        if (ax_CalculateUVMinMaxOfLoop(adTol, pzLoop, adBox) != 0)
            return ax_Fail(acName, 22, "ax_CalculateUVMinMaxOfLoop");
        if (ax_TrimSurfaceByParameter(adTol, pzFace, adBox[0], adBox[2], adBox[1], adBox[3]) != 0)
            return ax_Fail(acName, 23, "ax_TrimSurfaceByParameter");
        return 0;
    }
    if (iRc != 0)
        return ax_Fail(acName, 36, "ax_ReplaceSurfaceOfFace");
    return 0;
}

// One cut at t of the surface's range. The outcome in the flags: keep (no
// division, go on with the face), done (the face lies below), or divided.
int st_DivideFaceByParameter(AX_ELEMENT* pzFace, int iDir, double t, double dPar, int bLast, int bSkipTrim,
                             int iLoose, double* pdS, int* pbKeep, int* pbDone, int* pbDivided, AX_ELEMENT** ppzLow,
                             AX_ELEMENT** ppzUp)
{
    static const char* const acName = "st_DivideFaceByParameter";
    *pbKeep = *pbDone = *pbDivided = 0;
    *ppzLow = *ppzUp = nullptr;
    int nFace = 0, bFatal = 0, bUnsuitable = 0;
    const int iRc =
        df_DivideFaceByParameter3(pzFace, iDir, t, 0, iLoose, &nFace, ppzLow, ppzUp, &bFatal, &bUnsuitable);
    // A fatal failure ends the whole breaking, not just this cut. It is tested before unsuitable
    // and so wins when both are set; the all-at-once way ranks them the other way round.
    if (iRc != 0 && bFatal) {
        ax_Warn(acName, 2001, "can't calculate UV curve");
        return 2001;
    }
    if (iRc != 0 && bUnsuitable) {
        ax_Warn(acName, iRc, "df_DivideFaceByParameter3");
        // Without trimming the surface must keep its range, so the face is kept and the parameter
        // passed over.
        if (bSkipTrim) {
            *pbKeep = 1;
            return 0;
        }
        int iSide = -1;
        const int iTrim = st_TrimBaseSurface(pzFace, iDir, t, bLast, &iSide);
        // A face below t is finished, as the later parameters lie further up. One above t has lost
        // the part of its surface below, so its range now begins at dPar, and the caller's s has
        // to follow or the next t would be reckoned wrongly.
        if (iTrim == 0 && iSide == 1) {
            *pbDone = 1;
        } else if (iTrim == 0 && iSide == 0) {
            *pdS = dPar;
            *pbKeep = 1;
        } else {
            if (iTrim > 0)
                ax_Warn(acName, iTrim, "st_TrimBaseSurface");
            *pbKeep = 1;
        }
        return 0;
    }
    if (iRc != 0 || *ppzLow == nullptr || *ppzUp == nullptr) {
        erClear();
        int bDiv = 0;
        const int iRe = st_RecreateUvAndDivideAgain(pzFace, iDir, t, iLoose, &bDiv, ppzLow, ppzUp);
        // 99 is an exception caught inside the retry and ends the breaking; any other failure just
        // skips this parameter and keeps the face.
        if (iRe == 99)
            return ax_Fail(acName, 20, "st_RecreateUvAndDivideAgain");
        if (iRe != 0 || !bDiv) {
            ax_Warn(acName, iRe, "st_RecreateUvAndDivideAgain");
            *pbKeep = 1;
            return 0;
        }
    }
    *pbDivided = 1;
    return 0;
}

// The UV curves beside a cut line of the piece meet the line's ends exactly.
void st_AdjustUvcInBrokenFace(const double adTol[3], AX_ELEMENT* pzPiece, int iDir, double c)
{
    double a = 0.0, b = 0.0;
    // c is on the piece's own range. A cut at either end of that range is left alone.
    if (st_Range(pzPiece, iDir - 1, &a, &b) != 0 || std::fabs(c - a) <= adTol[1] || std::fabs(c - b) <= adTol[1])
        return;
    AX_ELEMENT* pzLoop = nullptr;
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzPiece, &pzLoop) != 0 || pzLoop == nullptr ||
        ax_GetFaceSurfGeometryPtr(pzPiece, &pzSurf) != 0 || pzSurf == nullptr)
        return;
    st_CollectedElementArray z;
    // With fewer than three curves, the previous and the next one would be the same curve or the
    // cut itself.
    if (ax_GetAllUvcInLoop(pzLoop, &z.n, &z.ap) != 0 || z.n < 3)
        return;
    const ZB_TOL zTol = st_Zb(adTol);
    const int k = iDir - 1;
    auto Get2D = [](AX_ELEMENT* p) {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        return ax_GetUvc2DCurveGeometryPtr(p, &iStatus, &pz) == 0 && iStatus != 0 ? pz : nullptr;
    };
    // Control points as x, y, z, w.
    auto Points = [](const NW_CURVE* pz) {
        std::vector<double> v(4 * static_cast<size_t>(pz->ncpnt));
        if (nwGetDbl(pz, v.data(), nullptr) != 0)
            v.clear();
        return v;
    };
    for (int i = 0; i < z.n; ++i) {
        NW_CURVE* pzCut = Get2D(z.ap[i]);
        // A cut line is a straight two-point curve without weights, with both ends at c in the cut
        // direction.
        if (pzCut == nullptr || pzCut->mord != 2 || pzCut->ncpnt != 2 || pzCut->ratflg != 0)
            continue;
        const std::vector<double> vc = Points(pzCut);
        if (vc.empty() || std::fabs(vc[k] - c) > adTol[1] || std::fabs(vc[4 + k] - c) > adTol[1])
            continue;
        for (const int j : {(i + z.n - 1) % z.n, (i + 1) % z.n}) {
            // Only polynomial neighbours: a weight would change the point.
            NW_CURVE* pzN = Get2D(z.ap[j]);
            if (pzN == nullptr || pzN->ratflg != 0)
                continue;
            std::vector<double> vn = Points(pzN);
            if (vn.empty())
                continue;
            bool bChanged = false;
            // Either end of the neighbour may touch either end of the cut, so all four pairings
            // are tried. Points that already agree exactly are skipped.
            for (const size_t iEnd : {size_t(0), size_t(4)})
                for (const size_t iN : {size_t(0), vn.size() - 4}) {
                    const double du = vn[iN] - vc[iEnd], dv = vn[iN + 1] - vc[iEnd + 1];
                    if (std::hypot(du, dv) > adTol[1] || (du == 0.0 && dv == 0.0))
                        continue;
                    double adP[3], adQ[3];
                    // Near in UV is not enough: the two points must also lie closer than adTol[0]
                    // on the surface, otherwise moving the curve's end would shift it noticeably
                    // in space.
                    if (nfGtPtVc(&zTol, 0, vn[iN], vn[iN + 1], pzSurf, adP, nullptr, nullptr) != 0 ||
                        nfGtPtVc(&zTol, 0, vc[iEnd], vc[iEnd + 1], pzSurf, adQ, nullptr, nullptr) != 0 ||
                        std::hypot(adP[0] - adQ[0], adP[1] - adQ[1], adP[2] - adQ[2]) >= adTol[0])
                        continue;
                    vn[iN] = vc[iEnd];
                    vn[iN + 1] = vc[iEnd + 1];
                    bChanged = true;
                }
            if (bChanged && nwSetDbl(pzN, vn.data(), nullptr) != 0)
                ax_Warn("st_AdjustUvcInBrokenFace", 0, "nwSetDbl");
        }
    }
}

// Faces of the table that still exist; the given face when none is left.
void st_RemoveDegeneratedFace(FaceTable& zTable, int iGivenId)
{
    if (!zTable.v.empty()) {
        // Only the first and last pieces are tested for being degenerate. With a single entry both
        // are the same id, and the second lookup finds nothing if the first removal took the face.
        for (const int iId : {zTable.v.front(), zTable.v.back()}) {
            AX_ELEMENT* p = st_Live(iId);
            int bRemoved = 0;
            if (p != nullptr && ax_RemoveDegeneratedFace(p, &bRemoved) != 0)
                ax_Warn("st_RemoveDegeneratedFace", 0, "ax_RemoveDegeneratedFace");
        }
    }
    zTable.v.erase(std::remove_if(zTable.v.begin(), zTable.v.end(), [](int i) { return st_Live(i) == nullptr; }),
                   zTable.v.end());
    if (zTable.v.empty() && st_Live(iGivenId) != nullptr)
        zTable.v.push_back(iGivenId);
}

// A piece whose strip could not be set is broken again at t (with budget).
void st_BreakAgain(AX_ELEMENT* pzPiece, int iDir, double t, int iBudget, int iLoose, std::vector<AX_ELEMENT*>& v)
{
    if (iBudget == 1)
        ax_ShowMessageString(2, 1, "Reaching to MAX_RECURSION.");
    if (st_BreakFaceAtParameters(pzPiece, 1, iDir, 1, &t, iBudget - 1, 1, iLoose, v) != 0)
        v.clear();
}

// Cuts the lower piece off the remaining face at each parameter and goes on with the upper one.
// adPar is on the range the surface has at the start and must ascend. Take a range of 0 to 10 with
// cuts at 2 and 5 and trimming: the first t is 2; the upper piece then carries the strip 2 to 10
// on a range of 0 to 1, so the second t is (5 - 2) / (10 - 2) = 0.375.
int st_BreakFaceAtParameters(AX_ELEMENT* pzFace, int bTrim, int iDir, int nPar, const double* adPar, int iBudget,
                             int bSkipTrim, int iLoose, std::vector<AX_ELEMENT*>& vOut)
{
    static const char* const acName = "st_BreakFaceAtParameters";
    vOut.clear();
    if (iDir != 1 && iDir != 2)
        return ax_Fail(acName, 1, "direction");
    // Taken now, since the pointer may no longer be good when st_RemoveDegeneratedFace needs the
    // face.
    const int iGivenId = st_Id(pzFace);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    FaceTable zTable;
    if (nPar <= 0 || adPar == nullptr) {
        vOut.push_back(pzFace);
        return 0;
    }
    SurfacePtr zCopy;
    double adC[4];
    if (ax_CopyFaceSurfGeometry(pzFace, &zCopy.p) != 0 || zCopy.p == nullptr ||
        gm_GetSurfParamRange(zCopy.p, &adC[0], &adC[1], &adC[2], &adC[3]) != 0)
        return ax_Fail(acName, 3, "ax_CopyFaceSurfGeometry");
    // The remaining part runs from s to the copy's end e in the direction;
    // the current face's own surface range stands for [s, e].
    double s = adC[2 * (iDir - 1)];
    const double e = adC[2 * (iDir - 1) + 1];
    AX_ELEMENT* pzCur = pzFace;
    for (int i = 0; i < nPar && pzCur != nullptr; ++i) {
        const double p = adPar[i];
        // Nothing is left to cut, and the division by e - s below needs a real length.
        if (e - s <= adTol[1])
            break;
        double a = 0.0, b = 0.0;
        if (st_Range(pzCur, iDir - 1, &a, &b) != 0)
            return ax_Fail(acName, 4, "surface range");
        const double t = a + (p - s) / (e - s) * (b - a);
        int bKeep = 0, bDone = 0, bDivided = 0;
        AX_ELEMENT* pzLow = nullptr;
        AX_ELEMENT* pzUp = nullptr;
        if (const int iRc = st_DivideFaceByParameter(pzCur, iDir, t, p, i == nPar - 1, bSkipTrim, iLoose, &s, &bKeep,
                                                     &bDone, &bDivided, &pzLow, &pzUp))
            return ax_Fail(acName, iRc, "st_DivideFaceByParameter");
        // The face goes on whole to the next parameter; s may have moved to p in the call above.
        if (bKeep)
            continue;
        if (bDone) {
            zTable.Add(pzCur);
            pzCur = nullptr;
            break;
        }
        // Ordering and end matching come before the strips are set, while t is still a value on
        // the surfaces of both pieces.
        st_OrderPieces(iDir - 1, &pzLow, &pzUp);
        st_AdjustUvcInBrokenFace(adTol, pzLow, iDir, t);
        st_AdjustUvcInBrokenFace(adTol, pzUp, iDir, t);
        // s stays put without trimming: no strip is laid on the upper piece, so its range is not
        // rescaled.
        if (!bTrim) {
            zTable.Add(pzLow);
            pzCur = pzUp;
            continue;
        }
        // The lower piece takes the strip [s, p], the upper one [p, e].
        const int iLowId = st_Id(pzLow);
        // The piece's rectangle from a to t receives the copy's strip from s to p; at the second
        // cut of the example, 0 to 0.375 receives 2 to 5.
        const int iSet0 = st_SetStrip(adTol, zCopy.p, pzLow, iDir, s, p, a, t);
        if (iSet0 == -1 && iBudget > 0) {
            std::vector<AX_ELEMENT*> v;
            st_BreakAgain(pzLow, iDir, t, iBudget, iLoose, v);
            for (AX_ELEMENT* q : v)
                zTable.Add(q);
        } else if (iSet0 != 0) {
            ax_Warn(acName, iSet0, "st_TrimAndDivideFace0");
        }
        if (AX_ELEMENT* q = st_Live(iLowId))
            zTable.Add(q);
        const int iSet1 = st_SetStrip(adTol, zCopy.p, pzUp, iDir, p, e, t, b);
        if (iSet1 == 0) {
            // Only now does the upper piece's surface begin at p. Where the strip could not be
            // set, the piece still has its old surface and s must stay.
            s = p;
        } else if (iSet1 == -1 && iBudget > 0) {
            std::vector<AX_ELEMENT*> v;
            st_BreakAgain(pzUp, iDir, t, iBudget, iLoose, v);
            if (!v.empty()) {
                for (size_t j = 0; j + 1 < v.size(); ++j)
                    zTable.Add(v[j]);
                pzUp = v.back();
            }
        } else {
            ax_Warn(acName, iSet1, "st_TrimAndDivideFace1");
        }
        pzCur = pzUp;
    }
    // The piece still open after the last parameter is added last, so the table runs from low to
    // high.
    if (pzCur != nullptr)
        zTable.Add(pzCur);
    st_RemoveDegeneratedFace(zTable, iGivenId);
    for (const int iId : zTable.v)
        if (AX_ELEMENT* q = st_Live(iId))
            vOut.push_back(q);
    return 0;
}

// A count without an array, or a count of 0 or less, gives an empty list, which the passes take as
// no cut in that direction.
std::vector<double> st_Params(int n, const double* ad)
{
    return n > 0 && ad != nullptr ? std::vector<double>(ad, ad + n) : std::vector<double>();
}

} // namespace

// Breaks in u first, then takes each u piece through v. iTrim is more than a flag: any non-zero
// value trims the strips, but only 1 also runs ax_trmsrf. Returns 0, 11 when neither direction
// divided or bounded the face, which includes empty parameter lists, or 99 after an exception.
int ax_BreakFaceAtMultipleParamsAtATime2(AX_ELEMENT* pzFace, int iTrim, int iCheck, int iLoose, int nU,
                                         const double* adU, int nV, const double* adV, int* pbCannot, int* pnFace,
                                         AX_ELEMENT*** pppzFace)
{
    if (pnFace != nullptr)
        *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    try {
        BF_REQUIRE(pzFace != 0);
        if (pbCannot != nullptr)
            *pbCannot = 0;
        std::vector<double> vU = st_Params(nU, adU), vV = st_Params(nV, adV);
        // Any parameter at all asks for the unit square: the range checks
        // of the pieces work on it.
        if (!vU.empty() || !vV.empty())
            st_NormalizeSurfaceAndParameter(pzFace, vU, vV);
        int bBrokenU = 0, bBrokenV = 0;
        std::vector<AX_ELEMENT*> vU1, vFace;
        st_BreakFacesAtMultipleParamsInOneDir({pzFace}, iTrim, iCheck, iLoose, 0, vU, &bBrokenU, vU1);
        // The v parameters still fit u pieces that were trimmed, because trimming normalises each
        // surface to the same 0 to 1 range they were mapped to.
        st_BreakFacesAtMultipleParamsInOneDir(vU1, iTrim, iCheck, iLoose, 1, vV, &bBrokenV, vFace);
        if (!bBrokenU && !bBrokenV) {
            if (pbCannot != nullptr)
                *pbCannot = 1;
            return ax_Fail(ALL_AT_ONCE, 11, "cannot break face");
        }
        if (iTrim == 1)
            for (AX_ELEMENT* p : vFace) {
                const int iRc = ax_trmsrf(p);
                if (iRc > 0)
                    BF_FAIL("ax_trmsrf");
                if (iRc < 0)
                    ax_Warn(ALL_AT_ONCE, iRc, "range of surface parameter is narrow.");
            }
        // Degenerate faces go first, so that the curve check walks only faces that still exist.
        st_ResetFaceAfterRemoveDegenFace(vFace);
        st_CheckUv2dCurveDegenAndRecalcUv(vFace);
        if (st_HandOver(vFace, pnFace, pppzFace) != 0)
            BF_FAIL("ax_calloc");
        return 0;
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(ALL_AT_ONCE, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(ALL_AT_ONCE, 0, e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(ALL_AT_ONCE, 0, "Unknown exception", __FILE__, __LINE__);
    }
    return 99;
}

int ax_BreakFaceAtMultipleParamsAtATime(AX_ELEMENT* pzFace, int iTrim, int nU, const double* adU, int nV,
                                        const double* adV, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return ax_BreakFaceAtMultipleParamsAtATime2(pzFace, iTrim != 0 ? 1 : 0, 0, 0, nU, adU, nV, adV, nullptr, pnFace,
                                                pppzFace);
}

// One parameter at a time, the face is cut in u and then each piece in v. A failing cut returns at
// once, with the pieces made so far left in the body and the outputs still empty.
int ax_BreakFace4(AX_ELEMENT* pzFace, int iTrim, int nU, const double* adU, int nV, const double* adV,
                  int bAllAtOnce, int iLoose, int* pnFace, AX_ELEMENT*** pppzFace)
{
    if (pnFace != nullptr)
        *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    if (pzFace == nullptr || pnFace == nullptr || pppzFace == nullptr)
        return ax_Fail(FILE_NAME, 1, "NULL pointer");
    if (bAllAtOnce) {
        const int iRc = ax_BreakFaceAtMultipleParamsAtATime2(pzFace, iTrim != 0 ? 1 : 0, 0, iLoose, nU, adU, nV, adV,
                                                             nullptr, pnFace, pppzFace);
        return iRc != 0 ? ax_Fail(FILE_NAME, iRc, ALL_AT_ONCE) : 0;
    }
    // The v parameters are on the face's v range, which a trimmed piece
    // has on its own surface's range.
    double v0 = 0.0, v1 = 0.0;
    // Read before the u pass, because that pass may put a new surface on the face.
    if (st_Range(pzFace, 1, &v0, &v1) != 0 || !(v1 > v0))
        return ax_Fail(FILE_NAME, 2, "surface range");
    std::vector<AX_ELEMENT*> vU;
    if (const int iRc = st_BreakFaceAtParameters(pzFace, iTrim, 1, nU, adU, 0, iTrim == 0, iLoose, vU))
        return ax_Fail(FILE_NAME, iRc, "st_BreakFaceAtParameters");
    // Each piece in v; the per-piece results joined in order.
    std::vector<AX_ELEMENT*> vAll;
    for (AX_ELEMENT* p : vU) {
        if (p == nullptr)
            continue;
        double a = 0.0, b = 0.0;
        if (st_Range(p, 1, &a, &b) != 0)
            return ax_Fail(FILE_NAME, 2, "surface range");
        std::vector<double> vV = st_Params(nV, adV);
        // A v range of 0 to 10 and a parameter 5 give 0.5 on a piece whose trimmed surface runs
        // from 0 to 1; on a piece that kept its range the value stays 5.
        for (double& d : vV)
            d = a + (d - v0) / (v1 - v0) * (b - a);
        std::vector<AX_ELEMENT*> v;
        if (const int iRc =
                st_BreakFaceAtParameters(p, iTrim, 2, nV, vV.empty() ? nullptr : vV.data(), 0, iTrim == 0, iLoose, v))
            return ax_Fail(FILE_NAME, iRc, "st_BreakFaceInVDirection");
        vAll.insert(vAll.end(), v.begin(), v.end());
    }
    if (const int iRc = st_HandOver(vAll, pnFace, pppzFace))
        return ax_Fail(FILE_NAME, iRc, "ax_calloc");
    return 0;
}

// Fixes trimming on and iLoose at 0; ax_BreakFace2 below also fixes the all-at-once way.
int ax_BreakFace3(AX_ELEMENT* pzFace, int nU, const double* adU, int nV, const double* adV, int bAllAtOnce,
                  int* pnFace, AX_ELEMENT*** pppzFace)
{
    return ax_BreakFace4(pzFace, 1, nU, adU, nV, adV, bAllAtOnce, 0, pnFace, pppzFace);
}

int ax_BreakFace2(AX_ELEMENT* pzFace, int nU, const double* adU, int nV, const double* adV, int* pnFace,
                  AX_ELEMENT*** pppzFace)
{
    return ax_BreakFace3(pzFace, nU, adU, nV, adV, 1, pnFace, pppzFace);
}

namespace {

// The number of pieces the face breaks into, counted on a copy with edges
// and surface of its own, which goes again with every piece and edge made.
// 0, or the failing step's code with nothing of the trial left.
int st_CountPiecesOnCopy(AX_ELEMENT* pzFace, int nU, const double* adU, int nV, const double* adV, int* pnFace)
{
    return KXU_GUARD_RC("st_CountPiecesOnCopy", 99, [&] {
        // Both deleters are set up before the copy, so that the copy and all that the trial makes
        // fall within their lifetime.
        KtpAutoNewFaceDeleter zFaces;
        KtpAutoNewIsoEdgeDeleter zEdges;
        AX_ELEMENT* pzCopy = nullptr;
        if (ax_CopyFace2(pzFace, 0, nullptr, 0, 0, 0, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail("st_CountPiecesOnCopy", 1, "ax_CopyFace2");
        AX_ELEMENT** pp = nullptr;
        const int iRc = ax_BreakFace2(pzCopy, nU, adU, nV, adV, pnFace, &pp);
        ax_free(reinterpret_cast<void**>(&pp));
        return iRc;
    });
}

} // namespace

// The caller's array must have room for (nU + 1) * (nV + 1) faces, 6 for two u cuts and one v cut.
// The number made is not returned, and slots beyond it are not written.
int ax_BreakFace(AX_ELEMENT* pzFace, int nU, const double* adU, int nV, const double* adV, AX_ELEMENT** apzFace)
{
    if (apzFace == nullptr)
        return ax_Fail(FILE_NAME, 1, "NULL pointer");
    const int nRoom = (std::max(nU, 0) + 1) * (std::max(nV, 0) + 1);
    // More pieces than the array holds is found on a trial copy, so that the
    // face stays whole.
    int nTrial = 0;
    if (st_CountPiecesOnCopy(pzFace, nU, adU, nV, adV, &nTrial) != 0)
        return ax_Fail(FILE_NAME, 11, "ax_BreakFace2");
    // -1 tells the caller that the face is still whole; 12 below tells that it is not.
    if (nTrial > nRoom)
        return ax_Fail(FILE_NAME, -1, "internal error");
    int nFace = 0;
    AX_ELEMENT** pp = nullptr;
    if (ax_BreakFace2(pzFace, nU, adU, nV, adV, &nFace, &pp) != 0)
        return ax_Fail(FILE_NAME, 11, "ax_BreakFace2");
    // Broken otherwise than on the copy: a positive code, the pieces stay in
    // the body.
    if (nFace > nRoom) {
        ax_free(reinterpret_cast<void**>(&pp));
        return ax_Fail(FILE_NAME, 12, "internal error");
    }
    std::copy(pp, pp + nFace, apzFace);
    ax_free(reinterpret_cast<void**>(&pp));
    return 0;
}

// The flags serve as counts of 0 or 1 and the numbers as arrays of one, which works because these
// parameters live until the inner call returns.
int ax_BreakFace2(AX_ELEMENT* pzFace, int bInU, double dU, int bInV, double dV, int* pnFace, AX_ELEMENT*** papzFace)
{
    return ax_BreakFace2(pzFace, bInU ? 1 : 0, &dU, bInV ? 1 : 0, &dV, pnFace, papzFace);
}

int ax_BreakFace4(AX_ELEMENT* pzFace, int iTrim, int bSplitU, double dU, int bSplitV, double dV, int bAllAtOnce,
                  int iLoose, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return ax_BreakFace4(pzFace, iTrim, bSplitU ? 1 : 0, &dU, bSplitV ? 1 : 0, &dV, bAllAtOnce, iLoose, pnFace,
                         pppzFace);
}
