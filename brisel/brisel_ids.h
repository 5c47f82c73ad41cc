// Element ids on the wire and component references: kernel element to
// 16 bytes and back, and a component seen through an occurrence.
#ifndef BRISEL_IDS_H
#define BRISEL_IDS_H

#include "hdr/ax_ElementRecord.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mox {
class KxmComponent;
class KxmOccurrence;
} // namespace mox

namespace brisel {

struct Component;
struct VuqId;

// The 16 id bytes of a `VuqId` table; "invalid arguments" when the vector
// is absent or not 16 long, so that no lookup reads past it.
const uint8_t* VuqIdBytes(const VuqId* id);

AX_ELEMENT* GetBodyFromVuqId(const uint8_t* bytes);
AX_ELEMENT* GetFaceFromVuqId(const uint8_t* bytes);
AX_ELEMENT* GetEdgeFromVuqId(const uint8_t* bytes);
AX_ELEMENT* GetAttributeFromVuqId(const uint8_t* bytes);
mox::KxmComponent* GetComponentFromVuqId(const uint8_t* bytes);
mox::KxmOccurrence* GetOccurrenceFromVuqId(const uint8_t* bytes);

// Vertices and datum planes go by their header's UUID in the current
// model's session; "invalid vuqid" when it names no single element of the
// kind.
AX_ELEMENT* GetVertexFromVuqId(const uint8_t* bytes);
AX_ELEMENT* GetDatumPlaneFromVuqId(const uint8_t* bytes);
// The header's UUID of an element; "null element" for null.
std::vector<uint8_t> GetElementVuqId(AX_ELEMENT* element);

std::vector<uint8_t> GetBodyVuqId(AX_ELEMENT* body);
std::vector<uint8_t> GetFaceVuqId(AX_ELEMENT* face);
std::vector<uint8_t> GetEdgeVuqId(AX_ELEMENT* edge);
std::vector<uint8_t> GetAttributeVuqId(AX_ELEMENT* attribute);
std::vector<uint8_t> GetComponentVuqId(mox::KxmComponent* component);
std::vector<uint8_t> GetOccurrenceVuqId(mox::KxmOccurrence* occurrence);

struct ComponentRef {
    std::vector<uint8_t> id;  // component vuqid, then occurrence vuqid
    std::string name;
    uint8_t kind = 1;
};

// Throws "failed to get component type" / "invalid component type"; a null
// occurrence stands for the component's root occurrence.
ComponentRef MakeComponentRef(mox::KxmComponent* component, mox::KxmOccurrence* occurrence);
// The 16 component bytes of a `Component` table's id; "invalid arguments"
// unless the id holds 16 or 32 bytes.
const uint8_t* ComponentIdBytes(const Component* table);
// Null when the table names no component of the current model.
mox::KxmComponent* ComponentFromTable(const Component* table);
flatbuffers::Offset<Component> BuildComponent(flatbuffers::FlatBufferBuilder& builder, const ComponentRef& ref);
std::string ReadComponentName(mox::KxmComponent* component);
mox::KxmOccurrence* GetComponentRootOccurrence(mox::KxmComponent* component);

// The 16 bytes of an id vector ([ubyte] fields of the element tables);
// "invalid arguments" unless it holds exactly 16.
const uint8_t* IdVectorBytes(const flatbuffers::Vector<uint8_t>* id);
// Bytes 16-31 of a `Component` table's id: the occurrence, or null for a
// 16-byte id or an unknown occurrence. "invalid arguments" as for
// ComponentIdBytes.
mox::KxmOccurrence* OccurrenceFromTable(const Component* table);
// The reference rebuilt from the kernel for id bytes in the form of
// `Component.id`: "invalid arguments" unless 16 or 32 bytes, "no component"
// when the first 16 name none, else as MakeComponentRef.
ComponentRef ComponentRefFromBytes(const flatbuffers::Vector<uint8_t>* id);
ComponentRef ComponentRefFromTable(const Component* table);

}  // namespace brisel

#endif
