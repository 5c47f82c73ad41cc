#include "brisel/brisel_filter.h"

#include "brisel/brisel_method.h"
#include "brisel/brisel_readers.h"

namespace brisel {
namespace {

// Longer filters are refused before they reach the expression compiler,
// whose recursion grows with the pattern.
constexpr size_t kMaxFilterLength = 4096;
// The recursive matcher, which back-references need, takes a stack frame
// per character of the name: longer names are not given to it.
constexpr size_t kMaxBackReferenceNameLength = 256;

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
    if (filter.backReference && converted.size() > kMaxBackReferenceNameLength)
        InvalidRegex(filter.text);
    try {
        return std::regex_match(converted, filter.expression);
    } catch (const std::regex_error&) {
        InvalidRegex(filter.text);
    }
}

}  // namespace brisel
