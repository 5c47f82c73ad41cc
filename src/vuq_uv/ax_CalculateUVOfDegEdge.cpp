/*
 * Gives degenerate edges of a loop a straight UV segment that bridges the gap between their
 * neighbours. The walk visits the loop's UV curves once and hands each degenerate one without a 2D
 * curve to a builder, which takes the end of the curve before and the start of the one after,
 * moves both onto the flagged side of the surface range and attaches the result. Boundary flags
 * must therefore be set beforehand. Segments are attached during the walk, so those made before a
 * failure remain, and the created mark reports them.
 */
#include "vuq_uv/ax_CalculateUVOfDegEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_uv/uv_repair/st_UvRepairSupport.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/zb_construct.h"

namespace {

const char* const NAME = "ax_CalculateUVOfDegEdge2";
enum : int { AX_RC_EXCEPTION = 99 };
enum : int { UVC_PRECISE = 1 };
const int RING_LIMIT = 1000000;

bool IsSeamFlag(int f)
{
    return f == 5 || f == 6;
}

// Returning 0 does not mean a curve was made: skipped cases also return 0 and leave *pbCreated
// untouched. That mark is only ever set here, so it adds up over the whole walk.
int CreateUvcOfDegCrv(AX_ELEMENT* pzUvc, int bCheckStatus, bool* pbCreated)
{
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    int c = 0, p = 0, n = 0;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr || ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 ||
        pzNext == nullptr || ax_GetUvcBndFlag(pzUvc, &c) != 0 || ax_GetUvcBndFlag(pzPrev, &p) != 0 ||
        ax_GetUvcBndFlag(pzNext, &n) != 0)
        return ax_Fail("st_CreateUvcOfDegCrv", 3, "ax_GetUvcBndFlag");
    // This skip comes before the neighbours' ends are read, and it applies whatever bCheckStatus
    // says.
    if (IsSeamFlag(p) || IsSeamFlag(n))
        return 0;
    int iPrevStatus = 0, iNextStatus = 0;
    if (ax_GetUvcGeomStatus(pzPrev, &iPrevStatus) != 0 || ax_GetUvcGeomStatus(pzNext, &iNextStatus) != 0)
        return ax_Fail("st_CreateUvcOfDegCrv", 3, "ax_GetUvcGeomStatus");
    // Without the check, a neighbour lacking 2D geometry is accepted and its end comes from the
    // fallback described below.
    if (bCheckStatus != 0 && (iPrevStatus == 0 || iNextStatus == 0))
        return 0;
    // The neighbours' ends as the loop runs; one without 2D geometry yet
    // falls back on its vertex's UV point.
    st_uvr::Uv a{}, b{};
    if (ax_GetUvValue(1, pzPrev, a.data()) != 0 || ax_GetUvValue(0, pzNext, b.data()) != 0)
        return ax_Fail("st_CreateUvcOfDegCrv", 4, "ax_GetUvValue");
    NF_SURFACE* s = nullptr;
    double r[4];
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr ||
        gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail("st_CreateUvcOfDegCrv", 5, "ax_GetUvcSurfaceGeometryPtr");
    // Flags above 10 name the same sides as 1 to 4, so 13 becomes 3. With a u range starting at 0,
    // ends (0.0, 0.2) and (0.01, 0.8) become (0.0, 0.2) and (0.0, 0.8): only the coordinate across
    // the side is replaced. Another flag, such as 0, leaves both ends as they are.
    switch (c > 10 ? c - 10 : c) {
    case 1: a[1] = b[1] = r[2]; break;
    case 2: a[1] = b[1] = r[3]; break;
    case 3: a[0] = b[0] = r[0]; break;
    case 4: a[0] = b[0] = r[1]; break;
    default: break;
    }
    const double adCpnt[8] = {a[0], a[1], 0.0, 1.0, b[0], b[1], 0.0, 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzSegment = nullptr;
    if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzSegment) != 0 || pzSegment == nullptr)
        return ax_Fail("st_CreateUvcOfDegCrv", 6, "nwStNURB2");
    const st_uv::CurvePtr zSegment(pzSegment);
    if (ax_AttachUvcGeometry(pzUvc, pzSegment, UVC_PRECISE) != 0)
        return ax_Fail("st_SetPreciseUVCurve", 7, "ax_AttachUvcGeometry");
    *pbCreated = true;
    // Direction 1 fits because the segment was built in loop order, from the previous curve to the
    // next. The created mark is already set, so a failure here still reports the attached segment.
    if (ax_SetUvcDirectionFlag(pzUvc, 1) != 0)
        return ax_Fail("st_CreateUvcOfDegCrv", 7, "ax_SetUvcDirectionFlag");
    return 0;
}

int CalculateUVOfDegEdge(AX_ELEMENT* pzLoop, int bCheckStatus, bool* pbCreated)
{
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(NAME, 2, "ax_GetLoopFirstUvc");
    AX_ELEMENT* pzUvc = pzFirst;
    // A loop without UV curves skips the walk and returns 0, and a null successor ends it just as
    // coming back to the first curve does.
    for (int k = 0; pzUvc != nullptr && k < RING_LIMIT; ++k) {
        int bDegen = 0, iStatus = 0;
        AX_ELEMENT* pzGeom = nullptr;
        NW_CURVE* pz2D = nullptr;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0 || ax_GetUvcGeom(pzUvc, &pzGeom) != 0 ||
            ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(NAME, 3, "st_IsDegeneratedEdge");
        // A record whose 2D curve was removed counts as no geometry.
        if (bDegen == 1 && (pzGeom == nullptr || pz2D == nullptr))
            if (const int iRc = CreateUvcOfDegCrv(pzUvc, bCheckStatus, pbCreated))
                return iRc;
        if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
            return ax_Fail(NAME, 2, "ax_GetUvcNextInLoop");
        if (pzUvc == pzFirst)
            return 0;
    }
    return 0;
}

} // namespace

int ax_CalculateUVOfDegEdge2(AX_ELEMENT* pzLoop, int bCheckStatus, int* pbCreated)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        // Cleared before the null check, so a null loop also reports that nothing was made.
        if (pbCreated != nullptr)
            *pbCreated = 0;
        if (pzLoop == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        bool bCreated = false;
        const int iRc = CalculateUVOfDegEdge(pzLoop, bCheckStatus, &bCreated);
        // Set whatever the return code is, because segments may have been attached before the step
        // that failed.
        if (pbCreated != nullptr && bCreated)
            *pbCreated = 1;
        return iRc;
    });
}

int ax_CalculateUVOfDegEdge(AX_ELEMENT* pzLoop)
{
    // No status check, so neighbours without 2D geometry do not prevent a segment, and the caller
    // is not told whether one was made.
    return ax_CalculateUVOfDegEdge2(pzLoop, 0, nullptr);
}
