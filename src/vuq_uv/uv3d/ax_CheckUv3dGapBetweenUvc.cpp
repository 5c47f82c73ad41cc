/*
 * Measures how far apart the 3D images of two UV curves lie, taken as the larger of two one-sided
 * largest distances. Control runs from the public function through an exception guard into st_Gap,
 * which may first let st_PrepareUv recompute missing UV geometry, then has ax_PrepareUV3D supply
 * both 3D curves and measures them in both directions. The two element handles are passed by
 * reference all the way down, because a recomputation can replace the elements; the public
 * function cleans up with the renewed handles, not with those it was given.
 */
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_CheckUv3dGapBetweenUvc";

// Recomputes the faces of UV curves without UV geometry. That may replace
// UV curve elements and free the handles given, so the edge is found again
// by its id and each UV curve among the edge's by its element id; the
// handles are renewed from there. The edge is searched in its own body,
// which need not be the current one.
int st_PrepareUv(const double adTol[3], AX_ELEMENT*& pzUvc1, AX_ELEMENT*& pzUvc2)
{
    // The ids and the body must be read before the recomputation below, since afterwards the
    // handles they come from may be gone.
    AX_ELEMENT* pzEdge = nullptr;
    _AX_BODY* pzBody = nullptr;
    int32_t iEdgeId = 0, aiUvcId[2] = {0, 0};
    if (ax_GetUvcEdge(pzUvc1, &pzEdge) != 0 || pzEdge == nullptr || ax_getidx(pzEdge, &iEdgeId) != 0 ||
        ax_getidx(pzUvc1, &aiUvcId[0]) != 0 || ax_getidx(pzUvc2, &aiUvcId[1]) != 0 ||
        ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(NAME, 50, "ax_GetUvcEdge");
    std::vector<int32_t> viFace;
    // Collects the ids of the faces to recompute, each id once. A UV curve with status 1 already
    // has its geometry and adds no face.
    for (AX_ELEMENT* pzUvc : {pzUvc1, pzUvc2}) {
        int iStatus = 0;
        AX_ELEMENT* pzFace = nullptr;
        int32_t iFaceId = 0;
        if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
            return ax_Fail(NAME, 51, "ax_GetUvcGeomStatus");
        if (iStatus == 1)
            continue;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr || ax_getidx(pzFace, &iFaceId) != 0)
            return ax_Fail(NAME, 51, "ax_GetUvcFace");
        if (std::find(viFace.begin(), viFace.end(), iFaceId) == viFace.end())
            viFace.push_back(iFaceId);
    }
    // Nothing was recomputed, so the caller's handles still hold.
    if (viFace.empty())
        return 0;
    // The faces are read before any of them is computed again: that may
    // free the UV curve handles.
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    AX_ELEMENT* const apzUvc[2] = {pzUvc1, pzUvc2};
    for (int k = 0; k < 2; ++k)
        if (ax_GetUvcFace(apzUvc[k], &apzFace[k]) != 0)
            apzFace[k] = nullptr;
    // Erasing the id makes a shared face run once. With both UV curves on face 7 the list is {7}:
    // the first pass erases it and computes, the second finds nothing. With only the first curve
    // lacking geometry, on face 3, the other curve's face 5 is not in the list and is left alone.
    for (AX_ELEMENT* pzFace : apzFace) {
        int32_t iFaceId = 0;
        if (pzFace != nullptr && ax_getidx(pzFace, &iFaceId) == 0 &&
            std::find(viFace.begin(), viFace.end(), iFaceId) != viFace.end()) {
            viFace.erase(std::find(viFace.begin(), viFace.end(), iFaceId));
            // A failure here is only logged. If a UV curve still has no geometry afterwards,
            // st_Gap stops with 30.
            if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
                ax_Warn(NAME, 51, "ax_CreateUVCurveOnFace");
        }
    }
    // These are the caller's own variables, so the failure returns below leave null there and the
    // later clean-up skips them.
    pzUvc1 = pzUvc2 = nullptr; // possibly freed
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_EDGE), iEdgeId,
                                   &pzEdge) != 0 ||
        pzEdge == nullptr)
        return ax_Fail(NAME, 52, "ax_SearchElementByIdInBody");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &n, &apz) != 0)
        return ax_Fail(NAME, 53, "ax_GetAllElement");
    AX_ELEMENT* apzFound[2] = {nullptr, nullptr};
    for (int i = 0; i < n; ++i) {
        int32_t iId = 0;
        if (ax_getidx(apz[i], &iId) != 0)
            continue;
        // Both slots are tested without a break, so the same UV curve given twice fills both.
        for (int k = 0; k < 2; ++k)
            if (iId == aiUvcId[k])
                apzFound[k] = apz[i];
    }
    // Only the array is released; the elements found in it are used further on.
    void* pv = apz;
    ax_free(&pv);
    pzUvc1 = apzFound[0];
    pzUvc2 = apzFound[1];
    if (pzUvc1 == nullptr || pzUvc2 == nullptr)
        return ax_Fail(NAME, 54, "UVC is removed");
    return 0;
}

// Does the measuring; *pdGap and adParams are written only through Report, so a failing call
// leaves them as they were.
int st_Gap(const double adTol[3], double dTol, int bExceedOnly, int bPrepareUv, AX_ELEMENT*& pzUvc1,
           AX_ELEMENT*& pzUvc2, double* pdGap, double adParams[2])
{
    if (pzUvc1 == nullptr || pzUvc2 == nullptr || pdGap == nullptr || adTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (bPrepareUv != 0) {
        if (int iRc = st_PrepareUv(adTol, pzUvc1, pzUvc2); iRc != 0)
            return iRc;
    }
    NW_CURVE* apz3D[2] = {nullptr, nullptr};
    AX_ELEMENT* apzUvc[2] = {pzUvc1, pzUvc2};
    for (int i = 0; i < 2; ++i) {
        // The missing 3D curve is computed with the model's tolerances, which ax_PrepareUV3D reads
        // itself; adTol serves the recomputation and the distances.
        if (ax_PrepareUV3D(apzUvc[i]) != 0)
            return ax_Fail(NAME, 20, "ax_PrepareUV3D");
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvcUVGeomDataPtr(apzUvc[i], &iStatus, &pz2D, &apz3D[i]) != 0)
            return ax_Fail(NAME, 21, "ax_GetUvcUVGeomDataPtr");
        // ax_PrepareUV3D also returns 0 when there was nothing to compute from, so the curve
        // itself has to be checked.
        if (iStatus != 1 || apz3D[i] == nullptr)
            return ax_Fail(NAME, 30, "UV creation failure");
    }
    double d1 = 0, a1 = 0, b1 = 0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, dTol, bExceedOnly, apz3D[0], apz3D[1], GM_DIST_MAXIMUM, &d1, &a1, &b1,
                                  nullptr) != 0)
        return ax_Fail(NAME, 31, "gm_CalcDistBetweenTwoNbc3");
    auto Report = [&](double d, double p1, double p2) {
        *pdGap = d;
        if (adParams != nullptr) {
            adParams[0] = p1;
            adParams[1] = p2;
        }
        return 0;
    };
    // The value reported here need not be the larger one. With dTol 0.01 and one-sided distances
    // 0.02 and 0.05, bExceedOnly gives 0.02 and the second direction is not measured.
    if (bExceedOnly != 0 && d1 > dTol)
        return Report(d1, a1, b1);
    // A one-sided distance can miss the gap: a short curve lying on a longer one is at distance 0
    // from it, while the far end of the longer one is not.
    double d2 = 0, a2 = 0, b2 = 0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, dTol, bExceedOnly, apz3D[1], apz3D[0], GM_DIST_MAXIMUM, &d2, &a2, &b2,
                                  nullptr) != 0)
        return ax_Fail(NAME, 31, "gm_CalcDistBetweenTwoNbc3");
    // On the second curve A is uvc2's image: its foot on uvc1's comes first.
    if ((bExceedOnly != 0 && d2 > dTol) || d2 >= d1)
        return Report(d2, b2, a2);
    return Report(d1, a1, b1);
}

} // namespace

int ax_CheckUv3dGapBetweenUvc(const double adTol[3], double dTol, int bExceedOnly, int bPrepareUv, AX_ELEMENT* pzUvc1,
                              AX_ELEMENT* pzUvc2, double* pdGap, double adParams[2])
{
    // The handles as they stand after a recomputation (null when gone).
    AX_ELEMENT* pz1 = pzUvc1;
    AX_ELEMENT* pz2 = pzUvc2;
    const int iRc =
        KXU_GUARD_RC(NAME, 99, [&] { return st_Gap(adTol, dTol, bExceedOnly, bPrepareUv, pz1, pz2, pdGap, adParams); });
    // Runs after success, failure and exception alike. It also drops UV-3D curves that existed
    // before the call, and a failure to drop one does not change the result code.
    if (ax_GetSwitch(AX_SW_NOT_KEEP_UV3D, nullptr) != 0)
        for (AX_ELEMENT* pzUvc : {pz1, pz2})
            if (pzUvc != nullptr && ax_RemoveUvcUV3DGeometry(pzUvc) != 0)
                ax_Warn(NAME, 55, "ax_RemoveUvcUV3DGeometry");
    return iRc;
}

// Short form: full measurement in both directions, without recomputing missing UV geometry.
int ax_CheckUv3dGapBetweenUvc(const double adTol[3], double dTol, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2,
                              double* pdGap, double adParams[2])
{
    return ax_CheckUv3dGapBetweenUvc(adTol, dTol, 0, 0, pzUvc1, pzUvc2, pdGap, adParams);
}
