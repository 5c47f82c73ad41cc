// The round-hole and general-hole checks of one body, recording hole
// attributes (type 504), and the element functions through which the
// model-wide checks run them over the bodies of a model.
// The body checks come with the hole recognition; until then they refuse
// (AX_RC_NOT_AVAILABLE) and change nothing.
#ifndef SP_CHECK_HOLE_IN_BODY_H
#define SP_CHECK_HOLE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// iOption 0 combines neighbouring holes only on a common axis; with
// bCheckSurface the surface types are checked first.
int sp_CheckHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, int iOption, int bCheckSurface);
int sp_CheckGeneralHoleInBody(AX_ELEMENT* pzBody, double dTol, double dCircleDiameter, double dGeneralDiameter,
                              double dFillet2, int bBuild, int bCheckFillet, int iClassifyOption);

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

#endif
