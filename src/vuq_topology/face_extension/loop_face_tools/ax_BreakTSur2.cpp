#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_division/df_DivideSurfaceAtParameter.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
const char* const NAME = "ax_BreakTSur2";

// The range of a trimmed surface's surface in u (iDir 1) or v.
int st_Range(AX_ELEMENT* pzTSur, int iDir, double* pd0, double* pd1)
{
    NF_SURFACE* pz = nullptr;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_GetTSurGeometryPtr(pzTSur, &pz) != 0 || pz == nullptr || gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1) != 0)
        return 1;
    *pd0 = iDir == 1 ? u0 : v0;
    *pd1 = iDir == 1 ? u1 : v1;
    return 0;
}

// The parameters strictly inside [d0, d1], increasing and distinct; false
// when one lies outside.
bool st_InnerParams(int n, const double* ad, double d0, double d1, double dEps, std::vector<double>* pv)
{
    for (int i = 0; i < n; ++i) {
        if (ad[i] < d0 - dEps || ad[i] > d1 + dEps)
            return false;
        if (ad[i] > d0 + dEps && ad[i] < d1 - dEps)
            pv->push_back(ad[i]);
    }
    std::sort(pv->begin(), pv->end());
    pv->erase(std::unique(pv->begin(), pv->end(), [dEps](double a, double b) { return b - a <= dEps; }), pv->end());
    return true;
}

// Breaks pzTSur at the increasing parameters vPar of the original range
// [d0, d1] in one direction; the pieces go to *pvOut in order. Each
// division normalises the upper piece, so a parameter is carried over
// to the remaining piece's own range linearly.
int st_BreakOneDirection(const double adTol[3], AX_ELEMENT* pzTSur, int iDir, double d0, double d1,
                         const std::vector<double>& vPar, std::vector<AX_ELEMENT*>* pvOut)
{
    AX_ELEMENT* pzRest = pzTSur;
    double dFrom = d0;
    for (double dPar : vPar) {
        double s0 = 0, s1 = 0;
        if (st_Range(pzRest, iDir, &s0, &s1) != 0)
            return ax_Fail(NAME, 3, "gm_GetSurfParamRange");
        const double dLocal = s0 + (dPar - dFrom) / (d1 - dFrom) * (s1 - s0);
        AX_ELEMENT* pzLow = nullptr;
        AX_ELEMENT* pzHigh = nullptr;
        if (df_DivideSurfaceAtParameter(adTol, pzRest, iDir, dLocal, &pzLow, &pzHigh) != 0) {
            pvOut->push_back(pzRest);
            return ax_Fail(NAME, 4, "df_DivideSurfaceAtParameter");
        }
        pvOut->push_back(pzLow);
        pzRest = pzHigh;
        dFrom = dPar;
    }
    pvOut->push_back(pzRest);
    return 0;
}

int st_Break(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, std::vector<AX_ELEMENT*>* pv)
{
    if (pzTSur == nullptr || nU < 0 || nV < 0 || (nU > 0 && adU == nullptr) || (nV > 0 && adV == nullptr))
        return ax_Fail(NAME, 1, "NULL pointer");
    int nFace = 0;
    if (ax_GetTSurAllFace(pzTSur, &nFace, nullptr) != 0)
        return ax_Fail(NAME, 3, "ax_GetTSurAllFace");
    if (nFace > 0)
        return AX_NOT_AVAILABLE(NAME);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 3, "ax_GetTol");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (st_Range(pzTSur, 1, &u0, &u1) != 0 || st_Range(pzTSur, 2, &v0, &v1) != 0)
        return ax_Fail(NAME, 3, "gm_GetSurfParamRange");
    std::vector<double> vU, vV;
    if (!st_InnerParams(nU, adU, u0, u1, adTol[1], &vU) || !st_InnerParams(nV, adV, v0, v1, adTol[1], &vV))
        return ax_Fail(NAME, 2, "Parameter is out of range");
    std::vector<AX_ELEMENT*> vStrips;
    int iRc = st_BreakOneDirection(adTol, pzTSur, 1, u0, u1, vU, &vStrips);
    for (AX_ELEMENT* pzStrip : vStrips)
        if (iRc == 0)
            iRc = st_BreakOneDirection(adTol, pzStrip, 2, v0, v1, vV, pv);
        else
            pv->push_back(pzStrip);
    return iRc;
}

} // namespace

int ax_BreakTSur2(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, int* pnOut,
                  AX_ELEMENT*** pppzOut)
{
    return KXU_GUARD_RC(NAME, AX_RC_INTERNAL, [&] {
        if (pnOut != nullptr)
            *pnOut = 0;
        if (pppzOut != nullptr)
            *pppzOut = nullptr;
        std::vector<AX_ELEMENT*> vPiece;
        const int iRc = st_Break(pzTSur, nU, adU, nV, adV, &vPiece);
        if (vPiece.empty())
            return iRc;
        if (pppzOut != nullptr) {
            KutAutoPtr<AX_ELEMENT*> zList(vPiece.size());
            std::copy(vPiece.begin(), vPiece.end(), zList.Get());
            *pppzOut = zList.Detach();
        }
        if (pnOut != nullptr)
            *pnOut = static_cast<int>(vPiece.size());
        return iRc;
    });
}
