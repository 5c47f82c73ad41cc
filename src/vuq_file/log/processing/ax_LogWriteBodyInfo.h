// The body sections of the processing log: BodyInfoList with one BodyInfo
// per body (logs of version 1 and 2), and the contents of one body that
// both structure views write (entity numbers, errors, mass properties,
// simplification errors, application log entities).
#ifndef AX_LOG_WRITE_BODY_INFO_H
#define AX_LOG_WRITE_BODY_INFO_H

#include "hdr/ax_ElementRecord.h"

struct AX_XML_LOG_CONFIG;

// BodyInfoList. 0; 11 start tag failed; 13 closing tag failed (failed
// bodies are reported and the next follows).
int ax_LogWriteBodyInfoAll2(const AX_XML_LOG_CONFIG* pzConfig);
// The same with a configuration of six zeros; 99 after an exception.
int ax_LogWriteBodyInfoAll();
// One BodyInfo. 0; 1 id unreadable; 11 start tag failed; 3 closing tag
// failed.
int ax_LogWriteBodyInfo2(_AX_BODY* pzBody, const AX_XML_LOG_CONFIG* pzConfig);
int ax_LogWriteBodyInfo(_AX_BODY* pzBody);
// The contents of one body; each failed step is reported and the next
// follows. 0; 1 null configuration ("Null pointer").
int ax_LogWriteBodyContents(_AX_BODY* pzBody, int iLogVersion, const AX_XML_LOG_CONFIG* pzConfig);

#endif
