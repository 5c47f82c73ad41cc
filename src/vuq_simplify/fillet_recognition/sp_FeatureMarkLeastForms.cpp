// Least forms of the feature marks and con-lists until they are built.
#include "vuq_simplify/fillet_recognition/sp_FaceConList.h"
#include "vuq_simplify/fillet_recognition/sp_FeatureMark.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// An overload beside the one taking QVector**; the last argument selects it. The list is not
// written, so its contents mean nothing after the call.
int sp_CreateFaceConListOf1Elm(AX_ELEMENT*, AX_ELEMENT* const[2], SP_FACE_CON_LIST*)
{
    return AX_NOT_AVAILABLE("sp_CreateFaceConListOf1Elm");
}
int sp_CollectFacesForFaceConList(const double[3], double, SP_FACE_CON_LIST*, int)
{
    return AX_NOT_AVAILABLE("sp_CollectFacesForFaceConList");
}
int sp_MarkInvalidFilletFace(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_MarkInvalidFilletFace");
}
int sp_GetRelatedFilletFaceG2ContinuousAttr(AX_ELEMENT*, AX_ELEMENT** ppzAttr)
{
    // Cleared before refusing, so a caller that goes on regardless finds null and not a stale
    // pointer; a null ppzAttr is accepted.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return AX_NOT_AVAILABLE("sp_GetRelatedFilletFaceG2ContinuousAttr");
}
int sp_CreateExpandedFilletFaceSequenceAttr(int, AX_ELEMENT* const*, AX_ELEMENT** ppzAttr)
{
    // Same rule as above: null is handed out together with the refusal.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return AX_NOT_AVAILABLE("sp_CreateExpandedFilletFaceSequenceAttr");
}
