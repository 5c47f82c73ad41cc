/*
 * Writes readable text dumps of curve and surface records to an open stream, or to a path through
 * nwDbgNbs and nfDbgNbf. Control runs downward: the path functions call nwDbNbFp or nfDbNbFp,
 * which write the record's own data and then the cached blocks that are present, ending with the
 * analytic form picked by type. The analytic forms are described by row tables that st_DumpForm
 * walks, and a form with a profile curve calls back into nwDbNbFp. Failures go through st_Fail,
 * which pushes an entry on the error stack and returns the code, so a nested failure can leave
 * several entries. The number format is held by a per-thread locale scope that nests along with
 * the calls.
 */
#include "nurbs/zb/zb_dump.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <clocale>
#include <cstdarg>
#include <cstring>
#include <locale.h>
#include <string>
#include <utility>

namespace {

// Comments are stored blank-padded to this width.
const size_t c_nCommentWidth = 33;

// Returns the code it is given, so a caller can report and leave in one statement. Short texts are
// filled with blanks: "illegal inputs ( fp )" has 21 characters and gets 12 more. A longer text
// goes through uncut, as the 34 characters of nfDbgInfPln's null text do.
int st_Fail(const char* acName, int iCode, const char* acComment)
{
    std::string str(acComment);
    // The test must come before the subtraction, because both sizes are unsigned and a longer text
    // would wrap round to a huge blank count.
    if (str.size() < c_nCommentWidth)
        str.append(c_nCommentWidth - str.size(), ' ');
    erPush(acName, static_cast<uint32_t>(iCode), str.c_str());
    return iCode;
}

// Numbers go out in the "C" locale whatever the thread's locale is.
class CLocaleScope {
public:
    // Switches the calling thread alone, so other threads keep their own number format. Without it
    // a locale with a decimal comma would print 1.5 as 1,5. Scopes may nest: nwDbNbFp holds one
    // while nwDbgDBR opens another, and the inner one puts back what the outer one had set.
    CLocaleScope()
    {
        // Created once, on first use, and shared by every later scope. It is not freed, since
        // another thread may still have it installed.
        static const locale_t s_zC = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
        // If the locale could not be created the thread's locale stays as it is, and the dump goes
        // on with that format.
        if (s_zC != static_cast<locale_t>(0))
            m_zOld = uselocale(s_zC);
    }
    // Must run on the thread that built the object, because uselocale acts on the current thread.
    // Every early return in a dump passes through here, so the caller's locale comes back on
    // failure too.
    ~CLocaleScope()
    {
        if (m_zOld != static_cast<locale_t>(0))
            uselocale(m_zOld);
    }
    // A copy would restore the old locale a second time, possibly after the thread had moved on to
    // another one.
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    // Zero means that nothing was switched and nothing needs restoring. A thread that follows the
    // global locale gets LC_GLOBAL_LOCALE here, which is a distinct handle and is restored like
    // any other.
    locale_t m_zOld = static_cast<locale_t>(0);
};

// The attribute lets the compiler check the arguments against the format string, which matters
// with the PRId32 and %.15e mixtures used below.
void st_Out(FILE* pFile, const char* acFormat, ...) __attribute__((format(printf, 2, 3)));

// The result of vfprintf is dropped here. A failed write still sets the stream's error indicator,
// and st_DumpToPath reads that once after the whole dump, so the dumps need no test after each
// line.
void st_Out(FILE* pFile, const char* acFormat, ...)
{
    va_list ap;
    va_start(ap, acFormat);
    std::vfprintf(pFile, acFormat, ap);
    va_end(ap);
}

// Reads three doubles from ad, which must not be null. The tail goes between the closing bracket
// and the line break, which lets the curve forms keep their trailing blank.
void st_Vec(FILE* pFile, const char* acLabel, const double* ad, const char* acTail)
{
    st_Out(pFile, " # %s = (%.15e %.15e %.15e)%s\n", acLabel, ad[0], ad[1], ad[2], acTail);
}

// One " # ( ... )" line per order index of a basis table stored (k, j) at k + j*nOrd.
void st_Table(FILE* pFile, const double* ad, int32_t nOrd, int32_t nPoint)
{
    // The outer loop runs over the order index, so a printed line strides through the storage.
    // With nOrd 4, the entry for order index 2 and point 3 is read at 2 + 3*4 = 14.
    for (int32_t i = 0; i < nOrd; ++i) {
        st_Out(pFile, " # ( ");
        // A null table is still printed in its full nOrd by nPoint shape, filled with zeros, so
        // the layout of the dump does not depend on it.
        for (int32_t j = 0; j < nPoint; ++j)
            st_Out(pFile, "%.15e ", ad == nullptr ? 0.0 : ad[i + static_cast<size_t>(j) * nOrd]);
        st_Out(pFile, " )\n");
    }
}

// A cached block's presence label, " 1 " or " 0 ".
void st_Flag(FILE* pFile, const char* acLabel, bool bPresent)
{
    // The label's line is ended here, so the block that follows a 1 starts on a line of its own.
    st_Out(pFile, "%s%s", acLabel, bPresent ? " 1 \n" : " 0 \n");
}

// The two checks of the record dumps: 1 for no record, 2 for no file.
int st_Checks(const char* acName, const void* pzRecord, const char* acNull, FILE* pFile)
{
    // The record is tested before the file, so when both are null the code is 1. The whole-record
    // dumps nwDbNbFp and nfDbNbFp test in the opposite order and number their codes accordingly.
    if (pzRecord == nullptr)
        return st_Fail(acName, 1, acNull);
    if (pFile == nullptr)
        return st_Fail(acName, 2, "illegal inputs ( fp )");
    return 0;
}

// The dump appended to the file at the path, or written to standard output
// for an empty path. A dump that did not reach the file (a write, the flush
// or the close failed) is a failure, not a success.
template <typename Record>
int st_DumpToPath(const char* acName, const char* acDump, const char* acPath, const Record* pzRecord,
                  int (*pfDump)(FILE*, const Record*))
{
    // A null path counts as an empty one. The flag is kept because it also decides later whether
    // the stream may be closed.
    const bool bStdout = acPath == nullptr || acPath[0] == '\0';
    // Append mode keeps earlier dumps in the file, so several records can be collected one after
    // another. The file is opened before the record is looked at, so a null record can still leave
    // a newly created file behind.
    FILE* pFile = bStdout ? stdout : std::fopen(acPath, "a");
    if (pFile == nullptr)
        return st_Fail(acName, 1, "can not open specified file");
    // A failing dump does not return at once, because the stream still has to be flushed and
    // closed below.
    const int iRc = pfDump(pFile, pzRecord);
    // The error indicator has to be read before fclose, after which the stream may no longer be
    // used.
    bool bWritten = std::ferror(pFile) == 0;
    // The call stands on the left of && so that it runs even when an earlier write has failed.
    // Buffered output may first meet a full disk here, which ferror alone would not have shown.
    bWritten = std::fflush(pFile) == 0 && bWritten;
    // Standard output belongs to the process and stays open. For a file, closing is the last point
    // at which a write error can show up, and the call again comes first so that the file is
    // closed in any case.
    if (!bStdout)
        bWritten = std::fclose(pFile) == 0 && bWritten;
    // A failed dump takes precedence over a failed write: if both happen, the result is 2 and no
    // entry for code 3 is pushed. The dump's own entry is already on the stack beneath this one.
    if (iRc != 0)
        return st_Fail(acName, 2, acDump);
    if (!bWritten)
        return st_Fail(acName, 3, "can not write specified file");
    return 0;
}

} // namespace

// Writes the two basis tables as mord lines of ncpnt numbers, then mord points from each of pt and
// qt. Both point blocks must hold at least mord points, while a basis table may be null and is
// then shown as zeros.
extern "C" int nwDbgDBR(const NW_DEBOOR* pzDeBoor, FILE* pFile)
{
    if (const int iRc = st_Checks("nwDbgDBR", pzDeBoor, "illegal inputs( deboorp == NULL )", pFile))
        return iRc;
    CLocaleScope zLocale;
    const int32_t m = pzDeBoor->mord;
    const int32_t n = pzDeBoor->ncpnt;
    st_Out(pFile, " # deBoorCox ----------\n");
    st_Out(pFile, " # mord = %" PRId32 " ncpnt = %" PRId32 "\n", m, n);
    st_Out(pFile, " # bxfunc ----------\n");
    st_Table(pFile, pzDeBoor->bxfunc, m, n);
    st_Out(pFile, " # bdfunc ----------\n");
    st_Table(pFile, pzDeBoor->bdfunc, m, n);
    // The homogeneous points show their first three numbers.
    const std::pair<const char*, std::pair<const double*, size_t>> azPoints[] = {
        {" # pt ----------\n", {pzDeBoor->pt, 3}}, {" # qt ----------\n", {pzDeBoor->qt, 4}}};
    // One loop serves both blocks, with the number paired to each pointer as its stride in
    // doubles. For i = 2 the point starts at 6 in pt and at 8 in qt, and the fourth number of a qt
    // point is stepped over without being printed.
    for (const auto& z : azPoints) {
        st_Out(pFile, "%s", z.first);
        for (int32_t i = 0; i < m; ++i) {
            const double* ad = z.second.first + z.second.second * static_cast<size_t>(i);
            st_Out(pFile, " # ( %.15e %.15e %.15e ) \n", ad[0], ad[1], ad[2]);
        }
    }
    return 0;
}

// Writes each segment's parameter range and its coefficients. The degree is common to the whole
// curve, so every segment must hold deg + 1 coefficients of four doubles.
extern "C" int nwDbgPlc(const NW_POLYCURVE* pzPoly, FILE* pFile)
{
    if (const int iRc = st_Checks("nwDbgPlc", pzPoly, "illegal inputs ( plcurvp )", pFile))
        return iRc;
    CLocaleScope zLocale;
    st_Out(pFile, " # Polynomialcurve ----------\n");
    st_Out(pFile, " # nseg = %" PRId32 " deg = %" PRId32 "\n", pzPoly->nseg, pzPoly->deg);
    st_Out(pFile, " # ratflg = %" PRId32 "\n", pzPoly->ratflg);
    for (int32_t i = 0; i < pzPoly->nseg; ++i) {
        const NW_POLYSEGMENT& zSeg = pzPoly->seg[i];
        st_Out(pFile, " # No.%" PRId32 " Segment \n", i);
        st_Out(pFile, " # tbgn = %.15e tend = %.15e\n", zSeg.tbgn, zSeg.tend);
        st_Out(pFile, " # Coefficient -----\n");
        // The bound is inclusive because a polynomial of degree deg has deg + 1 coefficients. For
        // degree 3 the rows start at 0, 4, 8 and 12.
        for (int32_t j = 0; j <= pzPoly->deg; ++j) {
            const double* ad = zSeg.coef + 4 * static_cast<size_t>(j);
            st_Out(pFile, " # No.%" PRId32 " (%.15e %.15e %.15e %.15e)\n", j, ad[0], ad[1], ad[2], ad[3]);
        }
    }
    return 0;
}

// Writes one minimum and one maximum corner per segment. The corners lie in two separate arrays of
// three doubles a segment, so segment 2 starts at 6 in both.
extern "C" int nwDbgMmb(const NW_MMBOX* pzBox, FILE* pFile)
{
    if (const int iRc = st_Checks("nwDbgMmb", pzBox, "illegal inputs ( mmboxp )", pFile))
        return iRc;
    CLocaleScope zLocale;
    st_Out(pFile, " # MMBOX ----------\n");
    st_Out(pFile, " # nseg = %" PRId32 "\n", pzBox->nseg);
    for (int32_t j = 0; j < pzBox->nseg; ++j) {
        st_Out(pFile, " # No.%" PRId32 " segment \n", j);
        st_Vec(pFile, "min", pzBox->minpnt + 3 * static_cast<size_t>(j), "");
        st_Vec(pFile, "max", pzBox->maxpnt + 3 * static_cast<size_t>(j), "");
    }
    return 0;
}

namespace {

// The analytic forms are written from tables: after the checks, the title
// and the type, one line a row.
enum class Row { VEC, SCALAR, PAIR, FRAME, PROFILE };

// One output line, or one group of lines, of a form's dump. The tag decides which of the other
// fields st_DumpForm reads; those that do not belong to it are left null. Members are named by
// pointers to members, so one table serves every record of type T.
template <typename T>
struct FormRow {
    Row eRow;
    const char* acLabel;     // VEC, SCALAR, PAIR; PROFILE: the heading
    // Matches members declared as exactly double[3]; a plain pointer member would not convert.
    double (T::*pVec)[3];    // VEC
    double T::*pFirst;       // SCALAR, PAIR
    const char* acSecond;    // PAIR
    double T::*pSecond;      // PAIR
    const char* acTail;      // what stands before the line's end
    NW_CURVE* T::*pProfile;  // PROFILE
    // Held as a function pointer so that st_Frame is instantiated just for the types whose table
    // calls Frame. A form such as NF_TABCYL can then use the same row type without being required
    // to have the four frame members.
    void (*pfFrame)(FILE*, const T&);  // FRAME
};

// Needs a type with origin, u_vec, v_vec and n_vec, and writes them in that order.
template <typename T>
void st_Frame(FILE* pFile, const T& f)
{
    st_Vec(pFile, "origin", f.origin, "");
    st_Vec(pFile, "u_vec", f.u_vec, "");
    st_Vec(pFile, "v_vec", f.v_vec, "");
    st_Vec(pFile, "n_vec", f.n_vec, "");
}

// The row builders fill FormRow by position, so a field added to or moved within the struct has to
// be followed in all five of them.
template <typename T>
FormRow<T> Vec(const char* acLabel, double (T::*p)[3], const char* acTail)
{
    return {Row::VEC, acLabel, p, nullptr, nullptr, nullptr, acTail, nullptr, nullptr};
}
template <typename T>
FormRow<T> Scalar(const char* acLabel, double T::*p, const char* acTail)
{
    return {Row::SCALAR, acLabel, nullptr, p, nullptr, nullptr, acTail, nullptr, nullptr};
}
template <typename T>
FormRow<T> Pair(const char* acFirst, double T::*p1, const char* acSecond, double T::*p2, const char* acTail)
{
    return {Row::PAIR, acFirst, nullptr, p1, acSecond, p2, acTail, nullptr, nullptr};
}
// origin, u_vec, v_vec and n_vec of a surface form.
template <typename T>
FormRow<T> Frame()
{
    return {Row::FRAME, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &st_Frame<T>};
}
// The heading is printed as it stands, so it must bring its own line break. The member is a
// pointer to a curve, which is followed when the dump runs and not when the table is built.
template <typename T>
FormRow<T> Profile(const char* acHeading, NW_CURVE* T::*p)
{
    return {Row::PROFILE, acHeading, nullptr, nullptr, nullptr, nullptr, nullptr, p, nullptr};
}

// Everything that differs between two forms' dumps, apart from the record itself. The form
// functions keep theirs as static constants, built on the first call and reused.
template <typename T>
struct FormDump {
    const char* acName;
    const char* acNull;      // text of a null record (code 1)
    const char* acTitle;
    bool bCurve;             // curve forms end the type line with a blank
    // An initializer_list does not own its elements. They live as long as the table because the
    // table is a brace-initialized aggregate; giving this struct a constructor that takes the list
    // would leave the rows dangling after the initialization.
    std::initializer_list<FormRow<T>> vRow;
};

// 1 for no record, 2 for no file, 3 when a profile cannot be written.
template <typename T>
int st_DumpForm(const FormDump<T>& z, const T* pzForm, FILE* pFile)
{
    // Same codes and order as st_Checks, but the function name and the null text come from the
    // table.
    if (pzForm == nullptr)
        return st_Fail(z.acName, 1, z.acNull);
    if (pFile == nullptr)
        return st_Fail(z.acName, 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    const T& f = *pzForm;
    st_Out(pFile, "%s", z.acTitle);
    if (z.bCurve)
        st_Out(pFile, " # type = %" PRId32 " \n", f.type);
    else
        st_Out(pFile, " # type = %d\n", f.type);
    // The table's order is the order of the output, so moving a row changes the dump.
    for (const FormRow<T>& r : z.vRow) {
        switch (r.eRow) {
        case Row::VEC: st_Vec(pFile, r.acLabel, f.*r.pVec, r.acTail); break;
        case Row::SCALAR: st_Out(pFile, " # %s = %.15e%s\n", r.acLabel, f.*r.pFirst, r.acTail); break;
        case Row::PAIR:
            st_Out(pFile, " # %s = %.15e %s = %.15e%s\n", r.acLabel, f.*r.pFirst, r.acSecond, f.*r.pSecond, r.acTail);
            break;
        case Row::FRAME: r.pfFrame(pFile, f); break;
        case Row::PROFILE:
            st_Out(pFile, "%s", r.acLabel);
            // Writes the complete curve, including its cached blocks and its own analytic form. A
            // null profile makes nwDbNbFp return 2; the form then stops with code 3 and the rows
            // after the profile are not written. In the revolution, for example, both parameter
            // ranges would be absent.
            if (nwDbNbFp(pFile, f.*r.pProfile) != 0)
                return st_Fail(z.acName, 3, "err in nwDbNbFp()");
            break;
        }
    }
    return 0;
}

// A form of the geometry block: the dump of the form record of its type.
struct GeometryForm {
    // Matched against the type passed to st_DumpGeometry; the first entry that fits is used.
    int iType;
    const char* acHeading;  // written before the form's dump, or null
    // Takes an untyped pointer so that forms of different record types fit in one table. The
    // entry's function casts it back, so the type code must agree with the record the pointer
    // really refers to. Null means that the heading is all there is to write.
    int (*pfDump)(const void* pzForm, FILE* pFile);
    int iCode;              // and the text when the form cannot be written
    const char* acFail;
};

// The geometry heading, then the form of the type: its heading or its dump.
int st_DumpGeometry(const char* acName, FILE* pFile, const char* acHeading, const GeometryForm* azForm, size_t nForm,
                    int iType, const void* pzForm)
{
    // The headings passed in carry no line break, so the title of the form continues on the same
    // line.
    st_Out(pFile, "%s", acHeading);
    for (size_t i = 0; i < nForm; ++i) {
        const GeometryForm& z = azForm[i];
        if (z.iType != iType)
            continue;
        if (z.acHeading != nullptr)
            st_Out(pFile, "%s", z.acHeading);
        // Without a dump function the form pointer is not looked at, so a general curve or surface
        // may have a null one.
        if (z.pfDump == nullptr || z.pfDump(pzForm, pFile) == 0)
            return 0;
        // The form's own code is replaced by the entry's, which tells the caller which form
        // failed. The form's reason is already on the stack: a null line gives code 1 from
        // nwDbgLin, then 2 from nwDbgCGm.
        return st_Fail(acName, z.iCode, z.acFail);
    }
    // An unlisted type leaves an entry with code 0 on the stack but does not count as a failure,
    // so the caller's dump carries on.
    st_Fail(acName, 0, "unknown error");
    return 0;
}

} // namespace

// Shows the pattern of the form functions: a static table naming the rows, handed to st_DumpForm
// together with the record. The result is 0, 1 for a null record or 2 for a null file.
extern "C" int nwDbgLin(const NW_LINE* pzLine, FILE* pFile)
{
    static const FormDump<NW_LINE> z = {"nwDbgLin", "illegal inputs ( linep )", " # Line ----------\n", true,
                                        {Vec("origin", &NW_LINE::origin, " "), Vec("dirvec", &NW_LINE::dirvec, " "),
                                         Pair("tbgn", &NW_LINE::tbgn, "tend", &NW_LINE::tend, "")}};
    return st_DumpForm(z, pzLine, pFile);
}

// The blank inside the labels "u_vec " and "v_vec " brings them to the six characters of "origin",
// so the equals signs line up.
extern "C" int nwDbgCir(const NW_CIRCLE* pzCircle, FILE* pFile)
{
    static const FormDump<NW_CIRCLE> z = {
        "nwDbgCir", "illegal inputs ( circlep )", " # Circle ----------\n", true,
        {Vec("origin", &NW_CIRCLE::origin, " "), Vec("u_vec ", &NW_CIRCLE::u_vec, " "),
         Vec("v_vec ", &NW_CIRCLE::v_vec, " "), Scalar("rad", &NW_CIRCLE::rad, " "),
         Pair("bgnang", &NW_CIRCLE::bgnang, "endang", &NW_CIRCLE::endang, "")}};
    return st_DumpForm(z, pzCircle, pFile);
}

// Differs from the circle's table in giving the two radii as a pair on one line.
extern "C" int nwDbgEll(const NW_ELLIPSE* pzEllipse, FILE* pFile)
{
    static const FormDump<NW_ELLIPSE> z = {
        "nwDbgEll", "illegal inputs ( ellipsep )", " # Ellipse ----------\n", true,
        {Vec("origin", &NW_ELLIPSE::origin, " "), Vec("u_vec ", &NW_ELLIPSE::u_vec, " "),
         Vec("v_vec ", &NW_ELLIPSE::v_vec, " "), Pair("u_rad", &NW_ELLIPSE::u_rad, "v_rad", &NW_ELLIPSE::v_rad, " "),
         Pair("bgnang", &NW_ELLIPSE::bgnang, "endang", &NW_ELLIPSE::endang, "")}};
    return st_DumpForm(z, pzEllipse, pFile);
}

// The labels are not padded here, and the blank tails are set row by row, so the exact text
// depends on each row's last argument.
extern "C" int nwDbgPar(const NW_PARABOLA* pzParabola, FILE* pFile)
{
    static const FormDump<NW_PARABOLA> z = {
        "nwDbgPar", "illegal inputs ( parabolap )", " # Parabola ----------\n", true,
        {Vec("origin", &NW_PARABOLA::origin, " "), Vec("u_vec", &NW_PARABOLA::u_vec, ""),
         Vec("v_vec", &NW_PARABOLA::v_vec, ""), Scalar("alpha", &NW_PARABOLA::alpha, " "),
         Pair("tbgn", &NW_PARABOLA::tbgn, "tend", &NW_PARABOLA::tend, " ")}};
    return st_DumpForm(z, pzParabola, pFile);
}

// The hyperbola keeps the parabola's heading; its beta and angle lines tell them apart.
extern "C" int nwDbgHyp(const NW_HYPERBOLA* pzHyperbola, FILE* pFile)
{
    static const FormDump<NW_HYPERBOLA> z = {
        "nwDbgHyp", "illegal inputs ( hyperbolap )", " # Parabola ----------\n", true,
        {Vec("origin", &NW_HYPERBOLA::origin, " "), Vec("u_vec", &NW_HYPERBOLA::u_vec, ""),
         Vec("v_vec", &NW_HYPERBOLA::v_vec, ""),
         Pair("alpha", &NW_HYPERBOLA::alpha, "beta", &NW_HYPERBOLA::beta, ""),
         Pair("bgnang", &NW_HYPERBOLA::bgnang, "endang", &NW_HYPERBOLA::endang, " ")}};
    return st_DumpForm(z, pzHyperbola, pFile);
}

// The type is an argument of its own and is not compared with the curve's type field. It must
// describe the record behind cvgeom, since the casts below rely on it. A null curve is treated as
// a curve without geometry: harmless for the general and polyline types, a failure of the chosen
// form for the others.
extern "C" int nwDbgCGm(const NW_CURVE* pzCurve, FILE* pFile, int iType)
{
    // The lambdas capture nothing, which is what lets them convert to plain function pointers.
    // Code 1 is kept for a null file, so the forms count from 2.
    static const GeometryForm azForm[] = {
        {NW_TYPE_GENERAL, " # General ----------\n", nullptr, 0, nullptr},
        {NW_TYPE_LINE, nullptr, [](const void* p, FILE* f) { return nwDbgLin(static_cast<const NW_LINE*>(p), f); }, 2,
         "err in nwDbgLin()"},
        {NW_TYPE_POLYLINE, " # Plyline ----------\n", nullptr, 0, nullptr},
        {NW_TYPE_CIRCLE, nullptr, [](const void* p, FILE* f) { return nwDbgCir(static_cast<const NW_CIRCLE*>(p), f); },
         3, "err in nwDbgCir()"},
        {NW_TYPE_ELLIPSE, nullptr,
         [](const void* p, FILE* f) { return nwDbgEll(static_cast<const NW_ELLIPSE*>(p), f); }, 4,
         "err in nwDbgEll()"},
        {NW_TYPE_PARABOLA, nullptr,
         [](const void* p, FILE* f) { return nwDbgPar(static_cast<const NW_PARABOLA*>(p), f); }, 5,
         "err in nwDbgPar()"},
        {NW_TYPE_HYPERBOLA, nullptr,
         [](const void* p, FILE* f) { return nwDbgHyp(static_cast<const NW_HYPERBOLA*>(p), f); }, 6,
         "err in nwDbgHyp()"},
    };
    if (pFile == nullptr)
        return st_Fail("nwDbgCGm", 1, "illegal inputs ( fp )");
    // No locale scope is needed at this level: just headings are written here, and st_DumpForm
    // opens a scope before it prints numbers.
    return st_DumpGeometry("nwDbgCGm", pFile, " # curvegeometry ----------", azForm, sizeof azForm / sizeof *azForm,
                           iType, pzCurve == nullptr ? nullptr : pzCurve->cvgeom);
}

// The file is tested first here, so a null file gives 1 and a null curve 2, the reverse of the
// sub-block dumps. The same function serves the path dump, the profile rows and the surface's
// boundary curves.
extern "C" int nwDbNbFp(FILE* pFile, const NW_CURVE* pzCurve)
{
    if (pFile == nullptr)
        return st_Fail("nwDbNbFp", 1, "illegal inputs ( fp )");
    if (pzCurve == nullptr)
        return st_Fail("nwDbNbFp", 2, "illegal inputs ( crvp )");
    CLocaleScope zLocale;
    const NW_CURVE& c = *pzCurve;
    st_Out(pFile, " # NW_CURVE -------------------------------------- \n");
    st_Out(pFile, " # type = %" PRId32 "\n", c.type);
    st_Out(pFile, " # clsflg = %" PRId32 " plnflg = %" PRId32 "\n", c.clsflg, c.plnflg);
    st_Out(pFile, " # dim = %" PRId32 " ratflg = %" PRId32 "\n", c.dim, c.ratflg);
    st_Out(pFile, " # mord = %" PRId32 " ncpnt = %" PRId32 "\n", c.mord, c.ncpnt);
    st_Out(pFile, " # KnotVector ----------\n");
    // The knot vector has order plus control point count entries: mord 4 with ncpnt 7 gives 11
    // lines. A null vector gives none, and its heading is still written.
    const int32_t nKnot = c.knot == nullptr ? 0 : c.mord + c.ncpnt;
    for (int32_t i = 0; i < nKnot; ++i)
        st_Out(pFile, " # No.%3" PRId32 " %.15e\n", i, c.knot[i]);
    st_Out(pFile, " # ControlPoints&Weight ----------\n");
    // The starting value 4 stands if nwCalCmpCtp does not set the count, whose return value is not
    // looked at.
    int32_t nComponent = 4;
    nwCalCmpCtp(c.dim, c.ratflg, &nComponent);
    const int32_t nPoint = c.cpnt == nullptr ? 0 : c.ncpnt;
    for (int32_t i = 0; i < nPoint; ++i) {
        // Points are packed with nComponent doubles each, so with three components point 5 starts
        // at 15.
        const double* ad = c.cpnt + static_cast<size_t>(i) * nComponent;
        const double z = nComponent == 4 ? ad[2] : 0.0;
        // The weight is the last number of a point with three or four components; with any other
        // count it is taken as 1.0. A rational point stored as (1, 2, 0.5) is printed as x 1, y 2,
        // z 0 and weight 0.5.
        double w = nComponent == 4 ? ad[3] : (nComponent == 3 ? ad[2] : 1.0);
        // For a non-rational curve the stored number is not used as a weight, whatever the
        // component count.
        if (c.ratflg == 0)
            w = 1.0;
        st_Out(pFile, " # No.%3" PRId32 " (%.15e %.15e %.15e) (%.15e)\n", i, ad[0], ad[1], z, w);
    }
    // A failed sub-block leaves its entry on the stack but not the result.
    st_Flag(pFile, " # deBoorCox :", c.deBoorCox != nullptr);
    if (c.deBoorCox != nullptr)
        nwDbgDBR(c.deBoorCox, pFile);
    st_Flag(pFile, " # plcurv :", c.plcurv != nullptr);
    if (c.plcurv != nullptr)
        nwDbgPlc(c.plcurv, pFile);
    st_Flag(pFile, " # mmbox : ", c.mmbox != nullptr);
    if (c.mmbox != nullptr)
        nwDbgMmb(c.mmbox, pFile);
    st_Flag(pFile, " # cvgeom :", c.cvgeom != nullptr);
    // Passes the curve's own type, which ties the cast in nwDbgCGm to the type stored beside
    // cvgeom.
    if (c.cvgeom != nullptr)
        nwDbgCGm(pzCurve, pFile, c.type);
    return 0;
}

// Returns 1 when the file cannot be opened, 2 when the dump fails, as for a null curve, and 3 when
// the text did not get written.
extern "C" int nwDbgNbs(const char* acPath, const NW_CURVE* pzCurve)
{
    return st_DumpToPath("nwDbgNbs", "err in nwDbNbFp()", acPath, pzCurve, nwDbNbFp);
}

// ---- Surfaces ----

namespace {

} // namespace

extern "C" {

// Writes the basis tables for both directions and then the uord by vord points of pt and qt. The
// headings udxfunc and vdxfunc stand over the members ubdfunc and vbdfunc.
int nfDbgDBR(const NF_DEBOOR* pzDeBoor, FILE* pFile)
{
    if (const int iRc = st_Checks("nfDbgDBR", pzDeBoor, "illegal inputs ( deboorp==NULL )", pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_DEBOOR& d = *pzDeBoor;
    st_Out(pFile, " # deBoorCox ---------- \n");
    st_Out(pFile, " # uord = %" PRId32 " vord = %" PRId32 "\n", d.uord, d.vord);
    st_Out(pFile, " # ucpnt = %" PRId32 " vcpnt = %" PRId32 "\n", d.ucpnt, d.vcpnt);
    st_Out(pFile, " # ubxfunc ----------\n");
    st_Table(pFile, d.ubxfunc, d.uord, d.ucpnt);
    st_Out(pFile, " # vbxfunc ----------\n");
    st_Table(pFile, d.vbxfunc, d.vord, d.vcpnt);
    st_Out(pFile, " # udxfunc ----------\n");
    st_Table(pFile, d.ubdfunc, d.uord, d.ucpnt);
    st_Out(pFile, " # vdxfunc ----------\n");
    st_Table(pFile, d.vbdfunc, d.vord, d.vcpnt);
    st_Out(pFile, " # pt ----------\n");
    for (int32_t l = 0; l < d.vord; ++l)
        for (int32_t k = 0; k < d.uord; ++k) {
            // In storage the v index runs fastest, while the lines are printed with u running
            // fastest. With vord 4, the point for k = 2 and l = 1 has index 1 + 2*4 = 9 and starts
            // at 27 in pt and at 36 in qt.
            const double* ad = d.pt + 3 * (static_cast<size_t>(l) + static_cast<size_t>(k) * d.vord);
            st_Out(pFile, " # (u:%" PRId32 " v:%" PRId32 ") : (%.15e %.15e %.15e)\n", k, l, ad[0], ad[1], ad[2]);
        }
    st_Out(pFile, " # qt ----------\n");
    for (int32_t l = 0; l < d.vord; ++l)
        for (int32_t k = 0; k < d.uord; ++k) {
            const double* ad = d.qt + 4 * (static_cast<size_t>(l) + static_cast<size_t>(k) * d.vord);
            // All four numbers are shown here, unlike the curve's qt, which stops after three.
            st_Out(pFile, " # (u:%" PRId32 " v:%" PRId32 ") : (%.15e %.15e %.15e %.15e )\n", k, l, ad[0], ad[1],
                   ad[2], ad[3]);
        }
    return 0;
}

// Writes useg by vseg patches, each with its ranges and (udeg + 1) by (vdeg + 1) coefficients. The
// two levels are stored in opposite orders, so their index formulas must not be exchanged.
int nfDbgPlf(const NF_POLYSURFACE* pzPoly, FILE* pFile)
{
    if (const int iRc = st_Checks("nfDbgPlf", pzPoly, "illegal inputs ( plsurfp==NULL )", pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_POLYSURFACE& p = *pzPoly;
    st_Out(pFile, " # PolynomialSurface ----------\n");
    st_Out(pFile, " # useg = %" PRId32 " vseg = %" PRId32 "\n", p.useg, p.vseg);
    st_Out(pFile, " # udeg = %" PRId32 " vdeg = %" PRId32 "\n", p.udeg, p.vdeg);
    st_Out(pFile, " # uratflg = %" PRId32 " vratflg = %" PRId32 "\n", p.uratflg, p.vratflg);
    st_Out(pFile, " # pch ----------\n");
    for (int32_t j = 0; j < p.vseg; ++j)
        for (int32_t i = 0; i < p.useg; ++i) {
            // Patches lie with u running fastest: with useg 3, patch u 1, v 2 is number 1 + 2*3 =
            // 7.
            const NF_POLYPATCH& z = p.pch[i + static_cast<size_t>(j) * p.useg];
            st_Out(pFile, " # patch (u:%" PRId32 ",v:%" PRId32 ") ----------\n", i, j);
            st_Out(pFile, " # ubgn = %.15e uend = %.15e\n", z.ubgn, z.uend);
            st_Out(pFile, " # vbgn = %.15e vend = %.15e\n", z.vbgn, z.vend);
            st_Out(pFile, " # Coefficient ----------\n");
            for (int32_t r = 0; r <= p.udeg; ++r)
                for (int32_t c = 0; c <= p.vdeg; ++c) {
                    // Within a patch the v power runs fastest, and a row has vdeg + 1 entries.
                    // With vdeg 3, row 2 and column 1 is entry 1 + 2*4 = 9, which starts at double
                    // 36.
                    const double* ad = z.coef + 4 * (static_cast<size_t>(c) + static_cast<size_t>(r) * (p.vdeg + 1));
                    st_Out(pFile, " # (row:%" PRId32 ",col:%" PRId32 ") \n", r, c);
                    st_Out(pFile, " # (%.15e %.15e %.15e %.15e) \n", ad[0], ad[1], ad[2], ad[3]);
                }
        }
    return 0;
}

int nfDbgMmb(const NF_MMBOX* pzBox, FILE* pFile)
{
    if (const int iRc = st_Checks("nfDbgMmb", pzBox, "illegal inputs ( mmboxp==NULL )", pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_MMBOX& b = *pzBox;
    st_Out(pFile, " # MMBOX ---------- \n");
    st_Out(pFile, " # useg = %" PRId32 " vseg = %" PRId32 "\n", b.useg, b.vseg);
    for (int32_t i = 0; i < b.useg; ++i)
        for (int32_t j = 0; j < b.vseg; ++j) {
            // An offset in doubles, shared by both corner arrays. With useg 4, the box at u 1, v 2
            // is number 9 and starts at 27. The loops print v fastest although storage runs u
            // fastest, so k jumps by 3*useg from one box to the next.
            const size_t k = 3 * (static_cast<size_t>(i) + static_cast<size_t>(j) * b.useg);
            st_Out(pFile, " # (u:%" PRId32 " v:%" PRId32 ") segment\n", i, j);
            st_Vec(pFile, "min", b.minpnt + k, "");
            st_Vec(pFile, "max", b.maxpnt + k, "");
        }
    return 0;
}

// The false in the table marks a surface form, whose type line ends without the extra blank. This
// holds for the surface forms below as well.
int nfDbgPln(const NF_PLANE* pzForm, FILE* pFile)
{
    static const FormDump<NF_PLANE> z = {"nfDbgPln", "illegal inputs ( planep==NULL )", " # Plane ---------- \n", false,
                                         {Frame<NF_PLANE>(), Pair("ubgn", &NF_PLANE::ubgn, "uend", &NF_PLANE::uend, ""),
                                          Pair("vbgn", &NF_PLANE::vbgn, "vend", &NF_PLANE::vend, "")}};
    return st_DumpForm(z, pzForm, pFile);
}

int nfDbgCyl(const NF_CYLINDER* pzForm, FILE* pFile)
{
    static const FormDump<NF_CYLINDER> z = {
        "nfDbgCyl", "illegal inputs ( cylinderp==NULL )", " # Cylinder ---------- \n", false,
        {Frame<NF_CYLINDER>(), Scalar("rad", &NF_CYLINDER::rad, ""),
         Pair("bgnang", &NF_CYLINDER::bgnang, "endang", &NF_CYLINDER::endang, ""),
         Pair("botheight", &NF_CYLINDER::botheight, "topheight", &NF_CYLINDER::topheight, "")}};
    return st_DumpForm(z, pzForm, pFile);
}

int nfDbgCon(const NF_CONE* pzForm, FILE* pFile)
{
    static const FormDump<NF_CONE> z = {
        "nfDbgCon", "illegal inputs ( conep==NULL )", " # Cone ---------- \n", false,
        {Frame<NF_CONE>(), Scalar("apxang", &NF_CONE::apxang, ""),
         Pair("bgnang", &NF_CONE::bgnang, "endang", &NF_CONE::endang, ""),
         Pair("botheight", &NF_CONE::botheight, "topheight", &NF_CONE::topheight, "")}};
    return st_DumpForm(z, pzForm, pFile);
}

int nfDbgSph(const NF_SPHERE* pzForm, FILE* pFile)
{
    static const FormDump<NF_SPHERE> z = {
        "nfDbgSph", "illegal inputs ( spherep==NULL )", " # Sphere ---------- \n", false,
        {Frame<NF_SPHERE>(), Scalar("rad", &NF_SPHERE::rad, ""),
         Pair("bgnang", &NF_SPHERE::bgnang, "endang", &NF_SPHERE::endang, ""),
         Pair("topang", &NF_SPHERE::topang, "botang", &NF_SPHERE::botang, "")}};
    return st_DumpForm(z, pzForm, pFile);
}

int nfDbgTrs(const NF_TORUS* pzForm, FILE* pFile)
{
    static const FormDump<NF_TORUS> z = {
        "nfDbgTrs", "illegal inputs ( torusp==NULL )", " # Torus ---------- \n", false,
        {Frame<NF_TORUS>(), Pair("majrad", &NF_TORUS::majrad, "minrad", &NF_TORUS::minrad, ""),
         Pair("bgnang", &NF_TORUS::bgnang, "endang", &NF_TORUS::endang, ""),
         Pair("topang", &NF_TORUS::topang, "botang", &NF_TORUS::botang, "")}};
    return st_DumpForm(z, pzForm, pFile);
}

// The profile row makes code 3 possible here, besides the 1 and 2 that the plainer forms return.
int nfDbgRvf(const NF_REVOLUTION* pzForm, FILE* pFile)
{
    static const FormDump<NF_REVOLUTION> z = {
        "nfDbgRvf", "illegal inputs ( revsrfp==NULL )", " # Revolution ---------- \n", false,
        {Frame<NF_REVOLUTION>(), Profile(" # ProfileCurve ----------\n", &NF_REVOLUTION::prfcrv),
         Pair("topprm", &NF_REVOLUTION::topprm, "botprm", &NF_REVOLUTION::botprm, ""),
         Pair("bgnang", &NF_REVOLUTION::bgnang, "endang", &NF_REVOLUTION::endang, "")}};
    return st_DumpForm(z, pzForm, pFile);
}

// Has a sweep vector in place of the frame rows, so NF_TABCYL is not required to have the frame
// members.
int nfDbgTcl(const NF_TABCYL* pzForm, FILE* pFile)
{
    static const FormDump<NF_TABCYL> z = {
        "nfDbgTcl", "illegal inputs ( tabcylp==NULL )", " # TabulatedCylinder ---------- \n", false,
        {Vec("swpvec", &NF_TABCYL::swpvec, ""), Profile(" # ProfileCurve ---------- \n", &NF_TABCYL::prfcrv),
         Pair("topprm", &NF_TABCYL::topprm, "botprm", &NF_TABCYL::botprm, ""),
         Pair("bgnheight", &NF_TABCYL::bgnheight, "endheight", &NF_TABCYL::endheight, "")}};
    return st_DumpForm(z, pzForm, pFile);
}

// Only the frame is written, with no parameter ranges after it.
int nfDbgInfPln(const NF_INFINITE_PLANE* pzForm, FILE* pFile)
{
    static const FormDump<NF_INFINITE_PLANE> z = {"nfDbgInfPln", "illegal inputs ( infplanep==NULL )",
                                                  " # InfinitePlane ---------- \n", false,
                                                  {Frame<NF_INFINITE_PLANE>()}};
    return st_DumpForm(z, pzForm, pFile);
}

int nfDbgHelix(const NF_HELIX* pzForm, FILE* pFile)
{
    static const FormDump<NF_HELIX> z = {
        "nfDbgHelix", "illegal inputs ( helixp==NULL )", " # Helix ---------- \n", false,
        {Frame<NF_HELIX>(), Scalar("pitch", &NF_HELIX::pitch, ""),
         Profile(" # ProfileCurve ----------\n", &NF_HELIX::prfcrv),
         Pair("topprm", &NF_HELIX::topprm, "botprm", &NF_HELIX::botprm, ""),
         Pair("bgnang", &NF_HELIX::bgnang, "endang", &NF_HELIX::endang, "")}};
    return st_DumpForm(z, pzForm, pFile);
}

// Works like nwDbgCGm: iType picks the cast, so it must describe the record behind sfgeom. A null
// surface becomes a null form, which the general type accepts and the other listed types report
// with their own code, from 2 for the plane to 10 for the helix.
int nfDbgSGm(const NF_SURFACE* pzSurface, FILE* pFile, int iType)
{
    // The cylinder's form repeats its title under its own.
    static const GeometryForm azForm[] = {
        {NF_TYPE_GENERAL, " # General ----------\n", nullptr, 0, nullptr},
        {NF_TYPE_PLANE, nullptr, [](const void* p, FILE* f) { return nfDbgPln(static_cast<const NF_PLANE*>(p), f); },
         2, "err in nfDbgPln()"},
        {NF_TYPE_CYLINDER, " # Cylinder ----------\n",
         [](const void* p, FILE* f) { return nfDbgCyl(static_cast<const NF_CYLINDER*>(p), f); }, 3,
         "err in nfDbgCyl()"},
        {NF_TYPE_CONE, nullptr, [](const void* p, FILE* f) { return nfDbgCon(static_cast<const NF_CONE*>(p), f); }, 4,
         "err in nfDbgCon()"},
        {NF_TYPE_SPHERE, nullptr,
         [](const void* p, FILE* f) { return nfDbgSph(static_cast<const NF_SPHERE*>(p), f); }, 5,
         "err in nfDbgSph()"},
        {NF_TYPE_TORUS, nullptr, [](const void* p, FILE* f) { return nfDbgTrs(static_cast<const NF_TORUS*>(p), f); },
         6, "err in nfDbgTrs()"},
        {NF_TYPE_REVOLUTION, nullptr,
         [](const void* p, FILE* f) { return nfDbgRvf(static_cast<const NF_REVOLUTION*>(p), f); }, 7,
         "err in nfDbgRvf()"},
        {NF_TYPE_TABCYL, nullptr,
         [](const void* p, FILE* f) { return nfDbgTcl(static_cast<const NF_TABCYL*>(p), f); }, 8,
         "err in nfDbgTcl()"},
        {NF_TYPE_INFINITE_PLANE, nullptr,
         [](const void* p, FILE* f) { return nfDbgInfPln(static_cast<const NF_INFINITE_PLANE*>(p), f); }, 9,
         "err in nfDbgInfPln() "},
        {NF_TYPE_HELIX, nullptr,
         [](const void* p, FILE* f) { return nfDbgHelix(static_cast<const NF_HELIX*>(p), f); }, 10,
         "err in nfDbgHelix() "},
    };
    if (pFile == nullptr)
        return st_Fail("nfDbgSGm", 1, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    return st_DumpGeometry("nfDbgSGm", pFile, " # surfacegeometry ----------", azForm, sizeof azForm / sizeof *azForm,
                           iType, pzSurface != nullptr ? pzSurface->sfgeom : nullptr);
}

// Returns 1 for a null file and 2 for a null surface. Once those tests are passed the result is 0:
// a failing sub-block or boundary curve leaves its entries on the stack, and the remaining blocks
// are still written.
int nfDbNbFp(FILE* pFile, const NF_SURFACE* pzSurface)
{
    if (pFile == nullptr)
        return st_Fail("nfDbNbFp", 1, "illegal inputs ( fp )");
    if (pzSurface == nullptr)
        return st_Fail("nfDbNbFp", 2, "illegal inputs ( srfp )");
    CLocaleScope zLocale;
    const NF_SURFACE& s = *pzSurface;
    st_Out(pFile, " # NF_SURFACE -------------------------------------- \n");
    st_Out(pFile, " # type = %d\n", s.type);
    st_Out(pFile, " # uclsflg = %d vclsflg = %d\n", s.uclsflg, s.vclsflg);
    st_Out(pFile, " # upolflg = %d vpolflg = %d\n", s.upolflg, s.vpolflg);
    st_Out(pFile, " # uratflg = %d vratflg = %d\n", s.uratflg, s.vratflg);
    st_Out(pFile, " # uord = %" PRId32 " vord = %" PRId32 "\n", s.uord, s.vord);
    st_Out(pFile, " # ucpnt = %" PRId32 " vcpnt = %" PRId32 "\n", s.ucpnt, s.vcpnt);
    st_Out(pFile, " # UKnot Vector ----------\n");
    // The null test sits in the loop condition, so an absent vector gives a heading with no lines.
    // The count is control points plus order in that direction, for example 5 + 4 = 9.
    for (int32_t i = 0; s.uknot != nullptr && i < s.ucpnt + s.uord; ++i)
        st_Out(pFile, " # No.%3" PRId32 " %.15e \n", i, s.uknot[i]);
    st_Out(pFile, " # VKnot Vector ----------\n");
    for (int32_t i = 0; s.vknot != nullptr && i < s.vcpnt + s.vord; ++i)
        st_Out(pFile, " # No.%3" PRId32 " %.15e \n", i, s.vknot[i]);
    st_Out(pFile, " # Control Points & Weight ----------\n");
    for (int32_t j = 0; s.cpnt != nullptr && j < s.vcpnt; ++j)
        for (int32_t i = 0; i < s.ucpnt; ++i) {
            // Surface points take four doubles whatever the rational flags say, unlike the
            // curve's, whose size is computed. With ucpnt 5, the point at u 2, v 3 is number 17
            // and starts at 68.
            const double* ad = s.cpnt + 4 * (static_cast<size_t>(i) + static_cast<size_t>(j) * s.ucpnt);
            st_Out(pFile, " # (u:%" PRId32 " v:%" PRId32 ") (%.15e %.15e %.15e) (%.15e)\n", i, j, ad[0], ad[1],
                   ad[2], ad[3]);
        }
    st_Flag(pFile, " # deBoorCox :", s.deBoorCox != nullptr);
    if (s.deBoorCox != nullptr)
        nfDbgDBR(s.deBoorCox, pFile);
    st_Flag(pFile, " # plsurf :", s.plsurf != nullptr);
    if (s.plsurf != nullptr)
        nfDbgPlf(s.plsurf, pFile);
    st_Flag(pFile, " # mmbox : ", s.mmbox != nullptr);
    if (s.mmbox != nullptr)
        nfDbgMmb(s.mmbox, pFile);
    st_Flag(pFile, " # sfgeom :", s.sfgeom != nullptr);
    if (s.sfgeom != nullptr)
        nfDbgSGm(&s, pFile, s.type);
    // The pointers and the labels are matched by position, so both arrays must keep the same
    // order. A boundary curve that is present is dumped in full, with its own cached blocks.
    const NW_CURVE* apzBound[4] = {s.u0bndcv, s.u1bndcv, s.v0bndcv, s.v1bndcv};
    const char* const aacLabel[4] = {" # u0bndcv :", " # u1bndcv :", " # v0bndcv :", " # v1bndcv :"};
    for (int k = 0; k < 4; ++k) {
        st_Flag(pFile, aacLabel[k], apzBound[k] != nullptr);
        if (apzBound[k] != nullptr)
            nwDbNbFp(pFile, apzBound[k]);
    }
    return 0;
}

// The counterpart of nwDbgNbs for surfaces, with the same codes. Boundary and profile curves go to
// the same stream, so one call gives one continuous block of text.
int nfDbgNbf(const char* acPath, const NF_SURFACE* pzSurface)
{
    return st_DumpToPath("nfDbgNbf", "err in nfDbNbFp()", acPath, pzSurface, nfDbNbFp);
}

} // extern "C"
