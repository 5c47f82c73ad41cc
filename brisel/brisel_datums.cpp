// Queries of a coordinate system or a datum plane that a component list
// handed out and the host passes back whole.
#include "brisel/brisel_core.h"

#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "brisel_tree_generated.h"

namespace brisel {
namespace core {
namespace {

// Answers name, component and attribute queries for coordinate systems and datum planes. The
// argument holds the whole object, from which the name and attribute queries take the id and look
// up the kernel element, while the component query uses the component bytes stored beside it. A
// coordinate system is an attribute in the kernel, and only one of this type has its name read.
constexpr int kAxisAttribute = 1;

// No value gives a result without the name field; an empty string is still written as a name.
void FinishName(const std::optional<std::string>& name, flatbuffers::FlatBufferBuilder& builder)
{
    if (!name) {
        builder.Finish(CreateNameResult(builder));
        return;
    }
    const auto text = builder.CreateString(*name);
    builder.Finish(CreateNameResult(builder, text));
}

AX_ELEMENT* ArgumentPlane(const uint8_t* data)
{
    const auto* args = flatbuffers::GetRoot<DatumPlaneArgs>(data);
    return GetDatumPlaneFromVuqId(IdVectorBytes(args->datum_plane()->id()));
}

}  // namespace

void GetCoordinateSystemName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<CoordinateSystemArgs>(data);
    AX_ELEMENT* attribute = GetAttributeFromVuqId(IdVectorBytes(args->coordinate_system()->id()));
    std::optional<std::string> name;
    int type = 0;
    // The type is checked before the reader is called, so an id that leads to another sort of
    // attribute is answered as having no name.
    if (attribute != nullptr && ax_GetAttrType(attribute, &type) == 0 && type == kAxisAttribute)
        name = ReadAxisName(attribute);
    FinishName(name, builder);
}

void GetCoordinateSystemComponent::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<CoordinateSystemArgs>(data);
    // Bytes that cannot be resolved give a result without a component, and the exception does not
    // reach the caller.
    try {
        const ComponentRef ref = ComponentRefFromBytes(args->coordinate_system()->component());
        const auto table = BuildComponent(builder, ref);
        builder.Finish(CreateComponentResult(builder, table));
    } catch (...) {
        // BuildComponent may have written part of its table before it threw. Clearing drops that
        // rest, without which the builder could not finish a new result.
        builder.Clear();
        builder.Finish(CreateComponentResult(builder));
    }
}

void GetDatumPlaneAttribute::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* plane = ArgumentPlane(data);
    const AttributeOffsets attributes = BuildElementAttributes(plane, builder);
    const auto vector = builder.CreateVector(attributes);
    builder.Finish(CreateAttributeListResult(builder, vector));
}

void GetDatumPlaneName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishName(ReadDatumPlaneName(ArgumentPlane(data)), builder);
}

}  // namespace core
}  // namespace brisel
