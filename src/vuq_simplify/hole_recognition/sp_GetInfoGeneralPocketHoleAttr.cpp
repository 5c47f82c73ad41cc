/*
 * Reads type-513 attributes through three overloads that all end in sp_GetInforGeneralHoleAttr,
 * which gets the type as an argument.
 */
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"

#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"

int sp_GetInfoGeneralPocketHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, double* pdSize)
{
    // The two nulls leave out the partly used faces.
    return sp_GetInforGeneralHoleAttr(pzHole, SP_ATTR_TYPE_GENERAL_POCKET_HOLE, pnFace, papzFace, nullptr, nullptr,
                                      pdSize);
}

int sp_GetInfoGeneralPocketHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int* pnRelated,
                                  AX_ELEMENT*** papzRelated, double* pdSize)
{
    return sp_GetInforGeneralHoleAttr(pzHole, SP_ATTR_TYPE_GENERAL_POCKET_HOLE, pnFace, papzFace, pnRelated,
                                      papzRelated, pdSize);
}

int sp_GetInfoGeneralPocketHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int /*iOption*/)
{
    // The typed null selects the double* overload; an int in its place would make this function
    // call itself without end.
    return sp_GetInfoGeneralPocketHoleAttr(pzHole, pnFace, papzFace, static_cast<double*>(nullptr));
}
