// Queries of one body named by its vuqid.
#include "brisel/brisel_core.h"

#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include "brisel_common_generated.h"

namespace brisel {
namespace core {
namespace {

// Answers queries about one body: its attributes, colour, component, name and visibility. Each
// Invoke resolves the id in the arguments to a kernel element through this helper, reads one
// property and finishes the builder with one result table. A body that is not found is no error
// for attributes, colour, name and visibility: the answer is then an empty list, no colour, no
// name or visible.
AX_ELEMENT* ArgumentBody(const uint8_t* data)
{
    const auto* args = flatbuffers::GetRoot<ElementArgs>(data);
    return GetBodyFromVuqId(VuqIdBytes(args->element()));
}

}  // namespace

void GetBodyAttribute::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* body = ArgumentBody(data);
    const AttributeOffsets attributes = body == nullptr ? AttributeOffsets() : BuildElementAttributes(body, builder);
    const auto vector = builder.CreateVector(attributes);
    builder.Finish(CreateAttributeListResult(builder, vector));
}

void GetBodyColor::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* body = ArgumentBody(data);
    AX_MATERIAL_COLOR colour{};
    int ok = 0;
    // The call can fail through its return value or through ok, and either way the record may be
    // partly filled, so the kind is set back to 0, meaning no colour.
    if (body == nullptr || ax_GetVolMaterialColor(body, &colour, &ok) != 0 || ok == 0)
        colour.nType = 0;
    const std::array<double, 3> rgb = MaterialColorToRgb255(colour);
    const auto table = CreateColor(builder, static_cast<float>(rgb[0]), static_cast<float>(rgb[1]),
                                   static_cast<float>(rgb[2]));
    builder.Finish(CreateColorResult(builder, table));
}

void GetBodyComponent::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishElementComponent(ArgumentBody(data), builder);
}

void GetBodyName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* body = ArgumentBody(data);
    const std::optional<std::string> name = body == nullptr ? std::nullopt : ReadVolumeName(body);
    if (!name) {
        // A missing name leaves the field out of the result, which the host can tell apart from an
        // empty string.
        builder.Finish(CreateNameResult(builder));
        return;
    }
    // FlatBuffers needs the string written before the table that refers to it is started.
    const auto text = builder.CreateString(*name);
    builder.Finish(CreateNameResult(builder, text));
}

void GetBodyVisibility::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* body = ArgumentBody(data);
    int value = 1;
    // Hidden only when the call succeeds and delivers 0; a failed call counts as visible whatever
    // it left in value.
    const bool visible = body == nullptr || ax_GetVolDispAttr(body, 1, &value) != 0 || value != 0;
    builder.Finish(CreateBoolResult(builder, visible));
}

}  // namespace core
}  // namespace brisel
