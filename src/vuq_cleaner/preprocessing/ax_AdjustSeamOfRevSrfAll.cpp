/*
 * Runs two kinds of seam work over a body or over all loaded bodies: adjusting trimmed surfaces as
 * they are, and dividing closed faces before adjusting the halves. The first kind always ends in
 * ax_AdjustSeamOfRevSrfInBody3, which sends the address of an option struct as an integer through
 * the list walk to AdjustTSur. The second walks faces instead, passes its mode by value and builds
 * its own option triple. Both finish in ax_AdjustSeamOfRevSrf3, which reads its options by
 * position.
 */
#include "vuq_cleaner/preprocessing/ax_AdjustSeamOfRevSrfAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int BelieveLoopOrder()
{
    // The return code is not looked at; a read that leaves i alone counts as 0.
    int i = 0;
    ax_GetSwitch(AX_SW_BELIEVE_LOOP_ORDER, &i);
    return i;
}

int AdjustTSur(AX_ELEMENT* pzTSur, int64_t lOptions)
{
    const auto* pz = reinterpret_cast<const ST_SEAM_OPTIONS*>(lOptions);
    const int aiOptions[3] = {pz->seamOption1, pz->seamMode, pz->believeLoopOrder};
    // The routine gets the address of this parameter, so a handle it exchanged would change here
    // only, not in the caller.
    return ax_AdjustSeamOfRevSrf3(&pzTSur, aiOptions);
}

int VisitBody3(AX_ELEMENT* pzBody, int64_t lOptions)
{
    return ax_AdjustSeamOfRevSrfInBody3(pzBody, reinterpret_cast<const ST_SEAM_OPTIONS*>(lOptions));
}

int VisitBody2(AX_ELEMENT* pzBody, int64_t lValue)
{
    return ax_AdjustSeamOfRevSrfInBody2(pzBody, static_cast<long>(lValue));
}

int VisitFace(AX_ELEMENT* pzFace, int64_t lMode)
{
    return ax_DivideAndSlideSeamOfRevClosedSrf(pzFace, static_cast<long>(lMode));
}

int VisitBodyDivide(AX_ELEMENT* pzBody, int64_t lMode)
{
    return ax_DivideAndSlideSeamOfRevClosedSrfInBody(pzBody, static_cast<long>(lMode));
}

}  // namespace

int ax_AdjustSeamOfRevSrfInBody3(AX_ELEMENT* pzBody, const ST_SEAM_OPTIONS* pzOptions)
{
    // A null from ax_AdjustSeamOfRevSrfAll3 is noticed here too, once a body is visited.
    if (pzOptions == nullptr)
        return ax_Fail("ax_AdjustSeamOfRevSrfInBody3", 1, "NULL pointer");
    return ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, AdjustTSur, 0,
                                             reinterpret_cast<int64_t>(pzOptions), 0, 100);
}

int ax_AdjustSeamOfRevSrfAll3(const ST_SEAM_OPTIONS* pzOptions)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody3, 0, reinterpret_cast<int64_t>(pzOptions));
}

int ax_AdjustSeamOfRevSrfInBody2(AX_ELEMENT* pzBody, long lValue)
{
    // The switch is read once per body, so all its surfaces get the same value; lValue 1 with the
    // switch at 0 gives {1, 0, 0}. The struct is local and has to live until the walk returns.
    const ST_SEAM_OPTIONS zOptions{static_cast<int>(lValue), 0, BelieveLoopOrder()};
    return ax_AdjustSeamOfRevSrfInBody3(pzBody, &zOptions);
}

int ax_AdjustSeamOfRevSrfInBody(AX_ELEMENT* pzBody)
{
    return ax_AdjustSeamOfRevSrfInBody2(pzBody, 0);
}

int ax_AdjustSeamOfRevSrfAll2(long lValue)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody2, 0, lValue);
}

int ax_AdjustSeamOfRevSrfAll()
{
    return ax_AdjustSeamOfRevSrfAll2(0);
}

int ax_DivideAndSlideSeamOfRevClosedSrf(AX_ELEMENT* pzFace, long lMode)
{
    static const char* const NAME = "ax_DivideAndSlideSeamOfRevClosedSrf";
    int iType = 0;
    if (ax_GetFaceType(pzFace, &iType) != 0)
        return ax_Fail(NAME, 11, "ax_GetFaceType");
    // Other types are no error: the face stays whole and the result is 0.
    if (iType < 2 || iType > 6)  // cylinder, cone, sphere, torus, revolution
        return 0;
    int iClosedU = 0, iClosedV = 0;
    if (ax_ckfccl3(pzFace, 0, &iClosedU, &iClosedV) != 0)
        return ax_Fail(NAME, 12, "ax_ckfccl3");
    if (iClosedU == 0 && iClosedV == 0)
        return 0;
    int iDivided = 0;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    if (ax_DivideFaceAsClosedSurface(pzFace, 0, 0, iClosedU, iClosedV, &iDivided, apzFace) != 0)
        return ax_Fail(NAME, 13, "ax_DivideFaceAsClosedSurface");
    // Must be tested before apzFace is used, since the two handles start as null and stand for
    // halves only after a division.
    if (iDivided == 0)
        return 0;
    // The option is fixed at 1 here, while ax_AdjustSeamOfRevSrfInBody uses 0; mode 2 with the
    // switch at 1 gives {1, 2, 1}.
    const int aiOptions[3] = {1, static_cast<int>(lMode), BelieveLoopOrder()};
    // The halves are taken in turn, so an error at the second returns with the face divided and
    // the first half adjusted.
    for (AX_ELEMENT* pzHalf : apzFace) {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzHalf, &pzTSur) != 0)
            return ax_Fail(NAME, 21, "ax_GetFaceTSur");
        if (ax_AdjustSeamOfRevSrf3(&pzTSur, aiOptions) != 0)
            return ax_Fail(NAME, 22, "ax_AdjustSeamOfRevSrf3");
    }
    return 0;
}

int ax_DivideAndSlideSeamOfRevClosedSrfInBody(AX_ELEMENT* pzBody, long lMode)
{
    return ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_FACE, VisitFace, 0, lMode);
}

int ax_DivideAndSlideSeamOfRevClosedSrfAll(long lMode)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBodyDivide, 0, lMode);
}
