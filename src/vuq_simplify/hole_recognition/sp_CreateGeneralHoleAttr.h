// General-hole attributes: through holes (512), pocket holes (513) and
// through slots (517) on their faces, with a size and optionally a
// partial-use attribute (516) on the faces the hole uses only partly.
#ifndef SP_CREATE_GENERAL_HOLE_ATTR_H
#define SP_CREATE_GENERAL_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    SP_ATTR_TYPE_GENERAL_PARTIAL_USE = 516,
    SP_ATTR_TYPE_GENERAL_THROUGH_SLOT = 517,
};

// Created under the faces' common body with the next id, every face
// attached; with related faces a partial-use attribute (the id after)
// holding them is attached to the hole; the size is the data entry
// ("%25.16E"). *ppzHole may be null. 0, or 99 on any failure, which leaves
// no attribute behind.
int sp_CreateGeneralHoleAttr(int nFace, AX_ELEMENT* const* apzFace, int nRelated, AX_ELEMENT* const* apzRelated,
                             int iType, double dSize, AX_ELEMENT** ppzHole);
int sp_CreateGeneralHoleAttr(int nFace, AX_ELEMENT* const* apzFace, int iType, double dSize, AX_ELEMENT** ppzHole);
int sp_CreateGeneralPocketHoleAttr(int nFace, AX_ELEMENT* const* apzFace, int nRelated,
                                   AX_ELEMENT* const* apzRelated, double dSize, AX_ELEMENT** ppzHole);
int sp_CreateGeneralPocketHoleAttr(int nFace, AX_ELEMENT* const* apzFace, double dSize, AX_ELEMENT** ppzHole);
int sp_CreateGeneralThroughHoleAttr(int nFace, AX_ELEMENT* const* apzFace, int nRelated,
                                    AX_ELEMENT* const* apzRelated, double dSize, AX_ELEMENT** ppzHole);
int sp_CreateGeneralThroughHoleAttr(int nFace, AX_ELEMENT* const* apzFace, double dSize, AX_ELEMENT** ppzHole);
int sp_CreateGeneralThroughSlotAttr(int nFace, AX_ELEMENT* const* apzFace, int nRelated,
                                    AX_ELEMENT* const* apzRelated, double dSize, AX_ELEMENT** ppzHole);

// The reader of all three: the attribute must be of iType ("Illegal
// attribute type!"). Every output may be null; *papzFace (the faces among
// the elements, in element order) needs *pnFace, *papzRelated (the faces of
// the partial-use attribute) needs *pnRelated; arrays are ax_calloc, the
// caller's. The size needs exactly one number in the data entry. 0, or 99.
int sp_GetInforGeneralHoleAttr(AX_ELEMENT* pzHole, int iType, int* pnFace, AX_ELEMENT*** papzFace, int* pnRelated,
                               AX_ELEMENT*** papzRelated, double* pdSize);
int sp_GetInfoGeneralThroughSlotAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int* pnRelated,
                                     AX_ELEMENT*** papzRelated, double* pdSize);

// The one related attribute of the type, with the codes of
// sp_GetRelatedHoleAttr (1, 11, 12).
int sp_GetRelatedGeneralPocketHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzHole);
int sp_GetRelatedGeneralThroughHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzHole);

// The attributes of the type owned by the body; the code of
// ax_GetAllAttributeTypeOwner.
int sp_GetAllGeneralThroughHoleAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllGeneralPocketHoleAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
