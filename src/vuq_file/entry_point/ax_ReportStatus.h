// Status lines of the neutral-file reader and writer, healing and
// simplification: the message with the local time and the process memory
// use, shown on the message channel when the debug level is above 0; the
// bare message always goes to an open status log.
#ifndef AX_REPORT_STATUS_H
#define AX_REPORT_STATUS_H

// "<message> [<date>] wss: <x> MB pagefile: <y> MB".
void ax_ReportStatus(const char* acMessage);
// The same with the peak page-file use after the memory text.
void ax_ReportStatus2(const char* acMessage);

#endif
