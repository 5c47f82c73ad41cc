/*
 * Turns id bytes from requests into kernel handles and handles back into bytes. Vertices and datum
 * planes go through the UUID in their header and throw when the lookup fails; the other kinds go
 * through the persist-id call of their kind, whose result is handed on untested. The lookups take
 * a bare pointer with no length, so a request's vector has to pass one of the size checks here
 * first. A component id may carry an occurrence in a second half: MakeComponentRef joins the
 * halves and ComponentRefFromBytes takes them apart again.
 */
#include "brisel/brisel_ids.h"

#include "brisel/brisel_method.h"

#include "vuq_element/qox3_interface/ax_GetBytesPersistId.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmObjectHeader.h"

#include "mox_utility/base/KxuMemory.h"

#include "brisel_common_generated.h"

#include <limits>
#include <stdexcept>

namespace brisel {
namespace {

constexpr size_t kIdSize = 16;
constexpr char kInvalidArguments[] = "invalid arguments";

std::vector<uint8_t> ValueBytes(const AX_PERSIST_ID& id)
{
    return std::vector<uint8_t>(id.m_aucBytes, id.m_aucBytes + kIdSize);
}

// A kernel array released on every path.
template <class T>
struct KernelArray {
    // Runs on failure too, when items may still be null. The struct owns the block, so it must not
    // be copied: both copies would release it.
    ~KernelArray() { MogFreeMemory(&items); }
    int count = 0;
    T** items = nullptr;
};

AX_ELEMENT* HeaderFromUuid(const uint8_t* bytes, uint8_t type)
{
    mox::KxmModelSession* session = nullptr;
    // Without a session the lookup takes a header of any session.
    if (q3_GetModel(ax_GetModel(), &session) != 0)
        session = nullptr;
    bool duplicated = false;
    mox::KxmObjectHeader* header = mox::KxmObjectHeaderEx::FromUuid(session, bytes, duplicated);
    // The null test comes first because the type is read from the header. The lookup is not told
    // the kind, so a vertex id given to the datum plane lookup ends here, as does an id flagged as
    // duplicated.
    if (header == nullptr || header->GetTypeCode() != type || duplicated)
        throw std::runtime_error("invalid vuqid");
    return ax_HandleOfHeader(header);
}

}  // namespace

AX_ELEMENT* GetVertexFromVuqId(const uint8_t* bytes) { return HeaderFromUuid(bytes, AX_TYPE_VERTEX); }
AX_ELEMENT* GetDatumPlaneFromVuqId(const uint8_t* bytes) { return HeaderFromUuid(bytes, AX_TYPE_TSUR); }

std::vector<uint8_t> GetElementVuqId(AX_ELEMENT* element)
{
    if (element == nullptr)
        throw std::runtime_error("null element");
    const mox::KxmObjectHeaderEx* header = ax_HeaderOfHandle(element)->GetHeaderEx();
    // An element without an extended header has no UUID to hand out.
    if (header == nullptr)
        throw std::runtime_error("element without id");
    return std::vector<uint8_t>(header->GetPersistId(), header->GetPersistId() + kIdSize);
}

const uint8_t* VuqIdBytes(const VuqId* id)
{
    if (id == nullptr || id->bytes() == nullptr || id->bytes()->size() != kIdSize)
        throw MethodError(kInvalidArguments);
    return id->bytes()->data();
}

namespace {

// The element that the id's value names, by the lookup of its kind.
template <class T>
T* st_FromVuqId(const uint8_t* bytes, T* (*pfLookup)(const AX_PERSIST_ID*))
{
    // T follows from the lookup passed in, so one body serves elements, components and
    // occurrences. The lookup's result goes back as it is, null included.
    const AX_PERSIST_ID pid = ax_GetBytesPersistId(bytes);
    return pfLookup(&pid);
}

} // namespace

AX_ELEMENT* GetBodyFromVuqId(const uint8_t* bytes) { return st_FromVuqId(bytes, ax_GetPersistIdVolume); }
AX_ELEMENT* GetFaceFromVuqId(const uint8_t* bytes) { return st_FromVuqId(bytes, ax_GetPersistIdFace); }
AX_ELEMENT* GetEdgeFromVuqId(const uint8_t* bytes) { return st_FromVuqId(bytes, ax_GetPersistIdEdge); }
AX_ELEMENT* GetAttributeFromVuqId(const uint8_t* bytes) { return st_FromVuqId(bytes, ax_GetPersistIdAttribute); }
mox::KxmComponent* GetComponentFromVuqId(const uint8_t* bytes) { return st_FromVuqId(bytes, q3_GetPersistIdComponent); }
mox::KxmOccurrence* GetOccurrenceFromVuqId(const uint8_t* bytes) { return st_FromVuqId(bytes, q3_GetPersistIdOccurrence); }

std::vector<uint8_t> GetBodyVuqId(AX_ELEMENT* body) { return ValueBytes(ax_GetVolumePersistId(body)); }
std::vector<uint8_t> GetFaceVuqId(AX_ELEMENT* face) { return ValueBytes(ax_GetFacePersistId(face)); }
std::vector<uint8_t> GetEdgeVuqId(AX_ELEMENT* edge) { return ValueBytes(ax_GetEdgePersistId(edge)); }
std::vector<uint8_t> GetAttributeVuqId(AX_ELEMENT* attribute)
{
    return ValueBytes(ax_GetAttributePersistId(attribute));
}
std::vector<uint8_t> GetComponentVuqId(mox::KxmComponent* component)
{
    return ValueBytes(q3_GetComponentPersistId(component));
}
std::vector<uint8_t> GetOccurrenceVuqId(mox::KxmOccurrence* occurrence)
{
    return ValueBytes(q3_GetOccurrencePersistId(occurrence));
}

ComponentRef MakeComponentRef(mox::KxmComponent* component, mox::KxmOccurrence* occurrence)
{
    int type = 0;
    if (q3_GetComponentType(component, &type) != 0)
        throw MethodError("failed to get component type");
    if (type != 2 && type != 3)
        throw MethodError("invalid component type");
    ComponentRef ref;
    ref.id = GetComponentVuqId(component);
    if (occurrence == nullptr)
        occurrence = GetComponentRootOccurrence(component);
    const std::vector<uint8_t> occ = GetOccurrenceVuqId(occurrence);
    // Two ids of 16 bytes make 32: the component in bytes 0-15 and the occurrence in 16-31, where
    // OccurrencePart looks for it.
    ref.id.insert(ref.id.end(), occ.begin(), occ.end());
    ref.name = ReadComponentName(component);
    // Type 3 becomes kind 1 and type 2 stays 2; the check above has refused the rest.
    ref.kind = type == 3 ? 1 : 2;
    return ref;
}

const uint8_t* ComponentIdBytes(const Component* table)
{
    if (table == nullptr || table->id() == nullptr ||
        (table->id()->size() != kIdSize && table->id()->size() != 2 * kIdSize))
        throw MethodError(kInvalidArguments);
    return table->id()->data();
}

mox::KxmComponent* ComponentFromTable(const Component* table)
{
    return GetComponentFromVuqId(ComponentIdBytes(table));
}

flatbuffers::Offset<Component> BuildComponent(flatbuffers::FlatBufferBuilder& builder, const ComponentRef& ref)
{
    // Vector and string must be complete before the table is started, since flatbuffers does not
    // allow nested building.
    const auto id = builder.CreateVector(ref.id);
    const auto name = builder.CreateString(ref.name);
    ComponentBuilder table(builder);
    table.add_name(name);
    table.add_id(id);
    // A field left out reads as the schema's default, so kind 1 travels as that default.
    if (ref.kind != 1)
        table.add_kind(static_cast<ComponentKind>(ref.kind));
    return table.Finish();
}

std::string ReadComponentName(mox::KxmComponent* component)
{
    // Two calls: the first, with no buffer, asks for the length, the second fills the buffer. A
    // length of 5 gives 6 bytes, one of them for the terminating zero. A failure gives an empty
    // name, not an error.
    int length = 0;
    // The largest int is refused because length + 1 below would overflow.
    if (q3_GetComponentName(component, 0, &length, nullptr) != 0 || length < 0 ||
        length == std::numeric_limits<int>::max())
        return "";
    char* buffer = static_cast<char*>(MogCallocMemory(static_cast<uint64_t>(length) + 1, 1));
    if (buffer == nullptr)
        return "";
    std::string name;
    if (q3_GetComponentName(component, length + 1, &length, buffer) == 0)
        name = buffer;
    MogFreeMemory(&buffer);
    return name;
}

const uint8_t* IdVectorBytes(const flatbuffers::Vector<uint8_t>* id)
{
    if (id == nullptr || id->size() != kIdSize)
        throw MethodError(kInvalidArguments);
    return id->data();
}

namespace {

bool IsComponentIdSize(const flatbuffers::Vector<uint8_t>* id)
{
    return id != nullptr && (id->size() == kIdSize || id->size() == 2 * kIdSize);
}

// Needs an id that has passed the size check: it is read without a null test, and 32 bytes mean
// that the occurrence starts at byte 16.
mox::KxmOccurrence* OccurrencePart(const flatbuffers::Vector<uint8_t>* id)
{
    return id->size() == 2 * kIdSize ? GetOccurrenceFromVuqId(id->data() + kIdSize) : nullptr;
}

}  // namespace

mox::KxmOccurrence* OccurrenceFromTable(const Component* table)
{
    (void)ComponentIdBytes(table);
    return OccurrencePart(table->id());
}

ComponentRef ComponentRefFromBytes(const flatbuffers::Vector<uint8_t>* id)
{
    if (!IsComponentIdSize(id))
        throw MethodError(kInvalidArguments);
    mox::KxmComponent* component = GetComponentFromVuqId(id->data());
    if (component == nullptr)
        throw MethodError("no component");
    // A 16-byte id gives a null occurrence, for which MakeComponentRef takes the root, so a short
    // id comes back as a 32-byte one.
    return MakeComponentRef(component, OccurrencePart(id));
}

ComponentRef ComponentRefFromTable(const Component* table)
{
    if (table == nullptr)
        throw MethodError(kInvalidArguments);
    return ComponentRefFromBytes(table->id());
}

// Looks only at the first occurrence tree. Null covers a failed call and a component without trees
// alike, so the caller cannot tell them apart.
mox::KxmOccurrence* GetComponentRootOccurrence(mox::KxmComponent* component)
{
    KernelArray<mox::KxmOccTree> trees;
    if (q3_GetComponentAllOccTree(component, &trees.count, &trees.items) != 0 || trees.count < 1 ||
        trees.items == nullptr)
        return nullptr;
    mox::KxmOccurrence* root = nullptr;
    if (q3_GetOccTreeRootOccurrence(trees.items[0], &root) != 0)
        return nullptr;
    return root;
}

}  // namespace brisel
