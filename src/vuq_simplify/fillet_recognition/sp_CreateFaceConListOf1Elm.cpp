#include "vuq_simplify/fillet_recognition/sp_FaceConList.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Until the feature marks are built the con-list refuses.
int sp_CreateFaceConListOf1Elm(AX_ELEMENT* /*pzFace*/, AX_ELEMENT* const* /*apzEndEdge*/, SP_FACE_CON_LIST* pzList)
{
    if (pzList != nullptr)
        *pzList = SP_FACE_CON_LIST{nullptr, nullptr, nullptr};
    return AX_NOT_AVAILABLE("sp_CreateFaceConListOf1Elm");
}
