#include "nurbs/zb/zb_dump.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <clocale>
#include <cstdarg>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// Comments are stored blank-padded to this width.
const size_t c_nCommentWidth = 33;

int st_Fail(const char* acName, int iCode, const char* acComment)
{
    std::string str(acComment);
    if (str.size() < c_nCommentWidth)
        str.append(c_nCommentWidth - str.size(), ' ');
    erPush(acName, static_cast<uint32_t>(iCode), str.c_str());
    return iCode;
}

// Numbers go out in the "C" locale whatever the thread's locale is.
class CLocaleScope {
public:
    CLocaleScope()
    {
        static const locale_t s_zC = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
        if (s_zC != static_cast<locale_t>(0))
            m_zOld = uselocale(s_zC);
    }
    ~CLocaleScope()
    {
        if (m_zOld != static_cast<locale_t>(0))
            uselocale(m_zOld);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_zOld = static_cast<locale_t>(0);
};

void st_Out(FILE* pFile, const char* acFormat, ...) __attribute__((format(printf, 2, 3)));

void st_Out(FILE* pFile, const char* acFormat, ...)
{
    va_list ap;
    va_start(ap, acFormat);
    std::vfprintf(pFile, acFormat, ap);
    va_end(ap);
}

void st_Vec(FILE* pFile, const char* acLabel, const double* ad, const char* acTail)
{
    st_Out(pFile, " # %s = (%.15e %.15e %.15e)%s\n", acLabel, ad[0], ad[1], ad[2], acTail);
}

// One " # ( ... )" line per order index of a basis table stored (k, j) at k + j*nOrd.
void st_Table(FILE* pFile, const double* ad, int32_t nOrd, int32_t nPoint)
{
    for (int32_t i = 0; i < nOrd; ++i) {
        st_Out(pFile, " # ( ");
        for (int32_t j = 0; j < nPoint; ++j)
            st_Out(pFile, "%.15e ", ad == nullptr ? 0.0 : ad[i + static_cast<size_t>(j) * nOrd]);
        st_Out(pFile, " )\n");
    }
}

} // namespace

extern "C" int nwDbgDBR(const NW_DEBOOR* pzDeBoor, FILE* pFile)
{
    if (pzDeBoor == nullptr)
        return st_Fail("nwDbgDBR", 1, "illegal inputs( deboorp == NULL )");
    if (pFile == nullptr)
        return st_Fail("nwDbgDBR", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    const int32_t m = pzDeBoor->mord;
    const int32_t n = pzDeBoor->ncpnt;
    st_Out(pFile, " # deBoorCox ----------\n");
    st_Out(pFile, " # mord = %" PRId32 " ncpnt = %" PRId32 "\n", m, n);
    st_Out(pFile, " # bxfunc ----------\n");
    st_Table(pFile, pzDeBoor->bxfunc, m, n);
    st_Out(pFile, " # bdfunc ----------\n");
    st_Table(pFile, pzDeBoor->bdfunc, m, n);
    st_Out(pFile, " # pt ----------\n");
    for (int32_t i = 0; i < m; ++i) {
        const double* ad = pzDeBoor->pt + 3 * static_cast<size_t>(i);
        st_Out(pFile, " # ( %.15e %.15e %.15e ) \n", ad[0], ad[1], ad[2]);
    }
    st_Out(pFile, " # qt ----------\n");
    for (int32_t i = 0; i < m; ++i) {
        const double* ad = pzDeBoor->qt + 4 * static_cast<size_t>(i);
        st_Out(pFile, " # ( %.15e %.15e %.15e ) \n", ad[0], ad[1], ad[2]);
    }
    return 0;
}

extern "C" int nwDbgPlc(const NW_POLYCURVE* pzPoly, FILE* pFile)
{
    if (pzPoly == nullptr)
        return st_Fail("nwDbgPlc", 1, "illegal inputs ( plcurvp )");
    if (pFile == nullptr)
        return st_Fail("nwDbgPlc", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    st_Out(pFile, " # Polynomialcurve ----------\n");
    st_Out(pFile, " # nseg = %" PRId32 " deg = %" PRId32 "\n", pzPoly->nseg, pzPoly->deg);
    st_Out(pFile, " # ratflg = %" PRId32 "\n", pzPoly->ratflg);
    for (int32_t i = 0; i < pzPoly->nseg; ++i) {
        const NW_POLYSEGMENT& zSeg = pzPoly->seg[i];
        st_Out(pFile, " # No.%" PRId32 " Segment \n", i);
        st_Out(pFile, " # tbgn = %.15e tend = %.15e\n", zSeg.tbgn, zSeg.tend);
        st_Out(pFile, " # Coefficient -----\n");
        for (int32_t j = 0; j <= pzPoly->deg; ++j) {
            const double* ad = zSeg.coef + 4 * static_cast<size_t>(j);
            st_Out(pFile, " # No.%" PRId32 " (%.15e %.15e %.15e %.15e)\n", j, ad[0], ad[1], ad[2], ad[3]);
        }
    }
    return 0;
}

extern "C" int nwDbgMmb(const NW_MMBOX* pzBox, FILE* pFile)
{
    if (pzBox == nullptr)
        return st_Fail("nwDbgMmb", 1, "illegal inputs ( mmboxp )");
    if (pFile == nullptr)
        return st_Fail("nwDbgMmb", 2, "illegal inputs ( fp )");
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

extern "C" int nwDbgLin(const NW_LINE* pzLine, FILE* pFile)
{
    if (pzLine == nullptr)
        return st_Fail("nwDbgLin", 1, "illegal inputs ( linep )");
    if (pFile == nullptr)
        return st_Fail("nwDbgLin", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    st_Out(pFile, " # Line ----------\n");
    st_Out(pFile, " # type = %" PRId32 " \n", pzLine->type);
    st_Vec(pFile, "origin", pzLine->origin, " ");
    st_Vec(pFile, "dirvec", pzLine->dirvec, " ");
    st_Out(pFile, " # tbgn = %.15e tend = %.15e\n", pzLine->tbgn, pzLine->tend);
    return 0;
}

extern "C" int nwDbgCir(const NW_CIRCLE* pzCircle, FILE* pFile)
{
    if (pzCircle == nullptr)
        return st_Fail("nwDbgCir", 1, "illegal inputs ( circlep )");
    if (pFile == nullptr)
        return st_Fail("nwDbgCir", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    st_Out(pFile, " # Circle ----------\n");
    st_Out(pFile, " # type = %" PRId32 " \n", pzCircle->type);
    st_Vec(pFile, "origin", pzCircle->origin, " ");
    st_Vec(pFile, "u_vec ", pzCircle->u_vec, " ");
    st_Vec(pFile, "v_vec ", pzCircle->v_vec, " ");
    st_Out(pFile, " # rad = %.15e \n", pzCircle->rad);
    st_Out(pFile, " # bgnang = %.15e endang = %.15e\n", pzCircle->bgnang, pzCircle->endang);
    return 0;
}

extern "C" int nwDbgEll(const NW_ELLIPSE* pzEllipse, FILE* pFile)
{
    if (pzEllipse == nullptr)
        return st_Fail("nwDbgEll", 1, "illegal inputs ( ellipsep )");
    if (pFile == nullptr)
        return st_Fail("nwDbgEll", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    st_Out(pFile, " # Ellipse ----------\n");
    st_Out(pFile, " # type = %" PRId32 " \n", pzEllipse->type);
    st_Vec(pFile, "origin", pzEllipse->origin, " ");
    st_Vec(pFile, "u_vec ", pzEllipse->u_vec, " ");
    st_Vec(pFile, "v_vec ", pzEllipse->v_vec, " ");
    st_Out(pFile, " # u_rad = %.15e v_rad = %.15e \n", pzEllipse->u_rad, pzEllipse->v_rad);
    st_Out(pFile, " # bgnang = %.15e endang = %.15e\n", pzEllipse->bgnang, pzEllipse->endang);
    return 0;
}

extern "C" int nwDbgPar(const NW_PARABOLA* pzParabola, FILE* pFile)
{
    if (pzParabola == nullptr)
        return st_Fail("nwDbgPar", 1, "illegal inputs ( parabolap )");
    if (pFile == nullptr)
        return st_Fail("nwDbgPar", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    st_Out(pFile, " # Parabola ----------\n");
    st_Out(pFile, " # type = %" PRId32 " \n", pzParabola->type);
    st_Vec(pFile, "origin", pzParabola->origin, " ");
    st_Vec(pFile, "u_vec", pzParabola->u_vec, "");
    st_Vec(pFile, "v_vec", pzParabola->v_vec, "");
    st_Out(pFile, " # alpha = %.15e \n", pzParabola->alpha);
    st_Out(pFile, " # tbgn = %.15e tend = %.15e \n", pzParabola->tbgn, pzParabola->tend);
    return 0;
}

// The hyperbola keeps the parabola's heading; its beta and angle lines tell them apart.
extern "C" int nwDbgHyp(const NW_HYPERBOLA* pzHyperbola, FILE* pFile)
{
    if (pzHyperbola == nullptr)
        return st_Fail("nwDbgHyp", 1, "illegal inputs ( hyperbolap )");
    if (pFile == nullptr)
        return st_Fail("nwDbgHyp", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    st_Out(pFile, " # Parabola ----------\n");
    st_Out(pFile, " # type = %" PRId32 " \n", pzHyperbola->type);
    st_Vec(pFile, "origin", pzHyperbola->origin, " ");
    st_Vec(pFile, "u_vec", pzHyperbola->u_vec, "");
    st_Vec(pFile, "v_vec", pzHyperbola->v_vec, "");
    st_Out(pFile, " # alpha = %.15e beta = %.15e\n", pzHyperbola->alpha, pzHyperbola->beta);
    st_Out(pFile, " # bgnang = %.15e endang = %.15e \n", pzHyperbola->bgnang, pzHyperbola->endang);
    return 0;
}

extern "C" int nwDbgCGm(const NW_CURVE* pzCurve, FILE* pFile, int iType)
{
    if (pFile == nullptr)
        return st_Fail("nwDbgCGm", 1, "illegal inputs ( fp )");
    const void* pGeom = pzCurve == nullptr ? nullptr : pzCurve->cvgeom;
    st_Out(pFile, " # curvegeometry ----------");
    switch (iType) {
    case NW_TYPE_GENERAL:
        st_Out(pFile, " # General ----------\n");
        return 0;
    case NW_TYPE_LINE:
        return nwDbgLin(static_cast<const NW_LINE*>(pGeom), pFile) == 0 ? 0 : st_Fail("nwDbgCGm", 2, "err in nwDbgLin()");
    case NW_TYPE_POLYLINE:
        st_Out(pFile, " # Plyline ----------\n");
        return 0;
    case NW_TYPE_CIRCLE:
        return nwDbgCir(static_cast<const NW_CIRCLE*>(pGeom), pFile) == 0 ? 0
                                                                           : st_Fail("nwDbgCGm", 3, "err in nwDbgCir()");
    case NW_TYPE_ELLIPSE:
        return nwDbgEll(static_cast<const NW_ELLIPSE*>(pGeom), pFile) == 0
                   ? 0
                   : st_Fail("nwDbgCGm", 4, "err in nwDbgEll()");
    case NW_TYPE_PARABOLA:
        return nwDbgPar(static_cast<const NW_PARABOLA*>(pGeom), pFile) == 0
                   ? 0
                   : st_Fail("nwDbgCGm", 5, "err in nwDbgPar()");
    case NW_TYPE_HYPERBOLA:
        return nwDbgHyp(static_cast<const NW_HYPERBOLA*>(pGeom), pFile) == 0
                   ? 0
                   : st_Fail("nwDbgCGm", 6, "err in nwDbgHyp()");
    default:
        st_Fail("nwDbgCGm", 0, "unknown error");
        return 0;
    }
}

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
    const int32_t nKnot = c.knot == nullptr ? 0 : c.mord + c.ncpnt;
    for (int32_t i = 0; i < nKnot; ++i)
        st_Out(pFile, " # No.%3" PRId32 " %.15e\n", i, c.knot[i]);
    st_Out(pFile, " # ControlPoints&Weight ----------\n");
    int32_t nComponent = 4;
    nwCalCmpCtp(c.dim, c.ratflg, &nComponent);
    const int32_t nPoint = c.cpnt == nullptr ? 0 : c.ncpnt;
    for (int32_t i = 0; i < nPoint; ++i) {
        const double* ad = c.cpnt + static_cast<size_t>(i) * nComponent;
        const double z = nComponent == 4 ? ad[2] : 0.0;
        double w = nComponent == 4 ? ad[3] : (nComponent == 3 ? ad[2] : 1.0);
        if (c.ratflg == 0)
            w = 1.0;
        st_Out(pFile, " # No.%3" PRId32 " (%.15e %.15e %.15e) (%.15e)\n", i, ad[0], ad[1], z, w);
    }
    // A failed sub-block leaves its entry on the stack but not the result.
    st_Out(pFile, " # deBoorCox :");
    if (c.deBoorCox != nullptr) {
        st_Out(pFile, " 1 \n");
        nwDbgDBR(c.deBoorCox, pFile);
    } else {
        st_Out(pFile, " 0 \n");
    }
    st_Out(pFile, " # plcurv :");
    if (c.plcurv != nullptr) {
        st_Out(pFile, " 1 \n");
        nwDbgPlc(c.plcurv, pFile);
    } else {
        st_Out(pFile, " 0 \n");
    }
    st_Out(pFile, " # mmbox : ");
    if (c.mmbox != nullptr) {
        st_Out(pFile, " 1 \n");
        nwDbgMmb(c.mmbox, pFile);
    } else {
        st_Out(pFile, " 0 \n");
    }
    st_Out(pFile, " # cvgeom :");
    if (c.cvgeom != nullptr) {
        st_Out(pFile, " 1 \n");
        nwDbgCGm(pzCurve, pFile, c.type);
    } else {
        st_Out(pFile, " 0 \n");
    }
    return 0;
}

extern "C" int nwDbgNbs(const char* acPath, const NW_CURVE* pzCurve)
{
    const bool bStdout = acPath == nullptr || acPath[0] == '\0';
    FILE* pFile = bStdout ? stdout : std::fopen(acPath, "a");
    if (pFile == nullptr)
        return st_Fail("nwDbgNbs", 1, "can not open specified file");
    const int iRc = nwDbNbFp(pFile, pzCurve);
    if (bStdout)
        std::fflush(pFile);
    else
        std::fclose(pFile);
    if (iRc != 0)
        return st_Fail("nwDbgNbs", 2, "err in nwDbNbFp()");
    return 0;
}

// ---- Surfaces ----

namespace {

void st_SurfaceVectors(FILE* pFile, const double* adOrigin, const double* adU, const double* adV, const double* adN)
{
    st_Vec(pFile, "origin", adOrigin, "");
    st_Vec(pFile, "u_vec", adU, "");
    st_Vec(pFile, "v_vec", adV, "");
    st_Vec(pFile, "n_vec", adN, "");
}

// The heading and the curve block; false when the curve cannot be written.
bool st_Profile(FILE* pFile, const char* acHeading, const NW_CURVE* pzCurve)
{
    st_Out(pFile, "%s", acHeading);
    return nwDbNbFp(pFile, pzCurve) == 0;
}

void st_Angles(FILE* pFile, double dBgn, double dEnd)
{
    st_Out(pFile, " # bgnang = %.15e endang = %.15e\n", dBgn, dEnd);
}

void st_Flag(FILE* pFile, const char* acLabel, bool bPresent)
{
    st_Out(pFile, "%s%s", acLabel, bPresent ? " 1 \n" : " 0 \n");
}

// The two checks every form dump makes first: 1 for no record, 2 for no file.
template <typename Form>
int st_FormChecks(const char* acName, const char* acRecord, const Form* pzForm, FILE* pFile)
{
    if (pzForm == nullptr)
        return st_Fail(acName, 1, acRecord);
    if (pFile == nullptr)
        return st_Fail(acName, 2, "illegal inputs ( fp )");
    return 0;
}

} // namespace

extern "C" {

int nfDbgDBR(const NF_DEBOOR* pzDeBoor, FILE* pFile)
{
    if (pzDeBoor == nullptr)
        return st_Fail("nfDbgDBR", 1, "illegal inputs ( deboorp==NULL )");
    if (pFile == nullptr)
        return st_Fail("nfDbgDBR", 2, "illegal inputs ( fp )");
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
            const double* ad = d.pt + 3 * (static_cast<size_t>(l) + static_cast<size_t>(k) * d.vord);
            st_Out(pFile, " # (u:%" PRId32 " v:%" PRId32 ") : (%.15e %.15e %.15e)\n", k, l, ad[0], ad[1], ad[2]);
        }
    st_Out(pFile, " # qt ----------\n");
    for (int32_t l = 0; l < d.vord; ++l)
        for (int32_t k = 0; k < d.uord; ++k) {
            const double* ad = d.qt + 4 * (static_cast<size_t>(l) + static_cast<size_t>(k) * d.vord);
            st_Out(pFile, " # (u:%" PRId32 " v:%" PRId32 ") : (%.15e %.15e %.15e %.15e )\n", k, l, ad[0], ad[1],
                   ad[2], ad[3]);
        }
    return 0;
}

int nfDbgPlf(const NF_POLYSURFACE* pzPoly, FILE* pFile)
{
    if (pzPoly == nullptr)
        return st_Fail("nfDbgPlf", 1, "illegal inputs ( plsurfp==NULL )");
    if (pFile == nullptr)
        return st_Fail("nfDbgPlf", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    const NF_POLYSURFACE& p = *pzPoly;
    st_Out(pFile, " # PolynomialSurface ----------\n");
    st_Out(pFile, " # useg = %" PRId32 " vseg = %" PRId32 "\n", p.useg, p.vseg);
    st_Out(pFile, " # udeg = %" PRId32 " vdeg = %" PRId32 "\n", p.udeg, p.vdeg);
    st_Out(pFile, " # uratflg = %" PRId32 " vratflg = %" PRId32 "\n", p.uratflg, p.vratflg);
    st_Out(pFile, " # pch ----------\n");
    for (int32_t j = 0; j < p.vseg; ++j)
        for (int32_t i = 0; i < p.useg; ++i) {
            const NF_POLYPATCH& z = p.pch[i + static_cast<size_t>(j) * p.useg];
            st_Out(pFile, " # patch (u:%" PRId32 ",v:%" PRId32 ") ----------\n", i, j);
            st_Out(pFile, " # ubgn = %.15e uend = %.15e\n", z.ubgn, z.uend);
            st_Out(pFile, " # vbgn = %.15e vend = %.15e\n", z.vbgn, z.vend);
            st_Out(pFile, " # Coefficient ----------\n");
            for (int32_t r = 0; r <= p.udeg; ++r)
                for (int32_t c = 0; c <= p.vdeg; ++c) {
                    const double* ad = z.coef + 4 * (static_cast<size_t>(c) + static_cast<size_t>(r) * (p.vdeg + 1));
                    st_Out(pFile, " # (row:%" PRId32 ",col:%" PRId32 ") \n", r, c);
                    st_Out(pFile, " # (%.15e %.15e %.15e %.15e) \n", ad[0], ad[1], ad[2], ad[3]);
                }
        }
    return 0;
}

int nfDbgMmb(const NF_MMBOX* pzBox, FILE* pFile)
{
    if (pzBox == nullptr)
        return st_Fail("nfDbgMmb", 1, "illegal inputs ( mmboxp==NULL )");
    if (pFile == nullptr)
        return st_Fail("nfDbgMmb", 2, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    const NF_MMBOX& b = *pzBox;
    st_Out(pFile, " # MMBOX ---------- \n");
    st_Out(pFile, " # useg = %" PRId32 " vseg = %" PRId32 "\n", b.useg, b.vseg);
    for (int32_t i = 0; i < b.useg; ++i)
        for (int32_t j = 0; j < b.vseg; ++j) {
            const size_t k = 3 * (static_cast<size_t>(i) + static_cast<size_t>(j) * b.useg);
            st_Out(pFile, " # (u:%" PRId32 " v:%" PRId32 ") segment\n", i, j);
            st_Vec(pFile, "min", b.minpnt + k, "");
            st_Vec(pFile, "max", b.maxpnt + k, "");
        }
    return 0;
}

int nfDbgPln(const NF_PLANE* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgPln", "illegal inputs ( planep==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_PLANE& f = *pzForm;
    st_Out(pFile, " # Plane ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_SurfaceVectors(pFile, f.origin, f.u_vec, f.v_vec, f.n_vec);
    st_Out(pFile, " # ubgn = %.15e uend = %.15e\n", f.ubgn, f.uend);
    st_Out(pFile, " # vbgn = %.15e vend = %.15e\n", f.vbgn, f.vend);
    return 0;
}

int nfDbgCyl(const NF_CYLINDER* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgCyl", "illegal inputs ( cylinderp==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_CYLINDER& f = *pzForm;
    st_Out(pFile, " # Cylinder ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_SurfaceVectors(pFile, f.origin, f.u_vec, f.v_vec, f.n_vec);
    st_Out(pFile, " # rad = %.15e\n", f.rad);
    st_Angles(pFile, f.bgnang, f.endang);
    st_Out(pFile, " # botheight = %.15e topheight = %.15e\n", f.botheight, f.topheight);
    return 0;
}

int nfDbgCon(const NF_CONE* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgCon", "illegal inputs ( conep==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_CONE& f = *pzForm;
    st_Out(pFile, " # Cone ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_SurfaceVectors(pFile, f.origin, f.u_vec, f.v_vec, f.n_vec);
    st_Out(pFile, " # apxang = %.15e\n", f.apxang);
    st_Angles(pFile, f.bgnang, f.endang);
    st_Out(pFile, " # botheight = %.15e topheight = %.15e\n", f.botheight, f.topheight);
    return 0;
}

int nfDbgSph(const NF_SPHERE* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgSph", "illegal inputs ( spherep==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_SPHERE& f = *pzForm;
    st_Out(pFile, " # Sphere ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_SurfaceVectors(pFile, f.origin, f.u_vec, f.v_vec, f.n_vec);
    st_Out(pFile, " # rad = %.15e\n", f.rad);
    st_Angles(pFile, f.bgnang, f.endang);
    st_Out(pFile, " # topang = %.15e botang = %.15e\n", f.topang, f.botang);
    return 0;
}

int nfDbgTrs(const NF_TORUS* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgTrs", "illegal inputs ( torusp==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_TORUS& f = *pzForm;
    st_Out(pFile, " # Torus ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_SurfaceVectors(pFile, f.origin, f.u_vec, f.v_vec, f.n_vec);
    st_Out(pFile, " # majrad = %.15e minrad = %.15e\n", f.majrad, f.minrad);
    st_Angles(pFile, f.bgnang, f.endang);
    st_Out(pFile, " # topang = %.15e botang = %.15e\n", f.topang, f.botang);
    return 0;
}

int nfDbgRvf(const NF_REVOLUTION* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgRvf", "illegal inputs ( revsrfp==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_REVOLUTION& f = *pzForm;
    st_Out(pFile, " # Revolution ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_SurfaceVectors(pFile, f.origin, f.u_vec, f.v_vec, f.n_vec);
    if (!st_Profile(pFile, " # ProfileCurve ----------\n", f.prfcrv))
        return st_Fail("nfDbgRvf", 3, "err in nwDbNbFp()");
    st_Out(pFile, " # topprm = %.15e botprm = %.15e\n", f.topprm, f.botprm);
    st_Angles(pFile, f.bgnang, f.endang);
    return 0;
}

int nfDbgTcl(const NF_TABCYL* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgTcl", "illegal inputs ( tabcylp==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_TABCYL& f = *pzForm;
    st_Out(pFile, " # TabulatedCylinder ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_Vec(pFile, "swpvec", f.swpvec, "");
    if (!st_Profile(pFile, " # ProfileCurve ---------- \n", f.prfcrv))
        return st_Fail("nfDbgTcl", 3, "err in nwDbNbFp()");
    st_Out(pFile, " # topprm = %.15e botprm = %.15e\n", f.topprm, f.botprm);
    st_Out(pFile, " # bgnheight = %.15e endheight = %.15e\n", f.bgnheight, f.endheight);
    return 0;
}

int nfDbgInfPln(const NF_INFINITE_PLANE* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgInfPln", "illegal inputs ( infplanep==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_INFINITE_PLANE& f = *pzForm;
    st_Out(pFile, " # InfinitePlane ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_SurfaceVectors(pFile, f.origin, f.u_vec, f.v_vec, f.n_vec);
    return 0;
}

int nfDbgHelix(const NF_HELIX* pzForm, FILE* pFile)
{
    if (const int iRc = st_FormChecks("nfDbgHelix", "illegal inputs ( helixp==NULL )", pzForm, pFile))
        return iRc;
    CLocaleScope zLocale;
    const NF_HELIX& f = *pzForm;
    st_Out(pFile, " # Helix ---------- \n");
    st_Out(pFile, " # type = %d\n", f.type);
    st_SurfaceVectors(pFile, f.origin, f.u_vec, f.v_vec, f.n_vec);
    st_Out(pFile, " # pitch = %.15e\n", f.pitch);
    if (!st_Profile(pFile, " # ProfileCurve ----------\n", f.prfcrv))
        return st_Fail("nfDbgHelix", 3, "err in nwDbNbFp()");
    st_Out(pFile, " # topprm = %.15e botprm = %.15e\n", f.topprm, f.botprm);
    st_Angles(pFile, f.bgnang, f.endang);
    return 0;
}

int nfDbgSGm(const NF_SURFACE* pzSurface, FILE* pFile, int iType)
{
    if (pFile == nullptr)
        return st_Fail("nfDbgSGm", 1, "illegal inputs ( fp )");
    CLocaleScope zLocale;
    st_Out(pFile, " # surfacegeometry ----------");
    const void* p = pzSurface != nullptr ? pzSurface->sfgeom : nullptr;
    switch (iType) {
    case NF_TYPE_GENERAL: st_Out(pFile, " # General ----------\n"); return 0;
    case NF_TYPE_PLANE:
        return nfDbgPln(static_cast<const NF_PLANE*>(p), pFile) == 0 ? 0 : st_Fail("nfDbgSGm", 2, "err in nfDbgPln()");
    case NF_TYPE_CYLINDER:
        st_Out(pFile, " # Cylinder ----------\n");
        return nfDbgCyl(static_cast<const NF_CYLINDER*>(p), pFile) == 0 ? 0
                                                                         : st_Fail("nfDbgSGm", 3, "err in nfDbgCyl()");
    case NF_TYPE_CONE:
        return nfDbgCon(static_cast<const NF_CONE*>(p), pFile) == 0 ? 0 : st_Fail("nfDbgSGm", 4, "err in nfDbgCon()");
    case NF_TYPE_SPHERE:
        return nfDbgSph(static_cast<const NF_SPHERE*>(p), pFile) == 0 ? 0 : st_Fail("nfDbgSGm", 5, "err in nfDbgSph()");
    case NF_TYPE_TORUS:
        return nfDbgTrs(static_cast<const NF_TORUS*>(p), pFile) == 0 ? 0 : st_Fail("nfDbgSGm", 6, "err in nfDbgTrs()");
    case NF_TYPE_REVOLUTION:
        return nfDbgRvf(static_cast<const NF_REVOLUTION*>(p), pFile) == 0 ? 0
                                                                           : st_Fail("nfDbgSGm", 7, "err in nfDbgRvf()");
    case NF_TYPE_TABCYL:
        return nfDbgTcl(static_cast<const NF_TABCYL*>(p), pFile) == 0 ? 0 : st_Fail("nfDbgSGm", 8, "err in nfDbgTcl()");
    case NF_TYPE_INFINITE_PLANE:
        return nfDbgInfPln(static_cast<const NF_INFINITE_PLANE*>(p), pFile) == 0
                   ? 0
                   : st_Fail("nfDbgSGm", 9, "err in nfDbgInfPln() ");
    case NF_TYPE_HELIX:
        return nfDbgHelix(static_cast<const NF_HELIX*>(p), pFile) == 0 ? 0
                                                                        : st_Fail("nfDbgSGm", 10, "err in nfDbgHelix() ");
    default: st_Fail("nfDbgSGm", 0, "unknown error"); return 0;
    }
}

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
    for (int32_t i = 0; s.uknot != nullptr && i < s.ucpnt + s.uord; ++i)
        st_Out(pFile, " # No.%3" PRId32 " %.15e \n", i, s.uknot[i]);
    st_Out(pFile, " # VKnot Vector ----------\n");
    for (int32_t i = 0; s.vknot != nullptr && i < s.vcpnt + s.vord; ++i)
        st_Out(pFile, " # No.%3" PRId32 " %.15e \n", i, s.vknot[i]);
    st_Out(pFile, " # Control Points & Weight ----------\n");
    for (int32_t j = 0; s.cpnt != nullptr && j < s.vcpnt; ++j)
        for (int32_t i = 0; i < s.ucpnt; ++i) {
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
    const NW_CURVE* apzBound[4] = {s.u0bndcv, s.u1bndcv, s.v0bndcv, s.v1bndcv};
    const char* const aacLabel[4] = {" # u0bndcv :", " # u1bndcv :", " # v0bndcv :", " # v1bndcv :"};
    for (int k = 0; k < 4; ++k) {
        st_Flag(pFile, aacLabel[k], apzBound[k] != nullptr);
        if (apzBound[k] != nullptr)
            nwDbNbFp(pFile, apzBound[k]);
    }
    return 0;
}

int nfDbgNbf(const char* acPath, const NF_SURFACE* pzSurface)
{
    const bool bStdout = acPath == nullptr || acPath[0] == '\0';
    FILE* pFile = bStdout ? stdout : std::fopen(acPath, "a");
    if (pFile == nullptr)
        return st_Fail("nfDbgNbf", 1, "can not open specified file");
    const int iRc = nfDbNbFp(pFile, pzSurface);
    if (bStdout)
        std::fflush(pFile);
    else
        std::fclose(pFile);
    if (iRc != 0)
        return st_Fail("nfDbgNbf", 2, "err in nfDbNbFp()");
    return 0;
}

} // extern "C"
