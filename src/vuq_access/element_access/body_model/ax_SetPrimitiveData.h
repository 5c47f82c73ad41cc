// Setters of primitive records and of their parameter records (see
// ax_GetPrimitiveData.h). The family rule: 1 for a null primitive or record,
// 2 for a null vector, point or pointer argument ("NULL pointer"), 3 for a
// value out of range ("Index is out of range"); other values are stored as
// they are. The own type and the format-3 element are set in
// ax_PrimitiveData.h.
#ifndef AX_SET_PRIMITIVE_DATA_H
#define AX_SET_PRIMITIVE_DATA_H

#include "hdr/ax_ElementRecord.h"

// ---- The primitive record ----
int ax_SetPrimitiveIndex(_AX_PRIMITIVE* pzPrimitive, int iIndex);
int ax_SetPrimitiveColor(_AX_PRIMITIVE* pzPrimitive, int iColor);
int ax_SetPrimitiveType(_AX_PRIMITIVE* pzPrimitive, int iType);
int ax_SetPrimitiveMatrix(_AX_PRIMITIVE* pzPrimitive, const double adMatrix[16]);
int ax_SetPrimitiveDummy(_AX_PRIMITIVE* pzPrimitive, int iIndex, int iValue);
// Stores the parameter record (null allowed) and makes the primitive its
// owner.
int ax_SetPrimitiveGen(_AX_PRIMITIVE* pzPrimitive, void* pRecord);

// ---- Parameter records ----
// plane
int ax_SetPrmPlanePoint(_AX_PRM_PLANE* pzRecord, const double adValue[3]);
int ax_SetPrmPlaneVector1(_AX_PRM_PLANE* pzRecord, const double adValue[3]);
int ax_SetPrmPlaneVector2(_AX_PRM_PLANE* pzRecord, const double adValue[3]);
// cuboid
int ax_SetPrmCuboidVector1(_AX_PRM_CUBOID* pzRecord, const double adValue[3]);
int ax_SetPrmCuboidVector2(_AX_PRM_CUBOID* pzRecord, const double adValue[3]);
int ax_SetPrmCuboidVector3(_AX_PRM_CUBOID* pzRecord, const double adValue[3]);
int ax_SetPrmCuboidLength1(_AX_PRM_CUBOID* pzRecord, double dValue);
int ax_SetPrmCuboidLength2(_AX_PRM_CUBOID* pzRecord, double dValue);
int ax_SetPrmCuboidLength3(_AX_PRM_CUBOID* pzRecord, double dValue);
int ax_SetPrmCuboidThick(_AX_PRM_CUBOID* pzRecord, double dValue);
// sphere
int ax_SetPrmSphereOuterRadius(_AX_PRM_SPHERE* pzRecord, double dValue);
int ax_SetPrmSphereInnerRadius(_AX_PRM_SPHERE* pzRecord, double dValue);
// cylinder
int ax_SetPrmCylinderHeight(_AX_PRM_CYLINDER* pzRecord, double dValue);
int ax_SetPrmCylinderOuterRadius(_AX_PRM_CYLINDER* pzRecord, double dValue);
int ax_SetPrmCylinderInnerRadius(_AX_PRM_CYLINDER* pzRecord, double dValue);
// cone
int ax_SetPrmConeHeight(_AX_PRM_CONE* pzRecord, double dValue);
int ax_SetPrmConeBottomRadius(_AX_PRM_CONE* pzRecord, double dValue);
int ax_SetPrmConeTopRadius(_AX_PRM_CONE* pzRecord, double dValue);
// torus
int ax_SetPrmTorusSpineRadius(_AX_PRM_TORUS* pzRecord, double dValue);
int ax_SetPrmTorusSectionRadius(_AX_PRM_TORUS* pzRecord, double dValue);
// prism
int ax_SetPrmPrismVector(_AX_PRM_PRISM* pzRecord, const double adValue[3]);
int ax_SetPrmPrismStartPlaneP(_AX_PRM_PRISM* pzRecord, _AX_PRM_PLANE* pzPlane);
int ax_SetPrmPrismEndPlaneP(_AX_PRM_PRISM* pzRecord, _AX_PRM_PLANE* pzPlane);
// pyramid
int ax_SetPrmPyramidApex(_AX_PRM_PYRAMID* pzRecord, const double adValue[3]);
// pipe
int ax_SetPrmPipeRadius(_AX_PRM_PIPE* pzRecord, double dValue);
// vase
int ax_SetPrmVaseLoopPlaneP(_AX_PRM_VASE* pzRecord, _AX_PRM_PLANE* pzPlane);
int ax_SetPrmVaseAxisPoint(_AX_PRM_VASE* pzRecord, const double adValue[3]);
int ax_SetPrmVaseAxisVector(_AX_PRM_VASE* pzRecord, const double adValue[3]);
int ax_SetPrmVaseStartAngle(_AX_PRM_VASE* pzRecord, double dValue);
int ax_SetPrmVaseEndAngle(_AX_PRM_VASE* pzRecord, double dValue);
// offset
int ax_SetPrmOffsetOffset1(_AX_PRM_OFFSET* pzRecord, double dValue);
int ax_SetPrmOffsetOffset2(_AX_PRM_OFFSET* pzRecord, double dValue);
// project
int ax_SetPrmProjectVector(_AX_PRM_PROJECT* pzRecord, const double adValue[3]);
int ax_SetPrmProjectPlaneP(_AX_PRM_PROJECT* pzRecord, _AX_PRM_PLANE* pzPlane);
// close
int ax_SetPrmCloseType(_AX_PRM_CLOSE* pzRecord, int iValue);
// face
int ax_SetPrmFaceType(_AX_PRM_FACE* pzRecord, int iValue);
// macro
int ax_SetPrmMacroDittoP(_AX_PRM_MACRO* pzRecord, _AX_PRIMITIVE* pzPrimitive);
// draft
int ax_SetPrmDraftDummy(_AX_PRM_DRAFT* pzRecord, int iValue);
// fillet
int ax_SetPrmFilletDummy(_AX_PRM_FILLET* pzRecord, int iValue);
// sweep
int ax_SetPrmSweepDummy(_AX_PRM_SWEEP* pzRecord, int iValue);
// unknown
int ax_SetPrmUnknownDummy(_AX_PRM_UNKNOWN* pzRecord, int iValue);
// volume
int ax_SetPrmVolumeDummy(_AX_PRM_VOLUME* pzRecord, int iValue);

#endif
