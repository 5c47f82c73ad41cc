/*
 * Finds the point for a vertex where surfaces collapse a side of their parameter rectangle, as the
 * mean of the pole points seen from the degenerate edges around it. The entry point walks those
 * edges and their UV curves; for each curve one helper evaluates the pole and another drops it if
 * a rival in the same loop lies nearer. Each accepted curve adds one entry to four parallel lists,
 * which are copied into allocated arrays at the end. Finding no degenerate edge returns 0, while
 * finding edges but no pole returns -1; neither sets the point.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_CalcVtxCodFromSurfacePoles.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nf/nf_eval.h"

#include <vector>

namespace {

const char* const NAME = "hl_CalcVtxCodFromSurfacePoles";

int st_List(AX_ELEMENT* pzParent, int iType, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzParent, iType, &n, &apz) != 0)
        return 1;
    // A null array gives an empty vector, whatever the count says.
    pv->assign(apz, apz + (apz != nullptr ? n : 0));
    void* p = apz;
    ax_free(&p);
    return 0;
}

// The pole point of one UV curve on its own: its boundary flag names a
// side of the parameter rectangle that the surface collapses to a point.
// *pbFound 0 when it names none; adStart the UV curve's start in its loop.
int st_GetCodOfDegPntFor1Uvc(const double adTol[3], AX_ELEMENT* pzUvc, int* pbFound, double adPole[3],
                             double adStart[3], int* piFlag)
{
    static const char* const acName = "st_GetCodOfDegPntFor1Uvc";
    *pbFound = 0;
    if (ax_GetUvcBndFlag(pzUvc, piFlag) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcSurfaceGeometryPtr");
    int iUPole = 0, iVPole = 0;
    // Only asked: the model's surface keeps its flags as they are.
    if (gm_CheckNbfPole2(adTol, pzSurface, 1, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 13, "gm_CheckNbfPole2");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 14, "gm_GetSurfParamRange");
    double u = u0, v = v0;
    // The last digit names the side: 1 and 2 are the low and high end of v, 3 and 4 those of u.
    // The pole flag for that direction must agree, where 1 stands for the low end, 2 for the high
    // end and 3 for both. Flag 2 with iVPole 1 is thus no pole.
    switch (*piFlag % 10) {
    case 1:
        if (iVPole != 1 && iVPole != 3)
            return 0;
        break;
    case 2:
        if (iVPole != 2 && iVPole != 3)
            return 0;
        v = v1;
        break;
    case 3:
        if (iUPole != 1 && iUPole != 3)
            return 0;
        break;
    case 4:
        if (iUPole != 2 && iUPole != 3)
            return 0;
        u = u1;
        break;
    default:
        return 0;
    }
    // Just the bare digit or the digit plus 10 is accepted: 2 and 12 pass, 22 does not. *piFlag
    // keeps the full value either way.
    if (*piFlag != (*piFlag % 10) && *piFlag != (*piFlag % 10) + 10)
        return 0;
    // The start point is fetched after the pole tests, so adStart and adPole are valid only when
    // *pbFound is 1.
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, nullptr, adStart, nullptr) != 0)
        return ax_Fail(acName, 15, "ax_GetUvcInfoInLoop");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The whole side is one point, so any parameter along it will do and the other coordinate
    // stays at its low end: side 2 is evaluated at (u0, v1).
    if (nfGtPtVc(&zTol, 0, u, v, pzSurface, adPole, nullptr, nullptr) != 0)
        return ax_Fail(acName, 16, "nfGtPtVc");
    *pbFound = 1;
    return 0;
}

// The pole point of a degenerate UV curve, unless another degenerate UV
// curve of its loop on the same side lies nearer to its pole.
int st_GetCodOfDegPnt(const double adTol[3], AX_ELEMENT* pzUvc, int* pbFound, double adPole[3], int* piFlag,
                      AX_ELEMENT** ppzTSur, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "st_GetCodOfDegPnt";
    *pbFound = 0;
    AX_ELEMENT* pzLoop = nullptr;
    // Surface and face are handed out before it is known whether a pole exists; the caller must go
    // by *pbFound.
    if (ax_GetUvcTSur(pzUvc, ppzTSur) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcTSur");
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcLoop");
    if (ax_GetLoopFace(pzLoop, ppzFace) != 0)
        return ax_Fail(acName, 13, "ax_GetLoopFace");
    std::vector<AX_ELEMENT*> vLoop;
    if (st_List(pzLoop, AX_LIST_LOOP_UVC, &vLoop) != 0)
        return ax_Fail(acName, 14, "ax_GetAllElement");
    double adStart[3];
    int bFound = 0;
    if (st_GetCodOfDegPntFor1Uvc(adTol, pzUvc, &bFound, adPole, adStart, piFlag) != 0)
        return ax_Fail(acName, 21, "st_GetCodOfDegPntFor1Uvc");
    if (!bFound)
        return 0;
    // How far the curve's start in the loop lies from the pole measures how well the curve fits
    // it; the rivals are measured the same way.
    const double dOwn = gm_CalcPointDistance(adStart, adPole);
    for (AX_ELEMENT* pzOther : vLoop) {
        if (pzOther == pzUvc)
            continue;
        int iDegen = 0;
        if (ax_GetUvcCurveDegenFlag(pzOther, &iDegen) != 0)
            return ax_Fail(acName, 15, "ax_GetUvcCurveDegenFlag");
        if (iDegen != 1)
            continue;
        double adOtherPole[3], adOtherStart[3];
        int bOther = 0, iOtherFlag = 0;
        if (st_GetCodOfDegPntFor1Uvc(adTol, pzOther, &bOther, adOtherPole, adOtherStart, &iOtherFlag) != 0)
            return ax_Fail(acName, 21, "st_GetCodOfDegPntFor1Uvc");
        // Sides are compared by last digit, so flags 2 and 12 compete. The comparison is strict:
        // at distances 0.1 and 0.1 neither curve drops the other and both contribute, while at 0.1
        // and 0.3 just the first does.
        if (bOther && iOtherFlag % 10 == *piFlag % 10 && gm_CalcPointDistance(adOtherStart, adOtherPole) < dOwn)
            return 0;
    }
    *pbFound = 1;
    return 0;
}

// Copies a list into an array from ax_calloc, which the receiver has to release. A null ppOut
// means that the list is not wanted and counts as success. The caller below passes non-empty
// lists, so no zero-sized allocation is asked for.
template <typename T>
int st_HandOut(const std::vector<T>& v, T** ppOut)
{
    if (ppOut == nullptr)
        return 0;
    *ppOut = nullptr;
    void* p = nullptr;
    if (ax_calloc(v.size(), sizeof(T), &p) != 0)
        return 1;
    T* a = static_cast<T*>(p);
    for (size_t i = 0; i < v.size(); ++i)
        a[i] = v[i];
    *ppOut = a;
    return 0;
}

} // namespace

int hl_CalcVtxCodFromSurfacePoles(AX_ELEMENT* pzVertex, int* pnDegenEdge, AX_ELEMENT*** pppzDegenEdge,
                                  double adPole[3], int* pnContrib, int** ppiFlag, AX_ELEMENT*** pppzTSur,
                                  AX_ELEMENT*** pppzFace)
{
    // Growing the contribution lists may throw: that is failure 99.
    return KXU_GUARD_RC(NAME, 99, [&] {
        // The vertex, the edge count and the point are required; the contribution count and the
        // four lists may each be null.
        if (pzVertex == nullptr || pnDegenEdge == nullptr || adPole == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pnDegenEdge = 0;
        if (pnContrib != nullptr)
            *pnContrib = 0;
        // Cleared before any work, so that early returns leave no stale pointers and the clean-up
        // at the end can tell which arrays were made.
        for (AX_ELEMENT*** ppp : {pppzDegenEdge, pppzTSur, pppzFace})
            if (ppp != nullptr)
                *ppp = nullptr;
        if (ppiFlag != nullptr)
            *ppiFlag = nullptr;
        int nDegen = 0;
        AX_ELEMENT** apzDegen = nullptr;
        if (ax_CollectAllDegenEdgesAroundVertex(pzVertex, &nDegen, &apzDegen) != 0)
            return ax_Fail(NAME, 2, "ax_CollectAllDegenEdgesAroundVertex");
        std::vector<AX_ELEMENT*> vDegen(apzDegen, apzDegen + (apzDegen != nullptr ? nDegen : 0));
        void* pv = apzDegen;
        // The array is released as soon as it is copied, so none of the returns below has to do
        // it.
        ax_free(&pv);
        *pnDegenEdge = static_cast<int>(vDegen.size());
        // *pnDegenEdge counts all degenerate edges found, not the length of the lists handed out;
        // that is *pnContrib, and the two can differ.
        if (vDegen.empty())
            return 0;

        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 12, "ax_GetTol");
        std::vector<AX_ELEMENT*> vEdge, vTSur, vFace;
        std::vector<int> viFlag;
        double adSum[3] = {0.0, 0.0, 0.0};
        for (AX_ELEMENT* pzEdge : vDegen) {
            std::vector<AX_ELEMENT*> vUvc;
            if (st_List(pzEdge, AX_LIST_EDGE_UVC, &vUvc) != 0)
                return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
            // An edge contributes once for each of its UV curves that has a pole, so the same edge
            // can appear twice in the list with different faces.
            for (AX_ELEMENT* pzUvc : vUvc) {
                int bFound = 0, iFlag = 0;
                double adPoint[3];
                AX_ELEMENT* pzTSur = nullptr;
                AX_ELEMENT* pzFace = nullptr;
                if (st_GetCodOfDegPnt(adTol, pzUvc, &bFound, adPoint, &iFlag, &pzTSur, &pzFace) != 0)
                    return ax_Fail(NAME, 12, "st_GetCodOfDegPnt");
                if (!bFound)
                    continue;
                for (int k = 0; k < 3; ++k)
                    adSum[k] += adPoint[k];
                // The four lists grow together: entry i of each describes the same contribution.
                vEdge.push_back(pzEdge);
                viFlag.push_back(iFlag);
                vTSur.push_back(pzTSur);
                vFace.push_back(pzFace);
            }
        }
        // Leaving here also keeps the mean below from dividing by zero.
        if (vEdge.empty())
            return -1;
        // Each contribution weighs the same: poles (0, 0, 0) and (0, 0, 2) give (0, 0, 1), and an
        // edge that contributes twice counts twice.
        const double n = static_cast<double>(vEdge.size());
        for (int k = 0; k < 3; ++k)
            adPole[k] = adSum[k] / n;
        if (st_HandOut(vEdge, pppzDegenEdge) != 0 || st_HandOut(viFlag, ppiFlag) != 0 ||
            st_HandOut(vTSur, pppzTSur) != 0 || st_HandOut(vFace, pppzFace) != 0) {
            // The chain stops at the first failed allocation. Arrays already made are released
            // here and the later ones are still null, so the caller gets all the requested lists
            // or none.
            for (void** pp : {reinterpret_cast<void**>(pppzDegenEdge), reinterpret_cast<void**>(ppiFlag),
                              reinterpret_cast<void**>(pppzTSur), reinterpret_cast<void**>(pppzFace)})
                if (pp != nullptr)
                    ax_free(pp);
            return ax_Fail(NAME, 99, "ax_calloc");
        }
        // Set last, so a failed hand-out leaves the count at 0 beside the released lists.
        if (pnContrib != nullptr)
            *pnContrib = static_cast<int>(vEdge.size());
        return 0;
    });
}
