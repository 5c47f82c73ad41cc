/*
 * Decides whether an edge, a trimmed surface or a face is heavy enough to be split, and at which
 * parameter. Each check weighs NURBS data by its distinct knot values, compares the weight with a
 * fixed limit, and hands back flags plus, on request, a one-value parameter array. Edges and
 * surfaces are cut at a knot value or, with a single span, at its middle, so weight and cut come
 * from the same knot list. A face is weighed through the edges of its loops, and its cut comes
 * from the UV curves of the first heavy loop. Nothing is split here; the caller acts on the flags.
 */
#include "vuq_topology/face_division/ax_CheckToDivideHeavyElements.h"

#include "nurbs/nf/nf_elevate.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfGeometry.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include <cstdint>

namespace {

// Compared with "greater than", so 750 words pass and 751 are too many.
const int kEdgeWordLimit = 750;
const int kLoopWordLimit = 750;
// Compared the other way from the two limits above: a product equal to 462 already divides, so 21
// x 22 is cut while 20 x 23 = 460 stays.
const int kTSurWordLimit = 462;

// Frees an ax_calloc block on every exit.
template <typename T>
class CallocHolder {
public:
    CallocHolder() = default;
    ~CallocHolder()
    {
        // ax_free takes the address of a void pointer, and a T** does not convert to void**, so
        // the member is copied into one first.
        void* pv = m_p;
        ax_free(&pv);
    }
    // Two holders of one block would both free it, so copying is ruled out.
    CallocHolder(const CallocHolder&) = delete;
    CallocHolder& operator=(const CallocHolder&) = delete;
    // Meant for a holder that is still empty: a callee writes straight through this address, and a
    // block already held would be lost without being freed.
    T** Out() { return &m_p; }
    T* Get() const { return m_p; }

private:
    T* m_p = nullptr;
};

// Frees a surface record on every exit.
class SurfaceHolder {
public:
    SurfaceHolder() = default;
    ~SurfaceHolder() { Reset(nullptr); }
    SurfaceHolder(const SurfaceHolder&) = delete;
    SurfaceHolder& operator=(const SurfaceHolder&) = delete;
    NF_SURFACE** Out() { return &m_pz; }
    NF_SURFACE* Get() const { return m_pz; }
    // Gives up ownership: the member is nulled so that the destructor leaves the record alone, and
    // the caller must free it or pass it on.
    NF_SURFACE* Release()
    {
        NF_SURFACE* pz = m_pz;
        m_pz = nullptr;
        return pz;
    }
    // Frees the record held so far and takes over pz, which must be a different record from the
    // one held.
    void Reset(NF_SURFACE* pz)
    {
        if (m_pz != nullptr)
            nfFreNbf(&m_pz);
        m_pz = pz;
    }

private:
    NF_SURFACE* m_pz = nullptr;
};

// A one-double array from ax_calloc.
int st_OneParameter(double dValue, double** ppdOut)
{
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(double), &pv) != 0 || pv == nullptr)
        return 1;
    static_cast<double*>(pv)[0] = dValue;
    *ppdOut = static_cast<double*>(pv);
    return 0;
}

// The word rule of one list of distinct knot values: the middle value (index
// n / 2), or the middle of a single span.
double st_DividingKnot(int nKnot, const double* adKnot)
{
    // With two values index n / 2 would be 1, the end of the range, and a cut there would split
    // nothing; hence the midpoint. From three values on the index is strictly inside: 3 gives 1,
    // 22 gives 11, 751 gives 375.
    return nKnot == 2 ? 0.5 * (adKnot[0] + adKnot[1]) : adKnot[nKnot / 2];
}

// Weighs one curve and, when pdParam is given, also yields its cut from the same knot list. A
// single span weighs 4, more than the 3 of a curve with two spans, so the weight does not simply
// grow with the number of knots.
int st_GetNbcWordNum(const NW_CURVE* pzCurve, int* pnWord, double* pdParam)
{
    static const char* const acName = "st_GetNbcWordNum";
    if (pzCurve == nullptr || pnWord == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnWord = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    int nKnot = 0;
    CallocHolder<double> zKnot;
    if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, zKnot.Out()) != 0)
        return ax_Fail(acName, 11, "gm_GetNbcKnots");
    // Fewer than two distinct values make no span, and the dividing rule below relies on at least
    // two.
    if (nKnot < 2 || zKnot.Get() == nullptr)
        return ax_Fail(acName, 22, "invalid knot");
    *pnWord = nKnot == 2 ? 4 : nKnot;
    if (pdParam != nullptr)
        *pdParam = st_DividingKnot(nKnot, zKnot.Get());
    return 0;
}

// Weighs the edge through its curve, which is only borrowed and not freed here. A null pdParam is
// passed on and means that only the weight is wanted.
int st_GetEdgeWordNum(AX_ELEMENT* pzEdge, int* pnWord, double* pdParam)
{
    static const char* const acName = "st_GetEdgeWordNum";
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    if (st_GetNbcWordNum(pzCurve, pnWord, pdParam) != 0)
        return ax_Fail(acName, 12, "st_GetNbcWordNum");
    return 0;
}

// The surface raised to iOrder in u and in v where its order is lower; null
// when nothing was raised.
int st_RaiseDegree(int32_t iOrder, const NF_SURFACE* pzSurface, NF_SURFACE** ppzRaised)
{
    static const char* const acName = "st_RaiseDegree";
    if (ppzRaised == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzRaised = nullptr;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t iUOrd = 0;
    if (nfGetInt(pzSurface, &iUOrd, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "nfGetInt");
    SurfaceHolder zU;
    // The order test comes first, so no copy is made when u is already high enough, and zU then
    // stays empty.
    if (iUOrd < iOrder && nfDupNbf(&zTol, 0, iOrder, pzSurface, zU.Out()) != 0)
        return ax_Fail(acName, 13, "nfDupNbf");
    // The v step must build on the u result where there is one, otherwise the raise in u would be
    // lost.
    const NF_SURFACE* pzNow = zU.Get() != nullptr ? zU.Get() : pzSurface;
    int32_t iVOrd = 0;
    if (nfGetInt(pzNow, nullptr, &iVOrd, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 14, "nfGetInt");
    if (iVOrd < iOrder) {
        SurfaceHolder zUV;
        if (nfDupNbf(&zTol, 1, iOrder, pzNow, zUV.Out()) != 0)
            return ax_Fail(acName, 15, "nfDupNbf");
        // pzNow may point at the record held by zU, so it is replaced only now, after the v raise
        // has finished reading it. pzNow must not be used after this line.
        zU.Reset(zUV.Release());
    }
    *ppzRaised = zU.Release();
    return 0;
}

// Weighs a surface as the product of its distinct knot counts in u and v. Unlike a curve, a single
// span counts as 2 here, so 2 x 231 gives 462. Both candidate cuts come back, because the
// direction is chosen later by the caller.
int st_GetNbfWordNum(const NF_SURFACE* pzSurface, int* pnWord, double* pdParamU, double* pdParamV)
{
    static const char* const acName = "st_GetNbfWordNum";
    if (pzSurface == nullptr || pnWord == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnWord = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    SurfaceHolder zRaised;
    if (st_RaiseDegree(4, pzSurface, zRaised.Out()) != 0)
        return ax_Fail(acName, 11, "st_RaiseDegree");
    // The raised copy lives only until this function returns; the counts and the two parameters
    // are plain values and outlive it.
    const NF_SURFACE* pzUse = zRaised.Get() != nullptr ? zRaised.Get() : pzSurface;
    int nU = 0, nV = 0;
    CallocHolder<double> zU, zV;
    if (gm_GetNbfKnots(adTol[1], pzUse, 0, &nU, zU.Out()) != 0)
        return ax_Fail(acName, 21, "gm_GetNbfKnots");
    if (nU < 2 || zU.Get() == nullptr)
        return ax_Fail(acName, 22, "invalid knot");
    if (gm_GetNbfKnots(adTol[1], pzUse, 1, &nV, zV.Out()) != 0)
        return ax_Fail(acName, 25, "gm_GetNbfKnots");
    if (nV < 2 || zV.Get() == nullptr)
        return ax_Fail(acName, 26, "invalid knot");
    *pnWord = nU * nV;
    if (pdParamU != nullptr)
        *pdParamU = st_DividingKnot(nU, zU.Get());
    if (pdParamV != nullptr)
        *pdParamV = st_DividingKnot(nV, zV.Get());
    return 0;
}

// Way 0: v when it has at least as many control points as u, turned by the
// aspect (2 turns u into v, 1 turns v into u). Way 1: v when the third and
// fourth boundary lengths together are shorter than the first two.
int st_GetSurfaceDividingDirection(NF_SURFACE* pzSurface, int iWay, int* piDir)
{
    static const char* const acName = "st_GetSurfaceDividingDirection";
    if (pzSurface == nullptr || piDir == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    if (gm_GetNbfGeometry(pzSurface, &iUOrd, &iVOrd, &nU, &nV, &nUKnot, &nVKnot, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "gm_GetNbfGeometry");
    int iAspect = 0;
    double adLen[4] = {};
    if (ax_CheckAspectOfSurface(pzSurface, &iAspect, &adLen[0], &adLen[1], &adLen[2], &adLen[3]) != 0)
        return ax_Fail(acName, 21, "ax_CheckAspectOfSurface");
    // Example: 23 control points in u and 24 in v give v, and so does a tie. Aspect 1 would turn
    // that to u; any aspect other than 1 or 2 leaves the choice by point count.
    if (iWay == 0) {
        int iDir = nV >= nU ? 1 : 0;
        if (iAspect == 2 && iDir == 0)
            iDir = 1;
        else if (iAspect == 1 && iDir == 1)
            iDir = 0;
        *piDir = iDir;
        return 0;
    }
    // Only the lengths count here, not the control points or the aspect. Sums of 4 and 2 for the
    // last and first pair give u, since 4 < 2 is false; equal sums also give u.
    if (iWay == 1) {
        *piDir = adLen[2] + adLen[3] < adLen[0] + adLen[1] ? 1 : 0;
        return 0;
    }
    return ax_Fail(acName, 31, "invalid dividing type");
}

// The centre of the loop's UV curves: their 2D boxes' centres weighted by
// the word numbers of their edges.
int st_CalcUvGravityOfLoop(const double adTol[3], AX_ELEMENT* pzLoop, double adCentre[2])
{
    static const char* const acName = "st_CalcUvGravityOfLoop";
    if (adCentre == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    adCentre[0] = adCentre[1] = 0.0;
    int nUvc = 0;
    CallocHolder<AX_ELEMENT*> zUvc;
    if (ax_GetAllUvcInLoop(pzLoop, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllUvcInLoop");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adSum[2] = {0.0, 0.0};
    double dTotal = 0.0;
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvc.Get()[i], &pzEdge) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcEdge");
        int nWord = 0;
        if (st_GetEdgeWordNum(pzEdge, &nWord, nullptr) != 0)
            return ax_Fail(acName, 22, "st_GetEdgeWordNum");
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(zUvc.Get()[i], &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 23, "ax_GetUvc2DCurveGeometryPtr");
        // A zero status counts as having no 2D curve even when the call itself succeeded; one such
        // curve makes the whole centre fail.
        if (iStatus == 0 || pz2D == nullptr)
            return ax_Fail(acName, 24, "no 2D geometry");
        double adMin[2], adMax[2];
        if (nwBoxNbs2(&zTol, pz2D, 2, adMin, adMax) != 0)
            return ax_Fail(acName, 25, "nwBoxNbs2");
        // Example: 191 edges of 4 words, 1 centred at u = 0, 30 at u = 1 and 160 at u = 0.5, sum
        // to 4 * (30 + 80) = 440. Divided by the total of 764 this gives u = 110 / 191, about
        // 0.576.
        adSum[0] += nWord * 0.5 * (adMin[0] + adMax[0]);
        adSum[1] += nWord * 0.5 * (adMin[1] + adMax[1]);
        dTotal += nWord;
    }
    // Each curve adds at least 3 words, so this catches a loop without UV curves and keeps the
    // divisions below from dividing by zero.
    if (dTotal < 1.0)
        return ax_Fail(acName, 31, "internal error");
    adCentre[0] = adSum[0] / dTotal;
    adCentre[1] = adSum[1] / dTotal;
    return 0;
}

} // namespace

int ax_CheckToDivideEdgeUsingNumOfEdgePntsForVIDOR(AX_ELEMENT* pzEdge, int* pbDivide, int* pnParam,
                                                   double** ppdParam)
{
    static const char* const acName = "ax_CheckToDivideEdgeUsingNumOfEdgePntsForVIDOR";
    if (pzEdge == nullptr || pbDivide == nullptr || pnParam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDivide = 0;
    *pnParam = 0;
    if (ppdParam != nullptr)
        *ppdParam = nullptr;
    int nWord = 0;
    double dParam = 0.0;
    if (st_GetEdgeWordNum(pzEdge, &nWord, &dParam) != 0)
        return ax_Fail(acName, 11, "st_GetEdgeWordNum");
    if (nWord <= kEdgeWordLimit)
        return 0;
    // The array is made before the flags are set, so a failed allocation leaves them at 0. Without
    // an array the count is still set to 1, telling the caller that one cut is due.
    if (ppdParam != nullptr && st_OneParameter(dParam, ppdParam) != 0)
        return ax_Fail(acName, 20, "ax_calloc");
    *pbDivide = 1;
    *pnParam = 1;
    return 0;
}

int ax_CheckToDivideSurfaceUsingNumOfTSurPntsForVIDOR(AX_ELEMENT* pzTSur, int* pbDivide, int* pbDivideU,
                                                      double** ppdParamU, int* pbDivideV, double** ppdParamV)
{
    static const char* const acName = "ax_CheckToDivideSurfaceUsingNumOfTSurPntsForVIDOR";
    if (pzTSur == nullptr || pbDivide == nullptr || pbDivideU == nullptr || pbDivideV == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    *pbDivide = *pbDivideU = *pbDivideV = 0;
    if (ppdParamU != nullptr)
        *ppdParamU = nullptr;
    if (ppdParamV != nullptr)
        *ppdParamV = nullptr;
    // Borrowed from the trimmed surface, so it is not put in a SurfaceHolder.
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int nWord = 0;
    double dU = 0.0, dV = 0.0;
    if (st_GetNbfWordNum(pzSurface, &nWord, &dU, &dV) != 0)
        return ax_Fail(acName, 21, "st_GetNbfWordNum");
    if (nWord < kTSurWordLimit)
        return 0;
    int iDir = 1;
    // Judged on the stored surface, so way 0 compares its own control point counts, not those of
    // the copy raised for weighing.
    if (st_GetSurfaceDividingDirection(pzSurface, 0, &iDir) != 0)
        return ax_Fail(acName, 31, "st_GetSurfaceDividingDirection");
    // Just one direction is flagged per call, and the other parameter array stays null even if
    // asked for.
    if (iDir == 0) {
        if (ppdParamU != nullptr && st_OneParameter(dU, ppdParamU) != 0)
            return ax_Fail(acName, 41, "ax_calloc");
        *pbDivideU = 1;
    } else {
        if (ppdParamV != nullptr && st_OneParameter(dV, ppdParamV) != 0)
            return ax_Fail(acName, 42, "ax_calloc");
        *pbDivideV = 1;
    }
    *pbDivide = 1;
    return 0;
}

int ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR(AX_ELEMENT* pzFace, int* pbDivide, int* pbDivideU,
                                                   double** ppdParamU, int* pbDivideV, double** ppdParamV)
{
    static const char* const acName = "ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR";
    if (pbDivide == nullptr || pbDivideU == nullptr || pbDivideV == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDivide = *pbDivideU = *pbDivideV = 0;
    if (ppdParamU != nullptr)
        *ppdParamU = nullptr;
    if (ppdParamV != nullptr)
        *ppdParamV = nullptr;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    int nLoop = 0;
    CallocHolder<AX_ELEMENT*> zLoop;
    if (ax_GetAllLoopInFace(pzFace, &nLoop, zLoop.Out()) != 0)
        return ax_Fail(acName, 10, "ax_GetAllLoopInFace");

    // Each loop is weighed on its own: several light loops do not add up.
    AX_ELEMENT* pzHeavy = nullptr;
    // Stops at the first heavy loop; later loops are neither weighed nor considered for the cut.
    for (int i = 0; i < nLoop && pzHeavy == nullptr; ++i) {
        int nEdge = 0;
        // Declared inside the loop so that each pass starts with an empty holder and frees its
        // edge list at the end.
        CallocHolder<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInLoop(zLoop.Get()[i], &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectAllEdgeInLoop");
        int nSum = 0;
        for (int k = 0; k < nEdge; ++k) {
            int nWord = 0;
            if (st_GetEdgeWordNum(zEdge.Get()[k], &nWord, nullptr) != 0)
                return ax_Fail(acName, 22, "st_GetEdgeWordNum");
            nSum += nWord;
            // Leaves as soon as the limit is passed. With edges of 4 words, 187 edges make 748 and
            // go on, and the 188th makes 752 and marks the loop; 184 edges, at 736, never do.
            if (nSum > kLoopWordLimit) {
                pzHeavy = zLoop.Get()[i];
                break;
            }
        }
    }
    if (pzHeavy == nullptr)
        return 0;

    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 31, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 32, "ax_GetTSurGeometryPtr");
    int iDir = -1;
    if (st_GetSurfaceDividingDirection(pzSurface, 1, &iDir) != 0)
        return ax_Fail(acName, 33, "st_GetSurfaceDividingDirection");

    double adCentre[2] = {0.0, 0.0};
    // Only the array of the chosen direction matters. If that one is null, the UV work is skipped
    // and adCentre keeps its zeros, which is harmless because the same null pointer stops them
    // from being handed out below.
    double** ppdWanted = iDir == 0 ? ppdParamU : ppdParamV;
    if (ppdWanted != nullptr) {
        // Must come before the centre is computed, which reads these 2D curves. Unlike a failure
        // of the centre itself, a failure here ends the check.
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            return ax_Fail(acName, 41, "ax_CreateUVCurveOnFace");
        if (st_CalcUvGravityOfLoop(adTol, pzHeavy, adCentre) != 0) {
            // Logged only: the middle of the surface serves instead.
            ax_ErrorPush(acName, 42, "st_CalcUvGravityOfLoop", __FILE__, __LINE__);
            double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
            if (gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1) != 0)
                return ax_Fail(acName, 43, "gm_GetSurfParamRange");
            // Both coordinates are replaced, so nothing of the failed centre is left. A range of 0
            // to 2 in u gives 1.
            adCentre[0] = 0.5 * (dU0 + dU1);
            adCentre[1] = 0.5 * (dV0 + dV1);
        }
    }
    if (iDir == 0) {
        if (ppdParamU != nullptr && st_OneParameter(adCentre[0], ppdParamU) != 0)
            return ax_Fail(acName, 51, "ax_calloc");
        *pbDivideU = 1;
    } else {
        if (ppdParamV != nullptr && st_OneParameter(adCentre[1], ppdParamV) != 0)
            return ax_Fail(acName, 55, "ax_calloc");
        *pbDivideV = 1;
    }
    *pbDivide = 1;
    return 0;
}
