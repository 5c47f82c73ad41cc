// The log line of the records of one face without values (checks 101,
// 191, 208 and 219), in the form the WriteIdentification flag chooses.
#ifndef ST_FACE_LOG_LINE_H
#define ST_FACE_LOG_LINE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

using StFaceGetter = int (*)(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);

struct StFaceLogForm {
    const char* acName;
    int32_t iMessage;
    const char* acForm2; // takes the face's identification
    bool bStrict;        // a null attribute is refused and a failing identification of form 2 fails (21)
};

// 0; 1 null stream ("NULL file pointer"; strict: null attribute or stream,
// "NULL pointer"); 11 the record; 12 the face's id; 21 (strict) the
// identification of form 2.
int st_WriteFaceLogLine(const StFaceLogForm& zForm, StFaceGetter pfGet, AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
