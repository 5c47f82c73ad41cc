// What several queries read from the kernel the same way: user attributes,
// colours, names, the occurrence through which an element is seen, child
// occurrences, split part components and the bodies of a component. None
// of them changes the model.
#ifndef BRISEL_READERS_H
#define BRISEL_READERS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <flatbuffers/flatbuffers.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mox {
class KxmAttribute;
class KxmComponent;
class KxmModelSession;
class KxmOccurrence;
} // namespace mox

namespace brisel {

struct Attribute;
using AttributeOffsets = std::vector<flatbuffers::Offset<Attribute>>;

// Throws "invalid attribute type"; adds nothing when the kernel fails.
void BuildAttribute(AX_ELEMENT* attribute, flatbuffers::FlatBufferBuilder& builder, AttributeOffsets& list);
AttributeOffsets BuildElementAttributes(AX_ELEMENT* element, flatbuffers::FlatBufferBuilder& builder);
// 0-255 per component, or -1, -1, -1 without a convertible colour.
std::array<double, 3> MaterialColorToRgb255(const AX_MATERIAL_COLOR& colour);
std::optional<std::string> ReadVolumeName(AX_ELEMENT* body);
std::optional<std::string> ReadEdgeName(AX_ELEMENT* edge);
std::optional<std::string> ReadFaceName(AX_ELEMENT* face);
std::optional<std::string> ReadVertexName(AX_ELEMENT* vertex);
std::optional<std::string> ReadFeatureGroupName(AX_ELEMENT* group);
std::optional<std::string> ReadAxisName(AX_ELEMENT* axis);
std::optional<std::string> ReadDatumPlaneName(AX_ELEMENT* plane);
std::string ToAcpString(const std::string& text);
mox::KxmOccurrence* GetElementOccurrence(AX_ELEMENT* element);
// Finishes a `ComponentResult` with the component through which the element
// is seen (the assembly for an element of a split part); empty when there
// is none or it cannot be reported.
void FinishElementComponent(AX_ELEMENT* element, flatbuffers::FlatBufferBuilder& builder);
std::vector<mox::KxmOccurrence*> GetChildOccurrences(mox::KxmOccurrence* occurrence);
mox::KxmComponent* FindSplitPartComponent(mox::KxmComponent* assembly);
std::vector<AX_ELEMENT*> GetComponentBrepBodies(mox::KxmComponent* component);
// Every occurrence below the session's top trees once, depth first, an
// occurrence before its children.
void CollectOccurrencesFromTree(mox::KxmModelSession* session, std::vector<mox::KxmOccurrence*>& list);
std::vector<mox::KxmComponent*> GetAllComponents();
// The completed composite annotations of `type` among the attributes of one
// owner, starting at `first`, appended to `list`.
void CollectAnnotationsOfType(mox::KxmAttribute* first, int type, std::vector<AX_ELEMENT*>& list);
std::vector<AX_ELEMENT*> CollectModelAnnotationsOfType(int type);

}  // namespace brisel

#endif
