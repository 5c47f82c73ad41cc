// Values turned into texts with the classic "C" conventions.
#ifndef KXU_LEXICAL_CAST_UTIL_H
#define KXU_LEXICAL_CAST_UTIL_H

#include "mox_utility/base/KxuBasicOStringStream.h"
#include "mox_utility/base/KxuException.h"

#include <string>

// Throws KxuRuntimeError "!!oss" when the stream fails.
template <class T>
std::string KxuLexicalCastToString(const T& value)
{
    KxuBasicOStringStream oss;
    oss << value;
    KXU_ASSERT(!!oss);
    return oss.str();
}

#endif
