// Private to the record readers: the line source of a group reader, the
// scanning of numbers out of a line, and the lists and blocks that many
// records share.
//
// Lines are read whole (ax_ReadRecordLine), so a property or data line
// longer than the classic 255-byte buffer is one line, never two. Numbers
// are scanned the way the formats' "%8ld" and "%lf" conversions read them
// (white space skipped, at most the field width of characters), without
// any locale: the text is the same on every machine. A real that is not
// finite (nan, inf) is not a number of these files.
//
// A count read from a file sizes nothing before it is checked against the
// bytes that are left (CanHold): a count the rest of the file cannot hold
// is refused, so a corrupt head cannot make a reader allocate or loop
// beyond what the input itself could describe.
#ifndef ST_RECORD_READER_H
#define ST_RECORD_READER_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vuq {

// Fewest bytes one item of a list or block takes in a file: a digit and a
// separator.
enum : int64_t { ST_RECORD_MIN_ITEM_BYTES = 2 };

class KelRecordLineReader {
public:
    explicit KelRecordLineReader(FILE* pzFile);
    KelRecordLineReader(const KelRecordLineReader&) = delete;
    KelRecordLineReader& operator=(const KelRecordLineReader&) = delete;

    // The next line into Line(). AX_RECORD_OK, or the code of
    // ax_ReadRecordLine (end of file, read error, line too long).
    int Next();
    const std::string& Line() const { return m_strLine; }
    const char* Text() const { return m_strLine.c_str(); }
    FILE* File() const { return m_pzFile; }

    // Whether nCount items of at least nBytesEach bytes each can still
    // follow. A negative count never can; a stream whose size is not known
    // bounds nothing but the sign.
    bool CanHold(int64_t nCount, int64_t nBytesEach = ST_RECORD_MIN_ITEM_BYTES) const;

    // Marks the reading out of step with the records (a line was missing,
    // did not hold its numbers, or a count could not be held): a reader
    // that may pass over a record whose geometry failed must not pass over
    // one whose lines it could not read.
    void MarkBroken() { m_bBroken = true; }
    bool IsBroken() const { return m_bBroken; }

private:
    FILE* m_pzFile;
    std::string m_strLine;
    int64_t m_nEnd = -1;
    bool m_bBroken = false;
};

// Up to n integer fields of at most iWidth characters each (0: no limit),
// each after white space, as scanf's "%<width>ld" reads them; a value that
// does not fit 32 bits ends the scan. The number scanned.
int st_ScanInts(const char* acLine, int iWidth, int n, int32_t* ai);
// Up to n reals, as "%lf" reads them. The number scanned.
int st_ScanReals(const char* acLine, int n, double* ad);
// One field each at p; the position after it, or null when p holds none.
const char* st_ScanIntAt(const char* p, int iWidth, int32_t* piValue);
const char* st_ScanRealAt(const char* p, double* pdValue);
// Whether the line holds nothing but white space after the numbers a
// scan of n integer fields of the width took.
bool st_IsOnlyInts(const char* acLine, int iWidth, int n);
// The closing line of a group: the single number 9.
bool st_IsGroupEnd(const char* acLine);

// The results of the list and block readers.
enum : int {
    ST_LIST_OK = 0,
    // A line is missing.
    ST_LIST_MISSING = 1,
    // A line does not hold its numbers.
    ST_LIST_NUMBERS = 2,
    // The count cannot be held by the rest of the file.
    ST_LIST_COUNT = 3,
};

// An integer list of n values, ten "%8ld" fields to a line, (n - 1) / 10 + 1
// lines and none for n = 0 (bOneLineForNone: one line also then). With
// bExact a line must hold exactly its values, otherwise at least them.
int st_ReadIntList(KelRecordLineReader& zIn, int64_t n, bool bExact, std::vector<int32_t>* pv,
                   bool bOneLineForNone = false);
// n reals, three to a line.
int st_ReadRealBlock(KelRecordLineReader& zIn, int64_t n, std::vector<double>* pv);
// Reads n lines past without looking at them (skip modes).
int st_SkipLines(KelRecordLineReader& zIn, int64_t n);
// Lines of a list of n values, ten to a line.
int64_t st_IntListLines(int64_t n);
// Lines of a block of n reals, three to a line.
int64_t st_RealBlockLines(int64_t n);

// A list or block result (not ST_LIST_OK) as the failure of a body
// reader, recorded under acName: 5 for a count the file cannot hold ("a
// count the rest of the file cannot hold"), else 1 ("fgets" for a missing
// line, "the line does not hold its numbers"). The reading is marked out
// of step.
int st_FailBody(const char* acName, KelRecordLineReader& zIn, int iList);

// A line of at least n reals read into ad (a shorter line is refused).
int st_ReadReals(KelRecordLineReader& zIn, int n, double* ad);

// The colour id of a record as switch 109 APPROXIMATE_COLOR asks: 3 turns
// a colour-table entry back into a colour id; a negative id (no colour)
// stays as it is, as the writers leave it. 0, or the code of
// ax_GetModifiedColorId.
int st_ReadRecordColor(int32_t* piColorId);
// Whether records of the input file carry no layer (input version above
// 3.0: a body member of a version-3 package). 0, or the code of
// ax_GetModelInputNutFileVer.
int st_InputHidesLayer(bool* pbHides);
// The current model's calculation tolerances (point, underflow, fitting).
int st_ReadTolerances(double adTol[3]);

} // namespace vuq

#endif
