// The types and codes of the annotation interface: annotation kinds,
// result codes and warning origins.
#ifndef KEL_ANNOTATION_TYPES_H
#define KEL_ANNOTATION_TYPES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The kind of an annotation, stored under "$ann/typeof".
enum KelAnType : int32_t {
#define KEL_ANN_KIND(Name, ENUM_NAME, iCode) KEL_AN_##ENUM_NAME = iCode,
#include "vuq_element/annotation/KelAnnotationKinds.def"
    // Required-kind values of the kind-checking accessors, never stored.
    KEL_AN_ANY = 0,
    KEL_AN_ANY_COMPOSITE = -100,
};

enum : int32_t {
    KEL_AN_FIRST_COMPOSITE = 100, // codes 1..99 are elements
    KEL_AN_ATTRIBUTE_TYPE = 30001 // attribute type of every annotation
};

// Results of the annotation functions.
constexpr int KEL_ANN_RC_OK = 0;
constexpr int KEL_ANN_RC_ALLOC = 1;          // ax_calloc failed for a handed-out block
constexpr int KEL_ANN_RC_IS_ANNOTATION = 9;  // q3_IsAnnotation failed in a kind check
constexpr int KEL_ANN_RC_INVALID = 10;       // wrong or no annotation kind; a removal failed
constexpr int KEL_ANN_RC_WRONG_ELEMENT = 20; // the element handed in is of the wrong kind
constexpr int KEL_ANN_RC_EXCEPTION = 99;     // failed argument check or exception

// Origins of a warning record.
enum KelAnnWarningFrom : int32_t {
    KEL_ANN_WARNING_WRITER = 1,
    KEL_ANN_WARNING_KERNEL = 2,
    KEL_ANN_WARNING_READER = 4,
};

// Status of a warning that nobody has read, and of one read.
enum : int32_t { KEL_ANN_WARNING_UNREAD = 1, KEL_ANN_WARNING_READ = 2 };

#endif
