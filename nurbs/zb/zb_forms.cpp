/*
 * Allocates, copies and frees the plain records behind curve and surface forms, together with
 * polynomial pieces and min/max box arrays. Form copies go through two shared templates: one
 * duplicates the bytes and renews the change header, the other also duplicates the profile curve
 * through nwCpyNbs. Piecewise and box data sit in one block with their arrays behind the header,
 * so a single release returns everything. The dispatchers choose a copy function by type code and
 * add their own entry to the error stack on top of the one it pushed. Copy and allocation
 * functions clear the output pointer first and set it only on success; a nonzero return names the
 * failed step.
 */
#include "nurbs/zb/zb_forms.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_memory.h"

// The segment hint of a curve form took what was padding: the members of
// the record keep their places and its size.
static_assert(sizeof(void*) != 8 || (offsetof(NW_POLYCURVE, seg) == 16 && sizeof(NW_POLYCURVE) == 24),
              "NW_POLYCURVE layout");

namespace {

// The curve-form copies store their comments blank-padded to 33 characters.
void PushPadded(const char* acName, int iCode, const char* acComment)
{
    // A 27-character text such as "illegal inputs ( orglinep )" gets 6 blanks; a text of 33
    // characters or more passes unchanged.
    std::string s(acComment);
    if (s.size() < 33)
        s.append(33 - s.size(), ' ');
    erPush(acName, static_cast<uint32_t>(iCode), s.c_str());
}

// Folds the status code of hxMemAlc into the pointer, so callers test for null alone and choose
// their own error code. What it returns has to go back through hxMemFre.
void* Alloc(size_t nBytes)
{
    void* p = nullptr;
    if (hxMemAlc(1, nBytes, &p) != 0)
        return nullptr;
    return p;
}

template <class T>
void Release(T** pp)
{
    // A null handle is accepted. The caller's pointer is cleared before the memory goes back, so a
    // second release through the same handle cannot reach the old block.
    if (pp == nullptr)
        return;
    void* p = *pp;
    *pp = nullptr;
    hxMemFre(&p);
}

// Everything but the change header and the profile curve is plain data, so a
// form copy is the bytes of the source followed by a fresh header.
template <class T>
T* NewFormCopy(const T* pzSource)
{
    T* pz = static_cast<T*>(Alloc(sizeof(T)));
    if (pz == nullptr)
        return nullptr;
    std::memcpy(pz, pzSource, sizeof(T));
    // Has to follow the memcpy, which also brought over the source's change header; in the other
    // order the copy would carry the source's change state.
    zbInitChangeHeader(&pz->chghdr);
    return pz;
}

// Per-form constants for the copy templates. acIllegal serves both code 1 (null argument) and code
// 2 (wrong type), so the code tells the two apart, not the text; acAlloc goes with code 3.
struct FormCopyText {
    const char* acName;
    int32_t type;
    const char* acIllegal;
    const char* acAlloc;
};

template <class T>
int CopyPlainForm(const FormCopyText& z, bool bPadded, const T* pzSource, T** ppzCopy)
{
    // Pushes the entry and hands the same code back, so each failure below is a single return and
    // the pushed code cannot differ from the returned one.
    auto push = [&](int iCode, const char* ac) {
        if (bPadded)
            PushPadded(z.acName, iCode, ac);
        else
            erPush(z.acName, static_cast<uint32_t>(iCode), ac);
        return iCode;
    };
    // Cleared before any check, so a caller that ignores the return code finds null rather than a
    // stale pointer.
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (pzSource == nullptr || ppzCopy == nullptr)
        return push(1, z.acIllegal);
    // The record's own leading code must match the form that the entry point stands for. This
    // guards the cast from void* in the dispatchers, since copying sizeof(T) bytes from a smaller
    // record would read past its end.
    if (pzSource->type != z.type)
        return push(2, z.acIllegal);
    T* pz = NewFormCopy(pzSource);
    if (pz == nullptr)
        return push(3, z.acAlloc);
    *ppzCopy = pz;
    return 0;
}

// Forms that own a profile curve: the copy gets its own profile.
template <class T>
int CopyProfileForm(const FormCopyText& z, const char* acNoCurve, const T* pzSource, T** ppzCopy)
{
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    // Codes 1 to 3 mean the same as in CopyPlainForm; 4 and 5 are added for the profile curve.
    // Texts are pushed unpadded here.
    if (pzSource == nullptr || ppzCopy == nullptr) {
        erPush(z.acName, 1, z.acIllegal);
        return 1;
    }
    if (pzSource->type != z.type) {
        erPush(z.acName, 2, z.acIllegal);
        return 2;
    }
    T* pz = NewFormCopy(pzSource);
    if (pz == nullptr) {
        erPush(z.acName, 3, z.acAlloc);
        return 3;
    }
    // The byte copy left the source's profile pointer in the new record. It is dropped at once so
    // that two records never own the same curve, which nfFreGeo would otherwise free twice.
    pz->prfcrv = nullptr;
    // Tested after the allocation, so a failed allocation reports 3 even when the profile is
    // missing too. Release gives back just the new record; the source stays untouched.
    if (pzSource->prfcrv == nullptr) {
        Release(&pz);
        erPush(z.acName, 4, acNoCurve);
        return 4;
    }
    NW_CURVE* pzProfile = nullptr;
    if (nwCpyNbs(pzSource->prfcrv, &pzProfile) != 0) {
        Release(&pz);
        erPush(z.acName, 5, "err in nwCpyNbs()");
        return 5;
    }
    // The profile takes its owner from the copy's fresh header, not from the source's, so that the
    // curve and the record holding it agree.
    nwSetChangeOwner(pzProfile, pz->chghdr.owner);
    pz->prfcrv = pzProfile;
    *ppzCopy = pz;
    return 0;
}

// Gives the record size for a form code, with bCurve selecting the curve or the surface codes.
// Zero means there is no record for that code, as for the general type, a polyline or an unknown
// code; callers must test for it before doing arithmetic with the size.
size_t FormSize(bool bCurve, int32_t type)
{
    if (bCurve) {
        switch (type) {
        case NW_TYPE_LINE: return sizeof(NW_LINE);
        case NW_TYPE_CIRCLE: return sizeof(NW_CIRCLE);
        case NW_TYPE_ELLIPSE: return sizeof(NW_ELLIPSE);
        case NW_TYPE_PARABOLA: return sizeof(NW_PARABOLA);
        case NW_TYPE_HYPERBOLA: return sizeof(NW_HYPERBOLA);
        default: return 0;
        }
    }
    switch (type) {
    case NF_TYPE_PLANE: return sizeof(NF_PLANE);
    case NF_TYPE_CYLINDER: return sizeof(NF_CYLINDER);
    case NF_TYPE_CONE: return sizeof(NF_CONE);
    case NF_TYPE_SPHERE: return sizeof(NF_SPHERE);
    case NF_TYPE_TORUS: return sizeof(NF_TORUS);
    case NF_TYPE_REVOLUTION: return sizeof(NF_REVOLUTION);
    case NF_TYPE_TABCYL: return sizeof(NF_TABCYL);
    case NF_TYPE_INFINITE_PLANE: return sizeof(NF_INFINITE_PLANE);
    case NF_TYPE_HELIX: return sizeof(NF_HELIX);
    default: return 0;
    }
}

// Every form record starts with its code and ends with its change header, so
// the header lies at the end of the record.
ZB_CHANGE_HEADER* FormHeader(bool bCurve, void* pForm)
{
    // Relies on the code being the first member, so the record can be read before its real type is
    // known.
    const int32_t type = *static_cast<const int32_t*>(pForm);
    const size_t n = FormSize(bCurve, type);
    if (n == 0)
        return nullptr;
    // One curve form and one surface form are checked at compile time. The other forms depend on
    // the same layout: a member added after chghdr, or padding behind it, would make the computed
    // address wrong.
    static_assert(sizeof(NW_LINE) == offsetof(NW_LINE, chghdr) + sizeof(ZB_CHANGE_HEADER), "header last");
    static_assert(sizeof(NF_HELIX) == offsetof(NF_HELIX, chghdr) + sizeof(ZB_CHANGE_HEADER), "header last");
    return reinterpret_cast<ZB_CHANGE_HEADER*>(static_cast<char*>(pForm) + n - sizeof(ZB_CHANGE_HEADER));
}

// Creates a record holding just its type code and an initialised change header; the geometry
// members are for the caller to fill. Null means either a code without a record or a failed
// allocation, and nothing is pushed on the error stack.
void* NewGeo(bool bCurve, int32_t type)
{
    const size_t n = FormSize(bCurve, type);
    if (n == 0)
        return nullptr;
    void* p = Alloc(n);
    if (p == nullptr)
        return nullptr;
    *static_cast<int32_t*>(p) = type;
    // The type must already be stored, because FormHeader reads it from the record to find the
    // size. The size was nonzero above, so the header pointer is not null here.
    zbInitChangeHeader(FormHeader(bCurve, p));
    return p;
}

} // namespace

extern "C" {

// The result is released with nwFreGeo, which frees the block without looking at its type.
void* nwNewGeo(int32_t type)
{
    return NewGeo(true, type);
}

// The result is released with nfFreGeo, which reads the type code to find out whether a profile
// curve goes with it.
void* nfNewGeo(int32_t type)
{
    return NewGeo(false, type);
}

// Builds header, segment array and coefficients in one block, in that order. The seg and coef
// pointers point into the block and must not be freed on their own; nwFreCrP returns all of it.
int nwAlcCvP(int32_t nseg, int32_t deg, NW_POLYCURVE** ppzPoly)
{
    if (ppzPoly != nullptr)
        *ppzPoly = nullptr;
    if (ppzPoly == nullptr || nseg <= 0 || deg < 0) {
        erPush("nwAlcCvP", 1, "illegal inputs ( nseg or deg )");
        return 1;
    }
    // Each segment holds deg + 1 coefficients of 4 doubles. With nseg = 2 and deg = 3 that is 2 *
    // 4 * 4 = 32 doubles, and seg[1].coef starts 16 doubles after seg[0].coef. The casts come
    // first so that the product is formed in size_t, not in 32 bits.
    const size_t nCoef = static_cast<size_t>(nseg) * (static_cast<size_t>(deg) + 1) * 4;
    const size_t nBytes = sizeof(NW_POLYCURVE) + sizeof(NW_POLYSEGMENT) * static_cast<size_t>(nseg) +
                          sizeof(double) * nCoef;
    char* p = static_cast<char*>(Alloc(nBytes));
    if (p == nullptr) {
        erPush("nwAlcCvP", 2, "can't alloc poly curve data area");
        return 2;
    }
    NW_POLYCURVE* pz = reinterpret_cast<NW_POLYCURVE*>(p);
    pz->nseg = nseg;
    pz->deg = deg;
    pz->ratflg = -1;
    pz->seg = reinterpret_cast<NW_POLYSEGMENT*>(p + sizeof(NW_POLYCURVE));
    // The coefficients start directly behind the last segment, with no padding added, so the sizes
    // of both structures have to keep this address aligned for doubles.
    double* pdCoef = reinterpret_cast<double*>(pz->seg + nseg);
    for (int32_t i = 0; i < nseg; ++i)
        pz->seg[i].coef = pdCoef + static_cast<size_t>(i) * (static_cast<size_t>(deg) + 1) * 4;
    *ppzPoly = pz;
    return 0;
}

// Surface counterpart of nwAlcCvP, with header, patches and coefficients in one block. The u
// arguments are tested first, so bad u and v values together report 1; a null ppzPoly reports 2
// with the v text.
int nfAlcSfP(int32_t useg, int32_t vseg, int32_t udeg, int32_t vdeg, NF_POLYSURFACE** ppzPoly)
{
    if (ppzPoly != nullptr)
        *ppzPoly = nullptr;
    if (useg <= 0 || udeg < 0) {
        erPush("nfAlcSfP", 1, "illegal inputs ( useg or udeg )");
        return 1;
    }
    if (vseg <= 0 || vdeg < 0 || ppzPoly == nullptr) {
        erPush("nfAlcSfP", 2, "illegal inputs ( vseg or vdeg )");
        return 2;
    }
    const size_t nPatch = static_cast<size_t>(useg) * static_cast<size_t>(vseg);
    // Doubles per patch: udeg = 1 and vdeg = 2 give 2 * 3 * 4 = 24. With useg = 2 and vseg = 3
    // there are 6 patches and 144 doubles, and patch i starts at 24 * i.
    const size_t nPer = (static_cast<size_t>(udeg) + 1) * (static_cast<size_t>(vdeg) + 1) * 4;
    const size_t nBytes = sizeof(NF_POLYSURFACE) + sizeof(NF_POLYPATCH) * nPatch + sizeof(double) * nPatch * nPer;
    char* p = static_cast<char*>(Alloc(nBytes));
    if (p == nullptr) {
        erPush("nfAlcSfP", 3, "can't alloc poly surf data area");
        return 3;
    }
    NF_POLYSURFACE* pz = reinterpret_cast<NF_POLYSURFACE*>(p);
    pz->useg = useg;
    pz->vseg = vseg;
    pz->udeg = udeg;
    pz->vdeg = vdeg;
    pz->uratflg = -1;
    pz->vratflg = -1;
    pz->pch = reinterpret_cast<NF_POLYPATCH*>(p + sizeof(NF_POLYSURFACE));
    double* pdCoef = reinterpret_cast<double*>(pz->pch + nPatch);
    for (size_t i = 0; i < nPatch; ++i)
        pz->pch[i].coef = pdCoef + i * nPer;
    *ppzPoly = pz;
    return 0;
}

// One block holds the header, then all minimum points, then all maximum points; nwFreMMB returns
// the three together.
int nwAlcMMB(int32_t nseg, NW_MMBOX** ppzBox)
{
    if (ppzBox != nullptr)
        *ppzBox = nullptr;
    if (nseg <= 0 || ppzBox == nullptr) {
        erPush("nwAlcMMB", 1, "illegal inputs ( nseg )");
        return 1;
    }
    // Counts doubles for one of the two arrays, 3 per segment. With nseg = 4, n is 12, the block
    // holds 24 doubles and maxpnt starts 12 after minpnt.
    const size_t n = static_cast<size_t>(nseg) * 3;
    char* p = static_cast<char*>(Alloc(sizeof(NW_MMBOX) + 2 * n * sizeof(double)));
    if (p == nullptr) {
        erPush("nwAlcMMB", 2, "can't alloc mmbox data area");
        return 2;
    }
    NW_MMBOX* pz = reinterpret_cast<NW_MMBOX*>(p);
    pz->nseg = nseg;
    pz->minpnt = reinterpret_cast<double*>(p + sizeof(NW_MMBOX));
    pz->maxpnt = pz->minpnt + n;
    *ppzBox = pz;
    return 0;
}

int nfAlcMMB(int32_t useg, int32_t vseg, NF_MMBOX** ppzBox)
{
    if (ppzBox != nullptr)
        *ppzBox = nullptr;
    if (useg <= 0 || vseg <= 0 || ppzBox == nullptr) {
        erPush("nfAlcMMB", 1, "illegal inputs ( useg or vseg )");
        return 1;
    }
    // Three doubles per patch for each array: useg = 2 and vseg = 3 give n = 18, so 36 doubles
    // follow the header.
    const size_t n = static_cast<size_t>(useg) * static_cast<size_t>(vseg) * 3;
    char* p = static_cast<char*>(Alloc(sizeof(NF_MMBOX) + 2 * n * sizeof(double)));
    if (p == nullptr) {
        erPush("nfAlcMMB", 2, "can't alloc mmbox data area");
        return 2;
    }
    NF_MMBOX* pz = reinterpret_cast<NF_MMBOX*>(p);
    pz->useg = useg;
    pz->vseg = vseg;
    pz->minpnt = reinterpret_cast<double*>(p + sizeof(NF_MMBOX));
    pz->maxpnt = pz->minpnt + n;
    *ppzBox = pz;
    return 0;
}

// The curve-form copies pass true for padded error texts and differ from one another just in their
// type and strings. Returns 1 for a null argument, 2 for a wrong type code and 3 when memory runs
// out.
int nwCpyLin(const NW_LINE* pzSource, NW_LINE** ppzCopy)
{
    static const FormCopyText z{"nwCpyLin", NW_TYPE_LINE, "illegal inputs ( orglinep )", "can't alloc line data"};
    return CopyPlainForm(z, true, pzSource, ppzCopy);
}

int nwCpyCir(const NW_CIRCLE* pzSource, NW_CIRCLE** ppzCopy)
{
    static const FormCopyText z{"nwCpyCir", NW_TYPE_CIRCLE, "illegal inputs ( orgcirclep )",
                                "can't alloc circle data"};
    return CopyPlainForm(z, true, pzSource, ppzCopy);
}

int nwCpyEll(const NW_ELLIPSE* pzSource, NW_ELLIPSE** ppzCopy)
{
    static const FormCopyText z{"nwCpyEll", NW_TYPE_ELLIPSE, "illegal inputs ( orgellipsep )",
                                "can't alloc ellipse data"};
    return CopyPlainForm(z, true, pzSource, ppzCopy);
}

int nwCpyPar(const NW_PARABOLA* pzSource, NW_PARABOLA** ppzCopy)
{
    static const FormCopyText z{"nwCpyPar", NW_TYPE_PARABOLA, "illegal inputs ( orgparabolap )",
                                "can't alloc parabola data"};
    return CopyPlainForm(z, true, pzSource, ppzCopy);
}

int nwCpyHyp(const NW_HYPERBOLA* pzSource, NW_HYPERBOLA** ppzCopy)
{
    static const FormCopyText z{"nwCpyHyp", NW_TYPE_HYPERBOLA, "illegal inputs ( orghyperbolap )",
                                "can't alloc hyperbola data"};
    return CopyPlainForm(z, true, pzSource, ppzCopy);
}

// The surface-form copies use the same codes as the curve ones but push their texts unpadded.
int nfCpyPln(const NF_PLANE* pzSource, NF_PLANE** ppzCopy)
{
    static const FormCopyText z{"nfCpyPln", NF_TYPE_PLANE, "illegal inputs ( orgplanep )", "can't alloc plane data"};
    return CopyPlainForm(z, false, pzSource, ppzCopy);
}

int nfCpyCyl(const NF_CYLINDER* pzSource, NF_CYLINDER** ppzCopy)
{
    static const FormCopyText z{"nfCpyCyl", NF_TYPE_CYLINDER, "illegal inputs ( orgcylinderp )",
                                "can't alloc cylinder data"};
    return CopyPlainForm(z, false, pzSource, ppzCopy);
}

int nfCpyCon(const NF_CONE* pzSource, NF_CONE** ppzCopy)
{
    static const FormCopyText z{"nfCpyCon", NF_TYPE_CONE, "illegal inputs ( orgconep )", "can't alloc cone data"};
    return CopyPlainForm(z, false, pzSource, ppzCopy);
}

int nfCpySph(const NF_SPHERE* pzSource, NF_SPHERE** ppzCopy)
{
    static const FormCopyText z{"nfCpySph", NF_TYPE_SPHERE, "illegal inputs ( orgspherep )",
                                "can't alloc sphere data"};
    return CopyPlainForm(z, false, pzSource, ppzCopy);
}

int nfCpyTor(const NF_TORUS* pzSource, NF_TORUS** ppzCopy)
{
    static const FormCopyText z{"nfCpyTor", NF_TYPE_TORUS, "illegal inputs ( orgtorusp )", "can't alloc torus data"};
    return CopyPlainForm(z, false, pzSource, ppzCopy);
}

// Needs a source with a profile curve: without one it returns 4, and 5 when that curve cannot be
// copied. The copy owns its profile, so release it with nfFreGeo; nwFreGeo would free the record
// and lose the curve.
int nfCpyRev(const NF_REVOLUTION* pzSource, NF_REVOLUTION** ppzCopy)
{
    static const FormCopyText z{"nfCpyRev", NF_TYPE_REVOLUTION, "illegal inputs ( orgrevsrfp )",
                                "can't alloc revsrf data"};
    return CopyProfileForm(z, "revsrf without NURBS curve", pzSource, ppzCopy);
}

int nfCpyTab(const NF_TABCYL* pzSource, NF_TABCYL** ppzCopy)
{
    static const FormCopyText z{"nfCpyTab", NF_TYPE_TABCYL, "illegal inputs ( orgtabcylp )",
                                "can't alloc tabcyl data"};
    return CopyProfileForm(z, "tabcyl without NURBS curve", pzSource, ppzCopy);
}

int nfCpyInfPln(const NF_INFINITE_PLANE* pzSource, NF_INFINITE_PLANE** ppzCopy)
{
    static const FormCopyText z{"nfCpyInfPln", NF_TYPE_INFINITE_PLANE, "illegal inputs ( orgplanep )",
                                "can't alloc infinite plane data"};
    return CopyPlainForm(z, false, pzSource, ppzCopy);
}

// Takes the profile path like nfCpyRev and nfCpyTab, so a helix without a curve is refused with 4.
int nfCpyHelix(const NF_HELIX* pzSource, NF_HELIX** ppzCopy)
{
    static const FormCopyText z{"nfCpyHelix", NF_TYPE_HELIX, "illegal inputs ( orghelixp )",
                                "can't alloc helix data"};
    return CopyProfileForm(z, "heilx without NURBS curve", pzSource, ppzCopy);
}

int nwCpyCvp(const NW_POLYCURVE* pzSource, NW_POLYCURVE** ppzCopy)
{
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (pzSource == nullptr || ppzCopy == nullptr) {
        erPush("nwCpyCvp", 1, "illegal inputs ( orgplcurvp )");
        return 1;
    }
    // The loop below reads the source's segments without further tests, so a missing array has to
    // be refused here.
    if (pzSource->seg == nullptr) {
        erPush("nwCpyCvp", 2, "poly curv without segments");
        return 2;
    }
    NW_POLYCURVE* pz = nullptr;
    // Counts and degree are not checked in this function; nwAlcCvP refuses bad ones. Its code
    // survives in the text: nseg = 0 pushes "err in nwAlcCvP() = 1" and returns 3.
    const int iRc = nwAlcCvP(pzSource->nseg, pzSource->deg, &pz);
    if (iRc != 0) {
        char ac[64];
        std::snprintf(ac, sizeof(ac), "err in nwAlcCvP() = %d", iRc);
        erPush("nwCpyCvp", 3, ac);
        return 3;
    }
    // Replaces the -1 set by nwAlcCvP.
    pz->ratflg = pzSource->ratflg;
    const size_t nCoef = (static_cast<size_t>(pz->deg) + 1) * 4;
    for (int32_t i = 0; i < pz->nseg; ++i) {
        // Copied member by member, because assigning a whole segment would overwrite coef with a
        // pointer into the source's memory. A source segment may have no coefficients; the copy's
        // coef still points at its own space, but nothing is written there.
        pz->seg[i].tbgn = pzSource->seg[i].tbgn;
        pz->seg[i].tend = pzSource->seg[i].tend;
        if (pzSource->seg[i].coef != nullptr)
            std::memcpy(pz->seg[i].coef, pzSource->seg[i].coef, nCoef * sizeof(double));
    }
    *ppzCopy = pz;
    return 0;
}

int nfCpySfP(const NF_POLYSURFACE* pzSource, NF_POLYSURFACE** ppzCopy)
{
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (pzSource == nullptr || ppzCopy == nullptr) {
        erPush("nfCpySfP", 1, "illegal inputs ( orgplsurfp )");
        return 1;
    }
    // Checked before allocating, since the patch loop reads the source array directly.
    if (pzSource->pch == nullptr) {
        erPush("nfCpySfP", 2, "poly surf without patches");
        return 2;
    }
    NF_POLYSURFACE* pz = nullptr;
    // A failure in nfAlcSfP has already pushed its own entry, so the stack shows which argument
    // was refused even though 3 is returned here.
    if (nfAlcSfP(pzSource->useg, pzSource->vseg, pzSource->udeg, pzSource->vdeg, &pz) != 0) {
        erPush("nfCpySfP", 3, "err in nfAlcSfP()");
        return 3;
    }
    pz->uratflg = pzSource->uratflg;
    pz->vratflg = pzSource->vratflg;
    const size_t nPatch = static_cast<size_t>(pz->useg) * static_cast<size_t>(pz->vseg);
    // Must be the same formula as in nfAlcSfP. The copy's dimensions came from the source, so the
    // size fits the coefficient space of both.
    const size_t nPer = (static_cast<size_t>(pz->udeg) + 1) * (static_cast<size_t>(pz->vdeg) + 1) * 4;
    for (size_t i = 0; i < nPatch; ++i) {
        // The parameter bounds are taken one by one so that coef keeps pointing into the copy's
        // own block.
        pz->pch[i].ubgn = pzSource->pch[i].ubgn;
        pz->pch[i].uend = pzSource->pch[i].uend;
        pz->pch[i].vbgn = pzSource->pch[i].vbgn;
        pz->pch[i].vend = pzSource->pch[i].vend;
        if (pzSource->pch[i].coef != nullptr)
            std::memcpy(pz->pch[i].coef, pzSource->pch[i].coef, nPer * sizeof(double));
    }
    *ppzCopy = pz;
    return 0;
}

int nwCpyMMB(const NW_MMBOX* pzSource, NW_MMBOX** ppzCopy)
{
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (pzSource == nullptr || ppzCopy == nullptr) {
        erPush("nwCpyMMB", 1, "illegal inputs ( orgmmboxp )");
        return 1;
    }
    NW_MMBOX* pz = nullptr;
    if (nwAlcMMB(pzSource->nseg, &pz) != 0) {
        erPush("nwCpyMMB", 2, "err in nwAlcMMB()");
        return 2;
    }
    // Bytes here, where nwAlcMMB counts doubles: nseg = 4 gives 96 bytes for each array.
    const size_t n = static_cast<size_t>(pz->nseg) * 3 * sizeof(double);
    // The two arrays are copied separately, because either may be absent in the source and nothing
    // requires them to be adjacent there.
    if (pzSource->minpnt != nullptr)
        std::memcpy(pz->minpnt, pzSource->minpnt, n);
    if (pzSource->maxpnt != nullptr)
        std::memcpy(pz->maxpnt, pzSource->maxpnt, n);
    *ppzCopy = pz;
    return 0;
}

int nfCpyMMB(const NF_MMBOX* pzSource, NF_MMBOX** ppzCopy)
{
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (pzSource == nullptr || ppzCopy == nullptr) {
        erPush("nfCpyMMB", 1, "illegal inputs ( orgmmboxp )");
        return 1;
    }
    NF_MMBOX* pz = nullptr;
    if (nfAlcMMB(pzSource->useg, pzSource->vseg, &pz) != 0) {
        erPush("nfCpyMMB", 2, "err in nfAlcMMB()");
        return 2;
    }
    // Size in bytes of one array, matching the layout made by nfAlcMMB; 2 by 3 patches give 2 * 3
    // * 3 * 8 = 144.
    const size_t n = static_cast<size_t>(pz->useg) * static_cast<size_t>(pz->vseg) * 3 * sizeof(double);
    if (pzSource->minpnt != nullptr)
        std::memcpy(pz->minpnt, pzSource->minpnt, n);
    if (pzSource->maxpnt != nullptr)
        std::memcpy(pz->maxpnt, pzSource->maxpnt, n);
    *ppzCopy = pz;
    return 0;
}

} // extern "C"

namespace {

// Selects the copy function from the caller's type code; that function then compares the code
// stored in the record, so a mismatch between the two fails instead of copying the wrong size.
// iFail is the code of this level and differs by form: a circle whose copy fails for whatever
// reason returns 4.
int CurveGeoDispatch(const char* acName, int32_t type, const void* pForm, void** ppCopy)
{
    int iRc = 0;
    int iFail = 0;
    const char* acFail = nullptr;
    switch (type) {
    // The general type and the polyline have no form record to copy, so they are errors, with
    // codes 1 and 3, before pForm is looked at.
    case NW_TYPE_GENERAL:
        erPush(acName, 1, "illegal inputs");
        return 1;
    case NW_TYPE_POLYLINE:
        erPush(acName, 3, "illegal inputs");
        return 3;
    case NW_TYPE_LINE:
        iRc = nwCpyLin(static_cast<const NW_LINE*>(pForm), reinterpret_cast<NW_LINE**>(ppCopy));
        iFail = 2, acFail = "err in nwCpyLin()";
        break;
    case NW_TYPE_CIRCLE:
        iRc = nwCpyCir(static_cast<const NW_CIRCLE*>(pForm), reinterpret_cast<NW_CIRCLE**>(ppCopy));
        iFail = 4, acFail = "err in nwCpyCir()";
        break;
    case NW_TYPE_ELLIPSE:
        iRc = nwCpyEll(static_cast<const NW_ELLIPSE*>(pForm), reinterpret_cast<NW_ELLIPSE**>(ppCopy));
        iFail = 5, acFail = "err in nwCpyEll()";
        break;
    case NW_TYPE_PARABOLA:
        iRc = nwCpyPar(static_cast<const NW_PARABOLA*>(pForm), reinterpret_cast<NW_PARABOLA**>(ppCopy));
        iFail = 6, acFail = "err in nwCpyPar()";
        break;
    case NW_TYPE_HYPERBOLA:
        iRc = nwCpyHyp(static_cast<const NW_HYPERBOLA*>(pForm), reinterpret_cast<NW_HYPERBOLA**>(ppCopy));
        iFail = 7, acFail = "err in nwCpyHyp()";
        break;
    default:
        erPush(acName, 8, "illegal inputs ( type )");
        return 8;
    }
    // The copy function has pushed its own entry first. A null ppCopy with a circle leaves code 1
    // from nwCpyCir, then code 4 from here.
    if (iRc != 0) {
        erPush(acName, static_cast<uint32_t>(iFail), acFail);
        return iFail;
    }
    return 0;
}

// Works like CurveGeoDispatch with its own numbering, so the same code means different things for
// curves and surfaces: 4 is a circle there and a cone here. Code 7 covers both revolution and
// helix.
int SurfaceGeoDispatch(const char* acName, int32_t type, const void* pForm, void** ppCopy)
{
    int iRc = 0;
    int iFail = 0;
    const char* acFail = nullptr;
    switch (type) {
    case NF_TYPE_GENERAL:
        erPush(acName, 1, "illegal inputs");
        return 1;
    case NF_TYPE_PLANE:
        iRc = nfCpyPln(static_cast<const NF_PLANE*>(pForm), reinterpret_cast<NF_PLANE**>(ppCopy));
        iFail = 2, acFail = "err in nfCpyPln()";
        break;
    case NF_TYPE_CYLINDER:
        iRc = nfCpyCyl(static_cast<const NF_CYLINDER*>(pForm), reinterpret_cast<NF_CYLINDER**>(ppCopy));
        iFail = 3, acFail = "err in nfCpyCyl()";
        break;
    case NF_TYPE_CONE:
        iRc = nfCpyCon(static_cast<const NF_CONE*>(pForm), reinterpret_cast<NF_CONE**>(ppCopy));
        iFail = 4, acFail = "err in nfCpyCon()";
        break;
    case NF_TYPE_SPHERE:
        iRc = nfCpySph(static_cast<const NF_SPHERE*>(pForm), reinterpret_cast<NF_SPHERE**>(ppCopy));
        iFail = 5, acFail = "err in nfCpySph()";
        break;
    case NF_TYPE_TORUS:
        iRc = nfCpyTor(static_cast<const NF_TORUS*>(pForm), reinterpret_cast<NF_TORUS**>(ppCopy));
        iFail = 6, acFail = "err in nfCpyTor()";
        break;
    case NF_TYPE_REVOLUTION:
        iRc = nfCpyRev(static_cast<const NF_REVOLUTION*>(pForm), reinterpret_cast<NF_REVOLUTION**>(ppCopy));
        iFail = 7, acFail = "err in nfCpyRev()";
        break;
    case NF_TYPE_TABCYL:
        iRc = nfCpyTab(static_cast<const NF_TABCYL*>(pForm), reinterpret_cast<NF_TABCYL**>(ppCopy));
        iFail = 8, acFail = "err in nfCpyTab()";
        break;
    case NF_TYPE_INFINITE_PLANE:
        iRc = nfCpyInfPln(static_cast<const NF_INFINITE_PLANE*>(pForm),
                          reinterpret_cast<NF_INFINITE_PLANE**>(ppCopy));
        iFail = 9, acFail = "err in nfCpyInfPln()";
        break;
    case NF_TYPE_HELIX:
        // A helix failure reports like a revolution's.
        iRc = nfCpyHelix(static_cast<const NF_HELIX*>(pForm), reinterpret_cast<NF_HELIX**>(ppCopy));
        iFail = 7, acFail = "err in nfCpyRev()";
        break;
    default:
        erPush(acName, 10, "illegal inputs ( type )");
        return 10;
    }
    if (iRc != 0) {
        erPush(acName, static_cast<uint32_t>(iFail), acFail);
        return iFail;
    }
    return 0;
}

} // namespace

extern "C" {

int nwCpyGeo(int32_t type, const void* pForm, void** ppCopy)
{
    if (ppCopy != nullptr)
        *ppCopy = nullptr;
    // No form means nothing to copy and counts as success whatever the type, so callers must check
    // the output for null as well as the return code.
    if (pForm == nullptr)
        return 0;
    return CurveGeoDispatch("nwCpyGeo", type, pForm, ppCopy);
}

int nwCpyNbsGeo(const NW_CURVE* pzCurve, void** ppCopy)
{
    if (ppCopy != nullptr)
        *ppCopy = nullptr;
    // A missing curve is an error here, while nwCpyGeo accepts a missing form. Entries are pushed
    // under the name nwCpyGeo in both cases.
    if (pzCurve == nullptr) {
        erPush("nwCpyGeo", 1, "illegal inputs");
        return 1;
    }
    // A null cvgeom is not filtered out: for a line, nwCpyLin refuses it with 1 and the result is
    // 2.
    return CurveGeoDispatch("nwCpyGeo", pzCurve->type, pzCurve->cvgeom, ppCopy);
}

int nfCpyGeo(int32_t type, const void* pForm, void** ppCopy)
{
    if (ppCopy != nullptr)
        *ppCopy = nullptr;
    // Succeeds with a null output, and the type is not checked in that case.
    if (pForm == nullptr)
        return 0;
    return SurfaceGeoDispatch("nfCpyGeo", type, pForm, ppCopy);
}

int nfCpyNbfGeo(const NF_SURFACE* pzSurface, void** ppCopy)
{
    if (ppCopy != nullptr)
        *ppCopy = nullptr;
    // Unlike nwCpyNbsGeo, a missing surface or a surface without a form is success with a null
    // copy.
    if (pzSurface == nullptr)
        return 0;
    if (pzSurface->sfgeom == nullptr)
        return 0;
    return SurfaceGeoDispatch("nfCpyGeo", pzSurface->type, pzSurface->sfgeom, ppCopy);
}

// Returns just the record itself, which suits curve forms because they own no profile curve. Forms
// made by the surface functions belong to nfFreGeo.
int nwFreGeo(void** ppForm)
{
    if (ppForm == nullptr)
        return 0;
    void* p = *ppForm;
    *ppForm = nullptr;
    hxMemFre(&p);
    return 0;
}

} // extern "C"

namespace {

template <class T>
void ReleaseProfile(T* pz)
{
    // Done while the record and its profile still exist, before the curve is taken away.
    zbMarkChanged(&pz->chghdr);
    NW_CURVE* pzProfile = pz->prfcrv;
    nwFreNbs(&pzProfile);
    pz->prfcrv = nullptr;
}

} // namespace

extern "C" {

int nfFreGeo(void** ppForm)
{
    // An empty handle has to leave here, because the type code is read from the record below.
    if (ppForm == nullptr || *ppForm == nullptr)
        return 0;
    void* p = *ppForm;
    *ppForm = nullptr;
    // The stored code decides whether a profile curve goes first. A new form that owns a curve
    // needs a case here, or its curve would be lost when the record is freed.
    switch (*static_cast<const int32_t*>(p)) {
    case NF_TYPE_REVOLUTION:
        ReleaseProfile(static_cast<NF_REVOLUTION*>(p));
        break;
    case NF_TYPE_TABCYL:
        ReleaseProfile(static_cast<NF_TABCYL*>(p));
        break;
    case NF_TYPE_HELIX:
        ReleaseProfile(static_cast<NF_HELIX*>(p));
        break;
    default:
        break;
    }
    hxMemFre(&p);
    return 0;
}

// Segments and coefficients lie in the block made by nwAlcCvP, so one release covers them. A null
// handle is accepted, and the result is 0 in every case.
int nwFreCrP(NW_POLYCURVE** ppzPoly)
{
    Release(ppzPoly);
    return 0;
}

int nfFreSfP(NF_POLYSURFACE** ppzPoly)
{
    Release(ppzPoly);
    return 0;
}

// Both point arrays go with the header, as nwAlcMMB placed them in the same block.
int nwFreMMB(NW_MMBOX** ppzBox)
{
    Release(ppzBox);
    return 0;
}

int nfFreMMB(NF_MMBOX** ppzBox)
{
    Release(ppzBox);
    return 0;
}

// Frees the one block behind the handle and follows no pointers inside it.
int nwFreDBR(NW_DEBOOR** ppzArea)
{
    Release(ppzArea);
    return 0;
}

int nfFreDBR(NF_DEBOOR** ppzArea)
{
    Release(ppzArea);
    return 0;
}

} // extern "C"
