// A component's colour and visibility, which its use (the occurrence's
// parent instance) carries, and its material and native file names.
#include "brisel/brisel_core.h"

#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"

#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include "mox_utility/base/KxuMemory.h"

#include "brisel_common_generated.h"

#include <limits>

namespace brisel {
namespace core {
namespace {

using TextReader = int (*)(mox::KxmComponent*, int, int*, char*);

// Reads a text in two calls: the first, with no buffer, asks for the length, and the second fills
// a buffer of that size. A null component, a failed call and an empty property all give an empty
// string, so callers cannot tell them apart.
std::string ReadComponentTextProperty(mox::KxmComponent* component, TextReader reader)
{
    if (component == nullptr)
        return "";
    int length = 0;
    // A negative length would become a huge size in the cast below, and the largest int would
    // overflow in length + 1.
    if (reader(component, 0, &length, nullptr) != 0 || length < 0 || length == std::numeric_limits<int>::max())
        return "";
    // One byte more than the text for its terminator: a length of 5 allocates 6 bytes, a length of
    // 0 still allocates 1.
    char* buffer = static_cast<char*>(MogCallocMemory(static_cast<uint64_t>(length) + 1, 1));
    if (buffer == nullptr)
        return "";
    std::string text;
    // The text is copied only after a successful second call, so a half-filled buffer is never
    // returned.
    if (reader(component, length + 1, &length, buffer) == 0)
        text = buffer;
    // Reached after a failed second call too; the string holds its own copy by then.
    MogFreeMemory(&buffer);
    return text;
}

// The instance through which the component is used; null for a root
// occurrence or a 16-byte id.
mox::KxmOccInst* ArgumentInstance(const uint8_t* data)
{
    const auto* args = flatbuffers::GetRoot<ComponentArgs>(data);
    mox::KxmOccurrence* occurrence = OccurrenceFromTable(args->component());
    mox::KxmOccInst* instance = nullptr;
    // A failed parent lookup is treated like a root occurrence: the caller gets null and answers
    // with its default.
    if (occurrence == nullptr || q3_GetOccurrenceParentOccInst(occurrence, &instance) != 0)
        return nullptr;
    return instance;
}

// The name field is set even when the text is empty, so the host finds an empty string here and
// not an absent field.
void FinishText(const uint8_t* data, TextReader reader, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<ComponentArgs>(data);
    const std::string text = ReadComponentTextProperty(ComponentFromTable(args->component()), reader);
    const auto name = builder.CreateString(text);
    builder.Finish(CreateNameResult(builder, name));
}

}  // namespace

void GetComponentColor::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    mox::KxmOccInst* instance = ArgumentInstance(data);
    AX_MATERIAL_COLOR record{};
    // Without an instance the record keeps its zeroed state, which is already kind 0, so both ways
    // lead to the same no-colour conversion below.
    if (instance != nullptr && q3_GetOccInstColor(instance, &record) != 0)
        record.nType = 0;
    const std::array<double, 3> rgb = MaterialColorToRgb255(record);
    const auto table = CreateColor(builder, static_cast<float>(rgb[0]), static_cast<float>(rgb[1]),
                                   static_cast<float>(rgb[2]));
    builder.Finish(CreateColorResult(builder, table));
}

void GetComponentMaterialName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishText(data, q3_GetComponentMaterial, builder);
}

void GetComponentNativeFileName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishText(data, q3_GetComponentNativeFileName, builder);
}

void GetComponentVisibility::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    mox::KxmOccInst* instance = ArgumentInstance(data);
    // Starts as displayed. The component is reported hidden only if the display call succeeds and
    // writes 0.
    int display = 1;
    // Without an instance there is nothing that could hide the component.
    const bool visible = instance == nullptr || q3_GetOccInstDisplay(instance, &display) != 0 || display != 0;
    builder.Finish(CreateBoolResult(builder, visible));
}

}  // namespace core
}  // namespace brisel
