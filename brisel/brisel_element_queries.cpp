// Queries of one face, edge or vertex named by its vuqid: user attributes,
// colour, component, name and, for a vertex, visibility.
#include "brisel/brisel_core.h"

#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include "brisel_common_generated.h"

namespace brisel {
namespace core {
namespace {

// Answers attribute, colour, component and name queries for faces, edges and vertices, and
// visibility for vertices. Each Invoke turns the id into an element through this helper, with the
// lookup function deciding which kind is accepted, and passes it to a shared Finish function that
// writes the result. Colours of edges and vertices, and the visibility of a vertex, are not read
// from the element itself but from the curve or point beneath it. Elements that are not found give
// empty answers, except for vertices, whose lookup throws.
AX_ELEMENT* ArgumentBytes(const uint8_t* data, AX_ELEMENT* (*find)(const uint8_t*))
{
    const auto* args = flatbuffers::GetRoot<ElementArgs>(data);
    return find(VuqIdBytes(args->element()));
}

// Edges and faces can come back null, which the attribute, colour and name helpers below turn into
// an answer without data.
AX_ELEMENT* ArgumentEdge(const uint8_t* data) { return ArgumentBytes(data, GetEdgeFromVuqId); }
AX_ELEMENT* ArgumentFace(const uint8_t* data) { return ArgumentBytes(data, GetFaceFromVuqId); }
// Never null: an unknown vertex id throws "invalid vuqid".
AX_ELEMENT* ArgumentVertex(const uint8_t* data) { return ArgumentBytes(data, GetVertexFromVuqId); }

// The order is fixed by FlatBuffers: the attributes are written first, then the vector of their
// offsets, then the table that refers to the vector. A null element skips the first step and
// yields an empty list.
void FinishAttributes(AX_ELEMENT* element, flatbuffers::FlatBufferBuilder& builder)
{
    const AttributeOffsets attributes =
        element == nullptr ? AttributeOffsets() : BuildElementAttributes(element, builder);
    const auto vector = builder.CreateVector(attributes);
    builder.Finish(CreateAttributeListResult(builder, vector));
}

// A colour call of the kernel: the record as filled, or kind 0 (no colour)
// when it fails or reports none.
template <class Read>
void ReadColour(AX_ELEMENT* owner, Read read, AX_MATERIAL_COLOR& record)
{
    // The record stays as the caller passed it in. The callers pass a zeroed one, so a missing
    // owner also ends as kind 0.
    if (owner == nullptr)
        return;
    int ok = 0;
    // Either sign of failure counts, the return value or ok. Only the kind is reset, so the other
    // fields may still hold what the call wrote.
    if (read(owner, &record, &ok) != 0 || ok == 0)
        record.nType = 0;
}

void FinishColour(const AX_MATERIAL_COLOR& record, flatbuffers::FlatBufferBuilder& builder)
{
    const std::array<double, 3> rgb = MaterialColorToRgb255(record);
    ColorBuilder colour(builder);
    // Added from last to first because FlatBuffers builds its buffer from back to front, which
    // leaves r, g, b in ascending order in memory.
    colour.add_b(static_cast<float>(rgb[2]));
    colour.add_g(static_cast<float>(rgb[1]));
    colour.add_r(static_cast<float>(rgb[0]));
    // The colour table must be closed before the result table is started, since FlatBuffers does
    // not allow one table to be built inside another.
    const auto table = colour.Finish();
    builder.Finish(CreateColorResult(builder, table));
}


// Takes the reader as a function pointer, so the three name queries differ only in lookup and
// reader. A null element never reaches the reader and gives the same result as an element without
// a name: a table with the name field left out.
void FinishName(AX_ELEMENT* element, std::optional<std::string> (*read)(AX_ELEMENT*),
                flatbuffers::FlatBufferBuilder& builder)
{
    const std::optional<std::string> name = element == nullptr ? std::nullopt : read(element);
    if (!name) {
        builder.Finish(CreateNameResult(builder));
        return;
    }
    const auto text = builder.CreateString(*name);
    builder.Finish(CreateNameResult(builder, text));
}

// Gives the point on which the vertex lies, which carries its colour and display state. A failed
// call gives null, even if it wrote something to point.
AX_ELEMENT* VertexPoint(AX_ELEMENT* vertex)
{
    AX_ELEMENT* point = nullptr;
    if (ax_GetVertexPoint(vertex, &point) != 0)
        return nullptr;
    return point;
}

}  // namespace

void GetEdgeAttribute::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishAttributes(ArgumentEdge(data), builder);
}

void GetFaceAttribute::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishAttributes(ArgumentFace(data), builder);
}

void GetVertexAttribute::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishAttributes(ArgumentVertex(data), builder);
}

void GetEdgeColor::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* edge = ArgumentEdge(data);
    AX_MATERIAL_COLOR record{};
    AX_ELEMENT* curve = nullptr;
    // For a null edge the call is skipped and curve is still null; after a failed call it is set
    // back to null. ReadColour then leaves the zeroed record alone, so both cases report no
    // colour.
    if (edge != nullptr && ax_GetEdgeCurve(edge, &curve) != 0)
        curve = nullptr;
    ReadColour(curve, ax_GetCurveMaterialColor, record);
    FinishColour(record, builder);
}

void GetFaceColor::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_MATERIAL_COLOR record{};
    ReadColour(ArgumentFace(data), ax_GetFaceMaterialColor, record);
    FinishColour(record, builder);
}

void GetVertexColor::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    // An unknown id throws here, before anything has been written to the builder.
    AX_ELEMENT* vertex = ArgumentVertex(data);
    AX_MATERIAL_COLOR record{};
    ReadColour(VertexPoint(vertex), ax_GetPointMaterialColor, record);
    FinishColour(record, builder);
}

void GetEdgeComponent::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishElementComponent(ArgumentEdge(data), builder);
}

void GetFaceComponent::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishElementComponent(ArgumentFace(data), builder);
}

void GetVertexComponent::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishElementComponent(ArgumentVertex(data), builder);
}

void GetEdgeName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    // The name is read from the edge itself, unlike the colour, which comes from its curve.
    FinishName(ArgumentEdge(data), ReadEdgeName, builder);
}

void GetFaceName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishName(ArgumentFace(data), ReadFaceName, builder);
}

void GetVertexName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishName(ArgumentVertex(data), ReadVertexName, builder);
}

void GetVertexVisibility::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* point = VertexPoint(ArgumentVertex(data));
    int value = 1;
    // With a return of 0 and value 0 the vertex is hidden. No point, a failed call or any other
    // value counts as visible.
    const bool visible = point == nullptr || ax_GetPointDispAttr(point, 1, &value) != 0 || value != 0;
    builder.Finish(CreateBoolResult(builder, visible));
}

}  // namespace core
}  // namespace brisel
