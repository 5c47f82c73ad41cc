/*
 * Splits comma-separated text into fields and line ends. Parse calls ReadField in a loop and turns
 * the way each field ended into OnField and OnEndOfLine calls; ReadField decides on the first
 * bytes of a small window that CsvReadContext refills from the input. Each round of ReadField
 * consumes once and then calls Fill, as the window is stale in between. MogReadCsvFile puts a file
 * in front and collects the events into a table.
 */
#include "mox_utility/misc/KxuCsvParser.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/MogStrUtil.h"
#include "mox_utility/file/KxuFile.h"
#include "mox_utility/file/KxuStdioFile.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace {

const char kQuote = '"';
const char kComma = ',';

// Why ReadField stopped: no input was left when it began, a comma, a line separator, or the input
// ran out within the field.
enum FieldEnd {
    FIELD_NOTHING = 0,
    FIELD_COMMA = 1,
    FIELD_LINE = 2,
    FIELD_INPUT = 3
};

// The state of one Parse call: bytes read and not yet consumed, and a
// window on the first of them.
class CsvReadContext {
public:
    CsvReadContext(mox::KxuFile* pzInput, std::vector<std::string> vecSeparators)
        : m_pzInput(pzInput), m_vecSeparators(std::move(vecSeparators))
    {
        // An empty separator would match without consuming anything.
        m_vecSeparators.erase(std::remove_if(m_vecSeparators.begin(), m_vecSeparators.end(),
                                             [](const std::string& str) { return str.empty(); }),
                              m_vecSeparators.end());
        size_t nLongest = 12;
        for (const std::string& str : m_vecSeparators)
            nLongest = std::max(nLongest, str.size());
        // The window has to hold the longest separator or MatchSeparator could not see it whole.
        // The default separators give 12 + 1 = 13 bytes, one of 21 bytes gives 22.
        m_nLookahead = nLongest + 1;
        // One byte more for a NUL, so that character stepping stops in the window.
        m_vecLookahead.assign(m_nLookahead + 1, '\0');
    }

    // Makes up to the lookahead size bytes visible; returns how many are.
    size_t Fill()
    {
        // A short read need not mean the end: read until the window is full
        // or the input says there is nothing more.
        while (m_zInputBuffer.size() < m_nLookahead && m_pzInput != nullptr) {
            char ac[256];
            uint64_t nWant = std::min<uint64_t>(m_nLookahead, sizeof(ac));
            uint64_t nGot = m_pzInput->OnRead(ac, nWant);
            // A count above nWant is treated as the end too, since inserting it would read past
            // ac. Clearing the pointer makes the end final: the input is not asked again.
            if (nGot == 0 || nGot > nWant) {
                m_pzInput = nullptr;
                break;
            }
            m_zInputBuffer.insert(m_zInputBuffer.end(), ac, ac + nGot);
        }
        size_t a = std::min(m_zInputBuffer.size(), m_nLookahead);
        std::copy(m_zInputBuffer.begin(), m_zInputBuffer.begin() + static_cast<std::ptrdiff_t>(a),
                  m_vecLookahead.begin());
        m_vecLookahead[a] = '\0';
        m_nVisible = a;
        return a;
    }

    // The window keeps showing the old bytes until the next Fill.
    void Consume(size_t nByte)
    {
        KXU_ASSERT(nByte <= m_zInputBuffer.size());
        m_zInputBuffer.erase(m_zInputBuffer.begin(), m_zInputBuffer.begin() + static_cast<std::ptrdiff_t>(nByte));
    }

    const char* Window() const { return m_vecLookahead.data(); }

    // The byte length of the character at the window's start, kept inside
    // the visible bytes whatever the code page says.
    size_t CharLength() const
    {
        const char* p = Window();
        const char* pNext = mog_strinc(p);
        // Where stepping does not advance, as may happen on a NUL in the data, one byte is taken
        // so that the caller's loop moves on.
        size_t n = pNext > p ? static_cast<size_t>(pNext - p) : 1;
        return std::min(n, m_nVisible);
    }

    // The length of the first separator that starts the window, or 0.
    size_t MatchSeparator() const
    {
        // The first match wins, so a separator that is the beginning of a later one hides it.
        for (const std::string& str : m_vecSeparators) {
            if (str.size() <= m_nVisible && std::memcmp(Window(), str.data(), str.size()) == 0)
                return str.size();
        }
        return 0;
    }

private:
    mox::KxuFile* m_pzInput;
    std::deque<char> m_zInputBuffer;
    std::vector<char> m_vecLookahead;
    std::vector<std::string> m_vecSeparators;
    size_t m_nLookahead = 13;
    size_t m_nVisible = 0;
};

// Quotes only switch bInQuotes and are dropped, wherever they stand: ab"c,d"e gives abc,de.
// Outside quotes, the quote and the comma are tested before the separators, so a separator
// starting with either would never match.
FieldEnd ReadField(CsvReadContext& zContext, std::string& strText)
{
    strText.clear();
    bool bInQuotes = false;
    bool bAnyRead = false;
    size_t a = zContext.Fill();
    if (a == 0)
        return FIELD_NOTHING;
    for (;;) {
        const char* p = zContext.Window();
        const char c = p[0];
        if (bInQuotes) {
            if (c != kQuote) {
                size_t n = zContext.CharLength();
                strText.append(p, n);
                zContext.Consume(n);
            } else if (a >= 2 && p[1] == kQuote) {
                strText += kQuote;
                zContext.Consume(2);
            } else {
                // Ends the quoting but not the field; text may follow up to the next comma or
                // separator.
                zContext.Consume(1);
                bInQuotes = false;
            }
        } else if (c == kQuote) {
            zContext.Consume(1);
            bInQuotes = true;
            // Set by the opening quote itself, so that "" at the end of the input counts as an
            // empty field and not as nothing.
            bAnyRead = true;
        } else if (c == kComma) {
            zContext.Consume(1);
            return FIELD_COMMA;
        } else if (size_t nSep = zContext.MatchSeparator()) {
            zContext.Consume(nSep);
            return FIELD_LINE;
        } else {
            // Whole characters are copied, so a trailing byte is not mistaken for a quote, comma
            // or separator.
            size_t n = zContext.CharLength();
            strText.append(p, n);
            zContext.Consume(n);
            bAnyRead = true;
        }
        a = zContext.Fill();
        if (a == 0)
            return bAnyRead ? FIELD_INPUT : FIELD_NOTHING;
    }
}

// MogReadCsvFile's table builder.
class CsvParserToVector : public KxuCsvParser {
public:
    explicit CsvParserToVector(std::vector<std::vector<std::string>>* pzOutput) : m_pzOutput(pzOutput) {}

    void OnField(const std::string& strText) override
    {
        // A row is made by its first field and not by the line end before it, so a final line
        // separator adds no empty row.
        if (m_iColumn == 0)
            m_pzOutput->emplace_back();
        // m_iRow is the index of the last row only if the table was empty at the start, which
        // MogReadCsvFile ensures.
        m_pzOutput->at(static_cast<size_t>(m_iRow)).push_back(strText);
        ++m_iColumn;
    }

    void OnEndOfLine() override
    {
        ++m_iRow;
        m_iColumn = 0;
    }

private:
    std::vector<std::vector<std::string>>* m_pzOutput;
    int32_t m_iRow = 0;
    int32_t m_iColumn = 0;
};

} // namespace

KxuCsvParser::~KxuCsvParser() = default;

std::vector<std::string> KxuCsvParser::GetLineSeparators()
{
    return {"\n", "\r\n"};
}

void KxuCsvParser::Parse(mox::KxuFile* pzInput)
{
    KXU_GUARD("KxuCsvParser::Parse", [&] {
        KXU_ASSERT(pzInput != NULL);
        CsvReadContext zContext(pzInput, GetLineSeparators());
        std::string strText;
        // Counts the commas since the last line end.
        int32_t nFieldsInLine = 0;
        for (;;) {
            FieldEnd eEnd = ReadField(zContext, strText);
            // Tells two ends apart: after "a\n" the count is 0 and parsing stops, after "a," it is
            // 1 and one more empty field is reported.
            if (eEnd == FIELD_NOTHING && nFieldsInLine == 0)
                break;
            OnField(strText);
            // A last line without a separator gets its field but no OnEndOfLine.
            if (eEnd == FIELD_NOTHING || eEnd == FIELD_INPUT)
                break;
            if (eEnd == FIELD_LINE) {
                OnEndOfLine();
                nFieldsInLine = 0;
            } else {
                ++nFieldsInLine;
            }
        }
    });
}

void MogReadCsvFile(const char* pcFileName, std::vector<std::vector<std::string>>* pzOutput)
{
    KXU_GUARD("MogReadCsvFile", [&] {
        KXU_ASSERT(pcFileName != NULL);
        KXU_ASSERT(pzOutput != NULL);
        // Cleared before the file is opened, so a failed open leaves an empty table and not the
        // old rows.
        pzOutput->clear();
        mox::KxuStdioFile zFile(pcFileName, "r");
        CsvParserToVector zParser(pzOutput);
        zParser.Parse(&zFile);
    });
}
