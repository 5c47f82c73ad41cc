// The readers of the error records that the check-driven repairs take
// apart: every record is read by its own getter, gathered here for the
// repairs.
#ifndef CK_REPAIR_ERROR_RECORDS_H
#define CK_REPAIR_ERROR_RECORDS_H

#include "hdr/ax_ElementRecord.h"
// The records built in full are read by their own getters.
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#endif
