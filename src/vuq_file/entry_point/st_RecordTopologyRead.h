// Private to the record readers: the steps of the topology groups that
// more than one reader takes.
#ifndef ST_RECORD_TOPOLOGY_READ_H
#define ST_RECORD_TOPOLOGY_READ_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

namespace vuq {

// A UV curve of the edge of the id on the trimmed surface of the id (the
// id form ax_adduvc). A carrier edge of the curve group (iGeomEdgeId above
// 0) gives its curve as the 2D geometry and is deleted by the creation; its
// slot in the reading table is emptied, so that no later id finds it. A
// carrier that is the UV curve's own edge is refused (deleting it would
// take the new UV curve with it). 0; 1 the edge is not found; 2 the
// creation failed; 3 the carrier is the edge itself.
int st_AddReadUvc(const char* acName, int32_t iTSurId, int32_t iEdgeId, int32_t iGeomEdgeId, int32_t iDirection,
                  int32_t iBoundary, AX_ELEMENT** ppzUvc);

// Deletes a carrier edge of the curve group and empties its table slot.
// The code of ax_deledg.
int st_DeleteCarrierEdge(AX_ELEMENT* pzEdge);

// The message of a count whose entries do not add up (a loop or shell size
// list that names more uses than the record has).
extern const char* const ST_SIZES_DO_NOT_ADD_UP;

} // namespace vuq

#endif
