// The XML processing log: its text encoding and the writing primitive of
// the records that serialise themselves into a text stream.
#ifndef AX_LOG_XML_H
#define AX_LOG_XML_H

#include <iosfwd>

// The character-set mode of the log's text: 1 UTF-8, 0 the ANSI code page
// (QRV_WRITE_SJIS_XML_LOG set to a number above 0 asks for a Shift_JIS
// log). Read from the environment on first use.
int ax_LogGetEncoding();
// Reads the encoding from the environment again, as opening a log does.
void ax_LogReadEncoding();

// "<" tag " ", then per attribute `name="value" ` (a special character of
// a name becomes "_", values are escaped), then with a text ">\n", the
// escaped text, "\n" and, when bClose, "</" tag ">\n"; without a text
// "/>\n" when bClose, else ">\n". Written in the ANSI code page. A null name
// or value, or a stream that refused a byte, gives 99 after logging; 0.
int ax_LogOStreamOpenTag(std::ostream& os, const char* acTagName, int nAttr, const char* const* aacAttrName,
                         const char* const* aacAttrValue, const char* acText, int bClose);

#endif
