#include "vuq_simplify/fillet_recognition/sp_CreateFaceConListOf1Elm.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CreateFaceConListOf1Elm(AX_ELEMENT* /*pzFace*/, AX_ELEMENT* const* /*apzEndEdge*/, QVector** ppzList)
{
    if (ppzList != nullptr)
        *ppzList = nullptr;
    return AX_NOT_AVAILABLE("sp_CreateFaceConListOf1Elm");
}
