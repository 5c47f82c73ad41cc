// Reader of comma-separated text. Parse reports each field and each line end
// to the subclass. Dialect: comma separator; double quotes quote anywhere in
// a field and are doubled to stand for themselves; commas and line
// separators inside quotes are data; no trimming, comments or header rows;
// an empty line is one empty field; a missing closing quote runs to the end.
#ifndef KXU_CSV_PARSER_H
#define KXU_CSV_PARSER_H

#include "mox_utility/base/KxuNonCopyable.h"

#include <string>
#include <vector>

namespace mox {
class KxuFile;
}

class KxuCsvParser : public KxuNonCopyable {
public:
    KxuCsvParser() = default;
    ~KxuCsvParser() override;

    // One field, in reading order.
    virtual void OnField(const std::string& strText) = 0;
    // The current line ended with a line separator.
    virtual void OnEndOfLine() = 0;
    // The byte sequences that end a line, tried in order; "\n" then "\r\n".
    // Empty sequences are ignored.
    virtual std::vector<std::string> GetLineSeparators();

    // Reads the whole input from its current position.
    void Parse(mox::KxuFile* pzInput);
};

// Fills *pzOutput (cleared first) with the rows of the named file, each a
// vector of its fields. An unopenable file throws KxuFileException.
void MogReadCsvFile(const char* pcFileName, std::vector<std::vector<std::string>>* pzOutput);

#endif
