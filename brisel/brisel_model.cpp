// Queries of the current model and of one component.
#include "brisel/brisel_core.h"

#include "brisel/brisel_filter.h"
#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"

#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/q3_CastElement.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuMemory.h"

#include "brisel_common_generated.h"

namespace brisel {
namespace core {
namespace {

constexpr int kUserAttributeKind = 23;

}  // namespace

// A failed call and an id of 0 both give 0, so the client cannot tell them apart.
void GetCadType::Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder& builder)
{
    int32_t id = 0;
    const int32_t value = ax_GetModelOrgCadId(ax_GetModel(), &id) == 0 ? id : 0;
    builder.Finish(CreateIntResult(builder, value));
}

// A malformed id still throws, since the lookup stands outside the try; an unknown component or a
// failure while building the reference gives a result without a component.
void GetComponentAsTopComponent::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<ComponentArgs>(data);
    mox::KxmComponent* component = ComponentFromTable(args->component());
    if (component == nullptr) {
        builder.Finish(CreateComponentResult(builder));
        return;
    }
    try {
        const ComponentRef ref = MakeComponentRef(component, nullptr);
        const auto table = BuildComponent(builder, ref);
        builder.Finish(CreateComponentResult(builder, table));
    } catch (...) {
        // The failed attempt may have left a finished vector or string in the builder, so it is
        // emptied before the empty result is written.
        builder.Clear();
        builder.Finish(CreateComponentResult(builder));
    }
}

void GetComponentAttribute::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<ComponentArgs>(data);
    mox::KxmComponent* component = ComponentFromTable(args->component());
    AttributeOffsets list;
    mox::KxmElement* element = component == nullptr ? nullptr : q3_CastComponentToElement(component);
    if (element != nullptr) {
        int count = 0;
        mox::KxmAttribute** attributes = nullptr;
        // A failed call counts as no attributes, but the block is still released if one was handed
        // out.
        if (q3_GetElementAllRelatedAttributeOfType(element, kUserAttributeKind, &count, &attributes) != 0)
            count = 0;
        // Holds the address of the pointer and frees the array when the block is left, also when
        // BuildAttribute throws.
        struct Release {
            mox::KxmAttribute*** items;
            ~Release() { MogFreeMemory(items); }
        } release{&attributes};
        for (int i = 0; i < count && attributes != nullptr; ++i) {
            AX_ELEMENT* legacy = nullptr;
            if (q3_GetAttributeQox2Attribute(attributes[i], &legacy) == 0 && legacy != nullptr)
                BuildAttribute(legacy, builder, list);
        }
    }
    const auto vector = builder.CreateVector(list);
    builder.Finish(CreateAttributeListResult(builder, vector));
}

void GetComponentBodies::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<ComponentFilterArgs>(data);
    // The filter first: a bad one fails even for an unknown component.
    const NameFilter filter = CompileNameFilter(args->name_filter());

    mox::KxmComponent* component = ComponentFromTable(args->component());
    // The kind is the one the request states; the kernel is not asked. component() is present here
    // because ComponentFromTable would have thrown otherwise. The replacement is tested for null
    // again below.
    if (component != nullptr && args->component()->kind() == ComponentKind_Assembly)
        component = FindSplitPartComponent(component);

    std::vector<flatbuffers::Offset<VuqId>> ids;
    if (component != nullptr) {
        for (AX_ELEMENT* body : GetComponentBrepBodies(component)) {
            int count = 0;
            AX_ELEMENT** volumes = nullptr;
            // A body whose volumes cannot be read is passed over; the others still contribute.
            if (ax_GetAllVolume(body, &count, &volumes) != 0)
                continue;
            struct Release {
                AX_ELEMENT*** items;
                // This array goes back through ax_free, not through MogFreeMemory as in
                // GetComponentAttribute, and also when the filter throws.
                ~Release() { ax_free(reinterpret_cast<void**>(items)); }
            } release{&volumes};
            for (int i = 0; i < count && volumes != nullptr; ++i) {
                // A volume without a name is matched as an empty string: the filter .* keeps it
                // and A.* drops it.
                if (!MatchesNameFilter(filter, ReadVolumeName(volumes[i]).value_or(std::string())))
                    continue;
                const auto bytes = builder.CreateVector(GetBodyVuqId(volumes[i]));
                ids.push_back(CreateVuqId(builder, bytes));
            }
        }
    }
    // An unknown component gives an empty list, not an error.
    const auto vector = builder.CreateVector(ids);
    builder.Finish(CreateIdListResult(builder, vector));
}

}  // namespace core
}  // namespace brisel
