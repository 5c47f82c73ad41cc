// The XML processing log of a run: the one log file of the process, its
// life cycle, its text encoding and the writing primitives that every log
// writer of the kernel uses.
//
// The file of a new log is written under a temporary name beside the log
// path and renamed onto it by ax_LogTerminate; a run that continues an
// existing log copies it (without its closing root tag) to such a file, so
// the earlier file keeps its bytes until the new one is complete.
//
// Writers open an element only through a primitive that returned 0 and then
// close it on every way out; a primitive that fails writes nothing of its
// element, so a log with failed steps stays well formed.
//
// Process-wide and unguarded: one thread at a time.
#ifndef AX_LOG_XML_H
#define AX_LOG_XML_H

#include <cstdint>
#include <iosfwd>
#include <string>

// Configuration of the final write of a run.
struct AX_XML_LOG_CONFIG {
    int32_t iWritePdqInfo;    // FormatFile and the PDQ options in ProcessInfo
    int32_t iWriteDiffInfo;   // difference information of compared models
    int32_t iWriteSimpErrors; // simplification errors of each body
    int32_t iSkipBodyData;    // no model entity numbers; unloaded bodies stay unloaded
    int32_t iSkipStructure;   // no structure sections
    int32_t iVuqVer;          // generation of the model's data: 0 decide, 2 or 3
};

// Process types of a run (the `type` keyword of KorvainLog).
enum : int {
    AX_LOG_CAD2QOX = 0,
    AX_LOG_QOX2CAD = 1,
    AX_LOG_AUTOHEAL = 2,
    AX_LOG_PDQCHECK = 3,
    AX_LOG_SIMPLIFY = 4,
    AX_LOG_GEOMDIFF = 5,
    AX_LOG_ATTREDIT = 6,
    AX_LOG_QFMCHECK = 7,
    AX_LOG_PLYGNOPTIMIZE = 8,
    AX_LOG_POLYGON = 9,
    AX_LOG_QOXEDITOR = 10,
    AX_LOG_MIDSURFACE = 11,
    AX_LOG_REVERSE = 12,
    AX_LOG_ZYQ = 13,
    AX_LOG_CAD2MVQ = 14,
    AX_LOG_DRAWDIFF = 15
};

// ---- life cycle -----------------------------------------------------------

// Opens the log of a run. path in the current character-set mode, at most
// 259 bytes in the ANSI code page. typeText (may be null) replaces the
// keyword of processType. An existing regular file is continued unless
// forceNew; it must end with the closing root tag. 0, or 99 (pushed).
int ax_LogInitialize(const char* path, int processType, int isPrimary, int forceNew);
int ax_LogInitialize2(const char* path, int processType, const char* typeText, int isPrimary, int forceNew);
// Closes KorvainLog and KorvainLogList and puts the file in place. 0; 11
// when no log is open, or a write of the run, a closing tag, the flush or
// the rename failed: the run's file is then removed (an earlier log keeps
// its bytes) and the log is closed. Always clears the logging-active flag.
int ax_LogTerminate();

// Zeroes the record. 0; 99 when null.
int ax_InitializeXmlLogConfig(AX_XML_LOG_CONFIG* pzConf);
// *pbWrite := 0 for process types 1, 3, 7 and 13, else 1. 0; 1 null; 2 no
// log open.
int ax_IsLogProcessTypeToWriteQox(int* pbWrite);

// 1 while a log is open.
int ax_LogIsOpen();
// The process type of the open log; -1 while none is open.
int ax_LogGetProcessType();

// The character-set mode of the log's text: 1 UTF-8, 0 Shift_JIS
// (QRV_WRITE_SJIS_XML_LOG set to a number above 0). Read from the
// environment on first use and at every initialisation.
int ax_LogGetEncoding();
// Reads the encoding from the environment again, as opening a log does.
void ax_LogReadEncoding();

// ---- primitives on the log file -------------------------------------------
// Texts are in the current character-set mode and reach the file in the log
// encoding.

// "<" tag [" " attributes] then, with a text, ">\n" text "\n" [closing tag
// when close]; without one "/>\n" (close) or ">\n". Nothing is escaped or
// validated here. 0; 11 no log open; 1..7 the failed write (a run with a
// failed write is never put in place, see ax_LogTerminate); 99 null tag
// name or a text that cannot be converted (nothing written).
int ax_LogOpenTag(const char* acTagName, const char* acAttributes, const char* acText, int bClose);
// As ax_LogOpenTag with count attributes `name="value" ` (names made valid,
// values escaped) and an escaped text; an empty text counts as absent.
// 0; 22 ax_LogOpenTag failed; 99 a null name or value.
int ax_LogOpenTag2(const char* acTagName, int nAttr, const char* const* aacAttrName,
                   const char* const* aacAttrValue, const char* acText, int bClose);

// Fixed-count forms. One to Four: a pair with a null name or value drops the
// last pair (and the ones behind it). 0; 2 ax_LogOpenTag2 failed; 1 the
// shorter form failed.
int ax_LogOpenTagOneAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acText,
                         int bClose);
int ax_LogOpenTagTwoAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acName2,
                         const char* acValue2, const char* acText, int bClose);
int ax_LogOpenTagThreeAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acName2,
                           const char* acValue2, const char* acName3, const char* acValue3, const char* acText,
                           int bClose);
int ax_LogOpenTagFourAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acName2,
                          const char* acValue2, const char* acName3, const char* acValue3, const char* acName4,
                          const char* acValue4, const char* acText, int bClose);
// Six and Eleven: every pair is required. 0; 1 a null; 2 ax_LogOpenTag2
// failed.
int ax_LogOpenTagSixAttr(const char* acTagName, const char* acName1, const char* acValue1, const char* acName2,
                         const char* acValue2, const char* acName3, const char* acValue3, const char* acName4,
                         const char* acValue4, const char* acName5, const char* acValue5, const char* acName6,
                         const char* acValue6, const char* acText, int bClose);
int ax_LogOpenTagElevenAttr(const char* acTagName, const char* acName1, const char* acValue1,
                            const char* acName2, const char* acValue2, const char* acName3,
                            const char* acValue3, const char* acName4, const char* acValue4,
                            const char* acName5, const char* acValue5, const char* acName6,
                            const char* acValue6, const char* acName7, const char* acValue7,
                            const char* acName8, const char* acValue8, const char* acName9,
                            const char* acValue9, const char* acName10, const char* acValue10,
                            const char* acName11, const char* acValue11, const char* acText, int bClose);

// "</" tag ">\n". 0; 2 no log open; 1 the write failed; 99.
int ax_LogCloseTag(const char* acTagName);

// A ready XML text in the ANSI code page (as the stream primitives make it),
// written converted to the log encoding. 0 (also, writing nothing, while no
// log is open); 1 the write failed.
int ax_LogWriteXMLString(const char* acXml);

// ---- primitives on a text stream (ANSI code page) -------------------------

// "<" tag " ", then per attribute `name="value" ` (a special character of
// a name becomes "_", values are escaped), then with a text ">\n", the
// escaped text, "\n" and, when bClose, "</" tag ">\n"; without a text
// "/>\n" when bClose, else ">\n". A null name or value, or a stream that
// refused a byte, gives 99 after logging (nothing of the element written
// for a null); 0.
int ax_LogOStreamOpenTag(std::ostream& os, const char* acTagName, int nAttr, const char* const* aacAttrName,
                         const char* const* aacAttrValue, const char* acText, int bClose);
// "</" tag ">\n". 0 or 99.
int ax_LogOStreamCloseTag(std::ostream& os, const char* acTagName);

// ---- texts ----------------------------------------------------------------

// Mode 1: the five special characters become their entities ("&amp;"
// first, so entities are not escaped twice). Mode 0: each becomes "_".
// Multibyte-aware by the character-set mode. Throws for a null text.
enum : int { AX_LOG_TEXT_AS_NAME = 0, AX_LOG_TEXT_ESCAPED = 1 };
std::string ax_LogValidatedXMLString(const char* acText, int iMode);

#endif
