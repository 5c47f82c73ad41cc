// Mass properties of bodies and of the model, kept as properties of the
// format-3 element that carries the element's properties under the group
// "$MassProperty" ("$Volume", "$VolumeConverted", "$SurfaceArea",
// "$SurfaceAreaConverted" as floats, "$GravityPoint",
// "$GravityPointConverted" as 3d points). Nothing is computed here: values
// are stored and handed back as given. An absent scalar reads -1, an absent
// point a value-exists flag of 0. Every function returns 0 or 99 after
// logging; the scalar setters refuse a negative value with -1 ("invalid
// mass property value").
#ifndef AX_SET_MODEL_MASS_PROPERTY_H
#define AX_SET_MODEL_MASS_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_LOG_MASS_PROPERTY_TYPE_VOLUME = 0,
    AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA = 1,
    AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT = 2
};

// The volume (type 0) or surface area (type 1) of a volume, body, model or
// assembly; a volume's own stored values for a volume element. Other types
// "Invalid Mass Property Type", other elements "Not Supported Element Type".
int ax_GetElementScalarMassProperty(AX_ELEMENT* pzElement, int eLogMassPropertyType, int bConverted,
                                    double* pdValue);
// The centre of gravity (type 2 only) of the same elements.
int ax_GetElementCoordinateMassProperty(AX_ELEMENT* pzElement, int eLogMassPropertyType, int bConverted,
                                        int* pbValueExist, double adValue[3]);

int ax_GetBodyVolume(AX_ELEMENT* pzBody, double* pdValue);
int ax_GetBodyConvertedVolume(AX_ELEMENT* pzBody, double* pdValue);
int ax_GetBodySurfaceArea(AX_ELEMENT* pzBody, double* pdValue);
int ax_GetBodyConvertedSurfaceArea(AX_ELEMENT* pzBody, double* pdValue);
int ax_GetBodyGravityPoint(AX_ELEMENT* pzBody, int* pbValueExist, double adValue[3]);
int ax_GetBodyConvertedGravityPoint(AX_ELEMENT* pzBody, int* pbValueExist, double adValue[3]);
int ax_SetBodyVolume(AX_ELEMENT* pzBody, double dValue);
int ax_SetBodyConvertedVolume(AX_ELEMENT* pzBody, double dValue);
int ax_SetBodySurfaceArea(AX_ELEMENT* pzBody, double dValue);
int ax_SetBodyConvertedSurfaceArea(AX_ELEMENT* pzBody, double dValue);
int ax_SetBodyGravityPoint(AX_ELEMENT* pzBody, const double adValue[3]);
int ax_SetBodyConvertedGravityPoint(AX_ELEMENT* pzBody, const double adValue[3]);

int ax_GetModelVolume(AX_ELEMENT* pzModel, double* pdValue);
int ax_GetModelConvertedVolume(AX_ELEMENT* pzModel, double* pdValue);
int ax_GetModelSurfaceArea(AX_ELEMENT* pzModel, double* pdValue);
int ax_GetModelConvertedSurfaceArea(AX_ELEMENT* pzModel, double* pdValue);
int ax_GetModelGravityPoint(AX_ELEMENT* pzModel, int* pbValueExist, double adValue[3]);
int ax_GetModelConvertedGravityPoint(AX_ELEMENT* pzModel, int* pbValueExist, double adValue[3]);
int ax_SetModelVolume(AX_ELEMENT* pzModel, double dValue);
int ax_SetModelConvertedVolume(AX_ELEMENT* pzModel, double dValue);
int ax_SetModelSurfaceArea(AX_ELEMENT* pzModel, double dValue);
int ax_SetModelConvertedSurfaceArea(AX_ELEMENT* pzModel, double dValue);
int ax_SetModelGravityPoint(AX_ELEMENT* pzModel, const double adValue[3]);
int ax_SetModelConvertedGravityPoint(AX_ELEMENT* pzModel, const double adValue[3]);

#endif
