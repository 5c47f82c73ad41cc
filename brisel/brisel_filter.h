// The name filter of the list queries: a regular expression that a whole
// name must match.
#ifndef BRISEL_FILTER_H
#define BRISEL_FILTER_H

#include <flatbuffers/flatbuffers.h>

#include <regex>
#include <string>

namespace brisel {

struct NameFilter {
    std::regex expression;
    std::string text;           // the filter as received, for the error text
    bool everyName = true;      // no filter: nothing to match
    bool backReference = false; // matched by the recursive engine
    size_t stepWeight = 0;      // with backReference: the matcher's stack per name character, in pattern characters
};

// ".*" when `filter` is absent. Throws MethodError "invalid regex: <filter>"
// when it is too long or does not compile.
NameFilter CompileNameFilter(const flatbuffers::String* filter);
// `name` converted to the ANSI code page, matched as a whole; an error of
// the matcher is "invalid regex: <filter>" too.
bool MatchesNameFilter(const NameFilter& filter, const std::string& name);

}  // namespace brisel

#endif
