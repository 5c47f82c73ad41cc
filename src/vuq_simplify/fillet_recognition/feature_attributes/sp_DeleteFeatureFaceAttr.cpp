// A face attribute goes with its side attributes: left behind they would
// relate uv curves to nothing and be read by no one.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

int sp_DeleteFeatureFaceAttr(AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_DeleteFeatureFaceAttr";
    if (ppzAttr == nullptr || *ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (!sprec::GetType(*ppzAttr, &iType) ||
        (iType != SP_ATTR_TYPE_FILLET_FACE && iType != SP_ATTR_TYPE_NON_TARGET_FILLET_FACE &&
         iType != SP_ATTR_TYPE_EXTENDED_FILLET_FACE && iType != SP_ATTR_TYPE_CHAMFER_FACE))
        return ax_Fail(acName, 2, "Illegal attribute type");
    std::vector<AX_ELEMENT*> vpzElement;
    if (!sprec::GetElements(*ppzAttr, &vpzElement))
        return ax_Fail(acName, 11, "ax_GetAttrAllElements");
    std::vector<AX_ELEMENT*> vpzSide;
    for (AX_ELEMENT* pz : vpzElement) {
        int iElementType = 0;
        int iAttrType = 0;
        if (sprec::GetElementType(pz, &iElementType) && iElementType == AX_TYPE_ATTRIBUTE &&
            sprec::GetType(pz, &iAttrType) && iAttrType == SP_ATTR_TYPE_FILLET_FACE_SIDE)
            vpzSide.push_back(pz);
    }
    if (ax_delatr(ppzAttr) != 0)
        return ax_Fail(acName, 21, "ax_delatr");
    *ppzAttr = nullptr;
    for (AX_ELEMENT* pzSide : vpzSide) {
        if (ax_delatr(&pzSide) != 0)
            return ax_Fail(acName, 22, "ax_delatr");
    }
    return 0;
}
