// Result codes of the format-3 element interface (the q3_ functions).
#ifndef Q3_RESULT_CODE_H
#define Q3_RESULT_CODE_H

constexpr int Q3_RC_OK = 0;
// No target, no property, nothing attached: an answer, not a failure.
constexpr int Q3_RC_ABSENT = -1;
// A component setter's pre-write check refused the write.
constexpr int Q3_RC_REFUSED = 1;
// A format-3 element without legacy content.
constexpr int Q3_RC_NO_QOX2_CONTENT = 1;
// The stored value has no text form.
constexpr int Q3_RC_NO_TEXT_FORM = 2;
// An exception reached the interface; the error stack holds the details.
constexpr int Q3_RC_INTERNAL = 99;

#endif
