// Mass properties of bodies, assemblies and the model: density, mass,
// volume, surface area, centre of gravity and inertia array, each but
// density also in a converted form (measured on the target model). They are
// kept as properties of the format-3 element that carries the element's
// properties, under "$MassProperty" (the rows of ax_MassPropertyQuantities.def
// give the keys and value types). Nothing is computed here: values are
// stored and handed back as given.
//
// Element interface (ax_): an absent scalar reads -1, an absent point or
// inertia array a value-exists flag of 0. 0 on success, 99 after logging; the
// scalar setters refuse a negative value with -1 ("invalid mass property
// value"). The owner in a name is its use and is not checked.
//
// Format-3 interface (q3_): the same storage reached from a comp rep, an
// occurrence instance, an occurrence tree (each holding its own values) or a
// model session (its values live on the model's own component). Getters
// answer 0 with the value, -1 when absent (output untouched), 99 after
// logging; setters store any value, negatives included.
#ifndef AX_SET_MODEL_MASS_PROPERTY_H
#define AX_SET_MODEL_MASS_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmCompRep;
class KxmModelSession;
class KxmOccInst;
class KxmOccTree;
} // namespace mox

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

// ---- ax_Get/Set<Owner><Part> for Owner Assembly, Body, Model ----
#define AX_MASS_DECLARE_AX_SCALAR(Owner, Part)                                                                        \
    int ax_Get##Owner##Part(AX_ELEMENT* pzElement, double* pdValue);                                                 \
    int ax_Set##Owner##Part(AX_ELEMENT* pzElement, double dValue);
#define AX_MASS_DECLARE_AX_POINT(Owner, Part)                                                                         \
    int ax_Get##Owner##Part(AX_ELEMENT* pzElement, int* pbValueExist, double adValue[3]);                            \
    int ax_Set##Owner##Part(AX_ELEMENT* pzElement, const double adValue[3]);
#define AX_MASS_DECLARE_AX_INERTIA(Owner, Part)                                                                       \
    int ax_Get##Owner##Part(AX_ELEMENT* pzElement, int* pbValueExist, double adValue[6]);                            \
    int ax_Set##Owner##Part(AX_ELEMENT* pzElement, const double adValue[6]);

// ---- q3_Get/Set<Owner><Part>, and q3_Remove<Owner><Part> but for the model
// and the inertia arrays ----
#define AX_MASS_DECLARE_Q3_SCALAR(Owner, Type, Part)                                                                  \
    int q3_Get##Owner##Part(Type* pzOwner, double* pdValue);                                                         \
    int q3_Set##Owner##Part(Type* pzOwner, double dValue);
#define AX_MASS_DECLARE_Q3_POINT(Owner, Type, Part)                                                                   \
    int q3_Get##Owner##Part(Type* pzOwner, double adValue[3]);                                                       \
    int q3_Set##Owner##Part(Type* pzOwner, const double adValue[3]);
#define AX_MASS_DECLARE_Q3_INERTIA(Owner, Type, Part)                                                                 \
    int q3_Get##Owner##Part(Type* pzOwner, double adValue[6]);                                                       \
    int q3_Set##Owner##Part(Type* pzOwner, const double adValue[6]);
#define AX_MASS_DECLARE_Q3_REMOVE_SCALAR(Owner, Type, Part) int q3_Remove##Owner##Part(Type* pzOwner);
#define AX_MASS_DECLARE_Q3_REMOVE_POINT(Owner, Type, Part) int q3_Remove##Owner##Part(Type* pzOwner);
#define AX_MASS_DECLARE_Q3_REMOVE_INERTIA(Owner, Type, Part)

#define AX_MASS_QUANTITY(Part, acChild, bConverted, Shape, Helper)                                                   \
    AX_MASS_DECLARE_AX_##Shape(Assembly, Part) AX_MASS_DECLARE_AX_##Shape(Body, Part)                                 \
        AX_MASS_DECLARE_AX_##Shape(Model, Part) AX_MASS_DECLARE_Q3_##Shape(CompRep, mox::KxmCompRep, Part)            \
            AX_MASS_DECLARE_Q3_##Shape(Model, mox::KxmModelSession, Part)                                             \
                AX_MASS_DECLARE_Q3_##Shape(OccInst, mox::KxmOccInst, Part)                                            \
                    AX_MASS_DECLARE_Q3_##Shape(OccTree, mox::KxmOccTree, Part)                                        \
                        AX_MASS_DECLARE_Q3_REMOVE_##Shape(CompRep, mox::KxmCompRep, Part)                             \
                            AX_MASS_DECLARE_Q3_REMOVE_##Shape(OccInst, mox::KxmOccInst, Part)                         \
                                AX_MASS_DECLARE_Q3_REMOVE_##Shape(OccTree, mox::KxmOccTree, Part)
#include "vuq_element/annotation/ax_MassPropertyQuantities.def"
#undef AX_MASS_QUANTITY

#undef AX_MASS_DECLARE_AX_SCALAR
#undef AX_MASS_DECLARE_AX_POINT
#undef AX_MASS_DECLARE_AX_INERTIA
#undef AX_MASS_DECLARE_Q3_SCALAR
#undef AX_MASS_DECLARE_Q3_POINT
#undef AX_MASS_DECLARE_Q3_INERTIA
#undef AX_MASS_DECLARE_Q3_REMOVE_SCALAR
#undef AX_MASS_DECLARE_Q3_REMOVE_POINT
#undef AX_MASS_DECLARE_Q3_REMOVE_INERTIA

#endif
