#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RemoveFilletFaceAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_RemoveFilletFaceAttr.h"

int sp_RemoveFilletFaceAttr(double dAngleTol, AX_ELEMENT** ppzFilletFace)
{
    return st_RemoveFilletFaceAttr("sp_RemoveFilletFaceAttr", dAngleTol, ppzFilletFace, true);
}
