/*
 * Reads numbers, lists and blocks from a text file of records, line by line. KelRecordLineReader
 * supplies the current line and knows how many bytes remain; the scan functions walk a line by
 * pointer, and the list readers combine both, checking a count before they size a vector by it.
 * List readers report ST_LIST codes, which st_FailBody turns into a recorded error while marking
 * the reader as broken. Each Next replaces the line, so a pointer from Text must not be kept
 * across it. The last functions fetch colour, layer and tolerance settings from the environment
 * and the model.
 */
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_file/record_file/ax_RecordLayout.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vuq {

namespace {

// A fixed set of characters, unlike std::isspace, whose answer depends on the locale. The carriage
// return is included, so lines ending in CR LF scan like others.
bool st_IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* st_SkipSpace(const char* p)
{
    // The terminating zero is not white space, so the loop cannot run past the end of the line.
    while (st_IsSpace(*p))
        ++p;
    return p;
}

// One integer field at p (after white space); null when there is none.
const char* st_ScanInt(const char* p, int iWidth, int32_t* piValue)
{
    p = st_SkipSpace(p);
    const char* const pStart = p;
    // The width counts from the first character after the white space, and a sign uses up one
    // place. With width 8, "1234567812345678" yields 12345678 and leaves p at the second field.
    auto fits = [&](const char* q) { return iWidth <= 0 || q - pStart < iWidth; };
    bool bNegative = false;
    if ((*p == '+' || *p == '-') && fits(p)) {
        bNegative = *p == '-';
        ++p;
    }
    int64_t nValue = 0;
    bool bDigit = false;
    while (*p >= '0' && *p <= '9' && fits(p)) {
        nValue = nValue * 10 + (*p - '0');
        // Beyond 32 bits the value is no field of these files.
        if (nValue > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1)
            return nullptr;
        bDigit = true;
        ++p;
    }
    if (!bDigit)
        return nullptr;
    const int64_t nSigned = bNegative ? -nValue : nValue;
    if (nSigned > std::numeric_limits<int32_t>::max() || nSigned < std::numeric_limits<int32_t>::min())
        return nullptr;
    *piValue = static_cast<int32_t>(nSigned);
    return p;
}

const char* st_ScanReal(const char* p, double* pdValue)
{
    p = st_SkipSpace(p);
    // from_chars takes a minus sign but no plus sign.
    if (*p == '+' && p[1] != '-' && p[1] != '+')
        ++p;
    const char* pEnd = p;
    while (*pEnd != '\0' && !st_IsSpace(*pEnd))
        ++pEnd;
    double d = 0.0;
    const std::from_chars_result z = std::from_chars(p, pEnd, d, std::chars_format::general);
    // Out-of-range text such as 1e999 gives an error code, while "nan" and "inf" are parsed and
    // fail only the finite test. Trailing text is left for the next scan: "1,5" gives 1 and stops
    // at the comma.
    if (z.ec != std::errc() || z.ptr == p || !std::isfinite(d))
        return nullptr;
    *pdValue = d;
    return z.ptr;
}

} // namespace

const char* st_ScanIntAt(const char* p, int iWidth, int32_t* piValue)
{
    // Null is passed on, so several scans can be chained and only the last position tested.
    return p == nullptr ? nullptr : st_ScanInt(p, iWidth, piValue);
}

const char* st_ScanRealAt(const char* p, double* pdValue)
{
    return p == nullptr ? nullptr : st_ScanReal(p, pdValue);
}

KelRecordLineReader::KelRecordLineReader(FILE* pzFile) : m_pzFile(pzFile)
{
    if (pzFile == nullptr)
        return;
    // The size of a seekable input, once per reader; a stream that cannot
    // be put back where it was is left as it is and bounds nothing.
    const long iHere = std::ftell(pzFile);
    if (iHere < 0 || std::fseek(pzFile, 0, SEEK_END) != 0)
        return;
    const long iEnd = std::ftell(pzFile);
    // m_nEnd stays -1 unless the size was found and the old position restored; CanHold takes -1 as
    // unknown.
    if (std::fseek(pzFile, iHere, SEEK_SET) == 0 && iEnd >= iHere)
        m_nEnd = iEnd;
}

int KelRecordLineReader::Next()
{
    return ax_ReadRecordLine(m_pzFile, &m_strLine);
}

bool KelRecordLineReader::CanHold(int64_t nCount, int64_t nBytesEach) const
{
    if (nCount < 0)
        return false;
    // An unknown size is answered before ftell, which also keeps a null file from reaching it.
    if (nCount == 0 || m_nEnd < 0)
        return true;
    const long iHere = std::ftell(m_pzFile);
    if (iHere < 0)
        return true;
    const int64_t nLeft = m_nEnd - static_cast<int64_t>(iHere);
    const int64_t nEach = nBytesEach < 1 ? 1 : nBytesEach;
    // Dividing avoids the overflow that nCount * nEach could cause. With 13 bytes left and 2 an
    // item, 6 items fit and 7 do not.
    return nLeft >= 0 && nCount <= nLeft / nEach;
}

int st_ScanInts(const char* acLine, int iWidth, int n, int32_t* ai)
{
    const char* p = acLine;
    for (int i = 0; i < n; ++i) {
        p = st_ScanInt(p, iWidth, &ai[i]);
        if (p == nullptr)
            return i;
    }
    return n;
}

int st_ScanReals(const char* acLine, int n, double* ad)
{
    const char* p = acLine;
    for (int i = 0; i < n; ++i) {
        p = st_ScanReal(p, &ad[i]);
        if (p == nullptr)
            return i;
    }
    return n;
}

bool st_IsOnlyInts(const char* acLine, int iWidth, int n)
{
    const char* p = acLine;
    int32_t i = 0;
    for (int k = 0; k < n; ++k) {
        p = st_ScanInt(p, iWidth, &i);
        if (p == nullptr)
            return false;
    }
    return *st_SkipSpace(p) == '\0';
}

bool st_IsGroupEnd(const char* acLine)
{
    int32_t i = 0;
    // The first scan proves that the number stands alone, the second fetches its value.
    return st_IsOnlyInts(acLine, 0, 1) && st_ScanInts(acLine, 0, 1, &i) == 1 && i == 9;
}

int64_t st_IntListLines(int64_t n)
{
    // Rounds up without adding to n, so a huge count cannot overflow: 10 values need one line, 11
    // need two.
    return n <= 0 ? 0 : (n - 1) / AX_RECORD_INTS_PER_LINE + 1;
}

int64_t st_RealBlockLines(int64_t n)
{
    return n <= 0 ? 0 : (n - 1) / AX_RECORD_REALS_PER_LINE + 1;
}

int st_ReadIntList(KelRecordLineReader& zIn, int64_t n, bool bExact, std::vector<int32_t>* pv, bool bOneLineForNone)
{
    pv->clear();
    // The vector is already empty, so a refused count leaves nothing in it. After a later failure
    // it has its full size but is only partly filled.
    if (n < 0 || !zIn.CanHold(n))
        return ST_LIST_COUNT;
    if (n == 0) {
        if (!bOneLineForNone)
            return ST_LIST_OK;
        return zIn.Next() == AX_RECORD_OK ? ST_LIST_OK : ST_LIST_MISSING;
    }
    pv->resize(static_cast<size_t>(n));
    int64_t iDone = 0;
    while (iDone < n) {
        if (zIn.Next() != AX_RECORD_OK)
            return ST_LIST_MISSING;
        // The last line may be short: for 11 values the first pass asks for 10 and the second for
        // 1.
        const int nDue = static_cast<int>(std::min<int64_t>(AX_RECORD_INTS_PER_LINE, n - iDone));
        if (st_ScanInts(zIn.Text(), 8, nDue, pv->data() + iDone) != nDue)
            return ST_LIST_NUMBERS;
        if (bExact && !st_IsOnlyInts(zIn.Text(), 8, nDue))
            return ST_LIST_NUMBERS;
        iDone += nDue;
    }
    return ST_LIST_OK;
}

int st_ReadRealBlock(KelRecordLineReader& zIn, int64_t n, std::vector<double>* pv)
{
    pv->clear();
    if (n < 0 || !zIn.CanHold(n))
        return ST_LIST_COUNT;
    // A count of 0 skips the loop and reads no line.
    pv->resize(static_cast<size_t>(n));
    int64_t iDone = 0;
    while (iDone < n) {
        if (zIn.Next() != AX_RECORD_OK)
            return ST_LIST_MISSING;
        const int nDue = static_cast<int>(std::min<int64_t>(AX_RECORD_REALS_PER_LINE, n - iDone));
        if (st_ScanReals(zIn.Text(), nDue, pv->data() + iDone) != nDue)
            return ST_LIST_NUMBERS;
        iDone += nDue;
    }
    return ST_LIST_OK;
}

int st_SkipLines(KelRecordLineReader& zIn, int64_t n)
{
    // Even an empty line takes a byte for its line end, hence 1 instead of the default item size.
    if (n < 0 || !zIn.CanHold(n, 1))
        return ST_LIST_COUNT;
    for (int64_t i = 0; i < n; ++i)
        if (zIn.Next() != AX_RECORD_OK)
            return ST_LIST_MISSING;
    return ST_LIST_OK;
}

int st_ReadReals(KelRecordLineReader& zIn, int n, double* ad)
{
    if (zIn.Next() != AX_RECORD_OK)
        return ST_LIST_MISSING;
    return st_ScanReals(zIn.Text(), n, ad) == n ? ST_LIST_OK : ST_LIST_NUMBERS;
}

int st_FailBody(const char* acName, KelRecordLineReader& zIn, int iList)
{
    // Set for every kind of list failure, since the position no longer matches the start of a
    // record.
    zIn.MarkBroken();
    if (iList == ST_LIST_COUNT)
        return ax_Fail(acName, 5, "a count the rest of the file cannot hold");
    return ax_Fail(acName, 1, iList == ST_LIST_MISSING ? "fgets" : "the line does not hold its numbers");
}

int st_ReadRecordColor(int32_t* piColorId)
{
    int iSwitch = 0;
    ax_GetSwitch(AX_SW_APPROXIMATE_COLOR, &iSwitch);
    if (iSwitch != 3 || *piColorId < 0)
        return 0;
    // The result goes through a local, so a failed conversion leaves the caller's colour
    // unchanged.
    int iOut = 0;
    const int iRc = ax_GetModifiedColorId(3, *piColorId, &iOut);
    if (iRc == 0)
        *piColorId = iOut;
    return iRc;
}

int st_InputHidesLayer(bool* pbHides)
{
    int32_t iMajor = 0;
    int32_t iMinor = 0;
    const int iRc = ax_GetModelInputNutFileVer(ax_GetModel(), &iMajor, &iMinor, nullptr, nullptr);
    *pbHides = iRc == 0 && (iMajor > 3 || (iMajor == 3 && iMinor > 0));
    return iRc;
}

int st_ReadTolerances(double adTol[3])
{
    return ax_GetModelCalcTolerances(ax_GetModel(), adTol);
}

} // namespace vuq
