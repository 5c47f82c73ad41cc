// Persistent-id values of the current model's elements, as handed to
// plug-ins: the object header's UUID under a fixed mask that keeps it a
// valid UUID. The getters give the nil value (all zero) for an element
// without id; the lookups give null when the value is unknown, names an
// element of another kind or model, or is carried twice. No result code,
// nothing recorded.
#ifndef AX_GET_BYTES_PERSIST_ID_H
#define AX_GET_BYTES_PERSIST_ID_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

namespace mox {
class KxmComponent;
class KxmOccurrence;
} // namespace mox

struct AX_PERSIST_ID {
    uint8_t m_aucBytes[16];
};

// The value that the 16 bytes spell (null gives the nil value).
AX_PERSIST_ID ax_GetBytesPersistId(const uint8_t* aucBytes);

AX_PERSIST_ID ax_GetVolumePersistId(AX_ELEMENT* pzVolume);
AX_PERSIST_ID ax_GetFacePersistId(AX_ELEMENT* pzFace);
AX_PERSIST_ID ax_GetEdgePersistId(AX_ELEMENT* pzEdge);
AX_PERSIST_ID ax_GetAttributePersistId(AX_ELEMENT* pzAttribute);
AX_PERSIST_ID q3_GetComponentPersistId(mox::KxmComponent* pzComponent);
AX_PERSIST_ID q3_GetOccurrencePersistId(mox::KxmOccurrence* pzOccurrence);

AX_ELEMENT* ax_GetPersistIdVolume(const AX_PERSIST_ID* pzId);
AX_ELEMENT* ax_GetPersistIdFace(const AX_PERSIST_ID* pzId);
AX_ELEMENT* ax_GetPersistIdEdge(const AX_PERSIST_ID* pzId);
AX_ELEMENT* ax_GetPersistIdAttribute(const AX_PERSIST_ID* pzId);
mox::KxmComponent* q3_GetPersistIdComponent(const AX_PERSIST_ID* pzId);
mox::KxmOccurrence* q3_GetPersistIdOccurrence(const AX_PERSIST_ID* pzId);

#endif
