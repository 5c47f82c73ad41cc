// Values of an INI-like configuration file in the ANSI code page.
//
// A line "[name]" opens the section of that name; while it is open, any line
// that begins with "[" and ends with "]" closes it, and a line holding "="
// is an entry: the name is the text before the first "=", the value the rest.
// Trailing blanks and controls of a line are dropped; names compare byte for
// byte. A section may occur several times.
#ifndef MOG_CONFIG_FILE_H
#define MOG_CONFIG_FILE_H

#include <vector>

class KxuString;

// Result codes of the readers.
enum : int {
    MOG_CONFIG_FOUND = 0,
    MOG_CONFIG_NO_PATH = 1,
    MOG_CONFIG_CANNOT_OPEN = 2,
    MOG_CONFIG_NO_ARGUMENT = 3,
    MOG_CONFIG_NOT_FOUND = 255
};

// Texts are NUL-terminated, in the current mode. Stores the first match as a
// KxuString in the ANSI code page.
int MogReadConfigFile(const char* acPath, const char* acSection, const char* acEntry, KxuString* pzValue);

// Appends every match, in file order, across all occurrences of the section;
// the vector is not cleared first. Found when the vector ends up not empty.
int MogReadConfigFileMultipleValue(const char* acPath, const char* acSection, const char* acEntry,
                                   std::vector<KxuString>* pvecValues);

#endif
