// The run information of the XML processing log: what the caller stores
// while the run goes on, and the ProcessInfo and ResultSummary elements that
// the final write makes of it and of the current model.
#ifndef AX_LOG_PROCESS_INFO_H
#define AX_LOG_PROCESS_INFO_H

#include <cstdint>

struct AX_XML_LOG_CONFIG;

// Result-summary status: 0 pass ... 3 error; -1 none.
enum : int { AX_RSS_UNDEFINED = -1, AX_RSS_MIN = 0, AX_RSS_PASS = 0, AX_RSS_INFO = 1, AX_RSS_WARN = 2,
             AX_RSS_ERROR = 3, AX_RSS_MAX = 3 };

// Setters: texts in the current character-set mode; names of 260 bytes or
// more (ANSI code page) are refused and leave the stored text as it was.
// 0, or 99 (pushed under the function's name). No open log is needed.
int ax_LogModuleName(const char* acName);
int ax_LogInputCustomFileName(const char* acName);
int ax_LogOutputNativeFileName(const char* acName);
int ax_LogOutputCustomFileName(const char* acName);
int ax_LogFormatFileName(const char* acName);
int ax_LogAdditionalOutputFileName(const char* acFileName, const char* acFileType);
int ax_LogSetResultSummary(const char* acTitle, const char* acDesc, int iStatus);
int ax_LogAddResultSummaryItem(const char* acKey, const char* acDesc, const char* acValue, int iStatus,
                               const char* acLevel);
int ax_LogStartTimeNow();
int ax_LogEndTimeNow();
int ax_LogStartTime(int64_t iTime);
int ax_LogEndTime(int64_t iTime);

// Clears the run information (initialisation of the log does this): both
// times now, texts empty, lists empty, no summary.
void ax_LogResetRunInfo();

// The display name of a CAD system id ("UNKNOWN" for ids not listed).
const char* ax_LogCadSystemName(int32_t iCadId);

// Writers of the final write. ProcessInfo: 0; 1 null configuration; 2 start
// tag; 3 closing tag (a failed child is reported and the next follows).
int ax_LogWriteProcessInfo(int iLogVersion, const AX_XML_LOG_CONFIG* pzConfig);
// ResultSummary (nothing while no title is set): 0 or 99.
int ax_LogWriteResultSummary();

#endif
