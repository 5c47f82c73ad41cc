#include "brisel/brisel_readers.h"

#include "brisel/brisel_ids.h"
#include "brisel/brisel_method.h"

#include "vuq_access/element_access/body_model/ax_GetAxisData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/annotation/KelAnnotationCreate.h"
#include "vuq_element/annotation/q3_GetAnnType.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetFeatureGroupName.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"
#include "vuq_element/qox3_interface/q3_CastElement.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeVisitor.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuMemory.h"
#include "mox_utility/base/KxuString.h"

#include "brisel_common_generated.h"

#include <limits>

namespace brisel {
namespace {

// A text of the kernel's allocator, released on every path.
struct KernelText {
    ~KernelText() { ax_free(reinterpret_cast<void**>(&text)); }
    char* text = nullptr;
};

template <class T>
mox::KxmSmartPtr<mox::KxmCompRep> CompRepOf(mox::KxmObject* object)
{
    T* typed = mox::MogDynamicCastImpl<T>(object);
    if (typed == nullptr)
        return nullptr;
    return mox::KxmSmartPtr<mox::KxmCompRep>(typed->FindBelongingCompRep());
}

mox::KxmSmartPtr<mox::KxmCompRep> FindElementCompRep(AX_ELEMENT* element)
{
    if (element == nullptr)
        return nullptr;
    mox::KxmObjectHeader* header = ax_HeaderOfHandle(element);
    mox::KxmObject* object = header->GetObject();
    switch (header->GetTypeCode()) {
    case AX_TYPE_VERTEX: return CompRepOf<mox::KxmBrepVertex>(object);
    case AX_TYPE_EDGE: return CompRepOf<mox::KxmBrepEdge>(object);
    case AX_TYPE_FACE: return CompRepOf<mox::KxmBrepFace>(object);
    case AX_TYPE_VOLUME: return CompRepOf<mox::KxmBrepVolume>(object);
    default: return nullptr;
    }
}

// The first occurrence, depth first from the representation's first using
// occurrence, that carries the origin tag; null when none carries it with
// a non-empty text.
mox::KxmOccurrence* FindTaggedOccurrence(const mox::KxmSmartPtr<mox::KxmCompRep>& representation)
{
    if (representation == nullptr)
        return nullptr;
    const mox::KxmPropertyKey key("$zyq/OrgPersistId");
    std::vector<mox::KxmSmartPtr<mox::KxmOccurrence>> stack;
    if (mox::KxmSmartPtr<mox::KxmOccurrence> first = representation->GetFirstUsingOccurrence())
        stack.push_back(std::move(first));
    while (!stack.empty()) {
        mox::KxmSmartPtr<mox::KxmOccurrence> occurrence = std::move(stack.back());
        stack.pop_back();
        std::string text;
        if (occurrence->GetTextProperty(key, &text))
            return text.empty() ? nullptr : occurrence.Get();
        for (const mox::KxmSmartPtr<mox::KxmOccurrence>& derived : occurrence->GetDerivedOccurrenceList())
            stack.push_back(derived);
    }
    return nullptr;
}

// Names read in two calls: the length, then the text.
template <class Read>
std::optional<std::string> ReadTwice(Read read)
{
    int length = 0;
    if (!read(0, &length, nullptr) || length < 0 || length == std::numeric_limits<int>::max())
        return std::nullopt;
    char* buffer = static_cast<char*>(MogCallocMemory(static_cast<uint64_t>(length) + 1, 1));
    if (buffer == nullptr)
        return std::nullopt;
    std::optional<std::string> name;
    if (read(length + 1, &length, buffer))
        name = std::string(buffer);
    MogFreeMemory(&buffer);
    return name;
}

template <class Get>
std::optional<std::string> ReadFound(Get get)
{
    return ReadTwice([&](int size, int* length, char* buffer) {
        int found = 0;
        return get(size, length, buffer, &found) == 0 && found != 0;
    });
}

// Fixed 256-byte buffers, zero-filled.
template <class Get>
std::optional<std::string> ReadFixed(Get get)
{
    char buffer[257] = {};
    if (get(buffer) != 0)
        return std::nullopt;
    return std::string(buffer);
}

class OccurrenceCollector final : public mox::KxmOccTreeVisitor {
public:
    bool OnOccurrenceFound(const mox::KxmSmartPtr<mox::KxmOccurrence>& occurrence) override
    {
        list.push_back(occurrence.Get());
        return true;
    }
    bool OnOccInstFound(const mox::KxmSmartPtr<mox::KxmOccInst>&) override { return true; }
    bool ShouldVisitChildOccInst(const mox::KxmSmartPtr<mox::KxmOccurrence>&) override { return true; }

    std::vector<mox::KxmOccurrence*> list;
};

template <class T>
struct MogArray {
    ~MogArray() { MogFreeMemory(&items); }
    int count = 0;
    T** items = nullptr;
};

}  // namespace

void BuildAttribute(AX_ELEMENT* attribute, flatbuffers::FlatBufferBuilder& builder, AttributeOffsets& list)
{
    int type = 0;
    KernelText key;
    KernelText value;
    if (ax_GetUserAttributeData(attribute, &type, &key.text, &value.text) != 0)
        return;
    if (type < 0 || type > 5)
        throw MethodError("invalid attribute type");
    flatbuffers::Offset<flatbuffers::String> keyText;
    flatbuffers::Offset<flatbuffers::String> valueText;
    if (key.text != nullptr)
        keyText = builder.CreateString(key.text);
    if (value.text != nullptr)
        valueText = builder.CreateString(value.text);
    AttributeBuilder table(builder);
    table.add_key(keyText);
    table.add_value(valueText);
    table.add_type(static_cast<uint8_t>(type));
    list.push_back(table.Finish());
}

AttributeOffsets BuildElementAttributes(AX_ELEMENT* element, flatbuffers::FlatBufferBuilder& builder)
{
    AttributeOffsets list;
    int count = 0;
    AX_ELEMENT** attributes = nullptr;
    if (ax_GetElementUserAttribute(element, &count, &attributes) != 0)
        return list;
    struct Release {
        AX_ELEMENT*** items;
        ~Release() { ax_free(reinterpret_cast<void**>(items)); }
    } release{&attributes};
    for (int i = 0; i < count && attributes != nullptr; ++i)
        BuildAttribute(attributes[i], builder, list);
    return list;
}

std::array<double, 3> MaterialColorToRgb255(const AX_MATERIAL_COLOR& colour)
{
    const std::array<double, 3> none = {-1.0, -1.0, -1.0};
    if (colour.nType == 0 || colour.nType == 2)
        return none;
    double rgb[3] = {0.0, 0.0, 0.0};
    if (ax_ConvertMaterialColorToRgb(colour, rgb) != 0)
        return none;
    return {rgb[0] * 255.0, rgb[1] * 255.0, rgb[2] * 255.0};
}

std::optional<std::string> ReadVolumeName(AX_ELEMENT* body)
{
    return ReadTwice([&](int size, int* length, char* buffer) { return ax_GetVolName2(body, size, length, buffer) == 0; });
}

std::optional<std::string> ReadEdgeName(AX_ELEMENT* edge)
{
    return ReadFound([&](int size, int* length, char* buffer, int* found) {
        return ax_GetEdgeNameProperty(edge, size, length, buffer, found);
    });
}

std::optional<std::string> ReadFaceName(AX_ELEMENT* face)
{
    return ReadFound(
        [&](int size, int* length, char* buffer, int* found) { return ax_GetFaceName(face, size, length, buffer, found); });
}

std::optional<std::string> ReadVertexName(AX_ELEMENT* vertex)
{
    return ReadFound([&](int size, int* length, char* buffer, int* found) {
        return ax_GetVertexNameProperty(vertex, size, length, buffer, found);
    });
}

std::optional<std::string> ReadFeatureGroupName(AX_ELEMENT* group)
{
    if (group == nullptr)
        return std::nullopt;
    KernelText name;
    if (ax_GetFeatureGroupName(group, &name.text) != 0 || name.text == nullptr)
        return std::nullopt;
    return std::string(name.text);
}

std::optional<std::string> ReadAxisName(AX_ELEMENT* axis)
{
    return ReadFixed([&](char* buffer) { return ax_GetAxisName(axis, buffer); });
}

std::optional<std::string> ReadDatumPlaneName(AX_ELEMENT* plane)
{
    return ReadFixed([&](char* buffer) { return ax_GetIdentification(plane, buffer); });
}

std::string ToAcpString(const std::string& text)
{
    return KxuString(text, KXU_CHARSET_UTF8).GetAcpString();
}

mox::KxmOccurrence* GetElementOccurrence(AX_ELEMENT* element)
{
    return FindTaggedOccurrence(FindElementCompRep(element));
}

std::vector<mox::KxmOccurrence*> GetChildOccurrences(mox::KxmOccurrence* occurrence)
{
    std::vector<mox::KxmOccurrence*> children;
    mox::KxmOccInst* first = nullptr;
    if (q3_GetOccurrenceFirstChildOccInst(occurrence, &first) != 0 || first == nullptr)
        return children;
    mox::KxmOccInst* instance = first;
    mox::KxmOccurrence* child = nullptr;
    if (q3_GetOccInstChildOccurrence(instance, &child) != 0)
        return children;
    while (child != nullptr) {
        children.push_back(child);
        mox::KxmOccInst* next = nullptr;
        if (q3_GetOccInstNextInParentOccurrence(instance, &next) != 0 || next == first || next == nullptr)
            break;
        instance = next;
        child = nullptr;
        if (q3_GetOccInstChildOccurrence(instance, &child) != 0)
            break;
    }
    return children;
}

mox::KxmComponent* FindSplitPartComponent(mox::KxmComponent* assembly)
{
    mox::KxmOccurrence* root = GetComponentRootOccurrence(assembly);
    if (root == nullptr)
        return nullptr;
    for (mox::KxmOccurrence* occurrence : GetChildOccurrences(root)) {
        mox::KxmComponent* component = nullptr;
        if (q3_GetOccurrenceOriginalComponent(occurrence, &component) != 0 || component == nullptr)
            continue;
        int split = 0;
        mox::KxmComponent* source = nullptr;
        if (q3_IsComponentSplitFromAssembly(component, &split, &source) == 0 && split != 0 && source == assembly)
            return component;
    }
    return nullptr;
}

std::vector<AX_ELEMENT*> GetComponentBrepBodies(mox::KxmComponent* component)
{
    std::vector<AX_ELEMENT*> bodies;
    if (component == nullptr)
        return bodies;
    int count = 0;
    mox::KxmCompRep** representations = nullptr;
    if (q3_GetComponentAllCompRep(component, &count, &representations) != 0)
        return bodies;
    struct Release {
        mox::KxmCompRep*** items;
        ~Release() { MogFreeMemory(items); }
    } release{&representations};
    for (int i = 0; i < count && representations != nullptr; ++i) {
        mox::KxmCompRep* brep = q3_CastCompRepToBrep(representations[i]);
        if (brep == nullptr)
            continue;
        _AX_BODY* body = nullptr;
        if (q3_GetBrepQox2Body(brep, &body) != 0 || body == nullptr)
            continue;
        bodies.push_back(static_cast<AX_RECORD_HEAD*>(body));
    }
    return bodies;
}

void CollectOccurrencesFromTree(mox::KxmModelSession* session, std::vector<mox::KxmOccurrence*>& list)
{
    OccurrenceCollector collector;
    std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> trees;
    if (session != nullptr)
        session->CollectTopComponentOccTree(&trees);
    for (const mox::KxmSmartPtr<mox::KxmOccTree>& tree : trees) {
        collector.m_bVisitBaseOccurrence = false;
        collector.Visit(tree->GetRootOccurrence());
    }
    list = std::move(collector.list);
}

std::vector<mox::KxmComponent*> GetAllComponents()
{
    mox::KxmModelSession* session = nullptr;
    if (q3_GetModel(ax_GetModel(), &session) != 0 || session == nullptr)
        return {};
    MogArray<mox::KxmComponent> components;
    if (q3_CollectAllComponentInModel(session, &components.count, &components.items) != 0 ||
        components.items == nullptr)
        return {};
    return std::vector<mox::KxmComponent*>(components.items, components.items + components.count);
}

void CollectAnnotationsOfType(mox::KxmAttribute* first, int type, std::vector<AX_ELEMENT*>& list)
{
    mox::KxmAttribute* current = first;
    while (current != nullptr) {
        AX_ELEMENT* candidate = nullptr;
        int kind = 0;
        int32_t completed = 0;
        if (q3_GetQox2Attribute(current, &candidate) != 0 || candidate == nullptr ||
            ax_GetAttrType(candidate, &kind) != 0 || kind != 30001 ||
            q3_IsCompletedCompositeAnnotation(reinterpret_cast<_AX_ATTRIBUTE*>(candidate), &completed) != 0 ||
            completed == 0)
            candidate = nullptr;
        int code = 0;
        int found = 0;
        if (candidate != nullptr && q3_GetAnnType(candidate, &code, &found) == 0 && code == type && found != 0)
            list.push_back(candidate);
        mox::KxmAttribute* next = nullptr;
        if (q3_GetAttributeNextInOwner(current, &next) != 0 || next == first)
            break;
        current = next;
    }
}

std::vector<AX_ELEMENT*> CollectModelAnnotationsOfType(int type)
{
    std::vector<AX_ELEMENT*> list;
    for (mox::KxmComponent* component : GetAllComponents()) {
        MogArray<mox::KxmCompRep> representations;
        if (q3_GetComponentAllCompRep(component, &representations.count, &representations.items) == 0)
            for (int i = 0; i < representations.count && representations.items != nullptr; ++i) {
                mox::KxmAttribute* first = nullptr;
                if (q3_GetCompRepFirstAttribute(representations.items[i], &first) == 0 && first != nullptr)
                    CollectAnnotationsOfType(first, type, list);
            }
        MogArray<mox::KxmOccTree> trees;
        if (q3_GetComponentAllOccTree(component, &trees.count, &trees.items) == 0)
            for (int i = 0; i < trees.count && trees.items != nullptr; ++i) {
                mox::KxmAttribute* first = nullptr;
                if (q3_GetOccTreeFirstAttribute(trees.items[i], &first) == 0 && first != nullptr)
                    CollectAnnotationsOfType(first, type, list);
            }
    }
    return list;
}

void FinishElementComponent(AX_ELEMENT* element, flatbuffers::FlatBufferBuilder& builder)
{
    mox::KxmOccurrence* occurrence = element == nullptr ? nullptr : GetElementOccurrence(element);
    mox::KxmComponent* component = nullptr;
    if (occurrence != nullptr)
        (void)q3_GetOccurrenceOriginalComponent(occurrence, &component);
    if (component == nullptr) {
        builder.Finish(CreateComponentResult(builder));
        return;
    }
    int split = 0;
    mox::KxmComponent* assembly = nullptr;
    if (q3_IsComponentSplitFromAssembly(component, &split, &assembly) == 0 && split != 0) {
        component = assembly;
        occurrence = nullptr;
    }
    try {
        if (component == nullptr)
            throw MethodError("no component");
        const ComponentRef ref = MakeComponentRef(component, occurrence);
        const auto table = BuildComponent(builder, ref);
        builder.Finish(CreateComponentResult(builder, table));
    } catch (...) {
        builder.Clear();
        builder.Finish(CreateComponentResult(builder));
    }
}

}  // namespace brisel
