/*
 * Hands the face to the shared st_RemoveFilletFaceAttr under this function's own name; the local
 * pointer's address keeps the caller's pointer unchanged.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_EliminateFilletFaceFromFillet.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_RemoveFilletFaceAttr.h"

int sp_EliminateFilletFaceFromFillet(double dAngleTol, AX_ELEMENT* pzFilletFace)
{
    return st_RemoveFilletFaceAttr("sp_EliminateFilletFaceFromFillet", dAngleTol, &pzFilletFace, false);
}
