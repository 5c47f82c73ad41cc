#include "brisel/brisel_filter.h"

#include "brisel/brisel_method.h"
#include "brisel/brisel_readers.h"

namespace brisel {
namespace {

// Longer filters are refused before they reach the expression compiler,
// whose recursion grows with the pattern.
constexpr size_t kMaxFilterLength = 4096;

[[noreturn]] void InvalidRegex(const std::string& text)
{
    throw MethodError("invalid regex: " + text);
}

}  // namespace

NameFilter CompileNameFilter(const flatbuffers::String* filter)
{
    NameFilter compiled;
    if (filter == nullptr) {
        compiled.expression = std::regex(".*", std::regex_constants::ECMAScript);
        return compiled;
    }
    compiled.text = filter->str();
    if (compiled.text.size() > kMaxFilterLength)
        InvalidRegex(compiled.text);
    try {
        compiled.expression = std::regex(ToAcpString(compiled.text), std::regex_constants::ECMAScript);
    } catch (const std::regex_error&) {
        InvalidRegex(compiled.text);
    }
    return compiled;
}

bool MatchesNameFilter(const NameFilter& filter, const std::string& name)
{
    try {
        return std::regex_match(ToAcpString(name), filter.expression);
    } catch (const std::regex_error&) {
        InvalidRegex(filter.text);
    }
}

}  // namespace brisel
