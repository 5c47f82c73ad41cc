// Readers of the error records that the check-driven repairs take apart:
// each hands out the elements its record relates, in the record's order,
// after testing the attribute's type and the kinds of those elements.
//
// Least forms: the setters and the checks that write these records come
// later. The elements are read in full; asking for the values refuses with
// AX_RC_NOT_AVAILABLE and a record naming the reader.
//
// Common codes: 1 a required output is null ("NULL pointer"); 11 the type
// cannot be read; 12 "Illegal attribute type!"; 21 the related elements
// cannot be read; 22 their number does not fit ("Illegal related
// element!"); 23/24, 25/26, 27/28 the kind of the first, second, third
// group of elements cannot be read / is wrong. Arrays handed out come from
// ax_calloc and are the caller's (ax_free).
#ifndef CK_REPAIR_ERROR_RECORDS_H
#define CK_REPAIR_ERROR_RECORDS_H

#include "hdr/ax_ElementRecord.h"
// The records built in full are read by their own getters.
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
// 171 "Tiny Face": one face; optional area.
int ck_GetErrorInfoFaceSmallArea(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, double* pdArea);

#endif
