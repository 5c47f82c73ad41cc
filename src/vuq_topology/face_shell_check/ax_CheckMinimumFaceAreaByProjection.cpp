/*
 * Measures the area of a face by flattening its loops into one plane, and tells whether that area
 * lies below a limit. The public function checks its arguments, clears the outputs and runs
 * st_Check under a guard. st_Check builds a single frame from the surface's oriented box, has
 * st_CalculateLoopAreaByProjection measure each loop that is not a vertex loop in that frame, and
 * then combines the loop areas by type. Return code 0 with *pbComputed 0 means that the face could
 * not be measured, which is not an error; positive codes are failures.
 */
#include "vuq_topology/face_shell_check/ax_CheckMinimumFaceAreaByProjection.h"

#include "vuq_topology/face_division/st_AxArray.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/check/mesh/gm_CalculateSurfaceArea.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_transform.h"

#include <cstring>
#include <vector>

namespace {

const char* const NAME = "ax_CheckMinimumFaceAreaByProjection";
const int AX_RC_EXCEPTION = 99;
const int UV_BOX_MODE = 1;

// Owns the transformed curve copies and frees them on every way out of the loop measurement, early
// returns included. Copying is deleted because two holders would free the same curves twice.
struct Curves {
    std::vector<NW_CURVE*> v;
    Curves() = default;
    Curves(const Curves&) = delete;
    Curves& operator=(const Curves&) = delete;
    ~Curves()
    {
        for (NW_CURVE*& pz : v)
            if (pz != nullptr)
                nwFreNbs(&pz);
    }
};

// The area the loop's edge curves enclose in the XY plane of the frame;
// -1 when a UV curve runs in no known direction.
int st_CalculateLoopAreaByProjection(const double adTol[3], double dCheckTol, AX_ELEMENT* pzLoop,
                                     const double adMatrix[16], int* pbComputed, unsigned* pbSmall, double* pdArea,
                                     double* pdError)
{
    const char* const acName = "st_CalculateLoopAreaByProjection";
    if (adTol == nullptr || pzLoop == nullptr || adMatrix == nullptr || pbComputed == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    // The limit is checked only when a small flag is wanted. st_Check passes a null pbSmall,
    // because a single loop's area says nothing about the net area of the face.
    if (pbSmall != nullptr && dCheckTol < adTol[1])
        return ax_Fail(acName, 2, "check tolerance should be input");
    *pbComputed = 0;
    if (pbSmall != nullptr)
        *pbSmall = 0;
    if (pdArea != nullptr)
        *pdArea = 0.0;
    if (pdError != nullptr)
        *pdError = 0.0;
    int nUvc = 0;
    StAxArray<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, &zUvc.p) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopAllUVc");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    Curves zCurves;
    // With room reserved for every UV curve, the push_back below cannot reallocate and throw while
    // a fresh copy has no owner yet.
    zCurves.v.reserve(static_cast<size_t>(nUvc));
    for (int i = 0; i < nUvc && zUvc.p != nullptr; ++i) {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(zUvc.p[i], &iDir) != 0)
            return ax_Fail(acName, 13, "ax_GetUvcDirectionFlag");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(zUvc.p[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 14, "ax_GetUvc3DCurveGeometryPtr");
        // The transform further down works in place, so it is given a copy; applied to pzCurve it
        // would move the geometry of the edge itself. A curve flagged -1 is copied reversed, so
        // the copy runs the way its UV curve does.
        NW_CURVE* pzCopy = nullptr;
        if (iDir == 1) {
            if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
                return ax_Fail(acName, 15, "nwCpyNbs");
        } else if (iDir == -1) {
            if (nwRevNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
                return ax_Fail(acName, 16, "nwRevNbs");
        } else {
            return -1;
        }
        // The copy is handed to zCurves before it is transformed, so a failing nwMtxNbs still gets
        // it freed.
        zCurves.v.push_back(pzCopy);
        if (nwMtxNbs(&zTol, adMatrix, pzCopy) != 0)
            return ax_Fail(acName, 17, "nwMtxNbs");
    }
    int bDone = 0, bSmall = 0;
    double dArea = 0.0, dError = 0.0;
    const int iRc =
        gm_CalcMinimumAreaSeparatedByCurves2D(adTol, dCheckTol, static_cast<int>(zCurves.v.size()), zCurves.v.data(),
                                              &bDone, pbSmall != nullptr ? &bSmall : nullptr, &dArea, &dError);
    // A negative code goes up unchanged, without an error entry; st_Check treats it like the -1
    // for an unknown direction and leaves the face unmeasured.
    if (iRc < 0)
        return iRc;
    if (iRc > 0)
        return ax_Fail(acName, 31, "gm_CalcAreaSeparatedByCurves2D");
    *pbComputed = bDone;
    if (pbSmall != nullptr)
        *pbSmall = dCheckTol > dArea ? 1u : 0u;
    if (pdArea != nullptr)
        *pdArea = dArea;
    if (pdError != nullptr)
        *pdError = dError;
    return 0;
}

int st_Check(const double adTol[3], double dCheckTol, AX_ELEMENT* pzFace, int* pbComputed, unsigned* pbSmall,
             double* pdArea, double* pdError)
{
    int nLoop = 0;
    StAxArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoop.p) != 0)
        return ax_Fail(NAME, 3, "ax_GetFaceAllLoop");
    if (nLoop <= 0 || zLoop.p == nullptr)
        return ax_Fail(NAME, 4, "no loop in face.");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, UV_BOX_MODE, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME, 5, "ax_CalculateUVMinMaxOfFace2");
    // A face whose UV box is narrower than adTol[1] in either direction is left unmeasured: with
    // adTol[1] 0.001 and a u range from 0 to 0.0005 the function returns 0 and *pbComputed stays
    // 0.
    if (adTol[1] > u1 - u0 || adTol[1] > v1 - v0)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    VM_OBB zBox;
    std::memset(&zBox, 0, sizeof zBox);
    if (vmOBBNbf(&zTol, adTol[1], pzSurface, &zBox) != 0)
        return ax_Fail(NAME, 12, "vmOBBNbf");
    // One matrix serves all the loops. Their areas can be added and subtracted only because they
    // are measured in the same plane.
    double adMatrix[16];
    if (hxAfnTrs(adTol[1], zBox.center, zBox.axis[0], zBox.axis[1], zBox.axis[2], adMatrix) != 0)
        return ax_Fail(NAME, 13, "hxAfnTrs");

    std::vector<double> vArea(static_cast<size_t>(nLoop), 0.0), vError(static_cast<size_t>(nLoop), 0.0);
    std::vector<int> vType(static_cast<size_t>(nLoop), -1);
    bool bUnset = false;
    size_t iLargest = 0;
    double dLargest = 0.0;
    for (size_t i = 0; i < vArea.size(); ++i) {
        if (ax_GetLoopType(zLoop.p[i], &vType[i]) != 0)
            return ax_Fail(NAME, 24, "ax_GetLoopType");
        if (vType[i] == AX_LOOP_VERTEX)
            continue;
        // One loop of unset type is enough to drop the outer and inner types for the whole face
        // and go by size instead.
        if (vType[i] == -1)
            bUnset = true;
        int bDone = 0;
        const int iRc = st_CalculateLoopAreaByProjection(adTol, dCheckTol, zLoop.p[i], adMatrix, &bDone, nullptr,
                                                         &vArea[i], &vError[i]);
        // One loop that cannot be measured makes the net area meaningless, so the whole face is
        // given up as not computed, with the outputs still at the zeros set by the caller.
        if (iRc < 0)
            return 0;
        if (iRc > 0)
            return ax_Fail(NAME, 25, "st_CalculateLoopAreaByProjection");
        // The comparison is strict, so of equally large loops the first one counts as the outer
        // loop.
        if (vArea[i] > dLargest) {
            dLargest = vArea[i];
            iLargest = i;
        }
    }
    double dNet = 0.0, dError = 0.0;
    for (size_t i = 0; i < vArea.size(); ++i) {
        if (vType[i] == AX_LOOP_VERTEX)
            continue;
        // Errors add up even where areas are subtracted: an outer loop of 10 with error 0.1 and an
        // inner one of 2 with error 0.1 give 8 with error 0.2.
        dError += vError[i];
        // With an unset type present, areas 2, 10 and 3 give -2 + 10 - 3 = 5, whatever types the
        // other loops carry.
        if (bUnset)
            dNet += i == iLargest ? vArea[i] : -vArea[i];
        else if (vType[i] == AX_LOOP_OUTER)
            dNet += vArea[i];
        else if (vType[i] == AX_LOOP_INNER)
            dNet -= vArea[i];
    }
    *pbComputed = 1;
    // A net area exactly equal to dCheckTol is not small.
    if (pbSmall != nullptr)
        *pbSmall = dCheckTol > dNet ? 1u : 0u;
    if (pdArea != nullptr)
        *pdArea = dNet;
    if (pdError != nullptr)
        *pdError = dError;
    return 0;
}

} // namespace

int ax_CheckMinimumFaceAreaByProjection(const double adTol[3], double dCheckTol, AX_ELEMENT* pzFace, int* pbComputed,
                                        unsigned* pbSmall, double* pdArea, double* pdError)
{
    return KXU_GUARD_RC(NAME, AX_RC_EXCEPTION, [&] {
        if (adTol == nullptr || pzFace == nullptr || pbComputed == nullptr)
            return ax_Fail(NAME, 1, "null pointer");
        if (pbSmall != nullptr && dCheckTol < adTol[1])
            return ax_Fail(NAME, 2, "check tolerance should be set.");
        *pbComputed = 0;
        if (pbSmall != nullptr)
            *pbSmall = 0;
        if (pdArea != nullptr)
            *pdArea = 0.0;
        if (pdError != nullptr)
            *pdError = 0.0;
        const int iRc = st_Check(adTol, dCheckTol, pzFace, pbComputed, pbSmall, pdArea, pdError);
        if (iRc != 0)
            *pbComputed = 0;
        return iRc;
    });
}
