#include "vuq_topology/edge_sequence/ax_CalcApxRectSurfaceOfFace.h"
#include "vuq_topology/edge_sequence/st_IsoParaCrvOfFace.h"

#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_heal/primitives/hl_IsGoodSurfaceForFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

enum : int { AX_ISO_MIN_PARAMS = 4, AX_ISO_MAX_PARAMS = 12 };

struct KnotArray {
    int n = 0;
    double* p = nullptr;
    KnotArray() = default;
    KnotArray(const KnotArray&) = delete;
    KnotArray& operator=(const KnotArray&) = delete;
    ~KnotArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

int st_LimitKnotArrayToEffectiveArea(double dLow, double dHigh, int* pnKnot, double adKnot[])
{
    static const char* const acName = "st_LimitKnotArrayToEffectiveArea";
    if (pnKnot == nullptr || adKnot == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = *pnKnot;
    int i = 0;
    while (i < n && adKnot[i] < dLow)
        ++i;
    if (i >= n)
        return ax_Fail(acName, 11, "Invalid knot array");
    if (i > 0) {
        adKnot[i - 1] = std::min(0.25 * adKnot[i] + 0.75 * dLow, 0.25 * dHigh + 0.75 * dLow);
        std::copy(adKnot + i - 1, adKnot + n, adKnot);
        n -= i - 1;
    }
    int j = n - 1;
    while (j >= 0 && adKnot[j] >= dHigh)
        --j;
    if (j >= 0 && j < n - 1) {
        adKnot[j + 1] = std::max(0.25 * adKnot[j] + 0.75 * dHigh, 0.25 * dLow + 0.75 * dHigh);
        n = j + 2;
    }
    *pnKnot = n;
    return 0;
}

int st_IsoParameterCount(int nKnot)
{
    if (nKnot < AX_ISO_MIN_PARAMS)
        return AX_ISO_MIN_PARAMS;
    return std::min(nKnot, static_cast<int>(AX_ISO_MAX_PARAMS));
}

double st_IsoParameter(int nKnot, const double adKnot[], int i)
{
    const int n = st_IsoParameterCount(nKnot);
    if (n == nKnot)
        return adKnot[i];
    // Evenly from the first knot to the last, both included.
    const double t = static_cast<double>(i) / (n - 1);
    const double a = adKnot[0], b = adKnot[nKnot - 1];
    return i == n - 1 ? b : a + t * (b - a);
}

int st_GetIsoParaCrvOfFace(AX_ELEMENT* pzFace, int* pnCurve, NW_CURVE*** papzCurve)
{
    static const char* const acName = "st_GetIsoParaCrvOfFace";
    if (pnCurve == nullptr || papzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnCurve = 0;
    *papzCurve = nullptr;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");

    int bWhole = 0;
    if (ax_stfcpu(pzFace) != 0) {
        // Without uv-curves the loop cannot bound the samples.
        erClear();
        bWhole = 1;
    } else {
        ax_cluvfc(pzFace);
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceFirstOuterLoop");
    double adBox[4] = {0, 0, 0, 0}; // u min, v min, u max, v max
    if (bWhole != 0) {
        if (gm_GetSurfParamRange(pzSurface, &adBox[0], &adBox[2], &adBox[1], &adBox[3]) != 0)
            return ax_Fail(acName, 14, "gm_GetSurfParamRange");
    } else if (ax_CalculateUVMinMaxOfLoop(adTol, pzLoop, adBox) != 0) {
        return ax_Fail(acName, 14, "ax_CalculateUVMinMaxOfLoop");
    }

    KnotArray zU, zV;
    if (gm_GetNbfKnots(adTol[1], pzSurface, 0, &zU.n, &zU.p) != 0)
        return ax_Fail(acName, 21, "gm_GetNbfKnots");
    if (st_LimitKnotArrayToEffectiveArea(adBox[0], adBox[2], &zU.n, zU.p) != 0)
        return ax_Fail(acName, 22, "st_LimitKnotArrayToEffectiveArea");
    if (gm_GetNbfKnots(adTol[1], pzSurface, 1, &zV.n, &zV.p) != 0)
        return ax_Fail(acName, 23, "gm_GetNbfKnots");
    if (st_LimitKnotArrayToEffectiveArea(adBox[1], adBox[3], &zV.n, zV.p) != 0)
        return ax_Fail(acName, 24, "st_LimitKnotArrayToEffectiveArea");

    const int nU = st_IsoParameterCount(zU.n), nV = st_IsoParameterCount(zV.n);
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(2 * (nU + nV) + 2), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 25, "ax_calloc");
    *papzCurve = static_cast<NW_CURVE**>(pv);

    const struct {
        int iDirection, n;
        const KnotArray& z;
        int iFail;
    } azDir[2] = {{AX_ISO_AT_U, nU, zU, 31}, {AX_ISO_AT_V, nV, zV, 33}};
    for (const auto& d : azDir)
        for (int i = 0; i < d.n; ++i) {
            NW_CURVE** ppzSlot = *papzCurve + *pnCurve;
            const int iRc = ax_ExtractIsoCrvInLoopArea(pzSurface, d.iDirection, st_IsoParameter(d.z.n, d.z.p, i),
                                                       pzLoop, bWhole, ppzSlot, nullptr, nullptr, nullptr);
            if (iRc > 0)
                return ax_Fail(acName, d.iFail, "ax_ExtractIsoCrvInLoopArea");
            if (iRc < 0 || *ppzSlot == nullptr)
                continue;
            ++*pnCurve;
            // Consecutive curves run in opposite senses.
            if (*pnCurve % 2 == 0) {
                NW_CURVE* pzReversed = nullptr;
                if (nwRevNbs(*ppzSlot, &pzReversed) != 0 || pzReversed == nullptr)
                    return ax_Fail(acName, 32, "nwRevNbs");
                nwFreNbs(ppzSlot);
                *ppzSlot = pzReversed;
            }
        }
    return 0;
}

namespace {

// Curves owned by whoever holds the array: each freed, then the array.
struct CurveArray {
    int n = 0;
    int nCapacity = 0;
    NW_CURVE** p = nullptr;
    CurveArray() = default;
    CurveArray(const CurveArray&) = delete;
    CurveArray& operator=(const CurveArray&) = delete;
    ~CurveArray() { Clear(); }
    void Clear()
    {
        for (int i = 0; p != nullptr && i < n; ++i)
            nwFreNbs(&p[i]);
        void* pv = p;
        ax_free(&pv);
        p = nullptr;
        n = nCapacity = 0;
    }
};

// Takes the user-interrupt callback out while the face is sampled and puts
// it back for the fitting, and on every way out.
class InterruptCallbackOut {
public:
    InterruptCallbackOut()
    {
        if (ax_HasInterruptCallback() != 0) {
            m_pfSaved = ax_SetInterruptCallback(nullptr);
            m_bOut = true;
        }
    }
    InterruptCallbackOut(const InterruptCallbackOut&) = delete;
    InterruptCallbackOut& operator=(const InterruptCallbackOut&) = delete;
    ~InterruptCallbackOut() { PutBack(); }
    void PutBack()
    {
        if (m_bOut)
            ax_SetInterruptCallback(m_pfSaved);
        m_bOut = false;
    }

private:
    AX_INTERRUPT_CALLBACK m_pfSaved = nullptr;
    bool m_bOut = false;
};

// The process-wide fitting limits of this call, the old ones restored on
// every way out (only those that were set).
class FittingLimitsScope {
public:
    FittingLimitsScope() = default;
    FittingLimitsScope(const FittingLimitsScope&) = delete;
    FittingLimitsScope& operator=(const FittingLimitsScope&) = delete;
    ~FittingLimitsScope()
    {
        if (m_bIteration)
            gm_SetMaxIteration4FittingSurface(m_nIteration);
        if (m_bCntrl)
            gm_SetMaxNumCntrl4FittingSurface(m_nCntrl);
    }
    int SetIteration(int n)
    {
        int nOld = 0;
        if (gm_GetMaxIteration4FittingSurface(&nOld) != 0)
            return 1;
        if (gm_SetMaxIteration4FittingSurface(n) != 0)
            return 1;
        m_nIteration = nOld;
        m_bIteration = true;
        return 0;
    }
    int SetCntrl(int n)
    {
        int nOld = 0;
        if (gm_GetMaxNumCntrl4FittingSurface(&nOld) != 0)
            return 1;
        if (gm_SetMaxNumCntrl4FittingSurface(n) != 0)
            return 1;
        m_nCntrl = nOld;
        m_bCntrl = true;
        return 0;
    }

private:
    int m_nIteration = 0, m_nCntrl = 0;
    bool m_bIteration = false, m_bCntrl = false;
};

// Every uv-curve of every loop of pzParent's face (or of one loop).
struct UvcWalk {
    AX_LIST_VISITOR_WITH_DATA pfVisitor;
    int64_t lData;
};

int st_VisitUvcsOfLoop(AX_ELEMENT* pzLoop, int64_t lWalk)
{
    const UvcWalk* pW = reinterpret_cast<const UvcWalk*>(lWalk);
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, pW->pfVisitor, 1, pW->lData);
}

int st_ForAllUvcOfFace(AX_ELEMENT* pzFace, AX_LIST_VISITOR_WITH_DATA pfVisitor, void* pData)
{
    UvcWalk zWalk{pfVisitor, reinterpret_cast<int64_t>(pData)};
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_VisitUvcsOfLoop, 1, reinterpret_cast<int64_t>(&zWalk));
}

// Adds the edge curve of a uv-curve, oriented as the loop runs.
int st_AddNbsOfUvc(AX_ELEMENT* pzUvc, int64_t lList)
{
    static const char* const acName = "st_AddNbsOfUvc";
    CurveArray* pList = reinterpret_cast<CurveArray*>(lList);
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 11, "ax_CheckUvcDegen");
    if (bDegen != 0)
        return 0;
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 12, "ax_getdir");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvc3DCurveGeometryPtr");
    if (pList->n >= pList->nCapacity) {
        const int nNew = std::max(1, 2 * pList->nCapacity);
        void* pv = pList->p;
        if (ax_realloc(static_cast<size_t>(pList->nCapacity), sizeof(NW_CURVE*), static_cast<size_t>(nNew), &pv) !=
                0 ||
            pv == nullptr)
            return ax_Fail(acName, 22, "ax_realloc");
        pList->p = static_cast<NW_CURVE**>(pv);
        pList->nCapacity = nNew;
    }
    NW_CURVE* pzCopy = nullptr;
    if (iDir == 1) {
        if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 22, "nwCpyNbs");
    } else if (iDir == -1) {
        if (nwRevNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 23, "nwRevNbs");
    } else {
        return ax_Fail(acName, 24, "illegal direction flag");
    }
    pList->p[pList->n++] = pzCopy;
    return 0;
}

int st_CollectTrimmingCurveOnFace(AX_ELEMENT* pzFace, int* pnCurve, NW_CURVE*** papzCurve)
{
    static const char* const acName = "st_CollectTrimmingCurveOnFace";
    if (pnCurve == nullptr || papzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnCurve = 0;
    *papzCurve = nullptr;
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    void* pvEdge = apzEdge;
    ax_free(&pvEdge);
    if (nEdge <= 0)
        return 0;
    CurveArray zList;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nEdge), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    zList.p = static_cast<NW_CURVE**>(pv);
    zList.nCapacity = nEdge;
    if (st_ForAllUvcOfFace(pzFace, st_AddNbsOfUvc, &zList) != 0)
        return ax_Fail(acName, 12, "ax_DoForAllWithData");
    *pnCurve = zList.n;
    *papzCurve = zList.p;
    zList.p = nullptr;
    zList.n = zList.nCapacity = 0;
    return 0;
}

// The largest gap of one uv-curve's edge curve from its surface.
int st_GetMaxESGapInUvc(AX_ELEMENT* pzUvc, int64_t lGap)
{
    static const char* const acName = "st_GetMaxESGapInUvc";
    double* pdGap = reinterpret_cast<double*>(lGap);
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double adStartUv[2] = {0, 0};
    if (ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adStartUv, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcVtxPrm");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvc3DCurveGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcSurfaceGeometryPtr");
    double dGap = 0.0;
    if (gm_CheckCurveSurfMaxGap(adTol, pzCurve, pzSurface, adStartUv, &dGap, nullptr, nullptr) != 0)
        return ax_Fail(acName, 15, "gm_CheckCurveSurfMaxGap");
    *pdGap = std::max(*pdGap, dGap);
    return 0;
}

int st_GetMaxESGapInFace(AX_ELEMENT* pzFace, double* pdGap)
{
    static const char* const acName = "st_GetMaxESGapInFace";
    if (pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdGap = -1.0;
    if (st_ForAllUvcOfFace(pzFace, st_GetMaxESGapInUvc, pdGap) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData");
    return 0;
}

} // namespace

int ax_CalcApxRectSurfaceOfFace2(const double adTol[3], AX_ELEMENT* pzFace, int bUseIso, int bNoCylinder,
                                 int iFitOption, int nMaxIteration, int nMaxCntrl, NF_SURFACE** ppzSurface,
                                 int* piKind)
{
    static const char* const acName = "ax_CalcApxRectSurfaceOfFace2";
    if (adTol == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    if (piKind != nullptr)
        *piKind = 0;

    // The sampling below must run to its end.
    InterruptCallbackOut zInterrupt;
    FittingLimitsScope zLimits;
    if (nMaxIteration > 0 && zLimits.SetIteration(nMaxIteration) != 0)
        return ax_Fail(acName, 1, "gm_SetMaxIteration4FittingSurface");
    if (nMaxCntrl > 0 && zLimits.SetCntrl(nMaxCntrl) != 0)
        return ax_Fail(acName, 2, "gm_SetMaxNumCntrl4FittingSurface");

    double dTol8 = 0.0, dTol0 = 0.0;
    if (ax_GetTolByIndex(8, &dTol8) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");
    double dGapTol = dTol0 <= dTol8 ? dTol8 : std::max(0.1, 100.0 * dTol0);

    NF_SURFACE* pzOld = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr)
        return ax_Fail(acName, 5, "ax_GetFaceSurfGeometryPtr");
    int bGood = 0;
    if (hl_IsGoodSurfaceForFace(adTol, dGapTol, pzFace, pzOld, &bGood) != 0)
        return ax_Fail(acName, 6, "hl_IsGoodSurfaceForFace");
    if (bGood != 0) {
        // The present surface carries the edges: ask the new one to do better.
        double dEdgeGap = 0.0;
        if (st_GetMaxESGapInFace(pzFace, &dEdgeGap) != 0)
            return ax_Fail(acName, 7, "st_GetMaxESGapInFace");
        dGapTol = dEdgeGap < dTol0 ? -1.0 : dTol0 + (dEdgeGap - dTol0) / 2.0;
    }

    CurveArray zIso, zTrim;
    if (st_GetIsoParaCrvOfFace(pzFace, &zIso.n, &zIso.p) != 0)
        return ax_Fail(acName, 11, "st_GetIsoParaCrvOfFace");
    if (st_CollectTrimmingCurveOnFace(pzFace, &zTrim.n, &zTrim.p) != 0)
        return ax_Fail(acName, 12, "st_CollectTrimmingCurveOnFace");
    zInterrupt.PutBack();

    NF_SURFACE* pzNew = nullptr;
    double dDeviation = 0.0;
    const int iRc = ax_CalcRectSurfaceFromCurves2(adTol, dGapTol, bUseIso, zIso.n, zIso.p, zTrim.n, zTrim.p,
                                                  bNoCylinder, 1, 0, iFitOption, &pzNew, &dDeviation, piKind);
    if (iRc != 0) {
        // No surface goes out with a refusal of the fitting either.
        if (pzNew != nullptr)
            nfFreNbf(&pzNew);
        if (iRc > 0)
            return ax_Fail(acName, 13, "ax_CalcRectSurfaceFromCurves2");
        ax_ErrorPush(acName, iRc, "ax_CalcRectSurfaceFromCurves2", __FILE__, __LINE__);
        return iRc;
    }
    if (dDeviation > dTol0) {
        const auto Drop = [&pzNew]() {
            if (pzNew != nullptr)
                nfFreNbf(&pzNew);
        };
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr) {
            Drop();
            return ax_Fail(acName, 14, "ax_GetFaceSurfGeometryPtr");
        }
        bGood = 0;
        if (hl_IsGoodSurfaceForFace(adTol, dDeviation, pzFace, pzOld, &bGood) != 0) {
            Drop();
            return ax_Fail(acName, 15, "hl_IsGoodSurfaceForFace");
        }
        if (bGood != 0) {
            Drop();
            return ax_Fail(acName, AX_APX_RECT_NOT_BETTER, "not good surface by ax_CalcRectSurfaceFromCurves2");
        }
    }
    *ppzSurface = pzNew;
    return 0;
}

int ax_CalcApxRectSurfaceOfFace(const double adTol[3], AX_ELEMENT* pzFace, int bUseIso, NF_SURFACE** ppzSurface)
{
    return ax_CalcApxRectSurfaceOfFace2(adTol, pzFace, bUseIso, 0, 1, -1, 50000, ppzSurface, nullptr);
}
