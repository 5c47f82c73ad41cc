// Surface elements holding a copy of a NURBS surface, trimmed surfaces of
// the current body over them, the legacy flag encoding of surfaces, and
// surfaces read from a serialized comp rep.
//
// A new surface element is locked until a trimmed surface takes it. Its
// layer, display, pick, line type and colour are stored as properties
// ("$Layer" only for a layer of 0 or more; no "$Color" for the default
// colour without transparency). The knots of the stored copy are clamped
// at both ends (nfMltTermKnt). NURBS records built or scaled here are
// freed here; a surface passed in stays the caller's.
#ifndef AX_CRETSR_H
#define AX_CRETSR_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// ---- Surface elements ----

// A new surface element of the current model with a copy of the surface.
// ppzSurface may be null (the element is then released again). 0; 1 null
// surface; 2 the calculation tolerances; 11 the copy or the allocation; 12
// a display value refused (negative display, pick or line type); 99.
int ax_CreateSurface2(int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                      const NF_SURFACE* pzSurface, AX_ELEMENT** ppzSurface);
// With a legacy colour id. 11 the colour id not converted; 12
// ax_CreateSurface2 failed.
int ax_CreateSurface(int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, const NF_SURFACE* pzSurface,
                     AX_ELEMENT** ppzSurface);
// The same without looking at the analytic form. 10 the colour id; 11
// the creation.
int ax_CreateSurfaceWithoutCheckingAnalyticExpression(int iLayer, int iDisplay, int iPick, int iColorId,
                                                      int iLineType, const NF_SURFACE* pzSurface,
                                                      AX_ELEMENT** ppzSurface);
// ax_CreateSurface of the surface scaled about the origin by the model
// unit (unscaled when the unit is 1 within the underflow tolerance). 2 the
// tolerances; 3 the scaling; the code of ax_CreateSurface.
int ax_cresrf(int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, const NF_SURFACE* pzSurface,
              AX_ELEMENT** ppzSurface);

// ---- Trimmed surfaces ----

// A trimmed surface of the current body over the surface element, which
// it takes over (its lock goes). ppzTSur may be null. 0; 1 no current body;
// 2 the allocation; the list's or table's code; 99 ("pzMoxSurface" for a
// handle of no free surface element).
int ax_cretsr(int iId, AX_ELEMENT* pzSurface, AX_ELEMENT** ppzTSur);

// The whole creation of surface and trimmed surface. Without a surface the
// surface is built from the points (point type 3: x, y, z; 4: x, y, z, w;
// countU x countV points in the order of nfStNURB) and the knots. The
// flags go onto the surface: type (0 general, 1 plane, 2 cylinder, 3 cone,
// 4 sphere, 5 torus, 6 revolution, 7 tabulated cylinder, 8 infinite
// plane), close flags, pole flags, rational flags, rotation parameter.
// bUnitScaling: the surface is scaled by the model unit (ax_cresrf).
// iAnalyticMode 0: no analytic form is looked for; otherwise it is attached,
// and when that fails the type becomes 0 (mode 2) or stays the given type.
// The trimmed surface gets the layer. Under switch 204 LESS_MEMORY_MODE the
// surface geometry would move to the body's surface data file; that file
// is not written yet and the geometry stays in memory. 0; 1 no current
// body; 2 the flags refused; 3 the surface creation; 4 the trimmed surface;
// 5 its layer; 6 the points (21 their buffer, 22 an unknown point type, 23
// the NURBS construction); 99.
int ax_CreateSrfOpt(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iType,
                    int iCloseU, int iCloseV, int iPoleU, int iPoleV, int iRationalU, int iRationalV, int iRotation,
                    int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
                    const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface, int bUnitScaling,
                    int iAnalyticMode, AX_ELEMENT** ppzTSur);
// With unit scaling and analytic mode 2.
int ax_CreateSrf(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iType,
                 int iCloseU, int iCloseV, int iPoleU, int iPoleV, int iRationalU, int iRationalV, int iRotation,
                 int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
                 const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzTSur);
// With a material colour, no unit scaling; the analytic form is always
// attached (the type becomes 0 when that fails). Codes of ax_CreateSrfOpt.
int ax_CreateSrf3(int iTSurId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                  int iType, int iCloseU, int iCloseV, int iPoleU, int iPoleV, int iRationalU, int iRationalV,
                  int iRotation, int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV,
                  const double* adKnotU, const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface,
                  AX_ELEMENT** ppzTSur);
// ax_CreateSrf3 with a legacy colour id. 11 the colour id not converted;
// 12 ax_CreateSrf3 failed.
int ax_CreateSrf2(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iType,
                  int iCloseU, int iCloseV, int iPoleU, int iPoleV, int iRationalU, int iRationalV, int iRotation,
                  int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
                  const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzTSur);

// ---- The legacy flags ----

// Legacy surface type 2, 3, 4, 5, 6, 7, 8, 10 to the analytic-form type 1,
// 4, 2, 3, 5, 6, 7, 8, anything else to 0; close flags -1..2, degeneracy
// flags -1..3 and rational flags 0, 1 unchanged; rotation direction 0 or
// -1 to -1, 1 to 0, 2 to 1. The checks run in argument order and stop at
// the first bad flag, the outputs before it written. 0; 1 close u, 2 close
// v ("Invalid close flag"); 3 degeneracy 1, 4 degeneracy 2 ("Invalid degen
// flag"); 5 a rational flag ("Invalid rational flag") or the rotation
// direction ("Invalid rotation direction").
int ap_CnvFlags(int iType, int iCloseU, int iCloseV, int iDegen1, int iDegen2, int iRationalU, int iRationalV,
                int iRotationDirection, int* piType, int* piCloseU, int* piCloseV, int* piDegen1, int* piDegen2,
                int* piRationalU, int* piRationalV, int* piRotation);
// ap_CnvFlags, then ax_CreateSrf with the converted degeneracy flag 1 as
// the pole flag in v and flag 2 as the pole flag in u. The code of
// ap_CnvFlags (recorded under ax_CnvFlagsForAddSrf) or of ax_CreateSrf.
int ax_addsrf2(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLegacyType,
               int iCloseU, int iCloseV, int iDegen1, int iDegen2, int iRationalU, int iRationalV,
               int iRotationDirection, int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV,
               const double* adKnotU, const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface,
               AX_ELEMENT** ppzTSur);
int ax_addsrf(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLegacyType,
              int iCloseU, int iCloseV, int iDegen1, int iDegen2, int iRationalU, int iRationalV,
              int iRotationDirection, int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV,
              const double* adKnotU, const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface,
              AX_ELEMENT** ppzTSur);

// ---- Surfaces read from a comp rep ----

// Brings the surface into the kernel's form (scaled by the model unit,
// knots clamped) and gives the element a copy when that differs from what
// it holds. 0; 1 null input; 2 the tolerances; 3 the scaling; 4 the knots;
// 12 the geometry not stored; 99.
int ax_AdaptSurfaceToVuqAfterDeserialize(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNurbs);

#endif
