// The error records of crossings: a loop that crosses itself (check 111)
// and two loops that cross (112) are records of several elements; an edge
// curve that crosses itself (132) is a record of edges. Both headers are
// here for the callers that name crossings.
#ifndef CK_ERROR_RECORDS_OF_CROSSINGS_H
#define CK_ERROR_RECORDS_OF_CROSSINGS_H

#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#endif
