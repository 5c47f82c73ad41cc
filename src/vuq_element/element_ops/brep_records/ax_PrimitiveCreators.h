// The creators of the primitives (element type 12) and histories (13) of
// the current body, one per primitive type, as the record reader calls them.
//
// Each creator makes the primitive (ax_addprm: index, colour, type, the
// placement matrix with its translation in the model unit), fills the
// parameter record of its type and attaches it. Lengths are multiplied by
// the model unit "when the unit differs" (from 1 by more than model
// tolerance 1) or "always" as each says; vectors and angles never. A
// primitive built from another element gets a relation attribute (type
// 1000001, id one above the body's largest) attached to that element and
// then to the primitive.
//
// All return 0 or the code of the failing step, logged under their name.
// The direct creators hand out the primitive made so far on every way out
// (null when none was made: its index is taken, and then the first step
// that needs it fails); the creators over element ids and the second stages
// leave the output alone on a failure. Nothing made before a failure is
// undone, but a parameter record that was not attached is freed.
#ifndef AX_PRIMITIVE_CREATORS_H
#define AX_PRIMITIVE_CREATORS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// ---- Solids given by dimensions ----
// Plane (2): the point when the unit differs. 1 tolerance, unit or
// ax_addprm; 2 record; 6 attaching.
int ax_addpln(int iIndex, int iColor, const double adPoint[3], const double adVector1[3], const double adVector2[3],
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// Cuboid (3): lengths and thickness when the unit differs. 1; 2 record; 3
// to 9 the fields in order (three vectors, three lengths, thickness); 10.
int ax_addcub(int iIndex, int iColor, const double adVector1[3], const double adVector2[3],
              const double adVector3[3], double dLength1, double dLength2, double dLength3, double dThick,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// Sphere (4): 1; 2; 3 outer; 4 inner; 5 attaching.
int ax_addsph(int iIndex, int iColor, double dOuterRadius, double dInnerRadius, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive);
// Cylinder (5): 1; 2; 3 height; 4 outer; 5 inner; 6 attaching.
int ax_addcyl(int iIndex, int iColor, double dHeight, double dOuterRadius, double dInnerRadius,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// Cone (6): 1; 2; 3 a field; 4 attaching.
int ax_addcon(int iIndex, int iColor, double dHeight, double dBottomRadius, double dTopRadius,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// Torus (7): 1; 2; 3 spine; 4 section; 5 attaching.
int ax_addtrs(int iIndex, int iColor, double dSpineRadius, double dSectionRadius, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive);

// ---- Solids built on topology of the body ----
// Prism (8) of a profile face: the planes copied in the unit
// (ax_UnitPrmPlane). 1 tolerance; 2 unit; 3 ax_addprm; 4 record; 5, 6 the
// plane copies; 7 vector; 8, 9 planes; 10 relation attribute; 11 attached
// to the profile; 12 to the primitive; 13 attaching the record.
int ax_addprs(int iIndex, int iColor, AX_ELEMENT* pzProfile, const double adVector[3],
              const _AX_PRM_PLANE* pzStartPlane, const _AX_PRM_PLANE* pzEndPlane, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive);
// Pyramid (9): the apex always times the unit. 8 unit; 1 ax_addprm; 2
// record; 3 apex; 4 relation attribute; 5 base; 6 primitive; 7 attaching.
int ax_addpmd(int iIndex, int iColor, AX_ELEMENT* pzBase, const double adApex[3], const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive);
// Pipe (10) along a path loop: the radius always times the unit. Codes as
// the pyramid's.
int ax_addpip(int iIndex, int iColor, AX_ELEMENT* pzPath, double dRadius, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive);
// Vase (11) of a profile loop: the plane copied in the unit, the axis point
// when the unit differs, angles in radians. 1 tolerance; 2 unit; 5 plane
// copy or ax_addprm; 6 record; 7 to 11 the fields (plane, axis point, axis
// vector, start, end angle); 12 relation attribute; 13 profile; 14
// primitive; 15 attaching.
int ax_addvas(int iIndex, int iColor, AX_ELEMENT* pzProfile, const _AX_PRM_PLANE* pzLoopPlane,
              const double adAxisPoint[3], const double adAxisVector[3], double dStartAngle, double dEndAngle,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);

// ---- Primitives that refer to elements ----
// Volume primitive (12). ax_addacv looks the volume up by id: a missing one
// is logged (code 0) and the primitive made without it; 11 when
// ax_addacv2 fails (its records are pushed under "ax_addacv2").
int ax_addacv(int iIndex, int iColor, int iVolumeId, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// 1 null output ("NULL pointer") or ax_addprm; 2 record; 4 Dummy; 5
// relation attribute; 6 volume; 7 primitive; 8 attaching.
int ax_addacv2(int iIndex, int iColor, AX_ELEMENT* pzVolume, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);

// The creators over element ids: iKind 4 trimmed surfaces, 6 faces; the
// elements are looked up by id and handed to the second stage, which builds
// the reference shell (ax_AddReferenceShell), the record, the primitive and
// the relation attribute to the shell. 1 "No relation" (a count of 0 or
// below, before anything is looked up); 2 allocation; 3 "Invalid element
// type" or "No Element"; 4 the second stage failed.
// Face primitives (13, 14): FaceType 2.
int ax_addasf(int iIndex, int iColor, int iType, int iKind, int nId, const int32_t* aiId, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive);
// 1 calculation tolerances; 2 ax_addprm; 3 record; 11 reference shell; 21
// FaceType; 22 relation attribute; 23 shell; 24 primitive; 31 attaching.
int ax_addasf2(int iIndex, int iColor, int iType, int iKind, int nElement, AX_ELEMENT* const* apzElement,
               const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// Offset (15): both offsets always times the unit, and negated when the
// rotation checks transposed a surface (see the definition).
int ax_addofs(int iIndex, int iColor, int iKind, int nId, const int32_t* aiId, double dOffset1, double dOffset2,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// 1 unit; 2 reference shell; 11, 12 the rotation checks; 21 record; 22, 23
// offsets; 31 ax_addprm (made after the record); 41 relation attribute; 42
// shell; 43 primitive; 44 attaching.
int ax_addofs2(int iIndex, int iColor, int iKind, int nElement, AX_ELEMENT* const* apzElement, double dOffset1,
               double dOffset2, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// Projection (16): the plane copied in the unit.
int ax_addprj(int iIndex, int iColor, int iKind, int nId, const int32_t* aiId, const double adVector[3],
              const _AX_PRM_PLANE* pzPlane, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// 1 plane copy; 2 ax_addprm; 3 record; 4 reference shell; 5 PlaneP; 6
// Vector; 7 relation attribute; 8 shell; 9 primitive; 10 attaching.
int ax_addprj2(int iIndex, int iColor, int iKind, int nElement, AX_ELEMENT* const* apzElement,
               const double adVector[3], const _AX_PRM_PLANE* pzPlane, const double* adMatrix,
               _AX_PRIMITIVE** ppzPrimitive);
// Closing (17): Type 2.
int ax_addcls(int iIndex, int iColor, int iKind, int nId, const int32_t* aiId, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive);
// 2 ax_addprm; 3 record; 4 Type; 5 reference shell; 14 relation attribute;
// 6 shell; 7 primitive; 8 attaching.
int ax_addcls2(int iIndex, int iColor, int iKind, int nElement, AX_ELEMENT* const* apzElement,
               const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);

// Macro (18) repeating another primitive. ax_addmcr looks it up by id (in
// the current body, in the model under switch 116): 1 none of that id; 2
// ax_addmcr2 failed (its records pushed under "ax_addmcr2").
int ax_addmcr(int iIndex, int iColor, int iPrimitiveId, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive);
// 1 ax_addprm; 2 record; 4 DittoP; 5 attaching.
int ax_addmcr2(int iIndex, int iColor, _AX_PRIMITIVE* pzRepeated, const double* adMatrix,
               _AX_PRIMITIVE** ppzPrimitive);

// Ditto (19), placement all zeros: a ditto relation attribute (type
// 1000002) attached to the primitive and then to each element (its
// histories, the ditto's associated elements). 1 ax_addprm; 2 record; 3
// the attribute; 4 attached to the primitive; 5 to an element, or
// attaching the record.
int ax_adddit(int iIndex, int iColor, int nElement, AX_ELEMENT* const* apzElement, _AX_PRIMITIVE** ppzPrimitive);
// Dummy (99), placement all zeros. 1 ax_addprm; 2 record; 3 Dummy; 4
// attaching.
int ax_adddmy(int iIndex, int iColor, _AX_PRIMITIVE** ppzPrimitive);

// ---- Histories and face uses ----
// A history of the type with two operands (primitives, histories or null)
// appended to the current body's history list (16). When the index is
// positive and a history of it exists (as primitives are searched), 0 and
// the output unchanged. 1 "No Current BODY!" or null output; 2 allocation;
// 3 element type; 4 index (5 for a stored 0); 6 type; 7, 8 operands; 9
// dummy 1; 10, 11 dummy 2; 12 appending (the history is freed).
int ax_addhst(int iIndex, int iType, AX_ELEMENT* pzOperand0, AX_ELEMENT* pzOperand1, _AX_HISTORY** ppzHistory);

// The face of the id hands out (may be null) and a face use of it with the
// direction is added to the shell of the id, both of the current body. 2
// shell or face not found; 3 the face use.
int ax_AddTFaceByIds(int iShellId, int iFaceId, int iDirection, AX_ELEMENT** ppzFace);

#endif
