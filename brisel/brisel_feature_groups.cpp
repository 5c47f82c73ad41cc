// Queries of one feature group: its attributes, name, component, child
// groups and members by kind.
#include "brisel/brisel_core.h"

#include "brisel/brisel_arrays.h"
#include "brisel/brisel_filter.h"
#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"

#include "brisel_tree_generated.h"

namespace brisel {
namespace core {
namespace {

// Element type codes of the members.
enum MemberType : char {
    // The enum is unscoped and based on char so that its values pass directly as the char argument
    // of GetFeatureGroupMembers and compare with the type array without a cast.
    kMemberVertex = 0,
    kMemberEdge = 2,
    kMemberFace = 6,
    kMemberVolume = 9,
    // Covers attributes of every sort, so a member with this code is not yet known to be a group;
    // GetFeatureGroupChildGroups narrows it with kFeatureGroupAttribute.
    kMemberAttribute = 14,
};
constexpr int kFeatureGroupAttribute = 50;

// Types and handles are parallel arrays: entry i of one describes entry i of the other. With types
// 2, 6, 2 and edges asked for, handles 0 and 2 are returned in that order. A failed call gives an
// empty list, and null handles are dropped.
std::vector<AX_ELEMENT*> GetFeatureGroupMembers(AX_ELEMENT* group, char type)
{
    std::vector<AX_ELEMENT*> members;
    AxList<char> types;
    AxList<AX_ELEMENT*> handles;
    if (ax_GetFeatureGroupChildren(group, &types.count, &types.items, &handles.items) != 0 || types.items == nullptr)
        return members;
    // The call fills one count, held in types, so that list bounds the loop for both arrays.
    for (int i = 0; i < types.size() && handles.items != nullptr; ++i)
        if (types.items[i] == type && handles.items[i] != nullptr)
            members.push_back(handles.items[i]);
    return members;
}

// Gives null when the id leads to no attribute, so callers test the result before using it.
AX_ELEMENT* ArgumentGroup(const FeatureGroup* table)
{
    return GetAttributeFromVuqId(IdVectorBytes(table->id()));
}

using NameReader = std::optional<std::string> (*)(AX_ELEMENT*);
using IdWriter = std::vector<uint8_t> (*)(AX_ELEMENT*);

// The common body of the four member queries, which differ in type code, name reader and id
// writer. The three must suit the same kind of element, since every handle found is passed to both
// functions.
void ListMembers(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder, char type, NameReader name,
                 IdWriter id)
{
    const auto* args = flatbuffers::GetRoot<FeatureGroupFilterArgs>(data);
    // Compiled before the group is looked up, so an invalid pattern is an error even when the
    // group does not exist. A group that is not found gives an empty list.
    const NameFilter filter = CompileNameFilter(args->name_filter());
    AX_ELEMENT* group = ArgumentGroup(args->feature_group());
    std::vector<flatbuffers::Offset<VuqId>> ids;
    if (group != nullptr) {
        for (AX_ELEMENT* member : GetFeatureGroupMembers(group, type)) {
            if (!MatchesNameFilter(filter, name(member).value_or(std::string())))
                continue;
            const auto bytes = builder.CreateVector(id(member));
            ids.push_back(CreateVuqId(builder, bytes));
        }
    }
    const auto vector = builder.CreateVector(ids);
    builder.Finish(CreateIdListResult(builder, vector));
}

}  // namespace

// A group's members are volumes, so the name is read from the volume, while the id is written in
// the form used for bodies.
void GetFeatureGroupBodies::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    ListMembers(data, builder, kMemberVolume, ReadVolumeName, GetBodyVuqId);
}

void GetFeatureGroupEdges::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    ListMembers(data, builder, kMemberEdge, ReadEdgeName, GetEdgeVuqId);
}

void GetFeatureGroupFaces::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    ListMembers(data, builder, kMemberFace, ReadFaceName, GetFaceVuqId);
}

void GetFeatureGroupVertices::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    ListMembers(data, builder, kMemberVertex, ReadVertexName, GetElementVuqId);
}

// Lists direct children alone; a deeper level needs another call with a child as its argument.
void GetFeatureGroupChildGroups::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<FeatureGroupFilterArgs>(data);
    const NameFilter filter = CompileNameFilter(args->name_filter());
    const auto* reference = args->feature_group()->component();
    // Each child takes over the component id of the group asked about. If the argument has none,
    // the children get an empty id vector.
    const std::vector<uint8_t> component =
        reference == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(reference->begin(), reference->end());
    AX_ELEMENT* group = ArgumentGroup(args->feature_group());
    std::vector<flatbuffers::Offset<FeatureGroup>> groups;
    if (group != nullptr) {
        for (AX_ELEMENT* member : GetFeatureGroupMembers(group, kMemberAttribute)) {
            int type = 0;
            // A member whose attribute type cannot be read is left out, like one of another type.
            if (ax_GetAttrType(member, &type) != 0 || type != kFeatureGroupAttribute)
                continue;
            if (!MatchesNameFilter(filter, ReadFeatureGroupName(member).value_or(std::string())))
                continue;
            const auto id = builder.CreateVector(GetAttributeVuqId(member));
            const auto bytes = builder.CreateVector(component);
            groups.push_back(CreateFeatureGroup(builder, id, bytes));
        }
    }
    const auto vector = builder.CreateVector(groups);
    builder.Finish(CreateFeatureGroupListResult(builder, vector));
}

void GetFeatureGroupAttribute::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<FeatureGroupArgs>(data);
    AX_ELEMENT* group = ArgumentGroup(args->feature_group());
    // The attributes are written into the builder first, and their offsets are then gathered in a
    // vector. A missing group gives an empty list.
    const AttributeOffsets attributes = group == nullptr ? AttributeOffsets() : BuildElementAttributes(group, builder);
    const auto vector = builder.CreateVector(attributes);
    builder.Finish(CreateAttributeListResult(builder, vector));
}

void GetFeatureGroupName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<FeatureGroupArgs>(data);
    AX_ELEMENT* group = ArgumentGroup(args->feature_group());
    const std::optional<std::string> name = group == nullptr ? std::nullopt : ReadFeatureGroupName(group);
    // A missing group and an unnamed one both leave the name field out, which a reader can tell
    // apart from a name that is present but empty.
    if (!name) {
        builder.Finish(CreateNameResult(builder));
        return;
    }
    const auto text = builder.CreateString(*name);
    builder.Finish(CreateNameResult(builder, text));
}

void GetFeatureGroupComponent::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<FeatureGroupArgs>(data);
    // The answer is built from the component id carried in the argument; the group itself is not
    // looked up.
    try {
        const ComponentRef ref = ComponentRefFromBytes(args->feature_group()->component());
        const auto table = BuildComponent(builder, ref);
        builder.Finish(CreateComponentResult(builder, table));
    } catch (...) {
        // The failed attempt may have left half-written data in the builder, so it is cleared
        // before the empty result is built.
        builder.Clear();
        builder.Finish(CreateComponentResult(builder));
    }
}

}  // namespace core
}  // namespace brisel
