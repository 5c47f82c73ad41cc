/*
 * Cuts one iso-curve of a face's surface down to the pieces that can serve as seam curves. The
 * curve is built first; then the steps work on one list of intersection infos, which is filled
 * from the face, merged, checked at the curve's ends and finally read by the trimming that makes
 * the pieces. The full-seam variant ignores the face's boundary and fills the list with just the
 * two curve ends. Both keep the curve and the list in local holders, so only the pieces reach the
 * caller.
 */
#include "vuq_seam/sm_CreateIsoCurveOnFace.h"

#include "vuq_seam/sm_CheckIntersectCurveTerminate.h"
#include "vuq_seam/sm_CreateIsoCurveOnSurface.h"
#include "vuq_seam/sm_IntersectCurveCurveOnFace.h"
#include "vuq_seam/sm_MergeIntersectInfo.h"
#include "vuq_seam/sm_TrimIsoCurve.h"
#include "vuq_seam/sm_ValidateIsoCurveRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_record.h"

namespace {

// Starts null because sm_CreateIsoCurveOnSurface refuses a non-null output pointer, and frees the
// curve on each return path, failures included.
struct IsoHolder {
    NW_CURVE* p = nullptr;
    ~IsoHolder() { nwFreNbs(&p); }
};

} // namespace

// No pieces with *pbNecessary 0 makes sm_CreateSeamCurveOnFace consider a full seam; no pieces
// with 1 makes it give up for now. pbStartHit and pbEndHit are not cleared here, only passed on to
// sm_TrimIsoCurve.
int sm_CreateIsoCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iDir, double dValue, int* pn,
                            NW_CURVE*** pppzPieces, int* pbStartHit, int* pbEndHit, int* pbNecessary,
                            int* pbReversed)
{
    static const char* const NAME = "sm_CreateIsoCurveOnFace";
    if (adTol == nullptr || pzFace == nullptr || pn == nullptr || pppzPieces == nullptr || pbNecessary == nullptr ||
        pbReversed == nullptr)
        return ax_Fail(NAME, 100, "NULL input");
    *pn = 0;
    *pppzPieces = nullptr;
    *pbNecessary = 0;
    *pbReversed = 0;
    IsoHolder iso;
    if (sm_CreateIsoCurveOnSurface(adTol, pzFace, iDir, dValue, &iso.p) != 0)
        return ax_Fail(NAME, 110, "sm_CreateIsoCurveOnSurface");
    SmIntersectInfoListHolder list;
    if (sm_IntersectCurveCurveOnFace(adTol, pzFace, iMode, iDir, dValue, iso.p, list.Out()) != 0)
        return ax_Fail(NAME, 210, "sm_IntersectCurveCurveOnFace");
    if (sm_MergeIntersectInfo(adTol, iso.p, list.Get()) != 0)
        return ax_Fail(NAME, 320, "sm_MergeIntersectInfo");
    if (sm_ValidateIsoCurveRange(adTol, pzFace, iMode, iDir, iso.p, list.Get()) != 0)
        return ax_Fail(NAME, 410, "sm_ValidateIsoCurveRange");
    // sp_CheckSeamNecessity: a real crossing of the boundary.
    for (const SM_INTERSECT_INFO* p = list.Get()->pzFirst; p != nullptr; p = p->pzNext)
        if (p->iKind == SM_KIND_CROSSING)
            *pbNecessary = 1;
    if (sm_TrimIsoCurve(adTol, iso.p, list.Get(), pn, pppzPieces, pbStartHit, pbEndHit, pbReversed) != 0)
        return ax_Fail(NAME, 510, "sm_TrimIsoCurve");
    return 0;
}

int sp_CreateFullSeam(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dValue, int* pn,
                      NW_CURVE*** pppzPieces)
{
    static const char* const NAME = "sp_CreateFullSeam";
    if (adTol == nullptr || pzFace == nullptr || pn == nullptr || pppzPieces == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    *pn = 0;
    *pppzPieces = nullptr;
    IsoHolder iso;
    if (sm_CreateIsoCurveOnSurface(adTol, pzFace, iDir, dValue, &iso.p) != 0)
        return ax_Fail(NAME, 210, "sm_CreateIsoCurveOnSurface");
    SmIntersectInfoListHolder list;
    if (allocIntersectInfoList(iDir, list.Out()) != 0)
        return ax_Fail(NAME, 310, "allocIntersectInfoList");
    if (sp_AddTerminalInfoToIntersectInfo(list.Get(), iso.p, SM_END_START) != 0)
        return ax_Fail(NAME, 330, "sp_AddTerminalInfoToIntersectInfo");
    if (sp_AddTerminalInfoToIntersectInfo(list.Get(), iso.p, SM_END_END) != 0)
        return ax_Fail(NAME, 340, "sp_AddTerminalInfoToIntersectInfo");
    // Marks the stretch after the start and the one before the end as inside, so the trimming sees
    // a single inside stretch over the whole curve. This must follow both additions above, which
    // put the two ends in the list.
    list.Get()->pzFirst->iSideAfter = SM_SIDE_INSIDE;
    list.Get()->pzLast->iSideBefore = SM_SIDE_INSIDE;
    if (sm_TrimIsoCurve(adTol, iso.p, list.Get(), pn, pppzPieces, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 510, "sm_TrimIsoCurve");
    return 0;
}
