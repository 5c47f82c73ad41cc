#include "vuq_check/framework/ck_RepairErrorRecords.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_ErrorRecordElements.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

// The one place of a record on a single element.
StRecordPlace st_One(char cKind)
{
    return {cKind, 23, 24};
}

// A record on one element of the kind: the required output is filled.
int st_ReadSingle(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck, char cKind, AX_ELEMENT** ppzOut)
{
    if (ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return st_ReadRecordElements(acName, pzAttr, iCheck, {st_One(cKind)}, false, ppzOut);
}

// Any of the value outputs given.
template <class... T>
bool st_AnyGiven(T*... p)
{
    return ((p != nullptr) || ...);
}

} // namespace

int ck_GetErrorInfoFaceSmallArea(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, double* pdArea)
{
    static const char* const acName = "ck_GetErrorInfoFaceSmallArea";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_FACE_SMALL_AREA, AX_TYPE_FACE, ppzFace))
        return iRc;
    return st_AnyGiven(pdArea) ? st_RecordValuesNotAvailable(acName) : 0;
}
