// The hole removal entries of each feature kind: one feature removed
// directly on its body, every feature of the kind in a body (each on a
// trial work body, see sp_RemoveHoleInBody), and for some kinds every body
// of the current model. Each installs the hooks of its kind for the call
// and puts the previous ones back on every way out; each returns the
// result of the call it makes.
//
// The quick-feature entries also take the check flags (a negative value
// keeps the current ones), the fill method (above 3 keeps the current one)
// and the fill-face colour, red, green, blue (read only with fill method 2
// or 3, which also turn the fill-face colour flag on; null keeps the
// colour). The flags, the method and the colour flag are put back
// afterwards; the colour stays.
#ifndef SP_REMOVE_HOLE_KINDS_H
#define SP_REMOVE_HOLE_KINDS_H

#include "hdr/ax_ElementRecord.h"

// Face hooks of the quick-feature kinds: the faces of the attribute.
int st_GetBoltHoleFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
int st_GetCoolingHoleFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
int st_GetEPinHoleFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);

int qf_RemoveAllBoltHoleInBody(AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor);
int qf_RemoveAllCoolingHoleInBody(AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor);
int qf_RemoveAllEPinHoleInBody(AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor);
int qf_RemoveAllWireCutInBody(AX_ELEMENT* pzBody, int iCheckFlags, int iFillMethod, const double* adColor);
int qf_RemoveBoltHole(AX_ELEMENT* pzAttr, int iCheckFlags, int iFillMethod, const double* adColor);
int qf_RemoveCoolingHole(AX_ELEMENT* pzAttr, int iCheckFlags, int iFillMethod, const double* adColor);
int qf_RemoveEPinHole(AX_ELEMENT* pzAttr, int iCheckFlags, int iFillMethod, const double* adColor);

// General pocket holes (513), through holes (512) and through slots (517).
int sp_RemoveGeneralPocketHole(AX_ELEMENT* pzAttr);
int sp_RemoveGeneralPocketHoleInBody(AX_ELEMENT* pzBody);
int sp_RemoveGeneralPocketHoleAll();
int sp_RemoveGeneralThroughHole(AX_ELEMENT* pzAttr);
int sp_RemoveGeneralThroughHoleInBody(AX_ELEMENT* pzBody);
int sp_RemoveGeneralThroughHoleAll();
int sp_RemoveGeneralThroughSlotInBody(AX_ELEMENT* pzBody);

#endif
