// Dimension queries: type, value, tolerance and the two flags, and how
// numbers are read from a dimension's structured value record, where the
// kernel keeps each either as a number or as text.
#include "brisel/brisel_pmi.h"

#include "brisel/brisel_ids.h"
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/q3_GetAnnType.h"

#include "brisel_pmi_generated.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <optional>

#include <locale.h>

namespace brisel {
namespace pmi {
namespace {

constexpr char kPlusMinus[] = "#{plus-minus}";
constexpr double kNoValue = -1.0;

// A decimal (or hexadecimal, infinity, not-a-number) number at the start of
// the text; nothing when none stands there or it is out of range.
std::optional<double> ParseNumberText(const std::string& text)
{
    // Stored numbers use "." whatever the host's locale.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c_locale == static_cast<locale_t>(0))
        return std::nullopt;
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = strtod_l(start, &end, c_locale);
    if (end == start || errno == ERANGE)
        return std::nullopt;
    return value;
}

using NumberGetter = int (*)(_AX_ATTRIBUTE*, double*, int32_t*);
using TextGetter = int (*)(_AX_ATTRIBUTE*, char**, int32_t*, int32_t*);

// The number first, then its text.
std::optional<double> ReadNumber(_AX_ATTRIBUTE* record, NumberGetter number, TextGetter text)
{
    double value = 0.0;
    if (ReadKernelValue(number, record, &value))
        return value;
    const std::string stored = ReadKernelText(text, record);
    if (stored.empty())
        return std::nullopt;
    return ParseNumberText(stored);
}

// The number of the plus-minus text, after its token when it holds one.
std::optional<double> ReadPlusMinus(_AX_ATTRIBUTE* record)
{
    const std::string text = ReadKernelText(q3_GetStructuredValueTolerancePlusMinusAsString, record);
    if (text.empty())
        return std::nullopt;
    const size_t at = text.find(kPlusMinus);
    return ParseNumberText(at == std::string::npos ? text : text.substr(at + sizeof kPlusMinus - 1));
}

double ReadUpperTolerance(_AX_ATTRIBUTE* record)
{
    if (const auto value = ReadNumber(record, q3_GetStructuredValueToleranceUpper,
                                      q3_GetStructuredValueToleranceUpperAsString))
        return *value;
    return ReadPlusMinus(record).value_or(0.0);
}

double ReadLowerTolerance(_AX_ATTRIBUTE* record)
{
    if (const auto value = ReadNumber(record, q3_GetStructuredValueToleranceLower,
                                      q3_GetStructuredValueToleranceLowerAsString))
        return *value;
    return -ReadPlusMinus(record).value_or(0.0);
}

int GetDimensionToleranceRep(AX_ELEMENT* dimension)
{
    int32_t code = 0;
    if (!ReadKernelValue(q3_GetStructuredValueToleranceRep, AsAnnotation(GetDimensionValueRecord(dimension)), &code))
        return 0;
    return code;
}

// Nominal value and limits are non-negative; -1 stands for none.
double ReadDimensionQuantity(AX_ELEMENT* dimension, NumberGetter number, TextGetter text)
{
    AX_ELEMENT* record = GetDimensionValueRecord(dimension);
    if (record == nullptr)
        return kNoValue;
    return ReadNumber(AsAnnotation(record), number, text).value_or(kNoValue);
}

double GetDimensionNominalValue(AX_ELEMENT* dimension)
{
    return ReadDimensionQuantity(dimension, q3_GetStructuredValueValue, q3_GetStructuredValueValueAsString);
}

double GetDimensionLowerValue(AX_ELEMENT* dimension)
{
    return ReadDimensionQuantity(dimension, q3_GetStructuredValueImmediateLower,
                                 q3_GetStructuredValueImmediateLowerAsString);
}

double GetDimensionUpperValue(AX_ELEMENT* dimension)
{
    return ReadDimensionQuantity(dimension, q3_GetStructuredValueImmediateUpper,
                                 q3_GetStructuredValueImmediateUpperAsString);
}

bool IsLimitForm(int code)
{
    return code >= 3 && code <= 5;
}

// Kernel dimension type codes to their groups; codes not listed are 0.
DimensionType MapDimensionType(int code)
{
    static constexpr uint8_t kGroups[26] = {0, 1, 2, 3, 0, 4, 5, 5, 5, 5, 6, 6, 6,
                                           6, 6, 6, 7, 4, 3, 8, 9, 10, 1, 11, 11, 11};
    if (code < 0 || code >= static_cast<int>(sizeof kGroups))
        return DimensionType_Unknown;
    return static_cast<DimensionType>(kGroups[code]);
}

using FlagGetter = int (*)(_AX_ATTRIBUTE*, int32_t*, int32_t*);

// A failed call is an error; a missing flag is false.
bool ReadDimensionFlag(AX_ELEMENT* dimension, FlagGetter getter, const char* failure)
{
    int32_t flag = 0;
    int32_t found = 0;
    if (dimension == nullptr || getter(AsAnnotation(dimension), &flag, &found) != 0)
        throw MethodError(failure);
    return flag != 0 && found != 0;
}

}  // namespace

AX_ELEMENT* GetDimensionValueRecord(AX_ELEMENT* dimension)
{
    if (dimension == nullptr)
        return nullptr;
    AX_ELEMENT* record = nullptr;
    int found = 0;
    if (q3_GetDimensionStructuredValue(dimension, &record, &found) != 0 || record == nullptr || found == 0)
        return nullptr;
    return record;
}

AX_ELEMENT* ArgumentAnnotation(const uint8_t* data)
{
    const auto* args = flatbuffers::GetRoot<ElementArgs>(data);
    return GetAttributeFromVuqId(VuqIdBytes(args->element()));
}

void GetDimensionTolerance::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* dimension = ArgumentAnnotation(data);
    const int code = GetDimensionToleranceRep(dimension);
    AX_ELEMENT* record = GetDimensionValueRecord(dimension);
    if (record == nullptr)
        throw MethodError("failed to get detail values in dimension");
    double upper = 0.0;
    double lower = 0.0;
    if (code == 1 || code == 2) {
        upper = ReadUpperTolerance(AsAnnotation(record));
        lower = ReadLowerTolerance(AsAnnotation(record));
    } else if (IsLimitForm(code)) {
        double nominal = GetDimensionNominalValue(dimension);
        if (nominal < 0.0)
            nominal = GetDimensionLowerValue(dimension);
        double upperLimit = GetDimensionUpperValue(dimension);
        double lowerLimit = GetDimensionLowerValue(dimension);
        if (!(upperLimit > 0.0))
            upperLimit = 0.0;
        if (!(lowerLimit > 0.0))
            lowerLimit = 0.0;
        upper = upperLimit - nominal;
        lower = lowerLimit - nominal;
    }
    builder.Finish(CreateDimensionToleranceResult(builder, upper, lower));
}

void GetDimensionValue::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* dimension = ArgumentAnnotation(data);
    double value = GetDimensionNominalValue(dimension);
    const int code = GetDimensionToleranceRep(dimension);
    if (value < 0.0 && IsLimitForm(code))
        value = GetDimensionLowerValue(dimension);
    if (value < 0.0)
        throw MethodError("failed to get value of dimension");
    builder.Finish(CreateDoubleResult(builder, value));
}

void GetDimensionType::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    int32_t code = 0;
    if (!ReadKernelValue(q3_GetDimensionType, AsAnnotation(ArgumentAnnotation(data)), &code))
        code = 0;
    builder.Finish(CreateDimensionTypeResult(builder, MapDimensionType(code)));
}

void IsDimensionBasicOrTed::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const bool value = ReadDimensionFlag(ArgumentAnnotation(data), q3_GetDimensionBasicFlag,
                                         "failed to get basic flag in dimension");
    builder.Finish(CreateBoolResult(builder, value));
}

void IsDimensionReference::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const bool value = ReadDimensionFlag(ArgumentAnnotation(data), q3_GetDimensionReferenceFlag,
                                         "failed to get reference flag in dimension");
    builder.Finish(CreateBoolResult(builder, value));
}

}  // namespace pmi
}  // namespace brisel
