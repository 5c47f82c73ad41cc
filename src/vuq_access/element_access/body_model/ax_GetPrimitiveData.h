// Getters of primitive records (_AX_PRIMITIVE) and of their parameter
// records, one kind per primitive kind. The family rule: 1 for a null
// primitive or record, 2 for a null output ("NULL pointer"); values are
// copied out (vectors and points as three doubles), plane and primitive
// pointers handed out as stored. The format-3 element is read by
// ax_GetPrimitiveQox3Element (ax_PrimitiveData.h).
#ifndef AX_GET_PRIMITIVE_DATA_H
#define AX_GET_PRIMITIVE_DATA_H

#include "hdr/ax_ElementRecord.h"

// ---- The primitive record ----
int ax_GetPrimitiveOwnType(const _AX_PRIMITIVE* pzPrimitive, char* pcType);
int ax_GetPrimitiveIndex(const _AX_PRIMITIVE* pzPrimitive, int* piIndex);
int ax_GetPrimitiveColor(const _AX_PRIMITIVE* pzPrimitive, int* piColor);
int ax_GetPrimitiveType(const _AX_PRIMITIVE* pzPrimitive, int* piType);
int ax_GetPrimitiveMatrix(const _AX_PRIMITIVE* pzPrimitive, double adMatrix[16]);
// 3 "Index is out of range" for an index other than 0 and 1.
int ax_GetPrimitiveDummy(const _AX_PRIMITIVE* pzPrimitive, int iIndex, int* piValue);
int ax_GetPrimitiveGen(const _AX_PRIMITIVE* pzPrimitive, void** ppRecord);
// The primitive that owns a parameter record.
int ax_GetParentPrimitive(const void* pRecord, void** ppPrimitive);

// The parameter record as the kind asked for. The primitive's type must be
// one that uses that kind of record, or not yet set (0); the draft, fillet
// and sweep records, which no type uses, are handed out whatever the type.
// 3 "ax_GetPrimitiveGen", 4 "Invalid primitive type" (a record of another
// kind is never handed out as this one).
int ax_GetPrimitiveClose(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CLOSE** ppzRecord);
int ax_GetPrimitiveCone(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CONE** ppzRecord);
int ax_GetPrimitiveCuboid(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CUBOID** ppzRecord);
int ax_GetPrimitiveCylinder(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CYLINDER** ppzRecord);
int ax_GetPrimitiveDitto(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_DITTO** ppzRecord);
int ax_GetPrimitiveDraft(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_DRAFT** ppzRecord);
int ax_GetPrimitiveFace(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_FACE** ppzRecord);
int ax_GetPrimitiveFillet(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_FILLET** ppzRecord);
int ax_GetPrimitiveMacro(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_MACRO** ppzRecord);
int ax_GetPrimitiveOffset(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_OFFSET** ppzRecord);
int ax_GetPrimitivePipe(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PIPE** ppzRecord);
int ax_GetPrimitivePlane(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PLANE** ppzRecord);
int ax_GetPrimitivePrism(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PRISM** ppzRecord);
int ax_GetPrimitiveProject(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PROJECT** ppzRecord);
int ax_GetPrimitivePyramid(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PYRAMID** ppzRecord);
int ax_GetPrimitiveSphere(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_SPHERE** ppzRecord);
int ax_GetPrimitiveSweep(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_SWEEP** ppzRecord);
int ax_GetPrimitiveTorus(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_TORUS** ppzRecord);
int ax_GetPrimitiveUnknown(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_UNKNOWN** ppzRecord);
int ax_GetPrimitiveVase(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_VASE** ppzRecord);
int ax_GetPrimitiveVolume(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_VOLUME** ppzRecord);

// ---- Associated elements ----
// A primitive attached through its one attribute use (33) to an attribute;
// the other elements attached to that attribute are its associates.
// The element of the use after the primitive's own in the attribute's
// uses. 1 "ax_GetAllElement", -2 "No Relation" (not exactly one use), 3
// "ax_GetAtuNextInAttribute", -1 "No Related Element" (the next use is the
// primitive's own; null element), 4 "ax_GetAtuElement".
int ax_GetPrmAssociatedElement(_AX_PRIMITIVE* pzPrimitive, AX_ELEMENT** ppzElement);
// All associates in use order from the primitive's own use; the array
// (ax_calloc) is the caller's as soon as it is handed out, also after a
// failure of the walk. 1 "ax_GetAllElement", 2 "Strange Data" (not exactly
// one use), 3 "ax_GetAtuAttribute", 4 "ax_GetAllElement", -1 "No Relation"
// (no other use: count 0, null array), 9 "ax_calloc", 5
// "ax_GetAtuNextInAttribute", 6 "ax_GetAtuElement".
int ax_GetPrmAllAssociatedElements(_AX_PRIMITIVE* pzPrimitive, int* pnElement, AX_ELEMENT*** pppElement);

// ---- Parameter records ----
// plane
int ax_GetPrmPlanePoint(const _AX_PRM_PLANE* pzRecord, double adValue[3]);
int ax_GetPrmPlaneVector1(const _AX_PRM_PLANE* pzRecord, double adValue[3]);
int ax_GetPrmPlaneVector2(const _AX_PRM_PLANE* pzRecord, double adValue[3]);
// cuboid
int ax_GetPrmCuboidVector1(const _AX_PRM_CUBOID* pzRecord, double adValue[3]);
int ax_GetPrmCuboidVector2(const _AX_PRM_CUBOID* pzRecord, double adValue[3]);
int ax_GetPrmCuboidVector3(const _AX_PRM_CUBOID* pzRecord, double adValue[3]);
int ax_GetPrmCuboidLength1(const _AX_PRM_CUBOID* pzRecord, double* pdValue);
int ax_GetPrmCuboidLength2(const _AX_PRM_CUBOID* pzRecord, double* pdValue);
int ax_GetPrmCuboidLength3(const _AX_PRM_CUBOID* pzRecord, double* pdValue);
int ax_GetPrmCuboidThick(const _AX_PRM_CUBOID* pzRecord, double* pdValue);
// sphere
int ax_GetPrmSphereOuterRadius(const _AX_PRM_SPHERE* pzRecord, double* pdValue);
int ax_GetPrmSphereInnerRadius(const _AX_PRM_SPHERE* pzRecord, double* pdValue);
// cylinder
int ax_GetPrmCylinderHeight(const _AX_PRM_CYLINDER* pzRecord, double* pdValue);
int ax_GetPrmCylinderOuterRadius(const _AX_PRM_CYLINDER* pzRecord, double* pdValue);
int ax_GetPrmCylinderInnerRadius(const _AX_PRM_CYLINDER* pzRecord, double* pdValue);
// cone
int ax_GetPrmConeHeight(const _AX_PRM_CONE* pzRecord, double* pdValue);
int ax_GetPrmConeBottomRadius(const _AX_PRM_CONE* pzRecord, double* pdValue);
int ax_GetPrmConeTopRadius(const _AX_PRM_CONE* pzRecord, double* pdValue);
// torus
int ax_GetPrmTorusSpineRadius(const _AX_PRM_TORUS* pzRecord, double* pdValue);
int ax_GetPrmTorusSectionRadius(const _AX_PRM_TORUS* pzRecord, double* pdValue);
// prism
int ax_GetPrmPrismVector(const _AX_PRM_PRISM* pzRecord, double adValue[3]);
int ax_GetPrmPrismStartPlaneP(const _AX_PRM_PRISM* pzRecord, _AX_PRM_PLANE** ppzPlane);
int ax_GetPrmPrismEndPlaneP(const _AX_PRM_PRISM* pzRecord, _AX_PRM_PLANE** ppzPlane);
// pyramid
int ax_GetPrmPyramidApex(const _AX_PRM_PYRAMID* pzRecord, double adValue[3]);
// pipe
int ax_GetPrmPipeRadius(const _AX_PRM_PIPE* pzRecord, double* pdValue);
// vase
int ax_GetPrmVaseLoopPlaneP(const _AX_PRM_VASE* pzRecord, _AX_PRM_PLANE** ppzPlane);
int ax_GetPrmVaseAxisPoint(const _AX_PRM_VASE* pzRecord, double adValue[3]);
int ax_GetPrmVaseAxisVector(const _AX_PRM_VASE* pzRecord, double adValue[3]);
int ax_GetPrmVaseStartAngle(const _AX_PRM_VASE* pzRecord, double* pdValue);
int ax_GetPrmVaseEndAngle(const _AX_PRM_VASE* pzRecord, double* pdValue);
// offset
int ax_GetPrmOffsetOffset1(const _AX_PRM_OFFSET* pzRecord, double* pdValue);
int ax_GetPrmOffsetOffset2(const _AX_PRM_OFFSET* pzRecord, double* pdValue);
// project
int ax_GetPrmProjectVector(const _AX_PRM_PROJECT* pzRecord, double adValue[3]);
int ax_GetPrmProjectPlaneP(const _AX_PRM_PROJECT* pzRecord, _AX_PRM_PLANE** ppzPlane);
// close
int ax_GetPrmCloseType(const _AX_PRM_CLOSE* pzRecord, int* piValue);
// face
int ax_GetPrmFaceType(const _AX_PRM_FACE* pzRecord, int* piValue);
// macro
int ax_GetPrmMacroDittoP(const _AX_PRM_MACRO* pzRecord, _AX_PRIMITIVE** ppzPrimitive);
// draft
int ax_GetPrmDraftDummy(const _AX_PRM_DRAFT* pzRecord, int* piValue);
// fillet
int ax_GetPrmFilletDummy(const _AX_PRM_FILLET* pzRecord, int* piValue);
// sweep
int ax_GetPrmSweepDummy(const _AX_PRM_SWEEP* pzRecord, int* piValue);
// unknown
int ax_GetPrmUnknownDummy(const _AX_PRM_UNKNOWN* pzRecord, int* piValue);
// volume
int ax_GetPrmVolumeDummy(const _AX_PRM_VOLUME* pzRecord, int* piValue);

#endif
