// Integer switches read from the environment.
#ifndef MOG_ENV_INTEGER_H
#define MOG_ENV_INTEGER_H

#include <cstdint>

namespace mox {

// The variable's value read as a decimal integer the way atoi does in the
// "C" locale; 0 when the variable is unset or holds no number.
int32_t MogReadEnvInteger(const char* acName);

} // namespace mox

#endif
