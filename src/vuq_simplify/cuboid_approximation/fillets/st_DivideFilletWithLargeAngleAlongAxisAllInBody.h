// Fillets whose axis turns from one coordinate axis to another are cut
// where it turns, so that each piece runs mainly along one axis.
#ifndef ST_DIVIDEFILLETWITHLARGEANGLEALONGAXISALLINBODY_H
#define ST_DIVIDEFILLETWITHLARGEANGLEALONGAXISALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Cuts every fillet face that st_IsFilletFaceWithLargeAngleAlongAxis
// accepts (fit tolerance: the first fillet value). 0; 99 (logged).
int st_DivideFilletWithLargeAngleAlongAxisAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Fills the entry with the axis parameters where the fillet's axis passes
// from one coordinate axis to another, leaving out turns that would make a
// piece shorter than a tenth of the axis length or than the third
// calculation tolerance. True when at least one cut was found; false also
// after a failure (logged).
bool st_IsFilletFaceWithLargeAngleAlongAxis(AX_ELEMENT* pzAttr, vuq::ST_DIV_DATA* pzEntry);

#endif
