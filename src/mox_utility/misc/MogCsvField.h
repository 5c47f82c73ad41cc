// Quoting of one field of a comma-separated file.
#ifndef MOG_CSV_FIELD_H
#define MOG_CSV_FIELD_H

#include <string>

// The text in double quotes, its quotes doubled, when bAlwaysQuote is set or
// it holds a comma, a double quote, a carriage return or a line feed;
// otherwise the text unchanged.
std::string MogEscapeTextForCsvField(const std::string& strText, bool bAlwaysQuote);

#endif
