// Character functions and in-place tools for NUL-terminated texts in the
// current character-set mode (code-page aware in mode 0, UTF-8 otherwise).
// The forms that take a mode read the text in that mode, whatever the current
// one: code that must walk code-page bytes passes KXU_CHARSET_ACP instead of
// switching the process-wide mode.
#ifndef MOG_STR_UTIL_H
#define MOG_STR_UTIL_H

#include "mox_utility/base/KxuCharSetMode.h"

#include <cstddef>

// Mode 0: c is a code-page character (a double-byte one as lead * 256 +
// trail); a trail byte never matches. Other modes: a byte search for c below
// 128, null for any other c.
const char* mog_strchr(const char* s, int c);
char* mog_strchr(char* s, int c);
const char* mog_strrchr(const char* s, int c);
char* mog_strrchr(char* s, int c);
const char* mog_strchr(const char* s, int c, KxuCharSetMode eMode);
const char* mog_strrchr(const char* s, int c, KxuCharSetMode eMode);
// Mode 0: a match never starts on a trail byte.
const char* mog_strstr(const char* s, const char* pattern);
char* mog_strstr(char* s, const char* pattern);
// The start of the next character. Never throws: a null pointer or an
// unknown mode is logged, the stack printed and cleared, and p + 1 (null for
// null) returned.
const char* mog_strinc(const char* p);
char* mog_strinc(char* p);
const char* mog_strinc(const char* p, KxuCharSetMode eMode);

// Shortens acStr in place to at most nMaxBytes bytes, never inside a
// multibyte character, and drops blanks and controls that end the text.
void MogStrRightCut(size_t nMaxBytes, char* acStr);
void MogStrRightCut(size_t nMaxBytes, char* acStr, KxuCharSetMode eMode);

// Replaces in place each character of acText found in acInvalid by cMod,
// byte for byte. cMod must be ASCII.
void MogStrValidate(const char* acInvalid, char cMod, char* acText);
void MogStrValidate(const char* acInvalid, char cMod, char* acText, KxuCharSetMode eMode);

#endif
