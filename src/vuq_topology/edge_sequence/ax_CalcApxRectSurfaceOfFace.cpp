#include "vuq_topology/edge_sequence/st_IsoParaCrvOfFace.h"

#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"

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
