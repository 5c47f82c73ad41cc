// The names of the annotation interface's codes, for keys and reports: the
// origins of warning records, the annotation kinds and the handled
// statuses that a conversion records per annotation. Every text is a
// static string; an unknown code gives the empty text, never null.
#ifndef ST_ANNOTATION_NAMES_H
#define ST_ANNOTATION_NAMES_H

#include <cstdint>

// Handled statuses, one bit each.
enum : int32_t {
    ST_HANDLED_IGNORED = 1,
    ST_HANDLED_HANDLED = 2,
    ST_HANDLED_OK = 4,
    ST_HANDLED_FAIL = 8,
    ST_HANDLED_SKIPPED = 16,
    ST_HANDLED_MODIFIED = 32,
};

// The origin of a warning (1 "writer", 2 "kernel", 4 "reader"), the key
// text after "/$wrn/".
const char* st_GetWarningFromName(int32_t eFrom);
// The origin of that key text; 0 for another text or null.
int32_t st_GetWarningFromFromName(const char* acName);
// The name of an annotation kind ("Reference Plane" ... "Not Supported").
const char* st_GetAnnotationTypeName(int32_t eType);
// The bit of "ignored", "handled", "ok", "fail", "skipped" or "modified";
// 0 for another text or null.
int32_t st_GetHandledStatusFromKeyword(const char* acKeyword);
// The report name of one bit ("Ignored" ... "Modified").
const char* st_GetHandledStatusName(int32_t iStatus);

#endif
