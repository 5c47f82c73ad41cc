// The round-hole and general-hole checks of one body, recording hole
// attributes (type 504), and the element functions through which the
// model-wide checks run them over the bodies of a model.
#ifndef SP_CHECK_HOLE_IN_BODY_H
#define SP_CHECK_HOLE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Records every circular hole of the body as a round-hole attribute: dTol
// the distance tolerance of the recognition, dDiameter the largest hole
// diameter. Holes of types not to be detected are dropped, touching holes
// combined (on a common axis only when iOption is 0), small holes deleted
// and holes on elements excluded from simplification removed. With
// bCheckSurface the trimmed surfaces are first made analytic where they
// can be. A body excluded from simplification is left alone. 0; 99 when a
// step failed (what the earlier steps did stays).
int sp_CheckHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, int iOption, int bCheckSurface);
// The same with the surfaces checked first.
int sp_CheckHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, int iOption);
// Round holes up to dCircleDiameter, then general holes (pockets, through
// holes, through slots) up to dGeneralDiameter; a diameter of 0 or less
// switches its kind off. bBuild builds the S-brep first (dAngleTol, and
// fillets first with bCheckFillet); round walls take part in the general
// check when iCircularHole is 1. A failed round pass is logged and the
// general pass still runs. A body excluded from simplification is left
// alone. 0; 99 when a general step failed (what earlier steps did stays).
int sp_CheckGeneralHoleInBody(AX_ELEMENT* pzBody, double dTol, double dCircleDiameter, double dGeneralDiameter,
                              double dAngleTol, int bBuild, int bCheckFillet, int iCircularHole);
// One diameter for both kinds.
int sp_CheckGeneralHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, double dAngleTol, int bBuild,
                              int bCheckFillet, int iCircularHole);
// The same with round walls taking part.
int sp_CheckGeneralHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, double dAngleTol, int bBuild,
                              int bCheckFillet);

// The model-wide general check's arguments, in argument order.
struct SP_GENERAL_HOLE_CHECK_RECORD {
    double dTol;
    double dDiameter;
    double dFillet2;
    int32_t bBuild;
    int32_t bCheckFillet;
};
// The model-wide round check's arguments.
struct SP_HOLE_CHECK_RECORD {
    double dTol;
    double dDiameter;
};

// Element functions of the body walks; lUserData is the address of the
// record. Each returns its body check's result.
int st_CheckGeneralHoleInBodyCallback(AX_ELEMENT* pzBody, int64_t lUserData);
int st_CheckHoleInBodyCallback(AX_ELEMENT* pzBody, int64_t lUserData);

// The per-face step: whether the face belongs to a round hole afterwards
// (*pbIsHole 1, also when it already did). With bFilterType a hole of a
// type not to be detected is dropped again. 0; 1 null output; 11 related
// hole; 21 circular test; 31 creation; 41 growth; 51 reading; 52 type. A
// failure after the creation deletes the new hole.
int st_CheckOneHole(AX_ELEMENT* pzFace, double dTol, double dDiameter, bool bFilterType, int* pbIsHole);
// The type of a round hole's faces: 2 (blind) with exactly one boundary
// loop, else 1 (through) when the other faces of the shell form one
// connected group, 0 when they form several or none. 0; -1 no faces; -2
// the first face is not in exactly one shell; 99.
int st_CheckCircularHoleType(int nFace, AX_ELEMENT* const* apzFace, int* piType);
// Whether the hole type to detect setting keeps a hole of the type.
bool st_IsHoleType2BeDetected(int iType);

#endif
