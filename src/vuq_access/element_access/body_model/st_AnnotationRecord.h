// Private to the annotation accessors: the type check, the copy of one data
// record and its parse into fixed fields ("%8ld" integers, "%lf" reals) in
// the "C" locale. A field is handed out only when the parse found it.
#ifndef ST_ANNOTATION_RECORD_H
#define ST_ANNOTATION_RECORD_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"

#include <cstdint>

namespace st_annotation {

// Attribute types of the annotations.
enum : int {
    AXIS = 1,
    DIMENSION = 7,
    GDT_FRAME = 8,
    GDT_ZONE = 9,
    DATUM = 10,
    SPOT_WELD = 21,
    LINE_WELD = 22,
    POLYLINE = 25,
    LOCATOR = 35
};

// A copied record: up to 88 characters and the ending zero.
struct Record {
    char ac[AX_ATTR_RECORD_LENGTH + 1];
};

// 1 "NULL pointer" for a null attribute, iTypeCode "ax_GetAttrType" when
// the type cannot be read, 3 acNotType for another type; else 0.
int CheckType(const char* acName, AX_ELEMENT* pzAttr, int iType, const char* acNotType, int iTypeCode = 2);
// Record iIndex into *pzRecord; iCode "ax_CopyAttrData" on failure.
int Copy(const char* acName, AX_ELEMENT* pzAttr, int iIndex, Record* pzRecord, int iCode);

// Up to nMax integers of 8-character fields from the start of the text; the
// number read.
int ParseIntegers(const char* acText, int nMax, int32_t* aiValue);
// Up to nMax reals separated by blanks; the number read.
int ParseReals(const char* acText, int nMax, double* adValue);

// The four display values (layer, display, pick, colour) from ai, each to
// its output when given.
void HandOutDisplay(const int32_t* ai, int* piLayer, int* piDisplay, int* piPick, int* piColor);

} // namespace st_annotation

#endif
