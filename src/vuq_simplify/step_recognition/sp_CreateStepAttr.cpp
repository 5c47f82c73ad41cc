#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

const char* const SP_KEY_STEP_WALL_FACE = "$StepWallFace";
const char* const SP_KEY_STEP_CONVEX_SIDE_FACE = "$StepConvexSideFace";
const char* const SP_KEY_STEP_CONCAVE_SIDE_FACE = "$StepConcaveSideFace";
const char* const SP_KEY_STEP_EXPANDED_CONVEX_SIDE_FACE = "$StepExpandedConvexSideFace";
const char* const SP_KEY_STEP_EXPANDED_CONCAVE_SIDE_FACE = "$StepExpandedConcaveSideFace";
const char* const SP_KEY_STEP_MAX_WALL_HEIGHT = "$StepMaxWallHeight";
const char* const SP_KEY_STEP_MAX_WALL_HEIGHT_LOC[2] = {"$StepMaxWallHeightLoc0", "$StepMaxWallHeightLoc1"};
const char* const SP_KEY_STEP_FAILED_TO_REMOVE = "$StepFailed2Remove";
const char* const SP_KEY_GROOVE_WALL_FACE = "$GrooveWallFace";
const char* const SP_KEY_GROOVE_BOTTOM_FACE = "$GrooveBottomFace";
const char* const SP_KEY_GROOVE_TOP_FACE = "$GrooveTopFace";
const char* const SP_KEY_GROOVE_MAX_HEIGHT = "$GrooveMaxHeight";
const char* const SP_KEY_GROOVE_MAX_HEIGHT_LOC[2] = {"$GrooveMaxHeightLoc0", "$GrooveMaxHeightLoc1"};
const char* const SP_KEY_GROOVE_MAX_WIDTH = "$GrooveMaxWidth";
const char* const SP_KEY_GROOVE_MAX_WIDTH_LOC[2] = {"$GrooveMaxWidthLoc0", "$GrooveMaxWidthLoc1"};

namespace {

int st_CreateAttachedAttr(const char* acName, int iType, int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (nFace <= 0 || apzFace == nullptr)
        return ax_Fail(acName, 20, "Given elements are not in a common body");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0)
        return ax_Fail(acName, 10, "ax_GetElementCommonBody");
    if (pzBody == nullptr)
        return ax_Fail(acName, 20, "Given elements are not in a common body");
    AX_ELEMENT* pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
        return ax_Fail(acName, 30, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, iType, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 40, "ax_CreateAttribute");
    for (int i = 0; i < nFace; ++i)
        if (ax_AttachAttribute(apzFace[i], pzAttr) != 0)
            return ax_Fail(acName, 50, "ax_AttachAttribute");
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

} // namespace

int sp_CreateStepAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return st_CreateAttachedAttr("sp_CreateStepAttr", AX_SP_STEP, nFace, apzFace, ppzAttr);
}

int sp_CreateClosedFaceChainAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return st_CreateAttachedAttr("sp_CreateClosedFaceChainAttr", AX_SP_CLOSED_FACE_CHAIN, nFace, apzFace, ppzAttr);
}

int sp_CreateGeneralStepAttr(int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, double, const double[2][3], AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_CreateGeneralStepAttr");
}

int sp_CreateGrooveAttr(int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, double, const double[2][3], double, const double[2][3], AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_CreateGrooveAttr");
}
