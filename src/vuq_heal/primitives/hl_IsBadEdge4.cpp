/*
 * Decides whether an edge's curves still agree with each other within a tolerance. For an edge
 * with two UV curves it either compares their 3D images with each other, keeping the verdict as a
 * state on the edge, or compares each image with the edge's 3D curve. A second entry makes the
 * latter comparison for an edge with one UV curve. Both entries share the image measure and the
 * list holder, and both report a wrong number of UV curves through the output, not as an error.
 */
#include "vuq_heal/primitives/hl_IsBadEdge4.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_geometry/interface/query/curve/gm_CalcMinMaxGapBetweenCurves.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "nurbs/analysis/na_record_holder.h"

namespace {

const char* const NAME = "hl_IsBadEdge4";

// The edge's UV curve list, freed on every way out.
struct UvcList {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ~UvcList()
    {
        // ax_free wants the address of a void pointer, so the list pointer is first copied into
        // one; a null list is skipped.
        void* p = pp;
        if (p != nullptr)
            ax_free(&p);
    }
};

// The 3D image of the UV curve on its surface against the edge's curve,
// both ways: *pbOff 1 when the larger gap exceeds dTol. A UV curve without
// 2D geometry counts as off.
int st_UvcOffCurve(const double adTol[3], double dTol, AX_ELEMENT* pzUvc, const NW_CURVE* pzCurve, int* pbOff)
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 22, "ax_GetUvc2DCurveGeometryPtr");
    *pbOff = 1;
    // This is a verdict, not a failure: 0 is returned with the output already set to 1.
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 22, "ax_GetUvcSurfaceGeometryPtr");
    // The image is a new curve, and the holder frees it on each return below.
    na::CurveHolder zImage;
    if (ax_CalculateUV3DGeometryFromUV(adTol, pz2D, pzSurface, zImage.Out()) != 0 || zImage.Get() == nullptr)
        return ax_Fail(NAME, 23, "ax_CalculateUV3DGeometryFromUV");
    double adMinPair[2] = {0, 0};
    double adMaxPair[2] = {0, 0};
    double dMax = 0.0;
    // Only the larger of the two directed gaps is used. With 0.001 one way, 0.02 the other and
    // dTol 0.01 the curve is off; the smaller gap alone would hide an edge curve that runs on past
    // the image.
    if (gm_CalcMinMaxGapBetweenCurves(adTol, -1.0, zImage.Get(), pzCurve, -2, GM_GAP_SELECT_MIN_SMALLER,
                                      GM_GAP_SELECT_MAX_LARGER, -1.0, 1, adMinPair, adMaxPair, nullptr, &dMax,
                                      nullptr) != 0)
        return ax_Fail(NAME, 24, "gm_CalcMinMaxGapBetweenCurves");
    *pbOff = dMax > dTol ? 1 : 0;
    return 0;
}

}  // namespace

// The output has a meaning only when 0 is returned, and then has three values: callers must tell
// -1 from 1 and not merely test for non-zero.
int hl_IsBadEdge4(const double adTol[3], double dTol, int bUseUv3dGap, int iFourth, AX_ELEMENT* pzEdge, int* pbBad)
{
    if (adTol == nullptr || pzEdge == nullptr || pbBad == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pbBad = 0;
    // Only a negative value is replaced; zero is kept and asks for an exact fit.
    if (dTol < 0.0 && ax_GetTolByIndex(0, &dTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTolByIndex");
    UvcList zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.pp) != 0)
        return ax_Fail(NAME, 3, "ax_GetEdgeAllUvc");
    // The count is tested before either form, so an edge with one or three UV curves gets -1 and
    // no state or mark is written.
    if (zUvc.n != 2 || zUvc.pp == nullptr) {
        *pbBad = -1;
        return 0;
    }
    if (bUseUv3dGap) {
        int bExist = 0;
        int iState = AX_GAP_NONE;
        if (ax_GetGapUv3d(pzEdge, &bExist, &iState) != 0)
            return ax_Fail(NAME, 11, "ax_GetGapUv3d");
        // A stored good state is taken as it is, whatever dTol this call brings. A stored bad
        // state is measured again, so an edge that has been mended can become good.
        if (bExist && iState == AX_GAP_CHECKED)
            return 0;
        double dGap = 0.0;
        // A non-zero iFourth lets the measure stop early. The gap is then perhaps not the largest,
        // but it is beyond dTol, which is all the comparison needs.
        if (ax_CheckUv3dGapBetweenUvc(adTol, dTol, iFourth != 0 ? 1 : 0, 1, zUvc.pp[0], zUvc.pp[1], &dGap, nullptr) !=
            0)
            return ax_Fail(NAME, 12, "ax_CheckUv3dGapBetweenUvc");
        *pbBad = dGap > dTol ? 1 : 0;
        // The verdict is written back so that the next call on a good edge returns without
        // measuring.
        if (ax_SetGapUv3d(pzEdge, *pbBad ? AX_GAP_FOUND : AX_GAP_CHECKED) != 0)
            return ax_Fail(NAME, 11, "ax_SetGapUv3d");
        return 0;
    }
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 21, "ax_GetEdgeGeometryPtr");
    // The loop goes on after a bad curve, because the second UV curve must get its gap mark too.
    for (int i = 0; i < zUvc.n; ++i) {
        int bOff = 0;
        if (const int iRc = st_UvcOffCurve(adTol, dTol, zUvc.pp[i], pzCurve, &bOff))
            return iRc;
        // The mark says whether the edge leaves the face's surface, which
        // the curve-on-surface test decides, not the UV curve's image.
        if (ax_CheckGapOfUvc2(adTol, dTol, zUvc.pp[i]) != 0)
            return ax_Fail(NAME, 25, "ax_CheckGapOfUvc2");
        if (bOff)
            *pbBad = 1;
    }
    return 0;
}

// Uses the same image measure, but neither reads nor writes a gap state or mark, so asking leaves
// the edge unchanged.
int hl_IsBadFreeEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int* pbBad)
{
    static const char* const NAME_FREE = "hl_IsBadFreeEdge";
    if (adTol == nullptr || pzEdge == nullptr || pbBad == nullptr)
        return ax_Fail(NAME_FREE, 1, "NULL input");
    *pbBad = 0;
    if (dTol < 0.0 && ax_GetTolByIndex(0, &dTol) != 0)
        return ax_Fail(NAME_FREE, 2, "ax_GetTolByIndex");
    UvcList zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.pp) != 0)
        return ax_Fail(NAME_FREE, 3, "ax_GetEdgeAllUvc");
    // An edge between two faces lands here as well and gets -1, so this entry cannot stand in for
    // the two-face test.
    if (zUvc.n != 1 || zUvc.pp == nullptr) {
        *pbBad = -1;
        return 0;
    }
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_FREE, 21, "ax_GetEdgeGeometryPtr");
    int bOff = 0;
    // The helper records its failures under the other function's name; this adds a record with the
    // right one and keeps the code, so 23 stays 23.
    if (const int iRc = st_UvcOffCurve(adTol, dTol, zUvc.pp[0], pzCurve, &bOff))
        return ax_Fail(NAME_FREE, iRc, "st_UvcOffCurve");
    *pbBad = bOff;
    return 0;
}
