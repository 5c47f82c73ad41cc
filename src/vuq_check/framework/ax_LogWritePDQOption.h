// The PDQOption element of the XML processing log: one Category element per
// switched-on check, in id order, with its code, description, severity and
// reported threshold.
#ifndef AX_LOG_WRITE_PDQ_OPTION_H
#define AX_LOG_WRITE_PDQ_OPTION_H

#include <cstdint>

// Into the open log. 0; 99 on any failure (logged; an element opened here
// is closed again, so the log stays well formed).
int ax_WritePDQOptions();
// The Category element of one id. 0; 99 on any failure.
int st_WritePDQCategory(int32_t iId);

#endif
