// Copies an XML file to a stream through the copying sub-handler: the
// document's elements, attributes and text, re-escaped, in UTF-8 (bUtf8) or
// the local code page; no declaration, document type, comment or
// processing instruction. Returns AX_COPY_XML_RC_OK, or AX_COPY_XML_RC_FAILED
// with the reason on the error stack under "ax_CopyXml" when the file is
// missing or malformed or the copy failed (a stream that refused bytes
// included); what was written before a failure stays in the stream. The
// path is in the process-wide character-set mode.
#ifndef AX_COPY_XML_H
#define AX_COPY_XML_H

#include <cstdint>
#include <iosfwd>

enum : int32_t { AX_COPY_XML_RC_OK = 0, AX_COPY_XML_RC_FAILED = 99 };

int32_t ax_CopyXml(const char* acPath, std::ostream& zOutput, bool bUtf8);

#endif
