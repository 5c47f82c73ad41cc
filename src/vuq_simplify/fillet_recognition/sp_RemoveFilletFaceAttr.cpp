#include "vuq_simplify/fillet_recognition/sp_RemoveFilletFaceAttr.h"

#include "vuq_simplify/fillet_recognition/st_RemoveFilletFaceAttr.h"

int sp_RemoveFilletFaceAttr(double dAngleTol, AX_ELEMENT** ppzFilletFace)
{
    return st_RemoveFilletFaceAttr("sp_RemoveFilletFaceAttr", dAngleTol, ppzFilletFace, true);
}
