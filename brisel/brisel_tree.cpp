// Queries of the component tree: every component use, the children and the
// parent of a component use, and the top components.
#include "brisel/brisel_core.h"

#include "brisel/brisel_arrays.h"
#include "brisel/brisel_filter.h"
#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"

#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "brisel_tree_generated.h"

#include <cstring>

namespace brisel {
namespace core {
namespace {

constexpr char kInvalidComponentType[] = "invalid component type";

mox::KxmModelSession* CurrentSession()
{
    mox::KxmModelSession* session = nullptr;
    if (q3_GetModel(ax_GetModel(), &session) != 0 || session == nullptr)
        throw MethodError("internal error(failed to get model)");
    return session;
}

// Split part components hold an assembly's own geometry and are never
// listed as components of their own.
bool IsSplitPart(mox::KxmComponent* component)
{
    int split = 0;
    mox::KxmComponent* assembly = nullptr;
    return q3_IsComponentSplitFromAssembly(component, &split, &assembly) != 0 || split != 0;
}

// The reference of a listed use; false for a component type the lists
// leave out. Other errors end the list.
bool ListedRef(mox::KxmComponent* component, mox::KxmOccurrence* occurrence, ComponentRef& ref)
{
    try {
        ref = MakeComponentRef(component, occurrence);
    } catch (const MethodError& error) {
        if (std::strcmp(error.what(), kInvalidComponentType) == 0)
            return false;
        throw;
    }
    return true;
}

using ComponentOffsets = std::vector<flatbuffers::Offset<Component>>;

void AppendUse(mox::KxmComponent* component, mox::KxmOccurrence* occurrence, const NameFilter& filter,
               flatbuffers::FlatBufferBuilder& builder, ComponentOffsets& list)
{
    if (component == nullptr || IsSplitPart(component))
        return;
    ComponentRef ref;
    if (ListedRef(component, occurrence, ref) && MatchesNameFilter(filter, ref.name))
        list.push_back(BuildComponent(builder, ref));
}

void FinishList(flatbuffers::FlatBufferBuilder& builder, const ComponentOffsets& list)
{
    const auto vector = builder.CreateVector(list);
    builder.Finish(CreateComponentListResult(builder, vector));
}

}  // namespace

void GetComponents::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<NameFilterArgs>(data);
    const NameFilter filter = CompileNameFilter(args->name_filter());
    std::vector<mox::KxmOccurrence*> occurrences;
    CollectOccurrencesFromTree(CurrentSession(), occurrences);
    ComponentOffsets list;
    list.reserve(occurrences.size());
    for (mox::KxmOccurrence* occurrence : occurrences) {
        mox::KxmComponent* component = nullptr;
        (void)q3_GetOccurrenceOriginalComponent(occurrence, &component);
        AppendUse(component, occurrence, filter, builder, list);
    }
    FinishList(builder, list);
}

void GetComponentChildComponents::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<ComponentFilterArgs>(data);
    const NameFilter filter = CompileNameFilter(args->name_filter());
    (void)ComponentIdBytes(args->component());
    // The argument's kind alone decides: a part has no children to ask for.
    mox::KxmOccurrence* occurrence =
        args->component()->kind() == ComponentKind_Assembly ? OccurrenceFromTable(args->component()) : nullptr;
    ComponentOffsets list;
    if (occurrence != nullptr) {
        for (mox::KxmOccurrence* child : GetChildOccurrences(occurrence)) {
            mox::KxmComponent* component = nullptr;
            if (q3_GetOccurrenceOriginalComponent(child, &component) != 0)
                continue;
            AppendUse(component, child, filter, builder, list);
        }
    }
    FinishList(builder, list);
}

void GetComponentParentComponent::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<ComponentArgs>(data);
    mox::KxmOccurrence* occurrence = OccurrenceFromTable(args->component());
    mox::KxmOccInst* instance = nullptr;
    mox::KxmOccurrence* parent = nullptr;
    mox::KxmComponent* component = nullptr;
    if (occurrence == nullptr || q3_GetOccurrenceParentOccInst(occurrence, &instance) != 0 || instance == nullptr ||
        q3_GetOccInstParentOccurrence(instance, &parent) != 0 || parent == nullptr ||
        q3_GetOccurrenceOriginalComponent(parent, &component) != 0 || component == nullptr) {
        builder.Finish(CreateComponentResult(builder));
        return;
    }
    try {
        const ComponentRef ref = MakeComponentRef(component, parent);
        const auto table = BuildComponent(builder, ref);
        builder.Finish(CreateComponentResult(builder, table));
    } catch (...) {
        builder.Clear();
        builder.Finish(CreateComponentResult(builder));
    }
}

void GetTopComponents::Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder& builder)
{
    mox::KxmModelSession* session = CurrentSession();
    MogList<mox::KxmOccTree*> trees;
    if (q3_CollectModelTopComponentOccTree(session, &trees.count, &trees.items) != 0)
        trees.count = 0;
    ComponentOffsets list;
    list.reserve(static_cast<size_t>(trees.size()));
    for (int i = 0; i < trees.size(); ++i) {
        mox::KxmComponent* component = nullptr;
        if (q3_GetOccTreeComponent(trees.items[i], &component) != 0 || component == nullptr)
            continue;
        ComponentRef ref;
        if (ListedRef(component, GetComponentRootOccurrence(component), ref))
            list.push_back(BuildComponent(builder, ref));
    }
    FinishList(builder, list);
}

}  // namespace core
}  // namespace brisel
