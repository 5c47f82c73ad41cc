#include "brisel/brisel_readers.h"

#include "brisel/brisel_ids.h"
#include "brisel/brisel_method.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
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
#include "mox_utility/base/KxuMemory.h"
#include "mox_utility/base/KxuString.h"

#include "brisel_common_generated.h"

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
    int length = 0;
    if (ax_GetVolName2(body, 0, &length, nullptr) != 0 || length < 0)
        return std::nullopt;
    char* buffer = static_cast<char*>(MogCallocMemory(static_cast<uint64_t>(length) + 1, 1));
    std::optional<std::string> name;
    if (ax_GetVolName2(body, length + 1, &length, buffer) == 0)
        name = std::string(buffer);
    MogFreeMemory(&buffer);
    return name;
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

}  // namespace brisel
