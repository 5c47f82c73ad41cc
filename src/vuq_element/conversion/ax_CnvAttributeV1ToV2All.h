// Brings attributes read from a version-1 file into the version-2 form: a
// model attribute whose elements all lie in one body becomes an attribute
// of that body, and attributes the version-2 form has no place for go.
#ifndef AX_CNV_ATTRIBUTE_V1_TO_V2_ALL_H
#define AX_CNV_ATTRIBUTE_V1_TO_V2_ALL_H

// Two walks over snapshots of the model's attributes. The first moves each
// attribute into the common body of its related elements (an attribute
// related to nothing, or to elements of several bodies, stays with the
// model), and drops its relations to that body itself. The second deletes
// an attribute related to an assembly or an assembly instance, and a
// left-over version-1 assembly (type 4) or instance (type 5) attribute.
// Failures of one attribute are logged and the walk goes on. 0; 1 the
// first walk; 2 the second walk; 99 an exception.
int ax_CnvAttributeV1ToV2All();

#endif
