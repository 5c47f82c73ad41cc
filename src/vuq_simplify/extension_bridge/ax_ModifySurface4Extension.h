// Making a surface fit for extension before it is extended: a free-form
// surface that an analytic form fits becomes that form, a rational one a
// non-rational approximation; analytic surfaces are left as they are.
#ifndef AX_MODIFY_SURFACE_4_EXTENSION_H
#define AX_MODIFY_SURFACE_4_EXTENSION_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// pzSurface a surface element. bApproxAnalytic allows the analytic form;
// bModify puts the new geometry on the element, else it goes to *ppzOut
// (may be null; the caller frees it with nfFreNbf, null when nothing was
// made). *pbModified 1 when a new surface was made. 0 (also when nothing
// needed changing or the non-rational approximation failed, logged); 11
// ax_GetSurfGeometryPtr; 12 ac_GetNbfType; 13 the analytic approximation;
// 14 ac_GetNbfType of it; 21 its replacement; 22 gm_CheckNbfRational; 23
// ac_SetNbfType; 24 replacement by the non-rational approximation; 99
// exception (also for null tolerances, element or flag).
int ax_ModifySurface4Extension(const double adTol[3], AX_ELEMENT* pzSurface, int bApproxAnalytic, int bModify,
                               int* pbModified, NF_SURFACE** ppzOut);

// Surface kinds that are free-form: not determined, general, revolution,
// tabulated cylinder, helix.
bool ax_IsFreeFormSurfaceKind(int iKind);

#endif
