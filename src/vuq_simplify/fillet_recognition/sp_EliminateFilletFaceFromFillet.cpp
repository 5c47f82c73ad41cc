#include "vuq_simplify/fillet_recognition/sp_EliminateFilletFaceFromFillet.h"

#include "vuq_simplify/fillet_recognition/st_RemoveFilletFaceAttr.h"

int sp_EliminateFilletFaceFromFillet(double dAngleTol, AX_ELEMENT* pzFilletFace)
{
    return st_RemoveFilletFaceAttr("sp_EliminateFilletFaceFromFillet", dAngleTol, &pzFilletFace, false);
}
