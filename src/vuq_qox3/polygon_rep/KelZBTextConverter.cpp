/*
 * Converts NURBS curves, surfaces and volumes to plain text and back. The writers query a record
 * for its sizes and flags, then append integer lines, knots and control points. The readers take
 * the same fields in the same order through st_StringTokenizer, check the counts against the text
 * that is left, fill one block of doubles and build the record from it. Curves and surfaces end
 * with periodic flags that the readers accept as optional; volumes carry no flags. A record
 * returned by a reader belongs to the caller.
 */
#include "vuq_qox3/polygon_rep/KelZBTextConverter.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_utility/KutAutoPtr.h"

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

namespace vuq {

namespace {

// A library call that answers non-zero fails under its own name.
#define ST_CALL(acName, expr)                                                                                \
    do {                                                                                                     \
        if ((expr) != 0)                                                                                     \
            throw KxuRuntimeErrorWithMsg((acName), __FILE__, __LINE__);                                      \
    } while (0)

// Room for one control-point line: four numbers of at most 24 characters.
const size_t COORD_BUFFER_SIZE = 128;

// Lets a unique_ptr own a curve while its attributes are set, so that a failing call frees it. The
// library takes the address of the pointer, which here is the parameter's own copy.
struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
// The same for a surface, whose reader has even more calls that can fail after construction.
struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct st_VolumeFree {
    void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};

// Codes outside their list travel as -1.
int32_t st_RationalCode(int32_t i) { return i == 0 || i == 1 ? i : -1; }
// Applied when writing and again when reading, so a code of 4 travels as -1 and also arrives as -1
// if the text itself holds a 4.
int32_t st_PoleCode(int32_t i) { return 0 <= i && i <= 3 ? i : -1; }
// The range test relies on the form constants being consecutive from the general type to the
// hyperbola.
int32_t st_CurveFormCode(int32_t i) { return NW_TYPE_GENERAL <= i && i <= NW_TYPE_HYPERBOLA ? i : -1; }
int32_t st_SurfaceFormCode(int32_t i) { return NF_TYPE_GENERAL <= i && i <= NF_TYPE_HELIX ? i : -1; }
// The text's open/closed field: periodic (2) is written as closed, the
// periodic flag at the end of the text tells them apart.
int32_t st_OpenClosedField(int32_t i) { return i == 0 ? 0 : (i == 1 || i == 2 ? 1 : -1); }
// A 2 in this field is not accepted and becomes -1; periodic can only come from the flag at the
// end of the text.
int32_t st_OpenClosedRead(int32_t i) { return i == 0 || i == 1 ? i : -1; }
// A periodic 2 is written as field 1 and flag 1, and the reader raises it to 2 again. A merely
// closed 1 is written as field 1 and flag 0.
int32_t st_PeriodicFlag(int32_t i) { return i == 2 ? 1 : 0; }

void st_AppendInts(std::string& str, std::initializer_list<int32_t> zValues)
{
    // The longest value, -2147483648, takes 11 characters and the terminator, so 16 bytes are
    // enough.
    char acBuffer[16];
    bool bFirst = true;
    for (int32_t i : zValues) {
        // The space goes between values only, whereas the lines of reals end with a space before
        // the line feed. The tokenizer reads both forms alike.
        if (!bFirst)
            str += ' ';
        mog_sprintf(acBuffer, "%" PRId32, i);
        str += acBuffer;
        bFirst = false;
    }
    str += '\n';
}

void st_AppendReal(std::string& str, double d)
{
    char acBuffer[64];
    // Seventeen significant digits are enough for a finite double to be read back as the same
    // value; 0.1 is written as 0.10000000000000001. The space behind it separates it from the next
    // number.
    mog_sprintf(acBuffer, "%.17G ", d);
    str += acBuffer;
}

// One control point (x, y, z, w as stored): z only in three dimensions, w
// unless the record is known to be polynomial.
void st_CoordToString(int32_t iDimension, int32_t iRational, const double adPoint[4], char* acBuffer)
{
    if (iDimension == 2) {
        // Only a rational code of 0 drops the weight; an unknown -1 is written with it, and
        // KelTextToNbs counts the numbers by the same rule. The weight is taken from adPoint[3] in
        // two dimensions as well, since the stored layout keeps its place for z.
        if (iRational == 0)
            mog_sprintf(acBuffer, COORD_BUFFER_SIZE, "%.17G %.17G \n", adPoint[0], adPoint[1]);
        else
            mog_sprintf(acBuffer, COORD_BUFFER_SIZE, "%.17G %.17G %.17G \n", adPoint[0], adPoint[1], adPoint[3]);
    } else if (iRational == 0) {
        mog_sprintf(acBuffer, COORD_BUFFER_SIZE, "%.17G %.17G %.17G \n", adPoint[0], adPoint[1], adPoint[2]);
    } else {
        // The longest line: four numbers of 24 characters, four spaces, the line feed and the
        // terminator make 102 bytes, within COORD_BUFFER_SIZE.
        mog_sprintf(acBuffer, COORD_BUFFER_SIZE, "%.17G %.17G %.17G %.17G \n", adPoint[0], adPoint[1], adPoint[2],
                    adPoint[3]);
    }
}

bool st_IsSpace(char c)
{
    // A fixed list of characters, so the splitting does not depend on the locale as isspace would.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Tokens of a text split at white space; line ends mean nothing.
class st_StringTokenizer {
public:
    // The tokenizer owns the text and does not change it afterwards, so pointers returned by
    // GetNext stay valid as long as it lives.
    explicit st_StringTokenizer(std::string strText) : m_strText(std::move(strText)), m_nPos(0) {}

    // The token at the cursor, as a text that ends with the token's own end
    // (white space or the end of the text), so that the number conversions
    // stop there; "no input" when no token is left.
    const char* GetNext()
    {
        SkipSpace();
        if (m_nPos >= m_strText.size())
            throw KxuRuntimeErrorWithMsg("no input", __FILE__, __LINE__);
        const char* acToken = m_strText.c_str() + m_nPos;
        while (m_nPos < m_strText.size() && !st_IsSpace(m_strText[m_nPos]))
            ++m_nPos;
        return acToken;
    }
    bool HasNext()
    {
        // Skipping first keeps the line feed at the end of a text from counting as one more token.
        SkipSpace();
        return m_nPos < m_strText.size();
    }
    int32_t NextInt() { return mog_atol(GetNext()); }
    double NextReal() { return mog_atof(GetNext()); }

    // Fails with "no input" before anything is sized when fewer than n
    // tokens can follow: each takes a byte and all but the last a separator.
    void RequireTokens(uint64_t n) const
    {
        // SkipSpace and GetNext stop at the end of the text, so m_nPos never exceeds the size and
        // the subtraction cannot wrap.
        const uint64_t nLeft = m_strText.size() - m_nPos;
        // Five bytes such as "1 2 3" hold at most (5 + 1) / 2 = 3 tokens. This is an upper bound
        // and not a count: a text with long numbers can pass here and still run out later, where
        // GetNext throws.
        if (n > (nLeft + 1) / 2)
            throw KxuRuntimeErrorWithMsg("no input", __FILE__, __LINE__);
    }

private:
    void SkipSpace()
    {
        while (m_nPos < m_strText.size() && st_IsSpace(m_strText[m_nPos]))
            ++m_nPos;
    }

    std::string m_strText;
    size_t m_nPos;
};

// Sums and products of counts read from a text, saturating instead of
// wrapping, for the check against the tokens left.
uint64_t st_Mul(uint64_t a, uint64_t b)
{
    // Tests by division because the product itself could wrap: 2^33 times 2^33 would come out as 0
    // and pass for an empty set of points. The saturated maximum is more than RequireTokens can
    // accept.
    if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a)
        return std::numeric_limits<uint64_t>::max();
    return a * b;
}

uint64_t st_Add(uint64_t a, uint64_t b)
{
    // Compares with the room left below the maximum, so the test itself cannot overflow.
    return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max() : a + b;
}

// Orders and counts of a text, each of one direction.
struct st_Direction {
    int32_t iOrder;
    int32_t nPoint;
    // Order 4 with 7 points gives 11 knots. Both parts are widened before the addition, so two
    // large int32 values do not overflow; a negative one would turn into a huge count.
    uint64_t Knots() const { return static_cast<uint64_t>(iOrder) + static_cast<uint64_t>(nPoint); }
};

void st_CheckDirections(std::initializer_list<st_Direction> zDirections)
{
    // The readers call this before they use Knots or cast a count to unsigned, because both need
    // values that are not negative.
    for (const st_Direction& z : zDirections)
        KXU_ASSERT(z.iOrder >= 0 && z.nPoint >= 0);
}

void st_ReadReals(st_StringTokenizer& zTokens, double* ad, uint64_t n)
{
    for (uint64_t i = 0; i < n; ++i)
        ad[i] = zTokens.NextReal();
}

void st_AppendKnotLine(std::string& str, const double* ad, uint64_t n)
{
    for (uint64_t i = 0; i < n; ++i)
        st_AppendReal(str, ad[i]);
    str += '\n';
}

} // namespace

std::string KelNbsToText(const NW_CURVE* pzCurve)
{
    return KXU_GUARD("KelNbsToText", [&] {
        int32_t iOrder = 0;
        int32_t nPoint = 0;
        int32_t nKnot = 0;
        ST_CALL("nwGetInt", nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot));
        int iDimension = 0;
        int iRational = 0;
        int iOpenClosed = 0;
        int iForm = 0;
        ST_CALL("ac_GetNbcDimension", ac_GetNbcDimension(pzCurve, &iDimension));
        ST_CALL("ac_GetNbcRational", ac_GetNbcRational(pzCurve, &iRational));
        ST_CALL("ac_GetNbcOpnCls", ac_GetNbcOpnCls(pzCurve, &iOpenClosed));
        ST_CALL("ac_GetNbcType", ac_GetNbcType(pzCurve, &iForm));
        // Anything but 2 is written as 3, and KelTextToNbs maps the field in the same way.
        const int32_t iTextDimension = iDimension == 2 ? 2 : 3;
        const int32_t iTextRational = st_RationalCode(iRational);

        std::string str;
        // An estimate that saves regrowth, not a limit: 25 bytes a knot, 100 a point and 64 for
        // the integer lines. Order 4 with 7 points reserves 275 + 700 + 64 = 1039 bytes.
        str.reserve(static_cast<size_t>(iOrder + nPoint) * 25 + static_cast<size_t>(nPoint) * 100 + 64);
        st_AppendInts(str, {NW_TYPE_GENERAL});
        st_AppendInts(str, {iOrder, nPoint, iTextDimension, iTextRational});
        st_AppendInts(str, {st_OpenClosedField(iOpenClosed), st_CurveFormCode(iForm)});
        // Runs to iOrder + nPoint and not to nKnot, because the reader derives the number of knots
        // from the order and the point count in the text.
        for (int32_t i = 0; i < iOrder + nPoint; ++i) {
            double dKnot = 0.0;
            ST_CALL("ac_GetNbcKnot", ac_GetNbcKnot(pzCurve, i, &dKnot));
            st_AppendReal(str, dKnot);
        }
        str += '\n';
        char acLine[COORD_BUFFER_SIZE];
        for (int32_t i = 0; i < nPoint; ++i) {
            // Preset to the origin with weight 1, which is what would be written for a component
            // the library call leaves alone.
            double adPoint[4] = {0.0, 0.0, 0.0, 1.0};
            ST_CALL("ac_GetNbcCptHom", ac_GetNbcCptHom(pzCurve, i, adPoint));
            // Uses the dimension and rational code just written to the header, not the raw ones.
            // The reader works out from the header how many numbers belong to a point, so the two
            // must agree.
            st_CoordToString(iTextDimension, iTextRational, adPoint, acLine);
            str += acLine;
        }
        st_AppendInts(str, {st_PeriodicFlag(iOpenClosed)});
        return str;
    });
}

std::string KelNbfToText(const NF_SURFACE* pzSurface)
{
    return KXU_GUARD("KelNbfToText", [&] {
        int32_t iUOrder = 0;
        int32_t iVOrder = 0;
        int32_t nUPoint = 0;
        int32_t nVPoint = 0;
        int32_t nUKnot = 0;
        int32_t nVKnot = 0;
        ST_CALL("nfGetInt", nfGetInt(pzSurface, &iUOrder, &iVOrder, &nUPoint, &nVPoint, &nUKnot, &nVKnot));
        int aiRational[2] = {0, 0};
        int aiOpenClosed[2] = {0, 0};
        int aiPole[2] = {0, 0};
        int iForm = 0;
        // Index 0 is the U direction and 1 is V, here and in the loops below.
        for (int iUV = 0; iUV < 2; ++iUV)
            ST_CALL("ac_GetNbfRational", ac_GetNbfRational(pzSurface, iUV, &aiRational[iUV]));
        for (int iUV = 0; iUV < 2; ++iUV)
            ST_CALL("ac_GetNbfOpnCls", ac_GetNbfOpnCls(pzSurface, iUV, &aiOpenClosed[iUV]));
        ST_CALL("ac_GetNbfPoleFlags", ac_GetNbfPoleFlags(pzSurface, &aiPole[0], &aiPole[1]));
        ST_CALL("ac_GetNbfType", ac_GetNbfType(pzSurface, &iForm));

        std::string str;
        str.reserve(static_cast<size_t>(iUOrder + nUPoint + iVOrder + nVPoint) * 25 +
                    static_cast<size_t>(nUPoint) * static_cast<size_t>(nVPoint) * 100 + 64);
        st_AppendInts(str, {NF_TYPE_GENERAL});
        // Both orders come before both point counts, and the flags follow in U, V pairs.
        // KelTextToNbf depends on this sequence, as the fields carry no names.
        st_AppendInts(str, {iUOrder, iVOrder, nUPoint, nVPoint, st_RationalCode(aiRational[0]),
                            st_RationalCode(aiRational[1])});
        st_AppendInts(str, {st_OpenClosedField(aiOpenClosed[0]), st_OpenClosedField(aiOpenClosed[1]),
                            st_PoleCode(aiPole[0]), st_PoleCode(aiPole[1]), st_SurfaceFormCode(iForm)});
        const int32_t anKnot[2] = {iUOrder + nUPoint, iVOrder + nVPoint};
        for (int iUV = 0; iUV < 2; ++iUV) {
            for (int32_t i = 0; i < anKnot[iUV]; ++i) {
                double dKnot = 0.0;
                ST_CALL("ac_GetNbfKnot", ac_GetNbfKnot(pzSurface, iUV, i, &dKnot));
                st_AppendReal(str, dKnot);
            }
            str += '\n';
        }
        char acLine[COORD_BUFFER_SIZE];
        // V runs fastest: with 2 by 3 points, point (1, 0) is on the fourth line. The reader
        // passes the numbers to the library in the order of the text, so the nesting must not be
        // swapped.
        for (int32_t i = 0; i < nUPoint; ++i) {
            for (int32_t j = 0; j < nVPoint; ++j) {
                double adPoint[4] = {0.0, 0.0, 0.0, 1.0};
                ST_CALL("ac_GetNbfCntrolPoint", ac_GetNbfCntrolPoint(pzSurface, i, j, adPoint));
                // Surface points are written with all four numbers whatever the rational flags
                // say, so the reader can count on 4 per point.
                st_CoordToString(3, 1, adPoint, acLine);
                str += acLine;
            }
        }
        st_AppendInts(str, {st_PeriodicFlag(aiOpenClosed[0]), st_PeriodicFlag(aiOpenClosed[1])});
        return str;
    });
}

std::string KelNbvToText(const NV_VOLUME* pzVolume)
{
    return KXU_GUARD("KelNbvToText", [&] {
        st_Direction az[3] = {{0, 0}, {0, 0}, {0, 0}};
        ST_CALL("nvGetInt", nvGetInt(pzVolume, &az[0].iOrder, &az[1].iOrder, &az[2].iOrder, &az[0].nPoint,
                                     &az[1].nPoint, &az[2].nPoint));
        const size_t nPoint = static_cast<size_t>(az[0].nPoint) * static_cast<size_t>(az[1].nPoint) *
                              static_cast<size_t>(az[2].nPoint);
        // The buffers are sized from the counts of nvGetInt before nvGetDbl fills them: four
        // numbers a point and order plus points for each knot list.
        KutAutoPtr<double> adPoint(4 * nPoint);
        KutAutoPtr<double> adUKnot(az[0].Knots());
        KutAutoPtr<double> adVKnot(az[1].Knots());
        KutAutoPtr<double> adWKnot(az[2].Knots());
        ST_CALL("nvGetDbl", nvGetDbl(pzVolume, adPoint.Get(), adUKnot.Get(), adVKnot.Get(), adWKnot.Get()));

        std::string str;
        str.reserve((az[0].Knots() + az[1].Knots() + az[2].Knots()) * 25 + nPoint * 100 + 64);
        // A volume text starts directly with the orders; unlike curves and surfaces it has no type
        // code in front.
        st_AppendInts(str, {az[0].iOrder, az[1].iOrder, az[2].iOrder, az[0].nPoint, az[1].nPoint, az[2].nPoint});
        st_AppendKnotLine(str, adUKnot.Get(), az[0].Knots());
        st_AppendKnotLine(str, adVKnot.Get(), az[1].Knots());
        st_AppendKnotLine(str, adWKnot.Get(), az[2].Knots());
        char acLine[COORD_BUFFER_SIZE];
        for (size_t i = 0; i < nPoint; ++i) {
            // The points lie one after another with a stride of 4 doubles, so they are written in
            // stored order without splitting the index into three directions.
            st_CoordToString(3, 1, adPoint.Get() + 4 * i, acLine);
            str += acLine;
        }
        return str;
    });
}

NW_CURVE* KelTextToNbs(std::string strText)
{
    return KXU_GUARD("KelTextToNbs", [&] {
        st_StringTokenizer zTokens(std::move(strText));
        const int32_t eType = zTokens.NextInt();
        KXU_ASSERT(eType == NW_TYPE_GENERAL);
        // A braced list is evaluated from left to right, so the order takes the first token and
        // the point count the second. Plain function arguments would not guarantee that.
        const st_Direction z{zTokens.NextInt(), zTokens.NextInt()};
        const int32_t iDimension = zTokens.NextInt() == 2 ? 2 : 3;
        const int32_t iRational = st_RationalCode(zTokens.NextInt());
        const int32_t iOpenClosed = st_OpenClosedRead(zTokens.NextInt());
        const int32_t iForm = st_CurveFormCode(zTokens.NextInt());

        st_CheckDirections({z});
        // The curve allocator takes any order; the evaluators hold at most
        // ZB_MAXORD control points of a span.
        KXU_ASSERT(z.iOrder >= 2 && z.iOrder <= ZB_MAXORD);
        // From 2 numbers for a polynomial point in the plane to 4 for a rational one in space. The
        // code -1 counts as rational, because st_CoordToString writes a weight for it.
        const uint64_t nComponent = 2 + (iDimension == 3 ? 1 : 0) + (iRational != 0 ? 1 : 0);
        // Done before the block is allocated, so a huge count in a short text fails here and not
        // in the allocation. Order 4 with 7 polynomial points in space needs 11 + 21 = 32 tokens.
        zTokens.RequireTokens(st_Add(z.Knots(), st_Mul(static_cast<uint64_t>(z.nPoint), nComponent)));
        // Knots first, then four numbers per point, as the library takes them.
        KutAutoPtr<double> adBlock(z.Knots() + 4 * static_cast<uint64_t>(z.nPoint));
        double* adKnot = adBlock.Get();
        // With order 4 and 7 points the knots take places 0 to 10 and the points start at 11, in a
        // block of 39 doubles.
        double* adPoint = adBlock.Get() + z.Knots();
        st_ReadReals(zTokens, adKnot, z.Knots());
        for (int32_t i = 0; i < z.nPoint; ++i) {
            double* ad = adPoint + 4 * static_cast<size_t>(i);
            ad[0] = zTokens.NextReal();
            ad[1] = zTokens.NextReal();
            // Numbers the text does not carry are filled in as z = 0 and weight 1, since the block
            // holds four per point in any case. The reads must stay in this order, as each one
            // moves the cursor.
            ad[2] = iDimension == 3 ? zTokens.NextReal() : 0.0;
            ad[3] = iRational != 0 ? zTokens.NextReal() : 1.0;
        }

        NW_CURVE* pzNew = nullptr;
        ST_CALL("nwAlcNbs2", nwAlcNbs2(z.iOrder, z.nPoint, iDimension, iRational, &pzNew));
        // Takes ownership straight after the allocation, because each of the following calls can
        // throw.
        std::unique_ptr<NW_CURVE, st_CurveFree> pzCurve(pzNew);
        ST_CALL("nwSetDbl", nwSetDbl(pzCurve.get(), adPoint, adKnot));
        // Sets open, closed or unknown first; the periodic flag at the end of the text may still
        // replace it with 2.
        ST_CALL("ac_SetNbcOpnCls", ac_SetNbcOpnCls(pzCurve.get(), iOpenClosed));
        ST_CALL("ac_SetNbcType", ac_SetNbcType(pzCurve.get(), iForm));
        // A text that ends after the control points is complete as well.
        if (zTokens.HasNext() && zTokens.NextInt() == 1)
            ST_CALL("ac_SetNbcOpnCls", ac_SetNbcOpnCls(pzCurve.get(), 2));
        // Gives up ownership only when all steps have succeeded; the caller frees the curve with
        // nwFreNbs.
        return pzCurve.release();
    });
}

NF_SURFACE* KelTextToNbf(std::string strText)
{
    return KXU_GUARD("KelTextToNbf", [&] {
        st_StringTokenizer zTokens(std::move(strText));
        const int32_t eType = zTokens.NextInt();
        KXU_ASSERT(eType == NF_TYPE_GENERAL);
        // Reads the U order and then the V order. The point counts stay 0 for now because in the
        // text they come after both orders.
        st_Direction az[2] = {{zTokens.NextInt(), 0}, {zTokens.NextInt(), 0}};
        az[0].nPoint = zTokens.NextInt();
        az[1].nPoint = zTokens.NextInt();
        int32_t aiRational[2];
        int32_t aiOpenClosed[2];
        int32_t aiPole[2];
        for (int32_t& i : aiRational)
            i = st_RationalCode(zTokens.NextInt());
        for (int32_t& i : aiOpenClosed)
            i = st_OpenClosedRead(zTokens.NextInt());
        for (int32_t& i : aiPole)
            i = st_PoleCode(zTokens.NextInt());
        // The form code is read and not used: no analytic form comes with the text.
        zTokens.NextInt();

        st_CheckDirections({az[0], az[1]});
        // May be the saturated maximum, in which case RequireTokens throws. Once that check has
        // passed, the sums and products below are known not to wrap, so they use plain arithmetic.
        const uint64_t nPoint = st_Mul(static_cast<uint64_t>(az[0].nPoint), static_cast<uint64_t>(az[1].nPoint));
        // Orders 4 and 4 with 5 by 6 points need 9 + 10 knots and 120 point numbers, 139 tokens
        // together.
        zTokens.RequireTokens(st_Add(st_Add(az[0].Knots(), az[1].Knots()), st_Mul(nPoint, 4)));
        KutAutoPtr<double> adBlock(az[0].Knots() + az[1].Knots() + 4 * nPoint);
        // One block holds the U knots, the V knots and the points in the order of the text, so the
        // three reads below fill it from front to back.
        double* adUKnot = adBlock.Get();
        double* adVKnot = adUKnot + az[0].Knots();
        double* adPoint = adVKnot + az[1].Knots();
        st_ReadReals(zTokens, adUKnot, az[0].Knots());
        st_ReadReals(zTokens, adVKnot, az[1].Knots());
        st_ReadReals(zTokens, adPoint, 4 * nPoint);

        NF_SURFACE* pzNew = nullptr;
        ST_CALL("nfStNURB", nfStNURB(az[0].iOrder, az[1].iOrder, az[0].nPoint, az[1].nPoint, adPoint, adUKnot,
                                     adVKnot, &pzNew));
        std::unique_ptr<NF_SURFACE, st_SurfaceFree> pzSurface(pzNew);
        ST_CALL("ac_SetNbfType", ac_SetNbfType(pzSurface.get(), NF_TYPE_GENERAL));
        // The flags are set on the finished surface, since nfStNURB receives only orders, counts,
        // points and knots.
        for (int iUV = 0; iUV < 2; ++iUV)
            ST_CALL("ac_SetNbfRationalFlag", ac_SetNbfRationalFlag(pzSurface.get(), iUV, aiRational[iUV]));
        for (int iUV = 0; iUV < 2; ++iUV)
            ST_CALL("ac_SetNbfCloseFlag", ac_SetNbfCloseFlag(pzSurface.get(), iUV, aiOpenClosed[iUV]));
        for (int iUV = 0; iUV < 2; ++iUV)
            ST_CALL("ac_SetNbfPoleFlag", ac_SetNbfPoleFlag(pzSurface.get(), iUV, aiPole[iUV]));
        // The flags may be missing altogether, but not by half: once one is there both are read,
        // and a text that ends after the first fails with "no input".
        if (zTokens.HasNext()) {
            const int32_t aiPeriodic[2] = {zTokens.NextInt(), zTokens.NextInt()};
            for (int iUV = 0; iUV < 2; ++iUV) {
                // Any value but 1 leaves the direction as the open/closed field set it above.
                if (aiPeriodic[iUV] == 1)
                    ST_CALL("ac_SetNbfCloseFlag", ac_SetNbfCloseFlag(pzSurface.get(), iUV, 2));
            }
        }
        return pzSurface.release();
    });
}

NV_VOLUME* KelTextToNbv(std::string strText)
{
    return KXU_GUARD("KelTextToNbv", [&] {
        st_StringTokenizer zTokens(std::move(strText));
        st_Direction az[3] = {{0, 0}, {0, 0}, {0, 0}};
        // All three orders precede all three counts, hence two loops and not one that fills each
        // direction at once.
        for (st_Direction& z : az)
            z.iOrder = zTokens.NextInt();
        for (st_Direction& z : az)
            z.nPoint = zTokens.NextInt();

        st_CheckDirections({az[0], az[1], az[2]});
        const uint64_t nPoint =
            st_Mul(st_Mul(static_cast<uint64_t>(az[0].nPoint), static_cast<uint64_t>(az[1].nPoint)),
                   static_cast<uint64_t>(az[2].nPoint));
        // Plain addition is enough here: six values below 2^31 cannot overflow 64 bits. The point
        // term can, so it goes through st_Mul and st_Add.
        const uint64_t nKnot = az[0].Knots() + az[1].Knots() + az[2].Knots();
        zTokens.RequireTokens(st_Add(nKnot, st_Mul(nPoint, 4)));
        KutAutoPtr<double> adBlock(nKnot + 4 * nPoint);
        double* adUKnot = adBlock.Get();
        double* adVKnot = adUKnot + az[0].Knots();
        double* adWKnot = adVKnot + az[1].Knots();
        double* adPoint = adWKnot + az[2].Knots();
        // The three knot lists lie next to each other at the start of the block in U, V, W order,
        // so a single read fills them all.
        st_ReadReals(zTokens, adBlock.Get(), nKnot);
        st_ReadReals(zTokens, adPoint, 4 * nPoint);

        NV_VOLUME* pzNew = nullptr;
        ST_CALL("nvStNURB", nvStNURB(az[0].iOrder, az[1].iOrder, az[2].iOrder, az[0].nPoint, az[1].nPoint,
                                     az[2].nPoint, adPoint, adUKnot, adVKnot, adWKnot, &pzNew));
        // No owner is needed in between, because nothing that can fail follows nvStNURB. The
        // caller frees the volume with nvFreNbv.
        return pzNew;
    });
}

} // namespace vuq
