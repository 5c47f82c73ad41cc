// Code-page conversions in the manner of the Windows services the kernel was
// written against: the process's "ANSI code page" (a process setting backed by
// iconv, Windows-1252 by default), UTF-8 and UTF-16 (char16_t) text.
#ifndef PLATFORM_CODEPAGE_H
#define PLATFORM_CODEPAGE_H

#include <cstddef>
#include <cstdint>

// Code-page numbers as Windows gives them.
enum : uint32_t {
    PLAT_CP_ACP = 0,      // the process's ANSI code page
    PLAT_CP_UTF8 = 65001,
};

// The process's ANSI code page; 1252 until set otherwise.
uint32_t PlatGetAnsiCodePage();

// Selects the ANSI code page (874, 932, 936, 949, 950, 1250 ... 1258). Returns
// false, and keeps the current one, when the code page is unknown or iconv
// cannot convert it. Meant for start-up, before worker threads run.
bool PlatSetAnsiCodePage(uint32_t uiCodePage);

// True when the code page can be selected.
bool PlatIsSupportedCodePage(uint32_t uiCodePage);

// True when b starts a double-byte character of the code page (PLAT_CP_ACP:
// the current ANSI code page). Always false for single-byte code pages and
// UTF-8.
bool PlatIsLeadByte(uint32_t uiCodePage, unsigned char b);

// Converts the NUL-terminated text acSrc, terminator included, to UTF-16.
// With nDst 0 returns the number of units needed; otherwise writes at most
// nDst units and returns the number written. Returns 0 on failure (unknown
// code page, output too small). Invalid input is not rejected: it becomes
// U+FFFD.
size_t PlatMultiByteToWideChar(uint32_t uiCodePage, const char* acSrc, char16_t* pDst, size_t nDst);

// Converts the NUL-terminated UTF-16 text pSrc, terminator included, to the
// code page, in the same counting manner. For a code page other than UTF-8,
// characters it cannot hold exactly (no best-fit) become acDefault (a
// NUL-terminated text, "?" when null). For UTF-8, lone surrogates become
// U+FFFD.
size_t PlatWideCharToMultiByte(uint32_t uiCodePage, const char16_t* pSrc, char* acDst, size_t nDst,
                               const char* acDefault);

#endif
