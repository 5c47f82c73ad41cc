/*
 * Builds curve and surface form records from plain values. Each setter passes its output pointer
 * and vectors to a shared routine that checks them and allocates, then copies vectors and scalars
 * into the fresh record and writes the caller's pointer last, so a failed call leaves that pointer
 * as it was. Ranges, radii and frames are not examined here. The two forms with a profile curve
 * have one more step that can fail after the allocation, so they keep the record in a holder that
 * frees it unless it is released to the caller.
 */
#include "nurbs/analysis/na_set_forms.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cstring>
#include <initializer_list>

namespace {

// Shared checks and allocation: the output must be given, every vector too
// (a null vector would be read through), and the record comes zero-filled
// with its code and a dirty header, so filling it notifies nobody.
template <typename T>
int NewForm(const char* acName, const char* acNullOutput, int32_t iType, T** ppzOut,
            std::initializer_list<const double*> vVectors, T** ppzNew, void* (*pfNew)(int32_t) = &nwNewGeo)
{
    // The checks run before the allocation, so a refused argument leaves nothing to free. The
    // output comes first: a null output together with a null vector gives 1, not 3.
    if (ppzOut == nullptr) {
        erPush(acName, 1, acNullOutput);
        return 1;
    }
    // The setter lists its vectors in braces, so a vector argument added later must join that list
    // as well, or it reaches Set3 unchecked.
    for (const double* p : vVectors) {
        if (p == nullptr) {
            erPush(acName, 3, "NULL input");
            return 3;
        }
    }
    *ppzNew = static_cast<T*>(pfNew(iType));
    // The cast above is right only when iType names the record type T. The compiler cannot check
    // this, so code and type have to be changed together.
    if (*ppzNew == nullptr) {
        erPush(acName, 2, "Allocation error");
        return 2;
    }
    // The record is known only through *ppzNew so far; the setter stores it in *ppzOut once it is
    // filled.
    return 0;
}

// Both pointers must be valid and must not overlap, as memcpy requires. NewForm has refused null
// sources by now, and the target lies in a record just allocated.
inline void Set3(double* adTo, const double* adFrom)
{
    std::memcpy(adTo, adFrom, 3 * sizeof(double));
}

// The conic records all carry an origin and two axis vectors of this name.
template <typename T>
inline void SetFrame(T* pz, const double* adOrigin, const double* adUVec, const double* adVVec)
{
    Set3(pz->origin, adOrigin);
    Set3(pz->u_vec, adUVec);
    Set3(pz->v_vec, adVVec);
}

// Surface frames add the normal; the argument count picks the overload. The normal is stored as
// passed and is not compared with u_vec and v_vec.
template <typename T>
inline void SetFrame(T* pz, const double* adOrigin, const double* adUVec, const double* adVVec, const double* adNVec)
{
    SetFrame(pz, adOrigin, adUVec, adVVec);
    Set3(pz->n_vec, adNVec);
}

// Fixes the allocator to nfNewGeo, the partner of nfFreGeo in the holder below. The curve setters
// keep the default nwNewGeo.
template <typename T>
int NewSurfaceForm(const char* acName, const char* acNullOutput, int32_t iType, T** ppzOut,
                   std::initializer_list<const double*> vVectors, T** ppzNew)
{
    return NewForm(acName, acNullOutput, iType, ppzOut, vVectors, ppzNew, &nfNewGeo);
}

// Frees a surface form that is not handed out.
template <typename T>
struct SurfaceFormHolder {
    // Stays null when NewSurfaceForm refuses an argument or cannot allocate, since the setters
    // pass this member as ppzNew.
    T* p = nullptr;
    // Runs on each way out of the setter, after Release with a null pointer. Keep the holder a
    // plain local: a copy of it would free the same record twice.
    ~SurfaceFormHolder()
    {
        // nfFreGeo takes the address of a void*, which a T* member cannot supply directly.
        void* pv = p;
        nfFreGeo(&pv);
    }
    // Clearing p is what passes ownership on. Without it the destructor would free the record the
    // caller has just received.
    T* Release()
    {
        T* q = p;
        p = nullptr;
        return q;
    }
};

// The profile is the form's own copy; a null profile stays null.
int CopyProfile(const char* acName, const NW_CURVE* pzProfile, NW_CURVE** ppzCopy)
{
    *ppzCopy = nullptr;
    // The null test stands first, so without a profile nwCpyNbs is not called and the result is 0.
    // A failed copy shares code 3 with a null vector; the entry's text, "nwCpyNbs" or "NULL
    // input", tells them apart.
    if (pzProfile != nullptr && nwCpyNbs(pzProfile, ppzCopy) != 0) {
        erPush(acName, 3, "nwCpyNbs");
        return 3;
    }
    return 0;
}

} // namespace

extern "C" {

// Nothing can fail between the allocation and the final store, so a raw pointer is enough here and
// in the other setters without a profile. tbgn and tend keep the given order, even when tbgn is
// the larger.
int nwSetLin(const double adOrigin[3], const double adDirVec[3], double dTBgn, double dTEnd, NW_LINE** ppzLine)
{
    NW_LINE* pz = nullptr;
    const int iRet =
        NewForm("nwSetLin", "illegal inputs ( linptr )", NW_TYPE_LINE, ppzLine, {adOrigin, adDirVec}, &pz);
    if (iRet != 0)
        return iRet;
    Set3(pz->origin, adOrigin);
    Set3(pz->dirvec, adDirVec);
    pz->tbgn = dTBgn;
    pz->tend = dTEnd;
    *ppzLine = pz;
    return 0;
}

// The radius is not worked into the axes: a u vector of length 2 with dRad 5 is stored as exactly
// that.
int nwSetCir(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dRad, double dBgnAng,
             double dEndAng, NW_CIRCLE** ppzCircle)
{
    NW_CIRCLE* pz = nullptr;
    const int iRet = NewForm("nwSetCir", "illegal inputs ( crclptr )", NW_TYPE_CIRCLE, ppzCircle,
                             {adOrigin, adUVec, adVVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec);
    pz->rad = dRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzCircle = pz;
    return 0;
}

// The radii are neighbouring doubles, so swapped arguments still compile. The first goes to u_rad,
// and it need not be the larger.
int nwSetEll(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dURad, double dVRad,
             double dBgnAng, double dEndAng, NW_ELLIPSE** ppzEllipse)
{
    NW_ELLIPSE* pz = nullptr;
    const int iRet = NewForm("nwSetEll", "illegal inputs ( ellptr )", NW_TYPE_ELLIPSE, ppzEllipse,
                             {adOrigin, adUVec, adVVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec);
    pz->u_rad = dURad;
    pz->v_rad = dVRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzEllipse = pz;
    return 0;
}

// Bounded by tbgn and tend like the line, where the other conics here store bgnang and endang.
int nwSetPar(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dAlpha, double dTBgn,
             double dTEnd, NW_PARABOLA** ppzParabola)
{
    NW_PARABOLA* pz = nullptr;
    const int iRet = NewForm("nwSetPar", "illegal inputs ( prblptr )", NW_TYPE_PARABOLA, ppzParabola,
                             {adOrigin, adUVec, adVVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec);
    pz->alpha = dAlpha;
    pz->tbgn = dTBgn;
    pz->tend = dTEnd;
    *ppzParabola = pz;
    return 0;
}

int nwSetHyp(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dAlpha, double dBeta,
             double dBgnAng, double dEndAng, NW_HYPERBOLA** ppzHyperbola)
{
    NW_HYPERBOLA* pz = nullptr;
    const int iRet = NewForm("nwSetHyp", "illegal inputs ( hpblptr )", NW_TYPE_HYPERBOLA, ppzHyperbola,
                             {adOrigin, adUVec, adVVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec);
    pz->alpha = dAlpha;
    pz->beta = dBeta;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzHyperbola = pz;
    return 0;
}

// A null adNVec is refused with 3 like the other vectors; it is not worked out from u and v.
int nfSetPln(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dUBgn, double dUEnd, double dVBgn, double dVEnd, NF_PLANE** ppzPlane)
{
    NF_PLANE* pz = nullptr;
    const int iRet = NewSurfaceForm("nfSetPln", "illegal inputs ( plnptr )", NF_TYPE_PLANE, ppzPlane,
                                    {adOrigin, adUVec, adVVec, adNVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec, adNVec);
    pz->ubgn = dUBgn;
    pz->uend = dUEnd;
    pz->vbgn = dVBgn;
    pz->vend = dVEnd;
    *ppzPlane = pz;
    return 0;
}

int nfSetCyl(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dRad, double dBgnAng, double dEndAng, double dBotHeight, double dTopHeight,
             NF_CYLINDER** ppzCylinder)
{
    NF_CYLINDER* pz = nullptr;
    const int iRet = NewSurfaceForm("nfSetCyl", "illegal inputs ( cylptr )", NF_TYPE_CYLINDER, ppzCylinder,
                                    {adOrigin, adUVec, adVVec, adNVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec, adNVec);
    pz->rad = dRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botheight = dBotHeight;
    pz->topheight = dTopHeight;
    *ppzCylinder = pz;
    return 0;
}

// The argument types match those of nfSetCyl one for one up to the output, with dApxAng where dRad
// stands, so only the function name and the output type tell the calls apart.
int nfSetCon(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dApxAng, double dBgnAng, double dEndAng, double dBotHeight, double dTopHeight, NF_CONE** ppzCone)
{
    NF_CONE* pz = nullptr;
    const int iRet = NewSurfaceForm("nfSetCon", "illegal inputs ( conptr )", NF_TYPE_CONE, ppzCone,
                                    {adOrigin, adUVec, adVVec, adNVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec, adNVec);
    pz->apxang = dApxAng;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botheight = dBotHeight;
    pz->topheight = dTopHeight;
    *ppzCone = pz;
    return 0;
}

// The second range is a pair of angles here, not the heights of the cylinder and cone.
int nfSetSph(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dRad, double dBgnAng, double dEndAng, double dBotAng, double dTopAng, NF_SPHERE** ppzSphere)
{
    NF_SPHERE* pz = nullptr;
    const int iRet = NewSurfaceForm("nfSetSph", "illegal inputs ( sphptr )", NF_TYPE_SPHERE, ppzSphere,
                                    {adOrigin, adUVec, adVVec, adNVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec, adNVec);
    pz->rad = dRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botang = dBotAng;
    pz->topang = dTopAng;
    *ppzSphere = pz;
    return 0;
}

// The two radii are not compared, so equal or reversed values are stored too.
int nfSetTor(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             double dMajRad, double dMinRad, double dBgnAng, double dEndAng, double dBotAng, double dTopAng,
             NF_TORUS** ppzTorus)
{
    NF_TORUS* pz = nullptr;
    const int iRet = NewSurfaceForm("nfSetTor", "illegal inputs ( trsptr )", NF_TYPE_TORUS, ppzTorus,
                                    {adOrigin, adUVec, adVVec, adNVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec, adNVec);
    pz->majrad = dMajRad;
    pz->minrad = dMinRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botang = dBotAng;
    pz->topang = dTopAng;
    *ppzTorus = pz;
    return 0;
}

int nfSetRev(const double adOrigin[3], const double adUVec[3], const double adVVec[3], const double adNVec[3],
             const NW_CURVE* pzProfile, double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm,
             NF_REVOLUTION** ppzRevolution)
{
    static const char* const acName = "nfSetRev";
    SurfaceFormHolder<NF_REVOLUTION> z;
    const int iRet = NewSurfaceForm(acName, "illegal inputs ( revptr )", NF_TYPE_REVOLUTION, ppzRevolution,
                                    {adOrigin, adUVec, adVVec, adNVec}, &z.p);
    if (iRet != 0)
        return iRet;
    SetFrame(z.p, adOrigin, adUVec, adVVec, adNVec);
    // The copy goes straight into the record's own field. If it fails, the return destroys z,
    // which frees the half-filled record, and *ppzRevolution is not touched.
    if (const int rc = CopyProfile(acName, pzProfile, &z.p->prfcrv))
        return rc;
    z.p->bgnang = dBgnAng;
    z.p->endang = dEndAng;
    z.p->botprm = dBotPrm;
    z.p->topprm = dTopPrm;
    *ppzRevolution = z.Release();
    return 0;
}

// The profile range comes before the heights here, while nfSetRev takes its angles before the
// profile range. All four are doubles, so a mix-up compiles.
int nfSetTab(const double adSwpVec[3], const NW_CURVE* pzProfile, double dBotPrm, double dTopPrm, double dBgnHeight,
             double dEndHeight, NF_TABCYL** ppzTabCyl)
{
    static const char* const acName = "nfSetTab";
    SurfaceFormHolder<NF_TABCYL> z;
    const int iRet =
        NewSurfaceForm(acName, "illegal inputs ( tabptr )", NF_TYPE_TABCYL, ppzTabCyl, {adSwpVec}, &z.p);
    if (iRet != 0)
        return iRet;
    Set3(z.p->swpvec, adSwpVec);
    if (const int rc = CopyProfile(acName, pzProfile, &z.p->prfcrv))
        return rc;
    z.p->botprm = dBotPrm;
    z.p->topprm = dTopPrm;
    z.p->bgnheight = dBgnHeight;
    z.p->endheight = dEndHeight;
    *ppzTabCyl = z.Release();
    return 0;
}

} // extern "C"
