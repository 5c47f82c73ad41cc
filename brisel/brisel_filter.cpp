#include "brisel/brisel_filter.h"

#include "brisel/brisel_method.h"
#include "brisel/brisel_readers.h"

#include <algorithm>

namespace brisel {
namespace {

// Longer filters are refused before they reach the expression compiler,
// whose recursion grows with the pattern.
constexpr size_t kMaxFilterLength = 4096;
// The recursive matcher, which back-references need, takes a stack frame
// per character of the name: longer names are not given to it.
constexpr size_t kMaxBackReferenceNameLength = 256;
// Its depth also grows with the states a pattern walks per character: the
// pattern's length, times every brace count, times the name's length is
// kept below this (about a megabyte of stack).
constexpr size_t kMaxBackReferenceWork = 8192;

// The pattern's length times each brace count it repeats atoms by, capped
// past kMaxBackReferenceWork. Braces inside a class or escaped count as
// nothing; counting every other brace only overestimates.
size_t StepWeight(const std::string& pattern)
{
    size_t weight = std::max<size_t>(pattern.size(), 1);
    const auto multiply = [&weight](size_t factor) {
        weight = factor > kMaxBackReferenceWork / weight ? kMaxBackReferenceWork + 1 : weight * factor;
    };
    bool inClass = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (inClass) {
            inClass = c != ']';
        } else if (c == '[') {
            inClass = true;
        } else if (c == '{') {
            size_t largest = 0;
            size_t number = 0;
            for (++i; i < pattern.size() && pattern[i] != '}'; ++i) {
                if (pattern[i] >= '0' && pattern[i] <= '9')
                    number = std::min(number * 10 + static_cast<size_t>(pattern[i] - '0'), kMaxBackReferenceWork);
                else
                    number = 0;
                largest = std::max(largest, number);
            }
            multiply(largest + 1);
        }
    }
    return weight;
}

[[noreturn]] void InvalidRegex(const std::string& text)
{
    throw MethodError("invalid regex: " + text);
}

}  // namespace

NameFilter CompileNameFilter(const flatbuffers::String* filter)
{
    NameFilter compiled;
    if (filter == nullptr)
        return compiled;
    compiled.everyName = false;
    compiled.text = filter->str();
    if (compiled.text.size() > kMaxFilterLength)
        InvalidRegex(compiled.text);
    const std::string pattern = ToAcpString(compiled.text);
    // The breadth-first matcher (a libstdc++ option) keeps its stack
    // independent of the name's length; whether a whole name matches is
    // the same under either matcher.
    try {
        compiled.expression =
            std::regex(pattern, std::regex_constants::ECMAScript | std::regex_constants::__polynomial);
        return compiled;
    } catch (const std::regex_error& error) {
        if (error.code() != std::regex_constants::error_complexity)
            InvalidRegex(compiled.text);
    }
    try {
        compiled.expression = std::regex(pattern, std::regex_constants::ECMAScript);
        compiled.backReference = true;
        compiled.stepWeight = StepWeight(pattern);
    } catch (const std::regex_error&) {
        InvalidRegex(compiled.text);
    }
    return compiled;
}

bool MatchesNameFilter(const NameFilter& filter, const std::string& name)
{
    if (filter.everyName)
        return true;
    const std::string converted = ToAcpString(name);
    if (filter.backReference && (converted.size() > kMaxBackReferenceNameLength ||
                                 filter.stepWeight * (converted.size() + 1) > kMaxBackReferenceWork))
        InvalidRegex(filter.text);
    try {
        return std::regex_match(converted, filter.expression);
    } catch (const std::regex_error&) {
        InvalidRegex(filter.text);
    }
}

}  // namespace brisel
