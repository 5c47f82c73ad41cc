// The application log entities of a body: the mass-property entities of
// its volumes and the entity an application callback makes, kept in the
// container of the body's comp rep until the log is written. Preparing
// also turns the body's error attributes into error records and stores its
// entity numbers, so that both survive the release of its elements.
#ifndef AX_PREPARE_APPLICATION_LOG_ENTITY_H
#define AX_PREPARE_APPLICATION_LOG_ENTITY_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KelApplicationLogEntity;
}

// Makes a new entity for a body, or none; the container it is added to
// owns it.
typedef vuq::KelApplicationLogEntity* (*AX_CREATE_APPLICATION_LOG_FUNC)(_AX_BODY* pzBody);

// Stores the process-wide callback (null removes it); 0.
int ax_SetCBFuncForCreateApplicationLog(AX_CREATE_APPLICATION_LOG_FUNC pfCallback);
// The stored callback; 99 for a null output ("ppf != 0").
int ax_GetCBFuncForCreateApplicationLog(AX_CREATE_APPLICATION_LOG_FUNC* ppf);

// Before a body's elements are released: prepares the entities and records
// the entity data of the body's error records. Nothing while the processing
// log is not active, and nothing for a body whose comp rep is not loaded or
// that has none. A body prepared again replaces its entities. 0; 1 null or wrong-kind body
// ("NULL pointer"); 99.
int ax_PrepareApplicationLogEntity(_AX_BODY* pzBody);
// The same without recording the entity data (the final write).
int ax_PrepareApplicationLogEntityForWriting(_AX_BODY* pzBody);
// Writes the body's application entities (in order, one text) into the
// log. 0 (also without comp rep or container); 1 the comp rep cannot be
// read; 2 the container cannot be looked up; 99.
int ax_WriteApplicationLogInBody(_AX_BODY* pzBody, int iLogVersion);

#endif
